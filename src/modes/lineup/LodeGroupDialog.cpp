/*
 * Runs a team screen in which each page edits one plan. pageMenu maps a page index to its plan and
 * CurTeam indexes it, so a filled menu and a clamped CurTeam come before anything that builds page
 * data. Show opens a page directly; a tab click goes through Switch and AskAndSwitch, which may
 * refuse or ask, and GoSwitch then moves CurTeam. Until that point CurTeam still names the old
 * page, which is how RestorePage can put the tab back. Save sends the current page, and OnUpdate
 * announces success when the plan data changes.
 */
#include "modes/lineup/LodeGroupDialog.h"

#include <algorithm>

#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "data/params/BattleUi.h"
#include "data/params/ModesLineup.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroPlanData.h"
#include "hero/data/HeroPlanHelper.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/ui/UnitRole.h"
#include "modes/ModeServices.h"
#include "modes/lineup/GroupTabs.h"
#include "modes/lineup/TeamScreenServices.h"
#include "net/messages/Message.h"
#include "net/messages/enums.pb.h"
#include "net/messages/plan.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/UITextHelper.h"
#include "ui/UIControlBinding.h"
#include "ui/UIHelper.h"

namespace modes {

namespace detail_LodeGroupDialog {

bool Contains(const std::vector<std::string>& list, const std::string& uid) {
  return std::find(list.begin(), list.end(), uid) != list.end();
}

}  // namespace detail_LodeGroupDialog

LodeGroupDialog::LodeGroupDialog() : pageMenu{pbproto::PlanDefine::PlanDefineMining, pbproto::PlanDefine::PlanDefineMining2} {}

void LodeGroupDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("group", group);
  f.Controller("_team", _team);
  f.Control("_save", _save);
  f.Control("_group", _group);
  OtherHeroWallGroupDialog::DescribeFields(f);
}

void LodeGroupDialog::InitComponent() {
  // The page controls may sit in the sub-component "group": bind them there too.
  if (group) ui::UIControlBinding::BindFields(this, group);
  OtherHeroWallGroupDialog::InitComponent();
  // Code that moves the tab itself uses SetSelectedIndexSilently, so that it does not come back
  // through Switch.
  if (_team) _team->OnChanged().Add([this](platform::EventContext&) { Switch(); });
  if (_save) _save->OnClick().Add([this](platform::EventContext&) { Save(false); });
}

// The result points into the plan's own record rather than to a copy: use it at once and do not
// keep it.
const std::vector<std::string>* LodeGroupDialog::PlanUids(pbproto::PlanDefine plan) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  const pbproto::PlanInfo* info = agent ? hero::HeroPlanHelper::GetPlanInfo(*agent, plan) : nullptr;
  return info ? &info->HeroUidList : nullptr;
}

void LodeGroupDialog::Show(int curTeam, const std::optional<std::vector<pbproto::PlanDefine>>& showTeam) {
  if (showTeam) pageMenu = *showTeam;
  ShowGroupBtn();
  if (pageMenu.empty()) {
    core::Log::Error("LodeGroupDialog: no team page to show");
    return;
  }
  // Needs the empty check above, since an upper bound of -1 would be invalid for clamp. With two
  // pages, curTeam 5 opens page 1 and -1 opens page 0.
  CurTeam = std::clamp(curTeam, 0, static_cast<int>(pageMenu.size()) - 1);
  // Comes after CurTeam is set, because GetOtherSkill leaves out the current page.
  SetOtherSkill(GetOtherSkill());
  if (_team && CurTeam < _team->PageCount()) _team->SetSelectedIndexSilently(CurTeam);
  Assign(GenOperateData());
}

// k walks all children while i counts those with "page" in their name, so the i-th such child
// stands for pageMenu[i]. With two plans and three page children, the third is hidden.
void LodeGroupDialog::ShowGroupBtn() {
  pages.clear();
  if (!_group) return;
  int i = 0;
  for (int k = 0; k < _group->NumChildren(); ++k) {
    platform::GObject* child = _group->GetChildAt(k);
    if (!child || child->Name().find("page") == std::string::npos) continue;
    const bool used = i < static_cast<int>(pageMenu.size());
    child->SetVisible(used);
    if (auto* tab = dynamic_cast<GroupTab*>(child); tab && used) pages.push_back(tab);
    ++i;
  }
}

// Indexes pageMenu without a check. Show and GoSwitch clamp CurTeam and turn away an empty menu
// before they call it.
std::shared_ptr<IGroupOperateData> LodeGroupDialog::GenOperateData() {
  return std::make_shared<CombatGroupOperateData>(pageMenu[static_cast<std::size_t>(CurTeam)], CurTeam == 0,
                                                  pbproto::PlanDefine::PlanDefineMain, false);
}

