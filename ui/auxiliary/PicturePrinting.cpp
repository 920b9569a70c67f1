#include "PicturePrinting.h"

#include "FlashCardDrawing.h"
#include "OwnCardText.h"
#include "PosterDrawing.h"

#include <QFile>
#include <QFileInfo>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <cstdlib> // names the C library: __GLIBC__
#include <memory>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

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

// Whether the file ends as a whole PDF does. Only a plain file is read: a device or a pipe the
// player printed to cannot be read back.
bool wholePdf(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        return true;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    constexpr qint64 tail = 32;
    file.seek(std::max<qint64>(0, file.size() - tail));
    return file.read(tail).contains("%%EOF");
}

// Gives the heap's free space back to the system when destroyed. glibc keeps space freed in the
// middle of the heap resident until asked.
struct HeapTrim {
    HeapTrim() = default;
    HeapTrim(const HeapTrim&) = delete;
    HeapTrim& operator=(const HeapTrim&) = delete;
    ~HeapTrim() {
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
    }
};

// The preview's printer, which holds the pages drawn for it; once they are freed with it, the heap
// is trimmed (members go in the reverse order of their declaration).
struct PreviewPrinter {
    HeapTrim trimAfterwards;
    QPrinter printer{QPrinter::HighResolution};
};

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

QString printingFault(const QPrinter& printer, bool painted) {
    if (printer.outputFormat() != QPrinter::PdfFormat) {
        return painted
                   ? QString()
                   : QStringLiteral("The printer \"%1\" did not take the pages, so nothing was printed.\n\n"
                                    "Check that the printer is ready, then print again.")
                         .arg(printer.printerName());
    }
    const QString file = printer.outputFileName();
    if (painted && wholePdf(file)) {
        return {};
    }
    const QFileInfo written(file);
    if (!written.exists() || !written.isWritable()) {
        return QStringLiteral("The file \"%1\" could not be written, so nothing was printed.\n\n"
                              "Choose a folder and a file you may write to, then print again.")
            .arg(file);
    }
    return QStringLiteral("The file \"%1\" could not be written in full: the disk is full, or the file "
                          "may not grow. What it holds is incomplete.\n\n"
                          "Make room on the disk or choose another place for the file, then print again.")
        .arg(file);
}

QPrintPreviewDialog* preview(QWidget* parent, const QString& documentName,
                             std::function<bool(QPrinter&)> print,
                             std::function<void(const QString&)> report) {
    auto held = std::make_shared<PreviewPrinter>();
    QPrinter& printer = held->printer;
    printer.setDocName(documentName);
    auto* dialog = new QPrintPreviewDialog(&printer, parent);
    dialog->setObjectName(QStringLiteral("PrintPreview"));
    dialog->setWindowTitle(documentName);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Modal to its own window only, so that the main window goes on while the user looks.
    dialog->setWindowModality(Qt::WindowModal);
    // The Print button paints once more, onto the printer the print dialog set up, and then
    // accepts the preview: that last painting is the one to judge. Only the preview's connections
    // hold the printer, so that it goes with the preview.
    auto painted = std::make_shared<bool>(false);
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog,
                     [held, print, painted](QPrinter* target) { *painted = print(*target); });
    QObject::connect(dialog, &QDialog::accepted, dialog, [held, painted, report] {
        const QString fault = printingFault(held->printer, *painted);
        if (!fault.isEmpty()) {
            report(fault);
        }
    });
    dialog->open();
    return dialog;
}

} // namespace PicturePrinting
