/*
 * Drives the printing window through its combo boxes and buttons and checks what its two reports
 * produce. The yearly statistics form is read back by the page position of each text, and the
 * pastoral support statement is read back from TBRelSustento. Each press clears the scripted
 * message boxes and modal-window records and installs a handler that copies the pages of any
 * report viewer it opens, so a test can tell a shown report from an error box. SetUp seeds one
 * church, two pastors and a fixed clock; the failure test checks that a failed press leaves the
 * report table as an earlier press left it.
 */
#include "StatisticsFixture.h"

#include "app/Session.h"
#include "common/ImageButton.h"
#include "common/report/ReportViewer.h"
#include "db/FaultInjection.h"
#include "reports/USRRelatorios_Impressao.h"
#include "support/PrintedWidth.h"

#include <QComboBox>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

class StatisticsWindowTest : public StatisticsTest {
public:
    void SetUp() override
    {
        StatisticsTest::SetUp();
        // A fresh Session keeps an earlier test's state out; the user is set after the reset.
        session() = Session{};
        session().user = "ANA";
        exec("UPDATE TBSaldoInicial SET SaldoInicial = '100,00', SaldoDinheiro = '100,00', SaldoBanco = '0,00', "
             "Data = '2025-01-01'");
        exec("INSERT INTO TBIgreja (igreja, sinodo, siglasinodo, presbiterio, siglapresbiterio, Cidade, tesoureiro, "
             "Data) VALUES ('IGREJA CENTRAL', 'SÍNODO NORTE', 'SN', 'PRESBITÉRIO LESTE', 'PL', 'CAMPINAS', "
             "'MARIA TESOUREIRA', '1957-03-09')");
        exec("INSERT INTO TBPastores (Pastor) VALUES ('REV. PAULO'), ('REV. PEDRO')");
        scripted.fixedNow = QDateTime(QDate(2025, 3, 20), QTime(9, 0));
    }
    void TearDown() override
    {
        window.reset();
        FaultInjection::reset();
        StatisticsTest::TearDown();
    }
    // Each call builds a new window, so picks made in an earlier window do not carry over.
    void open() { window = std::make_unique<USRRelatorios_Impressao>(); }
    QComboBox *combo(const char *name) { return window->findChild<QComboBox *>(name); }
    void pick(const char *list, const QString &text)
    {
        QComboBox *c = combo(list);
        const int i = c->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        c->setCurrentIndex(i);
        // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so the
        // pick emits it by hand to run the window's handler.
        Q_EMIT c->activated(i);
    }
    void press(const char *button)
    {
        // Everything a press records starts empty, so afterwards pages holds only this press's
        // report, or nothing when no viewer opened.
        pages = {};
        scripted.boxes.clear();
        scripted.modalWindows.clear();
        // The handler receives the modal dialog while it is open; when it is a ReportViewer, its
        // pages are copied out.
        scripted.modalHandlers.enqueue([this](QDialog *dialog) {
            if (auto *viewer = qobject_cast<report::ReportViewer *>(dialog))
                pages = viewer->pages();
        });
        window->findChild<ImageButton *>(button)->click();
        // Dropping the handler afterwards keeps an unused one from catching a dialog from a later
        // press.
        scripted.modalHandlers.clear();
    }
    // The text printed at that place of the form (twips from the page header's corner).
    QString at(int left, int top)
    {
        for (const report::PageText &t : pages.pages.value(0).texts)
            if (t.box.left == left + 700 && t.box.top == top + 700)
                return t.text;
        return "<none>";
    }
    QStringList sustentoLines()
    {
        QStringList out;
        for (const Row &r : rows("SELECT Nome, valor FROM TBRelSustento ORDER BY rowid"))
            out << r["Nome"] + "|" + (r.value("valor").isNull() ? "-" : r["valor"]);
        return out;
    }
    QStringList tableTexts(const QString &table)
    {
        QStringList out;
        const QStringList columns = db().columnsOf(table);
        // Rows are taken in rowid order with every column joined by |, so two snapshots are equal
        // only if both content and order match.
        for (const Row &r : rows(QString("SELECT * FROM %1 ORDER BY rowid").arg(table))) {
            QStringList cells;
            for (const QString &c : columns)
                cells << r[c];
            out << cells.join(u'|');
        }
        return out;
    }
    void yearWithBudget()
    {
        // Worked year: 10.000,00 in, 8.000,00 out and 1.500,00 carried in leave 3.500,00, the same
        // as the 2026 opening budget, so no warning shows. 2026 credits come to 3.500,00 +
        // 8.500,00 = 12.000,00 and debits to 11.500,00 + 500,00 = 12.000,00.
        cash("2025", "OFERTA ESPECIAL", "C", "OUTRAS RECEITAS", "10.000,00");
        cash("2025", "REFORMA", "D", "PATRIMONIO", "8.000,00");
        budget("2025", "SALDO ANO ANTERIOR", "C", "SALDO ANO ANTERIOR", "1.500,00");
        budget("2026", "SALDO ANO ANTERIOR", "C", "SALDO ANO ANTERIOR", "3.500,00");
        budget("2026", "DIZIMOS SEDE", "C", "DIZIMOS", "8.500,00", "D");
        budget("2026", "REFORMA", "D", "PATRIMONIO", "11.500,00");
        budget("2026", "SALDO PARA O PRÓXIMO ANO", "D", "SALDO PARA O PRÓXIMO ANO", "500,00");
    }
    // Only the first two rows are REV. PAULO in March 2025. The April row, the 2024 row, REV.
    // PEDRO and REV. PAULO JR stay out; the last shows the name must match whole. Two March
    // payments make the statement sum, e.g. congruas 1.000,00 + 250,50 = 1.250,50.
    void twoPayments()
    {
        //        congruas FAP   Comb.  Abono  Férias Moradia Água  INSS   IRPF  Adiant PlanoS Partic dizimos Empr. OutrasV bruto     Desc.   Liquido  Outros
        stipend("REV. PAULO", "2025", "3", {"1.000,00", "80,00", "150,00", "0,00", "0,00", "500,00", "100,00", "110,00",
                                            "0,00", "0,00", "200,00", "20,00", "175,00", "0,00", "0,00", "1.750,00",
                                            "505,00", "1.245,00", "0,00"});
        stipend("REV. PAULO", "2025", "3", {"250,50", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00",
                                            "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "250,50", "0,00",
                                            "250,50", "0,00"});
        stipend("REV. PAULO", "2025", "4", {"9,00", "9,00", "9,00", "9,00", "9,00", "9,00", "9,00", "9,00", "9,00",
                                            "9,00", "9,00", "9,00", "9,00", "9,00", "9,00", "9,00", "9,00", "9,00",
                                            "9,00"});
        stipend("REV. PAULO", "2024", "3", QStringList(19, "7,00"));
        stipend("REV. PEDRO", "2025", "3", QStringList(19, "5,00"));
        stipend("REV. PAULO JR", "2025", "3", QStringList(19, "3,00"));
    }
    // Built again by each open() and destroyed in TearDown.
    std::unique_ptr<USRRelatorios_Impressao> window;
    // The pages from the last report viewer a press opened; empty when none opened.
    report::PageModel pages;
};

