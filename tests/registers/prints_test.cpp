// The blank tithe collection sheet and the holders' list: the rows written, and the viewer shown only
// over a complete table.
#include "RegistersFixture.h"
#include "common/report/ReportViewer.h"
#include "db/FaultInjection.h"
#include "registers/HolderRules.h"
#include "registers/PersonListPrint.h"
#include "registers/PersonRules.h"
#include "registers/USRCadastro_de_Bolsistas.h"
#include "registers/USRCadastro_de_Dizimistas.h"

#include <QHeaderView>
#include <QRadioButton>

using namespace registerstest;

namespace {

using SheetTest = RegisterWindowTest<USRCadastro_de_Dizimistas>;
using HolderListTest = RegisterWindowTest<USRCadastro_de_Bolsistas>;

// Marks a NULL cell so it differs from an empty string: "" prints as nothing and NULL prints as
// "-".
const QString Null = QStringLiteral("-");

// Each stored line's cells joined, a cell left unset shown as "-".
QStringList lines(const Rows &stored, const QStringList &columns)
{
    QStringList out;
    for (const Row &row : stored) {
        QStringList cells;
        for (const QString &c : columns)
            cells << (row.value(c).isNull() ? Null : row.text(c));
        out << cells.join(u'|');
    }
    return out;
}

} // namespace

TEST_F(SheetTest, TheSheetListsTheCongregationsTithersInNameOrder)
{
    // Two churches are stored. The expected header names the second church and its synod, followed
    // by an empty line where its NULL presbiterio would go.
    exec("INSERT INTO TBIgreja (igreja, sinodo, presbiterio) VALUES ('IGREJA ANTIGA', 'S', 'P')");
    exec("INSERT INTO TBIgreja (igreja, sinodo, presbiterio) VALUES ('IGREJA CENTRAL', 'SÍNODO OESTE', NULL)");
    insertTither(QStringLiteral("ZECA"), QStringLiteral("SEDE"));
    // The leading blank sorts " ANÔNIMOS SEDE" ahead of every letter; BETO belongs to VILA NOVA
    // and must stay off the sheet.
    insertTither(QStringLiteral(" ANÔNIMOS SEDE"), QStringLiteral("SEDE"));
    insertTither(QStringLiteral("BETO"), QStringLiteral("VILA NOVA"));
    insertTither(QStringLiteral("ÁGUEDA"), QStringLiteral("SEDE"));
    open();

    // The list picked by name shows someone else; the sheet is still the congregation's.
    combo("CBNome")->activated(combo("CBNome")->findText("BETO"));
    fill("CBLocal", "SEDE");
    int pages = 0;
    // Runs when the next modal dialog opens and records the viewer's page count; pages stays 0 if
    // no viewer appears.
    scripted.modalHandlers.enqueue([&](QDialog *dialog) {
        if (auto *viewer = qobject_cast<report::ReportViewer *>(dialog))
            pages = viewer->pageCount();
    });
    click("Imprimir");

    EXPECT_TRUE(scripted.boxes.isEmpty());
    EXPECT_EQ(pages, 1);
    const QStringList cols{"Membro", "dizimo", "Oferta", "Ofertamissionaria", "Ofertaespecial", "total"};
    const QStringList sheet = lines(rows("SELECT * FROM TBRelDizimistas ORDER BY rowid"), cols);
    // There are 26 fixed lines plus one per SEDE tither: 11 header lines, the 3 tithers, then 15
    // footer lines with five ruled blank rows, TOTAIS and the deacons' signature block.
    ASSERT_EQ(sheet.size(), 26 + 3);
    // Each amount cell of a member row is "/" and then 12 underscores; rule37 is the 37-underscore
    // name cell of a blank row.
    const QString cells = QStringList(5, "/" + QString(12, '_')).join('|');
    const QString rule37 = QString(37, '_');
    const QString unset = QStringList(5, Null).join('|');
    EXPECT_EQ(sheet.mid(0, 14),
              (QStringList{QStringLiteral("SÍNODO OESTE|") + unset, "|" + unset, "IGREJA CENTRAL|" + unset,
                           "|" + unset, "DIZIMOS DE SEDE|" + unset, "|" + unset,
                           "DATA: _______/_______/_______|" + unset, "|" + unset, "|" + unset,
                           QStringLiteral("NOME DO MEMBRO|DÍZIMOS|OFERTAS|OF. MISS.|OF. ESPEC.|TOTAL"),
                           rule37 + "|" + QStringList(5, QString(12, '_')).join('|'),
                           QStringLiteral(" ANÔNIMOS SEDE|") + cells, QStringLiteral("ÁGUEDA|") + cells,
                           "ZECA|" + cells}));
    EXPECT_EQ(sheet.mid(14), (QStringList{rule37 + "|" + cells, rule37 + "|" + cells, rule37 + "|" + cells,
                                          rule37 + "|" + cells, rule37 + "|" + cells, "|" + unset, "TOTAIS|" + cells,
                                          "|" + unset, "|" + unset, QStringLiteral("ASSINATURAS DOS DIÁCONOS|") + unset,
                                          "|" + unset, rule37 + "|" + unset, "|" + unset, "|" + unset,
                                          rule37 + "|" + unset}));
    // Printing also relists the window with the same three SEDE tithers, in the sheet's order.
    EXPECT_EQ(listed(), (QStringList{QStringLiteral(" ANÔNIMOS SEDE"), QStringLiteral("ÁGUEDA"), "ZECA"}));
}

