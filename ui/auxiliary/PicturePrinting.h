#pragma once

#include "FlashCardDrawing.h"
#include "FlashDeck.h"

#include <QSizeF>
#include <QString>

#include <functional>
#include <vector>

class QPagedPaintDevice;
class QPrinter;
class QPrintPreviewDialog;
class QWidget;

// Printing the flash cards and the poster with the drawings the pictures are made of, at the
// printer's resolution and with real text.
namespace PicturePrinting {

// The texts of a card as the drawing and the window show them: each cut with an ellipsis beyond
// what the Add Card dialog lets the player write, the word on one line.
FlashCardDrawing::Card drawnCard(const FlashCard& card);

// How the cards go on a page of `page` device pixels: one row a card, its front beside its back,
// each face as wide as half the page.
struct CardSheet {
    QSizeF face;
    int rowsPerPage = 1;
};
CardSheet cardSheet(QSizeF page);

// The cards, front and back side by side, with cut lines around each card and a fold line between
// its faces; as many rows to a page as fit. Nothing is printed for no cards. False when the device
// cannot be painted on.
bool printCards(QPagedPaintDevice& device, const std::vector<FlashCard>& cards);

// The poster alone on one page. False when the device cannot be painted on.
bool printPoster(QPagedPaintDevice& device);

// What the player is told when printing to `printer` did not work, or an empty text when it did;
// `painted` is what printCards or printPoster answered. Qt reports no error from writing a PDF file
// (a disk that fills up leaves it short), so a file is read back for the end a whole PDF has.
QString printingFault(const QPrinter& printer, bool painted);

// Opens Qt's print preview over `parent`, modal to that window only, showing what `print` paints
// (it answers whether it could); its Print button leads to the print dialog. When that printing
// fails, `report` gets what to tell the player. The preview deletes itself when closed.
QPrintPreviewDialog* preview(QWidget* parent, const QString& documentName,
                             std::function<bool(QPrinter&)> print,
                             std::function<void(const QString&)> report);

} // namespace PicturePrinting
