/*
 * Interns texts under one mutex; the set is node-based, so returned references survive later
 * insertions and rehashes, even after the lock is released.
 */
#include "data/StringPool.h"

namespace data {

StringPool& StringPool::Default() {
  static StringPool pool;
  return pool;
}

const std::string& StringPool::Intern(std::string_view text) {
  std::lock_guard lock(mutex_);
  auto it = pool_.find(text);
  if (it == pool_.end()) it = pool_.emplace(text).first;
  return *it;
}

std::size_t StringPool::Size() const {
  std::lock_guard lock(mutex_);
  return pool_.size();
}

}  // namespace data
