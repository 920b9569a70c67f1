#include "CompiledPicture.h"

#include "ImageFiles.h"

QPixmap compiledPicture(const QString& resource, QSize size) {
    QPixmap picture(resource);
    return picture.isNull() ? ImageFiles::placeholder(size) : picture;
}
