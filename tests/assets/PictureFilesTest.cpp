// The drawn pictures as the program finds them: in the Images folder beside it and among its
// compiled resources, each in its format and size, readable by everyone, and drawn at twice its size too.
#include "DoubleSizeName.h"
#include "PictureTesting.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QtEndian>
#include <QtTest>

using namespace PictureTesting;

class PictureFilesTest : public QObject {
    Q_OBJECT

private slots:
    void fileHasItsFormatAndSize_data();
    void fileHasItsFormatAndSize();
    void everyUserCanReadTheImagesFolder();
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
        {"flash_study.jpg", false, "jpeg", {398, 267}},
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
