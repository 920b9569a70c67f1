// An import of good and bad lines into the own cards on a real X display, at the scale the test runs
// at (1 or 2): the file chosen in Qt's file dialog and every step taken by keys the X server sends,
// the preview photographed for the eye.
#include "CardDeck.h"
#include "OwnCardsDialog.h"
#include "SessionRecords.h"

#include <QFileDialog>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Sends `keys` through the X server, as a keyboard does, to the window that has the input focus.
bool pressKeys(const QStringList& keys) {
    return QProcess::execute(QStringLiteral("xdotool"), QStringList{"key", "--delay", "50"} + keys) == 0;
}

} // namespace

class DisplayImportTest : public QObject {
    Q_OBJECT

private slots:
    void importsGoodLinesAndShowsTheBadOnes() {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("cards.txt"));
        {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write("#separator:tab\n"
                      "ardent\tpassionate\tAn ardent fan of chess.\tadjective\n"
                      "brisk\tquick and energetic\t\tadjective\n"
                      "lonely word without a meaning\n"
                      "abate\tto lessen\n"
                      "caf\xE9\tnot UTF-8\n"
                      "zephyr\ta soft gentle breeze\tA zephyr stirred the leaves.\tnoun\n"
                      "Brisk\tagain, in capitals\n");
        }
        SessionRecords records;
        CardDeck deck(records);
        QWidget owner;
        QPointer<OwnCardsDialog> dialog = new OwnCardsDialog(deck, OwnCardsDialog::fileDialogs(), &owner);
        dialog->move(20, 20);
        dialog->show();
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));

        // Qt's file dialog runs a loop of its own: the file's path is typed into it once it is up.
        bool typed = false;
        QTimer typePath;
        connect(&typePath, &QTimer::timeout, this, [&] {
            auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (files != nullptr && files->isActiveWindow()) {
                typePath.stop();
                typed = true;
                QProcess::startDetached(QStringLiteral("sh"),
                                        {"-c", "xdotool type --delay 20 \"$0\" && xdotool key Return", file});
            }
        });
        typePath.start(50);
        QVERIFY(pressKeys({"alt+i"}));
        QDialog* preview = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((preview = dialog->findChild<QDialog*>("DeckImportDialog")) != nullptr,
                                 15000);
        QVERIFY(typed);
        QTRY_VERIFY(preview->isActiveWindow());
        QCOMPARE(preview->findChild<QPlainTextEdit*>("TextLines")->toPlainText().split('\n').size(), 7);

        const QString shots = qEnvironmentVariable("SCREENSHOT_DIR");
        if (!shots.isEmpty()) {
            QDir().mkpath(shots);
            const QString ratio = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
            QTest::qWait(100); // the repaint reaches the X server
            QCOMPARE(QProcess::execute(QStringLiteral("import"),
                                       {"-window", "root", shots + "/import-" + ratio + "x.png"}),
                     0);
        }
        // Enter presses "Add 3 Cards".
        QVERIFY(pressKeys({"Return"}));
        QTRY_COMPARE(records.ownCards().size(), std::size_t(3));
        QCOMPARE(records.ownCards()[2].word, "zephyr");
        QCOMPARE(dialog->findChild<QListWidget*>("ListCards")->count(), 3);
        // The display has no window manager to give the focus back once the preview has gone.
        dialog->activateWindow();
        QTRY_VERIFY(dialog->isActiveWindow());
        QVERIFY(pressKeys({"Escape"}));
        QTRY_VERIFY(dialog.isNull()); // closed and deleted
    }
};

QTEST_MAIN(DisplayImportTest)
#include "DisplayImportTest.moc"
