// Times the three financial statements of one month (the trial balance, the balance sheet of that
// month and the cash-book report) and the presbytery statistics of the last year on a synthetic church
// of 1 and 10 years, each computed alone and printed (the report table filled and paginated), against
// the cash book's floor.
//
//   reports_bench [years ...] [--runs N]
#include "BenchFloor.h"
#include "SyntheticChurch.h"

#include "cashbook/CashBookIndexes.h"
#include "common/Calendar.h"
#include "common/ScriptedPlatform.h"
#include "db/AppPaths.h"
#include "db/Connection.h"
#include "db/Module1.h"
#include "reports/FinancialStatements.h"
#include "reports/PresbyteryStatistics.h"
#include "reports/ReportWindowState.h"
#include "reports/StatementLayouts.h"
#include "reports/StatisticsForm.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {
const StatementChurch Church{QStringLiteral("SINODO"), QStringLiteral("PRESBITERIO"), QStringLiteral("IGREJA"),
                             QStringLiteral("TESOUREIRO"), QStringLiteral("CIDADE"), QStringLiteral("UF")};

struct Month {
    QString mes, ano;
    QDate inicio, final_;
};

template <typename Compute>
auto computed(Compute compute)
{
    ConnectDB();
    auto statement = compute(GlobalConnection());
    FechaDB();
    return statement;
}

QList<ReportRow> trialRows(const Month &m)
{
    return computed([&](Connection &db) {
               return trialBalance(db, Church, {Grouping::ByAccount, m.mes, m.ano, m.inicio, m.final_});
           })
        ->rows;
}

QList<ReportRow> balanceRows(const Month &m)
{
    return computed([&](Connection &db) {
               return balanceSheet(db, Church, {Grouping::ByAccount, m.inicio, m.final_, m.ano, m.final_});
           })
        ->rows;
}

QList<ReportRow> cashRows(const Month &m)
{
    return computed([&](Connection &db) { return cashBookReport(db, Church, {m.mes, m.ano, m.inicio, m.final_}); })
        ->rows;
}

DadosEstatisticas statistics(const QString &ano)
{
    return computed([&](Connection &db) {
        DadosEstatisticas d = LoadRelatoriosEstatisticas(db, ano, followingYear(ano));
        deriveStatisticsTotals(d, budgetedOpeningBalance(db, ano));
        return d;
    });
}

struct Step {
    const char *name;
    std::function<void()> run;
    std::vector<double> ms, ratios;
};

