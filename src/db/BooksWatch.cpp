#include "db/BooksWatch.h"
#include "db/ClosedFile.h"
#include "db/DamageMark.h"
#include "db/OpeningCheck.h"

#include <utility>

void BooksWatch::watch(const QString &path)
{
    forget();
    path_ = path;
    leftBy_ = fileStatusOf(path);
}

void BooksWatch::forget()
{
    *this = BooksWatch();
}

bool BooksWatch::leftAsFound() const
{
    return !path_.isEmpty() && !changedByAnother_ && !damaged_ && fileStatusOf(path_) == leftBy_;
}

// Within a transaction no other program's write can come in between: its lock is held from here on.
bool BooksWatch::writeBegins()
{
    if (path_.isEmpty())
        return true;
    if (damaged_)
        return false;
    const QByteArray found = fileStatusOf(path_);
    if (found == leftBy_)
        return true;
    changedByAnother_ = true;
    // What another program left may be damaged where no read of the program's has yet been.
    if (failsCheckWhileOpen(path_)) {
        damageMet();
        return false;
    }
    leftBy_ = found;
    return true;
}

void BooksWatch::writeEnded()
{
    if (path_.isEmpty())
        return;
    const QByteArray before = std::exchange(leftBy_, fileStatusOf(path_));
    // Undoing a write cut short by the damage puts pages back: the mark names the file as left.
    if (damaged_ && leftBy_ != before)
        markDamaged(path_);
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
