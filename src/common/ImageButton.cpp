/*
 * Draws a push button of its own: a rounded face coloured by pressed and hover state, an icon
 * above or left of the caption, and a word-wrapped caption shrunk until it fits. pictureArea
 * places the icon, captionArea takes the space left, captionFont measures the caption in that
 * area, and paintEvent combines them on each repaint.
 */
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
    // hovered_ changes only the face colour, so a repaint is asked for at once.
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

void ImageButton::setPictureSide(PictureSide side)
{
    side_ = side;
    update();
}

namespace {
constexpr int Pad = 3;
constexpr int CaptionFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
}

QRect ImageButton::pictureArea() const
{
    if (icon().isNull())
        return QRect(Pad, Pad, 0, 0);
    const QSize s = iconSize();
    if (side_ == PictureSide::Left)
        return QRect(QPoint(Pad, (height() - s.height()) / 2), s);
    return QRect(QPoint((width() - s.width()) / 2, Pad), s);
}

QRect ImageButton::captionArea() const
{
    const QRect picture = pictureArea();
    if (side_ == PictureSide::Left) {
        // right() is the last pixel column, so an icon at x 3 of width 24 puts the caption at 26 +
        // 1 + 3 = 30.
        const int left = picture.width() > 0 ? picture.right() + 1 + Pad : Pad;
        return QRect(left, Pad, width() - left - Pad, height() - 2 * Pad);
    }
    // An icon from y 3 of height 24 ends at 26, so the caption starts at 28.
    const int top = picture.height() > 0 ? picture.bottom() + 2 : Pad;
    return QRect(Pad, top, width() - 2 * Pad, height() - top - Pad);
}

QFont ImageButton::captionFont() const
{
    const QRect area = captionArea();
    QFont f = font();
    // Shrinks a quarter point at a time; once at 5.5 points it stops, even if the text still
    // overflows.
    while (f.pointSizeF() > 5.5) {
        const QRect needed = QFontMetrics(f).boundingRect(area, CaptionFlags, text());
        if (needed.height() <= area.height() && needed.width() <= area.width())
            break;
        f.setPointSizeF(f.pointSizeF() - 0.25);
    }
    return f;
}

int ImageButton::heightForWholeCaption() const
{
    const QRect area = captionArea();
    const QRect needed = QFontMetrics(font()).boundingRect(QRect(0, 0, area.width(), QWIDGETSIZE_MAX), CaptionFlags,
                                                           text());
    // The face height that would hold the whole caption in the unshrunk font at the current width.
    return height() - area.height() + needed.height();
}

void ImageButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in on each side puts the one-pixel outline on pixel centres, keeping it sharp
    // under antialiasing.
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

    if (!icon().isNull())
        icon().paint(&p, pictureArea(), Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
    p.setPen(isEnabled() ? Qt::black : Qt::gray);
    const QRect area = captionArea();
    const QFont f = captionFont();
    p.setFont(f);
    // Beside the picture, a caption of fewer lines than the face holds stands in the middle of its height.
    const QRect needed = QFontMetrics(f).boundingRect(area, CaptionFlags, text());
    const int shift = side_ == PictureSide::Left ? qMax(0, (area.height() - needed.height()) / 2) : 0;
    p.drawText(area.adjusted(0, shift, 0, 0), CaptionFlags, text());
}
