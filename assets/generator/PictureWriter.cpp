#include "PictureWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QImageWriter>

namespace {

QString writeInItsFormat(const QImage& image, const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("gif")) {
        return writeGif(image, path);
    }
    QImageWriter writer(path, suffix == QLatin1String("jpg") ? QByteArray("jpeg") : suffix.toLatin1());
    QImage out = image;
    if (suffix == QLatin1String("bmp") || suffix == QLatin1String("jpg")) {
        // No alpha channel: the BMP writer then stores 24 bits a pixel.
        out = image.convertToFormat(QImage::Format_RGB32);
    }
    if (suffix == QLatin1String("jpg")) {
        writer.setQuality(94);
    }
    if (!writer.write(out)) {
        return writer.errorString();
    }
    return {};
}

} // namespace

QString writePicture(const QImage& image, const QString& path) {
    const QString error = writeInItsFormat(image, path);
    if (!error.isEmpty()) {
        return error;
    }
    // Every user who runs the built program reads these, whatever the GIF library (0600) or the
    // build's umask would leave.
    const QFile::Permissions readableByAll =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    if (!QFile::setPermissions(path, readableByAll)) {
        return QStringLiteral("cannot make %1 readable by every user").arg(path);
    }
    return {};
}
