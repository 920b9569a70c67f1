/*
 * Maps each module tree key to the text of the hints box through one fixed table of key and text
 * pairs, searched in order. Most entries from m0 to m25 get a method for their kind of question.
 * m10 (the poster), m26 (the flash cards), the groups, the test and the pages m27 to m29 get a
 * line on what they offer.
 */
#include "ModuleHints.h"

#include <array>
#include <utility>

namespace {

using Hint = std::pair<std::string_view, std::string_view>;

// The array's size is fixed at 36, the number of pairs listed here. A longer list fails to
// compile, and a shorter one would leave trailing pairs with an empty key and text. Each key must
// equal the tree's key exactly, case and spaces included, as "How to Order" shows; a key missing
// from this table gets no hint.
constexpr std::array<Hint, 36> hints{{
    {"root", "Please Select a module first"},
    {"Maths", "Speed drills in calculation: pick a topic below to practise it against the clock."},
    {"m0", "Line up the decimal points first. For a difference, check the sign and the last digits before the "
           "whole number."},
    {"m1", "Split one factor: 37*102 = 37*100 + 37*2. The last digits of the product rule out most options."},
    {"m2", "The products can lie within a few units of each other, so work each one out exactly "
           "(37*18 = 37*20 - 37*2 = 666) and keep the one nearest the target."},
    {"m3", "Round both factors, multiply, then compare the options' first digits and decimal places."},
    {"m4", "Learn squares to 30 and cubes to 20. A square ending in 1 has a root ending in 1 or 9."},
    {"m5", "Estimate the quotient from the first digits, then check it with the last digit of the divisor."},
    {"m6", "Divide the leading digits for the whole part; options usually differ in the first decimal."},
    {"m7", "Know 1/2 to 1/20 as decimals: 1/8 = 0.125 = 12.5%. x% of y equals y% of x."},
    {"m8", "Near a base: 98*96 = (100-2)(100-4) = 100*(96-2) + 2*4 = 9408. Squares ending in 5: n*(n+1), then 25."},
    {"m9", "Work inside the brackets first, then division and multiplication from left to right."},
    {"m10", "The poster: inverses, percentages, squares, cubes and shortcuts on one page, to view and print."},
    {"m11", "Read the chart's scale and units first; compute only the figures the question asks for."},
    {"m12", "Watch one feature at a time: rotation, count, shading or position, and how it changes each step."},
    {"m13", "Compare the figures by one property at a time to find the rule the answer must follow."},
    {"m14", "Look at the differences between terms, then at the differences of those, or at ratios."},
    {"m15", "Find a rule that turns the first number into its pair: a multiple of n, or the square or cube of n "
            "or of n + 1, plus or minus a small number or n itself (n*n + 2, n*n*n - n). Apply it to the "
            "second number: only the right option follows such a rule."},
    {"m16", "Write each letter's place in the alphabet under it (A=1 ... Z=26) and look for the rule."},
    {"m17", "Think of the word in a sentence; the right option fits the same sentence."},
    {"m18", "Decide whether the word is positive or negative first; the opposite has the other tone."},
    {"m19", "Group the words by kind, use or part of speech; the odd one fits no group."},
    {"m20", "State the relation of the first pair in one sentence, then test it on each option."},
    {"m21", "Read the whole sentence first; grammar and the sentence's tone rule out most options."},
    {"m22", "Check agreement of subject and verb, tenses, and prepositions part by part."},
    {"m23", "Look for a root you know: poly = many, phobia = fear, graph = writing."},
    {"m24", "Idioms rarely mean what their words say: think of where you have heard the phrase."},
    {"m25", "Only the opening part starts with a capital letter, and only the closing part ends with the full "
            "stop. Keep the orders that start and end with them, then link the middle parts by grammar and "
            "sense."},
    {"m26", "Flash cards: words for the Verbal modules, one at a time; mark the ones you know, add your own."},
    {"Reasoning", "Series, relations, codes and figures: pick a topic below."},
    {"Verbal", "Vocabulary, grammar and sentence sense: pick a topic below, or the flash cards."},
    {"Test", "Pick any module below its subject to test yourself: two questions, one minute."},
    {"How to Order", "About Quor-vex: why to buy it, our products and how to order."},
    {"m27", "Why buy Quor-vex: drills for every section of the exam, at three levels."},
    {"m28", "The Quor-vex products and the systems they run on."},
    {"m29", "How to reach us and order your copy."},
}};

} // namespace

// Scans the pairs in table order and returns the text of the first whose key equals `key` byte for
// byte, so a duplicated key would only ever yield its first text. The returned view refers to a
// string literal, so it stays valid for the whole program.
std::string_view hintFor(std::string_view key) {
    for (const auto& [hintKey, text] : hints) {
        if (hintKey == key) {
            return text;
        }
    }
    // No pair matched, as for "m30" or "maths" in lower case: an empty view.
    return {};
}
