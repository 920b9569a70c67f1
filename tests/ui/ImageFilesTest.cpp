// Reading pictures by their content, whatever their names say, and the pictures compiled in.
#include "ImageFiles.h"
#include "CompiledPicture.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

// The smallest GIF: one pixel. Qt writes no GIF, so the bytes are spelt out.
const QByteArray onePixelGif = QByteArray::fromHex("47494638396101000100800000ff000000000021f904010000000"
                                                   "02c00000000010001000002024401003b");

// Serialises the image in the given format into memory; if Qt has no writer for it, save fails and
// the bytes stay empty, which the guard in contentDecidesTheFormat catches.
QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The one-pixel GIF with a header that claims 5000 x 5000 pixels (its "logical screen").
QByteArray hugeGif() {
    // Only the header's claimed size changes; the image data still describes a single pixel.
    QByteArray gif = onePixelGif;
    gif.replace(6, 4, QByteArray::fromHex("88138813"));
    return gif;
}

QImage filled(QSize size) {
    // One flat colour, so even lossy JPEG decodes back to a picture of exactly this size.
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0x20, 0x40, 0x80));
    return image;
}

} // namespace

// Each test writes files into one temporary folder that the loader is pointed at for the length of
// the test.
class ImageFilesTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init before and cleanup after every test function and every data row.
    void init() { ImageFiles::setImagesFolder(folder_.path()); }
    void cleanup() { ImageFiles::setImagesFolder(QString()); }

    // Each suffix disagrees with the content, so only reading the bytes gives the right size.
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
        // A valid JPEG start followed by junk must still give a null picture.
        QTest::addRow("JPEG signature, then damage")
            << "broken.jpg" << QByteArray("\xFF\xD8\xFF\xE0 not a picture") << QSize();
        QTest::addRow("no picture at all") << "notes.gif" << QByteArray("GIF? no, text") << QSize();
        QTest::addRow("empty file") << "empty.bmp" << QByteArray() << QSize();
    }
    void contentDecidesTheFormat() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QSize, size);
        // Empty content is allowed only where no picture is expected, so a missing encoder cannot
        // turn a real case into a passing null.
        QVERIFY(!content.isEmpty() || size.isEmpty());
        QFile file(QDir(folder_.path()).filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();

        // Asked for with a backslashed Images prefix, the name still reaches the file written into
        // folder_.
        const QPixmap picture = ImageFiles::load(QStringLiteral("Images\\") + name);
        QCOMPARE(picture.isNull(), !size.isValid());
        if (size.isValid()) {
            QCOMPARE(picture.size(), size);
        }
    }

    // A named pipe would block whoever opens it; a device or folder is no picture either. Links are
    // followed, also when the name is found by the case-blind search.
    void onlyRegularFilesAreFound_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("onDisk");
        QTest::addColumn<bool>("found");
        QTest::addRow("file") << "file"
                              << "mark.jpg" << true;
        QTest::addRow("file in another case") << "file"
                                              << "MARK.JPG" << true;
        QTest::addRow("link to a file in another case") << "link to file"
                                                        << "Mark.Jpg" << true;
        QTest::addRow("named pipe") << "pipe"
                                    << "mark.jpg" << false;
        QTest::addRow("link to a named pipe") << "link to pipe"
                                              << "mark.jpg" << false;
        QTest::addRow("link to a named pipe in another case") << "link to pipe"
                                                              << "MARK.jpg" << false;
        QTest::addRow("link to a device") << "link to device"
                                          << "mark.JPG" << false;
        QTest::addRow("folder in another case") << "folder"
                                                << "Mark.jpg" << false;
    }
    // Each row puts one kind of entry under the name onDisk and asks for mark.jpg, which must
    // match it whatever the case.
    void onlyRegularFilesAreFound() {
        QFETCH(QString, kind);
        QFETCH(QString, onDisk);
        QFETCH(bool, found);
        const QTemporaryDir outside;
        const QString target = outside.filePath(QStringLiteral("target"));
        const QDir folder(folder_.path());
        const QString path = folder.filePath(onDisk);
        // Only the plain file kind writes at path; the others write the picture to a target
        // outside folder_, which the link-to-file row points at.
        QFile picture(kind == "file" ? path : target);
        QVERIFY(picture.open(QIODevice::WriteOnly));
        picture.write(encoded(filled({25, 25}), "PNG"));
        picture.close();
        if (kind == "link to file") {
            QVERIFY(QFile::link(target, path));
        } else if (kind == "pipe") {
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        } else if (kind == "link to pipe") {
            // The pipe gets its own name beside the target, and the link at path points at it.
            QVERIFY(::mkfifo(QFile::encodeName(target + "pipe").constData(), 0600) == 0);
            QVERIFY(QFile::link(target + "pipe", path));
        } else if (kind == "link to device") {
            // /dev/zero is a character device, not a regular file, so this link must not be
            // resolved.
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        } else if (kind == "folder") {
            QVERIFY(folder.mkdir(onDisk));
        }

        const QString resolved = ImageFiles::resolve(QStringLiteral("Images\\mark.jpg"));
        // A hit returns the name as it is on disk, for example MARK.JPG when asked for mark.jpg; a
        // miss returns an empty string.
        QCOMPARE(resolved, found ? path : QString());
        QCOMPARE(ImageFiles::load(QStringLiteral("Images\\mark.jpg")).isNull(), !found);
        // folder_ is shared by every row, so each row removes its entry; QFile::remove fails on a
        // folder, so rmdir handles that row.
        QVERIFY(QFile::remove(path) || folder.rmdir(onDisk));
    }

    // Up to twice its place each way a picture is read as it is; beyond that a JPEG is decoded scaled
    // to fit its place, and anything else is refused, its header read but no pixel decoded.
    void pictureFarLargerThanItsPlace_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QSize>("place");
        QTest::addColumn<QSize>("read"); // invalid: refused
        const QByteArray wideJpeg = encoded(filled({2400, 1600}), "JPEG");
        QTest::addRow("fits") << encoded(filled({16, 16}), "PNG") << QSize(16, 16) << QSize(16, 16);
        // 32 x 20 against a 16 x 16 place stays within twice each way (32 ≤ 32, 20 ≤ 32) and is
        // read as is; the next row, 33 wide, is one over and refused.
        QTest::addRow("twice its place")
            << encoded(filled({32, 20}), "PNG") << QSize(16, 16) << QSize(32, 20);
        QTest::addRow("PNG more than twice") << encoded(filled({33, 16}), "PNG") << QSize(16, 16) << QSize();
        // 5000 is far beyond 2 x 605, and with no place at all the GIF is refused as well.
        QTest::addRow("GIF claiming 5000 x 5000") << hugeGif() << QSize(605, 385) << QSize();
        QTest::addRow("GIF claiming 5000 x 5000, no place") << hugeGif() << QSize() << QSize();
        // 2400 x 1600 fitted into 600 x 600 keeps its 3:2 shape: 2400 / 4 = 600 wide and 1600 / 4
        // = 400 high.
        QTest::addRow("JPEG scaled to fit") << wideJpeg << QSize(600, 600) << QSize(600, 400);
        // With no place the row expects the long side at 1024: 1600 x 1024 / 2400 = 682.67, kept
        // as 682.
        QTest::addRow("JPEG scaled, no place") << wideJpeg << QSize() << QSize(1024, 682);
        // Even decoded at an eighth, 20000 / 8 = 2500 wide still exceeds 2 x 605 = 1210, so this
        // JPEG is refused.
        QTest::addRow("JPEG even an eighth too large")
            << encoded(filled({20000, 300}), "JPEG") << QSize(605, 385) << QSize();
    }
    void pictureFarLargerThanItsPlace() {
        QFETCH(QByteArray, content);
        QFETCH(QSize, place);
        QFETCH(QSize, read);
        // Every row is written as large.jpg whatever its format, since the content decides how it
        // is read.
        QFile file(QDir(folder_.path()).filePath(QStringLiteral("large.jpg")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        const QPixmap picture = ImageFiles::load(QStringLiteral("Images\\large.jpg"), place);
        QCOMPARE(picture.isNull(), !read.isValid());
        if (read.isValid()) {
            QCOMPARE(picture.size(), read);
        }
        // When a picture is refused and a place is known, the fallback must match the placeholder
        // of that size pixel for pixel.
        const QPixmap orPlaceholder =
            ImageFiles::loadOrPlaceholder(QStringLiteral("Images\\large.jpg"), place);
        if (!read.isValid() && place.isValid()) {
            QCOMPARE(orPlaceholder.toImage(), ImageFiles::placeholder(place).toImage());
        }
    }

    void compiledPicturesAreReadByTheirSuffix_data() {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QSize>("size");
        // An invalid size means the row checks only that the picture reads, not its dimensions.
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

    // A missing resource reads as null, while the sized variant gives exactly the placeholder
    // ImageFiles makes for that size.
    void missingCompiledPictureIsNullOrThePlaceholder() {
        const QString missing = QStringLiteral(":/pictures/missing.bmp");
        QVERIFY(readCompiledPicture(missing).isNull());
        QCOMPARE(compiledPicture(missing, QSize(40, 30)).toImage(),
                 ImageFiles::placeholder(QSize(40, 30)).toImage());
    }

private:
    // Created once with the test object and removed when it is destroyed, so all tests and rows
    // share this one folder.
    QTemporaryDir folder_;
};

// QTEST_MAIN supplies main; the .moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(ImageFilesTest)
#include "ImageFilesTest.moc"
