// The welfare screen: five tabs (draw-count track, month sign-in, daily, cumulative and season
// recharge totals), each opening its page dialog over the host. The host decides once per opening
// which tabs show, keeps the five red dots current from the pushes of their nodes, opens the
// page of the selected tab and closes every page with itself.
//
//   ui::UIHelper::OpenDialog<activity::BonusTabWidget>("BonusTabWidget").Forget();
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/tasks/Task.h"
#include "ui/UIDialog.h"

namespace platform {
class GButton;
class GList;
}  // namespace platform

namespace widget {
class ButtonWithRedDot;
}

namespace activity {

class BonusTabWidget : public ui::UIDialog {
 public:
  static constexpr int kTabs = 5;

  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "BonusTabWidget"; }
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;

  void ClickIndex();
  void Refresh(bool force);
  void DoClose();
  void CheckBtn();
  void CheckRedDot();
  void RefreshComp(bool force);
  // The recharge-total pages' countdown end: back to the draw-count page.
  void FallBack();

  int SelectedTab() const;
  void SelectTab(int index);
  // The wrapper of tab `index` (0 .. 4); null for a tab the package lacks.
  widget::ButtonWithRedDot* Tab(int index) const;

  platform::GButton* _backBtn = nullptr;
  platform::GList* _tabList = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _kilo;
  std::shared_ptr<widget::ButtonWithRedDot> _sign;
  std::shared_ptr<widget::ButtonWithRedDot> _daypay;
  std::shared_ptr<widget::ButtonWithRedDot> _totalpay;
  std::shared_ptr<widget::ButtonWithRedDot> _totalpaySeason;

 private:
  void CheckKiol();
  void CheckMonthSign();
  void CheckTotalPay();
  void CheckDayPay();
  void CheckTotalPaySeason();
  void Hide(int index);
};

}  // namespace activity
