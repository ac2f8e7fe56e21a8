/*
 * Fills the choice and result dialogs and holds back a compose result until the local part data
 * confirms it. In the choice dialog, Assign prepares the offered parts and the preselection,
 * RenderItem draws them and tracks taps, and OnConfirm hands the selection to the callback once.
 * The result dialog compares two table rows attribute by attribute, for a finished compose or a
 * preview. WaitAndOpen polls the part map until the consumed uids are gone or the time runs out,
 * and opens the result only in the first case.
 */
#include "camp/parts/PartComposeDialogs.h"

#include <algorithm>
#include <memory>

#include "camp/buildings/CampScreenControls.h"
#include "camp/buildings/SlgBPartData.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "config/Accessory.h"
#include "config/AccessoryTable.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Delay.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"

namespace camp {

namespace detail_PartComposeDialogs {

bool Holds(const std::vector<pbproto::AccessoryInfo>& list, const std::string& uid) {
  return std::any_of(list.begin(), list.end(), [&](const pbproto::AccessoryInfo& p) { return p.AccessoryUid == uid; });
}

// Returns the first value stored under the type, or 0 when there is none. That is why an attribute
// new at the next level reads 0>0.5.
double ValueOf(const config::Accessory::AttrPairs& pairs, double type) {
  for (const auto& [id, value] : pairs) {
    if (id == type) return value;
  }
  return 0;
}

// One comparison row per attribute of the after row; the before row's value or 0.
void FillCompare(platform::GList* list, const config::Accessory::AttrPairs& before, const config::Accessory::AttrPairs& after,
                 int page) {
  if (!list) return;
  // The pairs are captured by value because the list keeps the renderer and may call it after this
  // function has returned.
  list->SetItemRenderer([before, after, page](int index, platform::GObject* cell) {
    auto* row = cell ? cell->AsCom() : nullptr;
    if (!row || index < 0 || static_cast<std::size_t>(index) >= after.size()) return;
    // The after row decides which lines appear and in what order. An attribute found only in the
    // before row gets no line.
    const auto& [type, next] = after[static_cast<std::size_t>(index)];
    const auto attr = static_cast<std::int32_t>(type);
    platform::uitk::SelectPage(row->GetController("type"), page);
    using player::UITextHelper;
    if (auto* t = dynamic_cast<platform::GTextField*>(row->GetChild("attr"))) t->SetText(UITextHelper::GetAttrName(attr, false));
    if (auto* t = dynamic_cast<platform::GTextField*>(row->GetChild("curProp"))) {
      t->SetText(UITextHelper::GetAttrValue(attr, core::FormatArg(ValueOf(before, type))));
    }
    if (auto* t = dynamic_cast<platform::GTextField*>(row->GetChild("nextProp"))) {
      t->SetText(UITextHelper::GetAttrValue(attr, core::FormatArg(next)));
    }
  });
  // The count comes after the renderer, because setting it makes the list draw its cells.
  list->SetNumItems(static_cast<int>(after.size()));
}

bool AllConsumed(const std::vector<std::string>& consumed) {
  core::GameAgentBase* agent = ScreenAgent();
  // Without an agent nothing can be confirmed, so the answer is false and the caller goes on
  // waiting until its deadline.
  if (!agent) return false;
  // The map is fetched anew on each call, so every poll sees the current data. An empty `consumed`
  // list counts as consumed at once.
  const auto& map = agent->Get<SlgBPartData>().AccessoryInfoMaps;
  return std::none_of(consumed.begin(), consumed.end(), [&](const std::string& uid) { return map.contains(uid); });
}

platform::Task<> WaitAndOpen(std::vector<std::string> consumed, std::function<void(PartInheritResultDialog&)> fill) {
  // Unscaled time keeps the limit at kWaitSeconds of real time, even when the game's time scale is
  // changed or set to 0.
  const double deadline = platform::Time::UnscaledTimeAsDouble() + PartComposeResult::kWaitSeconds;
  // A named condition: a temporary built inside the co_await would be destroyed twice (GCC 12).
  std::function<bool()> done = [&consumed, deadline] {
    // `consumed` is captured by reference, which holds because it lives in the coroutine frame for
    // the whole wait. It must not be moved away before the check below.
    return AllConsumed(consumed) || platform::Time::UnscaledTimeAsDouble() >= deadline;
  };
  platform::Task<> wait = platform::WaitUntil(std::move(done));
  co_await std::move(wait);
  // The wait ends for either of two reasons, so the data is asked again. Parts that vanish right
  // at the deadline still count as a success.
  if (!AllConsumed(consumed)) {
    core::Log::Warn("[Part] the compose was not confirmed by the server; no result shown");
    co_return;
  }
  auto dialog = co_await ui::UIHelper::OpenDialog<PartInheritResultDialog>();
  if (dialog && fill) fill(*dialog);
}

}  // namespace detail_PartComposeDialogs

// ---- PartItemChooseDialog ----

void PartItemChooseDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  f.Control("_btnStrong", _btnStrong, "GButton");
  f.Controller("state", _state);
  UIDialog::DescribeFields(f);
}

