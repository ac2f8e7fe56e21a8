/*
 * Describes the test records' fields, tying each member to a name, and gives ItemTable its load
 * hooks. Each description is a function-local static, built on the first call and shared by all
 * later ones, so the references handed out stay valid.
 */
#include "data/testing/TestRecords.h"

namespace data::testing_records {

const ClassDesc& IdRow::StaticClass() {
  static const ClassDesc desc = ClassDesc::Of<IdRow>("IdRow", {Field<&IdRow::ID>("ID")});
  return desc;
}

const ClassDesc& IdRowRepeatable::StaticClass() {
  static const ClassDesc desc = ClassDesc::Of<IdRowRepeatable>("IdRowRepeatable", {Field<&IdRowRepeatable::ID>("ID")});
  return desc;
}

const ClassDesc& Item::StaticClass() {
  // A member added to Item has to be listed here as well to be part of its description.
  static const ClassDesc desc = ClassDesc::Of<Item>("Item", {
                                                                Field<&Item::ID>("ID"),
                                                                Field<&Item::Name>("Name"),
                                                                Field<&Item::Type>("Type"),
                                                                Field<&Item::Tags>("Tags"),
                                                            });
  return desc;
}

const ClassDesc& Tip::StaticClass() {
  static const ClassDesc desc = ClassDesc::Of<Tip>("Tip", {Field<&Tip::Name>("Name"), Field<&Tip::Text>("Text")});
  return desc;
}

const ClassDesc& Talent::StaticClass() {
  static const ClassDesc desc = ClassDesc::Of<Talent>("Talent", {Field<&Talent::ID>("ID"), Field<&Talent::Level>("Level")});
  return desc;
}

const ClassDesc& ItemTable::GetTableClass() const {
  // Describes the table itself rather than its rows, with the type index as its one listed field.
  static const ClassDesc desc = ClassDesc::Of<ItemTable>("ItemTable", {Field<&ItemTable::byType>("byType")});
  return desc;
}

void ItemTable::OnLoaded() {
  TableDict::OnLoaded();
  ++onLoadedCalls;
  // Clearing first keeps a repeated load from adding every item twice. Two rows of Type 3 are both
  // added under key 3.
  byType.clear();
  for (const Item& item : _data) byType.Add(item.Type, item);
}

void ItemTable::OnBlockLoaded() {
  // The index is left alone here; just the base step and the counter run.
  TableDict::OnBlockLoaded();
  ++onBlockLoadedCalls;
}

}  // namespace data::testing_records
