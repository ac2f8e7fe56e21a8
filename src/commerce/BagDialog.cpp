/*
 * Shows what the player owns in tabbed grids, with the details of the selected entry beside them.
 * Refresh is the centre: tab changes, the select button, cell taps and dirty data lead to it. It
 * marks the old entries as read, rebuilds _itemWrapInfos for the current tab, sizes or redraws the
 * grid, then updates the selection and the tab dots. A grid cell finds its entry by index in
 * _itemWrapInfos, so that list must be rebuilt before the grid is told to draw. Count and CurPage
 * remember the last refresh and decide whether the grid needs a new cell count.
 */
#include "commerce/BagDialog.h"

#include <algorithm>
#include <limits>

#include "camp/buildings/SlgBPartData.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "config/EquipTable.h"
#include "config/EquipWordTable.h"
#include "config/ItemTable.h"
#include "config/SlgBuffTable.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "data/params/Commerce2.h"
#include "gear/equipment/EquipData.h"
#include "gear/equipment/EquipHelper.h"
#include "gear/gems/GemData.h"
#include "gear/jewelry/JewelryData.h"
#include "gear/jewelry/JewelryHelper.h"
#include "gear/relics/RelicData.h"
#include "item/BuyHelper.h"
#include "item/FragmentCells.h"
#include "item/ItemBubble.h"
#include "item/ItemCells.h"
#include "item/ItemData.h"
#include "item/ItemHelper.h"
#include "item/ItemServices.h"
#include "item/UnitItem.h"
#include "net/messages/accessory.pb.h"
#include "net/messages/equip.pb.h"
#include "net/messages/gemstone.pb.h"
#include "net/messages/item.pb.h"
#include "net/messages/jewelry.pb.h"
#include "net/messages/relic.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "widget/GTweenerTool.h"

namespace commerce {

namespace detail_BagDialog {

core::GameAgentBase* Agent() { return core::GameAgentBase::Default(); }

// Accepts a missing controller or a page out of range and then changes nothing, so callers can
// pass a computed page unchecked. A GroupType of 0, for example, gives page -1, which is refused
// here.
bool SetPage(platform::Controller* c, int page) {
  if (!c || page < 0 || page >= c->PageCount()) return false;
  c->SetSelectedIndex(page);
  return true;
}

// Gives the entry a copy of its own, so _itemWrapInfos does not point into data lists that may
// change after it was built.
template <class T>
std::shared_ptr<const T> Copy(const T& record) {
  return std::make_shared<const T>(record);
}

// An entry whose record was never seen by the player.
bool Unread(const item::ItemWrapInfo& info) {
  // The pointer is null for an entry that holds another kind of record, so only an ItemInfo entry
  // can count as unread.
  auto bag = info.GetInfo<pbproto::ItemInfo>();
  return bag && !item::ItemReadedMarker::GetReadedMark(bag.get());
}

}  // namespace detail_BagDialog

void BagDialog::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_page", _page);
  f.Controller("_page2", _page2);
  f.Control("_selectBtn", _selectBtn);
  f.Controller("_hasDesc", _hasDesc);
  f.Controller("_hasItems", _hasItems);
  f.Controller("_btn1Style", _btn1Style);
  f.Controller("_button", _button);
  f.Controller("_state1", _state1);
  f.Controller("_state2", _state2);
  f.Control("_name", _name);
  f.Control("_desc", _desc);
  f.Control("_loadItem", _loadItem);
  f.Control("_useBtn", _useBtn);
  f.Control("_getBtn", _getBtn);
  f.Control("_onekeyUse", _onekeyUse);
  f.Control("_onekeyCompose", _onekeyCompose);
  f.Control("_backBtn", _backBtn);
  f.Control("_backBgBtn", _backBgBtn);
  f.Control("_bubble", _bubble);
  UIDialog::DescribeFields(f);
}

platform::Task<bool> BagDialog::WaitReady() {
  // The tables must be there before the first list is built, because BuildList drops every entry
  // whose Item row it cannot find.
  co_await data::TableHelper::LoadTable<config::ItemTable, config::EquipTable, config::EquipWordTable, config::SlgBuffTable>();
  co_return true;
}