TEST_F(StatisticsWindowTest, TheFormPlacesTheYearBesideTheForecast)
{
    yearWithBudget();
    open();
    pick("CBAno", "2025");
    press("CMPresbiterio");
    // The viewer is the only modal window and no box shows, because the worked year's carry
    // matches the next budget.
    ASSERT_EQ(scripted.modalWindows, QStringList{"ReportViewer"}) << scripted.boxTexts().join("|").toStdString();
    EXPECT_TRUE(scripted.boxes.isEmpty()) << scripted.boxTexts().join("|").toStdString();
    EXPECT_EQ(pages.caption, "Estatísticas Financeiras");
    ASSERT_EQ(pages.pages.size(), 1);
    EXPECT_EQ(at(5102, 850), "2025");
    EXPECT_EQ(at(3827, 1276), "SÍNODO NORTE");
    EXPECT_EQ(at(9638, 1559), "PL");
    EXPECT_EQ(at(2835, 2409), "IGREJA CENTRAL");
    EXPECT_EQ(at(4819, 2976), "CAMPINAS");
    EXPECT_EQ(at(2126, 3543), "09/03/1957");
    EXPECT_EQ(at(4110, 5102), "1.500,00");   // saldoanoanterior
    EXPECT_EQ(at(8929, 5102), "3.500,00");   // saldoanoanteriorproximo
    EXPECT_EQ(at(4110, 7937), "10.000,00");  // outrasreceitas
    EXPECT_EQ(at(8929, 5953), "8.500,00");   // dizimosproximo
    EXPECT_EQ(at(4110, 8646), "11.500,00");  // grandetotalCredito
    EXPECT_EQ(at(8929, 8362), "8.500,00");   // receitaanualproximo
    EXPECT_EQ(at(4110, 9638), "8.000,00");   // patrimonio
    EXPECT_EQ(at(4110, 12756), "3.500,00");  // saldoanoseguinte
    EXPECT_EQ(at(8929, 12472), "11.500,00"); // despesaanualproximo
    EXPECT_EQ(at(8929, 13039), "12.000,00"); // grandetotalDespesaproximo
    EXPECT_EQ(at(142, 12756), "Saldo - Ano seguinte:");
    EXPECT_EQ(at(5811, 9213), "DESPESAS:");
    EXPECT_EQ(pages.pages[0].rules.size(), 16);
    // A second press leaves one row; a year typed without picking it takes its own next year.
    combo("CBAno")->setEditText("2024");
    press("CMPresbiterio");
    // The earlier row is replaced, not kept beside the new one.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBRelEstatisticas").toInt(), 1);
    EXPECT_EQ(scalar("SELECT ano || '|' || saldoanoanteriorproximo || '|' || grandetotalCredito FROM "
                     "TBRelEstatisticas").toString(),
              "2024|1.500,00|0,00");
    EXPECT_EQ(combo("CBAnoSeguinte")->currentText(), "2026");
    EXPECT_EQ(scripted.boxTexts(),
              QStringList({"Você precisa informar o SALDO DO ANO ANTERIOR em seu Orçamento para o ano de 2024.",
                           "O SALDO DO ANO ANTERIOR em seu Orçamento para o ano de 2025 está diferente do SALDO FINAL "
                           "do ano de 2024\r\n\r\nSaldo final em 2024 - R$ 0,00\r\nValor orçado como inicial em 2025 "
                           "- R$ 1.500,00"}));
    ASSERT_EQ(scripted.boxes.size(), 2);
    // The first warning is Critical, and neither warning keeps the viewer from opening.
    EXPECT_EQ(scripted.boxes[0].request.icon, MsgIcon::Critical);
    EXPECT_EQ(scripted.modalWindows, QStringList{"ReportViewer"});
}

