/*
 * Drives the real main window as a random user, one event per step, with every choice drawn from a
 * seeded engine so that a seed replays the same session. Each step may hand the main window's
 * message boxes to a real-box answerer instead of the message hook, then picks an event by its
 * weight, runs pending events, cancels any print dialog and records the boxes it answered. The
 * countdown timer's own firings are blocked, so time moves only by the monkey's ticks. A confirmed
 * exit sets a flag that makes the next step tear down the window and build a fresh one. Faults
 * seen along the way collect until faults() hands them over together with the broken invariants.
 */
#include "Monkey.h"

#include "FormFlashCard.h"
#include "FormPrintPoster.h"
#include "GameInvariants.h"
#include "MainWindowHarness.h"
#include "ModuleCatalogue.h"
#include "SideWindowTesting.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <array>

namespace {

// Every control of the main window a click may aim at, hidden ones included: the click then lands on
// whatever lies at its place.
const std::array<const char*, 30> allControls{"Option1",
                                              "Option2",
                                              "Option3",
                                              "Option4",
                                              "ButtonNext",
                                              "ButtonSkip",
                                              "ButtonQuit",
                                              "ButtonNextDisabled",
                                              "ButtonSkipDisabled",
                                              "ButtonQuitDisabled",
                                              "pictureStart",
                                              "LabelHere",
                                              "Label1",
                                              "OptionSimple",
                                              "OptionAverage",
                                              "OptionComplex",
                                              "CheckShowAnswer",
                                              "CheckTimeConstraint",
                                              "Label3",
                                              "LabelHighScores",
                                              "ButtonExit",
                                              "LabelMainClose",
                                              "LabelMainMinimize",
                                              "TreeViewModules",
                                              "TextHints",
                                              "LabelQn",
                                              "ImageQn",
                                              "LabelScore",
                                              "LabelTime",
                                              "picProdList"};

// The controls that play a run, aimed at more often so that runs get played to their end.
const std::array<const char*, 8> runControls{"Option1",    "Option2",    "Option3",      "Option4",
                                             "ButtonNext", "ButtonSkip", "pictureStart", "LabelHere"};

// The keys a press may send, each equally likely; pressKey adds Shift to one press in ten and
// Control to another one in ten.
const std::array<Qt::Key, 24> keys{Qt::Key_1,     Qt::Key_2,      Qt::Key_3,     Qt::Key_4,   Qt::Key_A,
                                   Qt::Key_B,     Qt::Key_C,      Qt::Key_D,     Qt::Key_S,   Qt::Key_Return,
                                   Qt::Key_Enter, Qt::Key_Escape, Qt::Key_F1,    Qt::Key_Up,  Qt::Key_Down,
                                   Qt::Key_Left,  Qt::Key_Right,  Qt::Key_Space, Qt::Key_Tab, Qt::Key_Home,
                                   Qt::Key_End,   Qt::Key_Plus,   Qt::Key_Minus, Qt::Key_X};

// The click areas of the side windows, less those that open the print dialog.
const std::array<const char*, 15> flashCardAreas{"LabelClose",
                                                 "LabelShowCards",
                                                 "LabelShow",
                                                 "LabelPrevious",
                                                 "LabelNext",
                                                 "LabelRemembered",
                                                 "LabelRemoveAll",
                                                 "LabelAddFlashCard",
                                                 "LabelShowOnlyRemembered",
                                                 "LabelStudy",
                                                 "LabelShowNotRemembered",
                                                 "LabelShuffle",
                                                 "LabelShowAnswer",
                                                 "LabelAgain",
                                                 "LabelGood"};
const std::array<const char*, 9> posterAreas{"LabelClose",
                                             "LabelTextBox",
                                             "LabelPercentage",
                                             "LabelInverses",
                                             "LabelCheatSheet",
                                             "LabelFirstScreenView",
                                             "LabelFirstScreenClose",
                                             "LabelSecondScreenTopClose",
                                             "LabelSecondScreenClose"};

// Names what lies at pos for the step's log; a point on no child, such as the window's own
// background, reads as "the window", and an unnamed child gives an empty name.
QString nameAt(const QWidget& window, QPoint pos) {
    const QWidget* child = window.childAt(pos);
    return child == nullptr ? QStringLiteral("the window") : child->objectName();
}

} // namespace

