// The race temples as the server pushed them (today's counted battles and
// sweeps, today's place in the five-day rotation, each temple's highest passed
// level) and the rules the temple screens and the other subsystems ask:
// today's temple, open days, daily limits, season caps, drop stages, pass
// rewards, the line-up plan and rank of each temple, and the red dots.
//
//   if (modes::TempleHelper::IsTempleOpen(pbproto::HeroRaceType::HeroRaceFire)) ...
//   auto plan = modes::TempleHelper::GetGroupType(pbproto::HeroRaceType::HeroRaceWater);  // 20
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "config/ItemEntity.h"
#include "core/GameDataNode.h"

namespace pbproto {
enum class HeroRaceType : std::int32_t;
enum class PlanDefine : std::int32_t;
enum class RankType : std::int32_t;
class TempleBaseNotify;
class TempleRaceNotify;
class TempleRace;
}  // namespace pbproto

namespace config {
class Temple;
}

namespace modes {

class CombatGroupOperateData;

enum class TempleDataFlag : std::int32_t { None = 0, Base = 1, Level = 2 };

class TempleData : public core::GameDataNode, public core::IPreloadNode {
 public:
  using GameDataNode::SetDirty;

  TempleData();
  ~TempleData() override;

  std::int32_t PassedTimes = 0;
  std::int32_t SweepTimes = 0;
  std::int32_t TodayOrder = 1;
  std::map<pbproto::HeroRaceType, std::unique_ptr<pbproto::TempleRace>> LevelMap;

  void HandleBase(const pbproto::TempleBaseNotify& msg);
  void HandleRace(const pbproto::TempleRaceNotify& msg);
  // The daily mark: read once from the device ("TempleDailyRedPoint", default 1).
  bool GetDailyRedPoint();
  // Clears the mark for the rest of the day (kept on the device) and refreshes the entry's dot.
  void KillDailyRedPoint();

  void OnReset() override;

 private:
  std::int32_t _dailyRedPoint = -1;
};

class TempleHelper {
 public:
  using Race = pbproto::HeroRaceType;

  static void SendTempleSweepRequest(Race type);
  static std::int32_t GetPassedTimes();
  static std::int32_t GetSweepTimes();
  static std::int32_t GetPassableTimes();
  static std::int32_t GetRemainingPassTimes();
  static std::int32_t GetSweepableTimes();
  static std::int32_t GetRemainingSweepTimes();
  // The first Temple row whose Order is today's; null when none opens today.
  static const config::Temple* GetTodayTempleConfig();
  static std::int32_t GetLevel(Race type);
  static const pbproto::TempleRace* GetTempleRace(Race type);
  static std::string GetTempleName(Race type);
  // Days until the temple opens (0: open today), from its Order and today's alone.
  static std::int32_t GetOpenDay(Race type);
  static bool IsTempleOpen(Race type) { return GetOpenDay(type) == 0; }
  // The temple feature is unlocked.
  static bool IsTempleOpen();
  static bool IsMaxLevel(Race type);
  static std::int32_t GetCurProbabilityStage(Race type);
  static bool IsMaxDropProbability(Race type);
  static std::int32_t GetDropQualityNum();
  static std::vector<config::ItemEntity> GetPassReward(Race type, std::int32_t level);
  static std::unique_ptr<CombatGroupOperateData> GetGroup(Race type);
  // Throw std::out_of_range ("templeType") for a race outside 1 to 5.
  static pbproto::PlanDefine GetGroupType(Race type);
  static pbproto::RankType GetRankType(Race type);
  // Throws std::out_of_range ("rankType") outside 41 to 45.
  static Race GetTempleType(pbproto::RankType rankType);
  // The rank of today's temple; the water temple's rank when none opens today.
  static pbproto::RankType GetTodayOpenRank();
  static bool IsExistClaimableReward();
  static bool IsExistAchieveReward();
  static bool DailyRedDot();
  static bool GetRedPoint();
  static bool GetRedPoint(Race type);

  static TempleData* Data();
};

}  // namespace modes
