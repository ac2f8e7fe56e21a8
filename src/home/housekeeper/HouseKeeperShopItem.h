// The card of the housekeeper's daily-shop mission: buy every good of one discount level or
// only chosen goods (with the second housekeeper card), the discount level, whether to refresh
// the shop and how many paid refreshes to spend. The choices are one JSON settings object
// stored under "HousekeeperMissionShop" after every change; the paid refresh count lives in
// the card alone.
//
//   home::HouseKeeperShopItem::Register("ui://HouseKeeper/Unit_Shop");
//   auto data = card->GetHKData();   // its ShopHKData, with the number of shop passes
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "home/housekeeper/HouseKeeperBaseItem.h"
#include "platform/tasks/Task.h"

namespace config {
class Shop;
}
namespace platform {
class Controller;
class GComboBox;
class GSlider;
}  // namespace platform

namespace home {

class HouseKeeperShopItem : public HouseKeeperBaseItem {
 public:
  static constexpr const char* SELECT_KEY = "HouseKeeperShop_Select";
  static constexpr const char* CUSTOM_SELECT_KEY = "HouseKeeperShop_CustomSelect";
  static constexpr const char* REFRESH_KEY = "HouseKeeperShop_Refresh";
  static constexpr const char* DISCOUNT_KEY = "HouseKeeperShop_Discount";
  static constexpr const char* ITEMS_KEY = "HouseKeeperShop_CustomItems";
  static constexpr const char* SEASON_KEY = "HouseKeeperShop_SEASON";
  static constexpr const char* SEASON_NEW_KEY = "HouseKeeperShop_SEASON_New";
  static constexpr const char* SEASON_NEW_TIP_KEY = "HouseKeeperShop_SEASON_New_Tip";
  static constexpr std::int32_t DefaultDiscountNum = 5;

  static void Register(const std::string& url);
  void ConstructFromResource() override;
  const char* TypeName() const override { return "HouseKeeperShopItem"; }
  std::string BindClassName() const override { return "HouseKeeperShopItem"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnInit() override;
  std::shared_ptr<IHousekeeperData> GetHKData() override;

  // Free refreshes left today, and paid ones still allowed (MaxRefresh with its addition, less
  // those used), both at least 0.
  static std::int32_t FreeRefreshesLeft(core::GameAgentBase& agent, const config::Shop& shop);
  static std::int32_t PaidRefreshesLeft(core::GameAgentBase& agent, const config::Shop& shop);
  void InitState();
  void RefreshShopTimes();
  void SetRefreshText();
  void RefreshUnlockState();
  // The price of `times` paid refreshes after those used today (the last pair of RefreshCost
  // prices every further one); sets _itemId. 0 without a shop or for fewer than one.
  std::int64_t GetCost(const config::Shop* shop, std::int32_t times);
  void SaveData();
  void SaveCustomSelectCallback(std::vector<std::int32_t>& items);

  void OnChangeDiscount();
  void OnClickSelect();
  void OnClickCustomSelect();
  void OnClickRefresh();
  void OnClickOpenCustomShop();
  void OnChangeSlider();
  void OnAddSlider();
  void OnMinusSlider();

  bool IsOn(const char* key, bool fallback) const;

  platform::Controller* _new = nullptr;
  platform::GComboBox* _discount = nullptr;
  platform::GTextField* _discountTex = nullptr;
  platform::GButton* _customSelectBtn = nullptr;
  platform::GButton* _refreshBtn = nullptr;
  platform::GButton* _openCustomBtn = nullptr;
  platform::GComponent* _slider = nullptr;
  platform::GSlider* _bar = nullptr;
  platform::GButton* _addBtn = nullptr;
  platform::GButton* _minusBtn = nullptr;
  platform::GTextField* _refreshCountTex = nullptr;
  platform::GTextField* _payCountTex = nullptr;
  platform::GTextField* _monthCardTip = nullptr;

  std::int32_t _freeTimes = 0;
  std::int32_t _refreshTimes = 0;
  std::int32_t _maxTimes = 0;
  std::int32_t _totalRefreshTimes = 0;
  std::int32_t _discountNum = DefaultDiscountNum;
  std::int32_t _itemId = 0;
  std::shared_ptr<std::vector<std::int32_t>> _selectItemIds = std::make_shared<std::vector<std::int32_t>>();
  bool _isUnlockMonthCard98 = false;
  std::shared_ptr<ShopHKData> _shopHKData;
  std::map<std::string, std::string> settings;

 private:
  platform::Task<> OpenCustomShop();
};

}  // namespace home
