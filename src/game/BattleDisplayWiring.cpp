#include "game/BattleDisplayWiring.h"

#include <memory>
#include <string>

#include "battle/buff/BuffServices.h"
#include "battle/core/Actor.h"
#include "battle/skill/SkillServices.h"
#include "battle/units/ModelHelper.h"

namespace game {

// The bullets' hit effect is the bullet rules' own fill (BuiltInBulletServices).
void InstallBattleDisplay() {
  battle::SkillServices::Installed().PlayShake = [](battle::BattleWorld& world, std::int32_t shakeId) {
    battle::ModelHelper::PlayShake(world, shakeId);
  };
  battle::BuffServices::Installed().SetAttachModel = [](battle::BattleWorld& world, battle::Actor& owner,
                                                        const std::string& res, bool follow) {
    return battle::ModelHelper::SetAttachModel(world, owner.model, res, follow);
  };
}

}  // namespace game
