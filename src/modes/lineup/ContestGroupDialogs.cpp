/*
 * Lets the player edit and save the teams of the arena, clan boss, temple, championship and babel
 * tower. Each screen creates or receives a team data object for one plan and hands it to its base
 * editor; taps change that object, and saving sends its seats and wall skills under the plan's id.
 * The first three screens edit a single team, set through Assign. The other two page through
 * pageMenu: CurTeam picks the plan, GenOperateData builds its data, and Switch decides what
 * happens to the old team before the page changes.
 */
#include "modes/lineup/ContestGroupDialogs.h"

#include <algorithm>
#include <charconv>

#include "config/BabelTower.h"
#include "config/BabelTowerRobot.h"
#include "config/BabelTowerRobotHero.h"
#include "config/BabelTowerRobotHeroTable.h"
#include "config/BabelTowerRobotTable.h"
#include "config/BabelTowerTable.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "data/params/ModesLineup.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroPlanHelper.h"
#include "modes/ModeServices.h"
#include "modes/babel/BabelTowerHelper.h"
#include "modes/lineup/GroupAreaEntrance.h"
#include "modes/lineup/GroupTabs.h"
#include "modes/lineup/IdleScene.h"
#include "modes/temple/TempleData.h"
#include "net/messages/enums.pb.h"
#include "net/messages/hero.pb.h"
#include "net/messages/plan.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/Transition.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"

namespace modes {

namespace detail_ContestGroupDialogs {

// Wall skills exist just for team data that implements the wall interface. Other data, and a null
// pointer, for which the cast also yields null, give nullopt instead of an empty set.
hero::HeroPlanHelper::Skills WallsOf(const IGroupOperateData* data) {
  if (const auto* wall = dynamic_cast<const IWallSkillGroupOperateData*>(data)) return wall->GetWallSkills();
  return std::nullopt;
}

// Without team data nothing is sent, so a screen closed before its team was assigned does not
// overwrite the saved plan with an empty one.
void ForceSave(const IGroupOperateData* data, pbproto::PlanDefine plan) {
  if (!data) return;
  hero::HeroPlanHelper::ForceSavePlan(data->GetUIDsHaveEmpty(), WallsOf(data), plan, std::nullopt);
}

// The seat is emptied before the two redraws, so both work on the changed team.
void RemoveAndRefresh(HeroGroupDialog& dialog, IGroupOperateData* data, std::int32_t seatID) {
  if (!data) return;
  data->RemoveSeat(seatID);
  dialog.RefreshUpHero();
  dialog.Refresh();
}

// The plan is matched by the text of its enum name, not by its number, so the names in the
// parameter table must be spelled exactly like the enumerators. A plan that is not listed leaves
// the uids as they are.
void ArtifContRule(std::vector<std::string>& contractUids, pbproto::PlanDefine plan) {
  const auto& names = config::ClientParameterTable::CanArtifContPlan;
  if (std::find(names.begin(), names.end(), std::string(pbproto::EnumName(plan))) != names.end()) contractUids.clear();
}

}  // namespace detail_ContestGroupDialogs

// ---- ArenaGroupDialog ----

void ArenaGroupDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_save", _save);
  OtherHeroWallGroupDialog::DescribeFields(f);
}

void ArenaGroupDialog::OnOpen() {
  if (_save) {
    // OnOpen can run again on the same button, so the old handlers go first; otherwise one tap
    // would save and close several times.
    _save->OnClick().Clear();
    _save->OnClick().Add([this](platform::EventContext&) {
      // The arena plan, saved as it is (one hero uid per seat, empty for an empty seat).
      detail_ContestGroupDialogs::ForceSave(operateData.get(), pbproto::PlanDefine::PlanDefineArena);
      Close();
    });
  }
  // The team data is built anew on each open. The save handler above reads operateData when it is
  // tapped, not when it is bound, so it may be bound before this Assign.
  _operateData = std::make_shared<CombatGroupOperateData>(pbproto::PlanDefine::PlanDefineArena, true,
                                                          pbproto::PlanDefine::PlanDefineMain, false);
  Assign(_operateData);
}

