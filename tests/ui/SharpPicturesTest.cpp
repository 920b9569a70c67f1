// Pictures on screens of more device pixels than pixels (run at QT_SCALE_FACTOR 1, 1.5 and 2): the
// ones drawn at twice the size are chosen, fitted to the screen, and shown at the pictures' own size.
#include "CompiledPicture.h"
#include "ImageFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

namespace {

qreal expectedRatio() {
    return qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
}

QString builtImagesFile(const QString& name) {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Images/") + name;
}

// Device pixels of a picture of `size` pixels shown at `ratio`.
QSize devicePixels(QSize size, qreal ratio) {
    return (QSizeF(size) * ratio).toSize();
}

} // namespace

class SharpPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void picturesAreChosenForTheScreensRatio() { QCOMPARE(pictureRatio(), expectedRatio()); }

    void compiledPictureShowsAtItsSizeInTheScreensPixels_data() {
        QTest::addColumn<QString>("resource");
        QTest::addRow("skin") << ":/pictures/skin.bmp";
        QTest::addRow("splash") << ":/pictures/splash.gif";
        QTest::addRow("button") << ":/pictures/next.jpg";
        QTest::addRow("poster") << ":/pictures/poster.bmp";
    }
    void compiledPictureShowsAtItsSizeInTheScreensPixels() {
        QFETCH(QString, resource);
        const QSize size = QImageReader(resource).size();
        const QImage image = readCompiledImage(resource);
        QCOMPARE(image.deviceIndependentSize().toSize(), size);
        QCOMPARE(image.size(), devicePixels(size, expectedRatio()));
        if (expectedRatio() == 1) {
            QCOMPARE(image.convertToFormat(QImage::Format_RGB32),
                     QImage(resource).convertToFormat(QImage::Format_RGB32));
        }
    }

    // A picture read ahead is the one a read then gives, in the format asked for where it is read at
    // one device pixel to a pixel; that read takes it, and the next reads the picture afresh.
    void pictureReadAheadIsTakenByTheNextRead() {
        const QString resource = QStringLiteral(":/pictures/skin.bmp");
        const QImage direct = readCompiledImage(resource);
        readCompiledPictureAhead(resource, QImage::Format_Indexed8);

        const QImage ahead = readCompiledImage(resource);
        const QImage afresh = readCompiledImage(resource);

        QCOMPARE(ahead.format(), expectedRatio() == 1 ? QImage::Format_Indexed8 : direct.format());
        QCOMPARE(ahead.devicePixelRatio(), direct.devicePixelRatio());
        QCOMPARE(ahead.convertToFormat(QImage::Format_RGB32), direct.convertToFormat(QImage::Format_RGB32));
        QCOMPARE(afresh.format(), direct.format());
    }

    // The build's own file is shown sharper; a picture put in its place is shown as it is.
    void imagesFileIsShownSharperOnlyWhileItIsTheBuildsOwn() {
        QTemporaryDir folder;
        const QString name = QStringLiteral("DIQn1.jpg");
        QVERIFY(QFile::copy(builtImagesFile(name), folder.filePath(name)));
        ImageFiles::setImagesFolder(folder.path());
        const QSize size(605, 385);

        const QPixmap own = ImageFiles::load(QStringLiteral("Images\\") + name);
        QCOMPARE(own.deviceIndependentSize().toSize(), size);
        QCOMPARE(own.size(), devicePixels(size, expectedRatio()));

        QImage replacement(size, QImage::Format_RGB32);
        replacement.fill(Qt::darkCyan);
        QVERIFY(QFile::remove(folder.filePath(name)));
        QVERIFY(replacement.save(folder.filePath(name), "JPEG"));
        const QPixmap shown = ImageFiles::load(QStringLiteral("Images\\") + name);
        QCOMPARE(shown.size(), size);
        QCOMPARE(shown.devicePixelRatio(), 1.0);

        // Same length, one byte changed: still not the build's file.
        QFile::remove(folder.filePath(name));
        QVERIFY(QFile::copy(builtImagesFile(name), folder.filePath(name)));
        QFile changed(folder.filePath(name));
        QVERIFY(changed.setPermissions(changed.permissions() | QFile::WriteOwner));
        QVERIFY(changed.open(QIODevice::ReadWrite));
        QVERIFY(changed.seek(changed.size() / 2));
        const char byte = changed.peek(1).at(0);
        changed.write(QByteArray(1, char(byte ^ 0x01)));
        changed.close();
        QCOMPARE(ImageFiles::load(QStringLiteral("Images\\") + name).devicePixelRatio(), 1.0);
        ImageFiles::setImagesFolder(QString());
    }
};

QTEST_MAIN(SharpPicturesTest)
#include "SharpPicturesTest.moc"
