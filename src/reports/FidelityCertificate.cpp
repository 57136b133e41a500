/*
 * Reads one tither's rows of one year in Codigo order and sums them in integer centavos into the
 * CertificateFigures grid, then totals each kind for the year. certificateRow spreads that grid
 * into the named fields of one report row. Beside the grid it places the church, the two
 * signatories and the percentage that fidelityPercentage derives from the counted tithes.
 * titularPastor supplies the pastor's name separately.
 */
#include "reports/FidelityCertificate.h"

#include "common/AppError.h"
#include "common/Calendar.h"
#include "db/Connection.h"
#include "cashbook/PeriodBalances.h"
#include "reports/ReportAmount.h"

namespace {

// Indexed by GiftKind. The last prefix "T" names the cells of the all-rows column and is never
// matched as an ID.
const std::array<QString, GiftKinds> CellPrefix = {QStringLiteral("D"), QStringLiteral("O"), QStringLiteral("OM"),
                                                   QStringLiteral("OE"), QStringLiteral("T")};

// The kind a row's ID names, compared exactly; none for another code or an empty one.
int kindOf(const QString &id)
{
    // The loop stops before Total, so a row whose ID is "T" belongs to no kind and reaches only
    // the all-rows column.
    for (int k = 0; k < int(GiftKind::Total); ++k)
        if (id == CellPrefix[k])
            return k;
    return -1;
}

// A blank count is 0 and " 3 " gives 3. Text that is not a whole number, or a negative one,
// raises.
int countOf(const QString &contagem)
{
    const QString text = contagem.trimmed();
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || n < 0)
        throw AppError(ErrorNumber::InvalidAmount, QStringLiteral("Contagem inválida: \"%1\"").arg(contagem));
    return n;
}

Money added(const Money &sum, const Money &amount)
{
    return balanceAfter(sum, amount, {});
}

} // namespace

QString fidelityPercentage(int count)
{
    // count / 12 * 100 in hundredths; a multiple of a third never meets a half.
    const qint64 hundredths = (qint64(count) * 10000 + 6) / 12;
    // For count 2, (20000 + 6) / 12 = 1667 hundredths, printed "16,67" with the decimals padded to
    // two digits. For count 12, 120006 / 12 = 10000, giving "100,00".
    return QStringLiteral("%1,%2").arg(hundredths / 100).arg(hundredths % 100, 2, 10, QLatin1Char('0'));
}

QString CertificateFigures::percentual() const
{
    return fidelityPercentage(tithes);
}

CertificateFigures certificateFigures(Connection &db, const QString &dizimista, const QString &ano)
{
    CertificateFigures f;
    f.nome = dizimista;
    f.ano = ano;
    const Rows rows = db.query(QStringLiteral("SELECT mes, ID, contagem, %1 AS centavos FROM TBDizimos "
                                              "WHERE ano = ? AND Dizimista = ? ORDER BY Codigo")
                                   .arg(ReportCentavos),
                               {ano, dizimista});
    for (const Row &r : rows) {
        // The count is added before the month is checked, so a row with an unrecognised month
        // still counts toward the percentage.
        f.tithes += countOf(r[QStringLiteral("contagem")]);
        const int month = NumeroMes(r[QStringLiteral("mes")]);
        if (month == 0)
            continue;
        const Money amount = Money::fromCentavos(r.integer(QStringLiteral("centavos")));
        const int kind = kindOf(r[QStringLiteral("ID")]);
        // A row with a known month goes to its kind's cell when it has one, and always to the
        // all-rows cell of that month.
        if (kind >= 0)
            f.months[kind][month - 1] = added(f.months[kind][month - 1], amount);
        auto &all = f.months[int(GiftKind::Total)][month - 1];
        all = added(all, amount);
    }
    // The year totals run over all five columns, the all-rows column included.
    for (int k = 0; k < GiftKinds; ++k)
        for (const Money &m : f.months[k])
            f.totals[k] = added(f.totals[k], m);
    return f;
}

QString titularPastor(Connection &db)
{
    // titular must be exactly "SIM" under BINARY, and the row with the highest Codigo wins.
    const Rows rows = db.query(QStringLiteral("SELECT Pastor FROM TBPastores WHERE titular = 'SIM' COLLATE BINARY "
                                              "ORDER BY Codigo DESC LIMIT 1"));
    return rows.isEmpty() ? QString() : rows.first()[QStringLiteral("Pastor")];
}

ReportRow certificateRow(const CertificateFigures &f, const QString &igreja, const QString &pastor,
                         const QString &tesoureiro)
{
    ReportRow row = {{QStringLiteral("igreja"), igreja}, {QStringLiteral("ano"), f.ano}, {QStringLiteral("Nome"), f.nome}};
    for (int k = 0; k < GiftKinds; ++k) {
        for (int m = 0; m < 12; ++m)
            row.append({CellPrefix[k] + QString::number(m + 1), f.months[k][m].toText()});
        row.append({CellPrefix[k] + QStringLiteral("T"), f.totals[k].toText()});
    }
    row.append({QStringLiteral("Pastor"), pastor});
    row.append({QStringLiteral("tesoureiro"), tesoureiro});
    row.append({QStringLiteral("perc"), f.percentual()});
    return row;
}
