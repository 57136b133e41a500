// Times the reports on a synthetic church of 1 and 10 years, each against its own floor timed in the
// same run: the rows that report needs read on the program's tables through the plain SQLite C API,
// amounts parsed in C and summed in the query where the report shows sums (PlainFloor.h). Timed: the
// three financial statements of one month, the budget execution and the presbytery statistics of the
// last year, each computed alone and printed (the report table filled and paginated), and every
// report as the user makes it, from the press of its button in its window to its viewer open (the
// page model built and its first page drawn).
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

struct Step {
    const char *name;
    std::function<void()> run;
    PlainReads floor;
    std::vector<double> ms, floorMs, ratios;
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
        const QString sql = QStringLiteral("SELECT Data, Dizimista, conta, ID, CENTAVOS(valor) FROM TBDizimos "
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
    PlainReads execution(const char *by) const
    {
        PlainReads reads = budget();
        reads.push_back(sums("TBCaixa", (QByteArray(by) + ", tipo").constData(), "Data >= ? AND Data < ?", yearDays()));
        reads.push_back(sums("TBDizimos", by, "Data >= ? AND Data < ?", yearDays()));
        return reads;
    }
    PlainReads statistics() const
    {
        return {
            sums("TBCaixa", "conta, tipo, Classificacao", "Data >= ? AND Data < ?", yearDays()),
            sums("TBDizimos", "ID", "Data >= ? AND Data < ?", yearDays()),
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
    return {
        {"balancete por conta", "relatórios", "CMBalancete", checked("OptionConta"), f.trial("conta")},
        {"balancete por enquadramento", "relatórios", "CMBalancete", checked("OptionEnqu"), f.trial("Classificacao")},
        {"balanço anual por conta", "relatórios", "VerBalanco", both(clicked("CMBalancoAnual"), checked("OptionConta")),
         f.annual("conta")},
        {"balanço anual por enquadramento", "relatórios", "VerBalanco",
         both(clicked("CMBalancoAnual"), checked("OptionEnqu")), f.annual("Classificacao")},
        {"livro caixa do mês", "relatórios", "CmCaixa", {}, f.cashBook()},
        {"dízimos do mês", "relatórios", "CMDizimos", both(typed("CBLocal", "SEDE"), checked("OptionDizMensal")),
         f.tithes(false)},
        {"dízimos do ano", "relatórios", "CMDizimos", both(typed("CBLocal", "SEDE"), checked("OptionDizAnual")),
         f.tithes(true)},
        {"certificado de dizimista", "relatórios", "CMFidelidade", typed("CBNome", "DIZIMISTA 001"), f.certificate()},
        {"lista de contas", "conta", "Imprimir", {}, {Floors::all("TBContas")}},
        {"lista de congregações", "congregação", "Imprimir", {}, {Floors::all("TBCongregação")}},
        {"lista de dizimistas", "dizimistas", "Imprimir", typed("CBLocal", "SEDE"),
         {Floors::all("TBDizimistas", "congregacao = ?", sede)}},
        {"orçamento em branco", "orçamento", "Imprimir", {}, {Floors::all("TBContas")}},
        {"lista de bolsistas", "Bolsistas", "Imprimir", typed("CBLocal", "SEDE"),
         {Floors::all("TBBolsista", "congregacao = ?", sede)}},
        {"lista de pastores", "pastores", "Imprimir", {}, {Floors::all("TBPastores")}},
        {"lista de evangelistas", "Evangelistas", "Imprimir", {}, {Floors::all("TBEvangelistas")}},
        {"lista de funcionários", "funcionarios", "Imprimir", {}, {Floors::all("TBFuncionarios")}},
        {"folha dos diáconos", "dizimos", "ok", typed("CBCongregação", "SEDE"), f.deacons()},
        {"relatório de acessos do ano", "RelAcessos", "imprimiracessos",
         both(fromNewYear("DTPDataInicial"), clicked("filtro")), f.accesses()},
        {"orçamento anual por conta", "relatórios", "CmOrçamento", checked("OptionConta"), f.budget()},
        {"orçamento anual por enquadramento", "relatórios", "CmOrçamento", checked("OptionEnqu"), f.budget()},
        {"execução orçamentária por conta", "relatórios", "CMExecucao", checked("OptionConta"), f.execution("conta")},
        {"execução orçamentária por enquadramento", "relatórios", "CMExecucao", checked("OptionEnqu"),
         f.execution("Classificacao")},
        {"estatísticas ao presbitério", "relatórios", "CMPresbiterio", {}, f.statistics()},
        {"sustento pastoral do mês", "relatórios", "CMSustento", typed("CBPastor", SyntheticPastor), f.stipend()},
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

// A line of the table: the floor, the figure and the median of the ratios within each run.
void printLine(const char *name, const std::vector<double> &floorMs, const std::vector<double> &ms,
               const std::vector<double> &ratios)
{
    std::printf("  %s %9.2f %9.2f %8.2fx\n", qPrintable(QString::fromUtf8(name).leftJustified(40)), median(floorMs),
                median(ms), median(ratios));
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
    Step steps[] = {
        {"trial", [&] { trialRows(m); }, floors.trial("conta"), {}, {}, {}},
        {"balance", [&] { balanceRows(m); }, monthSheet, {}, {}, {}},
        {"cash", [&] { cashRows(m); }, floors.cashBook(), {}, {}, {}},
        {"trial+print",
         [&] { ReportFillAndShow(QStringLiteral("TBRelBalancetes"), trialRows(m), reports::DRBalancetes()); },
         floors.trial("conta"), {}, {}, {}},
        {"balance+print",
         [&] { ReportFillAndShow(QStringLiteral("TBRelBalancetes"), balanceRows(m), reports::DRBalancetes()); },
         monthSheet, {}, {}, {}},
        {"cash+print",
         [&] {
             ReportFillAndShow(QStringLiteral("TBRelCaixa"), cashRows(m), reports::ARCaixa(),
                               ReportSource::query(reports::ARCaixaQuery()));
         },
         floors.cashBook(), {}, {}, {}},
        {"execution", [&] { executionRows(lastYear); }, floors.execution("conta"), {}, {}, {}},
        {"execution+print",
         [&] { ReportFillAndShow(BudgetExecutionTable, executionRows(lastYear), DRExecucao()); },
         floors.execution("conta"), {}, {}, {}},
        {"statistics", [&] { statistics(lastYear); }, floors.statistics(), {}, {}, {}},
        {"statistics+print",
         [&] {
             ReportFillAndShow(QStringLiteral("TBRelEstatisticas"),
                               {statisticsRow(lastYear, DadosIgreja{}, QStringLiteral("IGREJA"), statistics(lastYear))},
                               reports::AREstatistica(),
                               ReportSource::query(QStringLiteral("SELECT * FROM TBRelEstatisticas")));
         },
         floors.statistics(), {}, {}, {}},
    };

    scripted.fixedNow = QDateTime(QDate(church.lastDay.year(), 6, 15), QTime(10, 0));
    const std::vector<Press> reports = presses(floors);
    QMap<QString, std::shared_ptr<QDialog>> windows;
    for (const Press &p : reports) {
        const QString module = QString::fromUtf8(p.module);
        if (!windows.contains(module))
            windows.insert(module, std::shared_ptr<QDialog>(createModuleWindow(module, nullptr)));
    }

    struct Timings {
        std::vector<double> ms, floorMs, ratios;
    };
    std::vector<Timings> pressTimes(reports.size());
    bool everyViewer = true;
    // Each figure follows its own floor, so a busy machine slows both alike.
    for (int run = 0; run <= options.runs; ++run) {
        for (Step &s : steps) {
            if (!options.timed(s.name))
                continue;
            const double floorMs = timedPlainReads(path, s.floor);
            QElapsedTimer timer;
            timer.start();
            s.run();
            const double ms = msSince(timer);
            if (run == 0)
                continue; // warm-up
            s.ms.push_back(ms);
            s.floorMs.push_back(floorMs);
            s.ratios.push_back(ms / floorMs);
        }
        for (size_t i = 0; i < reports.size(); ++i) {
            const Press &p = reports[i];
            if (!options.timed(p.name))
                continue;
            const double floorMs = timedPlainReads(path, p.floor);
            const qsizetype boxesBefore = scripted.boxes.size();
            const double ms = timedPress(*windows.value(QString::fromUtf8(p.module)), p, scripted);
            if (ms < 0) {
                std::fprintf(stderr, "%s: no viewer opened\n", p.name);
                for (qsizetype b = boxesBefore; b < scripted.boxes.size(); ++b)
                    std::fprintf(stderr, "  message shown: %s\n", qPrintable(scripted.boxes[b].request.text));
                everyViewer = false;
                continue;
            }
            if (run == 0)
                continue;
            pressTimes[i].ms.push_back(ms);
            pressTimes[i].floorMs.push_back(floorMs);
            pressTimes[i].ratios.push_back(ms / floorMs);
        }
    }
    windows.clear();
    floorDb.close();
    FechaDB();
    AppPaths::setProgramFolder(QString());
    if (!everyViewer)
        return false;

    std::printf("%d year(s): %lld entries, %lld tithes; month %s/%s: %lld report lines in the cash-book report\n", years,
                (long long)church.entries, (long long)church.tithes, qPrintable(m.mes), qPrintable(m.ano),
                (long long)cash->rows.size());
    std::printf("  %s %9s %9s %9s\n", qPrintable(QStringLiteral("(ms)").leftJustified(40)), "floor", "figure",
                "ratio");
    for (Step &s : steps)
        if (options.timed(s.name))
            printLine(s.name, s.floorMs, s.ms, s.ratios);
    std::printf("  from the button to the viewer:\n");
    bool withinTarget = true;
    for (size_t i = 0; i < reports.size(); ++i) {
        if (!options.timed(reports[i].name))
            continue;
        withinTarget = withinTarget && median(pressTimes[i].ratios) <= 2.0;
        printLine(reports[i].name, pressTimes[i].floorMs, pressTimes[i].ms, pressTimes[i].ratios);
    }
    if (years >= 10)
        std::printf("  (target: every report from its button to its viewer <= 2x its floor at 10 years: %s)\n",
                    withinTarget ? "met" : "NOT met");
    return true;
}

// The offscreen platform warns at every window shown; the timings are the output.
void quietPlatform(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.contains(QLatin1String("propagateSizeHints")))
        qt_message_output(type, context, message);
}
}

int main(int argc, char **argv)
{
    qInstallMessageHandler(quietPlatform);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ScriptedPlatform scripted;
    setPlatform(&scripted);
    const BenchOptions options = parseBenchOptions(app.arguments(), {1, 10}, 9);
    std::printf("Reports on the synthetic church, median of %d interleaved runs; each figure beside its floor (the "
                "rows it needs read through the plain SQLite C API, amounts parsed in C) and the median ratio\n",
                options.runs);
    for (const int years : options.sizes)
        if (!runOne(years, options, scripted))
            return 1;
    return 0;
}
