#pragma once
// Driving the users window by its controls' names.
#include "common/ListView.h"
#include "support/TestDatabase.h"
#include "users/USRCadastro_de_Senhas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <memory>

class UsersWindowTest : public DatabaseTest {
protected:
    void TearDown() override
    {
        window.reset();
        DatabaseTest::TearDown();
    }
    void open() { window = std::make_unique<USRCadastro_de_Senhas>(); }
    // Shown and active, for the tests that look at the focus.
    void openShown()
    {
        open();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // The control holding the focus (an editable list, not its inner line edit).
    QString focusedName()
    {
        QWidget *w = QApplication::focusWidget();
        if (w && qobject_cast<QComboBox *>(w->parentWidget()))
            w = w->parentWidget();
        return w ? w->objectName() : QString();
    }
    template <typename T> T *find(const QString &name)
    {
        T *w = window->findChild<T *>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QComboBox *nameBox() { return find<QComboBox>("CBNome"); }
    QLineEdit *box(const QString &name) { return find<QLineEdit>(name); }
    QCheckBox *check(const QString &name) { return find<QCheckBox>(name); }
    void click(const QString &name) { find<QAbstractButton>(name)->click(); }
    void typeName(const QString &text)
    {
        // As typed: insert() is what a keystroke does, for any letter.
        nameBox()->lineEdit()->clear();
        nameBox()->lineEdit()->insert(text);
    }
    void type(const QString &name, const QString &text)
    {
        box(name)->clear();
        box(name)->insert(text);
    }
    void pick(const QString &name)
    {
        QComboBox *combo = nameBox();
        const int i = combo->findText(name);
        ASSERT_GE(i, 0) << name.toStdString();
        combo->setCurrentIndex(i);
        Q_EMIT combo->activated(i);
    }
    ListView *list() { return find<ListView>("LstSenha"); }
    QStringList listKeys()
    {
        QStringList keys;
        for (int row = 0; row < list()->rowCount(); ++row)
            keys << list()->rowTexts(row).value(0);
        return keys;
    }
    Row userRow(const QString &name)
    {
        const Rows found = rows("SELECT * FROM TBSenha WHERE Usuario = ?", {name});
        EXPECT_EQ(found.size(), 1) << name.toStdString();
        return found.value(0);
    }
    int userCount() { return scalar("SELECT count(*) FROM TBSenha").toInt(); }
    // A user written straight into the table, with a clear or protected password and the given rights.
    qint64 insertUser(const QString &name, const QString &senha, const QStringList &granted = {});

    std::unique_ptr<USRCadastro_de_Senhas> window;
};
