#pragma once

#include "FormQn.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

// The node of the main window's module tree whose key is `key` ("m0", "Test"), or nullptr. The window
// tests and the benchmark find nodes through this one function.
inline QTreeWidgetItem* treeNode(const FormQn& form, const QString& key) {
    const auto* tree = form.findChild<QTreeWidget*>(QStringLiteral("TreeViewModules"));
    if (tree == nullptr) {
        return nullptr;
    }
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it != nullptr; ++it) {
        if ((*it)->data(0, Qt::UserRole).toString() == key) {
            return *it;
        }
    }
    return nullptr;
}
