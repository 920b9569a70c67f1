// The splash picture shown at start-up and the closing picture shown on leaving.
#include "Picture.h"
#include "ProductVersion.h"
#include "Style.h"

#include <QPainter>
#include <QPainterPath>

namespace {

using Style::Face;

// The light gold of the splash title and the list of examinations.
const QColor lightGold{0xF2, 0xE3, 0xAE};

// Paints the 400×256 splash: a dark gradient, three outline figures in the lower right, then the
// title, a rule, the tagline, the examinations, the subject chips and a loading line, all placed
// from the shown rect's corner.
void drawSplash(QPainter& p) {
    // The window shows the picture from (8, 8): keep everything inside that part.
    const QRect shown(8, 8, 391, 247);
    // The gradient runs down the picture's full 256 rows and fills all of it, margin included.
    QLinearGradient sky(0, 0, 0, 256);
    sky.setColorAt(0, QColor(0x3E, 0x3E, 0x78));
    sky.setColorAt(1, QColor(0x24, 0x24, 0x4C));
    p.fillRect(QRect(0, 0, 400, 256), sky);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x5A, 0x5A, 0x96), 2));
    p.setBrush(Qt::NoBrush);
    // The figures of the reasoning questions, small, in the free corner, as far from the shown
    // part's right edge as from its bottom.
    p.drawEllipse(QPointF(307, 228), 13, 13);
    p.drawRect(QRectF(329, 215, 26, 26));
    QPainterPath triangle;
    triangle.moveTo(372, 214);
    triangle.lineTo(385, 241);
    triangle.lineTo(359, 241);
    triangle.closeSubpath();
    p.drawPath(triangle);
    p.restore();
    Style::drawText(p, QRect(shown.left() + 18, shown.top() + 22, 300, 46), Qt::AlignLeft | Qt::AlignVCenter,
                    QString::fromUtf8(appTitle), Style::font(Face::Serif, 38, true), lightGold);
    // A 2-px gold rule under the title, 74 px down the shown part.
    p.fillRect(QRect(shown.left() + 20, shown.top() + 74, 190, 2), Style::gold);
    Style::drawText(p, QRect(shown.left() + 20, shown.top() + 84, 280, 44), Qt::AlignLeft | Qt::TextWordWrap,
                    QStringLiteral("Timed practice for competitive entrance examinations"),
                    Style::font(Face::Sans, 14), Style::white);
    Style::drawText(p, QRect(shown.left() + 20, shown.top() + 136, 290, 20), Qt::AlignLeft | Qt::AlignVCenter,
                    QStringLiteral("IIM-CAT · CET · XLRI · GRE · GMAT · SAT"),
                    Style::font(Face::Sans, 12, true), lightGold);
    const QStringList subjects{QStringLiteral("Maths"), QStringLiteral("Data Interpretation"),
                               QStringLiteral("Reasoning"), QStringLiteral("Verbal")};
    // The chips run left to right from 20 px in; each is as wide as its label in the bold 11-point
    // face plus 14 px, and the next begins 6 px after it. Nothing wraps, so the four labels must
    // fit in the shown width.
    int x = shown.left() + 20;
    for (const QString& subject : subjects) {
        const int width = QFontMetrics(Style::font(Face::Sans, 11, true)).horizontalAdvance(subject) + 14;
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QColor(0x77, 0x77, 0xAA));
        p.setBrush(Style::slate);
        // Half-pixel offsets put the 1-px outline on whole pixels; the text rect has the same
        // width, so the label centres in its chip.
        p.drawRoundedRect(QRectF(x + 0.5, shown.top() + 170.5, width, 20), 9, 9);
        p.restore();
        Style::drawText(p, QRect(x, shown.top() + 170, width, 21), Qt::AlignCenter, subject,
                        Style::font(Face::Sans, 11, true), Style::white);
        x += width + 6;
    }
    // The loading line starts 30 px above the shown part's last row.
    Style::drawText(p, QRect(shown.left() + 20, shown.bottom() - 30, 200, 20),
                    Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Loading your practice modules…"),
                    Style::font(Face::Sans, 11), QColor(0xC8, 0xC8, 0xE0));
}

// Paints the 393×454 closing picture: a 60-px title bar, a heading and lead-in, the tips as
// bulleted lines, then a rule and a farewell.
void drawEndScreen(QPainter& p) {
    Style::drawTitleBar(p, QRect(0, 0, 393, 60), QString::fromUtf8(appTitle), 26);
    Style::drawText(p, QRect(24, 80, 345, 34), Qt::AlignLeft | Qt::AlignVCenter,
                    QStringLiteral("Thank you for practising."), Style::font(Face::Serif, 20, true),
                    Style::gold);
    Style::drawText(p, QRect(24, 118, 345, 44), Qt::AlignLeft | Qt::TextWordWrap,
                    QStringLiteral("A few habits that pay off on the day of the examination:"),
                    Style::font(Face::Sans, 13), Style::ink);
    const QStringList tips{
        QStringLiteral("Read every question to its end before you answer."),
        QStringLiteral("Skip what stalls you: a skipped question costs no marks, a wrong answer does."),
        QStringLiteral("Guess only when you can rule out two options; wrong answers cost points."),
        QStringLiteral("Know your squares, cubes and inverses by heart."),
        QStringLiteral("Sleep well the night before."),
    };
    // Tips start at 168 and each takes 44 px, with room for two lines in its 40; the fifth fills
    // 344 to 384, just clear of the rule at 396, so a sixth would run over it.
    int y = 168;
    for (const QString& tip : tips) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Style::slate);
        // The bullet sits 10 px down, level with the tip's first line, to the left of text that
        // starts at 44.
        p.drawEllipse(QPointF(32, y + 10), 3.5, 3.5);
        p.restore();
        Style::drawText(p, QRect(44, y, 325, 40), Qt::AlignLeft | Qt::TextWordWrap, tip,
                        Style::font(Face::Sans, 13), Style::ink);
        y += 44;
    }
    p.fillRect(QRect(24, 396, 345, 1), Style::line);
    Style::drawText(p, QRect(24, 404, 345, 40), Qt::AlignCenter,
                    QStringLiteral("See you at the next session."), Style::font(Face::Serif, 15, true),
                    Style::slate);
}

} // namespace

// The splash's slate background is covered entirely by its gradient; the end screen's paper shows
// behind its text.
PictureList startAndEndPictures() {
    using D = Picture::Destination;
    return {
        {"splash.gif", D::Resources, QSize(400, 256), Style::slate, drawSplash},
        {"endscreen.bmp", D::Resources, QSize(393, 454), Style::paper, drawEndScreen},
    };
}
