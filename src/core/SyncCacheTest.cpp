/*
 * Exercises the cache's promises about creators: one run per key under contention, recursion into
 * the same cache, and recovery after an exception. Creators count their runs or return distinct
 * values, so a test can tell a cached value from a fresh one. Clearing is checked the same way, by
 * asking for a key again with a different creator.
 */
#include "core/SyncCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace core {
namespace {

TEST(SyncCacheTest, CreatesOnceUnderConcurrentCallers) {
  SyncCache<int, std::shared_ptr<int>> cache;
  std::atomic<int> created{0};
  std::atomic<bool> go{false};
  constexpr int kThreads = 16;
  // Sized before the threads start, so each thread writes only its own element and no lock is
  // needed.
  std::vector<std::shared_ptr<int>> got(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // The index is captured by value because the loop goes on changing t while the threads run.
    threads.emplace_back([&, t] {
      while (!go) std::this_thread::yield();
      got[t] = cache.GetOrAdd(7, [&](int key) {
        ++created;
        // Gives the other callers time to pile up behind the lock.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return std::make_shared<int>(key * 10);
      });
    });
  }
  go = true;
  for (auto& th : threads) th.join();
  EXPECT_EQ(created.load(), 1);
  for (const auto& p : got) {
    ASSERT_NE(p, nullptr);
    // Compares pointers, not numbers: a second creation would also hold 70 but be another object.
    EXPECT_EQ(p, got[0]);
    EXPECT_EQ(*p, 70);
  }
}

TEST(SyncCacheTest, ManyKeysFromManyThreadsEachCreatedOnce) {
  SyncCache<int, int> cache;
  std::atomic<int> created{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&] {
      for (int key = 0; key < 100; ++key) {
        EXPECT_EQ(cache.GetOrAdd(key,
                                 [&](int k) {
                                   ++created;
                                   return k + 1;
                                 }),
                  key + 1);
      }
    });
  }
  for (auto& th : threads) th.join();
  // Eight threads make 800 requests for 100 keys, so 700 of them must be answered from the cache.
  EXPECT_EQ(created.load(), 100);
}

TEST(SyncCacheTest, CreatorMayAskTheSameCacheForAnotherKey) {
  SyncCache<std::string, std::string> cache;
  int calls = 0;
  const auto outer = cache.GetOrAdd("outer", [&](const std::string&) {
    ++calls;
    // Runs while this thread still holds the write lock for "outer"; without a recursive lock it
    // would block on itself.
    return "has " + cache.GetOrAdd("inner", [&](const std::string&) {
      ++calls;
      return std::string("inner value");
    });
  });
  EXPECT_EQ(outer, "has inner value");
  EXPECT_EQ(cache.GetOrAdd("inner", [](const std::string&) { return std::string("again"); }), "inner value");
  EXPECT_EQ(calls, 2);
}

TEST(SyncCacheTest, ThrowingCreatorStoresNothingAndReleasesTheLock) {
  SyncCache<int, int> cache;
  EXPECT_THROW(cache.GetOrAdd(1, [](int) -> int { throw std::runtime_error("no"); }), std::runtime_error);
  // Another thread can still get in, and the key is made afresh.
  int value = 0;
  // A second thread is essential: the lock is recursive, so this thread could enter again even if
  // the exception had left it held.
  std::thread t([&] { value = cache.GetOrAdd(1, [](int) { return 5; }); });
  t.join();
  EXPECT_EQ(value, 5);
}

TEST(SyncCacheTest, ClearDisposesEveryEntryOnceThenEmpties) {
  SyncCache<int, int> cache;
  cache.GetOrAdd(1, [](int) { return 10; });
  cache.GetOrAdd(2, [](int) { return 20; });
  std::vector<std::pair<int, int>> disposed;
  cache.Clear([&](int k, int v) { disposed.emplace_back(k, v); });
  // The cache is an unordered map, so the order of disposal is unspecified and must be sorted
  // before comparing.
  std::sort(disposed.begin(), disposed.end());
  EXPECT_EQ(disposed, (std::vector<std::pair<int, int>>{{1, 10}, {2, 20}}));
  // Getting 11 rather than the old 10 shows that the entry was removed, not just disposed.
  EXPECT_EQ(cache.GetOrAdd(1, [](int) { return 11; }), 11);
  cache.Clear();
  EXPECT_EQ(cache.GetOrAdd(1, [](int) { return 12; }), 12);
}

}  // namespace
}  // namespace core
