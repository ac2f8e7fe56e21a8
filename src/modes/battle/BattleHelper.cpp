/*
 * Turns the start, end, skip and revive of a battle into requests and keeps the order their
 * handlers rely on. A start collects the line-up and tells BattleData which type was asked for
 * before it sends. An end resets BattleEndAwardData, fills the request from the world, adds the
 * type's own fields, computes the check code over them and hands the request over. The offline end
 * feeds the same award node directly, as if the server had answered. The type of the last skip
 * offer is the only state held here, and BattleEndAwardData reads it when the skip's award list
 * arrives.
 */
#include "modes/battle/BattleHelper.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "battle/core/BattleWorld.h"
#include "battle/core/PlayerEntity.h"
#include "battle/graph/FSMHelper.h"
#include "battle/result/CheckGameResultSystem.h"
#include "battle/skill/DamageHelper.h"
#include "battle/units/HeroHelper.h"
#include "config/BuffTable.h"
#include "config/BulletTable.h"
#include "config/MapTable.h"
#include "config/NpcTable.h"
#include "config/SkillTable.h"
#include "config/TrialTable.h"
#include "config/rules/Modes.h"
#include "core/GameAgentBase.h"
#include "core/HashHelper.h"
#include "core/Log.h"
#include "data/params/BattleUi.h"
#include "data/params/Game.h"
#include "data/params/ModesBattle.h"
#include "hero/data/HeroServices.h"
#include "hero/data/HomeHeroHelper.h"
#include "modes/ModeServices.h"
#include "modes/battle/BattleData.h"
#include "modes/battle/BattleEndAwardData.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/messages/battle.pb.h"
#include "net/messages/hero.pb.h"
#include "net/messages/item.pb.h"
#include "player/AdditionData.h"
#include "player/PlayerData.h"
#include "sdk/TrackHelper.h"