// The two engines start from the same seed but are drawn from separately, so however many
// fractions the game takes, the monkey's own choices stay the same for a seed.
Monkey::Monkey(std::uint32_t seed) : random_(seed), gameRandom_(seed) {
    makeWindow();
}

// Side windows are closed while the main window still exists; form_ is cleared before the harness
// goes, so it never points at a destroyed window, and the pending deletions are then run.
Monkey::~Monkey() {
    for (QWidget* side : {static_cast<QWidget*>(FormFlashCard::current()),
                          static_cast<QWidget*>(FormPrintPoster::current())}) {
        if (side != nullptr) {
            side->close();
        }
    }
    form_ = nullptr;
    driver_.reset();
    SideWindowTesting::processDeletions();
}

// Tears down any previous window first: form_ is nulled before the harness is reset, and deletions
// are processed before the new harness is made. The new harness shares gameRandom_, so the game's
// random stream goes on across restarts instead of starting over.
void Monkey::makeWindow() {
    form_ = nullptr;
    driver_.reset();
    SideWindowTesting::processDeletions();
    driver_ = std::make_unique<MainWindowHarness>(gameRandom_);
    form_ = &driver_->form;
    // Time passes only by the monkey's ticks, so that a seed replays exactly.
    // The timer still runs and stops as the game says; its own firings are not heard.
    form_->findChild<QTimer*>(QStringLiteral("Timer1"))->blockSignals(true);
    useMessageHook();
    // The window is the connection's context, so the connection ends with the window that made it.
    QObject::connect(form_, &FormQn::exitConfirmed, form_, [this] { exited_ = true; });
    form_->show();
    if (!QTest::qWaitForWindowExposed(form_)) {
        faults_ << QStringLiteral("the main window was never shown");
    }
    // Cleared last, so the exit that led here does not make the next step remake the window again.
    exited_ = false;
}

// Uniform over 0 to count - 1, so count must be at least 1; pick(4) gives 0 to 3, and pick(4) == 0
// holds one time in four.
int Monkey::pick(int count) {
    return std::uniform_int_distribution<int>(0, count - 1)(random_);
}

void Monkey::useMessageHook() {
    form_->setMessageHook(
        [this](const QString& text, MessageButtons buttons) { return answerBox(text, buttons); });
}

// The real-box choice is drawn before the event so that the event's boxes meet whichever answerer
// is set. The hook stays off until after processEvents, so boxes raised by queued events are
// answered the same way.
QString Monkey::step() {
    boxes_.clear();
    // One step in four meets the real boxes, as the user does.
    const bool realBoxes = pick(4) == 0;
    if (realBoxes) {
        form_->setMessageHook({});
        realBoxes_.answerEach([this](const QMessageBox& box) { return answerRealBox(box); });
    }
    QString event;
    // A confirmed exit comes first, then an unfinished run of ticks, so no other event breaks into
    // a run meant to use up the time.
    if (exited_) {
        makeWindow();
        event = QStringLiteral("start the program again");
    } else if (ticksLeft_ > 0) {
        event = tick();
    } else if (form_->isMinimized()) {
        // Only what stays on screen can be used: the side windows, and a dialog that a desktop without
        // a window manager leaves shown.
        const int roll = pick(10);
        // From a roll of 0 to 9: 0 to 3 restore (40%), 4 to 6 a side window (30%), 7 to 9 a dialog
        // (30%).
        event = roll < 4 ? minimiseOrRestore() : roll < 7 ? useSideWindow() : closeDialog();
    } else {
        // Weights out of 100: 18 anywhere, 18 any named control, 12 run controls, 10 tree node, 14
        // key, 16 tick, 4 minimise, 2 open a side window, 3 use one, 3 close a dialog; a roll of
        // 50, for example, falls in 48 to 57 and clicks a node.
        const int roll = pick(100);
        event = roll < 18   ? clickAnywhere()
                : roll < 36 ? clickControl(allControls)
                : roll < 48 ? clickControl(runControls)
                : roll < 58 ? clickNode()
                : roll < 72 ? pressKey()
                : roll < 88 ? tick()
                : roll < 92 ? minimiseOrRestore()
                : roll < 94 ? openSideWindow()
                : roll < 97 ? useSideWindow()
                            : closeDialog();
    }
    QCoreApplication::processEvents();
    if (realBoxes) {
        realBoxes_.stop();
        useMessageHook();
    }
    // A click on a side window may reach its print area; the monkey never prints.
    QWidget* modal = QApplication::activeModalWidget();
    if (qobject_cast<QPrintDialog*>(modal) != nullptr ||
        qobject_cast<QPrintPreviewDialog*>(modal) != nullptr) {
        static_cast<QDialog*>(modal)->reject();
        event += QStringLiteral(", print dialog cancelled");
    }
    SideWindowTesting::processDeletions();
    // The boxes go in brackets after the event, for example "tick [Do you want to skip the
    // question? -> Yes ]".
    return boxes_.isEmpty() ? event : event + QStringLiteral(" [") + boxes_ + QLatin1Char(']');
}

