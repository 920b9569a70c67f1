#pragma once

#include "FormQn.h"

#include <QTreeWidget>

// The node of the main window's module tree whose key is `key` ("m0", "m11"), or nullptr.
inline QTreeWidgetItem* moduleNode(const FormQn& form, const QString& key) {
    auto* tree = form.findChild<QTreeWidget*>(QStringLiteral("TreeViewModules"));
    if (tree == nullptr) {
        return nullptr;
    }
    for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it) {
        if ((*it)->data(0, Qt::UserRole).toString() == key) {
            return *it;
        }
    }
    return nullptr;
}
