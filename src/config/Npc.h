// A battle NPC (Npc rows by ID; registered as Tables::Npc), with its unit tag bit set computed
// on first use.
//
//   bool boss = (npc->Tags() & config::UnitTag::Boss) != config::UnitTag::None;
#pragma once

#include <optional>

#include "config/IProcessConfig.h"
#include "config/UnitTag.h"
#include "config/gen/NpcGen.h"

namespace config {

class Npc : public NpcGen {
 public:
  // Filled and read by the battle rules only.
  mutable ProcessConfigSlot ConfigIns;

  UnitTag Tags() const {
    if (!tags_) {
      std::int32_t bits = 0;
      for (UnitTag tag : TagList) bits |= static_cast<std::int32_t>(tag);
      tags_ = static_cast<UnitTag>(bits);
    }
    return *tags_;
  }

 private:
  mutable std::optional<UnitTag> tags_;
};

}  // namespace config
