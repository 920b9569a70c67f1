// The page and button routines, each of which only sets controls, and the window's side of GameView.
#include "FormQn.h"

#include "AccessibleTexts.h"
#include "AppTitle.h"
#include "ClickableLabel.h"
#include "ImageFiles.h"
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

constexpr double minimumTimePoints = 6.0;

// Message texts break their lines with a lone carriage return.
QString shownText(const std::string& text) {
    QString shown = QString::fromStdString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

// An option's caption is shown as it stands, an ampersand included.
QString caption(const std::string& text) {
    QString shown = shownText(text);
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return shown;
}

void showAndEnable(QWidget* widget, bool on) {
    widget->setVisible(on);
    widget->setEnabled(on);
}

} // namespace

void FormQn::DisplayInitialPage() {
    showAndEnable(c_.FrameStart, true);
    for (QWidget* w : {static_cast<QWidget*>(c_.Label6), static_cast<QWidget*>(c_.LabelInstruction1),
                       static_cast<QWidget*>(c_.LabelInstruction2),
                       static_cast<QWidget*>(c_.LabelInstruction3), static_cast<QWidget*>(c_.pictureStart)}) {
        w->hide();
    }
    for (QLabel* label : {c_.labelFirstPara, c_.labelSecondPara, c_.labelThirdPara}) {
        label->show();
    }
    c_.picProdList->hide();
    c_.LabelSuiteProd->hide();
}

void FormQn::showStartPage(StartPage page) {
    if (page == StartPage::HowToOrder) {
        c_.PictureHowToOrder->show();
    }
    showAndEnable(c_.FrameStart, true);
    const bool modulePage = page == StartPage::Module;
    for (QWidget* w : {static_cast<QWidget*>(c_.Label6), static_cast<QWidget*>(c_.LabelInstruction1),
                       static_cast<QWidget*>(c_.LabelInstruction2),
                       static_cast<QWidget*>(c_.LabelInstruction3), static_cast<QWidget*>(c_.pictureStart)}) {
        w->setVisible(modulePage);
    }
    for (QLabel* label : {c_.labelFirstPara, c_.labelSecondPara, c_.labelThirdPara}) {
        label->hide();
    }
    const bool productList = page == StartPage::ProductList;
    c_.picProdList->setVisible(productList);
    c_.LabelSuiteProd->setVisible(productList);
    if (page != StartPage::HowToOrder) {
        c_.PictureHowToOrder->hide();
    }
}

void FormQn::display_startFrame() {
    showAndEnable(c_.FrameStart, true);
    keepFocusInReach(c_.pictureStart->isVisible() ? static_cast<QWidget*>(c_.pictureStart)
                                                  : c_.TreeViewModules);
}
void FormQn::Hide_startFrame() {
    showAndEnable(c_.FrameStart, false);
}

void FormQn::Enable_ButtonNext() {
    showAndEnable(c_.ButtonNext, true);
    showAndEnable(c_.ButtonNextDisabled, false);
}

void FormQn::Disable_ButtonNext() {
    showAndEnable(c_.ButtonNextDisabled, true);
    showAndEnable(c_.ButtonNext, false);
}

void FormQn::Enable_ButtonQuit() {
    showAndEnable(c_.ButtonQuit, true);
    showAndEnable(c_.ButtonQuitDisabled, false);
}

void FormQn::Disable_ButtonQuit() {
    showAndEnable(c_.ButtonQuitDisabled, true);
    showAndEnable(c_.ButtonQuit, false);
}

void FormQn::ShowOptionButton() {
    for (QRadioButton* option : c_.Option) {
        option->show();
    }
}

