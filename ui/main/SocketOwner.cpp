/*
 * Finds which user owns a listening Unix socket with an abstract name by asking the kernel's
 * socket diagnostics over netlink, without connecting to the socket. listeningSocketOwner builds
 * the name as the kernel stores it and sends one dump request for listening AF_UNIX sockets with
 * their names and uids. It then reads replies until NLMSG_DONE and hands each socket's message to
 * ownerIfNamed. Descriptor closes the netlink socket on every return path.
 */
#include "SocketOwner.h"

#include <array>
#include <cstdint>
#include <cstring>

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <linux/sock_diag.h>
#include <linux/unix_diag.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr int listeningState = 10; // TCP_LISTEN, which Unix sockets share
// A dump ends with NLMSG_DONE; the bound only guards against a kernel that never says so.
constexpr int mostReplies = 10'000;

// Owns one file descriptor and closes it on destruction unless it is negative, as a failed socket
// call returns; copying is deleted so the descriptor is closed once.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

struct Request {
    nlmsghdr header;
    unix_diag_req body;
};

// The socket's owner when the diagnostics message `message` is about the socket bound to `wanted`.
std::optional<uid_t> ownerIfNamed(const nlmsghdr* message, const std::string& wanted) {
    const auto* socket = static_cast<const unix_diag_msg*>(NLMSG_DATA(message));
    // Bytes of attributes after the fixed unix_diag_msg; RTA_OK ends the loop once fewer than one
    // attribute header remain.
    auto length = static_cast<int>(message->nlmsg_len - NLMSG_LENGTH(sizeof *socket));
    bool named = false;
    std::optional<uid_t> owner;
    for (const auto* attribute = reinterpret_cast<const rtattr*>(socket + 1); RTA_OK(attribute, length);
         attribute = RTA_NEXT(attribute, length)) {
        const auto* payload = static_cast<const char*>(RTA_DATA(attribute));
        const std::size_t size = RTA_PAYLOAD(attribute);
        if (attribute->rta_type == UNIX_DIAG_NAME) {
            // Compared byte for byte, leading NUL included, so the name "x" matches only the
            // two-byte payload NUL then "x".
            named = size == wanted.size() && std::memcmp(payload, wanted.data(), size) == 0;
        } else if (attribute->rta_type == UNIX_DIAG_UID && size == sizeof(std::uint32_t)) {
            std::uint32_t uid = 0;
            std::memcpy(&uid, payload, sizeof uid);
            owner = uid;
        }
    }
    // A matching socket whose message carries no UID attribute gives nothing.
    return named ? owner : std::nullopt;
}

} // namespace

std::optional<uid_t> listeningSocketOwner(const std::string& name) {
    // The address as the kernel keeps it: a NUL byte, then the name, cut to what an address holds.
    std::string wanted(1, '\0');
    // With Linux's 108-byte sun_path the name keeps at most 107 characters, and with the NUL it
    // fills the address.
    wanted += name.substr(0, sizeof(sockaddr_un::sun_path) - 1);

    const Descriptor diagnostics(::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG));
    if (diagnostics.get() < 0) {
        return std::nullopt;
    }
    // A one-second receive timeout makes recv fail instead of waiting forever; the setsockopt
    // result is not checked.
    const timeval patience{1, 0};
    ::setsockopt(diagnostics.get(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);

    Request request{};
    request.header.nlmsg_len = sizeof request;
    request.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    request.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    request.body.sdiag_family = AF_UNIX;
    // Only listening sockets are dumped: the mask is 1U << 10, that is 1024.
    request.body.udiag_states = 1U << listeningState;
    request.body.udiag_show = UDIAG_SHOW_NAME | UDIAG_SHOW_UID;
    // A failed or short send gives nothing.
    if (::send(diagnostics.get(), &request, sizeof request, 0) != static_cast<ssize_t>(sizeof request)) {
        return std::nullopt;
    }

    alignas(nlmsghdr) std::array<char, 32768> buffer;
    std::optional<uid_t> found;
    for (int reply = 0; reply < mostReplies; ++reply) {
        // One recv may hold several messages of the dump, walked below with NLMSG_OK and
        // NLMSG_NEXT.
        const ssize_t received = ::recv(diagnostics.get(), buffer.data(), buffer.size(), 0);
        // A timeout or error gives nothing, even when a match was already found.
        if (received <= 0) {
            return std::nullopt;
        }
        auto left = static_cast<unsigned int>(received);
        for (auto* message = reinterpret_cast<nlmsghdr*>(buffer.data()); NLMSG_OK(message, left);
             message = NLMSG_NEXT(message, left)) {
            if (message->nlmsg_type == NLMSG_DONE) {
                return found;
            }
            if (message->nlmsg_type == NLMSG_ERROR) {
                return std::nullopt;
            }
            // After a match the remaining messages are still read, and the match is returned only
            // at NLMSG_DONE; an NLMSG_ERROR before that gives nothing.
            if (!found) {
                found = ownerIfNamed(message, wanted);
            }
        }
    }
    // The reply bound ran out without NLMSG_DONE.
    return std::nullopt;
}
