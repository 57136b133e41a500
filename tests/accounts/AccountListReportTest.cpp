/*
 * Tests printing of the account list in USRCadastro_de_Contas. The fixture adds two church rows
 * and three accounts. Each test opens the window, may sort it by header clicks, then clicks
 * Imprimir; a queued modal handler collects the report viewer's detail texts. table() reads back
 * TBRelContas, so tests can check what the report was filled from: nine heading rows, then the
 * accounts in the order shown. The cases cover sort order, reprinting, a refused duplicate, an
 * empty list, no church record and a count beyond 16 bits.
 */
#include "AccountsFixture.h"

#include "accounts/USRCadastro_de_Contas.h"
#include "common/ListView.h"
#include "common/report/ReportViewer.h"
#include "db/Module1.h"

#include <QHeaderView>

#include <memory>

namespace {

class AccountListReportTest : public AccountsTest {
protected:
    void SetUp() override
    {
        AccountsTest::SetUp();
        // There are two church rows, and the expected heading uses the second one.
        exec(QStringLiteral("INSERT INTO TBIgreja (igreja, sinodo, presbiterio) VALUES ('IGREJA VELHA', 'S0', 'P0')"));
        exec(QStringLiteral("INSERT INTO TBIgreja (igreja, sinodo, presbiterio) "
                            "VALUES ('IGREJA CENTRAL', 'SÍNODO NORTE', 'PRESBITÉRIO LESTE')"));
        // The account table is emptied so that exactly the three accounts below are listed. ALFA
        // has an empty enquadramento.
        exec(QStringLiteral("DELETE FROM TBContas"));
        addAccount(QStringLiteral("BETA"), "C", QStringLiteral("RECEITAS"), "OUTRAS RECEITAS");
        addAccount(QStringLiteral("ALFA"), "D", QString(), "OUTRAS DESPESAS");
        addAccount(QStringLiteral("GAMA"), "D", QStringLiteral("DESPESAS"), "OUTRAS DESPESAS");
    }
    void TearDown() override
    {
        window.reset();
        AccountsTest::TearDown();
    }
    void open() { window = std::make_unique<USRCadastro_de_Contas>(); }
    ListView *list() { return control<ListView>(*window, QStringLiteral("LstContas")); }
    // Emits the header's click signal directly, as a mouse click on that section would.
    void clickHeader(int column) { Q_EMIT list()->header()->sectionClicked(column); }
    // Prints, and keeps what the viewer showed: the texts of its detail lines, in page order.
    QStringList print()
    {
        QStringList shown;
        // The handler runs when the report viewer opens as a modal window. It checks the caption
        // and collects the report's texts page by page.
        scripted.modalHandlers.enqueue([&shown](QDialog *dialog) {
            auto *viewer = qobject_cast<report::ReportViewer *>(dialog);
            // An ASSERT inside the lambda ends only the lambda, not the test.
            ASSERT_TRUE(viewer);
            EXPECT_EQ(viewer->pages().caption, QStringLiteral("Cadastro de Contas"));
            for (const report::Page &page : viewer->pages().pages)
                for (const report::PageText &text : page.texts)
                    if (text.box.height == 270)
                        shown << text.text;
        });
        control<QAbstractButton>(*window, QStringLiteral("Imprimir"))->click();
        return shown;
    }
    // TBRelContas as stored: one "conta|subconta|tipo" text per row, Null written as "~".
    QStringList table()
    {
        QStringList lines;
        for (const Row &r : rows(QStringLiteral("SELECT * FROM TBRelContas ORDER BY rowid"))) {
            QStringList cells;
            for (const char *column : {"conta", "subconta", "tipo"})
                cells << (r.value(column).isNull() ? QStringLiteral("~") : r.text(column));
            lines << cells.join(u'|');
        }
        return lines;
    }

