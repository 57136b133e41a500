#pragma once
// A synthetic database of a large church, for timing the cash book and the reports: per year about
// 20,000 cash-book entries and 30,000 tithes over 30 accounts and 500 tithers, dates spread over the
// year, a budget, the titular pastor's twelve stipends and three access-log rows a day. Beside the
// program's tables it writes the same movements with integer centavos into plain tables (BenchCaixa,
// BenchDizimos, BenchSaldo), the floor against which the program's sums are measured.
#include <QDate>
#include <QString>

// The titular pastor, paid every month.
inline constexpr const char *SyntheticPastor = "PASTOR TITULAR";

struct SyntheticChurch {
    int firstYear = 0;
    int years = 0;
    qint64 entries = 0;
    qint64 tithes = 0;
    QDate openingDate; // the day before the first movement
    QDate lastDay;     // 31 December of the last year
};

// Writes the database at `path` (replacing it) and returns what it holds. With a cache folder, a
// church of these years written there by an earlier run is copied instead (the writing is
// deterministic), and one written now is kept there for the next run.
SyntheticChurch generateSyntheticChurch(const QString &path, int years, int lastYear,
                                        const QString &cacheFolder = QString());
