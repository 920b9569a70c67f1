/*
 * Qt Test suite for the flash-card window's two pages, the opening page (PicFirstFlash) and the
 * card page (PicFlash), through the FlashCardFixture helpers. initTestCase writes a front and a
 * back face picture in different colours once; later tests compare the picture shown in PicFlash
 * with those files loaded through ImageFiles. tag() tells the face the card shows, "ButtonShow"
 * for the front and "ButtonHide" for the back. Data rows are mostly named after a control's object
 * name, and the test slot finds that widget through QTest::currentDataTag(). cleanup calls reset
 * after each test.
 */
#include "FlashCardTesting.h"

#include "ClickArea.h"
#include "CompiledPicture.h"
#include "ImageFiles.h"
#include "LayoutQt.h"
#include "Outline.h"
#include "SideWindowsLayout.h"

#include <span>

using namespace FlashCardTesting;

namespace {

// The face pictures are written at this size, and the compiled card picture and the placeholder
// are made at it, so the image comparisons match size for size.
const QSize cardSize(398, 267);
// Shown while tag() is "ButtonShow"; backName is shown while it is "ButtonHide".
const QString frontName = QStringLiteral("FlashButtonShow.JPG");
const QString backName = QStringLiteral("FlashButtonHide.JPG");

} // namespace

class FormFlashCardTest : public QObject, public FlashCardFixture {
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
    void clicksOnTheHiddenPageDoNothing_data();
    void clicksOnTheHiddenPageDoNothing();
    void cardPageShowsOneCardAtATime();
    void previousAndNextMoveThroughTheDeck_data();
    void previousAndNextMoveThroughTheDeck();
    void aNewCardShowsItsFirstFace_data();
    void aNewCardShowsItsFirstFace();
    void closeAndReopenRestoresTheFirstState();
    void openWhileOpenKeepsTheWindowAsItIs();
    void missingFacePicturesGiveThePlaceholder();
    void windowClosesWithTheKeeperOfItsRecords();
    void noDragMovesTheWindow_data();
    void noDragMovesTheWindow();
};

// Runs once before all tests; the two colours differ, so showing the wrong face changes the
// compared image.
void FormFlashCardTest::initTestCase() {
    const QDir folder = images();
    writePicture(folder, frontName, cardSize, QColor(0x20, 0x60, 0xC0), "JPG");
    writePicture(folder, backName, cardSize, QColor(0xC0, 0x60, 0x20), "JPG");
}

void FormFlashCardTest::cleanup() {
    reset();
}

void FormFlashCardTest::freshWindowShowsTheOpeningPage() {
    FormFlashCard* window = open();
    // The window is 402 by 288; the opening picture fills 398 by 288, while the card picture below
    // is made at cardSize, 398 by 267.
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
    namespace L = Layout::FormFlashCard;
    // Each row is named after the control so the test slot can look it up by its data tag;
    // container gives the object name its parent must have.
    auto row = [](const Layout::Control& control, const QRect& geometry, bool pointingHand) {
        QTest::addRow("%s", control.name.data()) << LayoutQt::container(control) << geometry << pointingHand;
    };
    // Reaches down below the outline's cut by the rows it cuts away, over the close box drawn there.
    const QRect close = LayoutQt::rect(L::LabelClose);
    // The rectangle's bottom moves down by Outline::cutTop minus its own top.
    row(L::LabelClose, close.adjusted(0, 0, 0, Outline::cutTop - close.top()), true);
    for (const Layout::Control& page : {L::PicFirstFlash, L::PicFlash}) {
        row(page, LayoutQt::rect(page), false);
    }
    using Controls = std::span<const Layout::Control>;
    // std::span lets the four control arrays, whatever their lengths, go through one loop.
    for (Controls areas : {Controls(L::openingPageButtons), Controls(L::openingPageTickBoxes),
                           Controls(L::cardPageButtons), Controls(L::gradeButtons)}) {
        for (const Layout::Control& area : areas) {
            row(area, LayoutQt::rect(area), true);
        }
    }
    row(L::LabelShowAnswer, LayoutQt::rect(L::LabelShowAnswer), true);
    // Number boxes take no pointing-hand cursor, so their rows expect no cursor to be set on them
    // at all.
    for (const Layout::Control& box : {L::SpinDailyLimit, L::SpinRetention}) {
        row(box, LayoutQt::rect(box), false);
    }
    // Over the remembered box the card page's picture draws at the card's top right.
    QTest::addRow("LabelMarkRemembered") << "PicFlash" << QRect(256, 34, 124, 22) << true;
}

