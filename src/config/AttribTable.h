// The base attributes of battle objects (Attrib rows, several per (RefType, RefID); registered
// as Tables::Attrib), turned into cached vectors on first request.
//
//   const config::Attribute& a = config::AttribTable::Instance().GetAttrib(config::BattleRefType::Hero, 7);
//
// The vector answered is shared by every later call with the same key until the table is
// unloaded (a reload builds it again from the new rows; the old one stays readable, with the
// old values): code that changes values works on a copy (AttributeHelper::Clone).
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "config/Attribute.h"
#include "config/gen/AttribTableGen.h"

namespace config {

class AttribTable : public AttribTableGen {
 public:
  // The rows' pairs set in table order (a later pair of the same type replaces an earlier
  // one); pairs of types outside 0 to 63 are skipped. A key without rows gives zeros.
  const Attribute& GetAttrib(BattleRefType refType, std::int32_t id) const;
  // The summing rule of GetAttrib over any rows (null entries skipped), for readers that keep
  // their own blocks.
  static Attribute SumRows(const std::vector<const Attrib*>& rows);

  void Unload() override;

 private:
  mutable std::unordered_map<std::int32_t, std::unique_ptr<Attribute>> cache_;
};

}  // namespace config
