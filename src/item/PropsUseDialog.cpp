/*
 * Lets the player cover a shortage of one resource with bag items that convert into it. Assign
 * reads the owned amount, collects the usable items, computes a combination for the missing amount
 * and fills the list, whose first entry offers the combination and whose later entries offer
 * single items. Clicks on an entry send a use request, open the popup with the combination's
 * parts, or ask for confirmation before sending it. When money or item data turns dirty, OnUpdate
 * runs Assign again, so the lists and the combination follow the new stock.
 */
#include "item/PropsUseDialog.h"

#include <algorithm>

#include "config/ItemTable.h"
#include "config/ResourceItemTable.h"
#include "config/SystemTipID.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "data/BinaryBundle.h"
#include "data/TableManager.h"
#include "item/BuyHelper.h"
#include "item/ItemData.h"
#include "item/ItemHelper.h"
#include "item/UnitItem.h"
#include "net/messages/item.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/MoneyData.h"
#include "player/UITextHelper.h"
#include "ui/ListRows.h"
#include "ui/UIHelper.h"

namespace item {

namespace detail_PropsUseDialog {

// An unloaded table and an unknown id both give null, so callers need just one test.
const config::Item* Row(std::int32_t id) {
  const auto& items = config::ItemTable::Instance();
  return items.IsLoaded() ? items.Get(id) : nullptr;
}

// Used for the resource and for bag items alike; without an agent the amount reads as 0.
std::int64_t Owned(std::int32_t id) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? BuyHelper::GetMoneyNum(*agent, id) : 0;
}

std::string Money(std::int64_t value) { return player::UITextHelper::GetMoney(value); }

// The item cell shows (id, count) when the component is one.
void ShowCell(platform::GComponent* component, std::int32_t id, std::int64_t count) {
  // The cast gives null for a null component or one of another class, and then nothing is shown.
  if (auto* cell = dynamic_cast<UnitItem*>(component)) cell->SetInfo(id, count);
}

// Finds the wrapper that belongs to a list cell, binding a new one when the stored one is not
// bound to it. The map keeps the wrapper alive after the call, so the returned reference stays
// usable while its entry remains.
template <class Wrap>
Wrap& WrapOf(std::map<platform::GObject*, std::shared_ptr<Wrap>>& rows, platform::GObject* cell) {
  std::shared_ptr<Wrap>& w = rows[cell];
  if (!ui::ListRows::BoundTo(w, cell)) w = ui::ListRows::Bound<Wrap>(cell);
  return *w;
}

// Names one stack by its uid for a use request. Without a stack the uid is left empty, which
// ClickUse avoids by checking first.
pbproto::ItemReqInfo FirstStack(core::GameAgentBase& agent, std::int32_t itemId, std::int64_t num) {
  pbproto::ItemReqInfo info;
  const pbproto::ItemInfo* stack = ItemHelper::GetInfo(agent, itemId);
  info.ItemUid = stack ? stack->ItemUid : std::string();
  info.Num = num;
  return info;
}

}  // namespace detail_PropsUseDialog

// ---- PropUseItem ----

void PropUseItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_item", _item, "GComponent");
  f.Control("_name", _name, "GTextField");
  f.Control("_num", _num, "GTextField");
}

// Two different counts are shown: the cell carries what the player owns, the label carries num,
// the amount the combination uses.
void PropUseItem::Assign(std::int32_t itemID, std::int64_t num) {
  detail_PropsUseDialog::ShowCell(_item, itemID, detail_PropsUseDialog::Owned(itemID));
  const config::Item* row = detail_PropsUseDialog::Row(itemID);
  if (_name) _name->SetText(row ? row->Name : std::string());
  if (_num) _num->SetText(player::UITextHelper::GetStr("SkillBuildBoxTitle", detail_PropsUseDialog::Money(num)));
}

// ---- PropCombinationPopup ----

void PropCombinationPopup::DescribeFields(ui::BindFieldList& f) {
  f.Control("_num", _num, "GTextField");
  f.Control("_list", _list, "GList");
  f.Control("_icon", _icon, "GLoader");
}

// Makes the UI factory build this class for the component at url; the dialog binds its _popup
// field under this type.
void PropCombinationPopup::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<PropCombinationPopup>(); });
}

void PropCombinationPopup::ConstructFromResource() {
  // Binding comes first, since it is what fills _list for the lines below.
  ui::UIControlBinding::BindFields(this, this);
  if (!_list) return;
  _list->SetItemRenderer([this](int index, platform::GObject* cell) {
    // Guards the two lookups below; _ids and _counts are parallel, so one range test serves both.
    if (!cell || index < 0 || static_cast<std::size_t>(index) >= _ids.size()) return;
    detail_PropsUseDialog::WrapOf(rows_, cell)
        .Assign(_ids[static_cast<std::size_t>(index)], _counts[static_cast<std::size_t>(index)]);
  });
}

