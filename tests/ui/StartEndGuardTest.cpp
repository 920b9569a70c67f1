#include "InstanceGuard.h"
#include "PreviousInstanceGuard.h"
#include "StartEndTesting.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QtTest>

#include <memory>
#include <vector>

#include <csignal>
#include <cstddef>
#include <cstring>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace StartEndTesting;

namespace {

sockaddr_un abstractAddress(const std::string& name, socklen_t* length) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, name.data(), name.size());
    *length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    return address;
}

// A socket connected to the one listening at `name`, without waiting; -1 when the connection is refused
// (a full queue refuses it).
int connectByHand(const std::string& name) {
    socklen_t length = 0;
    const sockaddr_un address = abstractAddress(name, &length);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Connects to `name` until its queue refuses (a bounded number of times); the connections stay open.
std::vector<int> fillQueue(const std::string& name) {
    std::vector<int> queued;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int fd = connectByHand(name);
        if (fd < 0) {
            break;
        }
        queued.push_back(fd);
    }
    return queued;
}

double cpuSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// A socket bound to `name` by hand, listening or not: the name taken by something other than a copy.
int bindByHand(const std::string& name, bool listening) {
    socklen_t length = 0;
    const sockaddr_un address = abstractAddress(name, &length);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0 ||
        (listening && ::listen(fd, 4) != 0)) {
        return -1;
    }
    return fd;
}

// A child process that binds `name` and listens, as user `uid` (its own when negative), until it is
// killed; killed at the latest when this object goes, so that a failed check leaves no process behind.
class ChildHolder {
public:
    ChildHolder(const std::string& name, int uid) {
        int ready[2];
        if (::pipe2(ready, O_CLOEXEC) != 0) {
            return;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            if (uid >= 0 && (::setresgid(uid, uid, uid) != 0 || ::setresuid(uid, uid, uid) != 0)) {
                ::_exit(1);
            }
            if (bindByHand(name, true) < 0) {
                ::_exit(1);
            }
            const char byte = 1;
            (void)!::write(ready[1], &byte, 1);
            for (;;) {
                ::pause();
            }
        }
        ::close(ready[1]);
        char byte = 0;
        bound_ = pid_ > 0 && ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
    }
    ~ChildHolder() { kill(); }
    ChildHolder(const ChildHolder&) = delete;
    ChildHolder& operator=(const ChildHolder&) = delete;

    bool bound() const { return bound_; }
    void kill() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }

private:
    pid_t pid_ = -1;
    bool bound_ = false;
};

} // namespace

class StartEndGuardTest : public QObject {
    Q_OBJECT

private slots:
    void firstCopyRunsAndSecondIsRefused();
    void nameIsFreeAgainOnceTheHolderIsGone();
    void killedHolderLeavesNothingBehind();
    void manyRefusedCopiesDoNotWearOutTheRunningOne();
    void holderThatTakesNoConnectionsStillCounts();
    void outOfDescriptorsTheHolderWaitsInsteadOfSpinning();
    void defaultNameIsPerUser();
    void socketThatDoesNotListenIsNoCopy();
    void anotherUsersHolderNeitherRefusesNorBlocks_data();
    void anotherUsersHolderNeitherRefusesNorBlocks();
    void refusedGuardTellsTheUserAndEnds();
    void passingGuardShowsNothing();
};

void StartEndGuardTest::firstCopyRunsAndSecondIsRefused() {
    const std::string name = uniqueGuardName();
    const InstanceGuard first(name);
    QVERIFY(!first.anotherCopyRunning());
    QVERIFY(first.holdsName());

    const InstanceGuard second(name);
    QVERIFY(second.anotherCopyRunning());
    QVERIFY(!second.holdsName());
    // The refused copy leaves the first one holding the name.
    QVERIFY(InstanceGuard(name).anotherCopyRunning());
}

void StartEndGuardTest::nameIsFreeAgainOnceTheHolderIsGone() {
    const std::string name = uniqueGuardName();
    auto first = std::make_unique<InstanceGuard>(name);
    QVERIFY(first->holdsName());
    first.reset();

    const InstanceGuard next(name);
    QVERIFY(!next.anotherCopyRunning());
    QVERIFY(next.holdsName());
}

// A crash or SIGKILL runs no clean-up; the kernel alone must free the name.
void StartEndGuardTest::killedHolderLeavesNothingBehind() {
    const std::string name = uniqueGuardName();
    ChildHolder child(name, -1);
    QVERIFY(child.bound());
    QVERIFY(InstanceGuard(name).anotherCopyRunning());
    child.kill();

    const InstanceGuard next(name);
    QVERIFY(!next.anotherCopyRunning());
    QVERIFY(next.holdsName());
}

// Every refused start connects to the running copy; if those connections piled up unanswered, the
// queue would fill and a later copy would no longer be recognised.
void StartEndGuardTest::manyRefusedCopiesDoNotWearOutTheRunningOne() {
    const std::string name = uniqueGuardName();
    const InstanceGuard first(name);
    for (int start = 0; start < 100; ++start) {
        QVERIFY2(InstanceGuard(name).anotherCopyRunning(), qPrintable(QString::number(start)));
        QCoreApplication::processEvents();
    }
}

