// Small record and table classes for the data library's tests: an int-keyed
// row, a text-keyed row, a several-rows-per-key row, and their plain and block
// tables, with key bytes written the way the game's block tables write them.
//
//   data::testing_records::ItemTable items;   // block table keyed by int
//   items.LoadBinary(data::ReadStream::FromBytes(bytes));
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/BinaryReader.h"
#include "core/BinaryWriter.h"
#include "data/SDictionary.h"
#include "data/TableDict.h"
#include "data/TableDictRepeatable.h"

namespace data::testing_records {

// A record with one serialised int, ID (its key).
class IdRow : public Record, public IKey<std::int32_t> {
 public:
  std::int32_t ID = 0;
  std::int32_t GetKey() const { return ID; }
  static const ClassDesc& StaticClass();
  const ClassDesc& GetClass() const override { return StaticClass(); }
};

// An item row: int key, a name, a type and a list of tags.
class Item : public Record, public IKey<std::int32_t> {
 public:
  std::int32_t ID = 0;
  std::string Name;
  std::int32_t Type = 0;
  std::vector<std::int32_t> Tags;
  std::int32_t GetKey() const { return ID; }
  static const ClassDesc& StaticClass();
  const ClassDesc& GetClass() const override { return StaticClass(); }
};

// A text row keyed by its name.
class Tip : public Record, public IKey<std::string> {
 public:
  std::string Name;
  std::string Text;
  std::string GetKey() const { return Name; }
  static const ClassDesc& StaticClass();
  const ClassDesc& GetClass() const override { return StaticClass(); }
};

// A row of which several share one key.
class Talent : public Record, public IKeyRepeatable<std::int32_t> {
 public:
  std::int32_t ID = 0;
  std::int32_t Level = 0;
  std::int32_t GetKey() const { return ID; }
  static const ClassDesc& StaticClass();
  const ClassDesc& GetClass() const override { return StaticClass(); }
};

// Key bytes: int32 little-endian, or the binary text form.
class IntKeyBytes : public IBlockTable<std::int32_t> {
 public:
  void WriteKeyBytes(core::BinaryWriter& w, const std::int32_t& key) const override { w.WriteInt32(key); }
  std::int32_t ReadKeyBytes(core::BinaryReader& r) const override { return r.ReadInt32(); }
};
class TextKeyBytes : public IBlockTable<std::string> {
 public:
  void WriteKeyBytes(core::BinaryWriter& w, const std::string& key) const override { BinarySerialization::WriteString(w, key); }
  std::string ReadKeyBytes(core::BinaryReader& r) const override { return BinarySerialization::ReadString(r); }
};

class IdRowTable : public TableDict<IdRow, std::int32_t> {};
class IdRowBlockTable : public TableDict<IdRow, std::int32_t>, public IntKeyBytes {};

class IdRowRepeatable : public Record, public IKeyRepeatable<std::int32_t> {
 public:
  std::int32_t ID = 0;
  std::int32_t GetKey() const { return ID; }
  static const ClassDesc& StaticClass();
  const ClassDesc& GetClass() const override { return StaticClass(); }
};
class IdRowRepeatableBlockTable : public TableDictRepeatable<IdRowRepeatable, std::int32_t>, public IntKeyBytes {};

// A block table of items with a stored index by type, built when it loads in full.
class ItemTable : public TableDict<Item, std::int32_t>, public IntKeyBytes {
 public:
  SMultiDictionary<std::int32_t, Item, std::int32_t> byType;
  int onLoadedCalls = 0;
  int onBlockLoadedCalls = 0;
  const ClassDesc& GetTableClass() const override;

 protected:
  void OnLoaded() override;
  void OnBlockLoaded() override;
};

class TipTable : public TableDict<Tip, std::string>, public TextKeyBytes {};
class TalentTable : public TableDictRepeatable<Talent, std::int32_t> {};
class TalentBlockTable : public TableDictRepeatable<Talent, std::int32_t>, public IntKeyBytes {};

}  // namespace data::testing_records
