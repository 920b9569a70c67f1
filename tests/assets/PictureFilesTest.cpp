// The drawn pictures as the program finds them: in the Images folder beside it and among its
// compiled resources, each in its format and size, with buttons where the windows click.
#include "DoubleSizeName.h"
#include "PosterLayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtEndian>
#include <QtTest>

#include <cstdlib>
#include <functional>

namespace {

QString imagesFile(const QString& name) {
    return QCoreApplication::applicationDirPath() + "/Images/" + name;
}
QString resource(const QString& name) {
    return ":/pictures/" + name;
}

// The windows' layouts are in twips, 15 to a pixel.
QRect twips(int left, int top, int width, int height) {
    auto px = [](int t) { return (t + 7) / 15; };
    return {px(left), px(top), px(width), px(height)};
}

QRect toRect(const PosterLayout::Rect& r) {
    return {r.x, r.y, r.width, r.height};
}

bool isGold(QRgb c) {
    return qRed(c) >= 0x68 && qRed(c) <= 0xC0 && qGreen(c) >= 0x48 && qGreen(c) <= 0x9A && qBlue(c) < 0x48 &&
           qRed(c) > qGreen(c) + 0x12;
}
bool isSlate(QRgb c) {
    return qBlue(c) > qRed(c) + 0x20 && qBlue(c) >= 0x58 && qRed(c) < 0x60;
}
bool isCloseRed(QRgb c) {
    return qRed(c) > 0x88 && qGreen(c) < 0x70 && qBlue(c) < 0x70;
}

// The share of the pixels of `rect` that pass `test`.
double share(const QImage& image, const QRect& rect, const std::function<bool(QRgb)>& test) {
    int hits = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            hits += test(image.pixel(x, y)) ? 1 : 0;
        }
    }
    return double(hits) / (rect.width() * rect.height());
}

// The question pictures the bank names, Medium's ("DIQn1.jpg"), Simple's ("DIQnS1.jpg") and
// Complex's ("DIQnC1.jpg"); the module 12 pictures end in ".JPG".
QStringList questionPictureNames() {
    QStringList names;
    for (const char* level : {"", "S", "C"}) {
        for (const char* pattern : {"DIQn%s%d.jpg", "VSQn%s%d.JPG", "Qn%s%d.jpg", "Analogy%s%d.gif",
                                    "Fill%s%d.gif", "Error%s%d.gif", "Jumbled%s%d.gif"}) {
            for (int slot : {1, 2}) {
                names.append(QString::asprintf(pattern, level, slot));
            }
        }
    }
    return names;
}