// Maps each wall skill saved on another page to that page's index. emplace keeps the first entry:
// with CurTeam 1 and skill 7 saved on pages 0 and 2, the result holds 7 -> 0. Zero ids are left
// out, and a single-page menu gives an empty map.
std::map<std::int32_t, std::int32_t> LodeGroupDialog::GetOtherSkill() const {
  std::map<std::int32_t, std::int32_t> out;
  if (pageMenu.size() <= 1) return out;
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return out;
  for (std::size_t i = 0; i < pageMenu.size(); ++i) {
    if (static_cast<int>(i) == CurTeam) continue;
    const pbproto::PlanInfo* info = hero::HeroPlanHelper::GetPlanInfo(*agent, pageMenu[i]);
    if (!info) continue;
    for (std::int32_t wall : info->WallSkillList) {
      if (wall != 0) out.emplace(wall, static_cast<std::int32_t>(i));
    }
  }
  return out;
}

int LodeGroupDialog::OtherTeamCheck(const hero::HeroWrapInfo& info, pbproto::PlanDefine butType) const {
  if (pageMenu.size() <= 1) return -1;
  for (std::size_t i = 0; i < pageMenu.size(); ++i) {
    if (static_cast<int>(i) == CurTeam) continue;
    // A butType of 0 turns this exclusion off, which is how OtherCheck and OtherHeroState search
    // all the other pages.
    if (static_cast<std::int32_t>(butType) != 0 && pageMenu[i] == butType) continue;
    const std::vector<std::string>* uids = PlanUids(pageMenu[i]);
    if (uids && detail_LodeGroupDialog::Contains(*uids, info.UID())) return static_cast<int>(i);
  }
  return -1;
}

int LodeGroupDialog::OtherCheck(const hero::HeroWrapInfo& info) {
  return OtherTeamCheck(info, static_cast<pbproto::PlanDefine>(0));
}

void LodeGroupDialog::OtherHeroState(hero::UnitRoleSelect& item, const hero::HeroWrapInfo& info) {
  const int team = OtherTeamCheck(info, static_cast<pbproto::PlanDefine>(0));
  // Page numbers are shown from 1: a hero saved on page index 1 reads "2", and a hero on no other
  // page gets the current page's number.
  if (item._itemnum2) item._itemnum2->SetText(std::to_string((team >= 0 ? team : CurTeam) + 1));
  // Read before SetSelected(0) below, so the team mark reflects the choice the item arrived with.
  const bool selected = item._choose && item._choose->SelectedIndex() == 1;
  // Being on another page outranks being chosen here: 2 for taken elsewhere, 1 for chosen on this
  // page, 0 for neither.
  SetPage(item._team, team >= 0 ? 2 : (selected ? 1 : 0));
  item.SetSelected(0);
}

// The seat alone decides who leaves; the uid is not used. Refresh also redraws the tabs, as the
// freed seat can change the current page's full mark.
void LodeGroupDialog::OnClickHero(const std::string&, std::int32_t seatID) {
  if (!operateData) return;
  operateData->RemoveSeat(seatID);
  RefreshUpHero();
  Refresh();
}

void LodeGroupDialog::Refresh() {
  OtherHeroWallGroupDialog::Refresh();
  SetPageBtn();
  if (CurTeam >= 0 && CurTeam < static_cast<int>(pageMenu.size()))
    ApplyArtifContRule(pageMenu[static_cast<std::size_t>(CurTeam)]);
}

void LodeGroupDialog::ApplyArtifContRule(pbproto::PlanDefine plan) {
  // The table lists plans by enum name, so the plan is turned into its name before the search.
  const auto& names = config::ClientParameterTable::CanArtifContPlan;
  if (std::find(names.begin(), names.end(), std::string(pbproto::EnumName(plan))) != names.end()) _contractUids.clear();
}

void LodeGroupDialog::SetPageBtn() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  for (std::size_t i = 0; i < pages.size() && i < pageMenu.size(); ++i) {
    int state = 0;
    // The current page is judged by the line-up being edited, including unsaved changes; the other
    // pages are judged by their saved plans.
    if (static_cast<int>(i) == CurTeam) {
      state = operateData && operateData->GetEmptySeatID() < 1 ? 1 : 0;
    } else if (const std::vector<std::string>* uids = PlanUids(pageMenu[i])) {
      // A saved page counts as full when it lists at least HeroSeatMaxID uids and each of them
      // still resolves to a hero. One uid without a hero record is enough to clear the mark.
      bool full = static_cast<std::int32_t>(uids->size()) >= config::ClientParameterTable::HeroSeatMaxID;
      for (const std::string& uid : *uids) full = full && agent && hero::HomeHeroHelper::GetHeroInfo(*agent, uid);
      state = full ? 1 : 0;
    }
    pages[i]->SetState(state);
  }
}

void LodeGroupDialog::RestorePage() {
  if (_team && CurTeam < _team->PageCount()) _team->SetSelectedIndexSilently(CurTeam);
}

