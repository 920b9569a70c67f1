// How runs start: a module's run, the Test node's mixed test, a practise run of chosen modules, and the
// retry of a run's mistakes.
#include "QuizGame.h"

#include "MixedTest.h"
#include "ModuleCatalogue.h"
#include "RunQuestions.h"
#include "RunSummary.h"

#include <algorithm>
#include <cassert>
#include <cmath>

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
        while (j != i && questionOrder_[static_cast<std::size_t>(j)] != d - 1) {
            ++j;
        }
        if (j == i) {
            questionOrder_[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(d - 1);
            ++i;
        }
    }
}

std::vector<Question> QuizGame::drawQuestions() {
    const std::int16_t module = *state_.module;
    questionOrder_.clear();
    if (runSource(module) != RunSource::Generated) {
        const int rows = bankRowCount(bank_, module, state_.level);
        state_.questionCount = std::min(questionsPerRun_, rows);
        if (state_.questionCount > 0) {
            Random(1, rows);
        }
    }
    return draw_.moduleRun(module, state_.level, questionsPerRun_, questionOrder_,
                           isPictureModule(view_.selectedNodeKey()));
}

void QuizGame::startRun() {
    getModule();
    assert((state_.module || state_.mixedTest) && "a run is started only from a quiz module or the test");
    if (!state_.module && !state_.mixedTest) {
        return;
    }
    std::vector<Question> questions = state_.mixedTest ? draw_.mixedTest(state_.level) : drawQuestions();
    if (questions.empty()) {
        return; // nothing to ask at this level
    }
    // Read once: ticking or unticking the box during a run changes nothing in that run.
    state_.timed = view_.timeConstraint();
    state_.questions = std::move(questions);
    state_.retry = false;
    beginRun();
}

void QuizGame::startPractise(const std::vector<std::int16_t>& modules) {
    if (state_.inRun()) {
        return; // the run on screen is played to its end first
    }
    const Level level = view_.selectedLevel();
    std::vector<Question> questions = draw_.practise(modules, level, questionsPerRun_);
    if (questions.empty()) {
        return;
    }
    // The selection is the practise now: no module's best run, no test's results.
    state_.module.reset();
    state_.mixedTest = false;
    state_.practised = modules;
    state_.level = level;
    setScoreValues();
    state_.timed = view_.timeConstraint();
    state_.questions = std::move(questions);
    state_.retry = false;
    beginRun();
}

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
