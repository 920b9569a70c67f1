// A reference beside the floor: a window of the main window's size holding the same kinds of standard
// controls in the same fonts (the module tree filled and opened, the hint box, the check boxes and
// level and answer buttons, headings and texts), and no picture. Its peak resident memory once shown
// is what the main window's controls cost before any picture of the game is read.
#include "BenchApplication.h"
#include "FormQnControls.h"
#include "FormQnLayout.h"
#include "LayoutQt.h"
#include "Level.h"
#include "ModuleCatalogue.h"
#include "TextConversion.h"

#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTreeWidget>

#include <array>

namespace {

// Its own small copy of the ui library's font helper: linking that library would load the print
// library too and add its pages to the very figure this window measures.
QFont fontOf(const ControlKit::FontUse& use) {
    QFont f(QString::fromLatin1(use.family));
    f.setPointSizeF(use.points);
    f.setBold(use.bold);
    return f;
}

template <typename Control>
Control* place(QWidget* window, const QString& caption, const QRect& geometry,
               const ControlKit::FontUse& use) {
    auto* control = new Control(caption, window);
    control->setGeometry(geometry);
    control->setFont(fontOf(use));
    return control;
}

// A control of the strip of answers, in window coordinates.
QRect inOptionsStrip(const Layout::Control& control) {
    return LayoutQt::rect(control).translated(LayoutQt::rect(Layout::FormQn::FrameOptions).topLeft());
}

} // namespace

int main(int argc, char* argv[]) {
    BenchApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(LayoutQt::size(Layout::FormQn::window));

    namespace L = Layout::FormQn;
    auto* tree = new QTreeWidget(&window);
    tree->setGeometry(LayoutQt::rect(L::TreeViewModules));
    tree->setFont(fontOf(FormQnFonts::text));
    tree->setHeaderHidden(true);
    QHash<QString, QTreeWidgetItem*> nodes;
    for (const CatalogueEntry& entry : moduleCatalogue()) {
        auto* node = entry.parent.empty() ? new QTreeWidgetItem(tree)
                                          : new QTreeWidgetItem(nodes.value(toQString(entry.parent)));
        node->setText(0, toQString(entry.caption));
        nodes.insert(toQString(entry.key), node);
    }
    tree->expandAll();

    auto* hints = new QPlainTextEdit(QStringLiteral("Please select the levels to start the game."), &window);
    hints->setGeometry(LayoutQt::rect(L::TextHints));
    hints->setFont(fontOf(FormQnFonts::text));
    place<QCheckBox>(&window, QStringLiteral("Show answer after every mistake"),
                     LayoutQt::rect(L::CheckShowAnswer), FormQnFonts::text);
    place<QCheckBox>(&window, QStringLiteral("Time constraint"), LayoutQt::rect(L::CheckTimeConstraint),
                     FormQnFonts::text);
    const std::array levels{L::OptionSimple, L::OptionAverage, L::OptionComplex};
    for (std::size_t i = 0; i < levels.size(); ++i) {
        place<QRadioButton>(&window, toQString(levelName(static_cast<Level>(i))), LayoutQt::rect(levels[i]),
                            FormQnFonts::text);
    }
    for (std::size_t i = 0; i < L::Option.size(); ++i) {
        place<QRadioButton>(&window, QStringLiteral("Option %1").arg(i + 1), inOptionsStrip(L::Option[i]),
                            FormQnFonts::option);
    }
    auto* question = place<QLabel>(&window, QStringLiteral("What is 3096 * 2087?"), {240, 260, 540, 60},
                                   FormQnFonts::question);
    question->setWordWrap(true);
    auto* welcome = place<QLabel>(
        &window, QStringLiteral("Competition is war. You need the best tools to win in this war."),
        {260, 330, 500, 40}, FormQnFonts::paragraph);
    welcome->setWordWrap(true);
    place<QLabel>(&window, QStringLiteral(" You're at Module:"), LayoutQt::rect(L::LabelBreadcrum1),
                  FormQnFonts::textBold);
    place<QLabel>(&window, QStringLiteral("Click here"), {480, 380, 100, 25}, FormQnFonts::steps);
    place<QLabel>(&window, QStringLiteral("01 : 00"), LayoutQt::rect(L::LabelTime), FormQnFonts::field);

    window.show();
    if (app.waitUntilShown(&window) < 0) {
        failBenchmark("the window was not shown");
    }
    reportFigure("controls_peak_rss_mib", BenchClock::peakResidentMiB());
    return 0;
}
