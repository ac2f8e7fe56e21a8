// Folds a pushed list of records into a player-state node's stored collection.
// With `fullOverwrite` (the push's isInit) the list is the complete state;
// otherwise it holds the records that were added or changed (removals come as
// a list of keys for RemoveAll). The result says what was done (OpState).
//
//   core::GameDataNodeHelper::AddOrUpdate(infos_, push.infoList, push.isInit,
//       [](const auto& held, const auto& in) { return held.SignID == in.SignID; });
//   core::GameDataNodeHelper::AddOrUpdateWithDirty(heroes_, push.heroList, push.isInit,
//       [](const auto& hero) { return hero.uid; });    // a map keyed by uid
//   core::GameDataNodeHelper::RemoveAll(heroes_, push.delList);
//   core::GameDataNodeHelper::ClearDirty(heroes_);      // in the node's OnClearDirty
//
// Collections are any list (push_back, clear) or map (find, insert_or_assign,
// erase) of records held by value or by pointer (shared_ptr, raw pointer); a
// null record in a pushed list is skipped except where said. An update list
// passed as an rvalue is moved from, otherwise copied. The WithDirty and
// ClearDirty forms need records with the change mark of IDirtyInfo
// (IsDirty, SetIsDirty, OnUpdate(previous or null), ClearDirty), as the wire
// records built on pbproto::DirtyInfo have. A matcher, key getter or OnUpdate
// that throws ends the operation; what was merged until then stays.
// A merge adds records to a collection only up to kMaxRecords: a list merged by key grows with
// every new key until a full push replaces it, so pushes of ever new keys (hostile or runaway)
// would grow it without end. Past the bound a new key's record (or an appended record) is
// refused with one Error line for the call; updates of held keys and full pushes are never refused.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <ranges>
#include <string>
#include <type_traits>
#include <utility>

#include "core/Exceptions.h"
#include "core/Log.h"
#include "core/OpState.h"

namespace core {

namespace detail_GameDataNodeHelper {

template <class T>
concept PointerLike = requires(const T& r) {
  *r;
  { r == nullptr } -> std::convertible_to<bool>;
};

template <class T>
bool IsNull(const T& record) {
  if constexpr (PointerLike<T>) {
    return record == nullptr;
  } else {
    return false;
  }
}

template <class T>
decltype(auto) Deref(T& record) {
  if constexpr (PointerLike<T>) {
    return (*record);
  } else {
    return (record);
  }
}

template <class T>
auto* AddressOf(T& record) {
  if constexpr (PointerLike<T>) {
    return record == nullptr ? nullptr : std::addressof(*record);
  } else {
    return std::addressof(record);
  }
}

template <class M>
concept MapLike = requires(M& m, const typename M::key_type& k, typename M::mapped_type v) {
  m.find(k);
  m.insert_or_assign(k, std::move(v));
  m.erase(k);
  m.clear();
};

template <class S>
concept ListLike = !MapLike<S> && requires(S & s, typename S::value_type v) {
  s.push_back(std::move(v));
  s.clear();
  s.begin();
  s.size();
};

template <class List>
using Element = std::ranges::range_value_t<std::remove_cvref_t<List>>;

// The list's element, moved when the list was passed as a modifiable rvalue.
template <class List, class E>
decltype(auto) Pass(E& element) {
  if constexpr (std::is_rvalue_reference_v<List&&> && !std::is_const_v<std::remove_reference_t<List>>) {
    return std::move(element);
  } else {
    return static_cast<const E&>(element);
  }
}

template <class R>
concept DirtyRecord = requires(R& r, const R& c) {
  { c.IsDirty() } -> std::convertible_to<bool>;
  r.SetIsDirty(true);
  r.OnUpdate(nullptr);
  r.OnUpdate(&c);
  r.ClearDirty();
};

template <class T>
concept DirtyElement = DirtyRecord<std::remove_cvref_t<decltype(Deref(std::declval<T&>()))>>;

// The records one merge call refused at the bound, told in one line at its end.
struct Refused {
  std::size_t count = 0;
  std::size_t held = 0;
  ~Refused() {
    if (count == 0) return;
    Log::Error([this] {
      return "[GameDataNodeHelper] a pushed merge refused " + std::to_string(count) + " new record(s): the collection holds " +
             std::to_string(held) + ", the most a merge adds to";
    });
  }
};

}  // namespace detail_GameDataNodeHelper

class GameDataNodeHelper {
  template <class List>
  using Element = detail_GameDataNodeHelper::Element<List>;

 public:
  // The most records a merge adds to one collection (see above).
  static constexpr std::size_t kMaxRecords = 10000;