void BagDialog::InitComponent() {
  UIDialog::InitComponent();
  platform::GComponent* root = Content.get();
  // Controls are found by names that count from one: index 0 takes "list1" and "tab1". A missing
  // or differently typed control gives null, which the later uses test for.
  for (int i = 0; i < kTabs; ++i) {
    const std::string n = std::to_string(i + 1);
    if (root) {
      _lists[static_cast<std::size_t>(i)] = dynamic_cast<platform::GList*>(root->GetChild("list" + n));
      if (auto* tab = dynamic_cast<platform::GComponent*>(root->GetChild("tab" + n)))
        _tabReds[static_cast<std::size_t>(i)] = tab->GetController("redDot");
    }
    if (platform::GList* list = _lists[static_cast<std::size_t>(i)])
      list->SetItemRenderer([this](int index, platform::GObject* cell) { OnRenderCommonItem(index, cell); });
  }
  // The equipment grid's cell follows the sub-tab: gemstones and jewelry have cells of their own.
  if (platform::GList* equips = _lists[1]) {
    // The sub-tab is read each time the grid asks for a cell, not once at setup. Sub-tabs 0 and 1
    // both get the Equip cell.
    equips->SetItemProvider([this](int) {
      const item::ItemCells& cells = item::ItemCells::Get();
      const int sub = _page2 ? _page2->SelectedIndex() : 0;
      if (sub == 2) return cells.Url(item::ItemCellKind::GemStone);
      if (sub == 3) return std::string("ui://Common/BagUnitJewel");
      return cells.Url(item::ItemCellKind::Equip);
    });
  }
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { DoClose(); });
  if (_backBgBtn) _backBgBtn->OnClick().Add([this](platform::EventContext&) { DoClose(); });
  // These handlers run on a page change made by code as well as by a tap, so setting a page from
  // inside Refresh with the event-raising setter would start another Refresh.
  if (_page) _page->OnChanged().Add([this](platform::EventContext&) { Refresh(); });
  if (_page2) _page2->OnChanged().Add([this](platform::EventContext&) { Refresh(); });
  if (_selectBtn) _selectBtn->OnClick().Add([this](platform::EventContext&) { Refresh(); });
  if (_useBtn) _useBtn->OnClick().Add([this](platform::EventContext&) { OnUseBtnClicked(); });
  if (_getBtn) _getBtn->OnClick().Add([this](platform::EventContext&) { OnGetBtnClicked(); });
  if (_onekeyUse) _onekeyUse->OnClick().Add([this](platform::EventContext&) { ClickOnekeyUse(); });
  if (_onekeyCompose) _onekeyCompose->OnClick().Add([this](platform::EventContext&) { ClickOnekeyCompose(); });
}

void BagDialog::OnUpdate() {
  core::GameAgentBase* agent = detail_BagDialog::Agent();
  if (!agent) return;
  // One Refresh is enough however many of these are dirty, since it rebuilds the whole list.
  if (agent->Get<item::ItemData>().IsDirty() || agent->Get<gear::EquipData>().IsDirty() ||
      agent->Get<gear::JewelryData>().IsDirty() || agent->Get<camp::SlgBPartData>().IsDirty())
    Refresh();
}

void BagDialog::JumpIndex(const std::string& index) {
  int page = 0;
  try {
    // Pages count from zero, so "2" opens the third tab. std::stoi throws when the text has no
    // leading number or the number does not fit an int; a number past the last page gets through
    // here and is refused by SetPage.
    page = std::stoi(index);
  } catch (const std::exception&) {
    core::Log::Error("[BagDialog] JumpIndex: no tab number: " + index);
    return;
  }
  // The event-raising setter: the change refreshes the screen.
  detail_BagDialog::SetPage(_page, page);
}

// Returns a copy, so the caller's entry survives a rebuild of the list. A selection outside the
// list gives an empty entry.
item::ItemWrapInfo BagDialog::SelectInfo() const {
  if (_selectIndex < 0 || static_cast<std::size_t>(_selectIndex) >= _itemWrapInfos.size()) return {};
  return _itemWrapInfos[static_cast<std::size_t>(_selectIndex)];
}

