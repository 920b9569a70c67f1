#include "SideWindowTesting.h"

#include "ClickArea.h"
#include "CompiledPicture.h"
#include "FormFlashCard.h"
#include "ImageFiles.h"

using namespace SideWindowTesting;

namespace {

const QSize cardSize(398, 267);
const QString frontName = QStringLiteral("FlashButtonShow.JPG");
const QString backName = QStringLiteral("FlashButtonHide.JPG");

} // namespace

class FormFlashCardTest : public QObject, public SideWindowFixture<FormFlashCard> {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void freshWindowShowsTheOpeningPage();
    void controlsLieWhereTheLayoutPutsThem_data();
    void controlsLieWhereTheLayoutPutsThem();
    void showCardsTurnsToTheCardPage();
    void turningTheCardAlternatesTheFaces_data();
    void turningTheCardAlternatesTheFaces();
    void clicksThatLeaveTheCardAlone_data();
    void clicksThatLeaveTheCardAlone();
    void closeAndReopenRestoresTheFirstState();
    void openWhileOpenKeepsTheWindowAsItIs();
    void missingFacePicturesGiveThePlaceholder();
    void printCardsAsksForAPrinter();

private:
    QString tag() { return control<QLabel>("PicFlash")->property(FormFlashCard::tagProperty).toString(); }
};

void FormFlashCardTest::initTestCase() {
    const QDir folder = images();
    writePicture(folder, frontName, cardSize, QColor(0x20, 0x60, 0xC0), "JPG");
    writePicture(folder, backName, cardSize, QColor(0xC0, 0x60, 0x20), "JPG");
}

void FormFlashCardTest::cleanup() {
    closeAll();
}

void FormFlashCardTest::freshWindowShowsTheOpeningPage() {
    FormFlashCard* window = open();
    verifyOpenedWindow(window, QStringLiteral("Flash Cards"), QSize(402, 288));

    QVERIFY(control("PicFirstFlash")->isVisible());
    QVERIFY(!control("PicFlash")->isVisible());
    QCOMPARE(tag(), QStringLiteral("ButtonShow"));
    QCOMPARE(shownPicture(control<QLabel>("PicFlash")),
             asImage(compiledPicture(QStringLiteral(":/pictures/flash_card.jpg"), cardSize)));
    QCOMPARE(shownPicture(control<QLabel>("PicFirstFlash")),
             asImage(compiledPicture(QStringLiteral(":/pictures/flash_first.jpg"), QSize(398, 288))));
}

void FormFlashCardTest::controlsLieWhereTheLayoutPutsThem_data() {
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("pointingHand");
    // Reaches down below the outline's cut, over the close box drawn there (laid out 17 high).
    QTest::addRow("LabelClose") << "FormFlashCard" << QRect(376, 8, 17, 31) << true;
    QTest::addRow("PicFirstFlash") << "FormFlashCard" << QRect(2, 24, 401, 265) << false;
    QTest::addRow("LabelShowOnlyRemembered") << "PicFirstFlash" << QRect(32, 72, 185, 17) << false;
    QTest::addRow("LabelRemembered") << "PicFirstFlash" << QRect(32, 168, 97, 17) << false;
    QTest::addRow("LabelShowCards") << "PicFirstFlash" << QRect(16, 216, 113, 25) << true;
    QTest::addRow("LabelPrintCards") << "PicFirstFlash" << QRect(144, 216, 113, 25) << true;
    QTest::addRow("LabelRemoveAll") << "PicFirstFlash" << QRect(264, 216, 121, 25) << false;
    QTest::addRow("PicFlash") << "FormFlashCard" << QRect(2, 24, 401, 273) << false;
    QTest::addRow("LabelPrevious") << "PicFlash" << QRect(16, 224, 65, 17) << false;
    QTest::addRow("LabelShow") << "PicFlash" << QRect(96, 224, 65, 17) << true;
    QTest::addRow("LabelNext") << "PicFlash" << QRect(176, 224, 73, 17) << false;
    QTest::addRow("LabelAddFlashCard") << "PicFlash" << QRect(256, 224, 121, 17) << false;
}

