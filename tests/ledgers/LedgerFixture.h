/*
 * Derives from DatabaseTest and runs AlterarBD in SetUp, so the ledger tables exist before any
 * test body runs. The ledger under test is held in a unique_ptr, and TearDown destroys it before
 * the base fixture cleans up. Helpers find controls by object name with findChild, and a lookup
 * that finds nothing reports the missing name. Message boxes are read from the scripted record,
 * and a cursor counts how many have already been returned.
 */
#pragma once
// The side ledgers on a fresh database: their tables made by the upgrade, pastors and rows seeded
// by SQL, and shorthands to drive a ledger window by its controls' names.
#include "common/ListView.h"
#include "db/FaultInjection.h"
#include "db/MAlterarBD.h"
#include "payroll/USRFAP.h"
#include "payroll/UsrAdiantamentos.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>

#include <memory>

class LedgerTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        AlterarBD();
    }
    void TearDown() override
    {
        // The window is destroyed before the base TearDown runs, so it goes ahead of the database
        // fixture's cleanup.
        window.reset();
        DatabaseTest::TearDown();
    }

    void addPastor(const QString &name, const QString &ativo = QStringLiteral("SIM"))
    {
        // Pastors default to Ativo SIM; tests pass another value to make a pastor that must not be
        // offered.
        exec("INSERT INTO TBPastores (Pastor, Campo, Ativo) VALUES (?, 'SEDE', ?)", {name, ativo});
    }
    qint64 addRow(const char *table, const QString &day, const QString &nome, const QString &valor,
                  const QString &tipo, const QString &historico = QString())
    {
        // The table name is spliced in with arg, so only the fixed names the tests pass belong
        // here; the values go through parameters.
        exec(QStringLiteral("INSERT INTO %1 (Data, Nome, Historico, Valor, Tipo) VALUES (?, ?, ?, ?, ?)").arg(table),
             {day, nome, historico, valor, tipo});
        // Returns the new row's key, which tests use as the Codigo to pick, delete or compare.
        return scalar("SELECT last_insert_rowid()").toLongLong();
    }
    // Every row of the table as "Codigo|Data|Nome|Historico|Valor|Tipo", in key order.
    QStringList stored(const char *table)
    {
        QStringList out;
        for (const Row &r : rows(QStringLiteral("SELECT * FROM %1 ORDER BY Codigo").arg(table)))
            out << QStringList{r["Codigo"], r["Data"], r["Nome"], r["Historico"], r["Valor"], r["Tipo"]}.join(u'|');
        return out;
    }

    void openFap() { window.reset(makeUSRFAP(nullptr)); }
    void openAdvances() { window.reset(makeUsrAdiantamentos(nullptr)); }
    template <typename T> T *get(const QString &name)
    {
        // Searches the whole child tree by type and object name, and reports the name when nothing
        // matches.
        T *w = window->findChild<T *>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QString text(const QString &box) { return get<QLineEdit>(box)->text(); }
    void setText(const QString &box, const QString &value) { get<QLineEdit>(box)->setText(value); }
    void typeName(const QString &name) { get<QComboBox>("CBNome")->setEditText(name); }
    QString name() { return get<QComboBox>("CBNome")->currentText(); }
    void choose(const QString &nameInList)
    {
        auto *c = get<QComboBox>("CBNome");
        const int i = c->findText(nameInList);
        ASSERT_GE(i, 0) << nameInList.toStdString();
        c->setCurrentIndex(i);
        // setCurrentIndex does not emit activated, which Qt sends only on a user's choice, so it
        // is emitted by hand to run the window's selection handler.
        Q_EMIT c->activated(i);
    }
    void check(const char *option) { get<QRadioButton>(option)->setChecked(true); }
    bool checked(const char *option) { return get<QRadioButton>(option)->isChecked(); }
    void click(const QString &button) { get<QAbstractButton>(button)->click(); }
    // "Lançar", "Alterar", "Excluir" enabled, as "LAE" with "-" for a disabled one.
    QString buttons()
    {
        QString out;
        for (const char *b : {"Lança", "Altera", "Exclui"})
            out += get<QAbstractButton>(QString::fromUtf8(b))->isEnabled() ? QChar(QString::fromUtf8(b)[0]) : u'-';
        return out;
    }
    ListView *list() { return window->findChild<ListView *>(); }
    // The rows listed as "DATA|NOME|HISTÓRICO|VALOR|TIPO", in the order shown.
    QStringList listed()
    {
        QStringList out;
        for (int i = 0; i < list()->rowCount(); ++i)
            out << list()->rowTexts(i).mid(1, 5).join(u'|');
        return out;
    }
    void pickRow(qint64 codigo)
    {
        for (int i = 0; i < list()->rowCount(); ++i)
            if (list()->rowTexts(i)[0] == QString::number(codigo)) {
                // Emits itemClicked for column 0, as a mouse click would, so the window's
                // row-picking handler fills the boxes.
                Q_EMIT list()->itemClicked(list()->topLevelItem(i), 0);
                return;
            }
        FAIL() << "no listed row " << codigo;
    }
    // The texts of the boxes shown since the last call.
    QStringList newBoxes()
    {
        QStringList out;
        // Starts at seen, so each call returns only the boxes raised since the previous call; a
        // third box after two already read gives a one-element list.
        for (qsizetype i = seen; i < scripted.boxes.size(); ++i)
            out << scripted.boxes[i].request.text;
        seen = scripted.boxes.size();
        return out;
    }
    MsgIcon lastIcon() { return scripted.boxes.last().request.icon; }
    // The procedure named by the last error report.
    QString reportedProcedure()
    {
        const QString box = scripted.boxes.last().request.text;
        const qsizetype at = box.indexOf("Procedimento:\t");
        // Skips the 14 characters of the label and its tab, then keeps the text up to the next
        // carriage return; gives an empty text when the last box has no such label.
        return at < 0 ? QString() : box.mid(at + 14).section(u'\r', 0, 0);
    }

    std::unique_ptr<QDialog> window;
    qsizetype seen = 0;
};
