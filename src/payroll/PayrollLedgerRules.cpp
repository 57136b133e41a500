/*
 * Checks, reads and writes the rows of the two side ledgers. checkLedgerEntry and ledgerAmount
 * share one amount test, typedAmount, so a stored amount is always the text of an amount that
 * passed the checks. ledgerRows reads a ledger back, and ledgerTotals sums what it read. Every
 * insert goes through appendRow, which checks the column lengths first; recordLedgerRow and
 * replaceLedgerRow run their writes inside a Transaction. The reads and deleteLedgerRow open the
 * shared connection with ConnectDB, run one statement and close it with FechaDB before returning.
 */
#include "payroll/PayrollLedgerRules.h"

#include "accounts/AccountRecords.h"
#include "common/AppError.h"
#include "common/Calendar.h"
#include "common/MoneyBox.h"
#include "db/Module1.h"

namespace payroll {

namespace {

// The ledgers' text columns hold 60 characters, as the older program's tables did.
constexpr qsizetype ColumnLength = 60;
// The number the older database gave a text too long for its column.
constexpr int FieldTooSmall = 3163;

// Gives none unless the text has at most two characters after its first comma, parses as Money, is
// not negative and is within the largest amount. For example, in "1.234,567" the comma is at index
// 5 of 9 characters, so 9 - 5 - 1 = 3 decimals and the text is refused before any parse.
std::optional<Money> typedAmount(const QString &valor)
{
    const qsizetype comma = valor.indexOf(u',');
    // A third decimal is a slip of the keyboard, not a fraction of a centavo to round away.
    if (comma >= 0 && valor.size() - comma - 1 > 2)
        return std::nullopt;
    const std::optional<Money> amount = Money::parse(valor);
    if (!amount || amount->isNegative() || !withinLargest(*amount))
        return std::nullopt;
    return amount;
}

// Counts the QString's UTF-16 units against 60 and raises an AppError carrying FieldTooSmall, the
// column and the text, before any statement runs.
void requireFits(const QString &column, const QString &text)
{
    if (text.size() > ColumnLength)
        throw AppError(FieldTooSmall, QStringLiteral("O texto de %1 (\"%2\") tem mais de %3 caracteres.")
                                          .arg(column, text)
                                          .arg(ColumnLength));
}

// Codigo is left out of the INSERT, so the database picks the key, and lastInsertId hands it back
// as the new row's Codigo. The day is stored as ISO text.
qint64 appendRow(Connection &db, const QString &table, const LedgerRow &row)
{
    requireFits(QStringLiteral("Nome"), row.Nome);
    requireFits(QStringLiteral("Historico"), row.Historico);
    db.execute(QStringLiteral("INSERT INTO %1 (Data, Nome, Historico, Valor, Tipo) VALUES (?, ?, ?, ?, ?)").arg(table),
               {isoDate(row.Data), row.Nome, row.Historico, row.Valor, row.Tipo});
    return db.lastInsertId();
}

} // namespace

// Only the first failing check is reported, in this order: name, then amount, then kind.
std::optional<QString> checkLedgerEntry(const LedgerEntry &entry, const LedgerMessages &messages)
{
    if (entry.nome.isEmpty())
        return messages.noName;
    if (!typedAmount(entry.valor))
        return refusedAmountNotice(entry.valor, messages.noAmount);
    // Only the exact TipoDC texts pass; an empty tipo means neither option is chosen.
    if (entry.tipo != accounts::TipoDC::Credito && entry.tipo != accounts::TipoDC::Debito)
        return messages.noKind;
    return std::nullopt;
}

QString ledgerAmount(const QString &valor)
{
    // Text that fails the test would give the default Money's text, so callers pass only checked
    // text.
    return typedAmount(valor).value_or(Money()).toText();
}

QList<LedgerRow> ledgerRows(const LedgerTables &tables, const std::optional<QString> &nome)
{
    ConnectDB();
    const QString select = QStringLiteral("SELECT Codigo, Data, Nome, Historico, Valor, Tipo FROM %1").arg(tables.entries);
    // With a name, only rows whose Nome is exactly equal match. Either way the rows come back in
    // key order.
    const Rows found = nome ? GlobalConnection().query(select + QStringLiteral(" WHERE Nome = ? ORDER BY Codigo"), {*nome})
                            : GlobalConnection().query(select + QStringLiteral(" ORDER BY Codigo"));
    // The connection closes here, but the rows are already held in found.
    FechaDB();
    QList<LedgerRow> rows;
    for (const Row &r : found)
        rows.append(LedgerRow{r.integer(QStringLiteral("Codigo")), fromIsoDate(r[QStringLiteral("Data")]), r[QStringLiteral("Nome")],
                     r[QStringLiteral("Historico")], r[QStringLiteral("Valor")], r[QStringLiteral("Tipo")]});
    return rows;
}

LedgerTotals ledgerTotals(const QList<LedgerRow> &rows)
{
    LedgerTotals totals;
    for (const LedgerRow &row : rows) {
        // A row of any other kind is skipped before its amount is parsed, so a bad amount there
        // raises nothing.
        if (row.Tipo != accounts::TipoDC::Credito && row.Tipo != accounts::TipoDC::Debito)
            continue;
        const std::optional<Money> amount = Money::parse(row.Valor);
        if (!amount)
            throw AppError(ErrorNumber::InvalidAmount,
                           QStringLiteral("O lançamento de %1 de %2 tem o valor \"%3\", que não é um valor.")
                               .arg(displayDate(row.Data), row.Nome, row.Valor));
        (row.Tipo == accounts::TipoDC::Credito ? totals.creditos : totals.debitos) += *amount;
    }
    return totals;
}

qint64 recordLedgerRow(const LedgerTables &tables, const LedgerRow &row)
{
    qint64 codigo = 0;
    {
        Transaction transaction;
        Connection &db = GlobalConnection();
        if (!tables.namesRegister.isEmpty()) {
            // The name is checked before the register insert, so an over-long name fails before
            // either table is written.
            requireFits(QStringLiteral("Nome"), row.Nome);
            const QString registered = QStringLiteral("SELECT 1 FROM %1 WHERE Nome = ?").arg(tables.namesRegister);
            // An invalid scalar means no register row holds the name, so each new name joins the
            // register only once.
            if (!db.scalar(registered, {row.Nome}).isValid())
                db.execute(QStringLiteral("INSERT INTO %1 (Nome) VALUES (?)").arg(tables.namesRegister), {row.Nome});
        }
        codigo = appendRow(db, tables.entries, row);
        transaction.commit();
    }
    // The inner block ends the Transaction before FechaDB closes the connection.
    FechaDB();
    return codigo;
}

std::optional<qint64> replaceLedgerRow(const LedgerTables &tables, qint64 codigo, const LedgerRow &row)
{
    std::optional<qint64> replacement;
    {
        Transaction transaction;
        Connection &db = GlobalConnection();
        // Exactly one row must go. Otherwise there is no insert and no commit, and the result
        // stays empty. The new row gets a new key, so callers must keep the key that is returned.
        if (db.execute(QStringLiteral("DELETE FROM %1 WHERE Codigo = ?").arg(tables.entries), {codigo}) == 1) {
            replacement = appendRow(db, tables.entries, row);
            transaction.commit();
        }
    }
    FechaDB();
    return replacement;
}

bool deleteLedgerRow(const LedgerTables &tables, qint64 codigo)
{
    ConnectDB();
    // True only when exactly one row was removed.
    const bool deleted = GlobalConnection().execute(QStringLiteral("DELETE FROM %1 WHERE Codigo = ?").arg(tables.entries),
                                                    {codigo}) == 1;
    FechaDB();
    return deleted;
}

QStringList registeredNames(const QString &namesRegister)
{
    ConnectDB();
    const Rows found = GlobalConnection().query(QStringLiteral("SELECT Nome FROM %1 ORDER BY Codigo").arg(namesRegister));
    FechaDB();
    QStringList names;
    for (const Row &r : found)
        names << r[QStringLiteral("Nome")];
    return names;
}

QStringList activePastorNames()
{
    ConnectDB();
    // COLLATE BINARY makes the Ativo match exact, letter case included.
    const Rows found = GlobalConnection().query(
        QStringLiteral("SELECT Pastor FROM TBPastores WHERE Ativo = ? COLLATE BINARY ORDER BY rowid"), {accounts::FlagSimNao::Sim});
    FechaDB();
    QStringList names;
    for (const Row &r : found)
        names << r[QStringLiteral("Pastor")];
    return names;
}

} // namespace payroll
