/*
 * Turns a battle start into the start data the battle reads, and moves the game into the battle
 * scene. A server push passes the guards in HandleEvent, then Start gathers the seated heroes,
 * their group bonuses, skills and buffs, lets the battle type's setting finish the data, publishes
 * it in initData and switches the scene. StartLocalBattle takes finished data instead and only
 * publishes it. The flags _inBattle, _showsResult and _startAsked decide which starts are
 * accepted, and OnReset clears them together with the data.
 */
#include "modes/battle/BattleData.h"

#include <exception>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "battle/core/RegistryBattleTables.h"
#include "battle/modes/BattleSetting.h"
#include "clan/ClanBossData.h"
#include "config/AttribTable.h"
#include "config/AttributeHelper.h"
#include "config/GroupAdditionTable.h"
#include "config/HeroTable.h"
#include "core/GameAgent.h"
#include "core/ISceneHelper.h"
#include "core/Log.h"
#include "data/BinaryBundle.h"
#include "data/Table.h"
#include "data/TableManager.h"
#include "data/params/DefaultPlayerHPMax.h"
#include "hero/data/HeroServices.h"
#include "hero/data/HomeHeroHelper.h"
#include "modes/ModeServices.h"
#include "modes/battle/BattleHelper.h"
#include "modes/lineup/GroupHelper.h"
#include "net/ProtoEvent.h"
#include "net/messages/battle.pb.h"
#include "net/messages/hero.pb.h"
#include "player/AdditionData.h"
#include "player/PlayerData.h"
#include "sdk/TrackHelper.h"
#include "view/scene/SceneHelper.h"

