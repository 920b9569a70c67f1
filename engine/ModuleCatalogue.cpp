/*
 * Holds the module tree as one constexpr table and answers lookups on it. Each entry names its
 * parent by the parent's key, with "root" at the top, and quiz entries carry the module number the
 * question bank uses. The lookups scan the table in order and return the first match. When nothing
 * matches they give a null pointer, nullopt, false or an empty view. moduleCatalogue and
 * pictureModules hand entries out in table order.
 */
#include "ModuleCatalogue.h"

#include <algorithm>

namespace {

// Bits for entry's last argument. They can be combined with |, as m12 does, and entry turns each
// bit into its own bool.
enum Flag : unsigned { pictureQuestions = 1u, mediumOnly = 2u };

using enum NodeKind;

// Used by entries that carry no module number, such as the welcome pages, the flash cards, the
// test and the ordering pages.
constexpr std::optional<std::int16_t> none;

// The parameters come in a different order from the fields. The braces set key, caption, parent,
// module, kind, hint, then the picture and medium-only flags, so any change to CatalogueEntry's
// field order must be matched here.
constexpr CatalogueEntry entry(std::string_view key, std::optional<std::int16_t> module,
                               std::string_view caption, std::string_view parent, NodeKind kind,
                               std::string_view hint, unsigned flags = 0) {
    return {
        key, caption, parent, module, kind, hint, (flags & pictureQuestions) != 0, (flags & mediumOnly) != 0};
}

// More initializers than catalogueSize would not compile. A quiz entry's parent, or its caption
// where the parent is "root", must spell a subject name exactly, since subjectOf compares them as
// strings.
constexpr std::array<CatalogueEntry, catalogueSize> entries{{
    entry("root", none, "Modules", "", Welcome, "Please Select a module first"),
    entry("Maths", none, "Maths", "root", Welcome,
          "Speed drills in calculation: pick a topic below to practise it against the clock."),
    entry("m0", 0, "Addition and Subtraction", "Maths", Quiz,
          "Line up the decimal points first. For a difference, check the sign and the last digits before the "
          "whole number."),
    entry("m1", 1, "Multiplication", "Maths", Quiz,
          "Split one factor: 37*102 = 37*100 + 37*2 = 3774. Work the product out in full: the options often "
          "share their size and their last digits."),
    entry("m2", 2, "Approximate Reverse Multiplication", "Maths", Quiz,
          "The products can lie within a few units of each other, so work each one out exactly "
          "(37*18 = 37*20 - 37*2 = 666) and keep the one nearest the target."),
    entry(
        "m3", 3, "Approximation in Multiplication", "Maths", Quiz,
        "Rounding both factors can land on a wrong option, so multiply exactly, splitting one factor: "
        "12.5*8.2 = 12.5*8 + 12.5*0.2 = 100 + 2.5 = 102.5. The answer is the product rounded to the options' "
        "decimal places."),
    entry(
        "m4", 4, "Squares, Cubes, Squares and Cube Roots", "Maths", Quiz,
        "Learn the squares and cubes to 20 from the poster. For a larger root, find the two squares it lies "
        "between and use the last digit: 841 lies between 28*28 = 784 and 30*30 = 900 and ends in 1, so its "
        "root ends in 1 or 9: 29."),
    entry("m5", 5, "Division", "Maths", Quiz,
          "Estimate the quotient from the leading digits (58380/973 is near 58000/1000 = 58, a little more), "
          "then multiply back: the right quotient times the divisor gives the dividend exactly."),
    entry("m6", 6, "Approximation in Division", "Maths", Quiz,
          "Find the whole part first, then divide the remainder for the decimals: 29063.6/452 is 64, as "
          "452*64 = 28928, and the remainder 135.6/452 = 0.3 gives 64.3."),
    entry("m7", 7, "Inverse and Percentage", "Maths", Quiz,
          "Know 1/2 to 1/20 as decimals: 1/8 = 0.125 = 12.5%. x% of y equals y% of x."),
    entry("m8", 8, "Shortcuts and Vedic Maths", "Maths", Quiz,
          "Near a base: 98*96 = (100-2)(100-4) = 100*(96-2) + 2*4 = 9408. Squares ending in 5: n*(n+1), then "
          "25."),
    entry("m9", 9, "General Expressions", "Maths", Quiz,
          "Work inside the brackets first, then division and multiplication from left to right."),
    entry("m10", 10, "Print Poster", "Maths", Poster,
          "The poster: inverses, percentages, squares, cubes and shortcuts on one page, to view and print."),
    entry("m11", 11, "Data Interpretation", "root", Quiz,
          "Read the chart's scale and units first; compute only the figures the question asks for.",
          pictureQuestions),
    entry("Reasoning", none, "Reasoning", "root", Welcome,
          "Series, relations, codes and figures: pick a topic below."),
    entry("m12", 12, "Visual Series", "Reasoning", Quiz,
          "Watch one feature at a time: rotation, count, shading or position, and how it changes each step.",
          pictureQuestions | mediumOnly),
    entry("m13", 13, "Visual Reasoning", "Reasoning", Quiz,
          "Compare the figures by one property at a time to find the rule the answer must follow.",
          pictureQuestions),
    entry("m14", 14, "Number Series", "Reasoning", Quiz,
          "Look at the differences between terms, then at the differences of those, or at ratios."),
    entry(
        "m15", 15, "Number Relation", "Reasoning", Quiz,
        "Find a rule that turns the first number into its pair: a multiple of n, or the square or cube of n "
        "or of n + 1, plus or minus a small number or n itself (n*n + 2, n*n*n - n). Apply it to the "
        "second number: only the right option follows such a rule."),
    entry("m16", 16, "Alphabetic Codes", "Reasoning", Quiz,
          "Write each letter's place in the alphabet under it (A=1 ... Z=26) and look for the rule."),
    entry("Verbal", none, "Verbal", "root", Welcome,
          "Vocabulary, grammar and sentence sense: pick a topic below, or the flash cards."),
    entry("m17", 17, "Synonyms", "Verbal", Quiz,
          "Think of the word in a sentence; the right option fits the same sentence."),
    entry("m18", 18, "Antonyms", "Verbal", Quiz,
          "Put the word in a sentence and look for the option that says the reverse. Beware of options that "
          "mean the same as the word or only sound like it."),
    entry("m19", 19, "Odd Man Out", "Verbal", Quiz,
          "Group the words by kind, use or part of speech; the odd one fits no group."),
    entry("m20", 20, "Analogies", "Verbal", Quiz,
          "State the relation of the first pair in one sentence, then test it on each option.",
          pictureQuestions),
    entry("m21", 21, "Fill in the blanks", "Verbal", Quiz,
          "Read the whole sentence first; grammar and the sentence's tone rule out most options.",
          pictureQuestions),
    entry("m22", 22, "Error Correction", "Verbal", Quiz,
          "Check agreement of subject and verb, tenses, and prepositions part by part.", pictureQuestions),
    entry("m23", 23, "One Word Substitution", "Verbal", Quiz,
          "Look for a root you know: poly = many, phobia = fear, graph = writing."),
    entry("m24", 24, "Phrases", "Verbal", Quiz,
          "Idioms rarely mean what their words say: think of where you have heard the phrase."),
    entry("m25", 25, "Jumbled Sentences", "Verbal", Quiz,
          "Only the opening part starts with a capital letter, and only the closing part ends with the full "
          "stop. Keep the orders that start and end with them, then link the middle parts by grammar and "
          "sense.",
          pictureQuestions),
    entry("m26", none, "FlashCards", "Verbal", FlashCards,
          "Flash cards: words for the Verbal modules, one at a time; mark the ones you know, add your own."),
    entry("Test", none, "Test", "root", Test,
          "A mixed test: 20 questions across the subjects in 20 minutes, with results by subject."),
    entry("How to Order", none, "How to Order", "root", Welcome,
          "About Quor-vex: why to buy it, our products and how to order."),
    entry("m27", none, "Why Buy?", "How to Order", Welcome,
          "Why buy Quor-vex: drills for every section of the exam, at three levels."),
    entry("m28", none, "Our Product List", "How to Order", ProductList,
          "The Quor-vex products and the systems they run on."),
    entry("m29", none, "How to Order?", "How to Order", HowToOrder, "How to reach us and order your copy."),
}};

} // namespace

