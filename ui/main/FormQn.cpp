#include "FormQn.h"

#include "AppTitle.h"
#include "ClickableLabel.h"
#include "CompiledPicture.h"
#include "FormQnLayout.h"
#include "LayoutQt.h"
#include "ModuleCatalogue.h"
#include "ModulePage.h"
#include "ModuleTreeNodes.h"
#include "Outline.h"
#include "QuizGame.h"
#include "RunLengthChooser.h"
#include "RunPanel.h"
#include "RunReview.h"
#include "StartPages.h"
#include "TextConversion.h"
#include "TickSchedule.h"
#include "WelcomePage.h"
#include "WindowShape.h"

#include <cassert>

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeWidget>

namespace {

const QColor windowBack = LayoutQt::colour(Palette::paper);
const QColor questionTextColour(0x00, 0x00, 0x00);

} // namespace

FormQn::FormQn(const MainWindowParts& parts, QWidget* parent)
    : SkinnedWindow(parent), bank_(parts.bank), records_(parts.records), sideWindows_(parts.sideWindows) {
    assert(sideWindows_.flashCards && sideWindows_.poster &&
           "the program gives the way to both side windows");
    setObjectName(QStringLiteral("FormQn"));
    setWindowTitle(QString::fromLatin1(AppTitle));
    setFixedSize(LayoutQt::size(Layout::FormQn::window));
    QPalette background = palette();
    background.setColor(QPalette::Window, windowBack);
    setPalette(background);
    setAutoFillBackground(true);
    // The skin is drawn in at most 256 colours, so a palette holds it exactly in a byte a pixel
    // rather than the four of a pixmap: it is held for the whole run, and painting from it costs
    // a fraction of a millisecond more.
    QImage skin = readCompiledImage(QStringLiteral(":/pictures/skin.bmp"));
    if (skin.devicePixelRatio() == 1) {
        skin.convertTo(QImage::Format_Indexed8); // the larger skin is read with its palette already
    }
    setSkin(std::move(skin));
    setCaptionBar(Outline::cutTop, Outline::captionBottom);

    c_ = buildFormQnControls(this);
    tickSchedule_ = std::make_unique<TickSchedule>(std::chrono::milliseconds(c_.Timer1->interval()));
    runPanel_ = std::make_unique<RunPanel>(c_);
    review_ = new RunReview(this, c_.FrameEnd);
    treeNodes_ = std::make_unique<ModuleTreeNodes>(*c_.TreeViewModules);
    game_ = std::make_unique<QuizGame>(*this, bank_, parts.random, records_);
    connect(&c_.startPages->modulePage().runLengthChooser(), &RunLengthChooser::lengthChosen, this,
            [this](int length) { game_->setQuestionsPerRun(length); });
    connectHandlers();
    Form_Initialize();
}

FormQn::~FormQn() = default;

void FormQn::Form_Initialize() {
    // The first use of the tree loads the window; its nodes name pictures the load step reads.
    Form_Load();
    treeNodes_->fill();
}

void FormQn::Form_Load() {
    SetWindowShape(this, roundedOutline);
    c_.ImageQn1[0]->hide();
    c_.ImageQn1[1]->hide();
    game_->Form_Load();
    treeNodes_->loadPictures();
    c_.startPages->DisplayInitialPage();
    display_startFrame();
    game_->InitTimer();
    runPanel_->HideOptionButton();
    runPanel_->Disable_ButtonNext();
    c_.LabelBreadcrum1->setText(QStringLiteral("Module: ") + QString::fromLatin1(AppTitle));
    c_.LabelBreadcrum2->setText(levelBreadcrumb(Level::Medium));
}