TEST_F(StatisticsWindowTest, TheIdentificationLinesPrintATypicalChurchRecordWhole)
{
    exec("UPDATE TBIgreja SET endereco = 'RUA DR. QUIRINO DE ANDRADE', numero = '1234', complemento = 'SALA 2', "
         "bairro = 'JARDIM GUANABARA', uf = 'SP', cep = '13.073-090', ddd = '(19)', telefone = '3232-1234', "
         "Celular = '99876-5432', Email = 'secretaria@ipccampinas.org.br', cnpj = '12.345.678/0001-90', "
         "ordem = '0123', hpage = 'www.ipccampinas.org.br'");
    open();
    pick("CBAno", "2025");
    press("CMPresbiterio");
    ASSERT_EQ(pages.pages.size(), 1);
    // On each line, every text (all left-aligned) fits its box and ends short of the next one.
    for (int top : {2693, 2976, 3260, 3543}) {
        SCOPED_TRACE(top);
        QList<report::PageText> line;
        for (const report::PageText &t : pages.pages[0].texts)
            if (t.box.top == top + 700)
                line.append(t);
        std::sort(line.begin(), line.end(), [](const auto &a, const auto &b) { return a.box.left < b.box.left; });
        ASSERT_GE(line.size(), 6);
        for (qsizetype i = 0; i < line.size(); ++i) {
            const report::PageText &t = line[i];
            const double width = printedWidth(t);
            EXPECT_LE(width, t.box.width) << t.text.toStdString();
            if (i + 1 < line.size()) {
                EXPECT_LT(t.box.left + width, line[i + 1].box.left) << t.text.toStdString();
            }
        }
    }
    // The CNPJ and the home page print whole at their places.
    EXPECT_EQ(at(3827, 3543), "12.345.678/0001-90");
    EXPECT_EQ(at(8193, 3543), "www.ipccampinas.org.br");
}

// The church window stores the placeholders of a masked box left empty; the form leaves those blank.
TEST_F(StatisticsWindowTest, AMaskedNumberLeftEmptyPrintsBlank)
{
    // cep, ddd, telefone, Celular and cnpj hold only mask placeholders; numero keeps a real value
    // to show that the line still prints.
    exec("UPDATE TBIgreja SET cep = '__.___-___', ddd = '(  )', telefone = '____-____', Celular = '_____-____', "
         "cnpj = '__.___.___\\___-__', numero = '1234'");
    open();
    pick("CBAno", "2025");
    press("CMPresbiterio");
    ASSERT_EQ(pages.pages.size(), 1);
    // No text is printed at any of these five places, the CNPJ's among them, and no printed text
    // anywhere keeps a run of underscores.
    for (const auto &[left, top] : {std::pair{9354, 2976}, {709, 3260}, {2693, 3260}, {4961, 3260}, {3827, 3543}})
        EXPECT_EQ(at(left, top), "<none>") << left << "," << top;
    EXPECT_EQ(at(6803, 2693), "1234");
    for (const report::PageText &t : pages.pages[0].texts)
        EXPECT_FALSE(t.text.contains("__")) << t.text.toStdString();
}

