// The church record window as the treasurer uses it: its checks, insert, pick and edit.
#include "ChurchTestSupport.h"
#include "app/USRPrincipal.h"
#include "church/USRCadastro_de_Igreja.h"
#include "common/ListView.h"
#include "common/MaskedBox.h"
#include "support/DesktopKeys.h"
#include "support/TestDatabase.h"

#include "BuildSettings.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QDateEdit>

using namespace churchtest;

namespace {

// Each test gets a fresh church record window, shown and active, on the test database.
class ChurchWindowTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        window = shown<USRCadastro_de_Igreja>();
    }
    // The window is destroyed before the database fixture tears down, so the database it was built
    // on still exists while it goes.
    void TearDown() override
    {
        window.reset();
        DatabaseTest::TearDown();
    }

    // Records a failure and returns null for an unknown name. set() then does nothing, since
    // qobject_cast of null yields null.
    QWidget *control(const QString &name)
    {
        QWidget *w = window->findChild<QWidget *>(name);
        if (!w)
            ADD_FAILURE() << "no control " << name.toStdString();
        return w;
    }
    // These lookups return null without recording a failure.
    MaskedBox *masked(const QString &name) { return window->findChild<MaskedBox *>(name); }
    QAbstractButton *button(const QString &name) { return window->findChild<QAbstractButton *>(name); }
    ListView *list() { return window->findChild<ListView *>("LstIgreja"); }
    QDateEdit *picker() { return window->findChild<QDateEdit *>("DTPData"); }
    void click(const QString &name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    // Clicks the centre of the row inside the viewport, as the user would, so the window's pick
    // handling runs. A failed ASSERT here only returns from this helper.
    void pick(int row)
    {
        ListItem *item = list()->topLevelItem(row);
        ASSERT_TRUE(item);
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualItemRect(item).center());
    }
    // Sets a box as a loaded value would (its change rules run).
    void set(const QString &name, const QString &text)
    {
        // Only line edits and combo boxes are set. Any other kind of widget is left unchanged
        // without a failure.
        QWidget *w = control(name);
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            edit->setText(text);
        else if (auto *combo = qobject_cast<QComboBox *>(w))
            combo->setEditText(text);
    }
    // Every box that a new record must have.
    void fillRequired()
    {
        set("CBNome", "IGREJA PRESBITERIANA CENTRAL");
        set("txtcidade", "CAMPINAS");
        set("CBUF", "SP");
        set("txtddd", "19");
        set("txtcelular", "99876-5432");
        set("txtemail", "tesouraria@ipc.org.br");
        set("CBTesoureiro", QStringLiteral("JOSÉ DA SILVA"));
        set("txtsinodo", QStringLiteral("SÍNODO CAMPINAS"));
        set("txtpresbiterio", QStringLiteral("PRESBITÉRIO SUL"));
    }
    // Ordering by Codigo makes index 0 the first row inserted.
    Rows churches() { return rows("SELECT * FROM TBIgreja ORDER BY Codigo"); }
    // The date is taken as a QVariant so that a null date can be stored. The defaults for the old
    // denomination, the ddd and the abbreviations SCP and PSL are what the edit test later expects
    // to survive.
    void insertChurchRow(const QString &name, const QVariant &date, const QString &ddd = QStringLiteral("(19)"))
    {
        exec("INSERT INTO TBIgreja (igreja, vesk, sinodo, presbiterio, Cidade, uf, ddd, Celular, Email, tesoureiro, "
             "telefone, cep, cnpj, siglasinodo, siglapresbiterio, Data) VALUES (?, 'DENOMINAÇÃO ANTIGA', 'SÍNODO', "
             "'PRESBITÉRIO', 'CAMPINAS', 'SP', ?, '99876-5432', 'a@b.org', 'JOSÉ', '____-____', "
             "'13.000-000', '12.345.678/0001-90', 'SCP', 'PSL', ?)",
             {name, ddd, date});
    }
    // A new window loads rows inserted after SetUp. The old window is reset first, so only one
    // church window exists at a time.
    void reopen()
    {
        window.reset();
        window = shown<USRCadastro_de_Igreja>();
    }

    std::unique_ptr<USRCadastro_de_Igreja> window;
};

} // namespace