void PropCombinationPopup::Assign(std::int32_t resId, std::int64_t combinationValue, const ItemCombination& combination) {
  // The map is flattened into two vectors because the list asks for rows by index. They must be
  // complete before SetNumItems, as the renderer reads them.
  _ids.clear();
  _counts.clear();
  for (const auto& [id, count] : combination) {
    _ids.push_back(id);
    _counts.push_back(count);
  }
  if (_icon) _icon->SetUrl(ItemHelper::GetIcon(resId).value_or(std::string()));
  if (_num) _num->SetText(detail_PropsUseDialog::Money(combinationValue));
  if (_list) {
    ui::ListRows::SetNumItems(_list, rows_, static_cast<int>(_ids.size()));
    // Fits the list to its rows, so it has to follow the new row count.
    _list->ResizeToFit();
  }
}

// ---- PropUseListItem ----

void PropUseListItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_item", _item, "GComponent");
  f.Control("_name", _name, "GTextField");
  f.Control("_desc", _desc, "GTextField");
  f.Controller("_state", _state);
  f.Control("_useBtn", _useBtn, "GButton");
  f.Control("_oneKeyBtn", _oneKeyBtn, "GButton");
  f.Control("_peekBtn", _peekBtn, "GButton");
}

void PropUseListItem::InitComponent() {
  if (_useBtn) _useBtn->OnClick().Add([this](platform::EventContext&) { ClickUse(); });
  if (_peekBtn) _peekBtn->OnClick().Add([this](platform::EventContext&) { ClickPeek(); });
  if (_oneKeyBtn) _oneKeyBtn->OnClick().Add([this](platform::EventContext&) { ClickOneKey(); });
}

// Fills an entry in one of two forms. State 0 is the one-key entry, with the combination's value
// and the resource name; state 1 is a single bag item with its own name and description. The state
// also picks the controller page.
void PropUseListItem::Assign(std::int32_t resId, std::int32_t itemID, std::int64_t target, std::int32_t state,
                             std::int64_t combinationValue, const ItemCombination* combinations) {
  _resId = resId;
  _itemId = itemID;
  _target = target;
  _combinationValue = combinationValue;
  // Copied, so the caller's map need not outlive the call; a null pointer, as passed for single
  // items, becomes an empty map and makes ClickOneKey do nothing.
  _combinations = combinations ? *combinations : ItemCombination{};
  // A state without a page in the controller leaves the current page selected.
  if (_state && state >= 0 && state < _state->PageCount()) _state->SetSelectedIndex(state);
  detail_PropsUseDialog::ShowCell(_item, itemID, detail_PropsUseDialog::Owned(itemID));
  const config::Item* row = detail_PropsUseDialog::Row(itemID);
  if (!row) return;
  if (state == 1) {
    if (_name) _name->SetText(row->Name);
    if (_desc) _desc->SetText(row->Desc);
  } else if (state == 0) {
    if (_name)
      _name->SetText(player::UITextHelper::GetStr("OneKeyGet", detail_PropsUseDialog::Money(combinationValue), row->Name));
    if (_desc) _desc->SetText(player::UITextHelper::GetStr("PeekDetail"));
  }
}

void PropUseListItem::ClickUse() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  // The one-key entry shows the resource itself, which is no bag stack: a use of it would name no
  // item to the server.
  if (!ItemHelper::GetInfo(*agent, _itemId)) {
    core::Log::Warn("[PropsUseDialog] no stack of item " + std::to_string(_itemId) + " to use");
    return;
  }
  // Uses exactly one piece per click.
  pbproto::ItemUseRequest req;
  req.UseType = pbproto::ItemUseType::ItemUseOpen;
  req.infoList.push_back(detail_PropsUseDialog::FirstStack(*agent, _itemId, 1));
  agent->Get<ItemData>().SendItemUseRequest(req);
}

void PropUseListItem::ClickPeek() {
  // RenderEntry sets owner each time it fills the entry; before that a click does nothing.
  if (owner) owner->ShowPop();
}

