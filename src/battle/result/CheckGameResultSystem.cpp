/*
 * Turns the state of the battle into one verdict and reports it once. OnUpdate first passes its
 * gates (already sent, revive window open, minimum duration), then tests time-out, wall death and
 * clear field in that order, so the first that holds sets world.result. A non-zero result pauses
 * the world and leads to Finish, which picks the end request by battle type and then sends the
 * tracking. Services that are not installed are skipped, and endSent_ keeps a resumed battle from
 * reporting again.
 */
#include "battle/result/CheckGameResultSystem.h"

#include <algorithm>
#include <string>

#include "battle/core/BattleWorld.h"
#include "battle/core/StatsData.h"
#include "battle/result/BattleResultServices.h"
#include "battle/result/BattleVerifier.h"
#include "battle/units/NpcSpawnHelper.h"
#include "battle/units/PlayerHelper.h"
#include "core/Log.h"
#include "net/messages/battle.pb.h"

namespace battle {

namespace detail_CheckGameResultSystem {

bool Contains(const std::vector<std::int32_t>& list, std::int32_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

std::string Join(const std::vector<std::string>& parts) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i) out += ",";
    out += parts[i];
  }
  return out;
}

}  // namespace detail_CheckGameResultSystem

void CheckGameResultSystem::OnUpdate(float) {
  BattleWorld& world = *world_;
  if (endSent_) return;
  if (world.reviveUIShow) return;
  const BattleClientParameters& p = world.Params();
  // An abandon overwrites a result already held, and its -1 skips the checks further down. The
  // revive gate comes first, so an abandon made while that window is open waits for it to close.
  if (world.abandon) {
    world.result = -1;
    if (world.stats) world.stats->decided = StatsData::Decided::Abandon;
    world.Pause();
  }
  // An abandon still ends the battle with the server inside the minimum
  // duration; nothing else is decided there (except on the tutorial map).
  if (world.map.mapId != p.GuideMapId && world.time < p.BattleMinDurationTime && !world.abandon) return;

  const bool timeFaults = detail_CheckGameResultSystem::Contains(p.CheckTimeMaxToFault, world.map.mapStyle);
  // Only map styles that lose on a time-out get this warning. With timeMax 180 it comes on the
  // first frame at 120 or later and passes the value 3. The flag is set even when no tip service
  // is installed.
  if (world.time >= world.timeMax - 60 && !showTimeMaxTip && timeFaults) {
    showTimeMaxTip = true;
    if (const auto& tip = BattleResultServices::Installed().ShowTip) tip(world, "BattleTimeMaxTip", world.timeMax / 60);
  }

  if (world.result == 0) {
    // Without spawn data or a wave table the last wave counts as over at 0, so an empty field wins
    // as soon as the minimum duration allows.
    const float finalEndTime = world.npcSpawnBuildData && world.npcSpawnBuildData->cacheWaveTable
                                   ? world.npcSpawnBuildData->cacheWaveTable->GetFinalWaveTime()
                                   : 0.0f;
    if (world.time > world.timeMax) {
      if (world.stats) world.stats->decided = StatsData::Decided::TimeOut;
      if (timeFaults) {
        world.result = -1;
      } else {
        core::Log::Info("游戏胜利！");
        world.result = 1;
      }
      world.Pause();
    } else if (world.player().actor.status.Get(config::StatusTag::Dead) >= 1) {
      core::Log::Info("游戏失败！");
      if (world.stats) world.stats->decided = StatsData::Decided::WallDead;
      world.result = -1;
      world.Pause();
    } else if (world.time > finalEndTime && (world.enemyList.Count() == 0 || CheckEnemyAllDeath(world))) {
      world.enemyAllDie = true;
      if (world.stats) world.stats->decided = StatsData::Decided::EnemiesAllDead;
      // Half the drop delay: 3 gives 1.5. A win by time-out leaves this interval alone.
      world.cfgCollectDropInterval = p.DropDelayWaitTime * 0.5f;
      core::Log::Info("游戏胜利！");
      world.result = 1;
      world.Pause();
    }
  }
  if (world.result == 0) return;
  // A result that was already set on entry skips the block above, so this pause covers it.
  world.Pause();
  Finish();
}