namespace modes {

// Holds one offer at a time: OpenSkip overwrites it, and until the first offer it has the enum's
// zero value.
pbproto::BattleType BattleHelper::_SkipBattleType{};

namespace detail_BattleHelper {

void Send(core::GameAgentBase& agent, const pbproto::Message& msg) {
  net::NetProtoBridge::Send(agent.Get<net::NetClientNode>().mainConn, msg);
}

bool NoCheck(pbproto::BattleType type) {
  const auto& list = config::ClientParameterTable::NoCheckBattleTypeIds;
  const auto value = static_cast<std::int32_t>(type);
  // The temple is only the fallback for an empty list. Once the parameter table names types, it
  // replaces the fallback, so the temple must then be listed too.
  if (list.empty()) return type == pbproto::BattleType::BattleTemple;
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace detail_BattleHelper

void BattleHelper::ReqStartBattle(core::GameAgentBase& agent, pbproto::BattleType battleType, std::int32_t param1,
                                  std::int32_t param2) {
  pbproto::BattleStartRequest req;
  req.battleType = battleType;
  req.Setparam1(param1);
  req.Setparam2(param2);
  req.heroPlan = GetBattleStartPlanHeros(agent, battleType);
  core::Log::Info("[Battle] ReqStartBattle type " + std::to_string(static_cast<int>(battleType)) + " " + std::to_string(param1) +
                  " " + std::to_string(param2));
  // Recorded before the send, so the asked type is already known when the answer comes; BattleData
  // ignores a start push of another type while it waits.
  agent.Get<BattleData>().OnStartRequested(battleType);
  detail_BattleHelper::Send(agent, req);
}

void BattleHelper::ReqStartSection(core::GameAgentBase& agent, std::int32_t sectionId) {
  ReqStartBattle(agent, pbproto::BattleType::BattleSection, sectionId, 0);
}

// The report takes the map id while the request takes the section id, so the two parameters have
// to describe the same battle. Without a default agent neither goes out.
void BattleHelper::StartGuideBattle() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  sdk::ReportHelper::ReportBeginGuideMap(config::ClientParameterTable::GuideMapId);
  ReqStartBattle(*agent, pbproto::BattleType::BattleSection, config::ClientParameterTable::GuideSectionID, 0);
}

std::vector<pbproto::BattleStartPlan> BattleHelper::GetBattleStartPlanHeros(core::GameAgentBase& agent,
                                                                            pbproto::BattleType battleType) {
  std::vector<pbproto::BattleStartPlan> plans;
  if (detail_BattleHelper::NoCheck(battleType)) return plans;
  for (const auto& hero : hero::HomeHeroHelper::GetSeatedHeroes(agent, static_cast<std::int32_t>(battleType), 0)) {
    // Null entries are dropped, so a plan's index is not a seat number: hero, null, hero gives two
    // plans.
    if (!hero) continue;
    pbproto::BattleStartPlan& plan = plans.emplace_back();
    plan.heroID = hero->HeroUid;
    plan.star = hero->Star;
  }
  return plans;
}

// Must run before the check code is built, since param3 is part of the hashed text. Types without
// a case keep the parameters MakeBattleEndRequest gave them.
void BattleHelper::BuildEndData(battle::BattleWorld& world, pbproto::BattleEndRequest& msg) {
  switch (world.battleType) {
    case pbproto::BattleType::BattleGlacier: {
      if (world.playerList.Count() == 0) break;
      const battle::PlayerEntity& wall = world.player();
      const double max = wall.actor.hp.max;
      std::int64_t share = 0;
      // The share is in ten-thousandths and cut to a whole number: 750 of 1000 HP gives 7500. A
      // maximum of 0 gives 0 rather than a division by zero.
      if (max > 0) share = static_cast<std::int64_t>(static_cast<float>(wall.actor.hp.val / max) * 10000.0f);
      msg.Setparam3(share);
      // The position carries the meaning here: level first, then exp.
      msg.paramList = {wall.level, static_cast<std::int64_t>(wall.exp)};
      break;
    }
    case pbproto::BattleType::BattleSnake: {
      const double total = world.damage ? world.damage->totalDamage : 0.0;
      // Damage above 100,000,000,000 is sent in units of 100,000,000, with the unit in param2:
      // 250,000,000,000 becomes param3 2500 and param2 100000000, and the rest below one unit is
      // lost. Exactly 100,000,000,000 still goes out unscaled and leaves param2 alone.
      if (total > 100000000000.0) {
        msg.Setparam3(static_cast<std::int64_t>(total / 100000000.0));
        msg.Setparam2(100000000);
      } else {
        msg.Setparam3(static_cast<std::int64_t>(total));
      }
      break;
    }
    default:
      break;
  }
}

// For uid b-77, damage 2500, a win, 95 seconds, 7 of item 101 and create time 1000 the hashed text
// is "b-77_2500_1_95_101:7_1000". Without drops both separators stay: "b-77_2500_1_95__1000".
std::string BattleHelper::BuildCheckCode(std::string_view battleUid, std::int64_t totalDamage, bool passed, std::uint32_t time,
                                         std::uint32_t createTime, const std::vector<pbproto::BattleDropInfo>& dropList) {
  std::string text;
  text.reserve(64 + dropList.size() * 12);
  text.append(battleUid);
  text += "_" + std::to_string(totalDamage) + "_" + (passed ? "1" : "0") + "_" + std::to_string(time) + "_";
  // The drops are hashed in the order given, so the caller must pass the same list, in the same
  // order, as the request carries.
  for (std::size_t i = 0; i < dropList.size(); ++i) {
    if (i > 0) text += ",";
    text += std::to_string(dropList[i].itemID) + ":" + std::to_string(dropList[i].itemNum);
  }
  text += "_" + std::to_string(createTime);
  return core::HashHelper::MD5(text);
}

void BattleHelper::ReqEndBattle(battle::BattleWorld& world, core::GameAgentBase& agent, bool passed, std::uint32_t time,
                                const std::map<std::int32_t, std::int32_t>& items) {
  BattleEndAwardData& award = agent.Get<BattleEndAwardData>();
  // Drops the last battle's request, notify and awards. It has to come before SendBattleEndReq,
  // because a reset afterwards would throw away the new cached request.
  award.OnReset();
  const std::uint32_t createTime = agent.Get<player::PlayerData>().GetPlayerCreateTime();
  // The world holds the start data's type, uid and parameters; the drops come sorted by item id.
  pbproto::BattleEndRequest req = battle::MakeBattleEndRequest(world, passed, time, items);
  BuildEndData(world, req);
  // The damage argument is param3 as sent, not the raw damage: for the glacier it is the HP share,
  // and for scaled clan boss damage the scaled number, such as 2500.
  req.SetcheckCode(BuildCheckCode(req.battleUid, req.param3(), passed, time, createTime, req.dropList));
  if (world.battleType == pbproto::BattleType::BattleSnake) {
    std::string error;
    // The table is added after the check code and is not covered by it. If encoding fails, the
    // reason is logged and the request still goes out without the table.
    if (auto bytes = ToByteArray(battle::HeroHelper::GetGameOverDamage(world), &error)) {
      req.SetExtraDate(*bytes);
    } else {
      core::Log::Info("An error occurred: " + error);
    }
  }
  award.SendBattleEndReq(req);
}

void BattleHelper::ReqOfflineEnd(battle::BattleWorld& world, core::GameAgentBase& agent, bool passed, std::uint32_t,
                                 const std::map<std::int32_t, std::int32_t>& items) {
  BattleEndAwardData& award = agent.Get<BattleEndAwardData>();
  award.OnReset();
  // The world's own result decides about awards. With another result itemList stays empty after
  // the reset, while the end notify below is still raised.
  if (world.result == 1) {
    pbproto::ItemShowNotify show;
    show.showType = pbproto::ItemShowType::ItemShowBattleEnd;
    for (const auto& [id, count] : items) {
      pbproto::ItemShowInfo& info = show.infoList.emplace_back();
      info.ItemID = id;
      info.Num = count;
    }
    // The awards go in before the end notify, so its subscribers already find itemList filled. The
    // map hands them over in ascending item id.
    award.HandleItemShowNotify(show);
  }
  pbproto::BattleEndNotify end;
  end.IsSuccess = true;
  end.SetendType(pbproto::BattleEndNotifyType::BattleEndTimeDefault);
  award.OnBattleEndNotify(end);
}

void BattleHelper::ReqBattleAward(core::GameAgentBase& agent, pbproto::BattleType type) {
  pbproto::BattleAwardRequest req;
  req.battleType = type;
  detail_BattleHelper::Send(agent, req);
}

void BattleHelper::OpenSkip(pbproto::BattleType type, std::int32_t id, std::int32_t param2) {
  _SkipBattleType = type;
  // For a trial the id names a Trial row, while the dialog and the tracking need its map; a
  // missing row or unloaded table gives 0. The start request keeps the original id.
  std::int32_t mapId = id;
  if (type == pbproto::BattleType::BattleTrial) {
    const config::TrialTable& trials = config::TrialTable::Instance();
    const config::Trial* row = trials.IsLoaded() ? trials.Get(id) : nullptr;
    mapId = row ? row->MapId : 0;
  }
  // Both callbacks capture by value and look up the agent when they run, because the dialog may
  // call them after OpenSkip has returned.
  auto onSkip = [type, id, mapId] {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    if (!agent) return;
    sdk::TrackHelper::TrackEvent("battle_result", {{"battle_uid", 0},
                                                   {"battle_type", static_cast<int>(type)},
                                                   {"map_id", mapId},
                                                   {"battle_result", 2},
                                                   {"battle_time", 0},
                                                   {"battle_turn", 0}});
    ReqBattleSkip(*agent, type);
    if (type == pbproto::BattleType::BattleSection) {
      if (const auto& remember = ModeServices::Get().rememberSkippedSection) remember(id);
    }
  };
  auto onEnter = [type, id, param2] {
    if (core::GameAgentBase* agent = core::GameAgentBase::Default()) ReqStartBattle(*agent, type, id, param2);
  };
  if (const auto& open = ModeServices::Get().openSkipDialog) {
    open(mapId, static_cast<std::int32_t>(type), onSkip, onEnter);
  } else {
    // Without the skip offer the player fights the battle.
    onEnter();
  }
}

void BattleHelper::ReqBattleSkip(core::GameAgentBase& agent, pbproto::BattleType type) {
  pbproto::BattleSkipRequest req;
  req.battleType = type;
  detail_BattleHelper::Send(agent, req);
}

void BattleHelper::ReqBattleRevive(core::GameAgentBase& agent) {
  pbproto::BattleRevivalRequest req;
  req.revivalType = pbproto::BattleRevivalType::RevivalNormal;
  detail_BattleHelper::Send(agent, req);
}

void BattleHelper::ReqBattleReviveFree(core::GameAgentBase& agent) {
  pbproto::BattleRevivalRequest req;
  req.revivalType = pbproto::BattleRevivalType::RevivalAd;
  detail_BattleHelper::Send(agent, req);
}

// An advert revive is enough by itself. Otherwise any coinNum except 0 allows the item, negative
// values included: -1 with one item held gives true, 0 gives false however many are held.
bool BattleHelper::CanRevive(std::int32_t adNum, std::int32_t coinNum, pbproto::BattleType) {
  if (adNum > 0) return true;
  return coinNum != 0 && hero::HeroServices::MoneyNum(config::ParameterTable::BattleRevivalId) > 0;
}

// The list is fetched anew on each call, so an index kept from earlier may no longer fit it; that
// case falls back to the first speed.
float BattleHelper::GetSpeedValue(std::int32_t index) {
  const std::vector<float> speeds = player::AdditionHelper::SpeedList();
  if (speeds.empty()) return 1.0f;
  if (index < 0 || static_cast<std::size_t>(index) >= speeds.size()) return speeds[0];
  return speeds[static_cast<std::size_t>(index)];
}

std::int32_t BattleHelper::FindSpeedIndexByValue(float value) {
  const std::vector<float> speeds = player::AdditionHelper::SpeedList();
  for (std::size_t i = 0; i < speeds.size(); ++i) {
    // The tolerance absorbs float rounding. With speeds 1, 1.5 and 2, the value 1.495 finds index
    // 1, while 1.7 finds nothing and returns 0, which callers cannot tell from a match on the
    // first entry.
    if (std::fabs(speeds[i] - value) <= 0.01f) return static_cast<std::int32_t>(i);
  }
  return 0;
}

// Walks from the map to its enemies, their skills, and the buffs and bullets linked to each skill,
// and preloads every graph named there. Rows that are missing on the way are skipped, so one gap
// does not stop the others.
void BattleHelper::NpcSkillPreLoadGraphToPool(std::int32_t mapId) {
  if (!battle::FSMHelper::CanPreLoad()) return;
  const config::MapTable& maps = config::MapTable::Instance();
  if (!maps.IsLoaded()) return;
  const config::Map* map = maps.Get(mapId);
  if (!map) {
    core::Log::Warn("[Battle] no Map row " + std::to_string(mapId) + ": no enemy graphs preloaded");
    return;
  }
  const config::NpcTable& npcs = config::NpcTable::Instance();
  const config::SkillTable& skills = config::SkillTable::Instance();
  const config::BuffTable& buffs = config::BuffTable::Instance();
  const config::BulletTable& bullets = config::BulletTable::Instance();
  // Enemies and skills are needed to get anywhere, so both tables must be loaded. The buff and
  // bullet tables are checked one by one below, and either can be absent without losing the
  // other's graphs.
  if (!npcs.IsLoaded() || !skills.IsLoaded()) return;
  for (std::int32_t enemyId : map->EnemyList) {
    const config::Npc* npc = npcs.Get(enemyId);
    if (!npc) continue;
    for (std::int32_t skillId : npc->SkillList) {
      if (!skills.Get(skillId)) continue;
      if (auto linked = buffs.IsLoaded() ? buffs.GetSkillLink(skillId) : std::nullopt) {
        for (const config::Buff* b : *linked) {
          if (b && !b->Blueprint.empty()) battle::FSMHelper::PreloadGraphToPool(b->Blueprint, true);
        }
      }
      if (auto linked = bullets.IsLoaded() ? bullets.GetSkillLink(skillId) : std::nullopt) {
        for (const config::Bullet* b : *linked) {
          if (b && !b->Blueprint.empty()) battle::FSMHelper::PreloadGraphToPool(b->Blueprint, true);
        }
      }
    }
  }
}

// On failure the partly written bytes are dropped. The error pointer may be null, and on success
// its text is left untouched.
std::optional<std::string> BattleHelper::ToByteArray(const std::vector<battle::GameOverDamageEntry>& value, std::string* error) {
  std::string bytes;
  const pbproto::GameOverDamageResult r = pbproto::EncodeGameOverDamage(value, bytes);
  if (!r) {
    if (error) *error = r.Describe();
    return std::nullopt;
  }
  return bytes;
}

// The reverse of ToByteArray, with the same error handling: entries decoded before a failure are
// not returned.
std::optional<std::vector<battle::GameOverDamageEntry>> BattleHelper::BytesTo(std::string_view bytes, std::string* error) {
  std::vector<battle::GameOverDamageEntry> entries;
  const pbproto::GameOverDamageResult r = pbproto::DecodeGameOverDamage(bytes, entries);
  if (!r) {
    if (error) *error = r.Describe();
    return std::nullopt;
  }
  return entries;
}

pbproto::BattleType BattleHelper::SkipBattleType() { return _SkipBattleType; }

}  // namespace modes