// Asks before using the whole combination. The text depends on whether its value covers what is
// still missing: with target 500 and 200 owned, 300 are missing, so a value of 250 gets the text
// that also states the 300, while 300 or more gets the shorter one.
void PropUseListItem::ClickOneKey() {
  if (_combinations.empty()) return;
  const config::Item* row = detail_PropsUseDialog::Row(_resId);
  const std::string name = row ? row->Name : std::string();
  // The owned amount is read at click time, while the combination dates from the last Assign.
  const std::int64_t missing = _target - detail_PropsUseDialog::Owned(_resId);
  const std::string value = detail_PropsUseDialog::Money(_combinationValue);
  const std::string content =
      _combinationValue < missing
          ? player::UITextHelper::GetStr("OneKeyGetResTip", value, name, detail_PropsUseDialog::Money(missing), name)
          : player::UITextHelper::GetStr("OneKeyGetResGLTip", value, name);
  // A local copy goes into the callback, which may run after this entry has been refilled or
  // destroyed; capturing the member would capture this instead.
  ItemCombination combination = _combinations;
  ui::UIHelper::ShowMsgDialog(
      player::UITextHelper::GetStr(config::SystemTipID::CommonTip), content,
      [combination] { PropsUseDialog::SendCombination(combination); }, [] {}, 0)
      .Forget();
}

// ---- PropsUseDialog ----

platform::Task<bool> PropsUseDialog::WaitReady() {
  // Loads the conversion table on demand, but only once the binary data is there. The result is
  // true either way, so Assign must cope with a table that is still not loaded.
  if (!config::ResourceItemTable::Instance().IsLoaded() && data::BinaryBundle::Default().IsBinLoaded()) {
    co_await data::TableManager::Instance().LoadTable<config::ResourceItemTable>();
  }
  co_return true;
}

void PropsUseDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_name", _name, "GTextField");
  f.Control("_item", _item, "GComponent");
  f.Control("_bar", _bar, "GProgressBar");
  f.Control("_ownResLabel", _ownResLabel, "GTextField");
  f.Control("_targetResLabel", _targetResLabel, "GTextField");
  f.Control("_list", _list, "GList");
  f.Control("_popup", _popup, "PropCombinationPopup");
  f.Control("_backBtn", _backBtn, "GButton");
  UIDialog::DescribeFields(f);
}

void PropsUseDialog::InitComponent() {
  UIDialog::InitComponent();
  if (auto* cell = dynamic_cast<UnitItem*>(_item)) cell->SetClickDefault(true);
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  // The renderer reads _itemConverts and the combination, which Assign fills before it sets the
  // row count.
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* cell) { RenderEntry(index, cell); });
  // Hidden until ShowPop is called from an entry.
  if (_popup) _popup->SetVisible(false);
}

void PropsUseDialog::OnUpdate() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  // A resource id of 0 means Assign has not chosen a resource yet.
  if (!agent || _resId == 0) return;
  if (agent->Get<player::MoneyData>().IsDirty() || agent->Get<ItemData>().IsDirty()) Assign(_resId, _target);
}

void PropsUseDialog::Assign(std::int32_t resId, std::int64_t target) {
  _resId = resId;
  _target = target;
  const std::int64_t owned = detail_PropsUseDialog::Owned(resId);
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  // Reasons to close: the target is reached, there is no agent, or the resource cannot be had from
  // items.
  if (owned >= target || !agent || !ItemHelper::CanResFromItem(*agent, resId)) Close();
  const auto& resources = config::ResourceItemTable::Instance();
  const config::ResourceItem* resource = resources.IsLoaded() ? resources.Get(resId) : nullptr;
  if (!resource) core::Log::Warn("[PropsUseDialog] no ResourceItem row for " + std::to_string(resId));
  // Without a row there are no converts, and the list holds just the one-key entry.
  _itemConverts = resource ? GetItemConvert(resource->Items, resId) : std::vector<ItemConvert>{};
  const config::Item* row = detail_PropsUseDialog::Row(resId);
  if (_name) _name->SetText(row ? row->Name : std::string());
  detail_PropsUseDialog::ShowCell(_item, resId, 0);
  if (_bar) {
    _bar->SetMax(static_cast<double>(target));
    _bar->SetValue(static_cast<double>(owned));
  }
  if (_ownResLabel) _ownResLabel->SetText(detail_PropsUseDialog::Money(owned));
  if (_targetResLabel) _targetResLabel->SetText("/" + detail_PropsUseDialog::Money(target));
  // Needs the fresh converts and must precede the list update, because entry 0 displays this
  // combination and its value. The amount to cover is the gap: target 500 with 200 owned asks for
  // 300.
  _combinations = FindClosestCombinationAboveTarget(target - owned, _itemConverts, _combinationValue);
  if (_list) {
    // One row more than there are converts, for the one-key entry at index 0.
    ui::ListRows::SetNumItems(_list, rows_, static_cast<int>(_itemConverts.size()) + 1);
    _list->RefreshVirtualList();
  }
}

