#pragma once
#include <QString>

// The church record's texts that the reports print, from the last row of TBIgreja; a Null field
// gives the empty text, and without any church row all six are empty.
struct ChurchHeading {
    QString igreja;
    QString sinodo;
    QString presbiterio;
    QString tesoureiro;
    QString Cidade;
    QString uf;

    // Opens the database, reads the church record and closes the database. Failures are raised.
    static ChurchHeading read();
};
