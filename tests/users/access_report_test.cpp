/*
 * Tests the access report. Printing fills TBRelAcessos with heading lines, a filter line, column
 * titles and one line per listed access, then opens a report viewer whose pages print() captures.
 * storedLines() reads that table back in insertion order, and heading() and mov() build the
 * expected lines in which only Mov is set. SetUp adds two churches and three March 2026 accesses.
 */
#include "AccessLogTestSupport.h"

#include "common/report/ReportViewer.h"
#include "db/FaultInjection.h"
#include "users/AccessReport.h"

#include "BuildSettings.h"

namespace {

const QString Inicio = QStringLiteral("Início");
const QString Denomination = QString::fromUtf8(BuildSettings::DenominationName);

class AccessReportTest : public AccessLogTest {
protected:
    void SetUp() override
    {
        AccessLogTest::SetUp();
        // The heading expects the second church's synod, presbytery and name, so a report that
        // took 'VELHA' would not match.
        exec("INSERT INTO TBIgreja (igreja, sinodo, presbiterio) VALUES ('VELHA', 'S0', 'P0')");
        exec("INSERT INTO TBIgreja (igreja, sinodo, presbiterio) VALUES ('IGREJA CENTRAL', "
             "'SINODO NORTE', 'PRESBITERIO LESTE')");
        exec("INSERT INTO TBSenha (Usuario) VALUES ('ANA')");
        logAccess("2026-03-01", "08:00:00", "Entrada no Sistema Bressomirel", Inicio, "ANA");
        logAccess("2026-03-05", "09:00:00", "Entrada no Livro Caixa", "Entrada no Livro Caixa", "ANA");
        // TestFirstUser comes from the base fixture; this access, on 6 March, is the newest and
        // prints first.
        logAccess("2026-03-06", "10:00:00", "Entrada no Sistema Bressomirel", Inicio, TestFirstUser);
    }
    // Every stored line as "Dia|Hora|Mov|Form|quem", Null shown as "-".
    QStringList storedLines()
    {
        QStringList lines;
        for (const Row &r : rows("SELECT * FROM TBRelAcessos ORDER BY rowid")) {
            QStringList cells;
            for (const char *c : {"Dia", "Hora", "Mov", "Form", "quem"})
                cells << (r.value(c).isNull() ? QStringLiteral("-") : r.text(c));
            lines << cells.join('|');
        }
        return lines;
    }
    // A line with only Mov set: mov("X") gives "-|-|X|-|-".
    static QString mov(const QString &text) { return "-|-|" + text + "|-|-"; }
    // Seven lines: denomination, synod, presbytery, church, a blank, the title and the period.
    QStringList heading(const QString &period)
    {
        return {mov(Denomination),  mov("SINODO NORTE"),         mov("PRESBITERIO LESTE"), mov("IGREJA CENTRAL"),
                mov(""),            mov("ACESSOS AO SISTEMA"), mov(period)};
    }
    static QString titles() { return QStringLiteral("DATA|HORA|MOVIMENTAÇÃO|MÓDULO|USUÁRIO"); }
    void openOnMarch()
    {
        open();
        setPeriod(QDate(2026, 3, 1), QDate(2026, 3, 10));
    }
    // Prints; the viewer's pages are kept when it opens.
    void print()
    {
        // The handler is queued before the click because the report viewer opens modally inside
        // it, and the pages are copied while it is open.
        scripted.modalHandlers.enqueue([this](QDialog *d) {
            if (auto *v = qobject_cast<report::ReportViewer *>(d))
                pages = v->pages();
        });
        click("imprimiracessos");
    }
    report::PageModel pages;
};

TEST_F(AccessReportTest, TodosPrintsTheHeadingTheFilterLineAndOneLinePerAccess)
{
    openOnMarch();
    choose("Option1");
    print();
    EXPECT_TRUE(scripted.boxes.isEmpty()) << scripted.boxTexts().join(" | ").toStdString();
    EXPECT_EQ(scripted.modalWindows, QStringList{"ReportViewer"});
    QStringList expected = heading(QStringLiteral("PERÍODO: de 01/03/2026 à 10/03/2026"));
    expected << mov(QStringLiteral("TODOS USUÁRIOS")) << mov("") << mov("") << titles()
             << QStringLiteral("06/03/2026|10:00:00|Entrada no Sistema Bressomirel|Início|%1").arg(TestFirstUser)
             << QStringLiteral("05/03/2026|09:00:00|Entrada no Livro Caixa|Entrada no Livro Caixa|ANA")
             << QStringLiteral("01/03/2026|08:00:00|Entrada no Sistema Bressomirel|Início|ANA") << mov("");
    EXPECT_EQ(storedLines(), expected);

    // The three accesses fit on a single page.
    ASSERT_EQ(pages.pages.size(), 1);
    EXPECT_EQ(pages.caption, QStringLiteral("Relatório de Acessos ao Sistema"));
    QStringList printed;
    for (const report::PageText &t : pages.pages[0].texts)
        printed << t.text;
    for (const QString &text : {QStringLiteral("RELATÓRIO DE ACESSOS AO SISTEMA"), Denomination,
                                QStringLiteral("TODOS USUÁRIOS"), QStringLiteral("MOVIMENTAÇÃO"),
                                QStringLiteral("05/03/2026"), QString::fromUtf8(BuildSettings::VendorContactLine)})
        EXPECT_TRUE(printed.contains(text)) << text.toStdString();
}

TEST_F(AccessReportTest, TheFilterLineFollowsTheOptionAndNoOptionPrintsNone)
{
    struct Case {
        const char *label;
        QString option, list, picked;
        QStringList filterLines;
        int accesses;
    };
    const QList<Case> cases = {
        {"no option", "", "", "", {}, 3},
        {"by module", "Option2", "CBFormulario", Inicio, {mov(QStringLiteral("MÓDULO: Início"))}, 2},
        {"by user", "Option3", "CBUsuario", "ANA", {mov(QStringLiteral("USUÁRIO: ANA"))}, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        openOnMarch();
        if (c.option.isEmpty()) {
            click("filtro");
        } else {
            choose(c.option);
            pickIn(c.list, c.picked);
        }
        print();
        const QStringList lines = storedLines();
        // There are eleven fixed lines (7 heading lines, two blanks, the titles and a closing
        // blank) plus the filter lines and the accesses. For example, by user ANA gives 11 + 1 + 2
        // = 14 lines, with the titles at index 10.
        ASSERT_EQ(lines.size(), 11 + int(c.filterLines.size()) + c.accesses);
        // Filter lines start right after the heading, at index 7; with no option the slice is
        // empty.
        EXPECT_EQ(lines.mid(7, c.filterLines.size()), c.filterLines);
        EXPECT_EQ(lines[9 + c.filterLines.size()], titles());
        // Every access line carries its module.
        for (const QString &line : lines.mid(10 + c.filterLines.size(), c.accesses))
            EXPECT_FALSE(line.split('|').value(3).isEmpty()) << line.toStdString();
        EXPECT_EQ(lines.last(), mov(""));
    }
}

TEST_F(AccessReportTest, ThePrintListsAgainWithTheDatesAsTheyStandNow)
{
    openOnMarch();
    choose("Option1");
    // A list left behind its dates (moved here without a reload): the print lists again first.
    {
        // Blocking the date edit's signals leaves the list at its three rows although the end date
        // is now 5 March.
        const QSignalBlocker quiet(find<QDateEdit>("dtpdatafinal"));
        find<QDateEdit>("dtpdatafinal")->setDate(QDate(2026, 3, 5));
    }
    EXPECT_EQ(list()->rowCount(), 3);
    print();
    // The print reloads first, so the 6 March access drops out, leaving two.
    EXPECT_EQ(list()->rowCount(), 2);
    const QStringList lines = storedLines();
    EXPECT_EQ(lines[6], mov(QStringLiteral("PERÍODO: de 01/03/2026 à 05/03/2026")));
    EXPECT_EQ(lines.size(), 12 + 2);

    // A period with no access prints the heading, the titles and the closing line only.
    {
        const QSignalBlocker quiet(find<QDateEdit>("DTPDataInicial"));
        // A start after the end date matches no access.
        find<QDateEdit>("DTPDataInicial")->setDate(QDate(2026, 4, 1));
    }
    print();
    EXPECT_EQ(storedLines().size(), 12);
    EXPECT_EQ(list()->rowCount(), 0);
}

TEST_F(AccessReportTest, AnEmptyListIsRefusedAndTheLastReportStays)
{
    openOnMarch();
    choose("Option1");
    print();
    const QStringList first = storedLines();
    // Limpa empties the list, so the next print has nothing to report.
    click("Limpa");
    print();
    EXPECT_EQ(scripted.boxTexts(), QStringList{QStringLiteral("Não há relatório na lista.")});
    EXPECT_EQ(scripted.boxes[0].request.icon, MsgIcon::Critical);
    // Only the first print's viewer opened.
    EXPECT_EQ(scripted.modalWindows.size(), 1);
    EXPECT_EQ(storedLines(), first);
}

TEST_F(AccessReportTest, AFailedFillShowsTheErrorReportAndNoReport)
{
    openOnMarch();
    choose("Option1");
    print();
    const QStringList first = storedLines();
    // Handlers and windows from the first print are dropped so that a second viewer would show up
    // here.
    scripted.modalHandlers.clear();
    scripted.modalWindows.clear();
    // Writes to TBRelAcessos fail from here until reset().
    FaultInjection::failWritesTo("TBRelAcessos");
    print();
    ASSERT_EQ(scripted.boxes.size(), 1);
    EXPECT_TRUE(scripted.boxes[0].request.text.contains("Procedimento:\timprimiracessos_Click"));
    EXPECT_TRUE(scripted.modalWindows.isEmpty());
    // The injection is reset before reading back; the table still holds the first report
    // unchanged.
    FaultInjection::reset();
    EXPECT_EQ(storedLines(), first);
}

// More rows than a 16-bit counter holds: every one is printed.
TEST_F(AccessReportTest, EveryAccessIsPrintedHoweverMany)
{
    constexpr int Accesses = 33000;
    exec("DELETE FROM TBAcessos");
    // i % 10 spreads the rows over 1 to 10 March, all inside openOnMarch's period, and 'Entrada '
    // || i makes each movement text distinct.
    exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
         "INSERT INTO TBAcessos (Dia, Hora, \"movimentação\", Formulario, Quem) "
         "SELECT date('2026-03-01', '+' || (i % 10) || ' days'), '08:00:00', 'Entrada ' || i, ?, 'ANA' FROM n",
         {Accesses, Inicio});
    openOnMarch();
    choose("Option1");
    EXPECT_EQ(list()->rowCount(), Accesses);
    print();
    EXPECT_TRUE(scripted.boxes.isEmpty()) << scripted.boxTexts().join(" | ").toStdString();
    EXPECT_EQ(scalar("SELECT count(*) FROM TBRelAcessos").toInt(), 12 + Accesses);
    EXPECT_EQ(scalar("SELECT count(*) FROM TBRelAcessos WHERE Form = ?", {Inicio}).toInt(), Accesses);
    QSet<QString> printed;
    for (const report::Page &page : pages.pages)
        for (const report::PageText &t : page.texts)
            if (t.text.startsWith("Entrada "))
                printed.insert(t.text);
    // The texts are distinct, so the set's size counts the accesses printed across all pages.
    EXPECT_EQ(printed.size(), Accesses);
}

} // namespace
