#include "MainWindowAhead.h"

#include "CompiledPicture.h"
#include "ControlKit.h"

#include <QImage>
#include <QPainter>

namespace {

// The faces and sizes of the main window's texts. A face's first use finds its file and opens it;
// each size then draws its glyphs once and keeps them for the window's first paint.
struct FontUse {
    const char* family;
    double points;
    bool bold;
};
constexpr FontUse fontUses[] = {{"Arial", 9.75, false},   {"Arial", 9.75, true},   {"Georgia", 9.75, true},
                                {"Verdana", 8.25, false}, {"Verdana", 9.75, true}, {"Verdana", 11.25, true},
                                {"Verdana", 15.75, false}};

void loadFonts() {
    const QString sample = QStringLiteral("The quick brown fox jumps over the lazy dog. 0123456789:?");
    QImage scratch(8, 8, QImage::Format_RGB32);
    QPainter painter(&scratch);
    for (const FontUse& use : fontUses) {
        painter.setFont(ControlKit::font(use.family, use.points, use.bold));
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
