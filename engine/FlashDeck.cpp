/*
 * Builds the built-in deck once, on the first call, by copying the three tables in order; own
 * stays false on every card.
 */
#include "FlashDeck.h"

const std::vector<FlashCard>& builtInDeck() {
    static const std::vector<FlashCard> deck = [] {
        std::vector<FlashCard> cards;
        for (auto part : {deckWordsAToL(), deckWordsMToZ(), deckSubstitutionsAndIdioms()}) {
            for (const DeckEntry& e : part) {
                cards.push_back({e.word, e.partOfSpeech, e.meaning, e.example});
            }
        }
        return cards;
    }();
    return deck;
}
