#include "db/BooksWatch.h"
#include "db/ClosedFile.h"
#include "db/DamageMark.h"
#include "db/OpeningCheck.h"

#include <utility>

void BooksWatch::watch(const QString &path)
{
    forget();
    path_ = path;
    leftBy_ = statusWithLogOf(path);
}

void BooksWatch::forget()
{
    *this = BooksWatch();
}

bool BooksWatch::leftAsFound() const
{
    return !path_.isEmpty() && !changedByAnother_ && !damaged_ && statusWithLogOf(path_) == leftBy_;
}

QByteArray BooksWatch::noteAnotherProgramsChange()
{
    QByteArray found = statusWithLogOf(path_);
    if (found != leftBy_) {
        changedByAnother_ = true;
        checkOwed_ = true;
    }
    return found;
}

// Within a transaction no other program's write can come in between: its lock is held from here on.
bool BooksWatch::writeBegins()
{
    if (path_.isEmpty())
        return true;
    if (damaged_)
        return false;
    const QByteArray found = noteAnotherProgramsChange();
    // What another program left may be damaged where no read of the program's has yet been.
    if (checkOwed_ && failsCheckWhileOpen(path_)) {
        damageMet();
        return false;
    }
    checkOwed_ = false;
    leftBy_ = found;
    return true;
}

void BooksWatch::writeEnded()
{
    if (path_.isEmpty())
        return;
    const QByteArray before = std::exchange(leftBy_, statusWithLogOf(path_));
    // Undoing a write cut short by the damage, or the close moving the log in, changes the file: the
    // mark names it as left.
    if (damaged_ && leftBy_ != before)
        markDamaged(path_);
}

// What the close moves into the file may hold another program's writes: they are told apart first.
void BooksWatch::closeBegins()
{
    if (!path_.isEmpty())
        noteAnotherProgramsChange();
}

// The record of the last close may still describe the file: a start after a run stopped now must
// not take it as closed, nor any later start as long as it is this file.
void BooksWatch::damageMet()
{
    if (path_.isEmpty() || damaged_)
        return;
    damaged_ = true;
    discardClosedRecord(path_);
    markDamaged(path_);
}
