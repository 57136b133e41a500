#include "common/DesktopPlatform.h"

#include <QSignalSpy>
#include <QWebEngineView>
#include <QWidget>

#include <gtest/gtest.h>

namespace {
// Run as root, as the Debian set-up runs the program, the embedded browser would end the whole
// program at its first page.
TEST(WebView, APageShowsWhateverUserRunsTheProgram)
{
    allowWebViewAsRoot();
    QWidget container;
    container.setObjectName(QStringLiteral("WB"));
    container.resize(400, 300);
    container.show();
    DesktopPlatform desktop;
    desktop.showWebPage(&container, QStringLiteral("data:text/html,<p>boletos</p>"));
    auto *view = container.findChild<QWebEngineView *>();
    ASSERT_NE(view, nullptr);
    QSignalSpy loaded(view, &QWebEngineView::loadFinished);
    ASSERT_TRUE(loaded.wait(60000));
    EXPECT_TRUE(loaded.first().first().toBool());
}
} // namespace
