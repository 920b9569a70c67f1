// Printing from the flash-card and poster windows through Qt's real preview and print dialog, to a
// PDF file on a disk that fills up while it is written, and to one with room.
#include "FlashCardTesting.h"

#include "FileSizeLimit.h"
#include "FormPrintPoster.h"

#include <QAction>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <optional>

using namespace FlashCardTesting;

namespace {

// Answers the print dialog as a player who prints to the file already set does: its Print button,
// and Yes when it asks whether to replace the file.
class PrintDialogPresser {
public:
    // The timer polls every 10 ms from construction until the presser is destroyed. The print
    // dialog opens inside the action's trigger call and is modal, so it can only be answered from
    // events that the dialog's own event loop delivers, such as this timer's timeouts.
    PrintDialogPresser() {
        QObject::connect(&poll_, &QTimer::timeout, [this] { press(); });
        poll_.start(10);
    }
    bool pressed() const { return pressed_; }

private:
    // Only the topmost modal widget is looked at. A print dialog is accepted and recorded in
    // pressed_. A message box is answered only when its parent is a print dialog, so any box
    // raised by the window under test stays up for the test to check.
    void press() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QPrintDialog*>(modal)) {
            pressed_ = true;
            dialog->accept();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal);
                   box != nullptr && qobject_cast<QPrintDialog*>(box->parentWidget()) != nullptr) {
            box->button(QMessageBox::Yes)->click();
        }
    }

    QTimer poll_;
    // Set only when a print dialog is accepted; answering the replace-file question leaves it as
    // it is.
    bool pressed_ = false;
};

} // namespace

class PrintFaultTest : public QObject, public FlashCardFixture {
    Q_OBJECT

private slots:
    void cleanup();

    void printingThatFailsSaysWhy_data();
    void printingThatFailsSaysWhy();

private:
    QTemporaryDir folder_;
};

// After the fixture's reset, the poster, if one is open, is closed as well. The deferred deletions
// are then run so that the next row starts with no window left from this one.
void PrintFaultTest::cleanup() {
    reset();
    if (FormPrintPoster* poster = FormPrintPoster::current()) {
        poster->close();
    }
    processDeletions();
}

// Four rows: the flash-card and poster windows, each with the disk full and with room.
void PrintFaultTest::printingThatFailsSaysWhy_data() {
    QTest::addColumn<bool>("poster");
    QTest::addColumn<bool>("diskFull");
    for (bool poster : {false, true}) {
        for (bool diskFull : {true, false}) {
            QTest::addRow("%s, %s", poster ? "poster" : "flash cards", diskFull ? "disk full" : "room")
                << poster << diskFull;
        }
    }
}

void PrintFaultTest::printingThatFailsSaysWhy() {
    QFETCH(bool, poster);
    QFETCH(bool, diskFull);
    QWidget* window = nullptr;
    if (poster) {
        FormPrintPoster::Open();
        window = FormPrintPoster::current();
        click(window->findChild<QWidget*>("LabelFirstScreenPrint"));
    } else {
        window = open();
        printWholeDeck();
    }
    // Lets the print preview open so that it can be found below as a child of the window.
    QCoreApplication::processEvents();
    // Held by a QPointer so that, after printing, the test can see that the preview has been
    // deleted.
    QPointer<QPrintPreviewDialog> preview = window->findChild<QPrintPreviewDialog*>();
    QVERIFY(preview != nullptr);
    const QString file = folder_.filePath(QStringLiteral("printed.pdf"));
    // The same file name is used in every row, so it is removed first; the size check below then
    // sees only what this row wrote.
    QFile::remove(file);
    preview->printer()->setOutputFileName(file);
    QAction* print = nullptr;
    // Looks for the preview's Print action by its text; if several match, the last one found is
    // used.
    for (QAction* action : preview->findChildren<QAction*>()) {
        if (action->text() == QStringLiteral("Print")) {
            print = action;
        }
    }
    QVERIFY(print != nullptr);
    {
        PrintDialogPresser presser;
        std::optional<FileSizeLimit> limit;
        if (diskFull) {
            // Only the disk-full rows set a limit, and it lasts just for the print.
            limit.emplace(4096);
        }
        print->trigger();
        QVERIFY(presser.pressed());
    }
    processDeletions();
    QVERIFY(preview.isNull());
    // The file must have some content in both cases: a full disk still leaves a partly written,
    // non-empty file.
    QCOMPARE(QFileInfo(file).size() > 0, true);
    // Each window reports through its own message box, found by object name; with room to write,
    // none may exist.
    auto* box = window->findChild<QMessageBox*>(poster ? "PosterMessage" : "FlashCardMessage");
    if (!diskFull) {
        QCOMPARE(box, nullptr);
        return;
    }
    QVERIFY(box != nullptr);
    QVERIFY(box->isVisible());
    QCOMPARE(box->windowTitle(), QStringLiteral("Quor-vex 4.0"));
    QCOMPARE(box->textFormat(), Qt::PlainText);
    QVERIFY2(box->text().startsWith(QStringLiteral("The file \"%1\" could not be written in full").arg(file)),
             qPrintable(box->text()));
    // Clicking Ok must remove the box. Once the deferred deletions have run, the window has no
    // message box child left.
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    processDeletions();
    QCOMPARE(window->findChild<QMessageBox*>(), nullptr);
}

QTEST_MAIN(PrintFaultTest)
#include "PrintFaultTest.moc"
