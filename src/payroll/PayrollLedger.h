#pragma once
// The side ledger window of the cash book, of which the pastoral fund and the advances to third
// parties are two configurations: a day, a name, an amount with its kind (credit or debit), the
// rows listed with the balance of the credits minus the debits, and "Lançar", "Alterar",
// "Excluir" and "Limpar".
#include "payroll/PayrollLedgerRules.h"

#include <QDialog>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class ImageButton;
class ListItem;
class ListView;
class QButtonGroup;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QRadioButton;

namespace payroll {

struct LedgerConfig {
    QString windowName; // also the error reports' label
    QString caption;
    QString heading;
    QSize sizeTwips;
    LedgerTables tables;
    QString listName;
    QString loadAll;    // the procedure that lists every row
    QString loadOfName; // the procedure that lists the rows of the name in the name box
    QString creditCaption; // Option1, Tipo "C"
    QString debitCaption;  // Option2, Tipo "D"
    LedgerMessages messages;
    // The history of a row from its kind and name; when unset, the window has a history box and
    // the history is what the treasurer typed there.
    std::function<QString(const QString &tipo, const QString &nome)> history;
    std::function<QStringList()> names;
};

class PayrollLedgerWindow : public QDialog {
    Q_OBJECT
public:
    PayrollLedgerWindow(LedgerConfig config, QWidget *parent);
    ~PayrollLedgerWindow() override;

    void done(int result) override;

private:
    void buildControls();
    void Form_Load();
    void Combo();
    void load(const std::optional<QString> &nome, const QString &procedure);
    void loadAll();
    void loadOfName();
    void Lanca_Click();
    void Altera_Click();
    void Exclui_Click();
    void Limpa_Click();
    void ItemClick(ListItem *item);
    void limpar();
    void toEntryState();
    QString chosenTipo() const;
    LedgerRow rowFromFields() const;
    bool refused();
    void showLedgerAnew();
    void restoreCashBookPanels();

    const LedgerConfig config_;
    const QString label_;
    QDateEdit *DTPData = nullptr;
    QComboBox *CBNome = nullptr;
    QLineEdit *txtHistorico = nullptr;
    QLineEdit *txtValor = nullptr;
    QRadioButton *Option1 = nullptr;
    QRadioButton *Option2 = nullptr;
    QButtonGroup *options_ = nullptr;
    ImageButton *Lanca = nullptr;
    ImageButton *Altera = nullptr;
    ImageButton *Exclui = nullptr;
    ImageButton *Limpa = nullptr;
    QLineEdit *txtsaldo = nullptr;
    QLineEdit *txtCreditos = nullptr;
    QLineEdit *txtDebitos = nullptr;
    QComboBox *CBCodigo = nullptr;
    ListView *list_ = nullptr;
};

} // namespace payroll
