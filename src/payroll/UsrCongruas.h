#pragma once
// "Côngruas Pastorais": a pastor's monthly stipend, its earnings, deductions, net and pastoral fund
// figure, posted into the cash book and the tithes under the payment's number; the pastor's
// payments listed, picked, changed and deleted. Opened by the cash book, which hands over its day.
#include <QDialog>

#include <optional>

class ImageButton;
class ListItem;
class ListView;
class QButtonGroup;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QRadioButton;

namespace payroll {
class PayrollAmountForm;
struct StipendForm;
struct StipendPayment;
struct StipendRefusal;
} // namespace payroll

class UsrCongruas : public QDialog {
    Q_OBJECT
public:
    explicit UsrCongruas(QWidget *parent = nullptr);
    ~UsrCongruas() override;

private:
    void buildControls();
    void connectHandlers();

    void Form_Load();
    void CBNome_Click();
    void edita_Click();
    void LstEditSustento_ItemClick(ListItem *item);
    bool LoadSustentoRegistro(qint64 registro);
    void Limpa_Click();
    void Grava_Click();
    void Altera_Click();
    void Exclui_Click();
    void limpar();
    void pickedMode(bool picked);
    void listPayments(const QString &ano);
    payroll::StipendForm stipendForm() const;
    void refuse(const payroll::StipendRefusal &refusal);
    // The payment the boxes make, checked on the database, which is left open for its writing; none
    // when it is refused (the refusal shown, the database closed).
    std::optional<payroll::StipendPayment> checkedPayment();

    QComboBox *CBNome = nullptr;
    payroll::PayrollAmountForm *amounts_ = nullptr;
    ImageButton *limpa = nullptr;
    ImageButton *volta = nullptr;
    ImageButton *Grava = nullptr;
    ImageButton *Altera = nullptr;
    ImageButton *Exclui = nullptr;
    QRadioButton *OptBanco = nullptr;
    QRadioButton *OptDinheiro = nullptr;
    QButtonGroup *origins_ = nullptr;
    QComboBox *CBAno = nullptr;
    QDateEdit *DTPData = nullptr;
    ListView *LstEditSustento = nullptr;
    QLineEdit *registro = nullptr;

    // The number of the payment picked and loaded; none before a pick and after "Limpar".
    std::optional<qint64> picked_;
};
