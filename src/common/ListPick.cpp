#include "common/ListPick.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace {

// Marks the time the list's box takes to handle its being left.
class LeavingWatch : public QObject {
public:
    explicit LeavingWatch(QObject *parent) : QObject(parent) {}
    bool leaving() const { return leaving_; }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::FocusOut || static_cast<QFocusEvent *>(event)->reason() == Qt::PopupFocusReason)
            return false;
        const QScopedValueRollback mark(leaving_, true);
        watched->event(event);
        return true;
    }

private:
    bool leaving_ = false;
};

} // namespace

void onListPick(QComboBox *list, const std::function<void(int index)> &pick)
{
    // The list hands its focus events to its box, so either may be the one left.
    LeavingWatch *watch = nullptr;
    if (QLineEdit *box = list->lineEdit()) {
        watch = new LeavingWatch(list);
        box->installEventFilter(watch);
        list->installEventFilter(watch);
    }
    QObject::connect(list, qOverload<int>(&QComboBox::activated), list, [watch, pick](int index) {
        if (!watch || !watch->leaving())
            pick(index);
    });
}
