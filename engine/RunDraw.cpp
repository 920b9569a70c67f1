/*
 * Builds each kind of run's questions from the bank, the module generators and the flash-card
 * deck, each random choice seeded through freshSeed from the shared RandomSource. practise splits
 * the length among modules by turns, draws each module's part through moduleRun or the generator,
 * then interleaves the parts and drops repeats.
 */
#include "RunDraw.h"

#include "FlashDeck.h"
#include "MixedTest.h"
#include "ModuleCatalogue.h"
#include "PlayerRecords.h"
#include "PracticeRandom.h"
#include "QuestionBank.h"
#include "QuestionGenerator.h"
#include "RunQuestions.h"

#include <algorithm>
#include <string>
#include <unordered_set>

namespace {

// The player's own cards join the deck's meaning questions as they join its flash cards.
std::vector<FlashCard> vocabularyDeck(const PlayerRecords& records) {
    std::vector<FlashCard> deck = builtInDeck();
    for (const OwnCard& own : records.ownCards()) {
        deck.push_back({own.word, {}, own.meaning, own.example, true});
    }
    return deck;
}

// A module with no catalogue entry counts as no quiz module.
bool isQuizModule(std::int16_t module) {
    const CatalogueEntry* entry = findModuleEntry(module);
    return entry != nullptr && entry->kind == NodeKind::Quiz;
}

// How many questions each module gives when they take turns, each at most its `room`.
std::vector<int> sharesInTurn(const std::vector<int>& room, int length) {
    // Gives one question per module per pass, skipping full ones, until the length is met or a
    // pass gives none; room {2, 0, 5} with length 5 gives {2, 0, 3}.
    std::vector<int> shares(room.size(), 0);
    int given = 0;
    for (bool gave = true; gave && given < length;) {
        gave = false;
        for (std::size_t i = 0; i < room.size() && given < length; ++i) {
            if (shares[i] < room[i]) {
                ++shares[i];
                ++given;
                gave = true;
            }
        }
    }
    return shares;
}

} // namespace

RunDraw::RunDraw(const QuestionBank& bank, RandomSource& random, const PlayerRecords& records)
    : bank_(bank), random_(random), records_(records) {}

std::vector<Question> RunDraw::moduleRun(std::int16_t module, Level level, int length,
                                         const std::vector<std::int16_t>& slots, bool picture) {
    const RunSource source = runSource(module);
    if (source == RunSource::Generated) {
        // The slots are ignored here; the generator makes `length` questions itself.
        return fresh_.run(module, level, freshSeed(random_), length);
    }
    std::vector<Question> run;
    for (const std::int16_t slot : slots) {
        run.push_back(bankQuestion(bank_, module, level, slot, picture));
    }
    const int rows = bankRowCount(bank_, module, level);
    // Only a vocabulary module's run longer than its bank rows takes deck questions, for the rows
    // it lacks; vocabularyRun may return fewer.
    if (source == RunSource::BankAndVocabulary && length > rows) {
        const std::uint64_t seed = freshSeed(random_);
        for (Question& made : vocabularyRun(vocabularyDeck(records_), module, level, seed, length - rows)) {
            run.push_back(std::move(made));
        }
        // The bank's rows among the deck's questions, not always first.
        PracticeRandom order(seed);
        order.shuffle(run);
    }
    return run;
}

std::vector<Question> RunDraw::mixedTest(Level level) {
    return MixedTest::draw(bank_, level, freshSeed(random_));
}

std::vector<Question> RunDraw::practise(const std::vector<std::int16_t>& modules, Level level, int length) {
    const std::uint64_t seed = freshSeed(random_);
    const std::vector<std::int16_t> pictures = pictureModules();
    std::vector<int> room;
    for (const std::int16_t module : modules) {
        if (!isQuizModule(module)) {
            room.push_back(0);
        } else {
            // A generated module's room is the whole length, so it can fill a run alone once the
            // bank modules are used up.
            room.push_back(runSource(module) == RunSource::Generated ? length
                                                                     : bankRowCount(bank_, module, level));
        }
    }
    const std::vector<int> shares = sharesInTurn(room, length);
    std::vector<std::vector<Question>> byModule(modules.size());
    for (std::size_t i = 0; i < modules.size(); ++i) {
        const std::int16_t module = modules[i];
        if (shares[i] == 0) {
            continue;
        }
        // Each module's seed is derived from the run's seed and the module number.
        const std::uint64_t moduleSeed = mixSeed(seed, static_cast<std::uint64_t>(module));
        if (runSource(module) == RunSource::Generated) {
            byModule[i] = fresh_.run(module, level, moduleSeed, shares[i]);
            continue;
        }
        std::vector<std::int16_t> slots;
        // Collects the same filled slots bankRowCount counts, so their number is at least the
        // share and the resize below only cuts.
        for (std::int16_t slot = 0; slot < QuestionBank::slotCount; ++slot) {
            if (!bank_.cell(module, static_cast<int>(level), slot, FieldQuestion).empty()) {
                slots.push_back(slot);
            }
        }
        PracticeRandom(moduleSeed).shuffle(slots);
        slots.resize(static_cast<std::size_t>(shares[i]));
        const bool picture = std::find(pictures.begin(), pictures.end(), module) != pictures.end();
        // Here the length never passes the bank rows, so a vocabulary module adds no deck
        // questions in a practise run.
        byModule[i] = moduleRun(module, level, shares[i], slots, picture);
    }
    // Dealt out in the same turns the shares were counted in.
    std::vector<Question> run;
    std::unordered_set<std::string> shown;
    // Turn t takes each module's t-th question in order; the loop stops at the length or at a turn
    // where no module has one left.
    for (std::size_t turn = 0; static_cast<int>(run.size()) < length; ++turn) {
        bool left = false;
        for (std::vector<Question>& questions : byModule) {
            if (turn < questions.size() && static_cast<int>(run.size()) < length) {
                left = true;
                // A question already shown is dropped, not replaced, so the run can come out
                // shorter than `length`.
                if (shown.insert(shownQuestion(questions[turn])).second) {
                    run.push_back(std::move(questions[turn]));
                }
            }
        }
        if (!left) {
            break;
        }
    }
    return run;
}
