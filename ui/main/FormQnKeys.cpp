// The keyboard: the keys of a run, Enter on the start and end pages, F1, Tab through the controls in
// reading order, and the tree followed by its selected node so that a node reached by the arrow keys
// shows its page as a click would.
#include "FormQn.h"

#include "ClickableLabel.h"
#include "ModulePage.h"
#include "QuizGame.h"
#include "RunLengthChooser.h"
#include "RunReview.h"
#include "StartPages.h"
#include "WelcomePage.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTreeWidget>

namespace {

bool clickable(const QWidget* control) {
    return control->isVisible() && control->isEnabled();
}

// The option a key chooses: 1 to 4 or A to D; -1 for any other key.
int optionOfKey(int key) {
    if (key >= Qt::Key_1 && key <= Qt::Key_4) {
        return key - Qt::Key_1;
    }
    if (key >= Qt::Key_A && key <= Qt::Key_D) {
        return key - Qt::Key_A;
    }
    return -1;
}

} // namespace

void FormQn::connectKeyboard() {
    // Keys reach whichever control has the focus; the window sees them first.
    qApp->installEventFilter(this);
    c_.TreeViewModules->viewport()->installEventFilter(this);
    // Focus coming into the tree makes its first node current without selecting it: that is no
    // choice of the user's, so only the selection sets up a page.
    connect(c_.TreeViewModules, &QTreeWidget::itemSelectionChanged, this, [this] {
        const QList<QTreeWidgetItem*> selected = c_.TreeViewModules->selectedItems();
        TreeViewModules_SelectionChanged(selected.isEmpty() ? nullptr : selected.front());
    });
    connect(c_.TreeViewModules, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node, int) {
        // The press of this click made the node current and ran the node click already.
        if (node == nodeOfPress_) {
            nodeOfPress_ = nullptr;
            return;
        }
        TreeViewModules_NodeClick(node);
    });
}

void FormQn::TreeViewModules_SelectionChanged(QTreeWidgetItem* selected) {
    if (selected == nullptr) {
        return;
    }
    nodeOfPress_ = selected;
    TreeViewModules_NodeClick(selected);
}

void FormQn::orderTabs() {
    QWidget* progress = c_.startPages->welcomePage().LabelProgress();
    const std::array<QWidget*, 22> readingOrder{c_.TreeViewModules,
                                                c_.OptionSimple,
                                                c_.OptionAverage,
                                                c_.OptionComplex,
                                                c_.CheckShowAnswer,
                                                c_.CheckTimeConstraint,
                                                c_.pictureStart,
                                                c_.startPages->modulePage().runLengthChooser().lengthList(),
                                                progress,
                                                c_.Option[0],
                                                c_.Option[1],
                                                c_.Option[2],
                                                c_.Option[3],
                                                c_.ButtonNext,
                                                c_.ButtonSkip,
                                                c_.ButtonQuit,
                                                c_.LabelHere,
                                                c_.LabelHighScores,
                                                c_.Label3,
                                                c_.ButtonExit,
                                                c_.LabelMainMinimize,
                                                c_.LabelMainClose};
    for (std::size_t i = 1; i < readingOrder.size(); ++i) {
        QWidget::setTabOrder(readingOrder[i - 1], readingOrder[i]);
    }
    // The end frame's review links and the review itself come after "Click here".
    QWidget* before = c_.LabelHere;
    for (QWidget* control : review_->tabOrder()) {
        QWidget::setTabOrder(before, control);
        before = control;
    }
}

void FormQn::keepFocusInReach(QWidget* preferred) {
    const auto inReach = [](const QWidget* control) {
        return control->isVisible() && control->isEnabled() && clickReaches(control);
    };
    const QWidget* focused = focusWidget();
    if (focused == nullptr || inReach(focused)) {
        return;
    }
    if (preferred != nullptr && inReach(preferred)) {
        preferred->setFocus(Qt::OtherFocusReason);
    } else {
        focusNextPrevChild(true);
    }
}

bool FormQn::focusNextPrevChild(bool next) {
    // Tab passes over what a frame covers (the button row under the start and end frames): what a
    // click cannot reach takes no focus. One round of the chain at most.
    const int controls = static_cast<int>(findChildren<QWidget*>().size());
    for (int hop = 0; hop < controls; ++hop) {
        if (!QWidget::focusNextPrevChild(next)) {
            return false;
        }
        const QWidget* focused = focusWidget();
        if (focused == nullptr || clickReaches(focused)) {
            return true;
        }
    }
    return true;
}

bool FormQn::eventFilter(QObject* watched, QEvent* event) {
    if (watched == c_.TreeViewModules->viewport() && event->type() == QEvent::MouseButtonPress) {
        nodeOfPress_ = nullptr; // a new click: whatever the keyboard made current is not this press's
        return false;
    }
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() ||
        static_cast<QWidget*>(watched)->window() != this) {
        return false;
    }
    return windowKey(static_cast<QKeyEvent*>(event));
}

bool FormQn::questionShown() const {
    return isVisible() && !isMinimized() && game_->state().phase == Phase::QuestionShown;
}

bool FormQn::windowKey(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (modifiers != Qt::NoModifier) {
        return false;
    }
    const int key = event->key();
    if (key == Qt::Key_F1) {
        Label3_Click();
        return true;
    }
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // Space and Enter press the hot spot that has the focus, wherever it is.
    const auto* focusedSpot = qobject_cast<const ClickableLabel*>(QApplication::focusWidget());
    if ((enter || key == Qt::Key_Space) && focusedSpot != nullptr && focusedSpot->reachable()) {
        return false;
    }
    if (!questionShown()) {
        if (!enter) {
            return false; // the tree and the check boxes keep their own keys
        }
        const Phase phase = game_->state().phase;
        const bool ended = phase == Phase::Ended || phase == Phase::TimedOut || phase == Phase::Quit;
        if (ended && c_.LabelHere->reachable()) { // not while the review lies over it
            LabelHere_Click();
            return true;
        }
        if (phase == Phase::NoRun && clickable(c_.pictureStart)) {
            pictureStart_Click();
            return true;
        }
        return false;
    }
    const int option = optionOfKey(key);
    const bool runKey = option >= 0 || enter || key == Qt::Key_S || key == Qt::Key_Escape;
    if (!runKey) {
        return false;
    }
    if (event->isAutoRepeat()) {
        return true; // a held key answers once
    }
    if (option >= 0) {
        QRadioButton* button = c_.Option[static_cast<std::size_t>(option)];
        if (clickable(button)) {
            button->click(); // selects it and runs its click handler
        }
    } else if (enter) {
        if (clickable(c_.ButtonNext)) {
            ButtonNext_Click();
        }
    } else if (key == Qt::Key_S) {
        if (clickable(c_.ButtonSkip)) {
            ButtonSkip_Click();
        }
    } else if (clickable(c_.ButtonQuit)) {
        ButtonQuit_Click();
    }
    return true;
}
