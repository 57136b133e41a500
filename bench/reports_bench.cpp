// Times the reports on a synthetic church of 1 and 10 years, each against its own floors timed in the
// same run: the rows that report needs read on the program's tables through the plain SQLite C API,
// amounts parsed in C and summed in the query where the report shows sums (PlainFloor.h), and for a
// report that prints, the same reads followed by the write of its report table (its rows deleted and
// the report's rows appended in one transaction, committed as the program commits). Timed: the three
// financial statements of one month, the budget execution and the presbytery statistics of the last
// year, each computed alone and printed (the report table filled and paginated), and every report as
// the user makes it, from the press of its button in its window to its viewer open (the page model
// built and its first page drawn).
//
//   reports_bench [years ...] [--runs N] [--cache DIR] [--only TEXT]
#include "BenchFloor.h"
#include "PlainFloor.h"
#include "SyntheticChurch.h"

#include "app/ModuleWindows.h"
#include "cashbook/CashBookIndexes.h"
#include "common/Calendar.h"
#include "common/ScriptedPlatform.h"
#include "db/AppPaths.h"
#include "db/Connection.h"
#include "db/MAlterarBD.h"
#include "db/Module1.h"
#include "reports/BudgetExecution.h"
#include "reports/FinancialStatements.h"
#include "reports/PresbyteryStatistics.h"
#include "reports/ReportWindowState.h"
#include "reports/StatementLayouts.h"
#include "reports/StatisticsForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QMap>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <memory>

namespace {
const StatementChurch Church{QStringLiteral("SINODO"), QStringLiteral("PRESBITERIO"), QStringLiteral("IGREJA"),
                             QStringLiteral("TESOUREIRO"), QStringLiteral("CIDADE"), QStringLiteral("UF")};

struct Month {
    QString mes, ano;
    QDate inicio, final_;
};


QList<ReportRow> trialRows(const Month &m)
{
    return computedFromDatabase([&](Connection &db) {
               return trialBalance(db, Church, {Grouping::ByAccount, m.mes, m.ano, m.inicio, m.final_});
           })
        ->rows;
}

QList<ReportRow> balanceRows(const Month &m)
{
    return computedFromDatabase([&](Connection &db) {
               return balanceSheet(db, Church, {Grouping::ByAccount, m.inicio, m.final_, m.ano, m.final_});
           })
        ->rows;
}

QList<ReportRow> cashRows(const Month &m)
{
    return computedFromDatabase([&](Connection &db) { return cashBookReport(db, Church, {m.mes, m.ano, m.inicio, m.final_}); })
        ->rows;
}

QList<ReportRow> executionRows(const QString &ano)
{
    const BudgetExecution e = computedFromDatabase([&](Connection &db) { return budgetExecution(db, Grouping::ByAccount, ano); });
    return budgetExecutionRows(Church, Grouping::ByAccount, ano, e);
}

DadosEstatisticas statistics(const QString &ano)
{
    return computedFromDatabase([&](Connection &db) {
        DadosEstatisticas d = LoadRelatoriosEstatisticas(db, ano, followingYear(ano));
        deriveStatisticsTotals(d, budgetedOpeningBalance(db, ano));
        return d;
    });
}

// A line's timings, run by run: the figure, its floor of reads alone, the floor with the report
// table's write (for a line that prints), and the ratios within each run.
struct Timings {
    std::vector<double> ms, readsMs, writeMs, readsRatios, writeRatios;
};

struct Step {
    const char *name;
    std::function<void()> run;
    PlainReads floor;
    const char *table; // the report table it fills; none when it only computes
};

// What the user does in a window before pressing a report's button.
using Pick = std::function<void(QDialog &)>;

Pick clicked(const char *button)
{
    return [button](QDialog &w) { w.findChild<QAbstractButton *>(QString::fromLatin1(button))->click(); };
}

Pick checked(const char *option)
{
    return [option](QDialog &w) { w.findChild<QAbstractButton *>(QString::fromLatin1(option))->setChecked(true); };
}

Pick typed(const char *combo, const char *text)
{
    return [combo, text](QDialog &w) {
        auto *box = w.findChild<QComboBox *>(QString::fromUtf8(combo));
        if (!box) {
            std::fprintf(stderr, "no list %s in %s\n", combo, qPrintable(w.objectName()));
            return;
        }
        const int item = box->findText(QString::fromUtf8(text));
        if (item >= 0)
            box->setCurrentIndex(item);
        else
            box->setEditText(QString::fromUtf8(text));
    };
}

// The date picker moved back to 1 January of its year.
Pick fromNewYear(const char *picker)
{
    return [picker](QDialog &w) {
        auto *box = w.findChild<QDateEdit *>(QString::fromLatin1(picker));
        box->setDate(QDate(box->date().year(), 1, 1));
    };
}

Pick both(Pick first, Pick second)
{
    return [first, second](QDialog &w) {
        first(w);
        second(w);
    };
}

// A report as the user makes it: the window it is printed from (by the main window's button that opens
// it), the picks made there first and the button pressed. The window opens on 15 June of the last year.
struct Press {
    const char *name;
    const char *module;
    const char *button;
    Pick pick;
    PlainReads floor;
    const char *table; // the report table it fills
};

// The floors: the rows each report needs, on the indexes the schema has.
struct Floors {
    QDate opening;   // the opening-balance date
    QDate today;     // 15 June of the last year, where the windows open
    QString ano;     // the last year
    Month month;     // June of the last year

