#include "reports/TitheReport.h"

#include "reports/CollatedSums.h"

namespace {

QString condition(const TitheSelection &s, QVariantList &params)
{
    params = {s.congregacao, s.ano};
    QString where = QStringLiteral("congregacao = ? AND ano = ?");
    if (!s.annual) {
        // A month holds about a twelfth of the year: its few rows are read by the month's index and
        // sorted, rather than the whole year's read in order from the year's report index.
        where += QStringLiteral(" AND likelihood(mes = ?, 0.083)");
        params << s.mes;
    }
    return where;
}

ReportRow row(const QString &dizimista, const QString &mes = {}, const QString &dizimo = {},
              const QString &oferta = {})
{
    ReportRow r = {{QStringLiteral("Dizimista"), dizimista}};
    if (!mes.isEmpty())
        r.append({QStringLiteral("Mes"), mes});
    if (!dizimo.isEmpty())
        r.append({QStringLiteral("dizimo"), dizimo});
    if (!oferta.isEmpty())
        r.append({QStringLiteral("Oferta"), oferta});
    return r;
}

void blanks(QList<ReportRow> &rows, int count)
{
    for (int i = 0; i < count; ++i)
        rows.append(row(QString()));
}

} // namespace

TitheReport titheReport(Connection &db, const TitheSelection &s)
{
    QVariantList params;
    const QString where = condition(s, params);
    TitheReport report;
    // A tither's rows on one account under two kind codes are two lines.
    QList<CollatedSum> tithers = collatedSums(
        db, QStringLiteral("TBDizimos"),
        {QStringLiteral("Dizimista"), QStringLiteral("conta"), QStringLiteral("ID")}, where, params);
    // The accounts' totals are the same rows by account alone.
    QList<CollatedSum> accounts = mergedOn(tithers, 1);
    sortByNames(accounts);
    for (const CollatedSum &a : accounts)
        report.accounts.append({a.names[0], a.amount});
    sortByNames(tithers);
    for (const CollatedSum &t : tithers)
        report.tithers.append({t.names[0], t.names[1], t.amount});
    QList<SummedLine> lines;
    for (const TitherLine &t : report.tithers)
        lines.append({t.dizimista, t.amount});
    report.total = totalOf(lines);
    return report;
}

QList<ReportRow> titheReportRows(const StatementChurch &church, const TitheSelection &s, const TitheReport &report)
{
    const QString period = s.annual ? s.ano : s.mes + QStringLiteral(" DE ") + s.ano;
    // The detail lines carry no month of their own: the month reported, or the year of an annual report.
    const QString detailMonth = s.annual ? QStringLiteral("ANO ") + s.ano : s.mes;
    QList<ReportRow> rows = {row(church.sinodo), row(church.presbiterio), row(church.igreja), row(QString()),
                             row(QStringLiteral("DIZIMOS E OFERTAS DE ") + period), row(s.congregacao),
                             row(QString(), QString(), QStringLiteral("TOTAL POR CONTA"),
                                 QStringLiteral("VALOR TOTAL:R$"))};
    for (const SummedLine &a : report.accounts)
        rows.append(row(QString(), QString(), a.name, a.amount.toText()));
    blanks(rows, 3);
    rows.append(row(QStringLiteral("DIZIMISTA"), QStringLiteral("MÊS"), QStringLiteral("CONTA"),
                    QStringLiteral("VALOR - R$")));
    rows.append(row(QString(57, u'_'), QString(60, u'_'), QString(60, u'_'), QString(59, u'_')));
    for (const TitherLine &t : report.tithers)
        rows.append(row(t.dizimista, detailMonth, t.conta, t.amount.toText()));
    blanks(rows, 2);
    rows.append(row(QString(), QString(),
                    QStringLiteral("TOTAL:") + QString(52, u'.') + QStringLiteral(" R$"), report.total.toText()));
    blanks(rows, 3);
    rows.append(row(QString(32, u'_')));
    rows.append(row(church.tesoureiro));
    rows.append(row(QStringLiteral("Tesoureiro")));
    return rows;
}
