#pragma once

#include "StackingOrder.h"

#include <QWidget>

class QFont;
class QLabel;
class QSize;
class QString;
namespace Layout {
struct Control;
}

// One page of the start frame. It fills the frame and draws nothing of its own, so the frame's
// colour and border show around its controls; its texts are gold.
class StartPage : public QWidget {
    Q_OBJECT

public:
    StartPage(QWidget* pages, const Layout::Control& place);

protected:
    // A text of the page, placed as the layout gives it.
    QLabel* addText(const Layout::Control& control, const char* text, const QFont& font,
                    Qt::Alignment alignment = Qt::AlignLeft);
    // A picture box of the compiled picture `resource`, read when the page first shows.
    QLabel* addPictureBox(const Layout::Control& control, const QString& resource, QSize size);
    // A picture box, a button or any other control with a window of its own: stacked above the texts.
    void addControl(QWidget* control) { order_.window(control); }
    // Stacks what the page holds, again after each addition: where two overlap, the one added first
    // lies on top.
    void stackControls() const { order_.apply(); }

private:
    StackingOrder order_;
};
