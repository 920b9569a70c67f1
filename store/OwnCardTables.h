#pragma once

#include "PlayerRecords.h"

#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <string>
#include <vector>

// The player's own cards and the words marked as remembered, in the records' file. A card's word is
// what its schedule and its mark are kept under, so a card edited or removed carries them along in the
// same transaction. Rows with a text too long for a card are left out of what is read and counted
// into `leftOut`.
namespace OwnCardTables {

std::vector<OwnCard> ownCards(SQLite::Database& db, std::size_t& leftOut);
std::int64_t addOwnCard(SQLite::Database& db, const OwnCard& card);
std::vector<std::int64_t> addOwnCards(SQLite::Database& db, const std::vector<OwnCard>& cards);
void editOwnCard(SQLite::Database& db, std::int64_t id, const OwnCard& card);
void removeOwnCard(SQLite::Database& db, std::int64_t id);

std::vector<std::string> rememberedWords(SQLite::Database& db, std::size_t& leftOut);
void setRemembered(SQLite::Database& db, const std::string& word, bool remembered);

void removeOwnCardsAndMarks(SQLite::Database& db);

} // namespace OwnCardTables