    std::unique_ptr<USRCadastro_de_Contas> window;
};

// These nine rows come before the accounts on every print: the church lines of the last TBIgreja
// row, blanks, the title, the column titles and the underlines. This is why other tests compare
// table().mid(9).
const QStringList Heading = {
    "SÍNODO NORTE|~|~", "PRESBITÉRIO LESTE|~|~", "IGREJA CENTRAL|~|~", "|~|~", "RELAÇÃO DE CONTAS|~|~", "|~|~",
    "|~|~", "CONTA|ENQUAD. CONTÁBIL|TIPO (D/C)   ",
    "__________________________________|__________________________________|____________",
};

TEST_F(AccountListReportTest, PrintsTheHeadingThenTheAccountsInTheShownOrder)
{
    open();
    clickHeader(4); // "D/C": credit before debit, equal types in the order they were listed
    const QStringList shown = {"SÍNODO NORTE", "PRESBITÉRIO LESTE", "IGREJA CENTRAL", "RELAÇÃO DE CONTAS", "CONTA",
                               "ENQUAD. CONTÁBIL", "TIPO (D/C)   ", QString(34, u'_'), QString(34, u'_'),
                               QString(12, u'_'), "BETA", "RECEITAS", "C", "ALFA", "D", "GAMA", "DESPESAS", "D"};
    EXPECT_EQ(print().join(u'|').toStdString(), shown.join(u'|').toStdString())
        << "the last church row heads the list; empty texts print nothing";
    // The stable sort keeps ALFA before GAMA among the debits, as they were listed before the
    // click.
    EXPECT_EQ(table(), (Heading + QStringList{"BETA|RECEITAS|C", "ALFA||D", "GAMA|DESPESAS|D"}));
    EXPECT_FALSE(GlobalConnection().isOpen()) << "closing the report closes the database";

    // After another column was sorted, the first click on CONTA sorts ascending and the next click
    // reverses it.
    clickHeader(1); // "CONTA" sorts ascending after another column
    print();
    EXPECT_EQ(table(), (Heading + QStringList{"ALFA||D", "BETA|RECEITAS|C", "GAMA|DESPESAS|D"}))
        << "a second printing empties the table first";
    clickHeader(1);
    print();
    EXPECT_EQ(table().mid(9), (QStringList{"GAMA|DESPESAS|D", "BETA|RECEITAS|C", "ALFA||D"}));
}

// The list opens in name order, so the first click on CONTA gives the reverse: GAMA, BETA, ALFA.
TEST_F(AccountListReportTest, FirstClickOnContaReversesTheNameOrderTheListOpensWith)
{
    open();
    clickHeader(1);
    print();
    EXPECT_EQ(table().mid(9), (QStringList{"GAMA|DESPESAS|D", "BETA|RECEITAS|C", "ALFA||D"}));
}

TEST_F(AccountListReportTest, AfterARefusedDuplicateOnlyThatAccountIsPrinted)
{
    open();
    // Tries to add a second GAMA; after the window refuses it, the list holds only GAMA, and that
    // single account is printed.
    typeInto(control<QComboBox>(*window, "CBNome"), QStringLiteral("GAMA"));
    control<QAbstractButton>(*window, "Option1")->click();
    control<QAbstractButton>(*window, "Option13")->click();
    control<QComboBox>(*window, "CBSubConta")->setEditText(QStringLiteral("IMOBILIZADO"));
    control<QAbstractButton>(*window, "Cadastra")->click();
    print();
    EXPECT_EQ(table(), (Heading + QStringList{"GAMA|DESPESAS|D"}));
}

TEST_F(AccountListReportTest, AnEmptyListIsRefusedAndTouchesNothing)
{
    exec(QStringLiteral("DELETE FROM TBContas"));
    // A leftover row shows that a refused print leaves TBRelContas untouched rather than emptying
    // it.
    exec(QStringLiteral("INSERT INTO TBRelContas (conta) VALUES ('DE ANTES')"));
    open();
    const QStringList shown = print();
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(scripted.modalWindows.isEmpty());
    ASSERT_FALSE(scripted.boxes.isEmpty());
    EXPECT_EQ(scripted.boxes.last().request.text, QStringLiteral("Não há relatório na lista."));
    EXPECT_EQ(scripted.boxes.last().request.icon, MsgIcon::Critical);
    EXPECT_EQ(table(), QStringList{"DE ANTES|~|~"});
    scripted.modalHandlers.clear();
}

TEST_F(AccountListReportTest, NoChurchRecordPrintsEmptyHeadingLines)
{
    exec(QStringLiteral("DELETE FROM TBIgreja"));
    open();
    print();
    // With no church row, the three church lines are stored as empty texts; the table still has 9
    // heading rows plus the 3 accounts.
    EXPECT_EQ(table().mid(0, 3), (QStringList{"|~|~", "|~|~", "|~|~"}));
    EXPECT_EQ(table().size(), 9 + 3);
}

TEST_F(AccountListReportTest, MoreRowsThanASixteenBitCountArePrinted)
{
    // 33000 is above 32767, the largest signed 16-bit value. One transaction keeps the inserts
    // fast. The three fixture accounts are still present, so the list has accounts + 3 rows.
    const int accounts = 33000;
    db().begin();
    for (int i = 0; i < accounts; ++i)
        exec(QStringLiteral("INSERT INTO TBContas (conta, tipo, subconta) VALUES (?, 'D', 'X')"),
             {QStringLiteral("CONTA %1").arg(i, 5, 10, QLatin1Char('0'))});
    db().commit();
    open();
    ASSERT_EQ(list()->rowCount(), accounts + 3);
    print();
    EXPECT_EQ(count(QStringLiteral("TBRelContas")), 9 + accounts + 3);
    EXPECT_EQ(scalar(QStringLiteral("SELECT conta FROM TBRelContas ORDER BY rowid DESC LIMIT 1")).toString(),
              QStringLiteral("GAMA"));
}

} // namespace
