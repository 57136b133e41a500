/*
 * Exercises the printing window USRRelatorios_Impressao over the worked budget year. Its budget
 * and execution buttons need a grouping chosen first; they then write rows to TBRelOrcamento or
 * TBRelExecucao and open a ReportViewer. Its account box fills a panel with planned, executed and
 * remaining figures and lists that account's months. scripted records message boxes and modal
 * windows, and press() catches the viewer's pages. The last test checks that a failed output
 * writes no rows, opens no viewer and empties the panel.
 */
#include "BudgetReportsFixture.h"

#include "app/Session.h"
#include "common/ImageButton.h"
#include "common/ListView.h"
#include "common/Twips.h"
#include "common/WindowWidgets.h"
#include "common/report/ReportViewer.h"
#include "db/FaultInjection.h"
#include "reports/USRRelatorios_Impressao.h"

#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>

#include <memory>

namespace {

class BudgetWindowTest : public BudgetReportsTest {
public: // the table of failures drives the fixture from lambdas
    void SetUp() override
    {
        BudgetReportsTest::SetUp();
        // A fresh session with a user name, so nothing carries over from an earlier test.
        session() = Session{};
        session().user = "ANA";
        // This church row supplies the names in the report's header and signature rows.
        exec("INSERT INTO TBIgreja (igreja, sinodo, presbiterio, tesoureiro) VALUES "
             "('IGREJA CENTRAL', 'SINODO NORTE', 'PRESBITERIO LESTE', 'MARIA TESOUREIRA')");
        // The accounts are replaced by four; NOVA CONTA is added later to show the account box is
        // refilled.
        exec("DELETE FROM TBContas");
        for (const char *conta : {"ENERGIA", "AGUA", "DIZIMOS SEDE", "BAZAR"})
            addAccount(conta, "D", "NÃO", "NÃO", "CAUSAS LOCAIS");
        // The clock is fixed in March 2024; the reports below print 2024 without a year being
        // entered.
        scripted.fixedNow = QDateTime(QDate(2024, 3, 20), QTime(9, 0));
        window = std::make_unique<USRRelatorios_Impressao>();
    }
    void TearDown() override
    {
        // The window goes first, before fault injection is cleared and the database fixture torn
        // down.
        window.reset();
        FaultInjection::reset();
        BudgetReportsTest::TearDown();
    }
    template <typename T> T *find(const char *name) { return window->findChild<T *>(name); }
    void press(const char *button)
    {
        // Pages are cleared first, so a press that opens no viewer shows nothing from an earlier
        // one.
        pages = {};
        // Handler for the next modal dialog: when it is the report viewer, its pages are copied
        // into pages.
        scripted.modalHandlers.enqueue([this](QDialog *dialog) {
            if (auto *viewer = qobject_cast<report::ReportViewer *>(dialog))
                pages = viewer->pages();
        });
        find<ImageButton>(button)->click();
        // Cleared after the click, so a handler this press did not use cannot catch a later
        // dialog.
        scripted.modalHandlers.clear();
    }
    void pickAccount(const QString &conta)
    {
        auto *list = find<QComboBox>("CBContaExecutada");
        const int i = list->findText(conta);
        ASSERT_GE(i, 0) << conta.toStdString();
        list->setCurrentIndex(i);
        // setCurrentIndex does not emit activated, which the window reacts to, so the signal is
        // emitted here by hand.
        Q_EMIT list->activated(i);
    }
    QStringList checkBoxes()
    {
        // The check panel's planned, executed and remaining fields, in that order.
        return {find<QLineEdit>("txtvalororcamento")->text(), find<QLineEdit>("txtvalorexecucao")->text(),
                find<QLineEdit>("txtvalorexecutar")->text()};
    }
    bool pagesHold(const QString &text) const
    {
        // An exact match against any text drawn on any page.
        for (const report::Page &page : pages.pages)
            for (const report::PageText &t : page.texts)
                if (t.text == text)
                    return true;
        return false;
    }
    std::unique_ptr<USRRelatorios_Impressao> window;
    report::PageModel pages;
};

TEST_F(BudgetWindowTest, TheBudgetButtonAsksForAGroupingThenPrintsTheYear)
{
    find<QLineEdit>("txtvalororcamento")->setText("1,00");
    // Without a grouping the press is refused before anything else: the typed 1,00 stays and no
    // viewer opens.
    press("CmOrçamento");
    EXPECT_EQ(scripted.boxTexts(),
              QStringList{"Você precisa definir se o Orçamento será por conta ou por enquadramento contábil"});
    EXPECT_EQ(scripted.boxes[0].request.icon, MsgIcon::Critical);
    EXPECT_EQ(find<QLineEdit>("txtvalororcamento")->text(), "1,00"); // refused before the reset
    EXPECT_TRUE(scripted.modalWindows.isEmpty());

    find<QRadioButton>("OptionEnqu")->click();
    press("CmOrçamento");
    ASSERT_EQ(scripted.modalWindows, QStringList{"ReportViewer"}) << scripted.boxTexts().join("|").toStdString();
    EXPECT_EQ(pages.caption, "Orçamento");
    EXPECT_TRUE(pagesHold("ORÇAMENTO ANUAL 2024"));
    // Class names print after 20 blanks, as in the report rows.
    EXPECT_TRUE(pagesHold(QString(20, u' ') + "RECEITAS DIVERSAS"));
    EXPECT_TRUE(pagesHold("1.334,50"));
    // A printed report resets the panel.
    EXPECT_EQ(find<QLineEdit>("txtvalororcamento")->text(), "");
    // 23 rows form the by-class budget page: 13 for the header and receipts, 10 for expenses and
    // signatures.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBRelOrcamento").toInt(), 23);

    // A year without planned receipts is refused and the last report's rows stay.
    find<QComboBox>("CBAno")->setEditText("2025");
    press("CmOrçamento");
    EXPECT_EQ(scripted.boxTexts().last(), "Não há relatório na lista. .");
    EXPECT_EQ(scripted.modalWindows.size(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBRelOrcamento").toInt(), 23);
}

TEST_F(BudgetWindowTest, TheExecutionButtonPrintsTheYearAndPreparesTheCheck)
{
    press("CMExecucao");
    EXPECT_EQ(scripted.boxTexts(), QStringList{"Você deve informar se o relatório é por CONTA ou ENQUADRAMENTO."});
    EXPECT_TRUE(scripted.modalWindows.isEmpty());

    // ENERGIA is picked first so the panel holds figures for the press to clear; NOVA CONTA is
    // added after the window was built.
    pickAccount("ENERGIA");
    addAccount("NOVA CONTA", "C", "NÃO", "NÃO", "OUTRAS RECEITAS");
    find<QRadioButton>("OptionConta")->click();
    press("CMExecucao");
    ASSERT_EQ(scripted.modalWindows, QStringList{"ReportViewer"});
    EXPECT_EQ(pages.caption, "Execução Orçamentária");
    EXPECT_TRUE(pagesHold("EXECUÇÃO ORÇAMENTÁRIA 2024"));
    EXPECT_TRUE(pagesHold("785,00"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBRelExecucao").toInt(), 31);
    // Every one of the 31 rows is written without a saldo.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBRelExecucao WHERE saldo IS NOT NULL").toInt(), 0);
    // The press empties the panel and brings the window back to its 10400-twip width.
    EXPECT_EQ(checkBoxes(), (QStringList{"", "", ""}));
    EXPECT_EQ(window->width(), twips(10400));
    auto *accounts = find<QComboBox>("CBContaExecutada");
    // The account box is refilled on the press, so NOVA CONTA is its fifth item.
    EXPECT_EQ(accounts->count(), 5);
    EXPECT_EQ(accounts->itemText(4), "NOVA CONTA");
    auto *list = find<ListView>("LstSaldoExec");
    ASSERT_EQ(list->rowCount(), 3); // the expense lines
    // Column 1 holds the account and column 4 its executed amount.
    EXPECT_EQ(list->rowTexts(1).value(1), "ENERGIA");
    EXPECT_EQ(list->rowTexts(1).value(4), "650,00");

    // A second press rebuilds the table from scratch.
    press("CMExecucao");
    // Still 31 rows and 5 accounts: nothing is added to what the first press left.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBRelExecucao").toInt(), 31);
    EXPECT_EQ(find<QComboBox>("CBContaExecutada")->count(), 5);
}

TEST_F(BudgetWindowTest, PickingAnAccountShowsItsFiguresAndMonthsAndWarnsOverBudget)
{
    // ENERGIA's 650,00 exceeds its 600,00 plan, so the pick shows -50,00 and raises one warning.
    pickAccount("ENERGIA");
    EXPECT_EQ(checkBoxes(), (QStringList{"600,00", "650,00", "-50,00"}));
    ASSERT_EQ(scripted.boxes.size(), 1);
    EXPECT_EQ(scripted.boxes[0].request.icon, MsgIcon::Exclamation);
    EXPECT_EQ(scripted.boxes[0].request.text, "Você extrapolou seu orçamento para a conta ENERGIA. Verificar.\r\n"
                                              "Valor Orçado: R$ 600,00\r\n"
                                              "Valor Executado R$ 650,00\r\n"
                                              "Valor extrapolado R$ -50,00");
    auto *list = find<ListView>("LstSaldoExec");
    EXPECT_FALSE(list->isHidden());
    // The whole list beside the window's controls, and the window still fits the screen.
    EXPECT_GE(window->width(), find<QWidget>("content")->width() + list->width());
    EXPECT_LE(window->width(), 1366);
    // Moved, if need be, so that as much of it as the screen holds is on it, its left edge first.
    const QRect area = window->screen()->availableGeometry();
    // x goes no further right than the area's right edge less the width and both borders. It never
    // goes left of the area's left edge, which wins when the window is wider than the room.
    EXPECT_EQ(window->x(), qMax(area.left(), qMin(window->x(), area.right() + 1 - window->width() - 2 * WindowBorder)));
    EXPECT_GE(window->x(), area.left());
    ASSERT_EQ(list->rowCount(), 2);
    // One row per month, giving year, month, account and amount from column 1 on.
    EXPECT_EQ(list->rowTexts(0).mid(1, 4), (QStringList{"2024", "JANEIRO", "ENERGIA", "350,00"}));
    EXPECT_EQ(list->rowTexts(1).mid(1, 4), (QStringList{"2024", "MARÇO", "ENERGIA", "300,00"}));

    // Another account replaces every figure; within the plan nothing is shown.
    pickAccount("AGUA");
    EXPECT_EQ(checkBoxes(), (QStringList{"80,00", "80,00", "0,00"}));
    // Still one box: AGUA, at exactly its plan, raises no warning.
    EXPECT_EQ(scripted.boxes.size(), 1);
    EXPECT_EQ(list->rowCount(), 1);

    // The budget button's reset hides the list and empties the panel.
    find<QRadioButton>("OptionConta")->click();
    press("CmOrçamento");
    EXPECT_TRUE(list->isHidden());
    EXPECT_EQ(checkBoxes(), (QStringList{"", "", ""}));
}

// Any failure stops the output: one error report naming the step, no viewer, no report row written,
// and no figure of an earlier pick left on screen.
TEST_F(BudgetWindowTest, AFailureAbortsEachOutput)
{
    struct Case {
        const char *name;
        const char *breaks; // an amount made unreadable, or else a report table whose writes fail
        // The table that FaultInjection makes fail when breaks is empty.
        const char *failingTable;
        // The action that starts the output. procedure is the name the error box must mention, and
        // table is the report table that must keep only its seed row.
        std::function<void(BudgetWindowTest &)> run;
        const char *procedure;
        const char *table;
    };
    // Builds an action that chooses the class grouping before pressing, so the grouping check
    // passes and any failure comes from the output itself.
    const auto pressButton = [](const char *button) {
        return [button](BudgetWindowTest &t) {
            t.find<QRadioButton>("OptionEnqu")->click();
            t.press(button);
        };
    };
    const Case cases[] = {
        {"budget amount", "UPDATE TBOrcamento SET valor = 'X' WHERE conta = 'MISSOES'", "",
         pressButton("CmOrçamento"), "CmOrçamento_Click", "TBRelOrcamento"},
        {"budget table", "", "TBRelOrcamento", pressButton("CmOrçamento"), "CmOrçamento_Click", "TBRelOrcamento"},
        {"expense amount", "UPDATE TBCaixa SET valor = 'X' WHERE conta = 'AGUA'", "", pressButton("CMExecucao"),
         "CMExecucao_Click", "TBRelExecucao"},
        {"tithe amount", "UPDATE TBDizimos SET valor = 'X' WHERE conta = 'ANIVERSARIANTES'", "",
         pressButton("CMExecucao"), "CMExecucao_Click", "TBRelExecucao"},
        {"execution table", "", "TBRelExecucao", pressButton("CMExecucao"), "CMExecucao_Click", "TBRelExecucao"},
        {"checked amount", "UPDATE TBCaixa SET valor = 'X' WHERE conta = 'ENERGIA' AND mes = 'MARÇO'", "",
         [](BudgetWindowTest &t) { t.pickAccount("ENERGIA"); }, "CBContaExecutada_Click", "TBRelExecucao"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with one seed row per report table, so any write or wipe by the failing
        // output shows in what is read back.
        exec("DELETE FROM TBRelOrcamento");
        exec("DELETE FROM TBRelExecucao");
        exec("INSERT INTO TBRelOrcamento (nomeconta) VALUES ('EARLIER')");
        exec("INSERT INTO TBRelExecucao (Nome) VALUES ('EARLIER')");
        // Picking AGUA fills the panel, which the failure must empty.
        pickAccount("AGUA");
        ASSERT_EQ(checkBoxes(), (QStringList{"80,00", "80,00", "0,00"}));
        // Snapshot of every stored amount by table and Codigo; the UPDATEs after the run copy it
        // back so the next case starts from the fixture's amounts.
        exec("CREATE TEMP TABLE kept AS SELECT 'TBOrcamento' AS t, Codigo, valor FROM TBOrcamento UNION ALL "
             "SELECT 'TBCaixa', Codigo, valor FROM TBCaixa UNION ALL SELECT 'TBDizimos', Codigo, valor FROM TBDizimos");
        // An empty breaks string selects the write failure on failingTable instead of a corrupted
        // amount.
        if (*c.breaks)
            exec(c.breaks);
        else
            FaultInjection::failWritesTo(c.failingTable);
        // Only what the failing output raises is counted.
        scripted.boxes.clear();
        scripted.modalWindows.clear();
        c.run(*this);
        FaultInjection::reset();
        for (const char *table : {"TBOrcamento", "TBCaixa", "TBDizimos"})
            exec(QStringLiteral("UPDATE %1 SET valor = "
                                "(SELECT valor FROM kept WHERE t = '%1' AND kept.Codigo = %1.Codigo)")
                     .arg(table));
        exec("DROP TABLE kept");
        // Exactly one box: a critical error naming the procedure, and no viewer opened.
        ASSERT_EQ(scripted.boxes.size(), 1);
        EXPECT_TRUE(scripted.boxes[0].request.text.contains(c.procedure))
            << scripted.boxes[0].request.text.toStdString();
        EXPECT_EQ(scripted.boxes[0].request.icon, MsgIcon::Critical);
        EXPECT_TRUE(scripted.modalWindows.isEmpty());
        // The report table still holds just its seed row, so the output neither wrote rows nor
        // cleared the old ones.
        EXPECT_EQ(scalar(QStringLiteral("SELECT group_concat(%1) FROM %2")
                             .arg(QString(c.table) == "TBRelOrcamento" ? "nomeconta" : "Nome", c.table))
                      .toString(),
                  "EARLIER");
        EXPECT_EQ(checkBoxes(), (QStringList{"", "", ""}));
    }
}

} // namespace
