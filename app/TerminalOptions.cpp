/*
 * Sorts the command line into one of three requests and, for help or version, prints the answer on
 * standard output and gives back an exit status before any window exists. requestOf does the
 * scanning, answerTerminalOptions does the printing, and finishOutput turns a failed write into
 * status 1.
 */
#include "TerminalOptions.h"

#include "AppTitle.h"

#include <cstdio>
#include <string_view>

namespace {

constexpr char helpText[] = "Usage: quorvex [OPTION]...\n"
                            "Timed multiple-choice practice for competitive entrance exams: opens the game\n"
                            "in a window on the desktop. One copy runs at a time for each user.\n"
                            "\n"
                            "  -h, --help     print this help and exit\n"
                            "      --version  print the version and exit\n"
                            "\n"
                            "Qt's own options (-platform, -display, -style, ...) are passed on to Qt.\n"
                            "On a Wayland desktop the game runs through XWayland unless QT_QPA_PLATFORM\n"
                            "names a platform. See quorvex(6).\n";

enum class Request { none, help, version };

// --help wins wherever it stands, because it returns at once while --version only marks the
// request; "--" ends the scan, so nothing after it counts. Example: "--version -h" prints the
// help.
Request requestOf(int argc, const char* const argv[]) {
    auto request = Request::none;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--") {
            break;
        }
        if (arg == "--help" || arg == "-h") {
            return Request::help;
        }
        if (arg == "--version") {
            request = Request::version;
        }
    }
    return request;
}

// A failed write (a closed pipe, a full disk) is an error, not a silent success.
int finishOutput() {
    // Flushing now makes a failed write show up before the status is returned, and ferror also
    // catches an earlier fputs that failed.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fputs("quorvex: write error\n", stderr);
        return 1;
    }
    return 0;
}

} // namespace

std::optional<int> answerTerminalOptions(int argc, const char* const argv[]) {
    switch (requestOf(argc, argv)) {
    case Request::help:
        std::fputs(helpText, stdout);
        return finishOutput();
    case Request::version:
        std::fputs("quorvex (", stdout);
        std::fputs(AppTitle, stdout);
        // QUORVEX_VERSION has to expand to a string literal, which is joined to the literals on
        // either side of it.
        std::fputs(") " QUORVEX_VERSION "\n", stdout);
        return finishOutput();
    case Request::none:
        break;
    }
    return std::nullopt;
}
