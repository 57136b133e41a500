/*
 * Turns a people register's list into report rows and a line layout, then prints them. Every row
 * maps text columns to values: heading and title lines fill only Nome, and person lines fill all
 * four columns. printPersonList reads the church heading, refuses an empty list, and hands the
 * table, rows and layout to ReportFillAndShow.
 */
#include "registers/PersonListPrint.h"

#include "registers/PersonRegister.h"

#include "BuildSettings.h"
#include "common/ListView.h"
#include "common/Platform.h"
#include "common/report/ChurchHeading.h"
#include "common/report/StandardFrame.h"

#include <optional>

namespace registers {

namespace {

ReportRow line(const QString &nome, const QString &email, const QString &celular, const QString &campo)
{
    return {{QStringLiteral("Nome"), nome},
            {QStringLiteral("Email"), email},
            {QStringLiteral("Celular"), celular},
            {QStringLiteral("Campo"), campo}};
}

ReportRow nameOnly(const QString &text)
{
    return {{QStringLiteral("Nome"), text}};
}

QString underscores(int count)
{
    return QString(count, u'_');
}

} // namespace

// Without the denomination line, nine rows come before the people: three heading lines, a blank,
// the title, two blanks, the column titles and their underscores. Two blanks follow the people, so
// a list of five people gives 16 rows.
QList<ReportRow> personListRows(const PersonListPrint &print, const ChurchHeading &heading, const ListView &list)
{
    QList<ReportRow> rows;
    if (print.denominationLine)
        rows << nameOnly(QString::fromUtf8(BuildSettings::DenominationName));
    rows << nameOnly(heading.sinodo) << nameOnly(heading.presbiterio) << nameOnly(heading.igreja)
         << nameOnly(QString()) << nameOnly(print.title) << nameOnly(QString()) << nameOnly(QString())
         << line(print.nameTitle, QStringLiteral("E.MAIL"), QStringLiteral("CELULAR"), QStringLiteral("CAMPO"))
         << line(underscores(24), underscores(25), underscores(20), underscores(12));
    for (int i = 0; i < list.rowCount(); ++i) {
        const QStringList texts = list.rowTexts(i);
        // QStringList::value gives an empty text for a column the row lacks.
        rows << line(texts.value(ColNome), texts.value(ColEmail), texts.value(ColCelular), texts.value(ColCampo));
    }
    rows << nameOnly(QString()) << nameOnly(QString());
    return rows;
}

report::ReportLayout personListLayout(const QString &caption)
{
    report::ReportLayout layout = report::boundLineLayout(caption, 270,
                                                          {{QStringLiteral("nome"), 0, 3285},
                                                           {QStringLiteral("email"), 3390, 2970},
                                                           {QStringLiteral("celular"), 6420, 1830},
                                                           {QStringLiteral("campo"), 8310, 1830}});
    // The footer's rule is doubled.
    std::optional<report::Rule> second;
    // Only the first rule in the footer is copied, 15 units lower; a footer without a rule stays
    // as it is.
    for (const report::Item &item : std::as_const(layout.pageFooter.items))
        if (const auto *rule = std::get_if<report::Rule>(&item); rule && !second)
            second = *rule;
    if (second) {
        second->top += 15;
        layout.pageFooter.items.append(*second);
    }
    return layout;
}

void printPersonList(const PersonListPrint &print, const ListView &list, const report::ReportLayout &layout)
{
    // The heading is read before the empty check, so it is read even when nothing is printed.
    const ChurchHeading heading = ChurchHeading::read();
    if (list.rowCount() == 0) {
        showMessage(EmptyPersonList, MsgIcon::Critical);
        return;
    }
    ReportFillAndShow(print.table, personListRows(print, heading, list), layout);
}

} // namespace registers
