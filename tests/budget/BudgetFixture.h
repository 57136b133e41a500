/*
 * Shared fixture for the budget tests, built on the accounts fixture: SetUp adds the head church
 * and the four accounts, addLine writes budget lines straight into TBOrcamento, and stored and
 * line read them back. The control helpers find the budget window's widgets by object name and all
 * dereference window, so open must run before any of them; each open call replaces the previous
 * window. TearDown destroys the window before the accounts fixture tears down.
 */
#pragma once
// The budget tests' chart: the head church with two receipt and two expense accounts, budget lines
// seeded by SQL, and shorthands to drive the budget window by its controls' names.
#include "accounts/AccountsFixture.h"
#include "budget/USROrcamento_Anual.h"
#include "common/ListView.h"

#include <QHeaderView>
#include <QLineEdit>

#include <memory>

namespace budgettest {

// Class names the accounts are filed under; tests compare a line's stored subconta against them.
inline const QString Receitas = QStringLiteral("RECEITAS SEDE");
inline const QString Concessionarias = QStringLiteral("CONCESSIONÁRIAS SEDE");

class BudgetTest : public AccountsTest {
protected:
    void SetUp() override
    {
        AccountsTest::SetUp();
        addCongregation(QStringLiteral("SEDE"));
        // The fifth argument becomes the account's ID; the change tests expect D for this account
        // and O for OFERTAS SEDE to be copied onto a changed line.
        addAccount(QStringLiteral("DIZIMOS SEDE"), "C", Receitas, "DIZIMOS", "D");
        addAccount(QStringLiteral("OFERTAS SEDE"), "C", Receitas, "DIZIMOS", "O");
        addAccount(QStringLiteral("ÁGUA SEDE"), "D", Concessionarias, "CAUSAS LOCAIS");
        addAccount(QStringLiteral("LUZ D'ÁGUA SEDE"), "D", Concessionarias, "CAUSAS LOCAIS");
    }
    void TearDown() override
    {
        window.reset();
        AccountsTest::TearDown();
    }

    qint64 addLine(const QString &conta, const QString &ano, const QString &tipo, const QString &valor,
                   const QString &subconta = QString())
    {
        // Lines are seeded with SQL, bypassing the window's checks, so tests can store lines the
        // window would refuse, such as the amount "dez reais".
        exec(QStringLiteral("INSERT INTO TBOrcamento (conta, ano, tipo, valor, Data, subconta) "
                            "VALUES (?, ?, ?, ?, '2026-01-02', ?)"),
             {conta, ano, tipo, valor, subconta});
        // Returns the new row's id, which the tests compare with the line's Codigo.
        return scalar(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
    }
    // The stored lines as "ano|conta|tipo|valor", in key order.
    QStringList stored()
    {
        QStringList lines;
        // Ordering by Codigo gives the lines in the order they were written.
        for (const Row &r : rows(QStringLiteral("SELECT * FROM TBOrcamento ORDER BY Codigo")))
            lines << QStringList{r["ano"], r["conta"], r["tipo"], r["valor"]}.join(u'|');
        return lines;
    }
    Row line(const QString &ano, const QString &conta)
    {
        const Rows found = rows(QStringLiteral("SELECT * FROM TBOrcamento WHERE ano = ? AND conta = ?"), {ano, conta});
        // An empty Row when the year has no line for that account.
        return found.isEmpty() ? Row() : found.first();
    }

    USROrcamento_Anual &open()
    {
        // Assigning a new window destroys the one a previous open made.
        window = std::make_unique<USROrcamento_Anual>();
        return *window;
    }
    QComboBox *box(const QString &name) { return control<QComboBox>(*window, name); }
    QLineEdit *edit(const QString &name) { return control<QLineEdit>(*window, name); }
    QAbstractButton *button(const QString &name) { return control<QAbstractButton>(*window, name); }
    ListView *list() { return control<ListView>(*window, QStringLiteral("LstOrcamento")); }
    QString text(const QString &name) { return edit(name)->text(); }
    QStringList listColumn(int column)
    {
        QStringList texts;
        for (int row = 0; row < list()->rowCount(); ++row)
            texts << list()->rowTexts(row)[column];
        return texts;
    }
    // Emits the header's click signal directly, so the list's sort reacts without the window being
    // shown.
    void clickHeader(int column) { Q_EMIT list()->header()->sectionClicked(column); }
    void pickRow(const QString &conta)
    {
        for (int row = 0; row < list()->rowCount(); ++row) {
            ListItem *item = list()->topLevelItem(row);
            // Column 3 holds the account name.
            if (item->text(3) == conta) {
                list()->setCurrentItem(item);
                // Sets the current item and also emits the click, so whatever the window does on a
                // row click runs as it would for the user.
                Q_EMIT list()->itemClicked(item, 3);
                return;
            }
        }
        // The failure is recorded but the test goes on, with nothing picked.
        ADD_FAILURE() << "no row " << conta.toStdString();
    }
    void pickYear(const QString &ano) { pickText(box("CBAno"), ano); }
    // Year, account and amount as the user gives them, then "Orçar".
    void budgetLine(const QString &ano, const QString &conta, const QString &valor)
    {
        // The account is typed key by key while the year is just set.
        box("CBAno")->setEditText(ano);
        typeInto(box("CBNome"), conta);
        edit("txtvalor")->setText(valor);
        button("Cadastra")->click();
    }
    // Empty when no message box has been shown yet.
    QString lastBox() const { return scripted.boxes.isEmpty() ? QString() : scripted.boxes.last().request.text; }

    std::unique_ptr<USROrcamento_Anual> window;
};

} // namespace budgettest
