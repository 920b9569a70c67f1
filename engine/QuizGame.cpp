#include "QuizGame.h"

#include "ModuleCatalogue.h"
#include "RunSummary.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <ctime>

namespace {

constexpr char carriageReturn = '\r';

// The bank row as a question of a run; a row without a key letter "a" to "d" has no right option.
Question bankQuestion(const QuestionBank& bank, std::int16_t module, Level level, std::int16_t slot,
                      bool picture) {
    const auto levelNumber = static_cast<std::int16_t>(level);
    const QuestionRow& row = bank.row(module, levelNumber, slot);
    Question question;
    question.text = row[FieldQuestion];
    question.picture = picture;
    for (std::size_t i = 0; i < question.options.size(); ++i) {
        question.options[i] = row[FieldOption1 + i];
    }
    const std::string& letter = row[FieldAnswer];
    question.key = letter.size() == 1 && letter[0] >= 'a' && letter[0] <= 'd' ? letter[0] - 'a' : -1;
    question.solution = bank.solution(module, levelNumber, slot);
    question.id = {QuestionId::Source::Bank, module, levelNumber, slot, {}, 0, 0};
    return question;
}

} // namespace

QuizGame::QuizGame(GameView& view, const QuestionBank& bank, RandomSource& random, PlayerRecords& records,
                   Today today, Now now)
    : view_(view), bank_(bank), random_(random), records_(records), today_(std::move(today)),
      keeper_(records, today_, std::move(now)) {}

void QuizGame::Form_Load() {
    state_.phase = Phase::NoRun;
    state_.score = 0;
    state_.position = 0;
    state_.module.reset();
    state_.secondsLeft = RunState::secondsPerRun;
    draw();
}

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
    state_.module = moduleNumber(view_.selectedNodeKey());
    state_.level = view_.selectedLevel();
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
    questionsPerRun_ = std::clamp(count, 1, QuestionBank::slotCount);
}

void QuizGame::startRun() {
    getModule();
    assert(state_.module && "a run is started only while a quiz module is selected");
    if (!state_.module) {
        return;
    }
    // Read once: ticking or unticking the box during a run changes nothing in that run.
    state_.timed = view_.timeConstraint();
    state_.questionCount = questionsPerRun_;
    Random(1, std::max(2, state_.questionCount));
    const bool picture = isPictureModule(view_.selectedNodeKey());
    state_.questions.clear();
    for (const std::int16_t slot : questionOrder_) {
        state_.questions.push_back(bankQuestion(bank_, *state_.module, state_.level, slot, picture));
    }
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
    state_.questionCount = static_cast<int>(state_.questions.size());
    state_.timed = view_.timeConstraint();
    // The level the mistakes were made at, whatever level option was clicked since.
    state_.rightPoints = levelRightPoints(state_.level);
    state_.wrongPoints = levelWrongPoints(state_.level);
    state_.retry = true;
    beginRun();
}

void QuizGame::beginRun() {
    const auto count = state_.questions.size();
    state_.position = 0;
    state_.marks.assign(count, Mark::NotReached);
    state_.chosen.assign(count, RunState::noChoice);
    state_.secondsSpent.assign(count, 0);
    state_.choice = RunState::noChoice;
    state_.score = 0;
    state_.rightCount = 0;
    state_.wrongCount = 0;
    state_.skippedCount = 0;
    state_.secondsLeft = RunState::secondsPerRun;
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
    keeper_.close(state_, RunEnd::Quit);
    state_.phase = Phase::Quit;
    state_.secondsLeft = RunState::secondsPerRun;
    state_.position = 0;
    state_.score = 0;
    draw();
}

void QuizGame::newGame() {
    view_.stopTick();
    state_.phase = Phase::NoRun;
    state_.secondsLeft = RunState::secondsPerRun;
    state_.position = 0;
    state_.score = 0;
    state_.choice = RunState::noChoice;
    draw();
}

void QuizGame::showRightAnswer(const Question& question) {
    if (question.key < 0 || question.key > 3) {
        return; // a question without a key has no right option to name
    }
    const std::string& caption = question.options[static_cast<std::size_t>(question.key)];
    // Named by the letter shown beside it; the options of a picture question are often just the
    // letters A to D of its picture, and "option D: D" would name one twice.
    const std::string letter(1, optionLetter(question.key));
    std::string text = "The right answer is option " + letter + (caption == letter ? "." : ": " + caption);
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
                            state_.rightCount, state_.wrongCount, state_.skippedCount, 1, today_()});
    }
}

void QuizGame::nextQuestion() {
    const std::size_t at = state_.position;
    const Question& question = state_.questions[at];
    bool wrongNow = false;
    if (state_.marks[at] != Mark::Skipped) {
        state_.chosen[at] = state_.choice;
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
    view_.messageBox(resultsText(state_.score, state_.rightCount, state_.wrongCount, state_.skippedCount),
                     MessageButtons::Ok);
    view_.stopTick();
    state_.phase = Phase::Ended;
    draw();
}

void QuizGame::InitTimer() {
    state_.secondsLeft = RunState::secondsPerRun;
    draw();
}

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

void QuizGame::timeUp() {
    view_.stopTick();
    // A run that ran out of time was played: its score counts as the box shows it.
    recordRun();
    keeper_.close(state_, RunEnd::TimeUp);
    view_.messageBox("Time Up\rScore: " + std::to_string(state_.score) + ".", MessageButtons::Ok);
    state_.score = 0;
    state_.phase = Phase::TimedOut;
    state_.secondsLeft = RunState::secondsPerRun;
    draw();
}

std::string QuizGame::resultsText(std::int16_t score, std::int16_t right, std::int16_t wrong,
                                  std::int16_t skipped) {
    return "Your Score is " + std::to_string(score) + carriageReturn +
           "No. of right answers : " + std::to_string(right) + carriageReturn +
           "No. of wrong answers : " + std::to_string(wrong) + carriageReturn +
           "No. of questions not attempted : " + std::to_string(skipped);
}

std::string QuizGame::timeText(std::int16_t minutes, std::int16_t seconds) {
    return "0" + std::to_string(minutes) + " : " + (seconds >= 10 ? "" : "0") + std::to_string(seconds);
}

std::string QuizGame::timeText(int secondsLeft) {
    return timeText(static_cast<std::int16_t>(secondsLeft / 60), static_cast<std::int16_t>(secondsLeft % 60));
}

std::string QuizGame::localDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}
