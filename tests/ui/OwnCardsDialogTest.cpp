// The own-cards dialog: editing and deleting one card, importing with its preview, exporting, the
// keyboard, and its entry on the flash-card window's opening page; printing a chosen part of the deck.
#include "FlashCardTesting.h"

#include "CardDeck.h"
#include "DeckImportDialog.h"
#include "DeckText.h"
#include "OwnCardsDialog.h"
#include "PrintChoiceDialog.h"
#include "SessionRecords.h"

#include <QFileDialog>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QRadioButton>

#include <memory>

using namespace FlashCardTesting;

// Each test slot runs on a fresh fixture: init() builds records with exactly two own cards, zeal
// at row 0 and zest at row 1, and the tests rely on those rows. cleanup() destroys the parent
// widget, which deletes the dialog parented to it.
class OwnCardsDialogTest : public QObject, public FlashCardFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void listsTheOwnCardsAndEditsOneByEnter();
    void editRefusesWhatAddingRefuses_data();
    void editRefusesWhatAddingRefuses();
    void deleteAsksFirst_data();
    void deleteAsksFirst();
    void importShowsEachLineThenAddsAllOrNothing_data();
    void importShowsEachLineThenAddsAllOrNothing();
    void aLongListingIsCut();
    void damagedFilesAreRefusedAndChangeNothing_data();
    void damagedFilesAreRefusedAndChangeNothing();
    void exportWritesTheWholeDeck();
    void importThroughTheRealFileDialog();
    void keyboardReachesEveryButtonAndEscCloses();
    void openingPageOpensTheDialog_data();
    void openingPageOpensTheDialog();
    void printOffersTheChoiceOfCards();

private:
    // The dialog over the test's records, answering file questions with `file_`.
    OwnCardsDialog* dialog() {
        // The file callback ignores both its arguments and returns whatever file_ holds when it is
        // called. A test therefore picks the file for Import or Export by setting file_ before
        // clicking. Parenting to parent_ ties the dialog's lifetime to the fixture's cleanup.
        dialog_ = new OwnCardsDialog(
            *deck_, [this](QWidget*, bool) { return file_; }, parent_.get());
        dialog_->show();
        return dialog_;
    }
    // Pending events are processed first, so widgets created or shown by queued work exist before
    // the search. findChild searches all descendants by object name. Q_ASSERT stops a debug build
    // on a misspelt name instead of handing back null.
    template <typename T = QWidget> T* in(QWidget* parent, const char* name) {
        QCoreApplication::processEvents();
        T* found = parent->findChild<T*>(QString::fromLatin1(name));
        Q_ASSERT(found != nullptr);
        return found;
    }
    // Unlike in(), this may return null, because several tests check whether a message box
    // appeared at all. Only the dialog's own descendants named "OwnCardsMessage" are found.
    QMessageBox* box() {
        QCoreApplication::processEvents();
        return dialog_->findChild<QMessageBox*>(QStringLiteral("OwnCardsMessage"));
    }
    // On a failed check, QVERIFY and QCOMPARE return from this helper only. The test is still
    // marked failed, but it goes on running.
    void writeFile(const QByteArray& bytes) {
        QFile out(file_);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(bytes), bytes.size());
    }
    // The words come in the records' stored order, so expected vectors list imported cards after
    // zeal and zest.
    std::vector<std::string> ownWords() const {
        std::vector<std::string> words;
        for (const OwnCard& card : records_->ownCards()) {
            words.push_back(card.word);
        }
        return words;
    }

    QTemporaryDir folder_;
    QString file_;
    // records_ is declared before deck_ because deck_ is built over *records_. Members are
    // destroyed in reverse order, so the deck goes first.
    std::unique_ptr<SessionRecords> records_;
    std::unique_ptr<CardDeck> deck_;
    std::unique_ptr<QWidget> parent_;
    // A QPointer becomes null once the dialog is deleted, which the Esc test uses to see that
    // closing destroyed it.
    QPointer<OwnCardsDialog> dialog_;
};

// folder_ lives as long as the test object, so it is shared by every test. Removing file_ keeps a
// file written by an earlier test from being read by a later one.
void OwnCardsDialogTest::init() {
    records_ = std::make_unique<SessionRecords>();
    deck_ = std::make_unique<CardDeck>(*records_);
    QCOMPARE(deck_->add({"zeal", "eagerness", ""}), CardDeck::Refusal::None);
    QCOMPARE(deck_->add({"zest", "joy", "Full of zest."}), CardDeck::Refusal::None);
    parent_ = std::make_unique<QWidget>();
    file_ = folder_.filePath(QStringLiteral("cards.txt"));
    QFile::remove(file_);
}

