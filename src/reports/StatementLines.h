#pragma once
// What the three financial statements share: the church texts they print, the grouping of their
// lines, the summed lines of a section and the way an amount and a balance are written.
#include "common/Money.h"
#include "common/report/ReportFillAndShow.h"

#include <QList>
#include <QString>
#include <QVariantList>

class Connection;

// The church record's texts as the report window holds them in its hidden heading boxes.
struct StatementChurch {
    QString sinodo, presbiterio, igreja, tesoureiro, cidade, uf;
};

enum class Grouping { ByAccount, ByClass };

// One line of a section: an account's or a class's name and the sum of its rows.
struct SummedLine {
    QString name;
    Money amount;
};

// Which rows a section sums: a WHERE condition over TBCaixa / TBDizimos and its bound values.
struct RowSelection {
    QString condition;
    QVariantList params;
};

// The groups of one table's selected rows (and `extraCondition`, such as " AND tipo = 'C'"), by name
// in ascending order under the names collation, each under the name as the table first stores it.
// A stored amount that is not an amount raises.
QList<SummedLine> grouped(Connection &db, const QString &table, const QString &extraCondition, Grouping grouping,
                          const RowSelection &rows);

// The receipts of the selection: the "C" entries by name, then the tithes by name (of any kind, origin
// or congregation), the two never merged; the expenses: the "D" entries by name. Lines come in
// ascending order of name under the names collation, an entry line before a tithe line of the same
// name. A stored amount that is not an amount raises.
QList<SummedLine> receiptLines(Connection &db, Grouping grouping, const RowSelection &rows);
QList<SummedLine> expenseLines(Connection &db, Grouping grouping, const RowSelection &rows);
// The sum of the lines; raises beyond the integer centavos.
Money totalOf(const QList<SummedLine> &lines);

// "C" for zero and above, "D" below.
QString creditOrDebit(const Money &amount);

// The rows of the DRBalancetes table (columns subconta and valor) between the church heading and the
// signature, shared by the balance sheet and the monthly trial balance.
struct BalanceSections {
    QString title;
    Grouping grouping = Grouping::ByAccount;
    QList<SummedLine> receipts, expenses;
    Money totalReceipts, totalExpenses;
    int blanksBeforeExpenses = 1;
    Money saldoAnterior, resultado, saldoAtual;
    QDate dateLine;
};
QList<ReportRow> balanceTableRows(const StatementChurch &church, const BalanceSections &sections);
