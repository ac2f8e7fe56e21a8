// A reward cell for lists of rewards: an item cell with a received look, whose tap shows the
// item's detail tip with the count the player owned when the cell was assigned. Reward rows of
// other screens (mail attachments, world-map reports) build it from their package item.
//
//   item::UnitRewardItem::Register(item::UnitRewardItem::kUrl);
//   cell->Assign(item::ItemWrapInfo(1001, 5));
//   cell->SetGet(claimed);
//   item::UnitRewardItem::Fill(listCell, 1001, 5, claimed);   // any list cell; others stay as built
#pragma once

#include <cstdint>
#include <string>

#include "item/ItemWrapInfo.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"

namespace platform {
class Controller;
}

namespace item {

class UnitRewardItem : public platform::GComponent, public ui::IBindable {
 public:
  using GComponent::GComponent;
  static constexpr const char* kUrl = "ui://Common/Unit_RewardItem";
  static void Register(const std::string& url);

  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "UnitRewardItem"; }

  // Shows the item and replaces every tap handler of the cell with the item's tip.
  void Assign(const ItemWrapInfo& info);
  // Fills a reward row's cell: the item, its count and the received look. A cell built as
  // something else (a package without the reward cell) stays as built.
  static void Fill(platform::GObject* cell, std::int32_t itemId, std::int64_t num, bool got);
  // Page 1 of `state`: received.
  void SetGet(bool isGet);
  void HasNum(bool hasNum);

  platform::GObject* _item = nullptr;
  platform::Controller* _state = nullptr;
};

}  // namespace item
