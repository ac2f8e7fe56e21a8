// The hero team screens: a five-seat line-up filled from the owned heroes with
// race tabs, force, level and race badges, and the seat rules of a tapped hero
// (the artifact contract first). The screen edits the line-up it is handed and
// never owns it: HeroGroupDialog alone edits the main line-up, the "other"
// screens edit a mode's team, and OtherHeroWallGroupDialog adds the three
// wall-skill slots of a plan line-up.
//
//   auto team = co_await ui::UIHelper::OpenDialog<modes::OtherHeroWallGroupDialog>();
//   if (team) team->Assign(std::make_shared<modes::CombatGroupOperateData>(plan, true, main, false));
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hero/data/HeroWrapInfo.h"
#include "modes/lineup/GroupOperateData.h"
#include "modes/lineup/GroupWidgets.h"
#include "platform/engine/Vector.h"
#include "ui/UIDialog.h"

namespace hero {
class UnitRoleSelect;
}
namespace platform {
class Controller;
class GButton;
class GList;
class GTextField;
}  // namespace platform

namespace modes {

class RoleLevel;

// The formation area of the team screens: five RoleLevel cells, seats 1 to 5.
class HeroGroupOpeArea {
 public:
  static constexpr std::array<std::int32_t, 5> SEAT_MAP = {1, 2, 3, 4, 5};

  void BindComponent(platform::GComponent* component);
  void Init(IGroupOperateData* data);
  void Refresh();
  void RefresDraggable(bool canDrag);
  void SwitchTwoSeats(const HeroRef& fromInfo, std::int32_t targetSeatID);
  int TestCollide(int butIndex, platform::Vector2 pos) const;
  void OnDragEnd(int index);
  RoleLevel* Cell(int index) const { return index >= 0 && index < 5 ? _cells[static_cast<std::size_t>(index)] : nullptr; }

  int hitIndex = -1;
  std::function<void(const std::string& uid, std::int32_t seat)> OnClickHero;
  std::function<void(RoleLevel& cell, const std::string& uid, std::int32_t seat)> OnClickSoldiersIcon;
  std::function<void(RoleLevel& cell, const std::string& uid, std::int32_t seat)> OnRenderHero;

 private:
  std::array<RoleLevel*, 5> _cells{};
  IGroupOperateData* _data = nullptr;
  bool _inited = false;
};

class HeroGroupDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "HeroGroupDialog"; }
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  virtual void Help();
  virtual void Assign(std::shared_ptr<IGroupOperateData> data);
  virtual void Refresh();
  virtual std::vector<hero::HeroWrapInfo> GetWrapInfosWhenRefresh(std::int32_t raceType);
  virtual void SortWrapInfosWhenRefresh(std::vector<hero::HeroWrapInfo>& list);
  // A mode's own refusal before a tapped hero is seated: 0 or more stops the tap.
  virtual int OtherCheck(const hero::HeroWrapInfo& info) { return -1; }
  virtual void OtherHeroState(hero::UnitRoleSelect& item, const hero::HeroWrapInfo& info) {}
  virtual void OnClickHero(const std::string& heroUID, std::int32_t seatID);
  virtual void OnClickSoldiersIcon(RoleLevel& cell, const std::string& heroUID, std::int32_t seatID) {}
  virtual void OnRenderHero(RoleLevel& cell, const std::string& heroUID, std::int32_t seatID) {}

  void RefreshUpHero() { _area.Refresh(); }
  void SetContractUids();
  void ShowAttrColor();
  // A tap on the hero list's row: the seat rules.
  void OnClickListHero(int index);
  IGroupOperateData* OperateData() const { return operateData.get(); }
  const std::vector<hero::HeroWrapInfo>& WrapInfos() const { return _wrapInfos; }
  HeroGroupOpeArea& Area() { return _area; }

  platform::GTextField* _totalLevel = nullptr;
  platform::GTextField* _fight = nullptr;
  platform::GButton* _help = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GComponent* _widget = nullptr;
  platform::GList* _list = nullptr;
  platform::Controller* _page = nullptr;
  std::array<platform::GButton*, 6> _tabs{};
  std::array<platform::Controller*, 7> _tabReds{};
  std::array<platform::GComponent*, 5> _adds{};
  std::array<std::shared_ptr<RaceAttrColor>, 5> _attrColors{};
  platform::GButton* _btnGroupAttr = nullptr;

 protected:
  static HeroRef RecordOf(const hero::HeroWrapInfo& wrap);

  std::shared_ptr<IGroupOperateData> operateData;
  std::vector<hero::HeroWrapInfo> _wrapInfos;
  std::vector<HeroRef> _heroSeat;
  std::vector<std::string> _contractUids;
  std::vector<std::int32_t> _bondsHeroIds;
  std::vector<std::int32_t> _mutexHeroIds;
  HeroGroupOpeArea _area;

 private:
  void OnRenderItem(int index, platform::GObject* cell);
};

class OtherHeroGroupDialog : public HeroGroupDialog {
 public:
  std::string BindClassName() const override { return "OtherHeroGroupDialog"; }
  // The opener assigns the team.
  void OnOpen() override {}
  void SortWrapInfosWhenRefresh(std::vector<hero::HeroWrapInfo>& list) override;
};

class OtherHeroWallGroupDialog : public OtherHeroGroupDialog {
 public:
  std::string BindClassName() const override { return "OtherHeroWallGroupDialog"; }
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  // Only line-ups with wall skills; others raise std::logic_error and change nothing.
  void Assign(std::shared_ptr<IGroupOperateData> data) override;
  void Refresh() override;
  virtual void SetOtherSkill(std::map<std::int32_t, std::int32_t> skills) { _ohterSkill = std::move(skills); }
  virtual void RefreshSkillBtn();
  virtual void UnloadSkill(std::int32_t seat);
  virtual void EquipSkill(std::int32_t wallId, std::int32_t seat);
  // A tap on wall-skill slot k (1 to 3).
  void OnClickSkill(std::int32_t slot);

  std::array<platform::GButton*, 3> _skills{};
  std::map<std::int32_t, std::int32_t> _ohterSkill;
  bool isPvp = true;

 private:
  IWallSkillGroupOperateData* Wall() const { return dynamic_cast<IWallSkillGroupOperateData*>(operateData.get()); }
};

}  // namespace modes
