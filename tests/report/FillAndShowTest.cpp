/*
 * Tests ReportFillAndShow, which writes the given rows into a report table, discarding those of
 * the previous printing, and shows them in the report viewer. Each handler in the scripted
 * platform's modalHandlers runs while its viewer is modal; it reads the viewer's page texts
 * through detailTexts and records whether the connection is open. A bound source reads back the
 * table it filled and closes the database when the viewer closes. A query source reads back
 * through its own SQL and leaves the connection open. Any failure before the viewer raises
 * AppError, shows no viewer, and leaves the earlier rows in place.
 */
#include "ReportTestSupport.h"

#include "common/AppError.h"
#include "common/report/ChurchHeading.h"
#include "common/report/ReportFillAndShow.h"
#include "common/report/ReportViewer.h"
#include "common/report/StandardFrame.h"
#include "db/FaultInjection.h"
#include "db/Module1.h"
#include "support/TestDatabase.h"

using namespace report;
using namespace reporttest;

namespace {

// This is the table that every bound case fills and that stored() reads back.
const QString Table = QStringLiteral("TBRelCongregacoes");

ReportLayout congregationList()
{
    return boundLineLayout(QStringLiteral("Cadastro de Congregações"), 270,
                           {{"congregacao", 0, 3285}, {"email", 3390, 2970}, {"telefone", 6420, 1830},
                            {"cidade", 8310, 1830}});
}

QList<ReportRow> names(const QStringList &congregations)
{
    QList<ReportRow> rows;
    for (const QString &name : congregations)
        rows.append({{QStringLiteral("congregacao"), name}});
    return rows;
}

// The texts of every detail line the viewer holds, page after page.
QStringList detailTexts(QDialog *dialog, int lineHeight)
{
    auto *viewer = qobject_cast<ReportViewer *>(dialog);
    QStringList texts;
    // A marker text instead of an empty list, so that a dialog that is not a ReportViewer fails
    // with a visible message.
    if (!viewer)
        return {QStringLiteral("<não é o visualizador>")};
    for (const Page &page : viewer->pages().pages)
        for (const PageText &t : page.texts)
            if (t.box.height == lineHeight)
                texts << t.text;
    return texts;
}

class ReportFillAndShowTest : public DatabaseTest {
protected:
    QStringList stored(const QString &column)
    {
        QStringList values;
        for (const Row &r : rows(QStringLiteral("SELECT * FROM TBRelCongregacoes ORDER BY rowid")))
            values << (r.value(column).isNull() ? QStringLiteral("<Null>") : r.text(column));
        return values;
    }
};

} // namespace

// Each printing replaces the table's rows, so the second viewer shows only its own rows and the
// table keeps only those.
TEST_F(ReportFillAndShowTest, PrintingTwiceShowsOnlyTheSecondPrintingsRows)
{
    QList<QStringList> shown;
    QList<bool> openWhileShown;
    // One handler is queued for each viewer expected; each runs while its viewer is open.
    for (int i = 0; i < 2; ++i)
        scripted.modalHandlers.enqueue([&](QDialog *viewer) {
            shown << detailTexts(viewer, 270);
            openWhileShown << GlobalConnection().isOpen();
        });
    bool openAtClose = true;
    ReportFillAndShow(Table, names({"PRIMEIRA", "SEGUNDA", "TERCEIRA"}), congregationList());
    ReportFillAndShow(Table, names({"QUARTA", "QUINTA"}), congregationList(), ReportSource::bound(),
                      [&] { openAtClose = GlobalConnection().isOpen(); });

    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0], (QStringList{"PRIMEIRA", "SEGUNDA", "TERCEIRA"}));
    EXPECT_EQ(shown[1], (QStringList{"QUARTA", "QUINTA"}));
    EXPECT_EQ(openWhileShown, (QList<bool>{true, true}));
    // The bound viewer closes the database when it closes, before the caller's own closing steps.
    EXPECT_FALSE(openAtClose);
    EXPECT_FALSE(GlobalConnection().isOpen());
    EXPECT_EQ(stored(QStringLiteral("congregacao")), (QStringList{"QUARTA", "QUINTA"}));
}

TEST_F(ReportFillAndShowTest, RowsKeepTheirOrderAndColumnsMatchIgnoringCase)
{
    scripted.modalHandlers.enqueue([&](QDialog *viewer) {
        EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Cadastro de Congregações"));
        EXPECT_EQ(detailTexts(viewer, 270), (QStringList{"ZETA", "z@exemplo.org", "ALFA", "SÃO PAULO"}));
    });
    // The column names differ in case from the table's. A row whose congregation is empty prints
    // nothing, so four texts come from three rows.
    ReportFillAndShow(Table,
                      {{{"CONGREGACAO", "ZETA"}, {"email", "z@exemplo.org"}},
                       {{"congregacao", ""}},
                       {{"Congregacao", "ALFA"}, {"CIDADE", "SÃO PAULO"}}},
                      congregationList());

    EXPECT_EQ(scripted.modalWindows, QStringList{QStringLiteral("ReportViewer")});
    EXPECT_EQ(stored(QStringLiteral("congregacao")), (QStringList{"ZETA", "", "ALFA"}));
    // A column that a row does not name is stored as Null and not as an empty string.
    EXPECT_EQ(stored(QStringLiteral("Email")), (QStringList{"z@exemplo.org", "<Null>", "<Null>"}));
    EXPECT_EQ(stored(QStringLiteral("Cidade")), (QStringList{"<Null>", "<Null>", "SÃO PAULO"}));
}

