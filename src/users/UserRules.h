#pragma once
// The users table TBSenha: one row per user with its protected password and its fifteen rights.
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

struct UserRow {
    qint64 codigo = 0;
    QString usuario;
    QMap<QString, QString> rights; // right column -> stored flag
    QString todos;
};

// The flag a right box writes.
QString rightFlag(bool granted);

// Every user name, in stored order (duplicates of older databases included).
QStringList userNames();
// Every row, or the rows whose name equals `name` under the names collation, in stored order.
QList<UserRow> allUsers();
QList<UserRow> usersNamed(const QString &name);
// The stored password of a row; empty when the row is gone. Read at the check, never kept.
QString storedPassword(qint64 codigo);

// A name is unique under the collation: "Ana" and "ANA" are one user.
bool userNameTaken(const QString &name);
// Appends a user with the password protected and the given rights ("Senhas" also makes an
// administrator); returns its key.
qint64 addUser(const QString &name, const QString &password, const QSet<QString> &granted);
// Rewrite one row picked by key. A key that matches no row raises AppError: nothing was changed.
void changePassword(qint64 codigo, const QString &password);
void changeRights(qint64 codigo, const QSet<QString> &granted);
// Whether, after the user `codigo` takes the rights `granted`, some user still holds "Senhas":
// without one, nobody could manage the users again.
bool someoneKeepsUserManagement(qint64 codigo, const QSet<QString> &granted);
