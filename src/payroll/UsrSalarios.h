#pragma once
// "Salários": the month's pay of one employee (eight earnings, eight deductions) with the gross, the
// deductions, the net and the FGTS figure following the boxes, posted with "Lançar" into the cash
// book and the tithes. Opened by the cash book, which hands over its day and refreshes itself once
// the window has closed.
#include <QDialog>

class ImageButton;
class QButtonGroup;
class QComboBox;
class QDateEdit;
class QRadioButton;

namespace payroll {
class PayrollAmountForm;
struct SalaryForm;
struct SalaryRefusal;
} // namespace payroll

class UsrSalarios : public QDialog {
    Q_OBJECT
public:
    explicit UsrSalarios(QWidget *parent = nullptr);
    ~UsrSalarios() override;

private:
    void buildControls();
    void setTabOrder();
    void connectHandlers();

    void Form_Load();
    void limpar();
    void Grava_Click();
    payroll::SalaryForm salaryForm() const;
    void refuse(const payroll::SalaryRefusal &refusal);

    QComboBox *CBNome = nullptr;
    payroll::PayrollAmountForm *amounts_ = nullptr;
    ImageButton *ChaLimpar = nullptr;
    ImageButton *volta = nullptr;
    ImageButton *Grava = nullptr;
    ImageButton *altera = nullptr;
    ImageButton *eclui = nullptr;
    QRadioButton *OptBanco = nullptr;
    QRadioButton *OptDinheiro = nullptr;
    QButtonGroup *origins_ = nullptr;
    QComboBox *CBAno = nullptr;
    QDateEdit *DTPData = nullptr;
};
