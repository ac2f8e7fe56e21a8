// The start data of one battle, made by the start flow from the server's
// start notification and the line-up, and read once by BattleWorld::Init. It
// also carries the battle's random sources and clock (BattleSources).
//
//   battle::BattleInitData init;
//   init.battleType = pbproto::BattleType::BattleSection;
//   init.param1 = mapId;
//   init.heroList.emplace_back().heroId = 1001;
//   world.Init(init);
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/Attribute.h"
#include "battle/core/BattleSources.h"

namespace pbproto {
enum class BattleType : std::int32_t;
class BattleDropRule;
}  // namespace pbproto

namespace battle {

struct BattleHeroInfo {
  std::int32_t heroId = 0;
  std::int32_t star = 0;
  std::int32_t subStar = 0;
  std::int32_t awake = 0;
  std::int32_t grade = 0;
  std::int32_t skin = 0;
  std::int32_t level = 0;
  std::shared_ptr<Attribute> attribute;
  std::int64_t force = 0;
  // The hero's persistent id.
  std::string uid;
};

struct ClanBossInfo {
  std::int32_t season = 0;
  double totalDamage = 0;
  std::int32_t personalRank = 0;
  std::int32_t personalRankToday = 0;
};

struct BattleInitData {
  BattleInitData();
  BattleInitData(const BattleInitData&);
  BattleInitData(BattleInitData&&) noexcept;
  BattleInitData& operator=(const BattleInitData&);
  BattleInitData& operator=(BattleInitData&&) noexcept;
  ~BattleInitData();

  pbproto::BattleType battleType{};
  std::string battleUid;
  // Also the map id.
  std::int32_t param1 = 0;
  std::int32_t param2 = 0;
  bool limitDrop = false;
  // Enemy strength bonus; a non-zero value is replaced by the map's Ratio.
  float ratio = 0;
  bool simulate = false;
  bool showDamageHUD = true;
  std::int32_t reviveAdNum = 0;
  std::int32_t reviveCoinNum = 0;
  std::int32_t battleIndex = 0;
  double playerHPMax = 0;
  double playerHPPercent = 1;
  std::int32_t wallSkinID = 0;
  // Wall skills and extra hero skills.
  std::vector<std::int32_t> skillList;
  std::vector<std::int32_t> buffList;
  std::vector<std::int32_t> enemyBuffList;
  // Sorted into the enemy or hero buffs by their Buff row's tags.
  std::vector<std::int32_t> msgBuffList;
  // List position = seat - 1 = slot in the hero list.
  std::vector<BattleHeroInfo> heroList;
  std::vector<pbproto::BattleDropRule> enemyDrop;
  std::vector<pbproto::BattleDropRule> bossDrop;
  // Seed of the two loot generators.
  std::int32_t dropRandSeed = 0;
  std::map<std::int32_t, std::int32_t> Awards;
  ClanBossInfo clanBossInfo;
  std::int32_t miniGameLevel = 0;

  // The random sources and clock of the battle.
  BattleSources sources;
};

}  // namespace battle
