// Every amount box of every window under the keys of a real desktop: the boxes that take any
// character and are rewritten only by Enter, Down and leaving, the boxes whose digits go through the
// key filter, and the refusal of an amount past the largest the books hold at each posting button.
#include "accounts/AccountRecords.h"
#include "budget/USROrcamento_Anual.h"
#include "cashbook/USRLivro_Caixa.h"
#include "church/DefaultChart.h"
#include "common/MoneyBox.h"
#include "db/MAlterarBD.h"
#include "payroll/PayrollAmounts.h"
#include "payroll/USRFAP.h"
#include "payroll/UsrAdiantamentos.h"
#include "payroll/UsrCongruas.h"
#include "payroll/UsrSalarios.h"
#include "support/DesktopKeys.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"
#include "tithes/USRDizimos_Ofertas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>

#include <functional>
#include <memory>
#include <vector>

namespace {

// The windows, each as the treasurer reaches its amount boxes.
enum class Place { FirstRun, CashBook, Transfers, Adjustment, Tithes, Budget, Fund, Advances, Stipend, Salary };

// Gives a label for SCOPED_TRACE. The final empty string is reached only for a value outside the
// enum.
const char *placeName(Place place)
{
    switch (place) {
    case Place::FirstRun: return "cash book, first run";
    case Place::CashBook: return "cash book";
    case Place::Transfers: return "cash book, deposit panel";
    case Place::Adjustment: return "cash book, opening adjustment";
    case Place::Tithes: return "tithes";
    case Place::Budget: return "budget";
    case Place::Fund: return "pastoral fund ledger";
    case Place::Advances: return "advances ledger";
    case Place::Stipend: return "stipend";
    case Place::Salary: return "salary";
    }
    return "";
}

// Lists the names of every payroll box in Box order, from 0 to BoxCount - 1. Both Stipend and
// Salary use this list.
std::vector<QString> payrollBoxes()
{
    std::vector<QString> names;
    for (int i = 0; i < payroll::BoxCount; ++i)
        names.push_back(payroll::boxName(payroll::Box(i)));
    return names;
}

// Boxes that take any character, by where they are.
const std::vector<std::pair<Place, std::vector<QString>>> &unfilteredBoxes()
{
    // Built once, on the first call, as a function-local static.
    static const std::vector<std::pair<Place, std::vector<QString>>> boxes = {
        {Place::FirstRun, {"Text3", "Text2"}},
        {Place::CashBook, {"txtsaldobanco", QString::fromUtf8("txtAplicações"), "txtsaldodinheiro", "txtRcheques"}},
        {Place::Transfers, {"txtdep"}},
        {Place::Adjustment, {"Text5"}},
        {Place::Stipend, payrollBoxes()},
        {Place::Salary, payrollBoxes()},
    };
    return boxes;
}

// Boxes whose typed characters go through the key filter.
const std::vector<std::pair<Place, std::vector<QString>>> &filteredBoxes()
{
    // Seven boxes in all (1 + 2 + 1 + 1 + 1 + 1), the count checked at the end of the filtered-box
    // test.
    static const std::vector<std::pair<Place, std::vector<QString>>> boxes = {
        {Place::CashBook, {"txtValor"}}, {Place::Adjustment, {"Text7", "Text6"}}, {Place::Tithes, {"txtValor"}},
        {Place::Budget, {"txtvalor"}},   {Place::Fund, {"txtValor"}},             {Place::Advances, {"txtValor"}},
    };
    return boxes;
}

class AmountBoxesTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        AlterarBD(); // the ledgers' tables come with the schema upgrade
        scripted.fixedNow = QDateTime(QDate(2024, 3, 15), QTime(9, 0));
        exec("INSERT INTO \"TBCongregação\" (congregacao) VALUES ('SEDE')");
        for (const accounts::ContaRow &row : defaultChartAccounts(QStringLiteral("SEDE")))
            accounts::appendConta(db(), row);
        // ENERGIA is the account the cash-book case picks. ANA, JOÃO and MARIA are the names the
        // tithes, pastoral and salary cases pick.
        exec("INSERT INTO TBContas (conta, tipo, subconta, vinculo, dizimos, Pastor, Classificacao, ID) "
             "VALUES ('ENERGIA', 'D', 'DESPESAS', 'SEDE', 'NÃO', 'NÃO', 'CAUSAS LOCAIS', '')");
        exec("INSERT INTO TBDizimistas (Dizimista, congregacao, contagem, numero, Ativo) "
             "VALUES ('ANA', 'SEDE', '1', '', 'SIM')");
        exec("INSERT INTO TBPastores (Pastor, Campo, Ativo) VALUES ('JOÃO', 'SEDE', 'SIM')");
        exec("INSERT INTO TBFuncionarios (Funcionario, Local, contagem) VALUES ('MARIA', 'SEDE', '1')");
    }
    void TearDown() override
    {
        window.reset();
        DatabaseTest::TearDown();
    }

    // Only one dialog is alive at a time because the old one is destroyed first.
    void open(Place place)
    {
        window.reset();
        // The opening balance is written before the window is built, so every place except
        // FirstRun opens with it (1.000,00 = 300,00 cash + 700,00 bank). FirstRun keeps the
        // balance row as it was.
        if (place != Place::FirstRun)
            exec("UPDATE TBSaldoInicial SET SaldoInicial = '1.000,00', SaldoDinheiro = '300,00', "
                 "SaldoBanco = '700,00', Data = '2024-01-01'");
        switch (place) {
        case Place::FirstRun:
        case Place::CashBook:
        case Place::Transfers:
        case Place::Adjustment: window = std::make_unique<USRLivro_Caixa>(); break;
        case Place::Tithes: window = std::make_unique<USRDizimos_Ofertas>(); break;
        case Place::Budget: window = std::make_unique<USROrcamento_Anual>(); break;
        // The factories return raw pointers, and reset hands ownership to window.
        case Place::Fund: window.reset(makeUSRFAP(nullptr)); break;
        case Place::Advances: window.reset(makeUsrAdiantamentos(nullptr)); break;
        case Place::Stipend: window = std::make_unique<UsrCongruas>(); break;
        case Place::Salary: window = std::make_unique<UsrSalarios>(); break;
        }
        window->show();
        // The window is made active and waited for, so desktop key events reach the focused box.
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // Transfers and Adjustment share the cash-book window and are reached by clicking to their
        // panels.
        if (place == Place::Transfers)
            click("deposito");
        if (place == Place::Adjustment) {
            click("BtnMais");
            click("SaldoInicial");
        }
    }
    template <typename T> T *get(const QString &name)
    {
        T *w = window->findChild<T *>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    void click(const QString &name) { get<QAbstractButton>(name)->click(); }
    // setCurrentIndex does not emit activated, which Qt sends only for user choices, so it is
    // emitted by hand.
    void pick(const QString &combo, const QString &item)
    {
        auto *c = get<QComboBox>(combo);
        const int i = c->findText(item);
        ASSERT_GE(i, 0) << item.toStdString();
        c->setCurrentIndex(i);
        Q_EMIT c->activated(i);
    }
    // Arrives in the box as Tab brings the treasurer there, the box showing "0,00", which arrival empties.
    void arriveEmpty(QLineEdit *box)
    {
        // If the box already has focus, Tab moves focus away first, so the focus-in that empties
        // "0,00" happens again.
        if (box->hasFocus())
            desktopKey(box, Qt::Key_Tab);
        box->setText(QStringLiteral("0,00"));
        box->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(box->hasFocus());
        ASSERT_EQ(box->text(), QString());
    }
    // Types into the box with the keys of the desktop, as the treasurer does after arriving in it.
    void typeInto(const QString &name, const QString &keys)
    {
        QLineEdit *box = get<QLineEdit>(name);
        arriveEmpty(box);
        desktopType(box, keys);
    }
    QString lastBox() { return scripted.boxes.isEmpty() ? QString() : scripted.boxes.last().request.text; }
    int count(const char *table) { return scalar(QStringLiteral("SELECT count(*) FROM %1").arg(table)).toInt(); }

    // Held as QDialog so every window type fits one pointer.
    std::unique_ptr<QDialog> window;
};

