// Tables with several records per key: TableDictRepeatable<T,K> and, looked up
// by two key parts, TableDictRepeatable<T,K,K1,K2>. As block tables they read
// a key's rows from the file on its first lookup and keep them.
//
//   class TalentTable : public data::TableDictRepeatable<Talent, std::int32_t> {};
//   for (const Talent* t : table.Get(5)) { ... }     // rows of key 5 in file order; empty list when none
//   for (const Talent& t : table.Fetch(keys)) { ... } // rows of several keys, read as the walk reaches them
//
// The lists returned belong to the table; they stay valid until it is loaded
// again. A damaged block file fails the load and leaves the table unloaded.
#pragma once

#include <cstdint>
#include <iterator>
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

  const std::vector<T>& RawData() const override {
    if (IsBlock()) {
      throw std::logic_error("[" + this->GetTableClassName() + "]  按行加载的表，不能直接访问RawData!,请在OnLoad处理数据！");
    }
    return this->_data;
  }

  bool IsBlock() const override {
    if (isBlock_ < 0) isBlock_ = dynamic_cast<const IBlockTable<K>*>(this) != nullptr ? 1 : 0;
    return isBlock_ == 1;
  }

  // Keeps the key index of an earlier block load; the next block load replaces it.
  void Unload() override {
    _lookup.clear();
    rows_.ClearRows();
    Table<T>::Unload();
  }

  void LoadBinary(ReadStream stream) override {
    if (!IsBlock()) {
      this->LoadPlainBinary(stream);
      return;
    }
    LoadBlock(std::move(stream));
  }

  void SaveBinary(core::BinaryWriter& writer) const override {
    if (!IsBlock()) {
      this->SavePlainBinary(writer);
      return;
    }
    SaveBlock(writer);
  }

  // The records of `key` in file order; the table's one empty list when none.
  const RecordList& GetRecords(const K& key) const {
    if (auto it = _lookup.find(key); it != _lookup.end()) return it->second;
    if (IsBlock()) {
      if (auto pos = _blocks.find(key); pos != _blocks.end()) {
        RecordList list;
        list.reserve(pos->second.size());
        for (std::int32_t p : pos->second) {
          const T* record = rows_.ReadAt(p, this->GetTableClassName());
          if (record == nullptr) return _emptyList;
          list.push_back(record);
        }
        return _lookup.emplace(key, std::move(list)).first->second;
      }
    }
    return _emptyList;
  }

  std::size_t BlockKeyCount() const { return _blocks.size(); }
  std::size_t BlockRowsRead() const { return rows_.RowsRead(); }

 protected:
  void OnLoaded() override {
    Table<T>::OnLoaded();
    _lookup.clear();
    for (const T& record : this->_data) _lookup.Add(record.GetKey(), &record);
  }

  virtual void OnBlockLoaded() { _lookup.clear(); }

 private:
  void LoadBlock(ReadStream stream) {
    Unload();
    try {
      const auto& blockTable = dynamic_cast<const IBlockTable<K>&>(*this);
      rows_.Open(std::move(stream));
      core::BinaryReader& reader = rows_.Reader();
      const std::int32_t rowsLength = detail_BlockRows::SkipRowsArea(reader);
      _blocks.clear();
      const std::int32_t keys = detail_BlockRows::ReadKeyCount(reader, 2);
      const std::string table = this->GetTableClassName();
      for (std::int32_t i = 0; i < keys; ++i) {
        K key = blockTable.ReadKeyBytes(reader);
        auto positions = BinarySerialization::Read<std::vector<std::int32_t>>(reader);
        for (std::int32_t p : positions) detail_BlockRows::CheckRowPosition(p, rowsLength, table);
        if (!_blocks.emplace(key, std::move(positions)).second) {
          detail_BlockRows::ThrowDuplicateKey(table, detail_BlockRows::KeyText(key));
        }
      }
      BinarySerialization::ReadTable(reader, *this);
      OnBlockLoaded();
      this->_loaded = true;
      core::Log::Info("TableDictRepeatableBase LoadBinary IsBlock " + table + " ");
    } catch (...) {
      _blocks.clear();
      Unload();
      throw;
    }
  }

  void SaveBlock(core::BinaryWriter& writer) const {
    const auto& blockTable = dynamic_cast<const IBlockTable<K>&>(*this);
    core::BinaryWriter rows;
    std::vector<K> order;
    std::unordered_map<K, std::vector<std::int32_t>> positions;
    for (const T& record : this->_data) {
      const std::int32_t pos = static_cast<std::int32_t>(4 + rows.Position());
      BinarySerialization::WriteRecord(rows, record);
      auto [it, added] = positions.try_emplace(record.GetKey());
      if (added) order.push_back(record.GetKey());
      it->second.push_back(pos);
    }
    writer.WriteInt32(static_cast<std::int32_t>(rows.Position()));
    writer.WriteBytes(rows.Data());
    writer.WriteInt32(static_cast<std::int32_t>(order.size()));
    for (const K& key : order) {
      blockTable.WriteKeyBytes(writer, key);
      BinarySerialization::Write(writer, positions.at(key), 0);
    }
    BinarySerialization::WriteTable(writer, *this);
  }

  mutable core::MultiDictionary<K, const T*> _lookup;
  const RecordList _emptyList;
  core::MultiDictionary<K, std::int32_t> _blocks;
  mutable BlockRows<T> rows_;
  mutable std::int8_t isBlock_ = -1;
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
  virtual const RecordList& Get(K1 key1, K2 key2) const {
    return this->GetRecords(EmptyInstance().CombineKey(key1, key2));
  }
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
