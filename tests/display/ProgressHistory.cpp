// Writes a player's history the way the program makes it: runs of ten played through the game over
// the real records' file, on a clock that goes through the 30 days up to today. Each day's answers
// come out right more often and sooner than the day before, the later modules of the list less so.
//
//   progress_history FOLDER
//
// Prints "answers <n>" once the records hold them.
#include "KeptRecords.h"
#include "Module1.h"
#include "PracticeRandom.h"
#include "QuestionBank.h"
#include "QuizGame.h"
#include "RecordingView.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

namespace {

using Clock = std::chrono::system_clock;

// Multiplication, Approximation in Division, Number Series, Odd Man Out, Antonyms: made and bank modules.
constexpr std::array<const char*, 5> modules{"m1", "m6", "m14", "m19", "m18"};
constexpr int days = 30;
constexpr int runLength = 10;
constexpr int wanted = 200;

std::string dayOf(Clock::time_point when) {
    const std::time_t t = Clock::to_time_t(when);
    std::tm local{};
    localtime_r(&t, &local);
    char text[16] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

// A fraction from 0 to 1 from the test's own numbers.
class FixedRandom final : public RandomSource {
public:
    void reseed() override {}
    float next() override { return static_cast<float>(numbers_.below(1000)) / 1000.0f; }

private:
    PracticeRandom numbers_{30};
};

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: progress_history FOLDER\n");
        return 2;
    }
    KeptRecords records(argv[1]);
    QuestionBank bank;
    Module1::fillQuestionBank(bank);
    RecordingView view;
    view.timed = false; // the seconds of each answer come from the clock below
    FixedRandom random;
    PracticeRandom chance(2026);
    // Noon of the first of the 30 days.
    Clock::time_point now = Clock::now() - std::chrono::hours(24 * (days - 1));
    QuizGame game(
        view, bank, random, records, [&now] { return dayOf(now); }, [&now] { return now; });
    game.Form_Load();
    game.setQuestionsPerRun(runLength);
    int answers = 0;
    for (int run = 0; answers < wanted; ++run) {
        // The answers spread over the days in the order they were given, a day here and there left out.
        const int day =
            std::min(days - 1, answers * days / wanted + (answers * days / wanted % 7 == 3 ? 1 : 0));
        now = Clock::now() - std::chrono::hours(24 * (days - 1 - day)) + std::chrono::minutes(run % 4 * 30);
        const auto module = static_cast<std::size_t>(run % static_cast<int>(modules.size()));
        view.selectedKey = modules[module];
        view.level = Level::Medium;
        game.getModule();
        game.setScoreValues();
        game.startRun();
        // From about 45% right on the first day to about 90% on the last, 6 points less a module down the
        // list; slower a module down the list too.
        const int percentRight = 45 + 45 * day / (days - 1) - 6 * static_cast<int>(module);
        const int seconds = 28 - 16 * day / (days - 1) + 2 * static_cast<int>(module);
        while (game.state().inRun() && answers < wanted) {
            const int key = game.state().current()->key;
            const bool right = chance.below(100) < percentRight;
            now += std::chrono::seconds(seconds + chance.below(5));
            game.chooseAnswer(right ? key : (key + 1) % 4);
            game.submitAnswer();
            ++answers;
        }
        if (game.state().inRun()) {
            view.answers.push_back(MessageResult::Ok); // the 200th answer came within a run: quit it
            game.quitRun();
        }
        game.newGame();
    }
    std::printf("answers %d\n", answers);
    return 0;
}
