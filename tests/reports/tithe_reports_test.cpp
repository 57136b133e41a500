/*
 * Tests the tithe report, the tithe certificate and the window buttons that print them, against
 * tables filled by the fixture. TitheReportsTest writes gifts into TBDizimos through gift() and
 * flattens a TitheReport into "name|account|amount" strings, so each expectation compares whole
 * ordered lists. TitheWindowTest adds church, tither and pastor rows, fixes the clock and only
 * then builds USRRelatorios_Impressao, so the window starts on that data. Its press() queues a
 * modal handler that copies the ReportViewer's pages, and textAt() finds a printed text on the
 * first page by its position.
 */
#include "ReportsFixture.h"

#include "app/Session.h"
#include "common/ImageButton.h"
#include "common/report/ReportPainter.h"
#include "common/report/ReportViewer.h"
#include "reports/FidelityCertificate.h"
#include "reports/TitheReport.h"
#include "reports/USRRelatorios_Impressao.h"
#include "support/PrintedWidth.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QRadioButton>

#include <memory>

namespace {

class TitheReportsTest : public ReportsTest {
protected:
    // Inserts one gift row. The year always comes from the day, and the month name comes from
    // NomeMes unless mes is given, which lets a test store a misspelt month. contagem is "1" only
    // when id is exactly "D", so "d" or "OE" store "0". For example, gift("2024-03-03", ..., "D",
    // "100,00") stores ano "2024", NomeMes(3) and contagem "1".
    void gift(const QString &day, const QString &dizimista, const QString &conta, const QString &id,
              const QString &valor, const QString &congregacao = QStringLiteral("SEDE"), const QString &mes = {})
    {
        const QDate d = fromIsoDate(day);
        exec("INSERT INTO TBDizimos (Data, Dizimista, congregacao, subconta, conta, valor, ano, mes, ID, contagem, "
             "Classificacao, origem, Registro) VALUES (?, ?, ?, 'RECEITAS', ?, ?, ?, ?, ?, ?, 'DIZIMOS', 'DINHEIRO', '')",
             {day, dizimista, congregacao, conta, valor, QString::number(d.year()),
              mes.isEmpty() ? NomeMes(d.month()) : mes, id, id == "D" ? "1" : "0"});
    }
    // SEDE in March 2024 holds 100,00 + 20,00 + 5,00 + 1.234,56 = 1.359,56. February adds 50,00
    // for the year, and VILA and 2023 each add a row that a SEDE 2024 report must leave out.
    void twoCongregations()
    {
        gift("2024-03-03", "MARIA D'ÁVILA", "DIZIMOS SEDE", "D", "100,00");
        gift("2024-03-10", "MARIA D'ÁVILA", "OFERTAS SEDE", "O", "20,00");
        gift("2024-03-10", "MARIA D'ÁVILA", "DIZIMOS SEDE", "OE", "5,00");
        // The name keeps its leading space, and the reports list it ahead of every other name.
        gift("2024-03-17", " ANÔNIMOS SEDE", "OFERTAS SEDE", "O", "1.234,56");
        gift("2024-02-29", "JOSÉ", "DIZIMOS SEDE", "D", "50,00");
        gift("2024-03-03", "PEDRO", "DIZIMOS VILA", "D", "70,00", "VILA");
        gift("2023-03-03", "MARIA D'ÁVILA", "DIZIMOS SEDE", "D", "999,00");
    }
    // Keeps the report's line order, so the expectation checks the sort as well as the sums.
    static QStringList detail(const TitheReport &r)
    {
        QStringList out;
        for (const TitherLine &t : r.tithers)
            out << t.dizimista + "|" + t.conta + "|" + t.amount.toText();
        return out;
    }
    static QStringList accounts(const TitheReport &r)
    {
        QStringList out;
        for (const SummedLine &a : r.accounts)
            out << a.name + "|" + a.amount.toText();
        return out;
    }
};

TEST_F(TitheReportsTest, MonthlyAndAnnualListsOfOneCongregation)
{
    twoCongregations();
    // The last field selects the annual report. With it false, only MARÇO of 2024 for SEDE counts.
    const TitheReport march = titheReport(db(), {"SEDE", "2024", "MARÇO", false});
    EXPECT_EQ(accounts(march), QStringList({"DIZIMOS SEDE|105,00", "OFERTAS SEDE|1.254,56"}));
    // MARIA's 100,00 row (ID D) and her 5,00 row (ID OE) stay two lines under the same account,
    // while the offering stays on its own line.
    EXPECT_EQ(detail(march), QStringList({" ANÔNIMOS SEDE|OFERTAS SEDE|1.234,56", "MARIA D'ÁVILA|DIZIMOS SEDE|100,00",
                                          "MARIA D'ÁVILA|DIZIMOS SEDE|5,00", "MARIA D'ÁVILA|OFERTAS SEDE|20,00"}));
    EXPECT_EQ(march.total.toText(), "1.359,56");
    // With the annual flag set, February's 50,00 joins in even though MARÇO is still passed:
    // DIZIMOS SEDE 105,00 + 50,00 = 155,00, and the total is 1.409,56.
    const TitheReport year = titheReport(db(), {"SEDE", "2024", "MARÇO", true});
    EXPECT_EQ(accounts(year), QStringList({"DIZIMOS SEDE|155,00", "OFERTAS SEDE|1.254,56"}));
    EXPECT_EQ(year.total.toText(), "1.409,56");
    // VILA has no April rows, so both lists stay empty and the total reads 0,00 rather than blank.
    const TitheReport empty = titheReport(db(), {"VILA", "2024", "ABRIL", false});
    EXPECT_TRUE(empty.accounts.isEmpty() && empty.tithers.isEmpty());
    EXPECT_EQ(empty.total.toText(), "0,00");

    // Even an empty report prints its whole frame: church headings, title, congregation, column
    // headings, the total line and the treasurer's signature, 21 rows in all.
    const QList<ReportRow> rows = titheReportRows(church(), {"VILA", "2024", "ABRIL", false}, empty);
    const QStringList printed = lines(rows, {"Dizimista", "Mes", "dizimo", "Oferta"});
    EXPECT_EQ(printed.mid(0, 7), QStringList({"SINODO NORTE|-|-|-", "PRESBITERIO LESTE|-|-|-", "IGREJA CENTRAL|-|-|-",
                                              "|-|-|-", "DIZIMOS E OFERTAS DE ABRIL DE 2024|-|-|-", "VILA|-|-|-",
                                              "|-|TOTAL POR CONTA|VALOR TOTAL:R$"}));
    EXPECT_EQ(printed[10], "DIZIMISTA|MÊS|CONTA|VALOR - R$");
    // The grand-total label carries a leader of 52 dots before "R$".
    EXPECT_EQ(printed[14], "|-|TOTAL:" + QString(52, '.') + " R$|0,00");
    EXPECT_EQ(printed.mid(18), QStringList({QString(32, '_') + "|-|-|-", "MARIA TESOUREIRA|-|-|-", "Tesoureiro|-|-|-"}));
    EXPECT_EQ(rows.size(), 21);
    // An annual report with no month drops the month from the title, and each line's month column
    // reads "ANO 2024".
    const QStringList annual =
        lines(titheReportRows(church(), {"SEDE", "2024", "", true}, year), {"Dizimista", "Mes", "dizimo", "Oferta"});
    EXPECT_EQ(annual[4], "DIZIMOS E OFERTAS DE 2024|-|-|-");
    EXPECT_TRUE(annual.contains("JOSÉ|ANO 2024|DIZIMOS SEDE|50,00"));
}

// Names the collation holds equal (case aside) are one line under the spelling stored first, in the
// selection too; accents keep names apart; a missing name is its own line, before every written one.
TEST_F(TitheReportsTest, NamesEqualUnderTheCollationAreOneLineInPortugueseOrder)
{
    // The congregation is stored as "sede", and the report for "SEDE" still takes the row.
    gift("2024-03-01", "ana maria", "DIZIMOS SEDE", "D", "10,00", "sede");
    gift("2024-03-02", "JOSÉ", "DIZIMOS SEDE", "D", "3,00");
    gift("2024-03-03", "ANA MARIA", "dizimos sede", "d", "5,00");
    gift("2024-03-04", "JOSE", "DIZIMOS SEDE", "D", "2,00");
    gift("2024-03-05", "", "OFERTAS SEDE", "O", "4,00");
    gift("2024-03-06", "ÁLVARO", "OFERTAS SEDE", "O", "1,00", "Sede");
    gift("2024-03-07", "ana maria", "DIZIMOS SEDE", "OE", "0,50");
    // Dizimista is NULL here, unlike the empty string above. The two stay separate lines, and this
    // row comes first.
    exec("INSERT INTO TBDizimos (Data, Dizimista, congregacao, conta, valor, ano, mes, ID) VALUES "
         "('2024-03-08', NULL, 'SEDE', 'OFERTAS SEDE', '6,00', '2024', 'MARÇO', 'O')");
    // "SEDE NOVA" is another congregation, so this 100,00 never reaches the SEDE report.
    gift("2024-03-09", "ana maria", "DIZIMOS SEDE", "D", "100,00", "SEDE NOVA");
    const TitheReport r = titheReport(db(), {"SEDE", "2024", "MARÇO", false});
    // DIZIMOS SEDE is 10,00 + 3,00 + 5,00 + 2,00 + 0,50 = 20,50, merging "dizimos sede". OFERTAS
    // SEDE is 4,00 + 1,00 + 6,00 = 11,00.
    EXPECT_EQ(accounts(r), QStringList({"DIZIMOS SEDE|20,50", "OFERTAS SEDE|11,00"}));
    // "ana maria" D 10,00 and "ANA MARIA" d 5,00 merge into 15,00 under the first spelling, while
    // the OE row keeps its own line. ÁLVARO sorts before ana, and JOSE and JOSÉ stay apart with
    // JOSE first.
    EXPECT_EQ(detail(r), QStringList({"|OFERTAS SEDE|6,00", "|OFERTAS SEDE|4,00", "ÁLVARO|OFERTAS SEDE|1,00",
                                      "ana maria|DIZIMOS SEDE|15,00", "ana maria|DIZIMOS SEDE|0,50",
                                      "JOSE|DIZIMOS SEDE|2,00", "JOSÉ|DIZIMOS SEDE|3,00"}));
    EXPECT_EQ(r.total.toText(), "31,50");
}

TEST_F(TitheReportsTest, AnUnreadableStoredAmountRaises)
{
    twoCongregations();
    // JOSÉ's only row falls in February 2024 at SEDE. An amount that cannot be read must abort
    // both calls rather than be skipped.
    exec("UPDATE TBDizimos SET valor = 'R$ 5' WHERE Dizimista = 'JOSÉ'");
    EXPECT_ANY_THROW(titheReport(db(), {"SEDE", "2024", "", true}));
    EXPECT_ANY_THROW(certificateFigures(db(), "JOSÉ", "2024"));
}

TEST_F(TitheReportsTest, CertificateGridAndTotals)
{
    struct Gift {
        const char *day, *id, *valor, *mes;
    };
    // Each case lists only its non-zero cells, named by kind letters plus month number (D3, O5,
    // OE7), T plus month for a month's total, and kind plus T for a yearly total (DT, TT).
    struct Case {
        const char *what;
        QList<Gift> gifts;
        QStringList nonZero; // cell=text; every other cell reads 0,00
        int tithes;
    };
    const QList<Case> cases = {
        {"nothing", {}, {}, 0},
        {"one tithe in March", {{"2024-03-05", "D", "1.234,56", ""}}, {"D3=1.234,56", "T3=1.234,56", "DT=1.234,56", "TT=1.234,56"}, 1},
        {"two offerings in May", {{"2024-05-01", "O", "0,10", ""}, {"2024-05-20", "O", "0,20", ""}},
         {"O5=0,30", "T5=0,30", "OT=0,30", "TT=0,30"}, 0},
        {"29 February and a second January tithe",
         {{"2024-02-29", "D", "10,00", ""}, {"2024-01-02", "D", "1,00", ""}, {"2024-01-30", "D", "2,00", ""}},
         {"D1=3,00", "T1=3,00", "D2=10,00", "T2=10,00", "DT=13,00", "TT=13,00"}, 3},
        {"other kind and bad month names",
         {{"2024-06-01", "CX", "7,00", ""}, {"2024-06-02", "OM", "1.000.000,00", ""}, {"2024-03-01", "D", "4,00", "MARCO"},
          {"2024-04-01", "d", "4,00", "abril"}, {"2024-07-01", "OE", "3,00", ""}},
         {"OM6=1.000.000,00", "T6=1.000.007,00", "OMT=1.000.000,00", "OE7=3,00", "T7=3,00", "OET=3,00",
          "TT=1.000.010,00"},
         1},
    };
    for (const Case &c : cases) {
        // Each case starts from an empty table, so rows from one case never reach the next.
        exec("DELETE FROM TBDizimos");
        for (const Gift &g : c.gifts)
            gift(g.day, "ANA", "DIZIMOS SEDE", g.id, g.valor, "SEDE", g.mes);
        gift("2024-03-05", "ANA MARIA", "DIZIMOS SEDE", "D", "50,00"); // another tither never counts
        gift("2023-03-05", "ANA", "DIZIMOS SEDE", "D", "50,00");       // nor another year
        const CertificateFigures f = certificateFigures(db(), "ANA", "2024");
        EXPECT_EQ(f.tithes, c.tithes) << c.what;
        const ReportRow row = certificateRow(f, "IGREJA", "PASTOR", "TESOUREIRO");
        // The certificate row has 71 cells. The loop checks the 65 figure cells from index 3; the
        // others hold texts such as church and names.
        ASSERT_EQ(row.size(), 71) << c.what;
        for (const auto &cell : row.mid(3, 65)) {
            QString expected = "0,00";
            for (const QString &n : c.nonZero)
                if (n.section('=', 0, 0) == cell.first)
                    expected = n.section('=', 1);
            EXPECT_EQ(cell.second, expected) << c.what << " " << cell.first.toStdString();
        }
    }
}

TEST_F(TitheReportsTest, FidelityPercentageOfTheTitheRowsCounted)
{
    // Each entry is count / 12 × 100 rounded to two places with a decimal comma. For example, 1
    // gives 8,33 and 13 gives 108,33, so the figure is not capped at 100.
    const QStringList expected = {"0,00",  "8,33",  "16,67", "25,00", "33,33", "41,67", "50,00",
                                  "58,33", "66,67", "75,00", "83,33", "91,67", "100,00", "108,33"};
    for (int count = 0; count < expected.size(); ++count)
        EXPECT_EQ(fidelityPercentage(count), expected[count]) << count;
    EXPECT_EQ(fidelityPercentage(24), "200,00");
    // 120 gives 1000,00 with no thousands separator, unlike the amounts elsewhere.
    EXPECT_EQ(fidelityPercentage(120), "1000,00");
}

TEST_F(TitheReportsTest, TheTitularPastorIsTheLastExactlySim)
{
    // With no pastor rows the result is an empty string, not an error.
    EXPECT_EQ(titularPastor(db()), "");
    // Only the exact text 'SIM' qualifies, so CAIM's 'sim' and DAVI are out. Of ABEL and BENTO,
    // the last inserted wins.
    exec("INSERT INTO TBPastores (Pastor, titular) VALUES ('ABEL', 'SIM'), ('CAIM', 'sim'), ('BENTO', 'SIM'), "
         "('DAVI', 'NÃO')");
    EXPECT_EQ(titularPastor(db()), "BENTO");
}

class TitheWindowTest : public TitheReportsTest {
protected:
    // The order matters: a fresh session, then church, tithers, pastor, opening balance, clock and
    // gifts, and the window last, so its lists and defaults are built from this data.
    void SetUp() override
    {
        TitheReportsTest::SetUp();
        session() = Session{};
        session().user = "ANA";
        exec("INSERT INTO TBIgreja (igreja, sinodo, presbiterio, tesoureiro) VALUES "
             "('IGREJA CENTRAL', 'SINODO NORTE', 'PRESBITERIO LESTE', 'MARIA TESOUREIRA')");
        exec("INSERT INTO TBDizimistas (Dizimista, congregacao) VALUES ('MARIA D''ÁVILA', 'SEDE'), ('JOSÉ', 'SEDE')");
        exec("INSERT INTO TBPastores (Pastor, titular) VALUES ('REV. PAULO', 'SIM')");
        setOpening("100,00", "100,00", "0,00", "2024-01-01");
        // The clock puts the window's default period in March 2024, the month whose SEDE total the
        // tithe button prints as 1.359,56.
        scripted.fixedNow = QDateTime(QDate(2024, 3, 20), QTime(9, 0));
        twoCongregations();
        window = std::make_unique<USRRelatorios_Impressao>();
    }
    void TearDown() override
    {
        window.reset();
        TitheReportsTest::TearDown();
    }
    QComboBox *combo(const char *name) { return window->findChild<QComboBox *>(name); }
    // Setting the index does not emit activated, so the signal is sent by hand to run the window's
    // pick handler as a user's choice would.
    void pick(const char *list, const QString &text)
    {
        QComboBox *c = combo(list);
        const int i = c->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        c->setCurrentIndex(i);
        Q_EMIT c->activated(i);
    }
    void press(const char *button)
    {
        // Clears the pages first, so a press that opens no viewer leaves nothing from the previous
        // press.
        pages = {};
        scripted.modalHandlers.enqueue([this](QDialog *dialog) {
            if (auto *viewer = qobject_cast<report::ReportViewer *>(dialog))
                pages = viewer->pages();
        });
        window->findChild<ImageButton *>(button)->click();
        // Drops the handler if no dialog used it, so it cannot answer a later press.
        scripted.modalHandlers.clear();
    }
    QString textAt(int left, int top)
    {
        for (const report::PageText &t : pages.pages.value(0).texts)
            if (t.box.left == left + 1440 && t.box.top == top + 1440)
                return t.text;
        return "<none>";
    }
    std::unique_ptr<USRRelatorios_Impressao> window;
    report::PageModel pages;
};

TEST_F(TitheWindowTest, TheTithesButtonPrintsTheMonthAndRefusesWithoutACongregation)
{
    // With no congregation set, the press shows one box and opens no viewer.
    press("CMDizimos");
    ASSERT_EQ(scripted.boxes.size(), 1);
    EXPECT_EQ(scripted.boxes[0].request.text, "Você precisa definir a Congregação.");
    EXPECT_TRUE(scripted.modalWindows.isEmpty());
    window->findChild<QRadioButton *>("OptionConta")->click();
    combo("CBLocal")->setEditText("SEDE");
    press("CMDizimos");
    EXPECT_EQ(scripted.modalWindows, QStringList{"ReportViewer"});
    // Printing puts the options back to the monthly choice, although OptionConta was clicked
    // before the press.
    EXPECT_TRUE(window->findChild<QRadioButton *>("OptionDizMensal")->isChecked());
    EXPECT_EQ(pages.caption, "Dízimos e Ofertas");
    EXPECT_EQ(scalar("SELECT Oferta FROM TBRelDizimos WHERE dizimo LIKE 'TOTAL:%'").toString(), "1.359,56");
    // The headings print whole: none is cut at its box's edge.
    QStringList headings = {"TOTAL POR CONTA", "VALOR TOTAL:R$", "DIZIMISTA", "MÊS", "CONTA", "VALOR - R$"};
    for (const report::PageText &t : pages.pages.value(0).texts) {
        // removeOne takes each heading at most once, so any left in the list at the end were never
        // printed.
        if (!headings.removeOne(t.text))
            continue;
        EXPECT_LE(printedWidth(t), t.box.width) << t.text.toStdString();
    }
    EXPECT_TRUE(headings.isEmpty()) << headings.join('|').toStdString();
    // The grand total's label prints to its "R$", its leader of dots shortened to the box.
    int totals = 0;
    for (const report::PageText &t : pages.pages.value(0).texts)
        if (t.text.startsWith("TOTAL:")) {
            ++totals;
            // fittedText at scale 1.0 gives the text as it fits its box. Only the dot leader is
            // cut: "TOTAL:" and the closing ". R$" survive.
            const QString shown =
                report::fittedText(t.text, QFontMetricsF(report::deviceFont(t.font, 1.0)), t.box.width);
            EXPECT_TRUE(shown.startsWith("TOTAL:...") && shown.endsWith(". R$")) << shown.toStdString();
        }
    EXPECT_EQ(totals, 1);
    // An empty stored amount is unreadable. The next press shows an error naming CMDizimos_Click
    // and opens no viewer.
    exec("UPDATE TBDizimos SET valor = '' WHERE Dizimista = 'MARIA D''ÁVILA' AND valor = '5,00'");
    scripted.boxes.clear();
    scripted.modalWindows.clear();
    press("CMDizimos");
    ASSERT_EQ(scripted.boxes.size(), 1);
    EXPECT_TRUE(scripted.boxes[0].request.text.contains("CMDizimos_Click"));
    EXPECT_TRUE(scripted.modalWindows.isEmpty());
}

TEST_F(TitheWindowTest, TheCertificatePlacesItsItemsAndIsRecomputedForTheBoxes)
{
    pick("CBNome", "MARIA D'ÁVILA");
    press("CMFidelidade");
    ASSERT_EQ(scripted.modalWindows, QStringList{"ReportViewer"}) << scripted.boxTexts().join("|").toStdString();
    EXPECT_EQ(pages.pages.size(), 1);
    EXPECT_EQ(textAt(1984, 142), "IGREJA CENTRAL");
    EXPECT_EQ(textAt(8362, 142), "2024");
    EXPECT_EQ(textAt(1843, 1276), "MARIA D'ÁVILA");
    EXPECT_EQ(textAt(1843, 3118), "100,00");  // D3
    EXPECT_EQ(textAt(3543, 3118), "20,00");   // O3
    EXPECT_EQ(textAt(6945, 3118), "5,00");    // OE3
    // T3 is MARIA's March 100,00 + 20,00 + 5,00 = 125,00, and it is also the year's TT.
    EXPECT_EQ(textAt(8646, 3118), "125,00");  // T3
    EXPECT_EQ(textAt(8646, 7370), "125,00");  // TT
    // MARIA has one 2024 row with ID D, and 1 / 12 × 100 prints as 8,33.
    EXPECT_EQ(textAt(6236, 8079), "8,33");
    EXPECT_EQ(textAt(142, 11197), "REV. PAULO");
    EXPECT_EQ(textAt(5244, 11197), "MARIA TESOUREIRA");
    EXPECT_EQ(pages.pages[0].rules.size(), 24);
    // Every text prints whole, and the grid's stand clear of its frame (142 to 10063 across, 1843 to 7795 down).
    for (const report::PageText &t : pages.pages[0].texts) {
        EXPECT_LE(printedWidth(t), t.box.width) << t.text.toStdString();
        // Only texts whose top lies within the grid's rows are held inside its left and right
        // frame lines.
        if (t.box.top >= 1843 + 1440 && t.box.top < 7795 + 1440) {
            EXPECT_GT(t.box.left, 142 + 1440) << t.text.toStdString();
            EXPECT_LT(t.box.left + t.box.width, 10063 + 1440) << t.text.toStdString();
        }
    }
    // The viewer leaves the tither box empty, which is why the next press below is refused.
    EXPECT_EQ(combo("CBNome")->currentText(), "");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBCertificado").toInt(), 1);
    // The box emptied by the viewer refuses; a pick then another year prints that year's figures.
    scripted.modalWindows.clear();
    press("CMFidelidade");
    ASSERT_EQ(scripted.boxes.size(), 1);
    EXPECT_EQ(scripted.boxes[0].request.text, "Você precisa definir o Dizimista.");
    pick("CBNome", "MARIA D'ÁVILA");
    combo("CBAno")->setEditText("2023");
    press("CMFidelidade");
    EXPECT_EQ(textAt(8362, 142), "2023");
    EXPECT_EQ(textAt(1843, 3118), "999,00");
    // Printing 2023 still leaves one row in TBCertificado, so each print replaces the last one
    // instead of adding to it.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBCertificado").toInt(), 1);
}

TEST_F(TitheWindowTest, AFailedPickLeavesTheCertificateRefusing)
{
    // JOSÉ's bad amount makes the pick itself fail, with an error naming CBNome_Click. No tither
    // is then taken as chosen, so the certificate refuses until a good pick.
    exec("UPDATE TBDizimos SET valor = 'X' WHERE Dizimista = 'JOSÉ'");
    pick("CBNome", "JOSÉ");
    ASSERT_EQ(scripted.boxes.size(), 1);
    EXPECT_TRUE(scripted.boxes[0].request.text.contains("CBNome_Click"));
    press("CMFidelidade");
    ASSERT_EQ(scripted.boxes.size(), 2);
    EXPECT_EQ(scripted.boxes[1].request.text, "Você precisa definir o Dizimista.");
    EXPECT_TRUE(scripted.modalWindows.isEmpty());
    pick("CBNome", "MARIA D'ÁVILA");
    press("CMFidelidade");
    EXPECT_EQ(scripted.modalWindows, QStringList{"ReportViewer"});
}

} // namespace
