#pragma once
// The printed list of a people register: the church's heading lines, the title, the column titles
// and their rules, then one line per person as the window's list shows them (name, e-mail, mobile,
// congregation), and two blank lines. Each register gives its table, layout, title and first column.
#include "common/report/ReportFillAndShow.h"
#include "common/report/ReportLayout.h"

#include <QList>
#include <QString>

class ListView;
struct ChurchHeading;

namespace registers {

struct PersonListPrint {
    QString table;     // the report table, with the text columns Nome, Email, Celular and Campo
    QString title;     // "RELAÇÃO DE BOLSISTAS"
    QString nameTitle; // "BOLSISTA"
    // The pastors' list prints the denomination's name before the synod.
    bool denominationLine = false;
};

// Said when the list is empty; nothing is written.
inline const QString EmptyPersonList = QStringLiteral("Não há relatório na lista. .");

// The rows of the print of `list` (its columns "NOME", "EMAIL", "CELULAR" and "CAMPO", in the order shown).
QList<ReportRow> personListRows(const PersonListPrint &print, const ChurchHeading &heading, const ListView &list);

// The line layout of the holders', evangelists' and employees' lists: name, e-mail, mobile and
// congregation side by side, under the frame with a double rule in its footer.
report::ReportLayout personListLayout(const QString &caption);

// The print button: reads the church record, refuses an empty list, and shows the rows over `layout`.
// Failures are raised to the caller's trap.
void printPersonList(const PersonListPrint &print, const ListView &list, const report::ReportLayout &layout);

} // namespace registers
