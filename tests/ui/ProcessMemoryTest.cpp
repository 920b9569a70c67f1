#include "ProcessMemory.h"

#include <gtest/gtest.h>

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>

namespace {

// Where the blocks go, so that the compiler keeps each allocation.
void* volatile lastBlock = nullptr;

int mappedBlocks() {
    return static_cast<int>(mallinfo2().hblks);
}

} // namespace

// Once a picture-sized block has been freed, glibc would serve the next one from the heap, where
// its pages stay resident after it is freed in turn; after the setting each gets a mapping of its
// own, which goes back to the system when freed.
TEST(ProcessMemory, PictureSizedBlocksKeepTheirOwnMappingAfterOneIsFreed) {
    returnLargeBlocksWhenFreed();
    constexpr std::size_t pictureBytes = std::size_t{605} * 385 * 4;
    for (int round = 0; round < 3; ++round) {
        const int before = mappedBlocks();
        lastBlock = std::malloc(pictureBytes);
        ASSERT_NE(lastBlock, nullptr);
        EXPECT_EQ(mappedBlocks(), before + 1) << "round " << round;
        std::free(lastBlock);
        EXPECT_EQ(mappedBlocks(), before) << "round " << round;
    }
}
#endif
