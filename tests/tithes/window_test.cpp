/*
 * Drives the USRDizimos_Ofertas window widget by widget, finding children by their object names as
 * a treasurer would use them, and checks what it writes to the database and what it shows. The
 * fixture's scripted record captures every message box and modal window opened and every web page
 * shown. It also lets a test queue answers for confirmations, handlers to run when a modal dialog
 * opens, and a fixed clock. Each test builds the window through open, after seeding, and the
 * window is destroyed before the fixture's own teardown.
 */
#include "TithesFixture.h"

#include "app/Session.h"
#include "cashbook/CashBookBalances.h"
#include "cashbook/CashBookEntries.h"
#include "common/ListView.h"
#include "common/report/ReportViewer.h"
#include "tithes/TitheViews.h"
#include "tithes/USRDizimos_Ofertas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace {

class TithesWindowTest : public TithesTest {
protected:
    void SetUp() override
    {
        TithesTest::SetUp();
        addCongregation("SEDE");
        addCongregation("ÁGUA VIVA");
        addTither("ANA", "SEDE");
        addTither("BRUNO", "ÁGUA VIVA");
        // The church heading row is what the deacon's sheet prints in its heading and closing
        // rows.
        exec("INSERT INTO TBIgreja (igreja, sinodo, presbiterio, tesoureiro, Cidade, uf) "
             "VALUES ('IGREJA', 'SÍNODO', 'PRESBITÉRIO', 'MARIA', 'CAMPINAS', 'SP')");
    }
    void TearDown() override
    {
        // The window is destroyed first, so it never outlives the database and the session that
        // the base teardown removes.
        window.reset();
        TithesTest::TearDown();
    }
    void open() { window = std::make_unique<USRDizimos_Ofertas>(); }
    template <typename T> T *get(const char *name)
    {
        T *w = window->findChild<T *>(QString::fromUtf8(name));
        // ASSERT_* cannot be used in a function that returns a value, so a missing child is only
        // reported and null is returned.
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QString text(const char *box) { return get<QLineEdit>(box)->text(); }
    void click(const char *name) { get<QPushButton>(name)->click(); }
    bool shown(const char *name) { return get<QWidget>(name)->isVisibleTo(window.get()); }
    void pick(const char *combo, const QString &item)
    {
        auto *c = get<QComboBox>(combo);
        const int i = c->findText(item);
        ASSERT_GE(i, 0) << item.toStdString();
        c->setCurrentIndex(i);
        // QComboBox emits activated only on user interaction, not on setCurrentIndex, so the
        // signal is emitted by hand to reach the window's handler.
        Q_EMIT c->activated(i);
    }
    void userSetsDate(const QDate &day) { get<QDateEdit>("DTPData")->setDate(day); }
    // One entry as the treasurer makes it.
    void enter(const QString &tither, const QString &conta, const QString &valor, const char *origin = "Option2")
    {
        pick("CBNome", tither);
        pick("CBConta", conta);
        get<QLineEdit>("txtValor")->setText(valor);
        // Option2 is the cash origin and Option1 the bank origin: a row stored with BANCO loads
        // with Option1 checked.
        get<QRadioButton>(origin)->setChecked(true);
        click("Grava");
    }
    ListView *list() { return get<ListView>("LstDizimos"); }
    QStringList listed()
    {
        QStringList out;
        for (int i = 0; i < list()->rowCount(); ++i) {
            const QStringList r = list()->rowTexts(i);
            out << r[DizimosColumn::Data] + "|" + r[DizimosColumn::Nome] + "|" + r[DizimosColumn::Valor];
        }
        return out;
    }
    // The click signal is emitted directly on the top-level item, as the list would emit it for a
    // click on its first column.
    void pickRow(int row) { Q_EMIT list()->itemClicked(list()->topLevelItem(row), 0); }
    // The caption label plus whichever toggle button is visible tells the view: "filtro" is
    // visible in the day view and "Verdia" in the month view.
    QString view() { return get<QLabel>("Label323")->text() + (shown("filtro") ? " filtro" : " Verdia"); }

    std::unique_ptr<USRDizimos_Ofertas> window;
};

TEST_F(TithesWindowTest, WithoutAnOpeningBalanceTheCashBookOpensAndTheWindowLoadsOnlyOnceItIsEntered)
{
    // A zero opening balance, with the caixa right granted, makes opening the tithe window bring
    // up the cash book modally first.
    exec("UPDATE TBSaldoInicial SET SaldoInicial = '0,00'");
    session() = Session{};
    session().user = "ANA";
    session().rights["caixa"] = "SIM";
    open();
    EXPECT_EQ(scripted.modalWindows, QStringList({"USRLivro_Caixa"}));
    // While the balance is still zero the window loads nothing, yet the cash origin is already
    // checked.
    EXPECT_EQ(get<QComboBox>("CBNome")->count(), 0);
    EXPECT_TRUE(get<QRadioButton>("Option2")->isChecked());

    window.reset();
    // The queued handler enters a balance while the cash book is open, so on this opening the
    // window goes on to load its lists.
    scripted.modalHandlers.enqueue([this](QDialog *) { exec("UPDATE TBSaldoInicial SET SaldoInicial = '50,00'"); });
    open();
    EXPECT_GT(get<QComboBox>("CBNome")->count(), 0);
}

TEST_F(TithesWindowTest, AWeekOfGiftsInTwoCongregationsCountsInTheCashBookAndTheTenth)
{
    open();
    EXPECT_EQ(get<QComboBox>("CBNome")->itemText(0), QStringLiteral(" ANÔNIMOS ÁGUA VIVA")); // the anonymous givers come first
    // Five days of three entries make 15 rows. The entries come to 575,00 in all (500,00 + 25,00
    // cash, 50,00 bank); the 100,00 beyond that in the cash-book total and in the cash figure was
    // already in the cash book.
    for (int day = 11; day <= 15; ++day) {
        userSetsDate(QDate(2024, 3, day));
        enter("ANA", "DIZIMOS SEDE", "100,00");
        enter("BRUNO", "OFERTAS ÁGUA VIVA", "10,00", "Option1");
        enter(" ANÔNIMOS ÁGUA VIVA", "OFERTAS MISSIONÁRIAS ÁGUA VIVA", "5,00");
    }
    EXPECT_EQ(scripted.boxes.last().request.text,
              QStringLiteral("Lançamento de OFERTAS MISSIONÁRIAS ÁGUA VIVA de  ANÔNIMOS ÁGUA VIVA efetuado com sucesso.\r\n"
              "Lançamento já efetuado no LIVRO CAIXA."));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBDizimos").toInt(), 15);
    const CashBookBalances b = cashBookBalances(db(), BalanceScope::everyRow());
    EXPECT_EQ(b.total.toText(), "675,00");
    EXPECT_EQ(b.cash.toText(), "625,00");
    EXPECT_EQ(b.bank.toText(), "50,00");
    EXPECT_EQ(listed(), QStringList({"15/03/2024|ANA|100,00", "15/03/2024|BRUNO|10,00",
                                     "15/03/2024| ANÔNIMOS ÁGUA VIVA|5,00"}));
    // The summary holds the day shown: 100,00 + 10,00 + 5,00 = 115,00. 55,00 is a tenth of the
    // five days' 550,00 of tithes and ordinary offerings, which leaves out the missionary
    // offerings.
    EXPECT_EQ(text("txtsaldoresumo"), "115,00");
    EXPECT_EQ(text("Text6"), "11,00");
    EXPECT_EQ(text("Text5"), "55,00");
    EXPECT_EQ(text("Text2"), "55,00");
    // After each save the tither pick and the amount are cleared for the next entry.
    EXPECT_EQ(get<QComboBox>("CBNome")->currentIndex(), -1);
    EXPECT_EQ(text("txtValor"), "");
}

TEST_F(TithesWindowTest, ATitherOfAnotherCongregationIsRefusedAndTheAccountPickIsDropped)
{
    open();
    pick("CBNome", "ANA");
    // The account list is narrowed to the picked tither's congregation.
    EXPECT_EQ(get<QComboBox>("CBConta")->findText("DIZIMOS ÁGUA VIVA"), -1);
    // The register changes behind the window, so the save-time check reads the database, not the
    // narrowed list.
    exec("UPDATE TBDizimistas SET congregacao = 'ÁGUA VIVA' WHERE Dizimista = 'ANA'");
    pick("CBConta", "DIZIMOS SEDE");
    get<QLineEdit>("txtValor")->setText("1,00");
    click("Grava");
    EXPECT_EQ(scripted.boxes.last().request.text,
              QStringLiteral("A Congregação do Dizimista não condiz com a conta.\r\n(Sede ou Congregação)."));
    // The refusal drops the account pick and writes nothing.
    EXPECT_EQ(get<QComboBox>("CBConta")->currentText(), "");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBDizimos").toInt(), 0);
}

// Only an account whose tithe flag is exactly "SIM" is offered, the one flag "Lançar" takes.
TEST_F(TithesWindowTest, OnlyAccountsFlaggedExactlySimAreOffered)
{
    // A lowercase "sim" leaves the account out of both the entry list and the edit list, and out
    // of the list narrowed to a tither.
    exec("UPDATE TBContas SET dizimos = 'sim' WHERE conta = 'DIZIMOS SEDE'");
    open();
    for (const char *list : {"CBConta", "CBConta2"}) {
        SCOPED_TRACE(list);
        EXPECT_EQ(get<QComboBox>(list)->findText("DIZIMOS SEDE"), -1);
        EXPECT_GE(get<QComboBox>(list)->findText("DIZIMOS ÁGUA VIVA"), 0);
    }
    pick("CBNome", "ANA");
    EXPECT_EQ(get<QComboBox>("CBConta")->findText("DIZIMOS SEDE"), -1);
    pick("CBNome", "BRUNO");
    EXPECT_GE(get<QComboBox>("CBConta")->findText("DIZIMOS ÁGUA VIVA"), 0);
}

// The window gives every label, option and button of its entry frame the room its caption needs.
TEST_F(TithesWindowTest, EveryCaptionOfTheEntryFrameShowsWhole)
{
    open();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QStringList cut;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // Only visible labels and buttons are measured; a width under the size hint's width counts
        // as a cut caption, and the failure lists each one by name and text.
        if (!w->isVisible() || !(qobject_cast<QLabel *>(w) || qobject_cast<QAbstractButton *>(w)))
            continue;
        if (w->width() < w->sizeHint().width())
            cut << w->objectName() + "/" + w->property("text").toString();
    }
    EXPECT_TRUE(cut.isEmpty()) << cut.join(", ").toStdString();
}

