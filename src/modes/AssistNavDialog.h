// The assist tab of the home screens: the feature entries of layout group 6
// (each button named and drawn from its feature's SystemUnlock row) under the
// currency bar of AssistNavMoneyList.
//
//   login::HomeTabHelper::SetHomeTab(config::SystemUnlockID::AssistNav);   // the tab opens "AssistNavDialog"
#pragma once

#include <memory>
#include <string>

#include "ui/UIDialog.h"

namespace widget {
class MoneyResWidget;
class SysFuncButton;
class SystemFuncList;
}  // namespace widget

namespace modes {

class AssistNavDialog : public ui::UIDialog {
 public:
  static constexpr std::int32_t kLayoutGroup = 6;

  std::string BindClassName() const override { return "AssistNavDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnShow() override;
  void OnItemRender(widget::SysFuncButton& func);

  std::shared_ptr<widget::MoneyResWidget> _money;
  std::shared_ptr<widget::SystemFuncList> _list;
};

}  // namespace modes
