/*
 * Gives the register tests a database holding two congregations, plus helpers that write tithers,
 * tithes and cash entries straight into its tables. It also gives a window fixture that opens a
 * register window and drives its widgets by object name. Call open() before any widget helper,
 * because every helper looks up children of the window, which is null until then. TearDown
 * destroys the window before the database fixture tears down.
 */
#pragma once
// The people registers' tests: a database with the congregations "SEDE" and "VILA NOVA", and the
// register windows driven as the user drives them.
#include "church/ChurchTestSupport.h"
#include "common/ListView.h"
#include "common/MaskedBox.h"
#include "registers/PersonRegisterWindow.h"
#include "support/TestDatabase.h"

#include <QAbstractButton>
#include <QComboBox>

namespace registerstest {

class RegistersTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        // The base SetUp runs first so the database exists before SEDE and VILA NOVA are inserted
        // into TBCongregação.
        DatabaseTest::SetUp();
        for (const char *name : {"SEDE", "VILA NOVA"})
            exec(QStringLiteral("INSERT INTO \"TBCongregação\" (congregacao) VALUES (?)"), {QString::fromUtf8(name)});
    }

    // Reads the first value of the first row as a 64-bit integer; with a COUNT(*) query on an
    // empty table it returns 0.
    qint64 count(const QString &sql, const QVariantList &params = {}) { return scalar(sql, params).toLongLong(); }
    // Stores an active ('SIM') tither and returns the largest Codigo afterward, which is the new
    // tither's code as long as codes grow with each insert.
    qint64 insertTither(const QString &name, const QString &congregation)
    {
        exec(QStringLiteral("INSERT INTO TBDizimistas (Dizimista, congregacao, Ativo) VALUES (?, ?, 'SIM')"),
             {name, congregation});
        return scalar(QStringLiteral("SELECT MAX(Codigo) FROM TBDizimistas")).toLongLong();
    }
    void insertTithe(const QString &giver, const QString &congregation, const QString &valor)
    {
        // Writes one tithe with a fixed date, year and month, booked to "DIZIMOS " plus the
        // congregation, e.g. "DIZIMOS SEDE"; valor is passed as text.
        exec(QStringLiteral("INSERT INTO TBDizimos (Data, Dizimista, congregacao, conta, valor, ano, mes) "
                            "VALUES ('2026-12-06', ?, ?, ?, ?, '2026', 'DEZEMBRO')"),
             {giver, congregation, QStringLiteral("DIZIMOS ") + congregation, valor});
    }
    void insertEntry(const QString &conta, const QString &historico)
    {
        // Writes one cash-book row of '100,00' with tipo 'D' and origem 'DINHEIRO' on a fixed
        // date; only the account and the history vary.
        exec(QStringLiteral("INSERT INTO TBCaixa (Data, ano, mes, conta, Historico, valor, tipo, origem) "
                            "VALUES ('2026-12-07', '2026', 'DEZEMBRO', ?, ?, '100,00', 'D', 'DINHEIRO')"),
             {conta, historico});
    }
    // One column of a query's rows, in their order.
    QStringList column(const QString &sql, const QVariantList &params = {})
    {
        QStringList texts;
        for (const Row &row : rows(sql, params))
            texts << row.text(row.columns().value(0));
        return texts;
    }
};

// A register window opened as the main window opens it.
template <typename Window>
class RegisterWindowTest : public RegistersTest {
protected:
    void TearDown() override
    {
        // The window is destroyed first, while the database that the base TearDown removes still
        // exists.
        window.reset();
        RegistersTest::TearDown();
    }
    // Replaces any window already open; the unique_ptr deletes the previous one.
    void open() { window = churchtest::shown<Window>(); }

    // The template keyword is required because the window's type depends on the template
    // parameter; each lookup returns null when no child of that name and type exists.
    QWidget *control(const QString &name) { return window->template findChild<QWidget *>(name); }
    QComboBox *combo(const QString &name) { return window->template findChild<QComboBox *>(name); }
    MaskedBox *masked(const QString &name) { return window->template findChild<MaskedBox *>(name); }
    QAbstractButton *button(const QString &name) { return window->template findChild<QAbstractButton *>(name); }
    // Takes the first ListView under the window; no name is given.
    ListView *list() { return window->template findChild<ListView *>(); }
    // A real left click on the button's center, so its click handlers run as they do for a user.
    void click(const QString &name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    QString text(const QString &name) { return churchtest::textOf(control(name)); }
    void fill(const QString &name, const QString &value) { churchtest::fill(control(name), value); }

    // Clicks the list row whose column `column` reads `text`.
    void pick(const QString &text, int column = registers::ColNome)
    {
        // Scans rows top to bottom and clicks only the first whose text matches exactly; later
        // duplicates are never reached.
        for (int i = 0; i < list()->rowCount(); ++i) {
            ListItem *item = list()->topLevelItem(i);
            if (item->text(column) == text) {
                // The click lands in the viewport at the center of the row's rectangle, so the
                // view's own mouse handling does the selecting.
                QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualItemRect(item).center());
                return;
            }
        }
        // A non-fatal failure: the test goes on with whatever was picked before.
        ADD_FAILURE() << "not listed: " << text.toStdString();
    }
    QStringList listed(int column = registers::ColNome)
    {
        QStringList texts;
        for (int i = 0; i < list()->rowCount(); ++i)
            texts << list()->rowTexts(i).value(column);
        return texts;
    }
    bool inNewEntryMode()
    {
        // All four must hold: Cadastra enabled, Altera and Exclui disabled, and pickedCodigo()
        // converting to false.
        return button("Cadastra")->isEnabled() && !button("Altera")->isEnabled() && !button("Exclui")->isEnabled()
               && !window->pickedCodigo();
    }
    // Types a person in, address and telephone included, and presses Cadastrar.
    void registerTyped(const QString &name, const QString &congregation)
    {
        fill(QStringLiteral("CBNome"), name);
        fill(QStringLiteral("txtendereco"), QStringLiteral("rua são bento, 12"));
        // The telephone goes into the masked box as typed keystrokes rather than through fill.
        churchtest::enter(masked(QStringLiteral("txttelefone")));
        churchtest::typeKeys(QStringLiteral("1932324545"));
        fill(QStringLiteral("txtemail"), QStringLiteral("Ana@Igreja.org"));
        fill(QStringLiteral("CBLocal"), congregation);
        click(QStringLiteral("Cadastra"));
    }

    // Null until open(), and reset in TearDown.
    std::unique_ptr<Window> window;
};

} // namespace registerstest