TEST_F(SheetTest, TheSheetRefusesAnEmptyListFirstThenAnEmptyCongregation)
{
    open();
    fill("CBLocal", "SEDE");
    // The first click finds the list empty.
    click("Imprimir");
    insertTither(QStringLiteral("ZECA"), QStringLiteral("SEDE"));
    // ZECA is inserted straight into the table, and ATUALIZANDO is checked before the second
    // click.
    window->findChild<QRadioButton *>("ATUALIZANDO")->setChecked(true);
    click("Imprimir");
    // Both refusals come as boxes in this order, and focus ends on CBLocal.
    EXPECT_EQ(scripted.boxTexts(), (QStringList{QStringLiteral("Não há relatório na lista."),
                                                QStringLiteral("Você precisa definir a Congregação.")}));
    EXPECT_EQ(churchtest::focusName(), "CBLocal");
    EXPECT_TRUE(scripted.modalWindows.isEmpty());
    // Neither refusal opens a viewer or writes a sheet line.
    EXPECT_EQ(count("SELECT COUNT(*) FROM TBRelDizimistas"), 0);
}

TEST_F(HolderListTest, TheListPrintsWhatTheListShowsInItsOrder)
{
    exec("INSERT INTO TBIgreja (igreja, sinodo, presbiterio) VALUES ('IGREJA CENTRAL', 'SÍNODO OESTE', 'PRESB SUL')");
    registers::PersonRecord r;
    for (const char *name : {"ZILDA", "BRUNO", "CARLA"}) {
        r.nome = QString::fromUtf8(name);
        // Only BRUNO is at VILA NOVA; r is reused, and each pass overwrites the same four fields.
        r.congregacao = r.nome == "BRUNO" ? "VILA NOVA" : "SEDE";
        r.Email = r.nome.toLower() + "@mail.com";
        r.Celular = "(11)98765-4321";
        registers::registerPerson(registers::holderRegister(), r);
    }
    open();
    // After the header click on the name column, the list reads BRUNO, CARLA, ZILDA, and the
    // printed rows must follow that order rather than the order of registration.
    list()->header()->sectionClicked(registers::ColNome);
    click("Imprimir");

    EXPECT_TRUE(scripted.boxes.isEmpty());
    EXPECT_EQ(scripted.modalWindows.size(), 1);
    const QStringList printed =
        lines(rows("SELECT * FROM TBRelbolsistas ORDER BY rowid"), {"Nome", "Email", "Celular", "Campo"});
    // In heading and blank lines only Nome holds text, often empty; Email, Celular and Campo are
    // NULL.
    const QString unset = "|-|-|-";
    EXPECT_EQ(printed, (QStringList{QStringLiteral("SÍNODO OESTE") + unset, "PRESB SUL" + unset,
                                    "IGREJA CENTRAL" + unset, unset, QStringLiteral("RELAÇÃO DE BOLSISTAS") + unset,
                                    unset, unset, "BOLSISTA|E.MAIL|CELULAR|CAMPO",
                                    QString(24, '_') + "|" + QString(25, '_') + "|" + QString(20, '_') + "|"
                                        + QString(12, '_'),
                                    "BRUNO|bruno@mail.com|(11)98765-4321|VILA NOVA",
                                    "CARLA|carla@mail.com|(11)98765-4321|SEDE",
                                    "ZILDA|zilda@mail.com|(11)98765-4321|SEDE", unset, unset}));
    // There are 11 fixed lines, 9 before the holders and 2 blank ones after, plus one line per
    // listed holder.
    EXPECT_EQ(printed.size(), 11 + 3);
}

TEST_F(HolderListTest, AFailedFillShowsNoViewerAndKeepsTheLastList)
{
    // A row left over from an earlier print, used to see whether a failed fill disturbs it.
    exec("INSERT INTO TBRelbolsistas (Nome) VALUES ('LISTA ANTERIOR')");
    open();
    // No holders are registered yet, so this click is refused with the empty-list text.
    click("Imprimir");
    EXPECT_EQ(scripted.boxTexts(), QStringList{registers::EmptyPersonList});
    EXPECT_EQ(registers::EmptyPersonList, QStringLiteral("Não há relatório na lista. ."));

    registers::PersonRecord r;
    r.nome = "ANA";
    r.congregacao = "SEDE";
    registers::registerPerson(registers::holderRegister(), r);
    window->findChild<QRadioButton *>("ATUALIZANDO")->setChecked(true);
    scripted.boxes.clear();
    // Writes to TBRelbolsistas fail only until reset, which follows the click at once, so nothing
    // after the click is affected.
    FaultInjection::failWritesTo("TBRelbolsistas");
    click("Imprimir");
    FaultInjection::reset();
    ASSERT_EQ(scripted.boxes.size(), 1);
    // The single box names the click handler in which the failure surfaced.
    EXPECT_TRUE(scripted.boxes[0].request.text.contains("Imprimir_Click"));
    EXPECT_TRUE(scripted.modalWindows.isEmpty());
    // The earlier row survives alone: the failed fill neither adds lines nor leaves the table
    // empty.
    EXPECT_EQ(column("SELECT Nome FROM TBRelbolsistas"), QStringList{"LISTA ANTERIOR"});
}
