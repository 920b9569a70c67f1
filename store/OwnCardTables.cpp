/*
 * Reads and changes the player's own cards and remembered marks in the records' file through
 * SQLite statements. A card's schedule and mark are stored under its word. For that reason
 * editOwnCard and removeOwnCard first read the old word with ownWord, then change the card and
 * move or drop its schedule and mark, all in one immediate transaction. Readers skip rows that
 * exceed the card limits and count them in leftOut.
 */
#include "OwnCardTables.h"

#include "OwnCardText.h"
#include "ScheduleTables.h"
#include "StoredValues.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <optional>

namespace OwnCardTables {

namespace {

// The word of own card `id`, or nothing.
std::optional<std::string> ownWord(SQLite::Database& db, std::int64_t id) {
    SQLite::Statement word(db, "SELECT word FROM own_cards WHERE id = ?");
    word.bind(1, id);
    return word.executeStep() ? std::optional(word.getColumn(0).getString()) : std::nullopt;
}

// Within the caller's transaction: the remembered mark of `word` moves to `newWord`, or goes when
// `newWord` is empty.
void moveMark(SQLite::Database& db, const std::string& word, const std::string& newWord) {
    // An edit that keeps the word has no mark to move.
    if (word == newWord) {
        return;
    }
    // OR REPLACE lets the renamed mark take the place of a row that conflicts on newWord, instead
    // of failing the edit's transaction.
    SQLite::Statement move(db, newWord.empty()
                                   ? "DELETE FROM remembered WHERE word = ?1"
                                   : "UPDATE OR REPLACE remembered SET word = ?2 WHERE word = ?1");
    move.bind(1, word);
    if (!newWord.empty()) {
        move.bind(2, newWord);
    }
    move.exec();
}

} // namespace

std::vector<OwnCard> ownCards(SQLite::Database& db, std::size_t& leftOut) {
    // A card with a text too long for its face is not copied out of the file: one of millions of
    // characters would cost that much memory at each turn of the card.
    SQLite::Statement rows(db,
                           "SELECT fits, CASE WHEN fits THEN word END, CASE WHEN fits THEN meaning END, "
                           "CASE WHEN fits THEN example END, id FROM (SELECT id, word, meaning, example, "
                           "length(word) <= ?1 AND length(meaning) <= ?2 AND length(example) <= ?3 AS fits "
                           "FROM own_cards) ORDER BY id");
    StoredValues::bindCardLimits(rows);
    std::vector<OwnCard> cards;
    while (rows.executeStep()) {
        // A row over a limit comes back with fits 0 and NULL texts, so only its count is kept.
        if (rows.getColumn(0).getInt() == 0) {
            ++leftOut;
            continue;
        }
        cards.push_back({rows.getColumn(1).getString(), rows.getColumn(2).getString(),
                         rows.getColumn(3).getString(), rows.getColumn(4).getInt64()});
    }
    return cards;
}

std::int64_t addOwnCard(SQLite::Database& db, const OwnCard& card) {
    SQLite::Statement add(db, "INSERT INTO own_cards (word, meaning, example) VALUES (?, ?, ?)");
    add.bind(1, card.word);
    add.bind(2, card.meaning);
    add.bind(3, card.example);
    add.exec(); // a statement on its own is its own transaction
    // This is the rowid of the insert just made on this connection, read before any other insert.
    return db.getLastInsertRowid();
}

std::vector<std::int64_t> addOwnCards(SQLite::Database& db, const std::vector<OwnCard>& cards) {
    // IMMEDIATE takes the write lock at once. Each addOwnCard joins this transaction, so either
    // every card is added or, when one throws, the uncommitted transaction is rolled back and none
    // are.
    SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE);
    std::vector<std::int64_t> ids;
    for (const OwnCard& card : cards) {
        ids.push_back(addOwnCard(db, card));
    }
    transaction.commit();
    return ids;
}

void editOwnCard(SQLite::Database& db, std::int64_t id, const OwnCard& card) {
    SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE);
    // The old word must be read before the update, because the schedule and mark are still stored
    // under it.
    const std::optional<std::string> word = ownWord(db, id);
    if (!word) {
        // An unknown id changes nothing; the transaction ends without a commit and is rolled back.
        return;
    }
    SQLite::Statement edit(db, "UPDATE own_cards SET word = ?, meaning = ?, example = ? WHERE id = ?");
    edit.bind(1, card.word);
    edit.bind(2, card.meaning);
    edit.bind(3, card.example);
    edit.bind(4, id);
    edit.exec();
    // The schedule and mark follow the card to its new word in the same transaction; editing "cat"
    // to "cats" moves both from "cat" to "cats".
    ScheduleTables::moveOwnSchedule(db, *word, card.word);
    moveMark(db, *word, card.word);
    transaction.commit();
}

void removeOwnCard(SQLite::Database& db, std::int64_t id) {
    SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE);
    const std::optional<std::string> word = ownWord(db, id);
    if (!word) {
        return;
    }
    SQLite::Statement remove(db, "DELETE FROM own_cards WHERE id = ?");
    remove.bind(1, id);
    remove.exec();
    // An empty new word makes moveMark delete the mark; the schedule is given the same empty word.
    ScheduleTables::moveOwnSchedule(db, *word, "");
    moveMark(db, *word, "");
    transaction.commit();
}

std::vector<std::string> rememberedWords(SQLite::Database& db, std::size_t& leftOut) {
    // A word longer than OwnCardText::Kept::word comes back as NULL, so it is counted and its text
    // is never copied out.
    SQLite::Statement rows(db,
                           "SELECT CASE WHEN length(word) <= ? THEN word END FROM remembered ORDER BY id");
    rows.bind(1, static_cast<std::int64_t>(OwnCardText::Kept::word));
    std::vector<std::string> words;
    while (rows.executeStep()) {
        if (rows.getColumn(0).isNull()) {
            ++leftOut;
        } else {
            words.push_back(rows.getColumn(0).getString());
        }
    }
    return words;
}

void setRemembered(SQLite::Database& db, const std::string& word, bool remembered) {
    // Marking uses INSERT OR IGNORE, so a constraint conflict on insert is ignored rather than
    // thrown; unmarking a word that has no mark deletes nothing.
    SQLite::Statement change(db, remembered ? "INSERT OR IGNORE INTO remembered (word) VALUES (?)"
                                            : "DELETE FROM remembered WHERE word = ?");
    change.bind(1, word);
    change.exec();
}

void removeOwnCardsAndMarks(SQLite::Database& db) {
    // Cards, marks and own schedules are removed together or not at all.
    SQLite::Transaction transaction(db);
    db.exec("DELETE FROM own_cards");
    db.exec("DELETE FROM remembered");
    ScheduleTables::removeOwnSchedules(db);
    transaction.commit();
}

} // namespace OwnCardTables