// A tap on a seated hero takes it out of the team; the seat alone identifies it, so the uid is not
// used.
void ArenaGroupDialog::OnClickHero(const std::string&, std::int32_t seatID) {
  detail_ContestGroupDialogs::RemoveAndRefresh(*this, operateData.get(), seatID);
}

// ---- ClanBossGroupDialog ----

void ClanBossGroupDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_save", _save);
  OtherHeroWallGroupDialog::DescribeFields(f);
}

void ClanBossGroupDialog::OnOpen() { isPvp = false; }

void ClanBossGroupDialog::InitComponent() {
  OtherHeroWallGroupDialog::InitComponent();
  // This handler is added without a Clear, so it relies on InitComponent running once per dialog,
  // unlike the arena's, which is bound in OnOpen.
  if (_save) _save->OnClick().Add([this](platform::EventContext&) { Save(true); });
}

void ClanBossGroupDialog::Show(pbproto::PlanDefine planId) {
  // The plan must be stored first: GenOperateData and the later Refresh both read _planId.
  _planId = planId;
  Assign(GenOperateData());
}

std::shared_ptr<IGroupOperateData> ClanBossGroupDialog::GenOperateData() {
  return std::make_shared<ClanBossGroupOperateData>(_planId, true, pbproto::PlanDefine::PlanDefineMain, false);
}

void ClanBossGroupDialog::Save(bool isClose) {
  // GenOperateData is virtual and may return another kind of data, and before Show there is none;
  // in both cases the cast gives null and nothing is saved, yet the dialog still closes if asked
  // to.
  if (auto* boss = dynamic_cast<ClanBossGroupOperateData*>(operateData.get())) boss->SavePlan();
  if (isClose) Close();
}

void ClanBossGroupDialog::Refresh() {
  // The base refresh runs first so that the rule has the last word on _contractUids.
  OtherHeroWallGroupDialog::Refresh();
  detail_ContestGroupDialogs::ArtifContRule(_contractUids, _planId);
}

void ClanBossGroupDialog::OnClickHero(const std::string&, std::int32_t seatID) {
  detail_ContestGroupDialogs::RemoveAndRefresh(*this, operateData.get(), seatID);
}

// ---- TempleGroupDialog ----

void TempleGroupDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_save", _save);
  OtherHeroWallGroupDialog::DescribeFields(f);
}

void TempleGroupDialog::OnOpen() { isPvp = false; }

void TempleGroupDialog::InitComponent() {
  OtherHeroWallGroupDialog::InitComponent();
  if (_save) _save->OnClick().Add([this](platform::EventContext&) { Save(); });
}

void TempleGroupDialog::Assign(std::int32_t race, std::shared_ptr<CombatGroupOperateData> data) {
  _operateData = data;
  // The plan is set before the base Assign, so that a Refresh started from there already applies
  // the rule for the new race. The race number doubles as the tab index; one outside the pages
  // leaves the tab alone.
  _plan = TempleHelper::GetGroupType(static_cast<TempleHelper::Race>(race));
  if (_page && race >= 0 && race < _page->PageCount()) _page->SetSelectedIndexSilently(race);
  OtherHeroWallGroupDialog::Assign(std::move(data));
}

void TempleGroupDialog::Save() { detail_ContestGroupDialogs::ForceSave(operateData.get(), _plan); }

void TempleGroupDialog::OnClose() {
  // The team is saved after the base close and still read from operateData, so the base close must
  // not drop that data.
  OtherHeroWallGroupDialog::OnClose();
  Save();
}

void TempleGroupDialog::Refresh() {
  OtherHeroWallGroupDialog::Refresh();
  detail_ContestGroupDialogs::ArtifContRule(_contractUids, _plan);
}

void TempleGroupDialog::OnClickHero(const std::string&, std::int32_t seatID) {
  detail_ContestGroupDialogs::RemoveAndRefresh(*this, operateData.get(), seatID);
}

// ---- ChampGroupDialog ----

ChampGroupDialog::~ChampGroupDialog() = default;

void ChampGroupDialog::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_showTeam", _showTeam);
  LodeGroupDialog::DescribeFields(f);
}

