#pragma once

#include <QWidget>

// The flash-card window: an opening page and a card page whose picture turns between two faces.
class FormFlashCard : public QWidget {
    Q_OBJECT

public:
    // Creates the window if none is open, otherwise brings the open one to the front.
    static void Open();

private:
    FormFlashCard();
};
