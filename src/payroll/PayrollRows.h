#pragma once
// The rows one payroll payment posts into the books, in the caller's transaction: a cash-book
// payment (TBCaixa "D") for each earning of at least 0,02, the tithe withheld as a TBDizimos row on
// the tithe account of the person's congregation, and up to two cash-book receipts ("C") that bring
// the other deductions back. The balances therefore move by the net. The 8% figure is never posted.
// The stipend and the salary windows differ only in the texts of a PayrollScheme.
//
// Usage:
//   Transaction transaction;
//   appendPaymentRows(GlobalConnection(), stipendScheme(), amounts,
//                     {date, origem, pastor, congregation, QString::number(registro)});
//   transaction.commit();
// and, to post a payment again, deletePaymentRows(db, registro) first in the same transaction.
#include "payroll/PayrollAmounts.h"

#include <QDate>
#include <QString>

#include <array>

class Connection;

namespace payroll {

// What differs between the payments' rows. Texts marked "+" are followed directly by the
// person's (or the congregation's) name.
struct PayrollScheme {
    // + person: the account of each earning, by Box (Congruas ... OutrasReceitas).
    std::array<QString, EarningCount> earningAccounts;
    QString earningsClass;         // + congregation: the class of the earnings rows
    QString earningsCategory;      // their Classificacao (empty: none)
    QString advanceHistory;        // + person: the Historico of the advance (Antecipacao)
    QString advanceClass;          // + congregation
    QString advanceCategory;       // empty: none
    QString taxesReceiptCategory;  // Classificacao of the receipt of health plan, co-payment, tax and INSS
    QString expensesReceiptCategory; // Classificacao of the receipt of advances, loans and other deductions
};

// Who is paid, when, from where, and the payment-link number (empty: rows carry none).
struct PaymentPosting {
    QDate data;
    QString origem;      // "DINHEIRO" or "BANCO"
    QString pessoa;      // the name as the window holds it
    QString congregacao; // the person's congregation
    QString registro;
};

// One posted row as the cash book or the tithes hold it, for the caller's checks and tests.
struct PostedRow {
    QString table; // "TBCaixa" or "TBDizimos"
    QString conta;
    QString historico; // the tithe row: empty
    QString tipo;      // the tithe row: empty
    Money valor;
    QString subconta;
    QString classificacao;
};

// The rows the payment posts, in the order they are appended.
QList<PostedRow> paymentRows(const PayrollScheme &scheme, const PaymentAmounts &amounts, const QString &pessoa,
                             const QString &congregacao);

// Appends those rows with the posting's date, year, month name, origin and link number. Runs in the
// caller's transaction: a failure raises and leaves the rollback to the caller.
void appendPaymentRows(Connection &db, const PayrollScheme &scheme, const PaymentAmounts &amounts,
                       const PaymentPosting &posting);

// Deletes every cash-book and tithe row that carries the link number (a non-empty text).
void deletePaymentRows(Connection &db, const QString &registro);

} // namespace payroll
