#pragma once

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

// Every picture is compiled in twice: as drawn for one device pixel to a pixel, and at twice the
// size ("skin.bmp" beside "skin@2x.png"). On a screen of a higher ratio the larger one is read,
// fitted to the ratio, and carries it as its device pixel ratio, so it shows at the same size as
// the smaller, as sharp as the text beside it. At a ratio of one the larger is never read.

// The device pixel ratio pictures are chosen for: the screens' highest, 1 without a display.
qreal pictureRatio();

// Reads the compiled picture `resource` now, while there is time, for its next read to take without
// reading it again; a picture read ahead is held only until then. Where it is read at one device
// pixel to a pixel it is kept in `format`, if one is given, as whoever reads it next would convert it.
void readCompiledPictureAhead(const QString& resource, QImage::Format format = QImage::Format_Invalid);

// A picture compiled into the program (":/pictures/..."), or a null pixmap when it cannot be read.
// Read by the format its name's suffix names.
QPixmap readCompiledPicture(const QString& resource);

// The same, as the image the reader decodes (a null image when it cannot be read).
QImage readCompiledImage(const QString& resource);

// readCompiledPicture(), or the neutral placeholder of `size` when it cannot be read.
QPixmap compiledPicture(const QString& resource, QSize size);

// The larger picture compiled in for the Images folder's file `name` (opened as `file`, left at
// its start), fitted to `ratio`; a null image when the ratio is one, none is compiled in, or the
// file is no longer the one the build drew it beside (a picture put in its place is shown as it is).
QImage sharperImagesFile(const QString& name, QFile& file, qreal ratio);
