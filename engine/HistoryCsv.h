#pragma once

#include "RunRecords.h"

#include <string>
#include <vector>

// The kept history as CSV text, one line per answer, for the player to open in a spreadsheet.
namespace HistoryCsv {

// One field as a spreadsheet reads it back: quoted where it holds a comma, a quote or a line break,
// and led by an apostrophe where it starts as a formula would (=, +, -, the minus sign, @, a tab or
// a carriage return), so that opening the file runs nothing from it.
std::string field(const std::string& value);
// The fields joined by commas, ended by CR LF.
std::string line(const std::vector<std::string>& fields);

// The names of the columns, then one answer with its run; times in the player's local time.
std::string header();
std::string row(const HistoryRow& row);

} // namespace HistoryCsv
