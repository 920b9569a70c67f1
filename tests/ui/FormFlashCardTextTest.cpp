// The player's own text as the flash-card window shows it: never read as markup, never laid out
// beyond what a card can hold, and never pushing a box off the screen.
#include "FlashCardTesting.h"

#include "OwnCardText.h"
#include "SideWindow.h"

#include <QScreen>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace FlashCardTesting;

namespace {

// A named pipe that notes whether anything opens it to read, and lets such a reader go at once
// (it reads an empty file) instead of blocking it for good.
class WatchedPipe {
public:
    explicit WatchedPipe(const QString& path) : path_(path.toStdString()) {
        ready_ = ::mkfifo(path_.c_str(), 0600) == 0;
        watcher_ = std::jthread([this](std::stop_token stop) {
            while (!stop.stop_requested()) {
                // Opening the writing end without blocking succeeds only while a reader waits.
                const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    opened_ = true;
                    ::close(fd);
                } else {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
            }
        });
    }
    bool ready() const { return ready_; }
    bool opened() const { return opened_; }

private:
    std::string path_;
    bool ready_ = false;
    std::atomic<bool> opened_{false};
    std::jthread watcher_;
};

} // namespace

class FormFlashCardTextTest : public QObject, public FlashCardFixture {
    Q_OBJECT

private slots:
    void cleanup();

    void markupInAWordIsShownAsItStands_data();
    void markupInAWordIsShownAsItStands();
    void aPictureNamedInAWordIsNeverRead();
    void aWordOnMoreThanOneLineIsRefused_data();
    void aWordOnMoreThanOneLineIsRefused();
    void theFieldsTakeNoMoreThanACardHolds();
    void aHugeKeptCardIsCutOnTheCardPage();
    void theRememberedListStaysOnTheScreen_data();
    void theRememberedListStaysOnTheScreen();
    void aBoxWithALongUnbrokenTextStaysOnTheScreen();

private:
    QTemporaryDir folder_;
};

void FormFlashCardTextTest::cleanup() {
    reset();
}

void FormFlashCardTextTest::markupInAWordIsShownAsItStands_data() {
    QTest::addColumn<QString>("word");
    QTest::addRow("bold") << "<b>Bold</b>";
    QTest::addRow("a link") << "<a href=\"x\">link</a>";
    QTest::addRow("an entity") << "&lt;tag&gt;";
}

// The dialog's message names the word the player wrote, exactly as written.
void FormFlashCardTextTest::markupInAWordIsShownAsItStands() {
    QFETCH(QString, word);
    records().addOwnCard({word.toStdString(), "a meaning", ""});
    open();
    QPointer<QDialog> dialog = addCard(word, QStringLiteral("another meaning"), QString());
    QVERIFY(!dialog.isNull());
    auto* error = dialog->findChild<QLabel*>("LabelError");
    QVERIFY(error->isVisible());
    QCOMPARE(error->text(), QStringLiteral("\"%1\" is in the deck already.").arg(word));
    QCOMPARE(error->textFormat(), Qt::PlainText);
}

// Read as markup, the word would make the dialog open the pipe and wait on it for good.
void FormFlashCardTextTest::aPictureNamedInAWordIsNeverRead() {
    QVERIFY(folder_.isValid());
    // Named from the working folder, so that the word stays short enough for a card.
    const QString workingFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder_.path()));
    WatchedPipe watched(folder_.filePath(QStringLiteral("p")));
    QVERIFY(watched.ready());
    const QString word = QStringLiteral("<img src=p>x");
    open();
    addCard(word, QStringLiteral("a meaning"), QString());
    processDeletions();
    QCOMPARE(records().ownCards().size(), 1u);
    QPointer<QDialog> dialog = addCard(word, QStringLiteral("a meaning"), QString());
    QVERIFY(!dialog.isNull());
    QCOMPARE(dialog->findChild<QLabel*>("LabelError")->text(),
             QStringLiteral("\"%1\" is in the deck already.").arg(word));
    dialog->grab(); // lays out and paints everything the dialog shows
    click(control("LabelShow"));
    FormFlashCard::current()->grab();
    QDir::setCurrent(workingFolder);
    QVERIFY(!watched.opened());
}

void FormFlashCardTextTest::aWordOnMoreThanOneLineIsRefused_data() {
    QTest::addColumn<QString>("word");
    QTest::addRow("a line break") << "two\nlines";
    QTest::addRow("a tab") << "two\tcolumns";
    QTest::addRow("a line separator") << QStringLiteral("two\u2028lines");
}

