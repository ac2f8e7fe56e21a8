// The enemy heroes of one babel tower floor, one page per battle of the floor:
// five RoleLevel cells filled from the floor's robot team (BattleID1 on page 0,
// BattleID2 on any other page).
//
//   auto enemies = co_await ui::UIHelper::OpenDialog<modes::EnemyLineupDialog>();
//   if (enemies) enemies->Assign(floorId);
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "modes/lineup/GroupOperateData.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
class GButton;
}  // namespace platform

namespace modes {

class RoleLevel;

class EnemyLineupDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "EnemyLineupDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }
  // A floor without a BabelTower row leaves the screen as it was.
  void Assign(std::int32_t id);
  void Refresh() { Assign(_id); }

  platform::GComponent* _widget = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::Controller* _page = nullptr;
  std::array<RoleLevel*, 5> _cells{};
  std::int32_t _id = 0;
  std::vector<HeroRef> _showHeros;
};

}  // namespace modes
