#include "common/TypedPick.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QKeyEvent>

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
    explicit TypedPick(QComboBox *list) : QObject(list), list_(list)
    {
        list->installEventFilter(this);
        list->view()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Each visit to the list, and each opening of it, starts a new text.
        if (event->type() == QEvent::FocusIn)
            typed_.invalidate();
        if (event->type() != QEvent::KeyPress)
            return false;
        const bool inOpenList = watched == list_->view();
        // What is typed into an editable list's own box is that box's text.
        if (!inOpenList && list_->isEditable())
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        const bool blank = key->key() == Qt::Key_Space;
        const bool continues = typed_.isValid() && !typed_.hasExpired(QApplication::keyboardInputInterval());
        // A blank that begins nothing keeps its own meaning in the closed list: it opens the list.
        if (blank && !continues && !inOpenList)
            return false;
        const QString text = blank ? QStringLiteral(" ") : key->text();
        if (!blank && (text.isEmpty() || !text.at(0).isPrint()))
            return false;
        search_ = continues ? search_ + text : text;
        typed_.start();
        const int start = inOpenList ? list_->view()->currentIndex().row() : list_->currentIndex();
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

    void show(int index, bool inOpenList)
    {
        if (inOpenList) {
            // The open list marks the item where the treasurer sees it; Enter or a click then picks it.
            // With no item marked, Enter picks nothing.
            QAbstractItemView *view = list_->view();
            if (index < 0) {
                view->selectionModel()->clear();
                return;
            }
            const QModelIndex item = list_->model()->index(index, list_->modelColumn(), list_->rootModelIndex());
            view->setCurrentIndex(item);
            view->scrollTo(item);
            return;
        }
        if (index == list_->currentIndex())
            return;
        list_->setCurrentIndex(index);
        // The item found is picked, as Qt's own search picks it.
        if (index >= 0)
            Q_EMIT list_->activated(index);
    }

    QComboBox *list_;
    QString search_;
    QElapsedTimer typed_;
};

} // namespace

void findAsTyped(QComboBox *list)
{
    new TypedPick(list);
}
