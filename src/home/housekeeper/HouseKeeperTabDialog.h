// The tab strip over the housekeeper's two editions (one HouseKeeperDialog per month card): the
// feature buttons of layout group 38, a currency bar showing the selected tab's currency and a
// back button that closes the housekeeper. The housekeeper dialog's row opens it as its widget;
// the tab of the housekeeper on top follows its goods id.
//
//   the row "HouseKeeperDialog" lists "HouseKeeperTabDialog" among its widgets
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/uitk/GBasicControls.h"
#include "ui/UIDialog.h"

namespace widget {
class MoneyResWidget;
class SystemFuncList;
}  // namespace widget

namespace home {

class HouseKeeperTabDialog : public ui::UIDialog {
 public:
  static constexpr std::int32_t kLayoutGroup = 38;

  std::string BindClassName() const override { return "HouseKeeperTabDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnShow() override;
  // The housekeeper under it was opened again (another edition's tab): the selection follows it.
  void ReOpen(const Args& args) override;
  void OnUpdate() override;

  void RefreshTab();
  void OnRefresh(widget::SystemFuncList& list);
  // The selected tab, -1 before any.
  int SelectedIndex() const { return _selected; }
  // The currency the bar shows for a tab position (0 when the list has no entry there).
  static std::int32_t MoneyOf(int tabIndex);

  platform::GButton* _backBtn = nullptr;
  std::shared_ptr<widget::SystemFuncList> _tabList;
  std::shared_ptr<widget::MoneyResWidget> _money;

 private:
  void Select(int index);
  static bool ConfigPending();
  int _selected = -1;
  bool _configPending = false;
};

}  // namespace home
