/*
 * Builds the controls and windows that the module windows share: fixed-size windows sized from
 * twips and kept open on Escape by a filter child, date pickers whose typing a filter child
 * steers, lists that find as typed, and button, option and layout helpers. The placing helpers add
 * the title bar and borders to a window's size before centring it or clamping it in its screen's
 * free area.
 */
#include "common/WindowWidgets.h"

#include "common/ImageButton.h"
#include "common/Twips.h"
#include "common/TypedPick.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHash>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>

QFont windowFont(double points, bool bold)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void makeBold(QWidget *widget, double pointSize)
{
    QFont font = widget->font();
    font.setBold(true);
    // Zero, the default, or any negative size keeps the widget's own point size.
    if (pointSize > 0)
        font.setPointSizeF(pointSize);
    widget->setFont(font);
}

QLabel *boldLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    makeBold(label);
    return label;
}

namespace {
// Eats the Escape that reaches the window itself, before the dialog's own reaction closes it.
class EscapeKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only an Escape aimed at the window itself gets here, including one that a focused child
        // left unhandled and passed up.
        if (watched == parent() && event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            // Accepted and eaten, so QDialog's own key handling never runs reject() for it.
            event->accept();
            return true;
        }
        return false;
    }
};

// A date is typed whole, day first: the first digit after the picker is reached (by Tab, a click or
// the calendar) begins the day, wherever the caret stands. Otherwise a digit typed with the caret in a
// full section is refused, or lands in the year and makes a date such as 15/01/1202.
// Tab belongs to the form (DatePicker), so the parts are reached with the arrows and the bar.
class DayFirstTyping : public QObject {
public:
    explicit DayFirstTyping(QDateEdit *picker) : QObject(picker), picker_(picker)
    {
        // Watching both the picker and its inner text box lets the filter see what reaches either
        // of them.
        picker->installEventFilter(this);
        if (auto *box = picker->findChild<QLineEdit *>())
            box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::MouseButtonPress:
            arrived_ = true;
            break;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent *>(event)->key();
            // Pressing Shift, Control or Alt alone leaves the state untouched, so it does not use
            // up the arrival before the first digit.
            if (key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt)
                break;
            const bool digit = key >= Qt::Key_0 && key <= Qt::Key_9;
            if (arrived_ && digit)
                picker_->setSelectedSection(QDateTimeEdit::DaySection);
            arrived_ = false;
            // This is true when the last key was a digit and the picker now stands in another
            // part, so it moved on by itself. After "15" it stands in the month, and "/" must not
            // skip the month too; after a lone "1" still in the day, "/" selects the month.
            const bool movedOn = lastKeyWasDigit_ && picker_->currentSectionIndex() != sectionOfLastDigit_;
            lastKeyWasDigit_ = digit;
            // Read before the widget handles the key, so this is the part the key is about to go
            // into.
            sectionOfLastDigit_ = picker_->currentSectionIndex();
            // The bar moves on to the next part, unless two digits have just moved on by themselves.
            if (key == Qt::Key_Slash) {
                if (!movedOn)
                    selectPart(picker_->currentSectionIndex() + 1);
                return true;
            }
            if (key == Qt::Key_Left || key == Qt::Key_Right) {
                // The arrows select whole parts instead of moving the caret one character, and
                // they are eaten.
                selectPart(picker_->currentSectionIndex() + (key == Qt::Key_Left ? -1 : 1));
                return true;
            }
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    // The whole part, so that the digits typed next replace it; past the first or last part the
    // selection stays where it is.
    void selectPart(int index)
    {
        if (index >= 0 && index < picker_->sectionCount())
            picker_->setSelectedSection(picker_->sectionAt(index));
    }

    QDateEdit *picker_;
    bool arrived_ = false;
    bool lastKeyWasDigit_ = false;
    int sectionOfLastDigit_ = 0;
};
} // namespace

