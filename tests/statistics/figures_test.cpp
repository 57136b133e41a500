/*
 * Checks the yearly financial statistics against a seeded church. The figures helper loads the
 * summed amounts for a year and its following year, then derives the totals from the year's
 * budgeted opening balance. The tests compare every amount, the report row built from them, the
 * warnings and the errors. The worked data mixes rows that count with near misses (another year,
 * other letter case, a trailing space, an unknown kind), so each expected sum shows which rows it
 * takes. The derived-totals test sets amounts directly, without the database.
 */
#include "StatisticsFixture.h"

#include "common/AppError.h"
#include "reports/PresbyteryStatistics.h"
#include "reports/ReportWindowState.h"

#include <functional>

namespace {

class StatisticsFiguresTest : public StatisticsTest {
public:
    // The worked church: the year 2025 in the cash book and the tithes, the budgets of 2025 and 2026.
    void workedChurch()
    {
        // This one 300,00 row shows up twice in the expectations, as verbapresbiterial and as
        // outrasdespesas.
        cash("2025", "VERBA PRESBITERIAL", "D", "OUTRAS DESPESAS", "300,00");
        cash("2025", "DIZIMOS AO SUPREMO CONCÍLIO", "D", "DIZIMOS AO SUPREMO CONCÍLIO", "150,00");
        cash("2025", "JUROS POUPANÇA", "C", "RECEITAS DE APLICAÇÕES FINANCEIRAS", "12,34");
        cash("2025", "EMPRÉSTIMO RECEBIDO", "C", "EMPRESTIMOS VESK/QUORL", "5.000,00");
        cash("2025", "PARCERIA", "C", "PARCERIAS", "700,00");
        cash("2025", "BAZAR", "C", "OUTRAS RECEITAS", "45,60");
        cash("2025", "REFORMA", "D", "PATRIMONIO", "2.000,00");
        cash("2025", "EVANGELISMO", "D", "EVANGELISMO", "80,00");
        cash("2025", "MISSÕES", "D", "MISSOES", "400,00");
        cash("2025", "MISSÕES SEDE", "D", "MISSOES SEDE", "100,00");
        cash("2025", "CESTAS", "D", "AÇÃO SOCIAL", "250,00");
        cash("2025", "CÔNGRUAS PASTORAIS REV", "D", "SUSTENTO PASTORAL", "3.000,00");
        cash("2025", "RECUPERAÇÃO DE DESPESAS REV", "C", "SUSTENTO PASTORAL", "200,00"); // a receipt counts too
        cash("2025", "EMPRÉSTIMO PAGO", "D", "EMPRESTIMOS PAGOS QORL", "1.000,00");
        // causalocais comes to 123,45 + 1.000,00 (the DEP row) = 1.123,45. The lower-case 9,99 is
        // left out of it, and the 1,01 with a trailing space is left out of outrasdespesas, yet
        // both count in despesaanual: all 2025 D rows sum to 7.414,45.
        cash("2025", "ENERGIA", "D", "CAUSAS LOCAIS", "123,45");
        cash("2025", "DEPÓSITOS", "DEP", "CAUSAS LOCAIS", "1.000,00"); // in its category, not an expense
        cash("2025", "LUZ", "D", "causas locais", "9,99");             // letter for letter only
        cash("2025", "LIMPEZA", "D", "OUTRAS DESPESAS ", "1,01");
        cash("2025", "SAQUES DO BANCO", "SAQ", "NDIZIMOS", "não é valor"); // counts nowhere, never read
        cash("2024", "REFORMA", "D", "PATRIMONIO", "999,00");
        // Only the IDs D, O, OM and OE feed their own sums, e.g. dizimos 1.000,00 + 500,00 =
        // 1.500,00. The NULL and lower-case d rows still count in receitaanual, which is the
        // 2.015,00 of all 2025 tithes plus the 5.957,94 of the 2025 C cash rows, 7.972,94.
        tithe("2025", "D", "1.000,00");
        tithe("2025", "D", "500,00");
        tithe("2025", "O", "300,00");
        tithe("2025", "OM", "120,00");
        tithe("2025", "OE", "80,00");
        tithe("2025", QVariant(), "10,00");
        tithe("2025", "d", "5,00");
        tithe("2024", "D", "777,00");
        // saldoanoanterior takes the lines whose conta reads SALDO ANO ANTERIOR letter for letter:
        // 1.500,00 + 250,00 = 1.750,00, without the 99,00 of the mixed-case conta.
        budget("2025", "SALDO ANO ANTERIOR", "C", "SALDO ANO ANTERIOR", "1.500,00");
        budget("2025", "SALDO ANO ANTERIOR", "C", "SALDO ANO ANTERIOR", "250,00");
        budget("2025", "Saldo Ano Anterior", "C", "SALDO ANO ANTERIOR", "99,00");
        budget("2025", "REFORMA", "D", "PATRIMONIO", "4.444,00");
        budget("2026", "SALDO ANO ANTERIOR", "C", "SALDO ANO ANTERIOR", "1.000,00");
        budget("2026", "DIZIMOS SEDE", "C", "DIZIMOS", "20.000,00", "D");
        budget("2026", "OFERTAS SEDE", "C", "NDIZIMOS", "4.000,00", "O");
        budget("2026", "OFERTAS MISSIONÁRIAS", "C", "NDIZIMOS", "1.500,00", "OM");
        budget("2026", "OFERTAS ESPECÍFICAS", "C", "NDIZIMOS", "500,00", "OE");
        budget("2026", "JUROS", "C", "RECEITAS DE APLICAÇÕES FINANCEIRAS", "100,00");
        budget("2026", "EMPRÉSTIMO", "C", "EMPRESTIMOS VESK/QUORL", "2.000,00");
        budget("2026", "PARCERIA", "C", "PARCERIAS", "600,00");
        budget("2026", "BAZAR", "C", "OUTRAS RECEITAS", "300,00");
        budget("2026", "REFORMA", "D", "PATRIMONIO", "5.000,00");
        budget("2026", "ENERGIA", "D", "CAUSAS LOCAIS", "3.000,00");
        budget("2026", "EVANGELISMO", "D", "EVANGELISMO", "1.000,00");
        budget("2026", "MISSÕES", "D", "MISSOES", "2.000,00");
        budget("2026", "MISSÕES SEDE", "D", "MISSOES SEDE", "700,00");
        budget("2026", "CESTAS", "D", "AÇÃO SOCIAL", "800,00");
        budget("2026", "CÔNGRUAS", "D", "SUSTENTO PASTORAL", "9.000,00");
        budget("2026", "CONTRIBUIÇÃO AO PRESBITÉRIO", "D", "VERBA PRESBITERIAL", "1.200,00");
        budget("2026", "VERBA PRESBITERIAL", "D", "OUTRAS DESPESAS", "400,00");
        budget("2026", "DIZIMOS AO SUPREMO CONCÍLIO", "D", "DIZIMOS AO SUPREMO CONCÍLIO", "2.400,00");
        budget("2026", "EMPRÉSTIMO PAGO", "D", "EMPRESTIMOS PAGOS QORL", "1.500,00");
        budget("2026", "SALDO PARA O PRÓXIMO ANO", "D", "SALDO PARA O PRÓXIMO ANO", "3.000,00");
        // A 2027 line, two years on, stays out of every figure asked for 2025.
        budget("2027", "DIZIMOS SEDE", "C", "DIZIMOS", "1,00", "D");
    }
    // Loads the summed columns for ano and the year after it, then fills the derived ones from
    // ano's budgeted opening balance. followingYear raises AppError when ano is not a year, so
    // this helper does too.
    DadosEstatisticas figures(const QString &ano)
    {
        DadosEstatisticas d = LoadRelatoriosEstatisticas(db(), ano, followingYear(ano));
        deriveStatisticsTotals(d, budgetedOpeningBalance(db(), ano));
        return d;
    }
};

TEST_F(StatisticsFiguresTest, TheFortyEightAmountsOfTheWorkedChurch)
{
    workedChurch();
    // Further checks on the worked rows: missoes is 400,00 + 100,00, sustentopastoral is the
    // 3.000,00 expense plus the 200,00 receipt, and the 2024 rows' 999,00 and 777,00 appear
    // nowhere.
    const QList<QPair<QString, QString>> expected = {
        {"receitaanual", "7.972,94"},   {"dizimos", "1.500,00"},
        {"ofertas", "300,00"},          {"ofertasmissionarias", "120,00"},
        {"ofertasespecificas", "80,00"}, {"receitasfinanceiras", "12,34"},
        {"quorl", "5.000,00"},          {"parcerias", "700,00"},
        {"outrasreceitas", "45,60"},    {"despesaanual", "7.414,45"},
        {"patrimonio", "2.000,00"},     {"evangelismolocal", "80,00"},
        {"missoes", "500,00"},          {"acaosocial", "250,00"},
        {"sustentopastoral", "3.200,00"}, {"verbapresbiterial", "300,00"},
        {"dizimossupremoconcilio", "150,00"}, {"emprestimosquorl", "1.000,00"},
        {"outrasdespesas", "300,00"},   {"causalocais", "1.123,45"},
        {"grandetotalCreditoproximo", "30.000,00"}, {"grandetotalDespesaproximo", "30.000,00"},
        {"saldoanoanteriorproximo", "1.000,00"}, {"dizimosproximo", "20.000,00"},
        {"ofertasproximo", "4.000,00"}, {"ofertasmissionariasproximo", "1.500,00"},
        {"ofertasespecificasproximo", "500,00"}, {"receitasfinanceirasproximo", "100,00"},
        {"quorlproximo", "2.000,00"},   {"parceriasproximo", "600,00"},
        {"outrasreceitasproximo", "300,00"}, {"patrimonioproximo", "5.000,00"},
        {"causalocaisproximo", "3.000,00"}, {"evangelismolocalproximo", "1.000,00"},
        {"missoesproximo", "2.000,00"}, {"acaosocialproximo", "800,00"},
        {"sustentopastoralproximo", "9.000,00"}, {"verbapresbiterialproximo", "1.200,00"},
        {"dizimossupremoconcilioproximo", "2.400,00"}, {"emprestimosquorlproximo", "1.500,00"},
        {"outrasdespesasproximo", "400,00"}, {"saldoanoseguinteproximo", "3.000,00"},
        {"saldoanoanterior", "1.750,00"}, {"grandetotalCredito", "9.722,94"},
        {"saldoanoseguinte", "2.308,49"}, {"grandetotalDespesa", "9.722,94"},
        {"receitaanualproximo", "29.000,00"}, {"despesaanualproximo", "27.000,00"},
    };
    // The 48 pairs are listed in the order of the summed columns and then the derived ones, so the
    // loop checks the names and their order as well as the amounts.
    ASSERT_EQ(summedStatisticsColumns().size() + derivedStatisticsColumns().size(), expected.size());
    const DadosEstatisticas d = figures("2025");
    const QStringList all = summedStatisticsColumns() + derivedStatisticsColumns();
    // The derived 2025 figures: grandetotalCredito = 7.972,94 + 1.750,00 = 9.722,94;
    // saldoanoseguinte = 9.722,94 − 7.414,45 = 2.308,49; grandetotalDespesa = 7.414,45 + 2.308,49
    // = 9.722,94.
    for (qsizetype i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(all[i], expected[i].first);
        EXPECT_EQ(d[expected[i].first].toText(), expected[i].second) << expected[i].first.toStdString();
    }
    // A year with nothing: every sum zero, and a following year without budget lines.
    const DadosEstatisticas empty = figures("2031");
    for (const QString &column : all)
        EXPECT_EQ(empty[column].toText(), "0,00") << column.toStdString();
}

TEST_F(StatisticsFiguresTest, TheRowHoldsTheIdentificationAndEveryAmount)
{
    workedChurch();
    exec("INSERT INTO TBIgreja (igreja, sinodo, Data) VALUES ('PRIMEIRA', 'VELHO', '1990-01-01')");
    exec("INSERT INTO TBIgreja (igreja, sinodo, siglasinodo, Email, Data, hpage) VALUES "
         "('IGREJA CENTRAL', 'SÍNODO NORTE', 'SN', 'central@igreja.org', '1957-03-09', NULL)");
    // Ordering by Codigo makes last() the church inserted second, so no cell may come from
    // PRIMEIRA.
    const Rows churches = rows("SELECT * FROM TBIgreja ORDER BY Codigo");
    const ReportRow row =
        statisticsRow("2025", DadosIgreja::from(churches.last()), "IGREJA CENTRAL", figures("2025"));
    // 69 cells are the 48 amounts plus 21 identification cells with ano first. Putting them in a
    // hash and still finding 69 keys shows that no name repeats.
    ASSERT_EQ(row.size(), 69);
    QHash<QString, QString> cells;
    for (const auto &cell : row)
        cells.insert(cell.first, cell.second);
    EXPECT_EQ(cells.size(), 69);
    EXPECT_EQ(row.first(), qMakePair(QString("ano"), QString("2025")));
    EXPECT_EQ(cells["sinodo"], "SÍNODO NORTE");
    EXPECT_EQ(cells["siglasinodo"], "SN");
    EXPECT_EQ(cells["igreja"], "IGREJA CENTRAL");
    EXPECT_EQ(cells["Email"], "central@igreja.org");
    // The stored date 1957-03-09 prints day first, and a NULL hpage prints as an empty text.
    EXPECT_EQ(cells["dataorganizacao"], "09/03/1957");
    EXPECT_EQ(cells["hpage"], "");
    EXPECT_EQ(cells["saldoanoseguinte"], "2.308,49");
    EXPECT_EQ(cells["missoesproximo"], "2.000,00");
    // TBRelEstatisticas also has 69 columns and each one has a same-named cell, so the row's names
    // and the table's columns match one to one.
    const QStringList columns = db().columnsOf("TBRelEstatisticas");
    EXPECT_EQ(columns.size(), 69);
    for (const QString &c : columns)
        EXPECT_TRUE(cells.contains(c)) << c.toStdString();
}

TEST_F(StatisticsFiguresTest, DerivedTotalsAndWarnings)
{
    // A case gives the six summed amounts and the year's opening balance, the six derived amounts
    // it expects, and which of the two warnings should appear.
    struct Case {
        const char *what;
        const char *receita, *despesa, *saldoAnterior;      // of the year
        const char *creditoProximo, *debitoProximo, *saldoAnteriorProximo, *saldoSeguinteProximo;
        const char *grandeCredito, *saldoSeguinte, *grandeDespesa, *receitaProximo, *despesaProximo;
        bool openingWarning, carryWarning;
    };
    // First case worked through: grandetotalCredito = 10.000,00 + 1.500,00 = 11.500,00,
    // saldoanoseguinte = 11.500,00 − 8.000,00 = 3.500,00, receitaanualproximo = 12.000,00 −
    // 3.500,00 = 8.500,00, despesaanualproximo = 12.000,00 − 500,00 = 11.500,00. The carry warning
    // appears when saldoanoseguinte differs from saldoanoanteriorproximo, even by one centavo. The
    // opening warning appears only when the opening balance is zero, so a negative one raises
    // neither warning.
    const Case cases[] = {
        {"balanced carry-over", "10.000,00", "8.000,00", "1.500,00", "12.000,00", "12.000,00", "3.500,00", "500,00",
         "11.500,00", "3.500,00", "11.500,00", "8.500,00", "11.500,00", false, false},
        {"one centavo apart", "10.000,00", "8.000,00", "1.500,00", "12.000,00", "12.000,00", "3.499,99", "500,00",
         "11.500,00", "3.500,00", "11.500,00", "8.500,01", "11.500,00", false, true},
        {"no opening balance, a deficit", "1.000,00", "1.500,00", "0,00", "0,00", "0,00", "0,00", "0,00",
         "1.000,00", "-500,00", "1.000,00", "0,00", "0,00", true, true},
        {"nothing at all", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00",
         "0,00", true, false},
        {"a negative opening balance is one", "0,00", "0,00", "-10,00", "0,00", "0,00", "-10,00", "0,00", "-10,00",
         "-10,00", "-10,00", "10,00", "0,00", false, false},
    };
    for (const Case &c : cases) {
        DadosEstatisticas d;
        // Only these six amounts and the opening balance are given; the expected values follow
        // from them alone.
        d.amounts = {{"receitaanual", Money::fromText(c.receita)},
                     {"despesaanual", Money::fromText(c.despesa)},
                     {"grandetotalCreditoproximo", Money::fromText(c.creditoProximo)},
                     {"grandetotalDespesaproximo", Money::fromText(c.debitoProximo)},
                     {"saldoanoanteriorproximo", Money::fromText(c.saldoAnteriorProximo)},
                     {"saldoanoseguinteproximo", Money::fromText(c.saldoSeguinteProximo)}};
        deriveStatisticsTotals(d, Money::fromText(c.saldoAnterior));
        EXPECT_EQ(d["saldoanoanterior"].toText(), c.saldoAnterior) << c.what;
        EXPECT_EQ(d["grandetotalCredito"].toText(), c.grandeCredito) << c.what;
        EXPECT_EQ(d["saldoanoseguinte"].toText(), c.saldoSeguinte) << c.what;
        EXPECT_EQ(d["grandetotalDespesa"].toText(), c.grandeDespesa) << c.what;
        EXPECT_EQ(d["receitaanualproximo"].toText(), c.receitaProximo) << c.what;
        EXPECT_EQ(d["despesaanualproximo"].toText(), c.despesaProximo) << c.what;
        // The opening warning comes before the carry warning. The carry text puts the year's final
        // balance first and the next year's budgeted opening second, joined by CRLF line breaks.
        QStringList expected;
        if (c.openingWarning)
            expected << "Você precisa informar o SALDO DO ANO ANTERIOR em seu Orçamento para o ano de 2025.";
        if (c.carryWarning)
            expected << QString("O SALDO DO ANO ANTERIOR em seu Orçamento para o ano de 2026 está diferente do SALDO "
                                "FINAL do ano de 2025\r\n\r\nSaldo final em 2025 - R$ %1\r\nValor orçado como inicial "
                                "em 2026 - R$ %2")
                            .arg(c.saldoSeguinte, c.saldoAnteriorProximo);
        EXPECT_EQ(statisticsWarnings(d, "2025", "2026"), expected) << c.what;
    }
}

TEST_F(StatisticsFiguresTest, AnAmountThatCountsAndCannotBeReadRaises)
{
    struct Case {
        const char *what;
        std::function<void(StatisticsFiguresTest &)> write;
    };
    // Each case adds one unreadable amount to a row that counts in 2025. The worked church's SAQ
    // row is unreadable too but counts nowhere, and figures("2025") raises nothing for it in the
    // first test.
    const Case cases[] = {
        {"an expense", [](StatisticsFiguresTest &t) { t.cash("2025", "LUZ", "D", "CAUSAS LOCAIS", "12,3,4"); }},
        {"an empty tithe", [](StatisticsFiguresTest &t) { t.tithe("2025", "D", ""); }},
        {"a next-year budget line", [](StatisticsFiguresTest &t) { t.budget("2026", "X", "D", "PATRIMONIO", "R$ 5"); }},
        {"a cash row of no type in a category",
         [](StatisticsFiguresTest &t) { t.cash("2025", "DEPÓSITOS", "DEP", "PARCERIAS", "abc"); }},
        {"the year's carried balance",
         [](StatisticsFiguresTest &t) { t.budget("2025", "SALDO ANO ANTERIOR", "C", "", "1.0000,00"); }},
    };
    for (const Case &c : cases) {
        // Emptying the three tables before reseeding keeps one case's bad row out of the next
        // case.
        for (const char *table : {"TBCaixa", "TBDizimos", "TBOrcamento"})
            exec(QString("DELETE FROM %1").arg(table));
        workedChurch();
        c.write(*this);
        EXPECT_THROW(figures("2025"), AppError) << c.what;
    }
    // followingYear raises AppError for a non-numeric or empty year and otherwise gives the next
    // year.
    EXPECT_THROW(followingYear("dois mil"), AppError);
    EXPECT_THROW(followingYear(""), AppError);
    EXPECT_EQ(followingYear("2025"), "2026");
}

} // namespace
