/*
 * Provides a fixture over DatabaseTest that builds the access-log viewer, writes rows into
 * TBAcessos and drives the viewer's controls by object name. open() must run before any helper
 * that reaches a control, since each one goes through viewer. TearDown destroys the viewer before
 * the base tear-down runs.
 */
#pragma once
// Driving the access-log viewer over a small log.
#include "common/ListView.h"
#include "support/TestDatabase.h"
#include "users/UsrRelAcessos.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QRadioButton>

#include <memory>

class AccessLogTest : public DatabaseTest {
protected:
    void TearDown() override
    {
        viewer.reset();
        DatabaseTest::TearDown();
    }
    void open() { viewer = std::make_unique<UsrRelAcessos>(); }
    // A missing control is reported as a non-fatal failure naming it, and null is returned.
    template <typename T> T *find(const QString &name)
    {
        T *w = viewer->findChild<T *>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    // Appends an access row; returns its key.
    qint64 logAccess(const QString &dia, const QString &hora, const QString &movimentacao, const QString &formulario,
                     const QString &quem)
    {
        exec("INSERT INTO TBAcessos (Dia, Hora, \"movimentação\", Formulario, Quem) VALUES (?, ?, ?, ?, ?)",
             {dia, hora, movimentacao, formulario, quem});
        // The new row's key is taken as the largest Codigo in the table.
        return scalar("SELECT max(Codigo) FROM TBAcessos").toLongLong();
    }
    void setPeriod(const QDate &from, const QDate &to)
    {
        // The end date is set first because a change of the start date reloads the list at once,
        // so that reload already sees both new dates.
        find<QDateEdit>("dtpdatafinal")->setDate(to);
        find<QDateEdit>("DTPDataInicial")->setDate(from);
    }
    void choose(const QString &option) { find<QRadioButton>(option)->click(); }
    void pickIn(const QString &list, const QString &text)
    {
        auto *combo = find<QComboBox>(list);
        const int i = combo->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        combo->setCurrentIndex(i);
        // setCurrentIndex alone does not emit activated, which is what a user's pick sends, so it
        // is emitted here to make the viewer react as to a pick.
        Q_EMIT combo->activated(i);
    }
    void click(const QString &name) { find<QAbstractButton>(name)->click(); }
    ListView *list() { return find<ListView>("LstAcessos"); }
    // One column of the list, top to bottom.
    QStringList column(int c)
    {
        QStringList texts;
        for (int row = 0; row < list()->rowCount(); ++row)
            texts << list()->rowTexts(row).value(c);
        return texts;
    }
    QStringList keys() { return column(0); }

    std::unique_ptr<UsrRelAcessos> viewer;
};
