#include "CashBookWindowFixture.h"
#include "db/FaultInjection.h"

#include <QDateEdit>

namespace {
class CashBookUpgradeLoadTest : public CashBookWindowTest {};

TEST_F(CashBookUpgradeLoadTest, AFailingUpgradeIsReportedAndTheLoadGoesOn)
{
    setOpening("1.000,00", "300,00", "700,00", "2024-01-01");
    addEntry("2024-03-15", "C", "DINHEIRO", "100,00", "OFERTA ESPECIAL");
    // The upgrade's first look at the schema fails, as on a file another program holds.
    FaultInjection::failStatement(2);
    open();
    EXPECT_EQ(procedures(), QStringList{"Form_Load"});
    ASSERT_EQ(scripted.boxes.size(), 1);
    EXPECT_TRUE(scripted.boxes[0].request.text.contains("Linha:\t\t20"));
    EXPECT_EQ(get<QDateEdit>("DTPData")->date(), QDate(2024, 3, 15));
    EXPECT_EQ(list()->rowCount(), 1);
    EXPECT_EQ(text("txtsaldo"), "1.100,00");
}
}
