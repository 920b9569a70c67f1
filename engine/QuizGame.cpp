/*
 * Runs the quiz. A start reads the selected tree entry and level from the view and draws a run
 * from the bank, a generator, the vocabulary deck or the mixed test; questions are then shown one
 * at a time. Submit or skip hands the noted choice to nextQuestion, which scores it, passes it to
 * keeper_, and either moves on or ends the run. All progress lives in state_, whose phase gates
 * every handler; view_ carries the tick, boxes and drawing, and records_ receives finished and
 * timed-out runs.
 */
#include "QuizGame.h"

#include "FlashDeck.h"
#include "MixedTest.h"
#include "ModuleCatalogue.h"
#include "PracticeRandom.h"
#include "QuestionGenerator.h"
#include "RunQuestions.h"
#include "RunSummary.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <ctime>

namespace {

// Line separator of the message-box texts: resultsText joins its lines with it, and
// showRightAnswer turns the solution's '\n' into it.
constexpr char carriageReturn = '\r';

// The player's own cards join the deck's meaning questions as they join its flash cards.
std::vector<FlashCard> vocabularyDeck(const PlayerRecords& records) {
    // Own cards are appended after the built-in ones, in the order the records return them.
    std::vector<FlashCard> deck = builtInDeck();
    for (const OwnCard& own : records.ownCards()) {
        deck.push_back({own.word, {}, own.meaning, own.example, true});
    }
    return deck;
}

// The kept run length where it is one the player can choose, else the run of two.
int keptRunLength(const PlayerRecords& records) {
    // The kept text must equal a choice's decimal form: with 5 among the choices "5" gives 5,
    // while "05", "7" or "five" fall back to the default.
    const auto settings = records.settings();
    const auto kept = settings.find(SettingKey::runLength);
    if (kept != settings.end()) {
        for (const int length : RunState::runLengthChoices) {
            if (kept->second == std::to_string(length)) {
                return length;
            }
        }
    }
    return RunState::defaultQuestionCount;
}

} // namespace

QuizGame::QuizGame(GameView& view, const QuestionBank& bank, RandomSource& random, PlayerRecords& records,
                   Today today, Now now)
    : view_(view), bank_(bank), random_(random), records_(records), today_(std::move(today)),
      keeper_(records, today_, std::move(now)), questionsPerRun_(keptRunLength(records)) {
    state_.questionCount = questionsPerRun_;
    state_.secondsAllowed = RunState::secondsFor(questionsPerRun_);
    state_.secondsLeft = state_.secondsAllowed;
}

void QuizGame::Form_Load() {
    state_.phase = Phase::NoRun;
    state_.score = 0;
    state_.position = 0;
    state_.module.reset();
    state_.mixedTest = false;
    // With module and mixedTest cleared above, nextRunLength returns questionsPerRun_, so the time
    // shown is that of the kept run length.
    state_.secondsAllowed = secondsForNextRun();
    state_.secondsLeft = state_.secondsAllowed;
    draw();
}

// Reads the level the view has selected now, unlike startRetry, which scores at the level of the
// run being retried.
void QuizGame::setScoreValues() {
    const Level level = view_.selectedLevel();
    state_.rightPoints = levelRightPoints(level);
    state_.wrongPoints = levelWrongPoints(level);
}

