/*
 * Shows the player's progress in a fixed-size dialog: a table by module and level, a list of
 * modules to practise next, a chart of recent days, and an export of the answer history to CSV.
 * Each refresh reads the progress once and feeds it to both the table and the list, then builds
 * the chart from per-day totals. The practise button depends on two callbacks given through
 * setPractise. openProgress reuses one such window per owner.
 */
#include "FormProgress.h"

#include "AppTitle.h"
#include "ControlKit.h"
#include "HistoryCsv.h"
#include "LayoutQt.h"
#include "PlayerRecords.h"
#include "ProgramMessageBox.h"
#include "ProgressChart.h"
#include "ProgressLayout.h"
#include "RecordTable.h"
#include "RecordTexts.h"
#include "TextConversion.h"
#include "WeakestModules.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRect>
#include <QSaveFile>
#include <QTableWidget>

#include <cmath>
#include <map>

namespace {

namespace L = Layout::FormProgress;

const QColor paper = LayoutQt::colour(Palette::paper);
const QColor heading = LayoutQt::colour(Palette::gold);
const QColor accent = LayoutQt::colour(Palette::slate);

const QStringList columns{"Module", "Level", "Answered", "Right", "Seconds"};
// Columns from this index on (Answered, Right and Seconds) hold numbers; the constructor passes
// this rule to RecordTable::setUp.
constexpr int firstNumberColumn = 2;

const QString suggestedName = QStringLiteral("quorvex-history.csv");

// Rounds to a whole percent: 2 right of 3 is 66.67, shown as "67%". With nothing answered a dash
// is shown instead of dividing by zero.
QString percent(std::int64_t right, std::int64_t answered) {
    if (answered == 0) {
        return QStringLiteral("–");
    }
    return QStringLiteral("%1%").arg(
        std::lround(100.0 * static_cast<double>(right) / static_cast<double>(answered)));
}

QString seconds(const AnswerTotals& totals) {
    // One decimal, so a mean of 12.34 s reads "12.3"; a dash when nothing was answered, whatever
    // meanSeconds holds.
    return totals.answered == 0 ? QStringLiteral("–") : QString::number(totals.meanSeconds, 'f', 1);
}

QLabel* label(QWidget* parent, const Layout::Control& control, const QString& text, const QFont& font) {
    auto* shown = ControlKit::place<QLabel>(parent, control);
    shown->setTextFormat(Qt::PlainText);
    shown->setText(text);
    shown->setFont(font);
    return shown;
}

QPushButton* button(QWidget* parent, const Layout::Control& control, const QString& text) {
    auto* pressed = ControlKit::place<QPushButton>(parent, control);
    pressed->setText(text);
    // No auto-default, so focusing a button does not make it the dialog's default; Enter is
    // handled only by the event filter on the practise button.
    pressed->setAutoDefault(false);
    return pressed;
}

// Each module's name, and below it how often it was right and how long its answers took.
QString weakestLines(const std::vector<WeakestModules::ModuleTotals>& modules) {
    // Each module takes two lines, its caption and an indented "67% right of 3, 12.3 s each", in
    // the order WeakestModules::weakest returned them.
    QStringList lines;
    for (const WeakestModules::ModuleTotals& module : modules) {
        lines << QStringLiteral("%1\n    %2 right of %3, %4 s each")
                     .arg(RecordTexts::moduleCaption(module.module),
                          percent(module.totals.right, module.totals.answered),
                          QString::number(module.totals.answered), seconds(module.totals));
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// When today_ is valid it fixes the chart's last day; left invalid, fillChart uses the current
// date at each refresh.
FormProgress::FormProgress(PlayerRecords& records, QWidget* parent, QDate today)
    : CentredOnOwner(parent), records_(records), today_(today) {
    setObjectName(QStringLiteral("FormProgress"));
    setWindowTitle(QString::fromLatin1(AppTitle) + QStringLiteral(" Progress"));
    ControlKit::setBackground(this, paper);
    setFixedSize(LayoutQt::size(L::window));

    QLabel* title = label(this, L::LabelProgressTitle, QStringLiteral("Your progress"),
                          ControlKit::font("Georgia", 12, true));
    ControlKit::setTextColour(title, heading);

    table_ = ControlKit::place<QTableWidget>(this, L::TableProgress);
    table_->setAccessibleName(QStringLiteral("Progress by module and level"));
    RecordTable::setUp(*table_, columns, [](int column) { return column >= firstNumberColumn; });
    table_->horizontalHeaderItem(3)->setToolTip(
        QStringLiteral("The share of the answered questions you got right"));
    table_->horizontalHeaderItem(4)->setToolTip(
        QStringLiteral("Seconds an answered question took, on average"));

    QLabel* weakestTitle = label(this, L::LabelWeakestTitle, QStringLiteral("Practise next"),
                                 ControlKit::font("Georgia", 10, true));
    ControlKit::setTextColour(weakestTitle, heading);
    weakestText_ = label(this, L::LabelWeakest, QString(), ControlKit::font("Arial", 9.75));
    weakestText_->setWordWrap(true);
    weakestText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    practiseReason_ = label(this, L::LabelPractiseReason, QString(), ControlKit::font("Arial", 8.25));
    practiseReason_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ControlKit::setTextColour(practiseReason_, accent);
    practiseButton_ = button(this, L::ButtonPractise, QStringLiteral("Practise these"));
    // Enter on it starts the run, as a click does; as no default button, Enter elsewhere starts nothing.
    practiseButton_->installEventFilter(this);
    connect(practiseButton_, &QPushButton::clicked, this, &FormProgress::ButtonPractise_Click);

    chart_ = ControlKit::place<ProgressChart>(this, L::PictureProgressChart);
    chart_->setAccessibleName(QStringLiteral("The last 30 days: right answers and seconds per question"));

    exportButton_ = button(this, L::ButtonExport, QStringLiteral("Export…"));
    connect(exportButton_, &QPushButton::clicked, this, &FormProgress::ButtonExport_Click);
    exported_ = label(this, L::LabelExported, QString(), ControlKit::font("Arial", 8.25));
    exported_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ControlKit::setTextColour(exported_, accent);
    QPushButton* close = button(this, L::ButtonClose, QStringLiteral("Close"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    setTabOrder(table_, practiseButton_);
    setTabOrder(practiseButton_, exportButton_);
    setTabOrder(exportButton_, close);
    // The window is for reading: it opens with the focus on Close.
    close->setFocus();
    // Called last, once every control it writes to exists: fillWeakest calls updatePractise, which
    // uses practiseButton_ and practiseReason_.
    refresh();
}

void FormProgress::setPractise(Practise practise, RunOn runOn) {
    practise_ = std::move(practise);
    runOn_ = std::move(runOn);
    // Either callback can change whether the button is enabled and which reason is shown, so both
    // are recomputed at once.
    updatePractise();
}

bool FormProgress::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses on the practise button are handled here; every other event goes on to the
    // base class.
    if (watched == practiseButton_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // click() takes the same path as a mouse click and does nothing on a disabled button;
            // returning true keeps the key from the dialog's own handling.
            practiseButton_->click();
            return true;
        }
    }
    return CentredOnOwner::eventFilter(watched, event);
}

void FormProgress::changeEvent(QEvent* event) {
    CentredOnOwner::changeEvent(event);
    // A run may have started or ended in the main window while this one stayed open behind it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        updatePractise();
    }
}

void FormProgress::refresh() {
    // One read of the records serves both the table and the weakest list, so the two always show
    // the same numbers.
    const std::vector<ModuleProgress> progress = records_.progressByModule();
    fillTable(progress);
    fillWeakest(progress);
    fillChart();
    exported_->clear();
}

void FormProgress::fillTable(const std::vector<ModuleProgress>& progress) {
    // The row count is set first, so rows left over from a longer earlier fill are dropped before
    // the cells are replaced by index.
    table_->setRowCount(static_cast<int>(progress.size()));
    int row = 0;
    for (const ModuleProgress& entry : progress) {
        QTableWidgetItem* module = RecordTable::cell(RecordTexts::moduleCaption(entry.module), false);
        module->setToolTip(module->text());
        table_->setItem(row, 0, module);
        table_->setItem(row, 1, RecordTable::cell(RecordTexts::levelText(entry.level), false));
        table_->setItem(row, 2, RecordTable::cell(QString::number(entry.totals.answered), true));
        table_->setItem(row, 3, RecordTable::cell(percent(entry.totals.right, entry.totals.answered), true));
        table_->setItem(row, 4, RecordTable::cell(seconds(entry.totals), true));
        ++row;
    }
    table_->setCurrentItem(nullptr);
    exportButton_->setEnabled(!progress.empty());
}

void FormProgress::fillWeakest(const std::vector<ModuleProgress>& progress) {
    const std::vector<WeakestModules::ModuleTotals> modules = WeakestModules::weakest(progress);
    // weakest_ keeps only the module ids, in the same order as the text; it is what a practise
    // click hands on.
    weakest_.clear();
    for (const WeakestModules::ModuleTotals& module : modules) {
        weakest_.push_back(module.module);
    }
    // The threshold in the empty message comes from WeakestModules::leastAnswers itself.
    weakestText_->setText(modules.empty() ? QStringLiteral("A module shows here once you have answered %1 of "
                                                           "its questions: the ones you get right least "
                                                           "often come first.")
                                                .arg(WeakestModules::leastAnswers)
                                          : weakestLines(modules));
    updatePractise();
}

void FormProgress::fillChart() {
    const QDate last = today_.isValid() ? today_ : QDate::currentDate();
    // Both ends are included: with chartDays of 3, first is two days before last, and the loop
    // below yields three days.
    const QDate first = last.addDays(1 - chartDays);
    std::map<QDate, AnswerTotals> byDay;
    for (const DayProgress& day : records_.progressByDay(first.toString(Qt::ISODate).toStdString())) {
        byDay[QDate::fromString(toQString(day.day), Qt::ISODate)] = day.totals;
    }
    std::vector<ProgressChartDrawing::Day> days;
    // Every day in the range gets an entry, in order. A day without records, or with nothing
    // answered, keeps only its date and whatever else Day{date} leaves.
    for (QDate date = first; date <= last; date = date.addDays(1)) {
        ProgressChartDrawing::Day day{date};
        if (const auto found = byDay.find(date); found != byDay.end() && found->second.answered > 0) {
            day.answered = found->second.answered;
            // Accuracy is a fraction: 3 right of 4 answered gives 0.75. Answered is above zero
            // here, so the division is defined.
            day.accuracy = static_cast<double>(found->second.right) / static_cast<double>(day.answered);
            day.meanSeconds = found->second.meanSeconds;
        }
        days.push_back(day);
    }
    chart_->setDays(std::move(days));
}

void FormProgress::updatePractise() {
    const bool runOn = runOn_ && runOn_();
    practiseButton_->setEnabled(practise_ && !weakest_.empty() && !runOn);
    QString reason;
    // Without a practise callback the button is off and the reason stays empty. Each reason is
    // also set as the button's accessible description.
    if (practise_ && weakest_.empty()) {
        reason = QStringLiteral("No module to practise yet.");
    } else if (practise_ && runOn) {
        reason = QStringLiteral("Finish the run on screen first.");
    }
    practiseReason_->setText(reason);
    practiseButton_->setAccessibleDescription(reason);
}

void FormProgress::ButtonPractise_Click() {
    // The state is checked again at the click itself, since a run may have started since the last
    // update.
    updatePractise();
    if (!practiseButton_->isEnabled()) {
        return;
    }
    // The callback and the list are copied before accept, so practise receives them as they stood
    // at the click, even if the call leads to setPractise or a refresh on this window.
    const Practise practise = practise_;
    const std::vector<std::int16_t> modules = weakest_;
    accept();
    practise(modules);
}

void FormProgress::ButtonExport_Click() {
    const QString suggested = QDir::home().filePath(suggestedName);
    // When savePathHook_ is set it replaces the file dialog. An empty path, as from a cancelled
    // dialog, exports nothing.
    const QString path = savePathHook_ ? savePathHook_(this, suggested)
                                       : QFileDialog::getSaveFileName(this, windowTitle(), suggested,
                                                                      QStringLiteral("CSV files (*.csv)"));
    if (path.isEmpty()) {
        return;
    }
    std::int64_t rows = 0;
    const QString failure = writeHistory(path, rows);
    // On failure the old note is cleared, and the message gives the path with native separators
    // and the error text from writeHistory.
    if (!failure.isEmpty()) {
        exported_->clear();
        tell(QStringLiteral("The history could not be saved as\n%1\n\n%2")
                 .arg(QDir::toNativeSeparators(path), failure));
        return;
    }
    exported_->setText(QStringLiteral("%1 answers saved in %2").arg(rows).arg(QFileInfo(path).fileName()));
}

QString FormProgress::writeHistory(const QString& path, std::int64_t& rows) const {
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only at commit, so a failed
    // export leaves any existing file at path untouched.
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    // Written in blocks, not a call per row; a write that fails cancels the file.
    QByteArray block = QByteArray::fromStdString(HistoryCsv::header());
    // 64 KiB. The block is written once a row brings it to this size or past it, so every write
    // but the last is at least this long.
    constexpr qsizetype blockSize = 1 << 16;
    records_.history([&](const HistoryRow& row) {
        block.append(QByteArray::fromStdString(HistoryCsv::row(row)));
        ++rows;
        if (block.size() >= blockSize) {
            file.write(block);
            block.clear();
        }
    });
    file.write(block);
    // commit also reports a failure of any earlier write, and in that case it discards the
    // temporary file.
    if (!file.commit()) {
        return file.errorString();
    }
    return {};
}

void FormProgress::tell(const QString& text) {
    if (messageHook_) {
        messageHook_(text, MessageButtons::Ok);
        return;
    }
    showProgramMessageBox(this, text, MessageButtons::Ok, {QString(), QStringLiteral("ExportFailed")});
}

FormProgress* openProgress(PlayerRecords& records, QWidget* owner, FormProgress::Practise practise,
                           FormProgress::RunOn runOn) {
    // Only a direct child with this object name is found, so each call after the first reuses the
    // window the first one made.
    auto* window =
        owner->findChild<FormProgress*>(QStringLiteral("FormProgress"), Qt::FindDirectChildrenOnly);
    if (window == nullptr) {
        window = new FormProgress(records, owner);
    } else if (!window->isVisible()) {
        window->refresh();
    }
    window->setPractise(std::move(practise), std::move(runOn));
    // An open window is brought to the front rather than shown again; show opens a hidden one
    // without blocking the caller.
    if (window->isVisible()) {
        window->raise();
        window->activateWindow();
        return window;
    }
    window->show();
    return window;
}
