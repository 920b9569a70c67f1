/*
 * Checks printing of flash cards and of the poster by printing to PDF files in a temporary folder
 * and reading them back. summarise counts pages and images with regular expressions over the raw
 * bytes and takes the text from the external pdftotext tool, whose presence initTestCase checks
 * first. Other tests draw single faces into images to compare pixels. They also check the sheet
 * arithmetic of cardSheet, the cutting of over-long kept texts, and the messages printingFault
 * gives when a PDF cannot be written.
 */
#include "PicturePrinting.h"

#include "FileSizeLimit.h"
#include "FlashCardDrawing.h"
#include "FlashDeck.h"
#include "OwnCardText.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

// What a PDF file holds, as far as these tests look: its pages, its pictures and its text.
struct PdfSummary {
    bool isPdf = false;
    int pages = 0;
    int images = 0;
    // Stays empty when pdftotext fails or times out, so the text checks then fail.
    QString text; // as pdftotext reads it, pages apart by form feeds
};

// If the file cannot be opened, every field keeps its default.
PdfSummary summarise(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    // Latin-1 maps each byte to one character, so the regular expressions can scan binary PDF data
    // without decoding errors.
    const QString pdf = QString::fromLatin1(file.readAll());
    PdfSummary summary;
    summary.isPdf = pdf.startsWith(QStringLiteral("%PDF-"));
    // The negative lookahead keeps /Type /Pages, the page-tree node, out of the page count.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    summary.pages = int(pdf.count(page));
    static const QRegularExpression image(QStringLiteral("/Subtype\\s*/Image\\b"));
    summary.images = int(pdf.count(image));
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // pdftotext writes the text to standard output because the output argument is "-". It gets up
    // to 60 seconds.
    if (pdftotext.waitForFinished(60000) && pdftotext.exitCode() == 0) {
        summary.text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    }
    return summary;
}

std::vector<FlashCard> firstCards(std::size_t count) {
    // count must be at most builtInDeck().size(); the whole-deck row passes exactly that size.
    return {builtInDeck().begin(), builtInDeck().begin() + std::ptrdiff_t(count)};
}

// The words, meanings and examples of `cards` all stand in `text`, with their spaces as the PDF's
// layout spreads them.
void verifyCardsIn(const QString& text, const std::vector<FlashCard>& cards) {
    // The fonts set "ff" and "fi" as ligatures, which the PDF's text gives back as one character.
    const QString plain = text.normalized(QString::NormalizationForm_KC).simplified();
    // Each non-empty field is split on spaces and hyphens, and every piece is sought anywhere in
    // the whole flattened text. A wrapped field is therefore found even when its pieces sit apart.
    // For example, "Full of zest." needs "Full", "of" and "zest." somewhere in the text. Neither
    // order nor page is checked.
    for (const FlashCard& card : cards) {
        for (const std::string& field : {card.word, card.partOfSpeech, card.meaning, card.example}) {
            if (field.empty()) {
                continue;
            }
            // A long meaning or example wraps over lines (after a space or a hyphen) that the layout
            // sets beside the other face.
            static const QRegularExpression breaks(QStringLiteral("[ -]"));
            const QStringList words = QString::fromStdString(field).split(breaks, Qt::SkipEmptyParts);
            for (const QString& word : words) {
                QVERIFY2(plain.contains(word), qPrintable(word + " of " + QString::fromStdString(card.word)));
            }
        }
        // The word must also appear whole, so it may not be broken across lines.
        QVERIFY2(plain.contains(QString::fromStdString(card.word)), card.word.c_str());
    }
}