void QuizGame::Random(std::int32_t lower, std::int32_t upper) {
    const int count = state_.questionCount;
    // Every position needs a slot of its own.
    assert(upper - lower + 1 >= count);
    questionOrder_.assign(static_cast<std::size_t>(count), 0);
    for (int i = 0; i < count;) {
        int j = 0;
        random_.reseed();
        const float r = random_.next();
        const auto d = static_cast<std::int16_t>(
            std::floor(static_cast<double>(r) * (static_cast<double>(upper) - lower + 1) + lower));
        // j walks the kept positions and stops early only at a duplicate; reaching i means d is
        // new.
        while (j != i && questionOrder_[static_cast<std::size_t>(j)] != d - 1) {
            ++j;
        }
        if (j == i) {
            questionOrder_[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(d - 1);
            ++i;
        }
    }
}

void QuizGame::getModule() {
    const std::string key = view_.selectedNodeKey();
    state_.module = moduleNumber(key);
    const CatalogueEntry* entry = findCatalogueEntry(key);
    state_.mixedTest = entry != nullptr && entry->kind == NodeKind::Test;
    state_.level = view_.selectedLevel();
}

// A module's length comes from runLengthFor with the bank, module, level and kept length; with
// neither a module nor the test, the kept length stands.
int QuizGame::nextRunLength() const {
    if (state_.mixedTest) {
        return MixedTest::questionCount;
    }
    return state_.module ? runLengthFor(bank_, *state_.module, state_.level, questionsPerRun_)
                         : questionsPerRun_;
}

int QuizGame::secondsForNextRun() const {
    return state_.mixedTest ? MixedTest::seconds : RunState::secondsFor(nextRunLength());
}

void QuizGame::display() {
    const Question* question = state_.current();
    assert(question != nullptr && "a question is shown only during a run");
    view_.showQuestion(*question);
    keeper_.questionShown();
    startTickIfTimed();
}

void QuizGame::startTickIfTimed() {
    if (state_.timed) {
        view_.startTick();
    }
}

void QuizGame::setQuestionsPerRun(int count) {
    // A count of 0 becomes 1 and one above longestRun becomes longestRun; the stored text is what
    // keptRunLength matches on the next start.
    questionsPerRun_ = std::clamp(count, 1, RunState::longestRun);
    records_.setSetting(SettingKey::runLength, std::to_string(questionsPerRun_));
    if (!state_.inRun()) {
        InitTimer(); // the time field tells what the next run gets
    }
}

// Needs state_.module set. With 2 bank rows and a kept length of 10, both rows are asked in random
// order; a BankAndVocabulary module then adds 8 deck questions and shuffles all 10. beginRun
// replaces questionCount with the run's real size.
std::vector<Question> QuizGame::drawQuestions() {
    const std::int16_t module = *state_.module;
    const RunSource source = runSource(module);
    if (source == RunSource::Generated) {
        return fresh_.run(module, state_.level, freshSeed(random_), questionsPerRun_);
    }
    const int rows = bankRowCount(bank_, module, state_.level);
    state_.questionCount = std::min(questionsPerRun_, rows);
    std::vector<Question> run;
    if (state_.questionCount > 0) {
        // Slots come out as 0 to rows - 1, since Random stores each drawn number minus one.
        Random(1, rows);
        const bool picture = isPictureModule(view_.selectedNodeKey());
        for (const std::int16_t slot : questionOrder_) {
            run.push_back(bankQuestion(bank_, module, state_.level, slot, picture));
        }
    }
    if (source == RunSource::BankAndVocabulary && questionsPerRun_ > rows) {
        const std::uint64_t seed = freshSeed(random_);
        for (Question& made :
             vocabularyRun(vocabularyDeck(records_), module, state_.level, seed, questionsPerRun_ - rows)) {
            run.push_back(std::move(made));
        }
        // The bank's rows among the deck's questions, not always first.
        PracticeRandom order(seed);
        order.shuffle(run);
    }
    return run;
}

void QuizGame::startRun() {
    getModule();
    assert((state_.module || state_.mixedTest) && "a run is started only from a quiz module or the test");
    if (!state_.module && !state_.mixedTest) {
        return;
    }
    // The test draws its run with its own fresh seed; every other run goes through drawQuestions.
    std::vector<Question> questions =
        state_.mixedTest ? MixedTest::draw(bank_, state_.level, freshSeed(random_)) : drawQuestions();
    if (questions.empty()) {
        return; // nothing to ask at this level
    }
    // Read once: ticking or unticking the box during a run changes nothing in that run.
    state_.timed = view_.timeConstraint();
    // Only a non-empty draw replaces the last run's questions; an empty one returned above with
    // the questions and phase untouched.
    state_.questions = std::move(questions);
    state_.retry = false;
    beginRun();
}

// Replays only the questions RunSummary::mistakes lists from the run just ended, timed out or
// quit. It keeps that run's module, level and test flag, since getModule is not called. A run
// without mistakes starts nothing.
void QuizGame::startRetry() {
    if (state_.phase != Phase::Ended && state_.phase != Phase::TimedOut && state_.phase != Phase::Quit) {
        return;
    }
    const std::vector<std::size_t> again = RunSummary::mistakes(state_);
    if (again.empty()) {
        return;
    }
    std::vector<Question> questions;
    for (const std::size_t at : again) {
        questions.push_back(state_.questions[at]);
    }
    state_.questions = std::move(questions);
    state_.timed = view_.timeConstraint();
    // The level the mistakes were made at, whatever level option was clicked since.
    state_.rightPoints = levelRightPoints(state_.level);
    state_.wrongPoints = levelWrongPoints(state_.level);
    state_.retry = true;
    beginRun();
}

// Shared by a new run and a retry: it sizes the per-question marks, choices and seconds to the
// run, resets the counters, and opens the run in keeper_ before the first question is shown and
// timed.
void QuizGame::beginRun() {
    const auto count = state_.questions.size();
    state_.questionCount = static_cast<int>(count);
    state_.secondsAllowed =
        state_.mixedTest ? MixedTest::seconds : RunState::secondsFor(static_cast<int>(count));
    state_.position = 0;
    state_.marks.assign(count, Mark::NotReached);
    state_.chosen.assign(count, RunState::noChoice);
    state_.secondsSpent.assign(count, 0);
    state_.choice = RunState::noChoice;
    state_.score = 0;
    state_.rightCount = 0;
    state_.wrongCount = 0;
    state_.skippedCount = 0;
    state_.secondsLeft = state_.secondsAllowed;
    state_.phase = Phase::QuestionShown;
    keeper_.open(state_);
    draw();
    display();
}

void QuizGame::chooseAnswer(int option) {
    if (state_.phase != Phase::QuestionShown || option < 0 || option > 3) {
        return;
    }
    state_.choice = option;
    draw();
}

void QuizGame::submitAnswer() {
    if (state_.phase != Phase::QuestionShown) {
        return;
    }
    // The tick stops while a box is open, so the time spent reading it is not counted, and
    // restarts only for a timed run.
    view_.stopTick();
    if (state_.choice == RunState::noChoice) {
        view_.messageBox("Please select an option.", MessageButtons::Ok);
        startTickIfTimed();
        return;
    }
    nextQuestion();
}

void QuizGame::skipQuestion() {
    if (state_.phase != Phase::QuestionShown) {
        return;
    }
    view_.stopTick();
    if (view_.messageBox("Do you want to skip the question?", MessageButtons::YesNo) == MessageResult::No) {
        startTickIfTimed();
        return;
    }
    state_.choice = RunState::noChoice; // a selected option plays no part in a skip
    // Marking Skipped before nextQuestion makes it leave the score, the counts and this position's
    // chosen entry alone.
    state_.marks[state_.position] = Mark::Skipped;
    ++state_.skippedCount;
    nextQuestion();
}

void QuizGame::quitRun() {
    if (state_.phase != Phase::QuestionShown) {
        return;
    }
    view_.stopTick();
    if (view_.messageBox("Do you really want to quit?", MessageButtons::OkCancel) != MessageResult::Ok) {
        startTickIfTimed();
        return;
    }
    // A quit closes the run in keeper_ but never calls recordRun, so it counts toward no best run;
    // the phase Quit still allows a retry.
    keeper_.close(state_, RunEnd::Quit);
    state_.phase = Phase::Quit;
    state_.secondsLeft = state_.secondsAllowed;
    state_.position = 0;
    state_.score = 0;
    draw();
}

// Returns to no run from any phase without closing anything in keeper_ or records_.
void QuizGame::newGame() {
    view_.stopTick();
    state_.phase = Phase::NoRun;
    state_.secondsLeft = state_.secondsAllowed;
    state_.position = 0;
    state_.score = 0;
    state_.choice = RunState::noChoice;
    draw();
}

// With key 2 and caption "C" this says "The right answer is option C."; with caption "42" it says
// "option C: 42". Any solution follows after two carriage returns.
void QuizGame::showRightAnswer(const Question& question) {
    if (question.key < 0 || question.key > 3) {
        return; // a question without a key has no right option to name
    }
    // Named by the letter shown beside it, and by its caption where that is more than the letter.
    const std::string caption = captionBesideLetter(question, question.key);
    std::string text = "The right answer is option " + std::string(1, optionLetter(question.key)) +
                       (caption.empty() ? "." : ": " + caption);
    if (!question.solution.empty()) {
        std::string solution = question.solution;
        std::replace(solution.begin(), solution.end(), '\n', carriageReturn);
        text += std::string(2, carriageReturn) + solution;
    }
    view_.messageBox(text, MessageButtons::Ok);
}

void QuizGame::recordRun() {
    // A retry replays questions the player has just seen answered: no best run to be had from it.
    if (state_.module && !state_.retry) {
        records_.recordRun({*state_.module, static_cast<std::int16_t>(state_.level), state_.score,
                            state_.rightCount, state_.wrongCount, state_.skippedCount, 1, today_(),
                            static_cast<std::int16_t>(state_.questions.size())});
    }
}

// Scores the current position, keeps it, shows the mark, then shows the next question or ends the
// run. A submitted answer always has a choice here, because submitAnswer refuses to go on without
// one.
void QuizGame::nextQuestion() {
    const std::size_t at = state_.position;
    const Question& question = state_.questions[at];
    bool wrongNow = false;
    if (state_.marks[at] != Mark::Skipped) {
        state_.chosen[at] = state_.choice;
        // A right answer adds rightPoints and a wrong one adds wrongPoints, in the 16-bit score.
        if (state_.choice == question.key) {
            state_.score = static_cast<std::int16_t>(state_.score + state_.rightPoints);
            ++state_.rightCount;
            state_.marks[at] = Mark::Right;
        } else {
            state_.score = static_cast<std::int16_t>(state_.score + state_.wrongPoints);
            ++state_.wrongCount;
            state_.marks[at] = Mark::Wrong;
            wrongNow = true;
        }
    }
    // keeper_ returns the seconds it measured. A timed run already counted them tick by tick, so
    // they are used only when the run is untimed, rounded to whole seconds.
    const double seconds = keeper_.keep(state_, at);
    if (!state_.timed) {
        state_.secondsSpent[at] = static_cast<int>(std::lround(seconds)); // no tick counted them
    }
    // The mark and the new score are on screen while the right answer is named.
    state_.phase = Phase::Answered;
    draw();
    if (wrongNow && view_.showAnswerAfterMistake()) {
        showRightAnswer(question);
    }
    ++state_.position;
    state_.choice = RunState::noChoice;
    if (state_.position < state_.questions.size()) {
        state_.phase = Phase::QuestionShown;
        draw();
        display();
        return;
    }
    draw(); // no question left to go to: Next is disabled behind the results
    recordRun();
    keeper_.close(state_, RunEnd::Finished);
    view_.messageBox(resultsText(state_.score, state_.rightCount, state_.wrongCount, state_.skippedCount) +
                         subjectResults(),
                     MessageButtons::Ok);
    view_.stopTick();
    state_.phase = Phase::Ended;
    draw();
}

void QuizGame::InitTimer() {
    state_.secondsAllowed = secondsForNextRun();
    state_.secondsLeft = state_.secondsAllowed;
    draw();
}

// Each tick adds a second to the current question and takes one from the clock. The run ends only
// when secondsLeft drops below zero: from 60 seconds, the 61st tick calls timeUp.
void QuizGame::Timer1_Timer() {
    if (state_.phase != Phase::QuestionShown || !state_.timed) {
        return; // the tick counts only the time of a timed run's questions
    }
    ++state_.secondsSpent[state_.position];
    --state_.secondsLeft;
    if (state_.secondsLeft < 0) {
        timeUp();
        return;
    }
    draw();
}

// The score is kept and shown in the box before it is zeroed for the screen that follows.
void QuizGame::timeUp() {
    view_.stopTick();
    // A run that ran out of time was played: its score counts as the box shows it.
    recordRun();
    keeper_.close(state_, RunEnd::TimeUp);
    view_.messageBox("Time Up\rScore: " + std::to_string(state_.score) + "." + subjectResults(),
                     MessageButtons::Ok);
    state_.score = 0;
    state_.phase = Phase::TimedOut;
    state_.secondsLeft = state_.secondsAllowed;
    draw();
}

std::string QuizGame::resultsText(std::int16_t score, std::int16_t right, std::int16_t wrong,
                                  std::int16_t skipped) {
    return "Your Score is " + std::to_string(score) + carriageReturn +
           "No. of right answers : " + std::to_string(right) + carriageReturn +
           "No. of wrong answers : " + std::to_string(wrong) + carriageReturn +
           "No. of questions not attempted : " + std::to_string(skipped);
}

std::string QuizGame::subjectResults() const {
    return state_.mixedTest ? std::string(2, carriageReturn) + MixedTest::resultsText(state_) : std::string();
}

// Pads each part to two digits: 2 minutes 5 seconds gives "02 : 05", while 10 or more stands as it
// is.
std::string QuizGame::timeText(std::int16_t minutes, std::int16_t seconds) {
    return (minutes >= 10 ? "" : "0") + std::to_string(minutes) + " : " + (seconds >= 10 ? "" : "0") +
           std::to_string(seconds);
}

std::string QuizGame::timeText(int secondsLeft) {
    return timeText(static_cast<std::int16_t>(secondsLeft / 60), static_cast<std::int16_t>(secondsLeft % 60));
}

// Today as YYYY-MM-DD in local time: ten characters that fit the 16-byte buffer with its
// terminator. localtime_r is the POSIX thread-safe form.
std::string QuizGame::localDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}
