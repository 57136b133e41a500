/*
 * Drives the report window as a user would: its defaults on opening, how the date pickers follow
 * the month and year, each report button's output, its refusals, and how failures are handled.
 * ReportWindowTest fixes the session, the church row and the clock at 15 February 2024, a leap
 * year, but builds the window only when a test calls open(), after that test has stored its data.
 * press() queues a handler that keeps the viewer's pages and whether OptionConta was checked while
 * the viewer was up, and printed() joins the texts of every page. TearDown destroys the window
 * before resetting FaultInjection, so a failing statement armed in one test cannot reach the next.
 */
#include "ReportsFixture.h"

#include "app/Session.h"
#include "common/ImageButton.h"
#include "common/report/ReportViewer.h"
#include "db/FaultInjection.h"
#include "reports/USRRelatorios_Impressao.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace {

// Dates compare as day-first text, so a failure reads like the window's own pickers.
std::string d(const QDate &date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy")).toStdString();
}

class ReportWindowTest : public ReportsTest {
protected:
    void SetUp() override
    {
        ReportsTest::SetUp();
        session() = Session{};
        session().user = "ANA";
        session().openingTime = "08:30:00";
        // The "caixa" right decides what happens when the opening balance is zero: with "SIM" the
        // cash book opens, otherwise a box shows instead.
        session().rights["caixa"] = "SIM";
        exec("INSERT INTO TBIgreja (igreja, sinodo, presbiterio, tesoureiro, Cidade, uf) VALUES "
             "('IGREJA CENTRAL', 'SINODO NORTE', 'PRESBITERIO LESTE', 'MARIA TESOUREIRA', 'CAMPINAS', 'SP')");
        scripted.fixedNow = QDateTime(QDate(2024, 2, 15), QTime(9, 0));
    }
    void TearDown() override
    {
        window.reset();
        FaultInjection::reset();
        ReportsTest::TearDown();
    }
    void open() { window = std::make_unique<USRRelatorios_Impressao>(); }
    // A missing widget is reported by its name and a null pointer is returned.
    template <typename T> T *find(const QString &name)
    {
        T *w = window->findChild<T *>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    void pickIn(const QString &list, const QString &text)
    {
        auto *combo = find<QComboBox>(list);
        const int i = combo->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        combo->setCurrentIndex(i);
        // Sent by hand because setCurrentIndex alone does not emit activated, and the window
        // reacts to a user's pick.
        Q_EMIT combo->activated(i);
    }
    // Presses a report button; the viewer's pages and the window's options while it is open are kept.
    void press(const QString &button)
    {
        // When no viewer opens, the handler stays queued, which is why several tests clear
        // modalHandlers after pressing.
        scripted.modalHandlers.enqueue([this](QDialog *dialog) {
            if (auto *viewer = qobject_cast<report::ReportViewer *>(dialog))
                pages = viewer->pages();
            contaWhileShown = find<QRadioButton>("OptionConta")->isChecked();
        });
        find<ImageButton>(button)->click();
    }
    QStringList printed()
    {
        QStringList texts;
        for (const report::Page &page : pages.pages)
            for (const report::PageText &t : page.texts)
                texts << t.text;
        return texts;
    }
    std::unique_ptr<USRRelatorios_Impressao> window;
    report::PageModel pages;
    bool contaWhileShown = false;
};

TEST_F(ReportWindowTest, OpeningOnALeapFebruarySetsEveryPickerAndList)
{
    setOpening("100,00", "100,00", "0,00", "2024-01-01");
    exec("INSERT INTO TBPastores (Pastor) VALUES ('ZACARIAS'), ('ABEL')");
    // On opening, the month number '7' becomes JULHO while '07' is left as stored. TBDizimos '12'
    // becomes DEZEMBRO.
    exec("INSERT INTO TBCaixa (Data, ano, mes, valor, tipo) VALUES ('2024-07-01', '2024', '7', '1,00', 'C'), "
         "('2024-07-02', '2024', '07', '1,00', 'C')");
    exec("INSERT INTO TBDizimos (Data, ano, mes, valor) VALUES ('2024-12-01', '2024', '12', '1,00')");
    open();
    EXPECT_TRUE(scripted.modalWindows.isEmpty());
    EXPECT_EQ(window->windowTitle(), "Impressão de Relatórios");
    EXPECT_EQ(find<QComboBox>("CBAno")->currentText(), "2024");
    EXPECT_EQ(find<QComboBox>("CBMes")->currentText(), "FEVEREIRO");
    // The clock's February gives the whole chain: start 01/02, end 29/02 and the day before the
    // start 31/01. The year pickers run 01/01 to 31/12, the next-year box shows 2025, and
    // MesSelecionado holds the month number as text.
    EXPECT_EQ(find<QComboBox>("CBMes")->count(), 12);
    EXPECT_EQ(find<QComboBox>("CBAnoSeguinte")->currentText(), "2025");
    EXPECT_EQ(d(find<QDateEdit>("DTPData")->date()), "15/02/2024");
    EXPECT_EQ(d(find<QDateEdit>("DTPInicio")->date()), "01/02/2024");
    EXPECT_EQ(d(find<QDateEdit>("DTPFinal")->date()), "29/02/2024");
    EXPECT_EQ(d(find<QDateEdit>("DataSaldoDiaAnterior")->date()), "31/01/2024");
    EXPECT_EQ(d(find<QDateEdit>("DTPicker2")->date()), "01/01/2024");
    EXPECT_EQ(d(find<QDateEdit>("DTPicker3")->date()), "31/12/2024");
    EXPECT_EQ(window->state().MesSelecionado, "2");
    EXPECT_TRUE(find<QRadioButton>("OptionDizMensal")->isChecked());
    EXPECT_FALSE(find<QRadioButton>("OptionConta")->isChecked());
    EXPECT_FALSE(find<QRadioButton>("OptionEnqu")->isChecked());
    // VerBalanco stays disabled until CMBalancoAnual is pressed, as the balance-sheet test shows.
    EXPECT_FALSE(find<ImageButton>("VerBalanco")->isEnabled());
    for (const char *report : {"CMBalancete", "CMBalancoAnual", "CmCaixa", "CMDizimos", "CMFidelidade", "CMSustento",
                               "CMPresbiterio", "CmOrçamento", "CMExecucao"})
        EXPECT_TRUE(find<ImageButton>(report)->isEnabled()) << report;
    auto *pastors = find<QComboBox>("CBPastor");
    ASSERT_EQ(pastors->count(), 2);
    // The pastors come sorted by name, so ABEL is first though inserted after ZACARIAS.
    EXPECT_EQ(pastors->itemText(0), "ABEL");
    EXPECT_EQ(find<QLineEdit>("txtcidade")->text(), "CAMPINAS");
    EXPECT_EQ(find<QLineEdit>("txtuf")->text(), "SP");
    // NumeroCong shows how many congregation rows exist, whatever that count is.
    EXPECT_EQ(find<QLineEdit>("NumeroCong")->text(),
              QString::number(scalar("SELECT COUNT(*) FROM \"TBCongregação\"").toInt()));
    EXPECT_EQ(rows("SELECT mes FROM TBCaixa ORDER BY Codigo").value(0)["mes"], "JULHO");
    EXPECT_EQ(rows("SELECT mes FROM TBCaixa ORDER BY Codigo").value(1)["mes"], "07");
    EXPECT_EQ(rows("SELECT mes FROM TBDizimos").value(0)["mes"], "DEZEMBRO");
    EXPECT_TRUE(scripted.boxes.isEmpty()) << scripted.boxTexts().join(" | ").toStdString();
}

TEST_F(ReportWindowTest, OneCongregationPresetsSedeAndTwoLeaveTheBoxEmpty)
{
    setOpening("100,00", "100,00", "0,00", "2024-01-01");
    exec("DELETE FROM \"TBCongregação\"");
    exec("INSERT INTO \"TBCongregação\" (congregacao) VALUES ('SEDE')");
    open();
    // A single congregation is preset into the box.
    EXPECT_EQ(find<QComboBox>("CBLocal")->currentText(), "SEDE");
    window.reset();
    exec("INSERT INTO \"TBCongregação\" (congregacao) VALUES ('VILA NOVA')");
    open();
    // With two congregations the box stays empty, leaving the choice to the user, but both are
    // listed.
    EXPECT_EQ(find<QComboBox>("CBLocal")->currentText(), "");
    EXPECT_EQ(find<QComboBox>("CBLocal")->count(), 2);
}

TEST_F(ReportWindowTest, WithoutAnOpeningBalanceTheCashBookOpensFirst)
{
    struct Case {
        QVariant saldo;
        bool cashBook;
    };
    // Only the exact text "0,00" counts as no opening balance and opens the cash book window
    // first. "0", "" and "12,00" do not. Whichever case applies, the month and options still get
    // their defaults.
    for (const Case &c : {Case{"0,00", true}, Case{"0", false}, Case{"", false}, Case{"12,00", false}}) {
        exec("UPDATE TBSaldoInicial SET SaldoInicial = ?, Data = '2024-01-01'", {c.saldo});
        scripted.modalWindows.clear();
        open();
        EXPECT_EQ(scripted.modalWindows.contains("USRLivro_Caixa"), c.cashBook) << c.saldo.toString().toStdString();
        EXPECT_EQ(find<QComboBox>("CBMes")->currentText(), "FEVEREIRO");
        EXPECT_TRUE(find<QRadioButton>("OptionDizMensal")->isChecked());
        EXPECT_FALSE(find<QRadioButton>("OptionConta")->isChecked() || find<QRadioButton>("OptionEnqu")->isChecked());
        window.reset();
    }
    // Without the caixa right, the same zero balance shows one box instead of the cash book, and
    // the window still opens on 2024.
    session().rights["caixa"] = "NAO";
    exec("UPDATE TBSaldoInicial SET SaldoInicial = '0,00'");
    scripted.modalWindows.clear();
    scripted.boxes.clear();
    open();
    EXPECT_TRUE(scripted.modalWindows.isEmpty());
    ASSERT_EQ(scripted.boxes.size(), 1);
    EXPECT_EQ(find<QComboBox>("CBAno")->currentText(), "2024");
}

TEST_F(ReportWindowTest, PickingAMonthAndAYearMovesThePeriod)
{
    setOpening("100,00", "100,00", "0,00", "2024-01-01");
    open();
    // The typed year is not what counts: picking a month brings the box back to the clock's 2024.
    find<QComboBox>("CBAno")->setEditText("2031"); // typed, not picked
    pickIn("CBMes", "MARÇO");
    EXPECT_EQ(find<QComboBox>("CBAno")->currentText(), "2024");
    EXPECT_EQ(d(find<QDateEdit>("DTPInicio")->date()), "01/03/2024");
    EXPECT_EQ(d(find<QDateEdit>("DTPFinal")->date()), "31/03/2024");
    // The day before 01/03/2024 is 29/02/2024, and DTPData moves to the month's last day.
    EXPECT_EQ(d(find<QDateEdit>("DataSaldoDiaAnterior")->date()), "29/02/2024");
    EXPECT_EQ(d(find<QDateEdit>("DTPData")->date()), "31/03/2024");
    EXPECT_EQ(window->state().MesSelecionado, "3");
    pickIn("CBMes", "FEVEREIRO");
    pickIn("CBAno", "2016");
    // February of 2016, also a leap year, ends on the 29th. The year pickers and next-year box
    // follow to 31/12/2016 and 2017.
    EXPECT_EQ(d(find<QDateEdit>("DTPFinal")->date()), "29/02/2016");
    EXPECT_EQ(d(find<QDateEdit>("DTPicker3")->date()), "31/12/2016");
    EXPECT_EQ(find<QComboBox>("CBAnoSeguinte")->currentText(), "2017");
    // A hand-made start date moves the month box and the day before it, but leaves the end date
    // where it was.
    find<QDateEdit>("DTPInicio")->setDate(QDate(2016, 4, 10)); // as the user changes it
    EXPECT_EQ(find<QComboBox>("CBMes")->currentText(), "ABRIL");
    EXPECT_EQ(d(find<QDateEdit>("DataSaldoDiaAnterior")->date()), "09/04/2016");
    EXPECT_EQ(d(find<QDateEdit>("DTPFinal")->date()), "29/02/2016");
    EXPECT_TRUE(scripted.boxes.isEmpty()) << scripted.boxTexts().join(" | ").toStdString();
}

TEST_F(ReportWindowTest, TrialBalancePrintsByAccountAndItsViewerClearsTheGrouping)
{
    workedExample();
    open();
    pickIn("CBMes", "JANEIRO");
    // Typing an account makes the report group by account: OptionConta is checked while the viewer
    // is open.
    find<QComboBox>("CBContaExecutada")->setEditText("ENERGIA");
    press("CMBalancete");
    EXPECT_TRUE(scripted.boxes.isEmpty()) << scripted.boxTexts().join(" | ").toStdString();
    EXPECT_EQ(scripted.modalWindows, QStringList{"ReportViewer"});
    EXPECT_TRUE(contaWhileShown);
    EXPECT_EQ(pages.caption, "Balanços e Balancetes");
    const QStringList texts = printed();
    for (const char *expected : {"BALANCETE DE JANEIRO DE 2024", "          450,00"})
        EXPECT_TRUE(texts.contains(expected) || texts.contains(QString(expected).trimmed())) << expected;
    EXPECT_TRUE(texts.contains("1.450,00"));
    // The balance report table holds 30 rows for the worked example's January.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBRelBalancetes").toInt(), 30);
    EXPECT_EQ(find<QComboBox>("CBContaExecutada")->currentText(), ""); // falsos
    // Closing the viewer clears the grouping again: the account text is emptied, both options are
    // unchecked and VerBalanco is disabled.
    EXPECT_FALSE(find<QRadioButton>("OptionConta")->isChecked());
    EXPECT_FALSE(find<QRadioButton>("OptionEnqu")->isChecked());
    EXPECT_FALSE(find<ImageButton>("VerBalanco")->isEnabled());
}

TEST_F(ReportWindowTest, BalanceSheetTakesBalancoAnualThenItsOwnButton)
{
    workedExample();
    open();
    find<QComboBox>("CBAno")->setEditText("2024");
    find<ImageButton>("CMBalancoAnual")->click();
    // CMBalancoAnual only enables VerBalanco. The sheet prints from VerBalanco using the chosen
    // date range.
    ASSERT_TRUE(find<ImageButton>("VerBalanco")->isEnabled());
    find<QDateEdit>("DTPicker2")->setDate(QDate(2024, 1, 1));
    find<QDateEdit>("DTPicker3")->setDate(QDate(2024, 1, 31));
    // OptionEnqu adds the ENQUADRAMENTO CONTÁBIL section to the sheet.
    find<QRadioButton>("OptionEnqu")->click();
    press("VerBalanco");
    EXPECT_TRUE(scripted.boxes.isEmpty()) << scripted.boxTexts().join(" | ").toStdString();
    ASSERT_EQ(scripted.modalWindows, QStringList{"ReportViewer"});
    const QStringList texts = printed();
    EXPECT_TRUE(texts.contains("BALANÇO DE 2024"));
    EXPECT_TRUE(texts.contains("     ENQUADRAMENTO CONTÁBIL") || texts.contains("ENQUADRAMENTO CONTÁBIL"));
    EXPECT_EQ(rows("SELECT valor FROM TBRelBalancetes WHERE subconta LIKE '%SALDO ATUAL'").value(0)["valor"],
              "1.450,00");
    // Printing the sheet disables VerBalanco again, so each sheet needs CMBalancoAnual first.
    EXPECT_FALSE(find<ImageButton>("VerBalanco")->isEnabled());
}

TEST_F(ReportWindowTest, CashBookReportPrintsItsDaysDayFirstAndKeepsItsAnalysis)
{
    workedExample();
    open();
    pickIn("CBMes", "JANEIRO");
    press("CmCaixa");
    EXPECT_TRUE(scripted.boxes.isEmpty()) << scripted.boxTexts().join(" | ").toStdString();
    ASSERT_EQ(scripted.modalWindows, QStringList{"ReportViewer"});
    EXPECT_EQ(pages.caption, "Caixa");
    const QStringList texts = printed();
    for (const char *expected : {"LIVRO CAIXA JANEIRO DE 2024", "07/01/2024", "20/01/2024", "DEP", "CAMPINAS (SP), 31/01/2024 .",
                                 "MARIA TESOUREIRA"})
        EXPECT_TRUE(texts.contains(expected)) << expected;
    // The report also fills the window's cash and bank totals for the month, and SaldoAtual ends
    // at 1.450,00.
    EXPECT_EQ(find<QLineEdit>("entradasdinheiro")->text(), "300,00");
    EXPECT_EQ(find<QLineEdit>("saidasdinheiro")->text(), "50,00");
    EXPECT_EQ(find<QLineEdit>("entradasbanco")->text(), "200,00");
    EXPECT_EQ(find<QLineEdit>("saidasbanco")->text(), "0,00");
    EXPECT_EQ(window->state().SaldoAtual.toText(), "1.450,00");
    // Pressed again: the same report, the first press's rows gone.
    const int count = scalar("SELECT COUNT(*) FROM TBRelCaixa").toInt();
    press("CmCaixa");
    // The count stays the same, so the first press's rows were removed rather than added to.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBRelCaixa").toInt(), count);
}

TEST_F(ReportWindowTest, AnEmptyMonthIsRefusedWithNoViewer)
{
    workedExample();
    open();
    pickIn("CBMes", "MARÇO");
    for (const char *button : {"CMBalancete", "CmCaixa"}) {
        scripted.boxes.clear();
        press(button);
        // No viewer opened, so the queued handler is dropped before the next button.
        scripted.modalHandlers.clear();
        ASSERT_EQ(scripted.boxes.size(), 1) << button;
        EXPECT_EQ(scripted.boxes[0].request.text, "Não há relatório na lista. .");
        // An empty month is refused with a critical box and the same text for both reports.
        EXPECT_EQ(scripted.boxes[0].request.icon, MsgIcon::Critical);
    }
    EXPECT_TRUE(scripted.modalWindows.isEmpty());
}

TEST_F(ReportWindowTest, ARefusedCashBookReportLeavesNoRowOfTheReportBefore)
{
    workedExample();
    open();
    pickIn("CBMes", "JANEIRO");
    press("CmCaixa");
    ASSERT_EQ(scripted.modalWindows, QStringList{"ReportViewer"});
    ASSERT_GT(scalar("SELECT COUNT(*) FROM TBRelCaixa").toInt(), 0);
    pickIn("CBMes", "MARÇO");
    press("CmCaixa");
    scripted.modalHandlers.clear();
    ASSERT_EQ(scripted.boxTexts(), QStringList{"Não há relatório na lista. ."});
    // The refused report also empties TBRelCaixa, so rows from January's report do not remain.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBRelCaixa").toInt(), 0);
}

// The month is known by its name in capitals, however it was typed.
TEST_F(ReportWindowTest, AMonthTypedInSmallLettersIsTakenInCapitalsForTheWholeMonth)
{
    workedExample();
    open();
    for (const char *box : {"CBAno", "CBMes"})
        find<QComboBox>(box)->lineEdit()->clear();
    // keyClicks types into the line edit, so the window's handling of typed text runs, unlike
    // setEditText.
    QTest::keyClicks(find<QComboBox>("CBAno")->lineEdit(), "2024");
    QTest::keyClicks(find<QComboBox>("CBMes")->lineEdit(), "fevereiro");
    EXPECT_EQ(find<QComboBox>("CBMes")->currentText(), "FEVEREIRO");
    press("CmCaixa");
    EXPECT_TRUE(scripted.boxes.isEmpty()) << scripted.boxTexts().join(" | ").toStdString();
    EXPECT_EQ(d(find<QDateEdit>("DTPInicio")->date()), "01/02/2024");
    EXPECT_EQ(d(find<QDateEdit>("DTPFinal")->date()), "29/02/2024");
    const QStringList texts = printed();
    EXPECT_TRUE(texts.contains("LIVRO CAIXA FEVEREIRO DE 2024"));
    // A February day's row is printed, so the period taken was the whole of February 2024.
    EXPECT_TRUE(texts.contains("03/02/2024"));
}

// The captions of the Part, whole, in the window's own font and inside the window.
TEST_F(ReportWindowTest, EveryReportButtonShowsItsWholeCaptionInTheWindowsFont)
{
    setOpening("100,00", "100,00", "0,00", "2024-01-01");
    open();
    // Shown and processed so each button has its real layout before its areas are measured.
    window->show();
    QApplication::processEvents();
    const struct {
        const char *button, *caption;
    } buttons[] = {{"CmOrçamento", "Orçamento"},
                   {"CmCaixa", "Caixa"},
                   {"CMDizimos", "Dízimos"},
                   {"CMSustento", "Sustento Pastoral"},
                   {"CMPresbiterio", "Estatísticas ao Presbitério"},
                   {"CMFidelidade", "Certificado de Dizimista"},
                   {"CMExecucao", "Execução Orçamentária"},
                   {"CMBalancete", "Balancetes"},
                   {"CMBalancoAnual", "Balanço Anual"}};
    for (const auto &b : buttons) {
        SCOPED_TRACE(b.button);
        const ImageButton *button = find<ImageButton>(QString::fromUtf8(b.button));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QString::fromUtf8(b.caption));
        EXPECT_EQ(button->captionFont().pointSizeF(), window->font().pointSizeF());
        const QRect area = button->captionArea();
        // With word wrap inside the caption area, the measured text must still fit in it, so no
        // caption is cut. Each button must also lie wholly inside the window.
        const QRect needed = QFontMetrics(button->font())
                                 .boundingRect(area, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, button->text());
        EXPECT_TRUE(area.contains(needed)) << needed.width() << "x" << needed.height() << " in " << area.width()
                                           << "x" << area.height();
        EXPECT_TRUE(window->rect().contains(QRect(button->mapTo(window.get(), QPoint()), button->size())));
    }
}

