// Tables with one record per key: TableDict<T,K> (look up by key) and
// TableDict<T,K,K1,K2> (look up by two key parts the record packs into the
// key). A table class that also implements IBlockTable<K> is a block table:
// its load reads only the key index and the table's own members, and each row
// is read from the file on its first lookup and kept.
//
//   class SkillTable : public data::TableDict<Skill, std::int32_t> {};
//   const Skill* s = table.Get(1001);                 // null when no row has that key
//   class BuildingLevelTable : public data::TableDict<BuildingLevel, std::int32_t, std::int32_t, std::int32_t> {};
//   const BuildingLevel* l = levels.Get(12, 3);       // the row keyed 12003 (factor 1000)
//
// Records returned stay valid until the table is loaded again or unloaded.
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

  void Unload() override {
    _lookup.clear();
    _blocks.clear();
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

  // The record of `key`: from the rows loaded, else (block tables) read from
  // the file once; null when no row has the key.
  const T* GetRecord(const K& key) const {
    if (auto it = _lookup.find(key); it != _lookup.end()) return it->second;
    auto pos = _blocks.find(key);
    if (pos == _blocks.end()) return nullptr;
    const T* record = rows_.ReadAt(pos->second, this->GetTableClassName());
    if (record != nullptr) _lookup.emplace(key, record);
    return record;
  }

  // Block tables: the number of keys in the key index.
  std::size_t BlockKeyCount() const { return _blocks.size(); }
  // Block tables: how many rows have been read from the file.
  std::size_t BlockRowsRead() const { return rows_.RowsRead(); }

 protected:
  void OnLoaded() override {
    Table<T>::OnLoaded();
    _lookup.clear();
    for (const T& record : this->_data) {
      if (!_lookup.emplace(record.GetKey(), &record).second) {
        detail_BlockRows::ThrowDuplicateKey(this->GetTableClassName(), detail_BlockRows::KeyText(record.GetKey()));
      }
    }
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
      const std::int32_t keys = detail_BlockRows::ReadKeyCount(reader, 5);
      const std::string table = this->GetTableClassName();
      for (std::int32_t i = 0; i < keys; ++i) {
        K key = blockTable.ReadKeyBytes(reader);
        const std::int32_t pos = reader.ReadInt32();
        detail_BlockRows::CheckRowPosition(pos, rowsLength, table);
        if (!_blocks.emplace(key, pos).second) detail_BlockRows::ThrowDuplicateKey(table, detail_BlockRows::KeyText(key));
      }
      BinarySerialization::ReadTable(reader, *this);
      OnBlockLoaded();
      this->_loaded = true;
    } catch (...) {
      Unload();
      throw;
    }
  }

  void SaveBlock(core::BinaryWriter& writer) const {
    const auto& blockTable = dynamic_cast<const IBlockTable<K>&>(*this);
    core::BinaryWriter rows;
    std::vector<std::pair<K, std::int32_t>> index;
    std::unordered_map<K, std::int32_t> seen;
    for (const T& record : this->_data) {
      const std::int32_t pos = static_cast<std::int32_t>(4 + rows.Position());
      BinarySerialization::WriteRecord(rows, record);
      if (!seen.emplace(record.GetKey(), pos).second) {
        detail_BlockRows::ThrowDuplicateKey(this->GetTableClassName(), detail_BlockRows::KeyText(record.GetKey()));
      }
      index.emplace_back(record.GetKey(), pos);
    }
    writer.WriteInt32(static_cast<std::int32_t>(rows.Position()));
    writer.WriteBytes(rows.Data());
    writer.WriteInt32(static_cast<std::int32_t>(index.size()));
    for (const auto& [key, pos] : index) {
      blockTable.WriteKeyBytes(writer, key);
      writer.WriteInt32(pos);
    }
    BinarySerialization::WriteTable(writer, *this);
  }

  mutable std::unordered_map<K, const T*> _lookup;
  std::unordered_map<K, std::int32_t> _blocks;
  mutable BlockRows<T> rows_;
  mutable std::int8_t isBlock_ = -1;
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
