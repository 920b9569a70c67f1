#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

// A frameless top-level window that draws its own face: its skin painted under its controls, moved
// by a drag on the caption bar its skin draws, and centred on its screen when first shown. Its outline
// and its minimise and close hot spots are its own controls' affair.
class SkinnedWindow : public QWidget {
    Q_OBJECT

public:
    explicit SkinnedWindow(QWidget* parent = nullptr);

protected:
    // The picture drawn at the window's top left, under every control.
    void setSkin(QImage skin) { skin_ = std::move(skin); }
    // A left press on these rows that no control takes drags the window: a press on the window's
    // face, or on a picture of it that passes presses on.
    void setCaptionBar(int top, int bottom);

    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage skin_;
    int captionTop_ = 0;
    int captionBottom_ = 0;
    bool centred_ = false;
    bool dragging_ = false; // moved by the window itself where the platform cannot move it
    QPoint dragOffset_;
};
