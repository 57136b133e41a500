// Times the lists on years of data, against a plain floor timed in the same run: the same query's
// rows read through the plain SQLite C API, every column copied out as text (PlainFloor.h). The access-log viewer (the real window, shown offscreen): its fill by a
// date change with the first sort by "DATA", the reload after a date change, and a sort by each
// shown column; the cash book's month list (the real window's list): the month's rows read, added
// and sorted. Every step is timed up to the point the list has laid out its rows.
//
//   list_bench [rows ...] [--runs N]
#include "BenchFloor.h"
#include "PlainFloor.h"

#include "cashbook/CashBookLists.h"
#include "cashbook/USRLivro_Caixa.h"
#include "common/Calendar.h"
#include "common/ListView.h"
#include "common/ScriptedPlatform.h"
#include "db/AppPaths.h"
#include "db/Connection.h"
#include "db/DeliveredDatabase.h"
#include "db/Module1.h"
#include "users/AccessLogRules.h"
#include "users/UsrRelAcessos.h"

#include <QApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {
// The milliseconds `step` takes, the list's layout included.
double timed(const std::function<void()> &step)
{
    QElapsedTimer timer;
    timer.start();
    step();
    QApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e6;
}

long peakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

const QDate FirstDay(2016, 1, 1);
const QDate LastDay(2025, 12, 31);
const QDate MonthDay(2025, 6, 1);

// `rows` accesses spread over ten years by 40 users and every module, and `rows` cash-book entries
// in June 2025 after an opening balance.
void writeDatabase(const QString &path, int rows)
{
    createDeliveredDatabase(path);
    Connection db;
    db.open(path);
    db.begin();
    const QStringList users = {QStringLiteral("JOÃO"), QStringLiteral("MARIA"), QStringLiteral("ÁLVARO"),
                               QStringLiteral("josé"), QStringLiteral("Cecília"), QStringLiteral("ANA")};
    const QStringList modules = moduleFilterTexts();
    const int days = int(FirstDay.daysTo(LastDay)) + 1;
    for (int i = 0; i < rows; ++i) {
        const QString user = users[i % users.size()] + QString::number(i % 40);
        const QString module = modules[(i * 7) % modules.size()];
        db.execute(QStringLiteral("INSERT INTO TBAcessos (Dia, Hora, \"movimentação\", Formulario, Quem) "
                                  "VALUES (?, ?, ?, ?, ?)"),
                   {FirstDay.addDays(qint64(i) * days / rows), QTime(8, 0).addSecs((i * 37) % 36000),
                    QStringLiteral("Acesso ao Módulo ") + module, module, user});
    }
    const QStringList accounts = {QStringLiteral("DIZIMOS SEDE"), QStringLiteral("ÁGUA E ESGOTO"),
                                  QStringLiteral("ENERGIA ELÉTRICA"), QStringLiteral("OFERTAS MISSIONÁRIAS"),
                                  QStringLiteral("MANUTENÇÃO")};
    for (int i = 0; i < rows; ++i) {
        const QDate day = MonthDay.addDays((i * 29) / rows);
        db.execute(QStringLiteral("INSERT INTO TBCaixa (Data, ano, mes, conta, Historico, valor, tipo, subconta, "
                                  "Classificacao, origem) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {day, QString::number(day.year()), NomeMes(day.month()), accounts[i % accounts.size()],
                    QStringLiteral("LANÇAMENTO %1").arg((i * 7919) % rows), QStringLiteral("%1,%2").arg(i % 5000).arg(i % 100, 2, 10, QLatin1Char('0')),
                    i % 3 ? QStringLiteral("D") : QStringLiteral("C"), QStringLiteral("DESPESAS"),
                    QStringLiteral("OUTRAS"), i % 2 ? QStringLiteral("DINHEIRO") : QStringLiteral("BANCO")});
    }
    db.execute(QStringLiteral("UPDATE TBSaldoInicial SET SaldoInicial = '1.000,00', SaldoDinheiro = '400,00', "
                              "SaldoBanco = '600,00', Data = ?"),
               {FirstDay.addDays(-1)});
    db.commit();
}

// The floor of the access list: the viewer's query for every access of the period.
double accessFloor(const QDate &from, const QDate &to)
{
    return timedPlainReads(AppPaths::databasePath(),
                           {{QStringLiteral("SELECT Codigo, Dia, Hora, \"movimentação\", Formulario, Quem FROM TBAcessos "
                                            "WHERE Dia BETWEEN ? AND ? ORDER BY Dia DESC, Codigo DESC"),
                             {from, to}}});
}

// The floor of the month list: the month's entries and grouped tithes.
double monthFloor()
{
    return timedPlainReads(AppPaths::databasePath(),
                           monthListReads(NomeMes(MonthDay.month()), QString::number(MonthDay.year())));
}

struct Figures {
    int rows = 0;
    double accessFloor = 0, read = 0, fill = 0, fillSorted = 0, reload = 0, sortWorst = 0;
    QString sortWorstColumn;
    double monthFloor = 0, month = 0;
    long peakKb = 0;
};