TEST_F(TithesWindowTest, CaptionSummaryAndListAlwaysTellTheSameView)
{
    addTithe("2024-03-15", "DIZIMOS SEDE", "10,00", "D");
    addTithe("2024-03-02", "DIZIMOS SEDE", "20,00", "D");
    addTithe("2024-04-01", "DIZIMOS SEDE", "40,00", "D");
    open();
    // The window opens on the day view of 15 March 2024, which lists only that day's row.
    EXPECT_EQ(view(), "Resumo  do dia: R$ filtro");
    EXPECT_EQ(listed(), QStringList({"15/03/2024|ANA|10,00"}));
    click("filtro");
    EXPECT_EQ(view(), QStringLiteral("Resumo  do Mês: R$ Verdia"));
    // The month view lists March by date, and its summary is 20,00 + 10,00.
    EXPECT_EQ(listed(), QStringList({"02/03/2024|ANA|20,00", "15/03/2024|ANA|10,00"}));
    EXPECT_EQ(text("txtsaldoresumo"), "30,00");
    EXPECT_EQ(text("Text6"), "0,00");
    // Changing the date returns to the day view and sets the month box to the new month.
    userSetsDate(QDate(2024, 4, 1));
    EXPECT_EQ(view(), "Resumo  do dia: R$ filtro");
    EXPECT_EQ(get<QComboBox>("CBMes")->currentText(), "ABRIL");
    EXPECT_EQ(text("txtsaldoresumo"), "40,00");
    pick("CBMes", "MARÇO");
    // Picking a month moves the date to that month's first day and shows the month view.
    EXPECT_EQ(get<QDateEdit>("DTPData")->date(), QDate(2024, 3, 1));
    EXPECT_EQ(view(), QStringLiteral("Resumo  do Mês: R$ Verdia"));
    EXPECT_EQ(text("txtsaldoresumo"), "30,00");
    click("Verdia");
    EXPECT_EQ(view(), "Resumo  do dia: R$ filtro");
    // Going back to the day view now shows 1 March, which has no rows.
    EXPECT_EQ(listed(), QStringList());
    EXPECT_EQ(text("txtsaldoresumo"), "0,00");
}