void FormQn::connectHandlers() {
    connect(c_.pictureStart, &ClickableLabel::clicked, this, &FormQn::pictureStart_Click);
    connect(c_.ButtonNext, &ClickableLabel::clicked, this, &FormQn::ButtonNext_Click);
    connect(c_.ButtonSkip, &ClickableLabel::clicked, this, &FormQn::ButtonSkip_Click);
    connect(c_.ButtonQuit, &ClickableLabel::clicked, this, &FormQn::ButtonQuit_Click);
    connect(c_.ButtonExit, &ClickableLabel::clicked, this, &FormQn::ButtonExit_Click);
    connect(c_.LabelMainClose, &ClickableLabel::clicked, this, &FormQn::LabelMainClose_Click);
    connect(c_.LabelMainMinimize, &ClickableLabel::clicked, this, &FormQn::LabelMainMinimize_Click);
    connect(c_.LabelHere, &ClickableLabel::clicked, this, &FormQn::LabelHere_Click);
    connect(c_.LabelHere, &ClickableLabel::mouseMoved, this, &FormQn::LabelHere_MouseMove);
    connect(review_, &RunReview::retryRequested, this, &FormQn::LabelRetry_Click);
    connect(c_.Label3, &ClickableLabel::clicked, this, &FormQn::Label3_Click);
    connect(c_.LabelHighScores, &ClickableLabel::clicked, this, &FormQn::LabelHighScores_Click);
    connect(c_.startPages->welcomePage().LabelProgress(), &ClickableLabel::clicked, this,
            &FormQn::LabelProgress_Click);

    // A level option's handler runs whenever it becomes selected, by the user or by code.
    auto onSelected = [this](QRadioButton* option, void (FormQn::*handler)()) {
        connect(option, &QRadioButton::toggled, this, [this, handler](bool selected) {
            if (selected) {
                (this->*handler)();
            }
        });
    };
    onSelected(c_.OptionSimple, &FormQn::OptionSimple_Click);
    onSelected(c_.OptionAverage, &FormQn::OptionAverage_Click);
    onSelected(c_.OptionComplex, &FormQn::OptionComplex_Click);

    connect(c_.Option[0], &QRadioButton::clicked, this, &FormQn::Option1_Click);
    connect(c_.Option[1], &QRadioButton::clicked, this, &FormQn::Option2_Click);
    connect(c_.Option[2], &QRadioButton::clicked, this, &FormQn::Option3_Click);
    connect(c_.Option[3], &QRadioButton::clicked, this, &FormQn::Option4_Click);
    connect(c_.CheckShowAnswer, &QCheckBox::clicked, this, &FormQn::CheckShowAnswer_Click);
    connect(c_.CheckTimeConstraint, &QCheckBox::clicked, this, &FormQn::CheckTimeConstraint_Click);
    connect(c_.Timer1, &QTimer::timeout, this, &FormQn::countdownTick);
    connectKeyboard();
    orderTabs();
}

void FormQn::TreeViewModules_NodeClick(QTreeWidgetItem* node) {
    if (node == nullptr) {
        return;
    }
    if (c_.TreeViewModules->currentItem() != node || !node->isSelected()) {
        // The node is being clicked already: its selection raises no second click.
        const QSignalBlocker quiet(c_.TreeViewModules);
        c_.TreeViewModules->setCurrentItem(node);
    }
    const CatalogueEntry& entry = ModuleTreeNodes::entryOf(node);
    switch (entry.kind) {
    case NodeKind::Welcome:
        c_.startPages->DisplayInitialPage();
        c_.startPages->welcomePage().showProgressLink(entry.parent.empty()); // the tree's root
        break;
    case NodeKind::ProductList:
        c_.startPages->showPage(StartPages::Page::ProductList);
        break;
    case NodeKind::HowToOrder:
        c_.startPages->showPage(StartPages::Page::HowToOrder);
        break;
    case NodeKind::Quiz:
    case NodeKind::Test:
    case NodeKind::FlashCards:
    case NodeKind::Poster:
        c_.startPages->modulePage().setUpFor(node,
                                             entry.kind == NodeKind::Quiz || entry.kind == NodeKind::Test);
        c_.startPages->showPage(StartPages::Page::Module);
        runPanel_->clearOptionButton();
        runPanel_->Disable_ButtonQuit();
        game_->getModule();
        setHintsText(entry.hint);
        if (entry.mediumOnly) {
            disableDiffoptionbutton();
        } else {
            enableDiffoptionbutton();
        }
        c_.OptionAverage->setChecked(true);
        c_.pictureStart->setEnabled(true);
        const QString parentCaption = node->parent() != nullptr ? node->parent()->text(0) : QString();
        c_.LabelBreadcrum1->setText(QStringLiteral("Module: ") + parentCaption + QStringLiteral(" > ") +
                                    node->text(0));
        game_->setScoreValues();
        game_->InitTimer(); // the module's time, before Start
        break;
    }
    if (!hasModulePage(entry.kind)) {
        setHintsText(entry.hint);
    }
    // A module node has just selected Medium; any other node leaves the level the user chose, and the
    // breadcrumb keeps naming it.
    c_.LabelBreadcrum2->setText(opensSideWindow(entry.kind) ? QString() : levelBreadcrumb(selectedLevel()));
}

