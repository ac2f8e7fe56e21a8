// The season gift page: the gift rows of the season's ActivityGift table that belong to the
// page's sub id, packs with a purchase left first, one MoneyGiftTemplateItem cell each. A pack
// of Type 1 is paid with a game item through a confirmation box and the season gift request; any
// other pack is the PayStore goods named by its ID, bought for money or, once its purchases are
// used up, redeemed by rewarded adverts. Nothing is counted here: the pay and gift pushes come
// back, and the page rebuilds in their frame.
//
//   ui::UIHelper::OpenDialog<activity::MoneyGiftTemple>("MoneyGiftTemple", std::any(ActParam(seasonId, subId))).Forget();
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "activity/TemplateDialog.h"
#include "ui/UIControlBinding.h"

namespace config {
class ActivityGift;
class PayStore;
}  // namespace config
namespace platform {
class GButton;
class GList;
class GTextField;
}  // namespace platform
namespace widget {
class ButtonWithRedDotCash;
}  // namespace widget

namespace activity {

class MoneyGiftTemplateItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "MoneyGiftTemplateItem"; }
  const char* TypeName() const override { return "MoneyGiftTemplateItem"; }

  void Init();
  void Assign(const config::ActivityGift& gift, std::int32_t seasonId);
  // The item-paid pack's look.
  void RefreshGift();
  // The store pack's look; nothing without its store row.
  void Refresh();
  void ClickGet();
  void ClickGetGift();
  void ClickGetPayStore();
  void RenderItem(int index, platform::GObject* cell);

  std::shared_ptr<widget::ButtonWithRedDotCash> _btnBuy;
  platform::GButton* _btnAd = nullptr;
  platform::GTextField* _title = nullptr;
  platform::GTextField* _costNum = nullptr;
  platform::Controller* _sold = nullptr;
  platform::Controller* _adState = nullptr;
  platform::GList* _list = nullptr;

  // The gift row's id in its season's gift table and, for a store pack, its store row's goods id
  // ("" for an item-paid pack). The rows are looked up on each use, so a reload of either table
  // between the drawing and a tap is read afresh.
  std::int32_t _giftId = 0;
  std::int32_t _seasonId = -1;
  std::string _goodId;
  // The pack's gift row and store row as the tables hold them now; none when gone.
  const config::ActivityGift* Gift() const;
  const config::PayStore* Store() const;

 private:
  void ShowPriceGift();
  void ShowCostNumGift();
  void ShowSoldStateGift();
  void ShowPrice();
  void ShowCostNum();
  void ShowSoldState();
  void ShowItemState();
  void ShowAdState();
  platform::Controller* ButtonController(const char* name) const;
  std::int32_t Bought() const;
};

class MoneyGiftTemple : public TemplateDialog {
 public:
  std::string BindClassName() const override { return "MoneyGiftTemple"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void ReOpen(const Args& args) override;
  void OnCreate(const Args& args) override;
  void OnClose() override;
  void OnShow() override;
  void OnUpdate() override;
  void InitComponent() override;

  void Refresh();
  void ShowList();
  // The pawn-shop, treasure-bowl and 2048 gift rows of this page count the background down to
  // their own ends; a page matching none keeps the host's countdown.
  void RefreshTime();
  void Reset() {
    _seasonId = -1;
    _subId = -1;
  }

  platform::GComponent* _widget = nullptr;
  platform::GList* _list = nullptr;
  // The ids of the page's gift rows in display order; the list looks each row up when it draws it.
  std::vector<std::int32_t> _giftIds;
  std::int32_t _subId = -1;
  std::int32_t _seasonId = -1;
};

}  // namespace activity
