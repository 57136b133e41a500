// A window that grows after it opened is moved back inside its screen's free area.
#include "common/WindowWidgets.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

// Four cases: a window left inside the free area, one placed at the area's bottom-right corner,
// one wider than the area, and one placed above and left of it.
TEST(KeepOnScreenTest, AGrownWindowComesBackInsideItsScreen)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The frame is a border on each side plus the title bar on top. In the corner case the window
    // is pulled back by its fixed size plus this frame from the first point past the area,
    // bottomRight() + (1,1).
    const QSize frame(2 * WindowBorder, TitleBarHeight + 2 * WindowBorder);
    const struct {
        QSize size;
        QPoint at, expected;
    } cases[] = {
        {{300, 200}, area.topLeft() + QPoint(10, 20), area.topLeft() + QPoint(10, 20)}, // inside: stays
        {{300, 200}, area.bottomRight(), area.bottomRight() + QPoint(1, 1) - QPoint(300, 200) - QPoint(frame.width(), frame.height())},
        {{area.width() + 50, 200}, area.topLeft() + QPoint(40, 20), area.topLeft() + QPoint(0, 20)}, // wider: its left edge
        {{300, 200}, area.topLeft() - QPoint(30, 30), area.topLeft()},
    };
    for (const auto &c : cases) {
        QDialog window;
        window.setFixedSize(c.size);
        window.move(c.at);
        keepOnScreen(&window);
        EXPECT_EQ(window.pos(), c.expected) << c.size.width() << "x" << c.size.height() << " at " << c.at.x() << ","
                                            << c.at.y();
    }
}

} // namespace
