#include "MixedTest.h"

#include "ModuleCatalogue.h"
#include "PracticeRandom.h"
#include "QuestionBank.h"
#include "QuestionGenerator.h"
#include "RunQuestions.h"

#include <algorithm>
#include <cassert>

std::string_view subjectName(Subject subject) {
    switch (subject) {
    case Subject::Maths:
        return "Maths";
    case Subject::DataInterpretation:
        return "Data Interpretation";
    case Subject::Reasoning:
        return "Reasoning";
    case Subject::Verbal:
        return "Verbal";
    }
    return {};
}

Subject subjectOf(int module) {
    const auto& catalogue = moduleCatalogue();
    const auto entry = std::find_if(catalogue.begin(), catalogue.end(),
                                    [module](const CatalogueEntry& e) { return e.module == module; });
    assert(entry != catalogue.end() && "a test asks only the catalogue's modules");
    // A module hung straight under the root is a subject of its own.
    const std::string_view group = entry->parent == "root" ? entry->caption : entry->parent;
    for (const Subject subject : allSubjects) {
        if (subjectName(subject) == group) {
            return subject;
        }
    }
    return Subject::Maths;
}

std::vector<Question> MixedTest::draw(const QuestionBank& bank, Level level, std::uint64_t seed) {
    std::vector<std::int16_t> modules;
    for (const CatalogueEntry& entry : moduleCatalogue()) {
        if (entry.kind == NodeKind::Quiz && entry.module && bankRowCount(bank, *entry.module, level) > 0) {
            modules.push_back(*entry.module);
        }
    }
    const std::vector<std::int16_t> pictures = pictureModules();
    PracticeRandom random(seed);
    random.shuffle(modules);
    std::vector<Question> test;
    for (const std::int16_t module : modules) {
        if (static_cast<int>(test.size()) == questionCount) {
            break;
        }
        const std::uint64_t questionSeed = mixSeed(seed, static_cast<std::uint64_t>(module));
        if (runSource(module) == RunSource::Generated) {
            if (std::optional<Question> made = generateQuestion(module, level, questionSeed)) {
                test.push_back(std::move(*made));
                continue;
            }
        }
        const auto slot = static_cast<std::int16_t>(random.below(bankRowCount(bank, module, level)));
        const bool picture = std::find(pictures.begin(), pictures.end(), module) != pictures.end();
        test.push_back(bankQuestion(bank, module, level, slot, picture));
    }
    return test;
}

std::vector<SubjectResult> MixedTest::results(const RunState& state) {
    std::vector<SubjectResult> results;
    for (const Subject subject : allSubjects) {
        SubjectResult result{subject};
        for (std::size_t i = 0; i < state.questions.size(); ++i) {
            if (subjectOf(state.questions[i].id.module) != subject) {
                continue;
            }
            ++result.questions;
            const Mark mark = i < state.marks.size() ? state.marks[i] : Mark::NotReached;
            if (mark == Mark::Right) {
                ++result.right;
                result.score += state.rightPoints;
            } else if (mark == Mark::Wrong) {
                ++result.wrong;
                result.score += state.wrongPoints;
            } else {
                ++result.skipped;
            }
        }
        if (result.questions > 0) {
            results.push_back(result);
        }
    }
    return results;
}

std::string MixedTest::resultsText(const RunState& state) {
    std::string text;
    for (const SubjectResult& r : results(state)) {
        if (!text.empty()) {
            text += '\r';
        }
        text += std::string(subjectName(r.subject)) + ": " + std::to_string(r.right) + " right, " +
                std::to_string(r.wrong) + " wrong, " + std::to_string(r.skipped) + " skipped, score " +
                std::to_string(r.score);
    }
    return text;
}