void makeFixedWindow(QDialog *window, const QString &name, const QString &caption, QSize sizeTwips,
                     Qt::WindowType kind)
{
    window->setObjectName(name);
    window->setWindowTitle(caption);
    window->setWindowFlags(kind | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // For example, 9000 x 6000 twips give (9000+7)/15 = 600 by (6000+7)/15 = 400 pixels; anything
    // past 1358 x 690 is cut to that.
    window->setFixedSize(QSize(twips(sizeTwips.width()), twips(sizeTwips.height())).boundedTo(LargestWindowArea));
    keepOpenOnEscape(window);
}

void keepOpenOnEscape(QDialog *window)
{
    // A direct EscapeKeeper child means the filter is already in place (makeFixedWindow installs
    // one), so a second call adds none.
    if (window->findChild<EscapeKeeper *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    // The keeper is the window's child and is deleted with it.
    window->installEventFilter(new EscapeKeeper(window));
}

void disconnectChildren(QWidget *window)
{
    // Removes every connection from each descendant, however deep, to the window as receiver;
    // connections from the window to its children stay.
    for (QObject *child : window->findChildren<QObject *>())
        child->disconnect(window);
}

namespace {
const QScreen *screenOf(const QWidget *window)
{
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}
} // namespace

QSize windowRoom(const QWidget *window)
{
    const QScreen *screen = screenOf(window);
    if (!screen)
        return LargestWindowArea;
    // For example, a free area of 1920 x 1040 leaves 1912 x 1002.
    return screen->availableGeometry().size() - QSize(2 * WindowBorder, TitleBarHeight + 2 * WindowBorder);
}

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = screenOf(window);
    if (!screen)
        return;
    // The window's position is that of its frame, which holds the title bar and the borders.
    const QRect area = screen->availableGeometry();
    const QSize outer = window->size() + QSize(2 * WindowBorder, TitleBarHeight + 2 * WindowBorder);
    // For example, in a free area of 1366 x 728 at the origin, an 800 x 600 window (808 x 638 with
    // its frame) goes to (279, 45). A window wider or taller than the area goes to the area's left
    // or top edge instead.
    window->move(area.left() + qMax(0, (area.width() - outer.width()) / 2),
                 area.top() + qMax(0, (area.height() - outer.height()) / 2));
}

void keepOnScreen(QWidget *window)
{
    const QScreen *screen = screenOf(window);
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize outer = window->size() + QSize(2 * WindowBorder, TitleBarHeight + 2 * WindowBorder);
    const int x = qMax(area.left(), qMin(window->x(), area.left() + area.width() - outer.width()));
    // Each coordinate is held between the area's start and the last place the frame still fits,
    // and the start wins when the frame is larger. For example, an 800-wide window at x = 700 in a
    // 1366-wide area moves to 558.
    const int y = qMax(area.top(), qMin(window->y(), area.top() + area.height() - outer.height()));
    if (QPoint(x, y) != window->pos())
        window->move(x, y);
}

DatePicker::DatePicker(const QString &name, const QString &tip, QWidget *parent) : QDateEdit(parent)
{
    setObjectName(name);
    setToolTip(tip);
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setCalendarPopup(true);
    setDateRange(EarliestPickedDate, LatestPickedDate);
    new DayFirstTyping(this);
}

// Qt's picker spends Tab and Shift+Tab on its own parts; the form's order is what a treasurer tabs along.
bool DatePicker::focusNextPrevChild(bool next)
{
    return QWidget::focusNextPrevChild(next);
}

QDateEdit *datePicker(const QString &name, const QString &tip, QWidget *parent)
{
    return new DatePicker(name, tip, parent);
}

QComboBox *editableList(const QString &name, const QString &tip, QWidget *parent)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(name);
    list->setToolTip(tip);
    list->setEditable(true);
    // NoInsert keeps Enter from adding the typed text to the items, and with no completer nothing
    // fills a name in.
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setCompleter(nullptr);
    // Must follow setEditable(true): only then does the list have the box whose connection is cut.
    reportOnlyPicks(list);
    findAsTyped(list);
    return list;
}

QComboBox *pickOnlyList(const QString &name, const QString &tip, QWidget *parent)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(name);
    list->setToolTip(tip);
    findAsTyped(list);
    return list;
}

