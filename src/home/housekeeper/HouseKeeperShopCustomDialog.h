// The goods chooser of the housekeeper shop mission: the goods the daily shop can offer in the
// current chapter and season, one discount level at a time, each with a tick; the chosen
// ShopItem ids go back to the shop card when the dialog closes. Nothing is sent from here.
//
//   auto dialog = co_await ui::UIHelper::OpenDialog<home::HouseKeeperShopCustomDialog>("HouseKeeperShopCustomDialog");
//   dialog->Assign([](std::vector<std::int32_t>& ids) { Save(ids); }, chosen, season, showNew);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/ShopItem.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
class GComboBox;
}  // namespace platform

namespace home {

// One good of the chooser.
class HouseKeeperShopChooseItem : public platform::GComponent, public ui::IBindable {
 public:
  static void Register(const std::string& url);
  void ConstructFromResource() override;
  const char* TypeName() const override { return "HouseKeeperShopChooseItem"; }
  std::string BindClassName() const override { return "HouseKeeperShopChooseItem"; }
  void DescribeFields(ui::BindFieldList& f) override;

  void Assign(const config::ShopItem* info, bool isSelect, std::int32_t discount, bool isNew,
              std::function<void(std::int32_t)> add, std::function<void(std::int32_t)> remove);
  void OnClickSelect();

  platform::Controller* _discountState = nullptr;
  platform::Controller* _new = nullptr;
  platform::GButton* _selectBtn = nullptr;
  platform::GComponent* _item = nullptr;
  platform::GTextField* _discount = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GLoader* _costIcon = nullptr;
  platform::GTextField* _costNum = nullptr;
  // The good's id; a tap looks its row up again, so a good a reload took away does nothing.
  std::int32_t itemId = 0;
  std::function<void(std::int32_t)> addCallback;
  std::function<void(std::int32_t)> removeCallback;
};

class HouseKeeperShopCustomDialog : public ui::UIDialog {
 public:
  static constexpr std::int32_t DefaultDiscountNum = 5;
  using SaveCallback = std::function<void(std::vector<std::int32_t>&)>;

  std::string BindClassName() const override { return "HouseKeeperShopCustomDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnClickMask() override { Close(); }
  void OnClose() override;

  // The chosen list is the card's own (edited in place); the card's season and new-mark flag.
  void Assign(SaveCallback saveCallback, std::shared_ptr<std::vector<std::int32_t>> items, std::int32_t seasonId,
              bool isShowNewTip);
  void Refresh();
  // The daily shop's id (Param[0] of the "CoinDaily" unlock row, 0 without it) and the good
  // groups its slots draw from (RandomId at even positions, without repeats).
  static std::int32_t DailyShopId();
  static std::vector<std::int32_t> DailyShopGroups(std::int32_t shopId);
  // The chapter range holds the chapter (a range of fewer than two entries holds none).
  static bool InRange(const std::vector<std::int32_t>& range, std::int32_t value);
  // The discount combo shared with the shop card: its entries from HouseKeeperShopDiscount (when
  // empty), its change handler, and its "title" text returned; the shown level; the level of
  // the picked entry, none beyond the list.
  static platform::GTextField* SetupDiscount(platform::GComboBox* combo, std::function<void()> onChange);
  static void ShowDiscount(platform::GComboBox* combo, platform::GTextField* title, std::int32_t discount);
  static std::optional<std::int32_t> PickedDiscount(const platform::GComboBox* combo);
  void RefreshDiscountInfo();
  void RefreshList();
  void OnChangeDiscount();
  void AddItem(std::int32_t id);
  void RemoveItem(std::int32_t id);
  void RenderItem(int index, platform::GObject* row);
  // The goods table's row of that id as the table holds it now; none when gone.
  static const config::ShopItem* ShopItemRow(std::int32_t id);

  platform::GList* _list = nullptr;
  platform::GComboBox* _discount = nullptr;
  platform::GTextField* _discountTex = nullptr;
  platform::GButton* _backBtn = nullptr;
  std::int32_t discountNum = DefaultDiscountNum;
  std::shared_ptr<std::vector<std::int32_t>> selectItemIds = std::make_shared<std::vector<std::int32_t>>();
  SaveCallback saveCallback;
  // The ids of the goods listed at the shown discount, made on each refresh; the list looks each
  // good's row up when it draws it, so a reload of the goods table is read afresh.
  std::vector<std::int32_t> shopItems;
  std::int32_t _curSeasonId = -1;
  bool _isShowNewTip = false;
};

}  // namespace home