// Pasted text can carry breaks a key cannot type; a word on two lines overlaps the meaning.
void FormFlashCardTextTest::aWordOnMoreThanOneLineIsRefused() {
    QFETCH(QString, word);
    open();
    click(control("LabelShowCards"));
    click(control("LabelAddFlashCard"));
    QPointer<QDialog> dialog = addDialog();
    QVERIFY(dialog != nullptr);
    dialog->findChild<QLineEdit*>("TextWord")->setText(word);
    QTest::keyClicks(dialog->findChild<QLineEdit*>("TextMeaning"), QStringLiteral("a meaning"));
    QTest::mouseClick(dialog->findChild<QPushButton*>("ButtonAdd"), Qt::LeftButton);
    processDeletions();
    QVERIFY(!dialog.isNull());
    QCOMPARE(dialog->findChild<QLabel*>("LabelError")->text(),
             QStringLiteral("Write the word on one line, without line breaks or tabs."));
    QVERIFY(records().ownCards().empty());
}

void FormFlashCardTextTest::theFieldsTakeNoMoreThanACardHolds() {
    open();
    click(control("LabelShowCards"));
    click(control("LabelAddFlashCard"));
    QDialog* dialog = addDialog();
    QVERIFY(dialog != nullptr);
    const std::pair<const char*, std::size_t> fields[] = {{"TextWord", OwnCardText::wordLimit},
                                                          {"TextMeaning", OwnCardText::meaningLimit},
                                                          {"TextExample", OwnCardText::exampleLimit}};
    for (const auto& [name, limit] : fields) {
        auto* field = dialog->findChild<QLineEdit*>(name);
        field->setText(QString(int(limit) + 20, QLatin1Char('i')));
        QCOMPARE(field->text().size(), qsizetype(limit));
    }
}

// A card the records hold beyond what the dialog lets anyone write is shown cut, with an ellipsis.
void FormFlashCardTextTest::aHugeKeptCardIsCutOnTheCardPage() {
    const std::string word(200'000, 'w');
    const std::string meaning(200'000, 'm');
    records().addOwnCard({word, meaning, std::string(200'000, 'e')});
    open();
    click(control("LabelShowCards"));
    click(control("LabelPrevious")); // round to the last card, the own one
    const QString shownWord = QString::fromStdString(OwnCardText::withinLimit(word, OwnCardText::wordLimit));
    QCOMPARE(cardText(), QStringLiteral("Card %1 of %1. ").arg(deckSize() + 1) + shownWord);
    click(control("LabelShow"));
    QVERIFY(cardText().contains(
        shownWord + QStringLiteral(": ") +
        QString::fromStdString(OwnCardText::withinLimit(meaning, OwnCardText::meaningLimit))));
    QVERIFY(cardText().size() < 1000);
}

void FormFlashCardTextTest::theRememberedListStaysOnTheScreen_data() {
    QTest::addColumn<int>("wordLength");
    QTest::addColumn<int>("cards");
    QTest::addRow("one very long word") << 10'000 << 1;
    QTest::addRow("many longest words") << int(OwnCardText::wordLimit) << 400;
}

void FormFlashCardTextTest::theRememberedListStaysOnTheScreen() {
    QFETCH(int, wordLength);
    QFETCH(int, cards);
    for (int i = 0; i < cards; ++i) {
        const std::string word = QStringLiteral("%1").arg(i, wordLength, 10, QLatin1Char('W')).toStdString();
        records().addOwnCard({word, "a meaning", ""});
        records().setRemembered(word, true);
    }
    open();
    click(control("LabelRemembered"));
    QMessageBox* box = messageBox();
    QVERIFY(box != nullptr);
    QVERIFY(
        box->text().startsWith(QStringLiteral("Remembered: %1 of").arg(cards == 1 ? "1 card" : "400 cards")));
    const QRect screen = box->screen()->availableGeometry();
    QVERIFY2(screen.contains(box->frameGeometry()),
             qPrintable(QStringLiteral("box %1,%2 %3x%4 on a screen of %5x%6")
                            .arg(box->x())
                            .arg(box->y())
                            .arg(box->width())
                            .arg(box->height())
                            .arg(screen.width())
                            .arg(screen.height())));
    QVERIFY(box->text().size() < 4000);
    press(QMessageBox::Ok);
}

// A path the player chose for printing can be long and without a space.
void FormFlashCardTextTest::aBoxWithALongUnbrokenTextStaysOnTheScreen() {
    FormFlashCard* window = open();
    const QString path = QStringLiteral("/folder").repeated(300) + QStringLiteral("/cards.pdf");
    SideWindow::message(window, QStringLiteral("FlashCardMessage"),
                        QStringLiteral("The file \"%1\" could not be written.").arg(path), QMessageBox::Ok);
    QMessageBox* box = messageBox();
    QVERIFY(box != nullptr);
    const QRect screen = box->screen()->availableGeometry();
    QVERIFY2(screen.contains(box->frameGeometry()), qPrintable(QStringLiteral("box %1,%2 %3x%4")
                                                                   .arg(box->x())
                                                                   .arg(box->y())
                                                                   .arg(box->width())
                                                                   .arg(box->height())));
    press(QMessageBox::Ok);
}

QTEST_MAIN(FormFlashCardTextTest)
#include "FormFlashCardTextTest.moc"