TEST_F(StatisticsWindowTest, TheSupportStatementSumsTheMonthOfOnePastor)
{
    twoPayments();
    open();
    pick("CBMes", "MARÇO");
    pick("CBPastor", "REV. PAULO");
    press("CMSustento");
    ASSERT_EQ(scripted.modalWindows, QStringList{"ReportViewer"}) << scripted.boxTexts().join("|").toStdString();
    EXPECT_EQ(pages.caption, "Sustento Pastoral");
    EXPECT_EQ(pages.pages.size(), 1);
    // Lines are indented with runs of spaces: 15 before each item, 30 before the totals and 10
    // before the signature block.
    const QString b15(15, ' '), b30(30, ' '), b10(10, ' ');
    // REV. PAULO's March 2025 sums: TOTAL VANTAGENS matches the bruto sum 1.750,00 + 250,50 =
    // 2.000,50, TOTAL DE DESCONTOS the Descontos sum 505,00, and VALOR LÍQUIDO the Liquido sum
    // 1.245,00 + 250,50 = 1.495,50. The signer is the church's tesoureiro.
    EXPECT_EQ(sustentoLines(),
              QStringList({"SÍNODO NORTE|-",
                           "PRESBITÉRIO LESTE|-",
                           "IGREJA CENTRAL|-",
                           "|-",
                           "SUSTENTO PASTORAL DE MARÇO DE 2025|-",
                           "PASTOR REV. PAULO|-",
                           "|-",
                           "VANTAGENS|-",
                           "         VERBA|VALOR",
                           b15 + "CÔNGRUAS PASTORAIS|1.250,50",
                           b15 + "AUXÍLIO COMBUSTÍVEL|150,00",
                           b15 + "FUNDO DE AMPARO PASTORAL - FAP|80,00",
                           b15 + "ABONO DIA DO PASTOR|0,00",
                           b15 + "ADICIONAL DE FÉRIAS|0,00",
                           b15 + "AUX. ÁGUA/LUZ/TELEFONE|100,00",
                           b15 + "AUXÍLIO MORADIA|500,00",
                           b15 + "OUTRAS VERBAS|0,00",
                           "|-",
                           b30 + "TOTAL VANTAGENS|2.000,50",
                           "|-",
                           "|-",
                           "DESCONTOS|-",
                           "         VERBA|VALOR",
                           b15 + "ADIANTAMENTOS|0,00",
                           b15 + "PLANO DE SAÚDE|200,00",
                           b15 + "CO-PARTICIPAÇÃO PLANO DE SAÚDE|20,00",
                           b15 + "IRPF NA FONTE|0,00",
                           b15 + "INSS|110,00",
                           b15 + "DÍZIMOS NA FONTE|175,00",
                           b15 + "DESCONTO DE EMPRÉSTIMOS|0,00",
                           b15 + "OUTROS DESCONTOS|0,00",
                           "|-",
                           b30 + "TOTAL DE DESCONTOS|505,00",
                           "|-",
                           b30 + "VALOR LÍQUIDO|1.495,50",
                           "|-",
                           "|-",
                           "|-",
                           b10 + QString(30, '_') + "|-",
                           b10 + "MARIA TESOUREIRA|-",
                           b10 + "Tesoureiro|-"}));
    // After printing, the pastor box is left empty.
    EXPECT_EQ(combo("CBPastor")->currentText(), "");
    // The pastor must be chosen again; a month without payments prints nothing.
    press("CMSustento");
    EXPECT_EQ(scripted.boxTexts(), QStringList{"Você precisa definir o Pastor."});
    EXPECT_TRUE(scripted.modalWindows.isEmpty());
    pick("CBMes", "MAIO");
    pick("CBPastor", "REV. PAULO");
    press("CMSustento");
    EXPECT_EQ(scripted.boxTexts(), QStringList{"Não há relatório na lista. ."});
    EXPECT_EQ(scripted.boxes[0].request.icon, MsgIcon::Critical);
    EXPECT_TRUE(scripted.modalWindows.isEmpty());
    // The failed May press leaves the 41 lines of the March statement in the table.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TBRelSustento").toInt(), 41);
}

