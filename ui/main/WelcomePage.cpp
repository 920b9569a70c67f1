/*
 * Fills the welcome page with three gold paragraphs and a hidden progress link, then stacks them
 * so that the link, added as a control, lies above the texts. showProgressLink later shows or
 * hides the link.
 */
#include "WelcomePage.h"

#include "ClickableLabel.h"
#include "ControlKit.h"
#include "FormQnControls.h"
#include "FormQnLayout.h"

WelcomePage::WelcomePage(QWidget* pages) : StartPage(pages, Layout::FormQn::WelcomePage) {
    namespace L = Layout::FormQn;
    const QFont para = ControlKit::font(FormQnFonts::paragraph);
    // Each text's place comes from its layout control, not from the order of these calls. That
    // order decides only the stacking: where the paragraphs overlap, the third one, added first,
    // lies on top.
    addText(L::labelThirdPara,
            "To start Quorvex, please select the module from the \"Select Module\" section on the left hand "
            "side.",
            para);
    addText(L::labelFirstPara,
            "Quorvex 4.0 is a MUST-HAVE tool to prepare for competitive exams including IIM-CAT, CET, XLRI, "
            "GRE, GMAT, SAT and other exams.",
            para);
    addText(L::labelSecondPara,
            "Competition is war. You need the best tools to win in this war. Quorvex brings to you the best "
            "tools across sections ranging from Verbal Reasoning to Math, Data Interpretation and Reasoning. "
            "Specific sections of Quorvex modules are also available for download on your cellphone as "
            "Wordvane and Numbrill.",
            para);

    LabelProgress_ = ControlKit::place<ClickableLabel>(this, L::LabelProgress);
    LabelProgress_->setTextFormat(Qt::PlainText);
    LabelProgress_->setText(QStringLiteral("Progress…"));
    LabelProgress_->setFont(para);
    LabelProgress_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ControlKit::setTextColour(LabelProgress_, LayoutQt::colour(Palette::link));
    LabelProgress_->setCursor(Qt::PointingHandCursor);
    // Tab reaches the link, but a click does not give it the keyboard's focus.
    LabelProgress_->setFocusPolicy(Qt::TabFocus);
    LabelProgress_->setAccessibleName(QStringLiteral("Progress: answers, accuracy and speed by module"));
    // Hidden until showProgressLink(true).
    LabelProgress_->hide();
    addControl(LabelProgress_);
    // Called after the last addition, so the link ends above all three texts.
    stackControls();
}

void WelcomePage::showProgressLink(bool shown) {
    // Only the link's visibility changes; its text and place stay as built.
    LabelProgress_->setVisible(shown);
}
