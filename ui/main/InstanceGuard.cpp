#include "InstanceGuard.h"

#include "ProductVersion.h"
#include "SocketOwner.h"

#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <ctime>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A copy of ours listens right after it binds; a refused connection is retried for up to a second
// so that a copy caught between bind() and listen() is still recognised, even when ten copies start
// at once on a busy machine and the holder is not scheduled for a while.
constexpr int connectAttempts = 200;
constexpr long connectRetryNanoseconds = 5'000'000;
constexpr int listenBacklog = 16;
// Out of descriptors or memory, a waiting connection cannot be taken; it is tried again after this.
constexpr int acceptPauseMilliseconds = 500;

class Address {
public:
    explicit Address(const std::string& name) {
        std::memset(&address_, 0, sizeof address_);
        address_.sun_family = AF_UNIX;
        // Abstract names start with a NUL byte and are exactly as long as the length given.
        const std::size_t length = std::min(name.size(), sizeof address_.sun_path - 1);
        std::memcpy(address_.sun_path + 1, name.data(), length);
        length_ = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + length);
    }
    const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&address_); }
    socklen_t length() const { return length_; }

private:
    sockaddr_un address_;
    socklen_t length_ = 0;
};

int newSocket() {
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
}

void pauseBriefly() {
    const timespec pause{0, connectRetryNanoseconds};
    ::nanosleep(&pause, nullptr);
}

// Whether the socket bound to `name` listens for a process of this user.
bool heldByThisUser(const std::string& name) {
    const Address address(name);
    bool queueFull = false;
    for (int attempt = 0; attempt < connectAttempts; ++attempt) {
        const int probe = newSocket();
        if (probe < 0) {
            return false;
        }
        const int result = ::connect(probe, address.get(), address.length());
        const int error = errno;
        if (result == 0) {
            ucred peer{};
            socklen_t size = sizeof peer;
            const bool known = ::getsockopt(probe, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0;
            ::close(probe);
            return known && peer.uid == ::geteuid();
        }
        ::close(probe);
        if (error != ECONNREFUSED && error != EAGAIN && error != EINTR) {
            return false;
        }
        queueFull = error == EAGAIN;
        pauseBriefly();
    }
    if (!queueFull) {
        return false;
    }
    // Its queue stays full: the holder takes no connections (stopped, or frozen), so asking it is no
    // use. The kernel still tells whose it is; when it cannot tell, the holder is taken to be what
    // holds this name nearly always, a copy of ours.
    const std::optional<uid_t> owner = listeningSocketOwner(name);
    return !owner || *owner == ::geteuid();
}

} // namespace

InstanceGuard::InstanceGuard(const std::string& name) {
    claim(name);
}

InstanceGuard::~InstanceGuard() {
    notifier_.reset();
    if (socket_ >= 0) {
        ::close(socket_);
    }
}

std::string InstanceGuard::defaultName() {
    return "quorvex-" + std::string(appVersion) + "-" + std::to_string(::geteuid());
}

void InstanceGuard::claim(const std::string& name) {
    const Address address(name);
    const int fd = newSocket();
    if (fd < 0) {
        return;
    }
    if (::bind(fd, address.get(), address.length()) != 0) {
        const bool taken = errno == EADDRINUSE;
        ::close(fd);
        anotherCopyRunning_ = taken && heldByThisUser(name);
        return;
    }
    if (::listen(fd, listenBacklog) != 0) {
        ::close(fd);
        return;
    }
    socket_ = fd;
    // Later copies connect to ask who holds the name; their connections are taken and dropped so
    // that the queue never fills up and turns the next copy's question into no answer.
    notifier_ = std::make_unique<QSocketNotifier>(socket_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                     [this] { acceptPending(); });
}

void InstanceGuard::acceptPending() {
    for (;;) {
        const int connection = ::accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection >= 0) {
            ::close(connection);
            continue;
        }
        const int error = errno;
        if (error == EINTR || error == ECONNABORTED) {
            continue;
        }
        if (error != EAGAIN && error != EWOULDBLOCK) {
            // Out of descriptors (EMFILE, ENFILE) or memory (ENOBUFS, ENOMEM): the connection stays
            // queued and the socket stays readable, so listening on at once would spin. Later
            // copies meanwhile find the queue, or the kernel, saying who holds the name.
            pauseListening();
        }
        return;
    }
}

void InstanceGuard::pauseListening() {
    notifier_->setEnabled(false);
    QTimer::singleShot(acceptPauseMilliseconds, notifier_.get(), [this] { notifier_->setEnabled(true); });
}
