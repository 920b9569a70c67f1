#pragma once

#include <QStringList>

#include <functional>

class QTableWidget;
class QTableWidgetItem;

// The look of the tables that show the player's records: a read-only table on white and paper rows,
// headed on the breadcrumbs' strip, with numbers on the right and the first column taking the room
// left over.
namespace RecordTable {

// Gives `table` its columns and look; `number(column)` says which columns hold numbers.
void setUp(QTableWidget& table, const QStringList& columns, const std::function<bool(int column)>& number);

// A cell for reading, not selecting.
QTableWidgetItem* cell(const QString& text, bool number);

} // namespace RecordTable
