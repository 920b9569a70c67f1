// The pictures of the main window's pages and its Next, Skip and Quit looks.
#include "Picture.h"
#include "ProductVersion.h"
#include "Style.h"

#include <QPainter>

namespace {

using Style::Face;

void drawStart(QPainter& p) {
    Style::drawButton(p, QRect(0, 0, 104, 23), QStringLiteral("Start  ▶"), true, 13);
}

// columns holds cell edges, so it needs one more entry than cells. With {10,130,390,538}, cell 1
// spans 130 to 390, and its text sits at x 138 and is 248 wide. Header cells are bold white; in
// body rows the first cell is bold slate and the rest are ink.
void drawTableRow(QPainter& p, int y, int height, const QStringList& cells, const QList<int>& columns,
                  bool header) {
    int x = columns.front();
    for (int i = 0; i < cells.size(); ++i) {
        const int width = columns.at(i + 1) - x;
        Style::drawText(p, QRect(x + 8, y, width - 12, height),
                        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, cells.at(i),
                        Style::font(header ? Face::Sans : Face::SansCondensed, 12, header || i == 0),
                        header ? Style::white : (i == 0 ? Style::slate : Style::ink));
        x = columns.at(i + 1);
    }
}

void drawProductList(QPainter& p) {
    const QList<int> columns{10, 130, 390, 538};
    const int headerHeight = 26;
    const int rowHeight = 62;
    // The table is 528 wide and 26 + 3·62 = 212 high from y 12, so its bottom row is 223.
    const QRect table(columns.front(), 12, columns.back() - columns.front(), headerHeight + 3 * rowHeight);
    Style::drawPanel(p, table, headerHeight, QString(), Style::white);
    drawTableRow(p, table.top(), headerHeight,
                 {QStringLiteral("Product"), QStringLiteral("What it does"), QStringLiteral("Runs on")},
                 columns, true);
    const QList<QStringList> rows{
        {QString::fromUtf8(appTitle),
         QStringLiteral(
             "Timed practice in Maths, Data Interpretation, Reasoning and Verbal, with flash cards and a "
             "maths poster"),
         QStringLiteral("Linux desktop (Debian 12 and later)")},
        {QStringLiteral("Wordvane"), QStringLiteral("A new word a day with meaning, usage and a quick quiz"),
         QStringLiteral("Cellphones")},
        {QStringLiteral("Numbrill"), QStringLiteral("Two-minute drills in mental arithmetic and squares"),
         QStringLiteral("Cellphones")},
    };
    // Each row starts 62 below the last, under the header. Odd rows get a light tint, and every
    // row gets a one-pixel rule along its top.
    for (int i = 0; i < rows.size(); ++i) {
        const int y = table.top() + headerHeight + i * rowHeight;
        if (i % 2 == 1) {
            p.fillRect(QRect(table.left() + 1, y, table.width() - 2, rowHeight), QColor(0xF3, 0xF4, 0xEC));
        }
        p.fillRect(QRect(table.left() + 1, y, table.width() - 2, 1), Style::line);
        drawTableRow(p, y, rowHeight, rows.at(i), columns, false);
    }
    // The note starts 10 below the table, at 233; being 56 high, it ends at 289, inside the
    // 292-pixel picture.
    Style::drawText(
        p, QRect(table.left(), table.bottom() + 10, table.width(), 56), Qt::AlignLeft | Qt::TextWordWrap,
        QStringLiteral("Wordvane and Numbrill carry sections of Quor-vex to your cellphone, so you can "
                       "practise on the way to the examination hall."),
        Style::font(Face::Serif, 13), Style::gold);
}

void drawHowToOrder(QPainter& p) {
    Style::drawTitleBar(p, QRect(0, 0, 466, 34), QStringLiteral("How to reach the Quor-vex team"), 15);
    const QFont label = Style::font(Face::Sans, 12, true);
    const QFont value = Style::font(Face::Sans, 12);
    Style::drawText(
        p, QRect(20, 46, 430, 60), Qt::AlignLeft | Qt::TextWordWrap,
        QStringLiteral("Quor-vex is made by a small team of teachers and programmers. Write to us "
                       "with questions, ideas for new modules, or a mistake you have found."),
        Style::font(Face::Serif, 13), Style::ink);
    const QList<QPair<QString, QString>> details{
        {QStringLiteral("Team"), QStringLiteral("Quor-vex Learning Team (an invented name)")},
        {QStringLiteral("Post"), QStringLiteral("12 Sample Lane, Exampleville 000000")},
        {QStringLiteral("E-mail"), QStringLiteral("hello@quorvex.example")},
        {QStringLiteral("Web"), QStringLiteral("www.quorvex.example")},
        {QStringLiteral("Phone"), QStringLiteral("+00 000 000 0000 (example only)")},
    };
    // Five rows 34 apart from y 120, each with a rule 25 below its top. The last rule falls at
    // 281, above the note panel at 300.
    int y = 120;
    for (const auto& [name, text] : details) {
        p.fillRect(QRect(20, y + 25, 426, 1), Style::line);
        Style::drawText(p, QRect(24, y, 80, 24), Qt::AlignLeft | Qt::AlignVCenter, name, label, Style::slate);
        Style::drawText(p, QRect(104, y, 340, 24), Qt::AlignLeft | Qt::AlignVCenter, text, value, Style::ink);
        y += 34;
    }
    const QRect note(20, 300, 426, 50);
    Style::drawPanel(p, note, 0, QString(), Style::panel);
    Style::drawText(
        p, note.adjusted(10, 4, -10, -4), Qt::AlignCenter | Qt::TextWordWrap,
        QStringLiteral("Every name, address and number on this page is invented for the program."),
        Style::font(Face::Sans, 11), Style::gold);
}

void drawSampleQuestion(QPainter& p) {
    Style::drawText(p, QRect(16, 12, 513, 30), Qt::AlignLeft | Qt::AlignVCenter,
                    QStringLiteral("Picture questions appear here"), Style::font(Face::Serif, 18, true),
                    Style::gold);
    Style::drawText(
        p, QRect(16, 50, 513, 60), Qt::AlignLeft | Qt::TextWordWrap,
        QStringLiteral("Charts, figure series and sentence puzzles are shown as pictures. Read the "
                       "picture, then choose A, B, C or D below."),
        Style::font(Face::Sans, 14), Style::ink);
    // Four 116-wide cells 130 apart, lettered A to D from QChar arithmetic on 'A'.
    for (int i = 0; i < 4; ++i) {
        const QRect cell(16 + i * 130, 130, 116, 150);
        Style::drawPanel(p, cell, 22, QStringLiteral("%1").arg(QChar(u'A' + i)), Style::white);
    }
}

// Copies the width, text and state into the closure, so the picture can be drawn after the
// arguments are gone. Every button is 21 high on paper.
Picture button(const char* name, int width, const QString& text, bool enabled) {
    return {QString::fromLatin1(name), Picture::Destination::Resources, QSize(width, 21), Style::paper,
            [=](QPainter& p) { Style::drawButton(p, QRect(0, 0, width, 21), text, enabled, 12); }};
}

// Skip's grey look lies under its enabled look, which is one row higher and always shown: the
// rows it leaves uncovered at the bottom (one, and a fraction more when the screen is scaled) stay
// the paper they lie on. A whole JPEG block of them, so no grey bleeds into them.
Picture skipDisabled() {
    constexpr int width = 46;
    // The grey button stops at row 16, a multiple of 8, so rows 16 to 20 below it are untouched
    // paper.
    constexpr int greyRows = 16;
    return {QStringLiteral("skip_disabled.jpg"), Picture::Destination::Resources, QSize(width, 21),
            Style::paper, [](QPainter& p) {
                Style::drawButton(p, QRect(0, 0, width, greyRows), QStringLiteral("Skip"), false, 11);
            }};
}

} // namespace

// Enabled Next, Skip and Quit are 116 wide; their disabled looks are 46 wide.
PictureList pagePictures() {
    using D = Picture::Destination;
    return {
        {"start.bmp", D::Resources, QSize(104, 23), Style::paper, drawStart},
        {"prodlist.bmp", D::Resources, QSize(548, 292), Style::paper, drawProductList},
        {"howtoorder.bmp", D::Resources, QSize(466, 364), Style::paper, drawHowToOrder},
        {"sample_question.jpg", D::Resources, QSize(605, 385), Style::paper, drawSampleQuestion},
        button("next.jpg", 116, QStringLiteral("Next question"), true),
        button("next_disabled.jpg", 46, QStringLiteral("Next"), false),
        button("skip.jpg", 116, QStringLiteral("Skip question"), true),
        skipDisabled(),
        button("quit.jpg", 116, QStringLiteral("Quit module"), true),
        button("quit_disabled.jpg", 46, QStringLiteral("Quit"), false),
    };
}