QImage load(const QString& path) {
    QImage image(path);
    if (image.isNull()) {
        qWarning("cannot read %s", qPrintable(path));
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

class PictureFilesTest : public QObject {
    Q_OBJECT

private slots:
    void fileHasItsFormatAndSize_data();
    void fileHasItsFormatAndSize();
    void questionPictureKeepsToTheCornerTheFrameShows_data();
    void questionPictureKeepsToTheCornerTheFrameShows();
    void buttonsLieExactlyWhereTheWindowsClick_data();
    void buttonsLieExactlyWhereTheWindowsClick();
    void closeBoxesShowInTheRowsTheOutlineLeaves_data();
    void closeBoxesShowInTheRowsTheOutlineLeaves();
    void skinHeadingsShowAboveTheirControls_data();
    void skinHeadingsShowAboveTheirControls();
    void posterSectionsFitTheVisibleViewScreen();
    void everyUserCanReadTheImagesFolder();
    void greySkipShowsNothingBelowTheEnabledSkip();
    void splashFiguresKeepClearOfTheShownEdges();
    void everyPictureIsCompiledInAtTwiceItsSize_data();
    void everyPictureIsCompiledInAtTwiceItsSize();
};

void PictureFilesTest::fileHasItsFormatAndSize_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    const QSize question(605, 385);
    const QSize gifQuestion(545, 310);
    const struct {
        const char* name;
        bool inImages;
        const char* format;
        QSize size;
    } rows[] = {
        {"tick.gif", true, "gif", {16, 16}},
        {"question.gif", true, "gif", {16, 16}},
        {"bigtick.gif", true, "gif", {16, 16}},
        {"right.jpg", true, "jpeg", {25, 25}},
        {"wrong.jpg", true, "jpeg", {25, 25}},
        {"notattempted.JPG", true, "jpeg", {25, 25}},
        {"hyperlink.ico", true, "ico", {32, 32}},
        {"FlashButtonShow.JPG", true, "jpeg", {398, 267}},
        {"FlashButtonHide.JPG", true, "jpeg", {398, 267}},
        {"PrintPoster.bmp", true, "bmp", {391, 477}},
        {"PrintPosterView.bmp", true, "bmp", {391, 477}},
        {"skin.bmp", false, "bmp", {810, 590}},
        {"start.bmp", false, "bmp", {104, 23}},
        {"prodlist.bmp", false, "bmp", {548, 292}},
        {"howtoorder.bmp", false, "bmp", {466, 364}},
        {"sample_question.jpg", false, "jpeg", question},
        {"next.jpg", false, "jpeg", {116, 21}},
        {"next_disabled.jpg", false, "jpeg", {46, 21}},
        {"skip.jpg", false, "jpeg", {116, 21}},
        {"skip_disabled.jpg", false, "jpeg", {46, 21}},
        {"quit.jpg", false, "jpeg", {116, 21}},
        {"quit_disabled.jpg", false, "jpeg", {46, 21}},
        {"splash.gif", false, "gif", {400, 256}},
        {"endscreen.bmp", false, "bmp", {393, 454}},
        {"flash_title.bmp", false, "bmp", {400, 24}},
        {"flash_first.jpg", false, "jpeg", {398, 288}},
        {"flash_card.jpg", false, "jpeg", {398, 267}},
        {"poster.bmp", false, "bmp", {391, 477}},
    };
    for (const auto& row : rows) {
        const QString name = QString::fromLatin1(row.name);
        QTest::addRow("%s", row.name)
            << (row.inImages ? imagesFile(name) : resource(name)) << QByteArray(row.format) << row.size;
    }
    for (const QString& name : questionPictureNames()) {
        const bool gif = name.endsWith(QLatin1String(".gif"));
        QTest::addRow("%s", qPrintable(name))
            << imagesFile(name) << QByteArray(gif ? "gif" : "jpeg") << (gif ? gifQuestion : question);
    }
}

void PictureFilesTest::fileHasItsFormatAndSize() {
    QFETCH(QString, path);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.size() > 32);
    if (format == "gif") {
        QVERIFY(bytes.startsWith("GIF89a"));
    } else if (format == "jpeg") {
        QVERIFY(bytes.startsWith(QByteArray::fromHex("FFD8FF")));
    } else if (format == "bmp") {
        QVERIFY(bytes.startsWith("BM"));
        QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + 28), quint16(24));
        QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 2), quint32(bytes.size()));
    } else if (format == "ico") {
        QVERIFY(bytes.startsWith(QByteArray::fromHex("00000100")));
        QVERIFY(qFromLittleEndian<quint16>(bytes.constData() + 4) >= 1);
    }
    QImageReader reader(path);
    QCOMPARE(reader.format(), format);
    QCOMPARE(reader.size(), size);
    QVERIFY2(!reader.read().isNull(), qPrintable(reader.errorString()));
}

void PictureFilesTest::questionPictureKeepsToTheCornerTheFrameShows_data() {
    QTest::addColumn<QString>("name");
    for (const QString& name : questionPictureNames()) {
        QTest::addRow("%s", qPrintable(name)) << name;
    }
}

