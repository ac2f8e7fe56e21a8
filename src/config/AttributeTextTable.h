// The attribute display rows (AttributeText, one per text name Attr; registered as
// Tables::AttributeText) with the name lists the attribute screens show, built on load.
//
//   for (const std::string& attr : config::AttributeTextTable::Instance().GetList(true)) { ... }
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/gen/AttributeTextTableGen.h"

namespace config {

class AttributeTextTable : public AttributeTextTableGen {
 public:
  // The base list (rows with IsBase) or the advanced list (the others), in table order;
  // rows with ShowOnly are in neither.
  const std::vector<std::string>& GetList(bool isBase) const { return isBase ? baseList_ : advancedList_; }
  // The rows whose ShowType is 1 (also in the base or advanced list).
  const std::vector<std::string>& GetPvpList() const { return pvpList_; }
  // The first row in table order whose Index is attrType; null when none.
  const AttributeText* GetByType(std::int32_t attrType) const;

  void Unload() override;

 protected:
  void OnLoaded() override;

 private:
  std::vector<std::string> baseList_;
  std::vector<std::string> advancedList_;
  std::vector<std::string> pvpList_;
};

}  // namespace config
