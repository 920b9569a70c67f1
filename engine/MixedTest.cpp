/*
 * Builds and scores the mixed test. subjectOf maps a quiz module to a subject through the parent
 * or caption of its catalogue entry. draw gives each quiz module a ModuleSource, groups the
 * sources by subject, and lets the subjects take turns until questionCount distinct questions are
 * picked or nothing more comes. results tallies a run's marks per subject using the run's own
 * points. resultsText and answeredText both format what results returns, so a change to the
 * tallies shows in both texts.
 */
#include "MixedTest.h"

#include "ModuleCatalogue.h"
#include "PracticeRandom.h"
#include "QuestionBank.h"
#include "QuestionGenerator.h"
#include "RunQuestions.h"

#include <algorithm>
#include <cassert>
#include <optional>
#include <unordered_set>

// These names must match the catalogue's group parents and captions exactly, because subjectOf
// compares them as strings. The final empty view is reached only for a value outside the enum.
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

// For example, m14's parent is "Reasoning", so m14 is Reasoning. m11 sits under "root", so its
// caption "Data Interpretation" is compared instead. A group that matches no subject name falls
// back to Maths.
Subject subjectOf(int module) {
    const CatalogueEntry* entry = findModuleEntry(static_cast<std::int16_t>(module));
    assert(entry != nullptr && "a test asks only the catalogue's modules");
    // A module hung straight under the root is a subject of its own.
    const std::string_view group = entry->parent == "root" ? entry->caption : entry->parent;
    for (const Subject subject : allSubjects) {
        if (subjectName(subject) == group) {
            return subject;
        }
    }
    return Subject::Maths;
}

namespace {

// One module's share of a test: its next question, made fresh or the next of its rows in a random order.
struct ModuleSource {
    std::int16_t module = 0;
    bool picture = false;
    std::vector<std::int16_t> slots; // bank rows not yet asked
    std::uint64_t made = 0;          // questions made so far

    // Generated modules never run out here. Each call mixes the seed with the module number and
    // then with the running count made, so calls 0, 1 and 2 get different seeds, and the same seed
    // repeats the same sequence. Bank modules hand out each shuffled row once, from the back, and
    // give nullopt once none is left.
    std::optional<Question> take(const QuestionBank& bank, Level level, std::uint64_t seed) {
        if (runSource(module) == RunSource::Generated) {
            return generateQuestion(module, level,
                                    mixSeed(mixSeed(seed, static_cast<std::uint64_t>(module)), made++));
        }
        if (slots.empty()) {
            return std::nullopt;
        }
        const std::int16_t slot = slots.back();
        slots.pop_back();
        return bankQuestion(bank, module, level, slot, picture);
    }
};

} // namespace

