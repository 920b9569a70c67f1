#include "FormHighScores.h"

#include "AppTitle.h"
#include "ControlKit.h"
#include "FormProgress.h"
#include "HighScoresModel.h"
#include "LayoutQt.h"
#include "PlayerRecords.h"
#include "StartEndLayout.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QColor paper = LayoutQt::colour(Palette::paper);
const QColor heading = LayoutQt::colour(Palette::gold);
const QColor accent = LayoutQt::colour(Palette::slate);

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

    model_ = new HighScoresModel(this);
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("TableHighScores"));
    table_->setAccessibleName(QStringLiteral("High scores"));
    table_->setModel(model_);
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
    connect(progress, &QPushButton::clicked, this, [this] { openProgress(records_, this, {}); });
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
    model_->setEntries(records_.bestRuns());
    // No cell is current, nor becomes current when Tab brings the focus in, until the player moves.
    table_->setCurrentIndex({});
    fitColumns();
    const bool empty = model_->rowCount() == 0;
    empty_->setVisible(empty);
    clear_->setEnabled(!empty);
}

// Each column but the module's as wide as its header or its widest text, whichever is wider: the
// texts are measured by the font, each value once, and only the widest cell by the table's own measure.
void FormHighScores::fitColumns() {
    table_->ensurePolished();
    const QFontMetrics metrics(table_->font());
    QHeaderView* header = table_->horizontalHeader();
    for (int column = 1; column < model_->columnCount(); ++column) {
        int size = header->sectionSizeHint(column);
        if (const int row = model_->widestRow(column, metrics); row >= 0) {
            size = std::max(size, table_->sizeHintForIndex(model_->index(row, column)).width());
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
