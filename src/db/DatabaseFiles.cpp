#include "db/DatabaseFiles.h"
#include "db/AppPaths.h"
#include "db/FaultInjection.h"
#include "db/OpeningCheck.h"
#include "common/AppError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
bool programFolderIsEmpty()
{
    return !QFileInfo::exists(AppPaths::databasePath()) && !QFileInfo::exists(AppPaths::backupDatabasePath());
}

void carryOver(const QString &source, const QString &target)
{
    if (QFileInfo(source).isFile() && !copyWithoutReplacing(source, target, isIntactDatabase))
        throw AppError(ErrorNumber::Unexpected,
                       QStringLiteral("Não foi possível copiar o banco de dados %1 para %2.")
                           .arg(QDir::toNativeSeparators(source), QDir::toNativeSeparators(target)));
}

QString temporaryCopyPath(const QString &target)
{
    return target + QStringLiteral(".copiando");
}

void removeWithJournal(const QString &path)
{
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
}

// A copy stopped half-way (the program killed, the machine switched off) leaves its temporary files.
void removeInterruptedCopies()
{
    removeWithJournal(temporaryCopyPath(AppPaths::databasePath()));
    removeWithJournal(temporaryCopyPath(AppPaths::backupDatabasePath()));
    removeWithJournal(settlingCopyPath(AppPaths::databasePath()));
}
}

bool copyWithoutReplacing(const QString &source, const QString &target, bool (*accept)(const QString &copy))
{
    if (QFileInfo::exists(target))
        return false;
    const QString temporary = temporaryCopyPath(target);
    const QString temporaryJournal = temporary + QStringLiteral("-journal");
    removeWithJournal(temporary);
    // A program that stopped in the middle of a write leaves the journal that undoes it beside the
    // file; without it the copy would keep the half-written change.
    const QString journal = source + QStringLiteral("-journal");
    const bool hotJournal = QFileInfo(journal).isFile() && QFileInfo(journal).size() > 0;
    // rename() refuses an existing target, so a file that appeared meanwhile is kept too.
    if (!QFile::copy(source, temporary) || FaultInjection::copyFailsTo(target)
        || QFileInfo(temporary).size() != QFileInfo(source).size()
        || (hotJournal && !(QFile::copy(journal, temporaryJournal) && settleCopiedJournal(temporary)))
        || (accept && !accept(temporary)) || !QFile::rename(temporary, target)) {
        removeWithJournal(temporary);
        return false;
    }
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return true;
}

void installDeliveredDatabase(const QString &templatePath)
{
    if (!programFolderIsEmpty() || !QFileInfo(templatePath).isFile())
        return;
    QDir().mkpath(AppPaths::backupFolder());
    copyWithoutReplacing(templatePath, AppPaths::databasePath());
    copyWithoutReplacing(templatePath, AppPaths::backupDatabasePath());
}

void carryOverEarlierDatabase(const QString &earlierFolder)
{
    const QDir earlier(earlierFolder);
    const QString database = earlier.filePath(QString::fromLatin1(AppPaths::DatabaseFileName));
    const QString backup = QDir(earlier.filePath(QString::fromLatin1(AppPaths::BackupFolderName)))
                               .filePath(QString::fromLatin1(AppPaths::DatabaseFileName));
    const bool firstStart = programFolderIsEmpty();
    // Whenever the data folder lacks its copy, so that one a start did not finish (the copy failed, or
    // the program was stopped) is made at the next.
    const bool backupMissing = !QFileInfo::exists(AppPaths::backupDatabasePath());
    if (!(firstStart && QFileInfo(database).isFile()) && !(backupMissing && QFileInfo(backup).isFile()))
        return;
    QDir().mkpath(AppPaths::backupFolder());
    // The database first: a backup alone would have the user locate the database at the connection.
    if (firstStart)
        carryOver(database, AppPaths::databasePath());
    if (backupMissing)
        carryOver(backup, AppPaths::backupDatabasePath());
}

void readyProgramFolder(const QString &earlierFolder, const QString &templatePath)
{
    removeInterruptedCopies();
    carryOverEarlierDatabase(earlierFolder);
    installDeliveredDatabase(templatePath);
}
