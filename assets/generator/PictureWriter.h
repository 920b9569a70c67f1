#pragma once

#include <QImage>
#include <QString>

// Writes `image` in the format its file name's suffix names: BMP (24 bits a pixel), JPEG,
// GIF89a (through giflib) or ICO, with the mode 0644. Returns an empty text, or what went wrong.
QString writePicture(const QImage& image, const QString& path);

QString writeGif(const QImage& image, const QString& path);

// The same picture in at most 256 of its colours, chosen as a GIF's palette is.
QImage withPaletteColours(const QImage& image);
