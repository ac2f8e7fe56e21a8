/*
 * Keeps the lock's state in plain fields under mutex_, which is held only while a call inspects or
 * changes them, not while a caller owns the lock. Blocked threads sleep on the one condition
 * changed_, each with its own predicate. Releasing the last entry of a mode therefore wakes all of
 * them to test again.
 */
#include "platform/threading/ReaderWriterLock.h"

#include <stdexcept>

namespace platform {

// Call with mutex_ held. The map has one entry per reading thread, whatever its depth: with self
// at 2 and another thread at 1, size 2 > 1 gives true; with self alone, 1 > 1 gives false.
bool ReaderWriterLock::OtherReaders(std::thread::id self) const {
  const auto own = readCounts_.find(self);
  return readCounts_.size() > (own != readCounts_.end() ? 1u : 0u);
}

void ReaderWriterLock::EnterReadLock() {
  const auto self = std::this_thread::get_id();
  std::unique_lock lock(mutex_);
  // A thread that already holds the lock in any mode never waits for a read:
  // waiting behind a writer that waits for this very thread would deadlock.
  if (readCounts_.contains(self) || writer_ == self || upgrader_ == self) {
    // Creates the entry at 0 first when a writer or upgrader has no read yet.
    ++readCounts_[self];
    return;
  }
  changed_.wait(lock, [&] { return writer_ == std::thread::id() && writersWaiting_ == 0; });
  readCounts_[self] = 1;
}

void ReaderWriterLock::ExitReadLock() {
  const auto self = std::this_thread::get_id();
  std::lock_guard lock(mutex_);
  const auto it = readCounts_.find(self);
  if (it == readCounts_.end()) throw std::logic_error("ReaderWriterLock: read lock released without being held");
  if (--it->second == 0) {
    // A zero entry must not stay, as OtherReaders counts entries and IsReadLockHeld tests for
    // presence.
    readCounts_.erase(it);
    changed_.notify_all();
  }
}

void ReaderWriterLock::EnterUpgradeableReadLock() {
  const auto self = std::this_thread::get_id();
  std::unique_lock lock(mutex_);
  if (upgrader_ == self || writer_ == self) {
    // For a writer that is not yet the upgrader this takes the free slot, and the count goes from
    // 0 to 1.
    upgrader_ = self;
    ++upgradeCount_;
    return;
  }
  if (readCounts_.contains(self)) {
    throw std::logic_error("ReaderWriterLock: upgradeable read lock requested while holding a read lock");
  }
  changed_.wait(lock, [&] { return upgrader_ == std::thread::id() && writer_ == std::thread::id(); });
  upgrader_ = self;
  upgradeCount_ = 1;
}

void ReaderWriterLock::ExitUpgradeableReadLock() {
  const auto self = std::this_thread::get_id();
  std::lock_guard lock(mutex_);
  if (upgrader_ != self) throw std::logic_error("ReaderWriterLock: upgradeable read lock released without being held");
  if (--upgradeCount_ == 0) {
    upgrader_ = std::thread::id();
    changed_.notify_all();
  }
}

void ReaderWriterLock::EnterWriteLock() {
  const auto self = std::this_thread::get_id();
  std::unique_lock lock(mutex_);
  if (writer_ == self) {
    ++writeCount_;
    return;
  }
  // The upgrader may hold reads too: there is only one, so two upgrades cannot wait for each
  // other.
  if (upgrader_ != self && readCounts_.contains(self)) {
    throw std::logic_error("ReaderWriterLock: write lock requested while holding a read lock");
  }
  // Holds back new readers from here on; threads already reading may still re-enter.
  ++writersWaiting_;
  changed_.wait(lock, [&] {
    return writer_ == std::thread::id() && (upgrader_ == std::thread::id() || upgrader_ == self) && !OtherReaders(self);
  });
  --writersWaiting_;
  writer_ = self;
  writeCount_ = 1;
}

void ReaderWriterLock::ExitWriteLock() {
  const auto self = std::this_thread::get_id();
  std::lock_guard lock(mutex_);
  if (writer_ != self) throw std::logic_error("ReaderWriterLock: write lock released without being held");
  if (--writeCount_ == 0) {
    writer_ = std::thread::id();
    changed_.notify_all();
  }
}

// Counts explicit read entries only; holding the write lock alone gives false.
bool ReaderWriterLock::IsReadLockHeld() const {
  std::lock_guard lock(mutex_);
  return readCounts_.contains(std::this_thread::get_id());
}

bool ReaderWriterLock::IsUpgradeableReadLockHeld() const {
  std::lock_guard lock(mutex_);
  return upgrader_ == std::this_thread::get_id();
}

bool ReaderWriterLock::IsWriteLockHeld() const {
  std::lock_guard lock(mutex_);
  return writer_ == std::this_thread::get_id();
}

}  // namespace platform