platform::Task<bool> PartItemChooseDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::AccessoryTable>();
  co_return true;
}

void PartItemChooseDialog::InitComponent() {
  if (_btnStrong) _btnStrong->OnClick().Add([this](platform::EventContext&) { OnConfirm(); });
  // The renderer is in place before Assign sets the item count; it reads _offered and _chooseUid
  // at the time a cell is drawn.
  if (_list) _list->SetItemRenderer([this](int i, platform::GObject* cell) { RenderItem(i, cell); });
}

void PartItemChooseDialog::Assign(std::int32_t itemId, const std::vector<pbproto::AccessoryInfo>& hasChooseInfos,
                                  const std::optional<pbproto::AccessoryInfo>& curChooseInfo, Callback callback) {
  using detail_PartComposeDialogs::Holds;
  _clickChooseInfos.clear();
  _excludeLst.clear();
  // Splits the set materials: the one being replaced starts out selected, the other is excluded.
  // With b and c set and b being replaced, b is preselected, c goes to _excludeLst, and the list
  // offers b but not c.
  for (const pbproto::AccessoryInfo& info : hasChooseInfos) {
    if (curChooseInfo && info.AccessoryUid == curChooseInfo->AccessoryUid) {
      if (!Holds(_clickChooseInfos, info.AccessoryUid)) _clickChooseInfos.push_back(info);
    } else {
      _excludeLst.push_back(info);
    }
  }
  // Stays empty unless the current part was also among the set materials, so the marked cell and
  // _clickChooseInfos agree.
  _chooseUid = !_clickChooseInfos.empty() && curChooseInfo ? curChooseInfo->AccessoryUid : std::string();
  _itemID = itemId;
  _callback = std::move(callback);
  _offered.clear();
  for (const pbproto::AccessoryInfo* part : SlgBuildingHelper::GetNoWearAccessoryInfoByID(itemId, nullptr)) {
    if (!Holds(_excludeLst, part->AccessoryUid)) _offered.push_back(*part);
  }
  // Page 1 is the state with nothing to offer.
  platform::uitk::SelectPage(_state, _offered.empty() ? 1 : 0);
  if (_list) _list->SetNumItems(static_cast<int>(_offered.size()));
}

void PartItemChooseDialog::RenderItem(int index, platform::GObject* cell) {
  auto* row = cell ? cell->AsCom() : nullptr;
  if (!row || index < 0 || static_cast<std::size_t>(index) >= _offered.size()) return;
  // Copied because the click handler needs the part later, when _offered may have been refilled or
  // cleared.
  const pbproto::AccessoryInfo part = _offered[static_cast<std::size_t>(index)];
  if (auto* item = dynamic_cast<PartItemComp*>(row->GetChild("item"))) item->Assign(part.AccessoryID);
  auto* button = dynamic_cast<platform::GButton*>(row->GetChild("selectBtn"));
  if (!button) return;
  button->SetMode(platform::GButton::Mode::Check);
  // The mark is derived from _chooseUid, so a cell that is drawn again still shows the choice.
  button->SetSelected(part.AccessoryUid == _chooseUid);
  platform::uitk::SelectPage(button->GetController("button"), button->Selected() ? 1 : 0);
  // Cells are reused, and without this a tap would also run handlers added for parts the cell
  // showed earlier.
  button->OnClick().Clear();
  button->OnClick().Add([this, button, part](platform::EventContext&) {
    // The tap has toggled the button; its controller "button" follows it.
    const bool selected = button->Selected();
    // A second choice is refused, not swapped in: with b selected, a tap on c shows the tip and
    // undoes the toggle. The player has to deselect b first.
    if (selected && _clickChooseInfos.size() >= _maxChooseNum) {
      ui::UIHelper::ShowTipWithKey("PartTips1");
      button->SetSelected(false);
      platform::uitk::SelectPage(button->GetController("button"), 0);
      return;
    }
    platform::uitk::SelectPage(button->GetController("button"), selected ? 1 : 0);
    if (selected) {
      _clickChooseInfos.push_back(part);
      _chooseUid = part.AccessoryUid;
    } else {
      std::erase_if(_clickChooseInfos, [&](const pbproto::AccessoryInfo& p) { return p.AccessoryUid == part.AccessoryUid; });
      _chooseUid.clear();
    }
  });
}

