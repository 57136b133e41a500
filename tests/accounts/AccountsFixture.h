/*
 * Extends DatabaseTest with inserts that seed congregations, pastors, classes and accounts and
 * return each new key. It adds readers for one account row and for a table's row count, and free
 * functions that find a window's control by object name and drive combo boxes the way a user
 * would. The scripted message boxes kept by the base fixture are read back through boxTextsSince.
 */
#pragma once
// Helpers of the chart-of-accounts tests: the rows other modules would have written, seeded by
// SQL, and shorthands to drive the windows by their controls' names.
#include "support/TestDatabase.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

class AccountsTest : public DatabaseTest {
protected:
    void addCongregation(const QString &name)
    {
        exec(QStringLiteral("INSERT INTO \"TBCongregação\" (congregacao) VALUES (?)"), {name});
    }
    qint64 addPastor(const QString &name, const QString &campo, const QString &ativo = QStringLiteral("SIM"))
    {
        exec(QStringLiteral("INSERT INTO TBPastores (Pastor, Campo, Ativo) VALUES (?, ?, ?)"), {name, campo, ativo});
        // last_insert_rowid gives the key SQLite assigned to the row just inserted on that
        // connection, so these helpers return the new row's key.
        return scalar(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
    }
    qint64 addClass(const QString &name, const QString &tipo, const QString &vinculo)
    {
        exec(QStringLiteral("INSERT INTO TBSubContas (subconta, tipo, vinculo) VALUES (?, ?, ?)"),
             {name, tipo, vinculo});
        return scalar(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
    }
    // Seeds an account straight into the table, bypassing the account rules. dizimos and Pastor
    // are always 'NÃO', a default QVariant stores ID as NULL, and vinculo defaults to SEDE.
    qint64 addAccount(const QString &conta, const QString &tipo, const QString &subconta, const QString &classificacao,
                      const QVariant &id = QVariant(), const QString &vinculo = QStringLiteral("SEDE"))
    {
        exec(QStringLiteral("INSERT INTO TBContas (conta, tipo, subconta, vinculo, dizimos, Pastor, Classificacao, ID) "
                            "VALUES (?, ?, ?, ?, 'NÃO', 'NÃO', ?, ?)"),
             {conta, tipo, subconta, vinculo, classificacao, id});
        return scalar(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
    }
    // Returns an empty Row when no account has exactly that name; tests detect that case with
    // has("conta").
    Row account(const QString &conta)
    {
        const Rows found = rows(QStringLiteral("SELECT * FROM TBContas WHERE conta = ?"), {conta});
        return found.isEmpty() ? Row() : found.first();
    }
    int count(const QString &table)
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt();
    }
    // Texts of the message boxes shown from index first onward; a first at or past the end gives
    // an empty list.
    QStringList boxTextsSince(qsizetype first) const
    {
        QStringList texts;
        for (qsizetype i = first; i < scripted.boxes.size(); ++i)
            texts << scripted.boxes[i].request.text;
        return texts;
    }
};

// Records a non-fatal failure and returns null when no child has that object name, so a misnamed
// control shows up by name in the report.
template <typename T>
T *control(QDialog &window, const QString &name)
{
    T *found = window.findChild<T *>(name);
    if (!found)
        ADD_FAILURE() << "no control " << name.toStdString();
    return found;
}

// Types the text key by key; letters the test keyboard has no key for are entered as typed text.
inline void typeInto(QComboBox *combo, const QString &text)
{
    // Clearing first makes the typed text replace what the box held. ASCII characters go through
    // key events, so the window's key handling applies to them.
    combo->lineEdit()->clear();
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(combo->lineEdit(), char(c.unicode()));
        else
            combo->lineEdit()->insert(QString(c));
    }
}

// Picks the item at `index` as the user does (the list's "click").
inline void pickItem(QComboBox *combo, int index)
{
    // setCurrentIndex does not emit activated, which Qt sends only for user choices, so the signal
    // is emitted by hand for the window's handler.
    combo->setCurrentIndex(index);
    Q_EMIT combo->activated(index);
}

inline void pickText(QComboBox *combo, const QString &text)
{
    // MatchExactly is case-sensitive. A missing text is reported, and index -1 is still picked,
    // which leaves the box with no current item.
    const int index = combo->findText(text, Qt::MatchExactly);
    if (index < 0)
        ADD_FAILURE() << "no item " << text.toStdString();
    pickItem(combo, index);
}

inline QStringList itemsOf(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}
