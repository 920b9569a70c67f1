#include "ImageFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace ImageFiles {

namespace {

QString& folderOverride() {
    static QString folder;
    return folder;
}

// The format named by the file's first bytes, for the formats of the Images folder; empty otherwise.
QByteArray formatOfContent(QFile& file) {
    const QByteArray head = file.peek(4);
    if (head.startsWith("GIF8")) {
        return "gif";
    }
    if (head.startsWith("\xFF\xD8\xFF")) {
        return "jpeg";
    }
    if (head.startsWith("\x89PNG")) {
        return "png";
    }
    if (head.startsWith("BM")) {
        return "bmp";
    }
    if (head == QByteArray("\0\0\1\0", 4)) {
        return "ico";
    }
    return {};
}

} // namespace

QString imagesFolder() {
    if (!folderOverride().isEmpty()) {
        return folderOverride();
    }
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Images"));
}

void setImagesFolder(const QString& folder) { folderOverride() = folder; }

QString resolve(const QString& relativeName) {
    QString name = relativeName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString prefix = QStringLiteral("images/");
    if (name.startsWith(prefix, Qt::CaseInsensitive)) {
        name = name.mid(prefix.size());
    }
    // Only a plain file name of the Images folder: nothing may lead out of it.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QStringLiteral(".") ||
        name == QStringLiteral("..")) {
        return {};
    }
    const QDir folder(imagesFolder());
    const QFileInfo exact(folder.filePath(name));
    if (exact.isFile()) {
        return exact.filePath();
    }
    const QStringList files = folder.entryList(QDir::Files | QDir::Hidden);
    for (const QString& file : files) {
        if (file.compare(name, Qt::CaseInsensitive) == 0) {
            return folder.filePath(file);
        }
    }
    return {};
}

QPixmap load(const QString& relativeName) {
    const QString path = resolve(relativeName);
    if (path.isEmpty()) {
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    // The content decides the format: a file may be named .JPG and hold a GIF. A known signature names
    // the one reader needed; Qt's own guess asks every image format plugin, loading them all.
    const QByteArray format = formatOfContent(file);
    QImageReader reader(&file, format);
    reader.setAutoDetectImageFormat(format.isEmpty());
    reader.setDecideFormatFromContent(format.isEmpty());
    QImage image = reader.read();
    if (image.isNull()) {
        return {};
    }
    return QPixmap::fromImage(std::move(image));
}

QPixmap placeholder(QSize size) {
    QPixmap pixmap(size.expandedTo(QSize(1, 1)));
    pixmap.fill(QColor(0xE4, 0xE4, 0xDC));
    if (size.width() > 4 && size.height() > 4) {
        QPainter painter(&pixmap);
        painter.setPen(QColor(0xB0, 0xB0, 0xA4));
        painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
        painter.drawLine(pixmap.rect().topLeft(), pixmap.rect().bottomRight());
        painter.drawLine(pixmap.rect().bottomLeft(), pixmap.rect().topRight());
    }
    return pixmap;
}

QPixmap loadOrPlaceholder(const QString& relativeName, QSize size) {
    const QPixmap pixmap = load(relativeName);
    return pixmap.isNull() ? placeholder(size) : pixmap;
}

} // namespace ImageFiles
