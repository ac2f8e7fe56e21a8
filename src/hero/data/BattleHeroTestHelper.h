// Hero test battles: the battle's start data (battle::BattleInitData) of a battle that the client
// sets up by itself (the hero detail screen's test maps, the mini-game line-up test) from the
// player's hero records. The caller hands it to HeroServices::startTestBattle, which stores it as
// the battle's initial data and switches to the battle scene.
//
//   battle::BattleInitData data = hero::BattleHeroTestHelper::SetBattleInitData(mapId, *record);
//   if (auto& start = hero::HeroServices::Get().startTestBattle) start(data);
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/core/BattleInitData.h"
#include "hero/data/HeroServices.h"

namespace pbproto {
class HeroInfo;
}

namespace hero {

class BattleHeroTestHelper {
 public:
  static battle::BattleInitData SetBattleInitData(std::int32_t MapId, const pbproto::HeroInfo& hero);
  // An empty position (a skipped record) holds a default entry with heroId 0; every entry has an
  // attribute record of its own.
  static battle::BattleInitData SetBattleInitData(std::int32_t MapId, const std::optional<HeroRecordList>& heroList,
                                                  std::int32_t battleType);
  static battle::BattleHeroInfo MakeEntry(const pbproto::HeroInfo& hero);
};

}  // namespace hero
