#pragma once
// The cash-book window "Livro Caixa": the day or month list of entries and tithes, the pickers that
// choose the day or the month, the total, cash and bank balances, the entries and their changes,
// the transfers between cash and bank, the opening balance, the reconciliation and the way into the
// payroll windows. Its panels live in the files USRLivro_Caixa*.cpp, one panel each.
#include "cashbook/CashBookEntries.h"
#include "cashbook/PayrollWindows.h"
#include "cashbook/Reconciliation.h"

#include <QDate>
#include <QDialog>

#include <optional>

class ListView;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class ListItem;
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
    // then leave no account chosen, the amount empty and neither cash nor bank chosen. The cash book
    // runs it itself once such a window has closed.
    void payrollWindowClosed();
    // The selected date, which the payroll windows post on.
    QDate selectedDate() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    QFrame *buildMainPanel();
    QFrame *buildEntryButtons(QWidget *parent);
    QFrame *buildSidePanel(QWidget *parent);
    QFrame *buildFirstRunPanel();
    QFrame *buildAdjustmentPanel();
    QFrame *buildTransferPanel();
    QGroupBox *buildReconciliationPanel();
    void connectHandlers();
    void connectEntryHandlers();
    void connectSidePanelHandlers();
    void connectOpeningHandlers();
    void connectTransferHandlers();
    void connectReconciliationHandlers();
    // The panels that stand over the list when shown.
    void showOverList(QFrame *panel, bool rightPart);
    void closePanel(QWidget *panel);

    // Load, pickers and lists
    void Form_Load();
    void Combos();
    void DefineMes();
    void LoadCaixa();
    void LoadCaixaMes();
    void SaldosAteData();
    void SaldosGerais();
    void showBalances(const CashBookBalances &balances);
    void showFirstRunMode();
    void leaveFirstRunMode();
    void showDayView();
    void showMonthView();
    void setDate(QDateEdit *picker, const QDate &date);
    void setMonthText(const QString &name);
    void setMonthFromSelectedDate();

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

    // Entries
    cashbook::EntryForm entryForm(const QString &conta) const;
    void refuse(const cashbook::EntryRefusal &refusal, QWidget *accountBox);
    void afterEntryChange();
    void Cadastra_Click();
    void LstCaixa_ItemClick(ListItem *item);
    void Altera_Click();
    void Exclui_Click();
    void Limpa_Click();
    void CBNome_Click();
    void limpar();

    // Transfers
    void deposito_Click();
    void saque_Click();
    void depositar_Click();
    void sai_Click();

    // Side panel
    void BtnMais_Click();
    void BtnMenos_Click();
    void closeSidePanel();
    void Adiantamentos_Click();
    void ChameleonBtn1_Click();
    void CmdCongruas_Click();
    void Command1_Click();
    void openPayWindow(PayrollWindow which, int &line);
    void calculadora_Click();

    // Opening balance
    void firstRunSum(QLineEdit *changed, const QString &procedure);
    void enableAlteraInicioOnNumber(QLineEdit *box, const QString &procedure);
    void comecasaldo_Click();
    void voltar_Click();
    void SaldoInicial_Click();
    void somainicio();
    void alterainicio_Click();
    void fecha_Click();
    void FrameSaldoInicial_click();
    void voltacaixa_Click();

    // Reconciliation
    std::optional<cashbook::ReconciliationFigures> shownFigures() const;
    void clearStaleReconciliation();
    void CMDConciliar_Click();
    void limpaconciliacao_Click();
    void Imprimir_Click();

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
    // Side panel
    QFrame *Frame6;
    QPushButton *SaldoInicial;
    QPushButton *Adiantamentos;
    QPushButton *ChameleonBtn1;
    QPushButton *BtnMenos;
    // First-run panel
    QFrame *Frame1;
    QDateEdit *DtpDataPrimeira;
    QLineEdit *Text3;
    QLineEdit *Text2;
    QLineEdit *txtvalorinicial;
    QPushButton *comecasaldo;
    QPushButton *voltar;
    // Adjustment panel
    QFrame *FrameSaldoInicial;
    QRadioButton *Option10;
    QRadioButton *Option11;
    QDateEdit *DTPaltera;
    QLineEdit *Text7;
    QLineEdit *Text6;
    QLineEdit *Text5;
    QPushButton *alterainicio;
    QPushButton *fecha;
    QPushButton *voltacaixa;
    // Transfer panel
    QFrame *FrameDepositos;
    QLabel *Label19;
    QLineEdit *txtdep;
    QPushButton *depositar;
    QPushButton *sai;
    // Reconciliation panel
    QGroupBox *Frame5;
    QDateEdit *DTPConcilia;
    QLineEdit *txtRSaldo3;
    QLineEdit *txtsaldobanco;
    QLineEdit *txtAplicacoes;
    QLineEdit *txtsaldodinheiro;
    QLineEdit *txtRcheques;
    QLineEdit *txtconciliacao;
    QPushButton *Imprimir;
    QPushButton *limpaconciliacao;
    QPushButton *CMDConciliar;
    QRadioButton *ATUALIZANDO;
    ListView *LstCaixa;

    QString MesNumero;
    bool loading_ = false; // the load is setting the pickers
    // The row picked in the list, until "Limpar" or the end of a change or deletion.
    std::optional<cashbook::PickedEntry> picked_;
    // A stipend row was the last one looked at: picking an account then points to the stipend window.
    bool stipendHint_ = false;
    // The figures the shown result was computed from; the sheet prints only a result that belongs
    // to the figures beside it.
    std::optional<cashbook::ReconciliationFigures> reconciled_;
};
