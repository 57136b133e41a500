/*
 * Tests for the report viewer dialog that showReport opens. Each test enqueues a handler on the
 * scripted fixture, and the handler runs while the modal viewer is open, finding child widgets by
 * object name and driving them. Once showReport returns, the test checks what the fixture
 * recorded: the modal windows, the save dialogs, the printer requests and the message boxes. pages
 * builds a model with one labelled text on each page.
 */
#include "ReportTestSupport.h"
#include "support/ScriptedPlatformTest.h"

#include "common/WindowWidgets.h"
#include "common/report/ReportViewer.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace report;

namespace {

PageModel pages(int count)
{
    PageModel model;
    model.caption = QStringLiteral("Cadastro de Contas");
    model.pageWidth = 11906;
    model.pageHeight = 16838;
    for (int i = 1; i <= count; ++i) {
        Page page;
        page.texts.append({QStringLiteral("PÁGINA %1").arg(i), {850, 850, 3000, 300}, {}, Align::Left});
        model.pages.append(page);
    }
    return model;
}

QString pageShown(QDialog *viewer)
{
    // The label reads "n de total", for example "2 de 3".
    return viewer->findChild<QLabel *>(QStringLiteral("lblPagina"))->text();
}

void click(QDialog *viewer, const char *button)
{
    // An ASSERT failure here returns only from click, so the handler that called it carries on.
    auto *b = viewer->findChild<QToolButton *>(QString::fromLatin1(button));
    ASSERT_NE(b, nullptr) << button;
    QTest::mouseClick(b, Qt::LeftButton);
}

bool enabled(QDialog *viewer, const char *button)
{
    return viewer->findChild<QToolButton *>(QString::fromLatin1(button))->isEnabled();
}

class ViewerTest : public ScriptedPlatformTest {};

} // namespace

TEST_F(ViewerTest, PagesThroughTheReport)
{
    QStringList seen;
    // The handler runs while the viewer is modal. The empty queue checked at the end shows that it
    // ran.
    scripted.modalHandlers.enqueue([&](QDialog *viewer) {
        EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Cadastro de Contas"));
        seen << pageShown(viewer);
        EXPECT_FALSE(enabled(viewer, "cmdPrimeira"));
        EXPECT_FALSE(enabled(viewer, "cmdAnterior"));
        click(viewer, "cmdProxima");
        seen << pageShown(viewer);
        click(viewer, "cmdUltima");
        seen << pageShown(viewer);
        EXPECT_FALSE(enabled(viewer, "cmdProxima"));
        EXPECT_FALSE(enabled(viewer, "cmdUltima"));
        EXPECT_TRUE(enabled(viewer, "cmdAnterior"));
        click(viewer, "cmdAnterior");
        seen << pageShown(viewer);
        click(viewer, "cmdPrimeira");
        seen << pageShown(viewer);
        click(viewer, "cmdFechar");
        EXPECT_FALSE(viewer->isVisible());
    });
    showReport(pages(3));

    // Exactly one modal window, named ReportViewer, was opened.
    EXPECT_EQ(scripted.modalWindows, QStringList{QStringLiteral("ReportViewer")});
    EXPECT_EQ(seen, (QStringList{"1 de 3", "2 de 3", "3 de 3", "2 de 3", "1 de 3"}));
    EXPECT_TRUE(scripted.modalHandlers.isEmpty());
}

TEST_F(ViewerTest, SinglePageLeavesNavigationDisabled)
{
    scripted.modalHandlers.enqueue([&](QDialog *viewer) {
        EXPECT_EQ(pageShown(viewer), QStringLiteral("1 de 1"));
        for (const char *b : {"cmdPrimeira", "cmdAnterior", "cmdProxima", "cmdUltima"})
            EXPECT_FALSE(enabled(viewer, b)) << b;
    });
    showReport(pages(1));
}

// The viewer, title bar and borders included, stays inside the screen's free area.
TEST_F(ViewerTest, FitsItsScreenWithItsTitleBar)
{
    scripted.modalHandlers.enqueue([&](QDialog *viewer) {
        // The available geometry leaves out the desktop's panels.
        const QRect free = viewer->screen()->availableGeometry();
        // WindowBorder is added on both sides.
        EXPECT_LE(viewer->width() + 2 * WindowBorder, free.width());
        EXPECT_LE(viewer->height() + TitleBarHeight + 2 * WindowBorder, free.height());
    });
    showReport(pages(1));
}

