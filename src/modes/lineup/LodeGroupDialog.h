// A team screen with several team pages, one saved plan per page: the page
// tabs (as many as there are plans), the other pages' heroes and wall skills
// shown as taken, the questions before a page switch and the save of the
// current page. Without a subclass it edits the mining contest's teams; the
// world-map march teams (SlgGroupBase) build on it.
//
//   auto lode = co_await ui::UIHelper::OpenDialog<modes::LodeGroupDialog>();
//   if (lode) lode->Show(0, std::vector{pbproto::PlanDefine::PlanDefineMining, pbproto::PlanDefine::PlanDefineMining2});
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "modes/lineup/HeroGroupDialog.h"

namespace modes {

class GroupTab;

class LodeGroupDialog : public OtherHeroWallGroupDialog {
 public:
  LodeGroupDialog();
  std::string BindClassName() const override { return "LodeGroupDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnUpdate() override;
  void Refresh() override;
  int OtherCheck(const hero::HeroWrapInfo& info) override;
  void OtherHeroState(hero::UnitRoleSelect& item, const hero::HeroWrapInfo& info) override;
  void OnClickHero(const std::string& heroUID, std::int32_t seatID) override;

  // Opens on page curTeam; showTeam, when given, replaces the page plans.
  virtual void Show(int curTeam, const std::optional<std::vector<pbproto::PlanDefine>>& showTeam);
  // The page tab selection changed to another page.
  virtual void Switch();
  virtual std::shared_ptr<IGroupOperateData> GenOperateData();

  void Save(bool isClose);
  void GoSwitch();
  // True when the current line-up differs from its page's saved plan.
  bool CheckDiffer() const;
  void SetPageBtn();
  void ShowGroupBtn();
  std::map<std::int32_t, std::int32_t> GetOtherSkill() const;
  // The first other page whose saved plan lists the hero (a page of plan butType skipped), or -1.
  int OtherTeamCheck(const hero::HeroWrapInfo& info, pbproto::PlanDefine butType) const;
  // Empties the contract teammates when the plan is one of CanArtifContPlan.
  void ApplyArtifContRule(pbproto::PlanDefine plan);
  // Selects page CurTeam again without starting a switch.
  void RestorePage();
  // The questions of a page switch about the current line-up (changed or incomplete), then the switch.
  void AskAndSwitch();

  platform::GComponent* group = nullptr;
  platform::Controller* _team = nullptr;
  platform::GButton* _save = nullptr;
  platform::GComponent* _group = nullptr;
  std::vector<GroupTab*> pages;
  std::vector<pbproto::PlanDefine> pageMenu;
  int CurTeam = 0;

 protected:
  // The saved hero list of a page's plan (none without the plan).
  static const std::vector<std::string>* PlanUids(pbproto::PlanDefine plan);

 private:
  // The plan whose sent save waits for the server's plan push before "GroupSaveSuccess".
  std::optional<pbproto::PlanDefine> _pendingSave;
};

}  // namespace modes