TEST_F(ChurchWindowTest, NewRecordChecksInOrder)
{
    // Each case fills every required box and then spoils one, so exactly one message is expected
    // and it names that box.
    struct Case {
        const char *box;
        const char *text; // set into the box after every required box was filled
        const char *message;
    };
    // Blank or space-only text counts as missing for the name, city, state, e-mail, treasurer,
    // synod and presbytery. For the area code and the mobile number, a mask that shows only its
    // layout counts as missing too.
    const Case refused[] = {
        {"CBNome", "", "Você deve informar o nome da Igreja!"},
        {"CBNome", "   ", "Você deve informar o nome da Igreja!"},
        {"txtcidade", "", "Você deve informar o nome da Cidade!"},
        {"txtcidade", "  ", "Você deve informar o nome da Cidade!"},
        {"CBUF", "", "Você deve informar o Estado (UF)!"},
        {"txtddd", "(  )", "Você deve informar o Código de Área!"},
        {"txtddd", "", "Você deve informar o Código de Área!"},
        {"txtcelular", "_____-____", "Você deve informar o Celular!"},
        {"txtcelular", "", "Você deve informar o Celular!"},
        {"txtemail", "", "Você deve informar o E-mail!"},
        {"CBTesoureiro", "", "Você deve informar o nome do Tesoureiro!"},
        {"txtsinodo", " ", "Você deve informar o nome do Sinodo!"},
        {"txtpresbiterio", "", "Você deve informar o nome do Presbitério!"},
    };
    for (const Case &c : refused) {
        SCOPED_TRACE(std::string(c.box) + " = '" + c.text + "'");
        // Rebuilding the window for each case keeps the focus and the box contents of one case
        // from reaching the next.
        reopen();
        scripted.boxes.clear();
        fillRequired();
        set(QString::fromLatin1(c.box), QString::fromUtf8(c.text));
        click("Cadastra");
        ASSERT_EQ(scripted.boxes.size(), 1);
        EXPECT_EQ(scripted.boxes[0].request.text, QString::fromUtf8(c.message));
        EXPECT_EQ(scripted.boxes[0].request.icon, MsgIcon::Critical);
        EXPECT_EQ(scripted.boxes[0].title(), "DUNVARRICK SISTEMAS");
        // Besides the critical message with the company title, the refused box receives the focus
        // and no row is stored.
        EXPECT_EQ(focusName(), QString::fromLatin1(c.box));
        EXPECT_TRUE(churches().isEmpty());
    }
}

// On the desktop a message box is a window of its own: the refused box is given the focus while the
// box still holds the activation. A window manager gives the window back later; with none, the keys
// reach the box with no focus event at all.
class MessageBoxWindowPlatform : public ScriptedPlatform {
public:
    // Shows a separate top-level widget and makes it the active window before the scripted answer
    // is given. The widget stays open until the test resets it.
    MsgAnswer messageBox(const MessageBoxRequest &request) override
    {
        boxWindow = std::make_unique<QWidget>();
        boxWindow->show();
        QApplication::setActiveWindow(boxWindow.get());
        return ScriptedPlatform::messageBox(request);
    }
    std::unique_ptr<QWidget> boxWindow;
};

TEST_F(ChurchWindowTest, RefusedAreaCodeAndMobileAreEmptiedForTypingAfterTheMessage)
{
    struct Case {
        const char *box;
        const char *message;
        bool windowComesBack;
        const char *keys; // typed after Home
        const char *text;
    };
    const Case cases[] = {
        {"txtddd", "Você deve informar o Código de Área!", true, "11", "(11)"},
        {"txtddd", "Você deve informar o Código de Área!", false, "11", "(11)"},
        {"txtcelular", "Você deve informar o Celular!", true, "98765", "98765"},
        {"txtcelular", "Você deve informar o Celular!", false, "98765", "98765"},
    };
    // The desktop-like platform replaces the scripted one for the whole loop and is restored after
    // it.
    MessageBoxWindowPlatform desktop;
    Platform *previous = setPlatform(&desktop);
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.box) + (c.windowComesBack ? ", window back" : ", window left away"));
        reopen();
        desktop.boxes.clear();
        fillRequired();
        MaskedBox *box = masked(QString::fromLatin1(c.box));
        // The box shows its untouched layout, which the insert check refuses.
        box->showPlaceholder();
        click("Cadastra");
        ASSERT_EQ(desktop.boxTexts(), QStringList{QString::fromUtf8(c.message)});
        // Closing the message window; whether the church window is made active again is what each
        // case varies.
        desktop.boxWindow.reset();
        if (c.windowComesBack) {
            // Making the window active again delivers the focus event, and the box empties its
            // layout before any key arrives.
            QApplication::setActiveWindow(window.get());
            ASSERT_EQ(focusName(), QString::fromLatin1(c.box));
            EXPECT_EQ(box->text(), "");
        }
        // Whether or not the window was made active again, the refused box is the window's focus
        // widget.
        ASSERT_EQ(window->focusWidget(), box);
        desktopKey(box, Qt::Key_Home);
        desktopType(box, QString::fromLatin1(c.keys));
        // Typing 11 into the area code gives (11), and typing 98765 into the mobile gives 98765.
        // No placeholder characters remain in either box.
        EXPECT_EQ(box->text(), QString::fromLatin1(c.text));
    }
    setPlatform(previous);
}

