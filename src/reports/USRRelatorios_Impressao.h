#pragma once
// "Impressão de Relatórios": the one window from which every report is made. It holds the pickers
// of year, month and period, the church heading, the pick lists and the shared state of one opening;
// each family of reports attaches its own buttons to it (ReportFamilies.h), so that a new family is
// new files and one line in that list. The buttons of a family not yet attached stay disabled.
#include "reports/ReportPickers.h"
#include "reports/ReportWindowState.h"
#include "reports/StatementLines.h"

#include <QDialog>
#include <QList>

#include <functional>

class ImageButton;
class ListView;
class QButtonGroup;
class QComboBox;
class QDateEdit;
class QFrame;
class QLineEdit;
class QRadioButton;

class USRRelatorios_Impressao : public QDialog {
    Q_OBJECT
public:
    explicit USRRelatorios_Impressao(QWidget *parent = nullptr);
    ~USRRelatorios_Impressao() override;

    static const QString Label; // "Formulário USRRelatorios_Impressao"

    // The pickers as one value, and that value shown (as a setting by code: no pick handler runs).
    ReportPickers pickers() const;
    void showPickers(const ReportPickers &p);
    // The church texts of the hidden heading boxes.
    StatementChurch churchBoxes() const;
    // Re-reads the synod, presbytery and church names into their boxes and the first two into
    // DadosIgreja (the last church row). Failures are raised.
    void refreshChurchNames();
    // loadigreja: the church record into DadosIgreja and txtigreja. False when it failed (and reported).
    bool loadigreja();
    // The reset every report button runs first: the designed width, the budget check's list hidden,
    // its boxes and account emptied.
    void falsos();
    // The chart's account names in the budget check's account box, in name order. Failures are raised.
    void fillExecutedAccountList();
    // "Por Conta" unless "Por Enquadramento Contábil  " is chosen: the grouping of a statement.
    Grouping chooseGrouping();
    // What closing the viewer of the balance sheet or trial balance leaves: no grouping chosen and
    // the balance-sheet button disabled.
    void balanceViewerClosed();
    ReportWindowState &state() { return state_; }
    // Steps of other families that the month pick runs once it has set the period, the year box
    // and MesSelecionado (the pastoral support figures of the month).
    void onMonthPicked(std::function<void()> step) { monthPickSteps_.append(std::move(step)); }

    // Controls, named as the reports address them.
    QComboBox *CBAno, *CBMes, *CBLocal, *CBPastor, *CBNome, *CBContaExecutada, *CBAnoSeguinte;
    QDateEdit *DTPData, *DTPInicio, *DTPFinal, *DTPicker2, *DTPicker3;
    QDateEdit *DataSaldoDiaAnterior, *DataSaldoInicial, *DTPicker1, *DTPBalancoAnterior;
    QRadioButton *OptionConta, *OptionEnqu, *OptionDizMensal, *OptionDizAnual;
    QButtonGroup *options;
    ImageButton *CmOrcamento, *CmCaixa, *CMDizimos, *CMSustento, *CMPresbiterio, *CMFidelidade, *CMExecucao,
        *CMBalancete, *CMBalancoAnual, *VerBalanco;
    QFrame *FrameIndividual;
    QLineEdit *txtvalororcamento, *txtvalorexecucao, *txtvalorexecutar;
    QLineEdit *txtigreja, *txtsinodo, *txtpresbiterio, *txttesoureiro, *txtcidade, *txtuf, *NumeroCong;
    QLineEdit *txtosaldoanterior, *OTotalEntradas, *AsSaidas, *OSaldoDiaAnterior;
    QLineEdit *entradasdinheiro, *saidasdinheiro, *entradasbanco, *saidasbanco;
    QLineEdit *Text1, *Text13, *txtd1A;
    ListView *LstGeral, *LstCongegacoes, *LstSaldoExec, *LstSustento;

protected:

private:
    void buildControls();
    void connectPickers();
    void Form_Load();
    void readHeadingBoxes();
    void fillPickLists();
    void LoadCongregationCount();
    void CBAno_Click();
    void CBMes_CLICK(int position);
    void DTPData_Click();
    void DTPInicio_Change();
    void CBPastor_Click();

    ReportWindowState state_;
    QList<std::function<void()>> monthPickSteps_;
};
