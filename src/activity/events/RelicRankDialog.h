// The relic rank gift page of a season activity: the new-hero gift page's content with a close
// button, and a tap outside that always closes it, whatever the season row's mask setting.
//
//   ui::UIHelper::OpenDialog<activity::RelicRankDialog>("RelicRankDialog", std::any(activity::ActParam(11))).Forget();
#pragma once

#include <string>

#include "activity/draws/NewHeroGiftTemplate.h"

namespace platform {
class GButton;
}

namespace activity {

class RelicRankDialog : public NewHeroGiftTemplate {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "RelicRankDialog"; }
  void InitComponent() override;
  void OnClickMask() override { Close(); }

  platform::GButton* _close = nullptr;
};

}  // namespace activity
