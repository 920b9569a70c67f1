#pragma once

#include "DeckText.h"

#include <QDialog>

// What an import will add and what it refuses, line by line, before anything is kept: the player
// adds every card listed or none of them.
class DeckImportDialog : public QDialog {
    Q_OBJECT

public:
    DeckImportDialog(const DeckText::Import& import, const QString& fileName, QWidget* parent);

    // The list as shown: each card to add and each refused line with why, by line number; a long
    // list ends with how many more lines there are.
    static QString listing(const DeckText::Import& import);

    // Lines listed at most, so that a file of a million bad lines stays quick to show.
    static constexpr std::size_t listedLines = 500;
};
