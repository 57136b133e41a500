#include "common/TypedPick.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QTimer>

#include <utility>

namespace {

// Case and accents set aside: "Água" and "AGUA" read alike.
QString searchForm(const QString &text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString bare;
    bare.reserve(decomposed.size());
    for (QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            bare += c;
    return bare.toCaseFolded();
}

class TypedPick : public QObject {
public:
    // The list's view is made first: making it sends the list events that the filter would see.
    explicit TypedPick(QComboBox *list) : QObject(list), list_(list), view_(list->view())
    {
        list->installEventFilter(this);
        view_->installEventFilter(this);
        settled_.setSingleShot(true);
        connect(&settled_, &QTimer::timeout, this, &TypedPick::reportPick);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Each visit to the list, and each opening of it, starts a new text.
        if (event->type() == QEvent::FocusIn)
            typed_.invalidate();
        const bool inOpenList = watched == view_;
        if (!inOpenList && endsTheText(event))
            reportPick();
        if (event->type() != QEvent::KeyPress)
            return false;
        // What is typed into an editable list's own box is that box's text.
        if (!inOpenList && list_->isEditable())
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        const bool blank = key->key() == Qt::Key_Space;
        const bool continues = typed_.isValid() && !typed_.hasExpired(QApplication::keyboardInputInterval());
        // A blank that begins nothing keeps its own meaning in the closed list: it opens the list.
        if (blank && !continues && !inOpenList) {
            reportPick();
            return false;
        }
        const QString text = blank ? QStringLiteral(" ") : key->text();
        if (!blank && (text.isEmpty() || !text.at(0).isPrint()))
            return false;
        search_ = continues ? search_ + text : text;
        typed_.start();
        const int start = inOpenList ? view_->currentIndex().row() : list_->currentIndex();
        show(found(start), inOpenList);
        return true;
    }

private:
    // The first item whose text starts with what was typed. One letter typed again and again steps to
    // the next item that starts with it, round to the first.
    int found(int current) const
    {
        const QString wanted = searchForm(search_);
        const bool sameLetter = search_.count(search_.front()) == search_.size();
        const QString letter = wanted.left(1);
        const int count = list_->count();
        if (sameLetter && search_.size() > 1) {
            for (int step = 1; step <= count; ++step) {
                const int i = (qMax(current, 0) + step) % count;
                if (searchForm(list_->itemText(i)).startsWith(letter))
                    return i;
            }
            return -1;
        }
        for (int i = 0; i < count; ++i)
            if (searchForm(list_->itemText(i)).startsWith(wanted))
                return i;
        return -1;
    }

    // The typed text ends, and its pick is reported, when the list is left, clicked or given Enter, or
    // the keys that open it are pressed. Its opening then takes the focus away, which ends nothing more.
    bool endsTheText(const QEvent *event) const
    {
        switch (event->type()) {
        case QEvent::FocusOut:
            return static_cast<const QFocusEvent *>(event)->reason() != Qt::PopupFocusReason && !view_->isVisible();
        case QEvent::MouseButtonPress:
            return true;
        case QEvent::KeyPress: {
            const int key = static_cast<const QKeyEvent *>(event)->key();
            return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F4
                || (key == Qt::Key_Down && (static_cast<const QKeyEvent *>(event)->modifiers() & Qt::AltModifier));
        }
        default:
            return false;
        }
    }

    void show(int index, bool inOpenList)
    {
        if (inOpenList) {
            // The open list marks the item where the treasurer sees it; Enter or a click then picks it.
            // With no item marked, Enter picks nothing.
            if (index < 0) {
                view_->selectionModel()->clear();
                return;
            }
            const QModelIndex item = list_->model()->index(index, list_->modelColumn(), list_->rootModelIndex());
            view_->setCurrentIndex(item);
            view_->scrollTo(item);
            return;
        }
        if (index != list_->currentIndex()) {
            list_->setCurrentIndex(index);
            pending_ = index;
        }
        // The item found is picked once the treasurer has typed the whole text: a pick reported at each
        // letter runs the list's own step (which may move the focus or show a message) in the middle of
        // the word, and the letters after it land in another box.
        if (pending_ >= 0)
            settled_.start(QApplication::keyboardInputInterval());
        else
            settled_.stop();
    }

    // Reports the item found as the user's pick, as Qt's own search does, unless it is no longer the
    // list's item (another key or a click picked another one, and that pick was reported).
    void reportPick()
    {
        settled_.stop();
        const int index = std::exchange(pending_, -1);
        if (index >= 0 && index == list_->currentIndex())
            Q_EMIT list_->activated(index);
    }

    QComboBox *list_;
    QAbstractItemView *view_;
    QString search_;
    QElapsedTimer typed_;
    QTimer settled_;
    int pending_ = -1;
};

} // namespace

void findAsTyped(QComboBox *list)
{
    new TypedPick(list);
}
