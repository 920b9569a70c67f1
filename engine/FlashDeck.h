#pragma once

#include <span>
#include <string>
#include <vector>

// A flash card: a word or idiom a candidate meets in the Verbal modules (synonyms, antonyms, one-word
// substitutions, idioms).
struct FlashCard {
    std::string word;
    std::string partOfSpeech; // empty on the player's own cards
    std::string meaning;
    std::string example; // may be empty on the player's own cards
    bool own = false;    // written by the player
};

// One card of the built-in deck, as the tables hold it.
struct DeckEntry {
    const char* word;
    const char* partOfSpeech;
    const char* meaning;
    const char* example;
};

// The built-in deck in the order the card page runs through it.
const std::vector<FlashCard>& builtInDeck();

// The tables the deck is made of, one per kind of word.
std::span<const DeckEntry> deckWordsAToL();
std::span<const DeckEntry> deckWordsMToZ();
std::span<const DeckEntry> deckSubstitutionsAndIdioms();
