// A growable array of value records that callers read and write in place
// (Ref, AddRef), with constant-time removal that moves the last record into the
// hole. Optional callbacks reset a removed record (so that its inner buffers
// can be reused by the next AddRef) and tell a moved record its new index; a
// recycle callback hands the removed record's emptied buffers to the zeroed
// spare slot, so that removing and adding records in a steady state allocates
// nothing.
// Records in use are the slots 0 to Count()-1; their order is not kept across
// removals. Slots past Count() are spare and reachable by index.
//
//   core::RefStructList<SkillRecord> skills(8, ResetSkill, [](SkillRecord& s, int i) { s.index = i; });
//   SkillRecord& s = skills.AddRef();
//   s.cooldown = 2.5f;
//   skills.RemoveAt(0);
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace core {

class IRefStructList {
 public:
  virtual ~IRefStructList() = default;
};

template <class T>
class RefStructList : public IRefStructList {
 public:
  using ResetFunc = std::function<void(T& item)>;
  using ReindexFunc = std::function<void(T& item, int idx)>;
  // Moves the buffers of `removed` (already reset) into `fresh` (a zeroed record).
  using RecycleFunc = std::function<void(T& fresh, T& removed)>;

  static constexpr int DefaultCapacity = 64;
  static constexpr int MaxCapacity = 2146435071;

  // Storage of `capacity` zeroed slots (clamped to 0 ... MaxCapacity).
  explicit RefStructList(int capacity = 0, ResetFunc resetFunc = nullptr, ReindexFunc reidxFunc = nullptr,
                         RecycleFunc recycleFunc = nullptr)
      : items_(static_cast<std::size_t>(capacity < 0             ? 0
                                        : capacity > MaxCapacity ? MaxCapacity
                                                                 : capacity)),
        resetFunc_(std::move(resetFunc)),
        reidxFunc_(std::move(reidxFunc)),
        recycleFunc_(std::move(recycleFunc)) {}

  int Count() const { return size_; }
  // The storage length.
  int Capacity() const { return static_cast<int>(items_.size()); }
  // The storage itself, for bulk access to the slots below Count().
  T* GetRawBuffer() { return items_.data(); }
  const T* GetRawBuffer() const { return items_.data(); }

  // The slot itself. Checked against the storage length only: an index at or
  // past the storage, or below 0, throws std::out_of_range; a spare slot is reachable.
  T& Ref(int index) { return items_[Checked(index)]; }
  const T& Ref(int index) const { return items_[Checked(index)]; }
  T Get(int index) const { return items_[Checked(index)]; }
  void Set(int index, const T& value) { items_[Checked(index)] = value; }

  void Add(const T& value) {
    const int slot = size_;
    Grow(size_ + 1);
    items_[static_cast<std::size_t>(slot)] = value;
  }
  // Appends a slot and returns it as it is: zero when never used, the reset
  // contents after a Clear with a reset callback.
  T& AddRef() {
    const int slot = size_;
    Grow(size_ + 1);
    return items_[static_cast<std::size_t>(slot)];
  }
  // Raises Count() to `count` when it is lower; the new slots keep their contents.
  void Enlarge(int count) {
    if (size_ < count) Grow(count);
  }

  // Out of range: nothing. Otherwise the record is reset (or zeroed), the last
  // record moves into its slot (told its new index), and the last slot is zeroed
  // (keeping the removed record's buffers when there is a recycle callback).
  void RemoveAt(int index) {
    if (index < 0 || index >= size_) return;
    T& slot = items_[static_cast<std::size_t>(index)];
    if (resetFunc_) {
      resetFunc_(slot);
    } else {
      slot = T{};
    }
    const int last = size_ - 1;
    T& spare = items_[static_cast<std::size_t>(last)];
    if (index != last) {
      using std::swap;
      swap(slot, spare);
      if (reidxFunc_) reidxFunc_(slot, index);
    }
    if (recycleFunc_) {
      T fresh{};
      recycleFunc_(fresh, spare);
      spare = std::move(fresh);
    } else {
      spare = T{};
    }
    --size_;
  }

  // With a reset callback every record is reset and left in its slot; without,
  // the records are zeroed.
  void Clear() {
    for (int i = 0; i < size_; ++i) {
      if (resetFunc_) {
        resetFunc_(items_[static_cast<std::size_t>(i)]);
      } else {
        items_[static_cast<std::size_t>(i)] = T{};
      }
    }
    size_ = 0;
  }

  // Grows the storage (doubling from DefaultCapacity, at most MaxCapacity) to
  // hold `count` records; the records in use are kept, new slots are zero.
  void EnsureCapacity(int count) {
    std::int64_t cap = static_cast<std::int64_t>(items_.size());
    if (cap >= count) return;
    while (cap < count) {
      cap = cap == 0 ? DefaultCapacity : cap * 2;
      if (cap > MaxCapacity) {
        cap = MaxCapacity;
        break;
      }
    }
    if (cap > static_cast<std::int64_t>(items_.size())) {
      std::vector<T> grown(static_cast<std::size_t>(cap));
      const std::size_t keep = static_cast<std::size_t>(std::min<std::int64_t>(size_, items_.size()));
      for (std::size_t i = 0; i < keep; ++i) grown[i] = std::move(items_[i]);
      items_ = std::move(grown);
    }
  }

 private:
  std::size_t Checked(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= items_.size()) [[unlikely]] {
      ThrowOutOfRange(index);
    }
    return static_cast<std::size_t>(index);
  }
  // Kept out of line so that the checked accessors stay small enough to inline.
  [[noreturn]] __attribute__((noinline, cold)) static void ThrowOutOfRange(int index) {
    throw std::out_of_range("Index was outside the bounds of the array: " + std::to_string(index));
  }
  // Count() becomes `count`; a storage that cannot hold it (past MaxCapacity)
  // fails the store with std::out_of_range and leaves Count() as it was.
  void Grow(int count) {
    EnsureCapacity(count);
    if (static_cast<std::size_t>(count) > items_.size()) {
      throw std::out_of_range("RefStructList holds at most " + std::to_string(MaxCapacity) + " records");
    }
    size_ = count;
  }

  std::vector<T> items_;
  int size_ = 0;
  ResetFunc resetFunc_;
  ReindexFunc reidxFunc_;
  RecycleFunc recycleFunc_;
};

}  // namespace core
