/*
 * Builds the module tree from the catalogue and keeps its node pictures in step with the tree's
 * state. loadPictures must run before fill, since fill's icons index the picture list. Each node
 * stores its catalogue key, which entryOf reads back to find the entry again when showPictures
 * redraws the icons.
 */
#include "ModuleTreeNodes.h"

#include "ImageFiles.h"
#include "ModuleCatalogue.h"
#include "TextConversion.h"

#include <cassert>

#include <QHash>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

// Pictures are forced to 16 by 16 logical pixels whatever size the files hold.
constexpr int imageListSize = 16;
// These names go through ImageFiles::resolve: "IMAGES\\tick.gif" becomes "IMAGES/tick.gif", the
// "images/" prefix is dropped without regard to case, leaving "tick.gif" in the Images folder.
const std::array<const char*, 3> imageListFiles{"IMAGES\\tick.gif", "IMAGES\\question.gif",
                                                "IMAGES\\bigtick.gif"};

// A node's whole caption, which the tree's width may cut, and the first sentence of its hint.
QString nodeToolTip(const QString& caption, std::string_view hint) {
    QString sentence = toQString(hint);
    // For a hint "Ten questions. Timed." the ". " is at 13, so it is cut to 14 characters, "Ten
    // questions."; a hint with no ". " is kept whole.
    const qsizetype end = sentence.indexOf(QStringLiteral(". "));
    if (end >= 0) {
        sentence.truncate(end + 1);
    }
    // Both parts are escaped so that a caption or hint holding "<" or "&" shows as text, not
    // markup.
    QString tip = QStringLiteral("<p><b>") + caption.toHtmlEscaped() + QStringLiteral("</b>");
    if (!sentence.isEmpty()) {
        tip += QStringLiteral("<br/>") + sentence.toHtmlEscaped();
    }
    return tip + QStringLiteral("</p>");
}

} // namespace

void ModuleTreeNodes::loadPictures() {
    // A missing or unreadable file gets a placeholder, so each of the three slots always holds a
    // picture.
    for (std::size_t i = 0; i < imageList_.size(); ++i) {
        const QSize size(imageListSize, imageListSize);
        QPixmap picture = ImageFiles::loadOrPlaceholder(QString::fromLatin1(imageListFiles[i]), size);
        if (picture.deviceIndependentSize().toSize() != size) {
            // The scale keeps the picture's pixel ratio: at ratio 2 it becomes 32 by 32 device
            // pixels, still 16 by 16 logical.
            const qreal ratio = picture.devicePixelRatio();
            picture = picture.scaled(size * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            picture.setDevicePixelRatio(ratio);
        }
        imageList_[i] = picture;
    }
}

// Parents are looked up by key among the nodes made so far, so the catalogue must list each parent
// before its children.
void ModuleTreeNodes::fill() {
    QHash<QString, QTreeWidgetItem*> nodes;
    for (const CatalogueEntry& entry : moduleCatalogue()) {
        QTreeWidgetItem* node = nullptr;
        if (entry.parent.empty()) {
            node = new QTreeWidgetItem(&tree_);
        } else {
            QTreeWidgetItem* parentNode = nodes.value(toQString(entry.parent));
            assert(parentNode != nullptr && "the catalogue lists a parent before its children");
            node = new QTreeWidgetItem(parentNode);
        }
        const QString key = toQString(entry.key);
        node->setText(0, toQString(entry.caption));
        // The key, not the caption, identifies the node later: entryOf reads it back from this
        // role.
        node->setData(0, Qt::UserRole, key);
        node->setIcon(0, nodeIcon(entry, false));
        node->setToolTip(0, nodeToolTip(node->text(0), entry.hint));
        nodes.insert(key, node);
    }
    // The groups open, so that the modules show from the start.
    tree_.expandAll();
}

void ModuleTreeNodes::showPictures(const QTreeWidgetItem* kept) {
    // Each node is passed over, groups and modules alike, and only `kept` gets the kept-selected
    // icon.
    for (QTreeWidgetItemIterator it(&tree_); *it != nullptr; ++it) {
        (*it)->setIcon(0, nodeIcon(entryOf(*it), *it == kept));
    }
}

const CatalogueEntry& ModuleTreeNodes::entryOf(const QTreeWidgetItem* node) {
    // The key stored by fill finds the entry; a node not made by fill would fail the assertion.
    const CatalogueEntry* entry = findCatalogueEntry(node->data(0, Qt::UserRole).toString().toStdString());
    assert(entry != nullptr && "every node of the tree comes from the catalogue");
    return *entry;
}

QIcon ModuleTreeNodes::nodeIcon(const CatalogueEntry& entry, bool keepSelected) const {
    // Catalogue picture numbers start at 1: number 2 takes imageList_[1], the question mark.
    const auto picture = [this](std::int16_t number) {
        assert(number >= 1 && static_cast<std::size_t>(number) <= imageList_.size());
        return imageList_[static_cast<std::size_t>(number - 1)];
    };
    QIcon icon;
    if (keepSelected) {
        icon.addPixmap(picture(entry.selectedPicture), QIcon::Normal);
        // Giving the disabled mode the selected picture stops a disabled tree from greying the
        // node being played.
        icon.addPixmap(picture(entry.selectedPicture), QIcon::Disabled);
    } else {
        icon.addPixmap(picture(entry.normalPicture), QIcon::Normal);
        icon.addPixmap(picture(entry.selectedPicture), QIcon::Selected);
    }
    return icon;
}
