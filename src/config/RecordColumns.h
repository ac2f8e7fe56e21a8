// The class descriptor of a generated record (or of a table's own stored members), built from a
// constant table of its columns: one array and one call per class instead of a template per
// column, which keeps several hundred record classes cheap to compile. The table generator
// emits the tables.
//
//   static const config::RecordColumn kColumns[] = {
//       {"ID", [](void* r) -> void* { return &config::RecordAt<Item>(r).ID; }, &data::TypeOf<std::int32_t>, false},
//   };
//   static const data::ClassDesc desc = config::MakeRecordClass("Item", kColumns, &NewItem, false,
//       &data::CompiledRows<Item, &Item::ID>::kReader);
#pragma once

#include <span>

#include "data/ClassDesc.h"
#include "data/CompiledRows.h"
#include "data/Record.h"
#include "data/Table.h"
#include "data/TypeDesc.h"

namespace config {

// One serialised column: its name, where it lies in a record (given as its Record root) and
// its value type; `l10n` marks localised text.
struct RecordColumn {
  const char* name;
  void* (*address)(void* root);
  const data::TypeDesc& (*type)();
  bool l10n;
};

// The record of class R whose Record root is `root`.
template <class R>
R& RecordAt(void* root) {
  return *static_cast<R*>(static_cast<data::Record*>(root));
}

// The table of class T whose Table<> root is `root`.
template <class T>
T& TableAt(void* root) {
  return *static_cast<T*>(static_cast<data::Table<>*>(root));
}

// The descriptor of a record class named `name` with these columns, in file order; `rowReader`
// is the class's compiled reader of the same columns (data/CompiledRows.h).
data::ClassDesc MakeRecordClass(const char* name, std::span<const RecordColumn> columns, data::ClassDesc::Factory factory,
                                bool isNest, const data::CompiledRowReader* rowReader = nullptr);

// The descriptor of a table class's own serialised members, in their stored order.
data::ClassDesc MakeTableClass(const char* name, std::span<const RecordColumn> members);

}  // namespace config