// A box without the key filter takes every character as typed, however many, and only Enter, Down
// and leaving rewrite it in the amount form. Before, every box filtered: 1234,5 typed became 123,45.
TEST_F(AmountBoxesTest, ABoxWithoutTheKeyFilterIsRewrittenOnlyByEnterDownAndLeaving)
{
    struct Case {
        const char *typed;
        const char *afterEnterOrDown;
        const char *afterLeaving;
    };
    // Return or Down and Tab give the same text except for ",". Return or Down turn it into
    // "0,00", while leaving keeps ",". For example, "1234,5" becomes "1.234,50" and "ABC" stays as
    // typed.
    const Case cases[] = {
        {"12", "12,00", "12,00"},
        {"1234,5", "1.234,50", "1.234,50"},
        {",5", "0,50", "0,50"},
        {"12345", "12.345,00", "12.345,00"},
        {"1.234,56", "1.234,56", "1.234,56"},
        {"-5", "-5,00", "-5,00"},
        {"0,00", "0,00", "0,00"},
        {"", "0,00", "0,00"},
        {",", "0,00", ","},
        {"ABC", "ABC", "ABC"},
        {"50000", "50.000,00", "50.000,00"},
        // No length limit.
        {"12345678901234567890", "12.345.678.901.234.567.890,00", "12.345.678.901.234.567.890,00"},
    };
    int boxesSeen = 0;
    for (const auto &[place, names] : unfilteredBoxes()) {
        open(place);
        for (const QString &name : names) {
            ++boxesSeen;
            QLineEdit *box = get<QLineEdit>(name);
            for (const Case &c : cases) {
                // Each case runs once per key. Only Tab moves focus out, so the box keeps focus
                // after Return and Down.
                for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Down, Qt::Key_Tab}) {
                    SCOPED_TRACE(std::string(placeName(place)) + " " + name.toStdString() + ": \"" + c.typed
                                 + "\" then " + QKeySequence(key).toString().toStdString());
                    // Arriving again empties the box, so no text from the previous case is left.
                    arriveEmpty(box);
                    desktopType(box, QString::fromUtf8(c.typed));
                    EXPECT_EQ(box->text(), QString::fromUtf8(c.typed)) << "typed as it is";
                    desktopKey(box, key);
                    const bool leaves = key == Qt::Key_Tab;
                    EXPECT_EQ(box->text(), QString::fromUtf8(leaves ? c.afterLeaving : c.afterEnterOrDown));
                    EXPECT_EQ(box->hasFocus(), !leaves);
                }
            }
        }
    }
    // 2 + 4 + 1 + 1 plus the payroll list twice; 42 holds only when payroll::BoxCount is 17.
    EXPECT_EQ(boxesSeen, 42);
}

