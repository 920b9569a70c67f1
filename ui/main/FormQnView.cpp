// The window's side of GameView and its page and button routines: each only sets controls.
#include "FormQn.h"

#include "AccessibleTexts.h"
#include "AppTitle.h"
#include "ClickableLabel.h"
#include "ImageFiles.h"
#include "PlainMessageButtons.h"
#include "QuizGame.h"
#include "TickSchedule.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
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

// Room in a title bar beside its caption: a window manager's icon and buttons, and its margins.
constexpr int titleBarRoom = 160;

// Wide enough for a window manager to show the whole caption, with the text and the buttons in the
// middle of the box, as far from its left edge as from its right.
void widenAndBalance(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    auto* buttons = box.findChild<QDialogButtonBox*>();
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (grid == nullptr || buttons == nullptr || label == nullptr) {
        return;
    }
    QFont captionFont = box.font();
    captionFont.setBold(true);
    const int width = QFontMetrics(captionFont).horizontalAdvance(box.windowTitle()) + titleBarRoom;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
    buttons->setCenterButtons(true);
    // The text keeps its lines aligned on the left, as a block in the middle.
    label->setSizePolicy(QSizePolicy::Maximum, label->sizePolicy().verticalPolicy());
    const int labelIndex = grid->indexOf(label);
    int row = 0;
    int column = 0;
    int rowSpan = 0;
    int columnSpan = 0;
    grid->getItemPosition(labelIndex, &row, &column, &rowSpan, &columnSpan);
    grid->removeWidget(label);
    // Centred between stretches rather than by the grid's alignment: the box takes its height from
    // the label's lines at the width the row gives it, which only a box layout hands on as the
    // width the label gets, so that a wrapped text keeps all its lines.
    auto* centred = new QHBoxLayout;
    centred->addStretch();
    centred->addWidget(label);
    centred->addStretch();
    grid->addLayout(centred, row, 0, rowSpan, grid->columnCount());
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

void FormQn::display(const DisplayedQuestion& question) {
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
    if (position < 0 || static_cast<std::size_t>(position) >= c_.ImageQn1.size()) {
        return;
    }
    QLabel* mark = c_.ImageQn1[static_cast<std::size_t>(position)];
    mark->clear();
    mark->setAccessibleName(QString());
    mark->repaint();
}

void FormQn::hideProgressMarks01() {
    c_.ImageQn1[0]->hide();
    c_.ImageQn1[1]->hide();
}

bool FormQn::isAnswerOptionSelected() const {
    return c_.answerOptions->checkedButton() != nullptr;
}

void FormQn::setButtonNextEnabled(bool enabled) {
    c_.ButtonNext->setEnabled(enabled);
}
void FormQn::setFrameEndVisible(bool visible) {
    c_.FrameEnd->setVisible(visible);
    if (visible) {
        keepFocusInReach(c_.LabelHere);
        setTimeText(c_.LabelTime->text().toStdString()); // the run is over: the time box has its say
    }
}
void FormQn::setFrameImageQNVisible(bool visible) {
    c_.FrameImageQN->setVisible(visible);
}
void FormQn::setLabelQnVisible(bool visible) {
    c_.LabelQn->setVisible(visible);
}
void FormQn::enableFrameOptions() {
    c_.FrameOptions->setEnabled(true);
    // A run has begun: the keyboard starts at its answers, and Enter answers as Next does.
    if (focusWidget() != nullptr) {
        c_.Option[0]->setFocus(Qt::OtherFocusReason);
    }
}
void FormQn::enablePictureStart() {
    c_.pictureStart->setEnabled(true);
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
void FormQn::setHintsText(const std::string& text) {
    c_.TextHints->setPlainText(shownText(text));
}
void FormQn::setScoreText(const std::string& text) {
    c_.LabelScore->setText(QString::fromStdString(text));
}
void FormQn::setTimeText(const std::string& text) {
    // Between runs the field tells what the next run gets: with the time box unticked, no limit.
    const bool untimedNext = !runOnScreen() && !timeConstraint();
    const QString shown = QString::fromStdString(untimedNext ? QuizGame::noTimeLimitText : text);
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
    const QString shown = shownText(text);
    return messageHook_ ? messageHook_(shown, buttons) : showMessageBox(shown, buttons);
}

MessageResult FormQn::showMessageBox(const QString& text, MessageButtons buttons) {
    QMessageBox::StandardButtons standard = QMessageBox::Ok;
    if (buttons == MessageButtons::YesNo) {
        standard = QMessageBox::Yes | QMessageBox::No;
    } else if (buttons == MessageButtons::OkCancel) {
        standard = QMessageBox::Ok | QMessageBox::Cancel;
    }
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(AppTitle), text, QMessageBox::NoButton, this);
    setPlainStandardButtons(box, standard);
    box.setTextFormat(Qt::PlainText);
    widenAndBalance(box);
    switch (box.exec()) {
    case QMessageBox::Ok:
        return MessageResult::Ok;
    case QMessageBox::Yes:
        return MessageResult::Yes;
    case QMessageBox::No:
        return MessageResult::No;
    case QMessageBox::Cancel:
        return MessageResult::Cancel;
    default:
        break;
    }
    // Closing a question box without a button is a refusal.
    if (buttons == MessageButtons::YesNo) {
        return MessageResult::No;
    }
    return buttons == MessageButtons::OkCancel ? MessageResult::Cancel : MessageResult::Ok;
}
