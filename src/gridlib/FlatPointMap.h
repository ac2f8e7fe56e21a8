// An open-addressing hash table from Point to a small value, for the library's
// hot look-ups (cell data by address, search nodes by cell). Linear probing,
// power-of-two capacity, grows at half load; Clear() is O(1) (a generation
// stamp), so a table reused by every search is not re-allocated.
//
//   FlatPointMap<int> m;
//   m.Insert({2, 3}, 7);
//   if (const int* v = m.Find({2, 3})) Use(*v);
#pragma once

#include <cstdint>
#include <vector>

#include "gridlib/GridValues.h"

namespace gridlib {

template <class V>
class FlatPointMap {
 public:
  const V* Find(Point key) const {
    if (slots_.empty()) return nullptr;
    for (std::size_t i = Index(key);; i = (i + 1) & mask_) {
      const Slot& s = slots_[i];
      if (s.stamp != stamp_) return nullptr;
      if (s.key == key) return &s.value;
    }
  }
  V* Find(Point key) { return const_cast<V*>(static_cast<const FlatPointMap*>(this)->Find(key)); }
  bool Contains(Point key) const { return Find(key) != nullptr; }

  // Stores value under key, replacing an earlier one; true when the key is new.
  bool Insert(Point key, V value) {
    if ((size_ + 1) * 2 > slots_.size()) Grow();
    for (std::size_t i = Index(key);; i = (i + 1) & mask_) {
      Slot& s = slots_[i];
      if (s.stamp != stamp_) {
        s.stamp = stamp_;
        s.key = key;
        s.value = std::move(value);
        ++size_;
        return true;
      }
      if (s.key == key) {
        s.value = std::move(value);
        return false;
      }
    }
  }

  std::size_t Size() const { return size_; }
  void Clear() {
    size_ = 0;
    if (++stamp_ == 0) {  // the stamp wrapped: old slots could read as live
      for (Slot& s : slots_) s.stamp = 0;
      stamp_ = 1;
    }
  }

 private:
  struct Slot {
    Point key;
    V value{};
    std::uint32_t stamp = 0;
  };

  std::size_t Index(Point key) const { return PointHash{}(key)&mask_; }

  void Grow() {
    std::vector<Slot> old = std::move(slots_);
    const std::uint32_t oldStamp = stamp_;
    slots_.assign(old.empty() ? 16 : old.size() * 2, Slot{});
    mask_ = slots_.size() - 1;
    stamp_ = 1;
    size_ = 0;
    for (Slot& s : old) {
      if (s.stamp == oldStamp) Insert(s.key, std::move(s.value));
    }
  }

  std::vector<Slot> slots_;
  std::size_t mask_ = 0;
  std::size_t size_ = 0;
  std::uint32_t stamp_ = 1;
};

}  // namespace gridlib
