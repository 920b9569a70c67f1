#include "ControlKit.h"

#include "CompiledPicture.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <utility>

namespace {

// Reads a picture box's picture when the box is first shown, then goes: the boxes of pages the user
// may never open would otherwise hold their decoded pictures for the whole run.
class PictureOnFirstShow : public QObject {
public:
    PictureOnFirstShow(QLabel* box, QString resource, QSize size)
        : QObject(box), resource_(std::move(resource)), size_(size) {
        box->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Shown on screen, not only to its parent: a box on a page not yet opened waits for the page.
        if (event->type() == QEvent::Show) {
            auto* box = static_cast<QLabel*>(watched);
            box->removeEventFilter(this);
            ControlKit::showPicture(box, compiledPicture(resource_, size_));
            deleteLater();
        }
        return false;
    }

private:
    QString resource_;
    QSize size_;
};

} // namespace

namespace ControlKit {

QFont font(const char* family, double points, bool bold) {
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

void setBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    widget->setPalette(palette);
    // Buttons fill with their button colour, a grey, unless told to fill with the window's.
    widget->setBackgroundRole(QPalette::Window);
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

QLabel* textLabel(QWidget* parent, const Layout::Control& control, const char* text, const QFont& labelFont,
                  Qt::Alignment alignment) {
    auto* label = place<QLabel>(parent, control);
    label->setTextFormat(Qt::PlainText);
    label->setText(QString::fromUtf8(text));
    label->setFont(labelFont);
    label->setWordWrap(true);
    label->setAlignment(alignment | Qt::AlignTop);
    return label;
}

void showPicture(QLabel* label, const QPixmap& pixmap) {
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setPixmap(pixmap);
}

QLabel* pictureBox(QWidget* parent, const Layout::Control& control, const QString& resource, QSize size) {
    auto* box = place<QLabel>(parent, control);
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    box->setLineWidth(2);
    box->setAutoFillBackground(true); // the desktop's window colour around the picture
    box->hide();
    new PictureOnFirstShow(box, resource, size); // owned by the box
    return box;
}

QFrame* frame(QWidget* parent, const Layout::Control& control, const QColor& back, bool border) {
    auto* f = place<QFrame>(parent, control);
    f->setFrameStyle(border ? QFrame::Box | QFrame::Sunken : QFrame::NoFrame);
    setBackground(f, back);
    return f;
}

} // namespace ControlKit
