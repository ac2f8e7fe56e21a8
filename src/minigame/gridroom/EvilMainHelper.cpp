/*
 * Gathers the heroes a player may use in this mode, keeps the seat plan and starts the battle from
 * them. Configured test heroes are mixed with owned ones for choosing and seating, but are blanked
 * out whenever the plan is saved. Entering a map checks the config row, loads the map table,
 * builds the start data from the seated heroes and only then switches scene. Positions in the seat
 * lists carry meaning, so empty seats are kept as null or blank entries instead of being removed.
 */
#include "minigame/gridroom/EvilMainHelper.h"

#include <algorithm>
#include <utility>

#include "battle/core/BattleInitData.h"
#include "battle/modes/BattleSetting.h"
#include "battle/modes/TestHeroLineUp.h"
#include "config/Evil.h"
#include "config/EvilHero.h"
#include "config/EvilHeroTable.h"
#include "config/EvilTable.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "data/params/DefaultPlayerHPMax.h"
#include "data/params/HeroFakeStar.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroPlanHelper.h"
#include "item/ItemHelper.h"
#include "minigame/framework/MiniGameHelper.h"
#include "modes/battle/BattleData.h"
#include "modes/lineup/GroupHelper.h"
#include "net/messages/battle.pb.h"
#include "net/messages/enums.pb.h"
#include "ui/UIDialogManager.h"
#include "view/scene/SceneHelper.h"

