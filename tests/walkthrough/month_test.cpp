#include "app/Session.h"
#include "budget/USROrcamento_Anual.h"
#include "cashbook/CashBookWindowFixture.h"
#include "accounts/USRCadastro_de_Contas.h"
#include "church/USRCadastro_de_Congregacoes.h"
#include "common/ImageButton.h"
#include "common/report/ReportPainter.h"
#include "common/report/ReportViewer.h"
#include "payroll/StipendPayments.h"
#include "registers/StaffRegisterWindow.h"
#include "registers/USRCadastro_de_Dizimistas.h"
#include "reports/USRRelatorios_Impressao.h"
#include "tithes/USRDizimos_Ofertas.h"

#include <QAbstractButton>
#include <QDir>

namespace {

// A treasurer's March 2024 in a church with its head church "SEDE" and the congregation "VILA NOVA",
// set up in the registers' windows and entered through the cash-book, tithes, stipend, salary and
// budget windows, and every report printed from the report window checked against the figures counted
// by hand. The hand count:
//
//   opening on 14/03            cash 500,00                 bank 1.500,00             total 2.000,00
//   tithes and offerings        cash 300 + 50 + 40 + 30 + 25 = 445,00   bank 120 + 150 = 270,00
//   light bill (cash)           -123,45
//   hall's rent (bank)          +800,00
//   deposit 200,00, withdrawal 50,00: cash -150,00, bank +150,00
//   stipend 1.000,00, tithe 100,00 withheld: bank pays the net 900,00 (FAP figure 8 % = 80,00)
//   salary 1.000,00 + advance 200,00, INSS 100,00 withheld: bank pays the net 1.100,00
//   closing                     cash 671,55                 bank 720,00               total 1.391,55
//
//   receipts  gifts 715,00 + withheld tithe 100,00 + rent 800,00 + INSS 100,00  = 1.715,00
//   payments  light 123,45 + stipend 1.000,00 + salary 1.000,00 + advance 200,00 = 2.323,45
//   result    1.715,00 - 2.323,45 = -608,45;  2.000,00 - 608,45 = 1.391,55
namespace hand {
const QString Receitas = QStringLiteral("1.715,00");
const QString Despesas = QStringLiteral("2.323,45");
const QString Anterior = QStringLiteral("2.000,00");
const QString Resultado = QStringLiteral("-608,45");
const QString Atual = QStringLiteral("1.391,55");
const QString Closing = QStringLiteral("1.391,55 / 671,55 / 720,00");
} // namespace hand

class MonthWalkthroughTest : public CashBookWindowTest {
protected:
    void TearDown() override
    {
        reports.reset();
        tithes.reset();
        CashBookWindowTest::TearDown();
    }
    // Types into a window's box or list as the user does.
    static void fill(QWidget &window, const char *name, const QString &text)
    {
        if (auto *combo = window.findChild<QComboBox *>(name); combo && combo->isEditable())
            combo->setEditText(text);
        else if (auto *box = window.findChild<QLineEdit *>(name))
            box->setText(text);
        else
            ADD_FAILURE() << "no box " << name;
    }
    static void clickIn(QWidget &window, const char *button)
    {
        auto *b = window.findChild<QAbstractButton *>(u8(button));
        ASSERT_TRUE(b) << button;
        b->click();
    }
    static QString u8(const char *text) { return QString::fromUtf8(text); }
    // Registers in a window of the registers, and checks it said so.
    template <typename Window>
    void registerIn(std::initializer_list<std::pair<const char *, QString>> boxes, const QString &done,
                    const char *option = nullptr)
    {
        Window window;
        for (const auto &[box, text] : boxes)
            fill(window, box, text);
        if (option)
            window.template findChild<QRadioButton *>(u8(option))->setChecked(true);
        clickIn(window, "Cadastra");
        EXPECT_EQ(scripted.boxes.isEmpty() ? QString() : scripted.boxes.last().request.text, done);
    }
    static void pickIn(QWidget &window, const char *name, const QString &item)
    {
        auto *c = window.findChild<QComboBox *>(name);
        ASSERT_TRUE(c) << name;
        const int i = c->findText(item);
        ASSERT_GE(i, 0) << item.toStdString();
        c->setCurrentIndex(i);
        Q_EMIT c->activated(i);
    }
    // One gift entered in the tithes window; "Option1" is the bank, "Option2" cash.
    void enterTithe(const QString &tither, const QString &conta, const QString &valor, const char *origin)
    {
        pickIn(*tithes, "CBNome", tither);
        pickIn(*tithes, "CBConta", conta);
        tithes->findChild<QLineEdit *>("txtValor")->setText(valor);
        tithes->findChild<QRadioButton *>(origin)->setChecked(true);
        tithes->findChild<QPushButton *>("Grava")->click();
    }
    void titheDay(const QDate &day) { tithes->findChild<QDateEdit *>("DTPData")->setDate(day); }
    // One line of the annual budget, as the treasurer gives it in the budget window.
    static void budgetLine(USROrcamento_Anual &budget, const QString &ano, const QString &conta, const QString &valor)
    {
        budget.findChild<QComboBox *>("CBAno")->setEditText(ano);
        pickIn(budget, "CBNome", conta);
        budget.findChild<QLineEdit *>("txtvalor")->setText(valor);
        budget.findChild<QAbstractButton *>("Cadastra")->click();
    }

