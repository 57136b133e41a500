#include "db/BooksWatch.h"
#include "db/ClosedFile.h"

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
void BooksWatch::writeBegins()
{
    if (!path_.isEmpty() && fileStatusOf(path_) != leftBy_)
        changedByAnother_ = true;
}

void BooksWatch::writeEnded()
{
    if (!path_.isEmpty())
        leftBy_ = fileStatusOf(path_);
}

// The record of the last close may still describe the file: a start after a run stopped now must
// read it whole.
void BooksWatch::damageMet()
{
    if (path_.isEmpty() || damaged_)
        return;
    damaged_ = true;
    discardClosedRecord(path_);
}
