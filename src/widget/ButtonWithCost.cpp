/*
 * Fills two kinds of cost button. ButtonWithCost keeps no cost of its own: its owner pushes icons,
 * amounts and looks into the bound controls, and decides itself whether the player has enough.
 * CommonCostBtn stores one item id and amount, compares them with what the player owns, and
 * redraws from Update when the player's data is dirty.
 */
#include "widget/ButtonWithCost.h"

#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "data/params/Commerce2.h"
#include "item/ItemData.h"
#include "item/ItemHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "player/MoneyData.h"
#include "player/UITextHelper.h"

namespace widget {

namespace detail_ButtonWithCost {
// Selects the page only when the controller has it.
void ShowIcon(platform::GLoader* loader, std::int32_t itemId) {
  // An id without an icon clears the loader, whereas CommonCostBtn::Show keeps the previous
  // picture.
  if (loader) loader->SetUrl(item::ItemHelper::GetIcon(itemId).value_or(""));
}

void ShowCount(platform::GTextField* text, platform::Controller* look, std::int64_t count, bool notEnough) {
  if (text) text->SetText(core::CompositeFormat::Format(config::ClientParameterTable::FormatXNumber, count));
  // The page order is the reverse of CommonCostBtn's, where page 1 means not enough.
  platform::uitk::SelectPage(look, notEnough ? 0 : 1);
}
}  // namespace detail_ButtonWithCost

void ButtonWithCost::DescribeFields(ui::BindFieldList& f) {
  f.Controller("state", state);
  f.Controller("state2", state2);
  f.Controller("itemNum", itemNum);
  f.Controller("grey", grey);
  f.Control("icon", icon);
  f.Control("icon1", icon1);
  f.Control("icon2", icon2);
  f.Control("num", num);
  f.Control("num1", num1);
  f.Control("num2", num2);
}

void ButtonWithCost::InitComponent() {
  // From here on icon and num stand for the first slot on both layouts, so the setters need not
  // know which one is bound. They must therefore run after this step.
  if (icon1) icon = icon1;
  if (num1) num = num1;
}

// Clears the first slot only; the second slot and the controller pages stay as they are.
void ButtonWithCost::SetEmpty() {
  if (icon) icon->SetUrl("");
  if (num) num->SetText("");
}

void ButtonWithCost::SetCostIcon(std::int32_t itemId) { detail_ButtonWithCost::ShowIcon(icon, itemId); }
void ButtonWithCost::SetCostIcon2(std::int32_t itemId) { detail_ButtonWithCost::ShowIcon(icon2, itemId); }

void ButtonWithCost::SetCostValue(std::int64_t count, bool notEnough) {
  detail_ButtonWithCost::ShowCount(num, state, count, notEnough);
}

void ButtonWithCost::SetCostValue2(std::int64_t count, bool notEnough) {
  detail_ButtonWithCost::ShowCount(num2, state2, count, notEnough);
}

void ButtonWithCost::SetCostCount(int count) {
  switch (count) {
    case 2:
      platform::uitk::SelectPage(itemNum, 1);
      break;
    case 1:
      platform::uitk::SelectPage(itemNum, 0);
      break;
    case 0:
      platform::uitk::SelectPage(itemNum, 2);
      break;
    default:
      break;
  }
}

// The same page that SetCostCount(0) selects.
void ButtonWithCost::SetFree() { platform::uitk::SelectPage(itemNum, 2); }
void ButtonWithCost::SetGray(int val) { platform::uitk::SelectPage(grey, val); }

// ---- CommonCostBtn ----

void CommonCostBtn::DescribeFields(ui::BindFieldList& f) {
  f.Control("_icon", _icon);
  f.Control("_num", _num);
  f.Controller("_state", _state);
}

void CommonCostBtn::Assign(std::int32_t itemId, std::int64_t itemNum) {
  _itemId = itemId;
  _itemNum = itemNum;
  Show();
}

void CommonCostBtn::Update() {
  UIObjectWrap::Update();
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  // The dirty flags are read only at this moment, so Update has to run in the frames in which they
  // are set, or the change goes undrawn until a later one.
  if (agent->Get<player::MoneyData>().IsDirty() || agent->Get<item::ItemData>().IsDirty()) Show();
}

void CommonCostBtn::Show() {
  if (_icon) {
    // An id without a row leaves the icon as it was.
    if (auto url = item::ItemHelper::GetIcon(_itemId)) _icon->SetUrl(*url);
  }
  if (_num) _num->SetText(player::UITextHelper::GetMoney(_itemNum));
  core::GameAgent* agent = core::GameAgent::Default();
  const std::int64_t owned = agent ? item::ItemHelper::GetMoneyNum(*agent, _itemId) : 0;
  // Owning exactly the cost is enough: for a cost of 1200, 1200 owned gives page 0 and 1199 gives
  // page 1. Without an agent the owned amount is 0, so any positive cost shows as not enough.
  if (_state) _state->SetSelectedIndex(owned < _itemNum ? 1 : 0);
}

}  // namespace widget
