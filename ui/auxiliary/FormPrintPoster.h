#pragma once

#include <QWidget>

// The poster window: a first screen with the poster's functions and a view screen with the poster.
class FormPrintPoster : public QWidget {
    Q_OBJECT

public:
    // Creates the window if none is open, otherwise brings the open one to the front.
    static void Open();

private:
    FormPrintPoster();
};
