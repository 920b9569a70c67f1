#include "SessionRecords.h"

#include <algorithm>

void SessionRecords::setRemembered(const std::string& word, bool remembered) {
    const auto it = std::find(remembered_.begin(), remembered_.end(), word);
    if (remembered && it == remembered_.end()) {
        remembered_.push_back(word);
    } else if (!remembered && it != remembered_.end()) {
        remembered_.erase(it);
    }
}

void SessionRecords::removeOwnCardsAndMarks() {
    cards_.clear();
    remembered_.clear();
}