// The picture frame cuts a picture off at about 551 × 313 pixels: nothing may lie beyond the corner,
// nor run into its edges, where text would look cut off.
void PictureFilesTest::questionPictureKeepsToTheCornerTheFrameShows() {
    QFETCH(QString, name);
    const QImage image = load(imagesFile(name));
    const QRect corner(0, 0, 545, 310);
    auto plain = [](QRgb c) { return qRed(c) >= 0xF0 && qGreen(c) >= 0xF0 && qBlue(c) >= 0xF0; };
    const int margin = 3;
    QCOMPARE(
        share(image,
              QRect(corner.right() + 1 - margin, 0, image.width() - corner.width() + margin, image.height()),
              plain),
        1.0);
    QCOMPARE(share(image,
                   QRect(0, corner.bottom() + 1 - margin, corner.width(),
                         image.height() - corner.height() + margin),
                   plain),
             1.0);
    QVERIFY(share(image, corner, plain) < 0.99); // and the corner holds the question
}

void PictureFilesTest::buttonsLieExactlyWhereTheWindowsClick_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<bool>("button");
    const QString skin = resource("skin.bmp");
    QTest::addRow("skin High Scores") << skin << twips(6120, 8520, 1455, 255) << true;
    QTest::addRow("skin Help") << skin << twips(8040, 8520, 1575, 255) << true;
    QTest::addRow("skin Exit") << skin << twips(9960, 8400, 1455, 375) << true;
    const QString first = resource("flash_first.jpg");
    QTest::addRow("flash Show Cards") << first << twips(240, 3240, 1695, 375) << true;
    QTest::addRow("flash Print Cards") << first << twips(2160, 3240, 1695, 375) << true;
    QTest::addRow("flash Remove All") << first << twips(3960, 3240, 1815, 375) << true;
    QTest::addRow("flash Show Only Remembered, a tick box") << first << twips(480, 1080, 2775, 255) << false;
    QTest::addRow("flash Remembered") << first << twips(480, 2520, 1455, 255) << true;
    for (const QString& card :
         {resource("flash_card.jpg"), imagesFile("FlashButtonShow.JPG"), imagesFile("FlashButtonHide.JPG")}) {
        const QString face = card.section('/', -1);
        QTest::addRow("%s Show", qPrintable(face)) << card << twips(1440, 3360, 975, 255) << true;
        QTest::addRow("%s Previous", qPrintable(face)) << card << twips(240, 3360, 975, 255) << true;
        QTest::addRow("%s Next", qPrintable(face)) << card << twips(2640, 3360, 1095, 255) << true;
        QTest::addRow("%s Add", qPrintable(face)) << card << twips(3840, 3360, 1815, 255) << true;
    }
    for (const QString& poster : {resource("poster.bmp"), imagesFile("PrintPoster.bmp")}) {
        const QString screen = poster.section('/', -1);
        for (const QRect& area :
             {twips(3600, 1080, 1680, 315), twips(720, 2400, 1215, 375), twips(720, 3600, 1815, 375),
              twips(2880, 5160, 1335, 375), twips(360, 6120, 1455, 375), twips(2160, 6120, 1455, 375),
              twips(3960, 6120, 1455, 375)}) {
            QTest::addRow("%s at %d,%d", qPrintable(screen), area.x(), area.y()) << poster << area << true;
        }
    }
    const QString view = imagesFile("PrintPosterView.bmp");
    QTest::addRow("view Print") << view << twips(1200, 6480, 1455, 375) << true;
    QTest::addRow("view Back") << view << twips(3480, 6480, 1455, 375) << true;
}

void PictureFilesTest::buttonsLieExactlyWhereTheWindowsClick() {
    QFETCH(QString, path);
    QFETCH(QRect, area);
    QFETCH(bool, button);
    const double gold = share(load(path), area, isGold);
    if (button) {
        QVERIFY2(gold > 0.4, qPrintable(QString::number(gold)));
    } else {
        QVERIFY2(gold < 0.02, qPrintable(QString::number(gold)));
    }
}

