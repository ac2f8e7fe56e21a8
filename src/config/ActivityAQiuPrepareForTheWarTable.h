// The preparation screen's rows of the node-path adventure (ActivityAQiuPrepareForTheWar by
// ID; nested in each ActivitySeason row), with the row that first lists each node type.
//
//   std::int32_t id = table->GetNodeClassName(pbproto::NodeType::NodeBuff);   // 0 when none
#pragma once

#include <cstdint>
#include <unordered_map>

#include "config/gen/ActivityAQiuPrepareForTheWarTableGen.h"

namespace config {

class ActivityAQiuPrepareForTheWarTable : public ActivityAQiuPrepareForTheWarTableGen {
 public:
  // The ID of the first row in table order that lists `type`; 0 when no row does.
  std::int32_t GetNodeClassName(pbproto::NodeType type) const;

  std::unordered_map<pbproto::NodeType, std::int32_t> Dic;

 protected:
  void OnLoaded() override;
};

}  // namespace config
