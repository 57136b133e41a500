#pragma once
// The two columns of a payroll window's amount boxes: the earnings with the gross and the 8% figure
// on the left, the deductions with their total and the net on the right. The totals follow every
// change of a box; a box whose text is no amount is marked (colour and tip) and counts as nothing, and
// the posting refuses it by name. The 8% figure follows the first earning (under
// AdvanceRule::HoldsBack only while the advance box shows "0,00"); typed over, it stands until then.
//
// Usage:
//   auto *amounts = new PayrollAmountForm(stipendFormTexts, formLabel("UsrCongruas"), this);
//   amounts->texts();            // the 17 boxes' texts for the posting
//   amounts->clear();            // every box "0,00"
//   amounts->load(stored, {gross, deductions, net});
#include "payroll/PayrollAmounts.h"

#include <QWidget>

class QLineEdit;

namespace payroll {

// Whether the first earning and the advance paid now hold each other back (the stipend), or each
// moves the totals at once (the salary).
enum class AdvanceRule { HoldsBack, CountsAtOnce };

// The three figures that are shown, not typed.
struct PaymentFigures {
    QString gross, deductions, net;
};

class PayrollAmountForm : public QWidget {
public:
    PayrollAmountForm(const AmountFormTexts &texts, const QString &windowLabel, QWidget *parent,
                      AdvanceRule advanceRule = AdvanceRule::HoldsBack);

    QLineEdit *box(Box box) const { return boxes_[int(box)]; }
    PaymentTexts texts() const;
    PaymentFigures figures() const;
    // Every box and figure "0,00".
    void clear();
    // A stored payment's boxes and figures, shown as stored.
    void load(const PaymentTexts &texts, const PaymentFigures &figures);
    // The gross, the deductions and the net from the boxes as they stand.
    void recompute();

private:
    void boxChanged(Box box);
    // White with the box's own tip, or marked when the box holds no amount.
    void paintIdle(Box box);
    void setQuietly(QLineEdit *box, const QString &text);
    std::optional<Money> sumOf(bool earnings, const QString &procedure);

    QString windowLabel_;
    AdvanceRule advanceRule_;
    PerBox<QLineEdit *> boxes_{};
    PerBox<QString> captions_;
    PerBox<QString> tips_;
    QLineEdit *txtvlrbruto = nullptr;
    QLineEdit *txtdescontos = nullptr;
    QLineEdit *txtliquido = nullptr;
    bool quiet_ = false; // the window is writing the boxes: no recomputation
};

} // namespace payroll