void PictureFilesTest::closeBoxesShowInTheRowsTheOutlineLeaves_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QRect>("box");
    // The main window's close hot spot, inside the outline.
    QTest::addRow("main window") << resource("skin.bmp") << twips(11640, 360, 240, 240);
    // The flash-card pages lie at (2, 24) in their window; the box spans window rows 22 to 37.
    QTest::addRow("flash opening page") << resource("flash_first.jpg") << QRect(374, 0, 17, 14);
    QTest::addRow("flash card") << resource("flash_card.jpg") << QRect(374, 0, 17, 14);
    QTest::addRow("flash title strip") << resource("flash_title.bmp") << QRect(378, 22, 13, 2);
    QTest::addRow("poster") << resource("poster.bmp") << toRect(PosterLayout::closeBox);
    QTest::addRow("poster view") << imagesFile("PrintPosterView.bmp") << toRect(PosterLayout::closeBox);
}

void PictureFilesTest::closeBoxesShowInTheRowsTheOutlineLeaves() {
    QFETCH(QString, path);
    QFETCH(QRect, box);
    QVERIFY(share(load(path), box, isCloseRed) > 0.3);
}

void PictureFilesTest::skinHeadingsShowAboveTheirControls_data() {
    QTest::addColumn<QRect>("control");
    QTest::addRow("Select Module") << twips(120, 1040, 3240, 2715);
    QTest::addRow("Select Difficulty Level") << twips(120, 4320, 3135, 375);
    QTest::addRow("Options") << twips(120, 6000, 3255, 255);
    QTest::addRow("Hint") << twips(120, 7170, 3220, 1095);
    QTest::addRow("Your Answer") << twips(4560, 1635, 4 * 480 + 375, 375);
    QTest::addRow("Your Score") << twips(8400, 1680, 735, 255);
    QTest::addRow("Time Left") << twips(10680, 1680, 855, 255);
}

// A heading band lies just above each control, where the control cannot hide it.
void PictureFilesTest::skinHeadingsShowAboveTheirControls() {
    QFETCH(QRect, control);
    const QRect band(control.left(), control.top() - 16, control.width(), 8);
    QVERIFY(share(load(resource("skin.bmp")), band, isSlate) > 0.5);
}

void PictureFilesTest::posterSectionsFitTheVisibleViewScreen() {
    const QRect visible(3, 22, 386, 455); // the picture's part inside the window's outline
    const QRect buttons(0, twips(0, 6480, 0, 0).y(), 391, 25);
    const QImage view = load(imagesFile("PrintPosterView.bmp"));
    const QRect sections[] = {toRect(PosterLayout::textBox), toRect(PosterLayout::percentage),
                              toRect(PosterLayout::inverses), toRect(PosterLayout::cheatSheet)};
    for (const QRect& s : sections) {
        QVERIFY(visible.contains(s));
        QVERIFY(!s.intersects(buttons));
        QVERIFY(!s.intersects(toRect(PosterLayout::closeBox)));
        for (const QRect& other : sections) {
            QVERIFY(&s == &other || !s.intersects(other));
        }
        // Each section is drawn there: its heading band runs along its top.
        QVERIFY(share(view, QRect(s.left() + 2, s.top() + 3, s.width() - 4, 10), isSlate) > 0.5);
    }
}

// The built program may be run by another user than the one who built it; an unreadable file would
// show them a placeholder.
void PictureFilesTest::everyUserCanReadTheImagesFolder() {
    const QFileInfoList files =
        QDir(QCoreApplication::applicationDirPath() + "/Images").entryInfoList(QDir::Files | QDir::Hidden);
    QVERIFY(!files.isEmpty());
    const QFile::Permissions everyone = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    QStringList unreadable;
    for (const QFileInfo& file : files) {
        if ((file.permissions() & everyone) != everyone) {
            unreadable << QStringLiteral("%1 (%2)").arg(file.fileName()).arg(int(file.permissions()), 0, 16);
        }
    }
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral(", "))));
}