std::vector<Question> MixedTest::draw(const QuestionBank& bank, Level level, std::uint64_t seed) {
    PracticeRandom random(seed);
    const std::vector<std::int16_t> pictures = pictureModules();
    // Indexed by the Subject value cast to size_t, which relies on the enum's values running from
    // 0 in the order of allSubjects.
    std::array<std::vector<ModuleSource>, allSubjects.size()> bySubject;
    for (const CatalogueEntry& entry : moduleCatalogue()) {
        if (entry.kind != NodeKind::Quiz || !entry.module) {
            continue;
        }
        const std::int16_t module = *entry.module;
        ModuleSource source{
            module, std::find(pictures.begin(), pictures.end(), module) != pictures.end(), {}};
        // Every row index below the bank's count at this level becomes a slot. A bank module with
        // no rows at the level keeps an empty list and gives nothing.
        for (std::int16_t slot = 0; slot < bankRowCount(bank, module, level); ++slot) {
            source.slots.push_back(slot);
        }
        random.shuffle(source.slots);
        bySubject[static_cast<std::size_t>(subjectOf(module))].push_back(std::move(source));
    }
    // The subjects take turns, each going round its modules in a random order, so that every subject
    // has its share and a subject of few questions gives way to the others once it runs out.
    std::array<std::size_t, allSubjects.size()> next{};
    std::vector<Question> test;
    std::unordered_set<std::string> shown;
    // Each pass of the outer loop is one round in which every subject may add one question. The
    // loop stops at questionCount or after a round that added none. Example: with four subjects
    // that never run dry, 20 questions take five rounds, five per subject.
    for (bool gave = true; gave && static_cast<int>(test.size()) < questionCount;) {
        gave = false;
        for (std::size_t s = 0; s < bySubject.size() && static_cast<int>(test.size()) < questionCount; ++s) {
            std::vector<ModuleSource>& sources = bySubject[s];
            // next[s] only grows, so this shuffle runs before a subject's first pick and not again
            // once the subject has picked. For a subject with no modules the inner loop never
            // runs, which also keeps the modulo below from dividing by zero.
            if (next[s] == 0) {
                random.shuffle(sources);
            }
            // At most one full turn around the subject's modules. An empty or repeated draw moves
            // on to the next module, and the first new question ends the subject's turn.
            for (std::size_t tried = 0; tried < sources.size(); ++tried) {
                ModuleSource& source = sources[next[s]++ % sources.size()];
                std::optional<Question> question = source.take(bank, level, seed);
                // A question whose shown form was already used is dropped. Its bank row or
                // generated count stays used up, and the next module is tried.
                if (question && shown.insert(shownQuestion(*question)).second) {
                    test.push_back(std::move(*question));
                    gave = true;
                    break;
                }
            }
        }
    }
    // The final shuffle hides the order in which the subjects took their turns.
    random.shuffle(test);
    return test;
}

// When the marks are shorter than the question list, the rest count as NotReached, so a run cut
// off by the clock still tallies every question. Example: two right and one wrong, with
// rightPoints 10 and wrongPoints -7, score 13. Subjects with no questions are left out; the rest
// keep the allSubjects order.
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
                // Any mark that is neither Right nor Wrong counts as skipped. notReached is a part
                // of skipped, not an extra count.
                ++result.skipped;
                result.notReached += mark == Mark::NotReached ? 1 : 0;
            }
        }
        if (result.questions > 0) {
            results.push_back(result);
        }
    }
    return results;
}

namespace {

// "Maths: 2 right, 1 wrong, 0 skipped, score 13", with the questions never reached counted apart or
// among the skipped.
std::string subjectLine(const SubjectResult& r, bool notReachedApart, bool withScore) {
    // Example: skipped 3, of which notReached is 2, gives "1 skipped, 2 not reached" when counted
    // apart and "3 skipped" otherwise.
    std::string line = std::string(subjectName(r.subject)) + ": " + std::to_string(r.right) + " right, " +
                       std::to_string(r.wrong) + " wrong, " +
                       std::to_string(notReachedApart ? r.skipped - r.notReached : r.skipped) + " skipped";
    if (notReachedApart && r.notReached > 0) {
        line += ", " + std::to_string(r.notReached) + " not reached";
    }
    return withScore ? line + ", score " + std::to_string(r.score) : line;
}

// The separator goes only between lines, so there is no trailing break. With no subjects the
// result is an empty string.
std::string joinedLines(const RunState& state, char separator, bool notReachedApart, bool withScore) {
    std::string text;
    for (const SubjectResult& r : MixedTest::results(state)) {
        if (!text.empty()) {
            text += separator;
        }
        text += subjectLine(r, notReachedApart, withScore);
    }
    return text;
}

} // namespace

std::string MixedTest::resultsText(const RunState& state) {
    // Here the questions never reached stay among the skipped, and the score is always shown.
    return joinedLines(state, '\r', false, true);
}

std::string MixedTest::answeredText(const RunState& state) {
    return joinedLines(state, '\n', true, state.phase != Phase::Quit);
}
