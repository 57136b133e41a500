#include "cashbook/TypedAmount.h"
#include "common/MoneyBox.h"
#include "support/DesktopKeys.h"
#include "support/TestDatabase.h"

#include <QDialog>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <vector>

namespace {
// Keys of a sequence, with the texts the desktop sends: digits and other characters as typed,
// '<' Backspace, '#' Delete, '\n' Enter.
void typeKeys(QLineEdit *box, const QString &keys)
{
    QString sent = keys;
    sent.replace(u'<', u'\b').replace(u'#', QChar(0x7f)).replace(u'\n', u'\r');
    desktopType(box, sent);
}

class MoneyBoxTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        window = std::make_unique<QDialog>();
        window->setObjectName("USRTeste");
        before = new QPushButton("Antes", window.get());
        box = new QLineEdit(window.get());
        box->setObjectName("txtValor");
        other = new QPushButton("OK", window.get());
        auto *layout = new QVBoxLayout(window.get());
        layout->addWidget(before);
        layout->addWidget(box);
        layout->addWidget(other);
    }
    QColor back() const { return box->palette().color(QPalette::Base); }
    void showWindow()
    {
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    std::unique_ptr<QDialog> window;
    QPushButton *before = nullptr;
    QLineEdit *box = nullptr;
    QPushButton *other = nullptr;
};

TEST_F(MoneyBoxTest, KeyFilterSequences)
{
    struct Case {
        const char *start;
        int selectionStart; // -1: caret at the end, nothing selected
        int selectionLength;
        const char *keys;
        const char *shows;
    };
    const Case cases[] = {
        // Digits run in from the right behind the comma from the third digit on.
        {"", -1, 0, "1", "1"},
        {"", -1, 0, "12", "12"},
        {"", -1, 0, "123", "1,23"},
        {"", -1, 0, "1234", "12,34"},
        {"", -1, 0, "12345", "123,45"},
        {"", -1, 0, "123456", "1.234,56"},
        {"", -1, 0, "1234567", "12.345,67"},
        // Backspace removes the last character and nothing is reformatted until the next digit.
        {"1.234,56", -1, 0, "<", "1.234,5"},
        {"1.234,56", -1, 0, "<7", "1.234,57"},
        {"12,34", -1, 0, "<<", "12,"},
        {"12,34", -1, 0, "<<5", "1,25"},
        {"", -1, 0, "<", ""},
        // Wherever the caret stands, a digit lands at the end once the text has two characters.
        {"1.234,56", 2, 0, "7", "12.345,67"},
        {"5", 0, 0, "7", "75"},
        // A fully selected text: a digit replaces it, Backspace removes only the last character.
        {"1.234,56", 0, 8, "7", "7"},
        {"1.234,56", 0, 8, "<", "1.234,5"},
        {"1.234,56", 1, 3, "7", "12.345,67"},
        // A typed digit takes the text from 14 characters to 16, never to exactly 15: typing goes on.
        {"", -1, 0, "12345678901", "123.456.789,01"},
        {"", -1, 0, "123456789012", "1.234.567.890,12"},
        {"", -1, 0, "1234567890123", "12.345.678.901,23"},
        // Backspace brings it to exactly 15, and every digit is refused until the next Backspace.
        {"", -1, 0, "123456789012<", "1.234.567.890,1"},
        {"", -1, 0, "123456789012<5", "1.234.567.890,1"},
        {"", -1, 0, "123456789012<<5", "123.456.789,05"},
        {"123.456.789,01", 0, 14, "7", "7"},
        // A text of exactly 15 (pasted) takes no digit; Backspace still shortens it.
        {"1.234.567.890,1", -1, 0, "5", "1.234.567.890,1"},
        {"1.234.567.890,1", -1, 0, "<", "1.234.567.890,"},
        // Only digits and Backspace get in.
        {"12,34", -1, 0, "a-,. Z", "12,34"},
        // Delete cannot take the comma from its left; elsewhere it deletes.
        {"12,34", 2, 0, "#", "12,34"},
        {"12,34", 3, 0, "#", "12,4"},
        {"12,34", 1, 0, "#", "1,34"},
        // Enter formats in place.
        {"12", -1, 0, "\n", "12,00"},
        {"1234,5", -1, 0, "\n", "1.234,50"},
        {",", -1, 0, "\n", "0,00"},
        {"", -1, 0, "\n", "0,00"},
        {"", -1, 0, "123456\n", "1.234,56"},
    };
    attachMoneyBox(box);
    for (const Case &c : cases) {
        box->setText(QString::fromUtf8(c.start));
        if (c.selectionStart < 0)
            box->setCursorPosition(int(box->text().size()));
        else if (c.selectionLength > 0)
            box->setSelection(c.selectionStart, c.selectionLength);
        else
            box->setCursorPosition(c.selectionStart);
        typeKeys(box, QString::fromUtf8(c.keys));
        EXPECT_EQ(box->text().toStdString(), c.shows) << "start \"" << c.start << "\", keys \"" << c.keys << '"';
    }
    EXPECT_TRUE(scripted.boxes.isEmpty());
}

