/*
 * Holds or reads the five seats of a line-up and applies edits to them, with saving left to each
 * kind of line-up. In-memory line-ups change a seat array and raise a dirty flag that polling
 * clears. Plan line-ups build on this: they fill seats and wall skills at construction and send
 * them through SaveTo or a coach request. The main line-up keeps no seats; it reads the heroes
 * afresh on each call and sends a request to change them. Seats are numbered 1 to 5 for callers
 * and shifted by one for the array, with 0 meaning no seat.
 */
#include "modes/lineup/GroupOperateData.h"

#include "battle/modes/BattleSettingServices.h"
#include "battle/modes/ModeBattleSettings.h"
#include "battle/modes/TestHeroLineUp.h"
#include "config/ActivityHero.h"
#include "config/MiniGame74Hero.h"

#include <algorithm>
#include <optional>

#include "config/HeroTable.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "data/params/HeroUi2.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroPlanHelper.h"
#include "modes/ModeServices.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/messages/hero.pb.h"
#include "net/messages/plan.pb.h"

namespace modes {

namespace detail_GroupOperateData {

constexpr std::int32_t kBattleSection = 1;

// The result can still be null when there is no default agent, so callers must check it.
core::GameAgentBase* AgentOr(core::GameAgentBase* agent) { return agent ? agent : core::GameAgentBase::Default(); }

// The main line-up: the heroes with a seat, by seat.
hero::HeroRecordList MainSeated(core::GameAgentBase* agent) {
  agent = AgentOr(agent);
  if (!agent) return {};
  return hero::HomeHeroHelper::GetSeatedHeroes(*agent, kBattleSection, 0);
}

// No value means the plan does not exist, while an empty list means it exists without heroes. The
// plan constructor treats the two differently when it picks a fallback.
std::optional<std::vector<std::string>> PlanUids(core::GameAgentBase& agent, pbproto::PlanDefine plan) {
  const pbproto::PlanInfo* info = hero::HeroPlanHelper::GetPlanInfo(agent, plan);
  if (!info) return std::nullopt;
  return info->HeroUidList;
}

// The wall skills of a plan, none when the plan is missing or lists none.
std::optional<std::vector<std::int32_t>> PlanWallSkills(core::GameAgentBase& agent, pbproto::PlanDefine plan) {
  const pbproto::PlanInfo* info = hero::HeroPlanHelper::GetPlanInfo(agent, plan);
  if (!info || info->WallSkillList.empty()) return std::nullopt;
  return info->WallSkillList;
}

}  // namespace detail_GroupOperateData

// ---- TempGroupOperateData ----

TempGroupOperateData::TempGroupOperateData(const std::vector<HeroRef>& inputs) { Init(inputs, false); }

// Neither clears the array first nor raises the dirty flag, so a freshly filled line-up reports no
// change. With useSeatAsIndex, two heroes with the same Seat leave the later one in it.
void TempGroupOperateData::Init(const std::vector<HeroRef>& inputs, bool useSeatAsIndex) {
  if (inputs.size() > static_cast<std::size_t>(SIZE)) {
    core::Log::Error("[Group] " + std::to_string(inputs.size()) + " heroes for five seats: the rest are dropped");
  }
  // The limit is on the position in the input, so with useSeatAsIndex a sixth entry is dropped
  // even if its own seat is free.
  for (std::size_t i = 0; i < inputs.size() && i < static_cast<std::size_t>(SIZE); ++i) {
    const HeroRef& info = inputs[i];
    if (!info) continue;
    std::int32_t seat = useSeatAsIndex ? info->Seat : static_cast<std::int32_t>(i) + 1;
    if (!ValidSeat(seat)) {
      core::Log::Error("[Group] hero " + info->HeroUid + " has no seat 1 to 5: " + std::to_string(seat));
      continue;
    }
    _infoArray[static_cast<std::size_t>(seat - 1)] = info;
  }
}

HeroRef TempGroupOperateData::GetHeroBySeatID(core::GameAgentBase*, std::int32_t seatID) const {
  return ValidSeat(seatID) ? _infoArray[static_cast<std::size_t>(seatID - 1)] : nullptr;
}

HeroRef TempGroupOperateData::GetSeatedHero(core::GameAgentBase*, std::int32_t heroID) const {
  for (const HeroRef& info : _infoArray) {
    if (info && info->HeroID == heroID) return info;
  }
  return nullptr;
}

std::int32_t TempGroupOperateData::GetSeateID(std::int32_t heroID) const {
  for (std::int32_t i = 0; i < SIZE; ++i) {
    const HeroRef& info = _infoArray[static_cast<std::size_t>(i)];
    if (info && info->HeroID == heroID) return i + 1;
  }
  return 0;
}

std::int32_t TempGroupOperateData::GetSeateID(const std::string& heroUID) const {
  for (std::int32_t i = 0; i < SIZE; ++i) {
    const HeroRef& info = _infoArray[static_cast<std::size_t>(i)];
    if (info && info->HeroUid == heroUID) return i + 1;
  }
  return 0;
}

// Moves by kind, not by uid, which keeps a kind from taking two seats. With A in seat 1 and B in
// seat 3, placing A in seat 3 leaves B in seat 1. If A's kind had no seat, B simply leaves the
// line-up.
void TempGroupOperateData::BaseSeatChange(const HeroRef& info, std::int32_t toSeatID) {
  if (!info || !ValidSeat(toSeatID)) {
    core::Log::Error("[Group] seat change to seat " + std::to_string(toSeatID) + " dropped");
    return;
  }
  // Both the former seat and the target's occupant must be read before the write below, which
  // would otherwise hide them.
  const std::int32_t fromSeat = GetSeateID(info->HeroID);
  HeroRef old = _infoArray[static_cast<std::size_t>(toSeatID - 1)];
  _infoArray[static_cast<std::size_t>(toSeatID - 1)] = info;
  // The kind's former seat takes the target's occupant; on the kind's own seat that puts the
  // occupant back, so a second copy never replaces the first.
  if (ValidSeat(fromSeat)) _infoArray[static_cast<std::size_t>(fromSeat - 1)] = old;
  _dirty = true;
}

// The hook runs after the array is updated, so a subclass that saves in it sends the new seats. It
// also runs when the change was dropped.
void TempGroupOperateData::DoSeatChange(const HeroRef& info, std::int32_t toSeatID, bool) {
  BaseSeatChange(info, toSeatID);
  OnPostSeatChange();
}

// Leaves the other seats where they are, so a gap stays. Emptying a seat that is already empty
// still raises the dirty flag.
void TempGroupOperateData::BaseRemoveSeat(std::int32_t seatID) {
  if (!ValidSeat(seatID)) return;
  _infoArray[static_cast<std::size_t>(seatID - 1)] = nullptr;
  _dirty = true;
}

void TempGroupOperateData::RemoveSeat(std::int32_t seatID) {
  BaseRemoveSeat(seatID);
  OnPostSeatChange();
}

// Reading consumes the flag: with two pollers, the first one gets the change and the second sees
// none.
bool TempGroupOperateData::UpdateIsDirty() {
  const bool dirty = _dirty;
  _dirty = false;
  return dirty;
}

std::vector<HeroRef> TempGroupOperateData::GetSortedInfos() const {
  std::vector<HeroRef> out;
  for (const HeroRef& info : _infoArray) {
    if (info) out.push_back(info);
  }
  return out;
}

std::vector<std::string> TempGroupOperateData::GetSortedUIDs() const {
  std::vector<std::string> out;
  for (const HeroRef& info : GetSortedInfos()) out.push_back(info->HeroUid);
  return out;
}

// Keeps the seat positions, which a saved plan relies on. With a in seat 1 and c in seat 3 this
// gives a, "", c, "", "", where GetSortedUIDs gives a, c.
std::vector<std::string> TempGroupOperateData::GetUIDsHaveEmpty() const {
  std::vector<std::string> out;
  for (const HeroRef& info : _infoArray) out.push_back(info ? info->HeroUid : std::string());
  return out;
}

std::int32_t TempGroupOperateData::GetEmptySeatID() const {
  for (std::int32_t i = 0; i < SIZE; ++i) {
    if (!_infoArray[static_cast<std::size_t>(i)]) return i + 1;
  }
  return 0;
}

// ---- CombatGroupOperateData ----

CombatGroupOperateData::CombatGroupOperateData(pbproto::PlanDefine groupPlan, bool useMain, pbproto::PlanDefine usePlane,
                                               bool compact)
    : _plane(groupPlan) {
  // Builds a second object with the agent constructor and copies its members over this one.
  // Without a default agent the line-up stays empty but still knows its plan.
  if (core::GameAgentBase* agent = core::GameAgentBase::Default()) {
    *this = CombatGroupOperateData(*agent, groupPlan, useMain, usePlane, compact);
  }
}

// Heroes and wall skills pick their source separately. Heroes come from the plan; if it is missing
// or empty and useMain is set, from the main line-up; if it is missing and useMain is not set,
// from usePlane. The dirty flags stay down after loading.
CombatGroupOperateData::CombatGroupOperateData(core::GameAgentBase& agent, pbproto::PlanDefine groupPlan, bool useMain,
                                               pbproto::PlanDefine usePlane, bool compact)
    : _plane(groupPlan) {
  using namespace detail_GroupOperateData;
  const bool hasFallbackPlan = usePlane != pbproto::PlanDefine::PlanDefineMain;
  std::optional<std::vector<std::string>> uids = PlanUids(agent, groupPlan);

  std::optional<std::vector<std::int32_t>> wall = PlanWallSkills(agent, groupPlan);
  // The equipped skills stand in just for a plan that does not exist. A saved plan that has heroes
  // but no skills keeps its slots at 0 instead of borrowing some.
  if (!wall && !uids && useMain) {
    if (const auto& equipped = ModeServices::Get().wallEquippedSkills) wall = equipped();
  }
  if (hasFallbackPlan && !uids && !wall) wall = PlanWallSkills(agent, usePlane);
  if (wall) {
    // Skills past the third are ignored, and slots the list does not reach stay 0.
    for (std::size_t i = 0; i < _wallSkills.size() && i < wall->size(); ++i) _wallSkills[i] = (*wall)[i];
  }

  // Heroes close up here whatever compact says: main heroes in seats 2 and 5 land in seats 1 and
  // 2.
  if (useMain && (!uids || uids->empty())) {
    std::size_t seat = 0;
    for (const HeroRef& info : MainSeated(&agent)) {
      if (!info) continue;
      if (seat >= _infoArray.size()) break;
      _infoArray[seat++] = info;
    }
    return;
  }
  // A plan that exists but is empty does not reach the second plan, so a line-up saved as empty
  // stays empty.
  if (!uids && !useMain && hasFallbackPlan) uids = PlanUids(agent, usePlane);
  if (!uids) return;
  std::size_t next = 0;
  for (std::size_t k = 0; k < uids->size(); ++k) {
    HeroRef info = hero::HomeHeroHelper::GetHeroInfoHaveShadow(agent, (*uids)[k]);
    // If the uids are a, x, b and x finds no hero, compact puts b in seat 2; otherwise b keeps
    // seat 3 and seat 2 is empty.
    if (compact) {
      if (!info) continue;
      if (next >= _infoArray.size()) break;
      _infoArray[next++] = info;
    } else {
      if (k >= _infoArray.size()) break;
      _infoArray[k] = info;
    }
  }
}

// Clears both flags, so a later UpdateWallIsDirty no longer sees a wall change reported here.
// UpdateWallIsDirty in turn leaves the seat flag alone.
bool CombatGroupOperateData::UpdateIsDirty() {
  const bool dirty = _dirty || _isWallDirty;
  _dirty = false;
  _isWallDirty = false;
  return dirty;
}

std::vector<std::int32_t> CombatGroupOperateData::GetWallSkills() const {
  return std::vector<std::int32_t>(_wallSkills.begin(), _wallSkills.end());
}

void CombatGroupOperateData::SetWallSkill(std::int32_t index, std::int32_t skillId) {
  if (index < 0 || index >= static_cast<std::int32_t>(_wallSkills.size())) {
    core::Log::Error("[Group] wall-skill slot " + std::to_string(index) + " dropped");
    return;
  }
  // The skill leaves its old slot before it is written, so it is moved and not swapped. From 11,
  // 12, 13, putting 11 in slot 2 gives 0, 12, 11. Zero marks an empty slot and needs no search.
  if (skillId != 0) {
    for (std::int32_t& slot : _wallSkills) {
      if (slot == skillId) slot = 0;
    }
  }
  _wallSkills[static_cast<std::size_t>(index)] = skillId;
  _isWallDirty = true;
}

bool CombatGroupOperateData::UpdateWallIsDirty() {
  const bool dirty = _isWallDirty;
  _isWallDirty = false;
  return dirty;
}

// Leaves the dirty flags as they are, so a screen still sees the change after a save. Without wall
// skills, the skills argument stays default-built instead of carrying three slot values.
void CombatGroupOperateData::SaveTo(pbproto::PlanDefine plan, bool withWallSkills) const {
  hero::HeroPlanHelper::Skills skills;
  if (withWallSkills) skills = GetWallSkills();
  hero::HeroPlanHelper::ForceSavePlan(GetUIDsHaveEmpty(), skills, plan, std::nullopt);
}

// Reached from the base DoSeatChange and RemoveSeat; a wall-skill change does not pass through
// here.
void TrialGroupOperateData::OnPostSeatChange() { SaveTo(_plane, false); }

// The seats change first so that the plan sent holds the new hero. Drags between seats and
// removals stay in memory until SavePlan is called.
void BabelTowerGroupOperateData::DoSeatChange(const HeroRef& info, std::int32_t toSeatID, bool seatUP) {
  TempGroupOperateData::DoSeatChange(info, toSeatID, seatUP);
  if (seatUP) SavePlan();
}

void BabelTowerGroupOperateData::SavePlan() { SaveTo(_plane, true); }

// ---- SlgGroupOperateData ----

SlgGroupOperateData::SlgGroupOperateData(pbproto::PlanDefine groupPlan, bool useMain, pbproto::PlanDefine usePlane, bool compact)
    : CombatGroupOperateData(groupPlan, useMain, usePlane, compact) {
  // The coach camp of the plan; a plan the parameter does not map has none.
  const auto& table = config::ClientParameterTable::CoachCampIDByPlanDefine;
  const auto it = table.find(static_cast<std::int32_t>(groupPlan));
  _campID = it == table.end() ? 0 : it->second;
}

// Shows the tip itself, so a caller just returns and the edit is dropped before the seats are
// touched.
bool SlgGroupOperateData::CoachBusy() const {
  if (!ModeServices::Get().IsCoachBusy(_campID)) return false;
  ModeServices::ShowTip("CoachIsBusy");
  return true;
}

void SlgGroupOperateData::DoSeatChange(const HeroRef& info, std::int32_t toSeatID, bool seatUP) {
  if (CoachBusy()) return;
  // A drag needs an occupant to swap with; dropped on an empty seat it does nothing. A hero placed
  // from the roster may take an empty seat.
  if (!seatUP && !GetHeroBySeatID(nullptr, toSeatID)) return;
  BaseSeatChange(info, toSeatID);
  SavePlan();
}

void SlgGroupOperateData::RemoveSeat(std::int32_t seatID) {
  if (CoachBusy()) return;
  BaseRemoveSeat(seatID);
  SavePlan();
}

// Sends by one of two routes. The rampart plan writes its wall skills to the preset through
// ForceSavePlan, and the other plans go out as a coach request on the main connection.
void SlgGroupOperateData::SavePlan() {
  if (_plane == pbproto::PlanDefine::PlanDefineCampRampart) {
    // The rampart's wall skills live in the town-gate preset, beside the preset's own heroes.
    std::optional<std::vector<std::string>> heroes;
    if (core::GameAgentBase* agent = core::GameAgentBase::Default()) {
      // The preset's own heroes are read back and sent along with the skills; the seats held here
      // are not part of this save.
      heroes = detail_GroupOperateData::PlanUids(*agent, pbproto::PlanDefine::PlanDefineCampRampartPreset);
    }
    hero::HeroPlanHelper::ForceSavePlan(heroes, GetWallSkills(), pbproto::PlanDefine::PlanDefineCampRampartPreset, std::nullopt);
    return;
  }
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  pbproto::SLGCoachPlanSaveRequest req;
  // The reference points into the request, so filling it fills what is sent below.
  pbproto::PlanSaveInfo& info = req.PlanInfList.emplace_back();
  info.PlanID = static_cast<std::int32_t>(_plane);
  info.HeroUidList = GetUIDsHaveEmpty();
  info.WallSkillList = GetWallSkills();
  net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, req);
}

