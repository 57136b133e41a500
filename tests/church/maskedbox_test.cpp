// The masked boxes of the church and congregation windows, driven through the real windows so that
// every box's own rules (placeholder, separators, jump target, filter, colours) are checked.
#include "ChurchTestSupport.h"
#include "church/USRCadastro_de_Congregacoes.h"
#include "church/USRCadastro_de_Igreja.h"
#include "common/MaskedBox.h"
#include "support/DesktopKeys.h"
#include "support/TestDatabase.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace churchtest;

namespace {

// Picks which window openWindow builds; every script and case names its box by object name inside
// that window.
enum class Window { Church, Congregation };

// One scripted run: open the window, optionally preset the box's text and the clipboard, enter the
// box, type the keys, then compare the box's text and where the focus ended. A nullptr field skips
// its step or check.
struct KeyScript {
    const char *what;
    Window window;
    const char *box;
    const char *start;     // nullptr: as the window opened it; else the text set by code before entering
    const char *clipboard; // nullptr: left alone
    const char *keys;
    const char *text;      // the box's text afterwards
    const char *focus;     // the control holding the focus afterwards
    const char *focusText; // nullptr, or the text of that control afterwards
};

// Expected texts follow each box's layout. For example, the church cep typed as 12345678 becomes
// 12.345-678, with a dot after two digits and a hyphen after five more. Rows whose focus names
// another box check that the final character handed the focus on. An empty focusText there shows
// the next box cleared its placeholder on being entered. In the keys, \b is Backspace, \r is Enter
// and \x16 is the paste, used only with a clipboard text.
const KeyScript Scripts[] = {
    // Church record.
    {"cep: digits only, the last one jumps to the area code, which empties its placeholder", Window::Church,
     "txtcep", nullptr, nullptr, "12345678", "12.345-678", "txtddd", ""},
    {"telephone: digits only", Window::Church, "txttelefone", nullptr, nullptr, "12345678", "1234-5678", "txtcelular",
     ""},
    {"mobile: digits only", Window::Church, "txtcelular", nullptr, nullptr, "123456789", "12345-6789", "txtemail", ""},
    {"company number: fourteen digits", Window::Church, "txtcnpj", nullptr, nullptr, "12345678000190",
     "12.345.678/0001-90", "txtordem", ""},
    {"company number: the slash is dropped, the dot comes by itself", Window::Church, "txtcnpj", nullptr, nullptr,
     "12/345", "12.345", "txtcnpj", nullptr},
    {"area code: two digits wrapped, focus to the telephone", Window::Church, "txtddd", nullptr, nullptr, "11",
     "(11)", "txttelefone", ""},
    {"area code: takes letters too", Window::Church, "txtddd", nullptr, nullptr, "ab", "(ab)", "txttelefone", ""},
    {"telephone: hyphen and letter dropped", Window::Church, "txttelefone", nullptr, nullptr, "12-a3", "123",
     "txttelefone", nullptr},
    {"telephone: Enter dropped", Window::Church, "txttelefone", nullptr, nullptr, "12\r3", "123", "txttelefone",
     nullptr},
    {"telephone: Backspace at the separator length keeps the text", Window::Church, "txttelefone", nullptr, nullptr,
     "1234\b", "1234", "txttelefone", nullptr},
    {"telephone: Backspace elsewhere deletes", Window::Church, "txttelefone", nullptr, nullptr, "123\b", "12",
     "txttelefone", nullptr},
    {"telephone: the comma passes", Window::Church, "txttelefone", nullptr, nullptr, "1,5", "1,5", "txttelefone",
     nullptr},
    {"cep: at a separator length the selection is not replaced", Window::Church, "txtcep", "12", nullptr, "3",
     "12.3", "txtcep", nullptr},
    // Congregations register.
    {"congregation telephone: digits only", Window::Congregation, "txttelefone", nullptr, nullptr, "1234567890",
     "(12)3456-7890", "txtcelular", ""},
    {"congregation mobile: digits only", Window::Congregation, "txtcelular", nullptr, nullptr, "12345678901",
     "(12)34567-8901", "txtemail", ""},
    {"congregation telephone: a dropped letter still wraps the area code", Window::Congregation, "txttelefone",
     nullptr, nullptr, "12a", "(12)", "txttelefone", nullptr},
    {"congregation telephone: Backspace at two characters", Window::Congregation, "txttelefone", nullptr, nullptr,
     "12\b", "(12", "txttelefone", nullptr},
    {"congregation telephone: a paste goes in unchanged", Window::Congregation, "txttelefone", nullptr, "abc-1",
     "\x16", "abc-1", "txttelefone", nullptr},
    {"congregation telephone: a paste is measured by the length before it", Window::Congregation, "txttelefone",
     nullptr, "99", "12\x16", "(12)99", "txttelefone", nullptr},
    {"congregation telephone: a number lacking its last digit is replaced by the next key", Window::Congregation,
     "txttelefone", "(12)3456-789", nullptr, "5", "5", "txtcelular", ""},
};

class MaskedBoxTest : public DatabaseTest {};

// Builds and shows the chosen window and gives ownership to holder, so the window lives as long as
// the caller's unique_ptr. Reassigning holder destroys any window it held before. The returned
// pointer is the same widget.
QWidget *openWindow(Window which, std::unique_ptr<QDialog> &holder)
{
    if (which == Window::Church)
        holder = shown<USRCadastro_de_Igreja>();
    else
        holder = shown<USRCadastro_de_Congregacoes>();
    return holder.get();
}

// The Base role is the colour a line edit paints behind its text, which the yellow and white
// checks compare.
QColor background(const QLineEdit *box)
{
    return box->palette().color(QPalette::Base);
}

} // namespace

