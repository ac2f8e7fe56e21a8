/*
 * Turns the purchase node's gift instances into pages and shows one gift of one page at a time.
 * Every change of selection or data goes through Refresh, which rebuilds the pages from the node,
 * then sets controllers, lists and texts in that order. The steps share _curIndex for the page,
 * _curInfos for that page's gifts sorted by price, and _curMenu for the gift picked among them.
 * Table rows are looked up again on each use instead of being kept.
 */
#include "activity/events/PopGiftDialog.h"

#include <algorithm>
#include <set>

#include "activity/events/EventCellParts.h"
#include "activity/events/OnlineRewardsDialog.h"
#include "commerce/PayHelper.h"
#include "config/PayStoreTable.h"
#include "config/PopGiftTable.h"
#include "config/TimeGiftTable.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "net/ServerTimeHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GList.h"
#include "widget/TimeFields.h"
#include "widget/UnitConsumeAsset.h"

namespace activity {

namespace detail_PopGiftDialog {

// Gives null while the table is not loaded, so callers treat that like a missing row.
const config::PopGift* GiftRow(std::int32_t id) {
  return config::PopGiftTable::Instance().IsLoaded() ? config::PopGiftTable::Instance().Get(id) : nullptr;
}

// Goes in two steps, from the gift id to its PopGift row and from that row's GoodsID to the store
// row. Null means that either step failed.
const config::PayStore* GoodsOf(std::int32_t popId) {
  const config::PopGift* row = GiftRow(popId);
  if (!row || !config::PayStoreTable::Instance().IsLoaded()) return nullptr;
  return config::PayStoreTable::Instance().Get(row->GoodsID);
}

// Null when there is no default agent; SetInfoData then yields no pages and the dialog closes.
commerce::TimeGiftData* Data() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? &agent->Get<commerce::TimeGiftData>() : nullptr;
}

}  // namespace detail_PopGiftDialog

// ---- the dialog ----

platform::Task<bool> PopGiftDialog::WaitReady() {
  // One missing table is enough to request all three. The rows must be there before the first
  // Refresh: without PopGift rows SetInfoData skips every gift, and the dialog would close at
  // once.
  if (!config::PayStoreTable::Instance().IsLoaded() || !config::TimeGiftTable::Instance().IsLoaded() ||
      !config::PopGiftTable::Instance().IsLoaded()) {
    platform::Task<> tables = data::TableHelper::LoadTable<config::PayStoreTable, config::TimeGiftTable, config::PopGiftTable>();
    co_await std::move(tables);
  }
  platform::Task<bool> base = UIDialog::WaitReady();
  co_return co_await std::move(base);
}

void PopGiftDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  f.Control("_list2", _list2, "GList");
  f.Control("_btnlist", _btnlist, "GList");
  f.Wrap("_pay", _pay);
  f.Control("_close", _close, "GButton");
  f.Control("_left", _left);
  f.Control("_right", _right);
  f.Control("_widget", _widget, "GComponent");
  f.Controller("_state", _state);
  f.Controller("_tab", _tab);
  f.Controller("_arrow", _arrow);
  f.Wrap("_time", _time);
  f.Control("_title", _title, "GTextField");
  f.Control("_title2", _title2, "GTextField");
  f.Control("_dishow1", _dishow1, "GTextField");
  f.Control("_dishow2", _dishow2, "GTextField");
  f.Control("_dishow3", _dishow3, "GTextField");
  f.Control("_dishow4", _dishow4, "GTextField");
  f.Controller("_style", _style);
  f.Control("_addCount", _addCount, "GTextField");
  UIDialog::DescribeFields(f);
}

void PopGiftDialog::InitComponent() {
  // Binding against _widget comes first because the lines below skip any control that is still
  // null.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  for (platform::GList* list : {_list, _list2}) {
    if (list) list->SetItemRenderer([this](int index, platform::GObject* cell) { RenderReward(index, cell); });
  }
  if (_btnlist) {
    _btnlist->OnClickItem().Add([this](platform::EventContext& ctx) {
      // The pointer form of any_cast gives null when the event carries no int, so such a click is
      // ignored instead of throwing.
      if (const int* index = std::any_cast<int>(&ctx.data)) ClickGift(*index);
    });
  }
  if (_pay && _pay->Content()) _pay->Content()->OnClick().Add([this](platform::EventContext&) { ClickPay(); });
  if (_close) _close->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_left) _left->OnClick().Add([this](platform::EventContext&) { ClickLeft(); });
  if (_right) _right->OnClick().Add([this](platform::EventContext&) { ClickRight(); });
  if (_time) _time->SetBaseFormat(config::ClientParameterTable::FormatTimeHourMinuteSecond);
}

