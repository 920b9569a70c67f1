#include "PicturePrinting.h"
#include "CompiledPicture.h"
#include "FormFlashCard.h"
#include "FormPrintPoster.h"
#include "ImageFiles.h"

#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(QList<QSize>)

namespace {

const QSize posterSize(391, 477);
const QSize cardSize(398, 267);

void writePicture(const QString& path, QSize size, QColor colour, const char* format) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY(image.save(path, format));
}

// What a PDF file holds, as far as these tests look: its pages and the sizes of its pictures.
struct PdfSummary {
    bool isPdf = false;
    int pages = 0;
    QList<QSize> images;
};

PdfSummary summarise(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray pdf = file.readAll();
    PdfSummary summary;
    summary.isPdf = pdf.startsWith("%PDF-");
    const QString text = QString::fromLatin1(pdf);
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    summary.pages = int(text.count(page));
    static const QRegularExpression image(
        QStringLiteral("/Subtype\\s*/Image\\b[^>]*?/Width\\s+(\\d+)[^>]*?/Height\\s+(\\d+)"));
    for (auto match = image.globalMatch(text); match.hasNext();) {
        const auto found = match.next();
        summary.images.append(QSize(found.captured(1).toInt(), found.captured(2).toInt()));
    }
    return summary;
}

} // namespace

class PicturePrintingTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void placementFillsThePageKeepingProportions_data();
    void placementFillsThePageKeepingProportions();
    void posterPrintsOnOnePage();
    void posterFallsBackToTheCompiledPicture();
    void cardsPrintBothFaces_data();
    void cardsPrintBothFaces();
    void nullPicturesAreLeftOut();

private:
    PdfSummary print(const QList<QPixmap>& pictures);

    QTemporaryDir folder_;
    QString images_;
};

void PicturePrintingTest::init() {
    QVERIFY(folder_.isValid());
    images_ = folder_.filePath(QString::fromLatin1(QTest::currentTestFunction()) + "-" +
                               QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'));
    QVERIFY(QDir().mkpath(images_));
    ImageFiles::setImagesFolder(images_);
}

PdfSummary PicturePrintingTest::print(const QList<QPixmap>& pictures) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString path = QDir(images_).filePath(QStringLiteral("printed.pdf"));
    printer.setOutputFileName(path);
    PicturePrinting::printPictures(printer, pictures);
    return summarise(path);
}

void PicturePrintingTest::placementFillsThePageKeepingProportions_data() {
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("page");
    QTest::addColumn<QRect>("expected");
    QTest::addRow("tall picture on a wide page")
        << QSize(100, 200) << QSize(1000, 500) << QRect(375, 0, 250, 500);
    QTest::addRow("wide picture on a tall page")
        << QSize(200, 100) << QSize(500, 1000) << QRect(0, 375, 500, 250);
    QTest::addRow("picture enlarged") << QSize(391, 477) << QSize(782, 1000) << QRect(0, 23, 782, 954);
    QTest::addRow("picture shrunk") << QSize(800, 400) << QSize(400, 400) << QRect(0, 100, 400, 200);
}

void PicturePrintingTest::placementFillsThePageKeepingProportions() {
    QFETCH(QSize, picture);
    QFETCH(QSize, page);
    QFETCH(QRect, expected);
    QCOMPARE(PicturePrinting::placement(picture, page), expected);
}

void PicturePrintingTest::posterPrintsOnOnePage() {
    writePicture(QDir(images_).filePath("PrintPosterView.bmp"), posterSize, Qt::darkCyan, "BMP");
    const QList<QPixmap> printed{FormPrintPoster::printedPoster()};
    QCOMPARE(printed.front().toImage(), ImageFiles::load("Images\\PrintPosterView.bmp").toImage());
    const PdfSummary pdf = print(printed);
    QVERIFY(pdf.isPdf);
    QCOMPARE(pdf.pages, 1);
    QCOMPARE(pdf.images, QList<QSize>{posterSize});
}

void PicturePrintingTest::posterFallsBackToTheCompiledPicture() {
    const QPixmap poster = FormPrintPoster::printedPoster();
    QCOMPARE(poster.toImage(), compiledPicture(":/pictures/poster.bmp", posterSize).toImage());
    const PdfSummary pdf = print({poster});
    QVERIFY(pdf.isPdf);
    QCOMPARE(pdf.pages, 1);
    QCOMPARE(pdf.images, QList<QSize>{posterSize});
}

void PicturePrintingTest::cardsPrintBothFaces_data() {
    QTest::addColumn<bool>("frontFile");
    QTest::addColumn<bool>("backFile");
    QTest::addColumn<int>("pages");
    QTest::addRow("both faces") << true << true << 2;
    QTest::addRow("back missing") << true << false << 1;
    QTest::addRow("front missing") << false << true << 2;
    QTest::addRow("no files") << false << false << 1;
}

// The front falls back to the compiled card; a back that cannot be read is not printed.
void PicturePrintingTest::cardsPrintBothFaces() {
    QFETCH(bool, frontFile);
    QFETCH(bool, backFile);
    QFETCH(int, pages);
    if (frontFile) {
        writePicture(QDir(images_).filePath("FlashButtonShow.JPG"), cardSize, Qt::darkBlue, "JPG");
    }
    if (backFile) {
        writePicture(QDir(images_).filePath("FlashButtonHide.JPG"), cardSize, Qt::darkRed, "JPG");
    }
    const QList<QPixmap> faces = FormFlashCard::printedFaces();
    QCOMPARE(faces.size(), pages);
    const QPixmap front = frontFile ? ImageFiles::load("Images\\FlashButtonShow.JPG")
                                    : compiledPicture(":/pictures/flash_card.jpg", cardSize);
    QCOMPARE(faces.front().toImage(), front.toImage());
    if (backFile) {
        QCOMPARE(faces.back().toImage(), ImageFiles::load("Images\\FlashButtonHide.JPG").toImage());
    }
    const PdfSummary pdf = print(faces);
    QVERIFY(pdf.isPdf);
    QCOMPARE(pdf.pages, pages);
    QCOMPARE(pdf.images, QList<QSize>(pages, cardSize));
}

void PicturePrintingTest::nullPicturesAreLeftOut() {
    const QPixmap picture = compiledPicture(":/pictures/poster.bmp", posterSize);
    const PdfSummary pdf = print({QPixmap(), picture, QPixmap()});
    QVERIFY(pdf.isPdf);
    QCOMPARE(pdf.pages, 1);
    QCOMPARE(pdf.images, QList<QSize>{posterSize});
}

QTEST_MAIN(PicturePrintingTest)
#include "PicturePrintingTest.moc"
