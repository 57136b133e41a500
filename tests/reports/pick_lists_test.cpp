/*
 * Opens the report window over lists longer than an open drop-down shows at once, with filler
 * names that sort before the wanted ones and share their first letter. Typing into each open list
 * must then land on the wanted entry regardless of accents and case, or on none when nothing
 * matches. SetUp fills the lists and shows the window; the single test goes through four lists in
 * an order the picks require.
 */
#include "ReportsFixture.h"

#include "reports/USRRelatorios_Impressao.h"
#include "support/ListTyping.h"

#include <QTest>

#include <memory>

using listtyping::Case;

namespace {

// More congregations, pastors, tithers and accounts than an open list shows at once, all before the
// wanted ones and starting with the same letter.
class ReportPickListTest : public ReportsTest {
protected:
    void SetUp() override
    {
        ReportsTest::SetUp();
        setOpening("100,00", "100,00", "0,00", "2024-01-01");
        scripted.fixedNow = QDateTime(QDate(2024, 2, 15), QTime(9, 0));
        exec("INSERT INTO TBIgreja (igreja, tesoureiro) VALUES ('IGREJA CENTRAL', 'MARIA TESOUREIRA')");
        // Fillers go in before the wanted names, so the wanted ones come later in the list, past
        // what an open list shows at once.
        const auto add = [this](const char *sql, const QString &stem, const QStringList &wanted) {
            for (const QString &name : listtyping::fillers(stem) + wanted)
                exec(QString::fromUtf8(sql), {name});
        };
        add("INSERT INTO \"TBCongregação\" (congregacao) VALUES (?)", QStringLiteral("ÁGUA BRANCA"),
            {QStringLiteral("ÁGUA VIVA"), QStringLiteral("SEDE")});
        add("INSERT INTO TBPastores (Pastor, Campo, Ativo) VALUES (?, 'SEDE', 'SIM')", QStringLiteral("ABEL"),
            listtyping::People);
        add("INSERT INTO TBDizimistas (Dizimista, congregacao, Ativo) VALUES (?, 'SEDE', 'SIM')",
            QStringLiteral("ABEL"), listtyping::People);
        add("INSERT INTO TBContas (conta, tipo, subconta, vinculo, dizimos, Pastor, Classificacao, ID) "
            "VALUES (?, 'D', 'DESPESAS', 'SEDE', 'NÃO', 'NÃO', 'CAUSAS LOCAIS', '')",
            QStringLiteral("ABÔNO DIA PASTOR"), {QStringLiteral("ÁGUA SEDE"), QStringLiteral("ENERGIA ELÉTRICA SEDE")});
        // The window is shown and must become active, because typing into an open list needs
        // keyboard focus; the test stops here when it never becomes active.
        window = std::make_unique<USRRelatorios_Impressao>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override
    {
        window.reset();
        ReportsTest::TearDown();
    }
    QComboBox *list(const char *name) { return window->findChild<QComboBox *>(QString::fromUtf8(name)); }

    std::unique_ptr<USRRelatorios_Impressao> window;
};

TEST_F(ReportPickListTest, EveryOpenListFindsWhatIsTyped)
{
    // The account list first: a pick of a congregation or a pastor hides it.
    listtyping::expectOpenListFinds(list("CBContaExecutada"),
                                    {{"agua s", "ÁGUA SEDE"}, {"ener", "ENERGIA ELÉTRICA SEDE"}, {"agua x", ""}});
    // A case whose expected text is empty, "agua x" here, must find no entry.
    listtyping::expectOpenListFinds(list("CBLocal"), {{"agua v", "ÁGUA VIVA"}, {"SEDE", "SEDE"}, {"agua x", ""}});
    listtyping::expectOpenListFinds(list("CBPastor"), listtyping::PeopleTyped);
    listtyping::expectOpenListFinds(list("CBNome"), listtyping::PeopleTyped);
}

} // namespace