// No id has been assigned on a first opening, so _curIndex goes from -1 to the first page. With no
// live gift, Refresh closes the dialog straight away.
void PopGiftDialog::OnOpen() {
  UIDialog::OnOpen();
  if (_btnlist) _btnlist->SetSelectedIndex(0);
  Refresh();
}

// Only a dirty node triggers a rebuild here, not the passing of time; the countdown set in
// ShowInfo covers the end of the shown gift.
void PopGiftDialog::OnUpdate() {
  UIDialog::OnUpdate();
  commerce::TimeGiftData* data = detail_PopGiftDialog::Data();
  if (data && data->IsDirty()) Refresh();
}

// The refresh in OnOpen has already settled _curIndex on a page, so it must return to -1 for
// SetData to search for the new id. A type filter set by Assgin2 stays in force.
void PopGiftDialog::Assgin(const std::string& id) {
  showId = id;
  _curIndex = -1;
  Refresh();
}

void PopGiftDialog::Assgin2(pbproto::PopGiftType type) {
  _showType = type;
  _curIndex = -1;
  Refresh();
}

// SetData must succeed before the other steps, which index _curInfos without checking for an empty
// list. SetController comes next because it brings _curMenu into range for ShowList and ShowInfo.
void PopGiftDialog::Refresh() {
  if (!SetData()) {
    Close();
    return;
  }
  SetController();
  ShowList();
  ShowInfo();
}

// The page key is the type name, the group and the group's repeat counter. For instances with
// popID 11, 12, 11 in one group, the first two share the page with repeat 0, and the second 11
// raises the counter to 1 and starts a new page.
std::vector<PopGiftDialog::Page> PopGiftDialog::SetInfoData() {
  std::vector<Page> pages;
  commerce::TimeGiftData* data = detail_PopGiftDialog::Data();
  if (!data) return pages;
  struct Group {
    int repeat = 0;
    std::set<std::int32_t> seen;
  };
  std::map<std::string, Group> groups;
  // Iterates over a copy, so changes to the node's list during the ReadIds calls cannot invalidate
  // the loop.
  const std::vector<pbproto::PopPayInfo> infos = data->Infos;
  for (const pbproto::PopPayInfo& info : infos) {
    // Runs ahead of the filters, so used-up gifts and gifts of other types are reported too.
    data->ReadIds(info.ID);
    if (info.Count <= 0) continue;
    const config::PopGift* row = detail_PopGiftDialog::GiftRow(info.popID);
    if (!row) {
      core::Log::Error("[PopGift] no PopGift row " + std::to_string(info.popID) + " for gift " + info.ID);
      continue;
    }
    // A _showType of zero, the initial value, means no filter.
    if (static_cast<std::int32_t>(_showType) >= 1 && row->Type != _showType) continue;
    const std::string groupKey = std::string(pbproto::EnumName(row->Type)) + std::to_string(row->Group);
    auto [it, first] = groups.try_emplace(groupKey);
    if (!first && it->second.seen.contains(info.popID)) {
      ++it->second.repeat;
    } else {
      it->second.seen.insert(info.popID);
    }
    const std::string pageKey = groupKey + std::to_string(it->second.repeat);
    auto page = std::ranges::find_if(pages, [&](const Page& p) { return p.first == pageKey; });
    if (page == pages.end()) {
      pages.emplace_back(pageKey, std::vector<pbproto::PopPayInfo>{});
      page = pages.end() - 1;
    }
    page->second.push_back(info);
  }
  return pages;
}

