/*
 * Builds the read-only help dialog: one rich text, made of a style block and a body, shown in a
 * frameless browser above a Close button. The style is filled from the palette and the body from
 * the app title. helpText builds that text without a window, so the string the window shows can be
 * read on its own.
 */
#include "FormHelp.h"

#include "AppTitle.h"
#include "ControlKit.h"
#include "LayoutQt.h"
#include "StartEndLayout.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// A global const, set once at static initialisation. The dialog and the browser both use this
// colour, so the text sits on one unbroken background.
const QColor paper = LayoutQt::colour(Palette::paper);

// Headings in the start pages' gold (%1), tables headed in the breadcrumbs' blue (%2) on their grey
// strip (%3).
const char* const helpStyle = R"(
<style>
  p.title { color: %1; font-family: Georgia; font-size: 14pt; font-weight: bold; margin-bottom: 6px; }
  p.head { color: %1; font-family: Georgia; font-size: 11pt; font-weight: bold; margin-top: 14px;
           margin-bottom: 4px; }
  p, li, td, th { color: #222222; }
  th { color: %2; background-color: %3; text-align: left; padding: 3px 8px; }
  td { padding: 3px 8px; }
  .key { color: %2; font-weight: bold; }
</style>)";

// The body. Its only placeholder, %1, is the app title, which helpText fills in. The points table
// and the key list are fixed text here, so they have to be kept in step with the scoring and key
// handling by hand.
const char* const helpHtml = R"(
<p class="title">How to play</p>
<p>%1 trains you for competitive exams with short runs of questions: two questions in one
minute, at the level you choose.</p>

<p class="head">Modules and levels</p>
<p>Pick a module in <b>Select Module</b> on the left: Maths, Data Interpretation, Reasoning and
Verbal hold the practice modules. The module's page then shows the <b>Start</b> button.</p>
<p>Before you start, choose the level under <b>Select Difficulty Level</b>. Choosing a module
selects Medium; Visual Series is played at Medium only. Each level has questions of its own and
scores them with its own points:</p>
<table cellspacing="0">
  <tr><th>Level</th><th>Right answer</th><th>Wrong answer</th></tr>
  <tr><td>Simple</td><td>+10</td><td>&minus;5</td></tr>
  <tr><td>Medium</td><td>+10</td><td>&minus;7</td></tr>
  <tr><td>Complex</td><td>+20</td><td>&minus;10</td></tr>
</table>
<p>A skipped question scores nothing.</p>

<p class="head">A run</p>
<p>A run has two questions and one minute for both; <b>Time Left</b> counts it down. When the
minute is over, the run ends: a box gives its score, which counts in High Scores as it stood, and
the score field goes back to 0.</p>
<ul>
  <li>Choose one of the four options below the question, then click <b>Next question</b> to
  answer.</li>
  <li><b>Skip question</b> leaves the question unanswered; it counts as not attempted.</li>
  <li><b>Quit module</b> abandons the run; it is not scored.</li>
</ul>
<p><b>Your Answer</b> shows a mark for each question: right, wrong or not attempted. After the
second question you see your score and the right, wrong and not attempted counts; click
<b>Click here</b> to play again.</p>

<p class="head">Options</p>
<ul>
  <li><b>Show answer after every mistake</b>: after a wrong answer, a box names the right
  option.</li>
  <li><b>Time constraint</b>: untick it to play without the minute (Time Left shows
  &ldquo;No limit&rdquo;). The box counts from the next run you start.</li>
</ul>

<p class="head">Keyboard</p>
<table cellspacing="0">
  <tr><th>Key</th><th>What it does</th></tr>
  <tr><td class="key">1 to 4, A to D</td><td>choose an option</td></tr>
  <tr><td class="key">Enter</td><td>Next question: answer with the chosen option</td></tr>
  <tr><td class="key">S</td><td>Skip question</td></tr>
  <tr><td class="key">Esc</td><td>Quit module</td></tr>
  <tr><td class="key">Arrow keys</td><td>move through the module tree; each module shows its page</td></tr>
  <tr><td class="key">Enter</td><td>on a module's page: start the run; after a run: play again</td></tr>
  <tr><td class="key">Tab, Shift+Tab</td><td>move to the next or the previous control, buttons
  included</td></tr>
  <tr><td class="key">Space</td><td>press the button that has the focus (Enter too)</td></tr>
  <tr><td class="key">F1</td><td>this help</td></tr>
</table>
<p>The keys of a run work while a question is shown; Skip and Quit ask first, as their buttons
do.</p>

<p class="head">Flash cards and the poster</p>
<p><b>FlashCards</b>, under Verbal, opens a window of word cards: guess the meaning, then turn the
card to check it. <b>Print Poster</b>, under Maths, opens a poster of inverses, percentages,
squares, cubes and shortcuts to view and print. Select the entry and click <b>Start</b>.</p>

<p class="head">High scores</p>
<p><b>High Scores</b> lists your best run for each module and level you have played, with its
right, wrong and skipped answers, the number of runs and the day of the best one. They are kept
from one session to the next; <b>Clear</b> removes them. Runs you quit do not count.</p>
)";

} // namespace

FormHelp::FormHelp(QWidget* parent) : CentredOnOwner(parent) {
    setObjectName(QStringLiteral("FormHelp"));
    setWindowTitle(QString::fromLatin1(AppTitle) + QStringLiteral(" Help"));
    ControlKit::setBackground(this, paper);
    // resize, not setFixedSize, so the window can still be resized while the layout stretches the
    // text with it.
    resize(LayoutQt::size(Layout::FormHelp::window));

    text_ = new QTextBrowser(this);
    text_->setObjectName(QStringLiteral("TextHelp"));
    // No frame, so the text blends into the paper background set on the dialog.
    text_->setFrameShape(QFrame::NoFrame);
    text_->setFont(ControlKit::font("Arial", 10));
    ControlKit::setBackground(text_, paper);
    // With link opening off, a clicked anchor does not replace the help with another document.
    text_->setOpenLinks(false);
    // setHtml reads the style block first, so the title, head and key classes apply to the body
    // that follows.
    text_->setHtml(helpText());
    text_->setAccessibleName(QStringLiteral("How to play"));

    // The Close button emits rejected, and reject hides the dialog rather than destroying it, so
    // the owner can show the same instance again.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("ButtonsHelp"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Text on top and buttons below; the browser takes the spare height and scrolls when the text
    // is longer than the window.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(buttons);
}

QString FormHelp::helpText() {
    // One arg call with three values fills %1, %2 and %3 in a single pass, so a substituted colour
    // can never be mistaken for a later marker. Each colour is given as its #rrggbb name.
    const QString style = QString::fromUtf8(helpStyle).arg(LayoutQt::colour(Palette::gold).name(),
                                                           LayoutQt::colour(Palette::slate).name(),
                                                           LayoutQt::colour(Palette::strip).name());
    // The style comes before the body, so its rules are in place when the paragraphs and tables
    // are laid out.
    return style + QString::fromUtf8(helpHtml).arg(QString::fromUtf8(AppTitle));
}