// Every failure stops the report with one error report: no viewer, and the report table as it was.
TEST_F(StatisticsWindowTest, AFailureAbortsEitherReport)
{
    // A case names the button, the fault it injects, the procedure the error text must name and
    // the report table that must stay as it was.
    struct Case {
        const char *what;
        const char *button;
        std::function<void(StatisticsWindowTest &)> inject;
        const char *procedure;
        const char *table;
    };
    const Case cases[] = {
        {"an unreadable expense", "CMPresbiterio",
         [](StatisticsWindowTest &t) { t.exec("UPDATE TBCaixa SET valor = '8.000,0,0' WHERE conta = 'REFORMA'"); },
         "LoadRelatoriosEstatisticas", "TBRelEstatisticas"},
        {"an unreadable carried balance", "CMPresbiterio",
         [](StatisticsWindowTest &t) { t.exec("UPDATE TBOrcamento SET valor = '' WHERE ano = '2025'"); },
         "CMPresbiterio_Click", "TBRelEstatisticas"},
        {"the report table cannot be written", "CMPresbiterio",
         [](StatisticsWindowTest &) { FaultInjection::failWritesTo("TBRelEstatisticas"); }, "CMPresbiterio_Click",
         "TBRelEstatisticas"},
        {"the year box holds no year", "CMPresbiterio",
         [](StatisticsWindowTest &t) { t.combo("CBAno")->setEditText("ANO"); }, "CMPresbiterio_Click",
         "TBRelEstatisticas"},
        {"an unreadable stipend amount", "CMSustento",
         [](StatisticsWindowTest &t) {
             t.exec("UPDATE TBSustento SET Outros = NULL WHERE Pastor = 'REV. PAULO' AND congruas = '250,50'");
         },
         "LoadSustentoPastoral", "TBRelSustento"},
        {"the statement's table cannot be written", "CMSustento",
         [](StatisticsWindowTest &) { FaultInjection::failWritesTo("TBRelSustento"); }, "CMSustento_Click",
         "TBRelSustento"},
    };
    yearWithBudget();
    twoPayments();
    for (const Case &c : cases) {
        FaultInjection::reset();
        open();
        combo("CBAno")->setEditText("2025");
        pick("CBMes", "MARÇO");
        pick("CBPastor", "REV. PAULO");
        // A report of an earlier press stays in its table.
        press(c.button);
        ASSERT_EQ(scripted.modalWindows, QStringList{"ReportViewer"}) << c.what;
        // The statement empties the pastor box, so the pastor is picked again before the second
        // press.
        pick("CBPastor", "REV. PAULO");
        const QStringList before = tableTexts(c.table);
        // 41 lines for the statement, one row for the statistics form.
        ASSERT_EQ(before.size(), QString(c.table) == "TBRelSustento" ? 41 : 1) << c.what;
        c.inject(*this);
        press(c.button);
        // A single box whose text names the failing procedure, and no viewer.
        ASSERT_EQ(scripted.boxes.size(), 1) << c.what << ": " << scripted.boxTexts().join("|").toStdString();
        EXPECT_TRUE(scripted.boxes[0].request.text.contains(c.procedure))
            << c.what << ": " << scripted.boxes[0].request.text.toStdString();
        EXPECT_TRUE(scripted.modalWindows.isEmpty()) << c.what;
        FaultInjection::reset();
        EXPECT_EQ(tableTexts(c.table), before) << c.what;
        window.reset();
        // Restoring these three values undoes whichever data fault this case injected, so the next
        // case starts from readable rows.
        exec("UPDATE TBCaixa SET valor = '8.000,00' WHERE conta = 'REFORMA'");
        exec("UPDATE TBOrcamento SET valor = '1.500,00' WHERE ano = '2025'");
        exec("UPDATE TBSustento SET Outros = '0,00' WHERE Outros IS NULL");
    }
}

TEST_F(StatisticsWindowTest, TheMonthPickReloadsTheStipendFigures)
{
    twoPayments();
    // Only April's payment gets an unreadable FAP, so March loads without error and April fails.
    exec("UPDATE TBSustento SET FAP = 'X' WHERE Pastor = 'REV. PAULO' AND mes = '4'");
    open();
    pick("CBPastor", "REV. PAULO");
    pick("CBMes", "MARÇO");
    EXPECT_TRUE(scripted.boxes.isEmpty()) << scripted.boxTexts().join("|").toStdString();
    // With the pastor already chosen, picking a month loads that month's figures at once, so the
    // error shows without any button being pressed.
    pick("CBMes", "ABRIL");
    ASSERT_EQ(scripted.boxes.size(), 1);
    EXPECT_TRUE(scripted.boxes[0].request.text.contains("LoadSustentoPastoral"));
}

} // namespace
