#include "RunQuestions.h"

#include "FlashDeck.h"
#include "PracticeRandom.h"
#include "QuestionBank.h"
#include "QuestionGenerator.h"
#include "RandomSource.h"
#include "vocabulary/VocabularyQuestions.h"

#include <algorithm>
#include <array>
#include <unordered_set>

namespace {

// Synonyms and One Word Substitution ask what the deck's cards teach; the deck's meanings are too long
// for the answer strip, so these runs ask for the word that has a meaning.
constexpr std::array vocabularyModules{17, 23};

// Characters of a word the answer strip shows whole (Verdana 8.25 in an option's 90 pixels), and of a
// question on four lines of the question label.
constexpr std::size_t optionRoom = 12;
constexpr std::size_t questionRoom = 4 * 36;

bool fits(const Question& question) {
    return question.text.size() <= questionRoom &&
           std::all_of(question.options.begin(), question.options.end(),
                       [](const std::string& option) { return option.size() <= optionRoom; });
}

} // namespace

RunSource runSource(int module) {
    if (generatorFor(module)) {
        return RunSource::Generated;
    }
    return std::find(vocabularyModules.begin(), vocabularyModules.end(), module) != vocabularyModules.end()
               ? RunSource::BankAndVocabulary
               : RunSource::Bank;
}

int bankRowCount(const QuestionBank& bank, int module, Level level) {
    int rows = 0;
    for (int slot = 0; slot < QuestionBank::slotCount; ++slot) {
        rows += bank.cell(module, static_cast<int>(level), slot, FieldQuestion).empty() ? 0 : 1;
    }
    return rows;
}

int runLengthFor(const QuestionBank& bank, int module, Level level, int length) {
    return runSource(module) == RunSource::Bank ? std::min(length, bankRowCount(bank, module, level))
                                                : length;
}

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

std::vector<Question> vocabularyRun(const std::vector<FlashCard>& deck, std::int16_t module, Level level,
                                    std::uint64_t runSeed, int count) {
    const VocabularyQuestions maker(deck);
    std::vector<Question> run;
    std::unordered_set<std::string> shown;
    // Most draws ask for a meaning and do not fit; the bound keeps a small deck's search short.
    const int attempts = count * 80;
    for (int i = 0; i < attempts && static_cast<int>(run.size()) < count; ++i) {
        std::optional<Question> question = maker.make(module, static_cast<std::int16_t>(level),
                                                      mixSeed(runSeed, static_cast<std::uint64_t>(i)));
        if (question && fits(*question) && shown.insert(question->text).second) {
            run.push_back(std::move(*question));
        }
    }
    return run;
}

std::uint64_t freshSeed(RandomSource& random) {
    // Sixteen bits from each of four fractions: a float holds 24 bits, so each draw gives its share.
    std::uint64_t seed = 0;
    for (int i = 0; i < 4; ++i) {
        random.reseed();
        const double fraction = std::clamp(static_cast<double>(random.next()), 0.0, 1.0);
        seed = (seed << 16) | static_cast<std::uint64_t>(std::min(fraction * 65536.0, 65535.0));
    }
    return seed;
}
