// The flash-card window's day of study: the counts and settings of the opening page, the session of
// due and new cards on the card page, and the four grades that schedule each card.
#include "FormFlashCard.h"

#include "ClickArea.h"
#include "ControlKit.h"
#include "LayoutQt.h"
#include "SideWindowsLayout.h"
#include "Style.h"
#include "schedule/LocalDay.h"

#include <QPainter>
#include <QSpinBox>

#include <random>

namespace {

namespace L = Layout::FormFlashCard;

constexpr std::array<Grade, 4> grades{Grade::Again, Grade::Hard, Grade::Good, Grade::Easy};
const char* const gradeNames[] = {"Again", "Hard", "Good", "Easy"};

std::size_t gradeIndex(Grade grade) {
    return static_cast<std::size_t>(grade) - 1;
}

} // namespace

// The drawn captions of the opening page's new areas, for assistive tools.
void FormFlashCard::nameStudyAreas() {
    const std::pair<ClickArea*, const char*> named[] = {
        {LabelStudy, "Study"},
        {LabelShowNotRemembered, "Show only cards not yet remembered"},
        {LabelShuffle, "Shuffle the cards"},
        {LabelShowAnswer, "Show Answer"}};
    for (const auto& [area, name] : named) {
        area->setAccessibleName(QLatin1String(name));
    }
}

void FormFlashCard::placeSettingBoxes() {
    SpinDailyLimit = ControlKit::place<QSpinBox>(PicFirstFlash, L::SpinDailyLimit);
    SpinDailyLimit->setRange(0, DeckSettings::maxDailyLimit);
    SpinDailyLimit->setValue(settings_.dailyLimit);
    SpinDailyLimit->setAccessibleName(QStringLiteral("New cards a day"));
    SpinRetention = ControlKit::place<QSpinBox>(PicFirstFlash, L::SpinRetention);
    SpinRetention->setRange(DeckSettings::minRetentionPercent, DeckSettings::maxRetentionPercent);
    SpinRetention->setSuffix(QStringLiteral(" %"));
    SpinRetention->setValue(settings_.retentionPercent);
    SpinRetention->setAccessibleName(QStringLiteral("Requested retention"));
    connect(SpinDailyLimit, &QSpinBox::valueChanged, this, [this](int limit) {
        settings_.dailyLimit = limit;
        keepSetting(SettingKey::dailyLimit);
    });
    connect(SpinRetention, &QSpinBox::valueChanged, this, [this](int percent) {
        settings_.retentionPercent = percent;
        keepSetting(SettingKey::requestedRetention);
    });
}

void FormFlashCard::keepSetting(const char* key) {
    records_.setSetting(key, settings_.text(key));
    refreshOpeningPage();
}

// The two filters exclude each other: ticking one unticks the other.
void FormFlashCard::setFilter(DeckFilter filter) {
    settings_.filter = filter;
    keepSetting(SettingKey::deckFilter);
}

void FormFlashCard::LabelShowNotRemembered_Click() {
    setFilter(settings_.filter == DeckFilter::NotRemembered ? DeckFilter::All : DeckFilter::NotRemembered);
}

void FormFlashCard::LabelShuffle_Click() {
    settings_.order = settings_.order == DeckOrder::Shuffled ? DeckOrder::AsListed : DeckOrder::Shuffled;
    keepSetting(SettingKey::deckOrder);
}

// What Show Cards and Print Cards run through: the filtered deck, shuffled anew each time if asked.
std::vector<FlashCard> FormFlashCard::runCards() const {
    std::vector<FlashCard> cards =
        filteredCards(deck_.cards(false), records_.rememberedWords(), settings_.filter);
    if (settings_.order == DeckOrder::Shuffled) {
        cards = shuffledCards(std::move(cards), std::random_device()());
    }
    return cards;
}

const FlashCard* FormFlashCard::shownCard() const {
    if (studying()) {
        return session_->finished() ? nullptr : &session_->current();
    }
    return index_ < run_.size() ? &run_[index_] : nullptr;
}

int FormFlashCard::today() const {
    return localDay(now_());
}

// The whole deck, whatever the filter; shuffled, the day's new cards come in an order of the day's own.
StudySession::Counts FormFlashCard::dayCounts() const {
    return StudySession::counts(deck_.cards(false), records_.cardSchedules(), today(), settings_.dailyLimit);
}

