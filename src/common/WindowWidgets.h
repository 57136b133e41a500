#pragma once
// The controls and steps that the module windows build alike, so that each window states only
// its own names, captions, tips and sizes.
#include "db/Row.h"

#include <QDate>
#include <QDateEdit>
#include <QFont>
#include <QIcon>
#include <QSize>
#include <QStringList>
#include <QStyle>
#include <QVariantList>

#include <initializer_list>

class ImageButton;
class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QDialog;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

// What the desktop adds around a window: a title bar above and a border on every side.
inline constexpr int TitleBarHeight = 30;
inline constexpr int WindowBorder = 4;
// The most a window may take on the smallest screen the program is made for: 1366x768 less a
// 40-pixel taskbar, less its title bar and borders.
inline constexpr QSize LargestWindowArea(1366 - 2 * WindowBorder, 768 - 40 - TitleBarHeight - 2 * WindowBorder);
// The room of a window on its screen: the screen's free area less the title bar and borders.
QSize windowRoom(const QWidget *window);

// The face the windows are drawn in, at its size in points (8.25 in most windows).
QFont windowFont(double points = 8.25, bool bold = false);
// The widget's own font in bold, and at `pointSize` when one is given.
void makeBold(QWidget *widget, double pointSize = 0);
QLabel *boldLabel(const QString &text, QWidget *parent);

// A fixed-size window without minimise and maximise buttons: its object name, caption and size
// in twips, never more than LargestWindowArea. `kind` Qt::Tool keeps it out of the task bar.
// Escape does not close it (keepOpenOnEscape).
void makeFixedWindow(QDialog *window, const QString &name, const QString &caption, QSize sizeTwips,
                     Qt::WindowType kind = Qt::Dialog);

// A module window closes only by its own buttons and the title bar: Escape, which closes a dialog
// and loses what was typed, reaches nothing but the window's own Escape keys (a panel's cancel
// button that carries the key as its shortcut).
void keepOpenOnEscape(QDialog *window);

// For a window's destructor: closing the window moves the focus while its controls are being
// destroyed, and a list or box that reports that late change must not reach the half-destroyed window.
void disconnectChildren(QWidget *window);

// Puts the window, with its title bar and borders, in the middle of its screen's free area.
void centreOnScreen(QWidget *window);
// Moves a window that has grown past its screen's free area (title bar and borders included) back
// inside it, as far as its size allows.
void keepOnScreen(QWidget *window);

// The days a date picker takes. A church's organisation may go back to the 1800s; a year outside
// these is a slip of the keys, which must not become the date of an entry or an opening balance.
inline const QDate EarliestPickedDate{1800, 1, 1};
inline const QDate LatestPickedDate{2100, 12, 31};

// A day picker showing "dd/MM/yyyy" with a calendar that drops down. A date is typed whole, day
// first ("15012026" or "15/01/2026"), however the picker was reached. Tab and Shift+Tab leave it;
// the Left and Right arrows and "/" move between its day, month and year.
class DatePicker : public QDateEdit {
public:
    DatePicker(const QString &name, const QString &tip, QWidget *parent);

protected:
    bool focusNextPrevChild(bool next) override;
};
QDateEdit *datePicker(const QString &name, const QString &tip, QWidget *parent);

// An editable list that keeps what is typed out of its items and completes nothing: a name typed
// is taken as typed, never completed to a registered one, and never reported as a pick. Its open list
// finds what is typed there as every pick-only list does (findAsTyped).
QComboBox *editableList(const QString &name, const QString &tip, QWidget *parent);
// A drop-down list whose items are only picked, never typed: what is typed finds an item (findAsTyped).
QComboBox *pickOnlyList(const QString &name, const QString &tip, QWidget *parent);
// An editable list's `activated` ("click") then means only that the user picked an item from the
// list (mouse, or the arrow keys). Qt also reports it when the box loses the focus or Enter is
// pressed while its text matches an item, so that passing through a month box would pick its month.
void reportOnlyPicks(QComboBox *list);

// Replaces a list's items (with `keys`, when given, as the items' data) and leaves it with nothing
// picked and an empty text. The list reports none of this as a change.
void fillList(QComboBox *list, const QStringList &texts, const QVariantList &keys = {});
// The texts of one column of the rows read, in their order: the items of a list.
QStringList columnTexts(const Rows &rows, const QString &column);

// A button's object name, caption and tip.
struct ButtonTexts {
    QString name;
    QString caption;
    QString tip;
};

// The buttons that most windows carry, named, captioned and explained alike.
namespace StandardButtons {
inline const ButtonTexts Limpa{QStringLiteral("Limpa"), QStringLiteral("Limpar"), QStringLiteral("Limpa os campos")};
inline const ButtonTexts Cadastra{QStringLiteral("Cadastra"), QStringLiteral("Cadastrar"),
                                  QStringLiteral("Efetua o Cadastramento")};
inline const ButtonTexts Altera{QStringLiteral("Altera"), QStringLiteral("Alterar"),
                                QStringLiteral("Efetua a Alteração")};
inline const ButtonTexts Exclui{QStringLiteral("Exclui"), QStringLiteral("Excluir"),
                                QStringLiteral("Deleta o Registro")};
inline const ButtonTexts Imprimir{QStringLiteral("Imprimir"), QStringLiteral("Imprimir"), QString()};
} // namespace StandardButtons

// The picture button of the windows' button rows: the picture over the caption, on a face of the
// given size in twips, taking the focus when clicked.
ImageButton *pictureButton(const ButtonTexts &texts, QStyle::StandardPixmap picture, QSize faceTwips, QWidget *parent);
// The style's picture, decoded once a run: the style reads every size of it from its images at each
// call, which a window of twenty buttons pays at every opening.
QIcon standardPicture(const QWidget *widget, QStyle::StandardPixmap picture);

// The buttons side by side in the middle of their row.
QHBoxLayout *centredRow(std::initializer_list<QWidget *> widgets);

// A label and its field in a grid row: the label at `column`, the field after it over `span` columns.
void addLabelledField(QGridLayout *grid, int row, int column, QWidget *label, QWidget *field, int span = 1);

// The framed panel that holds a window's entry boxes and buttons.
QFrame *panelFrame(const QString &name, QWidget *parent);

// A key kept out of sight: the hidden list and the hidden box where a window keeps the row picked.
QComboBox *hiddenList(const QString &name, QWidget *parent);
QLineEdit *hiddenBox(const QString &name, QWidget *parent);

// An option button, and the exclusive group of a set of them.
QRadioButton *optionButton(const QString &name, const QString &caption, QWidget *parent);
QButtonGroup *exclusiveGroup(std::initializer_list<QAbstractButton *> options, QObject *owner);
// Unticks every option of an exclusive group (which cannot be left all clear while exclusive).
void clearOptions(QButtonGroup *group);

// The two exclusive options "Débito" and "Crédito", side by side in `row` with the room left after them.
struct DebitCreditPair {
    QRadioButton *debit = nullptr;
    QRadioButton *credit = nullptr;
    QButtonGroup *group = nullptr;
    QHBoxLayout *row = nullptr;
};
DebitCreditPair debitCreditPair(const QString &debitName, const QString &creditName, QWidget *parent);
