/*
 * Turns a draft into a four-option question: it takes up to three usable slips in the draft's
 * order, shuffles them, puts the key at a random place, fills the other places with the slips and
 * joins the solution lines with newlines.
 */
#include "QuestionDraft.h"

#include "PracticeRandom.h"

#include <algorithm>

std::optional<Question> placeOptions(QuestionDraft draft, PracticeRandom& random) {
    std::vector<std::string> chosen;
    for (std::string& slip : draft.slips) {
        // Stopping at three means later, less likely slips are used only when earlier ones were
        // empty, equal to the key or repeated.
        if (chosen.size() == 3) {
            break;
        }
        if (!slip.empty() && slip != draft.key &&
            std::find(chosen.begin(), chosen.end(), slip) == chosen.end()) {
            chosen.push_back(std::move(slip));
        }
    }
    if (chosen.size() < 3) {
        return std::nullopt;
    }
    // The shuffle draws before the key's place, so both come from the stream in a fixed order.
    random.shuffle(chosen);
    Question question;
    question.text = std::move(draft.text);
    question.chart = std::move(draft.chart);
    question.key = random.below(4);
    auto slip = chosen.begin();
    for (int i = 0; i < 4; ++i) {
        // There are exactly three places other than the key's and exactly three chosen slips, so
        // the iterator never runs past the end.
        question.options[static_cast<std::size_t>(i)] = i == question.key ? draft.key : *slip++;
    }
    for (const std::string& line : draft.solution) {
        if (!question.solution.empty()) {
            question.solution += '\n';
        }
        question.solution += line;
    }
    return question;
}
