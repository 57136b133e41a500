/*
 * Drives the advances ledger window through its Lança and Altera buttons and checks what reaches
 * TBAdiantamentos and the name register TBCreditados. A name joins the register only through a
 * successful new entry; a failed write or a change leaves the register as it was.
 */
#include "LedgerFixture.h"

namespace {

class AdvancesWindowTest : public LedgerTest {};

TEST_F(AdvancesWindowTest, LancarRegistersANewNameOnceAndKeepsTheHistory)
{
    openAdvances();
    EXPECT_EQ(window->windowTitle(), "Adiantamentos a terceiros");
    EXPECT_EQ(list()->objectName(), "LstAdiantamentos");
    // The first refusal comes with nothing filled in; the second needs a name and a value already
    // given, which shows the checks run one at a time, in order.
    click("Lança");
    EXPECT_EQ(newBoxes(), QStringList{"Você precisa definir a conta."});
    typeName("joão d'ávila");
    setText("txtValor", "250");
    click("Lança");
    EXPECT_EQ(newBoxes(), QStringList{"Você precisa definir se o lançamento será a débito ou a crédito."});

    setText("txtHistorico", "adiantamento de viagem");
    // The history box turns its text to upper case as it is set, so the history is stored in upper
    // case.
    EXPECT_EQ(text("txtHistorico"), "ADIANTAMENTO DE VIAGEM");
    check("Option2");
    click("Lança");
    EXPECT_EQ(newBoxes(), QStringList{"Valor lançado com sucesso."});
    EXPECT_TRUE(text("txtHistorico").isEmpty());
    // The newly registered name is in the combo right after the entry, without reopening the
    // window.
    EXPECT_EQ(get<QComboBox>("CBNome")->itemText(0), "JOÃO D'ÁVILA") << "the name is offered at once";

    choose("JOÃO D'ÁVILA");
    setText("txtValor", "100,00");
    check("Option1");
    click("Lança");
    // The second entry reuses the registered name, so the register still holds a single row.
    EXPECT_EQ(scalar("SELECT count(*) FROM TBCreditados").toInt(), 1);
    const QStringList rows = stored("TBAdiantamentos");
    ASSERT_EQ(rows.size(), 2);
    // section(u'|', 1) drops the Codigo; amounts are stored with two decimals, so 250 becomes
    // 250,00.
    EXPECT_EQ(rows[0].section(u'|', 1), QStringLiteral("2026-12-15|JOÃO D'ÁVILA|ADIANTAMENTO DE VIAGEM|250,00|D"));
    EXPECT_EQ(rows[1].section(u'|', 1), QStringLiteral("2026-12-15|JOÃO D'ÁVILA||100,00|C"));
    // The balance is credits minus debits: 100,00 - 250,00 = -150,00.
    EXPECT_EQ(text("txtsaldo"), "-150,00");

    choose("JOÃO D'ÁVILA");
    // Choosing the name with an apostrophe lists both of its rows, so the quote does not break the
    // name filter.
    EXPECT_EQ(list()->rowCount(), 2) << "a name with an apostrophe lists its rows";
}

TEST_F(AdvancesWindowTest, AFailedEntryRegistersNoName)
{
    openAdvances();
    typeName("MARIA");
    setText("txtValor", "10,00");
    check("Option1");
    FaultInjection::failWritesTo("TBAdiantamentos");
    // The failure is reported under Lança_Click and neither table gains a row, so registering the
    // name and writing the entry succeed or fail together.
    click("Lança");
    FaultInjection::reset();
    EXPECT_EQ(reportedProcedure(), "Lança_Click");
    EXPECT_FALSE(scripted.boxTexts().contains(QString("Valor lançado com sucesso.")));
    EXPECT_EQ(scalar("SELECT count(*) FROM TBCreditados").toInt(), 0);
    EXPECT_TRUE(stored("TBAdiantamentos").isEmpty());
    EXPECT_EQ(name(), "MARIA") << "the boxes stay as they were";
}

TEST_F(AdvancesWindowTest, AChangeKeepsItsHistoryBoxAndRegistersNoName)
{
    const qint64 row = addRow("TBAdiantamentos", "2024-05-02", "MARIA", "10,00", "C", "VELHO");
    openAdvances();
    pickRow(row);
    EXPECT_EQ(text("txtHistorico"), "VELHO");
    typeName("JOSÉ");
    setText("txtHistorico", "NOVO");
    // Altera stores the new name JOSÉ on the row but, unlike Lança, does not add it to the
    // register.
    click("Altera");
    EXPECT_EQ(newBoxes(), QStringList{"Lançamento alterado com sucesso."});
    const QStringList rows = stored("TBAdiantamentos");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].section(u'|', 1), "2024-05-02|JOSÉ|NOVO|10,00|C");
    EXPECT_EQ(scalar("SELECT count(*) FROM TBCreditados").toInt(), 0);
}

} // namespace
