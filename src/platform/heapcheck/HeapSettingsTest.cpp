// The heap settings as glibc's own allocator takes them. This program is built
// without the sanitizers (their allocator stands in for glibc's and refuses the
// settings), so it checks what a release build of the client gets: after
// ConfigureForClient, a block just under the mmap threshold comes from the heap
// and stays there when freed, and a block above it is still mapped on its own.
//
// glibc lowers its own thresholds until the first mapped block is freed, and
// raises them after; the process has freed no mapped block before these tests
// run, so without the settings the first block below would be mapped too.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>

#include "platform/engine/Heap.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {
namespace {

#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))

TEST(HeapSettingsTest, LargeBlocksStayInTheHeapBelowTheThresholdAndAreMappedAbove) {
  ASSERT_TRUE(Heap::ConfigureForClient()) << "glibc's allocator refused the thresholds";
  ASSERT_TRUE(Heap::Applied());

  const std::size_t below = Heap::kMmapThreshold - (std::size_t{1} << 20);
  const std::size_t mappedBefore = mallinfo2().hblks;
  {
    std::unique_ptr<unsigned char[]> block(new unsigned char[below]);
    std::memset(block.get(), 0x5a, below);
    EXPECT_EQ(mallinfo2().hblks, mappedBefore) << "a block under the threshold was mapped on its own";
  }
  // Freed, it stays with the heap: the trim threshold is above its size.
  EXPECT_GE(mallinfo2().fordblks, below) << "the freed block was given back to the system";
  {
    std::unique_ptr<unsigned char[]> again(new unsigned char[below]);
    EXPECT_EQ(mallinfo2().hblks, mappedBefore);
  }

  const std::size_t above = Heap::kMmapThreshold + (std::size_t{8} << 20);
  {
    std::unique_ptr<unsigned char[]> big(new unsigned char[above]);
    big[above - 1] = 1;
    EXPECT_EQ(mallinfo2().hblks, mappedBefore + 1) << "a block over the threshold came from the heap";
  }
  EXPECT_EQ(mallinfo2().hblks, mappedBefore);
}

#else

TEST(HeapSettingsTest, NotGlibcNothingApplied) { EXPECT_FALSE(Heap::ConfigureForClient()); }

#endif

}  // namespace
}  // namespace platform