// The key filter lets digits run on past the largest amount the books hold; "Lançar" refuses such an
// amount with a notice that says so, and takes the largest itself.
TEST_F(MoneyBoxTest, AnAmountTypedPastTheLargestIsRefusedWithANoticeThatSaysSo)
{
    attachMoneyBox(box);
    typeKeys(box, "99999999999999999999\n");
    EXPECT_EQ(box->text(), "999.999.999.999.999.999,99");
    EXPECT_FALSE(typedAmount(box->text(), ZeroAmount::Refused).has_value());
    EXPECT_EQ(refusedAmountNotice(box->text(), "Você precisa definir o valor."),
              "O valor digitado ultrapassa o maior valor aceito:\r\nR$ 9.999.999.999.999,99.\r\nConfira o valor.");
    box->clear();
    typeKeys(box, "999999999999999\n");
    EXPECT_EQ(box->text(), "9.999.999.999.999,99");
    const std::optional<Money> largest = typedAmount(box->text(), ZeroAmount::Refused);
    ASSERT_TRUE(largest.has_value());
    EXPECT_EQ(*largest, LargestAmount);
}

// A text that gets in other than by typing (pasted through the box's menu) is read on Enter and on
// leaving as any box reads a text.
TEST_F(MoneyBoxTest, APastedTextIsReadAsABoxReadsAText)
{
    attachMoneyBox(box);
    showWindow();
    const std::pair<const char *, const char *> cases[] = {
        {",5", "0,50"}, {"1.2345,6", "12.345,60"}, {"500", "500,00"}, {"12a", "12a"},
    };
    for (const char *leaving : {"Enter", "Tab"}) {
        for (const auto &[pasted, shown] : cases) {
            SCOPED_TRACE(std::string(leaving) + " after " + pasted);
            box->setFocus(Qt::TabFocusReason);
            box->selectAll();
            box->insert(QString::fromUtf8(pasted));
            if (leaving == std::string("Enter"))
                typeKeys(box, "\n");
            else
                desktopKey(box, Qt::Key_Tab);
            EXPECT_EQ(box->text().toStdString(), shown);
        }
    }
    EXPECT_TRUE(scripted.boxes.isEmpty());
}

