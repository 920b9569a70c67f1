#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

// A known relation between two words, e.g. {"Bird", "Nest", "lives in"}.
struct WordLink {
    std::string from;
    std::string to;
    std::string relation;
};

// first : second :: third : ?  The answer is the option that the third word has the same relation to.
struct AnalogyQuestion {
    std::string first;
    std::string second;
    std::string third;
    std::array<std::string, 4> options;
    std::vector<WordLink> links;
};

std::string relationOf(const AnalogyQuestion& question, const std::string& from, const std::string& to);

enum class VerbForm { Base, ThirdPerson, Past, PastParticiple, Ing };

struct VerbChoice {
    std::string word;
    VerbForm form = VerbForm::Base;
};

// A sentence with one blank after a helping verb, which decides the verb form that fits. The
// helper is the last one before the blank; a subject or an adverb may stand between them
// ("Scarcely had the match ___", "would surely have ___").
struct FillQuestion {
    std::string before; // holds the helping verb
    std::string after;
    std::array<VerbChoice, 4> options;
};

// The form a verb takes after `helper` ("will" -> base form, "had" -> past participle, ...);
// nothing for a word that is no helping verb.
std::optional<VerbForm> formAfter(const std::string& helper);
std::string lastWord(const std::string& text);
// The last word of `text` that is a helping verb; empty when there is none.
std::string lastHelper(const std::string& text);

enum class Number { None, Singular, Plural };

struct SentencePart {
    std::string text;
    Number subject = Number::None; // the sentence's subject is in this part
    Number verb = Number::None;    // the sentence's main verb is in this part
};

// Which part has an error? The main verb that does not agree with the subject.
struct ErrorQuestion {
    std::array<SentencePart, 4> parts;
};

// A sentence cut into parts lettered P, Q, R, S (and T), as entrance exams letter them; the answer is the
// order of letters that rebuilds the sentence.
struct JumbledQuestion {
    std::string sentence;
    std::vector<std::string> parts;
    std::array<std::string, 4> captions;
};

// The letter of part `index` of a jumbled sentence: P for the first.
char partLetter(int index);

// The letters of the parts in the one order whose joining gives the sentence; empty if none or several.
std::string sentenceOrder(const JumbledQuestion& question);

std::array<std::string, 4> captionsOf(const AnalogyQuestion& question);
std::array<std::string, 4> captionsOf(const FillQuestion& question);
std::array<std::string, 4> captionsOf(const ErrorQuestion& question);
std::array<std::string, 4> captionsOf(const JumbledQuestion& question);
int answerIndex(const AnalogyQuestion& question);
int answerIndex(const FillQuestion& question);
int answerIndex(const ErrorQuestion& question);
int answerIndex(const JumbledQuestion& question);
