// Memory over many generated runs, as the game plays them: the engine's QuizGame over the player's
// records kept in a file (KeptRecords, in a folder of its own), with a window that draws nothing.
// Every module whose runs are generated, at every level, in turn; runs of 20, answered right and
// wrong, with a skip now and then. Resident memory (/proc/self/statm) and the heap in use (glibc's
// mallinfo2) after the first run and after the last; the aim is within 1 MiB.
#include "KeptRecords.h"
#include "ModuleCatalogue.h"
#include "QuestionBank.h"
#include "QuizGame.h"
#include "RunQuestions.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int runLength = 20;
constexpr std::array<int, 4> checkpoints{1, 10, 100, 1000};

// Plays the player's part: the node and level chosen, every box answered as the game expects.
class QuietView final : public GameView {
public:
    void showState(const RunState&) override {}
    void showQuestion(const Question&) override {}
    MessageResult messageBox(const std::string&, MessageButtons buttons) override {
        return buttons == MessageButtons::YesNo ? MessageResult::Yes : MessageResult::Ok;
    }
    void startTick() override {}
    void stopTick() override {}
    Level selectedLevel() const override { return level; }
    std::string selectedNodeKey() const override { return key; }
    bool showAnswerAfterMistake() const override { return true; }
    bool timeConstraint() const override { return false; }

    std::string key;
    Level level = Level::Simple;
};

double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double heapMiB() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
}

std::vector<std::string> generatedModuleKeys() {
    std::vector<std::string> keys;
    for (int module = 0; module < QuestionBank::moduleCount; ++module) {
        const std::string key = "m" + std::to_string(module);
        if (moduleNumber(key) && runSource(module) == RunSource::Generated) {
            keys.push_back(key);
        }
    }
    return keys;
}

} // namespace

int main(int argc, char* argv[]) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : checkpoints.back();
    std::string folderName =
        (std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp") + std::string("/runs-XXXXXX");
    if (mkdtemp(folderName.data()) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::filesystem::path folder(folderName);
    const std::vector<std::string> keys = generatedModuleKeys();
    constexpr std::array<Level, 3> levels{Level::Simple, Level::Medium, Level::Complex};
    {
        QuestionBank bank;
        SystemRandomSource random;
        KeptRecords records(folder);
        QuietView view;
        QuizGame game(view, bank, random, records);
        game.Form_Load();
        game.setQuestionsPerRun(runLength);
        double firstResident = 0;
        double firstHeap = 0;
        std::printf("generated runs of %d over %zu modules and 3 levels, kept in %s\n", runLength,
                    keys.size(), records.saving() ? "a file" : "memory");
        std::printf("%8s %14s %14s\n", "runs", "resident MiB", "heap MiB");
        for (int run = 1; run <= runs; ++run) {
            view.key = keys[static_cast<std::size_t>(run) % keys.size()];
            view.level = levels[static_cast<std::size_t>(run / keys.size()) % levels.size()];
            game.getModule();
            game.setScoreValues();
            game.startRun();
            for (int at = 0; game.state().phase == Phase::QuestionShown; ++at) {
                if (at % 7 == 6) {
                    game.skipQuestion();
                    continue;
                }
                const Question& question = *game.state().current();
                game.chooseAnswer(at % 3 == 2 ? (question.key + 1) % 4 : question.key);
                game.submitAnswer();
            }
            game.newGame();
            if (run == 1) {
                firstResident = residentMiB();
                firstHeap = heapMiB();
            }
            if (std::find(checkpoints.begin(), checkpoints.end(), run) != checkpoints.end() || run == runs) {
                std::printf("%8d %14.2f %14.2f\n", run, residentMiB(), heapMiB());
            }
        }
        std::printf("after %d runs less after one: resident %+.2f MiB, heap %+.2f MiB (aim: within 1 MiB)\n",
                    runs, residentMiB() - firstResident, heapMiB() - firstHeap);
    }
    std::filesystem::remove_all(folder);
    return 0;
}
