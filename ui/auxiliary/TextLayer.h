#pragma once

#include <QWidget>

#include <functional>

// A see-through layer that paints text over a picture and lets every click through to the click
// areas and the picture beneath it. What it shows is also its accessible name.
class TextLayer : public QWidget {
    Q_OBJECT

public:
    using Paint = std::function<void(QPainter&)>;

    // Covers the whole of `parent`, below the parent's other children.
    TextLayer(const QString& name, Paint paint, QWidget* parent);

    // Repaints, and names what is shown to screen readers and tests.
    void refresh(const QString& shown);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Paint paint_;
};
