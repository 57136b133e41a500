/*
 * Runs each report of the printing window twice, first on intact data and then after one stored
 * amount has been set to NULL. With the NULL, the run must show exactly one message box carrying
 * the window's error label, open no modal viewer and leave the execution field empty. On intact
 * data it must show no such box and open the viewer only where the case says it prints. SetUp
 * seeds one church, the worked example, a tither, an account, two years of budget, a pastor's
 * support row and a fixed clock. Each NULL run copies the table it alters into Copia and restores
 * it afterwards, so the cases share the same rows in turn.
 */
#include "ReportsFixture.h"

#include "app/Session.h"
#include "common/ImageButton.h"
#include "reports/USRRelatorios_Impressao.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <functional>
#include <memory>

namespace {

// A stored amount left NULL (a row of an older version, or one another program wrote) stops every
// report with the error report, as a text that is not an amount does: no report leaves it out.
class MissingAmountTest : public ReportsTest {
public: // the cases drive the fixture from lambdas
    void SetUp() override
    {
        ReportsTest::SetUp();
        // A fresh Session comes before the user is named, so nothing set by an earlier test
        // survives into the window.
        session() = Session{};
        session().user = "ANA";
        exec("INSERT INTO TBIgreja (igreja, sinodo, presbiterio, tesoureiro, Cidade, uf) VALUES "
             "('IGREJA CENTRAL', 'SINODO NORTE', 'PRESBITERIO LESTE', 'MARIA TESOUREIRA', 'CAMPINAS', 'SP')");
        // The worked example's rows are among those the TBCaixa and TBDizimos updates of the cases
        // act on.
        workedExample();
        exec("INSERT INTO TBDizimistas (Dizimista) VALUES ('JOÃO DA SILVA')");
        addAccount("ENERGIA", "D", "NÃO", "NÃO", "CAUSAS LOCAIS");
        // Budgets are written for 2024 and 2025, three accounts each, so the statistics case can
        // null the next year's budget alone with WHERE ano = '2025' and leave 2024 whole.
        for (const char *ano : {"2024", "2025"})
            for (const auto &[conta, tipo] : {std::pair{"SALDO ANO ANTERIOR", "C"}, std::pair{"OFERTAS ESPECIAIS", "C"},
                                              std::pair{"ENERGIA", "D"}})
                exec("INSERT INTO TBOrcamento (ano, conta, tipo, valor, subconta, Classificacao, ID) "
                     "VALUES (?, ?, ?, '100,00', 'CLASSE', 'CAUSAS LOCAIS', '')",
                     {ano, conta, tipo});
        exec("INSERT INTO TBPastores (Pastor) VALUES ('REV. PAULO')");
        // The 19 repeated amounts fill the 19 columns from congruas through Outros with 1,00,
        // after the four leading values; the pastoral support case then nulls Moradia in this
        // single row.
        exec("INSERT INTO TBSustento (Pastor, ano, mes, Data, congruas, FAP, Combustivel, AbonoPastor, "
             "AdicionalFerias, Moradia, AguaLuz, INSS, IRPF, Adiantamentos, PlanoSaude, Participacao, dizimos, "
             "Emprestimos, OutrasVerbas, bruto, Descontos, Liquido, Outros) VALUES ('REV. PAULO', '2024', '1', "
             "'2024-01-05'" + QString(", '1,00'").repeated(19) + ")");
        // The clock is fixed in January 2024 so anything the window derives from the current
        // moment repeats from run to run.
        scripted.fixedNow = QDateTime(QDate(2024, 1, 20), QTime(9, 0));
    }
    void TearDown() override
    {
        // Any window a failed case left behind is destroyed before the base fixture's own cleanup
        // runs.
        window.reset();
        ReportsTest::TearDown();
    }
    // Qt's findChild gives null when no child has that name, and every caller dereferences the
    // result, so each name used here must exist in the window.
    template <typename T> T *find(const char *name) { return window->findChild<T *>(name); }
    // Selects the entry by its text and then emits activated by hand, because setCurrentIndex
    // alone does not emit activated, the user-choice signal the window may react to.
    void pick(const char *list, const QString &text)
    {
        auto *combo = find<QComboBox>(list);
        const int i = combo->findText(text);
        // A text not in the list fails the test and returns from pick only; the calling case goes
        // on.
        ASSERT_GE(i, 0) << list << " " << text.toStdString();
        combo->setCurrentIndex(i);
        Q_EMIT combo->activated(i);
    }
    void press(const char *button) { find<ImageButton>(button)->click(); }
    std::unique_ptr<USRRelatorios_Impressao> window;
};

// Each case is a report, the UPDATE that removes its amount, the steps that request it and whether
// a viewer is expected on intact data.
TEST_F(MissingAmountTest, EveryReportStopsWithTheErrorReportAndPrintsNothing)
{
    using Action = std::function<void(MissingAmountTest &)>;
    const auto pressing = [](const char *button) { return [button](MissingAmountTest &t) { t.press(button); }; };
    // Builds an action that checks OptionConta before pressing, for the reports that are run with
    // that option set.
    const auto byAccount = [](const char *button) {
        return [button](MissingAmountTest &t) {
            t.find<QRadioButton>("OptionConta")->setChecked(true);
            t.press(button);
        };
    };
    // The three tithe cases share this action, differing only in the period radio; CBLocal is set
    // by its edit text, so no list entry or activated signal is involved.
    const auto tithes = [](const char *period) {
        return [period](MissingAmountTest &t) {
            t.find<QComboBox>("CBLocal")->setEditText("SEDE");
            t.find<QRadioButton>(period)->setChecked(true);
            t.press("CMDizimos");
        };
    };
    // Only the second word of missing is parsed, as the table to back up, so each UPDATE must
    // start "UPDATE <table> ".
    struct Case {
        const char *report;
        const char *missing; // the amount set to NULL
        Action make;
        bool prints;         // a viewer opens when nothing is missing
    };
    // The two cases that only pick an account in CBContaExecutada expect no viewer even on intact
    // data; for them the check that matters is that txtvalorexecucao stays empty once an amount is
    // missing.
    const Case cases[] = {
        {"trial balance", "UPDATE TBCaixa SET valor = NULL WHERE conta = 'ENERGIA'", byAccount("CMBalancete"), true},
        {"balance sheet", "UPDATE TBCaixa SET valor = NULL WHERE conta = 'ENERGIA'",
         [](MissingAmountTest &t) {
             t.press("CMBalancoAnual");
             t.find<QRadioButton>("OptionConta")->setChecked(true);
             t.press("VerBalanco");
         },
         true},
        {"cash-book report", "UPDATE TBCaixa SET valor = NULL WHERE conta = 'ENERGIA'", pressing("CmCaixa"), true},
        {"monthly tithes", "UPDATE TBDizimos SET valor = NULL", tithes("OptionDizMensal"), true},
        {"annual tithes", "UPDATE TBDizimos SET valor = NULL", tithes("OptionDizAnual"), true},
        {"certificate", "UPDATE TBDizimos SET valor = NULL",
         [](MissingAmountTest &t) {
             t.pick("CBNome", QStringLiteral("JOÃO DA SILVA"));
             t.press("CMFidelidade");
         },
         true},
        {"budget execution", "UPDATE TBCaixa SET valor = NULL WHERE conta = 'ENERGIA'", byAccount("CMExecucao"), true},
        {"one account's execution", "UPDATE TBCaixa SET valor = NULL WHERE conta = 'ENERGIA'",
         [](MissingAmountTest &t) { t.pick("CBContaExecutada", "ENERGIA"); }, false},
        {"one account's budget", "UPDATE TBOrcamento SET valor = NULL WHERE conta = 'ENERGIA'",
         [](MissingAmountTest &t) { t.pick("CBContaExecutada", "ENERGIA"); }, false},
        {"annual budget", "UPDATE TBOrcamento SET valor = NULL WHERE conta = 'ENERGIA'", byAccount("CmOrçamento"),
         true},
        {"statistics, an entry", "UPDATE TBCaixa SET valor = NULL WHERE conta = 'ENERGIA'",
         pressing("CMPresbiterio"), true},
        {"statistics, a tithe", "UPDATE TBDizimos SET valor = NULL", pressing("CMPresbiterio"), true},
        {"statistics, the next year's budget", "UPDATE TBOrcamento SET valor = NULL WHERE ano = '2025'",
         pressing("CMPresbiterio"), true},
        {"pastoral support", "UPDATE TBSustento SET Moradia = NULL",
         [](MissingAmountTest &t) {
             t.pick("CBPastor", "REV. PAULO");
             t.press("CMSustento");
         },
         true},
    };
    for (const Case &c : cases) {
        for (const bool missing : {false, true}) {
            // Example: "UPDATE TBCaixa SET valor = NULL WHERE conta = 'ENERGIA'" split on spaces
            // gives field 1 = "TBCaixa".
            const QString table = QString(c.missing).section(' ', 1, 1);
            if (missing) {
                // The copy is taken before the update so the original rows, NULL-free, can be put
                // back after the run.
                exec("CREATE TABLE Copia AS SELECT * FROM " + table);
                exec(c.missing);
            }
            // A new window per run keeps the picks and state of the previous run from leaking in.
            window = std::make_unique<USRRelatorios_Impressao>();
            pick("CBAno", "2024");
            pick("CBMes", "JANEIRO");
            // The recordings are cleared after the year and month picks, so only boxes and windows
            // raised by the case's own action are counted.
            scripted.boxes.clear();
            scripted.modalWindows.clear();
            c.make(*this);
            QStringList errorReports;
            // An error report is recognised by the window's Label inside a box's text; other boxes
            // are allowed and ignored.
            for (const QString &text : scripted.boxTexts())
                if (text.contains(USRRelatorios_Impressao::Label))
                    errorReports << text;
            if (missing) {
                // Exactly one error report: a second box would mean the report went on past the
                // missing amount.
                EXPECT_EQ(errorReports.size(), 1) << c.report << ": " << scripted.boxTexts().join(" | ").toStdString();
                EXPECT_TRUE(scripted.modalWindows.isEmpty()) << c.report;
                // This check runs for every case, not only the account picks, since no report may
                // fill the execution field when an amount is missing.
                EXPECT_EQ(find<QLineEdit>("txtvalorexecucao")->text(), "") << c.report;
            } else {
                EXPECT_TRUE(errorReports.isEmpty()) << c.report << ": " << scripted.boxTexts().join(" | ").toStdString();
                EXPECT_EQ(scripted.modalWindows.contains("ReportViewer"), c.prints) << c.report;
            }
            // The window is destroyed before the table is rewritten from the copy.
            window.reset();
            if (missing) {
                // Delete, reinsert and drop restore the original rows and free the name Copia for
                // the next case's CREATE TABLE.
                exec("DELETE FROM " + table);
                exec("INSERT INTO " + table + " SELECT * FROM Copia");
                exec("DROP TABLE Copia");
            }
        }
    }
}

} // namespace
