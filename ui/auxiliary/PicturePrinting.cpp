#include "PicturePrinting.h"

#include "FlashCardDrawing.h"
#include "OwnCardText.h"
#include "PosterDrawing.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <memory>

namespace PicturePrinting {

namespace {

// The cutting lines around a card's two faces and the fold between them.
void paintCutLines(QPainter& painter, const QRectF& row) {
    painter.save();
    const qreal width = std::max<qreal>(1, row.height() / 400);
    painter.setPen(QPen(QColor(0x90, 0x90, 0x98), width, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(row);
    painter.setPen(QPen(QColor(0xB0, 0xB0, 0xB8), width, Qt::DotLine));
    painter.drawLine(QPointF(row.center().x(), row.top()), QPointF(row.center().x(), row.bottom()));
    painter.restore();
}

} // namespace

FlashCardDrawing::Card drawnCard(const FlashCard& card) {
    const auto shown = [](const std::string& text, std::size_t limit) {
        return QString::fromStdString(OwnCardText::withinLimit(text, limit));
    };
    // Cards kept before a word had to be one line may hold a break.
    const QString word = QString::fromStdString(
        OwnCardText::onOneLine(OwnCardText::withinLimit(card.word, OwnCardText::wordLimit)));
    return {word, shown(card.partOfSpeech, OwnCardText::wordLimit),
            shown(card.meaning, OwnCardText::meaningLimit), shown(card.example, OwnCardText::exampleLimit)};
}

CardSheet cardSheet(QSizeF page) {
    const QSize unit = FlashCardDrawing::faceSize;
    const QSizeF face(page.width() / 2, page.width() / 2 * unit.height() / unit.width());
    return {face, std::max(1, int(page.height() / face.height()))};
}

bool printCards(QPagedPaintDevice& device, const std::vector<FlashCard>& cards) {
    if (cards.empty()) {
        return true;
    }
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const CardSheet sheet = cardSheet(QSizeF(device.width(), device.height()));
    // A margin inside each face keeps the card's edge clear of the cut.
    const qreal inset = sheet.face.width() * 0.03;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const int row = int(i % std::size_t(sheet.rowsPerPage));
        if (i > 0 && row == 0 && !device.newPage()) {
            return false;
        }
        const QRectF front(QPointF(0, row * sheet.face.height()), sheet.face);
        const QRectF back = front.translated(sheet.face.width(), 0);
        const FlashCardDrawing::Card card = drawnCard(cards[i]);
        for (const QRectF& face : {front, back}) {
            FlashCardDrawing::paintBlank(painter, face.adjusted(inset, inset, -inset, -inset));
        }
        FlashCardDrawing::paintFront(painter, front.adjusted(inset, inset, -inset, -inset), card);
        FlashCardDrawing::paintBack(painter, back.adjusted(inset, inset, -inset, -inset), card);
        paintCutLines(painter, front.united(back));
    }
    return painter.end();
}

bool printPoster(QPagedPaintDevice& device) {
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PosterDrawing::paintPage(painter, QRectF(0, 0, device.width(), device.height()));
    return painter.end();
}

QPrintPreviewDialog* preview(QWidget* parent, const QString& documentName,
                             std::function<void(QPrinter&)> print) {
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(documentName);
    auto* dialog = new QPrintPreviewDialog(printer.get(), parent);
    dialog->setObjectName(QStringLiteral("PrintPreview"));
    dialog->setWindowTitle(documentName);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Modal to its own window only, so that the main window goes on while the user looks.
    dialog->setWindowModality(Qt::WindowModal);
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog,
                     [printer, print](QPrinter* target) { print(*target); });
    dialog->open();
    return dialog;
}

} // namespace PicturePrinting
