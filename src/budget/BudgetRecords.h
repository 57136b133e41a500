#pragma once
// The stored form of the annual budget: one TBOrcamento row per planned amount of an account in a
// year. The budget window is its only writer; the budget reports and the presbytery statistics read
// the rows by `ano` and `conta`, count `tipo` "C" as receipts and "D" as expenses, and group by
// `subconta`.
#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class Connection;

namespace budget {

struct OrcamentoRow {
    qint64 Codigo = 0; // 0 for a row not yet stored; never written
    QString conta;
    QString ano;
    QString tipo;
    QString valor; // TextoValor, such as "1.234,56"
    QDate Data;
    QString vinculo;
    QString ID;
    QString subconta;
    QString Classificacao;

    friend bool operator==(const OrcamentoRow &, const OrcamentoRow &) = default;
};

// The lines of a year, receipts before expenses, each by account name.
QList<OrcamentoRow> budgetOfYear(Connection &connection, const QString &ano);
// The line of that year and account other than `except`, if there is one (the last stored wins).
std::optional<OrcamentoRow> budgetLineOf(Connection &connection, const QString &ano, const QString &conta,
                                         qint64 except = 0);

qint64 appendBudgetLine(Connection &connection, const OrcamentoRow &row);
// Rewrite the row of that key; false when no such row exists any more.
bool rewriteBudgetLine(Connection &connection, qint64 codigo, const OrcamentoRow &row);
// Deletes the row of that key and gives its account; none when no such row exists any more.
std::optional<QString> deleteBudgetLine(Connection &connection, qint64 codigo);

} // namespace budget
