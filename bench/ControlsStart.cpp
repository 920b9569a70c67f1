// A reference beside the floor: a window of the main window's size holding the same kinds of standard
// controls in the same fonts (the module tree filled and opened, the hint box, the check boxes and
// level and answer buttons, headings and texts), and no picture. Its peak resident memory once shown
// is what the main window's controls cost before any picture of the game is read.
#include "BenchApplication.h"
#include "FormQnLayout.h"
#include "LayoutQt.h"
#include "Level.h"
#include "ModuleCatalogue.h"

#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTreeWidget>

namespace {

// Its own small copies of the ui library's helpers: linking that library would load the print library
// too and add its pages to the very figure this window measures.
QString text(std::string_view view) {
    return QString::fromUtf8(view.data(), static_cast<qsizetype>(view.size()));
}

QFont font(const char* family, double points, bool bold = false) {
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

template <typename Control>
Control* place(QWidget* window, const QString& caption, const QRect& geometry, const QFont& font) {
    auto* control = new Control(caption, window);
    control->setGeometry(geometry);
    control->setFont(font);
    return control;
}

} // namespace

int main(int argc, char* argv[]) {
    BenchApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(LayoutQt::size(Layout::FormQn::window));

    auto* tree = new QTreeWidget(&window);
    tree->setGeometry(8, 69, 216, 181);
    tree->setFont(font("Arial", 9.75));
    tree->setHeaderHidden(true);
    QHash<QString, QTreeWidgetItem*> nodes;
    for (const CatalogueEntry& entry : moduleCatalogue()) {
        auto* node = entry.parent.empty() ? new QTreeWidgetItem(tree)
                                          : new QTreeWidgetItem(nodes.value(text(entry.parent)));
        node->setText(0, text(entry.caption));
        nodes.insert(text(entry.key), node);
    }
    tree->expandAll();

    auto* hints = new QPlainTextEdit(QStringLiteral("Please select the levels to start the game."), &window);
    hints->setGeometry(8, 478, 215, 73);
    hints->setFont(font("Arial", 9.75));
    place<QCheckBox>(&window, QStringLiteral("Show answer after every mistake"), {8, 400, 217, 17},
                     font("Arial", 9.75));
    place<QCheckBox>(&window, QStringLiteral("Time constraint"), {8, 416, 217, 25}, font("Arial", 9.75));
    for (int i = 0; i < 3; ++i) {
        place<QRadioButton>(&window, text(levelName(static_cast<Level>(i))), {8, 270 + 20 * i, 209, 25},
                            font("Arial", 9.75));
    }
    for (int i = 0; i < 4; ++i) {
        place<QRadioButton>(&window, QStringLiteral("Option %1").arg(i + 1), {260 + 130 * i, 500, 120, 25},
                            font("Verdana", 8.25));
    }
    auto* question = place<QLabel>(&window, QStringLiteral("What is 3096 * 2087?"), {240, 260, 540, 60},
                                   font("Verdana", 15.75));
    question->setWordWrap(true);
    auto* welcome = place<QLabel>(
        &window, QStringLiteral("Competition is war. You need the best tools to win in this war."),
        {260, 330, 500, 40}, font("Georgia", 9.75, true));
    welcome->setWordWrap(true);
    place<QLabel>(&window, QStringLiteral(" You're at Module:"), {240, 40, 300, 18},
                  font("Arial", 9.75, true));
    place<QLabel>(&window, QStringLiteral("Click here"), {480, 380, 100, 25}, font("Verdana", 11.25, true));
    place<QLabel>(&window, QStringLiteral("01 : 00"), {700, 84, 80, 20}, font("Verdana", 9.75, true));

    window.show();
    if (app.waitUntilShown(&window) < 0) {
        failBenchmark("the window was not shown");
    }
    reportFigure("controls_peak_rss_mib", BenchClock::peakResidentMiB());
    return 0;
}
