/*
 * Shared helpers of the benchmarks. They put Qt on the offscreen platform with two noisy warnings
 * dropped, take timings in milliseconds and reduce them to medians, and turn the command line into
 * a BenchOptions. floorBalances sums the cash book over the Bench mirror tables of integer
 * centavos. A benchmark calls runOffscreenQuietly before building its application, times its runs,
 * then uses messagesWereShown to discard figures taken while a message box was up.
 */
#include "BenchFloor.h"

#include "common/Calendar.h"
#include "common/ScriptedPlatform.h"
#include "db/Connection.h"

#include <algorithm>
#include <cstdio>

namespace {
void quietPlatform(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // A message holding either text is dropped; every other one goes to Qt's default output
    // unchanged.
    if (!message.contains(QLatin1String("propagateSizeHints")) && !message.contains(QLatin1String("XDG_RUNTIME_DIR")))
        qt_message_output(type, context, message);
}
} // namespace

void runOffscreenQuietly()
{
    qInstallMessageHandler(quietPlatform);
    // A platform the caller already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

double msSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    // Sorting a copy leaves the caller's vector alone; with an even count the upper middle is
    // taken, e.g. four values give the third smallest.
    return values[values.size() / 2];
}

bool messagesWereShown(const ScriptedPlatform &scripted)
{
    for (const auto &box : scripted.boxes)
        std::fprintf(stderr, "message shown: %s\n", qPrintable(box.request.text));
    return !scripted.boxes.isEmpty();
}

BenchOptions parseBenchOptions(const QStringList &args, const QList<int> &defaultSizes, int defaultRuns)
{
    BenchOptions options{defaultSizes, defaultRuns, QString(), QString()};
    QList<int> sizes;
    // Starts at 1 to skip the program name. A flag takes the next argument only when one follows;
    // a --runs value below 1 or not a number becomes 1, so "--runs x" gives 1.
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == QStringLiteral("--runs") && i + 1 < args.size())
            options.runs = std::max(1, args[++i].toInt());
        else if (args[i] == QStringLiteral("--cache") && i + 1 < args.size())
            options.cache = args[++i];
        else if (args[i] == QStringLiteral("--only") && i + 1 < args.size())
            options.only = args[++i];
        else if (const int n = args[i].toInt(); n > 0)
            sizes << n;
    }
    // Any size given replaces every default, e.g. "bench 5 10" times sizes 5 and 10 only.
    if (!sizes.isEmpty())
        options.sizes = sizes;
    return options;
}

// The floor: the same sums in one query over plain integer columns, grouped on an index that holds
// every column read (the fastest plain shape found; a one-pass query with a CASE per sum is slower).
CashBookBalances floorBalances(Connection &db, const QDate &from, const QDate &to)
{
    const Rows rows = db.query(QStringLiteral(
        "SELECT 'S' AS part, '' AS tipo, '' AS origem, total AS c1, cash AS c2, bank AS c3 FROM BenchSaldo "
        "UNION ALL SELECT 'C', tipo, origem, SUM(centavos), 0, 0 FROM BenchCaixa "
        "  WHERE +Data BETWEEN ?1 AND ?2 GROUP BY tipo, origem "
        "UNION ALL SELECT 'T', '', origem, SUM(centavos), 0, 0 FROM BenchDizimos "
        "  WHERE +Data BETWEEN ?1 AND ?2 GROUP BY origem"),
        {isoDate(from), isoDate(to)});
    CashBookSums s;
    // Only the S row carries c2 and c3. Any origem other than DINHEIRO counts on the bank side of
    // tithes, credits and debits, while DEP counts only from cash and SAQ only from the bank.
    for (const Row &r : rows) {
        const QString part = r[QStringLiteral("part")], tipo = r[QStringLiteral("tipo")],
                      origem = r[QStringLiteral("origem")];
        const Money amount = Money::fromCentavos(r.integer(QStringLiteral("c1")));
        const bool cash = origem == QStringLiteral("DINHEIRO"), bank = origem == QStringLiteral("BANCO");
        if (part == QStringLiteral("S")) {
            s.openingTotal = amount;
            s.openingCash = Money::fromCentavos(r.integer(QStringLiteral("c2")));
            s.openingBank = Money::fromCentavos(r.integer(QStringLiteral("c3")));
        } else if (part == QStringLiteral("T")) {
            (cash ? s.creditoDinheiroDizimos : s.creditoBancoDizimos) += amount;
        } else if (tipo == QStringLiteral("C")) {
            s.entradasCaixa += amount;
            (cash ? s.creditoDinheiroCaixa : s.creditoBancoCaixa) += amount;
        } else if (tipo == QStringLiteral("D")) {
            s.saidasCaixa += amount;
            (cash ? s.debitoDinheiroCaixa : s.debitoBancoCaixa) += amount;
        } else if (tipo == QStringLiteral("DEP") && cash) {
            s.depositoDinheiroBanco += amount;
        } else if (tipo == QStringLiteral("SAQ") && bank) {
            s.saqueDinheiroBanco += amount;
        }
    }
    return balancesFrom(s);
}

