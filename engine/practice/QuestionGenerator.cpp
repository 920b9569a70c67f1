/*
 * Builds questions from seeds so that the same seed repeats the same question. generateQuestion
 * finds the module's draft maker in a fixed table, seeds a stream from the seed, module and level,
 * and retries the maker until placeOptions succeeds, then stamps the question's identity.
 * generateRun feeds it one seed per index, mixed from the run seed, and keeps only questions whose
 * shownQuestion text is new.
 */
#include "QuestionGenerator.h"

#include "Generators.h"
#include "PracticeRandom.h"

#include <algorithm>
#include <array>
#include <unordered_set>

namespace {

struct Entry {
    GeneratorInfo info;
    DraftMaker make;
};

// Entries are found by module number, not by position; modules 10, 12 and 13 have no entry, so
// lookups for them give nothing.
constexpr std::array<Entry, 14> generators{{
    {{0, "addition", 1}, additionDraft},
    {{1, "multiplication", 1}, multiplicationDraft},
    {{2, "reverse-multiplication", 1}, reverseMultiplicationDraft},
    {{3, "product-estimate", 1}, productEstimateDraft},
    {{4, "powers", 1}, powerDraft},
    {{5, "division", 1}, divisionDraft},
    {{6, "quotient-estimate", 1}, quotientEstimateDraft},
    {{7, "inverse-percent", 1}, percentDraft},
    {{8, "shortcuts", 1}, shortcutDraft},
    {{9, "expressions", 1}, expressionDraft},
    {{11, "charts", 1}, chartDraft},
    {{14, "series", 1}, seriesDraft},
    {{15, "relations", 1}, relationDraft},
    {{16, "codes", 2}, codeDraft},
}};

const Entry* entryFor(int module) {
    const auto it = std::find_if(generators.begin(), generators.end(),
                                 [module](const Entry& e) { return e.info.module == module; });
    return it == generators.end() ? nullptr : &*it;
}

// Enough for any module: a draw fails only on rare numbers, and the stream moves on each time.
constexpr int draftAttempts = 200;

} // namespace

std::optional<GeneratorInfo> generatorFor(int module) {
    const Entry* entry = entryFor(module);
    return entry != nullptr ? std::optional(entry->info) : std::nullopt;
}

std::optional<Question> generateQuestion(int module, Level level, std::uint64_t seed) {
    const Entry* entry = entryFor(module);
    if (entry == nullptr) {
        return std::nullopt;
    }
    // The salt ties the stream to module and level as well as the seed; for example module 14 at a
    // level whose value is 2 gives the salt 58.
    PracticeRandom random(
        mixSeed(seed, static_cast<std::uint64_t>(module) * 4 + static_cast<std::uint64_t>(level)));
    // One stream serves every attempt, so a rejected draft or placement leaves it advanced and the
    // next attempt draws different numbers, while the outcome stays fixed for the seed.
    for (int attempt = 0; attempt < draftAttempts; ++attempt) {
        std::optional<QuestionDraft> draft = entry->make(random, level);
        if (!draft) {
            continue;
        }
        std::optional<Question> question = placeOptions(std::move(*draft), random);
        if (question) {
            // The identity keeps the caller's seed, not the mixed one, so calling generateQuestion
            // again with the recorded module, level and seed rebuilds the question.
            question->id = {QuestionId::Source::Generated,
                            entry->info.module,
                            static_cast<std::int16_t>(level),
                            0,
                            std::string(entry->info.name),
                            entry->info.version,
                            seed};
            return question;
        }
    }
    return std::nullopt;
}

std::vector<Question> generateRun(int module, Level level, std::uint64_t runSeed, int count) {
    std::vector<Question> run;
    // An unknown module or a count of zero or less gives an empty run.
    if (!entryFor(module) || count <= 0) {
        return run;
    }
    std::unordered_set<std::string> shown;
    // A small module and level may run out of new questions; the bound keeps the search short then.
    const int attempts = count * 40;
    for (int i = 0; i < attempts && static_cast<int>(run.size()) < count; ++i) {
        std::optional<Question> question =
            generateQuestion(module, level, mixSeed(runSeed, static_cast<std::uint64_t>(i)));
        // insert reports false for text already shown, so a duplicate is dropped, and a seed that
        // yields no question is skipped the same way.
        if (question && shown.insert(shownQuestion(*question)).second) {
            run.push_back(std::move(*question));
        }
    }
    return run;
}

std::string shownQuestion(const Question& question) {
    std::string shown = question.text;
    if (question.chart) {
        for (const Chart::Series& series : question.chart->series) {
            shown += '|' + series.name;
            for (const double value : series.values) {
                // Values are cut to whole numbers, so charts that differ only in fractions give
                // the same text and count as one question.
                shown += ' ' + std::to_string(static_cast<long long>(value));
            }
        }
    }
    return shown;
}
