// The pass panel a host screen embeds by control name: the current and next level, the progress
// bar, the top-level mark, the levels a purchase would add (at most BpBuyLevelUp), the level
// list and the paid line's buy button. It redraws when a pass push arrives.
//
//   auto panel = ui::UIObjectWrap<platform::GComponent>::Create<commerce::BPCommonComp>(component);
//   panel->Assign(static_cast<std::int32_t>(pbproto::BattlePassType::BattlePassLiveness));
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/BattlePass.h"
#include "platform/uitk/GObject.h"
#include "ui/UIObjectWrap.h"

namespace platform {
class GList;
class GProgressBar;
class GTextField;
}  // namespace platform
namespace widget {
class CommonCashBuyBtn;
}

namespace commerce {

class BPCommonComp : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BPCommonComp"; }
  void InitComponent() override;
  // Redraws after a pass push.
  void Update() override;

  // Shows the first pass of the kind; nothing when the kind shows none.
  void Assign(std::int32_t type);
  void Show();
  // Opens the paid line's purchase for the kind.
  void ClickBuy();

  std::int32_t _type = 0;
  // The pass id; its level rows are looked up on each use, so a reload of the pass table between
  // the drawing and the next line drawn is read afresh.
  std::int32_t _id = 0;

  platform::GTextField* _curLevel = nullptr;
  platform::GTextField* _nextLevel = nullptr;
  platform::GTextField* _levelNum = nullptr;
  platform::GTextField* _progressNum = nullptr;
  platform::GProgressBar* _proBar = nullptr;
  platform::Controller* _isMax = nullptr;
  platform::Controller* _state = nullptr;
  platform::GList* _list = nullptr;
  std::shared_ptr<widget::CommonCashBuyBtn> _buyBtn;

 private:
  // The pass's level rows as the table holds them now; empty when none.
  std::vector<const config::BattlePass*> Passes() const;
  void RefreshList();
  void RefreshLevelText();
  void RefreshBar();
  void RefreshMaxState();
  void RefreshBuyBtnText();
  void RefreshState();
  void RefreshLevelNum();
};

}  // namespace commerce
