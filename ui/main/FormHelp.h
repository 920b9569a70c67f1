#pragma once

#include "CentredOnOwner.h"

#include <QDialog>

class QTextBrowser;

// How to play: modules and levels, points, the minute, the buttons, the check boxes, the keys and the
// side windows. One text, read-only; the main window keeps one instance and shows it again, each time
// over its middle.
class FormHelp : public CentredOnOwner<QDialog> {
    Q_OBJECT

public:
    explicit FormHelp(QWidget* parent = nullptr);

    // The help as rich text, so that a test can read what the window says.
    static QString helpText();

private:
    QTextBrowser* text_ = nullptr;
};
