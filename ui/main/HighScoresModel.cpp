/*
 * Serves the saved best scores as a read-only table. setEntries replaces the whole list. data and
 * headerData give each cell's text and alignment from the column number: module and level are
 * turned into captions, the date is reformatted, and every other column shows its number.
 * widestRow finds the row whose text is widest in a column, so a column can be sized by measuring
 * one row.
 */
#include "HighScoresModel.h"

#include "RecordTexts.h"
#include "TextConversion.h"

#include <QDate>
#include <QFontMetrics>

#include <string_view>
#include <unordered_map>

namespace {

// Columns from here on are numbers and are right-aligned, except the date column.
constexpr int firstNumberColumn = 2;

// The number a column shows, or for the module and level columns the number its text is made from.
std::int64_t value(const HighScore& best, int column) {
    // Module and level return their stored numbers; text turns them into captions. The default
    // also returns runs for the date column, but text and widestRow handle that column before
    // reaching here.
    switch (column) {
    case 0:
        return best.module;
    case 1:
        return best.level;
    case 2: // a run's best is kept for each length it was played at
        return best.runLength;
    case 3:
        return best.score;
    case 4:
        return best.right;
    case 5:
        return best.wrong;
    case 6:
        return best.skipped;
    default:
        return best.runs;
    }
}

// "14 Mar 2026"; a day the records do not hold in the usual form is shown as it stands.
QString dayText(const std::string& date) {
    // An ISO day such as "2026-03-14" is parsed. Anything QDate cannot read that way is shown
    // unchanged.
    const QDate day = QDate::fromString(toQString(date), Qt::ISODate);
    return day.isValid() ? day.toString(QStringLiteral("d MMM yyyy")) : toQString(date);
}

QString text(const HighScore& best, int column) {
    switch (column) {
    case 0:
        return RecordTexts::moduleCaption(best.module);
    case 1:
        return RecordTexts::levelText(best.level);
    case HighScoresModel::dateColumn:
        return dayText(best.date);
    default:
        return QString::number(value(best, column));
    }
}

Qt::Alignment alignment(int column) {
    // Example: Module, Level and Date are left-aligned, while Questions and Best score are
    // right-aligned.
    return column < firstNumberColumn || column == HighScoresModel::dateColumn
               ? Qt::AlignLeft | Qt::AlignVCenter
               : Qt::AlignRight | Qt::AlignVCenter;
}

} // namespace

const QStringList HighScoresModel::columns{"Module", "Level",   "Questions", "Best score", "Right",
                                           "Wrong",  "Skipped", "Runs",      "Date"};

void HighScoresModel::setEntries(std::vector<HighScore> entries) {
    beginResetModel();
    entries_ = std::move(entries);
    endResetModel();
}

int HighScoresModel::widestRow(int column, const QFontMetrics& metrics) const {
    // Equal values give equal text, so each distinct value is measured once. The date keys are
    // views into entries_, which stays unchanged during the loop.
    std::unordered_map<std::int64_t, int> numberWidths;
    std::unordered_map<std::string_view, int> dateWidths;
    // With no entries the loop never runs and -1 is returned.
    int widestRow = -1;
    int widest = -1;
    for (std::size_t row = 0; row < entries_.size(); ++row) {
        const HighScore& best = entries_[row];
        const auto widthOf = [&](auto& widths, auto key) {
            const auto [width, fresh] = widths.try_emplace(key, 0);
            if (fresh) {
                width->second = metrics.horizontalAdvance(text(best, column));
            }
            return width->second;
        };
        const int width = column == dateColumn ? widthOf(dateWidths, std::string_view(best.date))
                                               : widthOf(numberWidths, value(best, column));
        // Strictly wider only, so ties keep the earlier row: widths 30, 42, 42 give row 1.
        if (width > widest) {
            widest = width;
            widestRow = static_cast<int>(row);
        }
    }
    return widestRow;
}

int HighScoresModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: an index with a parent has no rows or columns.
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

int HighScoresModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns.size());
}

QVariant HighScoresModel::data(const QModelIndex& index, int role) const {
    // A stale index past the current rows returns an empty value instead of indexing entries_.
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        return text(entries_[static_cast<std::size_t>(index.row())], index.column());
    case Qt::TextAlignmentRole:
        return static_cast<int>(alignment(index.column()));
    default:
        return {};
    }
}

QVariant HighScoresModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Row headers and sections outside the column list are left to the base class.
    if (orientation != Qt::Horizontal || section < 0 || section >= columns.size()) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (role) {
    case Qt::DisplayRole:
        return columns[section];
    case Qt::TextAlignmentRole:
        return static_cast<int>(alignment(section));
    default:
        return {};
    }
}

Qt::ItemFlags HighScoresModel::flags(const QModelIndex& index) const {
    // For reading only: neither selected nor edited.
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}
