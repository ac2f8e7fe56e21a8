// The random shop of a season (the crazy-hat shop): the slots the server fills from the season's
// item pool, each bought once, and the refresh of the set (free a few times a turn, then for the
// price of the band the paid refreshes reached). CrazyHatShopDialog is the shop screen with its
// slot cell UICHShopItem; CrazyHatShopListDialog lists the pool with UICHShopItemList.
// Slots and counters come only from the random shop pushes (ActivityRandomShopData).
//
//   activity::CrazyHatShopViewHelper::ReqRandomShopRefresh(activityId, turn, true);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "net/messages/activity.pb.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace config {
class ActivityRandomShop;
class ActivityRandomShopItem;
class ActivitySeason;
}  // namespace config
namespace platform {
class GList;
class GLoader;
class GTextField;
}  // namespace platform
namespace widget {
class ButtonWithRedDot;
class MoneyResWidget;
class TimeFieldCountDown;
class UnitConsumeAsset;
}  // namespace widget

namespace activity {

class CrazyHatShopViewHelper {
 public:
  static const config::ActivityRandomShop* GetShop(std::int32_t activitySeasonId, std::int32_t id);
  static const config::ActivityRandomShopItem* GetShopItem(std::int32_t activitySeasonId, std::int32_t itemId);
  // The slots of the shop; null without a push.
  static const std::vector<pbproto::ActivityRandomShopItem>* GetShopList(std::int32_t activity, std::int32_t turn);
  // The pool rows shown in the pool dialog (Show 1), in table order; none without the pool.
  static std::vector<const config::ActivityRandomShopItem*> GetConfigShopItem(std::int32_t activitySeasonId);
  static void ReqRandomShopBuy(std::int32_t slot, std::int32_t activityId, std::int32_t turn);
  static void ReqRandomShopRefresh(std::int32_t activityId, std::int32_t turn, bool isFree);
  // A free refresh is left while the season plays.
  static bool HadFreeFreshTime(std::int32_t activitySeasonId);
};

// One slot, bound by control name.
class UICHShopItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UICHShopItem"; }
  const char* TypeName() const override { return "UICHShopItem"; }

  void Assign(std::int32_t index, std::int32_t shopId, std::int32_t buyCount, const config::ActivityRandomShopItem* item,
              std::int32_t activityId, std::int32_t turn);
  void Show();
  void ClickBuy();
  platform::Task<> ShowBuyItem();
  // Purchases left of the slot: 1 - times bought.
  std::int32_t Left() const { return _buyNum - _buyCount; }

  platform::GLoader* _item = nullptr;
  platform::GTextField* _title = nullptr;
  platform::GLoader* _costIcon = nullptr;
  platform::GTextField* _costNum = nullptr;
  platform::GTextField* _numL = nullptr;
  platform::Controller* _condition = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _redDot = nullptr;
  platform::Controller* _enough = nullptr;
  platform::Controller* _discountState = nullptr;
  platform::GTextField* _discount = nullptr;
  platform::GObject* _btnBuy = nullptr;

  std::int32_t _index = 0;
  std::int32_t _buyCount = 0;
  const std::int32_t _buyNum = 1;
  const config::ActivityRandomShopItem* _shopItem = nullptr;
  std::int32_t _activityId = 0;
  std::int32_t _turn = 0;

 private:
  void ShowItem();
  void ShowCostItem();
  void ShowLimitNum();
  void ShowDiscount();
  void ShowTitle();
  void ShowEnough();
  std::int64_t Held() const;
};

class CrazyHatShopDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "CrazyHatShopDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnCreate(const Args& args) override;
  void InitComponent() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  void Show();
  void Refresh();
  void RefreshMoney();
  void RenderShopItem(int index, platform::GObject* cell);
  void ShowTotal();

  platform::GComponent* _widget = nullptr;
  platform::GObject* _backBtn = nullptr;
  platform::GList* _list = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _refreshBtn;
  platform::GTextField* _refreshCount = nullptr;
  std::shared_ptr<widget::UnitConsumeAsset> _cost;
  std::shared_ptr<widget::TimeFieldCountDown> _time;
  platform::GObject* _totalBtn = nullptr;
  std::shared_ptr<widget::MoneyResWidget> _money;
  platform::Controller* _max = nullptr;

  std::vector<pbproto::ActivityRandomShopItem> _shopList;
  std::vector<std::int32_t> _moneyList;
  std::int32_t _subId = -1;
  std::int32_t _seasonId = -1;
  // The season row is looked up on each use (dchs::Season(_seasonId)), so a render or a tap after a
  // reload of the season table reads the new load's.
  const config::ActivityRandomShop* _randomShop = nullptr;
};

// One pool row of the pool dialog.
class UICHShopItemList : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UICHShopItemList"; }
  const char* TypeName() const override { return "UICHShopItemList"; }
  void Assign(const config::ActivityRandomShopItem* item);

  platform::GLoader* _item = nullptr;
  platform::GTextField* _itemName = nullptr;
  const config::ActivityRandomShopItem* _shopItem = nullptr;
};

class CrazyHatShopListDialog : public ui::UIDialog {
 public:
  static constexpr float kPoolRowHeight = 120.0f;
  std::string BindClassName() const override { return "CrazyHatShopListDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnCreate(const Args& args) override;
  void InitComponent() override;
  void OnOpen() override;
  void OnClickMask() override { Close(); }

  platform::GList* _list = nullptr;
  platform::GObject* _backBtn = nullptr;
  // The ids of the pool rows shown, in table order; the list looks each row up when it draws it.
  std::vector<std::int32_t> _shopList;
  std::int32_t _subId = -1;
  std::int32_t _seasonId = -1;
};

}  // namespace activity
