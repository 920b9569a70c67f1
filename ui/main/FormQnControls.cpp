#include "FormQnControls.h"

#include "AccessibleTexts.h"
#include "ClickableLabel.h"
#include "CompiledPicture.h"
#include "ControlKit.h"
#include "StackingOrder.h"
#include "Twips.h"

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

const QColor windowBack(0xF5, 0xF4, 0xEB);
const QColor startFrameBack(0xF4, 0xF5, 0xEB);
const QColor endFrameBack(0xF4, 0xF6, 0xEB);
const QColor stripBack(0xD8, 0xE0, 0xE3);
const QColor levelBack(0xEA, 0xED, 0xDC);
const QColor pageText(0x87, 0x67, 0x00);
const QColor linkText(0x00, 0x00, 0xC0);
const QColor breadcrumbText(0x33, 0x33, 0x66);
const QColor questionBack(0xFF, 0xFF, 0xFF);

constexpr int countdownTickMs = 1000;
constexpr int questionMargin = 10; // pixels

void buildStartFrame(FormQnControls& c, QWidget* window, StackingOrder& stack) {
    c.FrameStart = frame(window, "FrameStart", Twips::rect(3585, 2040, 8270, 6160), startFrameBack, true);
    stack.window(c.FrameStart);
    StackingOrder inside;
    QWidget* f = c.FrameStart;

    c.pictureStart = place<ClickableLabel>(f, "pictureStart", Twips::rect(3840, 3690, 1585, 375));
    c.pictureStart->setAutoFillBackground(true);
    c.pictureStart->setFocusPolicy(Qt::TabFocus);
    showPicture(c.pictureStart, compiledPicture(QStringLiteral(":/pictures/start.bmp"), QSize(104, 23)));
    c.pictureStart->hide();
    inside.window(c.pictureStart);

    c.picProdList = pictureBox(f, "picProdList", Twips::rect(30, 840, 8190, 4410),
                               QStringLiteral(":/pictures/prodlist.bmp"), QSize(548, 292));
    c.PictureHowToOrder = pictureBox(f, "PictureHowToOrder", Twips::rect(720, 360, 6975, 5535),
                                     QStringLiteral(":/pictures/howtoorder.bmp"), QSize(466, 364));
    inside.window(c.picProdList);
    inside.window(c.PictureHowToOrder);

    const QFont para = font("Georgia", 9.75, true);
    const QFont steps = font("Verdana", 11.25, true);
    c.LabelSuiteProd = textLabel(f, "LabelSuiteProd", Twips::rect(2280, 480, 3975, 495),
                                 "Our Product Suite:", para, Qt::AlignHCenter);
    c.LabelSuiteProd->hide();
    c.labelThirdPara =
        textLabel(f, "labelThirdPara", Twips::rect(600, 4080, 6255, 615),
                  "To start Quorvex, please select the module from the \"Select Module\" section on "
                  "the left hand side.",
                  para);
    c.Label6 = textLabel(f, "Label6", Twips::rect(2880, 1680, 3615, 495), "To start the game: ", steps);
    c.LabelInstruction1 = textLabel(f, "LabelInstruction1", Twips::rect(2400, 2280, 3495, 495),
                                    "      1. Select the Module", steps);
    c.LabelInstruction2 = textLabel(f, "LabelInstruction2", Twips::rect(2400, 3000, 4335, 495),
                                    "      2. Select the Difficulty level", steps);
    c.LabelInstruction3 =
        textLabel(f, "LabelInstruction3", Twips::rect(2400, 3720, 2055, 375), "      3. Now ", steps);
    c.labelFirstPara =
        textLabel(f, "labelFirstPara", Twips::rect(600, 1200, 6615, 855),
                  "Quorvex 4.0 is a MUST-HAVE tool to prepare for competitive exams including IIM-CAT, "
                  "CET, XLRI, GRE, GMAT, SAT and other exams.",
                  para);
    c.labelSecondPara = textLabel(
        f, "labelSecondPara", Twips::rect(600, 2280, 6495, 1575),
        "Competition is war. You need the best tools to win in this war. Quorvex brings to you the best "
        "tools across "
        "sections ranging from Verbal Reasoning to Math, Data Interpretation and Reasoning. Specific "
        "sections of "
        "Quorvex modules are also available for download on your cellphone as Wordvane and Numbrill.",
        para);
    for (QLabel* label : {c.LabelSuiteProd, c.labelThirdPara, c.Label6, c.LabelInstruction1,
                          c.LabelInstruction2, c.LabelInstruction3, c.labelFirstPara, c.labelSecondPara}) {
        setTextColour(label, pageText);
        inside.light(label);
    }
    for (QLabel* label : {c.Label6, c.LabelInstruction1, c.LabelInstruction2, c.LabelInstruction3}) {
        label->hide();
    }
    inside.apply();
}