  // Lists without a matcher: a full overwrite replaces the list with every
  // record (nulls included) and gives Init; otherwise the records that are
  // not null are appended (Add when one was).
  template <class Data, class List>
  requires detail_GameDataNodeHelper::ListLike<Data> && std::same_as<typename Data::value_type, Element<List>>
  static OpState AddOrUpdate(Data& data, List&& updateList, bool fullOverwrite) {
    using namespace detail_GameDataNodeHelper;
    if (fullOverwrite) {
      data.clear();
      for (auto& record : updateList) data.push_back(Pass<List>(record));
      return OpState::Init;
    }
    OpState op = OpState::None;
    Refused refused;
    for (auto& record : updateList) {
      if (IsNull(record)) continue;
      if (data.size() >= kMaxRecords) {
        ++refused.count;
        refused.held = data.size();
        continue;
      }
      data.push_back(Pass<List>(record));
      op = OpState::Add;
    }
    return op;
  }

  // Lists with a matcher(stored, incoming): each record replaces the first
  // stored record it matches, in place (Update), or is appended (Add).
  // Records appended earlier in the same call take part in the scan.
  template <class Data, class List, class Matcher>
  requires detail_GameDataNodeHelper::ListLike<Data> && std::same_as<typename Data::value_type, Element<List>> &&
      std::predicate < Matcher&,
      const Element<List>
  &, const Element<List>& > static OpState AddOrUpdate(Data& data, List&& updateList, bool fullOverwrite, Matcher&& keyMatcher) {
    using namespace detail_GameDataNodeHelper;
    if (fullOverwrite) return AddOrUpdate(data, std::forward<List>(updateList), true);
    OpState op = OpState::None;
    Refused refused;
    for (auto& record : updateList) {
      if (IsNull(record)) continue;
      auto it = data.begin();
      for (; it != data.end(); ++it) {
        if (keyMatcher(std::as_const(*it), std::as_const(record))) break;
      }
      if (it != data.end()) {
        *it = Pass<List>(record);
        op |= OpState::Update;
      } else if (data.size() >= kMaxRecords) {
        ++refused.count;
        refused.held = data.size();
      } else {
        data.push_back(Pass<List>(record));
        op |= OpState::Add;
      }
    }
    return op;
  }

  // Maps key -> record: a full overwrite empties the map first (and so gives
  // Add, or None for an empty list, never Init); each record replaces the
  // value of its key (Update) or is added (Add).
  template <class Map, class List, class KeyGetter>
  requires detail_GameDataNodeHelper::MapLike<Map> && std::same_as<typename Map::mapped_type, Element<List>> &&
      std::invocable < KeyGetter&,
      const Element<List>
  & > static OpState AddOrUpdate(Map& data, List&& updateList, bool fullOverwrite, KeyGetter&& keyGetter) {
    using namespace detail_GameDataNodeHelper;
    if (fullOverwrite) data.clear();
    OpState op = OpState::None;
    Refused refused;
    for (auto& record : updateList) {
      if (IsNull(record)) continue;
      auto key = keyGetter(std::as_const(record));
      const bool held = data.find(key) != data.end();
      if (!held && !fullOverwrite && data.size() >= kMaxRecords) {
        ++refused.count;
        refused.held = data.size();
        continue;
      }
      data.insert_or_assign(std::move(key), Pass<List>(record));
      op |= held ? OpState::Update : OpState::Add;
    }
    return op;
  }

  // Maps key -> list of records: each record is appended to its key's list,
  // which is made when absent; nothing is replaced.
  template <class Map, class List, class KeyGetter>
  requires detail_GameDataNodeHelper::MapLike<Map> && detail_GameDataNodeHelper::ListLike<typename Map::mapped_type> &&
      std::same_as<typename Map::mapped_type::value_type, Element<List>> && std::invocable < KeyGetter&,
      const Element<List>
  & > static void AddOrUpdate(Map& data, List&& updateList, bool fullOverwrite, KeyGetter&& keyGetter) {
    using namespace detail_GameDataNodeHelper;
    if (fullOverwrite) data.clear();
    Refused refused;
    for (auto& record : updateList) {
      if (IsNull(record)) continue;
      auto key = keyGetter(std::as_const(record));
      auto it = data.find(key);
      if (!fullOverwrite &&
          ((it == data.end() && data.size() >= kMaxRecords) || (it != data.end() && it->second.size() >= kMaxRecords))) {
        ++refused.count;
        refused.held = it == data.end() ? data.size() : it->second.size();
        continue;
      }
      if (it == data.end()) it = data.insert_or_assign(std::move(key), typename Map::mapped_type()).first;
      it->second.push_back(Pass<List>(record));
    }
  }

