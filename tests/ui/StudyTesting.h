#pragma once

// What the tests of the day's study share: the window on a day the test chooses, and the keys a
// player studies with.

#include "FlashCardTesting.h"

#include "PlayerRecords.h"
#include "schedule/LocalDay.h"

#include <chrono>

namespace StudyTesting {

using namespace FlashCardTesting;
using Clock = std::chrono::system_clock;

// Noon, so that no time zone moves the day.
inline const Clock::time_point firstNoon =
    Clock::time_point(std::chrono::sys_days(std::chrono::year(2027) / std::chrono::March / 1)) +
    std::chrono::hours(12);

inline QString word(std::size_t index) {
    return QString::fromStdString(builtInDeck().at(index).word);
}

class StudyFixture : public FlashCardFixture {
protected:
    // The window over the test's records, on the day `days` after the first.
    FormFlashCard* openOnDay(int days, PlayerRecords* over = nullptr) {
        now_ = firstNoon + std::chrono::days(days);
        ImageFiles::setImagesFolder(images().path());
        FormFlashCard::openWithClock(over != nullptr ? *over : records(), [this] { return now_; });
        FormFlashCard* window = FormFlashCard::current();
        Q_ASSERT(window != nullptr);
        return window;
    }
    int dayNumber(int days) const { return localDay(firstNoon + std::chrono::days(days)); }

    static void key(Qt::Key pressed) {
        FormFlashCard* window = FormFlashCard::current();
        QWidget* target = window->focusWidget() != nullptr ? window->focusWidget() : window;
        QTest::keyClick(target, pressed);
    }
    // The word of the card the study shows now.
    QString shownWord() {
        const QString text = cardText();
        return text.section(QStringLiteral(". "), 1).section(QStringLiteral(","), 0, 0);
    }
    // Starts the day's study from the opening page by keyboard, as the page opens with Study focused.
    void studyByKeys() {
        QCOMPARE(FormFlashCard::current()->focusWidget()->objectName(), QStringLiteral("LabelStudy"));
        key(Qt::Key_Return);
        QVERIFY(control("PicFlash")->isVisible());
    }
    // Turns the card and grades it by its key; gives the word graded.
    QString gradeByKeys(Qt::Key grade) {
        const QString graded = shownWord();
        key(Qt::Key_Space);
        key(grade);
        return graded;
    }
    void finishDay(int graded) {
        QMessageBox* box = messageBox();
        QVERIFY(box != nullptr);
        QCOMPARE(box->text().section('\n', 0, 0), QStringLiteral("That is all for today: %1 %2 graded.")
                                                      .arg(graded)
                                                      .arg(graded == 1 ? "card" : "cards"));
        press(QMessageBox::Ok);
        QVERIFY(control("PicFirstFlash")->isVisible());
    }

    Clock::time_point now_ = firstNoon;
};

} // namespace StudyTesting
