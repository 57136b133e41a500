// Build step: writes the delivered database file.
#include "db/DeliveredDatabase.h"

#include <QCoreApplication>

#include <cstdio>
#include <exception>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_delivered_db <file>\n");
        return 2;
    }
    try {
        createDeliveredDatabase(QString::fromLocal8Bit(argv[1]));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "make_delivered_db: %s\n", e.what());
        return 1;
    }
    return 0;
}
