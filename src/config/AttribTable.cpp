#include "config/AttribTable.h"

#include "data/RetiredRows.h"

namespace config {

const Attribute& AttribTable::GetAttrib(BattleRefType refType, std::int32_t id) const {
  const std::int32_t key = Attrib::CombineKey(refType, id);
  if (auto it = cache_.find(key); it != cache_.end()) return *it->second;
  auto attribute = std::make_unique<Attribute>(SumRows(Get(refType, id)));
  return *cache_.emplace(key, std::move(attribute)).first->second;
}

Attribute AttribTable::SumRows(const std::vector<const Attrib*>& rows) {
  Attribute attribute;
  for (const Attrib* row : rows) {
    if (!row) continue;
    const std::pair<AttributeType, double> pairs[] = {
        {row->Type1, row->Value1}, {row->Type2, row->Value2}, {row->Type3, row->Value3}, {row->Type4, row->Value4}};
    for (const auto& [type, value] : pairs) {
      // Read as unsigned, so a negative type (an empty pair's -1) is outside like 64 and above.
      if (static_cast<std::uint32_t>(type) <= 63u) attribute.SetValue(type, value);
    }
  }
  return attribute;
}

void AttribTable::Unload() {
  AttribTableGen::Unload();
  // A block handed out may still be read by its holder: it stays, as the rows it was summed from do.
  if (!cache_.empty()) data::RetiredRows::Keep(std::make_shared<decltype(cache_)>(std::move(cache_)));
  cache_.clear();
}

}  // namespace config
