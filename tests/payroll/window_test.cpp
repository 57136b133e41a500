/*
 * Works the stipend window UsrCongruas through widgets found by object name. A test types into
 * amount boxes, chooses a pastor and a listed payment, and clicks Grava, Altera and Exclui. It
 * then checks the totals shown, the enabled buttons, the message boxes recorded in scripted and
 * the database. scripted also queues answers to confirmations and a handler for a modal window.
 * Tests build the window with open(), and those that move focus or type real keys also call
 * show().
 */
#include "PayrollFixture.h"

#include "cashbook/CashBookLists.h"
#include "cashbook/USRLivro_Caixa.h"
#include "common/ListView.h"
#include "payroll/UsrCongruas.h"
#include "support/DesktopKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <memory>

using namespace payroll;

namespace {

const QString Joao = QStringLiteral("JOÃO D'ÁVILA");

class StipendWindowTest : public PayrollTest {
protected:
    void TearDown() override
    {
        window.reset();
        PayrollTest::TearDown();
    }
    void open()
    {
        window = std::make_unique<UsrCongruas>();
        // Every test starts on 5 March 2024, inside the fixture's books.
        get<QDateEdit>("DTPData")->setDate(QDate(2024, 3, 5));
    }
    void show()
    {
        window->show();
        // Focus changes and typed keys need the window active; the assertion stops the test if it
        // never becomes active.
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // A box that is no amount is marked through this Base colour.
    QColor back(const char *box) { return get<QLineEdit>(box)->palette().color(QPalette::Base); }
    template <typename T> T *get(const char *name)
    {
        T *w = window->findChild<T *>(QString::fromUtf8(name));
        // ASSERT cannot be used in a function returning a value, so a missing widget is reported
        // by name and null is returned.
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QString text(const char *box) { return get<QLineEdit>(box)->text(); }
    // Sets the whole text at once, with no key presses.
    void type(const char *box, const QString &value) { get<QLineEdit>(box)->setText(value); }
    void click(const char *name) { get<QAbstractButton>(name)->click(); }
    bool enabled(const char *name) { return get<QWidget>(name)->isEnabled(); }
    // One digit per button in the order posting, change, deletion. "100" means only posting is
    // possible; "011" means a loaded payment may be changed or deleted.
    QString buttons()
    {
        QString out;
        for (const char *b : {"Grava", "Altera", "Exclui"})
            out += enabled(b) ? "1" : "0";
        return out;
    }
    void pickPastor(const QString &name)
    {
        auto *c = get<QComboBox>("CBNome");
        const int i = c->findText(name);
        ASSERT_GE(i, 0) << name.toStdString();
        c->setCurrentIndex(i);
        // setCurrentIndex does not emit activated, so the signal is emitted by hand as a user's
        // choice would emit it.
        Q_EMIT c->activated(i);
    }
    ListView *list() { return get<ListView>("LstEditSustento"); }
    void pickRow(int row) { Q_EMIT list()->itemClicked(list()->topLevelItem(row), 0); }
    // The order is gross, deductions, net, fund figure.
    QString totals() { return text("txtvlrbruto") + " " + text("txtdescontos") + " " + text("txtliquido") + " " + text("txtfap"); }
    QStringList messages()
    {
        QStringList out;
        for (const auto &box : scripted.boxes)
            out << box.request.text;
        return out;
    }

    std::unique_ptr<UsrCongruas> window;
};

TEST_F(StipendWindowTest, TheTotalsAndTheFundFigureFollowTheAmounts)
{
    open();
    EXPECT_EQ(totals(), "0,00 0,00 0,00 0,00");
    EXPECT_EQ(buttons(), "100");
    QLineEdit *congruas = get<QLineEdit>("txtCongruas");
    congruas->clear();
    QStringList seen;
    for (const char *key : {"1", "2", "3", "4"}) {
        QTest::keyClicks(congruas, key);
        seen << totals();
    }
    // Each key updates every total; the fund figure is 8% of gross, so 1.234,00 shows 98,72.
    EXPECT_EQ(seen, (QStringList{"1,00 0,00 1,00 0,08", "12,00 0,00 12,00 0,96", "123,00 0,00 123,00 9,84",
                                 "1.234,00 0,00 1.234,00 98,72"}));
    type("txtCongruas", "1.234,00");
    type("txtinss", "110");
    type("txtDizimos", "100,00");
    // Deductions are 110 + 100 = 210,00, giving a net of 1.024,00.
    EXPECT_EQ(totals(), "1.234,00 210,00 1.024,00 98,72");
    type("txtfap", "50,00");
    EXPECT_EQ(totals(), "1.234,00 210,00 1.024,00 50,00") << "the fund figure typed over stands";
    // An advance paid now holds the first earning back, and the other way round.
    type("txtantecipacao", "100,00");
    EXPECT_EQ(text("txtvlrbruto"), "1.234,00");
    type("txtcombustivel", "10,00");
    // 1.234 + 100 + 10 = 1.344,00, and the 50,00 typed into the fund box still stands.
    EXPECT_EQ(totals(), "1.344,00 210,00 1.134,00 50,00");
    // A box that is no amount counts as nothing, and no message box interrupts the typing.
    type("txtoutros", "12A");
    type("txtsaude", "5,00");
    // 210 + 5 = 215,00, and the 12A box adds nothing.
    EXPECT_EQ(text("txtdescontos"), "215,00");
    EXPECT_TRUE(scripted.boxes.isEmpty());
}

// The stipend window's boxes have no key filter: the amount is typed with its comma, 50000 is fifty
// thousand and 1234,5 is 1.234,50. (An earlier version read the digits as hundredths, as "Valor" does.)
TEST_F(StipendWindowTest, AmountsAreTypedWithTheirComma)
{
    open();
    show();
    QLineEdit *box = get<QLineEdit>("txtCongruas");
    box->setFocus(Qt::TabFocusReason);
    // Leaving with Tab normalises the text: 50000 becomes 50.000,00 and the fund figure 4.000,00.
    desktopType(box, "50000");
    desktopKey(box, Qt::Key_Tab);
    EXPECT_EQ(box->text(), "50.000,00");
    EXPECT_EQ(totals(), "50.000,00 0,00 50.000,00 4.000,00");
    box->setFocus(Qt::TabFocusReason);
    desktopType(box, "1234,5");
    desktopKey(box, Qt::Key_Tab);
    EXPECT_EQ(box->text(), "1.234,50");
    // 8% of 1.234,50 is 98,76.
    EXPECT_EQ(totals(), "1.234,50 0,00 1.234,50 98,76");
    EXPECT_TRUE(scripted.boxes.isEmpty());
}

// A text pasted into a box is read on leaving as every money box reads a text; one that is no amount
// stays as it is, for "Lançar" to refuse by name.
TEST_F(StipendWindowTest, APastedTextIsReadOnLeavingAsEveryMoneyBoxReadsIt)
{
    open();
    show();
    QLineEdit *box = get<QLineEdit>("txtmoradia");
    QLineEdit *next = get<QLineEdit>("txtoutrasreceitas");
    const std::pair<const char *, const char *> cases[] = {
        {"1234,5", "1.234,50"}, {"", "0,00"}, {",5", "0,50"}, {"1.2345,6", "12.345,60"}, {"7", "7,00"}, {"12A", "12A"},
    };
    for (const auto &[pasted, shown] : cases) {
        box->setFocus(Qt::TabFocusReason);
        // Selecting everything then inserting replaces the box's text as a paste would.
        box->selectAll();
        box->insert(QString::fromUtf8(pasted));
        next->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(box->text(), QString::fromUtf8(shown)) << pasted;
    }
}

// While one box holds a text that is no amount, digits typed fast into another all get in: the bad
// box is marked and counts as nothing, no message box takes the keys, and "Lançar" refuses it by name.
TEST_F(StipendWindowTest, ABoxThatIsNoAmountIsMarkedWhileTheKeysTypedElsewhereGetIn)
{
    open();
    show();
    pickPastor(Joao);
    get<QRadioButton>("OptDinheiro")->setChecked(true);
    QLineEdit *outros = get<QLineEdit>("txtoutros");
    QLineEdit *congruas = get<QLineEdit>("txtCongruas");
    const QString tip = outros->toolTip();
    outros->setFocus(Qt::TabFocusReason);
    outros->insert("12A");
    congruas->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(back("txtoutros"), QColor(255, 200, 200));
    EXPECT_EQ(outros->toolTip(), NotAnAmount.arg("Outros Descontos"));
    desktopType(congruas, "1000");
    // The text is not normalised while the focus stays in the box.
    EXPECT_EQ(congruas->text(), "1000");
    // The fund figure is 8% of 1.000,00.
    EXPECT_EQ(totals(), "1.000,00 0,00 1.000,00 80,00") << "the bad box counts as nothing";
    EXPECT_TRUE(scripted.boxes.isEmpty());

    click("Grava");
    // The refusal names the box, and no payment row is written.
    EXPECT_EQ(messages(), QStringList{NotAnAmount.arg("Outros Descontos")});
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBSustento").toInt(), 0);

    outros->setFocus(Qt::TabFocusReason);
    desktopType(outros, "5");
    congruas->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(outros->text(), "5,00");
    // A valid amount restores the white colour and the box's own tooltip.
    EXPECT_EQ(back("txtoutros"), QColor(255, 255, 255));
    EXPECT_EQ(outros->toolTip(), tip);
    EXPECT_EQ(totals(), "1.000,00 5,00 995,00 80,00");
}

TEST_F(StipendWindowTest, APaymentIsPostedListedPickedChangedAndDeleted)
{
    // The opening is moved back so a December 2023 payment lies inside the books.
    exec("UPDATE TBSaldoInicial SET Data = '2023-01-01'"); // a payment of the year before is in the books
    postStipend(db(), payment(form({{Box::Congruas, "900,00"}}, Joao, StipendOrigin::Banco, QDate(2023, 12, 1))));
    open();
    pickPastor(Joao);
    ASSERT_EQ(list()->rowCount(), 1);
    // Choosing the pastor takes the origin from his first payment, Banco.
    EXPECT_TRUE(get<QRadioButton>("OptBanco")->isChecked()) << "the origin of the pastor's first payment";
    get<QRadioButton>("OptDinheiro")->setChecked(true);
    type("txtCongruas", "1.000,00");
    type("txtDizimos", "100,00");
    type("txtadiantamentos", "50");
    click("Grava");
    EXPECT_EQ(messages(), QStringList{StipendMessages::Posted});
    // After a posting the form is cleared and the pastor is blank.
    EXPECT_EQ(totals(), "0,00 0,00 0,00 0,00");
    EXPECT_EQ(get<QComboBox>("CBNome")->currentText(), "");
    const QString number = text("registro");
    // 1.000 - 100 - 50 = 850,00; the two cash rows are the stipend and the advances receipt.
    EXPECT_EQ(scalar("SELECT Liquido FROM TBSustento WHERE registro = ?", {number}).toString(), "850,00");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBCaixa WHERE registro = ?", {number}).toInt(), 2);
    EXPECT_EQ(list()->rowCount(), 1) << "the list is read again only when a pastor is chosen";

    pickPastor(Joao);
    ASSERT_EQ(list()->rowCount(), 2);
    // Column 27 holds the payment number; the row order is not assumed.
    int row = list()->rowTexts(0).value(27) == number ? 0 : 1;
    EXPECT_EQ(list()->rowTexts(row).value(1), "05/03/2024");
    // Banco is set before the pick, so the check below shows the payment's own origin replacing
    // it.
    get<QRadioButton>("OptBanco")->setChecked(true);
    pickRow(row);
    EXPECT_EQ(buttons(), "011");
    EXPECT_TRUE(get<QRadioButton>("OptDinheiro")->isChecked()) << "the payment's own origin";
    // Deductions are the 100,00 tithe plus the 50,00 advances.
    EXPECT_EQ(totals(), "1.000,00 150,00 850,00 80,00");
    EXPECT_EQ(text("txtadiantamentos"), "50,00");

    // Three decimals are refused, and the stored tithe stays 100,00.
    type("txtDizimos", "12,345");
    click("Altera");
    EXPECT_EQ(messages().last(), NotAnAmount.arg("Dízimos"));
    EXPECT_EQ(scalar("SELECT dizimos FROM TBSustento WHERE registro = ?", {number}).toString(), "100,00");
    type("txtDizimos", "60,00");
    click("Altera");
    EXPECT_EQ(messages().last(), StipendMessages::Changed);
    EXPECT_EQ(buttons(), "100");
    // 1.000 - 60 - 50 = 890,00.
    EXPECT_EQ(scalar("SELECT Liquido FROM TBSustento WHERE registro = ?", {number}).toString(), "890,00");
    EXPECT_EQ(scalar("SELECT valor FROM TBDizimos WHERE Registro = ?", {number}).toString(), "60,00");

    pickPastor(Joao);
    row = list()->rowTexts(0).value(27) == number ? 0 : 1;
    pickRow(row);
    // Answering No leaves both payments and keeps the payment loaded.
    scripted.answers.enqueue(MsgAnswer::No);
    click("Exclui");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBSustento").toInt(), 2);
    EXPECT_EQ(buttons(), "011");
    scripted.answers.enqueue(MsgAnswer::Yes);
    click("Exclui");
    EXPECT_EQ(messages().last(), StipendMessages::Deleted);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBSustento").toInt(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBCaixa WHERE registro = ?", {number}).toInt(), 0);
    EXPECT_EQ(list()->rowCount(), 0) << "the pastor's payments of the date's year, now none";
    EXPECT_EQ(buttons(), "100");
}

TEST_F(StipendWindowTest, RefusalsNameWhatIsMissingAndWriteNothing)
{
    open();
    const QStringList before = snapshot();
    // Each click meets the next gap in turn. The form is first empty, then has no pastor. Then it
    // has an unknown name but no origin, so origin is checked before the name is looked up.
    click("Grava");
    type("txtCongruas", "100,00");
    click("Grava");
    get<QComboBox>("CBNome")->setEditText("JOÃO");
    click("Grava");
    get<QRadioButton>("OptDinheiro")->setChecked(true);
    click("Grava");
    EXPECT_EQ(messages(), (QStringList{StipendMessages::NothingToPay, StipendMessages::NoPastor,
                                      StipendMessages::NoOrigin, StipendMessages::unknownPastor("JOÃO")}));
    for (const auto &box : scripted.boxes)
        EXPECT_EQ(box.request.icon, MsgIcon::Critical);
    EXPECT_EQ(snapshot(), before);
}

// A pastor deleted from the register, or renamed without his entries, leaves his payments in the
// books: they are still listed and deleted by the name they carry, while a change needs a registered
// pastor.
TEST_F(StipendWindowTest, ThePaymentsOfAPastorNoLongerRegisteredAreListedAndDeleted)
{
    addPastor("PAULO", "SEDE");
    // The net is 1.300 - 130 = 1.170,00, returned to the books as 117000 centavos on deletion.
    const qint64 number = postStipend(db(), payment(form({{Box::Congruas, "1.300,00"}, {Box::Dizimos, "130,00"}}, "PAULO")));
    exec("DELETE FROM TBPastores WHERE Pastor = 'PAULO'");
    const qint64 total = bookTotal();
    open();
    pickPastor("PAULO");
    ASSERT_EQ(list()->rowCount(), 1);
    EXPECT_EQ(list()->rowTexts(0).value(2), "1.300,00");
    pickRow(0);
    EXPECT_EQ(buttons(), "011");
    const QStringList before = snapshot();
    // The change is refused because PAULO is no longer registered, and the snapshot is untouched.
    click("Altera");
    EXPECT_EQ(messages(), QStringList{StipendMessages::unknownPastor("PAULO")});
    EXPECT_EQ(snapshot(), before);
    scripted.answers.enqueue(MsgAnswer::Yes);
    click("Exclui");
    EXPECT_EQ(messages().last(), StipendMessages::Deleted);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBSustento WHERE registro = ?", {number}).toInt(), 0);
    EXPECT_EQ(postedRows(), QStringList());
    EXPECT_EQ(bookTotal(), total + 117000) << "the net paid comes back into the books";
    EXPECT_EQ(list()->rowCount(), 0);
}

TEST_F(StipendWindowTest, APaymentDeletedMeanwhileIsNeitherLoadedNorChanged)
{
    const qint64 number = postStipend(db(), payment(form({{Box::Congruas, "900,00"}})));
    open();
    pickPastor(Joao);
    pickRow(0);
    ASSERT_EQ(buttons(), "011");
    // The payment is deleted behind the window's back.
    deleteStipend(db(), number);
    click("Altera");
    EXPECT_EQ(messages(), QStringList{StipendMessages::Gone});
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBCaixa").toInt(), 0) << "nothing posted again";
    // After limpa, the still-listed row is picked again and found gone.
    click("limpa");
    pickRow(0);
    EXPECT_EQ(messages().last(), StipendMessages::Gone);
    EXPECT_EQ(buttons(), "100") << "a payment that did not load cannot be changed";
}

// The treasurer pays a stipend from the cash book: the book shows its rows and its balances move by
// the net as soon as the window closes.
TEST_F(StipendWindowTest, TheCashBookOpensTheWindowOnItsDayAndShowsThePaymentAfterwards)
{
    auto book = std::make_unique<USRLivro_Caixa>();
    book->findChild<QDateEdit *>("DTPData")->setDate(QDate(2024, 3, 5));
    const QString before = book->findChild<QLineEdit *>("txtsaldo")->text();
    EXPECT_EQ(before, "1.000,00");
    // The handler runs when the cash book opens the stipend window modally. It checks that the day
    // and year were passed on, posts a payment from cash and leaves through volta.
    scripted.modalHandlers.enqueue([&](QDialog *stipends) {
        EXPECT_EQ(stipends->findChild<QDateEdit *>("DTPData")->date(), QDate(2024, 3, 5));
        EXPECT_EQ(stipends->findChild<QComboBox *>("CBAno")->currentText(), "2024");
        auto *pastor = stipends->findChild<QComboBox *>("CBNome");
        pastor->setCurrentIndex(pastor->findText(Joao));
        Q_EMIT pastor->activated(pastor->currentIndex());
        stipends->findChild<QLineEdit *>("txtCongruas")->setText("800,00");
        stipends->findChild<QLineEdit *>("txtinss")->setText("80,00");
        stipends->findChild<QRadioButton *>("OptDinheiro")->setChecked(true);
        stipends->findChild<QAbstractButton *>("Grava")->click();
        stipends->findChild<QAbstractButton *>("volta")->click();
    });
    book->findChild<QAbstractButton *>("CmdCongruas")->click();
    EXPECT_EQ(messages(), QStringList{StipendMessages::Posted});
    // 1.000 - 800 + 80 = 280,00; cash goes 600 - 800 + 80 = -120,00.
    EXPECT_EQ(book->findChild<QLineEdit *>("txtsaldo")->text(), "280,00");
    EXPECT_EQ(book->findChild<QLineEdit *>("txtDinheiro")->text(), "-120,00");
    auto *lines = book->findChild<ListView *>("LstCaixa");
    QStringList listed;
    for (int i = 0; i < lines->rowCount(); ++i)
        listed << lines->rowTexts(i)[CaixaColumn::Conta] + " " + lines->rowTexts(i)[CaixaColumn::Valor];
    // Sorting makes the comparison independent of the list's row order.
    listed.sort();
    EXPECT_EQ(listed, (QStringList{"CÔNGRUAS PASTORAIS JOÃO D'ÁVILA 800,00",
                                   "RECUPERAÇÃO INSS, IRPF, PLANO DE SAÚDE JOÃO D'ÁVILA 80,00"}));
}

} // namespace