// One face of a card drawn in the middle of a larger white picture.
QImage drawnFace(const FlashCard& card, bool back) {
    // The picture is three faces wide and three tall, and the face sits in the middle cell. Any
    // ink from overflow lands in the white border around it.
    QImage image(FlashCardDrawing::faceSize * 3, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const QRectF face(QPointF(FlashCardDrawing::faceSize.width(), FlashCardDrawing::faceSize.height()),
                      QSizeF(FlashCardDrawing::faceSize));
    if (back) {
        FlashCardDrawing::paintBack(painter, face, PicturePrinting::drawnCard(card));
    } else {
        FlashCardDrawing::paintFront(painter, face, PicturePrinting::drawnCard(card));
    }
    return image;
}

// Whether the picture is white everywhere outside the face in its middle.
bool blankAroundTheFace(const QImage& image) {
    // This must be the same rectangle drawnFace paints into. Every pixel outside it is compared
    // with exact white, so even faint antialiased spill counts.
    const QRect face(QPoint(FlashCardDrawing::faceSize.width(), FlashCardDrawing::faceSize.height()),
                     FlashCardDrawing::faceSize);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!face.contains(x, y) && image.pixel(x, y) != qRgb(255, 255, 255)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

// Each print test writes its own named file into folder_, and the data rows vary the file names,
// so no test reads another's output.
class PicturePrintingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void everyCardOfTheDeckFitsItsFaces();
    void cardSheetFitsRowsOfFrontAndBack_data();
    void cardSheetFitsRowsOfFrontAndBack();
    void cardsPrintAsTextOnAsManyPagesAsNeeded_data();
    void cardsPrintAsTextOnAsManyPagesAsNeeded();
    void ownCardsPrintToo();
    void noCardsPrintNothing();
    void printingThatFailsSaysWhy_data();
    void printingThatFailsSaysWhy();
    void keptTextsBeyondTheLimitsAreCut();
    void aKeptWordWithABreakIsDrawnOnOneLine();
    void aKeptTextThatDoesNotFitStaysOnItsFace_data();
    void aKeptTextThatDoesNotFitStaysOnItsFace();
    void posterPrintsItsSectionsOnOnePageWithoutTheWindow_data();
    void posterPrintsItsSectionsOnOnePageWithoutTheWindow();

private:
    QString path(const QString& name) const { return folder_.filePath(name); }

    QTemporaryDir folder_;
};

// waitForFinished returns false when pdftotext cannot be started. Its exit code is not checked.
void PicturePrintingTest::initTestCase() {
    QVERIFY(folder_.isValid());
    QProcess probe;
    probe.start(QStringLiteral("pdftotext"), {QStringLiteral("-v")});
    QVERIFY2(probe.waitForFinished(10000), "pdftotext (poppler-utils) is needed");
}

// The dialog refuses an own card that does not fit; the deck's own cards must fit the same faces.
void PicturePrintingTest::everyCardOfTheDeckFitsItsFaces() {
    for (const FlashCard& card : builtInDeck()) {
        // Every built-in card must pass the same three fit checks that own cards get.
        QVERIFY2(FlashCardDrawing::wordFits(QString::fromStdString(card.word)), card.word.c_str());
        QVERIFY2(FlashCardDrawing::meaningFits(QString::fromStdString(card.meaning)), card.meaning.c_str());
        QVERIFY2(FlashCardDrawing::exampleFits(QString::fromStdString(card.example)), card.example.c_str());
    }
    QVERIFY(!FlashCardDrawing::wordFits(QStringLiteral("Antidisestablishmentarianistically")));
    // A line break in a word makes it fail even though it is short.
    QVERIFY(!FlashCardDrawing::wordFits(QStringLiteral("two\nlines")));
    QVERIFY(
        !FlashCardDrawing::meaningFits(QStringLiteral("far too long for the back of a card ").repeated(6)));
}

void PicturePrintingTest::cardSheetFitsRowsOfFrontAndBack_data() {
    QTest::addColumn<QSizeF>("page");
    QTest::addColumn<QSizeF>("face");
    QTest::addColumn<int>("rows");
    // A face is 374 by 184 units.
    QTest::addRow("A4 upright at 1200 dpi") << QSizeF(8917, 13016) << QSizeF(4458.5, 4458.5 * 184 / 374) << 5;
    QTest::addRow("A4 on its side") << QSizeF(13016, 8917) << QSizeF(6508, 6508.0 * 184 / 374) << 2;
    // The page is only 100 high against a 184 face, yet the sheet still gets 1 row: at least one
    // row per page.
    QTest::addRow("a page too short for one row") << QSizeF(748, 100) << QSizeF(374, 184) << 1;
}

void PicturePrintingTest::cardSheetFitsRowsOfFrontAndBack() {
    QFETCH(QSizeF, page);
    QFETCH(QSizeF, face);
    QFETCH(int, rows);
    const PicturePrinting::CardSheet sheet = PicturePrinting::cardSheet(page);
    QCOMPARE(sheet.face, face);
    QCOMPARE(sheet.rowsPerPage, rows);
    QVERIFY(sheet.face.width() * 2 <= page.width());
}

void PicturePrintingTest::cardsPrintAsTextOnAsManyPagesAsNeeded_data() {
    QTest::addColumn<int>("cards");
    QTest::addColumn<int>("pages");
    QTest::addRow("one card") << 1 << 1;
    QTest::addRow("a full page") << 5 << 1;
    QTest::addRow("one over") << 6 << 2;
    // (n + 4) / 5 rounds up at five cards a page; for example, 6 cards give 10 / 5 = 2 pages.
    QTest::addRow("the whole deck") << int(builtInDeck().size()) << int((builtInDeck().size() + 4) / 5);
}

// The printer at its own resolution, writing a PDF: the words are text, and no picture is printed.
void PicturePrintingTest::cardsPrintAsTextOnAsManyPagesAsNeeded() {
    QFETCH(int, cards);
    QFETCH(int, pages);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    const QString file = path(QStringLiteral("cards-%1.pdf").arg(cards));
    printer.setOutputFileName(file);
    // The expected page counts assume this printer's page holds five rows.
    QCOMPARE(PicturePrinting::cardSheet(QSizeF(printer.width(), printer.height())).rowsPerPage, 5);
    const std::vector<FlashCard> printed = firstCards(std::size_t(cards));
    QVERIFY(PicturePrinting::printCards(printer, printed));
    const PdfSummary pdf = summarise(file);
    QVERIFY(pdf.isPdf);
    QCOMPARE(pdf.pages, pages);
    // No images means the cards are drawn as text and lines, not as pictures.
    QCOMPARE(pdf.images, 0);
    verifyCardsIn(pdf.text, printed);
    // pdftotext ends each page with a form feed, so the count of form feeds must equal the page
    // count.
    QCOMPARE(int(pdf.text.count(QLatin1Char('\f'))), pages);
    // Only the cards: none of the card page's buttons, place in the deck or remembered box.
    for (const char* chrome : {"Previous", "Next", "Add Card", "Card 1 of", "Remembered", "Flash Cards"}) {
        QVERIFY2(!pdf.text.contains(QLatin1String(chrome)), chrome);
    }
}

void PicturePrintingTest::ownCardsPrintToo() {
    QPdfWriter writer(path(QStringLiteral("own.pdf")));
    writer.setResolution(600);
    std::vector<FlashCard> cards = firstCards(2);
    // The last field set to true is what makes the "your own card" text appear, as the check below
    // shows. Three cards print on one page.
    cards.push_back({"Petrichor", "", "the smell of rain on dry earth", "", true});
    QVERIFY(PicturePrinting::printCards(writer, cards));
    const PdfSummary pdf = summarise(path(QStringLiteral("own.pdf")));
    QCOMPARE(pdf.pages, 1);
    verifyCardsIn(pdf.text, cards);
    QVERIFY(pdf.text.contains(QStringLiteral("your own card")));
}

void PicturePrintingTest::noCardsPrintNothing() {
    QPdfWriter writer(path(QStringLiteral("none.pdf")));
    // An empty list counts as success, and the file is either never created or left empty.
    QVERIFY(PicturePrinting::printCards(writer, {}));
    QVERIFY(!QFile::exists(path(QStringLiteral("none.pdf"))) ||
            QFile(path(QStringLiteral("none.pdf"))).size() == 0);
}

void PicturePrintingTest::printingThatFailsSaysWhy_data() {
    QTest::addColumn<bool>("poster");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("sizeLimit"); // bytes a file may grow to, 0 for no limit
    QTest::addColumn<QString>("fault");
    const QString aFile = path(QStringLiteral("a-file"));
    // An empty regular file is made, so the paths below that use it as a folder cannot be created.
    QFile(aFile).open(QIODevice::WriteOnly);
    for (bool poster : {false, true}) {
        const char* what = poster ? "poster" : "cards";
        QTest::addRow("%s to a full disk", what) << poster << path(QStringLiteral("full-%1.pdf").arg(what))
                                                 << 4096 << "could not be written in full: the disk is full";
        QTest::addRow("%s into a folder that is a file", what)
            << poster << aFile + QStringLiteral("/%1.pdf").arg(what) << 0
            << "could not be written, so nothing was printed";
        QTest::addRow("%s where there is room", what)
            << poster << path(QStringLiteral("room-%1.pdf").arg(what)) << 0 << "";
    }
}

// Qt reports nothing when the disk fills while it writes a PDF; the player is told all the same.
void PicturePrintingTest::printingThatFailsSaysWhy() {
    QFETCH(bool, poster);
    QFETCH(QString, file);
    QFETCH(int, sizeLimit);
    QFETCH(QString, fault);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(file);
    bool painted = false;
    {
        // The limit exists only inside these braces: it covers the printing and is gone before
        // printingFault and summarise run.
        std::optional<FileSizeLimit> limit;
        if (sizeLimit > 0) {
            limit.emplace(rlim_t(sizeLimit));
        }
        painted = poster ? PicturePrinting::printPoster(printer)
                         : PicturePrinting::printCards(printer, firstCards(12));
    }
    // printingFault gets both the printer and the painting result. On success it returns an empty
    // string; on failure its message names the fault and the file.
    const QString told = PicturePrinting::printingFault(printer, painted);
    if (fault.isEmpty()) {
        QCOMPARE(told, QString());
        QVERIFY(summarise(file).isPdf);
    } else {
        QVERIFY2(told.contains(fault), qPrintable(told));
        QVERIFY2(told.contains(file), qPrintable(told));
    }
}

// The card page and the printer lay out no more than a card can hold, however long the kept text.
void PicturePrintingTest::keptTextsBeyondTheLimitsAreCut() {
    // Each 3,000,000-character field is cut to one less than its limit, plus an ellipsis (U+2026),
    // so each drawn text is exactly its limit long.
    const FlashCard huge{std::string(3'000'000, 'w'), "", std::string(3'000'000, 'm'),
                         std::string(3'000'000, 'e'), true};
    const FlashCardDrawing::Card drawn = PicturePrinting::drawnCard(huge);
    const QString ellipsis(QChar(0x2026));
    QCOMPARE(drawn.word, QString(int(OwnCardText::wordLimit) - 1, QLatin1Char('w')) + ellipsis);
    QCOMPARE(drawn.meaning, QString(int(OwnCardText::meaningLimit) - 1, QLatin1Char('m')) + ellipsis);
    QCOMPARE(drawn.example, QString(int(OwnCardText::exampleLimit) - 1, QLatin1Char('e')) + ellipsis);
    const FlashCard& builtIn = builtInDeck().front();
    // A built-in meaning within its limit comes through unchanged.
    QCOMPARE(PicturePrinting::drawnCard(builtIn).meaning, QString::fromStdString(builtIn.meaning));
}

// A word on two lines would overlap the meaning below it.
void PicturePrintingTest::aKeptWordWithABreakIsDrawnOnOneLine() {
    const FlashCard broken{"two\nlines", "", "a meaning", "", true};
    const FlashCard oneLine{"two lines", "", "a meaning", "", true};
    for (bool back : {false, true}) {
        // QImage equality compares pixels, so a line break must draw exactly as a space does, on
        // both faces.
        QCOMPARE(drawnFace(broken, back), drawnFace(oneLine, back));
    }
}

void PicturePrintingTest::aKeptTextThatDoesNotFitStaysOnItsFace_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("meaning");
    QTest::addColumn<QString>("example");
    // wordLimit copies of W make a word as long as allowed, built from a wide letter.
    const QString wide = QString(int(OwnCardText::wordLimit), QLatin1Char('W'));
    // Each repeat is 8 characters, so the text is meaningLimit rounded down to a multiple of 8 and
    // made of many short wrapping words.
    const QString tall = QStringLiteral("WWWWWWW ").repeated(int(OwnCardText::meaningLimit) / 8);
    QTest::addRow("a wide word") << wide << "a meaning"
                                 << "";
    QTest::addRow("a tall meaning") << "word" << tall << "";
    QTest::addRow("a tall example") << "word"
                                    << "a meaning" << tall;
}

