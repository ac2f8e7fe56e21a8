// A reader-writer lock with upgradeable reads and recursion, for the few caches
// that several threads share. Many readers may hold it together; one thread at a
// time may hold an upgradeable read beside them and later take the write lock;
// a writer holds it alone. A thread may enter a mode it already holds again, and
// the holder of the write or the upgradeable lock may also enter the weaker modes.
//
//   platform::ReaderWriterLock lock;
//   platform::UpgradeableReadLockGuard read(lock);
//   if (!found) { platform::WriteLockGuard write(lock); ... }
//
// Asking for the write or the upgradeable lock while holding only a read lock
// would deadlock two such readers, so it is refused with std::logic_error, as is
// leaving a mode the thread does not hold. Waiting writers go before new readers.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace platform {

class ReaderWriterLock {
 public:
  ReaderWriterLock() = default;
  ReaderWriterLock(const ReaderWriterLock&) = delete;
  ReaderWriterLock& operator=(const ReaderWriterLock&) = delete;

  void EnterReadLock();
  void ExitReadLock();
  void EnterUpgradeableReadLock();
  void ExitUpgradeableReadLock();
  void EnterWriteLock();
  void ExitWriteLock();

  // What the calling thread holds.
  bool IsReadLockHeld() const;
  bool IsUpgradeableReadLockHeld() const;
  bool IsWriteLockHeld() const;

 private:
  bool OtherReaders(std::thread::id self) const;

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::unordered_map<std::thread::id, int> readCounts_;  // read entries per thread
  std::thread::id upgrader_;
  int upgradeCount_ = 0;
  std::thread::id writer_;
  int writeCount_ = 0;
  int writersWaiting_ = 0;
};

class ReadLockGuard {
 public:
  explicit ReadLockGuard(ReaderWriterLock& lock) : lock_(lock) { lock_.EnterReadLock(); }
  ~ReadLockGuard() { lock_.ExitReadLock(); }
  ReadLockGuard(const ReadLockGuard&) = delete;
  ReadLockGuard& operator=(const ReadLockGuard&) = delete;

 private:
  ReaderWriterLock& lock_;
};

class UpgradeableReadLockGuard {
 public:
  explicit UpgradeableReadLockGuard(ReaderWriterLock& lock) : lock_(lock) { lock_.EnterUpgradeableReadLock(); }
  ~UpgradeableReadLockGuard() { lock_.ExitUpgradeableReadLock(); }
  UpgradeableReadLockGuard(const UpgradeableReadLockGuard&) = delete;
  UpgradeableReadLockGuard& operator=(const UpgradeableReadLockGuard&) = delete;

 private:
  ReaderWriterLock& lock_;
};

class WriteLockGuard {
 public:
  explicit WriteLockGuard(ReaderWriterLock& lock) : lock_(lock) { lock_.EnterWriteLock(); }
  ~WriteLockGuard() { lock_.ExitWriteLock(); }
  WriteLockGuard(const WriteLockGuard&) = delete;
  WriteLockGuard& operator=(const WriteLockGuard&) = delete;

 private:
  ReaderWriterLock& lock_;
};

}  // namespace platform