// faults_ is handed over and cleared, so each fault seen during a step is told once, while the
// invariants are checked again on the current window at every call.
QStringList Monkey::faults() {
    QStringList all = faults_;
    faults_.clear();
    all << brokenInvariants(*form_);
    if (exited_ && form_->isVisible()) {
        all << QStringLiteral("the main window still shows after the exit was confirmed");
    }
    return all;
}

// Draws points in the bounding rectangle until one falls inside the rounded outline, so the cut
// corners are never hit; pick(width) gives left to left + width - 1, which stays within the
// rectangle.
QPoint Monkey::anywhere() {
    const QRegion outline = roundedOutlineRegion(form_->width(), form_->height());
    const QRect bounds = outline.boundingRect();
    QPoint pos;
    do {
        pos = QPoint(bounds.left() + pick(bounds.width()), bounds.top() + pick(bounds.height()));
    } while (!outline.contains(pos));
    return pos;
}

// Mostly a click; now and then a double click, or a press dragged to another place before its release.
QString Monkey::clickAnywhere() {
    // The target is named before the gesture, since a click may change what lies there; a drag's
    // end point is named after the release.
    const QPoint pos = anywhere();
    const QString target = nameAt(*form_, pos);
    const QString where = QStringLiteral("%1,%2 on %3").arg(pos.x()).arg(pos.y()).arg(target);
    QWindow* window = form_->windowHandle();
    // One gesture in ten is a double click, one in ten a drag, and the other eight a plain click.
    const int gesture = pick(10);
    if (gesture == 0) {
        QTest::mouseDClick(window, Qt::LeftButton, {}, pos);
        return QStringLiteral("double click at ") + where;
    }
    if (gesture == 1) {
        const QPoint to = anywhere();
        QTest::mousePress(window, Qt::LeftButton, {}, pos);
        QTest::mouseMove(window, to);
        QTest::mouseRelease(window, Qt::LeftButton, {}, to);
        return QStringLiteral("drag from %1 to %2,%3 (%4)")
            .arg(where)
            .arg(to.x())
            .arg(to.y())
            .arg(nameAt(*form_, to));
    }
    driver_->clickAt(pos);
    return QStringLiteral("click at ") + where;
}

// The logged target is what actually lies at the control's click point, which differs from the
// name when the control is hidden or covered.
QString Monkey::clickControl(std::span<const char* const> names) {
    const QString name = QString::fromLatin1(oneOf(names));
    const QPoint pos = driver_->clickPoint(driver_->control(name));
    const QString target = nameAt(*form_, pos);
    driver_->clickAt(pos);
    return QStringLiteral("click %1 (on %2)").arg(name, target);
}