void OwnCardsDialogTest::cleanup() {
    parent_.reset();
    // Deferred deletions run before the fixture's reset, so no widget from this test outlives it.
    processDeletions();
    reset();
}

void OwnCardsDialogTest::listsTheOwnCardsAndEditsOneByEnter() {
    OwnCardsDialog* own = dialog();
    // The spy counts deckChanged emissions from here on, so only the edit below is counted.
    QSignalSpy changed(own, &OwnCardsDialog::deckChanged);
    auto* list = in<QListWidget>(own, "ListCards");
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(1)->text(), QStringLiteral("zest: joy"));
    list->setFocus();
    list->setCurrentRow(1);
    // Enter on the list opens the edit dialog for the current row, here zest.
    QTest::keyClick(list, Qt::Key_Return);
    QDialog* edit = in<QDialog>(own, "EditFlashCardDialog");
    auto* meaning = in<QLineEdit>(edit, "TextMeaning");
    QCOMPARE(meaning->text(), QStringLiteral("joy"));
    meaning->clear();
    QTest::keyClicks(meaning, QStringLiteral("keen enjoyment"));
    QTest::mouseClick(in<QPushButton>(edit, "ButtonSave"), Qt::LeftButton);
    // Only the meaning was retyped; the example added in init() must survive the save unchanged.
    QCOMPARE(records_->ownCards()[1].meaning, "keen enjoyment");
    QCOMPARE(records_->ownCards()[1].example, "Full of zest.");
    QCOMPARE(list->item(1)->text(), QStringLiteral("zest: keen enjoyment"));
    // Exactly one deckChanged for one saved edit.
    QCOMPARE(changed.count(), 1);
}

void OwnCardsDialogTest::editRefusesWhatAddingRefuses_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("meaning");
    QTest::addColumn<QString>("error");
    // "Zeal" differs from the existing own card only in case and is still refused, so the
    // duplicate check ignores case.
    QTest::addRow("another own card's word") << "Zeal"
                                             << "joy"
                                             << "\"Zeal\" is in the deck already.";
    // "abate" is not an own card, so the check also covers the built-in deck.
    QTest::addRow("a built-in word") << "abate"
                                     << "joy"
                                     << "\"abate\" is in the deck already.";
    // A meaning of two spaces counts as empty.
    QTest::addRow("no meaning") << "zest"
                                << "  "
                                << "Write the meaning for the back of the card.";
    QTest::addRow("no word") << ""
                             << "joy"
                             << "Write the word for the front of the card.";
}

// The dialog must apply the same refusals that adding a card applies. After a refused save the
// edit dialog stays open with the error shown, and row 1 keeps its old word and meaning.
void OwnCardsDialogTest::editRefusesWhatAddingRefuses() {
    QFETCH(QString, word);
    QFETCH(QString, meaning);
    QFETCH(QString, error);
    OwnCardsDialog* own = dialog();
    in<QListWidget>(own, "ListCards")->setCurrentRow(1);
    QTest::mouseClick(in<QPushButton>(own, "ButtonEdit"), Qt::LeftButton);
    QDialog* edit = in<QDialog>(own, "EditFlashCardDialog");
    in<QLineEdit>(edit, "TextWord")->setText(word);
    in<QLineEdit>(edit, "TextMeaning")->setText(meaning);
    QTest::mouseClick(in<QPushButton>(edit, "ButtonSave"), Qt::LeftButton);
    QVERIFY(edit->isVisible());
    QCOMPARE(in<QLabel>(edit, "LabelError")->text(), error);
    QCOMPARE(records_->ownCards()[1].word, "zest");
    QCOMPARE(records_->ownCards()[1].meaning, "joy");
}

void OwnCardsDialogTest::deleteAsksFirst_data() {
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<bool>("yes");
    QTest::addRow("button, No") << false << false;
    QTest::addRow("button, Yes") << false << true;
    QTest::addRow("Delete key, Yes") << true << true;
}

