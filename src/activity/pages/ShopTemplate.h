// The season shop pages: the goods rows of the season's ActivityShop table as TemplateShopItem
// cells (goods, price, what is left, whether the player can pay, a spending requirement), the
// plain page ShopTemplate (the rows of its sub id, goods on sale first) and the levelled page
// ShopTemplate1 (one tab per ActivityShopLevel row, later levels unlocked by what the player has
// spent). A tap buys through the season shop request; the counts come only from the server's
// shop pushes, and the pages rebuild in the frame the season node changes.
//
//   auto rows = activity::ShopTemplateViewHelper::GetShopList(seasonId, subId);
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activity/TemplateDialog.h"
#include "ui/UIControlBinding.h"

namespace config {
class ActivityGift;
class ActivityShop;
class ActivitySeason;
class Item;
}  // namespace config
namespace platform {
class GGraph;
class GList;
class GLoader;
class GTextField;
}  // namespace platform
namespace widget {
class MoneyResWidget;
}  // namespace widget

namespace activity {

class ShopTemplateViewHelper {
 public:
  // The rows of page subId (every row for 0 or less) in table order, then the rows on sale
  // before the sold-out ones, by ID within. Empty without the season row or its shop table.
  static std::vector<const config::ActivityShop*> GetShopList(std::int32_t seasonId, std::int32_t subId);
  // A limited row (Count 0 or more) with less than one left; a row without limit never is.
  static bool NoBuyNum(std::int32_t seasonID, const config::ActivityShop& item);
  // The gifts of page subId (every gift for 0 or less) in table order, those with a purchase left
  // first. Empty without the season row or its gift table.
  static std::vector<const config::ActivityGift*> GetGiftList(std::int32_t seasonId, std::int32_t subId);
  // The season's gift row of that id as its table holds it now (a holder keeps the id and looks the
  // row up on each use); none without the season, its loaded gift table or the row.
  static const config::ActivityGift* GetGift(std::int32_t seasonId, std::int32_t giftId);
  // The season's shop row of that id as its table holds it now (a holder keeps the id and looks the
  // row up on each use); none without the season, its loaded shop table or the row.
  static const config::ActivityShop* GetShop(std::int32_t seasonId, std::int32_t shopId);
  // No purchase left: a store pack (Type 2) without its PayStore row, or with its purchases and
  // advert redemptions used up; another pack with a Count reached by what was bought.
  static bool NoBuyNum(std::int32_t seasonId, const config::ActivityGift& gift);
};

// One goods row, bound by control name.
class TemplateShopItem : public platform::GComponent, public ui::IBindable {
 public:
  // Rows without limit show this many left.
  static constexpr std::int32_t kUnlimitedLeft = 999;

  static void Register(const std::string& url);
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TemplateShopItem"; }
  const char* TypeName() const override { return "TemplateShopItem"; }

  void Assign(const config::ActivityShop& shopItem, std::int32_t seasonId);
  void Init();
  void Show();
  // Page 0 when unlocked, page 1 when the row's level is still locked.
  void ShowUnlock(bool unlock);
  void ClickBuy();
  platform::Task<> ShowBuyItem();
  platform::Task<> ShowBuyItemMore();
  // The units left: 999 without limit, else Count - bought.
  std::int32_t Remaining() const;

  // The unit price's text: the count format of items of type 1 in groups 1 and 3, the money
  // format of currencies, else the plain number.
  static std::string GetItemNum(const config::Item* config, std::int64_t num);
  // 9999, "12.345万", "[color=#f74646]-2万[/color]", the big format from 10^8 on.
  static std::string GetItemNumCore(std::int64_t value);

  // The drawn row's id in its season's shop table; the row is looked up on each use (ShopItem()),
  // so a tap after a reload buys the new load's row, and a row the reload took away does nothing.
  std::int32_t _shopId = 0;
  std::int32_t SeasonId = -1;
  // The drawn row as the season's shop table holds it now; none when gone.
  const config::ActivityShop* ShopItem() const;
  std::int32_t _buyCount = 0;
  std::int32_t _totalBuyCount = 0;