TEST_F(MaskedBoxTest, KeyScriptsPerBox)
{
    // Each script opens a fresh window, so one script's text, focus or colour cannot carry into
    // the next.
    for (const KeyScript &script : Scripts) {
        SCOPED_TRACE(script.what);
        std::unique_ptr<QDialog> window;
        openWindow(script.window, window);
        auto *box = window->findChild<MaskedBox *>(QString::fromLatin1(script.box));
        ASSERT_TRUE(box);
        // Text set before entering shows how the box treats a value already present, such as a cep
        // at a separator length or a number one digit short.
        if (script.start)
            box->setText(QString::fromUtf8(script.start));
        // Only paste scripts set the clipboard; the others leave whatever it holds.
        if (script.clipboard)
            QGuiApplication::clipboard()->setText(QString::fromUtf8(script.clipboard));
        enter(box);
        typeKeys(QString::fromUtf8(script.keys));
        EXPECT_EQ(box->text(), QString::fromUtf8(script.text));
        EXPECT_EQ(focusName(), QString::fromLatin1(script.focus));
        // Only rows where the focus moved check the next control's text; an empty string there
        // proves that box's placeholder was cleared when the focus arrived.
        if (script.focusText) {
            EXPECT_EQ(textOf(QApplication::focusWidget()), QString::fromUtf8(script.focusText));
        }
    }
}

