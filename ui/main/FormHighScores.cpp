#include "FormHighScores.h"

#include "AppTitle.h"
#include "ControlKit.h"
#include "FormProgress.h"
#include "LayoutQt.h"
#include "PlayerRecords.h"
#include "RecordTexts.h"
#include "StartEndLayout.h"
#include "TextConversion.h"

#include <QDate>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QColor paper = LayoutQt::colour(Palette::paper);
const QColor heading = LayoutQt::colour(Palette::gold);
const QColor accent = LayoutQt::colour(Palette::slate);

const QStringList columns{"Module", "Level",   "Questions", "Best score", "Right",
                          "Wrong",  "Skipped", "Runs",      "Date"};
constexpr int firstNumberColumn = 2;
constexpr int dateColumn = 8;

// "14 Mar 2026"; a day the records do not hold in the usual form is shown as it stands.
QString dayText(const std::string& date) {
    const QDate day = QDate::fromString(toQString(date), Qt::ISODate);
    return day.isValid() ? day.toString(QStringLiteral("d MMM yyyy")) : toQString(date);
}

QTableWidgetItem* cell(const QString& text, bool number) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    item->setTextAlignment(number ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    return item;
}

// Room between the columns, as the header's sections have.
constexpr int cellPadding = 6;

// Widens each cell by the room beside its text. A style sheet on the items did the same, at the
// price of matching its rules at every cell's measuring and painting.
class RoomyCells : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return QStyledItemDelegate::sizeHint(option, index) + QSize(2 * cellPadding, 0);
    }
};

} // namespace

const QString FormHighScores::clearQuestion = QStringLiteral(
    "Clear all your high scores?\n\nThe best run of every module and level, with its counts and "
    "date, is removed for good. Your flash cards and remembered marks stay.");

FormHighScores::FormHighScores(PlayerRecords& records, QWidget* parent, const MessageHook* askHook)
    : CentredOnOwner(parent), records_(records), askHook_(askHook) {
    setObjectName(QStringLiteral("FormHighScores"));
    setWindowTitle(QString::fromLatin1(AppTitle) + QStringLiteral(" High Scores"));
    ControlKit::setBackground(this, paper);
    resize(LayoutQt::size(Layout::FormHighScores::window));

    auto* title = new QLabel(QStringLiteral("Your best runs"), this);
    title->setObjectName(QStringLiteral("LabelHighScoresTitle"));
    title->setFont(ControlKit::font("Georgia", 12, true));
    ControlKit::setTextColour(title, heading);

    table_ = new QTableWidget(0, static_cast<int>(columns.size()), this);
    table_->setObjectName(QStringLiteral("TableHighScores"));
    table_->setAccessibleName(QStringLiteral("High scores"));
    table_->setHorizontalHeaderLabels(columns);
    table_->setFont(ControlKit::font("Arial", 9.75));
    table_->verticalHeader()->hide();
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setShowGrid(false);
    table_->setAlternatingRowColors(true);
    // Sized once a refresh from the widest text of each column, not by measuring every cell.
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    table_->setItemDelegate(new RoomyCells(table_));
    table_->horizontalHeader()->setFont(ControlKit::font("Arial", 9.75, true));
    QPalette palette = table_->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, paper);
    palette.setColor(QPalette::Text, Qt::black);
    // The frame and the scroll bar in the desktop's colours, not the paper of the window around them.
    palette.setColor(QPalette::Window, QGuiApplication::palette().color(QPalette::Window));
    table_->setPalette(palette);
    for (int column = 0; column < table_->columnCount(); ++column) {
        table_->horizontalHeaderItem(column)->setTextAlignment(
            column < firstNumberColumn || column == dateColumn ? Qt::AlignLeft | Qt::AlignVCenter
                                                               : Qt::AlignRight | Qt::AlignVCenter);
    }
    table_->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background: %1; color: %2; border: none; padding: 3px 6px; }")
            .arg(LayoutQt::colour(Palette::strip).name(), accent.name()));

    empty_ = new QLabel(QStringLiteral("No run has been played yet. Finish a run, or let its minute run "
                                       "out, and its score appears here."),
                        this);
    empty_->setObjectName(QStringLiteral("LabelNoRuns"));
    empty_->setWordWrap(true);
    empty_->setFont(ControlKit::font("Arial", 9.75));
    ControlKit::setTextColour(empty_, accent);

    auto* note =
        new QLabel(QStringLiteral("Quit runs do not count. The date is the day of the best run."), this);
    note->setObjectName(QStringLiteral("LabelHighScoresNote"));
    note->setWordWrap(true);
    note->setFont(ControlKit::font("Arial", 8.25));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("ButtonsHighScores"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    clear_ = buttons->addButton(QStringLiteral("Clear"), QDialogButtonBox::ResetRole);
    clear_->setObjectName(QStringLiteral("ButtonClear"));
    clear_->setAutoDefault(false);
    connect(clear_, &QPushButton::clicked, this, &FormHighScores::ButtonClear_Click);
    auto* progress = buttons->addButton(QStringLiteral("Progress…"), QDialogButtonBox::ActionRole);
    progress->setObjectName(QStringLiteral("ButtonProgress"));
    progress->setAutoDefault(false);
    // Owned by this dialog: it is modal, so a window of the main window's would wait behind it.
    connect(progress, &QPushButton::clicked, this,
            [this] { openProgress(records_, this, practise_, runOn_); });
    // The table is for reading: the window opens with the focus on Close, not on a cell.
    buttons->button(QDialogButtonBox::Close)->setFocus();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(table_, 1);
    layout->addWidget(empty_);
    layout->addWidget(note);
    layout->addWidget(buttons);
    refresh();
}

