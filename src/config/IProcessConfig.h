// The parsed process configuration that the battle rules keep in a table row's `ConfigIns`
// slot (skills, buffs, bullets, NPCs). The tables never read or fill it.
//
//   row.ConfigIns = std::make_shared<MyParsedSkill>(...);   // battle side
#pragma once

#include <memory>

namespace config {

class IProcessConfig {
 public:
  virtual ~IProcessConfig() = default;
};

using ProcessConfigSlot = std::shared_ptr<IProcessConfig>;

}  // namespace config
