#pragma once

#include <QFileInfo>
#include <QString>

// The name of a picture drawn at twice the size, compiled in beside the picture `path` names:
// "skin.bmp" gives "skin@2x.png", ":/pictures/Images/VSQn1.JPG" gives ":/pictures/Images/VSQn1@2x.jpg".
// Photographs stay JPEG; the rest become PNG, which keeps every colour and the see-through
// corners of a GIF or an icon. (assets/CMakeLists.txt names the build's files by the same rule.)
inline QString doubleSizeName(const QString& path) {
    const QFileInfo info(path);
    const bool photograph = info.suffix().compare(QLatin1String("jpg"), Qt::CaseInsensitive) == 0;
    const QString folder = path.contains(QLatin1Char('/')) ? info.path() + QLatin1Char('/') : QString();
    return folder + info.completeBaseName() + QStringLiteral("@2x.") +
           (photograph ? QStringLiteral("jpg") : QStringLiteral("png"));
}
