#include "church/OrganisationDatePicker.h"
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

// Every picker of the program, the church's organisation date among them, between two buttons.
class PickerInAFormTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        window = std::make_unique<QDialog>();
        before = new QPushButton(QStringLiteral("Antes"), window.get());
        if (GetParam() == "organisation date")
            picker = new OrganisationDatePicker(QStringLiteral("DTPData"), QString(), window.get());
        else
            picker = datePicker(QStringLiteral("DTPData"), QString(), window.get());
        after = new QPushButton(QStringLiteral("Depois"), window.get());
        auto *layout = new QVBoxLayout(window.get());
        layout->addWidget(before);
        layout->addWidget(picker);
        layout->addWidget(after);
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        picker->setDate(QDate(2025, 11, 20));
    }

    std::unique_ptr<QDialog> window;
    QPushButton *before = nullptr;
    QDateEdit *picker = nullptr;
    QPushButton *after = nullptr;
};

// Tab and Shift+Tab go along the form, whichever part of the date holds the caret; the date stays.
TEST_P(PickerInAFormTest, TabAndShiftTabLeaveThePicker)
{
    for (int part = 0; part < 3; ++part) {
        SCOPED_TRACE(part);
        before->setFocus();
        desktopKey(before, Qt::Key_Tab);
        ASSERT_TRUE(picker->hasFocus());
        picker->setCurrentSectionIndex(part);
        desktopKey(picker, Qt::Key_Tab);
        EXPECT_TRUE(after->hasFocus());
        desktopKey(after, Qt::Key_Backtab);
        ASSERT_TRUE(picker->hasFocus());
        picker->setCurrentSectionIndex(part);
        desktopKey(picker, Qt::Key_Backtab);
        EXPECT_TRUE(before->hasFocus());
        EXPECT_EQ(picker->date(), QDate(2025, 11, 20));
    }
}

// The arrows and the bar move between the parts, each reached whole; past either end they stay.
TEST_P(PickerInAFormTest, TheArrowsAndTheBarMoveBetweenTheParts)
{
    struct Case {
        const char *keys; // R Right, L Left, / the bar, digits typed
        const char *expected;
    };
    const Case cases[] = {
        {"R03", "2025-03-20"}, {"RR2024", "2024-11-20"}, {"RRL04", "2025-04-20"},
        {"L07", "2025-11-07"}, {"RRR2026", "2026-11-20"}, {"/03/2024", "2024-03-20"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.keys);
        picker->setDate(QDate(2025, 11, 20));
        picker->setFocus();
        picker->setSelectedSection(QDateTimeEdit::DaySection);
        for (const char *k = c.keys; *k; ++k) {
            if (*k == 'R')
                desktopKey(picker, Qt::Key_Right);
            else if (*k == 'L')
                desktopKey(picker, Qt::Key_Left);
            else if (*k == '/')
                desktopKeyEvent(picker, Qt::Key_Slash, QStringLiteral("/"), Qt::NoModifier);
            else
                desktopType(picker, QString(QChar(*k)));
        }
        desktopKey(picker, Qt::Key_Tab);
        EXPECT_EQ(picker->date().toString(Qt::ISODate).toStdString(), c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Pickers, PickerInAFormTest, ::testing::Values("date picker", "organisation date"),
                         [](const auto &info) { return info.param == "date picker" ? "DatePicker" : "OrganisationDate"; });
} // namespace
