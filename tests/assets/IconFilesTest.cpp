// The desktop icon files: one PNG a size of the icon theme, a gold Q on a slate tile whose ring
// stays open even at 16 pixels.
#include <QImage>
#include <QImageReader>
#include <QtTest>

namespace {

QString iconFile(int size) {
    return QStringLiteral(QUORVEX_ICONS_DIR "/quorvex-%1.png").arg(size);
}

bool isGold(QRgb c) {
    return qAlpha(c) > 200 && qRed(c) > 0xB0 && qGreen(c) > 0x80 && qBlue(c) < qGreen(c) - 0x30;
}
bool isSlate(QRgb c) {
    return qAlpha(c) > 200 && qBlue(c) > qRed(c) + 0x20 && qRed(c) < 0x60;
}

} // namespace

class IconFilesTest : public QObject {
    Q_OBJECT

private slots:
    void iconIsASquarePngWithSeeThroughCorners_data();
    void iconIsASquarePngWithSeeThroughCorners();
    void ringOfTheQStaysOpen_data();
    void ringOfTheQStaysOpen();
};

void IconFilesTest::iconIsASquarePngWithSeeThroughCorners_data() {
    QTest::addColumn<int>("size");
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        QTest::addRow("%d px", size) << size;
    }
}

void IconFilesTest::iconIsASquarePngWithSeeThroughCorners() {
    QFETCH(int, size);
    QImageReader reader(iconFile(size));
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage icon = reader.read();
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(icon.hasAlphaChannel());
    // The tile's rounded corners let the desktop's background through.
    QVERIFY(qAlpha(icon.pixel(0, 0)) < 128);
    QVERIFY(qAlpha(icon.pixel(size - 1, size - 1)) < 128);
}

void IconFilesTest::ringOfTheQStaysOpen_data() {
    iconIsASquarePngWithSeeThroughCorners_data();
}

// Down the middle column from the top: slate, then the gold of the ring, then slate again inside
// it; a ring blurred shut would read as a blob.
void IconFilesTest::ringOfTheQStaysOpen() {
    QFETCH(int, size);
    const QImage icon = QImage(iconFile(size)).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!icon.isNull());
    enum class Seen { Nothing, Tile, Ring, Counter };
    Seen seen = Seen::Nothing;
    for (int y = 0; y <= size / 2 && seen != Seen::Counter; ++y) {
        const QRgb c = icon.pixel(size / 2, y);
        if (seen == Seen::Nothing && isSlate(c)) {
            seen = Seen::Tile;
        } else if (seen == Seen::Tile && isGold(c)) {
            seen = Seen::Ring;
        } else if (seen == Seen::Ring && isSlate(c)) {
            seen = Seen::Counter;
        }
    }
    QVERIFY(seen == Seen::Counter);
}

QTEST_GUILESS_MAIN(IconFilesTest)
#include "IconFilesTest.moc"