TEST_F(MaskedBoxTest, DigitsTypedBeforeTheEndTakeTheirPlacesInOrder)
{
    // Each case types first into the emptied box, presses Home and then Right caret times, and
    // types then. The expected text shows each later digit inserted at the caret in order, with
    // the separators laid out again over the new digit order. For example, telephone 1234 with the
    // caret at 2 and 9 typed gives the digits 12934, shown as 1293-4.
    struct Case {
        Window window;
        const char *box;
        const char *first; // typed into the emptied box
        int caret;         // then Home and this many Right
        const char *then;
        const char *text;
        const char *focus;
    };
    // The third row shows the ninth mobile digit, though typed at the front, completes the number,
    // so the focus moves on to txtemail.
    const Case cases[] = {
        {Window::Church, "txtcelular", "12", 0, "34567", "34567-12", "txtcelular"},
        {Window::Church, "txttelefone", "1234", 2, "9", "1293-4", "txttelefone"},
        {Window::Church, "txtcelular", "12345678", 0, "9", "91234-5678", "txtemail"},
        {Window::Church, "txtcnpj", "1234567", 3, "9", "12.934.567", "txtcnpj"},
        {Window::Congregation, "txttelefone", "123", 0, "98", "(98)123", "txttelefone"},
        {Window::Congregation, "txtcelular", "1234", 4, "5", "(12)534", "txtcelular"},
        {Window::Congregation, "txtcelular", "1234", 2, "5", "(15)234", "txtcelular"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box + std::string(" ") + c.first);
        std::unique_ptr<QDialog> window;
        openWindow(c.window, window);
        auto *box = window->findChild<MaskedBox *>(QString::fromLatin1(c.box));
        ASSERT_TRUE(box);
        enter(box);
        desktopType(box, QString::fromLatin1(c.first));
        // Home puts the caret at position 0 before the Right presses count from there.
        desktopKey(box, Qt::Key_Home);
        for (int i = 0; i < c.caret; ++i)
            desktopKey(box, Qt::Key_Right);
        desktopType(box, QString::fromLatin1(c.then));
        EXPECT_EQ(box->text(), QString::fromLatin1(c.text));
        EXPECT_EQ(focusName(), QString::fromLatin1(c.focus));
    }
}

// A pasted text that does not fit the layout keeps its own hyphen where it is. A digit typed at
// the front is simply prefixed rather than the text being laid out again.
TEST_F(MaskedBoxTest, TextOutOfTheLayoutKeepsTheSeparatorAtTheEnd)
{
    auto window = shown<USRCadastro_de_Congregacoes>();
    auto *telefone = window->findChild<MaskedBox *>("txttelefone");
    QGuiApplication::clipboard()->setText("abc-1");
    enter(telefone);
    typeKeys("\x16");
    desktopKey(telefone, Qt::Key_Home);
    desktopType(telefone, "2");
    EXPECT_EQ(telefone->text(), "2abc-1");
}

TEST_F(MaskedBoxTest, PlaceholdersShowAtOpeningAndComeBackWhenABoxIsLeftEmpty)
{
    struct Case {
        Window window;
        const char *box;
        const char *placeholder;
    };
    // The company number placeholder has a backslash where a typed number gets a slash, which is
    // why the layout test below leaves that box out.
    const Case cases[] = {
        {Window::Church, "txtddd", "(  )"},
        {Window::Church, "txttelefone", "____-____"},
        {Window::Church, "txtcelular", "_____-____"},
        {Window::Church, "txtcep", "__.___-___"},
        {Window::Church, "txtcnpj", "__.___.___\\___-__"},
        {Window::Congregation, "txttelefone", "(__)____-____"},
        {Window::Congregation, "txtcelular", "(__)_____-____"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box);
        std::unique_ptr<QDialog> window;
        openWindow(c.window, window);
        auto *box = window->findChild<MaskedBox *>(QString::fromLatin1(c.box));
        ASSERT_TRUE(box);
        // A freshly opened window shows each box's placeholder as its text, and entering the box
        // empties it.
        EXPECT_EQ(box->text(), QString::fromUtf8(c.placeholder));
        enter(box);
        EXPECT_EQ(box->text(), "");
        // Leaving for a box that is not masked, so that nothing else runs.
        window->findChild<QWidget *>("txtendereco")->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(box->text(), QString::fromUtf8(c.placeholder));
        // storedText is checked as well as text, so the placeholder is what the box holds after
        // being left empty, not only what it shows.
        EXPECT_EQ(box->storedText(), QString::fromUtf8(c.placeholder));
    }
}

TEST_F(MaskedBoxTest, CongregationBoxTurnsYellowOnEnteringAndWhiteAtTheFirstKey)
{
    auto window = shown<USRCadastro_de_Congregacoes>();
    auto *telefone = window->findChild<MaskedBox *>("txttelefone");
    enter(telefone);
    EXPECT_EQ(background(telefone), QColor(255, 255, 0));
    typeKeys("1");
    EXPECT_EQ(background(telefone), QColor(255, 255, 255));
}