void buildPictureAndEndFrames(FormQnControls& c, QWidget* window, StackingOrder& stack) {
    c.FrameImageQN = frame(window, "FrameImageQN", Twips::rect(3600, 2040, 8270, 4815), windowBack, false);
    c.FrameImageQN->hide();
    stack.window(c.FrameImageQN);
    c.ImageQn = place<QLabel>(c.FrameImageQN, "ImageQn", Twips::rect(0, 120, 9105, 5805));
    c.ImageQn->setFrameStyle(QFrame::Box | QFrame::Plain);
    c.ImageQn->setLineWidth(1);
    showPicture(c.ImageQn,
                compiledPicture(QStringLiteral(":/pictures/sample_question.jpg"), QSize(605, 385)));

    c.FrameEnd = frame(window, "FrameEnd", Twips::rect(3585, 2040, 8270, 6160), endFrameBack, true);
    setTextColour(c.FrameEnd, linkText);
    c.FrameEnd->hide();
    stack.window(c.FrameEnd);
    const QFont link = font("Verdana", 11.25, true);
    c.LabelHere = place<ClickableLabel>(c.FrameEnd, "LabelHere", Twips::rect(5160, 3000, 1335, 375));
    c.LabelHere->setText(QStringLiteral("Click here"));
    c.LabelHere->setFont(link);
    c.LabelHere->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextColour(c.LabelHere, linkText);
    c.LabelHere->setCursor(Qt::PointingHandCursor);
    c.LabelHere->setMouseTracking(true);
    c.LabelHere->setFocusPolicy(Qt::TabFocus);
    c.Label1 =
        textLabel(c.FrameEnd, "Label1", Twips::rect(2640, 3000, 2655, 375), "To continue playing, ", link);
    setTextColour(c.Label1, pageText);
    c.LabelHere->raise();
    // The two labels make one line, laid out for Verdana's widths; in a wider face the sentence would
    // run on under the link, so the link starts where the sentence and its space end.
    const int sentenceEnd = c.Label1->x() + c.Label1->fontMetrics().horizontalAdvance(c.Label1->text());
    if (sentenceEnd > c.LabelHere->x()) {
        c.LabelHere->move(sentenceEnd, c.LabelHere->y());
    }
}

void buildOptions(FormQnControls& c, QWidget* window, StackingOrder& stack) {
    c.FrameOptions = frame(window, "FrameOptions", Twips::rect(3620, 7140, 8220, 495), stripBack, false);
    c.FrameOptions->setEnabled(false);
    stack.window(c.FrameOptions);
    const std::array<QRect, 4> answerPlaces{
        Twips::rect(660, 120, 1815, 240), Twips::rect(2570, 120, 1695, 240),
        Twips::rect(4360, 120, 1695, 240), Twips::rect(6150, 120, 1935, 240)};
    c.answerOptions = new QButtonGroup(c.FrameOptions);
    for (std::size_t i = 0; i < c.Option.size(); ++i) {
        const QString name = QStringLiteral("Option%1").arg(i + 1);
        auto* option =
            place<WholeRow<QRadioButton>>(c.FrameOptions, name.toLatin1().constData(), answerPlaces[i]);
        option->setText(name);
        option->setFont(font("Verdana", 8.25));
        setBackground(option, stripBack);
        c.answerOptions->addButton(option, static_cast<int>(i));
        c.Option[i] = option;
    }
    // Option4 is listed first, so it lies on top where captions overlap.
    for (QRadioButton* option : c.Option) {
        option->raise();
    }

    c.levelOptions = new QButtonGroup(window);
    const QFont levelFont = font("Arial", 9.75);
    auto level = [&](const char* name, int top, const char* caption) {
        auto* option = place<WholeRow<QRadioButton>>(window, name, Twips::rect(120, top, 3135, 375));
        option->setText(QString::fromLatin1(caption));
        option->setFont(levelFont);
        setBackground(option, levelBack);
        option->setEnabled(false);
        c.levelOptions->addButton(option);
        stack.window(option);
        return option;
    };
    c.OptionComplex = level("OptionComplex", 4920, "Complex");
    c.OptionAverage = level("OptionAverage", 4620, "Medium");
    c.OptionSimple = level("OptionSimple", 4320, "Simple");
    c.OptionAverage->setChecked(true);
}

