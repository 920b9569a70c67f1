#pragma once

#include <QList>
#include <QPixmap>
#include <QRect>
#include <QString>

class QPagedPaintDevice;
class QWidget;

namespace PicturePrinting {

// Where a picture goes on a page: as large as the page allows, keeping its proportions, centred.
QRect placement(QSize picture, QSize page);

// Puts each picture on a page of its own, as large as the printable area allows, keeping its
// proportions, centred. Pictures that are null are left out.
void printPictures(QPagedPaintDevice& device, const QList<QPixmap>& pictures);

// Opens the print dialog over `parent`, modal to that window only, and prints the pictures on the
// printer (or into the PDF file) the user picks; a cancelled dialog prints nothing.
void printWithDialog(QWidget* parent, const QString& documentName, const QList<QPixmap>& pictures);

} // namespace PicturePrinting