TEST_F(ChurchWindowTest, FreshWindowAsksOnlyForTheName)
{
    // On an untouched window only the first check runs, so its single message asks for the name.
    click("Cadastra");
    EXPECT_EQ(scripted.boxTexts(), QStringList{"Você deve informar o nome da Igreja!"});
    EXPECT_EQ(focusName(), "CBNome");
    EXPECT_TRUE(churches().isEmpty());
}

TEST_F(ChurchWindowTest, PartialAreaCodeAndMobilePassAndUntouchedMasksAreStoredAsPlaceholders)
{
    // The main window exists before the church window is built again, so the saved name can reach
    // main.churchNameBox().
    USRPrincipal main(1, TestFirstUser);
    reopen();
    fillRequired();
    set("txtddd", "1");
    set("txtcelular", "9876");
    set("txtendereco", "rua das palmeiras");
    click("Cadastra");

    // Partial values pass the checks: an area code of 1 and a mobile of 9876 are accepted and
    // stored exactly as set.
    ASSERT_EQ(scripted.boxTexts(), QStringList{"Cadastro da Igreja IGREJA PRESBITERIANA CENTRAL efetuado com sucesso."});
    EXPECT_EQ(scripted.boxes[0].request.icon, MsgIcon::Exclamation);
    const Rows stored = churches();
    ASSERT_EQ(stored.size(), 1);
    const Row &r = stored[0];
    EXPECT_EQ(r["igreja"], "IGREJA PRESBITERIANA CENTRAL");
    // A new record takes its denomination from BuildSettings, not from any box on the window.
    EXPECT_EQ(r["vesk"], QString::fromUtf8(BuildSettings::DenominationName));
    // The address is stored in capitals.
    EXPECT_EQ(r["endereco"], "RUA DAS PALMEIRAS");
    EXPECT_EQ(r["ddd"], "1");
    EXPECT_EQ(r["Celular"], "9876");
    EXPECT_EQ(r["Email"], "tesouraria@ipc.org.br");
    // The telephone, postcode and company-number masks were never typed into, so their layouts are
    // stored as placeholders.
    EXPECT_EQ(r["telefone"], "____-____");
    EXPECT_EQ(r["cep"], "__.___-___");
    EXPECT_EQ(r["cnpj"], "__.___.___\\___-__");
    // The date stored is the picker's default, the test environment's today, which is 15 December
    // 2026.
    EXPECT_EQ(r["Data"], "2026-12-15");
    // A new record leaves Sin and presb null.
    EXPECT_TRUE(r.value("Sin").isNull());
    EXPECT_TRUE(r.value("presb").isNull());

    // The window is cleared, lists the row, and hands the name to the main window.
    EXPECT_EQ(textOf(control("CBNome")), "");
    EXPECT_EQ(masked("txtcnpj")->text(), "__.___.___\\___-__");
    EXPECT_EQ(list()->rowCount(), 1);
    EXPECT_EQ(main.churchNameBox()->text(), "IGREJA PRESBITERIANA CENTRAL");
    // After the save the window is cleared and nothing is picked, so both Cadastra and Altera are
    // disabled.
    EXPECT_FALSE(button("Cadastra")->isEnabled());
    EXPECT_FALSE(button("Altera")->isEnabled());
}

TEST_F(ChurchWindowTest, NameIsTypedInCapitals)
{
    // fill() types key by key, so the window's typing rules apply: the name, accented letters
    // included, becomes capitals, and the e-mail becomes lower case.
    fill(control("CBNome"), QStringLiteral("igreja são joão d'oeste"));
    EXPECT_EQ(textOf(control("CBNome")), QStringLiteral("IGREJA SÃO JOÃO D'OESTE"));
    fill(control("txtemail"), QStringLiteral("Tesouraria@IPC.org"));
    EXPECT_EQ(textOf(control("txtemail")), "tesouraria@ipc.org");
}