TEST_F(TithesWindowTest, TwentyNinthOfFebruaryMovedToACommonYearLandsOnTheTwentyEighth)
{
    scripted.fixedNow = QDateTime(QDate(2024, 2, 29), QTime(9, 0));
    open();
    get<QComboBox>("CBAno")->addItem("2023"); // the lookup may not hold every year
    pick("CBAno", "2023");
    // The clock is fixed on a leap day, so moving to a common year has to clamp the day to the
    // 28th rather than fail.
    EXPECT_EQ(get<QDateEdit>("DTPData")->date(), QDate(2023, 2, 28));
}

TEST_F(TithesWindowTest, APickedTitheIsChangedInPlaceAndTheEntryAreaReturnsToEntryMode)
{
    const qint64 codigo = addTithe("2024-03-15", "DIZIMOS SEDE", "10,00", "D", "BANCO");
    open();
    pickRow(0);
    // Picking a row puts the entry area in edit mode: the edit lists replace the entry lists and
    // the save button is disabled.
    EXPECT_TRUE(shown("CBNome2"));
    EXPECT_FALSE(shown("CBNome"));
    EXPECT_FALSE(get<QPushButton>("Grava")->isEnabled());
    EXPECT_EQ(get<QComboBox>("CBNome2")->currentText(), "ANA");
    EXPECT_EQ(get<QComboBox>("CBConta2")->currentText(), "DIZIMOS SEDE");
    EXPECT_TRUE(get<QRadioButton>("Option1")->isChecked());
    get<QLineEdit>("txtValor")->setText("12,50");
    click("Altera");
    EXPECT_EQ(scripted.boxes.last().request.text, QStringLiteral("Alteração efetuada com sucesso."));
    const Rows stored = rows("SELECT Codigo, valor, origem FROM TBDizimos");
    ASSERT_EQ(stored.size(), 1);
    // The change keeps the row's Codigo and its bank origin.
    EXPECT_EQ(stored[0].integer("Codigo"), codigo);
    EXPECT_EQ(stored[0]["valor"], "12,50");
    EXPECT_EQ(stored[0]["origem"], "BANCO");
    EXPECT_TRUE(shown("CBNome"));
    EXPECT_TRUE(get<QPushButton>("Grava")->isEnabled());
    EXPECT_FALSE(get<QPushButton>("Altera")->isEnabled());
    // Back in entry mode, neither origin is checked, and the list shows the changed amount.
    EXPECT_FALSE(get<QRadioButton>("Option1")->isChecked());
    EXPECT_FALSE(get<QRadioButton>("Option2")->isChecked());
    EXPECT_EQ(listed(), QStringList({"15/03/2024|ANA|12,50"}));
}

