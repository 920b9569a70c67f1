// Resident memory (/proc/self/statm) around the flash cards' print preview of the whole deck, as the
// player meets it on the display: the flash-card window open, the whole deck chosen to print, the
// preview shown, the preview closed again; twice, as the first preview also loads the print support
// for good.
#include "BenchApplication.h"
#include "ClickableLabel.h"
#include "FormFlashCard.h"
#include "SessionRecords.h"

#include <QPrintPreviewDialog>
#include <QPushButton>

#include <cstdio>
#include <fstream>
#include <string>
#include <time.h>
#include <unistd.h>

namespace {

double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double processorMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Lets closed windows go.
void settle() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    BenchApplication app(argc, argv);
    SessionRecords records;
    FormFlashCard::Open(records);
    FormFlashCard* window = FormFlashCard::current();
    app.waitUntilShown(window);
    settle();
    for (int round = 1; round <= 2; ++round) {
        const double before = residentMiB();
        emit window->findChild<ClickableLabel*>(QStringLiteral("LabelPrintCards"))->clicked();
        // The choice of cards opens first, with the whole deck chosen.
        auto* choice = window->findChild<QDialog*>(QStringLiteral("PrintChoiceDialog"));
        if (choice == nullptr || app.waitUntilShown(choice) < 0) {
            std::fprintf(stderr, "no choice of the cards to print\n");
            return 1;
        }
        const std::int64_t asked = BenchClock::nowNanoseconds();
        const double processorBefore = processorMs();
        choice->findChild<QPushButton*>(QStringLiteral("ButtonPrint"))->click();
        auto* preview = window->findChild<QPrintPreviewDialog*>();
        const std::int64_t shownAt = preview == nullptr ? -1 : app.waitUntilShown(preview);
        const double processorUntilShown = processorMs() - processorBefore;
        if (shownAt < 0) {
            std::fprintf(stderr, "no print preview\n");
            return 1;
        }
        settle();
        const double shown = residentMiB();
        preview->close();
        settle();
        const double closed = residentMiB();
        const std::string name = "preview_" + std::to_string(round);
        if (shownAt > asked) { // a window made where a closed one was may be taken for it
            reportFigure((name + "_shown_ms").c_str(), BenchClock::milliseconds(asked, shownAt));
            reportFigure((name + "_shown_processor_ms").c_str(), processorUntilShown);
        }
        reportFigure((name + "_before_mib").c_str(), before);
        reportFigure((name + "_shown_mib").c_str(), shown);
        reportFigure((name + "_closed_mib").c_str(), closed);
    }
    return 0;
}
