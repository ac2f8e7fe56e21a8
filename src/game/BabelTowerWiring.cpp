/*
 * Fills the slots through which the hero lookup and the main screen reach the babel tower, so
 * those callers need no link to the tower code. Each slot looks its table or node up when called,
 * so installing needs neither.
 */
#include "game/BabelTowerWiring.h"

#include <memory>

#include "config/BabelTowerRobotHero.h"
#include "config/BabelTowerRobotHeroTable.h"
#include "hero/data/HeroServices.h"
#include "home/HomeServices.h"
#include "modes/babel/BabelTowerData.h"
#include "modes/babel/BabelTowerHelper.h"
#include "net/messages/hero.pb.h"

namespace game {

void InstallBabelTower() {
  hero::HeroServices::Get().robotHero = [](std::int32_t robotId) -> std::shared_ptr<pbproto::HeroInfo> {
    const config::BabelTowerRobotHeroTable& table = config::BabelTowerRobotHeroTable::Instance();
    // An unloaded table counts as a missing row: both give null, which callers must expect. A
    // found row yields a new HeroInfo per call.
    const config::BabelTowerRobotHero* row = table.IsLoaded() ? table.Get(robotId) : nullptr;
    if (!row) return nullptr;
    return std::make_shared<pbproto::HeroInfo>(modes::BabelTowerHelper::GetRobotHeroInfo(*row, nullptr));
  };

  home::HomeServices::Daily& daily = home::HomeServices::Get().daily;
  daily.babelTowerRedPoint = [] { return modes::BabelTowerHelper::GetRedPoint(); };
  daily.babelTowerChanged = [] {
    // Without a tower node the answer is false.
    const modes::BabelTowerData* data = modes::BabelTowerHelper::Data();
    return data && data->IsDirty();
  };
  daily.markBabelTowerChanged = [] {
    if (modes::BabelTowerData* data = modes::BabelTowerHelper::Data()) data->SetDirty();
  };
}

}  // namespace game
