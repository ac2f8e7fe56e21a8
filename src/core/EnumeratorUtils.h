// Lets a one-shot enumerator (anything with bool MoveNext() and Current()) be
// walked with a range loop, once, from where it stands; a second loop finds it
// exhausted. The enumerable only refers to the enumerator, which must outlive it.
//
//   for (auto& value : core::EnumeratorUtils::AsEnumerable(routine)) { ... }
#pragma once

#include <concepts>
#include <cstddef>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>

namespace core::EnumeratorUtils {

template <class E>
concept Enumerator = requires(E& e) {
  { e.MoveNext() } -> std::convertible_to<bool>;
  e.Current();
};

template <Enumerator E>
struct Enumerable {
  class Iterator {
   public:
    using iterator_concept = std::input_iterator_tag;
    using difference_type = std::ptrdiff_t;
    using value_type = std::remove_cvref_t<decltype(std::declval<E&>().Current())>;

    Iterator() = default;
    explicit Iterator(E* e) : e_(e) { Advance(); }
    decltype(auto) operator*() const { return e_->Current(); }
    Iterator& operator++() {
      Advance();
      return *this;
    }
    void operator++(int) { Advance(); }
    bool operator==(std::default_sentinel_t) const { return e_ == nullptr; }

   private:
    void Advance() {
      if (e_ != nullptr && !e_->MoveNext()) e_ = nullptr;
    }
    E* e_ = nullptr;
  };

  Iterator GetEnumerator() const { return Iterator(std::addressof(enumerator)); }
  Iterator begin() const { return GetEnumerator(); }
  std::default_sentinel_t end() const { return {}; }

  E& enumerator;
};

template <Enumerator E>
Enumerable<E> AsEnumerable(E& enumerator) {
  return Enumerable<E>{enumerator};
}

}  // namespace core::EnumeratorUtils