    // The church, its two congregations, the staff and March 2024 entered through the windows.
    void enterTheMonth()
    {
        exec("INSERT INTO TBIgreja (igreja, sinodo, presbiterio, tesoureiro, Cidade, uf) "
             "VALUES ('IGREJA CENTRAL', 'SINODO NORTE', 'PRESBITERIO LESTE', 'MARIA TESOUREIRA', 'CAMPINAS', 'SP')");
        exec("DELETE FROM TBContas WHERE vinculo <> ''");
        exec("DELETE FROM \"TBCongregação\"");
        // Each congregation gets its default chart when it is registered.
        for (const char *congregation : {"SEDE", "VILA NOVA"})
            registerIn<USRCadastro_de_Congregacoes>({{"CBNome", u8(congregation)}, {"txtcidade", "CAMPINAS"}},
                                                    "Cadastro da Congregação " + u8(congregation) +
                                                        " efetuado com sucesso.");
        for (const auto &[tither, congregation] : {std::pair{"ANA", "SEDE"}, {"CARLOS", "SEDE"}, {"BRUNO", "VILA NOVA"}})
            registerIn<USRCadastro_de_Dizimistas>({{"CBNome", u8(tither)}, {"CBLocal", u8(congregation)}},
                                                  "Cadastro do Dizimista " + u8(tither) + " efetuado com sucesso.");
        registerIn<USRCadastro_de_Pastores>({{"CBNome", "JOÃO D'ÁVILA"}, {"CBLocal", "SEDE"}}, "Cadastro do Pastor JOÃO D'ÁVILA efetuado com sucesso.", "Option1");
        registerIn<USRCadastro_de_Funcionarios>({{"CBNome", "MARIA SOUZA"}, {"CBLocal", "SEDE"}}, "Cadastro do Funcionario MARIA SOUZA efetuado com sucesso.");
        {
            // The hall's rent: a receipt of the category "Outras Receitas" in SEDE's class.
            USRCadastro_de_Contas accountsWindow;
            fill(accountsWindow, "CBNome", "ALUGUEL DO SALÃO");
            clickIn(accountsWindow, "Option2");
            clickIn(accountsWindow, "Option8");
            pickIn(accountsWindow, "CBSubConta", "RECEITAS NÃO DIZIMÁVEIS SEDE");
            clickIn(accountsWindow, "Cadastra");
            EXPECT_EQ(scripted.boxes.last().request.text, QString("Cadastro da Conta ALUGUEL DO SALÃO efetuado com sucesso."));
        }
        open();

        // Opening on 14/03/2024: cash 500,00 + bank 1.500,00 = 2.000,00.
        get<QDateEdit>("DtpDataPrimeira")->setDate(QDate(2024, 3, 14));
        setText("Text3", "500,00");
        setText("Text2", "1.500,00");
        click("comecasaldo");
        ASSERT_EQ(balances(), "2.000,00 / 500,00 / 1.500,00");

        // The week's tithes and offerings: Friday 15/03, Sunday 17/03 and Wednesday 20/03.
        tithes = std::make_unique<USRDizimos_Ofertas>();
        titheDay(QDate(2024, 3, 15));
        enterTithe("ANA", "DIZIMOS SEDE", "300,00", "Option2");
        enterTithe("BRUNO", "DIZIMOS VILA NOVA", "120,00", "Option1");
        titheDay(QDate(2024, 3, 17));
        enterTithe("ANA", "OFERTAS SEDE", "50,00", "Option2");
        enterTithe("CARLOS", "DIZIMOS SEDE", "150,00", "Option1");
        enterTithe("CARLOS", "OFERTAS MISSIONÁRIAS SEDE", "40,00", "Option2");
        enterTithe("BRUNO", "OFERTAS VILA NOVA", "30,00", "Option2");
        titheDay(QDate(2024, 3, 20));
        enterTithe("ANA", "OFERTAS COM FINS ESPECÍFICOS SEDE", "25,00", "Option2");
        tithes.reset();
        ASSERT_EQ(scalar("SELECT COUNT(*) FROM TBDizimos").toInt(), 7);
        open();
        setDate(QDate(2024, 3, 20));
        // cash 500,00 + 445,00 = 945,00; bank 1.500,00 + 270,00 = 1.770,00.
        ASSERT_EQ(balances(), "2.715,00 / 945,00 / 1.770,00");

        // The light bill paid in cash: cash 945,00 - 123,45 = 821,55.
        fillEntry("ENERGIA ELÉTRICA SEDE", "CONTA DE MARÇO", "123,45", "Option2");
        click("Cadastra");
        // The hall's rent received in the bank: bank 1.770,00 + 800,00 = 2.570,00.
        fillEntry("ALUGUEL DO SALÃO", "ALUGUEL DE MARÇO", "800,00", "Option1");
        click("Cadastra");
        ASSERT_EQ(balances(), "3.391,55 / 821,55 / 2.570,00");

        // 200,00 deposited, 50,00 withdrawn: cash 671,55, bank 2.720,00, the total stays 3.391,55.
        transfer("deposito", "200,00");
        transfer("saque", "50,00");
        click("sai");
        ASSERT_EQ(balances(), "3.391,55 / 671,55 / 2.720,00");

        // The titular pastor's stipend of 1.000,00 on 25/03 from the bank, his tithe of 100,00 withheld:
        // the bank pays the net 900,00, 2.720,00 - 900,00 = 1.820,00; the fund's figure is 8 %, 80,00.
        setDate(QDate(2024, 3, 25));
        QString fund;
        scripted.modalHandlers.enqueue([&fund](QDialog *stipends) {
            auto *pastor = stipends->findChild<QComboBox *>("CBNome");
            pastor->setCurrentIndex(pastor->findText("JOÃO D'ÁVILA"));
            Q_EMIT pastor->activated(pastor->currentIndex());
            stipends->findChild<QLineEdit *>("txtCongruas")->setText("1.000,00");
            stipends->findChild<QLineEdit *>("txtDizimos")->setText("100,00");
            fund = stipends->findChild<QLineEdit *>("txtfap")->text();
            stipends->findChild<QRadioButton *>("OptBanco")->setChecked(true);
            stipends->findChild<QAbstractButton *>("Grava")->click();
            stipends->findChild<QAbstractButton *>("volta")->click();
        });
        click("CmdCongruas");
        ASSERT_EQ(newBoxes().last(), payroll::StipendMessages::Posted);
        EXPECT_EQ(fund, "80,00");
        ASSERT_EQ(balances(), "2.491,55 / 671,55 / 1.820,00");

        // The caretaker's salary of 1.000,00 and an advance of 200,00 paid with it from the bank, 100,00
        // of INSS withheld: the bank pays the net 1.100,00, 1.820,00 - 1.100,00 = 720,00.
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
        ASSERT_EQ(newBoxes().last(), QString("Lançamento efetuado com sucesso."));
        ASSERT_EQ(balances(), hand::Closing);
        window.reset();
    }

