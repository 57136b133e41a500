#include "common/ImageButton.h"

#include <QPainter>
#include <QPainterPath>

ImageButton::ImageButton(const QString &caption, const QIcon &picture, QWidget *parent) : QAbstractButton(parent)
{
    setText(caption);
    setIcon(picture);
    setIconSize(QSize(24, 24));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

QSize ImageButton::sizeHint() const
{
    return QSize(77, 69);
}

void ImageButton::enterEvent(QEnterEvent *event)
{
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void ImageButton::leaveEvent(QEvent *event)
{
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void ImageButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF face = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor background(240, 240, 240);
    if (isDown())
        background = QColor(210, 215, 225);
    else if (hovered_)
        background = QColor(225, 235, 250);
    QPainterPath path;
    path.addRoundedRect(face, 3, 3);
    p.fillPath(path, background);
    p.setPen(QPen(hasFocus() ? QColor(60, 100, 170) : QColor(160, 160, 160), 1));
    p.drawPath(path);

    const int pad = 3;
    int top = pad;
    if (!icon().isNull()) {
        const QSize s = iconSize();
        icon().paint(&p, QRect((width() - s.width()) / 2, top, s.width(), s.height()), Qt::AlignCenter,
                     isEnabled() ? QIcon::Normal : QIcon::Disabled);
        top += s.height() + 1;
    }
    p.setPen(isEnabled() ? Qt::black : Qt::gray);
    // The caption keeps its font unless it would not fit the face; then it is set smaller.
    const QRect area(pad, top, width() - 2 * pad, height() - top - pad);
    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    QFont f = font();
    while (f.pointSizeF() > 5.5) {
        const QRect needed = QFontMetrics(f).boundingRect(area, flags, text());
        if (needed.height() <= area.height() && needed.width() <= area.width())
            break;
        f.setPointSizeF(f.pointSizeF() - 0.25);
    }
    p.setFont(f);
    p.drawText(area, flags, text());
}
