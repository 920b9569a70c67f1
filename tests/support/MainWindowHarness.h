#pragma once

// The main window as the program makes it, over parts of the test's own, driven as a user drives it:
// controls found by name, clicks sent to the window at the control's place inside the window's
// outline, tree nodes reached by opening their parents. The one harness of the window tests.

#include "FormQn.h"
#include "MainWindowTestParts.h"
#include "QuizGame.h"
#include "ScriptedRandom.h"
#include "TreeNodes.h"
#include "WindowShape.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QRegion>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <utility>
#include <vector>

class MainWindowHarness : public MainWindowTestParts {
public:
    // Over a scripted random source: {0.1, 0.9} asks slot 0 first, {0.9, 0.1} slot 1 first.
    explicit MainWindowHarness(std::vector<float> fractions = {0.1f, 0.9f})
        : random(std::move(fractions)), form(over(random)) {}
    // Over a random source of the test's own.
    explicit MainWindowHarness(RandomSource& ownRandom) : random({0.0f}), form(over(ownRandom)) {}
    MainWindowHarness(const MainWindowHarness&) = delete;
    MainWindowHarness& operator=(const MainWindowHarness&) = delete;

    template <typename Widget = QWidget> Widget* control(const QString& name) const {
        auto* widget = form.findChild<Widget*>(name);
        if (widget == nullptr) {
            qWarning("no control %s", qPrintable(name));
        }
        return widget;
    }

    // The middle of the largest piece of `target` inside the window's outline; for an option or check
    // box, of its indicator. A hidden control gives its place, so the click reaches what lies there.
    QPoint clickPoint(const QWidget* target) const {
        QRect area(target->mapTo(&form, QPoint(0, 0)), target->size());
        if (qobject_cast<const QAbstractButton*>(target) != nullptr) {
            area.setWidth(qMin(area.width(), area.height()));
        }
        QRect largest;
        for (const QRect& piece : roundedOutlineRegion(form.width(), form.height()).intersected(area)) {
            if (piece.width() * piece.height() > largest.width() * largest.height()) {
                largest = piece;
            }
        }
        return largest.center();
    }

    void clickAt(QPoint windowPos) const {
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, windowPos);
        QCoreApplication::processEvents();
    }
    void click(const QWidget* target) const { clickAt(clickPoint(target)); }
    void click(const QString& name) const { click(control(name)); }
    void clickOption(int index) const { click(QStringLiteral("Option%1").arg(index + 1)); }

    QTreeWidgetItem* node(const QString& key) const {
        QTreeWidgetItem* found = treeNode(form, key);
        if (found == nullptr) {
            qWarning("no node %s", qPrintable(key));
        }
        return found;
    }

    // Opens the node's parents, as clicks on their expand boxes would, and clicks the node's row.
    void clickNode(const QString& key) const {
        auto* tree = control<QTreeWidget>(QStringLiteral("TreeViewModules"));
        QTreeWidgetItem* item = node(key);
        for (QTreeWidgetItem* up = item->parent(); up != nullptr; up = up->parent()) {
            up->setExpanded(true);
        }
        tree->scrollToItem(item);
        clickAt(tree->viewport()->mapTo(&form, tree->visualItemRect(item).center()));
    }

    // The option (0 to 3) holding the answer of the question on screen; -1 when it has none.
    int rightOption() {
        const Question* question = form.game().state().current();
        return question != nullptr ? question->key : -1;
    }
    int wrongOption() { return (rightOption() + 1) % 4; }
    // One of Option1 to Option4 is selected on screen.
    bool anyOptionSelected() const {
        for (int i = 1; i <= 4; ++i) {
            if (control<QAbstractButton>(QStringLiteral("Option%1").arg(i))->isChecked()) {
                return true;
            }
        }
        return false;
    }

    QuizGame& game() { return form.game(); }
    const RunState& state() { return form.game().state(); }
    bool ticking() const { return control<QTimer>(QStringLiteral("Timer1"))->isActive(); }
    QString text(const QString& labelName) const { return control<QLabel>(labelName)->text(); }

    ScriptedRandom random;
    FormQn form;
};