    // The budgets of 2024 and 2025: each carries the balance of the year before it.
    void enterTheBudgets()
    {
        USROrcamento_Anual budget;
        budgetLine(budget, "2024", "SALDO ANO ANTERIOR", "2.000,00");
        budgetLine(budget, "2024", "DIZIMOS SEDE", "6.000,00");
        budgetLine(budget, "2024", "ENERGIA ELÉTRICA SEDE", "1.500,00");
        budgetLine(budget, "2024", "CÔNGRUAS PASTORAIS JOÃO D'ÁVILA", "12.000,00");
        budgetLine(budget, "2025", "SALDO ANO ANTERIOR", hand::Atual);
        budgetLine(budget, "2025", "DIZIMOS SEDE", "7.000,00");
        budgetLine(budget, "2025", "ENERGIA ELÉTRICA SEDE", "1.600,00");
        ASSERT_EQ(scalar("SELECT COUNT(*) FROM TBOrcamento").toInt(), 7) << scripted.boxTexts().join(" | ").toStdString();
    }

    // The report window on the last day of March, as the treasurer signed in opens it.
    void openReports()
    {
        session() = Session{};
        session().user = "MARIA TESOUREIRA";
        session().openingTime = "18:00:00";
        session().rights["caixa"] = "SIM";
        scripted.fixedNow = QDateTime(QDate(2024, 3, 31), QTime(18, 0));
        reports = std::make_unique<USRRelatorios_Impressao>();
        seenBoxes = scripted.boxes.size();
    }
    void choose(const char *option) { reports->findChild<QRadioButton *>(option)->setChecked(true); }
    // Presses a report button and returns what its pages print, a line of text per printed line with
    // its items left to right ("TOTAL RECEITAS | 1.715,00"); nothing when no viewer opened. With
    // WALKTHROUGH_PDF set to a folder, the pages are also written there as <name>.pdf to be looked at.
    QStringList press(const char *button, const QString &name)
    {
        report::PageModel pages;
        scripted.modalHandlers.enqueue([&pages](QDialog *dialog) {
            if (auto *viewer = qobject_cast<report::ReportViewer *>(dialog))
                pages = viewer->pages();
        });
        reports->findChild<ImageButton *>(button)->click();
        if (const QString folder = qEnvironmentVariable("WALKTHROUGH_PDF"); !folder.isEmpty() && !pages.pages.isEmpty())
            report::exportPdf(pages, QDir(folder).filePath(name + ".pdf"));
        QStringList printed;
        for (const report::Page &page : pages.pages) {
            QMap<int, QList<report::PageText>> lines;
            for (const report::PageText &t : page.texts)
                if (!t.text.trimmed().isEmpty())
                    lines[t.box.top].append(t);
            for (QList<report::PageText> &line : lines) {
                std::stable_sort(line.begin(), line.end(),
                                 [](const report::PageText &a, const report::PageText &b) { return a.box.left < b.box.left; });
                QStringList items;
                for (const report::PageText &t : line)
                    items << t.text.trimmed();
                printed << items.join(" | ");
            }
        }
        return printed;
    }
    // The printed lines from the first that starts with `from` up to the one before the first after it
    // that starts with `to`.
    static QStringList between(const QStringList &lines, const QString &from, const QString &to)
    {
        qsizetype first = 0;
        while (first < lines.size() && !lines[first].startsWith(from))
            ++first;
        if (first == lines.size())
            return {"(no line " + from + ")"};
        qsizetype last = first + 1;
        while (last < lines.size() && !lines[last].startsWith(to))
            ++last;
        return lines.mid(first, last - first);
    }
    QString storedStatistic(const QString &column)
    {
        return scalar(QStringLiteral("SELECT \"%1\" FROM TBRelEstatisticas").arg(column)).toString();
    }