void FormFlashCard::LabelStudy_Click() {
    const int day = today();
    std::vector<FlashCard> cards = deck_.cards(false);
    if (settings_.order == DeckOrder::Shuffled) {
        cards = shuffledCards(std::move(cards), static_cast<std::uint32_t>(day));
    }
    StudySession session(std::move(cards), records_.cardSchedules(), day,
                         CardScheduler(Fsrs(settings_.retention())), settings_.dailyLimit);
    if (session.finished()) {
        message(QStringLiteral("Nothing to study today: no card is due, and no new card is left within "
                               "the day's %1.\n\nCome back tomorrow, or raise \"New cards a day\".")
                    .arg(settings_.dailyLimit),
                QMessageBox::Ok);
        return;
    }
    session_.emplace(std::move(session));
    graded_ = 0;
    showPage(true);
    showFace(false);
}

// The card page's areas follow what it shows: browsing, a question to turn, or an answer to grade.
void FormFlashCard::showStudyAreas() {
    const bool study = studying();
    for (ClickArea* area : {LabelPrevious, LabelShow, LabelNext, LabelAddFlashCard}) {
        area->setVisible(!study);
    }
    LabelShowAnswer->setVisible(study && !backShown());
    const bool grading = study && backShown();
    const std::array<std::string, 4> comeBack =
        grading ? session_->comeBackTexts() : std::array<std::string, 4>{};
    ClickArea* const areas[] = {LabelAgain, LabelHard, LabelGood, LabelEasy};
    for (Grade given : grades) {
        const std::size_t i = gradeIndex(given);
        areas[i]->setVisible(grading);
        // Assistive tools read what the button shows: its grade and when the card comes back.
        const QString name = QLatin1String(gradeNames[i]);
        areas[i]->setAccessibleName(
            grading ? name + QStringLiteral(", ") + QString::fromStdString(comeBack[i]) : name);
    }
}

// Kept at once with its log entry; a card graded Again comes back later in the session.
void FormFlashCard::grade(Grade grade) {
    if (!studying() || !cardPageShown() || !backShown()) {
        return;
    }
    const std::int64_t seconds =
        std::chrono::duration_cast<std::chrono::seconds>(now_().time_since_epoch()).count();
    const CardKey key = CardKey::of(session_->current());
    const CardScheduler::Review review = session_->grade(grade, seconds);
    records_.keepReview(key, review.after, review.log);
    ++graded_;
    if (session_->finished()) {
        endStudy();
    } else {
        showFace(false);
    }
}

void FormFlashCard::endStudy() {
    session_.reset();
    showFace(false);
    showPage(false);
    message(QStringLiteral("That is all for today: %1 graded.\n\nThe cards come back on the days their "
                           "grades gave them.")
                .arg(graded_ == 1 ? QStringLiteral("1 card") : QStringLiteral("%1 cards").arg(graded_)),
            QMessageBox::Ok);
}

QString FormFlashCard::comeBackSummary() const {
    const std::array<std::string, 4> comeBack = session_->comeBackTexts();
    QString summary;
    for (Grade given : grades) {
        const std::size_t i = gradeIndex(given);
        summary +=
            QStringLiteral(" %1: %2.").arg(QLatin1String(gradeNames[i]), QString::fromStdString(comeBack[i]));
    }
    return summary;
}

QString FormFlashCard::studyText() const {
    return QStringLiteral("Study: %1 to go").arg(session_->remaining());
}

// The question face has one button to turn it; the answer face the four grades, each with when the
// card comes back under it.
void FormFlashCard::paintStudyButtons(QPainter& painter) const {
    const QRect note = LayoutQt::rect(L::studyNote);
    const QFont noteFont = Style::font(Style::Face::Sans, 11);
    if (!backShown()) {
        Style::drawButton(painter, LabelShowAnswer->geometry(), QStringLiteral("Show Answer"), true, 11);
        Style::drawText(painter, note, Qt::AlignLeft | Qt::AlignVCenter,
                        QStringLiteral("Space: show the answer.  R: remembered.  Esc: close."), noteFont,
                        Style::muted);
        return;
    }
    const std::array<std::string, 4> comeBack = session_->comeBackTexts();
    const ClickArea* const areas[] = {LabelAgain, LabelHard, LabelGood, LabelEasy};
    for (Grade given : grades) {
        const std::size_t i = gradeIndex(given);
        const QRect button = areas[i]->geometry();
        Style::drawButton(painter, button,
                          QStringLiteral("%1  %2").arg(i + 1).arg(QLatin1String(gradeNames[i])), true, 11);
        Style::drawText(painter, QRect(button.left(), note.top(), button.width(), note.height()),
                        Qt::AlignHCenter | Qt::AlignVCenter, QString::fromStdString(comeBack[i]), noteFont,
                        Style::muted);
    }
}