TEST_F(ViewerTest, ZoomRedrawsThePageLarger)
{
    scripted.modalHandlers.enqueue([&](QDialog *viewer) {
        auto *image = viewer->findChild<QLabel *>(QStringLiteral("imgPagina"));
        auto *zoom = viewer->findChild<QComboBox *>(QStringLiteral("cboZoom"));
        EXPECT_EQ(zoom->currentText(), QStringLiteral("100%"));
        // At 100% the A4 page is 794 pixels wide, as at zoom 1.
        EXPECT_EQ(image->pixmap().width(), 794);
        zoom->setCurrentIndex(zoom->findText(QStringLiteral("200%")));
        // setCurrentIndex does not emit activated, which Qt sends only on a user's choice, so the
        // signal is emitted by hand to make the viewer redraw.
        Q_EMIT zoom->activated(zoom->currentIndex());
        EXPECT_NEAR(image->pixmap().width(), 2 * 794, 1);
    });
    showReport(pages(2));
}

TEST_F(ViewerTest, CloseStepsRunOnceAfterTheViewerHasClosed)
{
    int closings = 0;
    bool openWhileClosing = true;
    QDialog *shown = nullptr;
    scripted.modalHandlers.enqueue([&](QDialog *viewer) {
        shown = viewer;
        EXPECT_EQ(closings, 0);
        viewer->close();
    });
    showReport(pages(2), [&] {
        ++closings;
        // This records whether the viewer was still visible when the closing steps ran.
        openWhileClosing = shown && shown->isVisible();
    });
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(openWhileClosing);

    // Closed at once, with nothing scripted: the closing steps still run.
    showReport(pages(2), [&] { ++closings; });
    EXPECT_EQ(closings, 2);
}

TEST_F(ViewerTest, SavesThePagesAsPdf)
{
    QTemporaryDir folder;
    const QString chosen = folder.filePath(QStringLiteral("contas"));
    // Two answers are queued, and the empty second one acts as a cancel.
    scripted.saveDialogAnswers.enqueue(chosen);
    scripted.saveDialogAnswers.enqueue(QString()); // the second time the user cancels
    scripted.modalHandlers.enqueue([&](QDialog *viewer) {
        click(viewer, "cmdSalvarPDF");
        click(viewer, "cmdSalvarPDF");
    });
    showReport(pages(2));

    ASSERT_EQ(scripted.saveDialogs.size(), 2);
    EXPECT_EQ(scripted.saveDialogs[0].filter, QStringLiteral("Arquivos PDF (*.pdf)"));
    // The chosen name had no extension, so ".pdf" is appended to it.
    QFile pdf(chosen + QStringLiteral(".pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF-"));
    // Only one file exists, so the cancelled save wrote nothing.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);
    // No message box was shown.
    EXPECT_TRUE(scripted.boxes.isEmpty());
}

// A report saved where the program was started (a source folder) would go with its next clean-up.
TEST_F(ViewerTest, TheSaveDialogOpensInTheDocumentsFolderOrElseAtHome)
{
    QTemporaryDir home;
    // The environment is saved here so it can be restored after both runs.
    const QByteArray previousHome = qgetenv("HOME"), previousConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    // The config folder is redirected too, so the real home's settings cannot point the documents
    // folder elsewhere.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(".config")));
    QStringList folders;
    for (int run = 0; run < 2; ++run) {
        if (run == 1) {
            // In the second run a Documents folder exists, so the dialog should open there.
            ASSERT_TRUE(QDir(home.path()).mkdir("Documents"));
        }
        scripted.modalHandlers.enqueue([&](QDialog *viewer) { click(viewer, "cmdSalvarPDF"); });
        showReport(pages(1));
        // This is the folder the last save dialog opened in.
        folders << scripted.saveDialogs.last().folder;
    }
    qputenv("HOME", previousHome);
    // A variable that was unset to begin with is unset again, not set to empty.
    if (previousConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", previousConfig);
    EXPECT_EQ(folders, QStringList({home.path(), home.filePath("Documents")}));
    EXPECT_NE(folders[0], QDir::currentPath());
}

TEST_F(ViewerTest, PrintingCancelledAtThePrinterChoicePrintsNothing)
{
    scripted.modalHandlers.enqueue([&](QDialog *viewer) { click(viewer, "cmdImprimir"); });
    showReport(pages(2));
    // Exactly one printer request was made. With no printer chosen, no message box follows.
    EXPECT_EQ(scripted.printerRequests, 1);
    EXPECT_TRUE(scripted.boxes.isEmpty());
}
