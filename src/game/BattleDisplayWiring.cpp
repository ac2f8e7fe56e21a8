#include "game/BattleDisplayWiring.h"

#include <memory>
#include <string>

#include "battle/buff/BuffServices.h"
#include "battle/bullet/BulletServices.h"
#include "battle/core/Actor.h"
#include "battle/core/BulletEntity.h"
#include "battle/skill/SkillServices.h"
#include "battle/units/ModelHelper.h"

namespace game {

void InstallBattleDisplay() {
  battle::SkillServices::Installed().PlayShake = [](battle::BattleWorld& world, std::int32_t shakeId) {
    battle::ModelHelper::PlayShake(world, shakeId);
  };
  battle::BulletServices::Installed().PlayBulletHitVFX = [](battle::BattleWorld& world, battle::BulletEntity& bullet,
                                                            const std::string& vfx, platform::Vector3 pos, float scale) {
    battle::ModelHelper::PlayBulletHitVFX(world, bullet, vfx, pos, scale);
  };
  battle::BuffServices::Installed().SetAttachModel = [](battle::BattleWorld& world, battle::Actor& owner,
                                                        const std::string& res, bool follow) {
    return battle::ModelHelper::SetAttachModel(world, owner.model, res, follow);
  };
}

}  // namespace game