void BagDialog::BuildList(std::int32_t tab) {
  using detail_BagDialog::Copy;
  core::GameAgentBase* agent = detail_BagDialog::Agent();
  // Cleared before the agent is tested, so that without an agent the grid shows no old entries.
  _itemWrapInfos.clear();
  if (!agent) return;
  // Tabs count from zero and GroupType from one, so tab 2 collects the items of GroupType 3. Tabs
  // 1 and 3 draw on gear and part data and do not use it.
  const std::int32_t group = tab + 1;
  if (tab == 1) {
    const int sub = _page2 ? _page2->SelectedIndex() : 0;
    if (sub == 0) {
      for (const pbproto::EquipInfo& equip : agent->Get<gear::EquipData>().infolist) {
        if (equip.Owner.empty()) _itemWrapInfos.emplace_back(Copy(equip));
      }
    } else if (sub == 1) {
      for (const pbproto::RelicInfo& relic : agent->Get<gear::RelicData>().Infos()) {
        if (relic.Piece > 0) _itemWrapInfos.emplace_back(Copy(relic));
      }
    } else if (sub == 2) {
      for (const pbproto::GemstoneInfo& gem : agent->Get<gear::GemData>().infolist) {
        if (gem.Owner.empty()) _itemWrapInfos.emplace_back(Copy(gem));
      }
    } else if (sub == 3) {
      // The select button matters to the jewelry sub-tab alone: when it is on, pieces with a
      // HeroUid are listed too.
      const bool withWorn = _selectBtn && _selectBtn->Selected();
      for (const pbproto::JewelryInfo& jewel : agent->Get<gear::JewelryData>().InfoList) {
        if (withWorn || jewel.HeroUid.empty()) _itemWrapInfos.emplace_back(Copy(jewel));
      }
    }
  } else {
    // Other tabs have no sub-tab, so it goes back to 0. The silent setter is needed because
    // BuildList runs inside Refresh, and the change event would call Refresh again.
    if (_page2) _page2->SetSelectedIndexSilently(0);
    if (tab == 3) {
      for (const pbproto::AccessoryInfo* part : camp::SlgBuildingHelper::GetNoWearAccessoryInfo(0)) {
        if (part) _itemWrapInfos.emplace_back(Copy(*part));
      }
    } else {
      const config::ItemTable& items = config::ItemTable::Instance();
      for (const pbproto::ItemInfo& bag : agent->Get<item::ItemData>().itemInfos) {
        const config::Item* row = items.Get(bag.ItemID);
        if (row && static_cast<std::int32_t>(row->GroupType) == group) _itemWrapInfos.emplace_back(Copy(bag));
      }
    }
  }
  // An owned thing without an Item row cannot be sorted or shown: it is left out.
  std::erase_if(_itemWrapInfos, [](const item::ItemWrapInfo& info) { return info.ItemConfig() == nullptr; });
  // The comparison dereferences both Item rows, so it must come after the removal of entries
  // without one. A stable sort keeps equal entries in the order they were collected, so they do
  // not trade places from one refresh to the next.
  std::stable_sort(_itemWrapInfos.begin(), _itemWrapInfos.end(), [](const item::ItemWrapInfo& x, const item::ItemWrapInfo& y) {
    return item::ItemHelper::SortItems(*x.ItemConfig(), *y.ItemConfig());
  });
}