// A box with the key filter takes only digits, which run in from the right behind the comma; typing
// never stops at 15 characters (a digit takes the text from 14 to 16), only a text Backspace has
// brought to exactly 15 refuses every digit until the next Backspace. Before, the twelfth digit was
// refused.
TEST_F(AmountBoxesTest, ABoxWithTheKeyFilterTakesDigitsBehindTheCommaPastFifteenCharacters)
{
    const QStringList running = {"1",         "12",           "1,23",           "12,34",
                                 "123,45",    "1.234,56",     "12.345,67",      "123.456,78",
                                 "1.234.567,89", "12.345.678,90", "123.456.789,01", "1.234.567.890,12"};
    int boxesSeen = 0;
    for (const auto &[place, names] : filteredBoxes()) {
        open(place);
        for (const QString &name : names) {
            ++boxesSeen;
            SCOPED_TRACE(std::string(placeName(place)) + " " + name.toStdString());
            QLineEdit *box = get<QLineEdit>(name);
            arriveEmpty(box);
            QStringList shown;
            // Types one digit at a time and records the text after each.
            for (const QChar digit : QStringLiteral("123456789012")) {
                desktopType(box, digit);
                shown << box->text();
            }
            EXPECT_EQ(shown, running);
            const std::pair<const char *, const char *> steps[] = {
                {"\b", "1.234.567.890,1"},  {"3", "1.234.567.890,1"}, {"4", "1.234.567.890,1"},
                {"\b", "1.234.567.890,"},   {"5", "123.456.789,05"},  {"a-,. ", "123.456.789,05"},
                {"\r", "123.456.789,05"},
            };
            for (const auto &[keys, shows] : steps) {
                desktopType(box, QString::fromUtf8(keys));
                EXPECT_EQ(box->text(), QString::fromUtf8(shows)) << "after \"" << keys << '"';
            }
            // Enter at the end of the steps keeps focus in the box.
            EXPECT_TRUE(box->hasFocus());
        }
    }
    EXPECT_EQ(boxesSeen, 7);
}

