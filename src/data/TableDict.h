// Tables with one record per key: TableDict<T,K> (look up by key) and
// TableDict<T,K,K1,K2> (look up by two key parts the record packs into the
// key), typed views over the table core (Table.h), which keeps the keys boxed
// and the lookup of every such table. A table class that also implements
// IBlockTable<K> is a block table:
// its load reads only the key index and the table's own members, and each row
// is read from the file on its first lookup and kept.
//
//   class SkillTable : public data::TableDict<Skill, std::int32_t> {};
//   const Skill* s = table.Get(1001);                 // null when no row has that key
//   class BuildingLevelTable : public data::TableDict<BuildingLevel, std::int32_t, std::int32_t, std::int32_t> {};
//   const BuildingLevel* l = levels.Get(12, 3);       // the row keyed 12003 (factor 1000)
//
// Records returned stay valid after the table is loaded again or unloaded, with the values of
// their own load, through the next frame and while RetiredRows keeps them; lookups answer the new rows.
// A damaged block file (lengths, counts or positions outside the file, a
// repeated key) fails the load and leaves the table unloaded and empty.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "data/BlockRows.h"
#include "data/Table.h"

namespace data {

template <class T, class K>
class TableDictBase : public Table<T> {
  static_assert(std::is_base_of_v<IKeyBase<K>, T>, "TableDictBase<T,K>: T must implement IKeyBase<K>");

 public:
  TableDictBase() { this->BindKeys(kKeyOps); }

  // The record of `key`: from the rows loaded, else (block tables) read from
  // the file once; null when no row has the key.
  const T* GetRecord(const K& key) const { return static_cast<const T*>(this->FindRecord(detail_Table::KeyArg(key))); }

 private:
  static TableKey KeyOf(const Record& r) { return detail_Table::BoxKey<K>(static_cast<const T&>(r).GetKey()); }
  static constexpr KeyOps kKeyOps = {false, std::is_same_v<K, std::string>, &KeyOf, nullptr, nullptr, nullptr};
};

// One record per key; with K1 and K2, looked up by two key parts.
template <class T, class K, class K1 = void, class K2 = void>
class TableDict : public TableDictBase<T, K> {
  static_assert(std::is_base_of_v<IKeyCombine<K, K1, K2>, T>, "TableDict<T,K,K1,K2>: T must implement IKeyCombine");

 public:
  virtual const T* Get(K1 key1, K2 key2) const { return this->GetRecord(EmptyInstance().CombineKey(key1, key2)); }

 protected:
  // The one default record of the table class, used only to combine keys.
  static const T& EmptyInstance() {
    static const T instance{};
    return instance;
  }
};

template <class T, class K>
class TableDict<T, K, void, void> : public TableDictBase<T, K> {
  static_assert(std::is_base_of_v<IKey<K>, T>, "TableDict<T,K>: T must implement IKey<K>");

 public:
  virtual const T* Get(const K& key) const { return this->GetRecord(key); }
};

}  // namespace data