TEST_F(ChurchWindowTest, EditWritesThePickedRowAndKeepsAMissingDateMissing)
{
    // The first row has a date and the area code (11). The second has no date and the default area
    // code (19).
    insertChurchRow("PRIMEIRA IGREJA", QStringLiteral("2001-03-04"), QStringLiteral("(11)"));
    insertChurchRow("SEGUNDA IGREJA", QVariant());
    reopen();
    ASSERT_EQ(list()->rowCount(), 2);
    // The first pick shows a date; the second row has none and must not take it.
    pick(0);
    EXPECT_EQ(picker()->date(), QDate(2001, 3, 4));
    pick(1);
    // A pick switches the window from insert to edit by disabling Cadastra and enabling Altera.
    EXPECT_FALSE(button("Cadastra")->isEnabled());
    EXPECT_TRUE(button("Altera")->isEnabled());
    EXPECT_EQ(textOf(control("CBNome")), "SEGUNDA IGREJA");
    EXPECT_EQ(masked("txtcnpj")->text(), "12.345.678/0001-90");
    // The stored area code hands the focus to the telephone box, which empties its placeholder.
    EXPECT_EQ(focusName(), "txttelefone");
    EXPECT_EQ(masked("txttelefone")->text(), "");

    set("txtcidade", "valinhos");
    // Altera writes only the picked row. The city is typed in lower case and stored in capitals.
    click("Altera");

    ASSERT_EQ(scripted.boxTexts(), QStringList{"Alteração cadastral da SEGUNDA IGREJA efetuada com sucesso"});
    EXPECT_EQ(scripted.boxes[0].request.icon, MsgIcon::Exclamation);
    const Rows stored = churches();
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored[0]["Cidade"], "CAMPINAS");
    EXPECT_EQ(stored[0]["Data"], "2001-03-04");
    EXPECT_EQ(stored[1]["Cidade"], "VALINHOS");
    // The second row's date stays null even though the picker showed 2001-03-04 from the first
    // pick.
    EXPECT_TRUE(stored[1].value("Data").isNull());
    // An edit keeps the stored denomination instead of writing the BuildSettings name.
    EXPECT_EQ(stored[1]["vesk"], QStringLiteral("DENOMINAÇÃO ANTIGA"));
    EXPECT_EQ(stored[1]["Sin"], "SCP");
    EXPECT_EQ(stored[1]["presb"], "PSL");
    // The telephone box was emptied by its focus, yet the row keeps the placeholder layout.
    EXPECT_EQ(stored[1]["telefone"], "____-____");
    EXPECT_EQ(stored[1]["cnpj"], "12.345.678/0001-90");
    // Cleared: nothing is picked any more.
    EXPECT_FALSE(button("Altera")->isEnabled());
}

TEST_F(ChurchWindowTest, ADateSetByTheUserIsStoredOnARowThatHadNone)
{
    insertChurchRow("IGREJA SEM DATA", QVariant());
    reopen();
    pick(0);
    // A date set on a row that had none is stored by Altera.
    picker()->setDate(QDate(1998, 7, 12));
    click("Altera");
    EXPECT_EQ(churches().value(0)["Data"], "1998-07-12");
}

