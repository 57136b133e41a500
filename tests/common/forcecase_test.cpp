/*
 * Checks that attachForceCase keeps a line edit or editable list in one letter case for typed
 * keys, pastes, text set by code and list items. The caret, selection, undo and inline completion
 * must keep working as in a plain box. Each test uses the window built in SetUp, with an
 * upper-case address box, a lower-case e-mail box and an upper-case editable list.
 */
#include "common/ForceCase.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace {

// QTest::keyClicks takes ASCII only; accented letters go in as the key with its text.
void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        // The key code comes from the upper-cased character, as Qt's letter key codes are
        // upper-case code points. The event text keeps the character as typed, so any case change
        // has to come from the box.
        const auto key = Qt::Key(c.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, widget, key, QString(c), Qt::NoModifier);
    }
}

// A window with the three kinds of box: a capitals text box, an e-mail box and a capitals list.
class ForceCaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.setObjectName(QStringLiteral("USRTeste"));
        auto *layout = new QVBoxLayout(&window);
        endereco = new QLineEdit(&window);
        endereco->setObjectName(QStringLiteral("txtendereco"));
        email = new QLineEdit(&window);
        email->setObjectName(QStringLiteral("txtemail"));
        nome = new QComboBox(&window);
        nome->setObjectName(QStringLiteral("CBNome"));
        // Editable so the list has a line edit for the forcing to act on.
        nome->setEditable(true);
        layout->addWidget(endereco);
        layout->addWidget(email);
        layout->addWidget(nome);
        attachForceCase(endereco, LetterCase::Upper);
        attachForceCase(email, LetterCase::Lower);
        attachForceCase(nome, LetterCase::Upper);
        window.show();
        // The list completes only in the active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Puts the box in a starting state, then types into it as the user would.
    static void typeInto(QLineEdit *edit, const QString &start, int caret, const QString &typed)
    {
        // The text is set before focusing, so it also passes through the forced case; the caret is
        // placed last because setText moves it to the end.
        edit->setText(start);
        edit->setFocus();
        edit->setCursorPosition(caret);
        typeText(edit, typed);
    }

    QDialog window;
    QLineEdit *endereco = nullptr;
    QLineEdit *email = nullptr;
    QComboBox *nome = nullptr;
};

struct TypedCase {
    const char *what;
    LetterCase letterCase;
    QString start;
    int caret;
    QString typed;
    QString shown;
    int caretAfter;
};

// caretAfter is the position right after the last character typed. For example, é typed at 4 into
// "RUA  12" gives "RUA É 12" with the caret at 5.
TEST_F(ForceCaseTest, TypedTextShowsInTheForcedCaseWithTheCaretAfterTheLastLetterTyped)
{
    const QList<TypedCase> cases = {
        {"accents and cedilla", LetterCase::Upper, "", 0, "joão da conceição", "JOÃO DA CONCEIÇÃO", 17},
        {"digits and punctuation kept", LetterCase::Upper, "", 0, "av. 7 de setembro, nº 10-b",
         "AV. 7 DE SETEMBRO, Nº 10-B", 26},
        {"letter typed in the middle", LetterCase::Upper, "RUA  12", 4, "é", "RUA É 12", 5},
        {"word typed in the middle", LetterCase::Upper, "SÃO PAULO", 4, "josé ", "SÃO JOSÉ PAULO", 9},
        {"e-mail in mixed case", LetterCase::Lower, "", 0, "Joao.Silva@Igreja.COM.BR", "joao.silva@igreja.com.br", 24},
        {"e-mail letter in the middle", LetterCase::Lower, "ana@x.com", 3, "B", "anab@x.com", 4},
    };
    for (const TypedCase &c : cases) {
        SCOPED_TRACE(c.what);
        QLineEdit *edit = c.letterCase == LetterCase::Upper ? endereco : email;
        typeInto(edit, c.start, c.caret, c.typed);
        EXPECT_EQ(edit->text(), c.shown);
        EXPECT_EQ(edit->cursorPosition(), c.caretAfter);
        EXPECT_FALSE(edit->hasSelectedText());
    }
}

TEST_F(ForceCaseTest, TypingOverASelectionReplacesItInCapitals)
{
    endereco->setText(QStringLiteral("RUA VELHA"));
    endereco->setFocus();
    // Selects the five letters of VELHA, which the typed word replaces; the caret then ends at 4
    // plus 4, which is 8.
    endereco->setSelection(4, 5);
    typeText(endereco, QStringLiteral("nova"));
    EXPECT_EQ(endereco->text(), QStringLiteral("RUA NOVA"));
    EXPECT_EQ(endereco->cursorPosition(), 8);
}

