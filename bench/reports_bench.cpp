// Times the reports on a synthetic church of 1 and 10 years against the cash book's floor: the three
// financial statements of one month, the budget execution and the presbytery statistics of the last
// year, each computed alone and printed (the report table filled and paginated), and every report as
// the user makes it, from the press of its button in its window to its viewer open (the page model
// built and its first page drawn).
//
//   reports_bench [years ...] [--runs N]
#include "BenchFloor.h"
#include "SyntheticChurch.h"

#include "app/ModuleWindows.h"
#include "cashbook/CashBookIndexes.h"
#include "common/Calendar.h"
#include "common/ScriptedPlatform.h"
#include "db/AppPaths.h"
#include "db/Connection.h"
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
    std::vector<double> ms, ratios;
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
    Pick pick = {};
};

std::vector<Press> presses()
{
    return {
        {"balancete por conta", "relatórios", "CMBalancete", checked("OptionConta")},
        {"balancete por enquadramento", "relatórios", "CMBalancete", checked("OptionEnqu")},
        {"balanço anual por conta", "relatórios", "VerBalanco", both(clicked("CMBalancoAnual"), checked("OptionConta"))},
        {"balanço anual por enquadramento", "relatórios", "VerBalanco", both(clicked("CMBalancoAnual"), checked("OptionEnqu"))},
        {"livro caixa do mês", "relatórios", "CmCaixa"},
        {"dízimos do mês", "relatórios", "CMDizimos", both(typed("CBLocal", "SEDE"), checked("OptionDizMensal"))},
        {"dízimos do ano", "relatórios", "CMDizimos", both(typed("CBLocal", "SEDE"), checked("OptionDizAnual"))},
        {"certificado de dizimista", "relatórios", "CMFidelidade", typed("CBNome", "DIZIMISTA 001")},
        {"lista de contas", "conta", "Imprimir"},
        {"lista de congregações", "congregação", "Imprimir"},
        {"lista de dizimistas", "dizimistas", "Imprimir", typed("CBLocal", "SEDE")},
        {"orçamento em branco", "orçamento", "Imprimir"},
        {"lista de bolsistas", "Bolsistas", "Imprimir", typed("CBLocal", "SEDE")},
        {"lista de pastores", "pastores", "Imprimir"},
        {"lista de evangelistas", "Evangelistas", "Imprimir"},
        {"lista de funcionários", "funcionarios", "Imprimir"},
        {"folha dos diáconos", "dizimos", "ok", typed("CBCongregação", "SEDE")},
        {"relatório de acessos do ano", "RelAcessos", "imprimiracessos",
         both(fromNewYear("DTPDataInicial"), clicked("filtro"))},
        {"orçamento anual por conta", "relatórios", "CmOrçamento", checked("OptionConta")},
        {"orçamento anual por enquadramento", "relatórios", "CmOrçamento", checked("OptionEnqu")},
        {"execução orçamentária por conta", "relatórios", "CMExecucao", checked("OptionConta")},
        {"execução orçamentária por enquadramento", "relatórios", "CMExecucao", checked("OptionEnqu")},
        {"estatísticas ao presbitério", "relatórios", "CMPresbiterio"},
        {"sustento pastoral do mês", "relatórios", "CMSustento", typed("CBPastor", SyntheticPastor)},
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

void printLine(const char *name, const std::vector<double> &ms, const std::vector<double> &ratios)
{
    std::printf("  %s %9.2f ms %8.2fx\n", qPrintable(QString::fromUtf8(name).leftJustified(40)), median(ms),
                median(ratios));
}

bool runOne(int years, int runs, ScriptedPlatform &scripted)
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
        {"execution", [&] { executionRows(lastYear); }, {}, {}},
        {"execution+print",
         [&] { ReportFillAndShow(BudgetExecutionTable, executionRows(lastYear), DRExecucao()); }, {}, {}},
        {"statistics", [&] { statistics(lastYear); }, {}, {}},
        {"statistics+print",
         [&] {
             ReportFillAndShow(QStringLiteral("TBRelEstatisticas"),
                               {statisticsRow(lastYear, DadosIgreja{}, QStringLiteral("IGREJA"), statistics(lastYear))},
                               reports::AREstatistica(),
                               ReportSource::query(QStringLiteral("SELECT * FROM TBRelEstatisticas")));
         },
         {}, {}},
    };

    scripted.fixedNow = QDateTime(QDate(church.lastDay.year(), 6, 15), QTime(10, 0));
    const std::vector<Press> reports = presses();
    QMap<QString, std::shared_ptr<QDialog>> windows;
    for (const Press &p : reports) {
        const QString module = QString::fromUtf8(p.module);
        if (!windows.contains(module))
            windows.insert(module, std::shared_ptr<QDialog>(createModuleWindow(module, nullptr)));
    }

    struct Timings {
        std::vector<double> ms, ratios;
    };
    std::vector<Timings> pressTimes(reports.size());
    std::vector<double> floors;
    bool everyViewer = true;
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
        for (size_t i = 0; i < reports.size(); ++i) {
            const Press &p = reports[i];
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
    std::printf("  %s %9.2f ms\n", qPrintable(QStringLiteral("floor").leftJustified(40)), median(floors));
    bool withinTarget = true;
    for (Step &s : steps) {
        if (QByteArray(s.name).indexOf('+') < 0 && years >= 10)
            withinTarget = withinTarget && median(s.ratios) <= 3.0;
        printLine(s.name, s.ms, s.ratios);
    }
    if (years >= 10)
        std::printf("  (target: each statement of one month, the year's execution and statistics <= 3x the floor at 10 years: %s)\n",
                    withinTarget ? "met" : "NOT met");
    std::printf("  from the button to the viewer:\n");
    for (size_t i = 0; i < reports.size(); ++i)
        printLine(reports[i].name, pressTimes[i].ms, pressTimes[i].ratios);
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
    std::printf("Reports on the synthetic church, median of %d interleaved runs; ratio to the floor (the cash "
                "book's balances by one plain SQLite query over integer centavos, every row)\n",
                options.runs);
    for (const int years : options.sizes)
        if (!runOne(years, options.runs, scripted))
            return 1;
    return 0;
}
