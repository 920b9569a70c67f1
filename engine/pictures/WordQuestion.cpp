/*
 * Works out the key of each word question from its data alone. Analogies compare relations taken
 * from the links, fill-in blanks match the form the last helping verb asks for, error questions
 * flag the verb whose number differs from the subject's, and jumbled sentences try every order of
 * the parts. Each answerIndex gives -1 unless exactly one option fits, through uniqueIndexOf.
 */
#include "WordQuestion.h"

#include "OptionLetters.h"

#include <algorithm>
#include <map>
#include <numeric>

// The first link with exactly this from and to wins; no such link gives an empty relation.
std::string relationOf(const AnalogyQuestion& question, const std::string& from, const std::string& to) {
    for (const WordLink& link : question.links) {
        if (link.from == from && link.to == to) {
            return link.relation;
        }
    }
    return {};
}

// Lookup is exact and case-sensitive, so Will, or can with punctuation attached, is no helper.
std::optional<VerbForm> formAfter(const std::string& helper) {
    static const std::map<std::string, VerbForm> forms{
        {"will", VerbForm::Base},
        {"can", VerbForm::Base},
        {"must", VerbForm::Base},
        {"should", VerbForm::Base},
        {"would", VerbForm::Base},
        {"to", VerbForm::Base},
        {"has", VerbForm::PastParticiple},
        {"have", VerbForm::PastParticiple},
        {"had", VerbForm::PastParticiple},
        {"is", VerbForm::Ing},
        {"are", VerbForm::Ing},
        {"was", VerbForm::Ing},
        {"were", VerbForm::Ing},
    };
    const auto found = forms.find(helper);
    return found == forms.end() ? std::nullopt : std::optional<VerbForm>(found->second);
}

std::string lastWord(const std::string& text) {
    // Trailing spaces are skipped first; empty text, or text of spaces only, has no last word.
    // E.g. baby is followed by a space gives is.
    const auto end = text.find_last_not_of(' ');
    if (end == std::string::npos) {
        return {};
    }
    const auto space = text.find_last_of(' ', end);
    const auto start = space == std::string::npos ? 0 : space + 1;
    return text.substr(start, end + 1 - start);
}

std::string lastHelper(const std::string& text) {
    std::string rest = text;
    for (std::string word = lastWord(rest); !word.empty(); word = lastWord(rest)) {
        if (formAfter(word)) {
            return word;
        }
        // Cuts off the trailing spaces and the word just tried, so the next lastWord reads the
        // word before it; Scarcely had the match tries match, then the, then finds had.
        rest.resize(rest.find_last_not_of(' ') + 1 - word.size());
    }
    return {};
}

char partLetter(int index) {
    return static_cast<char>('P' + index);
}

std::string sentenceOrder(const JumbledQuestion& question) {
    std::vector<int> order(question.parts.size());
    // Starting from the sorted order 0, 1, 2, ... lets next_permutation visit all n! orders before
    // it returns false.
    std::iota(order.begin(), order.end(), 0);
    std::string found;
    int matches = 0;
    do {
        std::string joined;
        for (int index : order) {
            joined += (joined.empty() ? "" : " ") + question.parts[static_cast<std::size_t>(index)];
        }
        if (joined == question.sentence) {
            // Every match is counted, so repeated parts, whose swaps join into the same text,
            // leave matches above 1 and an empty result.
            ++matches;
            found.clear();
            for (int index : order) {
                found += partLetter(index);
            }
        }
    } while (std::next_permutation(order.begin(), order.end()));
    return matches == 1 ? found : std::string();
}

std::array<std::string, 4> captionsOf(const AnalogyQuestion&) {
    return letterCaptions;
}
std::array<std::string, 4> captionsOf(const FillQuestion&) {
    return letterCaptions;
}
std::array<std::string, 4> captionsOf(const ErrorQuestion&) {
    return letterCaptions;
}
std::array<std::string, 4> captionsOf(const JumbledQuestion& question) {
    return question.captions;
}

int answerIndex(const AnalogyQuestion& question) {
    // With no link from first to second there is no relation to match, so the question has no key.
    const std::string relation = relationOf(question, question.first, question.second);
    if (relation.empty()) {
        return -1;
    }
    std::array<std::string, 4> relations;
    std::transform(question.options.begin(), question.options.end(), relations.begin(),
                   [&](const std::string& option) { return relationOf(question, question.third, option); });
    return uniqueIndexOf(relations, relation);
}

int answerIndex(const FillQuestion& question) {
    std::array<VerbForm, 4> forms;
    std::transform(question.options.begin(), question.options.end(), forms.begin(),
                   [](const VerbChoice& choice) { return choice.form; });
    const std::optional<VerbForm> wanted = formAfter(lastHelper(question.before));
    return wanted ? uniqueIndexOf(forms, *wanted) : -1;
}

int answerIndex(const ErrorQuestion& question) {
    const auto subject = std::find_if(question.parts.begin(), question.parts.end(),
                                      [](const SentencePart& part) { return part.subject != Number::None; });
    if (subject == question.parts.end()) {
        return -1;
    }
    std::array<bool, 4> wrong{};
    std::transform(
        question.parts.begin(), question.parts.end(), wrong.begin(),
        [&](const SentencePart& part) { return part.verb != Number::None && part.verb != subject->subject; });
    return uniqueIndexOf(wrong, true);
}

int answerIndex(const JumbledQuestion& question) {
    const std::string order = sentenceOrder(question);
    // The order is matched against the captions whole, so a caption must spell the letters
    // exactly, like QPSR.
    return order.empty() ? -1 : uniqueIndexOf(question.captions, order);
}
