/*
 * Tests the budget window's Imprimir button, which fills TBRelOrcamento with a blank annual budget
 * form and opens a report viewer as a modal dialog. SetUp empties TBContas so each test adds only
 * the accounts it means to print. print queues a handler that reads the viewer's detail texts when
 * the click opens it, and table reads back the stored rows. The tests cover the heading and both
 * sections with their blanks and totals, the bare skeleton and its replacement by a second print,
 * and a fill whose writes fail.
 */
#include "BudgetFixture.h"

#include "common/report/ReportViewer.h"
#include "db/FaultInjection.h"
#include "support/QtPrinters.h"

using budgettest::BudgetTest;

namespace {

// Indent, Blank and ColumnTitle are the fixed pieces the expected rows are assembled from.
const QString Indent(20, u' ');
const QString Blank = QStringLiteral("     ______________");
const QString ColumnTitle = QStringLiteral("          C  O  N  T  A|   VALOR R$");

class BlankFormTest : public BudgetTest {
protected:
    void SetUp() override
    {
        BudgetTest::SetUp();
        // Removes the four accounts the budget fixture added.
        exec(QStringLiteral("DELETE FROM TBContas"));
    }
    // TBRelOrcamento as stored: "nomeconta|NOMEVALOR" per row, "nomeconta" alone where NOMEVALOR is Null.
    QStringList table()
    {
        QStringList lines;
        for (const Row &r : rows(QStringLiteral("SELECT * FROM TBRelOrcamento ORDER BY rowid")))
            lines << (r.value("NOMEVALOR").isNull() ? r["nomeconta"] : r["nomeconta"] + u'|' + r["NOMEVALOR"]);
        return lines;
    }
    // Prints with the year box showing `ano`, and keeps the texts the viewer's detail lines showed.
    QStringList print(const QString &ano)
    {
        QStringList shown;
        // The handler runs when the click opens the viewer; shown is captured by reference and is
        // filled before print returns.
        scripted.modalHandlers.enqueue([&shown](QDialog *dialog) {
            auto *viewer = qobject_cast<report::ReportViewer *>(dialog);
            ASSERT_TRUE(viewer);
            EXPECT_EQ(viewer->pages().caption, QStringLiteral("Orçamento"));
            for (const report::Page &page : viewer->pages().pages)
                for (const report::PageText &text : page.texts)
                    if (text.box.height == 300)
                        shown << text.text;
        });
        box("CBAno")->setEditText(ano);
        button("Imprimir")->click();
        return shown;
    }
};

TEST_F(BlankFormTest, PrintsTheHeadingThenEachSectionsAccountsWithBlanksAndTotals)
{
    // Two church rows; the expected heading takes sínodo, presbitério and name from the later one,
    // I.
    exec(QStringLiteral("INSERT INTO TBIgreja (igreja, sinodo, presbiterio) VALUES ('VELHA', 'S0', 'P0')"));
    exec(QStringLiteral("INSERT INTO TBIgreja (igreja, sinodo, presbiterio) VALUES ('I', 'S', 'P')"));
    addAccount(QStringLiteral("B"), "C", QString(), "OUTRAS RECEITAS");
    // X is an expense with a vinculo and still appears; Z has type T and appears in neither
    // section, while A is listed before B although B was added first.
    addAccount(QStringLiteral("X"), "D", QString(), "OUTRAS DESPESAS", QVariant(), QStringLiteral("CONGREGAÇÃO A"));
    addAccount(QStringLiteral("A"), "C", QString(), "DIZIMOS");
    addAccount(QStringLiteral("Z"), "T", QString(), "OUTRAS DESPESAS");
    open();
    const QStringList shown = print(QStringLiteral("2024"));
    const QStringList expected = {"S", "P", "I", "", "ORÇAMENTO ANUAL 2024", "", "CONTAS DE RECEITA", ColumnTitle,
                                  Indent + "A|" + Blank, Indent + "B|" + Blank, "", Indent + "TOTAL|" + Blank, "",
                                  "CONTAS DE DESPESA", ColumnTitle, Indent + "X|" + Blank, "",
                                  Indent + "TOTAL|" + Blank, ""};
    EXPECT_EQ(table(), expected);
    // 19 rows: two receipt accounts, one expense account and the 16 rows every form has.
    EXPECT_EQ(table().size(), 2 + 1 + 16);
    EXPECT_EQ(scripted.boxes.first().request.text,
              QStringLiteral("Será impresso um formulário de Orçamento Anual sem valores, para que o Conselho "
                             "defina-os.\r\n\r\nPara imprimir um Orçamento Anual com seus valores utilize o módulo "
                             "Relatórios."));
    EXPECT_EQ(scripted.boxes.first().request.icon, MsgIcon::Information);
    EXPECT_TRUE(shown.contains(QStringLiteral("ORÇAMENTO ANUAL 2024")));
    EXPECT_TRUE(shown.contains(Indent + "X"));
    // Five blanks: A, B and the receipt total, then X and the expense total.
    EXPECT_EQ(shown.count(Blank), 5);
}

TEST_F(BlankFormTest, WithoutChurchYearOrAccountsTheSkeletonIsPrintedAndASecondPrintReplacesTheFirst)
{
    open();
    print(QStringLiteral("2024"));
    // Two accounts of the same name print as two rows.
    addAccount(QStringLiteral("DÍZIMOS"), "C", QString(), "DIZIMOS");
    addAccount(QStringLiteral("DÍZIMOS"), "C", QString(), "DIZIMOS");
    // An empty year leaves "ORÇAMENTO ANUAL " with its trailing space, and no church row leaves
    // the four heading rows empty.
    print(QString());
    const QStringList expected = {"", "", "", "", "ORÇAMENTO ANUAL ", "", "CONTAS DE RECEITA", ColumnTitle,
                                  Indent + "DÍZIMOS|" + Blank, Indent + "DÍZIMOS|" + Blank, "",
                                  Indent + "TOTAL|" + Blank, "", "CONTAS DE DESPESA", ColumnTitle, "",
                                  Indent + "TOTAL|" + Blank, ""};
    // Only the second print's rows remain, and the expense section runs from its column title
    // straight to the blank row before its total.
    EXPECT_EQ(table(), expected);
}

TEST_F(BlankFormTest, AFillThatFailsShowsNoViewerAndKeepsTheEarlierRows)
{
    addAccount(QStringLiteral("A"), "C", QString(), "DIZIMOS");
    open();
    print(QStringLiteral("2024"));
    const QStringList before = table();
    // Writes to TBRelOrcamento now fail; the test expects the earlier rows unchanged, so the
    // fill's delete and inserts are kept all together or not at all.
    FaultInjection::failWritesTo(QStringLiteral("TBRelOrcamento"));
    // Cleared so the check below sees only what this click opened.
    scripted.modalWindows.clear();
    button("Imprimir")->click();
    // Reset before the checks so table can read the rows again.
    FaultInjection::reset();
    EXPECT_TRUE(scripted.modalWindows.isEmpty());
    EXPECT_TRUE(scripted.boxes.last().request.text.contains(QStringLiteral("Imprimir_Click")));
    EXPECT_EQ(table(), before);
}

} // namespace