TEST_F(MoneyBoxTest, ArrivalChangeEnterAndLeaving)
{
    attachMoneyBox(box);
    box->setText("0,00");
    box->setFocus();
    showWindow();

    // The window's first focus goes to the box: that is an arrival too.
    ASSERT_TRUE(box->hasFocus());
    EXPECT_EQ(box->text(), "") << "arrival clears 0,00";
    EXPECT_EQ(back(), QColor(255, 255, 0));
    typeKeys(box, "12");
    EXPECT_EQ(back(), QColor(255, 255, 255)) << "a change turns it white";
    typeKeys(box, "\n");
    EXPECT_EQ(box->text(), "12,00");
    EXPECT_TRUE(box->hasFocus()) << "Enter does not move the focus";

    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(box->text(), "12,00");
    EXPECT_EQ(back(), QColor(255, 255, 255));

    box->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(box->selectedText(), "12,00") << "arrival selects the whole text";
    EXPECT_EQ(back(), QColor(255, 255, 0));
    typeKeys(box, "7");
    EXPECT_EQ(box->text(), "7");
    // A message box taking the focus is not leaving the box.
    QFocusEvent toMessageBox(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(box, &toMessageBox);
    EXPECT_EQ(box->text(), "7");
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(box->text(), "7,00");

    box->setFocus(Qt::TabFocusReason);
    typeKeys(box, "<");
    EXPECT_EQ(box->text(), "7,0");
    box->clear();
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(box->text(), "0,00") << "leaving an empty box";
    EXPECT_TRUE(scripted.boxes.isEmpty());
}

// Picking an entry of 85,40 and retyping it as 9540 means 95,40, however the box is reached; the
// click that brings the focus puts the caret back into the text the arrival selected.
TEST_F(MoneyBoxTest, TheFirstDigitAfterArrivingReplacesTheText)
{
    for (const char *reached : {"click", "Tab", "code"}) {
        SCOPED_TRACE(reached);
        window = std::make_unique<QDialog>();
        window->setObjectName("USRTeste");
        box = new QLineEdit(window.get());
        other = new QPushButton("OK", window.get());
        auto *layout = new QVBoxLayout(window.get());
        layout->addWidget(other);
        layout->addWidget(box);
        attachMoneyBox(box, {.keyFilter = true, .boxName = QStringLiteral("txtValor")});
        box->setText("85,40");
        showWindow();
        other->setFocus();
        if (reached == std::string("click"))
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() / 2, box->height() / 2));
        else if (reached == std::string("Tab"))
            desktopKey(other, Qt::Key_Tab);
        else
            box->setFocus();
        ASSERT_TRUE(box->hasFocus());
        typeKeys(box, "9540");
        EXPECT_EQ(box->text(), "95,40");
        typeKeys(box, "<1");
        EXPECT_EQ(box->text(), "95,41") << "only the first character replaces";
    }
    EXPECT_TRUE(scripted.boxes.isEmpty());
}

// A message box comes up while the box has the focus, and the focus moves on before the window is
// active again: the box is told of no leaving, yet it leaves, and a click into it is an arrival.
TEST_F(MoneyBoxTest, TheFocusMovedBehindAMessageBoxIsALeaving)
{
    attachMoneyBox(box);
    box->setText("12,00");
    showWindow();
    box->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(back(), QColor(255, 255, 0));
    QDialog message;
    message.setObjectName("message");
    auto *ok = new QPushButton("OK", &message);
    message.show();
    QApplication::setActiveWindow(&message);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&message));
    ok->setFocus();
    other->setFocus(Qt::OtherFocusReason);
    ASSERT_FALSE(window->isActiveWindow());
    EXPECT_EQ(back(), QColor(255, 255, 0)) << "the box does not leave for the message box";
    message.hide();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ASSERT_TRUE(other->hasFocus());
    EXPECT_EQ(back(), QColor(255, 255, 255)) << "left when the window came back";

    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() / 2, box->height() / 2));
    ASSERT_TRUE(box->hasFocus());
    EXPECT_EQ(back(), QColor(255, 255, 0)) << "the click is an arrival";
    typeKeys(box, "500");
    EXPECT_EQ(box->text(), "5,00");
    desktopKey(box, Qt::Key_Tab);
    EXPECT_EQ(box->text(), "5,00");
    EXPECT_TRUE(scripted.boxes.isEmpty());
}

