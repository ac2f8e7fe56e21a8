// The season box: the season's gift shelf shown as a pop-up with its own close button and
// currency bar (the Money ids of the shown page's row, hidden when it lists none); it closes
// itself once the season stops playing (its EndTime, not its close time).
//
//   ui::UIHelper::OpenDialog<activity::SeasonBoxDialog>("SeasonBoxDialog", std::any(activity::ActParam(11, 1, 0)));
#pragma once

#include <memory>
#include <string>

#include "activity/ActParam.h"
#include "activity/pages/MoneyGiftTemple.h"

namespace widget {
class MoneyResWidget;
}

namespace activity {

class SeasonBoxDialog : public MoneyGiftTemple {
 public:
  std::string BindClassName() const override { return "SeasonBoxDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnCreate(const Args& args) override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  void RefreshMoney();

  std::shared_ptr<widget::MoneyResWidget> _money;
  platform::GButton* _close = nullptr;
  ActParam _actParam;

 private:
  bool _closing = false;
};

}  // namespace activity