void PropsUseDialog::RenderEntry(int index, platform::GObject* cell) {
  // An index equal to the size is valid here: with 3 converts the rows run from 0 to 3, and row 3
  // shows convert 2.
  if (!cell || index < 0 || static_cast<std::size_t>(index) > _itemConverts.size()) return;
  PropUseListItem& entry = detail_PropsUseDialog::WrapOf(rows_, cell);
  entry.owner = this;
  if (index == 0) {
    // The resource stands in for the item as well, so the cell shows the resource and its owned
    // amount.
    entry.Assign(_resId, _resId, _target, 0, _combinationValue, &_combinations);
  } else {
    entry.Assign(_resId, _itemConverts[static_cast<std::size_t>(index) - 1].id, _target, 1, 0, nullptr);
  }
}

void PropsUseDialog::ShowPop() {
  if (!_popup) return;
  _popup->SetVisible(true);
  _popup->Assign(_resId, _combinationValue, _combinations);
}

// Keeps the listed items that the player owns and that convert into resId. An item's Values must
// be the pair (resource id, amount per piece): with 3 owned and Values {resId, 50} the entry is
// {id, 3, 50}. The order of ids is kept, and the combination search depends on it.
std::vector<ItemConvert> PropsUseDialog::GetItemConvert(const std::vector<std::int32_t>& ids, std::int32_t resId) {
  std::vector<ItemConvert> out;
  for (std::int32_t id : ids) {
    const std::int64_t owned = detail_PropsUseDialog::Owned(id);
    const config::Item* row = detail_PropsUseDialog::Row(id);
    // Items not owned or without a row are passed over silently; only a row whose Values do not
    // fit is logged.
    if (owned <= 0 || !row) continue;
    if (row->Values.size() == 2 && row->Values[0] == resId) {
      out.push_back({id, owned, row->Values[1]});
    } else {
      core::Log::Info("Item Convert Error,Check Item Config Values");
    }
  }
  return out;
}

// Chooses how many of each item to use and returns their summed value through combinationValue. If
// the whole stock is worth no more than target, all of it is taken. Otherwise items are taken
// greedily from the back of the list, then one more piece fills a remaining gap. With 5 items of
// 10 and 3 of 100 in that order, target 135 takes one 100 and three 10s for 130, then a fourth 10
// for 140.
ItemCombination PropsUseDialog::FindClosestCombinationAboveTarget(std::int64_t target, const std::vector<ItemConvert>& converts,
                                                                  std::int64_t& combinationValue) {
  ItemCombination result;
  std::int64_t total = 0;
  for (const ItemConvert& c : converts) total += c.num * c.unit;
  if (target < total) {
    std::int64_t sum = 0;
    for (auto it = converts.rbegin(); it != converts.rend(); ++it) {
      // Rounds down so the sum never passes a positive target, and caps at the stock. A unit of 0
      // yields 0 instead of a division by zero.
      const std::int64_t k = std::min(it->unit != 0 ? (target - sum) / it->unit : 0, it->num);
      // A target of 0 or less gives no positive k, so the result is empty with value 0.
      if (k > 0) {
        result[it->id] += k;
        sum += k * it->unit;
      }
    }
    if (sum < target) {
      // Searches from the front, opposite to the greedy pass, and adds a single piece of the first
      // item with stock left. For a positive unit that is enough: the division left less than one
      // unit uncovered for an item not used up.
      for (const ItemConvert& c : converts) {
        auto found = result.find(c.id);
        const std::int64_t taken = found == result.end() ? 0 : found->second;
        if (c.num > taken) {
          result[c.id] = taken + 1;
          sum += c.unit;
          break;
        }
      }
    }
    combinationValue = sum;
    return result;
  }
  for (const ItemConvert& c : converts) {
    // Adding rather than assigning keeps the counts right if an id appears twice in the list.
    if (c.num > 0) result[c.id] += c.num;
  }
  combinationValue = total;
  return result;
}

// Sends the whole combination as one request with an entry per item id. It works from its argument
// and the default agent alone, so the confirmation callback can call it without a dialog object.
void PropsUseDialog::SendCombination(const ItemCombination& combination) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  pbproto::ItemUseRequest req;
  req.UseType = pbproto::ItemUseType::ItemUseOpen;
  for (const auto& [id, count] : combination) req.infoList.push_back(detail_PropsUseDialog::FirstStack(*agent, id, count));
  agent->Get<ItemData>().SendItemUseRequest(req);
}

}  // namespace item