// A company number already filled is kept and wholly selected on entering, unlike an empty box
// whose placeholder is cleared. Leaving for txtordem keeps it unchanged.
TEST_F(MaskedBoxTest, CompanyNumberEnteredIsSelectedNotErasedAndLeavingKeepsIt)
{
    auto window = shown<USRCadastro_de_Igreja>();
    auto *cnpj = window->findChild<MaskedBox *>("txtcnpj");
    cnpj->setText("12.345.678/0001-90");
    enter(cnpj);
    EXPECT_EQ(cnpj->text(), "12.345.678/0001-90");
    EXPECT_EQ(cnpj->selectedText(), "12.345.678/0001-90");
    EXPECT_EQ(background(cnpj), QColor(255, 255, 0));
    window->findChild<QWidget *>("txtordem")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(cnpj->text(), "12.345.678/0001-90");
}

TEST_F(MaskedBoxTest, AreaCodeSetByCodeGetsItsParenthesesAndHandsTheFocusOn)
{
    auto window = shown<USRCadastro_de_Igreja>();
    auto *ddd = window->findChild<MaskedBox *>("txtddd");
    auto *telefone = window->findChild<MaskedBox *>("txttelefone");
    // The focus is moved away first, so the focus landing on txttelefone can only come from the
    // setText on the area code.
    window->findChild<QWidget *>("txtendereco")->setFocus(Qt::TabFocusReason);
    ddd->setText("21");
    EXPECT_EQ(ddd->text(), "(21)");
    EXPECT_EQ(focusName(), "txttelefone");
    // The telephone box entered this way empties its placeholder.
    EXPECT_EQ(telefone->text(), "");
}

// FocusOut and FocusIn with ActiveWindowFocusReason stand for a message box taking and returning
// the focus. Neither may run the box's leaving or entering steps.
TEST_F(MaskedBoxTest, FocusLostToAMessageBoxIsNoLeavingAndItsReturnNoEntering)
{
    auto window = shown<USRCadastro_de_Congregacoes>();
    auto *telefone = window->findChild<MaskedBox *>("txttelefone");
    enter(telefone);
    ASSERT_EQ(telefone->text(), "");
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(telefone, &out);
    // Still empty, so the placeholder was not put back by this focus loss.
    EXPECT_EQ(telefone->text(), "");
    typeKeys("1");
    // Lost a second time after a digit is typed, so the return has a digit that entering would
    // have selected.
    QApplication::sendEvent(telefone, &out);
    QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(telefone, &back);
    // Entering would have turned it yellow and selected the digit.
    EXPECT_EQ(background(telefone), QColor(255, 255, 255));
    EXPECT_EQ(telefone->selectedText(), "");
}

// The empty box shows the layout the number takes: each digit's place, every separator as typed.
// Not the company number's, whose placeholder books of the earlier program hold as it is.
TEST_F(MaskedBoxTest, ThePlaceholderShowsTheLayoutOfTheNumberTyped)
{
    struct Case {
        Window window;
        const char *box;
        const char *digits;
    } const cases[] = {
        {Window::Church, "txtcep", "12345678"},
        {Window::Church, "txttelefone", "12345678"},    {Window::Church, "txtcelular", "123456789"},
        {Window::Congregation, "txttelefone", "1234567890"}, {Window::Congregation, "txtcelular", "12345678901"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box);
        std::unique_ptr<QDialog> window;
        openWindow(c.window, window);
        auto *box = window->findChild<MaskedBox *>(QString::fromLatin1(c.box));
        ASSERT_TRUE(box);
        // Read before entering, while the box still shows its placeholder.
        const QString placeholder = box->text();
        enter(box);
        typeKeys(QString::fromLatin1(c.digits));
        QString layout = box->text();
        // Each digit of the full number is turned into an underscore, so the typed layout can be
        // compared with the placeholder. For example, the cep 12.345-678 becomes __.___-___.
        for (QChar &ch : layout)
            if (ch.isDigit())
                ch = u'_';
        EXPECT_EQ(placeholder, layout);
    }
}
