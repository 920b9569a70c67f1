#include "PicturePrinting.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace PicturePrinting {

QRect placement(QSize picture, QSize page) {
    QRect target(QPoint(), picture.scaled(page, Qt::KeepAspectRatio));
    target.moveCenter(QRect(QPoint(), page).center());
    return target;
}

void printPictures(QPagedPaintDevice& device, const QList<QPixmap>& pictures) {
    QPainter painter;
    for (const QPixmap& picture : pictures) {
        if (picture.isNull()) {
            continue;
        }
        if (!painter.isActive()) {
            if (!painter.begin(&device)) {
                return;
            }
        } else if (!device.newPage()) {
            return;
        }
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(placement(picture.size(), QSize(device.width(), device.height())), picture);
    }
}

void printWithDialog(QWidget* parent, const QString& documentName, const QList<QPixmap>& pictures) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() == QDialog::Accepted) {
        printPictures(printer, pictures);
    }
}

} // namespace PicturePrinting