void buildQuestionFrame(FormQnControls& c, QWidget* window, StackingOrder& stack) {
    c.FrameQn = frame(window, "FrameQn", Twips::rect(3600, 2040, 8250, 4935), windowBack, true);
    stack.window(c.FrameQn);
    const QFont question = font("Verdana", 15.75);
    c.LabelQn1 =
        textLabel(c.FrameQn, "LabelQn1", Twips::rect(75, 240, 8100, 1935), "", question, Qt::AlignHCenter);
    c.LabelQn =
        textLabel(c.FrameQn, "LabelQn", Twips::rect(75, 2160, 8100, 2655), "", question, Qt::AlignHCenter);
    setBackground(c.LabelQn1, questionBack);
    setBackground(c.LabelQn, questionBack);
    // The text keeps clear of the panel's sides and bottom, as printed questions do.
    c.LabelQn->setContentsMargins(questionMargin, 0, questionMargin, questionMargin);
    c.LabelQn1->raise();
}

void buildTree(FormQnControls& c, QWidget* window, StackingOrder& stack) {
    c.TreeViewModules = place<QTreeWidget>(window, "TreeViewModules", Twips::rect(120, 1040, 3240, 2715));
    c.TreeViewModules->setFont(font("Arial", 9.75));
    c.TreeViewModules->setHeaderHidden(true);
    c.TreeViewModules->setColumnCount(1);
    c.TreeViewModules->setIconSize(QSize(16, 16));
    c.TreeViewModules->setSelectionMode(QAbstractItemView::SingleSelection);
    c.TreeViewModules->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Long captions scroll sideways rather than being cut short.
    c.TreeViewModules->setTextElideMode(Qt::ElideNone);
    c.TreeViewModules->header()->setStretchLastSection(false);
    c.TreeViewModules->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    stack.window(c.TreeViewModules);
}

// Tab reaches a hot spot, so that every action of the window has its key.
ClickableLabel* hotSpot(QWidget* window, const char* name, const QRect& geometry, StackingOrder& stack) {
    auto* spot = place<ClickableLabel>(window, name, geometry);
    spot->setFocusPolicy(Qt::TabFocus);
    stack.light(spot);
    return spot;
}

ClickableLabel* buttonImage(QWidget* window, const char* name, const QRect& geometry, const char* picture,
                            StackingOrder& stack) {
    auto* image = hotSpot(window, name, geometry, stack);
    showPicture(image, compiledPicture(QStringLiteral(":/pictures/") + QString::fromLatin1(picture),
                                       geometry.size()));
    return image;
}

