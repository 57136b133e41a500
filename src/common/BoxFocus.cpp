#include "common/BoxFocus.h"

#include <QApplication>
#include <QWidget>

BoxFocus::BoxFocus(QWidget *box, std::function<void()> arrive, std::function<void()> leave)
    : QObject(box), box_(box), type_(box->metaObject()), arrive_(std::move(arrive)), leave_(std::move(leave))
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { follow(now); });
}

void BoxFocus::keyArrives()
{
    if (box_->window()->focusWidget() == box_)
        arrive();
}

void BoxFocus::arrive()
{
    if (inside_)
        return;
    inside_ = true;
    arrive_();
}

void BoxFocus::follow(QWidget *now)
{
    if (box_->metaObject() != type_)
        return;
    if (now == box_) {
        arrive();
        return;
    }
    if (!inside_)
        return;
    // No focus at all in a window still active: the focus was taken from the box, not from the window.
    const bool leaves = now ? now->window() == box_->window() : box_->window()->isActiveWindow();
    if (!leaves)
        return;
    inside_ = false;
    leave_();
}