    std::unique_ptr<USRDizimos_Ofertas> tithes;
    std::unique_ptr<USRRelatorios_Impressao> reports;
};

TEST_F(MonthWalkthroughTest, TheStatementsAndTheCashBookReportAgreeWithTheHandCountAndTheBook)
{
    enterTheMonth();
    // A fresh opening of the book on the last day shows the closing the statements must print.
    scripted.fixedNow = QDateTime(QDate(2024, 3, 31), QTime(18, 0));
    open();
    ASSERT_EQ(balances(), hand::Closing);
    const QString bookTotal = text("txtsaldo");
    window.reset();
    openReports();

    choose("OptionConta");
    const QStringList trial = press("CMBalancete", "balancete-por-conta");
    choose("OptionEnqu");
    const QStringList trialByClass = press("CMBalancete", "balancete-por-enquadramento");
    choose("OptionConta");
    reports->findChild<ImageButton *>("CMBalancoAnual")->click();
    const QStringList sheet = press("VerBalanco", "balanco-anual");
    EXPECT_EQ(scripted.boxes.size(), seenBoxes) << scripted.boxTexts().join(" | ").toStdString();

    // Receipts, then payments, each in name order; the withheld tithe is a SEDE tithe: 300 + 150 + 100.
    const QStringList byAccount = {
        "ALUGUEL DO SALÃO | 800,00",
        "DIZIMOS SEDE | 550,00",
        "DIZIMOS VILA NOVA | 120,00",
        "OFERTAS COM FINS ESPECÍFICOS SEDE | 25,00",
        "OFERTAS MISSIONÁRIAS SEDE | 40,00",
        "OFERTAS SEDE | 50,00",
        "OFERTAS VILA NOVA | 30,00",
        "RECUPERAÇÃO INSS, IRPF, PLANO DE SAÚDE MARIA SOUZA | 100,00",
    };
    const QStringList paymentsByAccount = {
        "ADIANTAMENTO SALARIAL MARIA SOUZA | 200,00",
        "CÔNGRUAS PASTORAIS JOÃO D'ÁVILA | 1.000,00",
        "ENERGIA ELÉTRICA SEDE | 123,45",
        "SALÁRIOS MARIA SOUZA | 1.000,00",
    };
    for (const QStringList *lines : {&trial, &sheet}) {
        EXPECT_EQ(between(*lines, "ALUGUEL DO SALÃO", "TOTAL RECEITAS"), byAccount);
        EXPECT_EQ(between(*lines, "ADIANTAMENTO SALARIAL", "TOTAL DESPESAS"), paymentsByAccount);
    }
    // By class: the tithes and offerings under their congregation's classes (SEDE's tithes 550,00 and
    // offering 50,00 are its receipts subject to the tithe), the INSS brought back under its own class.
    // The cash book's lines come before the gifts' and the two are not merged: the rent and SEDE's
    // missions and specific offerings (40,00 + 25,00) share a class and print as two lines.
    EXPECT_EQ(between(trialByClass, "OUTRAS RECEITAS", "TOTAL RECEITAS"),
              (QStringList{"OUTRAS RECEITAS | 100,00", "RECEITAS DIZIMÁVEIS SEDE | 600,00",
                           "RECEITAS DIZIMÁVEIS VILA NOVA | 150,00", "RECEITAS NÃO DIZIMÁVEIS SEDE | 800,00",
                           "RECEITAS NÃO DIZIMÁVEIS SEDE | 65,00"}));
    EXPECT_EQ(between(trialByClass, "CONCESSIONÁRIAS SEDE", "TOTAL DESPESAS"),
              (QStringList{"CONCESSIONÁRIAS SEDE | 123,45", "OUTRAS DESPESAS SEDE | 200,00",
                           "SALÁRIOS SEDE | 1.000,00", "SUSTENTO PASTORAL SEDE | 1.000,00"}));
    for (const QStringList *lines : {&trial, &trialByClass, &sheet}) {
        EXPECT_TRUE(lines->contains("TOTAL RECEITAS | " + hand::Receitas)) << lines->join("\n").toStdString();
        EXPECT_TRUE(lines->contains("TOTAL DESPESAS | " + hand::Despesas));
        EXPECT_TRUE(lines->contains("SALDO ANTERIOR | " + hand::Anterior));
        EXPECT_TRUE(lines->contains("RESULTADO | " + hand::Resultado));
        EXPECT_TRUE(lines->contains("SALDO ATUAL | " + bookTotal));
    }

    // The cash-book report: every entry and gift of the month by date, the transfers among them, and
    // its analysis of cash and bank, which leaves the transfers out. Cash in: gifts 445,00; cash out:
    // light 123,45; bank in: gifts 270,00 + withheld tithe 100,00 + rent 800,00 + INSS 100,00 =
    // 1.270,00; bank out: stipend 1.000,00 + salary 1.000,00 + advance 200,00 = 2.200,00. With the
    // transfers (cash -200,00 + 50,00, bank the reverse): 500,00 + 445,00 - 123,45 - 150,00 = 671,55
    // and 1.500,00 + 1.270,00 - 2.200,00 + 150,00 = 720,00, the book's boxes.
    const QStringList book = press("CmCaixa", "livro-caixa");
    EXPECT_EQ(scripted.boxes.size(), seenBoxes) << scripted.boxTexts().join(" | ").toStdString();
    EXPECT_EQ(between(book, "Data | Conta", "CAMPINAS"),
              (QStringList{
                  "Data | Conta | Histórico | Valor | Tipo | Origem",
                  "15/03/2024 | DIZIMOS VILA NOVA | DIZIMOS VILA NOVA | 120,00 | C | BANCO",
                  "15/03/2024 | DIZIMOS SEDE | DIZIMOS SEDE | 300,00 | C | DINHEIRO",
                  "17/03/2024 | DIZIMOS SEDE | DIZIMOS SEDE | 150,00 | C | BANCO",
                  "17/03/2024 | OFERTAS MISSIONÁRIAS SEDE | OFERTAS MISSIONÁRIAS SEDE | 40,00 | C | DINHEIRO",
                  "17/03/2024 | OFERTAS SEDE | OFERTAS SEDE | 50,00 | C | DINHEIRO",
                  "17/03/2024 | OFERTAS VILA NOVA | OFERTAS VILA NOVA | 30,00 | C | DINHEIRO",
                  "20/03/2024 | ENERGIA ELÉTRICA SEDE | CONTA DE MARÇO | 123,45 | D | DINHEIRO",
                  "20/03/2024 | ALUGUEL DO SALÃO | ALUGUEL DE MARÇO | 800,00 | C | BANCO",
                  "20/03/2024 | DEPÓSITOS | DEPOSITADO NO BANCO | 200,00 | DEP | DINHEIRO",
                  "20/03/2024 | SAQUES DO BANCO | VALOR SACADO NO BANCO | 50,00 | SAQ | BANCO",
                  "20/03/2024 | OFERTAS COM FINS ESPECÍFICOS SEDE | OFERTAS COM FINS ESPECÍFICOS SEDE | 25,00 | C | DINHEIRO",
                  "25/03/2024 | CÔNGRUAS PASTORAIS JOÃO D'ÁVILA | CÔNGRUAS PASTORAIS JOÃO D'ÁVILA | 1.000,00 | D | BANCO",
                  "25/03/2024 | SALÁRIOS MARIA SOUZA | SALÁRIOS MARIA SOUZA | 1.000,00 | D | BANCO",
                  "25/03/2024 | ADIANTAMENTO SALARIAL MARIA SOUZA | ANTECIPAÇÃO SALÁRIO MARIA SOUZA | 200,00 | D | BANCO",
                  "25/03/2024 | RECUPERAÇÃO INSS, IRPF, PLANO DE SAÚDE MARIA SOUZA | RECUPERAÇÃO INSS, IRPF, PLANO DE "
                  "SAÚDE MARIA SOUZA | 100,00 | C | BANCO",
                  "25/03/2024 | DIZIMOS SEDE | DIZIMOS SEDE | 100,00 | C | BANCO",
                  "SALDO ANTERIOR | 2.000,00 | C",
                  "RESULTADO | -608,45 | D",
                  "SALDO ATUAL | 1.391,55 | C",
                  "ANALÍTICO",
                  "ENTRADAS EM DINHEIRO | 445,00 | C",
                  "SAÍDAS EM DINHEIRO | 123,45 | D",
                  "ENTRADAS EM BANCO | 1.270,00 | C",
                  "SAÍDAS EM BANCO | 2.200,00 | D",
              }));
}

TEST_F(MonthWalkthroughTest, EachCongregationsTithesAndATithersCertificateAgreeWithTheGiftsEntered)
{
    enterTheMonth();
    openReports();
    pickIn(*reports, "CBLocal", "SEDE");
    choose("OptionDizMensal");
    const QStringList sede = press("CMDizimos", "dizimos-sede");
    pickIn(*reports, "CBLocal", "VILA NOVA");
    const QStringList vilaNova = press("CMDizimos", "dizimos-vila-nova");
    pickIn(*reports, "CBNome", "ANA");
    const QStringList certificate = press("CMFidelidade", "certificado-ana");
    EXPECT_EQ(scripted.boxes.size(), seenBoxes) << scripted.boxTexts().join(" | ").toStdString();

    // SEDE: tithes 300,00 (ANA) + 150,00 (CARLOS) + 100,00 withheld from the pastor's stipend = 550,00;
    // offerings 50,00, missions 40,00, specific 25,00; 665,00 in all.
    EXPECT_EQ(between(sede, "DIZIMOS E OFERTAS", "DIZIMISTA"),
              (QStringList{"DIZIMOS E OFERTAS DE MARÇO DE 2024", "SEDE", "TOTAL POR CONTA | VALOR TOTAL:R$",
                           "DIZIMOS SEDE | 550,00", "OFERTAS COM FINS ESPECÍFICOS SEDE | 25,00",
                           "OFERTAS MISSIONÁRIAS SEDE | 40,00", "OFERTAS SEDE | 50,00"}));
    EXPECT_EQ(between(sede, "ANA", "TOTAL:"),
              (QStringList{"ANA | MARÇO", "DIZIMOS SEDE | 300,00", "ANA | MARÇO", "OFERTAS COM FINS ESPECÍFICOS SEDE | 25,00",
                           "ANA | MARÇO", "OFERTAS SEDE | 50,00", "CARLOS | MARÇO", "DIZIMOS SEDE | 150,00",
                           "CARLOS | MARÇO", "OFERTAS MISSIONÁRIAS SEDE | 40,00", "JOÃO D'ÁVILA | MARÇO",
                           "DIZIMOS SEDE | 100,00"}));
    EXPECT_TRUE(sede.contains(QString("TOTAL:.................................................... R$ | 665,00")));
    // VILA NOVA: BRUNO's tithe 120,00 and offering 30,00.
    EXPECT_EQ(between(vilaNova, "VILA NOVA", "DIZIMISTA"),
              (QStringList{"VILA NOVA", "TOTAL POR CONTA | VALOR TOTAL:R$", "DIZIMOS VILA NOVA | 120,00",
                           "OFERTAS VILA NOVA | 30,00"}));
    EXPECT_TRUE(vilaNova.contains(QString("TOTAL:.................................................... R$ | 150,00")));
    // The two congregations together are the month's gifts in the statements: 665,00 + 150,00 =
    // 815,00 = 715,00 given + 100,00 withheld.

    // ANA gave in March a tithe of 300,00, an offering of 50,00 and 25,00 for a specific purpose: one
    // month of tithe in twelve, 8,33 %. The titular pastor and the treasurer sign.
    EXPECT_EQ(between(certificate, "IGREJA CENTRAL", "JANEIRO"),
              (QStringList{"IGREJA CENTRAL | Ano: | 2024",
                           "C E R T I F I C A D O   D E   F I D E L I D A D E    D E   D Í Z I M O S", "ANA",
                           "Dizimista:", "MESES | DÍZIMOS | OFERTAS | OF. MISSION. | OF. ESPEC. | TOTAL"}));
    EXPECT_TRUE(certificate.contains(QString("FEVEREIRO | 0,00 | 0,00 | 0,00 | 0,00 | 0,00")));
    EXPECT_TRUE(certificate.contains(QString("MARÇO | 300,00 | 50,00 | 0,00 | 25,00 | 375,00")));
    EXPECT_TRUE(certificate.contains(QString("TOTAIS | 300,00 | 50,00 | 0,00 | 25,00 | 375,00")));
    EXPECT_TRUE(certificate.contains(QString("O seu percentual de fidelidade nos dízimos foi de | 8,33 | %")));
    EXPECT_TRUE(certificate.contains(QString("JOÃO D'ÁVILA | MARIA TESOUREIRA")));
}

TEST_F(MonthWalkthroughTest, TheBudgetItsExecutionAndTheStatisticsAgreeWithTheStatements)
{
    enterTheMonth();
    enterTheBudgets();
    openReports();
    choose("OptionConta");
    const QStringList budget = press("CmOrçamento", "orcamento");
    choose("OptionConta");
    const QStringList execution = press("CMExecucao", "execucao");
    const QStringList statistics = press("CMPresbiterio", "estatistica");
    // No warning: 2024 carries 2.000,00 and 2025 carries the closing of 2024, 1.391,55.
    EXPECT_EQ(scripted.boxes.size(), seenBoxes) << scripted.boxTexts().join(" | ").toStdString();

    EXPECT_EQ(between(budget, "ORÇAMENTO ANUAL", "MARIA TESOUREIRA"),
              (QStringList{"ORÇAMENTO ANUAL 2024", "CONTAS DE RECEITA", "C  O  N  T  A | VALOR R$",
                           "DIZIMOS SEDE | 6.000,00", "SALDO ANO ANTERIOR | 2.000,00", "TOTAL | 8.000,00",
                           "CONTAS DE DESPESA", "C  O  N  T  A | VALOR R$",
                           "CÔNGRUAS PASTORAIS JOÃO D'ÁVILA | 12.000,00", "ENERGIA ELÉTRICA SEDE | 1.500,00",
                           "TOTAL | 13.500,00"}));

    // What the year received and spent: the cash book's receipts by name, then the gifts by name, and
    // the payments; the totals are the statements' 1.715,00 and 2.323,45.
    EXPECT_EQ(between(execution, "CONTA DE RECEITA", "________"),
              (QStringList{"CONTA DE RECEITA", "C  O  N  T  A | VALOR R$", "ALUGUEL DO SALÃO | 800,00",
                           "RECUPERAÇÃO INSS, IRPF, PLANO DE SAÚDE MARIA SOUZA | 100,00", "DIZIMOS SEDE | 550,00",
                           "DIZIMOS VILA NOVA | 120,00", "OFERTAS COM FINS ESPECÍFICOS SEDE | 25,00",
                           "OFERTAS MISSIONÁRIAS SEDE | 40,00", "OFERTAS SEDE | 50,00", "OFERTAS VILA NOVA | 30,00",
                           "TOTAL | " + hand::Receitas, "CONTA DE DESPESA", "C  O  N  T  A | VALOR R$",
                           "ADIANTAMENTO SALARIAL MARIA SOUZA | 200,00", "CÔNGRUAS PASTORAIS JOÃO D'ÁVILA | 1.000,00",
                           "ENERGIA ELÉTRICA SEDE | 123,45", "SALÁRIOS MARIA SOUZA | 1.000,00",
                           "TOTAL | " + hand::Despesas}));

    // The one-account check: 1.500,00 budgeted for light, 123,45 spent, 1.376,55 left.
    pickIn(*reports, "CBContaExecutada", "ENERGIA ELÉTRICA SEDE");
    EXPECT_EQ(QStringList({reports->findChild<QLineEdit *>("txtvalororcamento")->text(),
                           reports->findChild<QLineEdit *>("txtvalorexecucao")->text(),
                           reports->findChild<QLineEdit *>("txtvalorexecutar")->text()}),
              (QStringList{"1.500,00", "123,45", "1.376,55"}));

    // The statistics of 2024 beside the budget of 2025. Tithes 550,00 + 120,00 = 670,00; offerings
    // 50,00 + 30,00 = 80,00; the rent is the "OUTRAS RECEITAS"; the year's receipts and payments are the
    // statements' totals, and 2.000,00 + 1.715,00 - 2.323,45 = 1.391,55 is the cash book's closing.
    // The INSS brought back, the salary and its advance carry no category (the salary posting writes
    // one only on its receipts), so they count in the year's totals and on no line of their own.
    const QStringList year = between(statistics, "Saldo - Ano anterior:", "Suporte");
    for (const QString &line :
         {"Saldo - Ano anterior: | R$ | 2.000,00 | Saldo - Ano anterior: | R$ | " + hand::Atual,
          QString("Dízimos | R$ | 670,00 | Dízimos | R$ | 7.000,00"),
          QString("Ofertas | R$ | 80,00 | Ofertas | R$ | 0,00"),
          QString("Ofertas Missionárias | R$ | 40,00 | Ofertas Missionárias | R$ | 0,00"),
          QString("Ofertas Específicas | R$ | 25,00 | Ofertas Específicas | R$ | 0,00"),
          QString("Outras Receitas | R$ | 800,00 | Outras Receitas | R$ | 0,00"),
          "Total da Receita Anual: | R$ | " + hand::Receitas + " | Total da Receita Anual: | R$ | 7.000,00",
          "Grande Total: | R$ | 3.715,00 | Grande Total: | R$ | " + QString("8.391,55"),
          QString("Causas Locais: | R$ | 123,45 | Causas Locais: | R$ | 1.600,00"),
          QString("Sustento Pastoral | R$ | 1.000,00 | Sustento Pastoral | R$ | 0,00"),
          QString("Outras Despesas | R$ | 0,00 | Outras Despesas | R$ | 0,00"),
          "Total da Despesa Anual: | R$ | " + hand::Despesas + " | Total da Despesa Anual: | R$ | 1.600,00",
          "Saldo - Ano seguinte: | R$ | " + hand::Atual + " | Saldo - Ano seguinte: | R$ | 0,00"})
        EXPECT_TRUE(year.contains(line)) << line.toStdString() << "\n" << year.join("\n").toStdString();
    EXPECT_EQ(storedStatistic("saldoanoseguinte"), hand::Atual);
}

TEST_F(MonthWalkthroughTest, ThePastorsSupportStatementShowsTheStipendAsPaid)
{
    enterTheMonth();
    openReports();
    pickIn(*reports, "CBPastor", "JOÃO D'ÁVILA");
    const QStringList support = press("CMSustento", "sustento");
    EXPECT_EQ(scripted.boxes.size(), seenBoxes) << scripted.boxTexts().join(" | ").toStdString();
    // 1.000,00 of stipend with the fund's 8 %, 100,00 of tithe withheld, 900,00 paid from the bank.
    EXPECT_EQ(between(support, "SUSTENTO PASTORAL", "______"),
              (QStringList{"SUSTENTO PASTORAL DE MARÇO DE 2024", "PASTOR JOÃO D'ÁVILA", "VANTAGENS", "VERBA | VALOR",
                           "CÔNGRUAS PASTORAIS | 1.000,00", "AUXÍLIO COMBUSTÍVEL | 0,00",
                           "FUNDO DE AMPARO PASTORAL - FAP | 80,00", "ABONO DIA DO PASTOR | 0,00",
                           "ADICIONAL DE FÉRIAS | 0,00", "AUX. ÁGUA/LUZ/TELEFONE | 0,00", "AUXÍLIO MORADIA | 0,00",
                           "OUTRAS VERBAS | 0,00", "TOTAL VANTAGENS | 1.000,00", "DESCONTOS", "VERBA | VALOR",
                           "ADIANTAMENTOS | 0,00", "PLANO DE SAÚDE | 0,00", "CO-PARTICIPAÇÃO PLANO DE SAÚDE | 0,00",
                           "IRPF NA FONTE | 0,00", "INSS | 0,00", "DÍZIMOS NA FONTE | 100,00",
                           "DESCONTO DE EMPRÉSTIMOS | 0,00", "OUTROS DESCONTOS | 0,00", "TOTAL DE DESCONTOS | 100,00",
                           "VALOR LÍQUIDO | 900,00"}));
}
}
