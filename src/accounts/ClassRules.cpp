/*
 * Checks and builds the rows of the accounting classes window over TBSubContas: class lists in key
 * order, the checks before a class is appended, the new row, and the delete by key. Every name
 * this window writes ends in one blank. The duplicate check therefore asks classesMatching for the
 * typed name both with and without that blank.
 */
#include "accounts/ClassRules.h"

#include "common/AppError.h"
#include "db/Connection.h"
#include "db/Row.h"

namespace accounts {

namespace {

QList<SubContaRow> subContas(const Rows &rows)
{
    QList<SubContaRow> list;
    list.reserve(rows.size());
    for (const Row &row : rows)
        list.append(subContaFromRow(row));
    return list;
}

} // namespace

QString storedClassName(const QString &typedName)
{
    return typedName + QLatin1Char(' ');
}

std::optional<Refusal> checkNewClass(Connection &connection, const QString &typedName, const QString &tipo)
{
    // A blank name is refused before the type is looked at; the type refusal uses the exclamation
    // icon.
    if (typedName.trimmed().isEmpty())
        return Refusal{ClassMessages::NoName, MsgIcon::Critical, FocusField::Name, false};
    if (tipo != TipoDC::Debito && tipo != TipoDC::Credito)
        return Refusal{ClassMessages::NoType, MsgIcon::Exclamation, FocusField::Name, false};
    const QString stored = storedClassName(typedName);
    // The exact QString comparison with the stored form means only a row holding the typed name
    // plus its blank refuses. The type plays no part, so a same-named class of the other type also
    // refuses.
    for (const SubContaRow &other : classesMatching(connection, typedName))
        if (other.subconta == stored)
            return Refusal{ClassMessages::Duplicate, MsgIcon::Critical, FocusField::None, true};
    return std::nullopt;
}

SubContaRow newClassRow(const QString &typedName, const QString &tipo)
{
    SubContaRow row;
    row.subconta = storedClassName(typedName);
    row.tipo = tipo;
    return row;
}

QString deleteClass(Connection &connection, qint64 key)
{
    const QVariant name = connection.scalar(QStringLiteral("SELECT subconta FROM TBSubContas WHERE Codigo = ?"), {key});
    // Anything but exactly one deleted row raises the error; the name was read first so it can
    // still be returned.
    if (connection.execute(QStringLiteral("DELETE FROM TBSubContas WHERE Codigo = ?"), {key}) != 1)
        throw AppError(ErrorNumber::NoRowChanged,
                       QStringLiteral("O enquadramento de código %1 não foi encontrado no cadastro.").arg(key));
    return storedText(name);
}

QList<SubContaRow> allClasses(Connection &connection)
{
    return subContas(connection.query(QStringLiteral("SELECT * FROM TBSubContas ORDER BY Codigo")));
}

QList<SubContaRow> classesMatching(Connection &connection, const QString &typedName)
{
    return subContas(connection.query(
        QStringLiteral("SELECT * FROM TBSubContas WHERE subconta = ? OR subconta = ? ORDER BY Codigo"),
        {typedName, storedClassName(typedName)}));
}

QStringList classNames(Connection &connection)
{
    QStringList names;
    for (const SubContaRow &row : allClasses(connection))
        names << row.subconta;
    return names;
}

} // namespace accounts