void FormFlashCardTest::controlsLieWhereTheLayoutPutsThem() {
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(bool, pointingHand);
    open();
    QWidget* widget = control(QTest::currentDataTag());
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(widget->geometry(), geometry);
    // Qt sets WA_SetCursor only when a cursor was set on the widget, so false rows check that none
    // was set, not just that the shape differs.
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
    // Odd turn counts end on the back and even ones on the front; eight turns check that the
    // alternation does not drift.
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
    // The expected image is loaded through ImageFiles, the same way the window loads it, rather
    // than taken from the picture written in initTestCase.
    QCOMPARE(shownPicture(control<QLabel>("PicFlash")), asImage(ImageFiles::load("Images\\" + expectedFile)));
    QVERIFY(control("PicFlash")->isVisible());
}

void FormFlashCardTest::clicksOnTheHiddenPageDoNothing_data() {
    QTest::addColumn<bool>("cardPageShown");
    // Each row's first word is the control to click; the rest only names the case.
    QTest::addRow("LabelShow on the opening page") << false;
    QTest::addRow("LabelPrevious on the opening page") << false;
    QTest::addRow("LabelNext on the opening page") << false;
    QTest::addRow("LabelAddFlashCard on the opening page") << false;
    QTest::addRow("LabelMarkRemembered on the opening page") << false;
    QTest::addRow("LabelShowCards on the card page") << true;
    QTest::addRow("LabelPrintCards on the card page") << true;
    QTest::addRow("LabelRemoveAll on the card page") << true;
    QTest::addRow("LabelShowOnlyRemembered on the card page") << true;
    QTest::addRow("LabelRemembered on the card page") << true;
}

// The areas of the hidden page take no click: it goes to what the visible page has there (some areas
// of the two pages overlap), and the card is not turned behind the user's back.
void FormFlashCardTest::clicksOnTheHiddenPageDoNothing() {
    QFETCH(bool, cardPageShown);
    FormFlashCard* window = open();
    if (cardPageShown) {
        click(control("LabelShowCards"));
    }
    const QImage before = shownPicture(control<QLabel>("PicFlash"));
    // The control name is the data tag up to its first space.
    auto* label = control<ClickArea>(QString::fromLatin1(QTest::currentDataTag()).section(' ', 0, 0));
    QSignalSpy clicks(label, &ClickArea::clicked);
    ModalDialogCatcher dialogs;
    click(label);
    QCOMPARE(clicks.size(), 0);
    QCOMPARE(FormFlashCard::current(), window);
    QCOMPARE(tag(), QStringLiteral("ButtonShow"));
    QCOMPARE(shownPicture(control<QLabel>("PicFlash")), before);
    // A click reaching LabelMarkRemembered would add a remembered word, so an empty list shows it
    // took none.
    QVERIFY(records().rememberedWords().empty());
    if (cardPageShown) {
        QVERIFY(control("PicFlash")->isVisible());
        QVERIFY(!control("PicFirstFlash")->isVisible());
    }
    dialogs.seen(); // what the visible page has there may open one
}

void FormFlashCardTest::cardPageShowsOneCardAtATime() {
    open();
    click(control("LabelShowCards"));
    const FlashCard& first = builtInDeck().front();
    // The front reads "Card i of N. word, part of speech"; the back, checked next, reads "word:
    // meaning Example: example".
    QCOMPARE(cardText(),
             QStringLiteral("Card 1 of %1. %2, %3")
                 .arg(deckSize())
                 .arg(QString::fromStdString(first.word), QString::fromStdString(first.partOfSpeech)));
    click(control("LabelShow"));
    QCOMPARE(cardText(), QStringLiteral("Card 1 of %1. %2: %3 Example: %4")
                             .arg(deckSize())
                             .arg(QString::fromStdString(first.word), QString::fromStdString(first.meaning),
                                  QString::fromStdString(first.example)));
}

void FormFlashCardTest::previousAndNextMoveThroughTheDeck_data() {
    QTest::addColumn<QStringList>("moves");
    QTest::addColumn<int>("expectedCard"); // counted from 1
    // Six Nexts from card 1 land on card 7.
    QTest::addRow("six times Next") << QStringList(6, QStringLiteral("LabelNext")) << 7;
    QTest::addRow("Next, Next, Previous") << QStringList{"LabelNext", "LabelNext", "LabelPrevious"} << 2;
    // Negative numbers count back from the last card: -1 is the last card.
    QTest::addRow("Previous from the first goes round to the last") << QStringList{"LabelPrevious"} << -1;
    QTest::addRow("Next from the last goes round to the first")
        << QStringList{"LabelPrevious", "LabelNext"} << 1;
    QTest::addRow("arrow keys") << QStringList{"Right", "Right", "Right", "Left"} << 3;
    // Left from card 1 wraps round to the last card, and the second Left goes one further back, to
    // the next-to-last.
    QTest::addRow("Left from the first") << QStringList{"Left", "Left"} << -2;
}

