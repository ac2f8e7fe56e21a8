// Tables with several records per key: TableDictRepeatable<T,K> and, looked up
// by two key parts, TableDictRepeatable<T,K,K1,K2>: typed views over the table
// core (Table.h), which keeps each key's list. As block tables they read a
// key's rows from the file on its first lookup and keep them.
//
//   class TalentTable : public data::TableDictRepeatable<Talent, std::int32_t> {};
//   for (const Talent* t : table.Get(5)) { ... }     // rows of key 5 in file order; empty list when none
//   for (const Talent& t : table.Fetch(keys)) { ... } // rows of several keys, read as the walk reaches them
//
// The lists returned belong to the table; they stay valid after it is loaded
// again, with the rows of their own load, through the frame after and while RetiredRows keeps them. A damaged block file fails
// the load and leaves the table unloaded.
#pragma once

#include <cstdint>
#include <iterator>
#include <new>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/Log.h"
#include "core/MultiDictionary.h"
#include "data/BlockRows.h"
#include "data/Table.h"

namespace data {

template <class T, class K>
class TableDictRepeatableBase : public Table<T> {
  static_assert(std::is_base_of_v<IKeyBase<K>, T>, "TableDictRepeatableBase<T,K>: T must implement IKeyBase<K>");

 public:
  using RecordList = std::vector<const T*>;

  TableDictRepeatableBase() { this->BindKeys(kKeyOps); }

  // The records of `key` in file order; the table's one empty list when none.
  const RecordList& GetRecords(const K& key) const {
    return *std::launder(static_cast<const RecordList*>(this->FindRecords(detail_Table::KeyArg(key))));
  }

 private:
  static_assert(sizeof(RecordList) == kRecordListBytes && alignof(RecordList) == kRecordListAlign,
                "the core keeps the lists in storage of the size of a std::vector<const Record*>");
  static TableKey KeyOf(const Record& r) { return detail_Table::BoxKey<K>(static_cast<const T&>(r).GetKey()); }
  static void ListMake(void* list) { ::new (list) RecordList(); }
  static void ListPush(void* list, const Record& r) {
    std::launder(static_cast<RecordList*>(list))->push_back(&static_cast<const T&>(r));
  }
  static void ListFree(void* list) { std::launder(static_cast<RecordList*>(list))->~RecordList(); }
  static constexpr KeyOps kKeyOps = {true, std::is_same_v<K, std::string>, &KeyOf, &ListMake, &ListPush, &ListFree};
};

// The records of several keys, walked once: a key's records are looked up (and
// in a block table read) when the walk reaches that key; the key count is read
// afresh before each key.
template <class TableT, class K, class T>
class FetchRange {
 public:
  FetchRange(const TableT& table, const std::vector<K>& keys) : table_(&table), keys_(&keys) {}

  class iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = const T*;
    using reference = const T&;

    iterator() = default;
    iterator(const TableT* table, const std::vector<K>* keys) : table_(table), keys_(keys) { Settle(); }
    reference operator*() const { return *(*current_)[record_]; }
    pointer operator->() const { return (*current_)[record_]; }
    iterator& operator++() {
      ++record_;
      Settle();
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(const iterator& other) const { return AtEnd() == other.AtEnd(); }

   private:
    bool AtEnd() const { return keys_ == nullptr; }
    void Settle() {
      while (keys_ != nullptr && (current_ == nullptr || record_ >= current_->size())) {
        if (current_ != nullptr) ++key_;
        if (key_ >= keys_->size()) {
          keys_ = nullptr;
          return;
        }
        current_ = &table_->GetRecords((*keys_)[key_]);
        record_ = 0;
      }
    }
    const TableT* table_ = nullptr;
    const std::vector<K>* keys_ = nullptr;
    const std::vector<const T*>* current_ = nullptr;
    std::size_t key_ = 0;
    std::size_t record_ = 0;
  };

  iterator begin() const { return iterator(table_, keys_); }
  iterator end() const { return iterator(); }

 private:
  const TableT* table_;
  const std::vector<K>* keys_;
};

// Several records per key; with K1 and K2, looked up by two key parts.
template <class T, class K, class K1 = void, class K2 = void>
class TableDictRepeatable : public TableDictRepeatableBase<T, K> {
  static_assert(std::is_base_of_v<IKeyCombine<K, K1, K2>, T> && std::is_base_of_v<IKeyRepeatable<K>, T>,
                "TableDictRepeatable<T,K,K1,K2>: T must implement IKeyCombine and IKeyRepeatable");

 public:
  using typename TableDictRepeatableBase<T, K>::RecordList;
  virtual const RecordList& Get(K1 key1, K2 key2) const { return this->GetRecords(EmptyInstance().CombineKey(key1, key2)); }
  virtual const T* GetFirst(K1 key1, K2 key2) const {
    const RecordList& list = Get(key1, key2);
    return list.empty() ? nullptr : list.front();
  }

 protected:
  static const T& EmptyInstance() {
    static const T instance{};
    return instance;
  }
};

template <class T, class K>
class TableDictRepeatable<T, K, void, void> : public TableDictRepeatableBase<T, K> {
  static_assert(std::is_base_of_v<IKeyRepeatable<K>, T>, "TableDictRepeatable<T,K>: T must implement IKeyRepeatable<K>");

 public:
  using typename TableDictRepeatableBase<T, K>::RecordList;
  virtual const RecordList& Get(const K& key) const { return this->GetRecords(key); }
  virtual const T* GetFirst(const K& key) const {
    const RecordList& list = Get(key);
    return list.empty() ? nullptr : list.front();
  }
  // A single-pass range over the records of `keys`, in key order.
  FetchRange<TableDictRepeatable, K, T> Fetch(const std::vector<K>& keys) const {
    return FetchRange<TableDictRepeatable, K, T>(*this, keys);
  }
};

}  // namespace data