// Changes the seats in memory without asking CoachBusy or saving; SavePlan sends the result. True
// does not prove that the hero was seated: an unowned uid or a kind excluded by a seated hero also
// returns true. False means no agent or no empty seat.
bool SlgGroupOperateData::FillHero(const std::string& uid) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return false;
  std::vector<std::int32_t> mutex;
  const config::HeroTable& table = config::HeroTable::Instance();
  for (const HeroRef& seated : _infoArray) {
    if (!seated || !table.IsLoaded()) continue;
    if (const config::Hero* row = table.Get(seated->HeroID)) mutex.insert(mutex.end(), row->Mutex.begin(), row->Mutex.end());
  }
  pbproto::HeroInfo* owned = hero::HomeHeroHelper::GetHeroInfo(*agent, uid);
  if (!owned) return true;
  if (std::find(mutex.begin(), mutex.end(), owned->HeroID) != mutex.end()) return true;
  // The lookup gives a raw pointer, but a seat holds a shared one, so the owning entry is found in
  // the hero list by address.
  HeroRef info;
  for (const auto& h : agent->Get<hero::HeroData>().heroList) {
    if (h.get() == owned) info = h;
  }
  bool placed = false;
  // Each placement moves the hero on by kind: with seats 1 and 2 taken by others, it goes to 3,
  // then 4, then 5, and leaves 3 and 4 empty again.
  for (std::int32_t seat = 1; seat <= SIZE; ++seat) {
    if (_infoArray[static_cast<std::size_t>(seat - 1)]) continue;
    BaseSeatChange(info, seat);
    placed = true;
  }
  return placed;
}

