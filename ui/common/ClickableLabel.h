#pragma once

#include <QLabel>

// Where a click reaches `control`, in its window's coordinates: the middle of the largest piece of it
// inside the window's outline. Nothing lies there but the control (or its own children) when a click
// can reach it.
QPoint clickPointInWindow(const QWidget* control);
bool clickReaches(const QWidget* control);

// A label or image that acts as a button: hot spots over the skin, the Next/Skip/Quit images,
// the start control and the "Click here" link. It keeps every press and release it gets, so a
// click never reaches the control or window beneath it. Given a focus policy, it shows a frame while
// it has the focus, and Space or Enter press it.
class ClickableLabel : public QLabel {
    Q_OBJECT

public:
    explicit ClickableLabel(QWidget* parent = nullptr);

    // Shown, enabled and not covered: a click would reach it.
    bool reachable() const;

signals:
    // A left press and release both on this label while it is enabled.
    void clicked();
    void mouseMoved();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool pressed_ = false;
};
