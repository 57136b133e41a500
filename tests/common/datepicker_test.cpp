#include "common/WindowWidgets.h"
#include "support/DesktopKeys.h"

#include <QApplication>
#include <QDateEdit>
#include <QCalendarWidget>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {
// Types as the X11 desktop does: every character with its text, '/' under its own key code.
void typeDate(QDateEdit *picker, const QString &keys)
{
    for (QChar c : keys) {
        if (c == u'/')
            desktopKeyEvent(picker, Qt::Key_Slash, QStringLiteral("/"), Qt::NoModifier);
        else
            desktopType(picker, QString(c));
    }
}

class DatePickerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<QDialog>();
        other = new QPushButton(QStringLiteral("OK"), window.get());
        picker = datePicker(QStringLiteral("DTPData"), QString(), window.get());
        picker->setFixedWidth(140);
        auto *layout = new QVBoxLayout(window.get());
        layout->addWidget(other);
        layout->addWidget(picker);
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // Leaves the picker on 20/11/2025 with the focus elsewhere, then reaches it.
    void reach(const std::string &how)
    {
        picker->setDate(QDate(2025, 11, 20));
        other->setFocus();
        const int middle = picker->height() / 2;
        if (how == "Tab")
            desktopKey(other, Qt::Key_Tab);
        else if (how == "click on the day")
            QTest::mouseClick(picker->findChild<QLineEdit *>(), Qt::LeftButton, {}, QPoint(4, middle));
        else if (how == "click on the year")
            QTest::mouseClick(picker->findChild<QLineEdit *>(), Qt::LeftButton, {}, QPoint(70, middle));
        else
            picker->setFocus();
        ASSERT_TRUE(picker->hasFocus());
    }

    std::unique_ptr<QDialog> window;
    QPushButton *other = nullptr;
    QDateEdit *picker = nullptr;
};

// However the picker is reached, a date typed whole, with or without its bars, is the date taken;
// a year out of the sane range is not, and the date stays what it was.
TEST_F(DatePickerTest, ADateTypedWholeIsTakenWhereverTheCaretStands)
{
    struct Case {
        const char *typed;
        const char *expected; // a year out of range is refused, and the year stays 2025
    };
    const Case cases[] = {
        {"15012026", "2026-01-15"},
        {"15/01/2026", "2026-01-15"},
        {"01/1/2026", "2026-01-01"},
        {"5/1/2026", "2026-01-05"},
        {"15011202", "2025"},
        {"15/01/0202", "2025"},
        {"31122101", "2025"},
    };
    for (const char *how : {"Tab", "click on the day", "click on the year", "code"}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(how) + ", " + c.typed);
            reach(how);
            typeDate(picker, QString::fromLatin1(c.typed));
            desktopKey(picker, Qt::Key_Tab);
            const QString taken = picker->date().toString(Qt::ISODate);
            EXPECT_EQ(taken.left(int(strlen(c.expected))).toStdString(), c.expected);
        }
    }
}

TEST_F(DatePickerTest, TheCalendarOffersOnlyTheSaneYears)
{
    picker->setDate(QDate(1202, 1, 15));
    EXPECT_EQ(picker->date(), QDate(1800, 1, 1));
    EXPECT_EQ(picker->calendarWidget()->minimumDate(), QDate(1800, 1, 1));
    EXPECT_EQ(picker->calendarWidget()->maximumDate(), QDate(2100, 12, 31));
}
} // namespace
