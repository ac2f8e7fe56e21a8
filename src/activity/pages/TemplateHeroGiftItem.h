// One star level of a hero-star gift season: the free gift, claimable once the featured hero
// reaches the level (the current season's Value2), and the paid gift, sold a limited number of
// times from that level on; both go through the cash purchase of their goods (the gift row's ID
// as GoodsID), and the counts come only from the pay pushes.
//
//   auto cell = ui::UIObjectWrap<platform::GComponent>::Create<activity::TemplateHeroGiftItem>(component);
//   cell->Assign(groupRows);   // the rows of one Group, in any order
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/ActivityHeroGift.h"
#include "item/ItemWrapInfo.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIObjectWrap.h"

namespace config {
class PayStore;
}  // namespace config
namespace platform {
class GList;
class GTextField;
}  // namespace platform
namespace widget {
class CommonCashBuyBtn;
}  // namespace widget
namespace commerce {
class BpProgress;
class BpUnitItem;
}  // namespace commerce

namespace activity {

class TemplateHeroGiftItem : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TemplateHeroGiftItem"; }
  void InitComponent() override;
  // Shows again in a frame in which the pay counts changed.
  void Update() override;

  void Assign(std::vector<config::ActivityHeroGift> rows);
  void Show();
  // The claim and buy of one gift's goods.
  static void ClickGetPayStore(const config::PayStore& store);
  // The goods of a gift row; null without a PayStore row.
  static const config::PayStore* StoreOf(const config::ActivityHeroGift& row);
  // Times the goods were bought or claimed; 0 without goods.
  static std::int32_t CountOf(const config::PayStore* store);
  void ClickBuy();

  platform::Controller* _state = nullptr;
  platform::Controller* _buy = nullptr;
  std::shared_ptr<commerce::BpUnitItem> _item1;
  platform::GList* _giftlist = nullptr;
  platform::GList* _giftlist2 = nullptr;
  platform::GTextField* _limit = nullptr;
  std::shared_ptr<widget::CommonCashBuyBtn> _buyBtn;
  std::shared_ptr<commerce::BpProgress> _pro1;
  std::shared_ptr<commerce::BpProgress> _pro2;
  std::shared_ptr<commerce::BpProgress> _pro3;
  std::vector<commerce::BpProgress*> _pros;
  bool isFinish = false;
  // Copies of the group's rows: a table reload under the open page leaves them whole.
  std::vector<config::ActivityHeroGift> _activityHeroGift;
  std::vector<item::ItemWrapInfo> itemWraps;

 private:
  void Init();
  void ShowProList();
  void ShowPro2();
  void ShowItem();
  void ShowList2();
  void ShowGiftList();
  void OnRenderItem(int index, platform::GObject* item);
  void OnRenderItem2(int index, platform::GObject* item);
  // The free gift's look: 0 below the level, 1 claimable, 2 taken.
  int FreeState() const;
};

}  // namespace activity
