// The player's own text as the flash-card window shows it: never read as markup, never laid out
// beyond what a card can hold, and never pushing a box off the screen.
#include "FlashCardTesting.h"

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

QTEST_MAIN(FormFlashCardTextTest)
#include "FormFlashCardTextTest.moc"
