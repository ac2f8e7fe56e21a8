// The notice of a relic obtained for the first time: its cell, name, description, its base
// attributes at level 1 and star 0 and its star-0 addition text. The reward display opens it
// for a relic among ordinary rewards, the ten-draw results with an action that resumes their
// reveal; confirming runs that action once and closes.
//
//   hero::OpenDialogAs<gear::NewRelicDialog>("NewRelicDialog", [](auto& d) { d.Assign(5001, {}); });
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "player/AttrConfigHelper.h"
#include "ui/UIDialog.h"

namespace platform {
class GList;
}

namespace gear {

class RelicInfoCell;

class NewRelicDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "NewRelicDialog"; }
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;

  // The relic's item id (an Item row of Type 107 naming the relic in Value1) and the action of
  // the confirm button (may be empty).
  void Assign(std::int32_t RelicItemID, std::function<void()> onFinish);
  void Refresh();
  void Confirm();

  std::int32_t _RelicItemID = 0;
  std::function<void()> OnFinish;
  std::vector<player::AttrCell> _attData;

  RelicInfoCell* _item = nullptr;
  platform::GTextField* _title2 = nullptr;
  platform::GTextField* _desc = nullptr;
  platform::GList* _addlist = nullptr;
  platform::GTextField* _adddesc = nullptr;
  platform::GButton* _okBtn = nullptr;
};

}  // namespace gear
