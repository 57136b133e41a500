/*
 * Reads the church record for the report headings: it queries every row of TBIgreja in rowid order
 * and copies six text columns of the last row, or returns all six empty when there is no row.
 */
#include "common/report/ChurchHeading.h"

#include "db/Module1.h"

ChurchHeading ChurchHeading::read()
{
    ConnectDB();
    const Rows rows = GlobalConnection().query(QStringLiteral("SELECT * FROM TBIgreja ORDER BY rowid"));
    FechaDB();
    ChurchHeading heading;
    if (rows.isEmpty())
        return heading;
    // When there are several church rows, only the one with the highest rowid is used.
    const Row &last = rows.last();
    heading.igreja = last.text(QStringLiteral("igreja"));
    heading.sinodo = last.text(QStringLiteral("sinodo"));
    heading.presbiterio = last.text(QStringLiteral("presbiterio"));
    heading.tesoureiro = last.text(QStringLiteral("tesoureiro"));
    heading.Cidade = last.text(QStringLiteral("Cidade"));
    heading.uf = last.text(QStringLiteral("uf"));
    return heading;
}
