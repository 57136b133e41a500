/*
 * Writes a user straight into TBSenha, with each right from rightColumns() set to SIM when granted
 * and NÃO otherwise, then returns the largest Codigo as the new key.
 */
#include "UsersWindowTestSupport.h"

#include "common/Rights.h"

qint64 UsersWindowTest::insertUser(const QString &name, const QString &senha, const QStringList &granted)
{
    QStringList columns{"Usuario", "senha"};
    QVariantList values{name, senha};
    for (const QString &right : rightColumns()) {
        columns << right;
        values << (granted.contains(right) ? QStringLiteral("SIM") : QStringLiteral("NÃO"));
    }
    exec(QString("INSERT INTO TBSenha (%1) VALUES (%2)")
             .arg(columns.join(','), QStringList(columns.size(), "?").join(',')),
         values);
    return scalar("SELECT max(Codigo) FROM TBSenha").toLongLong();
}
