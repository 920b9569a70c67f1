// The game over an Images folder gone bad (missing, every file empty, cut short, random bytes, or a
// folder in each file's place): it starts, plays a text run and a picture run to the results, opens
// both side windows, shows placeholders where pictures fail, and opens no window the game did not mean.
#include "DamagedImages.h"
#include "FormFlashCard.h"
#include "FormPrintPoster.h"
#include "FormQnTesting.h"
#include "MainWindowHarness.h"
#include "PicturePrinting.h"
#include "SideWindowTesting.h"
#include "StrayWindows.h"

#include <QApplication>
#include <QLabel>
#include <QPdfWriter>
#include <QTreeWidget>

namespace {

bool isPlaceholder(const QPixmap& shown) {
    return !shown.isNull() &&
           shown.toImage().convertToFormat(QImage::Format_RGB32) ==
               ImageFiles::placeholder(shown.size()).toImage().convertToFormat(QImage::Format_RGB32);
}

const QStringList mainWindowOnly{QStringLiteral("FormQn")};

// A cut-short file may still give the part of its picture it holds; every other damage leaves none.
#define VERIFY_SHOWN(pixmap)                                                                                 \
    do {                                                                                                     \
        const QPixmap shownPicture = (pixmap);                                                               \
        QVERIFY2(!shownPicture.isNull(), #pixmap);                                                           \
        QVERIFY2(!unreadable || isPlaceholder(shownPicture), #pixmap);                                       \
    } while (false)

#define VERIFY_NO_STRAY_WINDOW(expected)                                                                     \
    QVERIFY2(strayWindows(expected).isEmpty(), qPrintable(strayWindows(expected).join(QStringLiteral(";"     \
                                                                                                     " "))))

// The main window over the damaged folder, with slot 0 asked first.
class Session {
public:
    explicit Session(Damage damage) : images(damage) {
        // Skip and Quit are confirmed; every other box has only OK.
        form.setMessageHook([this](const QString& text, MessageButtons buttons) {
            messages << text;
            return buttons == MessageButtons::YesNo ? MessageResult::Yes : MessageResult::Ok;
        });
        form.show();
        exposed = QTest::qWaitForWindowExposed(&form);
    }

    QPixmap shown(const QString& labelName) { return driver.control<QLabel>(labelName)->pixmap(); }

    DamagedImages images;
    MainWindowHarness driver; // slot 0 first
    FormQn& form = driver.form;
    QStringList messages;
    bool exposed = false;
};

} // namespace

class BadPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() { SideWindowTesting::processDeletions(); }
    void startsOnTheWelcomePage_data() { damageKinds(); }
    void startsOnTheWelcomePage();
    void textRunToTheResults_data() { damageKinds(); }
    void textRunToTheResults();
    void pictureRunToTheResults_data() { damageKinds(); }
    void pictureRunToTheResults();
    void sideWindowsOpenTurnAndPrint_data() { damageKinds(); }
    void sideWindowsOpenTurnAndPrint();

private:
    static void damageKinds();
};

void BadPicturesTest::initTestCase() {
    const DamagedImages sample(Damage::EmptyFiles);
    QVERIFY2(sample.names().contains(QStringLiteral("Qn1.jpg")), "no Images folder beside the test");
}

void BadPicturesTest::damageKinds() {
    QTest::addColumn<Damage>("damage");
    QTest::addColumn<bool>("unreadable"); // every picture fails, so every one is a placeholder
    QTest::addRow("folder missing") << Damage::FolderMissing << true;
    QTest::addRow("files empty") << Damage::EmptyFiles << true;
    QTest::addRow("files cut short") << Damage::TruncatedFiles << false;
    QTest::addRow("random bytes") << Damage::RandomBytes << true;
    QTest::addRow("folders in place of files") << Damage::FoldersInPlace << true;
}

void BadPicturesTest::startsOnTheWelcomePage() {
    QFETCH(Damage, damage);
    QFETCH(bool, unreadable);
    Session s(damage);
    QVERIFY(s.exposed);
    QVERIFY(s.driver.control("FrameStart")->isVisible());
    QVERIFY(s.driver.control("labelFirstPara")->isVisible());
    const QTreeWidgetItem* root = s.driver.control<QTreeWidget>("TreeViewModules")->topLevelItem(0);
    VERIFY_SHOWN(root->icon(0).pixmap(16, 16, QIcon::Normal));
    VERIFY_SHOWN(root->icon(0).pixmap(16, 16, QIcon::Selected));
    // The link keeps its pointing hand when the cursor's icon cannot be read.
    s.driver.clickNode("m1");
    s.driver.click("pictureStart");
    s.driver.click("ButtonQuit"); // the end frame, with the link
    QCOMPARE(s.messages, QStringList{QStringLiteral("Do you really want to quit?")});
    s.messages.clear();
    auto* link = s.driver.control("LabelHere");
    QTest::mouseMove(s.form.windowHandle(), s.driver.clickPoint(link));
    QCoreApplication::processEvents();
    if (unreadable) {
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    }
    QVERIFY(s.messages.isEmpty());
    VERIFY_NO_STRAY_WINDOW(mainWindowOnly);
}

// Right then wrong at Medium: 10 - 7, with both progress marks read from the damaged folder.
void BadPicturesTest::textRunToTheResults() {
    QFETCH(Damage, damage);
    QFETCH(bool, unreadable);
    Session s(damage);
    s.driver.clickNode("m1");
    s.driver.click("pictureStart");
    QVERIFY(s.driver.control("LabelQn")->isVisible());
    VERIFY_NO_STRAY_WINDOW(mainWindowOnly);
    s.driver.clickOption(s.driver.rightOption());
    s.driver.click("ButtonNext");
    VERIFY_SHOWN(s.shown("ImageQn1(0)"));
    VERIFY_NO_STRAY_WINDOW(mainWindowOnly);
    s.driver.clickOption((s.driver.rightOption() + 1) % 4);
    s.driver.click("ButtonNext");
    QCOMPARE(s.messages, QStringList{FormQnTesting::results(3, 1, 1, 0)});
    VERIFY_SHOWN(s.shown("ImageQn1(1)"));
    QVERIFY(s.driver.control("FrameEnd")->isVisible());
    VERIFY_NO_STRAY_WINDOW(mainWindowOnly);
    QTest::mouseMove(s.form.windowHandle(), s.driver.clickPoint(s.driver.control("LabelHere")));
    s.driver.click("LabelHere");
    QVERIFY(s.driver.control("FrameStart")->isVisible());
    QVERIFY(s.driver.control("TreeViewModules")->isEnabled());
    QCOMPARE(s.messages.size(), 1);
    VERIFY_NO_STRAY_WINDOW(mainWindowOnly);
}

// Visual Reasoning asks the bank's pictures: the first skipped, the second answered right; then every
// other picture module shows its first question and is quit. Data Interpretation's charts are drawn,
// not read, and show whole whatever the folder holds.
void BadPicturesTest::pictureRunToTheResults() {
    QFETCH(Damage, damage);
    QFETCH(bool, unreadable);
    Session s(damage);
    s.driver.clickNode("m13");
    s.driver.click("pictureStart");
    QVERIFY(s.driver.control("FrameImageQN")->isVisible());
    VERIFY_SHOWN(s.shown("ImageQn"));
    s.driver.click("ButtonSkip");
    VERIFY_SHOWN(s.shown("ImageQn1(0)"));
    VERIFY_SHOWN(s.shown("ImageQn"));
    VERIFY_NO_STRAY_WINDOW(mainWindowOnly);
    s.driver.clickOption(s.driver.rightOption());
    s.driver.click("ButtonNext");
    QCOMPARE(s.messages, (QStringList{QStringLiteral("Do you want to skip the question?"),
                                      FormQnTesting::results(10, 1, 0, 1)}));
    VERIFY_SHOWN(s.shown("ImageQn1(1)"));
    QVERIFY(s.driver.control("FrameEnd")->isVisible());
    s.driver.click("LabelHere");
    VERIFY_NO_STRAY_WINDOW(mainWindowOnly);

    for (const char* key : {"m11", "m12", "m20", "m21", "m22", "m25"}) {
        s.messages.clear();
        s.driver.clickNode(key);
        s.driver.click("pictureStart");
        QVERIFY2(s.driver.control("FrameImageQN")->isVisible(), key);
        if (QByteArray(key) == "m11") {
            QVERIFY(!isPlaceholder(s.shown("ImageQn")));
        } else {
            VERIFY_SHOWN(s.shown("ImageQn"));
        }
        s.driver.click("ButtonQuit");
        QCOMPARE(s.messages, QStringList{QStringLiteral("Do you really want to quit?")});
        s.driver.click("LabelHere");
        VERIFY_NO_STRAY_WINDOW(mainWindowOnly);
    }
}

// Each side window opened from the tree, turned to the screens that read files, printed to a file and
// closed; printing draws the cards and the poster, which read no picture file.
void BadPicturesTest::sideWindowsOpenTurnAndPrint() {
    QFETCH(Damage, damage);
    QFETCH(bool, unreadable);
    Session s(damage);
    QTemporaryDir printed;
    QPdfWriter pdf(printed.filePath(QStringLiteral("printed.pdf")));

    s.driver.clickNode("m26");
    s.driver.click("pictureStart");
    FormFlashCard* cards = FormFlashCard::current();
    QVERIFY(cards != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(cards));
    const QStringList withCards{QStringLiteral("FormQn"), QStringLiteral("FormFlashCard")};
    VERIFY_NO_STRAY_WINDOW(withCards);
    SideWindowTesting::click(cards->findChild<QWidget*>("LabelShowCards"));
    for (int face = 0; face < 2; ++face) {
        SideWindowTesting::click(cards->findChild<QWidget*>("LabelShow"));
        VERIFY_SHOWN(cards->findChild<QLabel*>("PicFlash")->pixmap());
        VERIFY_NO_STRAY_WINDOW(withCards);
    }
    const std::vector<FlashCard> someCards(builtInDeck().begin(), builtInDeck().begin() + 6);
    QVERIFY(PicturePrinting::printCards(pdf, someCards));
    SideWindowTesting::click(cards->findChild<QWidget*>("LabelClose"));
    SideWindowTesting::processDeletions();
    QVERIFY(FormFlashCard::current() == nullptr);

    s.driver.clickNode("m10");
    s.driver.click("pictureStart");
    FormPrintPoster* poster = FormPrintPoster::current();
    QVERIFY(poster != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(poster));
    const QStringList withPoster{QStringLiteral("FormQn"), QStringLiteral("FormPrintPoster")};
    auto* screen = poster->findChild<QLabel*>("PicturePosterViewScreen");
    SideWindowTesting::click(poster->findChild<QWidget*>("LabelFirstScreenView"));
    VERIFY_SHOWN(screen->pixmap());
    VERIFY_NO_STRAY_WINDOW(withPoster);
    SideWindowTesting::click(poster->findChild<QWidget*>("LabelSecondScreenClose"));
    VERIFY_SHOWN(screen->pixmap());
    QPdfWriter posterPdf(printed.filePath(QStringLiteral("poster.pdf")));
    QVERIFY(PicturePrinting::printPoster(posterPdf));
    SideWindowTesting::click(poster->findChild<QWidget*>("LabelFirstScreenClose"));
    SideWindowTesting::processDeletions();
    QVERIFY(FormPrintPoster::current() == nullptr);

    QVERIFY(s.messages.isEmpty());
    VERIFY_NO_STRAY_WINDOW(mainWindowOnly);
}

QTEST_MAIN(BadPicturesTest)
#include "BadPicturesTest.moc"
