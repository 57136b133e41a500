#include "CashBookWindowFixture.h"

#include "cashbook/CashBookEntries.h"
#include "cashbook/CashBookTransfers.h"

namespace {
using namespace cashbook;

// A new treasurer's first days, with the balances after each step counted by hand.
class WalkthroughTest : public CashBookWindowTest {};

TEST_F(WalkthroughTest, ANewTreasurersFirstDays)
{
    exec("DELETE FROM TBContas");
    addAccount("ENERGIA ELÉTRICA SEDE", "D", "NÃO", "NÃO", "CAUSAS LOCAIS");
    addAccount("ALUGUEL DO SALÃO", "C", "NÃO", "NÃO", "OUTRAS RECEITAS");
    open();
    EXPECT_EQ(newBoxes(), QStringList{"Você precisa lançar o saldo inicial do Caixa.\r\n"
                                      "A data deverá ser pelo menos um dia antes do início dos trabalhos."});

    // The opening balance, the day before the first entry.
    get<QDateEdit>("DtpDataPrimeira")->setDate(QDate(2024, 3, 14));
    setText("Text3", "500");
    setText("Text2", "1.500,00");
    click("comecasaldo");
    EXPECT_EQ(balances(), "2.000,00 / 500,00 / 1.500,00");

    // A cash payment.
    fillEntry("ENERGIA ELÉTRICA SEDE", "CONTA DE MARÇO", "123,45", "Option2");
    click("Cadastra");
    EXPECT_EQ(balances(), "1.876,55 / 376,55 / 1.500,00");

    // A bank receipt.
    fillEntry("ALUGUEL DO SALÃO", "ALUGUEL DE MARÇO", "800,00", "Option1");
    click("Cadastra");
    EXPECT_EQ(balances(), "2.676,55 / 376,55 / 2.300,00");

    // A deposit and a withdrawal: the total stays.
    transfer("deposito", "200,00");
    EXPECT_EQ(balances(), "2.676,55 / 176,55 / 2.500,00");
    transfer("saque", "50,00");
    EXPECT_EQ(balances(), "2.676,55 / 226,55 / 2.450,00");
    click("sai");

    // The payment was 150,00.
    pickRow("ENERGIA ELÉTRICA SEDE", "123,45");
    setText("txtValor", "150,00");
    click("Altera");
    EXPECT_EQ(balances(), "2.650,00 / 200,00 / 2.450,00");

    // The receipt was entered by mistake.
    pickRow("ALUGUEL DO SALÃO", "800,00");
    scripted.answers.enqueue(MsgAnswer::Yes);
    click("Exclui");
    EXPECT_EQ(balances(), "1.850,00 / 200,00 / 1.650,00");
    EXPECT_EQ(listed(), (QStringList{"15/03/2024|ENERGIA ELÉTRICA SEDE|150,00|DINHEIRO",
                                     "15/03/2024|DEPÓSITOS|200,00|DINHEIRO",
                                     "15/03/2024|SAQUES DO BANCO|50,00|BANCO"}));

    // The money is where the book says.
    setText("txtsaldobanco", "1.650,00");
    setText("txtsaldodinheiro", "200,00");
    click("CMDConciliar");
    EXPECT_EQ(text("txtconciliação"), "0,00");
    click("Imprimir");
    EXPECT_EQ(scripted.modalWindows, QStringList{"ReportViewer"});

    EXPECT_EQ(newBoxes(), (QStringList{EntryMessages::Recorded, EntryMessages::Recorded, TransferTexts::Deposited,
                                       TransferTexts::Withdrawn, EntryMessages::Changed, EntryMessages::ConfirmDelete,
                                       EntryMessages::Deleted}));
    // The next opening counts the same from the stored rows, month names repaired or not.
    open();
    EXPECT_EQ(balances(), "1.850,00 / 200,00 / 1.650,00");
}
}
