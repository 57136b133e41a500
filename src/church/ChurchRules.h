#pragma once
// The church's own record (TBIgreja): its checks, its insert and its edit.
#include "db/Row.h"

#include <QDate>
#include <QString>
#include <optional>

// A TBIgreja row as the window's boxes give it; texts are stored unchanged.
struct ChurchRecord {
    QString igreja;
    QString sinodo;
    QString presbiterio;
    QString endereco;
    QString numero;
    QString bairro;
    QString Cidade;
    QString uf;
    QString tesoureiro;
    QString telefone;
    QString Email;
    QString cep;
    QString ddd;
    QString Celular;
    QString complemento;
    QString cnpj;
    QDate Data; // invalid: the row keeps no organisation date
    QString ordem;
    QString hpage;
    QString siglasinodo;
    QString siglapresbiterio;
};

inline constexpr const char *DddPlaceholder = "(  )";
inline constexpr const char *ChurchMobilePlaceholder = "_____-____";
// Not the layout of a typed number, which has a slash and four digits in its fourth group.
inline constexpr const char *CnpjPlaceholder = "__.___.___\\___-__";

// The company number a stored text shows: books written while the box showed the typed layout
// with no digits hold that for no number, and show the placeholder as well.
QString shownCompanyNumber(const QString &stored);

// A refused record: the box that gets the focus and the message shown.
struct ChurchRefusal {
    QString box;
    QString message;
};

// The first of the record's checks that fails, in the order the window asks them, or none.
// A text of blanks only is empty; the area code and the mobile also count as empty when they hold
// their placeholders.
std::optional<ChurchRefusal> firstChurchRefusal(const ChurchRecord &record);

// Every row, in stored order; readers take the last.
Rows churchRows();
// Appends a row; `vesk` is the denomination's name from the build settings.
void insertChurch(const ChurchRecord &record);
// Writes the record into the row `codigo` (with the abbreviations also in `Sin` and `presb`),
// leaving `vesk` and the upgrade's columns as they are; refused when no such row exists.
void updateChurch(qint64 codigo, const ChurchRecord &record);