QString Monkey::clickNode() {
    // The key is drawn even when the tree turns out to be disabled, so the number of draws, and
    // with it the replay, does not depend on the tree's state.
    const std::string_view nodeKey = oneOf(moduleCatalogue()).key;
    // A string_view need not end in a null character, so the length is passed explicitly.
    const QString key = QString::fromUtf8(nodeKey.data(), static_cast<qsizetype>(nodeKey.size()));
    auto* tree = driver_->control<QTreeWidget>(QStringLiteral("TreeViewModules"));
    if (!tree->isEnabled()) {
        // A disabled tree opens nothing; the click lands on it all the same.
        driver_->click(QStringLiteral("TreeViewModules"));
        return QStringLiteral("click the disabled tree");
    }
    driver_->clickNode(key);
    return QStringLiteral("click node ") + key;
}

QString Monkey::pressKey() {
    const Qt::Key key = oneOf(keys);
    const int modifierRoll = pick(10);
    const Qt::KeyboardModifiers modifiers = modifierRoll == 0   ? Qt::ShiftModifier
                                            : modifierRoll == 1 ? Qt::ControlModifier
                                                                : Qt::NoModifier;
    // The key goes where the platform sends it: to the window with the focus.
    QWindow* target = QGuiApplication::focusWindow();
    // When no window has the focus, the key goes to the main window.
    if (target == nullptr) {
        target = form_->windowHandle();
    }
    // Named first: the key may close a dialog and take its window with it.
    const QString targetName = target->objectName();
    // Press and release apart: the press may open a box whose event loop deletes the target, and a
    // release sent to it then would reach freed memory.
    const QPointer<QWindow> alive(target);
    QTest::keyPress(target, key, modifiers);
    if (alive != nullptr) {
        QTest::keyRelease(alive.data(), key, modifiers);
    }
    return QStringLiteral("key %1 (modifiers %2) to %3")
        .arg(QKeySequence(key).toString())
        .arg(int(modifiers))
        .arg(targetName);
}

// A stopped countdown drops any run that is left. Otherwise a new run is one in four times 61 to
// 70 ticks and else 1 to 5; for example pick(10) == 3 gives 64, this tick and 63 more steps.
// Timer1_Timer is called directly because the timer's own signal is blocked.
QString Monkey::tick() {
    if (!form_->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive()) {
        ticksLeft_ = 0;
        return QStringLiteral("no tick: the countdown is stopped");
    }
    if (ticksLeft_ == 0) {
        // Now and then enough ticks in a row for the time to run out.
        ticksLeft_ = pick(4) == 0 ? 61 + pick(10) : 1 + pick(5);
    }
    --ticksLeft_;
    form_->Timer1_Timer();
    return QStringLiteral("tick");
}

QString Monkey::minimiseOrRestore() {
    if (form_->isMinimized()) {
        form_->showNormal();
        return QStringLiteral("restore");
    }
    form_->showMinimized();
    return QStringLiteral("minimise");
}

// Only m26 and m10 are chosen here; their node is clicked and then pictureStart.
QString Monkey::openSideWindow() {
    if (!driver_->control(QStringLiteral("TreeViewModules"))->isEnabled()) {
        return QStringLiteral("no side window: the tree is disabled");
    }
    const QString key = pick(2) == 0 ? QStringLiteral("m26") : QStringLiteral("m10");
    driver_->clickNode(key);
    driver_->click(QStringLiteral("pictureStart"));
    return QStringLiteral("open the side window of ") + key;
}

// Both the window and the area are drawn before the window is checked, so a missing side window
// does not change the number of draws.
QString Monkey::useSideWindow() {
    QWidget* window = nullptr;
    QString area;
    if (pick(2) == 0) {
        window = FormFlashCard::current();
        area = QString::fromLatin1(oneOf(flashCardAreas));
    } else {
        window = FormPrintPoster::current();
        area = QString::fromLatin1(oneOf(posterAreas));
    }
    if (window == nullptr || window->isMinimized()) {
        return QStringLiteral("no side window to use");
    }
    // Built before the click, because the click may delete the window whose name it uses.
    const QString event = QStringLiteral("click %1 of %2").arg(area, window->objectName());
    SideWindowTesting::click(window->findChild<QWidget*>(area)); // may close and delete the window
    return event;
}