namespace minigame {

namespace detail_EvilMainHelper {

std::int32_t PassLevel() { return MiniGameHelper::GetInt(pbproto::MiniGameReqType::MiniGameReqPass, EvilMainHelper::GameId); }

const std::vector<hero::HeroData::HeroPtr>& Heroes(core::GameAgentBase& agent) { return agent.Get<hero::HeroData>().heroList; }

}  // namespace detail_EvilMainHelper

std::int32_t EvilMainHelper::GetHeroLevel(core::GameAgentBase& agent) {
  std::int32_t sum = 0;
  for (const auto& h : detail_EvilMainHelper::Heroes(agent)) {
    // Only heroes with a nonzero Seat count towards the level.
    if (h && h->Seat != 0) sum = core::ServerNumber::HeldSum(sum, hero::HeroWrapInfo(h).Level());
  }
  return sum;
}

std::int32_t EvilMainHelper::GetPowerLevel(core::GameAgentBase& agent) {
  // The cast drops the fraction: a level sum of 15 gives 7.
  return static_cast<std::int32_t>(GetHeroLevel(agent) * 0.5);
}

std::vector<const config::EvilHero*> EvilMainHelper::GetTestHeroGroup() {
  // Without a current game there is no pass level to look up, so the group is empty and only owned
  // heroes remain.
  if (GameId == 0) return {};
  return config::EvilHeroTable::Instance().GetRecords(detail_EvilMainHelper::PassLevel());
}

pbproto::HeroInfo EvilMainHelper::GetTestHeroInfo(const config::EvilHero& row) {
  return battle::TestHeroLineUp::GetTestHeroInfo(row);
}

std::vector<hero::HeroWrapInfo> EvilMainHelper::GetHeroList(core::GameAgentBase& agent) {
  std::vector<hero::HeroWrapInfo> out;
  const auto& owned = detail_EvilMainHelper::Heroes(agent);
  for (const auto& h : owned) {
    if (!h) continue;
    hero::HeroWrapInfo info(h);
    // The star must be strictly above HeroFakeStar, and a hero without a config row is left out.
    if (info.Config() && info.Star() > config::ClientParameterTable::HeroFakeStar) out.push_back(std::move(info));
  }
  // The loop bound adds to i instead of subtracting from the unsigned size, which would wrap for
  // an empty group. Three rows offer the first two.
  const std::vector<const config::EvilHero*> group = GetTestHeroGroup();
  // The group's last row is never offered.
  for (std::size_t i = 0; i + 1 < group.size(); ++i) {
    const config::EvilHero* row = group[i];
    if (!row) continue;
    // Searches all owned heroes, not the filtered result, so a hero dropped above for its stars
    // also keeps its test version off the list.
    const bool ownsIt = std::any_of(owned.begin(), owned.end(), [&](const auto& h) { return h && h->HeroID == row->HeroId; });
    if (ownsIt) continue;
    out.emplace_back(std::make_shared<const pbproto::HeroInfo>(GetTestHeroInfo(*row)));
  }
  return out;
}

void EvilMainHelper::SetHeroInfo(std::vector<pbproto::HeroInfo> list) {
  heroInfos.clear();
  heroInfos = std::move(list);
}

std::vector<pbproto::HeroInfo> EvilMainHelper::Copies(const std::vector<modes::HeroRef>& seated) {
  std::vector<pbproto::HeroInfo> out;
  out.reserve(seated.size());
  // An empty seat becomes a default HeroInfo, so the index in the copy is still the seat.
  for (const modes::HeroRef& h : seated) out.push_back(h ? *h : pbproto::HeroInfo{});
  return out;
}

void EvilMainHelper::CloseAllDialog() {
  for (const char* name : {"EvilMainDialog", "EvilGroupDialog", "EvilMatchDialog"}) {
    ui::UIDialogManager::Instance().Close(name);
  }
}

// ---- EvilGroupOperateData ----

EvilGroupOperateData::EvilGroupOperateData(core::GameAgentBase& agent) : agent_(&agent) {
  std::vector<modes::HeroRef> entries(static_cast<std::size_t>(SIZE));
  const auto saved =
      hero::HeroPlanHelper::GetSeatedHeroes(agent, static_cast<std::int32_t>(pbproto::PlanDefine::PlanDefineEvil), true);
  if (saved) {
    // A saved plan longer than SIZE is cut off, and a shorter one leaves the remaining seats null.
    for (std::size_t i = 0; i < saved->size() && i < entries.size(); ++i) entries[i] = (*saved)[i];
  }
  for (const config::EvilHero* row : EvilMainHelper::GetTestHeroGroup()) {
    if (!row || row->MainHero != 1) continue;
    // Takes the first free seat, so saved heroes are not displaced: with A, empty, B saved, the
    // first main row lands between A and B.
    const auto empty = std::find(entries.begin(), entries.end(), nullptr);
    if (empty == entries.end()) continue;  // no seat left: the row is dropped
    *empty = std::make_shared<pbproto::HeroInfo>(EvilMainHelper::GetTestHeroInfo(*row));
  }
  Init(entries, false);
}

bool EvilGroupOperateData::Owns(const std::string& uid) const {
  const auto& heroes = detail_EvilMainHelper::Heroes(*agent_);
  return std::any_of(heroes.begin(), heroes.end(), [&](const auto& h) { return h && h->HeroUid == uid; });
}

// Keeps one entry per seat, with an empty string for a free seat or a hero the player does not
// own. Seats holding u1, a test hero and u2 give u1, an empty string and u2.
std::vector<std::string> EvilGroupOperateData::GetUIDsNotTest() const {
  std::vector<std::string> out;
  for (const modes::HeroRef& h : _infoArray) out.push_back(h && Owns(h->HeroUid) ? h->HeroUid : std::string());
  return out;
}

void EvilGroupOperateData::OnPostSeatChange() {
  // Test heroes are not written to the plan; the constructor seats them again from the config the
  // next time.
  hero::HeroPlanHelper::ForceSavePlan(GetUIDsNotTest(), std::nullopt, pbproto::PlanDefine::PlanDefineEvil, std::nullopt);
}

// ---- EvilBattleHelper ----

std::shared_ptr<battle::BattleInitData> EvilBattleHelper::BuildInitData(core::GameAgent* agent, std::int32_t evilID) {
  const config::Evil* row = config::EvilTable::Instance().Get(evilID);
  if (!row) {
    core::Log::Error("[Evil] no Evil row " + std::to_string(evilID) + ": the battle does not start");
    return nullptr;
  }
  const std::int32_t mapId = row->MapId;
  auto init = std::make_shared<battle::BattleInitData>();
  init->battleUid = "Evil" + std::to_string(mapId);
  init->battleType = pbproto::BattleType::BattleEvil;
  init->param1 = mapId;
  init->heroList.clear();
  init->skillList.clear();
  init->playerHPMax = config::ClientParameterTable::DefaultPlayerHPMax;
  for (const auto& [id, count] : item::ItemHelper::ExtractItemDictInt(row->Awards)) {
    init->Awards[id] += static_cast<std::int32_t>(count);
  }
  init->miniGameLevel = EvilMainHelper::CurLevel;

  battle::BattleSetting& setting = battle::BattleSetting::GetSetting(pbproto::BattleType::BattleEvil);
  const std::vector<const pbproto::HeroInfo*> seated = setting.GetSeatedHeroes(agent, 0);
  // With nobody seated the data is still valid to return, holding the default player HP and no
  // heroes or skills.
  if (seated.empty()) return init;
  std::vector<modes::HeroRef> refs;
  // Copies are made because the refs own their heroes while the setting hands out plain pointers.
  // Null seats are passed on as null.
  for (const pbproto::HeroInfo* h : seated) refs.push_back(h ? std::make_shared<pbproto::HeroInfo>(*h) : nullptr);
  const std::vector<std::int32_t> groups =
      modes::GroupHelper::GetActiveGroup(modes::GroupHelper::GetRaceNum(refs)).value_or(std::vector<std::int32_t>{});
  for (std::size_t i = 0; i < seated.size(); ++i) {
    const pbproto::HeroInfo* h = seated[i];
    // An id below 1 marks a seat without a usable hero; it adds no HP and no skills.
    if (!h || h->HeroID < 1) continue;
    battle::BattleHeroInfo entry = modes::BattleData::MakeHeroEntry(*h);
    // Has to precede the HPMax read below, so that whatever the groups add to it also reaches the
    // player's total.
    modes::BattleData::AddGroupAttributes(groups, *entry.attribute);
    // Grows the list only as far as the last filled seat, so index equals seat. Heroes in seats 0
    // and 2 give three entries, the middle one default, and empty seats after them add none.
    if (init->heroList.size() < i + 1) init->heroList.resize(i + 1);
    // Read before the move on the next line, which gives the entry's contents away.
    init->playerHPMax += (*entry.attribute)[battle::AttributeType::HPMax];
    init->heroList[i] = std::move(entry);
    const std::vector<std::int32_t> extra = setting.GetExtraSkillList(agent, h->HeroUid);
    // Extra skills go into one flat list in seat order, with no link back to the hero that brought
    // them.
    init->skillList.insert(init->skillList.end(), extra.begin(), extra.end());
  }
  return init;
}

platform::Task<> EvilBattleHelper::EnterEvilMap(std::int32_t evilID) {
  // Checked before any loading, so an unknown id costs neither a table load nor a scene switch.
  if (!config::EvilTable::Instance().Get(evilID)) {
    core::Log::Error("[Evil] no Evil row " + std::to_string(evilID) + ": the battle does not start");
    co_return;
  }
  // A named local lives in the coroutine frame, so the list outlasts the suspended load.
  const std::vector<std::string> mapTables{"Map"};
  co_await data::TableHelper::LoadTables(mapTables);
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) {
    core::Log::Error("[Evil] no game agent: the battle does not start");
    co_return;
  }
  // The battle must be accepted before the scene changes; a refusal leaves the player in the
  // current scene.
  if (!agent->Get<modes::BattleData>().StartLocalBattle(BuildInitData(agent, evilID))) co_return;
  co_await view::SceneHelper::SwitchScene(core::SceneType::Battle, platform::LoadSceneMode::Single);
}

}  // namespace minigame