void FormFlashCardTest::controlsLieWhereTheLayoutPutsThem() {
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(bool, pointingHand);
    open();
    QWidget* widget = control(QTest::currentDataTag());
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(widget->testAttribute(Qt::WA_SetCursor), pointingHand);
    if (pointingHand) {
        QCOMPARE(widget->cursor().shape(), Qt::PointingHandCursor);
    }
}

void FormFlashCardTest::showCardsTurnsToTheCardPage() {
    open();
    click(control("LabelShowCards"));
    QVERIFY(control("PicFlash")->isVisible());
    QVERIFY(!control("PicFirstFlash")->isVisible());
    QCOMPARE(tag(), QStringLiteral("ButtonShow"));
}

void FormFlashCardTest::turningTheCardAlternatesTheFaces_data() {
    QTest::addColumn<int>("turns");
    QTest::addColumn<QString>("expectedTag");
    QTest::addColumn<QString>("expectedFile");
    QTest::addRow("once") << 1 << "ButtonHide" << backName;
    QTest::addRow("twice") << 2 << "ButtonShow" << frontName;
    QTest::addRow("three times") << 3 << "ButtonHide" << backName;
    QTest::addRow("eight times") << 8 << "ButtonShow" << frontName;
}

void FormFlashCardTest::turningTheCardAlternatesTheFaces() {
    QFETCH(int, turns);
    QFETCH(QString, expectedTag);
    QFETCH(QString, expectedFile);
    open();
    click(control("LabelShowCards"));
    for (int turn = 0; turn < turns; ++turn) {
        click(control("LabelShow"));
    }
    QCOMPARE(tag(), expectedTag);
    QCOMPARE(shownPicture(control<QLabel>("PicFlash")), asImage(ImageFiles::load("Images\\" + expectedFile)));
    QVERIFY(control("PicFlash")->isVisible());
}

void FormFlashCardTest::clicksThatLeaveTheCardAlone_data() {
    QTest::addColumn<bool>("cardPageShown");
    QTest::addColumn<bool>("reachesLabel");
    // Areas without a button of their own, on their own page: clicked, and nothing happens.
    QTest::addRow("LabelShowOnlyRemembered on its page") << false << true;
    QTest::addRow("LabelRemembered on its page") << false << true;
    QTest::addRow("LabelRemoveAll on its page") << false << true;
    QTest::addRow("LabelPrevious on its page") << true << true;
    QTest::addRow("LabelNext on its page") << true << true;
    QTest::addRow("LabelAddFlashCard on its page") << true << true;
    // Areas of the hidden page: the click goes to what the visible page has there.
    QTest::addRow("LabelShow on the opening page") << false << false;
    QTest::addRow("LabelPrevious on the opening page") << false << false;
    QTest::addRow("LabelNext on the opening page") << false << false;
    QTest::addRow("LabelAddFlashCard on the opening page") << false << false;
    QTest::addRow("LabelShowCards on the card page") << true << false;
    QTest::addRow("LabelPrintCards on the card page") << true << false;
    QTest::addRow("LabelRemoveAll on the card page") << true << false;
    QTest::addRow("LabelShowOnlyRemembered on the card page") << true << false;
    QTest::addRow("LabelRemembered on the card page") << true << false;
}

