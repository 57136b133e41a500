#include "common/BoxFocus.h"

#include <QApplication>
#include <QList>
#include <QWidget>

namespace {
// Every box followed. One focus change is seen once for all of them, so that the box being left
// runs its leave step before the box receiving the focus arrives, whichever of them was made first.
QList<BoxFocus *> &followed()
{
    static QList<BoxFocus *> boxes;
    return boxes;
}
} // namespace

BoxFocus::BoxFocus(QWidget *box, std::function<void()> arrive, std::function<void()> leave)
    : QObject(box), box_(box), type_(box->metaObject()), arrive_(std::move(arrive)), leave_(std::move(leave))
{
    static const QMetaObject::Connection watching =
        connect(qApp, &QApplication::focusChanged, qApp, [](QWidget *, QWidget *now) { focusMoved(now); });
    Q_UNUSED(watching);
    followed().append(this);
}

BoxFocus::~BoxFocus()
{
    followed().removeOne(this);
}

void BoxFocus::focusMoved(QWidget *now)
{
    // A leave step may open a message box, which changes the focus and takes boxes down.
    const QList<BoxFocus *> boxes = followed();
    for (BoxFocus *box : boxes)
        if (followed().contains(box))
            box->leaveFor(now);
    if (QApplication::focusWidget() != now)
        return; // the focus moved on during the leave steps, and that change made the arrivals
    for (BoxFocus *box : boxes)
        if (followed().contains(box) && box->box_ == now)
            box->arrive();
}

void BoxFocus::keyArrives()
{
    if (box_->window()->focusWidget() == box_)
        arrive();
}

void BoxFocus::arrive()
{
    if (inside_ || box_->metaObject() != type_)
        return;
    inside_ = true;
    arrive_();
}

void BoxFocus::leaveFor(QWidget *now)
{
    if (box_->metaObject() != type_ || now == box_ || !inside_)
        return;
    // No focus at all in a window still active: the focus was taken from the box, not from the window.
    const bool leaves = now ? now->window() == box_->window() : box_->window()->isActiveWindow();
    if (!leaves)
        return;
    inside_ = false;
    leave_();
}