// Rebuilds _showInfos, then picks the current page and copies its gifts. An instance counts as
// expired from the very second of its DurationTime. The search for showId runs only while
// _curIndex is -1, so later refreshes keep the page the player moved to.
bool PopGiftDialog::SetData() {
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  _showInfos.clear();
  for (Page& page : SetInfoData()) {
    std::erase_if(page.second, [now](const pbproto::PopPayInfo& i) { return now >= i.DurationTime || i.Count <= 0; });
    if (page.second.empty()) continue;
    // The position among the pages kept, so that an expired page before it does not shift it.
    if (_curIndex == -1 && !showId.empty() &&
        std::ranges::any_of(page.second, [&](const pbproto::PopPayInfo& i) { return i.ID == showId; })) {
      _curIndex = static_cast<int>(_showInfos.size());
    }
    _showInfos.push_back(std::move(page));
  }
  if (_showType == pbproto::PopGiftType::PopGiftSaveAQiu) Deduplicate();
  if (_showInfos.empty()) return false;
  // Needs the emptiness check above, since clamp requires a valid range. With three pages, -1
  // becomes 0 and 4 becomes 2.
  _curIndex = std::clamp(_curIndex, 0, static_cast<int>(_showInfos.size()) - 1);
  _curType = _showInfos[static_cast<std::size_t>(_curIndex)].first;
  _curInfos = _showInfos[static_cast<std::size_t>(_curIndex)].second;
  // Cheapest first, and equal prices keep their order. A gift without a store row counts as price
  // 0 and so leads.
  std::ranges::stable_sort(_curInfos, [](const pbproto::PopPayInfo& a, const pbproto::PopPayInfo& b) {
    const config::PayStore* x = detail_PopGiftDialog::GoodsOf(a.popID);
    const config::PayStore* y = detail_PopGiftDialog::GoodsOf(b.popID);
    return (x ? x->Price : 0) < (y ? y->Price : 0);
  });
  return true;
}

// Keeps, for each popID, the instances that end first, and records in _infoCount how many there
// were before the removal. Ends of 100, 200 and 100 give a count of 3; the 200 is dropped and both
// 100s stay.
void PopGiftDialog::Deduplicate() {
  _infoCount.clear();
  std::map<std::int32_t, std::uint32_t> earliest;
  for (const Page& page : _showInfos) {
    for (const pbproto::PopPayInfo& i : page.second) {
      ++_infoCount[i.popID];
      auto [it, first] = earliest.try_emplace(i.popID, i.DurationTime);
      if (!first) it->second = std::min(it->second, i.DurationTime);
    }
  }
  for (Page& page : _showInfos) {
    std::erase_if(page.second, [&](const pbproto::PopPayInfo& i) { return i.DurationTime > earliest[i.popID]; });
  }
  // Emptied pages must go, because SetData takes a page's gifts without checking them again.
  std::erase_if(_showInfos, [](const Page& p) { return p.second.empty(); });
}

void PopGiftDialog::SetController() {
  platform::uitk::SelectPage(_arrow, _showInfos.size() < 2 ? 1 : 0);
  platform::uitk::SelectPage(_tab, _curInfos.size() < 2 ? 1 : 0);
  // A refresh can leave fewer gifts than before: with _curMenu at 2 and two gifts left, it becomes
  // 1.
  _curMenu = std::clamp(_curMenu, 0, static_cast<int>(_curInfos.size()) - 1);
  platform::uitk::SelectPage(_state, _curInfos[static_cast<std::size_t>(_curMenu)].Count < 1 ? 1 : 0);
}

void PopGiftDialog::ShowList() {
  if (_btnlist) {
    _btnlist->SetNumItems(static_cast<int>(_curInfos.size()));
    for (std::size_t i = 0; i < _curInfos.size(); ++i) {
      auto* button = dynamic_cast<platform::GButton*>(_btnlist->GetItemAt(static_cast<int>(i)));
      const config::PayStore* goods = detail_PopGiftDialog::GoodsOf(_curInfos[i].popID);
      if (button && goods) button->SetTitle(widget::CashPriceText(goods->Price));
    }
  }
  const pbproto::PopPayInfo& selected = _curInfos[static_cast<std::size_t>(_curMenu)];
  const config::PopGift* row = detail_PopGiftDialog::GiftRow(selected.popID);
  const config::PayStore* goods = Goods();
  // A style outside the controller's pages leaves the current one selected.
  if (row && _style && row->Style >= 0 && row->Style < _style->PageCount()) _style->SetSelectedIndex(row->Style);
  _itemWrapInfos = goods ? detail_EventCellParts::Pairs(goods->PayAward) : std::vector<item::ItemWrapInfo>{};
  // A positive Param1 is the item id of one extra reward, appended after the store row's awards.
  if (row && selected.Param1 > 0) _itemWrapInfos.emplace_back(selected.Param1, row->ExtraItemNum);
  // Runs after the style switch, so a list hidden by that page is not filled, and after
  // _itemWrapInfos is complete, because RenderReward reads it.
  for (platform::GList* list : {_list, _list2}) {
    if (list && list->Visible()) list->SetNumItems(static_cast<int>(_itemWrapInfos.size()));
  }
}