  platform::GLoader* _item = nullptr;
  platform::GTextField* _title = nullptr;
  platform::GLoader* _costIcon = nullptr;
  platform::GTextField* _costNum = nullptr;
  platform::GTextField* _numL = nullptr;
  platform::Controller* _condition = nullptr;
  platform::Controller* _state = nullptr;
  platform::Controller* _redDot = nullptr;
  platform::Controller* _enough = nullptr;
  platform::Controller* _recommend = nullptr;
  platform::Controller* _unlock = nullptr;
  platform::GLoader* _costIcon2 = nullptr;
  platform::GTextField* _costNum2 = nullptr;
  platform::GTextField* _title3 = nullptr;
  platform::GObject* _btnBuy = nullptr;

 private:
  void ShowItem(const config::ActivityShop& row);
  void ShowCostItem(const config::ActivityShop& row);
  void ShowLimitNum(const config::ActivityShop& row);
  void ShowTitle(const config::ActivityShop& row);
  void ShowEnough(const config::ActivityShop& row);
  void ShowLimitState(const config::ActivityShop& row);
  void ShowRecommend(const config::ActivityShop& row);
  // The player's holding of the price item.
  std::int64_t Held() const;
};

class ShopTemplate : public TemplateDialog {
 public:
  std::string BindClassName() const override { return "ShopTemplate"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnCreate(const Args& args) override;
  void InitComponent() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnClose() override;

  virtual void Show();
  void RefreshList();
  // A treasure-bowl shop row of this page closes its countdown "TreasurePotDuration" seconds
  // before the season's play ends.
  void RefreshTime();
  void Refresh(bool force);
  // The end of a treasure-bowl countdown: the season's play end less its "TreasurePotDuration";
  // nullopt when that parameter is not a whole number.
  static std::optional<std::int64_t> TreasureBowlEnd(std::int32_t seasonId);
  void Reset() {
    _seasonId = -1;
    _subId = -1;
  }

  platform::GList* _list = nullptr;
  // The ids of the page's shop rows in display order; the list looks each row up when it draws it.
  std::vector<std::int32_t> _shopIds;
  std::int32_t _subId = -1;
  std::int32_t _seasonId = -1;
};

class ShopTemplate1 : public TemplateDialog {
 public:
  std::string BindClassName() const override { return "ShopTemplate1"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;

  void SetData();
  void Show();
  void Refresh(bool force);
  static bool NoBuyNum(std::int32_t seasonID, const config::ActivityShop& item) {
    return ShopTemplateViewHelper::NoBuyNum(seasonID, item);
  }
  void SetUnLockLevel();
  void RefreshstateList();
  void RefreshList();
  void ShowText();
  void ShowMoney();
  void RenderItem(int index, platform::GObject* cell);
  void RenderTabItem(int index, platform::GObject* button);
  // The goods of the shown level; none without it.
  const std::vector<const config::ActivityShop*>* LevelGoods() const;

  std::shared_ptr<widget::MoneyResWidget> _money;
  platform::GList* _list = nullptr;
  platform::GList* _stateList = nullptr;
  platform::GTextField* _desc = nullptr;
  platform::GObject* _backBtn = nullptr;

  // Goods by level id, levels in table order (the order of levelIds).
  std::map<std::int32_t, std::vector<const config::ActivityShop*>> _shopList;
  std::vector<std::int32_t> levelIds;
  std::vector<bool> _levelUnlock;
  std::int32_t curLevel = 0;
  std::int64_t curCount = 0;
  std::map<std::int32_t, std::int64_t> itemDic;
  const config::ActivitySeason* table = nullptr;
  std::vector<std::int32_t> cost;
  bool init = false;
  std::int32_t unlockCount = 0;
};

}  // namespace activity