// A copy that is stopped (SIGSTOP) or frozen takes no connections; once the questions of later copies
// fill its queue, connecting fails at once, and that must still read as "already open".
void StartEndGuardTest::holderThatTakesNoConnectionsStillCounts() {
    const std::string name = uniqueGuardName();
    const InstanceGuard stopped(name); // this test runs no event loop here: nothing is taken
    for (int start = 0; start < 24; ++start) {
        QVERIFY2(InstanceGuard(name).anotherCopyRunning(), qPrintable(QString::number(start)));
    }
    QVERIFY(connectByHand(name) < 0); // the queue is full indeed
}

// With no descriptor free, a waiting connection cannot be taken and the socket stays readable: the
// holder must not try again and again for as long as that lasts.
void StartEndGuardTest::outOfDescriptorsTheHolderWaitsInsteadOfSpinning() {
    const std::string name = uniqueGuardName();
    const InstanceGuard holder(name);
    const int waiting = connectByHand(name);
    QVERIFY(waiting >= 0);
    rlimit saved{};
    QVERIFY(::getrlimit(RLIMIT_NOFILE, &saved) == 0);
    const int lowestFree = ::fcntl(0, F_DUPFD_CLOEXEC, 0);
    QVERIFY(lowestFree >= 0);
    ::close(lowestFree);

    int wakeUps = 0;
    const QMetaObject::Connection counting =
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, [&] { ++wakeUps; });
    rlimit starved = saved;
    starved.rlim_cur = rlim_t(lowestFree);
    QVERIFY(::setrlimit(RLIMIT_NOFILE, &starved) == 0);
    const double before = cpuSeconds();
    QEventLoop twoSeconds;
    QTimer::singleShot(2000, &twoSeconds, &QEventLoop::quit);
    twoSeconds.exec();
    const double used = cpuSeconds() - before;
    ::setrlimit(RLIMIT_NOFILE, &saved);
    disconnect(counting);

    QVERIFY2(used < 0.4, qPrintable(QStringLiteral("%1 s of CPU time").arg(used)));
    QVERIFY2(wakeUps < 100, qPrintable(QStringLiteral("woken %1 times").arg(wakeUps)));
    // Descriptors free again: the holder takes the waiting connection and drops it.
    char byte = 0;
    QTRY_VERIFY(::recv(waiting, &byte, 1, MSG_DONTWAIT) == 0);
    ::close(waiting);
}

void StartEndGuardTest::defaultNameIsPerUser() {
    QCOMPARE(InstanceGuard::defaultName(), "quorvex-4.0-" + std::to_string(::geteuid()));
}

// Only a listening holder of this user is a copy of the program.
void StartEndGuardTest::socketThatDoesNotListenIsNoCopy() {
    const std::string name = uniqueGuardName();
    const int squatter = bindByHand(name, false);
    QVERIFY(squatter >= 0);
    const InstanceGuard guard(name);
    QVERIFY(!guard.anotherCopyRunning());
    QVERIFY(!guard.holdsName());
    ::close(squatter);
}

void StartEndGuardTest::anotherUsersHolderNeitherRefusesNorBlocks_data() {
    QTest::addColumn<bool>("queueFull");
    QTest::addRow("taking connections") << false;
    // Its queue full, the holder cannot be asked; the kernel still says whose it is.
    QTest::addRow("queue full") << true;
}

void StartEndGuardTest::anotherUsersHolderNeitherRefusesNorBlocks() {
    QFETCH(bool, queueFull);
    if (::geteuid() != 0) {
        QSKIP("needs root to hold the name as another user");
    }
    constexpr int nobody = 65534;
    const std::string name = uniqueGuardName();
    const ChildHolder child(name, nobody);
    QVERIFY(child.bound());
    std::vector<int> queued;
    if (queueFull) {
        queued = fillQueue(name);
        QVERIFY(!queued.empty());
        QVERIFY(connectByHand(name) < 0);
    }
    const InstanceGuard guard(name);
    QVERIFY(!guard.anotherCopyRunning());
    for (const int fd : queued) {
        ::close(fd);
    }
}

void StartEndGuardTest::refusedGuardTellsTheUserAndEnds() {
    const std::string name = uniqueGuardName();
    const InstanceGuard first(name);
    const InstanceGuard second(name);
    EndCounter ending;
    SeenMessage seen;
    answerNextMessage(&seen);

    QVERIFY(!passPreviousInstanceGuard(second, ending.seam()));

    QVERIFY(seen.shown);
    QCOMPARE(seen.text, QStringLiteral("One instance of Quor-vex 4.0 is already open."));
    QCOMPARE(seen.title, QStringLiteral("Quor-vex 4.0"));
    QCOMPARE(seen.icon, QMessageBox::NoIcon);
    QCOMPARE(seen.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    QCOMPARE(ending.ends, 1);
}

void StartEndGuardTest::passingGuardShowsNothing() {
    const InstanceGuard only(uniqueGuardName());
    EndCounter ending;
    SeenMessage seen;
    answerNextMessage(&seen, 0);

    QVERIFY(passPreviousInstanceGuard(only, ending.seam()));
    QCoreApplication::processEvents();

    QVERIFY(!seen.shown);
    QCOMPARE(ending.ends, 0);
}

QTEST_MAIN(StartEndGuardTest)
#include "StartEndGuardTest.moc"
