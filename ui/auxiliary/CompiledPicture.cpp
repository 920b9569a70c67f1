#include "CompiledPicture.h"

#include "ImageFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

QImage readCompiledImage(const QString& resource) {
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

QPixmap readCompiledPicture(const QString& resource) {
    return QPixmap::fromImage(readCompiledImage(resource));
}

QPixmap compiledPicture(const QString& resource, QSize size) {
    QPixmap picture = readCompiledPicture(resource);
    return picture.isNull() ? ImageFiles::placeholder(size) : picture;
}
