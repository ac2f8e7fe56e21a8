#include "game/BattleScreensWiring2.h"

#include "battle/ui/BattleScreenServices.h"
#include "home/wall/WallHelper.h"

namespace game {

void InstallBattleScreensMore() {
  battle::BattleScreenServices& screens = battle::BattleScreenServices::Get();
  screens.wallIdBySkill = [](std::int32_t skillId) { return home::WallHelper::GetWallIdBySkill(skillId); };
}

}  // namespace game
