// The buttons of the budget reports, "Orçamento" and "Execução Orçamentária", and the budget check
// of one account in the panel "Execução Orçamentária  por conta individualizada ".
#include "reports/AnnualBudgetReport.h"
#include "reports/BudgetExecution.h"
#include "reports/OneAccountBudgetCheck.h"
#include "reports/ReportFamilies.h"
#include "reports/USRRelatorios_Impressao.h"

#include "budget/BlankBudgetForm.h"
#include "common/ErrorReport.h"
#include "common/ImageButton.h"
#include "common/ListView.h"
#include "common/Platform.h"
#include "common/Twips.h"
#include "common/WindowWidgets.h"
#include "db/Module1.h"

#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>

#include <optional>

namespace {

// The width the report buttons give the window.
constexpr int ReportWidth = 10400;

// The account option is tested first, so it wins if both are checked. With neither checked, the
// callers show their own message and stop before any query.
std::optional<Grouping> chosenGrouping(const USRRelatorios_Impressao &w)
{
    if (w.OptionConta->isChecked())
        return Grouping::ByAccount;
    if (w.OptionEnqu->isChecked())
        return Grouping::ByClass;
    return std::nullopt;
}

// The width is given in twips and converted with twips(). The current height is kept, so only the
// width changes.
void setWidth(USRRelatorios_Impressao &w, int widthTwips)
{
    w.setFixedSize(twips(widthTwips), w.height());
}

// Wide enough for the whole monthly list beside the window's controls, so that the executed amounts
// are never past the window's edge, and moved so that the widened window stays whole on its screen.
void widenForMonthlyList(USRRelatorios_Impressao &w)
{
    // The list is shown before the layout is activated because Qt layouts leave hidden widgets out
    // of their minimum size. The width is then capped by LargestWindowArea before keepOnScreen
    // moves the window.
    w.LstSaldoExec->show();
    w.layout()->activate();
    w.setFixedSize(QSize(w.layout()->minimumSize().width(), w.height()).boundedTo(LargestWindowArea));
    keepOnScreen(&w);
}

void emptyCheckBoxes(USRRelatorios_Impressao &w)
{
    // Clears the planned, executed and remaining boxes of the one-account check.
    for (QLineEdit *box : {w.txtvalororcamento, w.txtvalorexecucao, w.txtvalorexecutar})
        box->clear();
}

void CmOrcamento_Click(USRRelatorios_Impressao &w)
{
    // Each line assignment marks how far the lambda got; trapErrors holds the counter by reference
    // while the body runs.
    trapErrors(USRRelatorios_Impressao::Label, QStringLiteral("CmOrçamento_Click"), [&w](int &line) {
        line = 10;
        const std::optional<Grouping> grouping = chosenGrouping(w);
        // With no grouping chosen, the message is shown and nothing is read from the database.
        if (!grouping) {
            showMessage(QStringLiteral("Você precisa definir se o Orçamento será por conta ou por enquadramento "
                                       "contábil"),
                        MsgIcon::Critical);
            return;
        }
        line = 20;
        w.falsos();
        line = 30;
        const auto rows = computedFromDatabase(
            [&](Connection &db) { return annualBudgetRows(db, w.churchBoxes(), *grouping, w.CBAno->currentText()); });
        // An empty optional from the query means there is nothing to print, so no viewer opens.
        if (!rows) {
            showMessage(QStringLiteral("Não há relatório na lista. ."), MsgIcon::Critical);
            return;
        }
        line = 60;
        ReportFillAndShow(budget::BudgetReportTable, *rows, budget::DROrcamento());
    });
}

// The execution report leaves its expense lines in the check's monthly list, as it always has.
void showExpenseLines(USRRelatorios_Impressao &w, Grouping grouping, const QList<SummedLine> &expenses)
{
    w.LstSaldoExec->clear();
    // The name lands in column 1 for the account grouping and column 2 for the class grouping.
    // Column 4 holds the amount, and the other four of the six columns stay empty strings.
    const int nameColumn = grouping == Grouping::ByAccount ? 1 : 2;
    for (const SummedLine &l : expenses) {
        QStringList texts(6);
        texts[nameColumn] = l.name;
        texts[4] = l.amount.toText();
        w.LstSaldoExec->addRow(texts);
    }
}

void CMExecucao_Click(USRRelatorios_Impressao &w)
{
    trapErrors(USRRelatorios_Impressao::Label, QStringLiteral("CMExecucao_Click"), [&w](int &line) {
        line = 10;
        // The width is set before the grouping is checked, so even a refused click leaves the
        // window at ReportWidth.
        setWidth(w, ReportWidth);
        const std::optional<Grouping> grouping = chosenGrouping(w);
        if (!grouping) {
            showMessage(QStringLiteral("Você deve informar se o relatório é por CONTA ou ENQUADRAMENTO."),
                        MsgIcon::Critical);
            return;
        }
        line = 20;
        w.fillExecutedAccountList();
        emptyCheckBoxes(w);
        line = 30;
        // The year text is read once, so the query and the report rows use the same year.
        const QString ano = w.CBAno->currentText();
        // One database read gives both the expense lines for the list and the figures passed to
        // budgetExecutionRows.
        const BudgetExecution execution =
            computedFromDatabase([&](Connection &db) { return budgetExecution(db, *grouping, ano); });
        line = 40;
        showExpenseLines(w, *grouping, execution.expenses);
        line = 50;
        ReportFillAndShow(BudgetExecutionTable, budgetExecutionRows(w.churchBoxes(), *grouping, ano, execution),
                          DRExecucao());
    });
}

void CBContaExecutada_Click(USRRelatorios_Impressao &w)
{
    trapErrors(USRRelatorios_Impressao::Label, QStringLiteral("CBContaExecutada_Click"), [&w](int &line) {
        line = 10;
        // The boxes and the list are emptied first, so a failing query leaves no figures of the
        // previously chosen account on screen.
        emptyCheckBoxes(w);
        w.LstSaldoExec->clear();
        line = 20;
        const QString conta = w.CBContaExecutada->currentText();
        const AccountBudgetCheck check = computedFromDatabase(
            [&](Connection &db) { return accountBudgetCheck(db, w.CBAno->currentText(), conta); });
        line = 30;
        w.txtvalororcamento->setText(check.planned.toText());
        w.txtvalorexecucao->setText(check.executed.toText());
        w.txtvalorexecutar->setText(check.remaining.toText());
        line = 40;
        widenForMonthlyList(w);
        // Each month row repeats mes in columns 0 and 2, puts the executed amount in column 4 and
        // ends with its sort letter.
        for (const ExecutedMonth &m : check.months)
            w.LstSaldoExec->addRow({m.mes, m.ano, m.mes, m.conta, m.executado.toText(), m.sortLetter});
        line = 50;
        // The warning comes after the boxes and list are filled, so the figures are already
        // visible behind it.
        if (check.overBudget())
            showMessage(overBudgetWarning(conta, check), MsgIcon::Exclamation);
    });
}

} // namespace

void attachBudgetReports(USRRelatorios_Impressao &w)
{
    QObject::connect(w.CmOrcamento, &ImageButton::clicked, &w, [&w] { CmOrcamento_Click(w); });
    QObject::connect(w.CMExecucao, &ImageButton::clicked, &w, [&w] { CMExecucao_Click(w); });
    // activated fires when the user chooses an entry, not when the box is changed from code.
    QObject::connect(w.CBContaExecutada, qOverload<int>(&QComboBox::activated), &w,
                     [&w] { CBContaExecutada_Click(w); });
    // The two buttons are enabled only after their handlers are connected.
    for (ImageButton *button : {w.CmOrcamento, w.CMExecucao})
        button->setEnabled(true);
}