TEST_F(ForceCaseTest, UndoWorksWhileTheTypingIsAlreadyInTheForcedCase)
{
    typeInto(email, QStringLiteral("ana@x.com"), 3, QStringLiteral("b"));
    ASSERT_EQ(email->text(), QStringLiteral("anab@x.com"));
    // Ctrl+Z must restore the text from before the typed letter, so forcing the case must not
    // break the undo step.
    QTest::keyClick(email, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(email->text(), QStringLiteral("ana@x.com"));
}

TEST_F(ForceCaseTest, PastedMixedCaseTextTurnsIntoCapitalsAtOnce)
{
    QApplication::clipboard()->setText(QStringLiteral("São João do Açaí"));
    endereco->setText(QStringLiteral("RUA  50"));
    endereco->setFocus();
    endereco->setCursorPosition(4);
    QTest::keyClick(endereco, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(endereco->text(), QStringLiteral("RUA SÃO JOÃO DO AÇAÍ 50"));
    // The pasted text has 16 characters, so the caret ends at 4 plus 16, which is 20.
    EXPECT_EQ(endereco->cursorPosition(), 20);
    EXPECT_FALSE(endereco->hasSelectedText());
}

TEST_F(ForceCaseTest, TextSetByCodeComesOutInTheForcedCase)
{
    endereco->setText(QStringLiteral("praça da sé"));
    EXPECT_EQ(endereco->text(), QStringLiteral("PRAÇA DA SÉ"));
    EXPECT_FALSE(endereco->hasSelectedText());

    email->setText(QStringLiteral("Tesouraria@Igreja.Org.BR"));
    EXPECT_EQ(email->text(), QStringLiteral("tesouraria@igreja.org.br"));
}

TEST_F(ForceCaseTest, EditableListShowsEveryTextInCapitals)
{
    // The first item added to an empty list becomes its text.
    nome->addItem(QStringLiteral("igreja da graça"));
    EXPECT_EQ(nome->currentText(), QStringLiteral("IGREJA DA GRAÇA"));

    nome->addItem(QStringLiteral("Água Viva"));
    nome->setCurrentIndex(1);
    EXPECT_EQ(nome->currentText(), QStringLiteral("ÁGUA VIVA"));

    nome->setCurrentText(QStringLiteral("são joão"));
    EXPECT_EQ(nome->currentText(), QStringLiteral("SÃO JOÃO"));

    nome->setEditText(QStringLiteral("conceição"));
    EXPECT_EQ(nome->currentText(), QStringLiteral("CONCEIÇÃO"));

    // Emptied so the typed word is the whole text and the caret ends after its 4 letters.
    nome->setEditText(QString());
    nome->setFocus();
    typeText(nome, QStringLiteral("maçã"));
    EXPECT_EQ(nome->currentText(), QStringLiteral("MAÇÃ"));
    EXPECT_EQ(nome->lineEdit()->cursorPosition(), 4);
}

TEST_F(ForceCaseTest, InlineCompletionOfTheListKeepsWorking)
{
    // The completion selects the rest of the name; a forced caret would drop that selection and
    // the next letter typed would land in front of the completed rest ("JOOÃO").
    nome->addItems({QStringLiteral("JOÃO BATISTA"), QStringLiteral("MARIA")});
    nome->setEditText(QString());
    nome->setFocus();
    typeText(nome, QStringLiteral("jo"));
    EXPECT_EQ(nome->currentText(), QStringLiteral("JOÃO BATISTA"));
    // The completion leaves the untyped rest selected, so the next key replaces it.
    EXPECT_EQ(nome->lineEdit()->selectedText(), QStringLiteral("ÃO BATISTA"));
}

TEST_F(ForceCaseTest, EveryChangeTurnsTheBackgroundWhite)
{
    // Each control is made yellow first, so the white afterwards can only come from the typed
    // change.
    for (QWidget *control : {static_cast<QWidget *>(endereco), static_cast<QWidget *>(nome)}) {
        SCOPED_TRACE(control->objectName().toStdString());
        QPalette yellow = control->palette();
        yellow.setColor(QPalette::Base, Qt::yellow);
        control->setPalette(yellow);
        control->setFocus();
        typeText(control, QStringLiteral("x"));
        // For the list, the colour is read from its line edit, where the text is shown.
        QWidget *shown = control == nome ? static_cast<QWidget *>(nome->lineEdit()) : control;
        EXPECT_EQ(shown->palette().color(QPalette::Base), QColor(Qt::white));
    }
}

} // namespace
