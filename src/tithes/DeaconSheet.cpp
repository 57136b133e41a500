/*
 * Builds the deacons' daily tithe sheet in three steps. deaconSheetLines reads one day's gifts for
 * a congregation and spreads each amount under its kind. deaconSheetRows turns a heading and those
 * lines into the report table's rows, with each text keyed by column name. DRDiaconos gives the
 * layout that those same column names refer to. The lines must be read before the rows are built,
 * and the keys used by firstColumn, line and the total row must stay spelled exactly as in the
 * layout.
 */
#include "tithes/DeaconSheet.h"

#include "accounts/AccountRecords.h"
#include "cashbook/CashBookDates.h"
#include "common/Calendar.h"
#include "common/report/StandardFrame.h"
#include "db/Connection.h"

#include <algorithm>

namespace tithes {

namespace {
// Written under the three kinds that a gift of known kind does not belong to, so its line shows
// one amount and three zeros.
const QString Zero = QStringLiteral("0,00");
// A leading space and 35 underscores. It serves both as each signature line and as the name
// column's rule under the column titles.
const QString SignatureRule = QStringLiteral(" ") + QString(35, u'_');

// Fills only the name column; with an empty text it makes a blank spacer row.
ReportRow firstColumn(const QString &text)
{
    return {{QStringLiteral("Dizimista"), text}};
}

ReportRow line(const QString &dizimista, const QString &dizimo, const QString &oferta, const QString &missionaria,
               const QString &especial, const QString &total)
{
    return {{QStringLiteral("Dizimista"), dizimista},     {QStringLiteral("dizimo"), dizimo},
            {QStringLiteral("Oferta"), oferta},           {QStringLiteral("Ofertamissionaria"), missionaria},
            {QStringLiteral("Ofertaespecial"), especial}, {QStringLiteral("total"), total}};
}

// A count of zero or less appends nothing.
void addEmpty(QList<ReportRow> &rows, int count)
{
    for (int i = 0; i < count; ++i)
        rows << firstColumn(QString());
}
}

// The congregation is appended after the day range's parameters because its placeholder comes last
// in the query text.
DeaconSheetLines deaconSheetLines(Connection &db, const QDate &day, const QString &congregacao)
{
    using namespace accounts;
    // The congregation is kept out of the index choice: the day's few rows, not every year of the
    // congregation's, are read.
    const Rows found = db.query(QStringLiteral("SELECT Dizimista, valor, ID FROM TBDizimos WHERE ") + DayRangeCondition +
                                    QStringLiteral(" AND +congregacao = ? ORDER BY Dizimista, Codigo"),
                                dayRangeParams(day, day) << congregacao);
    // The kind codes in the sheet's column order, so byKind[k] lands in the k-th amount column:
    // tithe, offering, missions offering, specific offering.
    const QString kinds[] = {IdConta::Dizimo, IdConta::Oferta, IdConta::OfertaMissionaria, IdConta::OfertaEspecifica};
    DeaconSheetLines out;
    for (const Row &r : found) {
        const Money valor = Money::fromText(r[QStringLiteral("valor")]);
        const QString id = r[QStringLiteral("ID")];
        // A row whose code is none of the four still gets a line and still counts in the total,
        // but its four kind columns stay empty instead of zero.
        const bool known = std::find(std::begin(kinds), std::end(kinds), id) != std::end(kinds);
        QString byKind[4];
        for (int k = 0; k < 4; ++k)
            byKind[k] = !known ? QString() : id == kinds[k] ? valor.toText() : Zero;
        out.lines << DeaconSheetLine{r[QStringLiteral("Dizimista")], byKind[0], byKind[1], byKind[2], byKind[3],
                                     valor.toText()};
        // Every row read is summed, whatever its kind, so the total matches the sum of the line
        // totals.
        out.total += valor;
    }
    return out;
}

QList<ReportRow> deaconSheetRows(const DeaconSheetHeading &h, const DeaconSheetLines &lines)
{
    const QString dayText = displayDate(h.day);
    // The ten heading rows are synod, presbytery and church, a blank, the title with the day, a
    // blank, the place, a blank, the column titles and the rule row.
    QList<ReportRow> rows{firstColumn(h.church.sinodo), firstColumn(h.church.presbiterio),
                          firstColumn(h.church.igreja)};
    addEmpty(rows, 1);
    rows << firstColumn(QStringLiteral("RELATÓRIO DE DÍZIMOS DIA ") + dayText);
    addEmpty(rows, 1);
    rows << firstColumn(QStringLiteral("LOCAL: ") + h.congregacao);
    addEmpty(rows, 1);
    rows << line(QStringLiteral("NOME"), QStringLiteral("DÍZIMO"), QStringLiteral("OFERTA"), QStringLiteral("OF. MIS."),
                 QStringLiteral("OF. ESP."), QStringLiteral("TOTAL   "));
    const QString rule8(8, u'_');
    rows << line(SignatureRule, rule8, rule8, rule8, rule8, QString(9, u'_'));
    for (const DeaconSheetLine &l : lines.lines)
        rows << line(l.Dizimista, l.dizimo, l.Oferta, l.Ofertamissionaria, l.Ofertaespecial, l.total);
    addEmpty(rows, 2);
    // The label sits in the special-offering column so that it reads just left of the amount in
    // the total column.
    rows << ReportRow{{QStringLiteral("Ofertaespecial"), QStringLiteral("TOTAL:R$")},
                      {QStringLiteral("total"), lines.total.toText()}};
    // Closing rows: three blanks, place and date, two blanks, then three signature blocks of rule,
    // name and role. With the two blanks and the total above, that makes twenty-two rows after the
    // lines.
    addEmpty(rows, 3);
    rows << firstColumn(h.church.Cidade + QStringLiteral(" (") + h.church.uf + QStringLiteral(") ,  ") + dayText);
    addEmpty(rows, 2);
    const QString signers[][2] = {{h.diacono1, QStringLiteral("Diácono")},
                                  {h.diacono2, QStringLiteral("Diácono")},
                                  {h.church.tesoureiro, QStringLiteral("Tesoureiro")}};
    for (int i = 0; i < 3; ++i) {
        // Blanks go only between blocks; the first block follows the two blanks added just before
        // the loop.
        if (i > 0)
            addEmpty(rows, 2);
        rows << firstColumn(SignatureRule) << firstColumn(signers[i][0]) << firstColumn(signers[i][1]);
    }
    return rows;
}

report::ReportLayout DRDiaconos()
{
    using report::Align;
    // The six column names are the keys that the row builders fill. The amount columns are right
    // aligned so that the decimal texts line up.
    return report::boundLineLayout(QStringLiteral("Dízimos"), 240,
                                   {{QStringLiteral("Dizimista"), 0, 4350},
                                    {QStringLiteral("dizimo"), 4440, 1035, Align::Right},
                                    {QStringLiteral("Oferta"), 5520, 1035, Align::Right},
                                    {QStringLiteral("Ofertamissionaria"), 6600, 1035, Align::Right},
                                    {QStringLiteral("Ofertaespecial"), 7710, 1035, Align::Right},
                                    {QStringLiteral("total"), 8805, 1290, Align::Right}});
}

} // namespace tithes
