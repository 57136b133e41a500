/*
 * Prepares and dismantles each database test. SetUp installs the scripted platform, resets faults,
 * points the program folder at the test's temporary folder and copies in the delivered database
 * from a template built once per test program. Checking helpers share one connection that is
 * opened lazily. TearDown undoes the setup, dropping that connection before the program folder is
 * cleared and the earlier platform is put back.
 */
#include "support/TestDatabase.h"
#include "app/ModuleLauncher.h"
#include "db/AppPaths.h"
#include "db/DeliveredDatabase.h"
#include "db/FaultInjection.h"
#include "db/Module1.h"

#include <QDir>
#include <QFile>

QString deliveredDatabaseTemplate()
{
    // Both statics live for the whole test program; the folder must outlive the path built in it,
    // and the lambda runs on the first call only.
    static QTemporaryDir templateFolder;
    static const QString path = [] {
        const QString p = QDir(templateFolder.path()).filePath(QStringLiteral("delivered.mdb"));
        createDeliveredDatabase(p, QString::fromLatin1(TestFirstUser), QString::fromLatin1(TestFirstPassword));
        return p;
    }();
    return path;
}

void DatabaseTest::SetUp()
{
    previous_ = setPlatform(&scripted);
    installApplicationServices();
    FaultInjection::reset();
    AppPaths::setProgramFolder(folder.path());
    QDir(folder.path()).mkpath(QStringLiteral("BKP_Dados"));
    // The destination depends on the program folder set above, so this copy must come after
    // setProgramFolder.
    ASSERT_TRUE(QFile::copy(deliveredDatabaseTemplate(), AppPaths::databasePath()));
    QFile::setPermissions(AppPaths::databasePath(), QFile::ReadOwner | QFile::WriteOwner);
}

void DatabaseTest::TearDown()
{
    FaultInjection::reset();
    GlobalConnection().rollback();
    FechaDB();
    check_.reset();
    AppPaths::setProgramFolder(QString());
    setPlatform(previous_);
}

Connection &DatabaseTest::db()
{
    if (!check_) {
        // Opened on first use, so tests that never check stored rows open no second connection.
        check_ = std::make_unique<Connection>();
        check_->open(AppPaths::databasePath());
    }
    return *check_;
}

Rows DatabaseTest::rows(const QString &sql, const QVariantList &params)
{
    return db().query(sql, params);
}

QVariant DatabaseTest::scalar(const QString &sql, const QVariantList &params)
{
    return db().scalar(sql, params);
}

void DatabaseTest::exec(const QString &sql, const QVariantList &params)
{
    db().execute(sql, params);
}

QString DatabaseTest::dbPath() const
{
    return AppPaths::databasePath();
}
