#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

// A picture compiled into the program (":/pictures/..."), or a null pixmap when it cannot be read.
// Read by the format its name's suffix names.
QPixmap readCompiledPicture(const QString& resource);

// The same, as the image the reader decodes (a null image when it cannot be read).
QImage readCompiledImage(const QString& resource);

// readCompiledPicture(), or the neutral placeholder of `size` when it cannot be read.
QPixmap compiledPicture(const QString& resource, QSize size);