void PopGiftDialog::RenderReward(int index, platform::GObject* obj) {
  auto* cell = dynamic_cast<UnitTopupitem*>(obj);
  if (index < 0 || !cell || static_cast<std::size_t>(index) >= _itemWrapInfos.size()) return;
  cell->SetItem(_itemWrapInfos[static_cast<std::size_t>(index)], true, true);
}

void PopGiftDialog::ShowInfo() {
  const pbproto::PopPayInfo& selected = _curInfos[static_cast<std::size_t>(_curMenu)];
  const config::PayStore* goods = Goods();
  const std::string name = goods ? goods->Name : std::string();
  auto discount = [goods](std::size_t k) {
    return goods && k < goods->DiscountShow.size() ? goods->DiscountShow[k] : std::string();
  };
  // Reads the layout that ShowList has just selected, so ShowInfo must follow it.
  const int layout = _style ? _style->SelectedIndex() : 0;
  // The names, discounts and count go into the texts' template variables; the wording around
  // them is the package's.
  auto setVar = [](platform::GTextField* text, const char* var, std::string value) {
    if (!text) return;
    text->SetVar(var, std::move(value));
    text->FlushVars();
  };
  if (layout == 1 || layout == 2) {
    setVar(_title2, "value", name);
    setVar(_dishow3, "value", discount(0));
    setVar(_dishow4, "value", discount(1));
    // Only Deduplicate fills _infoCount; a gift without an entry shows a count of 1.
    auto it = _infoCount.find(selected.popID);
    setVar(_addCount, "count", std::to_string(it == _infoCount.end() ? 1 : it->second));
  } else if (layout == 0) {
    setVar(_title, "value", name);
    if (_dishow1) _dishow1->SetText(discount(0));
    if (_dishow2) _dishow2->SetText(discount(1));
  }
  if (_pay && goods) _pay->Show(goods->Price);
  if (_time) {
    // The dialog owns _time, so a strong reference in the callback would keep the dialog alive
    // through its own member.
    std::weak_ptr<ui::UIDialog> self = weak_from_this();
    _time->SetEndTime(selected.DurationTime, [self] {
      if (auto dialog = self.lock()) dialog->Close();
    });
  }
}

void PopGiftDialog::ClickLeft() {
  if (_curIndex <= 0) return;
  --_curIndex;
  // _curMenu is a position within one page, so a new page starts at its first gift, with the
  // button highlight moved to match.
  _curMenu = 0;
  if (_btnlist) _btnlist->SetSelectedIndex(0);
  Refresh();
}

void PopGiftDialog::ClickRight() {
  if (_curIndex >= static_cast<int>(_showInfos.size()) - 1) return;
  ++_curIndex;
  _curMenu = 0;
  if (_btnlist) _btnlist->SetSelectedIndex(0);
  Refresh();
}

void PopGiftDialog::ClickGift(int index) {
  if (_btnlist) _btnlist->SetSelectedIndex(index);
  _curMenu = index;
  Refresh();
}

const config::PayStore* PopGiftDialog::Goods() const {
  // The range check matters before the first successful refresh, when _curInfos is still empty.
  if (_curMenu < 0 || static_cast<std::size_t>(_curMenu) >= _curInfos.size()) return nullptr;
  return detail_PopGiftDialog::GoodsOf(_curInfos[static_cast<std::size_t>(_curMenu)].popID);
}

void PopGiftDialog::ClickPay() {
  core::GameAgent* agent = core::GameAgent::Default();
  const config::PayStore* goods = Goods();
  // Non-null goods also prove that _curMenu lies within _curInfos, which the indexing below relies
  // on.
  if (!agent || !goods) return;
  // The instance travels as the purchase's notification extra; the server checks that it is the
  // player's, live and still has purchases.
  commerce::PayHelper::MakePay(*agent, goods->GoodsID, pbproto::PayType::PayDefault,
                               _curInfos[static_cast<std::size_t>(_curMenu)].ID);
}

}  // namespace activity