void FormFlashCardTest::previousAndNextMoveThroughTheDeck() {
    QFETCH(QStringList, moves);
    QFETCH(int, expectedCard);
    FormFlashCard* window = open();
    click(control("LabelShowCards"));
    for (const QString& move : moves) {
        if (move == QLatin1String("Right") || move == QLatin1String("Left")) {
            QTest::keyClick(window, move == QLatin1String("Right") ? Qt::Key_Right : Qt::Key_Left);
        } else {
            click(control(move));
        }
    }
    // Turns a negative number into a card number; with a 30-card deck, -1 gives 30 and -2 gives
    // 29.
    const int number = expectedCard > 0 ? expectedCard : deckSize() + 1 + expectedCard;
    const FlashCard& card = builtInDeck().at(std::size_t(number - 1));
    QCOMPARE(cardText(),
             QStringLiteral("Card %1 of %2. %3, %4")
                 .arg(number)
                 .arg(deckSize())
                 .arg(QString::fromStdString(card.word), QString::fromStdString(card.partOfSpeech)));
}

void FormFlashCardTest::aNewCardShowsItsFirstFace_data() {
    QTest::addColumn<QString>("move");
    QTest::addRow("LabelNext") << "LabelNext";
    QTest::addRow("LabelPrevious") << "LabelPrevious";
}

void FormFlashCardTest::aNewCardShowsItsFirstFace() {
    QFETCH(QString, move);
    open();
    click(control("LabelShowCards"));
    click(control("LabelShow"));
    QCOMPARE(tag(), QStringLiteral("ButtonHide"));
    click(control(move));
    QCOMPARE(tag(), QStringLiteral("ButtonShow"));
    QCOMPARE(shownPicture(control<QLabel>("PicFlash")), asImage(ImageFiles::load("Images\\" + frontName)));
    // Only the back's text has a colon ("word: meaning"), so no colon means the front's text is
    // shown.
    QVERIFY(!cardText().contains(QLatin1Char(':')));
    // The next turn shows the back again.
    click(control("LabelShow"));
    QCOMPARE(tag(), QStringLiteral("ButtonHide"));
}

void FormFlashCardTest::closeAndReopenRestoresTheFirstState() {
    // A QPointer becomes null once the window is deleted, which is checked after deletions have
    // been processed.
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

    // Opening again while a window is open brings back that same window, no longer minimized,
    // still on the card page with the back showing, and makes no second window.
    FormFlashCard::Open(records());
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
    // The folder is switched after the window opens, so the faces read when the card is shown and
    // turned come from an empty folder and both give the placeholder.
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

// The main window keeps the records; a flash-card window left open past it would read records that
// are gone.
void FormFlashCardTest::windowClosesWithTheKeeperOfItsRecords() {
    auto keeper = std::make_unique<QObject>();
    // The second argument ties the window to keeper; destroying keeper closes it and makes
    // current() null.
    FormFlashCard::Open(records(), keeper.get());
    QPointer<FormFlashCard> window = FormFlashCard::current();
    QVERIFY(window != nullptr);
    click(control("LabelShowCards"));
    keeper.reset();
    QCOMPARE(FormFlashCard::current(), nullptr);
    processDeletions();
    QVERIFY(window.isNull());
}

void FormFlashCardTest::noDragMovesTheWindow_data() {
    QTest::addColumn<bool>("cardPage");
    QTest::addColumn<QPoint>("grip");
    // The drag points are the title bar's top row just below the outline's cut, its last row, and
    // a point lower down on the page.
    const int titleBottom = LayoutQt::rect(Layout::FormFlashCard::titleBar).bottom();
    for (const bool cardPage : {false, true}) {
        const char* page = cardPage ? "card page" : "opening page";
        QTest::addRow("%s, title bar, top row", page) << cardPage << QPoint(150, Outline::cutTop);
        QTest::addRow("%s, title bar, last row", page) << cardPage << QPoint(150, titleBottom);
        QTest::addRow("%s, the page", page) << cardPage << QPoint(150, 200);
    }
}

// Unlike the main and poster windows, the flash cards stay where they open, wherever they are dragged.
void FormFlashCardTest::noDragMovesTheWindow() {
    QFETCH(bool, cardPage);
    QFETCH(QPoint, grip);
    FormFlashCard* window = open();
    if (cardPage) {
        click(control("LabelShowCards"));
    }
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The final false tells verifyDrag to expect the window not to move, which the test checks on
    // both pages.
    verifyDrag(window, grip, QPoint(40, 25), false);
    QCOMPARE(control("PicFlash")->isVisible(), cardPage);
    QCOMPARE(FormFlashCard::current(), window);
}

// The moc include below is needed because this Q_OBJECT class is declared in this source file.
QTEST_MAIN(FormFlashCardTest)
#include "FormFlashCardTest.moc"