void buildLabelsAndImages(FormQnControls& c, QWidget* window, StackingOrder& stack) {
    // Below the 22 rows the outline cuts away and clear of its rounded corner, over the boxes the
    // skin draws there, so the whole of each drawn box shows and takes the click.
    c.LabelMainClose = hotSpot(window, "LabelMainClose", Twips::rect(11640, 360, 240, 240), stack);
    c.LabelMainMinimize = hotSpot(window, "LabelMainMinimize", Twips::rect(11370, 360, 240, 240), stack);
    c.Label3 = hotSpot(window, "Label3", Twips::rect(8040, 8520, 1575, 255), stack);

    c.LabelBreadcrum2 = textLabel(window, "LabelBreadcrum2", Twips::rect(3600, 1080, 8175, 255),
                                  " Difficulty Level:", font("Arial", 9.75));
    c.LabelBreadcrum1 = textLabel(window, "LabelBreadcrum1", Twips::rect(3600, 795, 8175, 375),
                                  " You're at Module:", font("Arial", 9.75, true));
    for (QLabel* crumb : {c.LabelBreadcrum2, c.LabelBreadcrum1}) {
        setBackground(crumb, stripBack);
        setTextColour(crumb, breadcrumbText);
        stack.light(crumb);
    }

    for (std::size_t i = 0; i < c.ImageQn1.size(); ++i) {
        const QString name = QStringLiteral("ImageQn1(%1)").arg(i);
        const int left = 4560 + 480 * static_cast<int>(i);
        c.ImageQn1[i] = place<QLabel>(window, name.toLatin1().constData(), Twips::rect(left, 1635, 375, 375));
        c.ImageQn1[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        stack.light(c.ImageQn1[i]);
    }

    const QFont field = font("Verdana", 9.75, true);
    c.LabelScore =
        textLabel(window, "LabelScore", Twips::rect(8400, 1680, 735, 255), "", field, Qt::AlignRight);
    c.LabelTime = textLabel(window, "LabelTime", Twips::rect(10680, 1680, 855, 255), "", field);
    c.LabelTime->setWordWrap(false); // one line, its font fitted to the box (see setTimeText)
    for (QLabel* label : {c.LabelScore, c.LabelTime}) {
        setBackground(label, levelBack);
        stack.light(label);
    }

    c.LabelHighScores = hotSpot(window, "LabelHighScores", Twips::rect(6120, 8520, 1455, 255), stack);
    c.ButtonQuit = buttonImage(window, "ButtonQuit", Twips::rect(8490, 7790, 1740, 315), "quit.jpg", stack);
    c.ButtonQuitDisabled = buttonImage(window, "ButtonQuitDisabled", Twips::rect(9120, 7800, 690, 315),
                                       "quit_disabled.jpg", stack);
    c.ButtonSkip = buttonImage(window, "ButtonSkip", Twips::rect(6600, 7790, 1740, 315), "skip.jpg", stack);
    c.ButtonSkipDisabled = buttonImage(window, "ButtonSkipDisabled", Twips::rect(7080, 7800, 690, 315),
                                       "skip_disabled.jpg", stack);
    c.ButtonNext = buttonImage(window, "ButtonNext", Twips::rect(4710, 7790, 1740, 315), "next.jpg", stack);
    c.ButtonNextDisabled = buttonImage(window, "ButtonNextDisabled", Twips::rect(5280, 7800, 690, 315),
                                       "next_disabled.jpg", stack);
    c.ButtonExit = hotSpot(window, "ButtonExit", Twips::rect(9960, 8400, 1455, 375), stack);
    // The grey looks only show that their button cannot be used now.
    for (QWidget* look : {c.ButtonQuitDisabled, c.ButtonSkipDisabled, c.ButtonNextDisabled}) {
        look->setFocusPolicy(Qt::NoFocus);
    }
}

} // namespace

FormQnControls buildFormQnControls(QWidget* window) {
    FormQnControls c;
    StackingOrder stack;

    c.CheckTimeConstraint =
        place<WholeRow<QCheckBox>>(window, "CheckTimeConstraint", Twips::rect(120, 6240, 3255, 375));
    c.CheckTimeConstraint->setText(QStringLiteral("Time constraint"));
    c.CheckTimeConstraint->setChecked(true);
    c.CheckShowAnswer =
        place<WholeRow<QCheckBox>>(window, "CheckShowAnswer", Twips::rect(120, 6000, 3255, 255));
    c.CheckShowAnswer->setText(QStringLiteral("Show answer after every mistake"));
    for (QCheckBox* box : {c.CheckTimeConstraint, c.CheckShowAnswer}) {
        box->setFont(font("Arial", 9.75));
        setBackground(box, windowBack);
        stack.window(box);
    }

    buildStartFrame(c, window, stack);
    buildPictureAndEndFrames(c, window, stack);
    buildOptions(c, window, stack);

    c.TextHints = place<QPlainTextEdit>(window, "TextHints", Twips::rect(120, 7170, 3220, 1095));
    c.TextHints->setFrameShape(QFrame::NoFrame);
    c.TextHints->setReadOnly(true);
    c.TextHints->setFocusPolicy(Qt::NoFocus); // nothing to do there; a read-only box shows no caret
    c.TextHints->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    c.TextHints->setFont(font("Arial", 9.75));
    setBackground(c.TextHints, windowBack);
    c.TextHints->setPlainText(QStringLiteral("Please select the levels to start the game.\n"));
    stack.window(c.TextHints);

    c.Timer1 = new QTimer(window);
    c.Timer1->setObjectName(QStringLiteral("Timer1"));
    c.Timer1->setInterval(countdownTickMs);
    // A coarse timer may fire up to 5 % off its interval; each second of the minute lands on time.
    c.Timer1->setTimerType(Qt::PreciseTimer);

    buildQuestionFrame(c, window, stack);
    buildTree(c, window, stack);
    buildLabelsAndImages(c, window, stack);
    AccessibleTexts::nameControls(c);
    stack.apply();
    return c;
}
