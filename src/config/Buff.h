// A buff row of the real-time battle (Buff rows by ID, block form), with its tag and attack-type
// bit sets computed on first use and the per-battle copy that owns its attribute vector.
//
//   config::Buff mine = config::BuffTable::Instance().Get(7)->Clone();
//   if ((mine.Tags() & config::BuffTag::Control) != config::BuffTag::None) { ... }
#pragma once

#include <memory>
#include <optional>

#include "config/AttackType.h"
#include "config/Attribute.h"
#include "config/BuffTag.h"
#include "config/IProcessConfig.h"
#include "config/gen/BuffGen.h"

namespace config {

class Buff : public BuffGen {
 public:
  // Filled and read by the battle rules only.
  mutable ProcessConfigSlot ConfigIns;
  // Null on table rows; a copy made by Clone owns its own vector.
  std::shared_ptr<Attribute> cachedAttribute;

  // The OR of TagList / AtkTypeList, computed once.
  BuffTag Tags() const;
  AttackType AtkType() const;

  // A copy for one battle: its own ExtendId list and its own attribute vector taken from the
  // attribute table (source ids 0).
  Buff Clone() const;

 private:
  mutable std::optional<BuffTag> tags_;
  mutable std::optional<AttackType> atkType_;
};

}  // namespace config
