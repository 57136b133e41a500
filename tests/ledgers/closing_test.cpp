/*
 * Checks how the ledger windows hand back to the cash book that opens them. On close, a ledger
 * shows its parent's Frame3 again and hides Frame6. The cash book's side-panel buttons open each
 * ledger modally as its child.
 */
#include "LedgerFixture.h"

#include "cashbook/USRLivro_Caixa.h"

namespace {

class LedgerClosingTest : public LedgerTest {};

// However a ledger closes, the book it was opened from shows its cash/bank choice again with its
// side panel closed.
TEST_F(LedgerClosingTest, EachLedgerRestoresTheCashBooksPanelsOnClose)
{
    // Each parent is a bare widget carrying only the two named frames, so the ledger reaches them
    // by object name alone.
    for (auto make : {&makeUSRFAP, &makeUsrAdiantamentos}) {
        QWidget book;
        auto *choice = new QWidget(&book);
        choice->setObjectName("Frame3");
        auto *sidePanel = new QWidget(&book);
        sidePanel->setObjectName("Frame6");
        // The book is shown with Frame3 hidden first, so visibility after the close proves the
        // ledger changed it.
        book.show();
        choice->hide();
        std::unique_ptr<QDialog> ledger(make(&book));
        SCOPED_TRACE(ledger->objectName().toStdString());
        ledger->show();
        ledger->close();
        EXPECT_TRUE(choice->isVisible());
        EXPECT_FALSE(sidePanel->isVisible());
    }
}

TEST_F(LedgerClosingTest, TheSidePanelButtonsOpenTheLedgers)
{
    exec("UPDATE TBSaldoInicial SET SaldoInicial = '1.000,00', SaldoDinheiro = '300,00', SaldoBanco = '700,00', "
         "Data = '2024-01-01'");
    USRLivro_Caixa book;
    QStringList captions;
    for (const char *button : {"ChameleonBtn1", "Adiantamentos"}) {
        book.findChild<QAbstractButton *>("BtnMais")->click();
        // The handler is queued before the click, so it runs when the ledger opens modally and
        // records its caption and parent.
        scripted.modalHandlers.enqueue([&](QDialog *ledger) {
            captions << ledger->windowTitle();
            EXPECT_EQ(ledger->parentWidget(), &book);
        });
        book.findChild<QAbstractButton *>(button)->click();
        // isVisibleTo(&book) is used because the book itself is never shown.
        EXPECT_FALSE(book.findChild<QWidget *>("Frame6")->isVisibleTo(&book));
        EXPECT_TRUE(book.findChild<QWidget *>("Frame3")->isVisibleTo(&book));
    }
    EXPECT_EQ(scripted.modalWindows, (QStringList{"USRFAP", "UsrAdiantamentos"}));
    EXPECT_EQ(captions, (QStringList{"Controle de FAP", "Adiantamentos a terceiros"}));
    EXPECT_TRUE(scripted.boxes.isEmpty());
}

} // namespace
