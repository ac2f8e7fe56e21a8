// The open-addressing containers behind the core's entity sets and indexes:
// linear probing over a power-of-two table, deletion by backward shift (no
// tombstones), so that adding and removing members of a warm set allocates
// nothing. A set's keys are pointers (null is the empty slot) hashed by the
// given function, equality is identity; a map's values are non-null pointers
// (null is the empty slot) under keys hashed by std::hash.
//
//   replay::FlatPtrSet<Entity, HashByCreationIndex> set;
//   set.Insert(e);           // true when it was not a member
//   set.Erase(e);
//   set.ForEach([](Entity* m) { ... });
//   replay::FlatKeyMap<int, Entity> byUid;
//   byUid.Insert(7, e);      // false when 7 is taken
//   Entity* found = byUid.Find(7);
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace replay {

template <class T, class Hash>
class FlatPtrSet {
 public:
  std::size_t Size() const { return _size; }
  bool Empty() const { return _size == 0; }

  bool Contains(const T* value) const {
    if (_size == 0 || !value) return false;
    for (std::size_t i = Home(value);; i = Next(i)) {
      if (_slots[i] == value) return true;
      if (!_slots[i]) return false;
    }
  }
  // True when the value was not a member.
  bool Insert(T* value) {
    if (!value) return false;
    if ((_size + 1) * 4 > _slots.size() * 3) Grow();
    std::size_t i = Home(value);
    for (; _slots[i]; i = Next(i)) {
      if (_slots[i] == value) return false;
    }
    _slots[i] = value;
    ++_size;
    return true;
  }
  // True when the value was a member.
  bool Erase(const T* value) {
    if (_size == 0 || !value) return false;
    std::size_t i = Home(value);
    for (; _slots[i] != value; i = Next(i)) {
      if (!_slots[i]) return false;
    }
    // Backward shift: pull later members of the probe run into the hole.
    std::size_t hole = i;
    for (std::size_t j = Next(i); _slots[j]; j = Next(j)) {
      const std::size_t home = Home(_slots[j]);
      // Moves when its home does not lie cyclically in (hole, j].
      const bool inRange = hole <= j ? (hole < home && home <= j) : (hole < home || home <= j);
      if (!inRange) {
        _slots[hole] = _slots[j];
        hole = j;
      }
    }
    _slots[hole] = nullptr;
    --_size;
    return true;
  }
  // The member whose hash is `hash` and that `match` accepts, or null.
  template <class Pred>
  T* Find(std::size_t hash, Pred&& match) const {
    if (_size == 0) return nullptr;
    for (std::size_t i = HomeOf(hash);; i = Next(i)) {
      if (!_slots[i]) return nullptr;
      if (match(_slots[i])) return _slots[i];
    }
  }
  // Empties the set, keeping its table.
  void Clear() {
    if (_size == 0) return;
    for (T*& s : _slots) s = nullptr;
    _size = 0;
  }
  // The first member in table order, or null.
  T* First() const {
    for (T* s : _slots) {
      if (s) return s;
    }
    return nullptr;
  }
  template <class F>
  void ForEach(F&& f) const {
    for (T* s : _slots) {
      if (s) f(s);
    }
  }
  // Appends every member to `out`.
  template <class U>
  void AppendTo(std::vector<U*>& out) const {
    for (T* s : _slots) {
      if (s) out.push_back(s);
    }
  }

 private:
  std::size_t Home(const T* value) const { return HomeOf(static_cast<std::size_t>(Hash{}(value))); }
  std::size_t HomeOf(std::size_t hash) const {
    std::uint64_t h = static_cast<std::uint64_t>(hash) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(h >> 32) & (_slots.size() - 1);
  }
  std::size_t Next(std::size_t i) const { return (i + 1) & (_slots.size() - 1); }
  void Grow() {
    std::vector<T*> old = std::move(_slots);
    _slots.assign(old.empty() ? 16 : old.size() * 2, nullptr);
    _size = 0;
    for (T* s : old) {
      if (s) Insert(s);
    }
  }

  std::vector<T*> _slots;
  std::size_t _size = 0;
};

// Keys to non-null pointers. A lookup hashes the key once and compares keys
// along one short probe run, without a node-based map's bucket division and
// node chasing.
template <class K, class V>
class FlatKeyMap {
 public:
  std::size_t Size() const { return _size; }

  // The value under `key`, or null.
  V* Find(const K& key) const {
    if (_size == 0) return nullptr;
    for (std::size_t i = Home(key);; i = Next(i)) {
      const Slot& slot = _slots[i];
      if (!slot.value) return nullptr;
      if (slot.key == key) return slot.value;
    }
  }
  // False, and nothing changes, when the key is taken or the value is null.
  bool Insert(const K& key, V* value) {
    if (!value) return false;
    if ((_size + 1) * 4 > _slots.size() * 3) Grow();
    std::size_t i = Home(key);
    for (; _slots[i].value; i = Next(i)) {
      if (_slots[i].key == key) return false;
    }
    _slots[i].key = key;
    _slots[i].value = value;
    ++_size;
    return true;
  }
  // The value that was under `key` (null: none), now removed.
  V* Erase(const K& key) {
    if (_size == 0) return nullptr;
    std::size_t i = Home(key);
    for (; !(_slots[i].value && _slots[i].key == key); i = Next(i)) {
      if (!_slots[i].value) return nullptr;
    }
    V* const erased = _slots[i].value;
    // Backward shift: pull later entries of the probe run into the hole.
    std::size_t hole = i;
    for (std::size_t j = Next(i); _slots[j].value; j = Next(j)) {
      const std::size_t home = Home(_slots[j].key);
      // Moves when its home does not lie cyclically in (hole, j].
      const bool inRange = hole <= j ? (hole < home && home <= j) : (hole < home || home <= j);
      if (!inRange) {
        _slots[hole] = std::move(_slots[j]);
        hole = j;
      }
    }
    _slots[hole] = Slot{};
    --_size;
    return erased;
  }
  // Empties the map, keeping its table, and answers the values it held.
  std::vector<V*> TakeAll() {
    std::vector<V*> values;
    values.reserve(_size);
    for (Slot& slot : _slots) {
      if (slot.value) values.push_back(slot.value);
      slot = Slot{};
    }
    _size = 0;
    return values;
  }

 private:
  struct Slot {
    K key{};
    V* value = nullptr;
  };
  std::size_t Home(const K& key) const {
    const std::uint64_t h = static_cast<std::uint64_t>(std::hash<K>{}(key)) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(h >> 32) & (_slots.size() - 1);
  }
  std::size_t Next(std::size_t i) const { return (i + 1) & (_slots.size() - 1); }
  void Grow() {
    std::vector<Slot> old = std::move(_slots);
    _slots.assign(old.empty() ? 16 : old.size() * 2, Slot{});
    _size = 0;
    for (Slot& slot : old) {
      if (slot.value) Insert(slot.key, slot.value);
    }
  }

  std::vector<Slot> _slots;
  std::size_t _size = 0;
};

// A first-in, first-out queue on a ring buffer that grows by doubling and
// never shrinks.
template <class T>
class RingQueue {
 public:
  std::size_t Size() const { return _count; }
  void Push(T value) {
    if (_count == _items.size()) {
      std::vector<T> grown(_items.empty() ? 16 : _items.size() * 2);
      for (std::size_t i = 0; i < _count; ++i) grown[i] = std::move(_items[(_head + i) % _items.size()]);
      _items = std::move(grown);
      _head = 0;
    }
    _items[(_head + _count) % _items.size()] = std::move(value);
    ++_count;
  }
  const T& Front() const { return _items[_head]; }
  T Pop() {
    T value = std::move(_items[_head]);
    _head = (_head + 1) % _items.size();
    --_count;
    return value;
  }

 private:
  std::vector<T> _items;
  std::size_t _head = 0;
  std::size_t _count = 0;
};

}  // namespace replay
