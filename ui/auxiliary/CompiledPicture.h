#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

// A picture compiled into the program (":/pictures/..."), or the neutral placeholder of `size`
// when it cannot be read.
QPixmap compiledPicture(const QString& resource, QSize size);