// ---- MainGroupOperateData ----

HeroRef MainGroupOperateData::GetHeroBySeatID(core::GameAgentBase* agent, std::int32_t seatID) const {
  // Compares the hero's own Seat field, because the list holds seated heroes without gaps and its
  // positions are not seat numbers.
  for (const HeroRef& info : detail_GroupOperateData::MainSeated(agent)) {
    if (info && info->Seat == seatID) return info;
  }
  return nullptr;
}

HeroRef MainGroupOperateData::GetSeatedHero(core::GameAgentBase* agent, std::int32_t heroID) const {
  for (const HeroRef& info : detail_GroupOperateData::MainSeated(agent)) {
    if (info && info->Seat > 0 && info->HeroID == heroID) return info;
  }
  return nullptr;
}

std::int32_t MainGroupOperateData::GetSeateID(std::int32_t heroID) const {
  HeroRef info = GetSeatedHero(nullptr, heroID);
  return info ? info->Seat : 0;
}

std::int32_t MainGroupOperateData::GetSeateID(const std::string& heroUID) const {
  for (const HeroRef& info : detail_GroupOperateData::MainSeated(nullptr)) {
    if (info && info->HeroUid == heroUID) return info->Seat;
  }
  return 0;
}

// Leaves the local heroes untouched, so reads made right after this call still give the old seats.
void MainGroupOperateData::DoSeatChange(const HeroRef& info, std::int32_t toSeatID, bool seatUP) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent || !info) return;
  pbproto::HeroSeatSetRequest req;
  req.heroUid = info->HeroUid;
  req.targetSeat = toSeatID;
  req.seatSetType = pbproto::HeroSeatSetType::HeroSeatSetOnlyChangeSeat;
  HeroRef seated = GetHeroBySeatID(agent, toSeatID);
  // Inheriting applies to a roster hero replacing an occupant when neither has an AltarCellID
  // above 0. An occupant of level 80 replaced by a hero of level 100 gives InheritEquip; at equal
  // levels, or with a higher occupant, it is InheritAll.
  if (seatUP && seated && seated->AltarCellID <= 0 && info->AltarCellID <= 0) {
    req.seatSetType = seated->Level < info->Level ? pbproto::HeroSeatSetType::HeroSeatSetInheritEquip
                                                  : pbproto::HeroSeatSetType::HeroSeatSetInheritAll;
  }
  agent->Get<hero::HeroData>().SendReq(req);
}

