// Draws every picture the program shows and writes them where the build wants them:
//   picture_generator IMAGES_DIR RESOURCES_DIR ICONS_DIR CONTACT_SHEET NAME...
// NAME... are the files the build expects; a picture drawn but not expected, or expected but not
// drawn, stops the build, so the build's list and this program cannot drift apart.
#include "ContactSheet.h"
#include "Picture.h"
#include "PictureWriter.h"
#include "Style.h"

#include <QDir>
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

QImage drawn(const Picture& picture) {
    QImage image(picture.size, QImage::Format_ARGB32_Premultiplied);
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
    if (!imagesDir.mkpath(QStringLiteral(".")) || !resourcesDir.mkpath(QStringLiteral(".")) ||
        !iconsDir.mkpath(QStringLiteral("."))) {
        return fail(QStringLiteral("cannot make the output folders"));
    }

    std::vector<std::pair<QString, QImage>> written;
    for (const Picture& picture : pictures) {
        const QDir& dir = picture.destination == Picture::Destination::ImagesFolder ? imagesDir
                          : picture.destination == Picture::Destination::Resources  ? resourcesDir
                                                                                    : iconsDir;
        const QString path = dir.filePath(picture.name);
        const QImage image = drawn(picture);
        const QString error = writePicture(picture.paletteColours ? withPaletteColours(image) : image, path);
        if (!error.isEmpty()) {
            return fail(error);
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
    if (!contactSheet(written).save(sheetPath, "PNG")) {
        return fail(QStringLiteral("cannot write %1").arg(sheetPath));
    }
    return 0;
}
