/*
 * Draws one month card and handles its two buttons. Assign looks up the card's row and calls
 * Refresh, which fills the texts, sets the two list counts and picks the state page; the lists
 * then call back RenderAward and RenderAddition line by line. ClickBuy starts a purchase and
 * ClickGet sends a claim; neither redraws, so a new state shows at the next Refresh. Controls the
 * widget lacks stay null, and each use checks for that.
 */
#include "commerce/MonthCardItem.h"

#include "commerce/MonthCardData.h"
#include "commerce/PayHelper.h"
#include "config/MonthCardAdditionTable.h"
#include "config/MonthCardTable.h"
#include "config/PayStore.h"
#include "config/PayStoreTable.h"
#include "core/GameAgentBase.h"
#include "item/ItemHelper.h"
#include "item/ItemUIHelper.h"
#include "item/ListTool.h"
#include "net/messages/pay.pb.h"
#include "widget/UnitConsumeAsset.h"

namespace commerce {

namespace detail_MonthCardItem {

core::GameAgentBase* Agent() { return core::GameAgentBase::Default(); }

// The card's MonthCardAddition rows as the table holds them now; empty when none.
std::vector<const config::MonthCardAddition*> Additions(std::int32_t cardId) {
  const config::MonthCardAdditionTable& table = config::MonthCardAdditionTable::Instance();
  // Id 0 is a cell not assigned yet. The returned pointers belong to the table, so callers use
  // them at once and do not store them.
  if (cardId == 0 || !table.IsLoaded()) return {};
  return table.Get(cardId);
}

}  // namespace detail_MonthCardItem

void MonthCardItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Control("_name", _name);
  f.Control("_desc", _desc);
  f.Control("_awardList", _awardList, "GList");
  f.Control("_additionList", _additionList, "GList");
  f.Wrap("_buyBtn", _buyBtn);
  f.Control("_getBtn", _getBtn);
}

// These handlers capture a bare this, which suits a cell whose owner keeps it as long as the
// widget; Fill replaces them with ones that hold the cell.
void MonthCardItem::InitComponent() {
  if (_buyBtn && _buyBtn->Content()) _buyBtn->Content()->OnClick().Add([this](platform::EventContext&) { ClickBuy(); });
  if (_getBtn) _getBtn->OnClick().Add([this](platform::EventContext&) { ClickGet(); });
  if (_awardList) _awardList->SetItemRenderer([this](int i, platform::GObject* item) { RenderAward(i, item); });
  if (_additionList) _additionList->SetItemRenderer([this](int i, platform::GObject* item) { RenderAddition(i, item); });
}

void MonthCardItem::Assign(std::int32_t id, const std::string& goodId) {
  _id = id;
  _goodId = goodId;
  // Null for an id without a row; Refresh then blanks the texts and shows no awards.
  _card = config::MonthCardTable::Instance().Get(id);
  Refresh();
}

std::shared_ptr<MonthCardItem> MonthCardItem::Fill(platform::GComponent& widget, std::int32_t id, const std::string& goodId) {
  auto cell = ui::UIObjectWrap<platform::GComponent>::Create<MonthCardItem>(&widget);
  if (cell->_buyBtn && cell->_buyBtn->Content()) {
    // Clearing first leaves one handler per button. Without it a refilled widget would keep its
    // old handlers, and one click would buy more than once.
    cell->_buyBtn->Content()->OnClick().Clear();
    cell->_buyBtn->Content()->OnClick().Add([cell](platform::EventContext&) { cell->ClickBuy(); });
  }
  if (cell->_getBtn) {
    cell->_getBtn->OnClick().Clear();
    cell->_getBtn->OnClick().Add([cell](platform::EventContext&) { cell->ClickGet(); });
  }
  if (cell->_awardList) cell->_awardList->SetItemRenderer([cell](int i, platform::GObject* item) { cell->RenderAward(i, item); });
  if (cell->_additionList)
    cell->_additionList->SetItemRenderer([cell](int i, platform::GObject* item) { cell->RenderAddition(i, item); });
  // Last, so that the counts set by Refresh are drawn by the renderers just installed.
  cell->Assign(id, goodId);
  return cell;
}

void MonthCardItem::Refresh() {
  // Filled before SetNumItems below, because RenderAward reads _awards by index.
  _awards = _card ? item::ListTool::GetItemList(_card->Award) : std::vector<item::ItemWrapInfo>{};
  if (_name) _name->SetText(_card ? _card->Name : std::string());
  if (_desc) _desc->SetText(_card ? _card->Desc : std::string());
  if (_awardList) _awardList->SetNumItems(static_cast<int>(_awards.size()));
  if (_additionList) _additionList->SetNumItems(static_cast<int>(detail_MonthCardItem::Additions(_id).size()));
  const config::PayStore* store = _goodId.empty() ? nullptr : config::PayStoreTable::Instance().Get(_goodId);
  if (_buyBtn && store) _buyBtn->Show(store->Price);
  core::GameAgentBase* agent = detail_MonthCardItem::Agent();
  int page = kNotHeld;
  // IsGet is asked only for an active card: a lapsed card whose reward was claimed still shows
  // kNotHeld, not kGot.
  if (agent && MonthCardHelper::InActive(*agent, _id)) page = MonthCardHelper::IsGet(*agent, _id) ? kGot : kCanGet;
  // A widget with only two pages keeps its current page for kGot (2) instead of getting an index
  // out of range.
  if (_state && page < _state->PageCount()) _state->SetSelectedIndex(page);
  if (_getBtn) _getBtn->SetGrayed(page != kCanGet);
}

void MonthCardItem::ClickBuy() {
  if (_goodId.empty()) return;
  if (core::GameAgentBase* agent = detail_MonthCardItem::Agent())
    PayHelper::MakePay(*agent, _goodId, pbproto::PayType::PayDefault, "");
}

void MonthCardItem::ClickGet() {
  core::GameAgentBase* agent = detail_MonthCardItem::Agent();
  if (!agent || _id == 0) return;
  // Only a held card with today's reward waiting is claimed; anything else would be refused.
  if (!MonthCardHelper::InActive(*agent, _id) || MonthCardHelper::IsGet(*agent, _id)) return;
  MonthCardHelper::ReqMonthCard(*agent, _id);
}

void MonthCardItem::RenderAward(int index, platform::GObject* item) {
  if (index < 0 || !item || static_cast<std::size_t>(index) >= _awards.size()) return;
  const item::ItemWrapInfo& info = _awards[static_cast<std::size_t>(index)];
  // The line may be a component with a child named "item" or the loader itself; another type gives
  // null and is skipped.
  auto* component = dynamic_cast<platform::GComponent*>(item);
  auto* loader = dynamic_cast<platform::GLoader*>(component ? component->GetChild("item") : item);
  if (loader) item::ItemUIHelper::SetGLoaderInfo(loader, info, true, true);
}

void MonthCardItem::RenderAddition(int index, platform::GObject* item) {
  // A line a reload took away since the list was counted is left as it is.
  const std::vector<const config::MonthCardAddition*> additions = detail_MonthCardItem::Additions(_id);
  if (index < 0 || !item || static_cast<std::size_t>(index) >= additions.size() || !additions[static_cast<std::size_t>(index)])
    return;
  auto* component = dynamic_cast<platform::GComponent*>(item);
  auto* text = dynamic_cast<platform::GTextField*>(component ? component->GetChild("desc") : item);
  if (text) text->SetText(additions[static_cast<std::size_t>(index)]->Desc);
}

}  // namespace commerce