void ChampGroupDialog::InitComponent() {
  LodeGroupDialog::InitComponent();
  // These three rounds are the pages when Show gets no plan list; a list passed to Show takes
  // their place.
  pageMenu = {pbproto::PlanDefine::PlaneDefineChampRound1, pbproto::PlanDefine::PlaneDefineChampRound2,
              pbproto::PlanDefine::PlaneDefineChampRound3};
}

void ChampGroupDialog::Show(int curTeam, const std::optional<std::vector<pbproto::PlanDefine>>& showTeam) {
  LodeGroupDialog::Show(curTeam, showTeam);
  // Page 1 stands for several teams and page 0 for a single one; a controller with fewer than two
  // pages is left alone.
  if (_showTeam && _showTeam->PageCount() > 1) _showTeam->SetSelectedIndex(pageMenu.size() > 1 ? 1 : 0);
  // The tab area can be bound only after the base Show has settled pages and pageMenu, and it is
  // bound once. Later calls just give it the current team data.
  if (!isInit) {
    isInit = true;
    _area = std::make_unique<GroupTabOpeArea>();
    _area->BindComponent(pages, pageMenu);
  }
  _area->Init(operateData.get());
}

std::shared_ptr<IGroupOperateData> ChampGroupDialog::GenOperateData() {
  // An empty qualifier team starts from the arena team, an empty first round from the qualifier.
  pbproto::PlanDefine fallback = pbproto::PlanDefine::PlanDefineMain;
  // The number of pages tells the cases apart: a lone page falls back to the arena team, the first
  // of three to the qualifier, and the second and third keep PlanDefineMain.
  if (CurTeam == 0)
    fallback = pageMenu.size() == 1 ? pbproto::PlanDefine::PlanDefineArena : pbproto::PlanDefine::PlaneDefineChampQualifier;
  return std::make_shared<CombatGroupOperateData>(pageMenu[static_cast<std::size_t>(CurTeam)], false, fallback, false);
}

void ChampGroupDialog::Switch() {
  if (!_team) return;
  const int p = _team->SelectedIndex();
  // Putting the selection back to the current page ends here, so a restored page raises no second
  // question.
  if (p == CurTeam) return;
  if (p < 0 || p >= static_cast<int>(pageMenu.size())) {
    RestorePage();
    return;
  }
  AskAndSwitch();
}

void ChampGroupDialog::OnUpdate() {
  LodeGroupDialog::OnUpdate();
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  const bool heroes = agent && agent->Get<hero::HeroData>().IsDirty();
  if (operateData && (heroes || operateData->UpdateIsDirty())) {
    // GoSwitch reloads the current page after a change of heroes or team. The tab area receives
    // the team data as a raw pointer, so it is given the current one again afterwards.
    GoSwitch();
    if (_area) _area->Init(operateData.get());
    SetPageBtn();
  }
}

// ---- BabelGroupDialog ----

BabelGroupDialog::~BabelGroupDialog() {
  // A tween that is still running must not go on working for a dialog that is gone. Either pointer
  // is null if its tween was never started.
  if (_cameraTween) _cameraTween->Kill();
  if (_tipDelay) _tipDelay->Kill();
}

void BabelGroupDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_otherFight", _otherFight);
  f.Control("_fightBtn", _fightBtn);
  f.Controller("_state", _state);
  f.Transition("_tipFlash", _tipFlash);
  f.Transition("_up", _up);
  f.Controller("_showTip", _showTip);
  LodeGroupDialog::DescribeFields(f);
}

void BabelGroupDialog::InitComponent() {
  LodeGroupDialog::InitComponent();
  pageMenu = {pbproto::PlanDefine::PlanDefineBabelTower1, pbproto::PlanDefine::PlanDefineBabelTower2};
  for (int i = 0; i < 5; ++i) {
    // The children are named from 1 and the cells count from 0: "otherrole1" goes to cell 0. A
    // missing child or one of another type leaves null, which ShowOther skips.
    _cells[static_cast<std::size_t>(i)] =
        Content ? dynamic_cast<RoleLevel*>(Content->GetChild("otherrole" + std::to_string(i + 1))) : nullptr;
  }
  if (_fightBtn) {
    _fightBtn->OnClick().Add([this](platform::EventContext&) {
      // The plan is saved before the fight starts, so that the request for the team on screen goes
      // out first.
      SavePlan();
      BabelTowerHelper::ClickFight(true);
    });
  }
}