// An amount past the largest the books hold, typed into any box, is refused by the button that would
// write it, with a notice that says so; nothing is written.
TEST_F(AmountBoxesTest, AnAmountPastTheLargestIsRefusedByEveryPostingButton)
{
    // An unfiltered box reads the 14 digits as whole reais, while the filtered box reads the last
    // two of its 16 digits as centavos. Both give the same amount.
    const QString past = QStringLiteral("10000000000000");    // unfiltered: 10.000.000.000.000,00
    const QString pastDigits = QStringLiteral("1000000000000000"); // filtered: 10.000.000.000.000,00
    struct Case {
        Place place;
        std::function<void()> fill;
        const char *button;
        const char *table;
        QString notice;
    };
    // Each fill also picks a name or account, or checks an option, before typing the amount.
    const std::vector<Case> cases = {
        {Place::CashBook,
         [&] {
             pick("CBNome", "ENERGIA");
             get<QLineEdit>("txtHistorico")->setText("LUZ");
             get<QRadioButton>("Option2")->setChecked(true);
             typeInto("txtValor", pastDigits);
         },
         "Cadastra", "TBCaixa", beyondLargestNotice()},
        {Place::Transfers, [&] { typeInto("txtdep", past); }, "depositar", "TBCaixa", beyondLargestNotice()},
        {Place::FirstRun, [&] { typeInto("Text3", past); }, "comecasaldo", "TBCaixa", beyondLargestNotice()},
        {Place::Adjustment,
         [&] {
             get<QRadioButton>("Option11")->setChecked(true);
             typeInto("Text7", pastDigits);
         },
         "alterainicio", "TBCaixa", beyondLargestNotice()},
        {Place::Tithes,
         [&] {
             pick("CBNome", "ANA");
             pick("CBConta", "DIZIMOS SEDE");
             get<QRadioButton>("Option2")->setChecked(true);
             typeInto("txtValor", pastDigits);
         },
         "Grava", "TBDizimos", beyondLargestNotice()},
        // The budget keeps its own largest line, a billion reais less a centavo.
        {Place::Budget,
         [&] {
             get<QComboBox>("CBAno")->setEditText("2024");
             pick("CBNome", "DIZIMOS SEDE");
             typeInto("txtvalor", "100000000000");
         },
         "Cadastra", "TBOrcamento", beyondLargestNotice(Money::fromCentavos(99'999'999'999))},
        {Place::Fund,
         [&] {
             get<QComboBox>("CBNome")->setEditText("JOÃO");
             get<QRadioButton>("Option1")->setChecked(true);
             typeInto("txtValor", pastDigits);
         },
         "Lança", "TBFAP", beyondLargestNotice()},
        {Place::Advances,
         [&] {
             get<QComboBox>("CBNome")->setEditText("JOÃO");
             get<QRadioButton>("Option1")->setChecked(true);
             typeInto("txtValor", pastDigits);
         },
         "Lança", "TBAdiantamentos", beyondLargestNotice()},
        {Place::Stipend,
         [&] {
             pick("CBNome", "JOÃO");
             get<QRadioButton>("OptDinheiro")->setChecked(true);
             // The stipend and salary notices also name the box, Côngruas or INSS.
             typeInto("txtCongruas", past);
         },
         "Grava", "TBSustento", beyondLargestNotice(LargestAmount, QString::fromUtf8("Côngruas"))},
        {Place::Salary,
         [&] {
             get<QComboBox>("CBNome")->setEditText("MARIA");
             get<QRadioButton>("OptDinheiro")->setChecked(true);
             typeInto("txtinss", past);
         },
         "Grava", "TBCaixa", beyondLargestNotice(LargestAmount, "INSS")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(placeName(c.place));
        open(c.place);
        // The row count and the opening balance are read before filling, so the checks below show
        // that nothing was written.
        const int before = count(c.table);
        const QString opening = scalar("SELECT SaldoInicial || '/' || SaldoDinheiro FROM TBSaldoInicial").toString();
        c.fill();
        // Tab leaves the box first, so the rewrite on leaving runs. Focus then moves to the button
        // as a mouse click would move it.
        desktopKey(QApplication::focusWidget(), Qt::Key_Tab);
        get<QWidget>(c.button)->setFocus(Qt::MouseFocusReason);
        click(c.button);
        EXPECT_EQ(lastBox(), c.notice);
        EXPECT_EQ(count(c.table), before);
        // The opening balance is also unchanged, which matters for the first-run and adjustment
        // buttons.
        EXPECT_EQ(scalar("SELECT SaldoInicial || '/' || SaldoDinheiro FROM TBSaldoInicial").toString(), opening);
    }
}

} // namespace