  // Lists with change marks: as the matcher form, and each merged record gets
  // OnUpdate(the stored record it replaces, or null) and its IsDirty mark. A
  // full overwrite marks every record as new; a null record there is a
  // NullReferenceException (the records before it are merged and marked).
  template <class Data, class List, class Matcher>
  requires detail_GameDataNodeHelper::ListLike<Data> && std::same_as<typename Data::value_type, Element<List>> &&
      std::predicate < Matcher&,
      const Element<List>
  &, const Element<List>& > &&detail_GameDataNodeHelper::DirtyElement<Element<List>> static OpState AddOrUpdateWithDirty(
                                Data& data, List&& updateList, bool fullOverwrite, Matcher&& keyMatcher) {
    using namespace detail_GameDataNodeHelper;
    if (fullOverwrite) {
      data.clear();
      for (auto& record : updateList) data.push_back(Pass<List>(record));
      for (auto& stored : data) {
        if (IsNull(stored)) throw NullReferenceException();
        Deref(stored).OnUpdate(nullptr);
        Deref(stored).SetIsDirty(true);
      }
      return OpState::Init;
    }
    OpState op = OpState::None;
    Refused refused;
    for (auto& incoming : updateList) {
      if (IsNull(incoming)) continue;
      auto it = data.begin();
      for (; it != data.end(); ++it) {
        if (keyMatcher(std::as_const(*it), std::as_const(incoming))) break;
      }
      if (it == data.end() && data.size() >= kMaxRecords) {
        ++refused.count;
        refused.held = data.size();
        continue;
      }
      Element<List> record = Pass<List>(incoming);
      if (it != data.end()) {
        Deref(record).OnUpdate(AddressOf(std::as_const(*it)));
        *it = std::move(record);
        Deref(*it).SetIsDirty(true);
        op |= OpState::Update;
      } else {
        Deref(record).OnUpdate(nullptr);
        data.push_back(std::move(record));
        Deref(data.back()).SetIsDirty(true);
        op |= OpState::Add;
      }
    }
    return op;
  }

  // Maps with change marks: as the map form, with OnUpdate(the stored value or
  // null) and the IsDirty mark on each merged record.
  template <class Map, class List, class KeyGetter>
  requires detail_GameDataNodeHelper::MapLike<Map> && std::same_as<typename Map::mapped_type, Element<List>> &&
      std::invocable < KeyGetter&,
      const Element<List>
  & > &&detail_GameDataNodeHelper::DirtyElement<Element<List>> static OpState AddOrUpdateWithDirty(Map& data, List&& updateList,
                                                                                                   bool fullOverwrite,
                                                                                                   KeyGetter&& keyGetter) {
    using namespace detail_GameDataNodeHelper;
    if (fullOverwrite) data.clear();
    OpState op = OpState::None;
    Refused refused;
    for (auto& incoming : updateList) {
      if (IsNull(incoming)) continue;
      auto key = keyGetter(std::as_const(incoming));
      auto it = data.find(key);
      if (it == data.end() && !fullOverwrite && data.size() >= kMaxRecords) {
        ++refused.count;
        refused.held = data.size();
        continue;
      }
      Element<List> record = Pass<List>(incoming);
      if (it != data.end()) {
        Deref(record).OnUpdate(AddressOf(std::as_const(it->second)));
        it->second = std::move(record);
        op |= OpState::Update;
      } else {
        Deref(record).OnUpdate(nullptr);
        it = data.insert_or_assign(std::move(key), std::move(record)).first;
        op |= OpState::Add;
      }
      Deref(it->second).SetIsDirty(true);
    }
    return op;
  }

  // Every record forgets its finer marks (ClearDirty) and its IsDirty mark;
  // null records are skipped.
  template <class Data>
  requires detail_GameDataNodeHelper::ListLike<Data> && detail_GameDataNodeHelper::DirtyElement<typename Data::value_type>
  static void ClearDirty(Data& data) {
    using namespace detail_GameDataNodeHelper;
    for (auto& record : data) {
      if (IsNull(record)) continue;
      Deref(record).ClearDirty();
      Deref(record).SetIsDirty(false);
    }
  }
  template <class Map>
  requires detail_GameDataNodeHelper::MapLike<Map> && detail_GameDataNodeHelper::DirtyElement<typename Map::mapped_type>
  static void ClearDirty(Map& data) {
    using namespace detail_GameDataNodeHelper;
    for (auto& [key, record] : data) {
      if (IsNull(record)) continue;
      Deref(record).ClearDirty();
      Deref(record).SetIsDirty(false);
    }
  }

  // Removes each listed key; absent keys are ignored.
  template <class Map, class KeyList>
  requires detail_GameDataNodeHelper::MapLike<Map>
  static void RemoveAll(Map& data, const KeyList& rmList) {
    for (const auto& key : rmList) data.erase(key);
  }
};

}  // namespace core
