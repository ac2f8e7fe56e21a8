// The frame of the relic screens: a back button and two tabs, the relic information screen
// (tab 0) and the relic draw screen (tab 1), each opened as a dialog of its own on a tab tap or
// a jump index. The frame keeps the tabs' red dots current: the draw dot, the star-up dot and,
// while no relic can rise a star, the level-up mark.
//
//   ui::UIHelper::OpenDialog("RelicDialog");  // a jump row's second element picks the tab
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "item/SystemJumpHelper.h"
#include "platform/tasks/Task.h"
#include "ui/UIDialog.h"

namespace widget {
class ButtonWithRedDot;
}
namespace platform {
class GButton;
class GList;
}  // namespace platform

namespace commerce {

// The relic draw screen as the frame opens it: shows the given draw pool with its season marker.
class IRelicDrawView {
 public:
  virtual ~IRelicDrawView() = default;
  virtual void Assign(std::int32_t poolId) = 0;
};

class RelicDialog : public ui::UIDialog, public item::IJumpIndexDialog {
 public:
  static constexpr const char* kInfoDialog = "RelicInfoDialog";
  static constexpr const char* kDrawDialog = "RelicDrawDialog";
  // The tab buttons, the list's items in tab order.
  static constexpr const char* kTabItem = "ui://Treasure/Unit_tab";

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "RelicDialog"; }
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;

  // A decimal tab index: selects that tab and opens its screen (other text: nothing).
  void JumpIndex(const std::string& index) override;
  // Opens the screen of the selected tab: 0 information, 1 the draw of the season's pool.
  void Refresh();
  void SetRedDot();
  // Closes both tab screens, then the frame.
  void DoClose();

  platform::GButton* _backBtn = nullptr;
  platform::GList* _tabList = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _relic;
  std::shared_ptr<widget::ButtonWithRedDot> _relicdraw;
};

std::vector<ui::DialogType> RelicDialogTypes();

}  // namespace commerce
