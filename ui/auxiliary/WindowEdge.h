#pragma once

#include <QWidget>

// A thin dark line along a side window's rounded outline, drawn over everything in the window, so
// that the window stands apart from the main window behind it. It takes no clicks.
class WindowEdge : public QWidget {
    Q_OBJECT

public:
    // Gives `window` its edge, kept over the window's other children and at the window's size.
    static WindowEdge* addTo(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    explicit WindowEdge(QWidget* window);
};
