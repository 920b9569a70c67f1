#pragma once

// Helpers shared by the tests of the flash-card and poster windows.

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QRegion>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "ImageFiles.h"
#include "WindowShape.h"

namespace SideWindowTesting {

// A left click at the middle of the part of `control` that its window shows (its outline cuts
// some away), sent to the window the way the platform sends it.
inline void click(QWidget* control) {
    QWidget* window = control->window();
    QRegion shown(QRect(control->mapTo(window, QPoint()), control->size()));
    if (!window->mask().isEmpty()) {
        shown &= window->mask();
    }
    QVERIFY2(!shown.isEmpty(), qPrintable(control->objectName() + " lies outside the window's outline"));
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, shown.boundingRect().center());
}

// Drags `window` with the left button from `grip` (in the window) by `step`, and checks that it
// followed the pointer, or that it stayed where it was.
inline void verifyDrag(QWidget* window, QPoint grip, QPoint step, bool moves) {
    const QPoint before = window->pos();
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, grip);
    QTest::mouseMove(window->windowHandle(), grip + step);
    // Where the window has followed the pointer, the pointer lies over the same spot of it again.
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, moves ? grip : grip + step);
    if (moves) {
        QTRY_COMPARE(window->pos(), before + step);
    } else {
        QCoreApplication::processEvents();
        QCOMPARE(window->pos(), before);
    }
}

// Closes every modal dialog that opens while it lives and tells the class name and modality of the
// last one, so that a click that prints does not leave the print dialog open (or block on it).
class ModalDialogCatcher {
public:
    ModalDialogCatcher() {
        QObject::connect(&poll_, &QTimer::timeout, [this] { closeModal(); });
        poll_.start(10);
    }
    // Empty when no dialog opened.
    QString seen() {
        QCoreApplication::processEvents();
        closeModal();
        return seen_;
    }
    Qt::WindowModality modality() const { return modality_; }

private:
    void closeModal() {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            seen_ = QString::fromLatin1(modal->metaObject()->className());
            modality_ = modal->windowModality();
            modal->close();
        }
    }

    QTimer poll_;
    QString seen_;
    Qt::WindowModality modality_ = Qt::NonModal;
};

// Writes a plain picture of one colour, so that each file is told apart by its pixels.
inline void writePicture(const QDir& folder, const QString& name, QSize size, QColor colour,
                         const char* format) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY(image.save(folder.filePath(name), format));
}

// The picture a label shows, as an image to compare by pixels.
inline QImage shownPicture(const QLabel* box) {
    return box->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

inline QImage asImage(const QPixmap& picture) {
    return picture.toImage().convertToFormat(QImage::Format_RGB32);
}

// How many windows of the kind exist.
template <typename Window> int windowsOf() {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        count += qobject_cast<Window*>(widget) != nullptr ? 1 : 0;
    }
    return count;
}

// Lets a closed window's deferred deletion happen.
inline void processDeletions() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A side window as Open leaves it: shown, modeless, without an owner or a system frame, deleted
// when closed, of its fixed size with the rounded outline, and named in the task bar.
inline void verifyOpenedWindow(const QWidget* window, const QString& title, QSize size) {
    QVERIFY(window->isVisible());
    QVERIFY(window->isWindow());
    QCOMPARE(window->parentWidget(), nullptr);
    QVERIFY(!window->isModal());
    QVERIFY(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(window->windowTitle(), title);
    QCOMPARE(window->size(), size);
    QCOMPARE(window->mask(), roundedOutlineRegion(size.width(), size.height()));
}

// What the tests of one kind of side window share: a folder of test pictures for the Images
// folder, opening the window over it, and finding its controls.
template <typename Form> class SideWindowFixture {
protected:
    Form* open() {
        ImageFiles::setImagesFolder(images_.path());
        Form::Open();
        Form* window = Form::current();
        Q_ASSERT(window != nullptr);
        return window;
    }

    // Closes what a test left open and goes back to the test pictures.
    void closeAll() {
        if (Form* window = Form::current()) {
            window->close();
        }
        processDeletions();
        ImageFiles::setImagesFolder(images_.path());
    }

    template <typename T = QWidget> T* control(const QString& name) {
        T* found = Form::current()->template findChild<T*>(name);
        Q_ASSERT(found != nullptr);
        return found;
    }

    QDir images() const { return QDir(images_.path()); }

private:
    QTemporaryDir images_;
};

} // namespace SideWindowTesting