// Removes every connection from the box's editingFinished to the list; a list that is not editable
// has no box, so nothing changes for it.
void reportOnlyPicks(QComboBox *list)
{
    // The list's own step on the box's editingFinished is what picks the item matching the text.
    if (QLineEdit *box = list->lineEdit())
        QObject::disconnect(box, &QLineEdit::editingFinished, list, nullptr);
}

void fillList(QComboBox *list, const QStringList &texts, const QVariantList &keys)
{
    // Both blockers keep the clearing, adding and resetting from emitting the list's or its box's
    // change signals.
    const QSignalBlocker blocker(list);
    const QSignalBlocker boxBlocker(list->lineEdit());
    list->clear();
    for (qsizetype i = 0; i < texts.size(); ++i)
        list->addItem(texts[i], keys.value(i));
    // Adding to an empty list makes its first item current, so the pick is reset to none here.
    list->setCurrentIndex(-1);
    if (list->isEditable())
        list->clearEditText();
}

QStringList columnTexts(const Rows &rows, const QString &column)
{
    QStringList texts;
    texts.reserve(rows.size());
    for (const Row &row : rows)
        texts << row.text(column);
    return texts;
}

QIcon standardPicture(const QWidget *widget, QStyle::StandardPixmap picture)
{
    // Keyed by style and picture, since widgets of different styles draw different pictures;
    // entries stay for the whole run.
    static QHash<std::pair<const QStyle *, int>, QIcon> pictures;
    const std::pair<const QStyle *, int> key(widget->style(), picture);
    auto found = pictures.constFind(key);
    if (found == pictures.cend())
        found = pictures.insert(key, widget->style()->standardIcon(picture));
    return *found;
}

ImageButton *pictureButton(const ButtonTexts &texts, QStyle::StandardPixmap picture, QSize faceTwips, QWidget *parent)
{
    auto *button = new ImageButton(texts.caption, standardPicture(parent, picture), parent);
    button->setObjectName(texts.name);
    button->setToolTip(texts.tip);
    // For example, a 1200 x 900 twip face is (1200+7)/15 = 80 by (900+7)/15 = 60 pixels.
    button->setFixedSize(twips(faceTwips.width()), twips(faceTwips.height()));
    return button;
}

QHBoxLayout *centredRow(std::initializer_list<QWidget *> widgets)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    for (QWidget *widget : widgets)
        row->addWidget(widget);
    row->addStretch();
    return row;
}

void addLabelledField(QGridLayout *grid, int row, int column, QWidget *label, QWidget *field, int span)
{
    grid->addWidget(label, row, column);
    grid->addWidget(field, row, column + 1, 1, span);
}

QFrame *panelFrame(const QString &name, QWidget *parent)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::StyledPanel);
    return panel;
}

QComboBox *hiddenList(const QString &name, QWidget *parent)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(name);
    list->setEditable(true);
    list->hide();
    return list;
}

QLineEdit *hiddenBox(const QString &name, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->hide();
    return box;
}

QRadioButton *optionButton(const QString &name, const QString &caption, QWidget *parent)
{
    auto *option = new QRadioButton(caption, parent);
    option->setObjectName(name);
    return option;
}

QButtonGroup *exclusiveGroup(std::initializer_list<QAbstractButton *> options, QObject *owner)
{
    auto *group = new QButtonGroup(owner);
    for (QAbstractButton *option : options)
        group->addButton(option);
    return group;
}

void clearOptions(QButtonGroup *group)
{
    group->setExclusive(false);
    for (QAbstractButton *option : group->buttons())
        option->setChecked(false);
    group->setExclusive(true);
}

DebitCreditPair debitCreditPair(const QString &debitName, const QString &creditName, QWidget *parent)
{
    DebitCreditPair pair;
    pair.debit = optionButton(debitName, QStringLiteral("Débito"), parent);
    pair.credit = optionButton(creditName, QStringLiteral("Crédito"), parent);
    // The group is owned by `parent`; the row layout has no parent until the caller adds it to a
    // layout.
    pair.group = exclusiveGroup({pair.debit, pair.credit}, parent);
    pair.row = new QHBoxLayout;
    pair.row->addWidget(pair.debit);
    pair.row->addWidget(pair.credit);
    pair.row->addStretch();
    return pair;
}
