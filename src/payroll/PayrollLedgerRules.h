#pragma once
// What the two side ledgers (the pastoral fund and the advances to third parties) decide: the
// checks of an entry, the rows of a ledger, their totals, and the writes, each in one transaction.
// The ledgers stand outside the books: nothing here touches the cash book or the tithes.
#include "common/Money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace payroll {

// One row of TBFAP or TBAdiantamentos.
struct LedgerRow {
    qint64 Codigo = 0; // 0 for a row not stored yet; never written
    QDate Data;
    QString Nome;
    QString Historico;
    QString Valor; // TextoValor, such as "1.234,56"
    QString Tipo;  // TipoDC: "C" deposit or credit, "D" withdrawal or debit

    friend bool operator==(const LedgerRow &, const LedgerRow &) = default;
};

// The texts a ledger refuses an entry with.
struct LedgerMessages {
    QString noName;
    QString noAmount;
    QString noKind;
};

// The entry as the window holds it: `tipo` empty while neither option is chosen.
struct LedgerEntry {
    QString nome;
    QString valor;
    QString tipo;
};

// The first refusal, in the order the user is told of them: no name; an amount box that is empty,
// holds no amount, a negative one, more than two decimals or more than the largest amount; no kind
// chosen. "0,00" is an amount.
std::optional<QString> checkLedgerEntry(const LedgerEntry &entry, const LedgerMessages &messages);
// The stored form of an amount that passed the checks ("12" gives "12,00").
QString ledgerAmount(const QString &valor);

// A ledger's table and, for the advances, the register of the names its entries were recorded for.
struct LedgerTables {
    QString entries;       // "TBFAP", "TBAdiantamentos"
    QString namesRegister; // "TBCreditados"; empty when the names come from elsewhere
};

// The rows in stored order; with a name, only that name's rows.
QList<LedgerRow> ledgerRows(const LedgerTables &tables, const std::optional<QString> &nome = std::nullopt);

struct LedgerTotals {
    Money creditos;
    Money debitos;
    Money saldo() const { return creditos - debitos; }
};
// Credits ("C") and debits ("D") of the rows; other kinds count in neither. A "C" or "D" row whose
// amount is not an amount raises an AppError naming the row.
LedgerTotals ledgerTotals(const QList<LedgerRow> &rows);

// Appends the row; with a names register, a name it does not hold yet joins it in the same
// transaction. A name or history longer than its column raises an AppError and writes nothing.
qint64 recordLedgerRow(const LedgerTables &tables, const LedgerRow &row);
// Replaces the row of `codigo` by `row` under a new key, in one transaction; none (and nothing
// written) when that row no longer exists. The names register is left as it is.
std::optional<qint64> replaceLedgerRow(const LedgerTables &tables, qint64 codigo, const LedgerRow &row);
// False when that row no longer exists.
bool deleteLedgerRow(const LedgerTables &tables, qint64 codigo);

// The names of a register in stored order (the advances' drop-down list).
QStringList registeredNames(const QString &namesRegister);
// The active pastors' names in stored order (the fund's drop-down list).
QStringList activePastorNames();

// The refusal of a change or deletion of a row that another session removed meanwhile.
inline const QString VanishedLedgerRow = QStringLiteral("Este lançamento não existe mais.");

} // namespace payroll
