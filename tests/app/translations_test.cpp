/*
 * Checks that, once Qt's Portuguese translations are installed, Qt's own widgets speak Portuguese:
 * the file dialog the program asks for when it has no database file, the calendar's month and day
 * names, and a line edit's standard context menu. SetUp installs the translations after the
 * database fixture is ready, and TearDown puts the default locale back to C before the base
 * tear-down, so later tests in the same program see Qt's texts unchanged.
 */
#include "app/QtTranslations.h"
#include "common/DesktopPlatform.h"
#include "db/AppPaths.h"
#include "db/Module1.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>

#include <memory>

namespace {
class QtTextsTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // An assert in SetUp stops the test here, so no Portuguese expectation is compared against
        // untranslated English texts.
        ASSERT_TRUE(installQtTranslations()) << "Qt's Portuguese translations are not installed";
    }
    void TearDown() override
    {
        // The other tests of this program see Qt's texts as they were.
        QLocale::setDefault(QLocale::c());
        DatabaseTest::TearDown();
    }
    // The file dialog the missing database brings up, as the desktop shows it.
    std::unique_ptr<QFileDialog> missingDatabaseDialog()
    {
        // With the file gone, ConnectDB must ask for a database; the scripted platform records
        // that request, and the test expects exactly one.
        QFile::remove(AppPaths::databasePath());
        ConnectDB();
        EXPECT_EQ(scripted.fileDialogs.size(), 1);
        const auto &request = scripted.fileDialogs.value(0);
        auto dialog = makeOpenFileDialog(nullptr, request.title, request.folder, request.filter);
        // Forces Qt's own dialog so the child widgets looked up by object name below exist; a
        // native dialog has no such children.
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        return dialog;
    }
};

TEST_F(QtTextsTest, TheMissingDatabaseDialogSpeaksPortugueseAndNamesItsFileTypes)
{
    const auto dialog = missingDatabaseDialog();
    auto *types = dialog->findChild<QComboBox *>("fileTypeCombo");
    ASSERT_NE(types, nullptr);
    QStringList shown;
    for (int i = 0; i < types->count(); ++i)
        shown << types->itemText(i);
    // The texts come from the request's filter, so this checks what the program asked for as well
    // as the translation.
    EXPECT_EQ(shown, (QStringList{"Arqs. MDB(*.mdb)", "Todos Arqs. (.)"}));
    EXPECT_EQ(dialog->findChild<QLabel *>("lookInLabel")->text(), "Procurar em:");
    EXPECT_EQ(dialog->findChild<QLabel *>("fileNameLabel")->text(), "&Nome do arquivo:");
    QStringList buttons;
    for (QAbstractButton *b : dialog->findChild<QDialogButtonBox *>("buttonBox")->buttons())
        buttons << b->text();
    // Sorted so the check does not depend on the order the button box lays its buttons out in.
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{"&Abrir", "Cancelar"}));
}

TEST_F(QtTextsTest, CalendarAndTextMenuSpeakPortuguese)
{
    QCalendarWidget calendar;
    calendar.setCurrentPage(2026, 1);
    EXPECT_EQ(calendar.locale().monthName(1), "janeiro");
    EXPECT_EQ(calendar.locale().dayName(1, QLocale::ShortFormat), "seg.");
    QLineEdit box;
    std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QStringList actions;
    for (QAction *a : menu->actions())
        if (!a->isSeparator())
            actions << a->text().section(u'\t', 0, 0);
    EXPECT_EQ(actions, (QStringList{"&Desfazer", "&Refazer", "Recor&tar", "&Copiar", "C&olar", "Excluir",
                                    "Selecionar tudo"}));
}
}
