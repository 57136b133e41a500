// Build step: writes the delivered database file.
#include "db/AppPaths.h"
#include "db/DeliveredDatabase.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <exception>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_delivered_db <file>\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    // The file is replaced: never let it be a database the program keeps books in.
    if (QFileInfo(path).fileName().compare(QString::fromLatin1(AppPaths::DatabaseFileName), Qt::CaseInsensitive) == 0) {
        std::fprintf(stderr, "make_delivered_db: refusing to write the program's own database name\n");
        return 2;
    }
    try {
        createDeliveredDatabase(path);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "make_delivered_db: %s\n", e.what());
        return 1;
    }
    return 0;
}
