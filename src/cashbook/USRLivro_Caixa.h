#pragma once
// The cash-book window "Livro Caixa": the day or month list of entries and tithes, the pickers that
// choose the day or the month, and the total, cash and bank balances.
#include <QDate>
#include <QDialog>

class ListView;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct CashBookBalances;

class USRLivro_Caixa : public QDialog {
    Q_OBJECT
public:
    explicit USRLivro_Caixa(QWidget *parent = nullptr);

    // The refresh handshake with the stipend and salary windows (the hidden option ATUALIZANDO):
    // cleared before such a window opens; setting it from cleared reloads the day list and shows
    // the balances over every row.
    void setAtualizando(bool on);
    // What the stipend and salary windows do to the cash book when they close: set ATUALIZANDO,
    // then leave no account chosen, the amount empty and neither cash nor bank chosen.
    void payrollWindowClosed();
    // The selected date, which the payroll windows post on.
    QDate selectedDate() const;

private:
    void buildControls();
    QFrame *buildMainPanel();
    QFrame *buildFirstRunPanel();
    QGroupBox *buildReconciliationPanel();
    void connectHandlers();

    void Form_Load();
    void Combos();
    void DefineMes();
    void LoadCaixa();
    void LoadCaixaMes();
    void SaldosAteData();
    void SaldosGerais();
    void showBalances(const CashBookBalances &balances);
    void showFirstRunMode();
    void showDayView();
    void showMonthView();
    void setDate(QDateEdit *picker, const QDate &date);
    void setMonthText(const QString &name);

    void ATUALIZANDO_Click();
    void Atualiza_Click();
    void DTPData_Change();
    void DTPData_Click();
    void CBAno_Click(int index);
    void CBMes_Change();
    void CBMes_Click(int index);
    void filtro_Click();
    void Verdia_Click();
    void txtsaldo_Change();

    // Main panel
    QFrame *Frame4;
    QDateEdit *DTPData;
    QDateEdit *DTPDataAnterior;
    QComboBox *CBMes;
    QComboBox *CBAno;
    QLabel *LabelAno;
    QComboBox *CBNome;
    QComboBox *CBNome2;
    QComboBox *CBCodigo;
    QLineEdit *txtMes;
    QLineEdit *txtHistorico;
    QLineEdit *txtValor;
    QFrame *Frame3;
    QRadioButton *Option1;
    QRadioButton *Option2;
    QFrame *Frame2;
    QPushButton *Cadastra;
    QPushButton *Altera;
    QPushButton *Exclui;
    QPushButton *Limpa;
    QPushButton *BtnMais;
    QPushButton *Atualiza;
    QPushButton *filtro;
    QPushButton *Verdia;
    QLineEdit *txtsaldo;
    QLineEdit *txtDinheiro;
    QLineEdit *txtbanco;
    QLabel *Label2;
    QPushButton *deposito;
    QPushButton *saque;
    QPushButton *CmdCongruas;
    QPushButton *Command1;
    QPushButton *calculadora;
    QFrame *Frame6;
    // Other panels
    QFrame *Frame1;
    QDateEdit *DtpDataPrimeira;
    QFrame *FrameSaldoInicial;
    QFrame *FrameDepositos;
    QGroupBox *Frame5;
    QDateEdit *DTPConcilia;
    QLineEdit *txtRSaldo3;
    QRadioButton *ATUALIZANDO;
    ListView *LstCaixa;

    QString MesNumero;
};
