/*
 * Checks the side panel that BtnMais opens and BtnMenos or SaldoInicial closes: while it is shown
 * Frame6 takes the place of Frame3, and closing it brings Frame3 back with a cash/bank option
 * checked. The calculadora button starts BuildSettings::CalculatorProgram with no arguments. When
 * the scripted platform refuses to start programs, the window shows one error report that names
 * the program.
 */
#include "CashBookWindowFixture.h"

#include "BuildSettings.h"

namespace {

class SidePanelTest : public CashBookWindowTest {
protected:
    void SetUp() override
    {
        CashBookWindowTest::SetUp();
        // Every test starts from the book that openBook prepares, and its own open() then shows
        // the window on that book.
        openBook();
    }
};

TEST_F(SidePanelTest, ThePanelStandsOverTheCashBankChoiceAndKeepsIt)
{
    open();
    check("Option2");
    click("BtnMais");
    EXPECT_TRUE(shown("Frame6"));
    EXPECT_FALSE(shown("Frame3"));
    click("BtnMenos");
    EXPECT_FALSE(shown("Frame6"));
    EXPECT_TRUE(shown("Frame3"));
    // The option checked before the panel opened is still checked after the round trip.
    EXPECT_TRUE(checked("Option2"));
}

// However the side panel closes, the cash/bank choice it covered shows again, so the next entry
// never takes a choice the treasurer cannot see.
TEST_F(SidePanelTest, TheCashBankChoiceShowsAgainWhenThePanelCloses)
{
    open();
    click("BtnMais");
    click("SaldoInicial");
    EXPECT_FALSE(shown("Frame6"));
    EXPECT_TRUE(shown("Frame3"));
    // No choice was made before the panel opened, yet Option1 is checked once it closes.
    EXPECT_TRUE(checked("Option1"));
}

TEST_F(SidePanelTest, TheCalculatorStartsOrTheErrorReportSaysItCouldNot)
{
    open();
    click("calculadora");
    ASSERT_EQ(scripted.startedPrograms.size(), 1);
    EXPECT_EQ(scripted.startedPrograms[0].program, QString::fromUtf8(BuildSettings::CalculatorProgram));
    EXPECT_TRUE(scripted.startedPrograms[0].arguments.isEmpty());
    EXPECT_TRUE(scripted.boxes.isEmpty());

    // From here the scripted platform refuses to start any program, so the next click takes the
    // failure path.
    scripted.programsStart = false;
    click("calculadora");
    // The failure is reported under calculadora_Click, and the last message names the program that
    // could not start.
    EXPECT_EQ(procedures(), QStringList{"calculadora_Click"});
    EXPECT_TRUE(scripted.boxes.last().request.text.contains(QString::fromUtf8(BuildSettings::CalculatorProgram)));
}
}
