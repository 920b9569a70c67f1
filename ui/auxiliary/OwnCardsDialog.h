#pragma once

#include <QDialog>

#include <functional>

class CardDeck;
class QLabel;
class QListWidget;
class QPushButton;

// The player's own cards, listed, each edited or deleted on its own (a deletion is asked first), and
// the deck exported to and imported from tab-separated text. An import shows first what it adds and
// what it refuses, then adds all of it or nothing.
class OwnCardsDialog : public QDialog {
    Q_OBJECT

public:
    // Asks for the file to import from (`saving` false) or to export to; an empty text when the
    // player cancels. The program asks through Qt's file dialogs; tests answer with a path.
    using FileChooser = std::function<QString(QWidget* parent, bool saving)>;
    static FileChooser fileDialogs();

    OwnCardsDialog(CardDeck& deck, FileChooser chooseFile, QWidget* parent);

signals:
    // Cards were added, edited or deleted.
    void deckChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ButtonEdit_Click();
    void ButtonDelete_Click();
    void ButtonImport_Click();
    void ButtonExport_Click();

    void refresh();
    void changed(const QString& status);
    std::int64_t selectedId() const;
    void message(const QString& text, bool question, std::function<void()> onYes = {});

    CardDeck& deck_;
    FileChooser chooseFile_;
    QListWidget* ListCards = nullptr;
    QPushButton* ButtonEdit = nullptr;
    QPushButton* ButtonDelete = nullptr;
    QLabel* LabelStatus = nullptr;
};