// A tithe dated before the opening would count in the tenth and the lists but in no balance: "Lançar"
// and "Alterar" refuse the day with the cash book's text and send the treasurer to the date.
TEST_F(TithesWindowTest, ADayBeforeTheOpeningIsRefusedWithTheCashBooksTextAndNothingIsWritten)
{
    addTithe("2024-03-15", "DIZIMOS SEDE", "10,00", "D");
    open();
    window->show();
    // The window must be shown and active for the focus check below to mean anything.
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const auto expectRefused = [&](const char *button) {
        EXPECT_EQ(scripted.boxes.last().request.text, cashbook::EntryMessages::BeforeOpening.arg("01/01/2024")) << button;
        EXPECT_EQ(scripted.boxes.last().request.icon, MsgIcon::Critical) << button;
        EXPECT_EQ(QApplication::focusWidget(), get<QDateEdit>("DTPData")) << button;
        EXPECT_EQ(rows("SELECT Data, valor FROM TBDizimos").size(), 1) << button;
        EXPECT_EQ(scalar("SELECT Data || ' ' || valor FROM TBDizimos").toString(), "2024-03-15 10,00") << button;
    };
    pickRow(0);
    get<QLineEdit>("txtValor")->setText("12,00");
    // Focus is moved elsewhere before each attempt, so landing on the date box proves the window
    // moves it there.
    get<QComboBox>("CBNome2")->setFocus();
    userSetsDate(QDate(2023, 12, 31));
    click("Altera");
    expectRefused("Alterar");
    // The edit is refused first; then the area is cleared and the same day is tried as a new
    // entry.
    click("Limpa");
    userSetsDate(QDate(2023, 12, 31));
    get<QComboBox>("CBNome")->setFocus();
    enter("ANA", "DIZIMOS SEDE", "10,00");
    expectRefused("Lançar");
}

