#include "cashbook/CashBookWindowFixture.h"
#include "church/DefaultChart.h"
#include "payroll/StipendPayments.h"
#include "reports/FinancialStatements.h"
#include "tithes/USRDizimos_Ofertas.h"

#include <QAbstractButton>

namespace {

// A treasurer's month in a church with its head church and one congregation, entered through the
// cash-book, tithes, stipend and salary windows, and the month's statements checked against the
// figures counted by hand.
class MonthWalkthroughTest : public CashBookWindowTest {
protected:
    void TearDown() override
    {
        tithes.reset();
        CashBookWindowTest::TearDown();
    }
    // The congregation with its default chart, written by the chart's own record writer, and one tither.
    void addCongregation(const QString &name, const QString &tither)
    {
        exec("INSERT INTO \"TBCongregação\" (congregacao) VALUES (?)", {name});
        for (const accounts::SubContaRow &row : defaultChartClasses(name))
            accounts::appendSubConta(db(), row);
        for (const accounts::ContaRow &row : defaultChartAccounts(name))
            accounts::appendConta(db(), row);
        exec("INSERT INTO TBDizimistas (Dizimista, congregacao, contagem, numero, Ativo) VALUES (?, ?, '1', '', 'SIM')",
             {tither, name});
    }
    // One gift entered in the tithes window; "Option1" is the bank, "Option2" cash.
    void enterTithe(const QString &tither, const QString &conta, const QString &valor, const char *origin)
    {
        for (const auto &[combo, item] : {std::pair{"CBNome", tither}, std::pair{"CBConta", conta}}) {
            auto *c = tithes->findChild<QComboBox *>(combo);
            ASSERT_TRUE(c) << combo;
            const int i = c->findText(item);
            ASSERT_GE(i, 0) << item.toStdString();
            c->setCurrentIndex(i);
            Q_EMIT c->activated(i);
        }
        tithes->findChild<QLineEdit *>("txtValor")->setText(valor);
        tithes->findChild<QRadioButton *>(origin)->setChecked(true);
        tithes->findChild<QPushButton *>("Grava")->click();
    }
    // A statement line as its text and its amount, blanks kept.
    static std::pair<QString, QString> cells(const ReportRow &row)
    {
        QString name, value;
        for (const auto &pair : row) {
            if (pair.first == QLatin1String("subconta"))
                name = pair.second;
            else if (pair.first == QLatin1String("valor"))
                value = pair.second;
        }
        return {name, value};
    }
    // The amount printed beside a statement's line whose text, blanks trimmed, is this.
    static QString figure(const Statement &s, const QString &label)
    {
        for (const ReportRow &row : s.rows)
            if (const auto [name, value] = cells(row); name.trimmed() == label)
                return value.trimmed();
        return QStringLiteral("(no line %1)").arg(label);
    }
    // The account lines of a statement, receipts then payments, as "CONTA|valor".
    static QStringList accountLines(const Statement &s)
    {
        QStringList out;
        for (const ReportRow &row : s.rows)
            if (const auto [name, value] = cells(row);
                name.startsWith(QString(10, u' ')) && !name.startsWith(QString(11, u' ')))
                out << name.trimmed() + u'|' + value.trimmed();
        return out;
    }
    static StatementChurch church()
    {
        return {"SINODO NORTE", "PRESBITERIO LESTE", "IGREJA CENTRAL", "MARIA TESOUREIRA", "CAMPINAS", "SP"};
    }

