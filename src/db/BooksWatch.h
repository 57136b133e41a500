#pragma once
// What this run knows of the books' file since its opening check: whether anything but the program
// changed it, and whether the engine met damage in it. Only books the run leaves as it found them
// but for its own writes, with no damage met, may be recorded as closed; once damage is met, the
// program writes nothing more into them and marks them damaged for later starts. A write that
// follows another program's change checks the file first, as the start does. Books written through a
// write-ahead log are watched with their log, and the program's close, which moves the log into the
// file, is one of its writes.
#include "db/Connection.h"

#include <QByteArray>
#include <QString>

class BooksWatch final : public WriteWatch {
public:
    // The opening check found the file at `path` to be the books, sound, as it stands now.
    void watch(const QString &path);
    void forget();
    // The file watched; empty when none is.
    const QString &path() const { return path_; }

    // Nothing but the program changed the file since its check, and the engine met no damage in it.
    bool leftAsFound() const;

    bool writeBegins() override;
    void writeEnded() override;
    void closeBegins() override;
    void damageMet() override;
    bool refusesWrites() const override { return damaged_; }

private:
    // Marks a change since the program last left the file as another program's; the file as found.
    QByteArray noteAnotherProgramsChange();

    QString path_;
    QByteArray leftBy_; // the file as the program's last write, or its last check, left it
    bool changedByAnother_ = false;
    bool checkOwed_ = false; // another program's change not yet checked
    bool damaged_ = false;
};