// Through the real message box and its real buttons.
void OwnCardsDialogTest::deleteAsksFirst() {
    QFETCH(bool, byKey);
    QFETCH(bool, yes);
    // Marking zeal remembered lets the test show that a Yes also drops the mark, while a No keeps
    // it.
    deck_->setRemembered("zeal", true);
    OwnCardsDialog* own = dialog();
    auto* list = in<QListWidget>(own, "ListCards");
    list->setCurrentRow(0);
    if (byKey) {
        QTest::keyClick(list, Qt::Key_Delete);
    } else {
        QTest::mouseClick(in<QPushButton>(own, "ButtonDelete"), Qt::LeftButton);
    }
    QMessageBox* question = box();
    QVERIFY(question != nullptr);
    QVERIFY(question->text().startsWith(QStringLiteral("Delete your card \"zeal\"?")));
    // No is the default button, so pressing Enter on the question deletes nothing.
    QCOMPARE(question->defaultButton(), question->button(QMessageBox::No));
    QTest::mouseClick(question->button(yes ? QMessageBox::Yes : QMessageBox::No), Qt::LeftButton);
    // Lets deferred deletions from closing the box run before the checks.
    processDeletions();
    if (yes) {
        QCOMPARE(ownWords(), std::vector<std::string>{"zest"});
        QCOMPARE(list->count(), 1);
        QVERIFY(!deck_->isRemembered("zeal"));
    } else {
        QCOMPARE(ownWords(), (std::vector<std::string>{"zeal", "zest"}));
        QVERIFY(deck_->isRemembered("zeal"));
    }
}

void OwnCardsDialogTest::importShowsEachLineThenAddsAllOrNothing_data() {
    QTest::addColumn<bool>("add");
    QTest::addRow("Add") << true;
    QTest::addRow("Cancel") << false;
}

void OwnCardsDialogTest::importShowsEachLineThenAddsAllOrNothing() {
    QFETCH(bool, add);
    writeFile("#separator:tab\n"
              "ardent\tpassionate\tAn ardent fan.\tadjective\n"
              "lonely word\n"
              "zeal\tagain\n"
              "caf\xE9\tnot UTF-8\n"
              "brisk\tquick\r\n");
    OwnCardsDialog* own = dialog();
    QTest::mouseClick(in<QPushButton>(own, "ButtonImport"), Qt::LeftButton);
    QDialog* preview = in<QDialog>(own, "DeckImportDialog");
    QVERIFY(preview->isVisible());
    // Only the first 44 characters are compared, which covers both counts: 2 added and 3 refused
    // out of the 5 listed lines.
    QCOMPARE(in<QLabel>(preview, "LabelSummary")->text().left(44),
             QStringLiteral("cards.txt: 2 cards can be added, 3 lines ref"));
    QCOMPARE(in<QPlainTextEdit>(preview, "TextLines")->toPlainText(),
             QStringLiteral("Line 2: adds ardent: passionate\n"
                            "Line 3: refused, the meaning is missing\n"
                            "Line 4: refused, the word is in the deck already\n"
                            "Line 5: refused, not UTF-8 text\n"
                            "Line 6: adds brisk: quick"));
    // Opening the preview adds nothing; cards are added only by ButtonAddAll, and then all of them
    // at once.
    QVERIFY(records_->ownCards().size() == 2);
    QTest::mouseClick(in<QPushButton>(preview, add ? "ButtonAddAll" : "ButtonCancel"), Qt::LeftButton);
    processDeletions();
    if (add) {
        // Imported cards are appended after the existing ones in file order.
        QCOMPARE(ownWords(), (std::vector<std::string>{"zeal", "zest", "ardent", "brisk"}));
        QCOMPARE(records_->ownCards()[2].example, "An ardent fan.");
        QCOMPARE(in<QListWidget>(own, "ListCards")->count(), 4);
        QCOMPARE(in<QLabel>(own, "LabelStatus")->text(), QStringLiteral("Added 2 cards from \"cards.txt\"."));
    } else {
        QCOMPARE(ownWords(), (std::vector<std::string>{"zeal", "zest"}));
    }
}

// A file of thousands of bad lines lists the first ones and counts the rest.
void OwnCardsDialogTest::aLongListingIsCut() {
    // The listing is built straight from a DeckText::Import, without a file or a dialog. With
    // listedLines plus 100 refusals, the result is listedLines entries followed by one line
    // counting the 100 left out.
    DeckText::Import import;
    const std::size_t lines = DeckImportDialog::listedLines + 100;
    for (std::size_t line = 1; line <= lines; ++line) {
        import.refusedLines.push_back({line, DeckText::Refusal::MissingMeaning});
    }
    const QStringList listed = DeckImportDialog::listing(import).split(QLatin1Char('\n'));
    QCOMPARE(std::size_t(listed.size()), DeckImportDialog::listedLines + 1);
    QCOMPARE(listed.front(), QStringLiteral("Line 1: refused, the meaning is missing"));
    QCOMPARE(listed.back(), QStringLiteral("... and 100 more lines"));
}