void FormQn::pictureStart_Click() {
    // Start plays the node whose module page shows, wherever the tree's current node has gone since.
    QTreeWidgetItem* pageNode = c_.startPages->modulePage().node();
    if (pageNode != nullptr && c_.TreeViewModules->currentItem() != pageNode) {
        const QSignalBlocker quiet(c_.TreeViewModules);
        c_.TreeViewModules->setCurrentItem(pageNode);
    }
    const QTreeWidgetItem* node = c_.TreeViewModules->currentItem();
    if (node == nullptr) {
        return;
    }
    switch (ModuleTreeNodes::entryOf(node).kind) {
    case NodeKind::FlashCards:
        sideWindows_.flashCards(records(), this);
        break;
    case NodeKind::Poster:
        sideWindows_.poster();
        break;
    case NodeKind::Quiz:
    case NodeKind::Test:
        game_->startRun();
        break;
    case NodeKind::Welcome:
    case NodeKind::ProductList:
    case NodeKind::HowToOrder:
        break; // their pages have no start control
    }
}

void FormQn::ButtonNext_Click() {
    game_->submitAnswer();
}
void FormQn::ButtonSkip_Click() {
    game_->skipQuestion();
}
void FormQn::ButtonQuit_Click() {
    game_->quitRun();
}
void FormQn::LabelHere_Click() {
    const bool fromLink = c_.LabelHere->hasFocus();
    game_->newGame();
    // From the link the keyboard goes on to the start control of the page it led back to.
    if (fromLink && c_.pictureStart->isVisible()) {
        c_.pictureStart->setFocus(Qt::OtherFocusReason);
    }
}
void FormQn::LabelRetry_Click() {
    game_->startRetry();
}
void FormQn::Timer1_Timer() {
    game_->Timer1_Timer();
}

void FormQn::countdownTick() {
    // Armed before the tick runs, as the tick may stop the timer (the time-up box).
    c_.Timer1->start(tickSchedule_->tick());
    Timer1_Timer();
}

void FormQn::Option1_Click() {
    game_->chooseAnswer(0);
}
void FormQn::Option2_Click() {
    game_->chooseAnswer(1);
}
void FormQn::Option3_Click() {
    game_->chooseAnswer(2);
}
void FormQn::Option4_Click() {
    game_->chooseAnswer(3);
}

void FormQn::OptionAverage_Click() {
    game_->setScoreValues();
    QPalette palette = c_.LabelQn->palette();
    palette.setColor(QPalette::WindowText, questionTextColour);
    c_.LabelQn->setPalette(palette);
    game_->InitTimer();
    c_.LabelBreadcrum2->setText(levelBreadcrumb(Level::Medium));
}

void FormQn::OptionSimple_Click() {
    levelSelected(Level::Simple);
}
void FormQn::OptionComplex_Click() {
    levelSelected(Level::Complex);
}

void FormQn::levelSelected(Level level) {
    game_->setScoreValues();
    game_->InitTimer();
    c_.LabelBreadcrum2->setText(levelBreadcrumb(level));
}

QString FormQn::levelBreadcrumb(Level level) {
    return QStringLiteral(" Difficulty Level: ") + toQString(levelName(level));
}

// The game reads the boxes when it needs them: the show-answer box after each wrong answer, the time
// box when a run starts. Outside a run the time field follows the time box at once.
void FormQn::CheckShowAnswer_Click() {}
void FormQn::CheckTimeConstraint_Click() {
    runPanel_->drawTime(game_->state());
    drawNextRun(game_->state());
}

bool FormQn::showAnswerAfterMistake() const {
    return c_.CheckShowAnswer->isChecked();
}
bool FormQn::timeConstraint() const {
    return c_.CheckTimeConstraint->isChecked();
}
