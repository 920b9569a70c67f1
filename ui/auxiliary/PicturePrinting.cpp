#include "PicturePrinting.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <memory>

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
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(documentName);
    // Modal to its own window only, so that the main window goes on while the user picks a printer.
    auto* dialog = new QPrintDialog(printer.get(), parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::accepted, dialog,
                     [printer, pictures] { printPictures(*printer, pictures); });
    dialog->open();
}

} // namespace PicturePrinting
