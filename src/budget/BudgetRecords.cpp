/*
 * Maps TBOrcamento rows to OrcamentoRow and back. fromRow reads every column by name, and values
 * produces the parameters in the shared column order used by both the INSERT and the UPDATE. Reads
 * come back ordered by Codigo or by tipo and conta. Writes report their effect through the
 * returned key, flag or account name.
 */
#include "budget/BudgetRecords.h"

#include "db/Connection.h"

namespace budget {

namespace {

// Data is stored as ISO text; text that does not parse gives an invalid QDate instead of failing
// the read.
OrcamentoRow fromRow(const Row &row)
{
    return {row.integer(QStringLiteral("Codigo")),
            row[QStringLiteral("conta")],
            row[QStringLiteral("ano")],
            row[QStringLiteral("tipo")],
            row[QStringLiteral("valor")],
            QDate::fromString(row[QStringLiteral("Data")], Qt::ISODate),
            row[QStringLiteral("vinculo")],
            row[QStringLiteral("ID")],
            row[QStringLiteral("subconta")],
            row[QStringLiteral("Classificacao")]};
}

// The order matches both the INSERT column list and the UPDATE SET list. Codigo is left out, so a
// key is never written.
QVariantList values(const OrcamentoRow &row)
{
    return {row.conta, row.ano, row.tipo, row.valor, toStored(row.Data), row.vinculo, row.ID, row.subconta,
            row.Classificacao};
}

} // namespace

QList<OrcamentoRow> budgetOfYear(Connection &connection, const QString &ano)
{
    QList<OrcamentoRow> lines;
    for (const Row &row : connection.query(
             QStringLiteral("SELECT * FROM TBOrcamento WHERE ano = ? ORDER BY tipo, conta, Codigo"), {ano}))
        lines.append(fromRow(row));
    return lines;
}

// `except` leaves the line being edited out of the match; with except 0, used for a line not yet
// stored, every stored line of that year and account is considered.
std::optional<OrcamentoRow> budgetLineOf(Connection &connection, const QString &ano, const QString &conta,
                                         qint64 except)
{
    const Rows found = connection.query(QStringLiteral("SELECT * FROM TBOrcamento WHERE ano = ? AND conta = ? "
                                                       "AND Codigo <> ? ORDER BY Codigo"),
                                        {ano, conta, except});
    if (found.isEmpty())
        return std::nullopt;
    // Rows come ordered by Codigo, so last() is the line with the highest key.
    return fromRow(found.last());
}

qint64 appendBudgetLine(Connection &connection, const OrcamentoRow &row)
{
    connection.execute(QStringLiteral("INSERT INTO TBOrcamento (conta, ano, tipo, valor, Data, vinculo, ID, subconta, "
                                      "Classificacao) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       values(row));
    return connection.lastInsertId();
}

bool rewriteBudgetLine(Connection &connection, qint64 codigo, const OrcamentoRow &row)
{
    QVariantList params = values(row);
    // The key goes last to fill the WHERE placeholder after the nine values.
    params << codigo;
    return connection.execute(QStringLiteral("UPDATE TBOrcamento SET conta = ?, ano = ?, tipo = ?, valor = ?, Data = ?, "
                                             "vinculo = ?, ID = ?, subconta = ?, Classificacao = ? WHERE Codigo = ?"),
                              params)
           > 0;
}

std::optional<QString> deleteBudgetLine(Connection &connection, qint64 codigo)
{
    // The account is read before the delete because it cannot be read afterwards; an affected
    // count of 0 also yields none.
    const Rows found = connection.query(QStringLiteral("SELECT conta FROM TBOrcamento WHERE Codigo = ?"), {codigo});
    if (found.isEmpty() || connection.execute(QStringLiteral("DELETE FROM TBOrcamento WHERE Codigo = ?"), {codigo}) == 0)
        return std::nullopt;
    return found.first()[QStringLiteral("conta")];
}

} // namespace budget