// Some areas of the two pages overlap (LabelShow lies on LabelShowCards' row), so on the opening
// page a click where a card-page area lies may still turn the page, but never the card.
void FormFlashCardTest::clicksThatLeaveTheCardAlone() {
    QFETCH(bool, cardPageShown);
    QFETCH(bool, reachesLabel);
    FormFlashCard* window = open();
    if (cardPageShown) {
        click(control("LabelShowCards"));
    }
    const QImage before = shownPicture(control<QLabel>("PicFlash"));
    auto* label = control<ClickArea>(QString::fromLatin1(QTest::currentDataTag()).section(' ', 0, 0));
    QSignalSpy clicks(label, &ClickArea::clicked);
    ModalDialogCatcher dialogs;
    click(label);
    QCOMPARE(clicks.size(), reachesLabel ? 1 : 0);
    QCOMPARE(FormFlashCard::current(), window);
    QCOMPARE(tag(), QStringLiteral("ButtonShow"));
    QCOMPARE(shownPicture(control<QLabel>("PicFlash")), before);
    if (cardPageShown || reachesLabel) {
        QCOMPARE(control("PicFlash")->isVisible(), cardPageShown);
        QCOMPARE(control("PicFirstFlash")->isVisible(), !cardPageShown);
        QCOMPARE(dialogs.seen(), QString());
    }
}

void FormFlashCardTest::closeAndReopenRestoresTheFirstState() {
    QPointer<FormFlashCard> first = open();
    click(control("LabelShowCards"));
    click(control("LabelShow"));
    QCOMPARE(tag(), QStringLiteral("ButtonHide"));

    click(control("LabelClose"));
    QCOMPARE(FormFlashCard::current(), nullptr);
    processDeletions();
    QVERIFY(first.isNull());

    FormFlashCard* second = open();
    verifyOpenedWindow(second, QStringLiteral("Flash Cards"), QSize(402, 288));
    QVERIFY(control("PicFirstFlash")->isVisible());
    QVERIFY(!control("PicFlash")->isVisible());
    QCOMPARE(tag(), QStringLiteral("ButtonShow"));
    QCOMPARE(shownPicture(control<QLabel>("PicFlash")),
             asImage(compiledPicture(QStringLiteral(":/pictures/flash_card.jpg"), cardSize)));
}

void FormFlashCardTest::openWhileOpenKeepsTheWindowAsItIs() {
    FormFlashCard* window = open();
    click(control("LabelShowCards"));
    click(control("LabelShow"));
    window->showMinimized();

    FormFlashCard::Open();
    QCOMPARE(FormFlashCard::current(), window);
    QVERIFY(!window->isMinimized());
    QVERIFY(window->isVisible());
    QVERIFY(control("PicFlash")->isVisible());
    QCOMPARE(tag(), QStringLiteral("ButtonHide"));
    QCOMPARE(shownPicture(control<QLabel>("PicFlash")), asImage(ImageFiles::load("Images\\" + backName)));
    QCOMPARE(windowsOf<FormFlashCard>(), 1);
}

void FormFlashCardTest::missingFacePicturesGiveThePlaceholder() {
    open();
    QTemporaryDir empty;
    ImageFiles::setImagesFolder(empty.path());
    const QImage placeholder = asImage(ImageFiles::placeholder(cardSize));
    click(control("LabelShowCards"));
    click(control("LabelShow"));
    QCOMPARE(tag(), QStringLiteral("ButtonHide"));
    QCOMPARE(shownPicture(control<QLabel>("PicFlash")), placeholder);
    click(control("LabelShow"));
    QCOMPARE(tag(), QStringLiteral("ButtonShow"));
    QCOMPARE(shownPicture(control<QLabel>("PicFlash")), placeholder);
}

void FormFlashCardTest::printCardsAsksForAPrinter() {
    FormFlashCard* window = open();
    ModalDialogCatcher dialogs;
    click(control("LabelPrintCards"));
    QCOMPARE(dialogs.seen(), QStringLiteral("QPrintDialog"));
    QCOMPARE(dialogs.modality(), Qt::WindowModal);
    QCOMPARE(FormFlashCard::current(), window);
    QVERIFY(control("PicFirstFlash")->isVisible());
}

QTEST_MAIN(FormFlashCardTest)
#include "FormFlashCardTest.moc"
