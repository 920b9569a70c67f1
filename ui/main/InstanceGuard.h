#pragma once

#include <memory>
#include <string>

class QSocketNotifier;

// Whether another copy of the program was running for this user when this copy started; the answer
// is fixed when the guard is made, and the guard holds this copy's claim for as long as it lives.
//
// The claim is a listening Unix socket bound to a name in Linux's abstract namespace. The kernel drops
// such a name with its socket, however the process ends (crash, SIGKILL), so nothing is left behind
// to block the next start, and no file is written. Any local user could bind our name first, so a
// taken name counts as another copy only when its holder runs as this user (SO_PEERCRED); a name held
// by anyone else lets this copy run, unclaimed, rather than blocking it or fooling it. A holder too
// busy (or stopped) to take the question is asked about through the kernel instead.
class InstanceGuard {
public:
    // `name` is the abstract socket name without its leading NUL byte. Make the guard after the
    // application object: it answers later copies through the event loop.
    explicit InstanceGuard(const std::string& name = defaultName());
    ~InstanceGuard();
    InstanceGuard(const InstanceGuard&) = delete;
    InstanceGuard& operator=(const InstanceGuard&) = delete;

    bool anotherCopyRunning() const { return anotherCopyRunning_; }
    // Whether this copy holds the name (false when refused or when the name is squatted).
    bool holdsName() const { return socket_ >= 0; }

    // "quorvex-4.0-<effective uid>": one name per user.
    static std::string defaultName();

private:
    void claim(const std::string& name);
    void acceptPending();
    void pauseListening();

    int socket_ = -1;
    bool anotherCopyRunning_ = false;
    std::unique_ptr<QSocketNotifier> notifier_;
};