TEST_F(TithesWindowTest, AnEditOfARowDeletedMeanwhileWritesNothingAndReloads)
{
    const qint64 codigo = addTithe("2024-03-15", "DIZIMOS SEDE", "10,00", "D");
    open();
    pickRow(0);
    exec("DELETE FROM TBDizimos WHERE Codigo = ?", {codigo});
    click("Altera");
    EXPECT_TRUE(scripted.boxes.last().request.text.startsWith("Este lançamento não existe mais"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBDizimos").toInt(), 0);
    EXPECT_EQ(listed(), QStringList());
}

TEST_F(TithesWindowTest, ExcluirDeletesOnlyAfterYesAndNeverAStipendsTithe)
{
    addTithe("2024-03-15", "DIZIMOS SEDE", "10,00", "D");
    addTithe("2024-03-15", "DIZIMOS SEDE", "30,00", "D", "DINHEIRO", "SEDE", "ANA", "42");
    open();
    pickRow(0);
    // The queued "No" answers the confirmation; nothing is deleted and the button stays enabled.
    scripted.answers.enqueue(MsgAnswer::No);
    click("Exclui");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBDizimos").toInt(), 2);
    EXPECT_TRUE(get<QPushButton>("Exclui")->isEnabled());
    scripted.answers.enqueue(MsgAnswer::Yes);
    click("Exclui");
    EXPECT_EQ(scripted.boxes.last().request.text,
              QStringLiteral("Exclusão do lançamento no valor de 10,00 da Conta DIZIMOS SEDE efetuada com sucesso."));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBDizimos").toInt(), 1);
    // What remains is the row with Registro "42", a stipend's tithe.
    pickRow(0);
    const int boxes = scripted.boxes.size();
    click("Exclui");
    // Exactly one box appears, the refusal, with no question asked before it.
    ASSERT_EQ(scripted.boxes.size(), boxes + 1); // no confirmation asked
    EXPECT_TRUE(scripted.boxes.last().request.text.contains("Sustento Pastoral"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBDizimos").toInt(), 1);
}

TEST_F(TithesWindowTest, TheVoucherWindowShowsTheYearsFiguresAndTheSecurePage)
{
    addTithe("2024-03-15", "DIZIMOS SEDE", "1.000,00", "D");
    exec("INSERT INTO TBCaixa (Data, ano, mes, conta, Historico, valor, tipo, origem, registro) "
         "VALUES ('2024-03-20', '2024', 'MARÇO', 'DIZIMOS AO SUPREMO CONCÍLIO', 'X', '60,00', 'D', 'BANCO', '')");
    open();
    QStringList figures;
    // The handler reads each field from whichever widget type holds it, a line edit or a combo.
    scripted.modalHandlers.enqueue([&figures](QDialog *d) {
        for (const char *name : {"CBAno", "text10", "Text1", "Text2"}) {
            if (auto *box = d->findChild<QLineEdit *>(name))
                figures << box->text();
            else if (auto *combo = d->findChild<QComboBox *>(name))
                figures << combo->currentText();
        }
    });
    click("Boleto");
    EXPECT_EQ(scripted.modalWindows, QStringList({"UsrBoletos"}));
    // The year's figures: due is the tenth of 1.000,00, which is 100,00; sent is 60,00; and what
    // is left to send is 40,00.
    EXPECT_EQ(figures, QStringList({"2024", "100,00", "60,00", "40,00"}));
    EXPECT_EQ(scripted.shownWebPages, QStringList({"https://www.supremoconcilio.org.br/financeiro/boletos/"}));
}

TEST_F(TithesWindowTest, TheDeaconsSheetNeedsACongregationThenPrintsTheDayItShows)
{
    addTithe("2024-03-15", "DIZIMOS SEDE", "10,00", "D");
    addTithe("2024-03-15", "OFERTAS ÁGUA VIVA", "7,00", "O", "DINHEIRO", "ÁGUA VIVA", "BRUNO");
    addTithe("2024-03-02", "DIZIMOS SEDE", "40,00", "D");
    open();
    click("filtro"); // the month's entries and summary are shown when the sheet is asked for
    click("Imprimir");
    EXPECT_TRUE(shown("Frame7"));
    // Confirming without a congregation only warns and opens no report.
    click("ok");
    EXPECT_EQ(scripted.boxes.last().request.text, QStringLiteral("Você precisa definir a Congregação."));
    EXPECT_TRUE(scripted.modalWindows.isEmpty());
    pick("CBCongregação", "SEDE");
    // The deacon's name is typed in lowercase and printed in capitals.
    get<QLineEdit>("txtdiacono1")->setText("pedro");
    QStringList pageTexts;
    // What the window shows: its caption, the summary's accounts and total, and the entries listed.
    auto summary = [this] {
        QStringList out{view(), text("txtsaldoresumo")};
        auto *resumo = get<ListView>("LstResumoDizimos");
        for (int i = 0; i < resumo->rowCount(); ++i)
            out << resumo->rowTexts(i)[ResumoColumn::Tipo] + "|" + resumo->rowTexts(i)[ResumoColumn::Valor];
        return out << listed();
    };
    const QStringList day{"Resumo  do dia: R$ filtro",   "17,00",
                          "DIZIMOS SEDE|10,00",          "OFERTAS ÁGUA VIVA|7,00",
                          "15/03/2024|ANA|10,00",        "15/03/2024|BRUNO|7,00"};
    QStringList whilePrinting;
    scripted.modalHandlers.enqueue([&](QDialog *d) {
        for (const report::PageText &t : static_cast<report::ReportViewer *>(d)->pages().pages[0].texts)
            pageTexts << t.text;
        whilePrinting = summary();
    });
    click("ok");
    EXPECT_EQ(scripted.modalWindows, QStringList({"ReportViewer"}));
    // 10 heading rows, one line and 22 closing rows make 33 rows written to the report table. Only
    // the SEDE gift of the 15th is on the sheet; the other gift that day belongs to ÁGUA VIVA.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBRelDizimos").toInt(), 33);
    EXPECT_TRUE(pageTexts.contains("PEDRO"));
    // The sheet is for the day of the date, 15/03/2024, even though the month view was showing.
    EXPECT_TRUE(pageTexts.contains("RELATÓRIO DE DÍZIMOS DIA 15/03/2024"));
    EXPECT_TRUE(pageTexts.contains("CAMPINAS (SP) ,  15/03/2024"));
    EXPECT_FALSE(shown("Frame7"));
    // During printing and afterwards, the window shows the day view with both congregations' rows,
    // no longer the month it showed before.
    EXPECT_EQ(whilePrinting, day);
    EXPECT_EQ(summary(), day);
}

} // namespace
