/*
 * Checks the read-only views of the tithe register: the lists for a day and for a month with their
 * per-account summaries, and the deacon's sheet, both as lines and as printed rows. Rows are
 * seeded with addTithe, whose later arguments set the origin, the congregation and the tither. The
 * fixture helpers flatten ListRows, TitheSummary and ReportRow into joined strings, so each
 * expectation compares one list of strings.
 */
#include "TithesFixture.h"

#include "tithes/DeaconSheet.h"
#include "tithes/TitheViews.h"

using namespace tithes;

namespace {

class TitheViewsTest : public TithesTest {
protected:
    // The columns are taken in a fixed order that ends with DataOrdem, the sortable yyyy/MM/dd
    // form of the date.
    QStringList listed(const ListRows &list)
    {
        QStringList out;
        for (const QStringList &r : list)
            out << QStringList{r[DizimosColumn::Data], r[DizimosColumn::Nome], r[DizimosColumn::Valor],
                               r[DizimosColumn::Conta], r[DizimosColumn::Origem], r[DizimosColumn::Categoria],
                               r[DizimosColumn::Id], r[DizimosColumn::DataOrdem]}
                       .join('|');
        return out;
    }
    QStringList summed(const TitheSummary &s)
    {
        QStringList out;
        for (const QStringList &r : s.rows)
            out << r[ResumoColumn::Tipo] + "|" + r[ResumoColumn::Valor];
        // The total is appended after the account rows, so an empty summary yields just the total.
        return out << s.total.toText();
    }
};

TEST_F(TitheViewsTest, TheDayHoldsItsRowsWhateverTheirTimeAndNoRowOfTheDaysAround)
{
    addTithe("2024-03-04", "DIZIMOS SEDE", "1,00", "D");
    addTithe("2024-03-05", "DIZIMOS SEDE", "1234,5", "D", "BANCO");
    addTithe("2024-03-05 23:59:59", "OFERTAS SEDE", "2,00", "O", "DINHEIRO", "ÁGUA VIVA", "BIA");
    addTithe("2024-03-06", "DIZIMOS SEDE", "3,00", "D");
    // The day holds the row stamped 23:59:59 and neither neighbouring day. "1234,5" is shown as
    // "1.234,50", and the Categoria column carries the row's congregation.
    EXPECT_EQ(listed(dayTithes(db(), QDate(2024, 3, 5))),
              QStringList({"05/03/2024|ANA|1.234,50|DIZIMOS SEDE|BANCO|SEDE|D|2024/03/05",
                           "05/03/2024|BIA|2,00|OFERTAS SEDE|DINHEIRO|ÁGUA VIVA|O|2024/03/05"}));
    EXPECT_EQ(summed(daySummary(db(), QDate(2024, 3, 5))),
              QStringList({"DIZIMOS SEDE|1.234,50", "OFERTAS SEDE|2,00", "1.236,50"}));
    // A day with no rows gives no account row, only the total 0,00.
    EXPECT_EQ(summed(daySummary(db(), QDate(2024, 3, 7))), QStringList({"0,00"}));
}

TEST_F(TitheViewsTest, TheMonthIsChosenByItsNameAndYearAndMissingAmountsCountAsZero)
{
    addTithe("2024-03-31", "DIZIMOS SEDE", "10,00", "D");
    addTithe("2024-03-01", "DIZIMOS SEDE", QVariant(), "D");
    addTithe("2024-03-10", "OFERTAS SEDE", QVariant(), "O");
    addTithe("2024-03-10", "DIZIMOS SEDE", "5,00", "D", "DINHEIRO", "ÁGUA VIVA");
    const qint64 numbered = addTithe("2024-03-12", "DIZIMOS SEDE", "99,00", "D");
    // After this update, the row's stored month no longer reads "MARÇO".
    exec("UPDATE TBDizimos SET mes = '3' WHERE Codigo = ?", {numbered});
    addTithe("2023-03-12", "DIZIMOS SEDE", "99,00", "D");
    const ListRows month = monthTithes(db(), "MARÇO", "2024");
    // The count of 4 comes from the 31st, the 1st, and the two rows of the 10th. The row with the
    // numeric month and the 2023 row are left out.
    EXPECT_EQ(month.size(), 4);
    // Index 1 is the 1 March row, with no amount; the list leaves the cell blank, while the
    // summary counts it as 0,00.
    EXPECT_EQ(month[1][DizimosColumn::Valor], "");
    // One row per account and congregation, in account order, then congregation order.
    EXPECT_EQ(summed(monthSummary(db(), "MARÇO", "2024")),
              QStringList({"DIZIMOS SEDE|5,00", "DIZIMOS SEDE|10,00", "OFERTAS SEDE|0,00", "15,00"}));
    // The row whose month is a number still shows on its day.
    EXPECT_EQ(dayTithes(db(), QDate(2024, 3, 12)).size(), 1);
}

TEST_F(TitheViewsTest, AStoredAmountThatIsNoAmountIsAnErrorNotAZero)
{
    addTithe("2024-03-05", "DIZIMOS SEDE", "doze", "D");
    // A stored amount that is not a number makes both views throw instead of counting it as zero.
    EXPECT_ANY_THROW(dayTithes(db(), QDate(2024, 3, 5)));
    EXPECT_ANY_THROW(daySummary(db(), QDate(2024, 3, 5)));
}

class DeaconSheetTest : public TithesTest {
protected:
    QStringList printed(const QList<ReportRow> &rows)
    {
        QStringList out;
        for (const ReportRow &row : rows) {
            QStringList cells;
            for (const auto &[column, text] : row)
                cells << column + "=" + text;
            out << cells.join(';');
        }
        return out;
    }
    // The heading is for the day 14/12/2023 and congregation SEDE; the first deacon is filled in
    // and the second is left empty.
    DeaconSheetHeading heading()
    {
        ChurchHeading church;
        church.sinodo = "SÍNODO";
        church.presbiterio = "PRESBITÉRIO";
        church.igreja = "IGREJA";
        church.Cidade = "CAMPINAS";
        church.uf = "SP";
        church.tesoureiro = "TESOUREIRO";
        return {church, QDate(2023, 12, 14), "SEDE", "PEDRO", ""};
    }
};

TEST_F(DeaconSheetTest, EachGiftIsPrintedUnderItsKindAndTheTotal)
{
    addTithe("2023-12-14", "DIZIMOS SEDE", "1234,5", "D", "DINHEIRO", "SEDE", "ZÉ");
    addTithe("2023-12-14", "OFERTAS MISSIONÁRIAS SEDE", "20,00", "OM", "BANCO", "SEDE", "ANA");
    addTithe("2023-12-14", "OUTRA", "1,00", "X", "BANCO", "SEDE", "ANA");
    addTithe("2023-12-14", "OFERTAS SEDE", "5,00", "O", "DINHEIRO", "ÁGUA VIVA", "ANA");
    addTithe("2023-12-13", "OFERTAS SEDE", "5,00", "O", "DINHEIRO", "SEDE", "ANA");
    // The ÁGUA VIVA row and the row of the 13th fall outside the chosen day and congregation,
    // leaving 3 lines. There is one line per gift, not per tither, since one tither has two lines.
    const DeaconSheetLines lines = deaconSheetLines(db(), QDate(2023, 12, 14), "SEDE");
    ASSERT_EQ(lines.lines.size(), 3);
    auto cells = [](const DeaconSheetLine &l) {
        return QStringList{l.Dizimista, l.dizimo, l.Oferta, l.Ofertamissionaria, l.Ofertaespecial, l.total}.join('|');
    };
    EXPECT_EQ(cells(lines.lines[0]), "ANA|0,00|0,00|20,00|0,00|20,00");
    // A kind code outside "D", "O", "OM" and "OE" leaves every kind cell blank instead of "0,00",
    // yet its amount still reaches the line total.
    EXPECT_EQ(cells(lines.lines[1]), "ANA|||||1,00");
    EXPECT_EQ(cells(lines.lines[2]), QStringLiteral("ZÉ|1.234,50|0,00|0,00|0,00|1.234,50"));
    // 1.234,50 + 20,00 + 1,00: the grand total includes the gift of unknown kind.
    EXPECT_EQ(lines.total.toText(), "1.255,50");
}

TEST_F(DeaconSheetTest, TheSheetHasTenHeadingRowsTheLinesAndTwentyTwoClosingRows)
{
    const DeaconSheetLines none = deaconSheetLines(db(), QDate(2023, 12, 14), "SEDE");
    const QStringList empty = printed(deaconSheetRows(heading(), none));
    // 10 heading rows, no lines and 22 closing rows make 32. Row 8 carries the column titles and
    // row 9 their underlines.
    ASSERT_EQ(empty.size(), 32);
    EXPECT_EQ(empty[0], QStringLiteral("Dizimista=SÍNODO"));
    EXPECT_EQ(empty[4], QStringLiteral("Dizimista=RELATÓRIO DE DÍZIMOS DIA 14/12/2023"));
    EXPECT_EQ(empty[6], "Dizimista=LOCAL: SEDE");
    EXPECT_EQ(empty[8], QStringLiteral("Dizimista=NOME;dizimo=DÍZIMO;Oferta=OFERTA;Ofertamissionaria=OF. MIS.;"
                        "Ofertaespecial=OF. ESP.;total=TOTAL   "));
    EXPECT_EQ(empty[9], "Dizimista= " + QString(35, '_') + ";dizimo=________;Oferta=________;"
                        "Ofertamissionaria=________;Ofertaespecial=________;total=_________");
    // With no lines, the total row is the third row after the heading, so it moves down one row
    // for each line.
    EXPECT_EQ(empty[12], "Ofertaespecial=TOTAL:R$;total=0,00");
    EXPECT_EQ(empty[16], "Dizimista=CAMPINAS (SP) ,  14/12/2023");
    // Each signature block is an underline, a name and a role. The empty second deacon still gets
    // its block, with a blank name.
    EXPECT_EQ(empty.mid(19, 3), QStringList({"Dizimista= " + QString(35, '_'), "Dizimista=PEDRO", "Dizimista=Diácono"}));
    EXPECT_EQ(empty.mid(24, 3), QStringList({"Dizimista= " + QString(35, '_'), "Dizimista=", "Dizimista=Diácono"}));
    EXPECT_EQ(empty.mid(29, 3),
              QStringList({"Dizimista= " + QString(35, '_'), "Dizimista=TESOUREIRO", "Dizimista=Tesoureiro"}));

    addTithe("2023-12-14", "DIZIMOS SEDE", "10,00", "D");
    addTithe("2023-12-14", "DIZIMOS SEDE", "2,00", "D");
    const QStringList two = printed(deaconSheetRows(heading(), deaconSheetLines(db(), QDate(2023, 12, 14), "SEDE")));
    // Two lines make 34 rows, and the total row moves from index 12 to 14.
    ASSERT_EQ(two.size(), 34);
    EXPECT_EQ(two[10], "Dizimista=ANA;dizimo=10,00;Oferta=0,00;Ofertamissionaria=0,00;Ofertaespecial=0,00;total=10,00");
    EXPECT_EQ(two[14], "Ofertaespecial=TOTAL:R$;total=12,00");
}

} // namespace
