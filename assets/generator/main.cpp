// Draws every picture the program shows and writes them where the build wants them:
//   picture_generator IMAGES_DIR RESOURCES_DIR ICONS_DIR CONTACT_SHEET NAME...
// NAME... are the files the build expects; a picture drawn but not expected, or expected but not
// drawn, stops the build, so the build's list and this program cannot drift apart.
// Every picture but the desktop icons is drawn a second time at twice the size, for screens
// with two device pixels to a window pixel, and compiled in: RESOURCES_DIR/skin@2x.png beside
// skin.bmp, RESOURCES_DIR/Images/DIQn1@2x.jpg for the Images folder's DIQn1.jpg. For the
// latter RESOURCES_DIR/Images/originals names the file each was drawn beside (name, bytes,
// SHA-256), so the program shows it only while that file is still the one the build wrote.
#include "ContactSheet.h"
#include "DoubleSizeName.h"
#include "Picture.h"
#include "PictureWriter.h"
#include "Style.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QStringList>
#include <QTextStream>

namespace {

PictureList allPictures() {
    PictureList all;
    for (PictureList (*part)() : {mainWindowPictures, pagePictures, markPictures, questionPictureList,
                                  startAndEndPictures, flashCardPictures, posterPictures, iconPictures}) {
        PictureList pictures = part();
        std::move(pictures.begin(), pictures.end(), std::back_inserter(all));
    }
    return all;
}

constexpr int doubleSize = 2;

// The picture drawn for `ratio` device pixels to a pixel: the painter draws in the picture's
// own pixels whatever the ratio, so every picture is drawn by the same code at both sizes.
QImage drawn(const Picture& picture, int ratio) {
    QImage image(picture.size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(picture.background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    picture.paint(painter);
    return image;
}

int fail(const QString& message) {
    QTextStream(stderr) << "picture_generator: " << message << '\n';
    return 1;
}

QImage inItsColours(const Picture& picture, const QImage& image) {
    return picture.paletteColours ? withPaletteColours(image) : image;
}

// Writes the picture at twice its size and reads it back; an empty text, or what went wrong.
QString writeDoubleSize(const Picture& picture, const QString& path) {
    QImage image = inItsColours(picture, drawn(picture, doubleSize));
    if (picture.paletteColours) {
        // Kept as a palette in the file too, so the program reads it a byte a pixel.
        image = image.convertToFormat(QImage::Format_Indexed8);
    }
    if (const QString error = writePicture(image, path); !error.isEmpty()) {
        return error;
    }
    const QImage readBack(path);
    if (readBack.isNull() || readBack.size() != picture.size * doubleSize) {
        return QStringLiteral("%1 does not read back at twice %2×%3")
            .arg(path)
            .arg(picture.size.width())
            .arg(picture.size.height());
    }
    return {};
}

// "name bytes sha256" of the file just written.
QString originalLine(const QString& name, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray bytes = file.readAll();
    return QStringLiteral("%1 %2 %3\n")
        .arg(name)
        .arg(bytes.size())
        .arg(QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()));
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5) {
        return fail(QStringLiteral(
            "usage: picture_generator IMAGES_DIR RESOURCES_DIR ICONS_DIR CONTACT_SHEET NAME..."));
    }
    const QDir imagesDir(args.at(1));
    const QDir resourcesDir(args.at(2));
    const QDir iconsDir(args.at(3));
    const QString sheetPath = args.at(4);
    const QStringList expectedNames = args.mid(5);

    if (const QStringList missing = Style::missingFonts(); !missing.isEmpty()) {
        return fail(QStringLiteral("missing fonts: %1").arg(missing.join(QStringLiteral(", "))));
    }
    const PictureList pictures = allPictures();
    QSet<QString> drawnNames;
    for (const Picture& picture : pictures) {
        drawnNames.insert(picture.name);
    }
    const QSet<QString> expected(expectedNames.begin(), expectedNames.end());
    if (drawnNames != expected || static_cast<qsizetype>(pictures.size()) != drawnNames.size()) {
        QStringList missing = QStringList(expected.begin(), expected.end());
        QStringList extra = QStringList(drawnNames.begin(), drawnNames.end());
        missing.removeIf([&](const QString& n) { return drawnNames.contains(n); });
        extra.removeIf([&](const QString& n) { return expected.contains(n); });
        return fail(
            QStringLiteral("the build's list and the drawn pictures differ; not drawn: %1; not listed: %2")
                .arg(missing.join(QLatin1Char(' ')), extra.join(QLatin1Char(' '))));
    }
    const QDir sharperImagesDir(resourcesDir.filePath(QStringLiteral("Images")));
    if (!imagesDir.mkpath(QStringLiteral(".")) || !resourcesDir.mkpath(QStringLiteral(".")) ||
        !iconsDir.mkpath(QStringLiteral(".")) || !sharperImagesDir.mkpath(QStringLiteral("."))) {
        return fail(QStringLiteral("cannot make the output folders"));
    }

    std::vector<std::pair<QString, QImage>> written;
    QString originals;
    for (const Picture& picture : pictures) {
        const QDir& dir = picture.destination == Picture::Destination::ImagesFolder ? imagesDir
                          : picture.destination == Picture::Destination::Resources  ? resourcesDir
                                                                                    : iconsDir;
        const QString path = dir.filePath(picture.name);
        const QString error = writePicture(inItsColours(picture, drawn(picture, 1)), path);
        if (!error.isEmpty()) {
            return fail(error);
        }
        if (picture.destination != Picture::Destination::Icons) {
            const bool inImages = picture.destination == Picture::Destination::ImagesFolder;
            const QDir& sharperDir = inImages ? sharperImagesDir : resourcesDir;
            if (const QString e = writeDoubleSize(picture, sharperDir.filePath(doubleSizeName(picture.name)));
                !e.isEmpty()) {
                return fail(e);
            }
            if (inImages) {
                const QString line = originalLine(picture.name, path);
                if (line.isEmpty()) {
                    return fail(QStringLiteral("cannot read back %1").arg(path));
                }
                originals += line;
            }
        }
        // The sheet shows what the files hold, compression and palette included.
        QImage readBack(path);
        if (readBack.isNull() || readBack.size() != picture.size) {
            return fail(QStringLiteral("%1 does not read back at %2×%3")
                            .arg(path)
                            .arg(picture.size.width())
                            .arg(picture.size.height()));
        }
        written.emplace_back(picture.name, readBack);
    }
    QFile originalsFile(sharperImagesDir.filePath(QStringLiteral("originals")));
    if (!originalsFile.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        originalsFile.write(originals.toUtf8()) != originals.toUtf8().size()) {
        return fail(QStringLiteral("cannot write %1").arg(originalsFile.fileName()));
    }
    if (!contactSheet(written).save(sheetPath, "PNG")) {
        return fail(QStringLiteral("cannot write %1").arg(sheetPath));
    }
    return 0;
}