void BagDialog::Refresh() {
  // Must run before BuildList: it marks the entries shown until now, and BuildList clears them.
  RefreshRead();
  const std::int32_t tab = _page ? _page->SelectedIndex() : 0;
  BuildList(tab);
  // Both tabs use the same _oneKeyItem, so each branch fills it for its own purpose before its
  // controller reads it.
  if (tab == 0) {
    SetOneKeyItem();
    detail_BagDialog::SetPage(_state1, _oneKeyItem.empty() ? 0 : 1);
  } else if (tab == 2) {
    SetOneKeyComPoseItem();
    detail_BagDialog::SetPage(_state2, _oneKeyItem.empty() ? 0 : 1);
  }
  // The grid has at least BagBaseNum cells. If that is 20, 7 entries give 20 cells, 13 of them
  // empty, while 26 entries give 26.
  const std::int32_t cells =
      std::max<std::int32_t>(static_cast<std::int32_t>(_itemWrapInfos.size()), config::ClientParameterTable::BagBaseNum);
  if (tab >= 0 && tab < kTabs) {
    if (platform::GList* list = _lists[static_cast<std::size_t>(tab)]) {
      // With the same tab and the same number of cells only the contents can differ, so the cells
      // are redrawn and the count is left alone.
      if (tab == CurPage && cells == Count) {
        list->RefreshVirtualList();
      } else {
        list->SetNumItems(cells);
      }
      if (tab == 3) list->RefreshVirtualList();
    }
  }
  RefrshSelectItem();
  RefreshTabRedPoint();
  // Stored last, because the test above compares the new values with those of the previous
  // refresh.
  Count = cells;
  CurPage = tab;
}

void BagDialog::OnRenderCommonItem(int index, platform::GObject* object) {
  const std::int32_t tab = _page ? _page->SelectedIndex() : 0;
  // The grids share this renderer, but _itemWrapInfos holds the current tab's entries alone. A
  // cell of another grid would be given the wrong entry, so it is skipped.
  if (!object || tab < 0 || tab >= kTabs || object->Parent() != _lists[static_cast<std::size_t>(tab)]) return;
  auto* cell = dynamic_cast<item::UnitItem*>(object);
  if (!cell) return;
  // Cells past the last entry fill the grid up to BagBaseNum. Cells are reused, so the dots, the
  // selection and the click handler of an earlier entry must be taken off here. SetBlank gets
  // false for such a cell and true for a filled one.
  if (index < 0 || static_cast<std::size_t>(index) >= _itemWrapInfos.size()) {
    cell->SetBlank(false);
    cell->SetRedPoint(0);
    cell->SetSpcRedPoint(0);
    cell->SetSelected(0);
    cell->SetClickEnable(false, {});
    return;
  }
  const item::ItemWrapInfo& info = _itemWrapInfos[static_cast<std::size_t>(index)];
  const config::Item* row = info.ItemConfig();
  cell->SetInfo(info);
  cell->SetBlank(true);
  cell->SetCustomData(info.UID());
  const int sub = _page2 ? _page2->SelectedIndex() : 0;
  // The tab and sub-tab are captured as they were when the cell was drawn, so a tap is handled by
  // the page the cell was drawn for.
  cell->SetClickEnable(true, [this, index, tab, sub](item::UnitItem& tapped) {
    // The entry is read again here: the list may have changed since the cell was drawn.
    _selectIndex = index;
    Refresh();
    // Jewelry and tab 3 do not have their selection clamped by RefrshSelectItem, so there the
    // range check in SelectInfo is what catches an index past the rebuilt list.
    const item::ItemWrapInfo entry = SelectInfo();
    if (tab == 1 && sub == 2) {
      OpenGemBagDetailDialog(entry.UID());
    } else if (tab == 1 && sub == 3) {
      // The detail of this very jewel (its words and skills), not the preview of its kind.
      gear::JewelryHelper::OpenDetail(entry.ID(), entry.UID());
    } else if (tab == 3) {
      OpenPartBagDetailDialog(entry);
    } else {
      ShowBubble(tapped);
      if (const config::Item* r = entry.ItemConfig()) {
        const bool compose =
            static_cast<std::int32_t>(r->SubType) == static_cast<std::int32_t>(pbproto::ItemSubType::ItemSubComposeDirectItem) ||
            r->Compose == 2;
        // Comes after Refresh, which has already set this controller to GroupType - 1 for the
        // selected entry. An item that composes moves to page 2 instead: one of GroupType 1 would
        // otherwise stay on page 0.
        detail_BagDialog::SetPage(_btn1Style, compose ? 2 : static_cast<std::int32_t>(r->GroupType) - 1);
      }
    }
  });
  cell->SetSelected(index == _selectIndex ? 1 : 0);
  const bool unread = detail_BagDialog::Unread(info);
  cell->SetRedPoint(unread || (row && item::ItemHelper::IsPieceFull(*row, info.Num())) ? 1 : 0);
  // A region red packet carries the special dot while RegionRedPacketInTime holds; with an
  // OpenType of 6 it carries it at other times too.
  const bool redPacket =
      row && static_cast<std::int32_t>(row->GroupType) == 1 &&
      static_cast<std::int32_t>(row->Type) == static_cast<std::int32_t>(pbproto::ItemType::ItemRegionRedPacket) &&
      (item::ItemServices::Get().RegionRedPacketInTime() || static_cast<std::int32_t>(row->OpenType) == 6);
  cell->SetSpcRedPoint(redPacket ? 1 : 0);
  // Drawing the selected cell is what marks its item as read. The flag was taken before the mark,
  // so the dot still shows in this drawing and goes with a later one.
  if (index == _selectIndex && unread) {
    if (core::GameAgentBase* agent = detail_BagDialog::Agent())
      item::ItemReadedMarker::SetReadedMark(*agent, info.UID(), info.GetInfo<pbproto::EquipInfo>() != nullptr);
  }
  if (row && static_cast<std::int32_t>(row->GroupType) == 3) {
    if (auto* fragment = dynamic_cast<item::UnitPiece*>(cell)) {
      // A held count past the int range shows as the int maximum, not wrapped round.
      const std::int64_t held = info.Num();
      // The fallback follows the sign of the count: 0 for a negative one, otherwise the int
      // maximum. A count of 3,000,000,000 does not fit and so shows as 2,147,483,647.
      fragment->SetProgress(core::ServerNumber::Or<std::int32_t>(held, held < 0 ? 0 : std::numeric_limits<std::int32_t>::max(),
                                                                 "bag fragment count", 0),
                            row->Compose);
    }
  }
}