void BabelGroupDialog::Show(int curTeam, const std::optional<std::vector<pbproto::PlanDefine>>& showTeam) {
  // The scene is prepared before the base Show seats the team; ShowOther comes last because it
  // needs the CurTeam that Show sets.
  StartArea(nullptr);
  LodeGroupDialog::Show(curTeam, showTeam);
  ShowOther();
}

std::shared_ptr<IGroupOperateData> BabelGroupDialog::GenOperateData() {
  return std::make_shared<BabelTowerGroupOperateData>(pageMenu[static_cast<std::size_t>(CurTeam)], CurTeam == 0,
                                                      pbproto::PlanDefine::PlanDefineMain, true);
}

void BabelGroupDialog::JumpIndex(const std::string& index) {
  int page = 0;
  const char* end = index.data() + index.size();
  auto [ptr, ec] = std::from_chars(index.data(), end, page);
  // The whole text must be a number from 0 to 1. "1" opens the second team; "" and "x" give no
  // number, "1a" stops before the end, and "2" and "-1" are out of range.
  if (index.empty() || ec != std::errc() || ptr != end || page < 0 || page > 1) {
    core::Log::Warn("BabelGroupDialog: jump index '" + index + "' names no team page; ignored");
    return;
  }
  // Both plans are passed so that the index means the same team whatever list an earlier Show was
  // given.
  Show(page, std::vector{pbproto::PlanDefine::PlanDefineBabelTower1, pbproto::PlanDefine::PlanDefineBabelTower2});
}

void BabelGroupDialog::SavePlan() {
  if (auto* babel = dynamic_cast<BabelTowerGroupOperateData*>(operateData.get())) babel->SavePlan();
}

// Looks for the hero in the saved plans of the other pages and returns that page counted from 0,
// or -1 if none holds it. The loop counts from 1 because the text keys do: with CurTeam 0, n = 1
// is skipped and a hero found at n = 2 returns 1.
int BabelGroupDialog::OtherCheck(const hero::HeroWrapInfo& info) {
  if (pageMenu.size() <= 1) return -1;
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return -1;
  for (int n = 1; n <= static_cast<int>(pageMenu.size()); ++n) {
    if (n == CurTeam + 1) continue;
    const pbproto::PlanDefine plan = pageMenu[static_cast<std::size_t>(n - 1)];
    const pbproto::PlanInfo* saved = hero::HeroPlanHelper::GetPlanInfo(*agent, plan);
    if (!saved || std::find(saved->HeroUidList.begin(), saved->HeroUidList.end(), info.UID()) == saved->HeroUidList.end()) {
      continue;
    }
    const std::string uid = info.UID();
    const std::string team = player::UITextHelper::GetStr("BabeTowerGroupName" + std::to_string(n));
    // The question is not waited for: the page is returned at once and the hero leaves the other
    // team only on OK. The handler holds copies of the plan and uid, not the dialog, and reads the
    // plan again because it may have changed meanwhile.
    ui::UIHelper::ShowMsgDialog("", player::UITextHelper::GetStr("BabelTowerGroupMsg", team), [plan, uid] {
      core::GameAgentBase* a = core::GameAgentBase::Default();
      const pbproto::PlanInfo* p = a ? hero::HeroPlanHelper::GetPlanInfo(*a, plan) : nullptr;
      if (!p) return;
      std::vector<std::string> list = p->HeroUidList;
      // The uid is cut out and the list gets shorter, so {"a", "b"} without "a" is sent as {"b"};
      // the wall skills go back unchanged.
      list.erase(std::remove(list.begin(), list.end(), uid), list.end());
      hero::HeroPlanHelper::ForceSavePlan(list, p->WallSkillList, plan, std::nullopt);
    }).Forget();
    return n - 1;
  }
  return -1;
}

void BabelGroupDialog::Switch() {
  if (!_team || _team->SelectedIndex() == CurTeam) return;
  // Unlike the championship, the tower asks nothing. The save must come before GoSwitch, while
  // operateData still holds the team being left, and the enemies are redrawn last since they
  // depend on the new CurTeam.
  SavePlan();
  GoSwitch();
  ShowOther();
}