// "80,00" wholly selected by the treasurer, after the arrival's first key, and retyped as 8500 means
// 85,00: Ctrl+A arrives with the text "\x01" on the desktop, which the key filter must not eat.
TEST_F(MoneyBoxTest, TypingOverTheWholeTextSelectedReplacesIt)
{
    attachMoneyBox(box);
    showWindow();
    const std::vector<std::pair<const char *, std::function<void()>>> selections = {
        {"Ctrl+A", [this] { desktopKeyEvent(box, Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier); }},
        {"Shift+Home", [this] { desktopKeyEvent(box, Qt::Key_Home, QString(), Qt::ShiftModifier); }},
        {"menu or mouse", [this] { box->selectAll(); }},
    };
    for (const auto &[how, select] : selections) {
        SCOPED_TRACE(how);
        other->setFocus();
        box->setText("80,00");
        box->setFocus();
        desktopKeyEvent(box, Qt::Key_End, QString(), Qt::NoModifier);
        select();
        ASSERT_EQ(box->selectedText(), "80,00");
        typeKeys(box, "8500");
        EXPECT_EQ(box->text(), "85,00");
    }
    EXPECT_TRUE(scripted.boxes.isEmpty());
}

// Tab and Shift+Tab always move the focus, from a box with the key filter or without.
TEST_F(MoneyBoxTest, TabAndShiftTabLeaveTheBox)
{
    attachMoneyBox(box);
    box->setText("12,34");
    showWindow();
    box->setFocus();
    desktopKey(box, Qt::Key_Tab);
    EXPECT_TRUE(other->hasFocus());
    box->setFocus();
    desktopKey(box, Qt::Key_Backtab);
    EXPECT_TRUE(before->hasFocus());
    EXPECT_EQ(box->text(), "12,34");
}

TEST(MoneyBoxReading, HowABoxTextReadsAsAnAmount)
{
    const std::pair<const char *, const char *> cases[] = {
        {"12", "12,00"},         {"1234,5", "1.234,50"}, {"1.2345,6", "12.345,60"}, {",1", "0,10"},
        {"12,", "12,00"},        {" -5", "-5,00"},      {"1,005", "1,01"},         {"0", "0,00"},
        {"", ""},                {",", ","},            {"12a", "12a"},            {"1,2.3", "1,2.3"},
        {"1,2,3", "1,2,3"},      {"-", "-"},            {"5 ", "5 "},
    };
    for (const auto &[text, shown] : cases)
        EXPECT_EQ(withTwoDecimals(QString::fromUtf8(text)).toStdString(), shown) << text;
    EXPECT_FALSE(boxAmount(",").has_value());
    EXPECT_EQ(withOneDecimal("1234,5"), "1.234,5");
    EXPECT_EQ(withOneDecimal("1,25"), "1,3");
}

// Past the largest amount means a number past it either side of zero, however many digits it has
// (also more than the integer centavos hold); a text that is no number is never past it.
TEST(MoneyBoxReading, WhichTextsArePastTheLargestAmount)
{
    const std::pair<const char *, bool> cases[] = {
        {"9.999.999.999.999,99", false},  {"9999999999999,99", false},   {"10.000.000.000.000,00", true},
        {"9.999.999.999.999,995", true},  {"-10000000000000", true},     {"1.2345.678.901.234,5", true},
        {"123456789012345678901234567890", true}, {"12a345678901234567", false}, {"", false},
        {",", false},                     {"0,00", false},
    };
    for (const auto &[text, beyond] : cases)
        EXPECT_EQ(isBeyondLargest(QString::fromUtf8(text)), beyond) << text;
    EXPECT_TRUE(isBeyondLargest("1.000.000.000,00", Money::fromCentavos(99'999'999'999)));
    EXPECT_EQ(refusedAmountNotice("ABC", "Você deve informar o valor!"), "Você deve informar o valor!");
    EXPECT_EQ(beyondLargestNotice(Money::fromCentavos(99'999'999'999), "Côngruas"),
              "O valor de \"Côngruas\" ultrapassa o maior valor aceito:\r\nR$ 999.999.999,99.\r\nConfira o valor.");
}
}