bool runOne(int rows, int runs, Figures &f)
{
    QTemporaryDir folder;
    AppPaths::setProgramFolder(folder.path());
    std::fprintf(stderr, "writing %d rows...\n", rows);
    writeDatabase(AppPaths::databasePath(), rows);
    f.rows = rows;

    std::vector<double> accessFloors, reads, fills, fillsSorted, reloads, monthFloors, months;
    QHash<QString, std::vector<double>> sorts;
    for (int run = 0; run < runs; ++run) {
        accessFloors.push_back(accessFloor(FirstDay, LastDay));
        reads.push_back(timed([] { readAccesses({FirstDay, LastDay, AccessFilter::All, QString()}); }));

        // A fresh viewer each run: its first listing is the fill, on an unsorted list.
        auto viewer = std::make_unique<UsrRelAcessos>();
        viewer->show();
        QApplication::processEvents();
        auto *from = viewer->findChild<QDateEdit *>(QStringLiteral("DTPDataInicial"));
        auto *to = viewer->findChild<QDateEdit *>(QStringLiteral("dtpdatafinal"));
        auto *list = viewer->findChild<ListView *>(QStringLiteral("LstAcessos"));
        const auto click = [list](int column) { Q_EMIT list->header()->sectionClicked(column); };
        {
            const QSignalBlocker blocker(to);
            to->setDate(LastDay);
        }
        const double fill = timed([&] { from->setDate(FirstDay); });
        fills.push_back(fill);
        fillsSorted.push_back(fill + timed([&] { click(AccessColumn::Data); }));
        if (list->rowCount() != rows) {
            std::fprintf(stderr, "the viewer lists %d rows, not %d\n", list->rowCount(), rows);
            return false;
        }
        // The end date moves past the last access: the same rows, listed again in the kept order.
        reloads.push_back(timed([&] { to->setDate(to->date() == LastDay ? LastDay.addDays(1) : LastDay); }));
        // Each shown column's first click, its keys made then.
        for (const int column : {AccessColumn::Usuario, AccessColumn::Hora, AccessColumn::Acesso, AccessColumn::Data})
            sorts[list->model()->headerData(column, Qt::Horizontal).toString()].push_back(
                timed([&] { click(column); }));
        f.peakKb = std::max(f.peakKb, peakResidentKb());
        viewer.reset();

        monthFloors.push_back(monthFloor());
        // The cash book's own list, filled as its month view fills it.
        auto book = std::make_unique<USRLivro_Caixa>();
        auto *lstCaixa = book->findChild<ListView *>(QStringLiteral("LstCaixa"));
        book->show();
        QApplication::processEvents();
        months.push_back(timed([&] {
            lstCaixa->clear();
            ConnectDB();
            const QString month = NomeMes(MonthDay.month()), year = QString::number(MonthDay.year());
            for (const QStringList &row : monthEntryRows(GlobalConnection(), month, year))
                lstCaixa->addRow(row);
            for (const QStringList &row : monthTitheRows(GlobalConnection(), month, year))
                lstCaixa->addRow(row);
            FechaDB();
            lstCaixa->sortBy(CaixaColumn::DataOrdem);
        }));
        if (lstCaixa->rowCount() != rows) {
            std::fprintf(stderr, "the month lists %d rows, not %d\n", lstCaixa->rowCount(), rows);
            return false;
        }
    }
    f.accessFloor = median(accessFloors);
    f.read = median(reads);
    f.fill = median(fills);
    f.fillSorted = median(fillsSorted);
    f.reload = median(reloads);
    for (auto sort = sorts.cbegin(); sort != sorts.cend(); ++sort) {
        const double ms = median(sort.value());
        if (ms > f.sortWorst) {
            f.sortWorst = ms;
            f.sortWorstColumn = sort.key();
        }
    }
    f.monthFloor = median(monthFloors);
    f.month = median(months);
    return true;
}
} // namespace

int main(int argc, char **argv)
{
    runOffscreenQuietly();
    QApplication app(argc, argv);
    ScriptedPlatform scripted;
    setPlatform(&scripted);
    const BenchOptions options = parseBenchOptions(app.arguments(), {10000, 100000}, 5);

    QList<Figures> all;
    for (const int rows : options.sizes) {
        Figures f;
        if (!runOne(rows, options.runs, f))
            return 1;
        all << f;
    }
    if (messagesWereShown(scripted))
        return 1;

    std::printf("Lists, median of %d runs (ms); floor = the same query's rows read through the plain SQLite C API, "
                "amounts parsed in C, every column copied out\n",
                options.runs);
    std::printf("%7s | %7s %7s %8s %8s %8s %8s %-9s | %7s %8s | %7s %7s %7s %7s | %6s\n", "rows", "floor", "read", "fill",
                "fill+srt", "reload", "sort", "(column)", "floor", "month", "fill+s", "reload", "sort", "month",
                "peakMB");
    bool withinTarget = true;
    for (const Figures &f : all) {
        const double fillRatio = f.fillSorted / f.accessFloor, reloadRatio = f.reload / f.accessFloor,
                     sortRatio = f.sortWorst / f.accessFloor, monthRatio = f.month / f.monthFloor;
        withinTarget = withinTarget && fillRatio <= 3.0 && sortRatio <= 3.0 && monthRatio <= 3.0;
        std::printf("%7d | %7.1f %7.1f %8.1f %8.1f %8.1f %8.1f %-9s | %7.1f %8.1f | %6.2fx %6.2fx %6.2fx %6.2fx | %6.1f\n",
                    f.rows, f.accessFloor, f.read, f.fill, f.fillSorted, f.reload, f.sortWorst,
                    qPrintable(f.sortWorstColumn), f.monthFloor, f.month, fillRatio, reloadRatio, sortRatio,
                    monthRatio, double(f.peakKb) / 1024.0);
    }
    std::printf("(access-log viewer: read = its rows read and written as the list shows them, no list; fill+srt = a date change then the first sort by DATA; sort = the slowest click "
                "on a shown column; peakMB = the process's peak resident size so far; targets at every size: "
                "fill with its first sort, a later sort and the month list <= 3x their floors: %s)\n",
                withinTarget ? "met" : "NOT met");
    return 0;
}
