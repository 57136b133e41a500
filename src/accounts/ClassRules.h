#pragma once
// What the accounting classes window does with TBSubContas: its lists, the registration checks and
// the row they build, the delete. Every function works on an open connection.
#include "accounts/AccountRecords.h"
#include "accounts/Refusal.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Connection;

namespace accounts {

// The name a class made in this window is stored under: the typed name and one blank.
QString storedClassName(const QString &typedName);

// The registration checks, in order; none when the class may be appended.
std::optional<Refusal> checkNewClass(Connection &connection, const QString &typedName, const QString &tipo);
// The row appended for a class registered in the window: no binding, no owner.
SubContaRow newClassRow(const QString &typedName, const QString &tipo);
// Deletes the class of that key and returns its name; raises an error when no row has the key.
QString deleteClass(Connection &connection, qint64 key);

// Every class in stored order, and those whose name is the typed one, with or without the
// trailing blank that this window adds (letter case ignored).
QList<SubContaRow> allClasses(Connection &connection);
QList<SubContaRow> classesMatching(Connection &connection, const QString &typedName);
// Every class name in stored order (the name box's list).
QStringList classNames(Connection &connection);

namespace ClassMessages {
inline const QString NoName = QStringLiteral("Você deve informar o nome do Enquadramento!");
inline const QString NoType = QStringLiteral("Você deve informar se o Enquadramento será a débito ou a crédito!");
inline const QString Duplicate = QStringLiteral("Já existe um Enquadramento cadastrado com este nome.");
} // namespace ClassMessages

} // namespace accounts
