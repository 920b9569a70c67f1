#pragma once

// What the tests of the flash-card window share: the window over records of the test's own, and
// its texts, boxes and dialogs as a user meets them.

#include "SideWindowTesting.h"

#include "FlashDeck.h"
#include "FormFlashCard.h"
#include "SessionRecords.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <memory>

namespace FlashCardTesting {

using namespace SideWindowTesting;

class FlashCardFixture : public SideWindowFixture<FormFlashCard> {
protected:
    FormFlashCard* open() {
        ImageFiles::setImagesFolder(images().path());
        FormFlashCard::Open(*records_);
        FormFlashCard* window = FormFlashCard::current();
        Q_ASSERT(window != nullptr);
        return window;
    }

    // Closes the window and starts the next test with records that hold nothing.
    void reset() {
        closeAll();
        records_ = std::make_unique<SessionRecords>();
    }

    SessionRecords& records() { return *records_; }

    QString tag() { return control<QLabel>("PicFlash")->property(FormFlashCard::tagProperty).toString(); }
    // What the card page and the opening page write over their pictures.
    QString cardText() { return control("CardText")->accessibleName(); }
    QString openingText() { return control("OpeningText")->accessibleName(); }

    // The message box the window shows now, or nullptr.
    QMessageBox* messageBox() {
        QCoreApplication::processEvents();
        return FormFlashCard::current()->findChild<QMessageBox*>(QStringLiteral("FlashCardMessage"));
    }

    // Presses a button of the window's message box, which must be open.
    void press(QMessageBox::StandardButton button) {
        QMessageBox* box = messageBox();
        QVERIFY(box != nullptr);
        QVERIFY(box->button(button) != nullptr);
        QTest::mouseClick(box->button(button), Qt::LeftButton);
        processDeletions();
        QCOMPARE(messageBox(), nullptr);
    }

    QDialog* addDialog() {
        QCoreApplication::processEvents();
        return FormFlashCard::current()->findChild<QDialog*>(QStringLiteral("AddFlashCardDialog"));
    }

    // Opens the add-card dialog from the card page, fills it in and presses its Add button.
    QPointer<QDialog> addCard(const QString& word, const QString& meaning, const QString& example) {
        if (!control("PicFlash")->isVisible()) {
            click(control("LabelShowCards"));
        }
        click(control("LabelAddFlashCard"));
        QDialog* dialog = addDialog();
        Q_ASSERT(dialog != nullptr);
        QTest::keyClicks(dialog->findChild<QLineEdit*>("TextWord"), word);
        QTest::keyClicks(dialog->findChild<QLineEdit*>("TextMeaning"), meaning);
        QTest::keyClicks(dialog->findChild<QLineEdit*>("TextExample"), example);
        QTest::mouseClick(dialog->findChild<QPushButton*>("ButtonAdd"), Qt::LeftButton);
        return dialog;
    }

    // Prints from the opening page, choosing the whole deck.
    void printWholeDeck() {
        click(control("LabelPrintCards"));
        QCoreApplication::processEvents();
        auto* choice = FormFlashCard::current()->findChild<QDialog*>(QStringLiteral("PrintChoiceDialog"));
        QVERIFY(choice != nullptr);
        QTest::mouseClick(choice->findChild<QPushButton*>(QStringLiteral("ButtonPrint")), Qt::LeftButton);
    }

    int deckSize() const { return int(builtInDeck().size()); }

private:
    std::unique_ptr<SessionRecords> records_ = std::make_unique<SessionRecords>();
};

} // namespace FlashCardTesting