TEST_F(ReportFillAndShowTest, FailureBeforeTheViewerShowsNoViewerAndKeepsTheLastPrinting)
{
    // A first, successful printing leaves ANTERIOR in the table and one viewer shown. Every
    // failing case must leave both as they are.
    ReportFillAndShow(Table, names({"ANTERIOR"}), congregationList());
    ASSERT_EQ(scripted.modalWindows.size(), 1);

    const struct {
        const char *name;
        QString table;
        QList<ReportRow> rows;
        bool failWrites;
    } cases[] = {
        {"unknown column", Table, {{{"congregacao", "NOVA"}}, {{"congregacao", "X"}, {"bairro", "CENTRO"}}}, false},
        {"unknown table", QStringLiteral("TBRelNada"), names({"NOVA"}), false},
        {"write refused by the database", Table, names({"NOVA"}), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Writes to the report table are refused for this case only; reset() lifts the refusal
        // before the next case.
        if (c.failWrites)
            FaultInjection::failWritesTo(Table);
        EXPECT_THROW(ReportFillAndShow(c.table, c.rows, congregationList()), AppError);
        FaultInjection::reset();
        FechaDB();
        EXPECT_EQ(scripted.modalWindows.size(), 1);
        EXPECT_EQ(stored(QStringLiteral("congregacao")), QStringList{QStringLiteral("ANTERIOR")});
    }
    // The error carries UnknownColumn and names the bad column, but never the table.
    try {
        ReportFillAndShow(Table, {{{"bairro", "CENTRO"}}}, congregationList());
        FAIL() << "no error raised";
    } catch (const AppError &e) {
        EXPECT_EQ(e.number(), ErrorNumber::UnknownColumn);
        EXPECT_TRUE(e.description().contains(QStringLiteral("bairro")));
        EXPECT_FALSE(e.description().contains(Table)) << "the treasurer is told of no table";
    }
    try {
        ReportFillAndShow(QStringLiteral("TBRelNada"), names({"NOVA"}), congregationList());
        FAIL() << "no error raised";
    } catch (const AppError &e) {
        EXPECT_FALSE(e.description().contains(QStringLiteral("TBRelNada")));
    }
}

// The query source reads the rows back through its own SQL. Column names match whatever their case
// or accents, so Histórico also finds histórico. The page header field takes its text from the
// page's first row.
TEST_F(ReportFillAndShowTest, QueryFedLayoutReadsItsOwnSqlAndLeavesTheConnectionOpen)
{
    ReportLayout layout;
    layout.caption = QStringLiteral("Livro Caixa");
    layout.pageHeader = {300, {Field{QStringLiteral("periodo"), {0, 0, 3000, 300}}}};
    layout.detail = {250, {Field{QStringLiteral("conta"), {0, 0, 3000, 250}},
                           Field{QStringLiteral("Histórico"), {3000, 0, 3000, 250}}}};
    QStringList heading;
    scripted.modalHandlers.enqueue([&](QDialog *dialog) {
        EXPECT_EQ(detailTexts(dialog, 250), (QStringList{"DÍZIMOS", "entrada", "OFERTAS", "saída"}));
        heading = detailTexts(dialog, 300);
    });
    int closings = 0;
    ReportFillAndShow(QStringLiteral("TBRelCaixa"),
                      {{{"Conta", "DÍZIMOS"}, {"Histórico", "entrada"}, {"Periodo", "DEZEMBRO/2026"}},
                       {{"Conta", "OFERTAS"}, {"histórico", "saída"}, {"Periodo", "DEZEMBRO/2026"}}},
                      layout, ReportSource::query(QStringLiteral("SELECT * FROM TBRelCaixa ORDER BY Codigo")),
                      [&] { ++closings; });

    EXPECT_EQ(heading, QStringList{QStringLiteral("DEZEMBRO/2026")});
    // The caller's closing step runs exactly once, after the viewer has closed.
    EXPECT_EQ(closings, 1);
    EXPECT_TRUE(GlobalConnection().isOpen());
}

// With no church row, every heading field reads empty. With two rows, the later one is read, and
// its Null presbiterio becomes an empty QString.
TEST_F(ReportFillAndShowTest, ChurchHeadingComesFromTheLastChurchRow)
{
    exec(QStringLiteral("DELETE FROM TBIgreja"));
    ChurchHeading none = ChurchHeading::read();
    EXPECT_EQ(QStringList({none.igreja, none.sinodo, none.presbiterio, none.tesoureiro, none.Cidade}),
              QStringList({"", "", "", "", ""}));

    exec(QStringLiteral("INSERT INTO TBIgreja (igreja, sinodo, presbiterio, tesoureiro, Cidade) VALUES "
                        "('PRIMEIRA IGREJA', 'SÍNODO A', 'PRESBITÉRIO A', 'JOÃO', 'SANTOS')"));
    exec(QStringLiteral("INSERT INTO TBIgreja (igreja, sinodo, presbiterio, tesoureiro, Cidade) VALUES "
                        "('IGREJA CENTRAL', 'SÍNODO B', NULL, 'MARIA', 'CAMPINAS')"));
    ConnectDB();
    const ChurchHeading heading = ChurchHeading::read();
    EXPECT_EQ(heading.igreja, QStringLiteral("IGREJA CENTRAL"));
    EXPECT_EQ(heading.sinodo, QStringLiteral("SÍNODO B"));
    EXPECT_EQ(heading.presbiterio, QString());
    EXPECT_EQ(heading.tesoureiro, QStringLiteral("MARIA"));
    EXPECT_EQ(heading.Cidade, QStringLiteral("CAMPINAS"));
    // read() leaves the connection closed even when ConnectDB had opened it beforehand.
    EXPECT_FALSE(GlobalConnection().isOpen());
}
