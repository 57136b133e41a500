#pragma once
#include <QAbstractButton>

// The picture button of the module row and of the action buttons: a picture over a caption that
// wraps onto as many lines as it needs, on a light grey face. A face wider than it is high may
// put the picture at the caption's left instead.
class ImageButton : public QAbstractButton {
    Q_OBJECT
public:
    enum class PictureSide { Above, Left };

    explicit ImageButton(const QString &caption, const QIcon &picture, QWidget *parent = nullptr);
    QSize sizeHint() const override;

    void setPictureSide(PictureSide side);
    // The part of the face that the caption takes.
    QRect captionArea() const;
    // The caption's font: the button's own, unless the caption would not fit its area; then smaller.
    QFont captionFont() const;
    // The face's height at which the caption shows whole in the button's own font, at today's width.
    int heightForWholeCaption() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QRect pictureArea() const;

    PictureSide side_ = PictureSide::Above;
    bool hovered_ = false;
};