    QVariantList yearDays(int yearsAfter = 0) const
    {
        const int y = ano.toInt() + yearsAfter;
        return {QDate(y, 1, 1), QDate(y + 1, 1, 1)};
    }

    // The amounts of `table`'s rows that `where` selects, summed by the exact texts of `columns`.
    static PlainRead sums(const char *table, const char *columns, const char *where, const QVariantList &params)
    {
        const QString c = QString::fromLatin1(columns);
        QString grouped = c;
        grouped.replace(QStringLiteral(","), QStringLiteral(" COLLATE BINARY,"));
        return {QStringLiteral("SELECT %1, SUM(CENTAVOS(valor)) FROM %2 WHERE %3 GROUP BY %4 COLLATE BINARY")
                    .arg(c, QString::fromUtf8(table), QString::fromLatin1(where), grouped),
                params};
    }

    static PlainRead all(const char *table, const char *where = nullptr, const QVariantList &params = {})
    {
        return {QStringLiteral("SELECT * FROM \"%1\"%2")
                    .arg(QString::fromUtf8(table),
                         where ? QStringLiteral(" WHERE ") + QString::fromUtf8(where) : QString()),
                params};
    }

    // A statement: its rows' sums by account (or class) and the balance before its first day.
    PlainReads statement(const char *by, const char *where, const QVariantList &params, const QDate &firstDay) const
    {
        PlainReads reads = {sums("TBCaixa", (QByteArray(by) + ", tipo").constData(), where, params),
                            sums("TBDizimos", by, where, params)};
        return reads += balanceReads(opening, firstDay.addDays(-1));
    }
    PlainReads trial(const char *by) const
    {
        return statement(by, "mes = ? AND ano = ?", {month.mes, month.ano}, month.inicio);
    }
    PlainReads annual(const char *by) const
    {
        return statement(by, "Data >= ? AND Data < ?", yearDays(), QDate(ano.toInt(), 1, 1));
    }
    PlainReads cashBook() const
    {
        const QVariantList days = {month.inicio, month.final_.addDays(1)};
        PlainReads reads = {
            {QStringLiteral("SELECT Data, conta, Historico, CENTAVOS(valor), tipo, origem FROM TBCaixa "
                            "WHERE Data >= ? AND Data < ? ORDER BY Data, Codigo"),
             days},
            sums("TBDizimos", "Data, origem, conta", "Data >= ? AND Data < ?", days),
            sums("TBCaixa", "tipo, origem", "Data >= ? AND Data < ?", days),
        };
        return reads += balanceReads(opening, month.inicio.addDays(-1));
    }
    PlainReads tithes(bool wholeYear) const
    {
        const QString sql = QStringLiteral("SELECT Dizimista, conta, ID, CENTAVOS(valor) FROM TBDizimos "
                                           "WHERE congregacao = ? AND ano = ?");
        if (wholeYear)
            return {{sql, {QStringLiteral("SEDE"), ano}}};
        return {{sql + QStringLiteral(" AND mes = ?"), {QStringLiteral("SEDE"), ano, month.mes}}};
    }
    PlainReads certificate() const
    {
        return {{QStringLiteral("SELECT mes, ID, contagem, CENTAVOS(valor) FROM TBDizimos WHERE ano = ? AND Dizimista = ?"),
                 {ano, QStringLiteral("DIZIMISTA 001")}}};
    }
    // The sheet shows the day in the window before it prints: the day's rows, its summary and the tenths.
    PlainReads deacons() const
    {
        const QVariantList day = {today, today.addDays(1)};
        const QString kinds = QStringLiteral("SELECT SUM(CENTAVOS(valor)) FROM TBDizimos WHERE %1ID COLLATE BINARY "
                                             "IN ('D', 'O') AND %2");
        return {{QStringLiteral("SELECT Dizimista, CENTAVOS(valor), ID FROM TBDizimos WHERE Data >= ? AND Data < ? "
                                "AND +congregacao = ? ORDER BY Dizimista, Codigo"),
                 day + QVariantList{QStringLiteral("SEDE")}},
                {QStringLiteral("SELECT * FROM TBDizimos WHERE Data >= ? AND Data < ? ORDER BY Codigo"), day},
                sums("TBDizimos", "conta, congregacao", "Data >= ? AND Data < ?", day),
                {kinds.arg(QString(), QStringLiteral("ano = ?")), {ano}},
                {kinds.arg(QStringLiteral("+"), QStringLiteral("ano = ? AND mes = ?")), {ano, month.mes}},
                {kinds.arg(QStringLiteral("+"), QStringLiteral("Data >= ? AND Data < ?")), day}};
    }
    PlainReads accesses() const
    {
        return {{QStringLiteral("SELECT Codigo, Dia, Hora, \"movimentação\", Formulario, Quem FROM TBAcessos "
                                "WHERE Dia BETWEEN ? AND ? ORDER BY Dia, Codigo"),
                 {QDate(today.year(), 1, 1), today}}};
    }
    PlainReads budget() const
    {
        return {{QStringLiteral("SELECT *, CENTAVOS(valor) FROM TBOrcamento WHERE ano = ?"), {ano}}};
    }
    // The year's receipts and payments by name, read by `ano` from the year indexes alone.
    PlainReads execution(const char *by) const
    {
        return {sums("TBCaixa", by, "ano = ? AND tipo = 'C'", {ano}), sums("TBDizimos", by, "ano = ?", {ano}),
                sums("TBCaixa", by, "ano = ? AND tipo = 'D'", {ano})};
    }
    // The button also refills the one-account check's list of accounts.
    PlainReads executionButton(const char *by) const
    {
        PlainReads reads = {{QStringLiteral("SELECT conta FROM TBContas ORDER BY Codigo"), {}}};
        return reads += execution(by);
    }
    PlainReads statistics() const
    {
        return {
            sums("TBCaixa", "conta, tipo, Classificacao", "ano = ?", {ano}),
            sums("TBDizimos", "ID", "ano = ?", {ano}),
            {QStringLiteral("SELECT conta, tipo, Classificacao, ID, CENTAVOS(valor) FROM TBOrcamento WHERE ano IN (?, ?)"),
             {ano, QString::number(ano.toInt() + 1)}},
            all("TBIgreja"),
        };
    }
    PlainReads stipend() const
    {
        return {all("TBSustento", "mes = ? AND ano = ? AND Pastor = ?",
                    {month.mes, month.ano, QString::fromUtf8(SyntheticPastor)})};
    }
};

std::vector<Press> presses(const Floors &f)
{
    const QVariantList sede = {QStringLiteral("SEDE")};
    const char *statements = "TBRelBalancetes";
    const char *tithes = "TBRelDizimos";
    const char *budget = "TBRelOrcamento";
    const char *execution = "TBRelExecucao";
    return {
        {"balancete por conta", "relatórios", "CMBalancete", checked("OptionConta"), f.trial("conta"), statements},
        {"balancete por enquadramento", "relatórios", "CMBalancete", checked("OptionEnqu"), f.trial("subconta"),
         statements},
        {"balanço anual por conta", "relatórios", "VerBalanco", both(clicked("CMBalancoAnual"), checked("OptionConta")),
         f.annual("conta"), statements},
        {"balanço anual por enquadramento", "relatórios", "VerBalanco",
         both(clicked("CMBalancoAnual"), checked("OptionEnqu")), f.annual("subconta"), statements},
        {"livro caixa do mês", "relatórios", "CmCaixa", {}, f.cashBook(), "TBRelCaixa"},
        {"dízimos do mês", "relatórios", "CMDizimos", both(typed("CBLocal", "SEDE"), checked("OptionDizMensal")),
         f.tithes(false), tithes},
        {"dízimos do ano", "relatórios", "CMDizimos", both(typed("CBLocal", "SEDE"), checked("OptionDizAnual")),
         f.tithes(true), tithes},
        {"certificado de dizimista", "relatórios", "CMFidelidade", typed("CBNome", "DIZIMISTA 001"), f.certificate(),
         "TBCertificado"},
        {"lista de contas", "conta", "Imprimir", {}, {Floors::all("TBContas")}, "TBRelContas"},
        {"lista de congregações", "congregação", "Imprimir", {}, {Floors::all("TBCongregação")}, "TBRelCongregacoes"},
        {"lista de dizimistas", "dizimistas", "Imprimir", typed("CBLocal", "SEDE"),
         {Floors::all("TBDizimistas", "congregacao = ?", sede)}, "TBRelDizimistas"},
        {"orçamento em branco", "orçamento", "Imprimir", {}, {Floors::all("TBContas")}, budget},
        {"lista de bolsistas", "Bolsistas", "Imprimir", typed("CBLocal", "SEDE"),
         {Floors::all("TBBolsista", "congregacao = ?", sede)}, "TBRelbolsistas"},
        {"lista de pastores", "pastores", "Imprimir", {}, {Floors::all("TBPastores")}, "TBRelPastores"},
        {"lista de evangelistas", "Evangelistas", "Imprimir", {}, {Floors::all("TBEvangelistas")}, "TBRelEvangelistas"},
        {"lista de funcionários", "funcionarios", "Imprimir", {}, {Floors::all("TBFuncionarios")}, "TBRelFuncionarios"},
        {"folha dos diáconos", "dizimos", "ok", typed("CBCongregação", "SEDE"), f.deacons(), tithes},
        {"relatório de acessos do ano", "RelAcessos", "imprimiracessos",
         both(fromNewYear("DTPDataInicial"), clicked("filtro")), f.accesses(), "TBRelAcessos"},
        {"orçamento anual por conta", "relatórios", "CmOrçamento", checked("OptionConta"), f.budget(), budget},
        {"orçamento anual por enquadramento", "relatórios", "CmOrçamento", checked("OptionEnqu"), f.budget(), budget},
        {"execução orçamentária por conta", "relatórios", "CMExecucao", checked("OptionConta"),
         f.executionButton("conta"), execution},
        {"execução orçamentária por enquadramento", "relatórios", "CMExecucao", checked("OptionEnqu"),
         f.executionButton("subconta"), execution},
        {"estatísticas ao presbitério", "relatórios", "CMPresbiterio", {}, f.statistics(), "TBRelEstatisticas"},
        {"sustento pastoral do mês", "relatórios", "CMSustento", typed("CBPastor", SyntheticPastor), f.stipend(),
         "TBRelSustento"},
    };
}

// The press of one report, timed to the moment its viewer opens; negative when no viewer opened.
double timedPress(QDialog &window, const Press &press, ScriptedPlatform &scripted)
{
    if (press.pick)
        press.pick(window);
    auto *button = window.findChild<QAbstractButton *>(QString::fromUtf8(press.button));
    QElapsedTimer timer;
    double ms = -1;
    scripted.modalHandlers.enqueue([&](QDialog *) { ms = msSince(timer); });
    timer.start();
    button->click();
    scripted.modalHandlers.clear();
    return ms;
}

// A line of the table: the floors, the figure and the medians of the ratios within each run; a line
// that only computes has no write.
void printLine(const char *name, const Timings &t)
{
    const QString label = QString::fromUtf8(name).leftJustified(40);
    if (t.writeMs.empty())
        std::printf("  %s %9.2f %9s %9.2f %7.2fx %8s\n", qPrintable(label), median(t.readsMs), "-", median(t.ms),
                    median(t.readsRatios), "-");
    else
        std::printf("  %s %9.2f %9.2f %9.2f %7.2fx %7.2fx\n", qPrintable(label), median(t.readsMs), median(t.writeMs),
                    median(t.ms), median(t.readsRatios), median(t.writeRatios));
}

bool runOne(int years, const BenchOptions &options, ScriptedPlatform &scripted)
{
    QTemporaryDir folder;
    AppPaths::setProgramFolder(folder.path());
    std::fprintf(stderr, "generating %d year(s)...\n", years);
    const SyntheticChurch church = generateSyntheticChurch(AppPaths::databasePath(), years, 2025, options.cache);
    ConnectDB();
    ensureCashBookIndexes(GlobalConnection());
    FechaDB();
    // The upgrade the main window runs at the program's start (the year indexes among it).
    AlterarBD();

    const QDate june(church.lastDay.year(), 6, 1);
    const Month m{NomeMes(6), QString::number(june.year()), june, UltimoDia(june)};
    Connection floorDb;
    floorDb.open(AppPaths::databasePath());

    // The statements' closing balance is the cash book's total at the month's end.
    const auto cash = computedFromDatabase([&](Connection &db) { return cashBookReport(db, Church, {m.mes, m.ano, m.inicio, m.final_}); });
    const Money floorTotal = floorBalances(floorDb, church.openingDate, m.final_).total;
    if (!cash || cash->figures.saldoAtual != floorTotal) {
        std::fprintf(stderr, "closing balance differs from the floor's %s\n", qPrintable(floorTotal.toText()));
        return false;
    }

    // The execution's totals are the year's receipts and payments of the statements.
    const QString lastYear = QString::number(church.lastDay.year());
    const BudgetExecution execution =
        computedFromDatabase([&](Connection &db) { return budgetExecution(db, Grouping::ByAccount, lastYear); });
    const PeriodFigures year = computedFromDatabase([&](Connection &db) {
        return periodFigures(db, QDate(church.lastDay.year(), 1, 1), church.lastDay);
    });
    if (execution.totalReceipts != year.entradas || execution.totalExpenses != year.saidas) {
        std::fprintf(stderr, "execution totals differ from the year's receipts and payments\n");
        return false;
    }

    // The statistics' year: its receipts less its expenses are the floor's movement of that year.
    ConnectDB();
    GlobalConnection().execute(QStringLiteral("INSERT INTO TBOrcamento (ano, conta, tipo, valor, subconta, "
                                              "Classificacao, ID) SELECT ?, conta, tipo, '1.000,00', subconta, "
                                              "Classificacao, ID FROM TBContas"),
                               {QString::number(church.lastDay.year() + 1)});
    FechaDB();
    const DadosEstatisticas figures = statistics(lastYear);
    const QDate afterAll = church.lastDay.addDays(1);
    const Money yearMovement = floorBalances(floorDb, QDate(church.lastDay.year(), 1, 1), church.lastDay).total -
                               floorBalances(floorDb, afterAll, afterAll).total;
    if (figures[QStringLiteral("receitaanual")] - figures[QStringLiteral("despesaanual")] != yearMovement) {
        std::fprintf(stderr, "the year's result differs from the floor's %s\n", qPrintable(yearMovement.toText()));
        return false;
    }

    const Floors floors{church.openingDate, QDate(church.lastDay.year(), 6, 15), lastYear, m};
    const PlainReads monthSheet =
        floors.statement("conta", "Data >= ? AND Data < ?", {m.inicio, m.final_.addDays(1)}, m.inicio);
    const QString path = AppPaths::databasePath();
    const char *statements = "TBRelBalancetes";
    const Step steps[] = {
        {"trial", [&] { trialRows(m); }, floors.trial("conta"), nullptr},
        {"balance", [&] { balanceRows(m); }, monthSheet, nullptr},
        {"cash", [&] { cashRows(m); }, floors.cashBook(), nullptr},
        {"trial+print",
         [&] { ReportFillAndShow(QStringLiteral("TBRelBalancetes"), trialRows(m), reports::DRBalancetes()); },
         floors.trial("conta"), statements},
        {"balance+print",
         [&] { ReportFillAndShow(QStringLiteral("TBRelBalancetes"), balanceRows(m), reports::DRBalancetes()); },
         monthSheet, statements},
        {"cash+print",
         [&] {
             ReportFillAndShow(QStringLiteral("TBRelCaixa"), cashRows(m), reports::ARCaixa(),
                               ReportSource::query(reports::ARCaixaQuery()));
         },
         floors.cashBook(), "TBRelCaixa"},
        {"execution", [&] { executionRows(lastYear); }, floors.execution("conta"), nullptr},
        {"execution+print",
         [&] { ReportFillAndShow(BudgetExecutionTable, executionRows(lastYear), DRExecucao()); },
         floors.execution("conta"), "TBRelExecucao"},
        {"statistics", [&] { statistics(lastYear); }, floors.statistics(), nullptr},
        {"statistics+print",
         [&] {
             ReportFillAndShow(QStringLiteral("TBRelEstatisticas"),
                               {statisticsRow(lastYear, DadosIgreja{}, QStringLiteral("IGREJA"), statistics(lastYear))},
                               reports::AREstatistica(),
                               ReportSource::query(QStringLiteral("SELECT * FROM TBRelEstatisticas")));
         },
         floors.statistics(), "TBRelEstatisticas"},
    };

    scripted.fixedNow = QDateTime(QDate(church.lastDay.year(), 6, 15), QTime(10, 0));
    const std::vector<Press> reports = presses(floors);
    QMap<QString, std::shared_ptr<QDialog>> windows;
    for (const Press &p : reports) {
        const QString module = QString::fromUtf8(p.module);
        if (!windows.contains(module))
            windows.insert(module, std::shared_ptr<QDialog>(createModuleWindow(module, nullptr)));
    }

    std::vector<Timings> stepTimes(std::size(steps)), pressTimes(reports.size());
    // A printing line's write floor appends the rows its report table holds after the warm-up: the rows
    // that report writes.
    std::vector<PlainWrite> stepWrites(std::size(steps)), pressWrites(reports.size());
    const auto writeOf = [&](const char *table) {
        PlainWrite w = plainWriteOf(path, QString::fromUtf8(table), floorDb);
        if (w.rows.empty())
            std::fprintf(stderr, "%s: no rows written\n", table);
        return w;
    };
    // Each figure follows its own floors, so a busy machine slows them alike.
    const auto timedLine = [&](Timings &t, const PlainReads &floor, const char *table, const PlainWrite &write,
                               const std::function<double()> &figure, int run) {
        const double readsMs = timedPlainReads(path, floor);
        const double writeMs = table && run > 0 ? timedPlainReads(path, floor, &write) : 0;
        const double ms = figure();
        if (run == 0 || ms < 0)
            return ms; // the warm-up, or no viewer
        t.ms.push_back(ms);
        t.readsMs.push_back(readsMs);
        t.readsRatios.push_back(ms / readsMs);
        if (table) {
            t.writeMs.push_back(writeMs);
            t.writeRatios.push_back(ms / writeMs);
        }
        return ms;
    };
    bool everyViewer = true;
    bool everyWrite = true;
    for (int run = 0; run <= options.runs; ++run) {
        for (size_t i = 0; i < std::size(steps); ++i) {
            const Step &s = steps[i];
            if (!options.timed(s.name))
                continue;
            timedLine(stepTimes[i], s.floor, s.table, stepWrites[i], [&] {
                QElapsedTimer timer;
                timer.start();
                s.run();
                return msSince(timer);
            }, run);
            if (run == 0 && s.table) {
                stepWrites[i] = writeOf(s.table);
                everyWrite = everyWrite && !stepWrites[i].rows.empty();
            }
        }
        for (size_t i = 0; i < reports.size(); ++i) {
            const Press &p = reports[i];
            if (!options.timed(p.name))
                continue;
            const qsizetype boxesBefore = scripted.boxes.size();
            const double ms = timedLine(pressTimes[i], p.floor, p.table, pressWrites[i], [&] {
                return timedPress(*windows.value(QString::fromUtf8(p.module)), p, scripted);
            }, run);
            if (ms < 0) {
                std::fprintf(stderr, "%s: no viewer opened\n", p.name);
                for (qsizetype b = boxesBefore; b < scripted.boxes.size(); ++b)
                    std::fprintf(stderr, "  message shown: %s\n", qPrintable(scripted.boxes[b].request.text));
                everyViewer = false;
                continue;
            }
            if (run == 0) {
                pressWrites[i] = writeOf(p.table);
                everyWrite = everyWrite && !pressWrites[i].rows.empty();
            }
        }
    }
    windows.clear();
    floorDb.close();
    FechaDB();
    AppPaths::setProgramFolder(QString());
    if (!everyViewer || !everyWrite)
        return false;

    std::printf("%d year(s): %lld entries, %lld tithes; month %s/%s: %lld report lines in the cash-book report\n", years,
                (long long)church.entries, (long long)church.tithes, qPrintable(m.mes), qPrintable(m.ano),
                (long long)cash->rows.size());
    std::printf("  %s %9s %9s %9s %8s %8s\n", qPrintable(QStringLiteral("(ms)").leftJustified(40)), "reads",
                "+write", "figure", "/reads", "/+write");
    for (size_t i = 0; i < std::size(steps); ++i)
        if (options.timed(steps[i].name))
            printLine(steps[i].name, stepTimes[i]);
    std::printf("  from the button to the viewer:\n");
    bool withinTarget = true;
    for (size_t i = 0; i < reports.size(); ++i) {
        if (!options.timed(reports[i].name))
            continue;
        withinTarget = withinTarget && median(pressTimes[i].writeRatios) <= 2.0;
        printLine(reports[i].name, pressTimes[i]);
    }
    if (years >= 10)
        std::printf("  (target: every report from its button to its viewer <= 2x its floor with the write at 10 years: "
                    "%s)\n",
                    withinTarget ? "met" : "NOT met");
    return true;
}
}

int main(int argc, char **argv)
{
    runOffscreenQuietly();
    QApplication app(argc, argv);
    ScriptedPlatform scripted;
    setPlatform(&scripted);
    const BenchOptions options = parseBenchOptions(app.arguments(), {1, 10}, 9);
    std::printf("Reports on the synthetic church, median of %d interleaved runs; each figure beside its floors (the "
                "rows it needs read through the plain SQLite C API, amounts parsed in C; then the report table's rows "
                "written in one committed transaction) and the median ratio to each\n",
                options.runs);
    for (const int years : options.sizes)
        if (!runOne(years, options, scripted))
            return 1;
    return 0;
}