namespace modes {

namespace detail_BattleData {

// Adds the Buff attributes of the active groups on top of what the hero already has. Without both
// tables it changes nothing, and ids without a row are skipped. It is not idempotent: a second
// call on the same attribute adds the bonus again.
void AddGroupAttributes(const std::vector<std::int32_t>& active, battle::Attribute& attribute) {
  const config::GroupAdditionTable& groups = config::GroupAdditionTable::Instance();
  const config::AttribTable& attribs = config::AttribTable::Instance();
  if (!groups.IsLoaded() || !attribs.IsLoaded()) return;
  for (std::int32_t id : active) {
    const config::GroupAddition* row = groups.Get(id);
    if (!row) continue;
    for (std::int32_t attrId : row->Attributes) {
      // Tested first so that GetAttrib is called only for ids that have entries.
      if (attribs.Get(config::BattleRefType::Buff, attrId).empty()) continue;
      const config::Attribute& add = attribs.GetAttrib(config::BattleRefType::Buff, attrId);
      config::AttributeHelper::AddFrom(&attribute, &add);
    }
  }
}

// The whole hero record, its fields in declaration order (an optional field absent on the wire
// reads as its default).
std::string HeroJson(const pbproto::HeroInfo& hero) {
  // The ordered variant keeps the fields as inserted; the library's plain json type would sort the
  // keys by name.
  nlohmann::ordered_json attributes = nlohmann::ordered_json::array();
  for (const pbproto::AttributeInfo& a : hero.Attributes) {
    attributes.push_back({{"Type", a.Type}, {"Value", a.Value}});
  }
  nlohmann::ordered_json j = {{"HeroUid", hero.HeroUid},
                              {"HeroID", hero.HeroID},
                              {"Star", hero.Star},
                              {"Grade", hero.Grade},
                              {"Level", hero.Level},
                              {"Seat", hero.Seat},
                              {"Force", hero.Force},
                              {"Attributes", attributes},
                              {"CreateTime", hero.CreateTime},
                              {"AltarCellID", hero.AltarCellID},
                              {"Skin", hero.Skin()},
                              {"SubStar", hero.SubStar()},
                              {"Awake", hero.Awake()}};
  return j.dump();
}

}  // namespace detail_BattleData

// Grade and level go through HomeHeroHelper, while star, skin and force are taken straight from
// the record. The level in battle can therefore differ from the raw one that Start reports in
// battle_log.
battle::BattleHeroInfo BattleData::MakeHeroEntry(const pbproto::HeroInfo& hero) {
  battle::BattleHeroInfo entry;
  entry.heroId = hero.HeroID;
  entry.star = hero.Star;
  entry.subStar = hero.SubStar();
  entry.awake = hero.Awake();
  entry.grade = hero::HomeHeroHelper::GetGrade(hero);
  entry.skin = hero.Skin();
  entry.level = hero::HomeHeroHelper::GetLevel(hero);
  entry.force = hero.Force;
  entry.uid = hero.HeroUid;
  // A fresh object for the entry, so the group bonuses added later change this battle only and not
  // the hero's record.
  entry.attribute = std::make_shared<battle::Attribute>();
  config::AttributeHelper::CopyFrom(entry.attribute.get(), &hero.Attributes);
  return entry;
}

// Takes a start push only when it fits the current state: not during a battle, on a result only if
// a start was asked for, and with the asked type if one was. When idle with nothing asked, a push
// of any type is accepted.
void BattleData::HandleEvent(const pbproto::BattleStartNotify& msg) {
  if (_inBattle) {
    core::Log::Warn("[Battle] BattleStartNotify " + msg.battleUid + " during a battle: ignored");
    return;
  }
  if (_showsResult && !_startAsked) {
    core::Log::Warn("[Battle] BattleStartNotify " + msg.battleUid + " on a battle's result, not asked for: ignored");
    return;
  }
  if (_startAsked && msg.battleType != _askedType) {
    core::Log::Warn("[Battle] BattleStartNotify " + msg.battleUid + " of type " +
                    std::to_string(static_cast<int>(msg.battleType)) + " while a start of type " +
                    std::to_string(static_cast<int>(_askedType)) + " is asked: ignored");
    return;
  }
  try {
    // Start clears _startAsked only near its end, so after an earlier failure a repeated push of
    // the asked type still passes the guards.
    Start(msg);
  } catch (const std::exception& e) {
    // No battle runs after a failed start: the next start push is taken.
    _inBattle = false;
    core::Log::Error(std::string("[Battle] the battle start failed: ") + e.what());
  }
}

void BattleData::Start(const pbproto::BattleStartNotify& msg) {
  // The node's own agent comes first, then the default one. With neither, the method returns
  // before anything is changed.
  core::GameAgentBase* owner = agent.Get();
  if (!owner) owner = core::GameAgentBase::Default();
  if (!owner) return;
  core::GameAgentBase& agent = *owner;
  battle::BattleSetting& setting = battle::BattleSetting::GetSetting(msg.battleType);
  auto init = std::make_shared<battle::BattleInitData>();
  init->battleType = msg.battleType;
  init->battleUid = msg.battleUid;
  init->param1 = msg.param1();
  init->param2 = msg.param2();
  init->limitDrop = msg.limitDrop;
  init->enemyDrop = msg.enemyDrop;
  init->bossDrop = msg.bossDrop;
  init->dropRandSeed = msg.dropRandSeed();
  init->battleIndex = msg.battleIndex();
  init->ratio = agent.Get<player::PlayerData>().GetBattleRatio(msg.battleType);
  init->playerHPPercent = 1.0;
  const hero::HeroServices& heroServices = hero::HeroServices::Get();
  // An empty slot means the damage display is on.
  init->showDamageHUD = heroServices.battleHud ? heroServices.battleHud() : true;
  if (msg.battleType == pbproto::BattleType::BattleSnake) {
    const clan::ClanBossData& boss = agent.Get<clan::ClanBossData>();
    init->clanBossInfo = battle::ClanBossInfo{boss.season, boss.GetDamage(), boss.personalRank, boss.personalRankToday};
  }
  neadDead = false;
  init->wallSkinID = heroServices.curWallId ? heroServices.curWallId() : 0;
  // Only the base value; the loop over the heroes adds their HPMax to it.
  init->playerHPMax = config::ClientParameterTable::DefaultPlayerHPMax;
  init->skillList = msg.skillList;
  // The skill list is built in a fixed order: the server's skills, the relic suits' skills, then
  // the extra skills of the heroes seat by seat.
  if (const auto& relics = ModeServices::Get().relicSuitSkills) {
    const std::vector<std::int32_t> suit = relics();
    init->skillList.insert(init->skillList.end(), suit.begin(), suit.end());
  }
  init->buffList.clear();
  init->enemyBuffList.clear();
  // The server's buffs are kept apart from buffList, which is still empty when InitData receives
  // the data.
  init->msgBuffList = msg.buffList;
  init->heroList.clear();

  const hero::HeroRecordList heroes =
      hero::HomeHeroHelper::GetSeatedHeroes(agent, static_cast<std::int32_t>(msg.battleType), init->param2);
  // Worked out once from all seated heroes, since a group depends on the races of the whole team.
  // No active group gives an empty list, and the bonus step then does nothing.
  const std::vector<std::int32_t> active =
      GroupHelper::GetActiveGroup(GroupHelper::GetRaceNum(heroes)).value_or(std::vector<std::int32_t>{});
  // Null when the owner is another kind of agent; the null is passed on to GetExtraSkillList.
  auto* gameAgent = dynamic_cast<core::GameAgent*>(&agent);
  for (std::size_t i = 0; i < heroes.size(); ++i) {
    const auto& hero = heroes[i];
    if (!hero || hero->HeroID < 1) continue;
    battle::BattleHeroInfo entry = MakeHeroEntry(*hero);
    detail_BattleData::AddGroupAttributes(active, *entry.attribute);
    // The index in heroList is the seat. With heroes on seats 0 and 2 the list has three entries,
    // the middle one a default entry; empty seats after the last hero add nothing.
    if (init->heroList.size() < i + 1) init->heroList.resize(i + 1);
    // Comes after the group bonuses, so that they count towards the player's health, and before
    // the entry is moved away below.
    init->playerHPMax += (*entry.attribute)[battle::AttributeType::HPMax];
    const std::vector<std::int32_t> extra = setting.GetExtraSkillList(gameAgent, entry.uid);
    init->skillList.insert(init->skillList.end(), extra.begin(), extra.end());
    init->heroList[i] = std::move(entry);
  }
  // Runs when the heroes, skills and health are complete, and before the data is published: it is
  // the last step that may still change them.
  setting.InitData(*init);
  initData = init;
  SetDirty();

  const config::HeroTable& heroTable = config::HeroTable::Instance();
  // Sends one battle_log event per seated hero, skipping the same empty seats as above, so
  // location_id matches the index in heroList. A hero without a table row is reported with an
  // empty name.
  for (std::size_t i = 0; i < heroes.size(); ++i) {
    const auto& hero = heroes[i];
    if (!hero || hero->HeroID < 1) continue;
    const config::Hero* row = heroTable.IsLoaded() ? heroTable.Get(hero->HeroID) : nullptr;
    sdk::TrackHelper::TrackEvent("battle_log", {{"battle_uid", init->battleUid},
                                                {"battle_type", static_cast<int>(init->battleType)},
                                                {"map_id", init->param1},
                                                {"location_id", static_cast<int>(i)},
                                                {"hero_id", hero->HeroID},
                                                {"hero_name", row ? row->Name : std::string()},
                                                {"hero_level", hero->Level},
                                                {"hero_star", hero->Star},
                                                {"heroObject", detail_BattleData::HeroJson(*hero)}});
  }
  // The battle reads its rows from the registry's tables; they come from the data bundle in memory,
  // so the loads complete at once, before the scene starts.
  if (data::BinaryBundle::Default().IsBinLoaded()) {
    for (const data::Table<>* table : battle::RegistryBattleTables::SourceTables()) {
      if (table && !table->IsLoaded()) data::TableManager::Instance().LoadTable(std::type_index(typeid(*table))).Forget();
    }
  }
  BattleHelper::NpcSkillPreLoadGraphToPool(init->param1);
  core::Log::Info("[Battle] start " + init->battleUid + " type " + std::to_string(static_cast<int>(init->battleType)) + " map " +
                  std::to_string(init->param1) + ", " + std::to_string(init->heroList.size()) + " seats");
  // Marked only once everything before the scene switch has gone through.
  _inBattle = true;
  _showsResult = false;
  _startAsked = false;
  if (const auto& enter = ModeServices::Get().enterBattleScene) {
    enter();
  } else {
    view::SceneHelper::SwitchScene(core::SceneType::Battle, platform::LoadSceneMode::Single).Forget();
  }
}

// Publishes ready-made start data without a server push. Returns true only when the data was
// taken; a refusal leaves the running battle's data untouched. It switches no scene and sends no
// battle_log, unlike Start.
bool BattleData::StartLocalBattle(std::shared_ptr<const battle::BattleInitData> init) {
  if (!init) {
    core::Log::Error("[Battle] a local battle start without start data: nothing starts");
    return false;
  }
  if (_inBattle || _showsResult) {
    core::Log::Warn("[Battle] a local battle start " + init->battleUid + " while a battle runs or shows its result: refused");
    return false;
  }
  // init is empty after the move, so anything needed from it later has to be read through
  // initData.
  initData = std::move(init);
  _inBattle = true;
  _showsResult = false;
  _startAsked = false;
  SetDirty();
  return true;
}

void BattleData::AddGroupAttributes(const std::vector<std::int32_t>& active, battle::Attribute& attribute) {
  detail_BattleData::AddGroupAttributes(active, attribute);
}

// Set when a revival failed and cleared when it succeeded; Start also clears it for a new battle.
void BattleData::HandleReviveNotify(const pbproto::BattleRevivalNotify& msg) { neadDead = !msg.success; }

// Leaves the node idle, so the next start push is accepted whatever its type.
void BattleData::OnReset() {
  GameDataNode::OnReset();
  initData.reset();
  neadDead = false;
  _inBattle = false;
  _showsResult = false;
  _startAsked = false;
}

// Types 301 to 305 stand for races 1 to 5, and 306 to 309 for careers 1 to 4. Type 303 matches a
// hero of race 3, and type 307 one of career 2 (2 + 305). Other types match no hero.
bool BattleData::CheckAdditionMatch(const config::Hero& config, std::int32_t addType) {
  if (addType >= 301 && addType <= 305) return addType == static_cast<std::int32_t>(config.Race) + 300;
  if (addType >= 306 && addType <= 309) return addType == static_cast<std::int32_t>(config.Career) + 305;
  return false;
}

// Adds the player's additions that match the hero's race or career. It reads them from the default
// agent and does nothing without one. Matching additions for the same attribute add up, and
// calling it twice counts them twice.
void BattleData::ApplyAdditionAttr(const config::Hero& config, battle::Attribute& heroAttr) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  for (const pbproto::AdditionInfo* info : agent->Get<player::AdditionData>().IterAllAdditionInfo()) {
    if (!info || !CheckAdditionMatch(config, static_cast<std::int32_t>(info->additionType))) continue;
    // additionID is used as an index into the values below, so an id without a slot has to be
    // dropped first.
    if (!battle::Attribute::HasSlot(info->additionID)) continue;
    heroAttr.values[static_cast<std::size_t>(info->additionID)] += info->value;
  }
}

}  // namespace modes

// Binds the two handlers to their server messages; the parameter type of a handler names the
// message it receives.
NET_PROTO_EVENTS(modes::BattleData, &modes::BattleData::HandleEvent, &modes::BattleData::HandleReviveNotify)
