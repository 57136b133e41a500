#pragma once
#include <QAbstractButton>

// The picture button of the module row and of the action buttons: a picture over a caption that
// wraps onto as many lines as it needs, on a light grey face.
class ImageButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit ImageButton(const QString &caption, const QIcon &picture, QWidget *parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool hovered_ = false;
};
