// Reading pictures by their content, whatever their names say, and the pictures compiled in.
#include "ImageFiles.h"
#include "CompiledPicture.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The smallest GIF: one pixel. Qt writes no GIF, so the bytes are spelt out.
const QByteArray onePixelGif = QByteArray::fromHex("47494638396101000100800000ff000000000021f904010000000"
                                                   "02c00000000010001000002024401003b");

QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QImage filled(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0x20, 0x40, 0x80));
    return image;
}

} // namespace

class ImageFilesTest : public QObject {
    Q_OBJECT

private slots:
    void init() { ImageFiles::setImagesFolder(folder_.path()); }
    void cleanup() { ImageFiles::setImagesFolder(QString()); }

    void contentDecidesTheFormat_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QSize>("size"); // invalid: no picture
        QTest::addRow("GIF named .JPG") << "shown.JPG" << onePixelGif << QSize(1, 1);
        QTest::addRow("JPEG named .gif") << "chart.gif" << encoded(filled({20, 10}), "JPEG") << QSize(20, 10);
        QTest::addRow("PNG named .jpg") << "mark.jpg" << encoded(filled({16, 16}), "PNG") << QSize(16, 16);
        QTest::addRow("BMP named .JPG") << "poster.JPG" << encoded(filled({30, 5}), "BMP") << QSize(30, 5);
        QTest::addRow("icon named .gif") << "cursor.gif" << encoded(filled({32, 32}), "ICO") << QSize(32, 32);
        // No signature the program knows: Qt's own guess still finds the reader.
        QTest::addRow("PPM named .jpg") << "scan.jpg" << encoded(filled({7, 3}), "PPM") << QSize(7, 3);
        QTest::addRow("JPEG signature, then damage")
            << "broken.jpg" << QByteArray("\xFF\xD8\xFF\xE0 not a picture") << QSize();
        QTest::addRow("no picture at all") << "notes.gif" << QByteArray("GIF? no, text") << QSize();
        QTest::addRow("empty file") << "empty.bmp" << QByteArray() << QSize();
    }
    void contentDecidesTheFormat() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QSize, size);
        QVERIFY(!content.isEmpty() || size.isEmpty());
        QFile file(QDir(folder_.path()).filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();

        const QPixmap picture = ImageFiles::load(QStringLiteral("Images\\") + name);
        QCOMPARE(picture.isNull(), !size.isValid());
        if (size.isValid()) {
            QCOMPARE(picture.size(), size);
        }
    }

    void compiledPicturesAreReadByTheirSuffix_data() {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QSize>("size");
        QTest::addRow("BMP") << ":/pictures/skin.bmp" << QSize();
        QTest::addRow("JPEG") << ":/pictures/next.jpg" << QSize();
        QTest::addRow("GIF") << ":/pictures/splash.gif" << QSize(400, 256);
        QTest::addRow("PNG") << ":/pictures/quorvex.png" << QSize(64, 64);
    }
    void compiledPicturesAreReadByTheirSuffix() {
        QFETCH(QString, resource);
        QFETCH(QSize, size);
        const QPixmap picture = readCompiledPicture(resource);
        QVERIFY(!picture.isNull());
        if (size.isValid()) {
            QCOMPARE(picture.size(), size);
        }
    }

    void missingCompiledPictureIsNullOrThePlaceholder() {
        const QString missing = QStringLiteral(":/pictures/missing.bmp");
        QVERIFY(readCompiledPicture(missing).isNull());
        QCOMPARE(compiledPicture(missing, QSize(40, 30)).toImage(),
                 ImageFiles::placeholder(QSize(40, 30)).toImage());
    }

private:
    QTemporaryDir folder_;
};

QTEST_MAIN(ImageFilesTest)
#include "ImageFilesTest.moc"
