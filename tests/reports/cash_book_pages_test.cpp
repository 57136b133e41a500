// The printed pages of the cash-book report, as its table and query give them to the viewer.
#include "ReportsFixture.h"

#include "BuildSettings.h"
#include "common/report/ReportFillAndShow.h"
#include "common/report/ReportViewer.h"
#include "reports/StatementLayouts.h"
#include "support/PrintedWidth.h"

namespace {

// The page header ends 850 + 3420 twips from the paper's top; below it the lines of the table.
constexpr int BodyTop = 4270;

class CashBookPagesTest : public ReportsTest {
protected:
    void SetUp() override
    {
        ReportsTest::SetUp();
        setOpening("1.000,00", "600,00", "400,00", "2023-12-31");
    }
    // `count` entries in January 2024, every fifth a transfer.
    void month(int count)
    {
        exec("DELETE FROM TBCaixa");
        for (int i = 0; i < count; ++i) {
            const QString day = QStringLiteral("2024-01-%1").arg(1 + i % 28, 2, 10, QLatin1Char('0'));
            const QString tipo = i % 5 == 3 ? "DEP" : i % 5 == 4 ? "SAQ" : i % 2 ? "D" : "C";
            entry(day, tipo, "DINHEIRO", "1.234,56", "ENERGIA", "DESPESAS ADMINISTRATIVAS", "CONTA DE LUZ");
        }
    }
    // The pages the viewer shows for the month, made as the report button makes them.
    report::PageModel printed()
    {
        const auto s = cashBookReport(db(), {"SINODO NORTE", "PRESBITERIO LESTE", "IGREJA CENTRAL", "MARIA TESOUREIRA",
                                             "CAMPINAS", "SP"},
                                      {"JANEIRO", "2024", {2024, 1, 1}, {2024, 1, 31}});
        EXPECT_TRUE(s);
        report::PageModel pages;
        scripted.modalHandlers.enqueue(
            [&pages](QDialog *d) { pages = static_cast<report::ReportViewer *>(d)->pages(); });
        ReportFillAndShow(QStringLiteral("TBRelCaixa"), s->rows, reports::ARCaixa(),
                          ReportSource::query(reports::ARCaixaQuery()));
        return pages;
    }
    // The texts printed under the page's headings, top to bottom.
    static QStringList lines(const report::Page &page)
    {
        QStringList out;
        for (const report::PageText &t : page.texts)
            if (t.box.top >= BodyTop)
                out << t.text;
        out.removeAll(QString::fromUtf8(BuildSettings::VendorContactLine));
        return out;
    }
};

const QStringList Signature = {"CAMPINAS (SP), 31/01/2024 .", "MARIA TESOUREIRA", "Tesoureiro"};

// The signature stands under the figures it signs: a month whose entries fill the first page takes its
// balances and analytic block to the second page with the signature, which has no rule under the date.
TEST_F(CashBookPagesTest, AMonthOfTwentyThreeEntriesPrintsItsBalancesAndSignatureTogetherOnItsSecondPage)
{
    month(23);
    const report::PageModel pages = printed();
    ASSERT_EQ(pages.pages.size(), 2);
    const QStringList first = lines(pages.pages[0]);
    EXPECT_EQ(first.count("CONTA DE LUZ"), 23);
    EXPECT_FALSE(first.contains(QString(24, u' ') + "SALDO ANTERIOR"));
    const QStringList second = lines(pages.pages[1]);
    ASSERT_GT(second.size(), Signature.size());
    EXPECT_EQ(second.first(), QString(24, u' ') + "SALDO ANTERIOR");
    EXPECT_TRUE(second.contains(QString(14, u' ') + "SAÍDAS EM BANCO"));
    EXPECT_EQ(second.mid(second.size() - Signature.size()), Signature);
}

TEST_F(CashBookPagesTest, EveryMonthLengthPrintsItsSignatureWholeAndNoPageOfHeadingsOnly)
{
    for (int count = 1; count <= 90; ++count) {
        SCOPED_TRACE(count);
        month(count);
        const report::PageModel pages = printed();
        ASSERT_FALSE(pages.pages.isEmpty());
        for (const report::Page &page : pages.pages)
            EXPECT_FALSE(lines(page).isEmpty());
        const QStringList last = lines(pages.pages.last());
        ASSERT_GE(last.size(), Signature.size());
        EXPECT_EQ(last.mid(last.size() - Signature.size()), Signature);
        QStringList everything;
        for (const report::Page &page : pages.pages)
            everything << lines(page);
        EXPECT_EQ(everything.count("CONTA DE LUZ"), count);
        EXPECT_EQ(everything.count("Tesoureiro"), 1);
    }
}

// An amount ends, and a type (a transfer's "DEP" and "SAQ" included) prints whole, under its own heading,
// a blank clear of the texts beside it.
TEST_F(CashBookPagesTest, EveryAmountAndTypePrintsUnderItsHeading)
{
    month(5);
    const report::Page page = printed().pages.value(0);
    auto heading = [&page](const QString &text) {
        for (const report::PageText &t : page.texts)
            if (t.text == text && t.box.top < BodyTop)
                return t.box;
        ADD_FAILURE() << text.toStdString();
        return report::Box{};
    };
    const report::Box valor = heading("Valor"), tipo = heading("Tipo"), origem = heading("Origem");
    auto span = [](const report::PageText &t) {
        const double width = printedWidth(t);
        const double left = t.align == report::Align::Left    ? t.box.left
                            : t.align == report::Align::Right ? t.box.left + t.box.width - width
                                                              : t.box.left + (t.box.width - width) / 2;
        return std::pair{left, left + width};
    };
    int typed = 0;
    for (const report::PageText &type : page.texts) {
        if (type.box.top < BodyTop || !QStringList{"C", "D", "DEP", "SAQ"}.contains(type.text))
            continue;
        SCOPED_TRACE(type.text.toStdString());
        ++typed;
        const report::PageText *amount = nullptr;
        for (const report::PageText &t : page.texts)
            if (t.align == report::Align::Right && t.box.top == type.box.top)
                amount = &t;
        ASSERT_NE(amount, nullptr);
        const double blank = printedWidth({" ", type.box, type.font});
        const auto [typeLeft, typeRight] = span(type);
        const double amountRight = span(*amount).second;
        EXPECT_GE(typeLeft, tipo.left);
        EXPECT_LE(typeRight, tipo.left + tipo.width);
        EXPECT_LE(typeRight + blank, origem.left);
        EXPECT_LE(amountRight, valor.left + valor.width);
        EXPECT_LE(amountRight + blank, typeLeft);
    }
    EXPECT_EQ(typed, 5 + 3 + 4); // the entries, the balances and the analytic lines
}

} // namespace
