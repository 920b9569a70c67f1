#pragma once

#include "HighScores.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

class QFontMetrics;

// The best runs as the High Scores table shows them: one row a run, its texts made when the view asks
// for them, so that only the rows on screen are ever written out.
class HighScoresModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    static const QStringList columns;
    static constexpr int dateColumn = 8;

    void setEntries(std::vector<HighScore> entries);

    // The row whose text in `column` is the widest by `metrics`; -1 when there is no row. Each value
    // is measured once, however often it repeats.
    int widestRow(int column, const QFontMetrics& metrics) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::vector<HighScore> entries_;
};
