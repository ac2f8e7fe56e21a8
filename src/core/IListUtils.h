// Operations on growable lists that the standard containers lack: add-if-absent,
// grow or shrink to a count with a fill value, and a shuffle driven by the caller's
// random source (so a seeded source gives a reproducible order). Works on any list
// with size(), operator[], push_back and pop_back.
//
//   core::IListUtils::AddUnique(ids, id);
//   core::IListUtils::Resize(slots, 6, Slot{});
//   core::IListUtils::Shuffle(cards, [&](int n) { return rng.Next(n); });
//
// Exceptions from a comparer or random source pass to the caller, with the list as
// far as the helper had come.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <random>
#include <ranges>
#include <stdexcept>
#include <utility>

namespace core::IListUtils {

// Appends every element of `collection` in order.
template <class List, std::ranges::input_range Range>
void AddRange(List& list, const Range& collection) {
  for (const auto& item : collection) list.push_back(item);
}

// Nothing for a missing collection.
template <class List, std::ranges::input_range Range>
void AddRange(List& list, const Range* collection) {
  if (collection != nullptr) AddRange(list, *collection);
}

// Appends `value` unless comparer(value, item) holds for some item (tested from
// index 0, stopping at the first match). The comparer defaults to ==.
template <class List, class T, class Comparer = std::equal_to<>>
void AddUnique(List& list, const T& value, Comparer comparer = {}) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (comparer(value, list[i])) return;
  }
  list.push_back(value);
}

// Appends `fillValue` until the list holds at least `count` items; never removes.
template <class List>
void Enlarge(List& list, int count, const typename List::value_type& fillValue = typename List::value_type()) {
  while (static_cast<std::ptrdiff_t>(list.size()) < count) list.push_back(fillValue);
}

// Makes the list hold exactly `count` items (0 when negative): a longer list loses
// items from its end, one at a time from the last; a shorter one gets `fillValue`.
template <class List>
void Resize(List& list, int count, const typename List::value_type& fillValue = typename List::value_type()) {
  const std::size_t target = count < 0 ? 0 : static_cast<std::size_t>(count);
  while (list.size() > target) list.pop_back();
  while (list.size() < target) list.push_back(fillValue);
}

// Fisher-Yates from the end: for a from n down to 2, swaps the items at
// randomNextN(a) and a - 1. randomNextN(n) must give 0 to n - 1.
template <class List, class RandomNextN>
requires std::invocable<RandomNextN&, int>
void Shuffle(List& list, RandomNextN&& randomNextN) {
  const int n = static_cast<int>(list.size());
  for (int a = n; a >= 2; --a) {
    const int k = static_cast<int>(randomNextN(a));
    if (k < 0 || k >= a) throw std::out_of_range("Shuffle: random source gave a number outside 0..n-1");
    using std::swap;
    swap(list[k], list[a - 1]);
  }
}

// The same with a standard random engine.
template <class List, std::uniform_random_bit_generator Random>
void Shuffle(List& list, Random& random) {
  Shuffle(list, [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); });
}

}  // namespace core::IListUtils
