// The single-team and babel contest screens on the team editors: the arena's
// defence team and the clan boss team (saved by their save button, which then
// closes), the team of one temple race (saved on its save button and on every
// close), and the babel tower's two teams with the next floor's enemy line-up,
// saved on every change that the tower's team data does not save itself.
//
//   auto temple = co_await ui::UIHelper::OpenDialog<modes::TempleGroupDialog>();
//   if (temple) temple->Assign(race, modes::TempleHelper::GetGroup(race));
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "item/SystemJumpHelper.h"
#include "modes/lineup/LodeGroupDialog.h"
#include "platform/engine/Vector.h"

namespace platform {
class GTweener;
class Transition;
}  // namespace platform

namespace modes {

class GroupTabOpeArea;

class ArenaGroupDialog : public OtherHeroWallGroupDialog {
 public:
  std::string BindClassName() const override { return "ArenaGroupDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnOpen() override;
  void OnClickHero(const std::string& heroUID, std::int32_t seatID) override;

  platform::GButton* _save = nullptr;
  std::shared_ptr<CombatGroupOperateData> _operateData;
};

class ClanBossGroupDialog : public OtherHeroWallGroupDialog {
 public:
  std::string BindClassName() const override { return "ClanBossGroupDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnOpen() override;
  void InitComponent() override;
  void Refresh() override;
  void OnClickHero(const std::string& heroUID, std::int32_t seatID) override;
  virtual void Show(pbproto::PlanDefine planId);
  virtual std::shared_ptr<IGroupOperateData> GenOperateData();
  void Save(bool isClose);

  platform::GButton* _save = nullptr;
  pbproto::PlanDefine _planId{};
};

class TempleGroupDialog : public OtherHeroWallGroupDialog {
 public:
  std::string BindClassName() const override { return "TempleGroupDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnOpen() override;
  void OnClose() override;
  void InitComponent() override;
  void Refresh() override;
  void OnClickHero(const std::string& heroUID, std::int32_t seatID) override;
  using OtherHeroWallGroupDialog::Assign;
  // The team of one temple race; the race tab is selected without its change event.
  void Assign(std::int32_t race, std::shared_ptr<CombatGroupOperateData> data);
  void Save();

  pbproto::PlanDefine _plan{};
  platform::GButton* _save = nullptr;
  std::shared_ptr<CombatGroupOperateData> _operateData;
};

class ChampGroupDialog : public LodeGroupDialog {
 public:
  ~ChampGroupDialog() override;
  std::string BindClassName() const override { return "ChampGroupDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnUpdate() override;
  void InitComponent() override;
  void Show(int curTeam, const std::optional<std::vector<pbproto::PlanDefine>>& showTeam) override;
  void Switch() override;
  std::shared_ptr<IGroupOperateData> GenOperateData() override;

  std::unique_ptr<GroupTabOpeArea> _area;
  platform::Controller* _showTeam = nullptr;
  bool isInit = false;
};

class BabelGroupDialog : public LodeGroupDialog, public item::IJumpIndexDialog {
 public:
  static constexpr float CameraY = -10.0f;
  static constexpr double kCameraMoveSeconds = 0.375;

  ~BabelGroupDialog() override;
  std::string BindClassName() const override { return "BabelGroupDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnClose() override;
  void OnUpdate() override;
  void InitComponent() override;
  int OtherCheck(const hero::HeroWrapInfo& info) override;
  void UnloadSkill(std::int32_t seat) override;
  void EquipSkill(std::int32_t wallId, std::int32_t seat) override;
  void Show(int curTeam, const std::optional<std::vector<pbproto::PlanDefine>>& showTeam) override;
  void Switch() override;
  std::shared_ptr<IGroupOperateData> GenOperateData() override;
  // Opens the page named by a decimal text; a text that is no number or names no page is logged
  // and ignored.
  void JumpIndex(const std::string& index) override;

  void SavePlan();
  void ShowOther();
  void StartArea(std::function<void()> callback);
  void EndArea();

  std::array<RoleLevel*, 5> _cells{};
  std::vector<HeroRef> _showHeros;
  platform::GTextField* _otherFight = nullptr;
  platform::GButton* _fightBtn = nullptr;
  platform::Controller* _state = nullptr;
  platform::Vector3 bakCameraPos;
  platform::Transition* _tipFlash = nullptr;
  platform::Transition* _up = nullptr;
  platform::Controller* _showTip = nullptr;

 private:
  template <class D>
  friend void EnterGroupArea(D& dialog, std::function<void()> done);
  bool _hasCamera = false;
  std::shared_ptr<platform::GTweener> _cameraTween;
  std::shared_ptr<platform::GTweener> _tipDelay;
};

}  // namespace modes
