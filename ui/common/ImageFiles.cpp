#include "ImageFiles.h"

#include "CompiledPicture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// A picture may be up to twice its place each way and is then shown as it is; beyond that its
// decoding would cost memory out of all proportion to what can be seen of it.
constexpr int farLarger = 2;
// A place of its own for pictures shown or printed at no particular size.
const QSize anyPlace(1024, 1024);
// The JPEG decoder can scale by up to an eighth while it decodes, holding no more than that.
constexpr int jpegScaling = 8;

bool fitsWithin(QSize size, QSize limit) {
    return size.width() <= limit.width() && size.height() <= limit.height();
}

// Opens the file for reading only when it is a regular one. Never blocks: a named pipe or a device
// put in the file's place between resolve() and here is opened without waiting, then refused.
bool openRegularFile(QFile& file, const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

// The size the decoder will make the picture, read from its header. A GIF's frames are drawn on its
// "logical screen", which its header gives and the reader's size() leaves out.
QSize decodedSize(QImageReader& reader, const QByteArray& head) {
    QSize size = reader.size();
    if (reader.format() == "gif" && size.isValid() && head.size() >= 10) {
        const auto screen = [&head](int at) {
            return int(static_cast<unsigned char>(head[at])) | int(static_cast<unsigned char>(head[at + 1]))
                                                                   << 8;
        };
        size = size.expandedTo(QSize(screen(6), screen(8)));
    }
    return size;
}

// The picture, or a null image when it cannot be read or is far larger than `place`.
QImage readFitting(QFile& file, QSize place) {
    // The content decides the format: a file may be named .JPG and hold a GIF. A known signature names
    // the one reader needed; Qt's own guess asks every image format plugin, loading them all.
    const QByteArray head = file.peek(10);
    const QByteArray format = formatOfContent(file);
    QImageReader reader(&file, format);
    reader.setAutoDetectImageFormat(format.isEmpty());
    reader.setDecideFormatFromContent(format.isEmpty());
    // Only the header is read here; a picture that does not tell its size is not decoded.
    const QSize size = decodedSize(reader, head);
    if (!size.isValid() || size.isEmpty()) {
        return {};
    }
    const QSize shownIn = place.isEmpty() ? anyPlace : place;
    const QSize limit = shownIn * farLarger;
    if (!fitsWithin(size, limit)) {
        const QSize leastDecoded((size.width() + jpegScaling - 1) / jpegScaling,
                                 (size.height() + jpegScaling - 1) / jpegScaling);
        if (reader.format() != "jpeg" || !fitsWithin(leastDecoded, limit)) {
            return {};
        }
        reader.setScaledSize(size.scaled(shownIn, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    }
    return reader.read();
}

} // namespace

QString imagesFolder() {
    if (!folderOverride().isEmpty()) {
        return folderOverride();
    }
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Images"));
}

void setImagesFolder(const QString& folder) {
    folderOverride() = folder;
}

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
    // The listing keeps links whatever they lead to; only one that leads to a regular file will do.
    const QStringList files = folder.entryList(QDir::Files | QDir::Hidden);
    for (const QString& file : files) {
        if (file.compare(name, Qt::CaseInsensitive) == 0 && QFileInfo(folder.filePath(file)).isFile()) {
            return folder.filePath(file);
        }
    }
    return {};
}

QPixmap load(const QString& relativeName, QSize place) {
    const QString path = resolve(relativeName);
    QFile file;
    if (path.isEmpty() || !openRegularFile(file, path)) {
        return {};
    }
    // On a screen of more device pixels than pixels, the same picture drawn larger, when the file
    // is the one the build drew.
    QImage image = sharperImagesFile(QFileInfo(path).fileName(), file, pictureRatio());
    if (image.isNull()) {
        image = readFitting(file, place);
    }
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
    const QPixmap pixmap = load(relativeName, size);
    return pixmap.isNull() ? placeholder(size) : pixmap;
}

} // namespace ImageFiles