// The grey Skip lies one row lower than the enabled Skip, which always covers it: the rows below the
// enabled look's last one (and that row too, which a scaled screen may leave half uncovered) are the
// paper they lie on, or a grey sliver would show under the button.
void PictureFilesTest::greySkipShowsNothingBelowTheEnabledSkip() {
    const QRect enabled = twips(6600, 7790, 1740, 315);
    const QRect grey = twips(7080, 7800, 690, 315);
    const QImage image = load(resource("skip_disabled.jpg"));
    const QRect uncovered(0, enabled.bottom() - grey.top(), image.width(),
                          grey.bottom() - enabled.bottom() + 1);
    auto paper = [](QRgb c) {
        return std::abs(qRed(c) - 0xF5) <= 3 && std::abs(qGreen(c) - 0xF4) <= 3 &&
               std::abs(qBlue(c) - 0xEB) <= 3;
    };
    QCOMPARE(share(image, uncovered, paper), 1.0);
}

// The splash window shows its picture from (8, 8), 391 × 247 pixels; the figures in its corner keep as
// far from the right edge of that part as from its bottom, rather than run into the edge.
void PictureFilesTest::splashFiguresKeepClearOfTheShownEdges() {
    const QImage splash = load(resource("splash.gif"));
    const QRect shown(8, 8, 391, 247);
    auto sky = [](QRgb c) { return qBlue(c) <= 0x7A; }; // the figures are drawn brighter
    QCOMPARE(share(splash, QRect(shown.right() - 9, shown.top(), 10, shown.height()), sky), 1.0);
    QCOMPARE(share(splash, QRect(shown.left(), shown.bottom() - 9, shown.width(), 10), sky), 1.0);
}

// For screens of two device pixels to a pixel: each picture of the Images folder and each compiled
// one has a twin of exactly twice its size that shows the same picture, not a corner of it.
void PictureFilesTest::everyPictureIsCompiledInAtTwiceItsSize_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("twin");
    const QFileInfoList files =
        QDir(QCoreApplication::applicationDirPath() + "/Images").entryInfoList(QDir::Files | QDir::Hidden);
    QVERIFY(files.size() >= 50);
    for (const QFileInfo& file : files) {
        QTest::addRow("Images/%s", qPrintable(file.fileName()))
            << file.filePath() << resource("Images/" + doubleSizeName(file.fileName()));
    }
    const QFileInfoList compiled = QDir(":/pictures").entryInfoList(QDir::Files);
    QVERIFY(compiled.size() >= 30);
    for (const QFileInfo& file : compiled) {
        // The window icon is the desktop icon's 64-pixel size, which has its larger sizes of its own.
        if (!file.fileName().contains("@2x") && file.fileName() != "quorvex.png") {
            QTest::addRow("%s", qPrintable(file.fileName()))
                << file.filePath() << doubleSizeName(file.filePath());
        }
    }
}

void PictureFilesTest::everyPictureIsCompiledInAtTwiceItsSize() {
    QFETCH(QString, path);
    QFETCH(QString, twin);
    // Premultiplied, so that the colour hidden under a see-through pixel makes no difference.
    const QImage picture = QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage larger = QImage(twin).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QVERIFY(!picture.isNull());
    QVERIFY2(!larger.isNull(), qPrintable(twin));
    QCOMPARE(larger.size(), picture.size() * 2);
    // Halved, it is the same picture give or take its edges' smoothing and the JPEG's losses.
    const QImage halved = larger.scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    qint64 difference = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb a = picture.pixel(x, y);
            const QRgb b = halved.pixel(x, y);
            difference += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b)) +
                          qAbs(qAlpha(a) - qAlpha(b));
        }
    }
    const double meanDifference = double(difference) / (4.0 * picture.width() * picture.height());
    QVERIFY2(meanDifference < 12, qPrintable(QString::number(meanDifference)));
}

QTEST_GUILESS_MAIN(PictureFilesTest)
#include "PictureFilesTest.moc"