// Every statement the report runs before its viewer opens may fail: an error report then means no
// viewer. (A connection that cannot open shows its own box; when the next opening works, the report
// is made from it.)
TEST_F(ReportWindowTest, AFailureAtAnyStepBeforeTheViewerAbortsTheReport)
{
    workedExample();
    for (const char *button : {"CMBalancete", "CmCaixa", "VerBalanco"}) {
        // step picks which statement FaultInjection makes fail, counting from 1. It rises until a
        // press opens the viewer with no box, at which point every statement before the viewer has
        // failed once.
        int step = 1, reported = 0;
        open();
        pickIn("CBMes", "JANEIRO");
        for (;; ++step) {
            if (QString(button) == "VerBalanco")
                find<ImageButton>("CMBalancoAnual")->click();
            scripted.boxes.clear();
            scripted.modalWindows.clear();
            FaultInjection::failStatement(step);
            press(button);
            scripted.modalHandlers.clear();
            FaultInjection::reset();
            if (scripted.boxes.isEmpty()) {
                EXPECT_EQ(scripted.modalWindows, QStringList{"ReportViewer"}) << button;
                break;
            }
            // An error report is known by naming the window's class. Other boxes, such as the
            // connection's own box, may show without it.
            const bool errorReport = scripted.boxes.last().request.text.contains("USRRelatorios_Impressao");
            reported += errorReport;
            // An error report and a viewer must never both appear, and a step with neither is also
            // a failure.
            EXPECT_NE(errorReport, scripted.modalWindows.contains("ReportViewer"))
                << button << " step " << step << ": " << scripted.boxTexts().join(" | ").toStdString();
            // Stops the loop if the viewer never opens, so a broken report cannot hang the test.
            ASSERT_LT(step, 1000) << button << scripted.boxTexts().join(" | ").toStdString();
        }
        // Each report must run more than three statements that can fail before its viewer.
        EXPECT_GT(reported, 3) << button;
        window.reset();
    }
}

TEST_F(ReportWindowTest, AnUnreadableAmountShowsTheErrorReportAndNoViewer)
{
    workedExample();
    // 'R$ 50' cannot be read as an amount. Each report's press must show an error naming its own
    // click handler and open no viewer.
    exec("UPDATE TBCaixa SET valor = 'R$ 50' WHERE conta = 'ENERGIA'");
    open();
    pickIn("CBMes", "JANEIRO");
    for (const char *button : {"CMBalancete", "CmCaixa"}) {
        scripted.boxes.clear();
        press(button);
        scripted.modalHandlers.clear();
        ASSERT_EQ(scripted.boxes.size(), 1) << button;
        EXPECT_TRUE(scripted.boxes[0].request.text.contains(QString(button) + "_Click")) << button;
    }
    EXPECT_TRUE(scripted.modalWindows.isEmpty());
}

TEST_F(ReportWindowTest, EscapeLeavesTheWindowOpen)
{
    setOpening("100,00", "100,00", "0,00", "2024-01-01");
    open();
    window->show();
    // Escape must not close the window, which stays visible after the key.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
}

} // namespace
