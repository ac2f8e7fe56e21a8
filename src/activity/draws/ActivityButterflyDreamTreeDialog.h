// The dream-tree screen in its butterfly skin: the board of slots of the season's tiers on a tree,
// the prize list with the free slots of each tier, the countdown, the single/five toggle and the
// draw button. A draw blocks the input while the slots the server took burst from the tree, then
// the board refreshes and the reward dialog opens.
//
//   ui::UIHelper::OpenDialog<activity::ActivityButterflyDreamTreeDialog>("ActivityButterflyDreamTreeDialog", std::any(actParam));
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "activity/ActParam.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace commerce {
class DrawBtn;
}
namespace config {
class ActivitySeason;
}
namespace platform {
class Controller;
}
namespace widget {
class TimeFieldCountDown;
}

namespace activity {

// One slot of the tree: its model, its glow and its burst.
class Star : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "Star"; }

  platform::GLoader3D* loader = nullptr;
  platform::GLoader3D* vfx = nullptr;
  platform::GLoader3D* baovfx = nullptr;
};

class ActivityButterflyDreamTreeDialog : public ui::UIDialog {
 public:
  using Slots = std::vector<std::pair<std::int32_t, std::vector<std::shared_ptr<Star>>>>;

  std::string BindClassName() const override { return "ActivityButterflyDreamTreeDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnCreate(const Args& args) override;
  void InitComponent() override;
  void OnShow() override;
  void OnUpdate() override;

  void Init();
  void SetData();
  void Refresh();
  void ShowTree();
  void ShowDraw();
  void ShowList();
  void ShowTime();
  void ShowBtn(commerce::DrawBtn* btn, std::int32_t Num);
  void OnRender(int index, platform::GObject* item);
  void ClickDraw();
  void DrawCallSer(std::int32_t times);
  void OnClickModel();
  void ClickInfo();
  void OnClickHelp();
  std::int32_t DrawCount() const;
  // The slots of a tier; null for a quality the board lacks.
  const std::vector<std::shared_ptr<Star>>* TierSlots(std::int32_t quality) const;
  // Whether the slot is taken on the board.
  bool Taken(std::int32_t quality, std::int32_t pos) const;

  std::shared_ptr<commerce::DrawBtn> _get;
  platform::GList* _list = nullptr;
  platform::GButton* _help = nullptr;
  platform::GButton* _isfive = nullptr;
  platform::GButton* _info = nullptr;
  platform::GLoader3D* _floor = nullptr;
  platform::Controller* _drain = nullptr;
  platform::GLoader3D* _vfx = nullptr;
  platform::GLoader3D* _drainvfx = nullptr;
  platform::GLoader3D* _tree = nullptr;
  platform::GLoader* _treeclick = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  // The season's row as the season table holds it now (null when gone): looked up on each use,
  // so a draw, the help and the prize list after a reload of the tables read the new load.
  const config::ActivitySeason* Season() const;
  std::vector<std::int32_t> cost;
  Slots Post;
  ActParam _actParam;
  bool isInit = false;
  // The slots the last draw animation moved (quality, position), in board order, and which of
  // them it took.
  std::vector<std::pair<std::int32_t, std::int32_t>> animated;
  std::vector<std::pair<std::int32_t, std::int32_t>> burst;
};

}  // namespace activity
