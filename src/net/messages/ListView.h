// A read-only view of a list of records seen through one of their interfaces:
// the list itself, never a copy: it follows the list's changes and stays
// valid while the list lives (an element reference until the list changes).
//
//   pbproto::ListView<pbproto::ISlgSoldierListHeroInfo> heroes = player.GetHeroes();
//   for (const pbproto::ISlgSoldierListHeroInfo& hero : heroes) total += hero.Level();
#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

namespace pbproto {

template <class I>
class ListView {
 public:
  ListView() = default;

  // Views `items`, each element seen as an I.
  template <class T>
  static ListView Of(const std::vector<T>& items) {
    ListView view;
    view.items_ = &items;
    view.size_ = [](const void* items) { return static_cast<const std::vector<T>*>(items)->size(); };
    view.at_ = [](const void* items, std::size_t i) -> const I& { return (*static_cast<const std::vector<T>*>(items))[i]; };
    return view;
  }

  std::size_t size() const { return size_ ? size_(items_) : 0; }
  bool empty() const { return size() == 0; }
  // The element at i; i must be below size().
  const I& operator[](std::size_t i) const { return at_(items_, i); }

  class iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = I;
    using difference_type = std::ptrdiff_t;
    using pointer = const I*;
    using reference = const I&;

    iterator() = default;
    reference operator*() const { return (*view_)[i_]; }
    pointer operator->() const { return &(*view_)[i_]; }
    iterator& operator++() {
      ++i_;
      return *this;
    }
    iterator operator++(int) {
      iterator old = *this;
      ++i_;
      return old;
    }
    bool operator==(const iterator& other) const { return i_ == other.i_; }

   private:
    friend class ListView;
    iterator(const ListView* view, std::size_t i) : view_(view), i_(i) {}
    const ListView* view_ = nullptr;
    std::size_t i_ = 0;
  };

  iterator begin() const { return iterator(this, 0); }
  iterator end() const { return iterator(this, size()); }

 private:
  const void* items_ = nullptr;
  std::size_t (*size_)(const void*) = nullptr;
  const I& (*at_)(const void*, std::size_t) = nullptr;
};

}  // namespace pbproto
