/*
 * Reads ahead the main window's compiled pictures and its fonts so that the splash time covers
 * their loading. The skin is read ahead as indexed pixels, the control pictures in their default
 * format, and the fonts last.
 */
#include "MainWindowAhead.h"

#include "CompiledPicture.h"
#include "ControlKit.h"
#include "FormQnControls.h"

#include <QImage>
#include <QPainter>

namespace {

// Drawing a sample with each listed font makes each font load from its file now rather than at the
// main window's first paint.
void loadFonts() {
    const QString sample = QStringLiteral("The quick brown fox jumps over the lazy dog. 0123456789:?");
    // The image is only scratch: what lands in its eight by eight pixels is never used, only the
    // drawing matters.
    QImage scratch(8, 8, QImage::Format_RGB32);
    QPainter painter(&scratch);
    for (const ControlKit::FontUse& use : FormQnFonts::all) {
        painter.setFont(ControlKit::font(use));
        painter.drawText(0, scratch.height(), sample);
    }
}

} // namespace

void readMainWindowAhead() {
    // The skin is kept with its palette, a byte a pixel, as the main window keeps it.
    readCompiledPictureAhead(QStringLiteral(":/pictures/skin.bmp"), QImage::Format_Indexed8);
    for (const char* name : {"start.bmp", "sample_question.jpg", "quit.jpg", "quit_disabled.jpg", "skip.jpg",
                             "skip_disabled.jpg", "next.jpg", "next_disabled.jpg"}) {
        readCompiledPictureAhead(QStringLiteral(":/pictures/") + QString::fromLatin1(name));
    }
    loadFonts();
}
