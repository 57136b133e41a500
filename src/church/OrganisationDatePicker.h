#pragma once
#include "common/WindowWidgets.h"

// The organisation date, which a row of an older database may lack. Empty shows empty and stays
// empty until the user sets a date: by typing it, by the arrows (which start from today) or by
// the calendar (which then opens on the current month).
class OrganisationDatePicker : public DatePicker {
public:
    OrganisationDatePicker(const QString &name, const QString &tip, QWidget *parent);
    // An invalid date empties the picker.
    void setOptionalDate(const QDate &date);
    QDate optionalDate() const; // invalid while empty
    void stepBy(int steps) override;

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    bool isEmpty() const { return date() == minimumDate(); }
    void startFromToday();
    void showTodaysMonthWhenEmpty();
};
