// Hero test battles: the start data of a battle that the client sets up by itself (the hero
// detail screen's test maps, the mini-game line-up test) from the player's hero records. The
// caller hands it to HeroServices::startTestBattle, which stores it as the battle's initial data
// and switches to the battle scene.
//
//   hero::HeroTestBattleData data = hero::BattleHeroTestHelper::SetBattleInitData(mapId, *record);
//   if (auto& start = hero::HeroServices::Get().startTestBattle) start(data);
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/Attribute.h"
#include "hero/data/HeroServices.h"

namespace pbproto {
class HeroInfo;
}

namespace hero {

// The fields of the battle's initial data (BattleInitData) that a test battle sets.
struct HeroTestBattleData {
  struct HeroInfo {
    std::int32_t heroId = 0;
    std::int32_t star = 0;
    std::int32_t subStar = 0;
    std::int32_t awake = 0;
    std::int32_t grade = 0;
    std::int32_t skin = 0;
    std::int32_t level = 0;
    config::Attribute attribute;
    std::int64_t force = 0;
    std::string uid;
  };

  std::int32_t battleType = 0;
  std::string battleUid;
  std::int32_t param1 = 0;
  std::int32_t param2 = 0;
  bool limitDrop = false;
  float ratio = 0;
  bool showDamageHUD = true;
  std::int32_t battleIndex = 0;
  double playerHPMax = 0;
  double playerHPPercent = 1;
  std::int32_t wallSkinID = 0;
  std::vector<std::int32_t> skillList;
  std::vector<std::int32_t> buffList;
  std::vector<std::int32_t> enemyBuffList;
  std::vector<std::int32_t> msgBuffList;
  // An empty position (a skipped record) holds a default entry with heroId 0.
  std::vector<HeroInfo> heroList;
  std::int32_t dropRandSeed = 0;
};

class BattleHeroTestHelper {
 public:
  static HeroTestBattleData SetBattleInitData(std::int32_t MapId, const pbproto::HeroInfo& hero);
  static HeroTestBattleData SetBattleInitData(std::int32_t MapId, const std::optional<HeroRecordList>& heroList,
                                              std::int32_t battleType);
  static HeroTestBattleData::HeroInfo MakeEntry(const pbproto::HeroInfo& hero);
};

}  // namespace hero