void CheckGameResultSystem::Finish() {
  BattleWorld& world = *world_;
  // Set before any service runs, so a service that ticked this system again would return at once
  // in OnUpdate.
  endSent_ = true;
  const BattleResultServices& services = BattleResultServices::Installed();
  const BattleClientParameters& p = world.Params();
  const bool passed = world.result > 0;
  // Whole seconds with the fraction cut off: 2.5 is sent as 2. The clamp to 0 comes first because
  // a float of -1 or less has no defined conversion to an unsigned type.
  const auto time = static_cast<std::uint32_t>(std::max(0.0f, world.time));
  if (world.battleType == pbproto::BattleType::BattleEvil) {
    if (services.ReqOfflineEnd) services.ReqOfflineEnd(world, passed, time, world.StaticAwards);
  } else {
    if (world.battleParam1 == p.GuideMapId) {
      if (services.SetGuideFinish) services.SetGuideFinish(world, 1, 99);
      if (services.ReportEndGuideMap) services.ReportEndGuideMap(world);
    }
    if (services.ReqEndBattle) services.ReqEndBattle(world, passed, time, world.player().collectItems2);
    if (world.battleParam1 != p.GuideMapId && passed && world.battleType == pbproto::BattleType::BattleSection &&
        services.RememberPassedSection) {
      services.RememberPassedSection(world, world.battleParam1);
    }
  }
  if (passed && services.TrackMPCompleteSection) {
    const bool main =
        world.battleType == pbproto::BattleType::BattleSection || world.battleType == pbproto::BattleType::BattleHardSection;
    services.TrackMPCompleteSection(world, main ? 0 : 1, world.map.mapId);
  }
  if (services.TrackEvent) {
    const std::string_view typeName =
        pbproto::GetEnumDescriptor(world.battleType).NameOf(static_cast<std::int32_t>(world.battleType));
    services.TrackEvent(world, "battle_result",
                        {{"battle_uid", world.battleUid},
                         {"battle_type", std::string(typeName)},
                         {"map_id", std::to_string(world.map.mapId)},
                         {"battle_result", passed ? "1" : "0"},
                         {"battle_time", std::to_string(time)},
                         {"battle_turn", std::to_string(world.currentMaxWave)},
                         {"battle_wall", detail_CheckGameResultSystem::Join(PlayerHelper::GetWallSkills(world))}});
  }
}

// The count is tested before the loop: with 2 allowed, two placed objects pass, while with 1
// allowed the same two fail at once. A unit without status values counts as a real enemy.
bool CheckGameResultSystem::CheckEnemyAllDeath(BattleWorld& world) {
  if (world.enemyList.Count() > world.Params().CheckResultEnemyTagCount) return false;
  for (int i = 0; i < world.enemyList.Count(); ++i) {
    const Status& status = world.enemyList.Ref(i).actor.status;
    if (!status.hasValues || status.Get(config::StatusTag::PlacementObj) < 1) return false;
  }
  return true;
}

// Both loops compare against collectItems: first the verifier's counts, then collectItems2, the
// map that Finish sends. An id missing from collectItems is logged only by the second loop.
// Nothing is corrected here.
void CheckGameResultSystem::CheckCollects() const {
  const BattleWorld& world = *world_;
  const PlayerEntity& wall = const_cast<BattleWorld&>(world).player();
  if (world.verifier) {
    for (const auto& [id, count] : world.verifier->collectDict) {
      const auto it = wall.collectItems.find(id);
      if (it != wall.collectItems.end() && it->second != count) {
        core::Log::Error("[CheckGameResultSystem] 掉落物对比不一致！数量不一致: " + std::to_string(id) + " " +
                         std::to_string(it->second) + "/" + std::to_string(count) + " ");
      }
    }
  }
  for (const auto& [id, count] : wall.collectItems2) {
    const auto it = wall.collectItems.find(id);
    if (it == wall.collectItems.end()) {
      core::Log::Error("[CheckGameResultSystem]2 掉落物对比不一致！缺省物品类型: " + std::to_string(id) + " ");
    } else if (it->second != count) {
      core::Log::Error("[CheckGameResultSystem]2 掉落物对比不一致！数量不一致: " + std::to_string(id) + " " +
                       std::to_string(it->second) + "/" + std::to_string(count) + " ");
    }
  }
}

pbproto::BattleEndRequest MakeBattleEndRequest(BattleWorld& world, bool passed, std::uint32_t time,
                                               const std::map<std::int32_t, std::int32_t>& items) {
  pbproto::BattleEndRequest msg;
  msg.battleType = world.battleType;
  msg.battleUid = world.battleUid;
  msg.Setparam1(world.battleParam1);
  msg.Setparam2(world.battleParam2);
  msg.passed = passed;
  msg.time = time;
  // The map iterates by ascending id, which gives the drop list its order.
  for (const auto& [id, count] : items) {
    pbproto::BattleDropInfo& drop = msg.dropList.emplace_back();
    drop.itemID = id;
    drop.itemNum = count;
  }
  if (world.verifier) world.verifier->CollectEndReport(msg);
  return msg;
}

}  // namespace battle
