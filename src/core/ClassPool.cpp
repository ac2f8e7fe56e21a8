/*
 * Passes capacity, clearing and trimming on to each sub-pool in a map keyed by class, and merges
 * their answers into one for the whole pool.
 */
#include "core/ClassPool.h"

namespace core {

void ClassPool::SetCapacity(int value) {
  if (value < 1) throw ArgumentException("Max Size must be greater than 0 (Parameter 'value')");
  capacity_ = value;
  for (auto& [type, entry] : pools_) entry.pool->SetCapacity(value);
}

void ClassPool::Clear() {
  for (auto& [type, entry] : pools_) entry.pool->Clear();
}

bool ClassPool::Trim(TrimStat& stat) {
  bool any = false;
  // The call stands left of ||, so a sub-pool is trimmed even after an earlier one returned true.
  for (auto& [type, entry] : pools_) any = entry.pool->Trim(stat) || any;
  return any;
}

void ClassPool::TrimEnd(TrimStat& stat) {
  const int before = stat.PoolEmptyCount();
  for (auto& [type, entry] : pools_) entry.pool->TrimEnd(stat);
  // The pool adds its own record only when a sub-pool changed the empty count and none is still
  // active.
  if (stat.PoolEmptyCount() != before && !IsActive()) stat.AddEmptyRecord(GetPoolType());
}

bool ClassPool::IsActive() const {
  for (const auto& [type, entry] : pools_) {
    if (entry.pool->IsActive()) return true;
  }
  return false;
}

}  // namespace core
