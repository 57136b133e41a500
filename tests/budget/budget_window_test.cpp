/*
 * Drives the annual budget window through its fixture. addLine seeds stored lines, open() shows
 * the window, and pickYear, typeInto and budgetLine act on it; budgetLine submits a year, an
 * account and an amount. The helpers box, edit, text, list and listColumn read widgets by object
 * name. Stored rows are read back through stored() and line(). Every message box the window raises
 * is recorded in scripted.boxes, and lastBox() returns the text of the latest one.
 */
#include "BudgetFixture.h"

#include "budget/BudgetRules.h"
#include "support/QtPrinters.h"

#include <QTest>

using namespace budget;
using budgettest::BudgetTest;

namespace {

// Adds nothing to BudgetTest; it only gives these tests their own suite name.
class BudgetWindowTest : public BudgetTest {};

TEST_F(BudgetWindowTest, OpensOnTheCurrentYearWithItsLinesAndTotals)
{
    // Two lines of 2026, a receipt (C) and an expense (D), so both totals and their difference can
    // be checked; the 2025 line stays out of view until pickYear below.
    addLine(QStringLiteral("ÁGUA SEDE"), "2026", "D", "1.500,50", budgettest::Concessionarias);
    addLine(QStringLiteral("DIZIMOS SEDE"), "2026", "C", "1000", budgettest::Receitas);
    addLine(QStringLiteral("OFERTAS SEDE"), "2025", "C", "7,00");
    open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Orçamento Anual"));
    EXPECT_EQ(box("CBAno")->currentText(), QStringLiteral("2026"));
    // The list puts DIZIMOS SEDE before ÁGUA SEDE, which is not the account box's order checked
    // further down.
    EXPECT_EQ(listColumn(3), (QStringList{"DIZIMOS SEDE", "ÁGUA SEDE"}));
    // The bare stored 1000 is shown as 1.000,00: a dot for thousands and a comma with two
    // decimals.
    EXPECT_EQ(listColumn(4), (QStringList{"1.000,00", "1.500,50"}));
    // Collects the header texts of visible columns only, so hidden columns, whatever they hold,
    // don't count.
    QStringList shown;
    for (int c = 0; c < list()->columnCount(); ++c)
        if (!list()->isColumnHidden(c))
            shown << list()->headerItem()->text(c);
    EXPECT_EQ(shown, (QStringList{"ANO", "CONTA", "VALOR", "TIPO"}));
    EXPECT_EQ(text("txtReceitas"), QStringLiteral("1.000,00"));
    EXPECT_EQ(text("txtDespesas"), QStringLiteral("1.500,50"));
    // The result is receipts less expenses: 1.000,00 − 1.500,50 = -500,50.
    EXPECT_EQ(text("txtresultado"), QStringLiteral("-500,50"));
    EXPECT_TRUE(edit("txtresultado")->isReadOnly());
    EXPECT_TRUE(edit("txtresultado")->isEnabled()) << "a total is shown in normal contrast";
    // A nonzero result gets this light-yellow base; in the empty-year test, where the result is
    // 0,00, the base is different.
    EXPECT_EQ(edit("txtresultado")->palette().color(QPalette::Base), QColor(255, 255, 192));
    // With no line selected, storing a new line is the only action offered.
    EXPECT_FALSE(button("Altera")->isEnabled());
    EXPECT_FALSE(button("Exclui")->isEnabled());
    EXPECT_TRUE(button("Cadastra")->isEnabled());
    // Every account, in name order; every year of the lookup.
    EXPECT_EQ(itemsOf(box("CBNome")).first(), QStringLiteral("ÁGUA SEDE"));
    // SALDO ANO ANTERIOR has no budget line here, so the box is filled from the accounts, not from
    // the listed lines.
    EXPECT_TRUE(itemsOf(box("CBNome")).contains(QStringLiteral("SALDO ANO ANTERIOR")));
    EXPECT_TRUE(itemsOf(box("CBAno")).contains(QStringLiteral("2026")));

    // Changing year reloads the list and totals: 2025 holds only the 7,00 receipt, so the result
    // is 7,00 − 0,00.
    pickYear(QStringLiteral("2025"));
    EXPECT_EQ(listColumn(3), QStringList{"OFERTAS SEDE"});
    EXPECT_EQ(text("txtresultado"), QStringLiteral("7,00"));
    // Closing with totals that differ (7,00 against 0,00) raises TotalsDiffer with the critical
    // icon; the next test closes with both at zero and gets no box.
    window->close();
    EXPECT_EQ(lastBox(), Messages::TotalsDiffer);
    EXPECT_EQ(scripted.boxes.last().request.icon, MsgIcon::Critical);
}

TEST_F(BudgetWindowTest, AnEmptyYearShowsZerosAndClosesSilently)
{
    open();
    EXPECT_EQ(list()->rowCount(), 0);
    for (const char *name : {"txtReceitas", "txtDespesas", "txtresultado"})
        EXPECT_EQ(text(name), QStringLiteral("0,00")) << name;
    EXPECT_NE(edit("txtresultado")->palette().color(QPalette::Base), QColor(255, 255, 192));
    window->close();
    // Equal zero totals let the window close without any message.
    EXPECT_TRUE(scripted.boxes.isEmpty());
}

TEST_F(BudgetWindowTest, OrcarStoresTheLineWithTheAccountsColumns)
{
    open();
    // 2027 has no lines, so the new line is the only one listed afterwards.
    box("CBAno")->setEditText(QStringLiteral("2027"));
    // Typed in lower case, the name is matched to the DIZIMOS SEDE account and shown in capitals.
    typeInto(box("CBNome"), QStringLiteral("dizimos sede"));
    EXPECT_EQ(box("CBNome")->currentText(), QStringLiteral("DIZIMOS SEDE"));
    edit("txtvalor")->setFocus();
    // Digits fill the amount from the cents: 123456 becomes 1.234,56.
    QTest::keyClicks(edit("txtvalor"), QStringLiteral("123456"));
    EXPECT_EQ(text("txtvalor"), QStringLiteral("1.234,56"));
    button("Cadastra")->click();
    EXPECT_EQ(lastBox(), QStringLiteral("Valor orçado para DIZIMOS SEDE lançado com sucesso."));
    // tipo, vinculo, ID, subconta and Classificacao are not typed on the form; they come with the
    // chosen account, and the amount is kept in its displayed form.
    const Row r = line("2027", "DIZIMOS SEDE");
    EXPECT_EQ(r["tipo"], "C");
    EXPECT_EQ(r["valor"], "1.234,56");
    // Data is 2026-12-15 although the line is for 2027, so it is not built from the year field.
    EXPECT_EQ(r["Data"], "2026-12-15");
    EXPECT_EQ(r["vinculo"], "SEDE");
    EXPECT_EQ(r["ID"], "D");
    EXPECT_EQ(r["subconta"], budgettest::Receitas);
    EXPECT_EQ(r["Classificacao"], "DIZIMOS");
    EXPECT_EQ(listColumn(3), QStringList{"DIZIMOS SEDE"});
    EXPECT_EQ(text("txtReceitas"), QStringLiteral("1.234,56"));
    // A successful store empties account, amount and classification, ready for the next line.
    EXPECT_TRUE(box("CBNome")->currentText().isEmpty());
    EXPECT_TRUE(text("txtvalor").isEmpty());
    EXPECT_TRUE(text("txtclassificacao").isEmpty());

    // A zero amount is accepted, unlike an empty one in the refusal test below.
    budgetLine("2027", QStringLiteral("ÁGUA SEDE"), QStringLiteral("0,00"));
    EXPECT_EQ(line("2027", "ÁGUA SEDE")["valor"], "0,00");
    EXPECT_EQ(line("2027", "ÁGUA SEDE")["ID"], "") << "an account without a kind code";
    // The same account may be budgeted again in another year, and a name holding an apostrophe is
    // stored like any other; four lines result.
    budgetLine("2028", QStringLiteral("DIZIMOS SEDE"), QStringLiteral("5,00"));
    budgetLine("2028", QStringLiteral("LUZ D'ÁGUA SEDE"), QStringLiteral("7,00"));
    EXPECT_EQ(stored().size(), 4) << "the same account in another year is a line of its own";
    EXPECT_EQ(line("2028", "LUZ D'ÁGUA SEDE")["subconta"], budgettest::Concessionarias);
    // Cadastra stays enabled after each store.
    EXPECT_TRUE(button("Cadastra")->isEnabled());
}

TEST_F(BudgetWindowTest, ASecondAmountForTheSameYearAndAccountIsRefused)
{
    // The existing amount is stored bare, as 1500.
    addLine(QStringLiteral("DIZIMOS SEDE"), "2026", "C", "1500");
    open();
    budgetLine("2026", QStringLiteral("DIZIMOS SEDE"), QStringLiteral("9,00"));
    // The refusal quotes the existing amount formatted as R$ 1.500,00 and points to changing it
    // instead.
    EXPECT_EQ(lastBox(), QStringLiteral("Já existe um valor orçado de R$ 1.500,00 para esta Conta.\r\n"
                                        "Você não pode fazer um novo lançamento, mas poderá alterar o valor orçado.\r\n"
                                        "Selecione o valor já orçado e utilize-se do botão alterar"));
    EXPECT_EQ(scripted.boxes.last().request.icon, MsgIcon::Exclamation);
    // The existing row keeps its raw 1500.
    EXPECT_EQ(stored(), QStringList{"2026|DIZIMOS SEDE|C|1500"});
    // Unlike the validation refusals of the next test, which keep what was typed, this refusal
    // clears the account and the amount.
    EXPECT_TRUE(box("CBNome")->currentText().isEmpty());
    EXPECT_EQ(box("CBNome")->currentIndex(), -1);
    EXPECT_TRUE(text("txtvalor").isEmpty());
    // The refusal is per year and account: another account of 2026 is still stored.
    budgetLine("2026", QStringLiteral("OFERTAS SEDE"), QStringLiteral("9,00"));
    EXPECT_EQ(stored().size(), 2);
}

TEST_F(BudgetWindowTest, RefusalsKeepWhatWasEnteredAndStoreNothing)
{
    open();
    struct Case {
        QString ano, conta, valor, message, focus;
    };
    // Each case breaks one field: an empty or two-digit year, an empty or unlisted account, an
    // empty amount or one with several commas. The message names that field and focus moves to it.
    const QList<Case> cases = {
        {"", "DIZIMOS SEDE", "1,00", Messages::NoYear, "CBAno"},
        {"26", "DIZIMOS SEDE", "1,00", Messages::NoYear, "CBAno"},
        {"2026", "", "1,00", Messages::NoAccount, "CBNome"},
        {"2026", "DIZIMOS", "1,00", Messages::TypedAccount, "CBNome"},
        {"2026", "DIZIMOS SEDE", "", Messages::NoAmount, "txtvalor"},
        {"2026", "DIZIMOS SEDE", "1,2,3", Messages::NoAmount, "txtvalor"},
    };
    for (const Case &c : cases) {
        budgetLine(c.ano, c.conta, c.valor);
        EXPECT_EQ(lastBox(), c.message) << c.ano.toStdString() << c.conta.toStdString() << c.valor.toStdString();
        EXPECT_EQ(scripted.boxes.last().request.icon, MsgIcon::Critical);
        ASSERT_TRUE(window->focusWidget());
        EXPECT_EQ(window->focusWidget()->objectName(), c.focus);
        // The typed account stays in the box after each refusal.
        EXPECT_EQ(box("CBNome")->currentText(), c.conta);
    }
    EXPECT_TRUE(stored().isEmpty());
}

TEST_F(BudgetWindowTest, ANameTypedAfterAPickIsNotTakenForThePickedAccount)
{
    open();
    // Picking an account fills its classification.
    pickText(box("CBNome"), QStringLiteral("ÁGUA SEDE"));
    EXPECT_EQ(text("txtclassificacao"), QStringLiteral("CAUSAS LOCAIS"));
    // Editing the name after the pick, even to a prefix of it, clears classification and subconta,
    // so the earlier pick no longer counts.
    typeInto(box("CBNome"), QStringLiteral("ÁGUA SED"));
    EXPECT_TRUE(text("txtclassificacao").isEmpty());
    EXPECT_TRUE(text("subconta").isEmpty());
    edit("txtvalor")->setText(QStringLiteral("1,00"));
    // The typed name matches no listed account, so storing is refused as TypedAccount.
    button("Cadastra")->click();
    EXPECT_EQ(lastBox(), Messages::TypedAccount);
    EXPECT_TRUE(stored().isEmpty());
}

} // namespace
