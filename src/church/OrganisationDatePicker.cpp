#include "church/OrganisationDatePicker.h"
#include "common/Platform.h"

#include <QCalendarWidget>
#include <QKeyEvent>

OrganisationDatePicker::OrganisationDatePicker(const QString &name, const QString &tip, QWidget *parent)
    : DatePicker(name, tip, parent)
{
    // The earliest date stands for "no date" and shows empty.
    setSpecialValueText(QStringLiteral(" "));
}

void OrganisationDatePicker::setOptionalDate(const QDate &date)
{
    setDate(date.isValid() ? date : minimumDate());
}

QDate OrganisationDatePicker::optionalDate() const
{
    return isEmpty() ? QDate() : date();
}

void OrganisationDatePicker::startFromToday()
{
    setDate(platform().now().date());
    setSelectedSection(DaySection);
}

void OrganisationDatePicker::stepBy(int steps)
{
    if (isEmpty()) {
        startFromToday();
        return;
    }
    QDateEdit::stepBy(steps);
}

QAbstractSpinBox::StepEnabled OrganisationDatePicker::stepEnabled() const
{
    return isEmpty() ? StepUpEnabled | StepDownEnabled : QDateEdit::stepEnabled();
}

void OrganisationDatePicker::keyPressEvent(QKeyEvent *event)
{
    // A digit typed into the empty picker begins the day of a date the user is typing.
    if (isEmpty() && event->key() >= Qt::Key_0 && event->key() <= Qt::Key_9)
        startFromToday();
    QDateEdit::keyPressEvent(event);
    showTodaysMonthWhenEmpty();
}

void OrganisationDatePicker::mousePressEvent(QMouseEvent *event)
{
    QDateEdit::mousePressEvent(event);
    showTodaysMonthWhenEmpty();
}

// The calendar just opened on an empty picker would show the year 100.
void OrganisationDatePicker::showTodaysMonthWhenEmpty()
{
    QCalendarWidget *calendar = calendarWidget();
    if (isEmpty() && calendar->isVisible()) {
        const QDate today = platform().now().date();
        calendar->setCurrentPage(today.year(), today.month());
    }
}

