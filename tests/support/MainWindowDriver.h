#pragma once

// Drives the real main window as a user does: controls found by name, clicks sent to the window at
// the control's place inside the window's outline, tree nodes reached by opening their parents.

#include "FormQn.h"
#include "Module1.h"
#include "QuizGame.h"
#include "WindowShape.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QRegion>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

class MainWindowDriver {
public:
    explicit MainWindowDriver(FormQn& form) : form_(form) {}

    template <typename Widget = QWidget> Widget* control(const QString& name) const {
        return form_.findChild<Widget*>(name);
    }

    // The middle of the largest piece of `target` inside the window's outline; for an option or check
    // box, of its indicator. A hidden control gives its place, so the click reaches what lies there.
    QPoint clickPoint(const QWidget* target) const {
        QRect area(target->mapTo(&form_, QPoint(0, 0)), target->size());
        if (qobject_cast<const QAbstractButton*>(target) != nullptr) {
            area.setWidth(qMin(area.width(), area.height()));
        }
        QRect largest;
        for (const QRect& piece : roundedOutlineRegion(form_.width(), form_.height()).intersected(area)) {
            if (piece.width() * piece.height() > largest.width() * largest.height()) {
                largest = piece;
            }
        }
        return largest.center();
    }

    void clickAt(QPoint windowPos) const {
        QTest::mouseClick(form_.windowHandle(), Qt::LeftButton, {}, windowPos);
        QCoreApplication::processEvents();
    }
    void click(const QString& name) const { clickAt(clickPoint(control(name))); }
    void clickOption(int index) const { click(QStringLiteral("Option%1").arg(index + 1)); }

    QTreeWidgetItem* node(const QString& key) const {
        for (QTreeWidgetItemIterator it(control<QTreeWidget>(QStringLiteral("TreeViewModules")));
             *it != nullptr; ++it) {
            if ((*it)->data(0, Qt::UserRole).toString() == key) {
                return *it;
            }
        }
        return nullptr;
    }

    // Opens the node's parents, as clicks on their expand boxes would, and clicks the node's row.
    void clickNode(const QString& key) const {
        auto* tree = control<QTreeWidget>(QStringLiteral("TreeViewModules"));
        QTreeWidgetItem* item = node(key);
        for (QTreeWidgetItem* up = item->parent(); up != nullptr; up = up->parent()) {
            up->setExpanded(true);
        }
        tree->scrollToItem(item);
        clickAt(tree->viewport()->mapTo(&form_, tree->visualItemRect(item).center()));
    }

    // The option (0 to 3) holding the answer of the question on screen; -1 when its row has none.
    int rightOption() const {
        const QuizGame& game = form_.game();
        const auto* module = std::get_if<std::int16_t>(&game.moduleIndex);
        if (module == nullptr) {
            return -1;
        }
        const std::string& letter =
            Module1::questionBank().cell(*module, game.levelIndex, game.questionSlot, FieldAnswer);
        return letter.size() == 1 && letter[0] >= 'a' && letter[0] <= 'd' ? letter[0] - 'a' : -1;
    }

private:
    FormQn& form_;
};
