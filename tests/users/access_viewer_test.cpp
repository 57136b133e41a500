/*
 * Tests the access-log viewer's listing: its opening state, the filter button and the three
 * options over a period with both days included, the list's columns, which date changes reload,
 * clearing, sorting by date and the error report after a failed query. SetUp logs seven accesses
 * and keeps their keys. keysOf() turns those keys into the texts of the list's key column, so
 * expected lists read by name.
 */
#include "AccessLogTestSupport.h"

#include "common/ModuleTable.h"

#include <QCalendarWidget>
#include <QHeaderView>
#include <QTest>

namespace {

const QString Inicio = QStringLiteral("Início");

// Five accesses around 1..10 March 2026 and two inside it on the same day.
class AccessViewerTest : public AccessLogTest {
protected:
    void SetUp() override
    {
        AccessLogTest::SetUp();
        // The apostrophe in D'ÁVILA is bound as a parameter, and a case below filters on this
        // name.
        exec("INSERT INTO TBSenha (Usuario) VALUES ('BIA'), ('ANA'), (?)", {QStringLiteral("D'ÁVILA")});
        january = logAccess("2026-01-31", "10:00:00", "Entrada no Sistema Bressomirel", Inicio, "ANA");
        first = logAccess("2026-03-01", "08:00:00", "Entrada no Sistema Bressomirel", Inicio, "ANA");
        caixa = logAccess("2026-03-05", "09:00:00", "Entrada no Livro Caixa", "Entrada no Livro Caixa", "ANA");
        // This access has the same day and hour as caixa; the newest-first lists expect
        // relatorios, the later key, ahead of it.
        relatorios = logAccess("2026-03-05", "09:00:00", QStringLiteral("Entrada nos Relatórios"),
                               QStringLiteral("Relatórios"), "BIA");
        // 23:59:59 on the last day falls inside a period ending 10 March, while the next access,
        // at midnight on the 11th, falls outside.
        last = logAccess("2026-03-10", "23:59:59", "Entrada no Sistema Bressomirel", Inicio,
                         QStringLiteral("D'ÁVILA"));
        eleventh = logAccess("2026-03-11", "00:00:00", "Entrada no Sistema Bressomirel", Inicio, "BIA");
        october = logAccess("2026-10-01", "10:00:00", "Entrada no Sistema Bressomirel", Inicio, "ANA");
    }
    static QStringList keysOf(std::initializer_list<qint64> codes)
    {
        QStringList texts;
        for (qint64 c : codes)
            texts << QString::number(c);
        return texts;
    }
    qint64 january = 0, first = 0, caixa = 0, relatorios = 0, last = 0, eleventh = 0, october = 0;
};

TEST_F(AccessViewerTest, OpensEmptyOnTheLastThirtyDaysWithBothListsDisabled)
{
    // This access is the only one inside the opening period, which the filter click at the end
    // lists.
    logAccess("2026-12-15", "09:00:00", "Entrada no Sistema Bressomirel", Inicio, "ANA");
    open();
    EXPECT_EQ(find<QDateEdit>("DTPDataInicial")->date(), QDate(2026, 11, 15));
    EXPECT_EQ(find<QDateEdit>("dtpdatafinal")->date(), QDate(2026, 12, 15));
    for (const char *option : {"Option1", "Option2", "Option3"})
        EXPECT_FALSE(find<QRadioButton>(option)->isChecked()) << option;
    for (const char *name : {"CBFormulario", "CBUsuario"}) {
        EXPECT_FALSE(find<QComboBox>(name)->isEnabled()) << name;
        EXPECT_EQ(find<QComboBox>(name)->currentIndex(), -1) << name;
    }
    EXPECT_EQ(list()->rowCount(), 0);
    EXPECT_FALSE(find<QWidget>("filtro")->isHidden());

    // The module filter offers every text an access row can carry, in alphabetical order.
    auto *modules = find<QComboBox>("CBFormulario");
    QStringList offered;
    for (int i = 0; i < modules->count(); ++i)
        offered << modules->itemText(i);
    // Every module of moduleTable() plus Início, hence one more item.
    EXPECT_EQ(offered.size(), moduleTable().size() + 1);
    EXPECT_TRUE(offered.contains(Inicio));
    for (const ModuleEntry &entry : moduleTable())
        EXPECT_TRUE(offered.contains(entry.formulario)) << entry.formulario.toStdString();
    EXPECT_EQ(offered.first(), "Cadastro de Bolsistas");
    // Alphabetical order puts Início right after "Entrada no Livro Caixa".
    EXPECT_EQ(offered.indexOf(Inicio), offered.indexOf("Entrada no Livro Caixa") + 1);
    auto *users = find<QComboBox>("CBUsuario");
    QStringList names;
    for (int i = 0; i < users->count(); ++i)
        names << users->itemText(i);
    // Every TBSenha user, with the base fixture's first user ahead of the three added in SetUp.
    EXPECT_EQ(names, (QStringList{TestFirstUser, "ANA", "BIA", QStringLiteral("D'ÁVILA")}));

    // The filter button with no option lists the period's accesses.
    click("filtro");
    EXPECT_EQ(list()->rowCount(), 1);
}

TEST_F(AccessViewerTest, TheThreeFiltersOverThePeriodBothDaysIncluded)
{
    struct Case {
        const char *label;
        QDate from, to;
        QString option; // empty: the filter button with no option
        QString list, picked;
        QStringList expected;
    };
    const QDate m1(2026, 3, 1), m5(2026, 3, 5), m10(2026, 3, 10);
    // By module Início keeps first and last but not eleventh, since 11 March is past the end. By
    // user ANA drops january and october as outside the period. The single day 5 March keeps both
    // accesses at 09:00:00.
    const QList<Case> cases = {
        {"no option, newest first", m1, m10, "", "", "", keysOf({last, relatorios, caixa, first})},
        {"Todos, newest first", m1, m10, "Option1", "", "", keysOf({last, relatorios, caixa, first})},
        {"by module, oldest first", m1, m10, "Option2", "CBFormulario", Inicio, keysOf({first, last})},
        {"by user, oldest first", m1, m10, "Option3", "CBUsuario", "ANA", keysOf({first, caixa})},
        {"a user with an apostrophe", m1, m10, "Option3", "CBUsuario", QStringLiteral("D'ÁVILA"), keysOf({last})},
        {"a registered user without accesses", m1, m10, "Option3", "CBUsuario", TestFirstUser, {}},
        {"a module that no row carries", m1, m10, "Option2", "CBFormulario", "Cadastro de Pastores", {}},
        {"one day", m5, m5, "Option1", "", "", keysOf({relatorios, caixa})},
        {"end before start", m10, m1, "Option1", "", "", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        open();
        setPeriod(c.from, c.to);
        if (c.option.isEmpty()) {
            click("filtro");
        } else {
            choose(c.option);
            if (!c.list.isEmpty())
                pickIn(c.list, c.picked);
        }
        EXPECT_EQ(keys(), c.expected);
    }
}

TEST_F(AccessViewerTest, EachRowShowsItsAccessInTheListColumns)
{
    open();
    setPeriod(QDate(2026, 3, 5), QDate(2026, 3, 5));
    choose("Option3");
    pickIn("CBUsuario", "BIA");
    ASSERT_EQ(list()->rowCount(), 1);
    // Seven columns: key, day-first date, hour, movement, module, user, and a year-first date and
    // hour.
    EXPECT_EQ(list()->rowTexts(0),
              (QStringList{QString::number(relatorios), "05/03/2026", "09:00:00", QStringLiteral("Entrada nos Relatórios"),
                           QStringLiteral("Relatórios"), "BIA", "2026/03/05 09:00:00"}));
    QStringList headers;
    // Hidden columns are skipped, leaving four headers.
    for (int c = 0; c < list()->columnCount(); ++c)
        if (!list()->isColumnHidden(c))
            headers << list()->headerItem()->text(c);
    EXPECT_EQ(headers, (QStringList{"DATA", "HORA", "ACESSO", QStringLiteral("USUÁRIO")}));
}

TEST_F(AccessViewerTest, ChoosingAnOptionFollowsTheChoiceNotThePicks)
{
    open();
    setPeriod(QDate(2026, 3, 1), QDate(2026, 3, 10));
    choose("Option2");
    EXPECT_TRUE(find<QComboBox>("CBFormulario")->isEnabled());
    EXPECT_FALSE(find<QComboBox>("CBUsuario")->isEnabled());
    EXPECT_EQ(list()->rowCount(), 4); // choosing lists nothing by itself: the rows stay
    // The pick is what reloads, keeping Início only.
    pickIn("CBFormulario", Inicio);
    EXPECT_EQ(keys(), keysOf({first, last}));

    // "Todos" leaves the module list enabled; a pick there lists that module, the next reload all.
    choose("Option1");
    EXPECT_TRUE(find<QComboBox>("CBFormulario")->isEnabled());
    EXPECT_EQ(keys(), keysOf({last, relatorios, caixa, first}));
    pickIn("CBFormulario", "Entrada no Livro Caixa");
    EXPECT_EQ(keys(), keysOf({caixa}));
    click("filtro");
    EXPECT_EQ(keys(), keysOf({last, relatorios, caixa, first}));

    choose("Option3");
    EXPECT_FALSE(find<QComboBox>("CBFormulario")->isEnabled());
    EXPECT_TRUE(find<QComboBox>("CBUsuario")->isEnabled());
}

// The start date reloads as it changes; the end date changed from the keyboard waits for a click
// on a day of either calendar, or for the filter button.
TEST_F(AccessViewerTest, TheStartDateReloadsAtOnceTheEndDateOnAClick)
{
    open();
    choose("Option2");
    pickIn("CBFormulario", Inicio);
    auto *start = find<QDateEdit>("DTPDataInicial");
    auto *end = find<QDateEdit>("dtpdatafinal");
    // The start date reloads at once; the end date is the one open() set, late enough to keep
    // october.
    start->setDate(QDate(2026, 3, 1));
    const QStringList untilToday = keysOf({first, last, eleventh, october});
    EXPECT_EQ(keys(), untilToday);

    end->setDate(QDate(2026, 3, 11));
    // The down key steps the day back from 11 to 10; the assert guards that it was the day section
    // that moved.
    QTest::keyClick(end, Qt::Key_Down);
    ASSERT_EQ(end->date(), QDate(2026, 3, 10));
    EXPECT_EQ(keys(), untilToday) << "the end date typed";
    // Emitting the calendar's clicked signal acts as a click on a day, here the date the field
    // already holds.
    Q_EMIT end->calendarWidget()->clicked(QDate(2026, 3, 10));
    EXPECT_EQ(keys(), keysOf({first, last})) << "its day clicked, though unchanged";

    end->setDate(QDate(2026, 3, 11));
    // A click on the start calendar reloads with the current end, 11 March, so eleventh returns.
    Q_EMIT start->calendarWidget()->clicked(QDate(2026, 3, 1));
    EXPECT_EQ(keys(), keysOf({first, last, eleventh})) << "the start date's day clicked";

    end->setDate(QDate(2026, 12, 15));
    // An end date set from code waits, just like a typed one.
    EXPECT_EQ(keys(), keysOf({first, last, eleventh}));
    click("filtro");
    // The filter button reloads with the end at 15 December, bringing october back.
    EXPECT_EQ(keys(), untilToday);
}

TEST_F(AccessViewerTest, ClearingEmptiesTheListAndKeepsPorModulo)
{
    open();
    setPeriod(QDate(2026, 3, 1), QDate(2026, 3, 10));
    choose("Option2");
    pickIn("CBFormulario", Inicio);
    click("Limpa");
    EXPECT_EQ(list()->rowCount(), 0);
    EXPECT_TRUE(find<QWidget>("filtro")->isHidden());
    EXPECT_TRUE(find<QRadioButton>("Option2")->isChecked());
    EXPECT_EQ(find<QComboBox>("CBFormulario")->currentText(), Inicio);
    // The option and pick survive the clearing, so a start-date change relists Início from 31
    // January to the end date, still 10 March.
    find<QDateEdit>("DTPDataInicial")->setDate(QDate(2026, 1, 31));
    EXPECT_EQ(keys(), keysOf({january, first, last}));

    choose("Option1");
    click("Limpa");
    for (const char *option : {"Option1", "Option2", "Option3"})
        EXPECT_FALSE(find<QRadioButton>(option)->isChecked()) << option;
}

TEST_F(AccessViewerTest, ClickingDataSortsByTheDateNotByTheDayFirstText)
{
    // Day-first text would put 01/02 before 02/01 and 31/01 last.
    exec("DELETE FROM TBAcessos");
    // Keys are logged out of date order, so the result cannot follow key order.
    const qint64 feb1 = logAccess("2026-02-01", "10:00:00", "a", Inicio, "ANA");
    const qint64 jan2 = logAccess("2026-01-02", "10:00:00", "b", Inicio, "ANA");
    const qint64 jan31 = logAccess("2026-01-31", "10:00:00", "c", Inicio, "ANA");
    const qint64 dec2025 = logAccess("2025-12-01", "10:00:00", "d", Inicio, "ANA");
    open();
    setPeriod(QDate(2025, 1, 1), QDate(2026, 12, 31));
    choose("Option1");
    // Section 1 is DATA; the first click sorts oldest first, the second newest first.
    Q_EMIT list()->header()->sectionClicked(1);
    EXPECT_EQ(keys(), keysOf({dec2025, jan2, jan31, feb1}));
    Q_EMIT list()->header()->sectionClicked(1);
    EXPECT_EQ(keys(), keysOf({feb1, jan31, jan2, dec2025}));
    // Another column starts ascending, by its own text.
    Q_EMIT list()->header()->sectionClicked(3);
    EXPECT_EQ(column(3), (QStringList{"a", "b", "c", "d"}));
}

TEST_F(AccessViewerTest, AFailedListingReachesTheErrorReportUnderTheLoadersName)
{
    open();
    choose("Option2");
    // With the table renamed, the next listing query fails.
    exec("ALTER TABLE TBAcessos RENAME TO TBAcessosPerdida");
    // The pick under Option2 is what runs that listing.
    pickIn("CBFormulario", Inicio);
    ASSERT_EQ(scripted.boxes.size(), 1) << scripted.boxTexts().join(" | ").toStdString();
    EXPECT_EQ(scripted.boxes[0].title(), "DUNVARRICK SISTEMAS!");
    EXPECT_TRUE(scripted.boxes[0].request.text.contains("Formulário UsrRelAcessos"));
    EXPECT_TRUE(scripted.boxes[0].request.text.contains("Procedimento:\tLoadVerAcessoFormulario"));
}

} // namespace
