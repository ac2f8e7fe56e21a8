// The direct advert page: a timed pop-up picture page that the feature entries DirectAdv,
// DirectAdv2 and DirectAdv3 pop while their pop-up window is open. It is a season framework
// pop-up: its go and close buttons delete the entry's daily pop-up record unless "do not show
// again today" is ticked, then close; its go button jumps nowhere. DirectTipsDialog is a plain
// information page that only closes.
//
//   dialog->Assign(popup.endTime, config::SystemUnlockTable::Instance().Get(config::SystemUnlockID::DirectAdv2));
#pragma once

#include <cstdint>
#include <string>

#include "activity/ads/AdPopups.h"
#include "home/sysfunc/EntryViews.h"
#include "ui/UIDialog.h"

namespace platform {
class GComponent;
class GList;
}  // namespace platform

namespace activity {

class DirectAdvDialog : public AdBaseDialog, public home::IDirectAdvView {
 public:
  std::string BindClassName() const override { return "DirectAdvDialog"; }
  void InitComponent() override;
  void OnClickMask() override;

  // The entry's row gives the unlock id (the daily record's name); the end time is kept for the
  // base page, which sets no countdown of its own here.
  void Assign(std::int64_t endTime, const config::SystemUnlock* unlockConfig) override;

  config::SystemUnlockID _unlockID = config::SystemUnlockID::None;
};

class DirectTipsDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "DirectTipsDialog"; }
  void InitComponent() override;
  void OnClickMask() override;

  platform::GComponent* _widget = nullptr;
  platform::GList* _list = nullptr;
};

}  // namespace activity
