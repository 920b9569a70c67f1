#include "RecordTable.h"

#include "ControlKit.h"
#include "LayoutQt.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableWidget>

namespace RecordTable {

namespace {

Qt::Alignment alignment(bool number) {
    return (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

} // namespace

void setUp(QTableWidget& table, const QStringList& columns, const std::function<bool(int column)>& number) {
    table.setColumnCount(static_cast<int>(columns.size()));
    table.setHorizontalHeaderLabels(columns);
    table.setFont(ControlKit::font("Arial", 9.75));
    table.verticalHeader()->hide();
    // A row a line: a long name ends in an ellipsis and shows whole as its tip.
    table.setWordWrap(false);
    table.setTextElideMode(Qt::ElideRight);
    table.verticalHeader()->setDefaultSectionSize(QFontMetrics(table.font()).height() + 8);
    table.setSelectionMode(QAbstractItemView::NoSelection);
    table.setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab goes on to the next control, as in the other windows; the arrows scroll.
    table.setTabKeyNavigation(false);
    table.setShowGrid(false);
    table.setAlternatingRowColors(true);
    table.horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table.horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    table.horizontalHeader()->setFont(ControlKit::font("Arial", 9.75, true));
    QPalette palette = table.palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, LayoutQt::colour(Palette::paper));
    palette.setColor(QPalette::Text, Qt::black);
    table.setPalette(palette);
    for (int column = 0; column < table.columnCount(); ++column) {
        table.horizontalHeaderItem(column)->setTextAlignment(alignment(number(column)));
    }
    const QString strip = LayoutQt::colour(Palette::strip).name();
    // The table is read by scrolling with the keys: its frame shows where the focus is.
    table.setStyleSheet(QStringLiteral("QTableWidget { border: 1px solid %1; }"
                                       "QTableWidget:focus { border: 2px solid %2; }"
                                       "QTableWidget::item { padding: 0px 6px; }")
                            .arg(strip, LayoutQt::colour(Palette::link).name()));
    table.horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background: %1; color: %2; border: none; padding: 3px 6px; }")
            .arg(strip, LayoutQt::colour(Palette::slate).name()));
}

QTableWidgetItem* cell(const QString& text, bool number) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    item->setTextAlignment(alignment(number));
    return item;
}

} // namespace RecordTable