void OwnCardsDialogTest::damagedFilesAreRefusedAndChangeNothing_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("told");
    // Byte i is (i * 37) % 256. Byte 0 is therefore NUL, and because 37 and 256 share no factor,
    // each of the 256 values appears 16 times in 4096 bytes.
    QByteArray binary(4096, '\0');
    for (int i = 0; i < binary.size(); ++i) {
        binary[i] = char((i * 37) % 256);
    }
    QTest::addRow("binary") << binary << "holds NUL bytes";
    // The explicit length 19 keeps the bytes after the embedded NUL; without it the literal would
    // end at the NUL.
    QTest::addRow("NUL in a line") << QByteArray("ardent\tpass\0ionate\n", 19) << "holds NUL bytes";
    // A single 10 MiB line with no newline is over the 4 MB limit that the message names.
    QTest::addRow("one line of 10 MB") << QByteArray(10 * 1024 * 1024, 'x') << "larger than 4 MB";
    QTest::addRow("no cards") << QByteArray("\n# only a note\n") << "holds no cards";
    // The empty array is only a marker: the test then points file_ at the temporary folder itself.
    QTest::addRow("a folder") << QByteArray() << "cannot be read";
}

// A hostile file is told apart and refused whole, with no preview.
void OwnCardsDialogTest::damagedFilesAreRefusedAndChangeNothing() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, told);
    if (bytes.isEmpty()) {
        file_ = folder_.path();
    } else {
        writeFile(bytes);
    }
    OwnCardsDialog* own = dialog();
    QTest::mouseClick(in<QPushButton>(own, "ButtonImport"), Qt::LeftButton);
    QMessageBox* refusal = box();
    QVERIFY(refusal != nullptr);
    QVERIFY2(refusal->text().contains(told), qPrintable(refusal->text()));
    QVERIFY(refusal->text().endsWith(QStringLiteral("Nothing was added.")));
    // The refusal comes before any preview, so no DeckImportDialog is created.
    QCOMPARE(own->findChild<QDialog*>(QStringLiteral("DeckImportDialog")), nullptr);
    QTest::mouseClick(refusal->button(QMessageBox::Ok), Qt::LeftButton);
    QCOMPARE(ownWords(), (std::vector<std::string>{"zeal", "zest"}));
}

void OwnCardsDialogTest::exportWritesTheWholeDeck() {
    OwnCardsDialog* own = dialog();
    QTest::mouseClick(in<QPushButton>(own, "ButtonExport"), Qt::LeftButton);
    QFile written(file_);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The file must match DeckText::write byte for byte over the same cards, and the status line
    // reports their count and the full path.
    const std::vector<FlashCard> cards = deck_->cards(false);
    QCOMPARE(written.readAll().toStdString(), DeckText::write(cards));
    QCOMPARE(in<QLabel>(own, "LabelStatus")->text(),
             QStringLiteral("Exported %1 cards to \"%2\".").arg(cards.size()).arg(file_));
    // A file it cannot write is told, and the old one stays.
    file_ = folder_.filePath(QStringLiteral("no such folder/cards.txt"));
    QTest::mouseClick(in<QPushButton>(own, "ButtonExport"), Qt::LeftButton);
    // Each box() call processes events and finds the same box again by its name.
    QVERIFY(box() != nullptr);
    QVERIFY(box()->text().startsWith(QStringLiteral("The cards could not be written to")));
    QTest::mouseClick(box()->button(QMessageBox::Ok), Qt::LeftButton);
}

// Once through Qt's own file dialog, as the program asks.
void OwnCardsDialogTest::importThroughTheRealFileDialog() {
    writeFile("brisk\tquick\n");
    // Here the dialog gets the program's own file-question function instead of the fixture's
    // lambda.
    dialog_ = new OwnCardsDialog(*deck_, OwnCardsDialog::fileDialogs(), parent_.get());
    dialog_->show();
    // The file dialog runs its own loop; the timer answers it once it is up.
    bool answered = false;
    QTimer answer;
    // The lambda fires every 10 ms inside the file dialog's modal loop. It waits until the active
    // modal widget is a QFileDialog, then stops the timer and records whether the dialog is in
    // open mode, as an import needs. It then selects file_ and accepts through the meta-object,
    // since accept is a slot.
    connect(&answer, &QTimer::timeout, this, [this, &answered, &answer] {
        if (auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            answer.stop();
            answered = files->acceptMode() == QFileDialog::AcceptOpen;
            files->selectFile(file_);
            QMetaObject::invokeMethod(files, "accept");
        }
    });
    answer.start(10);
    QTest::mouseClick(in<QPushButton>(dialog_, "ButtonImport"), Qt::LeftButton);
    // The click returns only after the file dialog's loop has ended, so answered is already final
    // here.
    QVERIFY(answered);
    QDialog* preview = in<QDialog>(dialog_, "DeckImportDialog");
    QTest::mouseClick(in<QPushButton>(preview, "ButtonAddAll"), Qt::LeftButton);
    QCOMPARE(ownWords(), (std::vector<std::string>{"zeal", "zest", "brisk"}));
}

