// One relic in detail: its cell, name and description, its attributes at its level and star (at
// the top level and star in preview mode or while it is not active), its star addition, its
// suit, and the buttons to activate it, raise its star or level it (the last two open the relic
// upgrades, "RelicUpgradeDialog", through IRelicUpgradeView). The arrows page through the list
// it was opened with, wrapping at both ends.
//
//   hero::OpenDialogAs<gear::IRelicDetailView>("RelicDetailDialog", [&](auto& d) { d.Assgin(301, list, false); });
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gear/relics/RelicWrapInfo.h"
#include "gear/relics/ui/RelicInfoDialog.h"
#include "platform/tasks/Task.h"
#include "player/AttrConfigHelper.h"
#include "ui/UIDialog.h"

namespace config {
class Relic;
}
namespace platform {
class GList;
class GLoader3D;
}  // namespace platform
namespace widget {
class ButtonWithRedDot;
}

namespace gear {

// The relic upgrades as the detail opens them: type 0 the level tab, 1 the star tab.
class IRelicUpgradeView {
 public:
  virtual ~IRelicUpgradeView() = default;
  virtual void Assgin(std::int32_t relicId, std::int32_t type) = 0;
};

class RelicInfoCell;

class RelicDetailDialog : public ui::UIDialog, public IRelicDetailView {
 public:
  static constexpr const char* kUpgradeDialog = "RelicUpgradeDialog";
  // The skeleton animation of `_vfx` the activation plays once.
  static constexpr const char* kActivationEffect = "2";

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "RelicDetailDialog"; }
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  // Shown again after being covered: hidden, it missed the frames of the relic pushes, which
  // replace the node's records its relic stands on; the relic is made again from its id.
  void OnShow() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  void Assgin(std::int32_t relicId, std::vector<RelicWrapInfo> list, bool isPrview) override;
  void Refresh();
  void GoStarUp();
  void GoLvUp();
  void OnLeft();
  void OnRight();

  RelicWrapInfo _relicData;
  std::vector<RelicWrapInfo> _relicList;
  // The ids of the shown relic's suit, made again on each showing; the suit list looks each relic's
  // row up when it draws it, so a reload of the relic table is read afresh.
  std::vector<std::int32_t> _suitIds;
  std::vector<player::AttrCell> _attData;
  std::int32_t curReason = 0;
  bool _isPrview = false;
  bool needRefresh = false;
  int selectIndex = -1;

  RelicInfoCell* _item = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _desc = nullptr;
  platform::GTextField* _adddesc = nullptr;
  platform::GTextField* _suitName = nullptr;
  platform::GProgressBar* _bar = nullptr;
  platform::GTextField* _barNum = nullptr;
  platform::GLoader3D* _vfx = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _suit = nullptr;
  platform::Controller* _suitTips = nullptr;
  platform::GList* _addlist = nullptr;
  platform::GList* _suitlist = nullptr;
  platform::GButton* _backBtn = nullptr;
  platform::GButton* _leftbtn = nullptr;
  platform::GButton* _rightbtn = nullptr;
  platform::GButton* _btnset = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _starupBtn;
  std::shared_ptr<widget::ButtonWithRedDot> _lvupBtn;

 private:
  bool ShownAsMax() const { return _isPrview || _relicData.Star() < 0; }
  void ShowItem();
  void ShowBaseAdd();
  void ShowAdditionText();
  void ShowState();
  void ShowSuit();
  void OpenUpgrade(std::int32_t type);
  void PageTo(int index);
};

}  // namespace gear
