#pragma once

// Reading the drawn pictures as the program finds them, and measuring what they show where.
#include <QCoreApplication>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

namespace PictureTesting {

inline QString imagesFile(const QString& name) {
    return QCoreApplication::applicationDirPath() + "/Images/" + name;
}
inline QString resource(const QString& name) {
    return ":/pictures/" + name;
}

inline bool isGold(QRgb c) {
    return qRed(c) >= 0x68 && qRed(c) <= 0xC0 && qGreen(c) >= 0x48 && qGreen(c) <= 0x9A && qBlue(c) < 0x48 &&
           qRed(c) > qGreen(c) + 0x12;
}
inline bool isSlate(QRgb c) {
    return qBlue(c) > qRed(c) + 0x20 && qBlue(c) >= 0x58 && qRed(c) < 0x60;
}
inline bool isCloseRed(QRgb c) {
    return qRed(c) > 0x88 && qGreen(c) < 0x70 && qBlue(c) < 0x70;
}

// The share of the pixels of `rect` that pass `test`.
inline double share(const QImage& image, const QRect& rect, const std::function<bool(QRgb)>& test) {
    int hits = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            hits += test(image.pixel(x, y)) ? 1 : 0;
        }
    }
    return double(hits) / (rect.width() * rect.height());
}

// The question pictures the bank names, Medium's ("DIQn1.jpg"), Simple's ("DIQnS1.jpg") and
// Complex's ("DIQnC1.jpg"); the module 12 pictures end in ".JPG".
inline QStringList questionPictureNames() {
    QStringList names;
    for (const char* level : {"", "S", "C"}) {
        for (const char* pattern : {"DIQn%s%d.jpg", "VSQn%s%d.JPG", "Qn%s%d.jpg", "Analogy%s%d.gif",
                                    "Fill%s%d.gif", "Error%s%d.gif", "Jumbled%s%d.gif"}) {
            for (int slot : {1, 2}) {
                names.append(QString::asprintf(pattern, level, slot));
            }
        }
    }
    return names;
}

inline QImage load(const QString& path) {
    QImage image(path);
    if (image.isNull()) {
        qWarning("cannot read %s", qPrintable(path));
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace PictureTesting
