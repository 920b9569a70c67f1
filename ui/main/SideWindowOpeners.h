#pragma once

#include <functional>

class PlayerRecords;
class QObject;

// How the main window opens the side windows of the module tree. The program gives these, so that the
// main window holds none of the side windows' code.
struct SideWindowOpeners {
    // The flash cards over the player's records; the window closes when `keeper` is destroyed.
    std::function<void(PlayerRecords& records, const QObject* keeper)> flashCards;
    std::function<void()> poster;
};