void BagDialog::RefrshSelectItem() {
  const std::int32_t tab = _page ? _page->SelectedIndex() : 0;
  const int sub = _page2 ? _page2->SelectedIndex() : 0;
  // An empty list has nothing to describe, and jewelry and the parts of tab 3 open their own
  // detail when tapped, so the description area is switched off for these.
  const bool applies = !_itemWrapInfos.empty() && !(tab == 1 && sub == 3) && tab != 3;
  detail_BagDialog::SetPage(_hasDesc, applies ? 1 : 0);
  detail_BagDialog::SetPage(_hasItems, applies ? 1 : 0);
  if (!applies) return;
  // The selection is kept as an index, not a uid, so it has to be fitted to each new list: index 8
  // becomes 5 when 6 entries remain, and -1 becomes 0. std::clamp needs an upper bound no lower
  // than the lower one, which the early return for an empty list ensures.
  _selectIndex = std::clamp<std::int32_t>(_selectIndex, 0, static_cast<std::int32_t>(_itemWrapInfos.size()) - 1);
  const item::ItemWrapInfo& info = _itemWrapInfos[static_cast<std::size_t>(_selectIndex)];
  const config::Item* row = info.ItemConfig();
  if (_name) _name->SetText(info.Name());
  if (_desc) _desc->SetText(row ? row->Desc : std::string());
  if (!row) return;
  detail_BagDialog::SetPage(_btn1Style, static_cast<std::int32_t>(row->GroupType) - 1);
  const bool usable = static_cast<std::int32_t>(row->OpenType) != 0 || row->SysJump != 0;
  if (_useBtn) _useBtn->SetGrayed(!usable);
  // Page 0 is for an item that cannot be used, page 1 for a usable one with a Source and page 2
  // for a usable one without.
  detail_BagDialog::SetPage(_button, !usable ? 0 : (row->Source.empty() ? 2 : 1));
  if (!_loadItem) return;
  const config::Item* styleRow = config::ItemTable::Instance().Get(row->ID);
  if (!styleRow) return;
  const item::ItemCells& cells = item::ItemCells::Get();
  std::string url;
  // The Style number chooses the kind of cell to load; a number not listed gets the plain item
  // cell.
  switch (static_cast<std::int32_t>(styleRow->Style)) {
    case 3:
      url = cells.Url(item::ItemCellKind::Piece);
      break;
    case 4:
      url = cells.Url(item::ItemCellKind::Role);
      break;
    case 5:
      url = cells.Url(item::ItemCellKind::Equip);
      break;
    case 7:
      url = "ui://Common/Unit_TreasureItem";
      break;
    case 10:
      url = cells.Url(item::ItemCellKind::GemStone);
      break;
    default:
      url = cells.Url(item::ItemCellKind::Item);
      break;
  }
  // The address is set only when the kind of cell changes, so the loaded cell is kept while the
  // selection moves between entries of one kind.
  if (_loadItem->Url() != url) _loadItem->SetUrl(url);
  auto* loaded = dynamic_cast<platform::GComponent*>(_loadItem->Component());
  item::IItemCell* cell = cells.CellOf(loaded);
  if (!cell) return;
  cell->SetInfo(info);
  const bool equip = static_cast<std::int32_t>(row->Type) == static_cast<std::int32_t>(pbproto::ItemType::ItemEquip);
  if (equip) {
    cell->SetClickDefault(false);
    if (auto* unit = dynamic_cast<item::UnitItem*>(loaded)) {
      // The uid is copied for the handler because info refers into _itemWrapInfos, which the next
      // Refresh clears.
      const std::string uid = info.UID();
      unit->SetClickEnable(true, [this, uid](item::UnitItem&) { OpenDetailDialog(uid); });
    }
  } else {
    // The cell may be the one kept from the previous selection, so the default click is turned
    // back on in case equipment had turned it off.
    cell->SetClickDefault(true);
  }
  cell->SetHasNum(cell->Kind() != item::ItemCellKind::Piece);
}

