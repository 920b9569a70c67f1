#include "QuizGame.h"

#include "ModuleCatalogue.h"

#include <cassert>
#include <cmath>
#include <ctime>

namespace {

constexpr char carriageReturn = '\r';

} // namespace

QuizGame::QuizGame(GameView& view, const QuestionBank& bank, RandomSource& random, PlayerRecords& records,
                   Today today)
    : view_(view), bank_(bank), random_(random), records_(records), today_(std::move(today)) {}

void QuizGame::Form_Load() {
    score = 0;
    showScore();
    questionPosition = 0;
    questionOrder[0] = 0;
    questionOrder[1] = 0;
    moduleIndex = std::string{};
    questionAttempted = true;
}

void QuizGame::setScoreValues() {
    switch (view_.selectedLevel()) {
    case Level::Simple:
        rightPoints = 10;
        wrongPoints = -5;
        break;
    case Level::Medium:
        rightPoints = 10;
        wrongPoints = -7;
        break;
    case Level::Complex:
        rightPoints = 20;
        wrongPoints = -10;
        break;
    }
}

void QuizGame::Random(std::int32_t lower, std::int32_t upper) {
    // Position 1 can only be filled from a range of at least two values.
    assert(upper - lower + 1 >= 2);
    for (int i = 0; i < questionsPerRun;) {
        int j = 0;
        random_.reseed();
        const float r = random_.next();
        const auto d = static_cast<std::int16_t>(
            std::floor(static_cast<double>(r) * (static_cast<double>(upper) - lower + 1) + lower));
        while (j != i && questionOrder[static_cast<std::size_t>(j)] != d - 1) {
            ++j;
        }
        if (j == i) {
            questionOrder[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(d - 1);
            ++i;
        }
    }
}

void QuizGame::getModule() {
    const std::string key = view_.selectedNodeKey();
    moduleIndex = key;
    switch (view_.selectedLevel()) {
    case Level::Complex:
        levelIndex = 2;
        break;
    case Level::Medium:
        levelIndex = 1;
        break;
    case Level::Simple:
        levelIndex = 0;
        break;
    }
    questionSlot = questionOrder[static_cast<std::size_t>(questionPosition)];
    if (key == "root") {
        view_.setHintsText("Please Select a module first");
        view_.display_startFrame();
        return;
    }
    if (const auto number = moduleNumber(key)) {
        moduleIndex = *number;
    }
    view_.setHintsText(std::string(hintFor(key)));
}

void QuizGame::display() {
    getModule();
    const auto* module = std::get_if<std::int16_t>(&moduleIndex);
    assert(module && "a question is shown only while a quiz module is selected");
    const QuestionRow& row = bank_.row(*module, levelIndex, questionSlot);
    DisplayedQuestion question;
    question.picture = isPictureModule(view_.selectedNodeKey());
    question.text = row[FieldQuestion];
    for (std::size_t i = 0; i < question.options.size(); ++i) {
        question.options[i] = row[FieldOption1 + i];
    }
    view_.display(question);
    startTickIfTimed();
}

void QuizGame::startTickIfTimed() {
    if (timedRun_) {
        view_.startTick();
    }
}

void QuizGame::startRun() {
    // Read once: ticking or unticking the box during a run changes nothing in that run.
    timedRun_ = view_.timeConstraint();
    view_.Enable_ButtonNext();
    view_.Enable_ButtonQuit();
    view_.Hide_startFrame();
    Random(1, questionsPerRun);
    display();
    view_.ShowOptionButton();
    InitTimer();
    if (!timedRun_) {
        view_.setTimeText(noTimeLimitText);
    }
    skippedCount = 0;
    rightCount = 0;
    wrongCount = 0;
    view_.enableFrameOptions();
    view_.setLabelQnVisible(true);
    score = 0;
    view_.setTreeViewModulesEnabled(false);
    view_.disableDiffoptionbutton();
}

void QuizGame::chooseAnswer(const std::string& letter) {
    chosenAnswer = letter;
    view_.setButtonNextEnabled(true);
}

void QuizGame::submitAnswer() {
    view_.stopTick();
    if (!view_.isAnswerOptionSelected()) {
        view_.messageBox("Please select an option.", MessageButtons::Ok);
        startTickIfTimed();
        return;
    }
    nextQuestion();
}

void QuizGame::skipQuestion() {
    view_.stopTick();
    if (view_.messageBox("Do you want to skip the question?", MessageButtons::YesNo) == MessageResult::No) {
        startTickIfTimed();
        return;
    }
    ++skippedCount;
    questionAttempted = false;
    nextQuestion();
}

void QuizGame::quitRun() {
    view_.stopTick();
    if (view_.messageBox("Do you really want to quit?", MessageButtons::OkCancel) != MessageResult::Ok) {
        startTickIfTimed();
        return;
    }
    InitTimer();
    view_.HideOptionButton();
    questionPosition = 0;
    score = 0;
    showScore();
    view_.setLabelQnVisible(false);
    view_.hideProgressMarks01();
    view_.setFrameImageQNVisible(false);
    view_.Disable_ButtonQuit();
    view_.setFrameEndVisible(true);
    view_.enablePictureStart();
    view_.enableDiffoptionbutton();
}

void QuizGame::newGame() {
    InitTimer();
    view_.stopTick();
    view_.setFrameEndVisible(false);
    view_.setTreeViewModulesEnabled(true);
    view_.HideOptionButton();
    view_.hideProgressMarks01();
    questionPosition = 0;
    score = 0;
    showScore();
    view_.setLabelQnVisible(false);
    view_.Disable_ButtonQuit();
    view_.Disable_ButtonNext();
    view_.display_startFrame();
    view_.enablePictureStart();
    view_.clearOptionButton();
    view_.enableDiffoptionbutton();
}

const QuestionRow* QuizGame::rowOnScreen() const {
    const auto* module = std::get_if<std::int16_t>(&moduleIndex);
    return module != nullptr ? &bank_.row(*module, levelIndex, questionSlot) : nullptr;
}

std::string_view QuizGame::answerOnScreen() const {
    const QuestionRow* row = rowOnScreen();
    return row != nullptr ? std::string_view((*row)[FieldAnswer]) : std::string_view();
}

const QuestionRow& QuizGame::answeredRow() const {
    const QuestionRow* row = rowOnScreen();
    assert(row != nullptr && "an answer is recorded only while a quiz module is selected");
    return *row;
}

void QuizGame::showRightAnswer() {
    const QuestionRow& row = answeredRow();
    const std::string& letter = row[FieldAnswer];
    if (letter.size() != 1 || letter[0] < 'a' || letter[0] > 'd') {
        return; // a question without a key has no right option to name
    }
    const std::string& caption = row[static_cast<std::size_t>(FieldOption1 + (letter[0] - 'a'))];
    // Named as the user saw it: the options of a picture question are often just the letters A to D
    // of its picture, and "option d: D" would name one twice.
    if (isPictureModule(view_.selectedNodeKey()) && caption.size() == 1) {
        view_.messageBox("The right answer is " + caption + ".", MessageButtons::Ok);
        return;
    }
    view_.messageBox("The right answer is option " + letter + ": " + caption, MessageButtons::Ok);
}

void QuizGame::recordRun() {
    if (const auto* module = std::get_if<std::int16_t>(&moduleIndex)) {
        records_.recordRun({*module, levelIndex, score, rightCount, wrongCount, skippedCount, 1, today_()});
    }
}

void QuizGame::nextQuestion() {
    bool wrongNow = false;
    if (!questionAttempted) {
        view_.DisplayImage(questionPosition, "notattempted.JPG");
        questionAttempted = true;
    } else if (answeredRow()[FieldAnswer] == chosenAnswer) {
        score = static_cast<std::int16_t>(score + rightPoints);
        ++rightCount;
        view_.DisplayImage(questionPosition, "right.jpg");
    } else {
        score = static_cast<std::int16_t>(score + wrongPoints);
        ++wrongCount;
        view_.DisplayImage(questionPosition, "wrong.jpg");
        wrongNow = true;
    }
    showScore();
    // The new score is on screen, as the progress mark is, while the right answer is named.
    if (wrongNow && view_.showAnswerAfterMistake()) {
        showRightAnswer();
    }
    view_.setTreeViewModulesEnabled(false);
    view_.disableDiffoptionbutton();
    ++questionPosition;
    if (questionPosition > questionsPerRun - 1) {
        view_.setButtonNextEnabled(false);
        recordRun();
        view_.messageBox(resultsText(score, rightCount, wrongCount, skippedCount), MessageButtons::Ok);
        view_.setFrameImageQNVisible(false);
        view_.stopTick();
        view_.setFrameEndVisible(true);
        view_.enablePictureStart();
        view_.setTreeViewModulesEnabled(false);
    } else {
        display();
        view_.clearOptionButton();
    }
}

void QuizGame::showScore() {
    view_.setScoreText(std::to_string(score));
}

std::string QuizGame::resultsText(std::int16_t score, std::int16_t right, std::int16_t wrong,
                                  std::int16_t skipped) {
    return "Your Score is " + std::to_string(score) + carriageReturn +
           "No. of right answers : " + std::to_string(right) + carriageReturn +
           "No. of wrong answers : " + std::to_string(wrong) + carriageReturn +
           "No. of questions not attempted : " + std::to_string(skipped);
}

std::string QuizGame::localDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}
