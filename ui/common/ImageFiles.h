#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

// Pictures named the way the windows name them ("IMAGES\tick.gif", "Images\VSQn1.JPG",
// "images\hyperlink.ico"), all of them files of the one Images folder beside the program.
namespace ImageFiles {

// <folder of the program>/Images, unless a test has set another folder.
QString imagesFolder();
void setImagesFolder(const QString& folder); // an empty text restores the default

// The regular file a relative name stands for: backslashes and the folder's spelling mapped onto the
// Images folder, the file's letter case matched when no file has the exact name. Empty if none.
QString resolve(const QString& relativeName);

// The picture read from the file, or a null pixmap when it is missing, unreadable, or far larger
// than the place it is shown in (`place`; when empty, any place on a screen or a page). A JPEG far
// larger than its place is decoded scaled down to fit it when its decoder can do that cheaply.
QPixmap load(const QString& relativeName, QSize place = {});

// A neutral stand-in for a picture that could not be read.
QPixmap placeholder(QSize size);

// load() for a place of `size`, or the placeholder of `size` when the file cannot be read.
QPixmap loadOrPlaceholder(const QString& relativeName, QSize size);

} // namespace ImageFiles
