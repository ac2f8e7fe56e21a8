/*
 * Draws currency cells and keeps their amounts current. The bar's Update checks the dirty flags of
 * the money and item data and, on a change, sets the list's item count again, which sends each id
 * through OnRenderMoneyList to its cell. The cell writes the amount and compares the owned number
 * with the last one it saw to decide on the gain animation. Taps on the bar or on a stand-alone
 * cell end in the same OpenSource.
 */
#include "widget/MoneyResWidget.h"

#include <algorithm>
#include <any>

#include "core/GameAgent.h"
#include "data/params/Widget.h"
#include "item/ItemData.h"
#include "item/ItemHelper.h"
#include "item/SystemJumpHelper.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/MoneyData.h"
#include "player/UITextHelper.h"
#include "widget/GTweenerTool.h"

namespace widget {

namespace detail_MoneyResWidget {
// Without a default agent the owned amount reads as 0.
std::int64_t Owned(std::int32_t id) {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? item::ItemHelper::GetMoneyNum(*agent, id) : 0;
}

bool NodesChanged() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return false;
  return agent->Get<player::MoneyData>().IsDirty() || agent->Get<item::ItemData>().IsDirty();
}

void OpenSource(std::int32_t itemId) {
  core::GameAgent* agent = core::GameAgent::Default();
  // Id 0 stands for no item, so taps on empty or foreign cells end here.
  if (itemId < 1 || !agent) return;
  item::SystemJumpHelper::OpenItemSourceDialog(*agent, itemId, 0).Forget();
}
}  // namespace detail_MoneyResWidget

// ---- MoneyResItem ----

void MoneyResItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<MoneyResItem>(); });
}

void MoneyResItem::ConstructFromResource() {
  icon = dynamic_cast<platform::GLoader*>(GetChild("icon"));
  num = dynamic_cast<platform::GTextField*>(GetChild("num"));
  _numAdd = dynamic_cast<platform::GTextField*>(GetChild("numAdd"));
  _addPlay = GetTransition("addPlay");
}

void MoneyResItem::SetIcon(std::int32_t itemId) {
  _itemId = itemId;
  if (icon) icon->SetUrl(item::ItemHelper::GetIcon(itemId).value_or(""));
}

void MoneyResItem::SetData(std::int32_t itemId) {
  SetIcon(itemId);
  if (num) num->SetText(player::UITextHelper::GetMoney(detail_MoneyResWidget::Owned(itemId)));
  RefreshAddPlay();
}

// The text shows the given amount, but the gain check still uses the owned one.
void MoneyResItem::SetData(std::int32_t itemId, std::int64_t amount) {
  SetIcon(itemId);
  if (num) num->SetText(player::UITextHelper::GetMoney(amount));
  RefreshAddPlay();
}

void MoneyResItem::SetPercentData(std::int32_t itemId, std::int64_t max) {
  SetIcon(itemId);
  if (num)
    num->SetText(player::UITextHelper::GetStr("MaxNum", player::UITextHelper::GetMoney(detail_MoneyResWidget::Owned(itemId)),
                                              player::UITextHelper::GetMoney(max)));
  RefreshAddPlay();
}

// Compares the owned number with _cacheNum, where -1 means nothing seen yet. The first look only
// stores 50; a rise to 550 shows "+500" and plays; a fall to 20 is stored silently, so a later
// gain counts from 20. Ids outside ItemShowAdd leave the cache untouched.
void MoneyResItem::RefreshAddPlay() {
  const std::int64_t owned = detail_MoneyResWidget::Owned(_itemId);
  const auto& shown = config::ClientParameterTable::ItemShowAdd;
  if (owned == _cacheNum || std::find(shown.begin(), shown.end(), _itemId) == shown.end()) return;
  if (_cacheNum >= 0 && _cacheNum < owned) {
    if (_numAdd) _numAdd->SetText("+" + player::UITextHelper::GetMoney(owned - _cacheNum));
    if (_addPlay) _addPlay->Play();
  }
  _cacheNum = owned;
}

// Redraws the number only; the gain animation runs from the SetData and SetPercentData calls.
void MoneyResItem::Update() {
  if (_itemId < 1 || !detail_MoneyResWidget::NodesChanged()) return;
  if (num) num->SetText(player::UITextHelper::GetMoney(detail_MoneyResWidget::Owned(_itemId)));
}

void MoneyResItem::SetClick() {
  OnClick().Add([this](platform::EventContext&) { OnClickMoney(); });
}

void MoneyResItem::OnClickMoney() { detail_MoneyResWidget::OpenSource(_itemId); }

// ---- MoneyResWidget ----

void MoneyResWidget::InitComponent() {
  if (!_list) return;
  // Keeps the list's original width, so SetWidthCoef scales from it each time: 0.5 applied twice
  // to 450 gives 225 both times.
  _width = _list->Width();
  _list->SetItemRenderer([this](int index, platform::GObject* item) { OnRenderMoneyList(index, item); });
  _list->OnClickItem().Add([this](platform::EventContext& ctx) {
    // The click event carries the item's index as an int; other data is ignored.
    const auto* index = std::any_cast<int>(&ctx.data);
    if (!index || !_list) return;
    auto* cell = dynamic_cast<MoneyResItem*>(_list->GetItemAt(*index));
    OnClickMoneyList(cell ? cell->ItemId() : 0);
  });
}

void MoneyResWidget::Update() {
  UIObjectWrap::Update();
  Refresh(false);
}

void MoneyResWidget::Refresh(bool force) {
  // Without force, a new show list or maximum stays undrawn until the player's data changes.
  if (!force && !detail_MoneyResWidget::NodesChanged()) return;
  if (!_list) return;
  _list->SetNumItems(static_cast<int>(_showList.size()));
}

bool MoneyResWidget::HasMoneyID(std::int32_t moneyID) const {
  return std::find(_showList.begin(), _showList.end(), moneyID) != _showList.end();
}

void MoneyResWidget::SetWidthCoef(float coef) {
  if (_list) _list->SetSize(_width * coef, _list->Height());
}

// Finds the cell by the id's position in the show list, so the list must have been drawn. For an
// icon of 40 by 40, the local point (20, 20) is turned into a global one.
platform::Vector2 MoneyResWidget::GetIconGlobalPos(std::int32_t moneyID) const {
  if (!_list) return {0, 0};
  for (std::size_t i = 0; i < _showList.size(); ++i) {
    if (_showList[i] != moneyID) continue;
    auto* cell = dynamic_cast<MoneyResItem*>(_list->GetItemAt(static_cast<int>(i)));
    if (cell && cell->icon)
      return GTweenerTool::LocalToGlobal(cell->icon, {cell->icon->Width() * 0.5f, cell->icon->Height() * 0.5f});
  }
  return {0, 0};
}

void MoneyResWidget::OnRenderMoneyList(int index, platform::GObject* item) {
  auto* cell = dynamic_cast<MoneyResItem*>(item);
  if (!cell) return;
  if (index < 0 || index >= static_cast<int>(_showList.size())) {
    // An index beyond the show list gets id 0, which also makes a tap on that cell do nothing.
    cell->SetData(0);
    return;
  }
  const std::int32_t id = _showList[static_cast<std::size_t>(index)];
  // An id given a maximum through SetMax shows owned and maximum together; the others show the
  // owned amount alone.
  if (auto it = _maxList.find(id); it != _maxList.end())
    cell->SetPercentData(id, it->second);
  else
    cell->SetData(id);
}

void MoneyResWidget::OnClickMoneyList(std::int32_t itemId) { detail_MoneyResWidget::OpenSource(itemId); }

}  // namespace widget
