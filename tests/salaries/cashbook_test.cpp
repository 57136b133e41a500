// The salary window as the cash book opens it: the book's day handed over, and the payment in the
// book's list and balances once the window has closed.
#include "cashbook/CashBookWindowFixture.h"

namespace {

class SalaryFromCashBookTest : public CashBookWindowTest {
protected:
    void SetUp() override
    {
        CashBookWindowTest::SetUp();
        exec("INSERT INTO TBFuncionarios (Funcionario, Local, contagem) VALUES ('MARIA SOUZA', 'SEDE', '1')");
        openBook();
        open();
        setDate(QDate(2024, 4, 20));
        fillEntry("ENERGIA", "CONTA DE LUZ", "12,00", "Option2");
    }
    void enterInto(QDialog *salaries, const char *name, const QString &value)
    {
        salaries->findChild<QLineEdit *>(QString::fromUtf8(name))->setText(value);
    }
};

TEST_F(SalaryFromCashBookTest, PostsOnTheBooksDayAndTheBookShowsItOnceClosed)
{
    ASSERT_EQ(balances(), "1.000,00 / 300,00 / 700,00");
    scripted.modalHandlers.enqueue([this](QDialog *salaries) {
        EXPECT_EQ(salaries->findChild<QDateEdit *>("DTPData")->date(), QDate(2024, 4, 20));
        EXPECT_EQ(salaries->findChild<QComboBox *>("CBAno")->currentText(), "2024");
        salaries->findChild<QComboBox *>("CBNome")->setEditText("MARIA SOUZA");
        salaries->findChild<QRadioButton *>("OptDinheiro")->setChecked(true);
        enterInto(salaries, "txtCongruas", "1.000,00");
        enterInto(salaries, "txtinss", "100,00");
        enterInto(salaries, "txtDizimos", "100,00");
        salaries->findChild<QAbstractButton *>("Grava")->click();
        // The book waits while the window is open.
        EXPECT_EQ(balances(), "1.000,00 / 300,00 / 700,00");
        salaries->findChild<QAbstractButton *>("volta")->click();
        EXPECT_FALSE(salaries->isVisible());
    });
    click("Command1");
    EXPECT_EQ(scripted.modalWindows, QStringList{"UsrSalarios"});
    EXPECT_EQ(newBoxes(), QStringList{"Lançamento efetuado com sucesso."});
    // Out by the net (1.000,00 paid, 100,00 of INSS and 100,00 of tithe brought back), in cash.
    EXPECT_EQ(balances(), "200,00 / -500,00 / 700,00");
    const QStringList shown = listed();
    EXPECT_TRUE(shown.contains(QStringLiteral("20/04/2024|SALÁRIOS MARIA SOUZA|1.000,00|DINHEIRO"))) << shown.join('\n').toStdString();
    EXPECT_TRUE(shown.contains(
        QStringLiteral("20/04/2024|RECUPERAÇÃO INSS, IRPF, PLANO DE SAÚDE MARIA SOUZA|100,00|DINHEIRO")))
        << shown.join('\n').toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("20/04/2024|DIZIMOS SEDE|100,00|DINHEIRO"))) << shown.join('\n').toStdString();
    // The half-made entry is gone: no account, no amount, neither cash nor bank.
    EXPECT_EQ(get<QComboBox>("CBNome")->currentIndex(), -1);
    EXPECT_EQ(text("txtValor"), "");
    EXPECT_FALSE(checked("Option1"));
    EXPECT_FALSE(checked("Option2"));
}

} // namespace