void PicturePrintingTest::aKeptTextThatDoesNotFitStaysOnItsFace() {
    QFETCH(QString, word);
    QFETCH(QString, meaning);
    QFETCH(QString, example);
    const FlashCard card{word.toStdString(), "", meaning.toStdString(), example.toStdString(), true};
    // Both faces must leave every pixel outside the face white, however the text is shrunk or cut
    // to fit.
    QVERIFY(blankAroundTheFace(drawnFace(card, false)));
    QVERIFY(blankAroundTheFace(drawnFace(card, true)));
}

void PicturePrintingTest::posterPrintsItsSectionsOnOnePageWithoutTheWindow_data() {
    QTest::addColumn<int>("orientation");
    QTest::addRow("upright") << int(QPageLayout::Portrait);
    QTest::addRow("on its side") << int(QPageLayout::Landscape);
}

void PicturePrintingTest::posterPrintsItsSectionsOnOnePageWithoutTheWindow() {
    // The orientation travels as an int because the data column holds an int; it is cast back to
    // the enum below.
    QFETCH(int, orientation);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageOrientation(QPageLayout::Orientation(orientation));
    const QString file = path(QStringLiteral("poster-%1.pdf").arg(orientation));
    printer.setOutputFileName(file);
    QVERIFY(PicturePrinting::printPoster(printer));
    const PdfSummary pdf = summarise(file);
    QVERIFY(pdf.isPdf);
    QCOMPARE(pdf.pages, 1);
    QCOMPARE(pdf.images, 0);
    // The four section headings must all appear as text on the single page.
    for (const char* heading : {"Inverses of 1 to 20", "Squares & Cubes", "Percentages", "Cheat Sheet"}) {
        QVERIFY2(pdf.text.contains(QLatin1String(heading)), heading);
    }
    // A few cells of the tables and lines of the sheet.
    for (const char* cell : {"0.1429", "14.29%", "6859", "37.5%", "a² − b² = (a + b)(a − b)"}) {
        QVERIFY2(pdf.text.contains(QString::fromUtf8(cell)), cell);
    }
    // None of the window: no title bar's caption, no buttons.
    for (const char* chrome : {"Print", "Back", "Close", "View"}) {
        QVERIFY2(!pdf.text.contains(QLatin1String(chrome)), chrome);
    }
}

// QTEST_MAIN creates the application and runs every private slot. The .moc include is needed
// because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(PicturePrintingTest)
#include "PicturePrintingTest.moc"
