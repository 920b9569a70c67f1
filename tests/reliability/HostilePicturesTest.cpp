// The game over an Images folder set against it: pictures that are links to named pipes (which would
// block whoever opens them), and small files that claim pictures far larger than where they show.
// A picture run of Visual Reasoning is played to its results and the link's cursor set; the
// game must neither stop on a pipe nor decode a picture whole that is far larger than its place.
#include "FormQnTesting.h"
#include "HostileImages.h"
#include "MainWindowHarness.h"

#include <QBuffer>
#include <QLabel>
#include <QtTest>

namespace {

// A GIF of 43 bytes whose header claims a picture of 5000 × 5000 pixels around its one pixel.
const QByteArray hugeGif = QByteArray::fromHex("47494638396188138813800000ff000000000021f9040100000000"
                                               "2c00000000010001000002024401003b");

QByteArray encoded(QSize size, const char* format) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0x30, 0x60, 0x90));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

bool isPlaceholder(const QPixmap& shown) {
    return !shown.isNull() &&
           shown.toImage().convertToFormat(QImage::Format_RGB32) ==
               ImageFiles::placeholder(shown.size()).toImage().convertToFormat(QImage::Format_RGB32);
}

bool fitsWithin(QSize size, QSize place) {
    return size.width() <= place.width() && size.height() <= place.height();
}

const QSize questionFrame(605, 385);
const QSize markPlace(25, 25);
const QSize largestCursor(64, 64);

// What the window showed of each picture over one run.
struct Shown {
    QPixmap treeIcon;
    QPixmap firstQuestion;
    QPixmap secondQuestion;
    QPixmap skippedMark;
    QPixmap rightMark;
    QCursor linkCursor;
    QStringList messages;
};

// The main window over the folder: Visual Reasoning at Medium, the first question skipped and the
// second answered right, then the pointer moved onto the end frame's "Click here".
Shown playPictureRun() {
    MainWindowHarness driver; // slot 0 first
    FormQn& form = driver.form;
    Shown shown;
    form.setMessageHook([&shown](const QString& text, MessageButtons buttons) {
        shown.messages << text;
        return buttons == MessageButtons::YesNo ? MessageResult::Yes : MessageResult::Ok;
    });
    form.show();
    auto picture = [&driver](const char* name) { return driver.control<QLabel>(name)->pixmap(); };
    const QTreeWidgetItem* root = driver.control<QTreeWidget>("TreeViewModules")->topLevelItem(0);
    shown.treeIcon = root->icon(0).pixmap(16, 16);
    driver.clickNode("m13");
    driver.click("pictureStart");
    shown.firstQuestion = picture("ImageQn");
    driver.click("ButtonSkip");
    shown.secondQuestion = picture("ImageQn");
    driver.clickOption(driver.rightOption());
    driver.click("ButtonNext");
    shown.skippedMark = picture("ImageQn1(0)");
    shown.rightMark = picture("ImageQn1(1)");
    auto* link = driver.control("LabelHere");
    for (int move = 0; move < 3; ++move) {
        QTest::mouseMove(form.windowHandle(), driver.clickPoint(link) + QPoint(move, 0));
        QCoreApplication::processEvents();
    }
    shown.linkCursor = link->cursor();
    return shown;
}

const QStringList runMessages{QStringLiteral("Do you want to skip the question?"),
                              FormQnTesting::results(10, 1, 0, 1)};

} // namespace

class HostilePicturesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pictureLinkedToAPipeIsNeverOpened_data();
    void pictureLinkedToAPipeIsNeverOpened();
    void pictureFarLargerThanItsPlaceIsNotDecodedWhole_data();
    void pictureFarLargerThanItsPlaceIsNotDecodedWhole();
    void linkCursorIsReadOnceNotOnEveryMove();
};

void HostilePicturesTest::initTestCase() {
    const HostileImages images;
    QVERIFY2(images.folder().exists(QStringLiteral("Qn1.jpg")), "no Images folder beside the test");
    const Shown plain = playPictureRun();
    QCOMPARE(plain.messages, runMessages);
    QVERIFY(!isPlaceholder(plain.firstQuestion));
    QCOMPARE(plain.linkCursor.shape(), Qt::BitmapCursor);
}

void HostilePicturesTest::pictureLinkedToAPipeIsNeverOpened_data() {
    QTest::addColumn<QStringList>("pictures");
    QTest::addColumn<QString>("linkCase"); // "same": the link has the picture's name; "other": another case
    QTest::addRow("tree picture, read at start") << QStringList{"tick.gif"} << "same";
    QTest::addRow("tree picture named in another case") << QStringList{"tick.gif"} << "other";
    QTest::addRow("question pictures") << QStringList{"Qn1.jpg", "Qn2.jpg"} << "same";
    QTest::addRow("question pictures named in another case") << QStringList{"Qn1.jpg", "Qn2.jpg"} << "other";
    QTest::addRow("progress marks") << QStringList{"notattempted.JPG", "right.jpg"} << "other";
    QTest::addRow("link cursor") << QStringList{"hyperlink.ico"} << "same";
}