bool runOne(int years, int runs)
{
    QTemporaryDir folder;
    AppPaths::setProgramFolder(folder.path());
    std::fprintf(stderr, "generating %d year(s)...\n", years);
    const SyntheticChurch church = generateSyntheticChurch(AppPaths::databasePath(), years, 2025);
    ConnectDB();
    ensureCashBookIndexes(GlobalConnection());
    FechaDB();

    const QDate june(church.lastDay.year(), 6, 1);
    const Month m{NomeMes(6), QString::number(june.year()), june, UltimoDia(june)};
    Connection floorDb;
    floorDb.open(AppPaths::databasePath());

    // The statements' closing balance is the cash book's total at the month's end.
    const auto cash = computed([&](Connection &db) { return cashBookReport(db, Church, {m.mes, m.ano, m.inicio, m.final_}); });
    const Money floorTotal = floorBalances(floorDb, church.openingDate, m.final_).total;
    if (!cash || cash->figures.saldoAtual != floorTotal) {
        std::fprintf(stderr, "closing balance differs from the floor's %s\n", qPrintable(floorTotal.toText()));
        return false;
    }

    // The statistics' year: its receipts less its expenses are the floor's movement of that year.
    const QString ano = QString::number(church.lastDay.year());
    ConnectDB();
    GlobalConnection().execute(QStringLiteral("INSERT INTO TBOrcamento (ano, conta, tipo, valor, subconta, "
                                              "Classificacao, ID) SELECT ?, conta, tipo, '1.000,00', subconta, "
                                              "Classificacao, ID FROM TBContas"),
                               {QString::number(church.lastDay.year() + 1)});
    FechaDB();
    const DadosEstatisticas figures = statistics(ano);
    const QDate afterAll = church.lastDay.addDays(1);
    const Money yearMovement = floorBalances(floorDb, QDate(church.lastDay.year(), 1, 1), church.lastDay).total -
                               floorBalances(floorDb, afterAll, afterAll).total;
    if (figures[QStringLiteral("receitaanual")] - figures[QStringLiteral("despesaanual")] != yearMovement) {
        std::fprintf(stderr, "the year's result differs from the floor's %s\n", qPrintable(yearMovement.toText()));
        return false;
    }

    Step steps[] = {
        {"trial", [&] { trialRows(m); }, {}, {}},
        {"balance", [&] { balanceRows(m); }, {}, {}},
        {"cash", [&] { cashRows(m); }, {}, {}},
        {"trial+print",
         [&] { ReportFillAndShow(QStringLiteral("TBRelBalancetes"), trialRows(m), reports::DRBalancetes()); }, {}, {}},
        {"balance+print",
         [&] { ReportFillAndShow(QStringLiteral("TBRelBalancetes"), balanceRows(m), reports::DRBalancetes()); }, {}, {}},
        {"cash+print",
         [&] {
             ReportFillAndShow(QStringLiteral("TBRelCaixa"), cashRows(m), reports::ARCaixa(),
                               ReportSource::query(reports::ARCaixaQuery()));
         },
         {}, {}},
        {"statistics", [&] { statistics(ano); }, {}, {}},
        {"statistics+print",
         [&] {
             ReportFillAndShow(QStringLiteral("TBRelEstatisticas"),
                               {statisticsRow(ano, DadosIgreja{}, QStringLiteral("IGREJA"), statistics(ano))},
                               reports::AREstatistica(),
                               ReportSource::query(QStringLiteral("SELECT * FROM TBRelEstatisticas")));
         },
         {}, {}},
    };
    std::vector<double> floors;
    for (int run = 0; run <= runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        floorBalances(floorDb, church.openingDate, church.lastDay);
        const double floorMs = msSince(timer);
        if (run > 0)
            floors.push_back(floorMs);
        for (Step &s : steps) {
            timer.restart();
            s.run();
            const double ms = msSince(timer);
            if (run == 0)
                continue; // warm-up
            s.ms.push_back(ms);
            s.ratios.push_back(ms / floorMs);
        }
    }
    floorDb.close();
    FechaDB();
    AppPaths::setProgramFolder(QString());

    std::printf("%d year(s): %lld entries, %lld tithes; month %s/%s: %lld report lines in the cash-book report\n", years,
                (long long)church.entries, (long long)church.tithes, qPrintable(m.mes), qPrintable(m.ano),
                (long long)cash->rows.size());
    std::printf("  %-14s %9.2f ms\n", "floor", median(floors));
    bool withinTarget = true;
    for (Step &s : steps) {
        const double ratio = median(s.ratios);
        if (QByteArray(s.name).indexOf('+') < 0 && years >= 10)
            withinTarget = withinTarget && ratio <= 3.0;
        std::printf("  %-14s %9.2f ms %8.2fx\n", s.name, median(s.ms), ratio);
    }
    if (years >= 10)
        std::printf("  (target: each statement of one month and the year's statistics <= 3x the floor at 10 years: %s)\n",
                    withinTarget ? "met" : "NOT met");
    return true;
}
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ScriptedPlatform scripted;
    setPlatform(&scripted);
    const BenchOptions options = parseBenchOptions(app.arguments(), {1, 10}, 9);
    std::printf("Financial statements of one month and the presbytery statistics of a year, median of %d interleaved runs; ratio to the floor (the cash "
                "book's balances by one plain SQLite query over integer centavos, every row)\n",
                options.runs);
    for (const int years : options.sizes)
        if (!runOne(years, options.runs))
            return 1;
    if (!scripted.boxes.isEmpty()) {
        for (const auto &box : scripted.boxes)
            std::fprintf(stderr, "message shown: %s\n", qPrintable(box.request.text));
        return 1;
    }
    return 0;
}
