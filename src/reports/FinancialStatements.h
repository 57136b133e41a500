#pragma once
// The three financial statements of the report window, each computed from the database into the
// rows of its report table. A statement owns every figure it prints: nothing is read from what an
// earlier report left. A failure (an unreadable amount or date, a balance beyond the integer
// centavos) raises, so that the caller shows the error report and no viewer.
#include "cashbook/PeriodBalances.h"
#include "reports/StatementLines.h"

#include <QDate>
#include <QList>
#include <optional>

class Connection;

// A statement, or none when its period holds nothing to print ("Não há relatório na lista. .").
struct Statement {
    QList<ReportRow> rows;
    PeriodFigures figures;
};

// The balance sheet of from..to, by date: refused when the period has no receipt.
struct BalanceSheetRequest {
    Grouping grouping = Grouping::ByAccount;
    QDate from, to;
    QString ano;     // the title's year (the year box)
    QDate dateLine;  // printed above the signature (the general end date)
};
std::optional<Statement> balanceSheet(Connection &db, const StatementChurch &church, const BalanceSheetRequest &r);

// The monthly trial balance: its sections take the rows of the month and year texts, its balances
// and its empty check the days inicio..final.
struct TrialBalanceRequest {
    Grouping grouping = Grouping::ByAccount;
    QString mes, ano;
    QDate inicio, final_;
};
std::optional<Statement> trialBalance(Connection &db, const StatementChurch &church, const TrialBalanceRequest &r);

// The monthly cash-book report of inicio..final, titled by the month and year texts.
struct CashBookReportRequest {
    QString mes, ano;
    QDate inicio, final_;
};
// The analytic block: the period's receipts and payments in cash and in the bank.
struct CashAnalysis {
    Money entradasDinheiro, saidasDinheiro, entradasBanco, saidasBanco;
};
struct CashBookStatement : Statement {
    CashAnalysis analysis;
};
std::optional<CashBookStatement> cashBookReport(Connection &db, const StatementChurch &church,
                                                const CashBookReportRequest &r);