void FormHighScores::refresh() {
    const std::vector<HighScore> entries = records_.bestRuns();
    table_->setRowCount(static_cast<int>(entries.size()));
    int row = 0;
    for (const HighScore& best : entries) {
        table_->setItem(row, 0, cell(RecordTexts::moduleCaption(best.module), false));
        table_->setItem(row, 1, cell(RecordTexts::levelText(best.level), false));
        // A run's best is kept for each length it was played at.
        const int numbers[] = {best.runLength, best.score, best.right, best.wrong, best.skipped, best.runs};
        for (int i = 0; i < dateColumn - firstNumberColumn; ++i) {
            table_->setItem(row, firstNumberColumn + i, cell(QString::number(numbers[i]), true));
        }
        table_->setItem(row, dateColumn, cell(dayText(best.date), false));
        ++row;
    }
    table_->setCurrentItem(nullptr);
    fitColumns();
    empty_->setVisible(entries.empty());
    clear_->setEnabled(!entries.empty());
}

// Each column but the module's as wide as its header or its widest text, whichever is wider: the
// texts are measured once each by the font (numbers and days repeat), and only the widest cell by the
// table's own measure.
void FormHighScores::fitColumns() {
    table_->ensurePolished();
    const QFontMetrics metrics(table_->font());
    QHeaderView* header = table_->horizontalHeader();
    for (int column = 1; column < table_->columnCount(); ++column) {
        QHash<QString, int> widths;
        int widestRow = -1;
        int widest = -1;
        for (int row = 0; row < table_->rowCount(); ++row) {
            const QString text = table_->item(row, column)->text();
            auto width = widths.find(text);
            if (width == widths.end()) {
                width = widths.insert(text, metrics.horizontalAdvance(text));
            }
            if (*width > widest) {
                widest = *width;
                widestRow = row;
            }
        }
        int size = header->sectionSizeHint(column);
        if (widestRow >= 0) {
            size =
                std::max(size, table_->sizeHintForIndex(table_->model()->index(widestRow, column)).width());
        }
        header->resizeSection(column, size);
    }
}

void FormHighScores::ButtonClear_Click() {
    if (!confirmClear()) {
        return;
    }
    records_.clearScores();
    refresh();
}

bool FormHighScores::confirmClear() {
    // Clearing cannot be undone: Enter alone must not do it.
    const MessageBoxLook look{windowTitle(), QStringLiteral("ClearConfirmation"), true};
    return askThrough(askHook_ != nullptr ? *askHook_ : MessageHook(), this, clearQuestion,
                      MessageButtons::YesNo, look) == MessageResult::Yes;
}
