/*
 * Builds the delivered database from nothing. The file is removed and created again, then filled
 * by the schema and seed scripts from resources. It is given one first user holding every right
 * and stamped with the text order, all within one transaction.
 */
#include "db/DeliveredDatabase.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/OpeningCheck.h"
#include "common/Password.h"
#include "common/Rights.h"

#include "BuildSettings.h"

#include <QFile>

// The SQL is a resource of the static library, which the linker would otherwise leave out.
static void loadSqlResources()
{
    Q_INIT_RESOURCE(resources);
}

namespace {
QString resourceText(const QString &name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        throw DbError(ErrorNumber::Unexpected, QStringLiteral("Recurso ausente: %1").arg(name));
    return QString::fromUtf8(file.readAll());
}
}

void createDeliveredDatabase(const QString &path, const QString &firstUser, const QString &firstPassword)
{
    loadSqlResources();
    // Removed first, since create would otherwise open and extend an existing file.
    QFile::remove(path);
    Connection c;
    c.create(path);
    c.begin();
    c.executeScript(resourceText(QStringLiteral(":/db/schema.sql")));
    c.executeScript(resourceText(QStringLiteral(":/db/seed.sql")));
    // For example, with three right columns there are eight columns: the user and the password are
    // given, and the six flags all get "SIM".
    QStringList columns = {QStringLiteral("Usuario"), QStringLiteral("senha"), QStringLiteral("Administrador")};
    columns << rightColumns() << QStringLiteral("Todos") << QStringLiteral("Ativo");
    // The password is stored in the form protectPassword gives, not as typed.
    QVariantList values = {firstUser, protectPassword(firstPassword)};
    while (values.size() < columns.size())
        values << QStringLiteral("SIM");
    QStringList quotedColumns;
    // Column names are double-quoted into the SQL, while the values are bound as parameters.
    for (const QString &col : columns)
        quotedColumns << u'"' + col + u'"';
    c.execute(QStringLiteral("INSERT INTO TBSenha (%1) VALUES (%2)")
                  .arg(quotedColumns.join(u','), QStringList(columns.size(), QStringLiteral("?")).join(u',')),
              values);
    // The order stamp is written in the same transaction, so the file never holds the data without
    // it.
    recordTextOrder(c);
    c.commit();
    c.close();
}

void createDeliveredDatabase(const QString &path)
{
    createDeliveredDatabase(path, QString::fromUtf8(BuildSettings::FirstUserName),
                            QString::fromUtf8(BuildSettings::FirstUserPassword));
}
