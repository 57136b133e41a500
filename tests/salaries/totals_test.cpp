#include "SalariesFixture.h"

#include "payroll/PayrollAmounts.h"

#include <QPalette>

namespace {

struct TotalsCase {
    const char *name;
    QList<QPair<QString, QString>> typed; // box, text, in the order written
    QString figures;                      // gross / deductions / net / FGTS
};
// Named in the test list by its case, so that the list is the same at every run.
void PrintTo(const TotalsCase &c, std::ostream *os)
{
    *os << c.name;
}


class SalaryTotalsTest : public SalariesTest, public ::testing::WithParamInterface<TotalsCase> {};

TEST_P(SalaryTotalsTest, TheFiguresFollowTheBoxes)
{
    open();
    for (const auto &[name, value] : GetParam().typed)
        setText(name, value);
    EXPECT_EQ(figures(), GetParam().figures);
    EXPECT_TRUE(newBoxes().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SalaryTotalsTest,
    ::testing::Values(
        TotalsCase{"Salary", {{"txtCongruas", "1.000,00"}}, "1.000,00 / 0,00 / 1.000,00 / 80,00"},
        TotalsCase{"FgtsToTheCentavo", {{"txtCongruas", "1.234,56"}}, "1.234,56 / 0,00 / 1.234,56 / 98,76"},
        TotalsCase{"FgtsRounded", {{"txtCongruas", "0,07"}}, "0,07 / 0,00 / 0,07 / 0,01"},
        TotalsCase{"TypedForms", {{"txtCongruas", "1234,5"}, {"txtinss", "12"}}, "1.234,50 / 12,00 / 1.222,50 / 98,76"},
        TotalsCase{"ExactCentavos", {{"txtcombustivel", "0,10"}, {"txtmoradia", "0,20"}}, "0,30 / 0,00 / 0,30 / 0,00"},
        TotalsCase{"NegativeNet", {{"txtCongruas", "1.000,00"}, {"txtinss", "1.050,00"}},
                   "1.000,00 / 1.050,00 / -50,00 / 80,00"},
        // The salary and the advance each count at once, whatever the other holds.
        TotalsCase{"SalaryAfterAdvance", {{"txtantecipacao", "100,00"}, {"txtCongruas", "1.000,00"}},
                   "1.100,00 / 0,00 / 1.100,00 / 80,00"},
        TotalsCase{"AdvanceAfterSalary", {{"txtCongruas", "1.000,00"}, {"txtantecipacao", "50,00"}},
                   "1.050,00 / 0,00 / 1.050,00 / 80,00"},
        // The FGTS box is for information: typing into it changes no total, and the salary's next
        // change writes 8% over it.
        TotalsCase{"FgtsTyped", {{"txtCongruas", "1.000,00"}, {"txtfap", "500,00"}},
                   "1.000,00 / 0,00 / 1.000,00 / 500,00"},
        TotalsCase{"FgtsRewritten", {{"txtCongruas", "1.000,00"}, {"txtfap", "500,00"}, {"txtCongruas", "2.000,00"}},
                   "2.000,00 / 0,00 / 2.000,00 / 160,00"},
        TotalsCase{"EveryBox",
                   {{"txtCongruas", "1.500,00"},
                    {"txtantecipacao", "300,00"},
                    {"txtcombustivel", "120,00"},
                    {"txtdiapastor", "1.500,00"},
                    {"txtagua", "80,50"},
                    {"txtadicional", "500,00"},
                    {"txtmoradia", "400,00"},
                    {"txtoutrasreceitas", "10,00"},
                    {"txtadiantamentos", "300,00"},
                    {"txtsaude", "150,00"},
                    {"txtparticipacao", "25,00"},
                    {"txtimposto", "90,10"},
                    {"txtinss", "165,00"},
                    {"txtDizimos", "441,00"},
                    {"txtemprestimos", "100,00"},
                    {"txtoutros", "5,00"}},
                   "4.410,50 / 1.276,10 / 3.134,40 / 120,00"}),
    [](const auto &info) { return std::string(info.param.name); });

// An empty box counts as nothing and shows "0,00" once the next figure is summed.
TEST_F(SalariesTest, AnEmptyBoxReadsAsZeroAfterTheNextSum)
{
    open();
    setText("txtsaude", "");
    setText("txtcombustivel", "");
    EXPECT_EQ(text("txtsaude"), "");
    setText("txtinss", "10,00");
    EXPECT_EQ(text("txtsaude"), "0,00");
    EXPECT_EQ(text("txtcombustivel"), "0,00");
    EXPECT_EQ(figures(), "0,00 / 10,00 / -10,00 / 0,00");
    EXPECT_TRUE(newBoxes().isEmpty());
}

// A text that is no amount counts as nothing in its sum and marks its box (colour and tip) while the
// other figures follow the keys: no message box interrupts the typing.
TEST_F(SalariesTest, ABoxThatIsNoAmountIsMarkedAndCountsAsNothing)
{
    struct Case {
        const char *bad;
        const char *text;
        const char *next;
        QString caption;
        QString figures;
    };
    for (const Case &c : {Case{"txtinss", "ABC", "txtcombustivel", "INSS", "1.005,00 / 0,00 / 1.005,00 / 80,00"},
                          Case{"txtadicional", ",", "txtinss", "Adicional de férias", "1.000,00 / 5,00 / 995,00 / 80,00"},
                          Case{"txtsaude", "-1,00", "txtagua", "Plano de Saúde", "1.005,00 / 0,00 / 1.005,00 / 80,00"},
                          Case{"txtCongruas", "1.000,00X", "txtagua", "Salário", "5,00 / 0,00 / 5,00 / 80,00"}}) {
        SCOPED_TRACE(c.bad);
        open();
        setText("txtCongruas", "1.000,00");
        setText(c.bad, c.text);
        setText(c.next, "5,00");
        EXPECT_TRUE(newBoxes().isEmpty());
        EXPECT_EQ(figures(), c.figures);
        EXPECT_EQ(text(c.bad), c.text);
        QLineEdit *bad = window->findChild<QLineEdit *>(c.bad);
        EXPECT_EQ(bad->palette().color(QPalette::Base), QColor(255, 200, 200));
        EXPECT_EQ(bad->toolTip(), payroll::NotAnAmount.arg(c.caption));
        setText(c.bad, "0,00");
        EXPECT_EQ(bad->palette().color(QPalette::Base), QColor(255, 255, 255));
        EXPECT_NE(bad->toolTip(), payroll::NotAnAmount.arg(c.caption)) << "its own tip again";
    }
}

} // namespace