TEST_F(ChurchWindowTest, AMissingDateShowsEmptyAndTakesATypedDateTheArrowsOrTheCalendarOnTodaysMonth)
{
    insertChurchRow("IGREJA SEM DATA", QVariant());
    reopen();
    pick(0);
    EXPECT_EQ(picker()->text().trimmed(), "");
    // The calendar opens on the current month, not in the year 100.
    picker()->setFocus();
    // A click just inside the right edge of the picker opens its calendar popup.
    QTest::mouseClick(picker(), Qt::LeftButton, {}, QPoint(picker()->width() - 6, picker()->height() / 2));
    ASSERT_TRUE(picker()->calendarWidget()->isVisible());
    // The calendar opens on December 2026, the month of the test environment's today.
    EXPECT_EQ(picker()->calendarWidget()->yearShown(), 2026);
    EXPECT_EQ(picker()->calendarWidget()->monthShown(), 12);
    // Hiding the popup without choosing a day leaves the picker empty.
    picker()->calendarWidget()->window()->hide();
    EXPECT_EQ(picker()->text().trimmed(), "") << "looking at the calendar sets nothing";
    click("Altera");
    EXPECT_TRUE(churches().value(0).value("Data").isNull()) << "left alone, the date stays empty";

    // Each pick reloads the row, so each of the attempts below starts again from an empty date.
    pick(0);
    picker()->setFocus();
    QTest::keyClick(picker(), Qt::Key_Up);
    // With no date, the Up arrow gives today's date rather than a step from some minimum date.
    EXPECT_EQ(picker()->date(), QDate(2026, 12, 15)) << "the arrows start from today";
    pick(0);
    picker()->setFocus();
    // The digits fill the day, month and year sections in turn and show as 15/08/2001, which is
    // stored as 2001-08-15.
    QTest::keyClicks(picker(), "15082001");
    EXPECT_EQ(picker()->text(), "15/08/2001");
    click("Altera");
    EXPECT_EQ(churches().value(0)["Data"], "2001-08-15");
}

TEST_F(ChurchWindowTest, EditAppliesTheChecksOfTheInsert)
{
    insertChurchRow("IGREJA CENTRAL", QStringLiteral("2001-03-04"));
    reopen();
    pick(0);
    set("CBNome", "  ");
    // An edit runs the same checks as an insert: the space-only name is refused and the stored row
    // keeps its name.
    click("Altera");
    EXPECT_EQ(scripted.boxTexts(), QStringList{"Você deve informar o nome da Igreja!"});
    EXPECT_EQ(churches().value(0)["igreja"], "IGREJA CENTRAL");
    // Altera stays enabled after the refusal, so the row is still picked for another try.
    EXPECT_TRUE(button("Altera")->isEnabled());
}

TEST_F(ChurchWindowTest, ClearingAfterAPickLeavesNothingPicked)
{
    insertChurchRow("IGREJA CENTRAL", QStringLiteral("2001-03-04"));
    reopen();
    pick(0);
    // Limpa clears every box: masks go back to their layouts, the picker goes back to today,
    // Altera is disabled and no message is shown.
    click("Limpa");
    EXPECT_FALSE(button("Altera")->isEnabled());
    EXPECT_EQ(textOf(control("CBNome")), "");
    EXPECT_EQ(textOf(control("CBUF")), "");
    EXPECT_EQ(masked("txtcelular")->text(), "_____-____");
    EXPECT_EQ(masked("txtcep")->text(), "__.___-___");
    EXPECT_EQ(masked("txtcnpj")->text(), "__.___.___\\___-__");
    EXPECT_EQ(picker()->date(), QDate(2026, 12, 15));
    EXPECT_TRUE(scripted.boxes.isEmpty());
}

// Books hold either text for no company number: the placeholder, or the typed layout with no
// digits that an earlier build showed in the empty box.
TEST_F(ChurchWindowTest, AStoredCompanyNumberOfEitherPlaceholderShowsThePlaceholderAndIsStoredAsIt)
{
    // A fresh window already shows the backslash layout in the company-number box.
    EXPECT_EQ(masked("txtcnpj")->text(), "__.___.___\\___-__");
    // Both stored forms display as the backslash layout, and Altera writes that form back, so a
    // row stored with the slash layout is rewritten.
    for (const char *stored : {"__.___.___\\___-__", "__.___.___/____-__"}) {
        SCOPED_TRACE(stored);
        exec("DELETE FROM TBIgreja");
        insertChurchRow("IGREJA CENTRAL", QStringLiteral("2001-03-04"));
        exec("UPDATE TBIgreja SET cnpj = ?", {QString::fromUtf8(stored)});
        reopen();
        pick(0);
        EXPECT_EQ(masked("txtcnpj")->text(), "__.___.___\\___-__");
        click("Altera");
        EXPECT_EQ(churches().value(0)["cnpj"], "__.___.___\\___-__");
    }
}

TEST_F(ChurchWindowTest, StateListComesFromTheLookup)
{
    // CBUF holds one item for each TBUF row, and none is selected.
    auto *uf = window->findChild<QComboBox *>("CBUF");
    EXPECT_EQ(uf->count(), scalar("SELECT COUNT(*) FROM TBUF").toInt());
    EXPECT_GT(uf->count(), 0);
    EXPECT_EQ(uf->currentText(), "");
}
