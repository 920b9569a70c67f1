#include "CompiledPicture.h"

#include "DoubleSizeName.h"
#include "ImageFiles.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>

namespace {

constexpr int doubleSize = 2;

QImage readResource(const QString& resource) {
    // Left to guess the format, Qt would ask every image format plugin whether it reads the file,
    // loading them all, which costs the start milliseconds and a megabyte of memory.
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QImageReader reader(&file, QFileInfo(resource).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// The picture drawn at twice the size, for `ratio` device pixels to a pixel. Between one and two
// it is scaled down smoothly once here rather than at every paint, where it would lose lines.
QImage fittedTo(QImage sharp, qreal ratio) {
    if (sharp.isNull() || ratio >= doubleSize) {
        sharp.setDevicePixelRatio(doubleSize);
        return sharp;
    }
    const QSize logical = sharp.size() / doubleSize;
    QImage fitted = sharp.scaled((QSizeF(logical) * ratio).toSize().expandedTo(QSize(1, 1)),
                                 Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    fitted.setDevicePixelRatio(qreal(fitted.width()) / logical.width());
    return fitted;
}

struct Original {
    QString name;
    qint64 bytes = 0;
    QByteArray sha256;
};

// The Images folder's files as the build wrote them, by their names in lower case.
const QHash<QString, Original>& originals() {
    static const QHash<QString, Original> files = [] {
        QHash<QString, Original> read;
        QFile list(QStringLiteral(":/pictures/Images/originals"));
        if (!list.open(QIODevice::ReadOnly)) {
            return read;
        }
        for (const QByteArray& line : list.readAll().split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() == 3) {
                read.insert(QString::fromUtf8(fields[0]).toLower(),
                            Original{QString::fromUtf8(fields[0]), fields[1].toLongLong(),
                                     QByteArray::fromHex(fields[2])});
            }
        }
        return read;
    }();
    return files;
}

struct ReadAhead {
    qreal ratio = 1;
    QImage image;
};

QHash<QString, ReadAhead>& readAhead() {
    static QHash<QString, ReadAhead> pictures;
    return pictures;
}

QImage readForRatio(const QString& resource, qreal ratio) {
    if (ratio > 1) {
        QImage sharp = fittedTo(readResource(doubleSizeName(resource)), ratio);
        if (!sharp.isNull()) {
            return sharp;
        }
    }
    return readResource(resource);
}

} // namespace

qreal pictureRatio() {
    const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    return app != nullptr ? app->devicePixelRatio() : 1.0;
}

void readCompiledPictureAhead(const QString& resource, QImage::Format format) {
    const qreal ratio = pictureRatio();
    QImage image = readForRatio(resource, ratio);
    if (format != QImage::Format_Invalid && image.devicePixelRatio() == 1) {
        image.convertTo(format);
    }
    readAhead().insert(resource, ReadAhead{ratio, std::move(image)});
}

QImage readCompiledImage(const QString& resource) {
    const qreal ratio = pictureRatio();
    // Taken, not copied: the picture is held once, by whoever asked for it.
    ReadAhead ahead = readAhead().take(resource);
    if (!ahead.image.isNull() && ahead.ratio == ratio) {
        return std::move(ahead.image);
    }
    return readForRatio(resource, ratio);
}

QPixmap readCompiledPicture(const QString& resource) {
    return QPixmap::fromImage(readCompiledImage(resource));
}

QPixmap compiledPicture(const QString& resource, QSize size) {
    QPixmap picture = readCompiledPicture(resource);
    return picture.isNull() ? ImageFiles::placeholder(size) : picture;
}

QImage sharperImagesFile(const QString& name, QFile& file, qreal ratio) {
    if (ratio <= 1) {
        return {};
    }
    const auto original = originals().constFind(name.toLower());
    if (original == originals().constEnd() || file.size() != original->bytes) {
        return {};
    }
    const QByteArray bytes = file.readAll();
    file.seek(0);
    if (QCryptographicHash::hash(bytes, QCryptographicHash::Sha256) != original->sha256) {
        return {};
    }
    return fittedTo(readResource(doubleSizeName(QStringLiteral(":/pictures/Images/") + original->name)),
                    ratio);
}
