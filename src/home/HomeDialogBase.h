// The base of the home-tab screens that carry the profile widget and the currency bar:
// both are redrawn whenever the screen opens or shows again, and the profile widget follows
// the profile's changes every frame while the screen is up.
//
//   class HeroDialog : public home::HomeDialogBase { ... };   // _player and _money bound by name
#pragma once

#include <memory>
#include <string>

#include "ui/UIDialog.h"

namespace widget {
class MoneyResWidget;
}

namespace home {

class HomeDialogBase : public ui::UIDialog {
 public:
  void OnOpen() override;
  void OnUpdate() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "HomeDialogBase"; }

  platform::GObject* _player = nullptr;
  std::shared_ptr<widget::MoneyResWidget> _money;
};

}  // namespace home
