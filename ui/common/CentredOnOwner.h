#pragma once

#include "ShowCentred.h"

#include <QShowEvent>

// A dialog that opens over the middle of its owner's window (see centreOnOwner), each time it is
// shown; a window restored by the system stays where it was.
template <typename Dialog> class CentredOnOwner : public Dialog {
public:
    using Dialog::Dialog;

protected:
    void showEvent(QShowEvent* event) override {
        Dialog::showEvent(event); // a message box takes its final size here
        if (!event->spontaneous()) {
            centreOnOwner(this);
        }
    }
};
