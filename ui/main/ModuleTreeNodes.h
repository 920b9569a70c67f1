#pragma once

#include <QIcon>
#include <QPixmap>

#include <array>

class QTreeWidget;
class QTreeWidgetItem;
struct CatalogueEntry;

// The module tree's nodes, made from the catalogue: each node's caption, its key, a tooltip of its
// whole caption and hint, and its pictures from the tree's picture list (a tick, a question mark, a
// big tick).
class ModuleTreeNodes {
public:
    explicit ModuleTreeNodes(QTreeWidget& tree) : tree_(tree) {}

    // Reads the picture list: a step of the window's load, before the nodes are made.
    void loadPictures();
    // A node for each catalogue entry, under its parent; the groups open.
    void fill();
    // The nodes' pictures while the tree is enabled (`kept` null) or disabled: a disabled tree greys
    // them, but `kept`, the node being played, keeps its selected picture so that it stays marked.
    void showPictures(const QTreeWidgetItem* kept);

    static const CatalogueEntry& entryOf(const QTreeWidgetItem* node);

private:
    // A node's pictures: its own, and its selected one while selected; with keepSelected its selected
    // one throughout, kept while the tree is disabled.
    QIcon nodeIcon(const CatalogueEntry& entry, bool keepSelected) const;

    QTreeWidget& tree_;
    std::array<QPixmap, 3> imageList_; // the node pictures 1 to 3
};
