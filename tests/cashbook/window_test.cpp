/*
 * Drives the cash book window's load and its date controls against a small book whose today is 15
 * March 2024. The delivered database opens in first-run mode. A written book opens on today,
 * listing that day's rows and counting balances from the opening date up to the selected day,
 * shown as total / cash / bank. Further tests cover the month and year pickers, the monthly and
 * daily views, the refresh after the payroll window closes, the Atualiza reload, a load stopped by
 * an unreadable amount, and column sorting.
 */
#include "CashBookWindowFixture.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

namespace {
// Unlike the other cash book fixtures this one opens no book in SetUp. Tests either open the
// delivered database or first call writeBook().
class CashBookLoadTest : public CashBookWindowTest {
protected:
    // An opening balance on 1 January and a few days of March 2024 around "today", the 15th.
    void writeBook()
    {
        // The opening position is 1.000,00 in total, 300,00 in cash and 700,00 in the bank, dated
        // 1 January 2024.
        setOpening("1.000,00", "300,00", "700,00", "2024-01-01");
        // This row is dated before the opening date, so no balance may count it; the opening
        // balance already holds it.
        addEntry("2023-12-31", "C", "DINHEIRO", "5.000,00", "ANTES DO SALDO");
        addEntry("2024-03-15", "C", "DINHEIRO", "100,00", "OFERTA ESPECIAL");
        // The trailing "3" leaves this row with a month number instead of a month name. A complete
        // load renames it, and a load that stops early does not.
        addEntry("2024-03-15", "D", "BANCO", "40,00", "ENERGIA", {}, "3");
        addEntry("2024-03-16", "D", "BANCO", "50,00", "TELEFONE");
        addEntry("2024-06-30", "D", "DINHEIRO", "10,00", "LIMPEZA");
        // Two bank tithes on the same day are listed as a single DIZIMOS SEDE row of 25,00.
        addTithe("2024-03-15", "BANCO", "20,00");
        addTithe("2024-03-15", "BANCO", "5,00");
        // A cash tithe on 2 March, which is counted in the balances and shown in the monthly view
        // but not in the 15th's day list.
        addTithe("2024-03-02", "DINHEIRO", "1,00", "DIZIMOS SEDE", "3");
    }
};

TEST_F(CashBookLoadTest, DeliveredDatabaseOpensInFirstRunMode)
{
    // No book is written, so the window opens the delivered database.
    open();
    ASSERT_EQ(scripted.boxes.size(), 1);
    EXPECT_EQ(scripted.boxes[0].request.text, "Você precisa lançar o saldo inicial do Caixa.\r\n"
                                              "A data deverá ser pelo menos um dia antes do início dos trabalhos.");
    EXPECT_EQ(scripted.boxes[0].request.icon, MsgIcon::Critical);
    EXPECT_TRUE(shown("Frame1"));
    EXPECT_FALSE(shown("Frame4"));
    EXPECT_FALSE(shown("CBAno"));
    EXPECT_FALSE(shown("saque"));
    EXPECT_FALSE(shown("Label2"));
    EXPECT_TRUE(shown("Frame5"));
    EXPECT_TRUE(shown("LstCaixa"));
    EXPECT_EQ(get<QDateEdit>("DtpDataPrimeira")->date(), QDate(2024, 3, 15));
    // Even with no opening balance the balances are computed and shown as zeros.
    EXPECT_EQ(balances(), "0,00 / 0,00 / 0,00") << "still computed";
    EXPECT_EQ(window->windowTitle(), "Livro Caixa");
}

TEST_F(CashBookLoadTest, OpensOnTodayWithTheDayListAndTheBalancesUpToToday)
{
    writeBook();
    // The accounts are replaced so that the contents of CBNome are known.
    exec("DELETE FROM TBContas");
    addAccount("ENERGIA", "D", "NÃO", "NÃO", "CAUSAS LOCAIS");
    addAccount("DIZIMOS SEDE", "C", "SIM", "NÃO", "DIZIMOS");
    addAccount("ALUGUEL", "C", "NÃO", "NÃO", "OUTRAS RECEITAS");
    open();
    EXPECT_TRUE(scripted.boxes.isEmpty());
    EXPECT_TRUE(shown("Frame4"));
    EXPECT_FALSE(shown("Frame1"));
    EXPECT_EQ(date(), QDate(2024, 3, 15));
    EXPECT_EQ(get<QDateEdit>("DTPConcilia")->date(), QDate(2024, 3, 15));
    EXPECT_EQ(get<QDateEdit>("DTPDataAnterior")->date(), QDate(2024, 1, 1)) << "the opening date";
    EXPECT_EQ(get<QComboBox>("CBAno")->currentText(), "2024");
    EXPECT_EQ(get<QComboBox>("CBMes")->currentText(), "MARÇO");
    EXPECT_EQ(get<QComboBox>("CBMes")->count(), 12);
    EXPECT_GT(get<QComboBox>("CBAno")->findText("2024"), -1);
    EXPECT_TRUE(shown("filtro"));
    EXPECT_FALSE(shown("Verdia"));
    EXPECT_TRUE(get<QRadioButton>("Option1")->isChecked());
    auto *accounts = get<QComboBox>("CBNome");
    // Only two of the three accounts are offered. The one added with SIM in its third field is
    // left out, and the two that remain are in alphabetical order with none selected.
    EXPECT_EQ(accounts->count(), 2);
    EXPECT_EQ(accounts->itemText(0), "ALUGUEL");
    EXPECT_EQ(accounts->itemText(1), "ENERGIA");
    EXPECT_EQ(accounts->currentIndex(), -1);

    // ENERGIA reaches the list under its description rather than an account name, because this
    // book's entries carry their descriptions.
    EXPECT_EQ(listed(), (QStringList{"15/03/2024|OFERTA ESPECIAL|100,00|DINHEIRO", "15/03/2024|ENERGIA|40,00|BANCO",
                                     "15/03/2024|DIZIMOS SEDE|25,00|BANCO"}));
    // 1.000,00 + 100,00 - 40,00 + tithes 1,00 (cash) and 25,00 (bank); nothing before the opening date
    // and nothing after today.
    EXPECT_EQ(balances(), "1.086,00 / 401,00 / 685,00");
    // The reconciliation total shows the same figure as the day's total balance.
    EXPECT_EQ(text("txtRSaldo3"), "1.086,00");
    // The month numbers were given their names.
    EXPECT_EQ(scalar("SELECT count(*) FROM TBCaixa WHERE mes = '3'").toInt(), 0);
    EXPECT_EQ(scalar("SELECT count(*) FROM TBDizimos WHERE mes = '3'").toInt(), 0);
}

TEST_F(CashBookLoadTest, PickersMoveTheDateReloadTheDayAndRecomputeTheBalances)
{
    writeBook();
    open();
    // Picking a month moves the date to the last day of that month in the shown year.
    pick("CBMes", "JUNHO");
    EXPECT_EQ(date(), QDate(2024, 6, 30)) << "the picked month's last day";
    EXPECT_EQ(listed(), QStringList{"30/06/2024|LIMPEZA|10,00|DINHEIRO"});
    // Counting up to 30 June takes in the 16 March bank debit and the June cash debit: cash 401,00
    // - 10,00 = 391,00, bank 685,00 - 50,00 = 635,00, total 1.026,00.
    EXPECT_EQ(balances(), "1.026,00 / 391,00 / 635,00");

    // Setting the date directly moves both pickers and the reconciliation date with it.
    get<QDateEdit>("DTPData")->setDate(QDate(2023, 2, 10));
    EXPECT_EQ(get<QComboBox>("CBMes")->currentText(), "FEVEREIRO");
    EXPECT_EQ(get<QComboBox>("CBAno")->currentText(), "2023");
    EXPECT_EQ(get<QDateEdit>("DTPConcilia")->date(), QDate(2023, 2, 10));
    EXPECT_EQ(balances(), "1.000,00 / 300,00 / 700,00") << "a date before the opening date counts nothing";
    // Picking a year moves the date to the last day of the shown month, here 29 February 2024.
    pick("CBAno", "2024");
    EXPECT_EQ(date(), QDate(2024, 2, 29));
    get<QDateEdit>("DTPData")->setDate(QDate(2024, 2, 29));
    // From 29 February 2024, picking 2023 lands on the last day of February 2023.
    pick("CBAno", "2023");
    EXPECT_EQ(get<QDateEdit>("DTPConcilia")->date(), QDate(2023, 2, 28)) << "no 29 February in 2023";
    EXPECT_EQ(date(), QDate(2023, 2, 28));

    get<QDateEdit>("DTPData")->setDate(QDate(2024, 3, 16));
    EXPECT_EQ(listed(), QStringList{"16/03/2024|TELEFONE|50,00|BANCO"});
    // On the 16th, the bank debit of 50,00 counts: bank 635,00, cash unchanged at 401,00, total
    // 1.036,00.
    EXPECT_EQ(balances(), "1.036,00 / 401,00 / 635,00");
    EXPECT_TRUE(scripted.boxes.isEmpty());
}

TEST_F(CashBookLoadTest, MonthlyAndDailyViews)
{
    writeBook();
    open();
    // filtro switches to the monthly view and swaps itself for Verdia.
    get<QPushButton>("filtro")->click();
    QStringList month = listed();
    month.sort();
    EXPECT_EQ(month, (QStringList{"02/03/2024|DIZIMOS SEDE|1,00|DINHEIRO", "15/03/2024|DIZIMOS SEDE|25,00|BANCO",
                                  "15/03/2024|ENERGIA|40,00|BANCO", "15/03/2024|OFERTA ESPECIAL|100,00|DINHEIRO",
                                  "16/03/2024|TELEFONE|50,00|BANCO"}));
    EXPECT_EQ(listed().first(), "02/03/2024|DIZIMOS SEDE|1,00|DINHEIRO") << "in date order";
    EXPECT_EQ(listed().last(), "16/03/2024|TELEFONE|50,00|BANCO");
    EXPECT_TRUE(shown("Verdia"));
    EXPECT_FALSE(shown("filtro"));
    // The monthly view changes what is listed but not the date the balances count up to.
    EXPECT_EQ(balances(), "1.086,00 / 401,00 / 685,00") << "up to the selected date, not the month's end";

    get<QPushButton>("Verdia")->click();
    EXPECT_EQ(listed().size(), 3);
    EXPECT_FALSE(shown("Verdia"));
    EXPECT_TRUE(shown("filtro"));
    // The position of the selected day: neither the row before the opening date (it is in the
    // opening balance) nor those after the day count.
    EXPECT_EQ(balances(), "1.086,00 / 401,00 / 685,00");
    // On 14 March only the 2 March cash tithe is counted on top of the opening: cash 301,00, bank
    // 700,00, total 1.001,00.
    get<QDateEdit>("DTPData")->setDate(QDate(2024, 3, 14));
    EXPECT_EQ(balances(), "1.001,00 / 301,00 / 700,00") << "a new date brings back the dated balances";
}

TEST_F(CashBookLoadTest, PayrollWindowClosingRefreshesTheDayListAndTheBalancesOfTheDay)
{
    writeBook();
    open();
    get<QComboBox>("CBNome")->addItem("ENERGIA");
    get<QComboBox>("CBNome")->setCurrentIndex(0);
    get<QLineEdit>("txtValor")->setText("12,00");
    // Clearing the flag is what lets the next payrollWindowClosed() refresh the window.
    window->setAtualizando(false);
    addEntry("2024-03-15", "D", "DINHEIRO", "7,00", "CÔNGRUAS PASTORAIS"); // posted by the payroll window
    window->payrollWindowClosed();
    EXPECT_EQ(listed().size(), 4);
    // The 7,00 cash payment from the payroll window lowers cash to 394,00 and the total to
    // 1.079,00.
    EXPECT_EQ(balances(), "1.079,00 / 394,00 / 685,00");
    EXPECT_EQ(text("txtRSaldo3"), "1.079,00") << "the reconciliation's total is the day's too";
    // The refresh also clears the entry form: no account, no amount and neither cash/bank option
    // checked.
    EXPECT_EQ(get<QComboBox>("CBNome")->currentIndex(), -1);
    EXPECT_EQ(text("txtValor"), "");
    EXPECT_FALSE(get<QRadioButton>("Option1")->isChecked());
    EXPECT_FALSE(get<QRadioButton>("Option2")->isChecked());

    // Only a change from cleared to set refreshes.
    addEntry("2024-03-15", "D", "DINHEIRO", "1,00", "CÔNGRUAS PASTORAIS");
    // The flag was not cleared again, so this close refreshes nothing: the fifth row is not listed
    // and the date stays on the 15th.
    window->payrollWindowClosed();
    EXPECT_EQ(listed().size(), 4);
    EXPECT_EQ(window->selectedDate(), QDate(2024, 3, 15));
}

TEST_F(CashBookLoadTest, AtualizarRunsTheLoadAgainAndReturnsToToday)
{
    writeBook();
    open();
    get<QDateEdit>("DTPData")->setDate(QDate(2024, 6, 30));
    // The June row gets a month number again, so the check below can show that Atualiza renames
    // it.
    exec("UPDATE TBCaixa SET mes = '6' WHERE Data = '2024-06-30'");
    // Atualiza reruns the load, which brings the date back to today and renames the month.
    get<QPushButton>("Atualiza")->click();
    EXPECT_EQ(date(), QDate(2024, 3, 15));
    EXPECT_EQ(listed().size(), 3);
    EXPECT_EQ(get<QComboBox>("CBMes")->currentText(), "MARÇO");
    EXPECT_EQ(scalar("SELECT mes FROM TBCaixa WHERE Data = '2024-06-30'").toString(), "JUNHO");
    EXPECT_TRUE(scripted.boxes.isEmpty());
}

TEST_F(CashBookLoadTest, AnUnreadableAmountStopsTheLoadInTheErrorReport)
{
    writeBook();
    // This row's amount cannot be read as a number. It is dated after the opening date and before
    // today, so computing the balances reaches it.
    addEntry("2024-03-10", "D", "DINHEIRO", "dez reais", "ENERGIA");
    open();
    // The load asks for the balances once, and reports the failure once.
    EXPECT_EQ(procedures(), QStringList{"Form_Load"});
    for (const auto &box : scripted.boxes)
        EXPECT_EQ(box.request.icon, MsgIcon::Critical);
    EXPECT_TRUE(scripted.boxes.last().request.text.contains("dez reais"));
    EXPECT_EQ(text("txtsaldo"), "") << "no figure is shown";
    EXPECT_EQ(listed().size(), 3) << "the day list was loaded before the balances";
    // The row from writeBook that holds a month number still holds it, which shows the load
    // stopped after the balances failed.
    EXPECT_EQ(scalar("SELECT count(*) FROM TBCaixa WHERE mes = '3'").toInt(), 1) << "the rest of the load is skipped";
}

TEST_F(CashBookLoadTest, ColumnClicksSortAndTheNextLoadKeepsTheDirectionOnTheDate)
{
    writeBook();
    open();
    get<QPushButton>("filtro")->click();
    // The sort is driven through the list's header signal, as a click on a column heading would
    // drive it.
    auto *header = get<ListView>("LstCaixa")->header();
    Q_EMIT header->sectionClicked(CaixaColumn::Conta);
    EXPECT_EQ(listed().first().section(u'|', 1, 1), "DIZIMOS SEDE");
    EXPECT_EQ(listed().last().section(u'|', 1, 1), "TELEFONE");
    Q_EMIT header->sectionClicked(CaixaColumn::Conta);
    EXPECT_EQ(listed().first().section(u'|', 1, 1), "TELEFONE");
    // Two clicks on the date column leave it sorted in descending order.
    Q_EMIT header->sectionClicked(CaixaColumn::DataOrdem);
    Q_EMIT header->sectionClicked(CaixaColumn::DataOrdem);
    // Going back to the day view and into the month view again reloads the rows, and the new load
    // keeps the descending date order.
    get<QPushButton>("Verdia")->click();
    get<QPushButton>("filtro")->click();
    EXPECT_EQ(listed().first().left(10), "16/03/2024") << "date order, descending as the last click left it";
    EXPECT_EQ(listed().last().left(10), "02/03/2024");
}
}
