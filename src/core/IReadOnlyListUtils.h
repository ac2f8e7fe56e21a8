// Searches and bounded access on indexed lists (anything with size() and
// operator[]): index of a value or of the first match, the first match itself or
// the element type's default, conversion of every item, element-wise equality, and
// element access that gives a default instead of failing on a bad index.
//
//   int i = core::IReadOnlyListUtils::FindIndex(heroes, [&](const Hero& h) { return h.id == id; });
//   int cost = core::IReadOnlyListUtils::GetValueOrDefault(costs, level, 0);
//
// The forms that take a pointer accept a missing list.
#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace core::IReadOnlyListUtils {

template <class List>
using ItemOf = std::remove_cvref_t<decltype(std::declval<const List&>()[0])>;

template <class List, class T>
int IndexOf(const List& list, const T& value) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i] == value) return static_cast<int>(i);
  }
  return -1;
}

template <class List, class T>
bool Contains(const List& list, const T& value) {
  return IndexOf(list, value) != -1;
}

template <class List, class Match>
int FindIndex(const List& list, Match&& match) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (match(list[i])) return static_cast<int>(i);
  }
  return -1;
}

template <class List, class Match>
bool Exists(const List& list, Match&& match) {
  return FindIndex(list, match) != -1;
}

// The first item `match` accepts, or the element type's default.
template <class List, class Match>
ItemOf<List> Find(const List& list, Match&& match) {
  const int i = FindIndex(list, match);
  return i == -1 ? ItemOf<List>() : ItemOf<List>(list[static_cast<std::size_t>(i)]);
}

// Appends the converted items to `output`, in order, and returns it.
template <class List, class Converter, class Output>
Output& ConvertAll(const List& list, Converter&& converter, Output& output) {
  for (std::size_t i = 0; i < list.size(); ++i) output.push_back(converter(list[i]));
  return output;
}

// A new vector of the converted items, sized for them.
template <class List, class Converter>
auto ConvertAll(const List& list, Converter&& converter) {
  std::vector<std::remove_cvref_t<std::invoke_result_t<Converter&, const ItemOf<List>&>>> output;
  output.reserve(list.size());
  ConvertAll(list, converter, output);
  return output;
}

// False when the counts differ (the comparer is then not called); else whether
// comparer(list[i], other[i]) holds for every i, stopping at the first that fails.
template <class List, class Other, class Comparer = std::equal_to<>>
bool SequenceEqual(const List& list, const Other& other, Comparer comparer = {}) {
  if (list.size() != other.size()) return false;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!comparer(list[i], other[i])) return false;
  }
  return true;
}

// Null for a missing or empty list, else the list itself.
template <class List>
List* EmptyToNull(List* list) {
  return list == nullptr || list->empty() ? nullptr : list;
}

template <class List>
ItemOf<List> GetValueOrDefault(const List& list, int index, const ItemOf<List>& defaultVal = ItemOf<List>()) {
  return index >= 0 && static_cast<std::size_t>(index) < list.size() ? ItemOf<List>(list[static_cast<std::size_t>(index)])
                                                                     : defaultVal;
}

template <class List>
ItemOf<List> GetValueOrDefault(const List* list, int index, const ItemOf<List>& defaultVal = ItemOf<List>()) {
  return list == nullptr ? defaultVal : GetValueOrDefault(*list, index, defaultVal);
}

// The default for an empty list; list[index] when the index is valid, else the first item.
template <class List>
ItemOf<List> GetValueOrFirst(const List& list, int index) {
  if (list.size() == 0) return ItemOf<List>();
  return index >= 0 && static_cast<std::size_t>(index) < list.size() ? ItemOf<List>(list[static_cast<std::size_t>(index)])
                                                                     : ItemOf<List>(list[0]);
}

template <class List>
ItemOf<List> GetValueOrFirst(const List* list, int index) {
  return list == nullptr ? ItemOf<List>() : GetValueOrFirst(*list, index);
}

}  // namespace core::IReadOnlyListUtils
