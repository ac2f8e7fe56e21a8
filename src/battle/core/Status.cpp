/*
 * Changes the counters and keeps nonZero in step by calling SetBit after each change. The push
 * checks read the counters of NoPushLevels, using the level as an index.
 */
#include "battle/core/Status.h"

#include "battle/core/StateDigest.h"

namespace battle {

namespace detail_Status {
inline bool InRange(config::StatusTag tag) {
  const auto i = static_cast<std::int32_t>(tag);
  return i >= 0 && i < Status::Count;
}
}  // namespace detail_Status

void Status::Add(config::StatusTag tag, std::int32_t count) {
  // Set before the checks, so even an Add of 0 lets a later Remove take effect.
  hasValues = true;
  if (count <= 0 || !detail_Status::InRange(tag)) return;
  const auto i = static_cast<std::size_t>(tag);
  values[i] += count;
  SetBit(i);
}

void Status::Remove(config::StatusTag tag, std::int32_t count) {
  if (count < 1 || !hasValues || !detail_Status::InRange(tag)) return;
  const auto i = static_cast<std::size_t>(tag);
  // Removing 2 from 1 leaves -1: the bit is set but the status is off, and an Add of 1 only brings
  // it back to 0.
  values[i] -= count;
  SetBit(i);
}

bool Status::CanPush_LEqual(NoPushLevel level) const {
  if (level == NoPushLevel::All) return CanPush();
  const int last = static_cast<int>(level);
  for (int i = 0; i <= last && i < static_cast<int>(NoPushLevels.size()); ++i) {
    if (Get(NoPushLevels[static_cast<std::size_t>(i)]) > 0) return false;
  }
  return true;
}

bool Status::CanPush_Greater(NoPushLevel level) const {
  for (int i = static_cast<int>(level) + 1; i < static_cast<int>(NoPushLevels.size()); ++i) {
    if (i >= 0 && Get(NoPushLevels[static_cast<std::size_t>(i)]) > 0) return false;
  }
  return true;
}

void Status::Digest(StateDigest& digest) const {
  // nonZero is not fed, as it follows from the counters.
  digest.Add(hasValues);
  // The counters in order, by their bytes: one copy of the array.
  digest.AddBytes(values.data(), sizeof values);
}

}  // namespace battle