void BagDialog::RefreshTabRedPoint() {
  core::GameAgentBase* agent = detail_BagDialog::Agent();
  if (!agent) return;
  for (int i = 0; i < kTabs; ++i) {
    // Tab 1 asks the gear side; the others ask by group number, which is the tab index plus one.
    const bool on = i == 1 ? gear::EquipHelper::CheckBagRedPoint(*agent) : item::ItemHelper::CheckBagRedPoint(*agent, i + 1);
    detail_BagDialog::SetPage(_tabReds[static_cast<std::size_t>(i)], on ? 1 : 0);
  }
}

// Marks the listed entries that are still new. An item must also be held in some number, while
// equipment needs only IsNew; the last argument tells the marker which of the two it is. The
// entries are copies, so IsNew is the value from the last BuildList. Other kinds of record are
// passed over.
void BagDialog::RefreshRead() {
  core::GameAgentBase* agent = detail_BagDialog::Agent();
  if (!agent) return;
  for (const item::ItemWrapInfo& info : _itemWrapInfos) {
    if (auto bag = info.GetInfo<pbproto::ItemInfo>()) {
      if (bag->IsNew && item::BuyHelper::GetMoneyNum(*agent, info.ID()) > 0)
        item::ItemReadedMarker::SetReadedMark(*agent, info.UID(), false);
    } else if (auto equip = info.GetInfo<pbproto::EquipInfo>()) {
      if (equip->IsNew) item::ItemReadedMarker::SetReadedMark(*agent, info.UID(), true);
    }
  }
}

void BagDialog::DoClose() {
  // Entries are otherwise marked at the start of the next Refresh, so the list on screen when the
  // dialog closes has to be marked here. Both back buttons therefore call DoClose and not Close.
  RefreshRead();
  Close();
}

void BagDialog::ShowBubble(item::UnitItem& cell) {
  if (!_bubble) return;
  // The middle of the cell's top edge, in the dialog content's coordinates (the cell sits in a
  // scrolled grid, the bubble in the content).
  const platform::Vector2 top = widget::GTweenerTool::LocalToGlobal(&cell, {cell.Width() / 2, 0});
  // Without Content there is nothing to convert to, and the global point is used as it is.
  const platform::Vector2 at = Content ? widget::GTweenerTool::GlobalToLocal(Content.get(), top) : top;
  _bubble->SetOpen(at.x, at.y);
  _bubble->Assign(cell);
}

}  // namespace commerce
