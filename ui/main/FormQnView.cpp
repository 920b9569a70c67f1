// The page and button routines, each of which only sets controls, and the window's side of GameView.
#include "FormQn.h"

#include "AccessibleTexts.h"
#include "AppTitle.h"
#include "ClickableLabel.h"
#include "ImageFiles.h"
#include "ModuleTreeNodes.h"
#include "ProgramMessageBox.h"
#include "QuizGame.h"
#include "TickSchedule.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Message texts break their lines with a lone carriage return.
QString shownText(const std::string& text) {
    // The pair is replaced before lone returns, so "a\r\nb\rc" becomes "a\nb\nc". The other order
    // would turn each pair into two line breaks.
    QString shown = QString::fromStdString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

void showAndEnable(QWidget* widget, bool on) {
    widget->setVisible(on);
    widget->setEnabled(on);
}

} // namespace

void FormQn::display_startFrame() {
    showAndEnable(c_.FrameStart, true);
    // When the start frame comes back, focus should not stay on a control that is now hidden or
    // covered. The start picture is preferred; the tree is used when the picture is not visible.
    keepFocusInReach(c_.pictureStart->isVisible() ? static_cast<QWidget*>(c_.pictureStart)
                                                  : c_.TreeViewModules);
}
void FormQn::Hide_startFrame() {
    showAndEnable(c_.FrameStart, false);
}

void FormQn::enableDiffoptionbutton() {
    for (QRadioButton* option : {c_.OptionSimple, c_.OptionAverage, c_.OptionComplex}) {
        option->setEnabled(true);
    }
}

void FormQn::disableDiffoptionbutton() {
    for (QRadioButton* option : {c_.OptionSimple, c_.OptionAverage, c_.OptionComplex}) {
        option->setEnabled(false);
    }
}

void FormQn::setFrameEndVisible(bool visible) {
    // Focus is only moved when the end frame appears. Hiding it leaves focus to whatever shows
    // next.
    c_.FrameEnd->setVisible(visible);
    if (visible) {
        keepFocusInReach(c_.LabelHere);
    }
}

Level FormQn::selectedLevel() const {
    // Complex is checked first, then Average. When no level button is checked, the result falls
    // through to Simple.
    if (c_.OptionComplex->isChecked()) {
        return Level::Complex;
    }
    if (c_.OptionAverage->isChecked()) {
        return Level::Medium;
    }
    return Level::Simple;
}

std::string FormQn::selectedNodeKey() const {
    const QTreeWidgetItem* node = c_.TreeViewModules->currentItem();
    // The key is read from column 0's user data. With no current node, the result is an empty
    // string.
    return node != nullptr ? node->data(0, Qt::UserRole).toString().toStdString() : std::string();
}

void FormQn::setTreeViewModulesEnabled(bool enabled) {
    c_.TreeViewModules->setEnabled(enabled);
    // The selected node keeps its big tick, so that the module being played stays marked.
    treeNodes_->showPictures(enabled ? nullptr : c_.TreeViewModules->currentItem());
}

void FormQn::setHintsText(std::string_view text) {
    c_.TextHints->setPlainText(shownText(std::string(text)));
}

void FormQn::startTick() {
    // The Timer1 interval is taken from the schedule each time, so a resumed run can wait a
    // shorter first tick.
    c_.Timer1->start(tickSchedule_->start());
}
void FormQn::stopTick() {
    // Both must stop: a stopped timer alone would leave the schedule believing a tick is pending.
    tickSchedule_->stop();
    c_.Timer1->stop();
}

MessageResult FormQn::messageBox(const std::string& text, MessageButtons buttons) {
    // Goes through messageHook_, so whoever has set the hook answers instead of a real box.
    return askThrough(messageHook_, this, shownText(text), buttons);
}
