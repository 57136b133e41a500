#pragma once
// The congregations register: its rows, the anonymous tither and the default chart each
// congregation receives, and what a rename or a deletion carries into the other tables.
#include "db/Row.h"

#include <QString>

// A TBCongregação row as the window's boxes give it; stored untrimmed.
struct CongregationRecord {
    QString congregacao;
    QString endereco;
    QString bairro;
    QString telefone;
    QString Email;
    QString Cidade;
    QString uf;
    QString Celular;
};

// " ANÔNIMOS " followed by the name: the tither under whom a congregation's anonymous gifts go.
QString anonymousTitherName(const QString &congregation);

// The message refusing a name for the row `ownCodigo` (0 for a new row), or an empty text when the
// name may be stored: a name of blanks only is empty, and a name held exactly by another row is taken.
QString congregationNameRefusal(const QString &name, qint64 ownCodigo = 0);

// Every row, in stored order.
Rows congregationRows();

// Each of these runs in one transaction: a failure anywhere leaves nothing of it written.
// The row, its anonymous tither and its default chart.
void registerCongregation(const CongregationRecord &record);
// Stores the boxes into the picked row; a new name reaches the tithers, the anonymous tither, the
// accounts bound to the old name (the old default chart gives way to the new one, every other
// account follows the name) and the default chart.
void editCongregation(qint64 codigo, const QString &pickedName, const CongregationRecord &record);
// The picked row and the accounts bound to its name.
void deleteCongregation(qint64 codigo, const QString &pickedName);
