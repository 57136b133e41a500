/*
 * Drives the USRLivro_Caixa window as a user would: it finds each control by its object name, sets
 * or clicks it, and then reads back the list, the balance boxes, the message boxes logged in
 * scripted.boxes and the TBCaixa rows for the assertions. SetUp pins the clock before any window
 * exists. open creates the window, so rows a test wants present at load must be written before it
 * is called. seenBoxes is shared between calls and marks how much of the box log newBoxes has
 * already returned.
 */
#pragma once
// The cash-book window opened on the test database, driven by its controls' names.
#include "CashBookFixture.h"

#include "cashbook/CashBookLists.h"
#include "cashbook/USRLivro_Caixa.h"
#include "common/ListView.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

class CashBookWindowTest : public CashBookTest {
protected:
    void SetUp() override
    {
        CashBookTest::SetUp();
        // Every test sees 9:00 on 15 March 2024 as now, which is why new entries default to
        // 2024-03-15 and MARÇO.
        scripted.fixedNow = QDateTime(QDate(2024, 3, 15), QTime(9, 0));
    }
    void TearDown() override
    {
        // The window is destroyed before the base TearDown runs, so it never outlives the database
        // it reads.
        window.reset();
        CashBookTest::TearDown();
    }
    void open() { window = std::make_unique<USRLivro_Caixa>(); }
    template <typename T> T *get(const char *name)
    {
        T *w = window->findChild<T *>(QString::fromUtf8(name));
        // A missing control is reported with its name. ASSERT cannot be used here because it only
        // works in functions that return void.
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QString text(const char *box) { return get<QLineEdit>(box)->text(); }
    void setText(const char *box, const QString &value) { get<QLineEdit>(box)->setText(value); }
    void click(const char *buttonName) { get<QPushButton>(buttonName)->click(); }
    void check(const char *optionName) { get<QRadioButton>(optionName)->setChecked(true); }
    bool checked(const char *optionName) { return get<QRadioButton>(optionName)->isChecked(); }
    bool enabled(const char *name) { return get<QWidget>(name)->isEnabled(); }
    // Total, cash and bank joined in that order, e.g. "1.000,00 / 300,00 / 700,00".
    QString balances() { return text("txtsaldo") + " / " + text("txtDinheiro") + " / " + text("txtbanco"); }
    // Visibility is judged relative to the window, so the check works even when the window itself
    // is never shown.
    bool shown(const char *name) { return get<QWidget>(name)->isVisibleTo(window.get()); }
    QDate date() { return get<QDateEdit>("DTPData")->date(); }
    void setDate(const QDate &day) { get<QDateEdit>("DTPData")->setDate(day); }
    void pick(const char *combo, const QString &item)
    {
        auto *c = get<QComboBox>(combo);
        const int i = c->findText(item);
        // On a missing item, ASSERT_GE returns from pick before anything is selected.
        ASSERT_GE(i, 0) << item.toStdString();
        c->setCurrentIndex(i);
        // setCurrentIndex does not emit activated, which Qt fires only on a user's choice, so it
        // is emitted by hand to run the window's handler.
        Q_EMIT c->activated(i);
    }
    ListView *list() { return get<ListView>("LstCaixa"); }
    // Clicks the list row whose account and amount are these.
    void pickRow(const QString &conta, const QString &valor)
    {
        for (int i = 0; i < list()->rowCount(); ++i) {
            const QStringList r = list()->rowTexts(i);
            if (r[CaixaColumn::Conta] == conta && r[CaixaColumn::Valor] == valor) {
                // Emitting itemClicked imitates a mouse click. When several rows share the account
                // and amount, the topmost one is picked.
                Q_EMIT list()->itemClicked(list()->topLevelItem(i), 0);
                return;
            }
        }
        FAIL() << "no row " << conta.toStdString() << " " << valor.toStdString();
    }
    // Every list row as "DATA|CONTA|VALOR|ORIGEM", in the order shown.
    QStringList listed()
    {
        QStringList out;
        for (int i = 0; i < list()->rowCount(); ++i) {
            const QStringList r = list()->rowTexts(i);
            out << QStringList{r[CaixaColumn::Data], r[CaixaColumn::Conta], r[CaixaColumn::Valor],
                               r[CaixaColumn::Origem]}
                       .join(u'|');
        }
        return out;
    }
    // The procedures named by the error reports shown, in order.
    QStringList procedures()
    {
        QStringList out;
        for (const auto &box : scripted.boxes) {
            // The 14 characters of "Procedimento:\t" are skipped, and the name runs up to the next
            // carriage return. For example, "…Procedimento:\tAltera_Click\r…" gives
            // "Altera_Click".
            const qsizetype at = box.request.text.indexOf("Procedimento:\t");
            if (at >= 0)
                out << box.request.text.mid(at + 14).section(u'\r', 0, 0);
        }
        return out;
    }
    // The texts of the boxes shown since the last call.
    QStringList newBoxes()
    {
        QStringList out;
        for (qsizetype i = seenBoxes; i < scripted.boxes.size(); ++i)
            out << scripted.boxes[i].request.text;
        // Only boxes logged after the previous call are returned, so calling this just to discard
        // its result is how a test forgets earlier boxes.
        seenBoxes = scripted.boxes.size();
        return out;
    }
    // Every TBCaixa row as "Data|ano|mes|conta|Historico|valor|tipo|subconta|Classificacao|origem|registro".
    QStringList stored()
    {
        QStringList out;
        // Ordering by Codigo gives the rows in the order they were inserted.
        for (const Row &r : rows("SELECT * FROM TBCaixa ORDER BY Codigo")) {
            QStringList cells;
            for (const char *c : {"Data", "ano", "mes", "conta", "Historico", "valor", "tipo", "subconta",
                                  "Classificacao", "origem", "registro"})
                cells << r[c];
            out << cells.join(u'|');
        }
        return out;
    }
    // An opening balance on 1 January 2024 and the accounts the entries use.
    void openBook()
    {
        setOpening("1.000,00", "300,00", "700,00", "2024-01-01");
        // The delivered chart is emptied, so only these four accounts exist: a debit, a credit, a
        // tithe account and a stipend account.
        exec("DELETE FROM TBContas");
        addAccount("ENERGIA", "D", "NÃO", "NÃO", "CAUSAS LOCAIS");
        addAccount("ALUGUEL RECEBIDO", "C", "NÃO", "NÃO", "OUTRAS RECEITAS");
        addAccount("DIZIMOS SEDE", "C", "SIM", "NÃO", "DIZIMOS");
        addAccount("CÔNGRUAS PASTORAIS JOÃO", "D", "NÃO", "NÃO", "SUSTENTO PASTORAL");
    }
    // The entry fields as the treasurer fills them.
    void fillEntry(const QString &conta, const QString &historico, const QString &valor, const char *originOption)
    {
        // An empty account leaves the combo as it is, which lets a test post with no account
        // chosen.
        if (!conta.isEmpty())
            pick("CBNome", conta);
        setText("txtHistorico", historico);
        setText("txtValor", valor);
        // A null option leaves the radio buttons untouched, for the no-origin case.
        if (originOption)
            check(originOption);
    }

    // A deposit ("deposito") or a withdrawal ("saque") of the amount through the transfer panel.
    void transfer(const char *kind, const QString &valor)
    {
        // The same depositar button records either kind; the kind button clicked first decides
        // which one.
        click(kind);
        setText("txtdep", valor);
        click("depositar");
    }

    std::unique_ptr<USRLivro_Caixa> window;
    qsizetype seenBoxes = 0;
};
