#include "PictureWriter.h"

#include <QFileInfo>
#include <QImageWriter>

QString writePicture(const QImage& image, const QString& path) {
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
