#pragma once
// Whether the treasurer is in a box, followed by who really holds the focus: the box's arrival step
// runs when it becomes the focus widget, its leave step when another control of its window does, and
// the box being left always runs its leave step before the box receiving the focus arrives. The
// focus going to a message box, a popup or another window and coming back is neither. The focus can
// move on while the window is away (behind a message box) without the box being told: that leaving
// is seen when the window comes back, so the box never goes on believing it holds the focus.
#include <QObject>

#include <functional>

class QWidget;

class BoxFocus : public QObject {
public:
    BoxFocus(QWidget *box, std::function<void()> arrive, std::function<void()> leave);
    ~BoxFocus() override;

    bool inside() const { return inside_; }
    // Keys can reach the box the focus was given to behind a message box before its window comes
    // back: they arrive in it first.
    void keyArrives();

private:
    static void focusMoved(QWidget *now);
    void leaveFor(QWidget *now);
    void arrive();

    QWidget *box_;
    // The box's own type: once it is being taken down it is only a widget, and nothing is followed.
    const QMetaObject *type_;
    std::function<void()> arrive_;
    std::function<void()> leave_;
    bool inside_ = false; // arrived and not yet left
};