// Opening a pipe waits for a writer that never comes: the window would stop painting for good.
void HostilePicturesTest::pictureLinkedToAPipeIsNeverOpened() {
    QFETCH(QStringList, pictures);
    QFETCH(QString, linkCase);
    HostileImages images;
    std::vector<WatchedPipe*> pipes;
    for (const QString& name : pictures) {
        pipes.push_back(images.linkToPipe(name, linkCase == "same" ? name : name.toUpper()));
        QVERIFY(pipes.back() != nullptr);
    }
    const Shown shown = playPictureRun();
    for (std::size_t i = 0; i < pipes.size(); ++i) {
        QVERIFY2(!pipes[i]->opened(), qPrintable(pictures[int(i)]));
    }
    QCOMPARE(shown.messages, runMessages);
    const QString first = pictures.first();
    if (first == "tick.gif") {
        QVERIFY(isPlaceholder(shown.treeIcon));
    } else if (first == "Qn1.jpg") {
        QVERIFY(isPlaceholder(shown.firstQuestion));
        QVERIFY(isPlaceholder(shown.secondQuestion));
    } else if (first == "notattempted.JPG") {
        QVERIFY(isPlaceholder(shown.skippedMark));
        QVERIFY(isPlaceholder(shown.rightMark));
    } else {
        QCOMPARE(shown.linkCursor.shape(), Qt::PointingHandCursor);
    }
}

void HostilePicturesTest::pictureFarLargerThanItsPlaceIsNotDecodedWhole_data() {
    QTest::addColumn<QStringList>("pictures");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("refused"); // a placeholder (or the pointing hand) rather than the picture
    const QStringList questions{"Qn1.jpg", "Qn2.jpg"};
    const QStringList marks{"notattempted.JPG", "right.jpg"};
    const QStringList cursor{"hyperlink.ico"};
    QTest::addRow("tree picture claiming 5000 x 5000") << QStringList{"tick.gif"} << hugeGif << true;
    QTest::addRow("question GIF claiming 5000 x 5000") << questions << hugeGif << true;
    // The JPEG decoder scales while it decodes: the picture shows whole, made to fit.
    QTest::addRow("question JPEG of 2400 x 1600") << questions << encoded({2400, 1600}, "JPEG") << false;
    QTest::addRow("question JPEG of 20000 x 300") << questions << encoded({20000, 300}, "JPEG") << true;
    QTest::addRow("progress marks claiming 5000 x 5000") << marks << hugeGif << true;
    QTest::addRow("cursor icon claiming 5000 x 5000") << cursor << hugeGif << true;
    QTest::addRow("cursor icon of 100 x 100") << cursor << encoded({100, 100}, "ICO") << false;
}

void HostilePicturesTest::pictureFarLargerThanItsPlaceIsNotDecodedWhole() {
    QFETCH(QStringList, pictures);
    QFETCH(QByteArray, content);
    QFETCH(bool, refused);
    QVERIFY(!content.isEmpty());
    const HostileImages images;
    for (const QString& name : pictures) {
        QVERIFY(images.write(name, content));
    }
    const Shown shown = playPictureRun();
    QCOMPARE(shown.messages, runMessages);
    const QString first = pictures.first();
    if (first == "tick.gif") {
        QVERIFY(isPlaceholder(shown.treeIcon));
    } else if (first == "Qn1.jpg") {
        for (const QPixmap& question : {shown.firstQuestion, shown.secondQuestion}) {
            QVERIFY2(fitsWithin(question.size(), questionFrame),
                     qPrintable(QString::number(question.width())));
            QCOMPARE(isPlaceholder(question), refused);
            if (!refused) {
                // Made to fit its place, not cut to it: the picture keeps its proportions.
                QVERIFY(qAbs(question.width() * 2 - question.height() * 3) <= 3);
            }
        }
    } else if (first == "notattempted.JPG") {
        QVERIFY(isPlaceholder(shown.skippedMark));
        QCOMPARE(shown.skippedMark.size(), markPlace);
        QVERIFY(isPlaceholder(shown.rightMark));
    } else {
        QCOMPARE(shown.linkCursor.shape(), refused ? Qt::PointingHandCursor : Qt::BitmapCursor);
        if (!refused) {
            QVERIFY(fitsWithin(shown.linkCursor.pixmap().size(), largestCursor));
            QVERIFY(shown.linkCursor.pixmap().width() >= largestCursor.width() / 2);
        }
    }
}

// The cursor comes from the first move over the link; a later change of the file, even to a pipe,
// is never read.
void HostilePicturesTest::linkCursorIsReadOnceNotOnEveryMove() {
    HostileImages images;
    MainWindowHarness driver;
    FormQn& form = driver.form;
    form.setMessageHook([](const QString&, MessageButtons) { return MessageResult::Ok; });
    form.show();
    driver.clickNode("m1");
    driver.click("pictureStart");
    driver.click("ButtonQuit"); // the end frame, with the link
    auto* link = driver.control("LabelHere");
    QTest::mouseMove(form.windowHandle(), driver.clickPoint(link));
    QCoreApplication::processEvents();
    const QImage first = link->cursor().pixmap().toImage();
    QVERIFY(!first.isNull());

    WatchedPipe* pipe = images.linkToPipe("hyperlink.ico", "hyperlink.ico");
    QVERIFY(pipe != nullptr);
    for (int move = 1; move <= 20; ++move) {
        QTest::mouseMove(form.windowHandle(), driver.clickPoint(link) + QPoint(move % 5, 0));
        QCoreApplication::processEvents();
    }
    QVERIFY(!pipe->opened());
    QCOMPARE(link->cursor().pixmap().toImage(), first);
}

QTEST_MAIN(HostilePicturesTest)
#include "HostilePicturesTest.moc"
