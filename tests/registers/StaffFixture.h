/*
 * Gives the staff tests a way to store a pastor, an evangelist or an employee as the register
 * stores one, and then to create that person's accounts. It also gives readers that flatten
 * TBContas and TBSubContas rows into pipe-joined strings for comparison. Taking lastAccount()
 * before add() and passing that value to accountsSince() afterward limits a comparison to the
 * accounts made in between.
 */
#pragma once
// Fixture of the pastors', evangelists' and employees' rules: the delivered database, the rows
// other modules would have written, and the accounts read back as the chart holds them.
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"

#include "registers/StaffAccounts.h"

class StaffTest : public DatabaseTest {
protected:
    // A person stored as the register stores one, with the person's accounts.
    qint64 add(registers::StaffKind kind, const QString &nome, const QString &congregacao,
               const QVariant &titular = QVariant())
    {
        using registers::StaffKind;
        // Only a pastor row gets titular and Ativo; any kind other than Pastor and Evangelista
        // goes to TBFuncionarios, with the congregation in Local.
        if (kind == StaffKind::Pastor) {
            exec(QStringLiteral("INSERT INTO TBPastores (Pastor, Campo, titular, Ativo) VALUES (?, ?, ?, 'SIM')"),
                 {nome, congregacao, titular});
        } else {
            exec(kind == StaffKind::Evangelista
                     ? QStringLiteral("INSERT INTO TBEvangelistas (Evangelista, congregacao) VALUES (?, ?)")
                     : QStringLiteral("INSERT INTO TBFuncionarios (Funcionario, Local) VALUES (?, ?)"),
                 {nome, congregacao});
        }
        // The code is read right after the person's insert and before the accounts are written, so
        // last_insert_rowid() still names the person's row and not an account's.
        const qint64 codigo = scalar(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
        // The accounts are made with the same name and congregation just stored.
        registers::cadastrocontasStaff(db(), kind, nome, congregacao);
        return codigo;
    }
    // Every account as "conta|subconta|tipo|vinculo|Pastor|Classificacao|dizimos", in stored order;
    // a NULL reads "<Null>".
    QStringList accountsWhere(const QString &condition, const QVariantList &params = {})
    {
        QStringList texts;
        // The condition is pasted into the SQL as given, with params bound to its placeholders.
        // Each line carries eight fields, ID last; dizimos and ID read "<Null>" when NULL, and the
        // other fields are read as stored.
        for (const Row &r : rows(QStringLiteral("SELECT conta, subconta, tipo, vinculo, Pastor, Classificacao, "
                                                "IFNULL(dizimos, '<Null>') AS dizimos, IFNULL(ID, '<Null>') AS ID "
                                                "FROM TBContas WHERE ")
                                     + condition + QStringLiteral(" ORDER BY Codigo"),
                                 params))
            texts << QStringList{r[QStringLiteral("conta")],  r[QStringLiteral("subconta")],
                                 r[QStringLiteral("tipo")],   r[QStringLiteral("vinculo")],
                                 r[QStringLiteral("Pastor")], r[QStringLiteral("Classificacao")],
                                 r[QStringLiteral("dizimos")], r[QStringLiteral("ID")]}
                         .join(QLatin1Char('|'));
        return texts;
    }
    // Accounts made after the delivered database (and its congregations' default charts).
    QStringList accountsSince(qint64 codigo)
    {
        // Example: with lastAccount() at 120 before add(), accountsSince(120) lists only accounts
        // with Codigo 121 and up.
        return accountsWhere(QStringLiteral("Codigo > ?"), {codigo});
    }
    // IFNULL gives 0 on an empty TBContas, so accountsSince(lastAccount()) then covers every
    // account with a positive code.
    qint64 lastAccount() { return scalar(QStringLiteral("SELECT IFNULL(MAX(Codigo), 0) FROM TBContas")).toLongLong(); }
    QStringList classesNamed(const QString &subconta)
    {
        QStringList texts;
        // One "subconta|tipo|vinculo|Pastor" line per class of exactly that name, in Codigo order,
        // with a NULL Pastor shown as "<Null>"; an empty list means there is no such class.
        for (const Row &r : rows(QStringLiteral("SELECT subconta, tipo, vinculo, IFNULL(Pastor, '<Null>') AS Pastor "
                                                "FROM TBSubContas WHERE subconta = ? ORDER BY Codigo"),
                                 {subconta}))
            texts << QStringList{r[QStringLiteral("subconta")], r[QStringLiteral("tipo")], r[QStringLiteral("vinculo")],
                                 r[QStringLiteral("Pastor")]}
                         .join(QLatin1Char('|'));
        return texts;
    }
    // The table name is concatenated into the query as given.
    int count(const QString &table) { return scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt(); }
};