// Acts on the first visible dialog among the top-level windows and on no other: half the time
// Escape, otherwise its Close button, or a reject when the dialog has no Close button.
QString Monkey::closeDialog() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(window);
        if (dialog == nullptr || !dialog->isVisible()) {
            continue;
        }
        if (pick(2) == 0) {
            QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
            return QStringLiteral("Escape to ") + dialog->objectName();
        }
        const auto* buttons = dialog->findChild<QDialogButtonBox*>();
        QPushButton* close = buttons != nullptr ? buttons->button(QDialogButtonBox::Close) : nullptr;
        if (close == nullptr) { // a question box: its refusal
            dialog->reject();
            return QStringLiteral("Reject ") + dialog->objectName();
        }
        QTest::mouseClick(close, Qt::LeftButton);
        return QStringLiteral("Close of ") + dialog->objectName();
    }
    return QStringLiteral("no dialog to close");
}

// A YesNo box gets Yes or No and an OkCancel box Ok or Cancel, evenly; any other box gets Ok
// without a draw. Newlines become '|' so that a step's log stays on one line.
MessageResult Monkey::answerBox(const QString& text, MessageButtons buttons) {
    if (form_->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive()) {
        faults_ << QStringLiteral("a box opened with the countdown running: ") + text;
    }
    MessageResult answer = MessageResult::Ok;
    if (buttons == MessageButtons::YesNo) {
        answer = pick(2) == 0 ? MessageResult::Yes : MessageResult::No;
    } else if (buttons == MessageButtons::OkCancel) {
        answer = pick(2) == 0 ? MessageResult::Ok : MessageResult::Cancel;
    }
    // Indexed by the value of MessageResult, so the order of these names must match that enum's
    // order.
    static const char* const names[] = {"OK", "Cancel", "Yes", "No"};
    boxes_ += QString(text).replace(QLatin1Char('\n'), QLatin1Char('|')) + QStringLiteral(" -> ") +
              QString::fromLatin1(names[static_cast<int>(answer)]) + QLatin1Char(' ');
    return answer;
}

// Only boxes whose parent is the main window are checked against the running countdown. The button
// is drawn uniformly from the box's own buttons, so the box must have at least one.
std::pair<QMessageBox::StandardButton, RealMessageBox::Press> Monkey::answerRealBox(const QMessageBox& box) {
    // The game's boxes come with the countdown stopped; a side window's boxes are its own affair.
    if (box.parentWidget() == form_ && form_->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive()) {
        faults_ << QStringLiteral("a box opened with the countdown running: ") + box.text();
    }
    const QList<QAbstractButton*> buttons = box.buttons();
    const QMessageBox::StandardButton button =
        box.standardButton(buttons[pick(static_cast<int>(buttons.size()))]);
    static const std::array<std::pair<RealMessageBox::Press, const char*>, 3> presses{
        {{RealMessageBox::Press::Mouse, "click"},
         {RealMessageBox::Press::Enter, "Enter"},
         {RealMessageBox::Press::Escape, "Esc"}}};
    const auto& [press, pressName] = oneOf(presses);
    // A click is logged with the button's text with '&' mnemonic markers removed; Enter and Esc
    // are logged by name.
    const QString pressed =
        press == RealMessageBox::Press::Mouse
            ? QStringLiteral("click ") + box.button(button)->text().remove(QLatin1Char('&'))
            : QString::fromLatin1(pressName);
    boxes_ += QString(box.text()).replace(QLatin1Char('\n'), QLatin1Char('|')) +
              QStringLiteral(" -> real box, ") + pressed + QLatin1Char(' ');
    return {button, press};
}
