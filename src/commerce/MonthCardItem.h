// The month-card cell: the card's name, description, daily reward and privileges, and
// its state: not held (the buy button with the goods' price), held with today's reward
// waiting (the claim button) or claimed. Screens that sell one card fill it with the card
// and goods ids; it redraws on every Assign.
//
//   auto cell = ui::UIObjectWrap<platform::GComponent>::Create<commerce::MonthCardItem>(widget);
//   cell->Assign(5, "506");      // the battle card, sold as goods "506"
//   commerce::MonthCardItem::Fill(*widget, 5, "506");   // the same for a widget of another screen
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "item/ItemWrapInfo.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIObjectWrap.h"

namespace config {
class MonthCard;
class MonthCardAddition;
}  // namespace config
namespace widget {
class CommonCashBuyBtn;
}

namespace commerce {

class MonthCardItem : public ui::UIObjectWrap<platform::GComponent> {
 public:
  // `_state` pages.
  static constexpr int kNotHeld = 0;
  static constexpr int kCanGet = 1;
  static constexpr int kGot = 2;

  std::string BindClassName() const override { return "MonthCardItem"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  // Stores the card, its MonthCard row and the goods, then redraws; the card's MonthCardAddition
  // rows are looked up when a line is drawn, so a reload of that table is read afresh.
  void Assign(std::int32_t id, const std::string& goodId);
  // A cell made for a widget that no screen of this library owns: the widget's buttons and
  // lists keep the cell alive for as long as the widget lives.
  static std::shared_ptr<MonthCardItem> Fill(platform::GComponent& widget, std::int32_t id, const std::string& goodId);
  void Refresh();
  // Buys the card's goods through the cash purchase.
  void ClickBuy();
  // Claims today's reward of a held card.
  void ClickGet();

  std::int32_t _id = 0;
  std::string _goodId;
  const config::MonthCard* _card = nullptr;
  std::vector<item::ItemWrapInfo> _awards;

  platform::Controller* _state = nullptr;
  platform::GTextField* _name = nullptr;
  platform::GTextField* _desc = nullptr;
  platform::GList* _awardList = nullptr;
  platform::GList* _additionList = nullptr;
  std::shared_ptr<widget::CommonCashBuyBtn> _buyBtn;
  platform::GButton* _getBtn = nullptr;

 private:
  void RenderAward(int index, platform::GObject* item);
  void RenderAddition(int index, platform::GObject* item);
};

}  // namespace commerce
