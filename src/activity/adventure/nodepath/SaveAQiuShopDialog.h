// The shop node of the node-path adventure: the goods the server drew for the player, unsold
// first and the higher slot first within each group, each bought once with a currency, all the
// unsold ones at once at the season's discount, and the button that leaves the shop and moves
// on. Purchases show only through the pushes that follow; when the pushed goods are all sold
// the shop leaves by itself.
//
//   ui::UIHelper::OpenDialog<activity::SaveAQiuShopDialog>("SaveAQiuShopDialog", std::any(actParam)).Forget();
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "activity/ActParam.h"
#include "net/messages/saveaqiu.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"
#include "widget/ListDialogShell.h"

namespace config {
class ActivitySeason;
}
namespace platform {
class Controller;
class GList;
}  // namespace platform
namespace widget {
class MoneyResWidget;
}

namespace activity {

// One good: what it gives, what it costs, sold, free (red dot), discount and whether the player
// can pay; a tap buys it.
class SaveAQiuShopItem : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://Activity1023_SaveAQiu/Unit_Item";
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  const char* TypeName() const override { return "SaveAQiuShopItem"; }
  std::string BindClassName() const override { return "SaveAQiuShopItem"; }
  void DescribeFields(ui::BindFieldList& f) override;

  void Assign(const pbproto::AQiuShopItemInfo& info, std::int32_t seasonId);
  // Sold: nothing; too little currency: the currency's source screen; else the purchase box.
  void OnClickBuy();

  pbproto::AQiuShopItemInfo _info;
  std::int32_t _seasonId = 0;
  platform::GLoader* _item = nullptr;
  platform::GTextField* _title = nullptr;
  platform::GLoader* _costIcon = nullptr;
  platform::GTextField* _costNum = nullptr;
  platform::GTextField* _discount = nullptr;
  platform::GObject* _btnBuy = nullptr;
  platform::Controller* _discountState = nullptr;
  platform::Controller* _redDot = nullptr;
  platform::Controller* _condition = nullptr;
  platform::Controller* _enough = nullptr;
  platform::Controller* _state = nullptr;
};

class SaveAQiuShopDialog : public widget::ListDialogShell {
 public:
  std::string BindClassName() const override { return "SaveAQiuShopDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnCreate(const Args& args) override;
  void InitComponent() override;
  void OnShow() override;

  void Refresh();
  // Leaves and closes once a non-empty goods list is all sold.
  void CheckSoldOut();
  void OnClickBuyAll();
  void OnClickExit();

  // The shop's goods (SaveAQiuShopHelper::GetShopList) copied in the drawn order: unsold first,
  // the higher slot first within each group.
  static std::vector<pbproto::AQiuShopItemInfo> SortedGoods();
  // The buy-all price per currency, in the order the currencies first occur among the unsold
  // goods: the sum times the factor (1 when the factor is 0 or below), truncated.
  static std::vector<std::pair<std::int32_t, std::int64_t>> BuyAllPrices(const std::vector<pbproto::AQiuShopItemInfo>& goods,
                                                                         std::int32_t seasonId, float factor);

  // The season; its row and parameters are looked up on each use, so a reload of the season
  // table between the drawing and a tap reads the new load's numbers.
  std::int32_t _seasonId = -1;
  // The goods as drawn at the last refresh: a sorted copy, so the screen never reorders the
  // server's list; the taps read the list afresh.
  std::vector<pbproto::AQiuShopItemInfo> _shopList;

  platform::GButton* _buyBtn = nullptr;
  platform::GButton* _exitBtn = nullptr;
  std::shared_ptr<widget::MoneyResWidget> _money;
  platform::Controller* _discount = nullptr;

 protected:
  void RenderItem(int index, platform::GObject* cell) override;
  // A purchase's pushes (the goods or the currencies) redraw the shop, which may then be sold out.
  bool ListDataChanged() const override;
  void OnListDataChanged() override;

 private:
  void Leave();
  bool _leaving = false;
};

}  // namespace activity