void BabelGroupDialog::UnloadSkill(std::int32_t seat) {
  // The base changes the skill first, so the save carries the new state; EquipSkill follows the
  // same order.
  LodeGroupDialog::UnloadSkill(seat);
  SavePlan();
}

void BabelGroupDialog::EquipSkill(std::int32_t wallId, std::int32_t seat) {
  LodeGroupDialog::EquipSkill(wallId, seat);
  SavePlan();
}

void BabelGroupDialog::OnUpdate() {
  LodeGroupDialog::OnUpdate();
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  const bool heroes = agent && agent->Get<hero::HeroData>().IsDirty();
  if (operateData && (heroes || operateData->UpdateIsDirty())) {
    GoSwitch();
    SetPageBtn();
  }
}

void BabelGroupDialog::ShowOther() {
  const std::int32_t floor = BabelTowerHelper::CurrentAwardId();
  const config::BabelTowerTable& floors = config::BabelTowerTable::Instance();
  const config::BabelTower* row = floors.IsLoaded() ? floors.Get(floor) : nullptr;
  // With no row for the floor, or a floor above the highest, the second state page is shown and
  // the enemy cells are not touched.
  if (!row || floor > BabelTowerHelper::GetMaxBabel()) {
    if (_state && _state->PageCount() >= 2) _state->SetSelectedIndex(1);
    return;
  }
  SetPage(_state, 0);
  const config::BabelTowerRobotTable& robots = config::BabelTowerRobotTable::Instance();
  // Each team has its own opponent on a floor: the first page fights BattleID1, the second
  // BattleID2.
  const std::string& key = CurTeam == 0 ? row->BattleID1 : row->BattleID2;
  const config::BabelTowerRobot* robot = robots.IsLoaded() ? robots.Get(key) : nullptr;
  if (_otherFight) _otherFight->SetText(player::UITextHelper::GetMoney(row->Force));
  _showHeros.clear();
  if (robot) {
    const config::BabelTowerRobotHeroTable& heroes = config::BabelTowerRobotHeroTable::Instance();
    for (std::int32_t id : robot->HeroIds) {
      const config::BabelTowerRobotHero* hero = heroes.IsLoaded() ? heroes.Get(id) : nullptr;
      // An id without a row is skipped and the following heroes move up: of three ids with the
      // second unknown, the first and third fill cells 0 and 1.
      if (hero) _showHeros.push_back(std::make_shared<pbproto::HeroInfo>(BabelTowerHelper::GetRobotHeroInfo(*hero, row)));
    }
  }
  // All five cells are set, with null past the last hero, so that enemies of the previous page or
  // floor do not stay on screen.
  for (std::size_t i = 0; i < _cells.size(); ++i) {
    if (_cells[i]) _cells[i]->SetInfo(i < _showHeros.size() ? _showHeros[i] : nullptr, static_cast<std::int32_t>(i));
  }
}

void BabelGroupDialog::StartArea(std::function<void()> callback) {
  IdleScene& idle = IdleScene::Current();
  // The tower's teams stand on a map of their own: the idle line-up's heroes leave it.
  idle.RemoveAllHero();
  idle.ResetMapRes(config::ClientParameterTable::GroupTileRes);
  // This comes last, so the scene already shows the tower's own map when the group area takes it
  // over.
  EnterGroupArea(*this, std::move(callback));
}

void BabelGroupDialog::EndArea() {
  // The camera tween is stopped before the position is restored, or it would move the camera away
  // again. The saved position counts only if _hasCamera says one was taken.
  if (_cameraTween) _cameraTween->Kill();
  IdleScene& idle = IdleScene::Current();
  if (_hasCamera && idle.CameraPosition()) idle.SetCameraPosition(bakCameraPos);
  idle.SetCollectorVisible(true);
  idle.SetGameVisible(IdleScene::kGroupDialogTag, false);
}

void BabelGroupDialog::OnClose() {
  // The team is saved before the base close, and the scene is given back at the end.
  SavePlan();
  LodeGroupDialog::OnClose();
  if (_tipDelay) _tipDelay->Kill();
  EndArea();
}

}  // namespace modes
