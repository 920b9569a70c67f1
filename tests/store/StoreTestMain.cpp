#include <gmock/gmock.h>

#include <cstdio>

#include <grp.h>
#include <unistd.h>

// Unreadable files and read-only folders are only refused to an ordinary user: root passes every
// permission check. Run as root (as in a container), the tests go on as the user "nobody".
int main(int argc, char** argv) {
    constexpr uid_t nobody = 65534;
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0)) {
        std::perror("cannot leave root for the permission tests");
        return 1;
    }
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
