/*
 * Reads and writes the users table TBSenha. Each call that reads or writes opens the global
 * connection with ConnectDB, runs its statement through GlobalConnection and calls FechaDB before
 * returning, so the connection is not kept open between calls. Row reads go through readUsers,
 * which copies every right column into a UserRow. Adds and rights changes both take their right
 * columns from rightValues, so they write the same set. Writes by key check that exactly one row
 * changed and raise AppError otherwise.
 */
#include "users/UserRules.h"

#include "common/AppError.h"
#include "common/Password.h"
#include "common/Rights.h"
#include "db/Module1.h"

namespace {

// Granting this right also writes the Administrador column as granted, and it is the right whose
// holders someoneKeepsUserManagement counts.
const QString AdministratorRight = QStringLiteral("Senhas");

// `where` is spliced into the statement text as it stands, so callers pass only fixed clauses with
// ? marks and give the values in params. An empty clause reads every row; rows always come in key
// order.
QList<UserRow> readUsers(const QString &where, const QVariantList &params)
{
    ConnectDB();
    const Rows found = GlobalConnection().query(
        QStringLiteral("SELECT * FROM TBSenha %1 ORDER BY Codigo").arg(where), params);
    FechaDB();
    QList<UserRow> users;
    users.reserve(found.size());
    for (const Row &r : found) {
        UserRow user;
        user.codigo = r.integer(QStringLiteral("Codigo"));
        user.usuario = r.text(QStringLiteral("Usuario"));
        // The map gets one entry per column that rightColumns names, holding the stored flag text.
        for (const QString &right : rightColumns())
            user.rights.insert(right, r.text(right));
        user.todos = r.text(QStringLiteral("Todos"));
        users.append(user);
    }
    return users;
}

// The columns that an add and a change of rights write from the boxes, with their values.
QList<std::pair<QString, QVariant>> rightValues(const QSet<QString> &granted)
{
    QList<std::pair<QString, QVariant>> values;
    values.append({QStringLiteral("Administrador"), rightFlag(granted.contains(AdministratorRight))});
    for (const QString &right : rightColumns())
        values.append({right, rightFlag(granted.contains(right))});
    values.append({QStringLiteral("Todos"), rightFlag(false)});
    values.append({QStringLiteral("Ativo"), rightFlag(true)});
    return values;
}

void requireOneRowChanged(int changed)
{
    // `changed` is the count that execute reported; 0 means the key matched no row, and more than
    // one is refused the same way.
    if (changed != 1)
        throw AppError(ErrorNumber::NoRowChanged,
                       QStringLiteral("O usuário escolhido não foi encontrado; nada foi alterado."));
}

} // namespace

QString rightFlag(bool granted)
{
    // The management check compares against "SIM" with a binary collation, so only this exact text
    // counts as a granted right there.
    return granted ? QStringLiteral("SIM") : QStringLiteral("NÃO");
}

QStringList userNames()
{
    ConnectDB();
    const Rows found = GlobalConnection().query(QStringLiteral("SELECT Usuario FROM TBSenha ORDER BY Codigo"));
    FechaDB();
    QStringList names;
    names.reserve(found.size());
    for (const Row &r : found)
        names << r.text(QStringLiteral("Usuario"));
    return names;
}

QList<UserRow> allUsers()
{
    return readUsers(QString(), {});
}

QList<UserRow> usersNamed(const QString &name)
{
    // The name is bound as a value, so any text is compared for equality rather than read as SQL.
    return readUsers(QStringLiteral("WHERE Usuario = ?"), {name});
}

QString storedPassword(qint64 codigo)
{
    ConnectDB();
    const QVariant stored =
        GlobalConnection().scalar(QStringLiteral("SELECT senha FROM TBSenha WHERE Codigo = ?"), {codigo});
    FechaDB();
    // A null result becomes an empty string.
    return stored.isNull() ? QString() : stored.toString();
}

bool userNameTaken(const QString &name)
{
    ConnectDB();
    const QVariant count =
        GlobalConnection().scalar(QStringLiteral("SELECT count(*) FROM TBSenha WHERE Usuario = ?"), {name});
    FechaDB();
    // count(*) gives a number even when no row matches, so 0 means the name is free.
    return count.toLongLong() > 0;
}

qint64 addUser(const QString &name, const QString &password, const QSet<QString> &granted)
{
    QStringList columns = {QStringLiteral("Usuario"), QStringLiteral("senha")};
    // The password is stored only after protectPassword; the plain text given is never written.
    QVariantList values = {name, protectPassword(password)};
    for (const auto &[column, value] : rightValues(granted)) {
        columns << column;
        values << value;
    }
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    ConnectDB();
    GlobalConnection().execute(
        QStringLiteral("INSERT INTO TBSenha (%1) VALUES (%2)").arg(columns.join(u','), marks.join(u',')), values);
    // The new key is read before FechaDB, while the connection that ran the insert is still open.
    const qint64 codigo = GlobalConnection().lastInsertId();
    FechaDB();
    return codigo;
}

void changePassword(qint64 codigo, const QString &password)
{
    const QString stored = protectPassword(password);
    ConnectDB();
    const int changed =
        GlobalConnection().execute(QStringLiteral("UPDATE TBSenha SET senha = ? WHERE Codigo = ?"), {stored, codigo});
    FechaDB();
    requireOneRowChanged(changed);
}

bool someoneKeepsUserManagement(qint64 codigo, const QSet<QString> &granted)
{
    // A user who keeps the right settles the question without a query.
    if (granted.contains(AdministratorRight))
        return true;
    ConnectDB();
    // Counts the other rows whose Senhas column is exactly "SIM". If user 3 gives up the right
    // while user 5 holds it, the count is 1 and the change may go ahead; if only user 3 held it,
    // the count is 0 and the result is false.
    const QVariant others = GlobalConnection().scalar(
        QStringLiteral("SELECT count(*) FROM TBSenha WHERE Codigo <> ? AND Senhas COLLATE BINARY = 'SIM'"), {codigo});
    FechaDB();
    return others.toLongLong() > 0;
}

void changeRights(qint64 codigo, const QSet<QString> &granted)
{
    QStringList assignments;
    QVariantList values;
    for (const auto &[column, value] : rightValues(granted)) {
        assignments << column + QStringLiteral(" = ?");
        values << value;
    }
    values << codigo;
    ConnectDB();
    const int changed = GlobalConnection().execute(
        QStringLiteral("UPDATE TBSenha SET %1 WHERE Codigo = ?").arg(assignments.join(QStringLiteral(", "))), values);
    FechaDB();
    requireOneRowChanged(changed);
}
