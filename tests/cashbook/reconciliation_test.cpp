/*
 * Exercises the reconciliation panel of the cash book window. CMDConciliar subtracts bank,
 * investments, cash and cheques from the book's total in txtRSaldo3 and shows the result in
 * txtconciliação. Imprimir then fills TBRelConciliacao with the sheet's lines and opens a
 * ReportViewer. Tests check the arithmetic and number formatting, and that changing a figure or
 * the book's total removes the result so printing waits for a new one. They also check the 27
 * lines of the sheet, its layout, and that a failed fill opens no viewer.
 */
#include "CashBookWindowFixture.h"

#include "cashbook/Reconciliation.h"
#include "common/report/ChurchHeading.h"
#include "common/report/ReportViewer.h"
#include "db/FaultInjection.h"

#include <QPalette>

namespace {
using namespace cashbook;

class ReconciliationTest : public CashBookWindowTest {
protected:
    void SetUp() override
    {
        // Two church rows; the sheet is expected to print the second, IGREJA CENTRAL, and its
        // treasurer.
        CashBookWindowTest::SetUp();
        exec("INSERT INTO TBIgreja (igreja, sinodo, presbiterio, tesoureiro, Cidade, uf) "
             "VALUES ('IGREJA VELHA', 'S0', 'P0', 'T0', 'C0', 'U0')");
        exec("INSERT INTO TBIgreja (igreja, sinodo, presbiterio, tesoureiro, Cidade, uf) VALUES "
             "('IGREJA CENTRAL', 'SÍNODO NORTE', 'PRESBITÉRIO LESTE', 'MARIA SOUZA', 'RECIFE', 'PE')");
        // With no entries, this opening makes the book's total 1.500,00.
        setOpening("1.500,00", "250,00", "1.250,00", "2024-01-01");
    }
    void fill(const char *bank, const char *investments, const char *cash, const char *cheques)
    {
        setText("txtsaldobanco", bank);
        setText("txtAplicações", investments);
        setText("txtsaldodinheiro", cash);
        setText("txtRcheques", cheques);
    }
    QString boxes()
    {
        // The total, the four figures and the result, in the order the expected strings list them.
        return QStringList{text("txtRSaldo3"), text("txtsaldobanco"), text("txtAplicações"), text("txtsaldodinheiro"),
                           text("txtRcheques"), text("txtconciliação")}
            .join(" / ");
    }
    // TBRelConciliacao as stored: "Dizimista|dizimo", a Null written as "~".
    QStringList sheet()
    {
        QStringList out;
        // rowid order is the order in which the lines were written, which is the sheet's line
        // order.
        for (const Row &r : rows("SELECT * FROM TBRelConciliacao ORDER BY rowid"))
            out << r["Dizimista"] + "|" + (r.value("dizimo").isNull() ? QString("~") : r["dizimo"]);
        return out;
    }
};

TEST_F(ReconciliationTest, TheResultIsTheTotalLessWhereTheMoneyIs)
{
    struct Case {
        const char *bank, *investments, *cash, *cheques;
        const char *shown;
    };
    // Empty figures become 0,00, and short amounts are reformatted. The third case is 1.500,00 -
    // 1.600,00 - 0,00 - 0,00 - 12,50 = -112,50.
    const Case cases[] = {
        {"1.000,00", "200,00", "250,00", "50,00", "1.500,00 / 1.000,00 / 200,00 / 250,00 / 50,00 / 0,00"},
        {"", "", "", "", "1.500,00 / 0,00 / 0,00 / 0,00 / 0,00 / 1.500,00"},
        {"1.600", "0", "", "12,5", "1.500,00 / 1.600,00 / 0,00 / 0,00 / 12,50 / -112,50"},
    };
    open();
    for (const Case &c : cases) {
        fill(c.bank, c.investments, c.cash, c.cheques);
        click("CMDConciliar");
        EXPECT_EQ(boxes(), c.shown);
        // The result box is painted the same pale yellow whatever the result's sign.
        EXPECT_EQ(get<QLineEdit>("txtconciliação")->palette().color(QPalette::Base), QColor(255, 255, 192));
    }
    EXPECT_TRUE(scripted.boxes.isEmpty());
}

TEST_F(ReconciliationTest, WithoutATotalOnlyTheEmptyBoxesAreFilled)
{
    open();
    setText("txtRSaldo3", "");
    fill("", "10,00", "", "");
    click("CMDConciliar");
    // Without a total no result is computed, but the empty figures are still filled with 0,00.
    EXPECT_EQ(boxes(), " / 0,00 / 10,00 / 0,00 / 0,00 / ");
}

TEST_F(ReconciliationTest, AFigureThatIsNoAmountGoesToTheErrorReport)
{
    open();
    fill("ABC", "", "", "");
    click("CMDConciliar");
    EXPECT_EQ(procedures(), QStringList{"CMDConciliar_Click"});
    // "ABC" stays as typed, the other figures get 0,00, and no result is shown; the failure is
    // reported once.
    EXPECT_EQ(boxes(), "1.500,00 / ABC / 0,00 / 0,00 / 0,00 / ");
}

TEST_F(ReconciliationTest, LimparEmptiesThePanelAndPrintingWaitsForANewResult)
{
    open();
    fill("1.000,00", "200,00", "250,00", "50,00");
    click("CMDConciliar");
    setDate(QDate(2024, 3, 10));
    get<QDateEdit>("DTPConcilia")->setDate(QDate(2024, 1, 5));
    click("limpaconciliacao");
    EXPECT_EQ(boxes(), "1.500,00 /  /  /  /  / ");
    // Clearing keeps the total and sets the reconciliation date back to the window's date.
    EXPECT_EQ(get<QDateEdit>("DTPConcilia")->date(), QDate(2024, 3, 10));
    click("Imprimir");
    EXPECT_EQ(newBoxes(), QStringList{ReconciliationTexts::NotReconciled});
    EXPECT_EQ(scripted.boxes.last().request.icon, MsgIcon::Critical);
    EXPECT_TRUE(scripted.modalWindows.isEmpty());
    EXPECT_TRUE(sheet().isEmpty());
}

// A figure changed after "Conciliar", or a new total of the book, would show and print beside a
// result that is not its own: the result leaves the screen and printing waits for "Conciliar" again.
TEST_F(ReconciliationTest, AResultStaysOnlyBesideItsOwnFigures)
{
    addEntry("2024-03-10", "D", "DINHEIRO", "100,00", "ENERGIA");
    open();
    fill("1.000,00", "200,00", "150,00", "");
    click("CMDConciliar");
    // The cash entry makes the total 1.400,00: 1.400,00 - 1.000,00 - 200,00 - 150,00 - 0,00 =
    // 50,00.
    EXPECT_EQ(boxes(), "1.400,00 / 1.000,00 / 200,00 / 150,00 / 0,00 / 50,00");
    setText("txtRcheques", ""); // arriving in the box clears its 0,00: the same figure
    setText("txtRcheques", "0,00");
    setDate(QDate(2024, 3, 12)); // the same total on another day
    EXPECT_EQ(text("txtconciliação"), "50,00");

    setText("txtsaldodinheiro", "250,00");
    // A different cash figure removes the result at once.
    EXPECT_EQ(text("txtconciliação"), "");
    click("Imprimir");
    EXPECT_EQ(newBoxes(), QStringList{ReconciliationTexts::NotReconciled});
    setText("txtsaldodinheiro", "150,00");
    click("CMDConciliar");
    setDate(QDate(2024, 3, 9)); // the book's total becomes 1.500,00
    EXPECT_EQ(text("txtconciliação"), "");
    click("Imprimir");
    EXPECT_EQ(newBoxes(), QStringList{ReconciliationTexts::NotReconciled});
    click("CMDConciliar");
    // With the total back at 1.500,00: 1.500,00 - 1.000,00 - 200,00 - 150,00 = 150,00.
    EXPECT_EQ(text("txtconciliação"), "150,00");
    click("Imprimir");
    EXPECT_TRUE(newBoxes().isEmpty());
    EXPECT_EQ(scripted.modalWindows, QStringList{"ReportViewer"});
}

TEST_F(ReconciliationTest, TheSheetHasItsTwentySevenLinesInOrder)
{
    open();
    setDate(QDate(2024, 3, 9));
    fill("1.000,00", "200,00", "250,00", "50,00");
    click("CMDConciliar");
    QStringList printed;
    // Runs when the viewer opens modally and gathers the texts of the detail band, whose height is
    // 210.
    scripted.modalHandlers.enqueue([&printed](QDialog *dialog) {
        auto *viewer = qobject_cast<report::ReportViewer *>(dialog);
        ASSERT_TRUE(viewer);
        EXPECT_EQ(viewer->pages().caption, "Conciliação do Caixa");
        ASSERT_EQ(viewer->pageCount(), 1);
        for (const report::PageText &t : viewer->pages().pages.first().texts)
            if (t.box.height == 210)
                printed << t.text;
    });
    click("Imprimir");
    // City, state in brackets and the reconciliation date, as the sheet writes them twice.
    const QString place = "RECIFE (PE) ,09/03/2024";
    const QStringList expected = {
        "SÍNODO NORTE|~", "PRESBITÉRIO LESTE|~", "IGREJA CENTRAL|~", "|~", "CONCILIAÇÃO DO CAIXA DE MARÇO DE 2024|~",
        "|~", "POSIÇÃO: DATA - 09/03/2024|~", "|~", "SALDO|VALOR R$", QString(25, u'_') + "|" + QString(12, u'_'),
        "SALDO TOTAL NO CAIXA|1.500,00", place + "|~", "Saldo no Banco|1.000,00", "Aplicações Financeiras|200,00",
        "Saldo em Dinheiro|250,00", "Cheques pré-datados|50,00", "Resultado Conciliação (deverá ser zero)|0,00", "|~",
        "|~", place + "|~", "|~", "|~", "|~", "|~", QString(36, u'_') + "|~", "MARIA SOUZA|~", "Tesoureiro|~"};
    EXPECT_EQ(sheet(), expected);
    EXPECT_EQ(sheet().size(), 27);
    EXPECT_TRUE(printed.contains("Resultado Conciliação (deverá ser zero)"));
    EXPECT_TRUE(printed.contains("0,00"));
    EXPECT_TRUE(newBoxes().isEmpty());
}

TEST_F(ReconciliationTest, TheFooterIsPrintedOnceAfterTheLastLine)
{
    // The footer sits in the report footer rather than the page footer, so it prints once after
    // the detail lines.
    const report::ReportLayout layout = DRConciliacaoB();
    EXPECT_TRUE(layout.pageFooter.items.isEmpty());
    EXPECT_FALSE(layout.reportFooter.items.isEmpty());
    EXPECT_EQ(layout.detail.height, 210);
    ASSERT_EQ(layout.detail.items.size(), 2);
    // The value column is the sheet's dizimo field, right-aligned in its own box.
    const auto &value = std::get<report::Field>(layout.detail.items[1]);
    EXPECT_EQ(value.column, "dizimo");
    EXPECT_EQ(value.box.left, 4890);
    EXPECT_EQ(value.box.width, 1725);
    EXPECT_EQ(value.align, report::Align::Right);
}

TEST_F(ReconciliationTest, AFailedFillShowsNoSheet)
{
    open();
    fill("1.000,00", "200,00", "250,00", "50,00");
    click("CMDConciliar");
    FaultInjection::failWritesTo("TBRelConciliacao");
    click("Imprimir");
    // The failed write is reported from Imprimir_Click, and no viewer opens over a partly filled
    // sheet.
    EXPECT_EQ(procedures(), QStringList{"Imprimir_Click"});
    EXPECT_TRUE(scripted.modalWindows.isEmpty());
}
}
