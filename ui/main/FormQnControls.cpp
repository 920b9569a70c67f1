/*
 * Builds the main window's controls in one pass and returns them as a FormQnControls for the
 * window to keep. Each step places its widgets by their entries in the Layout::FormQn table and
 * registers each with one StackingOrder, as window or light. That order is applied once, at the
 * very end, after AccessibleTexts has named the controls. The countdown timer is created and given
 * its interval here, but it is not started. The check boxes and the level options get their first
 * checked states before the window connects any handler to them, so no handler runs for these
 * defaults.
 */
#include "FormQnControls.h"

#include "AccessibleTexts.h"
#include "ClickableLabel.h"
#include "CompiledPicture.h"
#include "ControlKit.h"
#include "FormQnLayout.h"
#include "HowToOrderPage.h"
#include "LayoutQt.h"
#include "Level.h"
#include "ModulePage.h"
#include "ProductListPage.h"
#include "Question.h"
#include "StackingOrder.h"
#include "StartPages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>

namespace {

using namespace ControlKit;
namespace L = Layout::FormQn;

const QColor windowBack = LayoutQt::colour(Palette::paper);
const QColor startFrameBack = LayoutQt::colour(Palette::startFrame);
const QColor endFrameBack = LayoutQt::colour(Palette::endFrame);
const QColor stripBack = LayoutQt::colour(Palette::strip);
const QColor levelBack = LayoutQt::colour(Palette::panel);
const QColor pageText = LayoutQt::colour(Palette::gold);
const QColor linkText = LayoutQt::colour(Palette::link);
const QColor breadcrumbText = LayoutQt::colour(Palette::slate);
const QColor questionBack = LayoutQt::colour(Palette::white);

constexpr int countdownTickMs = 1000;
constexpr int questionMargin = 10; // pixels

// StartPages creates the start controls inside its own pages, so the three picture fields only
// copy pointers to them; the window then reaches them through c like any other control.
void buildStartFrame(FormQnControls& c, QWidget* window, StackingOrder& stack) {
    c.FrameStart = frame(window, L::FrameStart, startFrameBack, true);
    stack.window(c.FrameStart);
    c.startPages = new StartPages(c.FrameStart);
    c.pictureStart = c.startPages->modulePage().pictureStart();
    c.picProdList = c.startPages->productListPage().picProdList();
    c.PictureHowToOrder = c.startPages->howToOrderPage().PictureHowToOrder();
}

void buildPictureAndEndFrames(FormQnControls& c, QWidget* window, StackingOrder& stack) {
    // The picture frame and the end frame are built hidden; only the start frame and the question
    // frame are visible when the window first shows.
    c.FrameImageQN = frame(window, L::FrameImageQN, windowBack, false);
    c.FrameImageQN->hide();
    stack.window(c.FrameImageQN);
    c.ImageQn = place<QLabel>(c.FrameImageQN, L::ImageQn);
    c.ImageQn->setFrameStyle(QFrame::Box | QFrame::Plain);
    c.ImageQn->setLineWidth(1);
    // The sample picture is made at 605 by 385 pixels, whatever size the ImageQn entry in the
    // layout gives.
    showPicture(c.ImageQn,
                compiledPicture(QStringLiteral(":/pictures/sample_question.jpg"), QSize(605, 385)));

    c.FrameEnd = frame(window, L::FrameEnd, endFrameBack, true);
    setTextColour(c.FrameEnd, linkText);
    c.FrameEnd->hide();
    stack.window(c.FrameEnd);
    const QFont link = font(FormQnFonts::steps);
    c.LabelHere = place<ClickableLabel>(c.FrameEnd, L::LabelHere);
    c.LabelHere->setText(QStringLiteral("Click here"));
    c.LabelHere->setFont(link);
    c.LabelHere->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextColour(c.LabelHere, linkText);
    c.LabelHere->setCursor(Qt::PointingHandCursor);
    // Mouse tracking makes the link get move events without a button held, which the window's
    // LabelHere_MouseMove handler relies on.
    c.LabelHere->setMouseTracking(true);
    // TabFocus lets the keyboard reach the link with Tab, while a mouse click on it does not take
    // the focus.
    c.LabelHere->setFocusPolicy(Qt::TabFocus);
    c.Label1 = textLabel(c.FrameEnd, L::Label1, "To continue playing, ", link);
    setTextColour(c.Label1, pageText);
    // Raised above Label1, so the link stays clickable wherever the two labels overlap.
    c.LabelHere->raise();
    // The two labels make one line, laid out for Verdana's widths; in a wider face the sentence would
    // run on under the link, so the link starts where the sentence and its space end.
    const int sentenceEnd = c.Label1->x() + c.Label1->fontMetrics().horizontalAdvance(c.Label1->text());
    // For example, if Label1 sits at x 20 and its text advances 150 pixels, the sentence ends at
    // 170. A link laid out at 160 moves to 170, while a link laid out at 180 stays where it is.
    if (sentenceEnd > c.LabelHere->x()) {
        c.LabelHere->move(sentenceEnd, c.LabelHere->y());
    }
}

void buildOptions(FormQnControls& c, QWidget* window, StackingOrder& stack) {
    c.FrameOptions = frame(window, L::FrameOptions, stripBack, false);
    // The answer strip starts disabled, so no answer can be chosen before a question is on screen.
    c.FrameOptions->setEnabled(false);
    stack.window(c.FrameOptions);
    c.answerOptions = new QButtonGroup(c.FrameOptions);
    const QFont letterFont = font(FormQnFonts::letter);
    for (std::size_t i = 0; i < c.LabelOptionLetter.size(); ++i) {
        auto* letter = place<QLabel>(c.FrameOptions, L::LabelOptionLetter[i]);
        // Each letter comes from optionLetter for its index. The radio buttons join the group with
        // that same index as their id, and the window's Option1 to Option4 handlers pass it on as
        // answers 0 to 3.
        letter->setText(QString(QLatin1Char(optionLetter(static_cast<int>(i)))));
        letter->setFont(letterFont);
        letter->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        letter->hide(); // shown with the options
        c.LabelOptionLetter[i] = letter;
    }
    for (std::size_t i = 0; i < c.Option.size(); ++i) {
        auto* option = place<WholeRow<QRadioButton>>(c.FrameOptions, L::Option[i]);
        option->setText(option->objectName());
        option->setFont(font(FormQnFonts::option));
        setBackground(option, stripBack);
        c.answerOptions->addButton(option, static_cast<int>(i));
        c.Option[i] = option;
    }
    // Option4 is listed first, so it lies on top where captions overlap.
    for (QRadioButton* option : c.Option) {
        option->raise();
    }

    // The level group is exclusive, so checking one level unchecks the others. The window reacts
    // to that through each option's toggled signal, not through the group.
    c.levelOptions = new QButtonGroup(window);
    const QFont levelFont = font(FormQnFonts::text);
    auto level = [&](const Layout::Control& control, Level choice) {
        auto* option = place<WholeRow<QRadioButton>>(window, control);
        const std::string_view caption = levelName(choice);
        option->setText(QString::fromLatin1(caption.data(), static_cast<qsizetype>(caption.size())));
        option->setFont(levelFont);
        setBackground(option, levelBack);
        // All three levels start disabled, like the answer strip.
        option->setEnabled(false);
        c.levelOptions->addButton(option);
        stack.window(option);
        return option;
    };
    c.OptionComplex = level(L::OptionComplex, Level::Complex);
    // The options are created Complex first and Simple last. Medium is checked, which matches the
    // Medium breadcrumb the window's load step writes.
    c.OptionAverage = level(L::OptionAverage, Level::Medium);
    c.OptionSimple = level(L::OptionSimple, Level::Simple);
    c.OptionAverage->setChecked(true);
}

void buildQuestionFrame(FormQnControls& c, QWidget* window, StackingOrder& stack) {
    c.FrameQn = frame(window, L::FrameQn, windowBack, true);
    stack.window(c.FrameQn);
    const QFont question = font(FormQnFonts::question);
    c.LabelQn1 = textLabel(c.FrameQn, L::LabelQn1, "", question, Qt::AlignHCenter);
    // LabelQn1 and LabelQn share the question font and the white background. LabelQn1 is raised,
    // so it lies over LabelQn wherever the two overlap.
    c.LabelQn = textLabel(c.FrameQn, L::LabelQn, "", question, Qt::AlignHCenter);
    setBackground(c.LabelQn1, questionBack);
    setBackground(c.LabelQn, questionBack);
    // The text keeps clear of the panel's sides and bottom, as printed questions do.
    c.LabelQn->setContentsMargins(questionMargin, 0, questionMargin, questionMargin);
    c.LabelQn1->raise();
}

void buildTree(FormQnControls& c, QWidget* window, StackingOrder& stack) {
    c.TreeViewModules = place<QTreeWidget>(window, L::TreeViewModules);
    c.TreeViewModules->setFont(font(FormQnFonts::text));
    c.TreeViewModules->setHeaderHidden(true);
    c.TreeViewModules->setColumnCount(1);
    c.TreeViewModules->setIconSize(QSize(16, 16));
    c.TreeViewModules->setSelectionMode(QAbstractItemView::SingleSelection);
    c.TreeViewModules->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Long captions scroll sideways rather than being cut short.
    c.TreeViewModules->setTextElideMode(Qt::ElideNone);
    // The single column sizes to its widest caption instead of stretching, so a long caption
    // widens the column and brings up the sideways scroll bar.
    c.TreeViewModules->header()->setStretchLastSection(false);
    c.TreeViewModules->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    stack.window(c.TreeViewModules);
}

// Tab reaches a hot spot, so that every action of the window has its key.
ClickableLabel* hotSpot(QWidget* window, const Layout::Control& control, StackingOrder& stack) {
    auto* spot = place<ClickableLabel>(window, control);
    spot->setFocusPolicy(Qt::TabFocus);
    stack.light(spot);
    return spot;
}

// Each button picture is compiled at the exact size of its control's layout rectangle, so the
// image fills the hot spot without being scaled again.
ClickableLabel* buttonImage(QWidget* window, const Layout::Control& control, const char* picture,
                            StackingOrder& stack) {
    auto* image = hotSpot(window, control, stack);
    showPicture(image, compiledPicture(QStringLiteral(":/pictures/") + QString::fromLatin1(picture),
                                       LayoutQt::rect(control).size()));
    return image;
}

void buildLabelsAndImages(FormQnControls& c, QWidget* window, StackingOrder& stack) {
    c.LabelMainClose = hotSpot(window, L::LabelMainClose, stack);
    c.LabelMainMinimize = hotSpot(window, L::LabelMainMinimize, stack);
    c.Label3 = hotSpot(window, L::Label3, stack);

    // These texts are only placeholders; the window rewrites both breadcrumbs during its load
    // step.
    c.LabelBreadcrum2 = textLabel(window, L::LabelBreadcrum2, " Difficulty Level:", font(FormQnFonts::text));
    c.LabelBreadcrum1 =
        textLabel(window, L::LabelBreadcrum1, " You're at Module:", font(FormQnFonts::textBold));
    for (QLabel* crumb : {c.LabelBreadcrum2, c.LabelBreadcrum1}) {
        setBackground(crumb, stripBack);
        setTextColour(crumb, breadcrumbText);
        stack.light(crumb);
    }

    // The two ImageQn1 pictures are placed here with no image; the window hides both during its
    // load step.
    for (std::size_t i = 0; i < c.ImageQn1.size(); ++i) {
        c.ImageQn1[i] = place<QLabel>(window, L::ImageQn1[i]);
        c.ImageQn1[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        stack.light(c.ImageQn1[i]);
    }

    const QFont field = font(FormQnFonts::field);
    c.LabelScore = textLabel(window, L::LabelScore, "", field, Qt::AlignRight);
    c.LabelTime = textLabel(window, L::LabelTime, "", field);
    c.LabelTime->setWordWrap(false); // one line, its font fitted to the box (see setTimeText)
    for (QLabel* label : {c.LabelScore, c.LabelTime}) {
        setBackground(label, levelBack);
        stack.light(label);
    }

    c.LabelHighScores = hotSpot(window, L::LabelHighScores, stack);
    c.ButtonQuit = buttonImage(window, L::ButtonQuit, "quit.jpg", stack);
    // Each of Quit, Skip and Next is a pair of hot spots, one with the usable picture and one with
    // the grey one, each at its own layout entry.
    c.ButtonQuitDisabled = buttonImage(window, L::ButtonQuitDisabled, "quit_disabled.jpg", stack);
    c.ButtonSkip = buttonImage(window, L::ButtonSkip, "skip.jpg", stack);
    c.ButtonSkipDisabled = buttonImage(window, L::ButtonSkipDisabled, "skip_disabled.jpg", stack);
    c.ButtonNext = buttonImage(window, L::ButtonNext, "next.jpg", stack);
    c.ButtonNextDisabled = buttonImage(window, L::ButtonNextDisabled, "next_disabled.jpg", stack);
    c.ButtonExit = hotSpot(window, L::ButtonExit, stack);
    // The grey looks only show that their button cannot be used now.
    for (QWidget* look : {c.ButtonQuitDisabled, c.ButtonSkipDisabled, c.ButtonNextDisabled}) {
        look->setFocusPolicy(Qt::NoFocus);
    }
}

} // namespace

FormQnControls buildFormQnControls(QWidget* window) {
    FormQnControls c;
    StackingOrder stack;

    c.CheckTimeConstraint = place<WholeRow<QCheckBox>>(window, L::CheckTimeConstraint);
    c.CheckTimeConstraint->setText(QStringLiteral("Time constraint"));
    // Time constraint starts checked and Show answer starts unchecked. The game reads both boxes
    // only when it needs them.
    c.CheckTimeConstraint->setChecked(true);
    c.CheckShowAnswer = place<WholeRow<QCheckBox>>(window, L::CheckShowAnswer);
    c.CheckShowAnswer->setText(QStringLiteral("Show answer after every mistake"));
    for (QCheckBox* box : {c.CheckTimeConstraint, c.CheckShowAnswer}) {
        box->setFont(font(FormQnFonts::text));
        setBackground(box, windowBack);
        stack.window(box);
    }

    buildStartFrame(c, window, stack);
    buildPictureAndEndFrames(c, window, stack);
    buildOptions(c, window, stack);

    c.TextHints = place<QPlainTextEdit>(window, L::TextHints);
    c.TextHints->setFrameShape(QFrame::NoFrame);
    c.TextHints->setReadOnly(true);
    c.TextHints->setFocusPolicy(Qt::NoFocus); // nothing to do there; a read-only box shows no caret
    // The scroll bar always shows, so the hint text keeps the same width whether or not it
    // overflows.
    c.TextHints->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    c.TextHints->setFont(font(FormQnFonts::text));
    setBackground(c.TextHints, windowBack);
    c.TextHints->setPlainText(QStringLiteral("Please select the levels to start the game.\n"));
    stack.window(c.TextHints);

    c.Timer1 = new QTimer(window);
    c.Timer1->setObjectName(QStringLiteral("Timer1"));
    // The 1000 ms interval is the base that the window's TickSchedule is built from. Each tick
    // then restarts the timer with the schedule's next delay, so later intervals come from the
    // schedule, not from this value.
    c.Timer1->setInterval(countdownTickMs);
    // A coarse timer may fire up to 5 % off its interval; each second of the minute lands on time.
    c.Timer1->setTimerType(Qt::PreciseTimer);

    // The question frame, the tree and the hot spots are built after the timer and the hint box,
    // so their registrations come later in the stacking order.
    buildQuestionFrame(c, window, stack);
    buildTree(c, window, stack);
    buildLabelsAndImages(c, window, stack);
    AccessibleTexts::nameControls(c);
    // apply runs last, once every control built above has been registered.
    stack.apply();
    return c;
}
