#pragma once

#include <QWidget>

// A coloured frame drawn around a part of a picture to point the user at it. It takes no clicks.
class HighlightFrame : public QWidget {
    Q_OBJECT

public:
    explicit HighlightFrame(QWidget* parent);

    // Frames `area` (in the parent's coordinates) with the frame drawn just outside it, and shows it.
    void frame(const QRect& area);

    // The part of the parent that is framed, as given to frame().
    QRect framedArea() const { return framedArea_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect framedArea_;
};
