/*
 * Draws a flat list of (id, amount) pairs through the item renderer of the bound list.
 * InitComponent installs the renderer, Assign stores the pairs and sets the cell count, and the
 * list calls back into RenderCost, which reads its pair from the stored copy.
 */
#include "widget/CommonCostList.h"

#include "core/GameAgent.h"
#include "item/BuyHelper.h"
#include "item/ItemHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "player/UITextHelper.h"

namespace widget {

namespace detail_CommonCostList {

// A button cell takes its own icon and title; any other component its children "icon"
// (a loader) and "title" (a text).
void SetIconAndTitle(platform::GObject& cell, const std::string& icon, const std::string& title) {
  if (auto* button = dynamic_cast<platform::GButton*>(&cell)) {
    button->SetIcon(icon);
    button->SetTitle(title);
  }
  // A button does not stop above: if it is also a component, its matching children are set too.
  platform::GComponent* com = cell.AsCom();
  if (!com) return;
  if (auto* loader = dynamic_cast<platform::GLoader*>(com->GetChild("icon"))) loader->SetUrl(icon);
  if (auto* text = dynamic_cast<platform::GTextField*>(com->GetChild("title"))) text->SetText(title);
}

}  // namespace detail_CommonCostList

void CommonCostList::InitComponent() {
  if (Content()) Content()->SetItemRenderer([this](int index, platform::GObject* cell) { RenderCost(index, cell); });
}

void CommonCostList::Assign(const std::vector<std::int32_t>* costs) {
  // Stored before the count is set, because the renderer reads this copy.
  _levelUpCost = costs ? *costs : std::vector<std::int32_t>{};
  // Integer division drops an odd tail: five values make two cells.
  if (Content()) Content()->SetNumItems(static_cast<int>(_levelUpCost.size() / 2));
}

void CommonCostList::RenderCost(int index, platform::GObject* cell) {
  if (index < 0 || !cell) return;
  const std::size_t at = static_cast<std::size_t>(index) * 2;
  // Both values of the pair must exist: index 1 needs positions 2 and 3.
  if (at + 1 >= _levelUpCost.size()) return;
  const std::int32_t id = _levelUpCost[at];
  const std::int32_t need = _levelUpCost[at + 1];
  detail_CommonCostList::SetIconAndTitle(*cell, item::ItemHelper::GetIcon(id).value_or(""),
                                         player::UITextHelper::GetMoney(static_cast<std::int64_t>(need)));
  platform::GComponent* com = cell->AsCom();
  platform::Controller* state = com ? com->GetController("state") : nullptr;
  if (!state) return;
  core::GameAgent* agent = core::GameAgent::Default();
  // Without an agent the player counts as owning nothing, so any positive cost shows page 1.
  const std::int64_t owned = agent ? item::BuyHelper::GetMoneyNum(*agent, id) : 0;
  const int page = owned < need ? 1 : 0;
  if (page < state->PageCount()) state->SetSelectedIndex(page);
}

}  // namespace widget