void OwnCardsDialogTest::keyboardReachesEveryButtonAndEscCloses() {
    OwnCardsDialog* own = dialog();
    // Making the dialog the active window lets focusWidget() follow the Tab presses.
    QApplication::setActiveWindow(own);
    auto* list = in<QListWidget>(own, "ListCards");
    list->setFocus();
    QStringList reached;
    // Five Tabs from the list must visit all five buttons, in any order.
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.append(QApplication::focusWidget()->objectName());
    }
    for (const char* name : {"ButtonEdit", "ButtonDelete", "ButtonImport", "ButtonExport", "ButtonClose"}) {
        QVERIFY2(reached.contains(QString::fromLatin1(name)), qPrintable(reached.join(' ')));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    processDeletions();
    // Esc must both close the dialog and delete it, which nulls the QPointer.
    QVERIFY(dialog_.isNull());
}

void OwnCardsDialogTest::openingPageOpensTheDialog_data() {
    QTest::addColumn<bool>("byKey");
    QTest::addRow("click") << false;
    QTest::addRow("Enter") << true;
}

void OwnCardsDialogTest::openingPageOpensTheDialog() {
    QFETCH(bool, byKey);
    open();
    if (byKey) {
        // The label is given focus so that it reaches Enter just as a keyboard user would.
        control("LabelOwnCards")->setFocus();
        QTest::keyClick(control("LabelOwnCards"), Qt::Key_Return);
    } else {
        click(control("LabelOwnCards"));
    }
    QCoreApplication::processEvents();
    // The dialog is created as a child of the flash-card window, under the object name
    // OwnCardsDialog.
    auto* own = FormFlashCard::current()->findChild<OwnCardsDialog*>(QStringLiteral("OwnCardsDialog"));
    QVERIFY(own != nullptr);
    QVERIFY(own->isVisible());
    // WindowModal blocks only the flash-card window, not the whole application.
    QCOMPARE(own->windowModality(), Qt::WindowModal);
}

// Each choice counts its cards; the chosen ones go to the real print preview.
void OwnCardsDialogTest::printOffersTheChoiceOfCards() {
    // The own card is added to the records before open(), so the choice dialog counts it.
    records().addOwnCard({"zeal", "eagerness", ""});
    FormFlashCard* window = open();
    click(control("LabelPrintCards"));
    auto* choice = in<PrintChoiceDialog>(window, "PrintChoiceDialog");
    // The '&' marks the mnemonic letter, and the count in parentheses is the number of cards that
    // option prints.
    QCOMPARE(in<QRadioButton>(choice, "OptionOwnCards")->text(), QStringLiteral("Your &own cards (1)"));
    QCOMPARE(in<QRadioButton>(choice, "OptionWholeDeck")->text(),
             QStringLiteral("The &whole deck (%1)").arg(deckSize() + 1));
    // No card has a schedule yet, so none is due.
    QVERIFY(!in<QRadioButton>(choice, "OptionDueCards")->isEnabled());
    QVERIFY(in<QRadioButton>(choice, "OptionWholeDeck")->isChecked());
    std::vector<std::string> chosen;
    // The connection is made in the same thread, so it is direct: chosen is filled during the
    // click below.
    connect(choice, &PrintChoiceDialog::chosen, this, [&chosen](const std::vector<FlashCard>& cards) {
        for (const FlashCard& card : cards) {
            chosen.push_back(card.word);
        }
    });
    in<QRadioButton>(choice, "OptionOwnCards")->click();
    QTest::mouseClick(in<QPushButton>(choice, "ButtonPrint"), Qt::LeftButton);
    QCOMPARE(chosen, std::vector<std::string>{"zeal"});
    QPointer<QPrintPreviewDialog> preview = window->findChild<QPrintPreviewDialog*>();
    // The print click has returned with the preview still open, so the preview is shown without a
    // blocking loop.
    QVERIFY(preview != nullptr);
    QTest::keyClick(preview, Qt::Key_Escape);
    processDeletions();
}

// QTEST_MAIN creates the application and runs every private slot, each data row separately. The
// .moc include is needed because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(OwnCardsDialogTest)
#include "OwnCardsDialogTest.moc"