// Returns the static table itself, so pointers from the find functions stay valid for the whole
// program.
const std::array<CatalogueEntry, catalogueSize>& moduleCatalogue() {
    return entries;
}

// A linear scan with an exact key match, so "maths" finds nothing where "Maths" would.
const CatalogueEntry* findCatalogueEntry(std::string_view key) {
    const auto it =
        std::find_if(entries.begin(), entries.end(), [key](const auto& e) { return e.key == key; });
    return it == entries.end() ? nullptr : &*it;
}

// Entries without a module compare unequal to every number, so only numbered entries can match.
// For example, 11 finds the Data Interpretation entry.
const CatalogueEntry* findModuleEntry(std::int16_t module) {
    const auto it =
        std::find_if(entries.begin(), entries.end(), [module](const auto& e) { return e.module == module; });
    return it == entries.end() ? nullptr : &*it;
}

// An unknown key and a known entry without a number, such as "m26" or "Test", both give nullopt,
// so callers cannot tell the two apart.
std::optional<std::int16_t> moduleNumber(std::string_view key) {
    const CatalogueEntry* found = findCatalogueEntry(key);
    return found != nullptr ? found->module : std::nullopt;
}

// Only Quiz entries count. "m10" is a Poster and gives false even though it has module number 10.
bool isQuizModule(std::string_view key) {
    const CatalogueEntry* found = findCatalogueEntry(key);
    return found != nullptr && found->kind == NodeKind::Quiz;
}

bool isPictureModule(std::string_view key) {
    const CatalogueEntry* found = findCatalogueEntry(key);
    return found != nullptr && found->pictureModule;
}

// Keeps table order, so the result is 11, 12, 13, 20, 21, 22, 25. The module check skips any
// flagged entry that has no number.
std::vector<std::int16_t> pictureModules() {
    std::vector<std::int16_t> modules;
    for (const CatalogueEntry& e : entries) {
        if (e.pictureModule && e.module) {
            modules.push_back(*e.module);
        }
    }
    return modules;
}

// An unknown key gives an empty view, the same as an entry with no hint.
std::string_view hintFor(std::string_view key) {
    const CatalogueEntry* found = findCatalogueEntry(key);
    return found != nullptr ? found->hint : std::string_view();
}
