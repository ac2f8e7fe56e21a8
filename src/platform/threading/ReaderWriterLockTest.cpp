/*
 * Tests the lock across real threads. A probe runs a locking action on a second thread while the
 * test thread holds or releases a mode, and the test checks first that the probe is stuck and then
 * that it gets through. Other tests cover recursion and refused calls on a single thread, and the
 * last one stresses all modes together.
 */
#include "platform/threading/ReaderWriterLock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace platform {
namespace {

using namespace std::chrono_literals;

// Runs `body` on another thread and reports whether it finished within a short wait.
// A "false" is only ever trusted together with a later "true" after the holder lets go.
class RwLockProbe {
 public:
  template <class F>
  explicit RwLockProbe(F body)
      : thread_([this, body] {
          body();
          done_ = true;
        }) {}
  // Blocks until the body returns, so a test must release whatever the probe waits for before the
  // probe leaves scope.
  ~RwLockProbe() { thread_.join(); }
  bool FinishesSoon() {
    // Polls up to 200 times 5 ms, about one second, and stops as soon as the body is done.
    for (int i = 0; i < 200 && !done_; ++i) std::this_thread::sleep_for(5ms);
    return done_;
  }
  bool StillWaiting() {
    std::this_thread::sleep_for(30ms);
    return !done_;
  }

 private:
  // Must stay declared before thread_: members are initialised in order, and the new thread may
  // write this flag at once.
  std::atomic<bool> done_{false};
  std::thread thread_;
};

TEST(ReaderWriterLockTest, ReadersShareAndUpgradeableJoinsThem) {
  ReaderWriterLock lock;
  lock.EnterReadLock();
  {
    RwLockProbe reader([&] { ReadLockGuard g(lock); });
    EXPECT_TRUE(reader.FinishesSoon());
  }
  {
    RwLockProbe upgrader([&] { UpgradeableReadLockGuard g(lock); });
    EXPECT_TRUE(upgrader.FinishesSoon());
  }
  lock.ExitReadLock();
}

TEST(ReaderWriterLockTest, OneUpgradeableAtATime) {
  ReaderWriterLock lock;
  lock.EnterUpgradeableReadLock();
  RwLockProbe second([&] { UpgradeableReadLockGuard g(lock); });
  EXPECT_TRUE(second.StillWaiting());
  lock.ExitUpgradeableReadLock();
  EXPECT_TRUE(second.FinishesSoon());
}

TEST(ReaderWriterLockTest, WriterExcludesReadersAndWaitsForThem) {
  ReaderWriterLock lock;
  lock.EnterWriteLock();
  {
    RwLockProbe reader([&] { ReadLockGuard g(lock); });
    EXPECT_TRUE(reader.StillWaiting());
    // Released inside the block, or the probe's destructor would wait forever in join.
    lock.ExitWriteLock();
    EXPECT_TRUE(reader.FinishesSoon());
  }
  lock.EnterReadLock();
  RwLockProbe writer([&] { WriteLockGuard g(lock); });
  EXPECT_TRUE(writer.StillWaiting());
  lock.ExitReadLock();
  EXPECT_TRUE(writer.FinishesSoon());
}

TEST(ReaderWriterLockTest, UpgradeWaitsForOtherReadersToLeave) {
  ReaderWriterLock lock;
  std::atomic<bool> readerIn{false};
  std::atomic<bool> releaseReader{false};
  std::thread reader([&] {
    ReadLockGuard g(lock);
    readerIn = true;
    while (!releaseReader) std::this_thread::sleep_for(1ms);
  });
  while (!readerIn) std::this_thread::sleep_for(1ms);
  {
    // The upgradeable read is granted beside the reader; it is the write lock that has to wait.
    RwLockProbe upgrade([&] {
      UpgradeableReadLockGuard up(lock);
      WriteLockGuard write(lock);
    });
    EXPECT_TRUE(upgrade.StillWaiting());
    releaseReader = true;
    EXPECT_TRUE(upgrade.FinishesSoon());
  }
  reader.join();
}

TEST(ReaderWriterLockTest, RecursionInEveryModeAndHeldFlags) {
  ReaderWriterLock lock;
  {
    UpgradeableReadLockGuard up1(lock);
    UpgradeableReadLockGuard up2(lock);
    ReadLockGuard read1(lock);
    WriteLockGuard write1(lock);
    WriteLockGuard write2(lock);
    // The second read entry of this thread, taken while it also holds the write lock. The guards
    // unwind in reverse, bringing each mode's count back to 0.
    ReadLockGuard read2(lock);
    UpgradeableReadLockGuard up3(lock);
    EXPECT_TRUE(lock.IsReadLockHeld());
    EXPECT_TRUE(lock.IsUpgradeableReadLockHeld());
    EXPECT_TRUE(lock.IsWriteLockHeld());
  }
  EXPECT_FALSE(lock.IsReadLockHeld());
  EXPECT_FALSE(lock.IsUpgradeableReadLockHeld());
  EXPECT_FALSE(lock.IsWriteLockHeld());
  {
    ReadLockGuard a(lock);
    ReadLockGuard b(lock);
    EXPECT_TRUE(lock.IsReadLockHeld());
  }
  // Fully released: another thread can write.
  RwLockProbe writer([&] { WriteLockGuard g(lock); });
  EXPECT_TRUE(writer.FinishesSoon());
}

TEST(ReaderWriterLockTest, RefusesDeadlockingRequestsAndUnheldExits) {
  ReaderWriterLock lock;
  {
    ReadLockGuard read(lock);
    // Both refusals throw before any field changes. A writer left counted as waiting would block
    // later readers.
    EXPECT_THROW(lock.EnterWriteLock(), std::logic_error);
    EXPECT_THROW(lock.EnterUpgradeableReadLock(), std::logic_error);
  }
  EXPECT_THROW(lock.ExitReadLock(), std::logic_error);
  EXPECT_THROW(lock.ExitUpgradeableReadLock(), std::logic_error);
  EXPECT_THROW(lock.ExitWriteLock(), std::logic_error);
  // The refusals left nothing held.
  RwLockProbe writer([&] { WriteLockGuard g(lock); });
  EXPECT_TRUE(writer.FinishesSoon());
}

// Writers raise a and b together under the lock, so a thread that sees them differ has looked in
// between the two increments.
TEST(ReaderWriterLockTest, MixedThreadsKeepWritesWhole) {
  ReaderWriterLock lock;
  int a = 0;
  int b = 0;
  std::atomic<int> torn{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 500; ++i) {
        // Rotates the roles by step and thread. For t = 0, i = 0 writes, i = 1 only compares under
        // the upgradeable read, i = 2 reads, and i = 4 upgrades and writes.
        if ((i + t) % 3 == 0) {
          WriteLockGuard g(lock);
          ++a;
          ++b;
        } else if ((i + t) % 3 == 1) {
          UpgradeableReadLockGuard up(lock);
          if (a != b) ++torn;
          if (i % 2 == 0) {
            WriteLockGuard g(lock);
            ++a;
            ++b;
          }
        } else {
          ReadLockGuard g(lock);
          if (a != b) ++torn;
        }
      }
    });
  }
  // After the joins no other thread touches a and b, so they can be read without the lock.
  for (auto& th : threads) th.join();
  EXPECT_EQ(torn.load(), 0);
  EXPECT_EQ(a, b);
}

}  // namespace
}  // namespace platform
