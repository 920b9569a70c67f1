#pragma once

#include "CentredOnOwner.h"
#include "GameView.h"

#include <QDate>
#include <QDialog>

#include <cstdint>
#include <functional>
#include <vector>

class PlayerRecords;
struct ModuleProgress;
class ProgressChart;
class QLabel;
class QPushButton;
class QTableWidget;

// Where the player stands: every module and level they answered with its share of right answers and
// seconds per question, the last 30 days as a chart, the weakest modules to practise next, and the
// whole history exported as CSV. Read from the records each time the window is refreshed; opened over
// the middle of the window it came from.
class FormProgress : public CentredOnOwner<QDialog> {
    Q_OBJECT

public:
    // Answers a box in place of the user, as the main window's hook does.
    using MessageHook = std::function<MessageResult(const QString& text, MessageButtons buttons)>;
    // Picks the file the history goes to, `suggested` first; empty when the player cancels.
    using SavePathHook = std::function<QString(QWidget* parent, const QString& suggested)>;
    // Starts a mixed run of `modules`.
    using Practise = std::function<void(std::vector<std::int16_t> modules)>;
    // Whether a run is being played: a practise run waits for its end.
    using RunOn = std::function<bool()>;

    static constexpr int chartDays = 30;

    // The chart ends on `today`, or on the day of each reading where none is given.
    explicit FormProgress(PlayerRecords& records, QWidget* parent = nullptr, QDate today = QDate());

    // Reads the records anew.
    void refresh();
    void setMessageHook(MessageHook hook) { messageHook_ = std::move(hook); }
    void setSavePathHook(SavePathHook hook) { savePathHook_ = std::move(hook); }
    // The control is enabled only while there is a way to practise, a module to practise and no run on;
    // a line under the list says why it is not.
    void setPractise(Practise practise, RunOn runOn = {});

    // The modules "Practise these" starts, weakest first.
    const std::vector<std::int16_t>& weakestModules() const { return weakest_; }

public slots:
    void ButtonPractise_Click();
    void ButtonExport_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fillTable(const std::vector<ModuleProgress>& progress);
    void fillWeakest(const std::vector<ModuleProgress>& progress);
    void fillChart();
    void updatePractise();
    // Writes the history to `path`; the reason it failed, or empty.
    QString writeHistory(const QString& path, std::int64_t& rows) const;
    void tell(const QString& text);

    PlayerRecords& records_;
    QDate today_;
    MessageHook messageHook_;
    SavePathHook savePathHook_;
    Practise practise_;
    RunOn runOn_;
    std::vector<std::int16_t> weakest_;
    QTableWidget* table_ = nullptr;
    QLabel* weakestText_ = nullptr;
    QLabel* practiseReason_ = nullptr;
    QPushButton* practiseButton_ = nullptr;
    ProgressChart* chart_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    QLabel* exported_ = nullptr;
};

// Opens the one progress window of `owner` over `records`, read afresh, or brings it to the front;
// "Practise these" calls `practise` while `runOn` says no run is on.
FormProgress* openProgress(PlayerRecords& records, QWidget* owner, FormProgress::Practise practise,
                           FormProgress::RunOn runOn = {});