void FormQn::HideOptionButton() {
    for (QRadioButton* option : c_.Option) {
        option->hide();
    }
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

void FormQn::clearOptionButton() {
    // An exclusive group keeps one button selected; none may be selected before an answer.
    c_.answerOptions->setExclusive(false);
    for (QRadioButton* option : c_.Option) {
        option->setChecked(false);
    }
    c_.answerOptions->setExclusive(true);
}

void FormQn::showQuestion(const Question& question) {
    const QString text = shownText(question.text);
    c_.ImageQn->setAccessibleDescription(
        question.picture ? AccessibleTexts::pictureQuestionDescription(question) : QString());
    if (question.picture) {
        const QSize visible(c_.FrameImageQN->width() - 2, c_.FrameImageQN->height() - c_.ImageQn->y() - 2);
        c_.ImageQn->clear(); // let go of the last picture before the next one is decoded
        const QPixmap picture = ImageFiles::loadOrPlaceholder(QStringLiteral("Images\\") + text, visible);
        c_.ImageQn->setPixmap(picture);
        c_.ImageQn->resize(picture.deviceIndependentSize().toSize() +
                           QSize(2, 2)); // the picture and its one-pixel border
        c_.FrameImageQN->show();
    }
    c_.LabelQn->setText(text);
    for (std::size_t i = 0; i < c_.Option.size(); ++i) {
        c_.Option[i]->setText(caption(question.options[i]));
    }
    if (!question.picture) {
        c_.FrameImageQN->hide();
    }
}

void FormQn::DisplayImage(std::int16_t position, const std::string& imageName) {
    if (position < 0 || static_cast<std::size_t>(position) >= c_.ImageQn1.size()) {
        return;
    }
    QLabel* mark = c_.ImageQn1[static_cast<std::size_t>(position)];
    mark->show();
    mark->setAccessibleName(AccessibleTexts::progressMarkName(position, imageName));
    mark->setPixmap(ImageFiles::loadOrPlaceholder(
        QStringLiteral("Images\\") + QString::fromStdString(imageName), mark->size()));
}

void FormQn::removeProgressMarkPicture(std::int16_t position) {
    QLabel* mark = c_.ImageQn1[static_cast<std::size_t>(position)];
    mark->clear();
    mark->setAccessibleName(QString());
    mark->repaint();
}

void FormQn::hideProgressMarks() {
    for (QLabel* mark : c_.ImageQn1) {
        mark->hide();
    }
}

void FormQn::setFrameEndVisible(bool visible) {
    c_.FrameEnd->setVisible(visible);
    if (visible) {
        keepFocusInReach(c_.LabelHere);
    }
}

void FormQn::enableFrameOptions() {
    c_.FrameOptions->setEnabled(true);
    // A run has begun: the keyboard starts at its answers, and Enter answers as Next does.
    if (focusWidget() != nullptr) {
        c_.Option[0]->setFocus(Qt::OtherFocusReason);
    }
}

Level FormQn::selectedLevel() const {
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
    return node != nullptr ? node->data(0, Qt::UserRole).toString().toStdString() : std::string();
}

void FormQn::setTreeViewModulesEnabled(bool enabled) {
    c_.TreeViewModules->setEnabled(enabled);
    // A disabled tree greys its pictures; the selected node keeps its big tick, so that the module
    // being played stays marked.
    if (keptPictureNode_ != nullptr) {
        keptPictureNode_->setIcon(0, nodeIcon(entryOf(keptPictureNode_), false));
        keptPictureNode_ = nullptr;
    }
    if (!enabled && c_.TreeViewModules->currentItem() != nullptr) {
        keptPictureNode_ = c_.TreeViewModules->currentItem();
        keptPictureNode_->setIcon(0, nodeIcon(entryOf(keptPictureNode_), true));
    }
}

void FormQn::setHintsText(std::string_view text) {
    c_.TextHints->setPlainText(shownText(std::string(text)));
}

void FormQn::setTimeText(const QString& shown) {
    c_.LabelTime->setText(shown);
    // The time always fits its box; a longer text (an untimed run's "No limit") gets a smaller font.
    QFont fitted = timeFont_;
    const QRect room = c_.LabelTime->contentsRect();
    const auto fits = [&](const QFont& font) {
        return room.contains(QFontMetrics(font).boundingRect(room, int(c_.LabelTime->alignment()), shown));
    };
    while (fitted.pointSizeF() > minimumTimePoints && !fits(fitted)) {
        fitted.setPointSizeF(fitted.pointSizeF() - 0.25);
    }
    c_.LabelTime->setFont(fitted);
}

void FormQn::startTick() {
    c_.Timer1->start(tickSchedule_->start());
}
void FormQn::stopTick() {
    tickSchedule_->stop();
    c_.Timer1->stop();
}

MessageResult FormQn::messageBox(const std::string& text, MessageButtons buttons) {
    return askThrough(messageHook_, this, shownText(text), buttons);
}
