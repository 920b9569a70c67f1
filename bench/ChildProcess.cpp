/*
 * Starts a benchmark program with posix_spawn, passes it the inherited environment plus extra
 * entries and a launch timestamp, and collects what it writes to standard output through a pipe.
 * runChild builds the argument and environment arrays, spawns the child, and reads until end of
 * file or a deadline. It kills the child on timeout, reaps it, and only then parses the text.
 * parseLine files "figure NAME VALUE" lines into the figure map and keeps every other line
 * verbatim. Failure to start, a timeout, and a nonzero or signalled exit each throw
 * std::runtime_error.
 */
#include "ChildProcess.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

// POSIX leaves declaring environ to the program; runChild copies the inherited environment from
// it.
extern char** environ;

namespace {

long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // For example, 2 s and 500 ns give 2'000'000'500; a long long holds this for any realistic
    // uptime.
    return static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Builds the null-terminated array that posix_spawn expects; the pointers point into `texts`,
// which must stay alive and unchanged until the spawn.
std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> result;
    for (std::string& text : texts) {
        result.push_back(text.data());
    }
    result.push_back(nullptr);
    return result;
}

void parseLine(const std::string& line, ChildReport& report) {
    std::istringstream words(line);
    std::string tag;
    std::string name;
    double value = 0;
    // A line counts as a figure only if the first word is "figure" and a number follows the name,
    // so "figure x abc" lands in otherLines; a repeated name keeps its last value.
    if (words >> tag >> name >> value && tag == "figure") {
        report.figures[name] = value;
    } else {
        report.otherLines.push_back(line);
    }
}

// Reads the child's output until it closes it or the deadline passes; false on the deadline.
bool readAll(int fd, std::chrono::steady_clock::time_point deadline, std::string& output) {
    char buffer[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // Milliseconds are truncated, so 0.7 ms left counts as 0 and ends the wait without
        // polling.
        if (left.count() <= 0) {
            return false;
        }
        pollfd waiting{fd, POLLIN, 0};
        const int ready = ::poll(&waiting, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            return false;
        }
        // read returns 0 at end of file, once the child and every other holder of the write end
        // have closed it.
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return true;
        }
        output.append(buffer, static_cast<std::size_t>(count));
    }
}

} // namespace

ChildReport runChild(const std::string& program, const std::vector<std::string>& arguments,
                     const std::vector<std::string>& environment, int timeoutSeconds) {
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> envp;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        envp.emplace_back(*entry);
    }
    envp.insert(envp.end(), environment.begin(), environment.end());

    int pipeEnds[2];
    // Close-on-exec keeps both ends out of the child; the dup2 onto stdout makes a copy without
    // that flag, so only stdout reaches the child.
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot make a pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);

    std::vector<char*> argvPointers = pointers(argv);
    pid_t child = 0;
    // A few microseconds of copying lie between this moment and the fork.
    envp.push_back("QUORVEX_BENCH_LAUNCH_NS=" + std::to_string(monotonicNanoseconds()));
    // Taken only after the last push_back, because growing envp may move its strings and leave
    // earlier pointers dangling.
    std::vector<char*> envPointers = pointers(envp);
    const int spawned =
        posix_spawn(&child, program.c_str(), &actions, nullptr, argvPointers.data(), envPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawned != 0) {
        ::close(pipeEnds[0]);
        throw std::runtime_error("cannot start " + program + ": " + std::strerror(spawned));
    }

    std::string output;
    const bool finished =
        readAll(pipeEnds[0], std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds), output);
    ::close(pipeEnds[0]);
    // The kill must precede waitpid, which would otherwise block on a hung child.
    if (!finished) {
        ::kill(child, SIGKILL);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!finished) {
        throw std::runtime_error(program + " did not finish within " + std::to_string(timeoutSeconds) + " s");
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(program + " failed (status " + std::to_string(status) + ")");
    }

    ChildReport report;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        parseLine(line, report);
    }
    return report;
}