    std::unique_ptr<USRDizimos_Ofertas> tithes;
};

TEST_F(MonthWalkthroughTest, TheMonthsStatementsAgreeWithTheHandCountAndTheCashBook)
{
    exec("INSERT INTO TBIgreja (igreja, sinodo, presbiterio, tesoureiro, Cidade, uf) "
         "VALUES ('IGREJA CENTRAL', 'SINODO NORTE', 'PRESBITERIO LESTE', 'MARIA TESOUREIRA', 'CAMPINAS', 'SP')");
    exec("DELETE FROM TBContas");
    addCongregation("SEDE", "ANA");
    addCongregation("VILA NOVA", "BRUNO");
    exec("INSERT INTO TBPastores (Pastor, Campo, Ativo, titular) VALUES ('JOÃO D''ÁVILA', 'SEDE', 'SIM', 'SIM')");
    exec("INSERT INTO TBFuncionarios (Funcionario, Local, contagem) VALUES ('MARIA SOUZA', 'SEDE', '1')");
    accounts::appendConta(db(), {0, "ALUGUEL DO SALÃO", "C", "RECEITAS NÃO DIZIMÁVEIS SEDE", "SEDE",
                                 accounts::FlagSimNao::Nao, accounts::FlagSimNao::Nao, "OUTRAS RECEITAS", {}});
    open();

    // Opening on 14/03/2024: cash 500,00 + bank 1.500,00 = 2.000,00.
    get<QDateEdit>("DtpDataPrimeira")->setDate(QDate(2024, 3, 14));
    setText("Text3", "500,00");
    setText("Text2", "1.500,00");
    click("comecasaldo");
    EXPECT_EQ(balances(), "2.000,00 / 500,00 / 1.500,00");

    // Sunday's tithes on 15/03: SEDE 300,00 in cash, VILA NOVA 120,00 into the bank.
    tithes = std::make_unique<USRDizimos_Ofertas>();
    enterTithe("ANA", "DIZIMOS SEDE", "300,00", "Option2");
    enterTithe("BRUNO", "DIZIMOS VILA NOVA", "120,00", "Option1");
    tithes.reset();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBDizimos").toInt(), 2);
    open();
    // cash 500,00 + 300,00 = 800,00; bank 1.500,00 + 120,00 = 1.620,00.
    EXPECT_EQ(balances(), "2.420,00 / 800,00 / 1.620,00");

    // The light bill paid in cash: cash 800,00 - 123,45 = 676,55.
    fillEntry("ENERGIA ELÉTRICA SEDE", "CONTA DE MARÇO", "123,45", "Option2");
    click("Cadastra");
    // The hall's rent received in the bank: bank 1.620,00 + 800,00 = 2.420,00.
    fillEntry("ALUGUEL DO SALÃO", "ALUGUEL DE MARÇO", "800,00", "Option1");
    click("Cadastra");
    EXPECT_EQ(balances(), "3.096,55 / 676,55 / 2.420,00");

    // 200,00 deposited, 50,00 withdrawn: cash 526,55, bank 2.570,00, the total stays 3.096,55.
    click("deposito");
    setText("txtdep", "200,00");
    click("depositar");
    click("saque");
    setText("txtdep", "50,00");
    click("depositar");
    click("sai");
    EXPECT_EQ(balances(), "3.096,55 / 526,55 / 2.570,00");

    // The titular pastor's stipend of 1.000,00 from the bank, his tithe of 100,00 withheld: the bank
    // pays the net 900,00, 2.570,00 - 900,00 = 1.670,00, and the total is 3.096,55 - 900,00 = 2.196,55.
    scripted.modalHandlers.enqueue([](QDialog *stipends) {
        auto *pastor = stipends->findChild<QComboBox *>("CBNome");
        pastor->setCurrentIndex(pastor->findText("JOÃO D'ÁVILA"));
        Q_EMIT pastor->activated(pastor->currentIndex());
        stipends->findChild<QLineEdit *>("txtCongruas")->setText("1.000,00");
        stipends->findChild<QLineEdit *>("txtDizimos")->setText("100,00");
        stipends->findChild<QRadioButton *>("OptBanco")->setChecked(true);
        stipends->findChild<QAbstractButton *>("Grava")->click();
        stipends->findChild<QAbstractButton *>("volta")->click();
    });
    click("CmdCongruas");
    EXPECT_EQ(newBoxes().last(), payroll::StipendMessages::Posted);
    EXPECT_EQ(balances(), "2.196,55 / 526,55 / 1.670,00");

    // The caretaker's salary of 1.000,00 and an advance of 200,00 paid with it from the bank, 100,00
    // of INSS withheld: the bank pays the net 1.100,00, 1.670,00 - 1.100,00 = 570,00, and the total is
    // 2.196,55 - 1.100,00 = 1.096,55.
    scripted.modalHandlers.enqueue([](QDialog *salaries) {
        salaries->findChild<QComboBox *>("CBNome")->setEditText("MARIA SOUZA");
        salaries->findChild<QRadioButton *>("OptBanco")->setChecked(true);
        salaries->findChild<QLineEdit *>("txtCongruas")->setText("1.000,00");
        salaries->findChild<QLineEdit *>("txtantecipacao")->setText("200,00");
        salaries->findChild<QLineEdit *>("txtinss")->setText("100,00");
        salaries->findChild<QAbstractButton *>("Grava")->click();
        salaries->findChild<QAbstractButton *>("volta")->click();
    });
    click("Command1");
    EXPECT_EQ(newBoxes().last(), "Lançamento efetuado com sucesso.");
    const QString closing = "1.096,55 / 526,55 / 570,00";
    EXPECT_EQ(balances(), closing);

    // The hand count of March:
    //   receipts  tithes 300,00 + 120,00 + 100,00 withheld, rent 800,00, INSS 100,00 = 1.420,00
    //   payments  light 123,45 + stipend 1.000,00 + salary 1.000,00 + advance 200,00 = 2.323,45
    //   result    1.420,00 - 2.323,45                                              =  -903,45
    //   previous  the opening, end of 14/03                                        = 2.000,00
    //   current   2.000,00 - 903,45                                                = 1.096,55 (the total box)
    const auto trial =
        trialBalance(db(), church(), {Grouping::ByAccount, "MARÇO", "2024", {2024, 3, 1}, {2024, 3, 31}});
    const auto sheet =
        balanceSheet(db(), church(), {Grouping::ByAccount, {2024, 3, 1}, {2024, 3, 31}, "2024", {2024, 3, 31}});
    const auto trialByClass =
        trialBalance(db(), church(), {Grouping::ByClass, "MARÇO", "2024", {2024, 3, 1}, {2024, 3, 31}});
    ASSERT_TRUE(trial);
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(trialByClass);
    // By class, the same amounts under their classes; the INSS brought back is an "OUTRAS RECEITAS".
    EXPECT_EQ(accountLines(*trialByClass),
              (QStringList{"OUTRAS RECEITAS|100,00", "RECEITAS DIZIMÁVEIS SEDE|400,00",
                           "RECEITAS DIZIMÁVEIS VILA NOVA|120,00", "RECEITAS NÃO DIZIMÁVEIS SEDE|800,00",
                           "CONCESSIONÁRIAS SEDE|123,45", "OUTRAS DESPESAS SEDE|200,00", "SALÁRIOS SEDE|1.000,00",
                           "SUSTENTO PASTORAL SEDE|1.000,00"}));
    for (const Statement *s : {&*trial, static_cast<const Statement *>(&*sheet)}) {
        // Receipts, then payments, each in name order; the withheld tithe is a SEDE tithe: 300,00 + 100,00.
        EXPECT_EQ(accountLines(*s),
                  (QStringList{"ALUGUEL DO SALÃO|800,00", "DIZIMOS SEDE|400,00", "DIZIMOS VILA NOVA|120,00",
                               "RECUPERAÇÃO INSS, IRPF, PLANO DE SAÚDE MARIA SOUZA|100,00",
                               "ADIANTAMENTO SALARIAL MARIA SOUZA|200,00", "CÔNGRUAS PASTORAIS JOÃO D'ÁVILA|1.000,00",
                               "ENERGIA ELÉTRICA SEDE|123,45", "SALÁRIOS MARIA SOUZA|1.000,00"}));
    }
    for (const Statement *s : {&*trial, static_cast<const Statement *>(&*sheet), &*trialByClass}) {
        EXPECT_EQ(figure(*s, "TOTAL RECEITAS"), "1.420,00");
        EXPECT_EQ(figure(*s, "TOTAL DESPESAS"), "2.323,45");
        EXPECT_EQ(figure(*s, "SALDO ANTERIOR"), "2.000,00");
        EXPECT_EQ(figure(*s, "RESULTADO"), "-903,45");
        EXPECT_EQ(figure(*s, "SALDO ATUAL"), "1.096,55");
        EXPECT_EQ(figure(*s, "SALDO ATUAL"), text("txtsaldo"));
    }
    // A fresh opening of the book on the last day shows the same boxes.
    scripted.fixedNow = QDateTime(QDate(2024, 3, 31), QTime(18, 0));
    open();
    EXPECT_EQ(balances(), closing);
}
}
