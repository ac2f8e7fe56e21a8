// The season pass purchase: the panel SeasonBuyBPContent (what the pass holds, what the purchase
// hands over at once, the goods' own rewards, the price, the time left and the bought state) for
// the current season's pass or the next season's pre-order, told apart by the goods' Param1, and
// the dialog SeasonBuyBPDialog around it, which closes once a purchase is delivered.
//
//   auto panel = ui::UIObjectWrap<platform::GComponent>::Create<commerce::SeasonBuyBPContent>(component);
//   panel->Assign(seasonId);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "item/ItemWrapInfo.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace config {
class ActivityBattlePass;
class PayStore;
}  // namespace config
namespace platform {
class GList;
class GTextField;
}  // namespace platform
namespace widget {
class CommonCashBuyBtn;
class TimeFieldCountDown;
}  // namespace widget

namespace commerce {

class SeasonBuyBPContent : public ui::UIObjectWrap<platform::GComponent> {
 public:
  // The pass-points item of the goods' rewards, and the item left out of the rewards shown.
  static constexpr std::int32_t kPassPointItem = 99;
  static constexpr std::int32_t kHiddenItem = 1;

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SeasonBuyBPContent"; }
  void InitComponent() override;
  void Update() override;

  void Assign(std::int32_t seasonId);
  void Refresh();
  void ClickBuy();
  // The goods' Param1 is the season activity's id: the current season's pass, else a pre-order.
  bool IsCurrentPass() const;

  std::int32_t _seasonId = -1;
  std::string _goodID;
  const config::PayStore* _payStoreCfg = nullptr;
  std::vector<const config::ActivityBattlePass*> _tableList;
  std::vector<const config::ActivityBattlePass*> _passList;
  std::vector<const config::ActivityBattlePass*> _canAwardList;
  std::vector<item::ItemWrapInfo> _items, _itemsPre, _itemsGetable;

  platform::GList* _list1 = nullptr;
  platform::GList* _list2 = nullptr;
  platform::GList* _list3 = nullptr;
  std::shared_ptr<widget::CommonCashBuyBtn> _buyBtn;
  platform::GTextField* _sTitle = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  platform::Controller* _state = nullptr;
  platform::Controller* _state2 = nullptr;

 private:
  void RefreshTime();
  void RefreshLists();
  std::vector<item::ItemWrapInfo> Rewards(const std::vector<const config::ActivityBattlePass*>& rows) const;
};

class SeasonBuyBPDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "SeasonBuyBPDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnCreate(const Args& args) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }
  void Assign(std::int32_t seasonId);

  std::shared_ptr<SeasonBuyBPContent> _widget;
  platform::GObject* _close = nullptr;
  std::int32_t _seasonId = 0;
  std::int32_t _bPActivitySeasonId = 0;
};

}  // namespace commerce