void PartItemChooseDialog::OnConfirm() {
  // Taking the callback out before calling it makes it run once at most: a second confirm finds it
  // empty. Closing through the mask does not come here, so the caller's material stays as it was.
  Callback callback = std::move(_callback);
  _callback = nullptr;
  // An empty selection is passed on too; the panel reads it as clearing the slot.
  if (callback) callback(_clickChooseInfos);
  _offered.clear();
  if (_list) _list->SetNumItems(0);
  Close();
}

// ---- PartInheritResultDialog ----

void PartInheritResultDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_itemBefore", _itemBefore, "PartItemComp");
  f.Control("_itemAfter", _itemAfter, "PartItemComp");
  f.Control("_itemlist", _itemlist, "GList");
  f.Control("_baseList", _baseList, "GList");
  f.Control("_advList", _advList, "GList");
  f.Controller("type", _type);
  f.Controller("page", _page);
  UIDialog::DescribeFields(f);
}

platform::Task<bool> PartInheritResultDialog::WaitReady() {
  // ChooseOne looks up rows without waiting, so the table has to be loaded first.
  co_await data::TableHelper::LoadTable<config::AccessoryTable>();
  co_return true;
}

void PartInheritResultDialog::ChooseOneResult(std::int32_t beforeID, std::int32_t afterID) {
  platform::uitk::SelectPage(_page, 0);
  ChooseOne(beforeID, afterID);
}

void PartInheritResultDialog::ChooseOnePreView(std::int32_t beforeID, std::int32_t afterID) {
  platform::uitk::SelectPage(_page, 1);
  ChooseOne(beforeID, afterID);
}

// Shared by result and preview, which differ in _page. Both item cells are set before the row
// check, so they are updated even when there is nothing to compare.
void PartInheritResultDialog::ChooseOne(std::int32_t beforeID, std::int32_t afterID) {
  platform::uitk::SelectPage(_type, 0);
  if (_itemBefore) _itemBefore->Assign(beforeID);
  if (_itemAfter) _itemAfter->Assign(afterID);
  const auto& table = config::AccessoryTable::Instance();
  const config::Accessory* before = table.Get(beforeID);
  const config::Accessory* after = table.Get(afterID);
  if (!after) return;  // the top level has no next row to compare with
  using detail_PartComposeDialogs::FillCompare;
  // Without a before row the empty pairs make each old value 0. The last argument is the page of
  // the line's "type" controller, 2 for base and 3 for advanced attributes.
  FillCompare(_baseList, before ? before->GetAttrBaseMaps() : config::Accessory::AttrPairs{}, after->GetAttrBaseMaps(), 2);
  FillCompare(_advList, before ? before->GetAttrAdvanceMaps() : config::Accessory::AttrPairs{}, after->GetAttrAdvanceMaps(), 3);
}

void PartInheritResultDialog::ChooseMore(const std::vector<std::int32_t>& itemIds) {
  platform::uitk::SelectPage(_type, 1);
  _moreIds = itemIds;
  if (!_itemlist) return;
  _itemlist->SetItemRenderer([this](int index, platform::GObject* cell) {
    // Here the list cell is itself the part item; in the choice dialog the item is a child of the
    // cell.
    auto* item = dynamic_cast<PartItemComp*>(cell);
    if (item && index >= 0 && static_cast<std::size_t>(index) < _moreIds.size()) {
      item->Assign(_moreIds[static_cast<std::size_t>(index)]);
    }
  });
  _itemlist->SetNumItems(static_cast<int>(_moreIds.size()));
}

// ---- PartComposeResult ----

void PartComposeResult::OpenWhenConsumed(std::vector<std::string> consumed, std::function<void(PartInheritResultDialog&)> fill) {
  // Returns at once; the wait runs detached, so the arguments are moved into it.
  detail_PartComposeDialogs::WaitAndOpen(std::move(consumed), std::move(fill)).Forget();
}

}  // namespace camp
