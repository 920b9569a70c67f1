/*
 * Builds a module's page: the clickable start picture, the steps to start, and a run-length
 * chooser hidden until a node that plays runs asks for it.
 */
#include "ModulePage.h"

#include "ClickableLabel.h"
#include "CompiledPicture.h"
#include "ControlKit.h"
#include "FormQnControls.h"
#include "FormQnLayout.h"
#include "RunLengthChooser.h"

ModulePage::ModulePage(QWidget* pages) : StartPage(pages, Layout::FormQn::ModulePage) {
    namespace L = Layout::FormQn;
    // Tab focus lets the start picture be reached from the keyboard, and it joins the page's
    // controls before the texts.
    pictureStart_ = ControlKit::place<ClickableLabel>(this, L::pictureStart);
    pictureStart_->setAutoFillBackground(true);
    pictureStart_->setFocusPolicy(Qt::TabFocus);
    ControlKit::showPicture(pictureStart_,
                            compiledPicture(QStringLiteral(":/pictures/start.bmp"), QSize(104, 23)));
    addControl(pictureStart_);

    const QFont steps = ControlKit::font(FormQnFonts::steps);
    addText(L::Label6, "To start the game: ", steps);
    addText(L::LabelInstruction1, "      1. Select the Module", steps);
    addText(L::LabelInstruction2, "      2. Select the Difficulty level", steps);
    addText(L::LabelInstruction3, "      3. Now ", steps);
    runLengthChooser_ = new RunLengthChooser(this);
    // The chooser is added like any control, and setUpFor alone decides whether it shows.
    runLengthChooser_->hide(); // until a node that plays runs sets the page up
    addControl(runLengthChooser_);
    stackControls();
}

// Only the node and the chooser's visibility change here, so calling it again for a different node
// simply replaces the kept node.
void ModulePage::setUpFor(QTreeWidgetItem* node, bool playsRuns) {
    node_ = node;
    runLengthChooser_->setVisible(playsRuns);
}
