// Secondary indexes of a keyed table, kept among the table's own serialised
// members so that a block table has them without reading its rows:
// SDictionary maps a secondary key to one record key, SMultiDictionary to a
// list of record keys (in the order added). Both turn entries into records
// through the table.
//
//   data::SMultiDictionary<std::int32_t, Quest, std::int32_t> byType;   // a table member
//   byType.Add(quest.Type, quest);                                       // in OnLoaded
//   std::optional<std::vector<const Quest*>> quests = byType.GetValues(*this, 3);
//
// Binary form: int32 entry count (fixed 4 bytes), then per entry the key and
// the record key (or the list of record keys) in the record serialisation.
// Constructing an index registers that form with the record serialiser.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/BinaryReader.h"
#include "core/BinaryWriter.h"
#include "data/BinarySerialization.h"
#include "data/TableDict.h"

namespace data {

namespace detail_SDictionary {
// Reads the entry count, checked against the bytes left.
std::int32_t ReadEntryCount(core::BinaryReader& reader, std::size_t entryMin, const std::string& type);
[[noreturn]] void ThrowDuplicateKey(const std::string& type);
}  // namespace detail_SDictionary

template <class TKey, class TValue, class TRecordKey>
class SDictionary : public std::unordered_map<TKey, TRecordKey> {
 public:
  SDictionary() { BinarySerialization::Register<SDictionary>(&OnWrite, &OnRead); }

  // The record of `key`'s entry (read on first use in a block table); null
  // when the key has no entry or the table no such record.
  const TValue* GetValue(const TableDictBase<TValue, TRecordKey>& table, const TKey& key) const {
    auto it = this->find(key);
    return it == this->end() ? nullptr : table.GetRecord(it->second);
  }

  static void OnWrite(core::BinaryWriter& writer, const void* obj) {
    const auto& map = *static_cast<const SDictionary*>(obj);
    writer.WriteInt32(static_cast<std::int32_t>(map.size()));
    for (const auto& [key, value] : map) {
      BinarySerialization::WriteObject(writer, &key, TypeOf<TKey>(), 0);
      BinarySerialization::WriteObject(writer, &value, TypeOf<TRecordKey>(), 0);
    }
  }

  static void OnRead(core::BinaryReader& reader, void* obj) {
    const std::size_t entryMin = TypeOf<TKey>().MinEncodedSize() + TypeOf<TRecordKey>().MinEncodedSize();
    const std::int32_t n = detail_SDictionary::ReadEntryCount(reader, entryMin, TypeOf<SDictionary>().Name());
    SDictionary map;
    map.reserve(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) {
      TKey key{};
      TRecordKey value{};
      BinarySerialization::ReadObject(reader, TypeOf<TKey>(), &key);
      BinarySerialization::ReadObject(reader, TypeOf<TRecordKey>(), &value);
      if (!map.emplace(std::move(key), std::move(value)).second) {
        detail_SDictionary::ThrowDuplicateKey(TypeOf<SDictionary>().Name());
      }
    }
    *static_cast<SDictionary*>(obj) = std::move(map);
  }
};

template <class TKey, class TValue, class TRecordKey>
class SMultiDictionary : public std::unordered_map<TKey, std::vector<TRecordKey>> {
 public:
  SMultiDictionary() { BinarySerialization::Register<SMultiDictionary>(&OnWrite, &OnRead); }

  // Appends the record's key to `key`'s list (duplicates kept).
  void Add(const TKey& key, const TValue& value) { (*this)[key].push_back(value.GetKey()); }

  // Appends the record's key unless `comparer` finds an equal one in the list;
  // the list is created even when nothing is appended.
  void AddUnique(const TKey& key, const TValue& value,
                 const std::function<bool(const TRecordKey&, const TRecordKey&)>& comparer) {
    std::vector<TRecordKey>& list = (*this)[key];
    const TRecordKey recordKey = value.GetKey();
    for (const TRecordKey& k : list) {
      if (comparer(k, recordKey)) return;
    }
    list.push_back(recordKey);
  }

  // The records of `key`'s entry in order (null for a record key the table
  // does not have); nullopt when the key has no entry.
  std::optional<std::vector<const TValue*>> GetValues(const TableDictBase<TValue, TRecordKey>& table, const TKey& key) const {
    auto it = this->find(key);
    if (it == this->end()) return std::nullopt;
    std::vector<const TValue*> values;
    values.reserve(it->second.size());
    for (const TRecordKey& k : it->second) values.push_back(table.GetRecord(k));
    return values;
  }

  static void OnWrite(core::BinaryWriter& writer, const void* obj) {
    const auto& map = *static_cast<const SMultiDictionary*>(obj);
    writer.WriteInt32(static_cast<std::int32_t>(map.size()));
    for (const auto& [key, list] : map) {
      BinarySerialization::WriteObject(writer, &key, TypeOf<TKey>(), 0);
      BinarySerialization::WriteObject(writer, &list, TypeOf<std::vector<TRecordKey>>(), 0);
    }
  }

  static void OnRead(core::BinaryReader& reader, void* obj) {
    const std::size_t entryMin = TypeOf<TKey>().MinEncodedSize() + 1;
    const std::int32_t n = detail_SDictionary::ReadEntryCount(reader, entryMin, TypeOf<SMultiDictionary>().Name());
    SMultiDictionary map;
    map.reserve(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) {
      TKey key{};
      std::vector<TRecordKey> list;
      BinarySerialization::ReadObject(reader, TypeOf<TKey>(), &key);
      BinarySerialization::ReadObject(reader, TypeOf<std::vector<TRecordKey>>(), &list);
      if (!map.emplace(std::move(key), std::move(list)).second) {
        detail_SDictionary::ThrowDuplicateKey(TypeOf<SMultiDictionary>().Name());
      }
    }
    *static_cast<SMultiDictionary*>(obj) = std::move(map);
  }
};

}  // namespace data
