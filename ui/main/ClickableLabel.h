#pragma once

#include <QLabel>

// A label or image that acts as a button: hot spots over the skin, the Next/Skip/Quit images,
// the start control and the "Click here" link. It keeps every press and release it gets, so a
// click never reaches the control or window beneath it.
class ClickableLabel : public QLabel {
    Q_OBJECT

public:
    explicit ClickableLabel(QWidget* parent = nullptr);

signals:
    // A left press and release both on this label while it is enabled.
    void clicked();
    void mouseMoved();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};