bool MainGroupOperateData::UpdateIsDirty() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent && agent->Get<hero::HeroData>().IsDirty();
}

std::vector<HeroRef> MainGroupOperateData::GetSortedInfos() const {
  std::vector<HeroRef> out;
  for (const HeroRef& info : detail_GroupOperateData::MainSeated(nullptr)) {
    if (info) out.push_back(info);
  }
  return out;
}

std::vector<std::string> MainGroupOperateData::GetSortedUIDs() const {
  std::vector<std::string> out;
  for (const HeroRef& info : GetSortedInfos()) out.push_back(info->HeroUid);
  return out;
}

// Each seat tried fetches the seated heroes again. Without an agent no hero is found and the
// answer is seat 1.
std::int32_t MainGroupOperateData::GetEmptySeatID() const {
  for (std::int32_t seat = 1; seat <= TempGroupOperateData::SIZE; ++seat) {
    if (!GetHeroBySeatID(nullptr, seat)) return seat;
  }
  return 0;
}

// ---- the hero tests' line-ups ----

namespace detail_GroupOperateDataTests {

// Row is whichever config row type has a MainHero field and a matching GetTestHeroInfo. Chosen
// heroes close up: if the first row is not a main hero and the next two are, those two take seats
// 1 and 2. Stopping at five keeps Init from logging dropped heroes.
template <class Row>
std::vector<HeroRef> MainHeroes(const std::vector<const Row*>& rows) {
  std::vector<HeroRef> out;
  for (const Row* row : rows) {
    if (row && row->MainHero == 1 && out.size() < static_cast<std::size_t>(TempGroupOperateData::SIZE)) {
      out.push_back(std::make_shared<pbproto::HeroInfo>(battle::TestHeroLineUp::GetTestHeroInfo(*row)));
    }
  }
  return out;
}

}  // namespace detail_GroupOperateDataTests

// The group is read once, at construction; a later change of the current battle settings does not
// reach a line-up already built.
HeroTestGroupOperateData::HeroTestGroupOperateData()
    : TempGroupOperateData(
          detail_GroupOperateDataTests::MainHeroes(battle::BattleSettingServices::Current().GetActivityHeroGroup())) {}

MiniGameHeroTestGroupOperateData::MiniGameHeroTestGroupOperateData()
    : TempGroupOperateData(detail_GroupOperateDataTests::MainHeroes(battle::MiniGameHeroTestSetting::GetHeroGroup())) {}

}  // namespace modes
