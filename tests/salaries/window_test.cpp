#include "SalariesFixture.h"

#include "db/FaultInjection.h"
#include "payroll/PayrollAmounts.h"
#include "payroll/SalaryPosting.h"
#include "payroll/StipendPayments.h"
#include "support/DesktopKeys.h"

#include <QApplication>

namespace {

const QString Posted = "Lançamento efetuado com sucesso.";

class SalaryWindowTest : public SalariesTest {
protected:
    void SetUp() override
    {
        SalariesTest::SetUp();
        addEmployee("MARIA SOUZA", "SEDE");
        addEmployee("ANDRÉ", "MONTE SIÃO");
    }
    void TearDown() override
    {
        FaultInjection::reset();
        SalariesTest::TearDown();
    }
    // A month's pay as the treasurer enters it: a salary, an advance, the thirteenth, INSS and a tithe.
    void enterPayment()
    {
        setName("MARIA SOUZA");
        setDate(QDate(2024, 5, 6));
        check("OptDinheiro");
        setText("txtCongruas", "2.000,00");
        setText("txtantecipacao", "200,00");
        setText("txtdiapastor", "1.000,00");
        setText("txtinss", "180,00");
        setText("txtDizimos", "320,00");
    }
    QStringList amountTexts()
    {
        QStringList out;
        for (int b = 0; b < payroll::BoxCount; ++b)
            out << text(payroll::boxName(payroll::Box(b)));
        return out;
    }
};

TEST_F(SalaryWindowTest, OpensWithEveryEmployeeListedAlphabeticallyAndEveryBoxAtZero)
{
    addEmployee("ANDRÉ", "SEDE");
    addEmployee(QVariant(), "SEDE");
    addEmployee("beatriz", "SEDE");
    open();
    auto *names = get<QComboBox>("CBNome");
    QStringList listed;
    for (int i = 0; i < names->count(); ++i)
        listed << names->itemText(i);
    EXPECT_EQ(listed, (QStringList{"", "ANDRÉ", "ANDRÉ", "beatriz", "MARIA SOUZA"}));
    EXPECT_EQ(names->currentText(), "");
    for (const QString &t : amountTexts())
        EXPECT_EQ(t, "0,00");
    EXPECT_EQ(figures(), "0,00 / 0,00 / 0,00 / 0,00");
    EXPECT_FALSE(get<QRadioButton>("OptBanco")->isChecked());
    EXPECT_FALSE(get<QRadioButton>("OptDinheiro")->isChecked());
    EXPECT_FALSE(get<QWidget>("altera")->isEnabled());
    EXPECT_FALSE(get<QWidget>("eclui")->isEnabled());
    for (const char *total : {"txtvlrbruto", "txtdescontos", "txtliquido"}) {
        EXPECT_TRUE(box(total)->isReadOnly()) << total;
        EXPECT_EQ(box(total)->focusPolicy(), Qt::NoFocus) << total;
    }
    EXPECT_EQ(window->windowTitle(), "Salários");
    EXPECT_LE(window->width(), 1366);
    EXPECT_LE(window->height(), 768);
    EXPECT_TRUE(newBoxes().isEmpty());
}

TEST_F(SalaryWindowTest, TabVisitsTheBoxesInTheWindowsOrderAndComesBackToTheName)
{
    open();
    window->show();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const auto focused = [] {
        QWidget *w = QApplication::focusWidget();
        // The name box's focus rests on its line edit.
        return qobject_cast<QComboBox *>(w->parentWidget()) ? w->parentWidget()->objectName() : w->objectName();
    };
    QStringList visited{focused()};
    for (int i = 0; i < 40 && (visited.size() == 1 || visited.last() != "CBNome"); ++i) {
        desktopKey(QApplication::focusWidget(), Qt::Key_Tab);
        // The date picker's Tab first walks its day, month and year.
        if (focused() != visited.last())
            visited << focused();
    }
    EXPECT_EQ(visited.join(' '),
              "CBNome txtantecipacao txtemprestimos txtfap txtCongruas txtcombustivel txtdiapastor txtadicional "
              "txtadiantamentos txtsaude txtimposto txtinss txtDizimos txtagua txtmoradia txtoutros txtparticipacao "
              "txtoutrasreceitas ChaLimpar volta Grava CBAno DTPData OptBanco CBNome");
}

// The boxes have no key filter: any character gets in, with no length limit (an earlier version
// filtered them as "Valor" is filtered); Enter formats in place and keeps the focus.
TEST_F(SalaryWindowTest, AmountBoxesTakeAnyCharacterAndEnterFormatsInPlace)
{
    open();
    window->show();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QLineEdit *inss = box("txtinss");
    inss->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(inss->text(), "");
    QTest::keyClicks(inss, "ABC,-");
    EXPECT_EQ(inss->text(), "ABC,-");
    inss->clear();
    QTest::keyClicks(inss, "12345678901234567");
    EXPECT_EQ(inss->text(), "12345678901234567");
    desktopKey(inss, Qt::Key_Return);
    EXPECT_EQ(inss->text(), "12.345.678.901.234.567,00");
    inss->setText("1234,5");
    desktopKey(inss, Qt::Key_Return);
    EXPECT_EQ(inss->text(), "1.234,50");
    EXPECT_EQ(QApplication::focusWidget(), inss);
    EXPECT_EQ(text("txtdescontos"), "1.234,50");
    inss->setText("1.2.3A");
    desktopKey(inss, Qt::Key_Tab);
    EXPECT_EQ(inss->text(), "1.2.3A") << "no amount: left as it is";
}

// A month's pay posted from the window: every row on the employee's own accounts, the success
// message after the write, then the name and the amounts cleared while the date and the origin stay.
TEST_F(SalaryWindowTest, LancarPostsThePaymentAndClearsTheNameAndTheAmounts)
{
    open();
    enterPayment();
    EXPECT_EQ(figures(), "3.200,00 / 500,00 / 2.700,00 / 160,00");
    newBoxes();
    click("Grava");
    EXPECT_EQ(newBoxes(), QStringList{Posted});
    EXPECT_EQ(scripted.boxes.last().request.icon, MsgIcon::Information);
    EXPECT_EQ(cashRows(),
              (QStringList{"2024-05-06|2024|MAIO|SALÁRIOS MARIA SOUZA|SALÁRIOS MARIA SOUZA|2.000,00|D|SALÁRIOS SEDE||"
                           "DINHEIRO|",
                           "2024-05-06|2024|MAIO|ADIANTAMENTO SALARIAL MARIA SOUZA|ANTECIPAÇÃO SALÁRIO MARIA SOUZA|"
                           "200,00|D|OUTRAS DESPESAS SEDE||DINHEIRO|",
                           "2024-05-06|2024|MAIO|13º SALÁRIO  MARIA SOUZA|13º SALÁRIO  MARIA SOUZA|1.000,00|D|"
                           "SALÁRIOS SEDE||DINHEIRO|",
                           "2024-05-06|2024|MAIO|RECUPERAÇÃO INSS, IRPF, PLANO DE SAÚDE MARIA SOUZA|"
                           "RECUPERAÇÃO INSS, IRPF, PLANO DE SAÚDE MARIA SOUZA|180,00|C|OUTRAS RECEITAS|"
                           "RECUPERAÇÃO DE DESPESAS|DINHEIRO|"}));
    EXPECT_EQ(titheRows(), QStringList{"2024-05-06|MARIA SOUZA|SEDE|RECEITAS DIZIMÁVEIS SEDE|DIZIMOS SEDE|320,00|2024|"
                                       "MAIO|D|1|DIZIMOS|DINHEIRO|"});
    EXPECT_EQ(get<QComboBox>("CBNome")->currentText(), "");
    for (const QString &t : amountTexts())
        EXPECT_EQ(t, "0,00");
    EXPECT_EQ(figures(), "0,00 / 0,00 / 0,00 / 0,00");
    EXPECT_EQ(get<QDateEdit>("DTPData")->date(), QDate(2024, 5, 6));
    EXPECT_TRUE(get<QRadioButton>("OptDinheiro")->isChecked());

    // The cleared window has nothing to pay: "Lançar" again posts nothing twice.
    click("Grava");
    EXPECT_EQ(newBoxes(), QStringList{payroll::StipendMessages::NothingToPay});
    EXPECT_EQ(rowCount(), 5);
}

struct RefusalCase {
    const char *name;
    QString funcionario;
    const char *origin; // option to choose, or nullptr
    QList<QPair<QString, QString>> amounts;
    QString message;
    QString focus; // the control the treasurer is sent to, or empty
};
// Named in the test list by its case, so that the list is the same at every run.
void PrintTo(const RefusalCase &c, std::ostream *os)
{
    *os << c.name;
}


class SalaryRefusalTest : public SalaryWindowTest, public ::testing::WithParamInterface<RefusalCase> {};

// Each refusal comes before any write, shows its one critical message and keeps what was typed.
TEST_P(SalaryRefusalTest, RefusesWritingNothingAndKeepsTheBoxes)
{
    const RefusalCase &c = GetParam();
    open();
    window->show();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    setName(c.funcionario);
    if (c.origin)
        check(c.origin);
    for (const auto &[name, value] : c.amounts)
        setText(name, value);
    QStringList before = amountTexts();
    // The box the notice sends the treasurer to empties its "0,00" for typing.
    for (int b = 0; b < payroll::BoxCount; ++b)
        if (payroll::boxName(payroll::Box(b)) == c.focus && before[b] == "0,00")
            before[b] = "";
    newBoxes();
    click("Grava");
    EXPECT_EQ(newBoxes(), QStringList{c.message});
    EXPECT_EQ(scripted.boxes.last().request.icon, MsgIcon::Critical);
    EXPECT_EQ(rowCount(), 0);
    EXPECT_EQ(amountTexts(), before);
    EXPECT_EQ(get<QComboBox>("CBNome")->currentText(), c.funcionario);
    if (!c.focus.isEmpty()) {
        QWidget *focused = QApplication::focusWidget();
        if (qobject_cast<QComboBox *>(focused->parentWidget()))
            focused = focused->parentWidget();
        EXPECT_EQ(focused->objectName(), c.focus);
    }
}

const QString NotAnAmount = QStringLiteral("O valor de \"%1\" não é válido.\r\n"
                                           "Digite um valor positivo com até dois decimais, como 1.234,56.");

INSTANTIATE_TEST_SUITE_P(
    Refusals, SalaryRefusalTest,
    ::testing::Values(
        RefusalCase{"Letters", "MARIA SOUZA", "OptBanco", {{"txtCongruas", "1.000,00"}, {"txtinss", "ABC"}},
                    NotAnAmount.arg("INSS"), "txtinss"},
        RefusalCase{"Negative", "MARIA SOUZA", "OptBanco", {{"txtCongruas", "-5,00"}},
                    NotAnAmount.arg("Salário"), "txtCongruas"},
        RefusalCase{"MisplacedDots", "MARIA SOUZA", "OptBanco", {{"txtCongruas", "1.000,00"}, {"txtsaude", "1.2.3"}},
                    NotAnAmount.arg("Plano de Saúde"), "txtsaude"},
        RefusalCase{"FgtsNotAnAmount", "MARIA SOUZA", "OptBanco", {{"txtCongruas", "1.000,00"}, {"txtfap", "x"}},
                    NotAnAmount.arg("FGTS"), "txtfap"},
        RefusalCase{"NothingToPay", "MARIA SOUZA", "OptBanco", {{"txtfap", "50,00"}},
                    payroll::StipendMessages::NothingToPay, "txtCongruas"},
        RefusalCase{"NoName", "", "OptBanco", {{"txtCongruas", "1.000,00"}},
                    "Você deve definir o nome do Funcionário.", "CBNome"},
        RefusalCase{"NoNameNorOrigin", "", nullptr, {{"txtCongruas", "1.000,00"}},
                    "Você deve definir o nome do Funcionário.", "CBNome"},
        RefusalCase{"NoOrigin", "MARIA SOUZA", nullptr, {{"txtCongruas", "1.000,00"}},
                    "Você deve definir se o pagamento foi em dinheiro ou pelo banco.", {}},
        RefusalCase{"TypedNameOfNobody", "MARIA SOUZ", "OptDinheiro", {{"txtCongruas", "1.000,00"}},
                    "O Funcionário \"MARIA SOUZ\" não está cadastrado.\r\nSelecione o Funcionário na lista.",
                    "CBNome"}),
    [](const auto &info) { return std::string(info.param.name); });

// A failure at any statement of the posting, a read or any of its five rows, leaves the books as they
// were: the error report instead of the success message, and the boxes as typed for another try.
TEST_F(SalaryWindowTest, AFailureAtAnyRowLeavesNothingPosted)
{
    open();
    bool posted = false;
    int failures = 0;
    for (int n = 1; n < 40 && !posted; ++n) {
        SCOPED_TRACE(n);
        enterPayment();
        const QStringList before = amountTexts();
        newBoxes();
        FaultInjection::failStatement(n);
        click("Grava");
        FaultInjection::reset();
        const QStringList shown = newBoxes();
        ASSERT_FALSE(shown.isEmpty());
        posted = shown == QStringList{Posted};
        if (posted)
            break;
        ++failures;
        EXPECT_FALSE(shown.contains(Posted));
        EXPECT_EQ(reported(shown.last()).section(':', 0, 0), "Grava_Click");
        EXPECT_EQ(rowCount(), 0);
        EXPECT_EQ(amountTexts(), before);
    }
    EXPECT_TRUE(posted);
    EXPECT_GE(failures, 5) << "every row's write was made to fail once";
    EXPECT_EQ(rowCount(), 5);
}

TEST_F(SalaryWindowTest, AFailingTitheWriteTakesThePaymentRowsBackWithIt)
{
    open();
    enterPayment();
    FaultInjection::failWritesTo("TBDizimos");
    click("Grava");
    EXPECT_EQ(reported(newBoxes().last()), "Grava_Click:120");
    EXPECT_EQ(rowCount(), 0);
    EXPECT_EQ(text("txtCongruas"), "2.000,00");
}

} // namespace