void LodeGroupDialog::Switch() {
  if (!_team) return;
  const int p = _team->SelectedIndex();
  // The tab is already on the page being edited, so there is nothing to ask or reload.
  if (p == CurTeam) return;
  if (p < 0 || p >= static_cast<int>(pageMenu.size())) {
    core::Log::Error("LodeGroupDialog: page " + std::to_string(p) + " has no plan");
    RestorePage();
    return;
  }
  // Asked before any question about the line-up, so a locked plan never leads to a save or a
  // switch.
  if (!TeamScreenServices::Get().LodePlanFree(static_cast<std::int32_t>(pageMenu[static_cast<std::size_t>(p)]))) {
    ModeServices::ShowTip("LodeUpGroupLock");
    RestorePage();
    return;
  }
  AskAndSwitch();
}

// There are three ways through. A full, unchanged line-up switches at once. A full, changed one
// asks first, and OK saves and then switches. An incomplete one asks with another text, and OK
// switches without saving. Cancel puts the tab back.
void LodeGroupDialog::AskAndSwitch() {
  const bool full = operateData && operateData->GetEmptySeatID() < 1;
  if (full && !CheckDiffer()) {
    GoSwitch();
    return;
  }
  // The dialog may be gone by the time the question is answered, so the callbacks hold it weakly
  // and do nothing if it no longer exists.
  std::weak_ptr<ui::UIDialog> self = shared_from_this();
  auto onOk = [self, full] {
    auto dialog = std::dynamic_pointer_cast<LodeGroupDialog>(self.lock());
    if (!dialog) return;
    // The save has to precede GoSwitch, which moves CurTeam and replaces the operate data that
    // Save reads.
    if (full) dialog->Save(false);
    dialog->GoSwitch();
  };
  auto onCancel = [self] {
    if (auto dialog = std::dynamic_pointer_cast<LodeGroupDialog>(self.lock())) dialog->RestorePage();
  };
  ui::UIHelper::ShowMsgDialog("", player::UITextHelper::GetStr(full ? "LodeTeamChange" : "LodeTeamNoFull"), onOk, onCancel)
      .Forget();
}

void LodeGroupDialog::GoSwitch() {
  // The inner max keeps the upper bound at 0 for an empty menu, so clamp stays valid; the next
  // line then leaves.
  if (_team) CurTeam = std::clamp(_team->SelectedIndex(), 0, std::max(0, static_cast<int>(pageMenu.size()) - 1));
  if (pageMenu.empty()) return;
  SetOtherSkill(GetOtherSkill());
  Assign(GenOperateData());
}

bool LodeGroupDialog::CheckDiffer() const {
  if (!operateData || CurTeam < 0 || CurTeam >= static_cast<int>(pageMenu.size())) return true;
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  const pbproto::PlanInfo* info =
      agent ? hero::HeroPlanHelper::GetPlanInfo(*agent, pageMenu[static_cast<std::size_t>(CurTeam)]) : nullptr;
  // With no saved plan to compare against, the line-up counts as changed, so AskAndSwitch asks
  // instead of dropping it.
  if (!info || info->HeroUidList.empty()) return true;
  for (const HeroRef& h : operateData->GetSortedInfos()) {
    if (!detail_LodeGroupDialog::Contains(info->HeroUidList, h->HeroUid)) return true;
  }
  if (const auto* wall = dynamic_cast<const IWallSkillGroupOperateData*>(operateData.get())) {
    for (std::int32_t id : wall->GetWallSkills()) {
      if (std::find(info->WallSkillList.begin(), info->WallSkillList.end(), id) == info->WallSkillList.end()) return true;
    }
  }
  return false;
}

void LodeGroupDialog::Save(bool isClose) {
  if (!operateData || CurTeam < 0 || CurTeam >= static_cast<int>(pageMenu.size())) return;
  const pbproto::PlanDefine plan = pageMenu[static_cast<std::size_t>(CurTeam)];
  const std::vector<std::string> heroes = operateData->GetUIDsHaveEmpty();
  hero::HeroPlanHelper::Skills walls;
  // Other kinds of operate data carry no combat wall skills, and walls then stays as constructed.
  if (auto* combat = dynamic_cast<CombatGroupOperateData*>(operateData.get())) walls = combat->GetWallSkills();
  // The round check refuses some saves with its own tip; only a sent save waits for its answer.
  const bool sent = hero::HeroPlanHelper::CheckGroup(heroes, walls, plan, std::nullopt);
  hero::HeroPlanHelper::ForceSavePlan(heroes, walls, plan, std::nullopt);
  if (sent) _pendingSave = plan;
  if (isClose) Close();
}

void LodeGroupDialog::OnUpdate() {
  OtherHeroWallGroupDialog::OnUpdate();
  if (!_pendingSave) return;
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  const auto& plans = agent->Get<hero::HeroPlanData>();
  // The server answers a save with the plan push; a refusal pushes no plan.
  if (plans.IsDirty() && plans.Find(static_cast<std::int32_t>(*_pendingSave))) {
    // Cleared before the tip, so one save is announced once although this runs on every update.
    _pendingSave.reset();
    ModeServices::ShowTip("GroupSaveSuccess");
  }
}

}  // namespace modes
