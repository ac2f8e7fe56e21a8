// The common reward box of the reward tracks: a milestone's threshold
// in the money format, its state and unfolded pages, and its reward items with the default item
// tap, the reward list sized to its items. The arena's, the season's and the activities' tracks
// draw their boxes with it.
//
//   widget::CommonRewardBox::Register("ui://Common/Btn_CommonRewardBox");    // at start-up
//   box.Assign(&milestone, static_cast<std::int32_t>(widget::RewardBoxState::Completed), false);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/IRewardCampData.h"
#include "platform/uitk/GObject.h"
#include "ui/UIControlBinding.h"

namespace platform {
class Controller;
class GList;
class GTextField;
}  // namespace platform

namespace widget {

// One reward box, made for the box resources.
class CommonRewardBox : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "CommonRewardBox"; }
  const char* TypeName() const override { return "CommonRewardBox"; }

  // A negative state leaves the state controller on its first page.
  void Assign(const config::IRewardCampData* rewardCampData, std::int32_t state, bool showAward);
  void SetLock(bool isUnLock);
  void SetDouble(bool isDouble);

  platform::GTextField* _num = nullptr;
  // Bound, not written here: users write them in their re-render callback.
  platform::GTextField* _numText = nullptr;
  platform::GTextField* _title = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _showAward = nullptr;
  platform::Controller* _lock = nullptr;
  platform::Controller* _isDouble = nullptr;
  platform::GList* _list = nullptr;

 private:
  std::vector<config::ItemEntity> _items;
};

}  // namespace widget
