/*
 * Runs the box in which an item is used, opened, picked from or composed. Assign stores the item
 * and works out the largest count, and Show redraws everything from those fields. The slider and
 * the plus and minus buttons move _itemNum within that limit. ClickGet hands the count to the
 * opener's GetAct or to ItemHelper, while ClickCompose sends a compose request itself. The row's
 * sub type decides the pages shown and how the limit is counted, so a new sub type has to be
 * considered in StatePage, Assign and Show together.
 */
#include "item/ItemUseDialog.h"

#include "platform/uitk/GSlider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "config/DropTable.h"
#include "config/ItemTable.h"
#include "config/TimeGiftTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "item/GiftCells.h"
#include "item/ItemCells.h"
#include "item/ItemHelper.h"
#include "item/ItemServices.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/item.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"

namespace item {

namespace detail_ItemUseDialog {

// Counts are kept in 32 bits; the slider and the plus button stop here.
constexpr std::int32_t kMaxCount = std::numeric_limits<std::int32_t>::max();

int SubOf(const config::Item& row) { return static_cast<int>(row.SubType); }

// Sub types whose count is in whole sets of Compose pieces, and which GetComposeItem agrees to
// send.
bool IsCompose(int sub) { return sub == 5001 || sub == 5002 || sub == 5003 || sub == 6001; }

// A child by a path written "widget/slider/bar" (the toolkit separates with dots).
platform::GObject* ChildAt(platform::GComponent* root, std::string_view path) {
  if (!root) return nullptr;
  std::string dotted(path);
  std::replace(dotted.begin(), dotted.end(), '/', '.');
  return root->GetChildByPath(dotted);
}

// "widget/rank": the controller rank of the child widget; "state": the root's own.
platform::Controller* ControllerAt(platform::GComponent* root, std::string_view path) {
  if (!root) return nullptr;
  // The last slash parts the controller's name from its owner's path, so owners may be nested;
  // "widget/state" is the controller state of the child widget.
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return root->GetController(path);
  platform::GObject* owner = ChildAt(root, path.substr(0, slash));
  platform::GComponent* com = owner ? owner->AsCom() : nullptr;
  return com ? com->GetController(path.substr(slash + 1)) : nullptr;
}

// The state page for a sub type, with a separate page for a preview: 4001 gives 1, or 2 as a
// preview. Page 3 matters beyond the look, since Show then fills the content title from the drop
// table.
int StatePage(int sub, bool preview) {
  switch (sub) {
    case 4001:
      return preview ? 2 : 1;
    case 4002:
    case 4008:
    case 7001:
      return preview ? 4 : 3;
    case 4004:
      return preview ? 8 : 5;
    case 4005:
    case 4006:
    case 5001:
    case 5002:
    case 5003:
    case 6001:
    case 7050:
    case 7052:
    case 7058:
      return preview ? 9 : 6;
    default:
      return preview ? 8 : 0;
  }
}

core::GameAgentBase* Agent() { return core::GameAgentBase::Default(); }

std::int64_t Owned(std::int32_t id) {
  core::GameAgentBase* agent = Agent();
  return agent ? ItemHelper::GetMoneyNum(*agent, id) : 0;
}

// Counts the item through GetItemNumByID, where Owned goes through GetMoneyNum. The compose button
// and ClickCompose both use this one, so the greyed look and the tip agree.
std::int64_t OwnedInBag(std::int32_t id) {
  core::GameAgentBase* agent = Agent();
  return agent ? ItemHelper::GetItemNumByID(*agent, id) : 0;
}

int IndexOfClick(platform::EventContext& ctx) {
  // The pointer form of any_cast gives null instead of throwing when the data is not an int. The
  // resulting -1 is turned away by the range check in the click handlers.
  if (const int* index = std::any_cast<int>(&ctx.data)) return *index;
  return -1;
}

}  // namespace detail_ItemUseDialog

platform::Task<bool> ItemUseDialog::WaitReady() {
  // The contents read the Drop and TimeGift rows (tables already loaded are skipped).
  co_await data::TableHelper::LoadTable<config::DropTable, config::TimeGiftTable>();
  co_return true;
}

void ItemUseDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_title", _title, "GTextField");
  f.Control("_name", _name, "GTextField");
  f.Control("_num", _num, "GTextField");
  f.Control("_craftText", _craftText, "GTextField");
  f.Control("_contenttitle", _contenttitle, "GTextField");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_backBgBtn", _backBgBtn, "GButton");
  f.Control("_cancelBtn", _cancelBtn, "GButton");
  f.Control("_okBtn", _okBtn, "GButton");
  f.Control("_composeBtn", _composeBtn, "GButton");
  f.Control("_addBtn", _addBtn, "GButton");
  f.Control("_minusBtn", _minusBtn, "GButton");
  f.Control("_list1", _list1, "GList");
  f.Control("_list2", _list2, "GList");
  f.Control("_list3", _list3, "GList");
  UIDialog::DescribeFields(f);
}

// Attaches renderers and handlers, then finds the parts that are reached by path and not by a
// bound field. A control the component lacks is skipped.
void ItemUseDialog::InitComponent() {
  UIDialog::InitComponent();
  using detail_ItemUseDialog::IndexOfClick;
  if (_list1) {
    _list1->SetItemRenderer([this](int i, platform::GObject* cell) { RenderItem(i, cell); });
    _list1->OnClickItem().Add([this](platform::EventContext& ctx) { ClickNormalItemByList1(IndexOfClick(ctx)); });
  }
  if (_list2) {
    _list2->SetItemRenderer([this](int i, platform::GObject* cell) { RenderSelectItem(i, cell); });
    _list2->OnClickItem().Add([this](platform::EventContext& ctx) { ClickSelectItem(IndexOfClick(ctx)); });
  }
  if (_list3) {
    _list3->SetItemRenderer([this](int i, platform::GObject* cell) { RenderDailyItem(i, cell); });
    _list3->OnClickItem().Add([this](platform::EventContext& ctx) { ClickNormalItemByList3(IndexOfClick(ctx)); });
  }
  if (_cancelBtn) _cancelBtn->OnClick().Add([this](platform::EventContext&) { ClickCancel(); });
  if (_backBgBtn) _backBgBtn->OnClick().Add([this](platform::EventContext&) { ClickCancel(); });
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_okBtn) _okBtn->OnClick().Add([this](platform::EventContext&) { ClickGet(); });
  if (_composeBtn) _composeBtn->OnClick().Add([this](platform::EventContext&) { ClickCompose(); });
  if (_addBtn) _addBtn->OnClick().Add([this](platform::EventContext&) { ItemNumAdd(); });
  if (_minusBtn) _minusBtn->OnClick().Add([this](platform::EventContext&) { ItemNumMinus(); });
  platform::GComponent* root = Content.get();
  _rank = detail_ItemUseDialog::ControllerAt(root, "widget/rank");
  _state = detail_ItemUseDialog::ControllerAt(root, "widget/state");
  _style = detail_ItemUseDialog::ControllerAt(root, "widget/style");
  _topContent = detail_ItemUseDialog::ControllerAt(root, "state");
  if (root) {
    _barText = dynamic_cast<platform::GTextField*>(detail_ItemUseDialog::ChildAt(root, "widget/slider/barText"));
    platform::GObject* bar = detail_ItemUseDialog::ChildAt(root, "widget/slider/bar");
    _bar = dynamic_cast<platform::GSlider*>(bar);
    // A child of another type leaves _bar null, which the other methods check before they touch
    // the slider.
    if (bar && !_bar) {
      core::Log::Error(std::string("[ItemUseDialog] widget/slider/bar is a ") + bar->TypeName() +
                       ", not a slider: the count follows the buttons only");
    }
  }
  if (_bar) {
    // The bar must be able to stand at 0 for an item with nothing to use; SliderChange keeps a
    // drag from going below 1 otherwise.
    _bar->SetMin(0);
    _bar->OnChanged().Add([this](platform::EventContext&) { SliderChange(); });
  }
  // Outside the root check above because ChildAt answers null for a null root.
  if (platform::GObject* cell = detail_ItemUseDialog::ChildAt(root, "widget/item")) {
    cell->OnClick().Add([this](platform::EventContext&) { ClickMainItem(); });
  }
}

void ItemUseDialog::OnOpen() {
  UIDialog::OnOpen();
  Show();
}

// Forgets the item and the pick, so a reopened dialog does not show the old gifts or a selected
// cell before its next Assign.
void ItemUseDialog::OnClose() {
  UIDialog::OnClose();
  _itemUid.clear();
  _itemId = 0;
  _selectIndex = -1;
  _giftItemList.clear();
}

// An id without an Item row changes nothing. Otherwise the fields are set before Show, which reads
// them. An empty getAct leaves the use to ItemHelper.
void ItemUseDialog::Assign(const std::string& itemUid, std::int32_t itemId, std::int64_t num, bool isPreview, GetAction getAct) {
  const config::Item* row = config::ItemTable::Instance().Get(itemId);
  if (!row) return;
  _itemUid = itemUid;
  _itemId = itemId;
  _itemShowNum = num;
  _selectIndex = -1;
  _isPreview = isPreview;
  const int sub = detail_ItemUseDialog::SubOf(*row);
  if (sub == 4004) {
    // A day gift starts with nothing to take; RenderDailyItem raises the count to 1 when it draws
    // a day that is open and unclaimed.
    _itemTotalNum = 0;
  } else if (detail_ItemUseDialog::IsCompose(sub)) {
    // Whole sets only: 25 pieces at 10 a set give 2. A Compose of 0 gives 0 and avoids the
    // division.
    _itemTotalNum = row->Compose != 0 ? num / row->Compose : 0;
  } else if (sub == 7052) {
    // However many are owned, this sub type is used one at a time.
    _itemTotalNum = num > 0 ? 1 : 0;
  } else {
    _itemTotalNum = num;
  }
  // Starts at 1 when there is something to use, otherwise at the total itself, 0 for an empty
  // stack. The lower bound keeps the cast in range for a negative total.
  _itemNum = _itemTotalNum >= 1 ? 1 : static_cast<std::int32_t>(std::max<std::int64_t>(_itemTotalNum, INT32_MIN));
  if (_bar) _bar->SetMax(static_cast<double>(_itemTotalNum));
  _giftItemList = ItemHelper::GetGiftList(itemId);
  _chanceList = ItemHelper::GetGiftChance(itemId);
  _timeGifts.clear();
  // Keeps the day numbers and not the row pointers, which a table reload could leave dangling;
  // TimeGiftRow finds the row again when a cell is drawn.
  for (const config::TimeGift* day : ItemHelper::GetTimeGifts(itemId)) {
    if (day) _timeGifts.push_back(day->Day);
  }
  Show();
  GetAct = std::move(getAct);
}

// Redraws the whole box from the stored fields; OnOpen, Assign and ClickCompose call it. Without
// an Item row it still updates the owned number, the bar and the lists, then stops before the
// parts that read the row.
void ItemUseDialog::Show() {
  const config::Item* row = config::ItemTable::Instance().Get(_itemId);
  if (row) {
    platform::uitk::SelectPage(_rank, ItemHelper::GetQualityToRank(row->Quality));
    const int sub = detail_ItemUseDialog::SubOf(*row);
    platform::uitk::SelectPage(_state, detail_ItemUseDialog::StatePage(sub, _isPreview));
    // Page 3 belongs to sub types 4002, 4008 and 7001 outside a preview. Value1 is their drop id,
    // and the first drop row supplies the title.
    if (_state && _state->SelectedIndex() == 3 && _contenttitle) {
      const auto& drops = config::DropTable::Instance().Get(row->Value1);
      if (!drops.empty()) _contenttitle->SetText(drops.front()->Desc);
    }
    if (row->Compose != 0) {
      // Page 1 shows the composing style and page 2 is for 7052. ClickCompose reads this page back
      // to tell whether a tap should send or first switch.
      int page = 0;
      if (sub == 4005 || sub == 4006 || detail_ItemUseDialog::IsCompose(sub)) page = 1;
      if (sub == 7052) page = 2;
      platform::uitk::SelectPage(_style, page);
    }
    // Greyed, still tappable: a tap with too few pieces answers with the "CelebrationNot" tip.
    if (_composeBtn) _composeBtn->SetGrayed(detail_ItemUseDialog::OwnedInBag(_itemId) < row->Compose);
    if (_name) _name->SetText(row->Name);
  }
  if (_num) _num->SetText(player::UITextHelper::GetNum(detail_ItemUseDialog::Owned(_itemId)));
  ShowBar();
  const int contents = static_cast<int>(_giftItemList.size());
  // The three lists share one set of gifts and differ in their renderers, so each renderer has to
  // cope with the full count.
  for (platform::GList* list : {_list1, _list2, _list3}) {
    if (list) list->SetNumItems(contents);
  }
  if (!row) return;
  if (_itemId >= 1 && Content) {
    if (auto* cell = ItemCells::Get().CellOf(
            dynamic_cast<platform::GComponent*>(detail_ItemUseDialog::ChildAt(Content.get(), "widget/item")))) {
      const std::int64_t owned = detail_ItemUseDialog::Owned(_itemId);
      // The cell gets at least 1, so an item the player does not own is passed on with a count of
      // 1 and not 0.
      cell->SetInfo(ItemWrapInfo(_itemId, owned < 2 ? 1 : owned, 0, 0));
    }
  }
  if (_craftText) _craftText->SetText(row->Desc);
  platform::uitk::SelectPage(_topContent, static_cast<int>(row->BoxType) > 0 ? 1 : 0);
  // The panel's filler is optional; without one the top page is still switched but its list is
  // left alone.
  if (static_cast<int>(row->BoxType) > 0 && ItemServices::Get().assignTreasureList && Content) {
    ItemServices::Get().assignTreasureList(dynamic_cast<platform::GComponent*>(Content->GetChild("treasureList")), _giftItemList,
                                           static_cast<std::int32_t>(row->BoxType));
  }
  // A select box's cell belongs to its top panel; any other item's cell opens its tip.
  if (platform::GObject* cell = detail_ItemUseDialog::ChildAt(Content.get(), "widget/item")) {
    cell->SetTouchable(static_cast<int>(row->BoxType) < 1);
  }
}

// Brings the text and the slider in line with _itemNum and _itemTotalNum. With a total of 1 or
// less there is nothing to choose, so the slider takes no touches.
void ItemUseDialog::ShowBar() {
  if (_barText) _barText->SetText(core::CompositeFormat::Format("{0}/{1}", _itemNum, _itemTotalNum));
  if (_bar) {
    _bar->SetValue(_itemNum);
    _bar->SetTouchable(_itemTotalNum > 1);
  }
}

void ItemUseDialog::RenderItem(int index, platform::GObject* cell) {
  if (index < 0 || static_cast<std::size_t>(index) >= _giftItemList.size()) return;
  GiftSelectItem item(cell ? cell->AsCom() : nullptr);
  item.SetInfo(_giftItemList[static_cast<std::size_t>(index)], false, true, false);
  // The chances are matched to the gifts by position, and a gift beyond the end of the chance list
  // goes without one.
  if (static_cast<std::size_t>(index) < _chanceList.size()) item.SetChance(_chanceList[static_cast<std::size_t>(index)]);
}

void ItemUseDialog::RenderSelectItem(int index, platform::GObject* cell) {
  if (index < 0 || static_cast<std::size_t>(index) >= _giftItemList.size()) return;
  GiftSelectItem item(cell ? cell->AsCom() : nullptr);
  item.SetInfo(_giftItemList[static_cast<std::size_t>(index)], index == _selectIndex, true, false);
}

// Looks the day up in the table as it is now; null when the item has no such day any more.
const config::TimeGift* ItemUseDialog::TimeGiftRow(std::int32_t day) const {
  for (const config::TimeGift* row : ItemHelper::GetTimeGifts(_itemId)) {
    if (row && row->Day == day) return row;
  }
  return nullptr;
}

// Draws one day of a day gift as claimed (2), ready to take (1) or not yet open (0). The gifts and
// the days are matched by position, so a cell beyond either list is skipped.
void ItemUseDialog::RenderDailyItem(int index, platform::GObject* cell) {
  if (index < 0 || static_cast<std::size_t>(index) >= _giftItemList.size() ||
      static_cast<std::size_t>(index) >= _timeGifts.size()) {
    return;
  }
  // A day a reload took away since the list was counted leaves its cell as it is.
  const config::TimeGift* day = TimeGiftRow(_timeGifts[static_cast<std::size_t>(index)]);
  if (!day) return;
  core::GameAgentBase* agent = detail_ItemUseDialog::Agent();
  const std::int32_t start = agent ? ItemHelper::GetItemExtraParamByUID(*agent, _itemUid) : 0;
  // The second extra value is compared as the last claimed day: at 2, days 1 and 2 are drawn as
  // claimed and day 3 waits for its time.
  const std::int32_t claimed = agent ? ItemHelper::GetItemExtraParam2ByUID(*agent, _itemUid) : 0;
  int dayState = 2;
  if (claimed < day->Day) {
    // The day opens at the start plus (day - 1) days, in 32-bit seconds as the server counts.
    const std::int64_t opens = static_cast<std::int64_t>(start) + static_cast<std::int64_t>(day->Day) * 86400 - 86400;
    if (net::ServerTimeHelper::unixTime() >= opens) {
      dayState = 1;
      // An open day makes the count 1, which lets ClickGet go through. If no drawn day is open,
      // the 0 from Assign stands and ClickGet answers with a message.
      _itemTotalNum = 1;
      _itemNum = 1;
    } else {
      dayState = 0;
    }
  }
  GiftDailyItem item(cell ? cell->AsCom() : nullptr);
  item.SetInfo(_giftItemList[static_cast<std::size_t>(index)], dayState, day->Desc);
}

// Shows the tip of an item with the amount owned: the plain tip when detail is set, otherwise the
// tip that also offers the use. The tip runs on by itself.
void ItemUseDialog::OpenTip(std::int32_t id, bool detail) {
  core::GameAgentBase* agent = detail_ItemUseDialog::Agent();
  if (!agent) return;
  const std::int64_t owned = ItemHelper::GetMoneyNum(*agent, id);
  if (detail) {
    ItemHelper::ShowItemTip(*agent, id, owned).Forget();
  } else {
    ItemHelper::ShowItemTipAndUse(*agent, id, owned).Forget();
  }
}

void ItemUseDialog::ClickNormalItemByList1(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= _giftItemList.size()) return;
  const ItemWrapInfo& entry = _giftItemList[static_cast<std::size_t>(index)];
  OpenTip(entry.ID(), entry.ItemConfig() != nullptr);
}

void ItemUseDialog::ClickNormalItemByList3(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= _giftItemList.size()) return;
  OpenTip(_giftItemList[static_cast<std::size_t>(index)].ID(), false);
}

// The first tap on a gift picks it, and a second tap on the same one opens its tip. The refresh is
// what moves the mark, since RenderSelectItem compares the index with _selectIndex.
void ItemUseDialog::ClickSelectItem(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= _giftItemList.size()) return;
  if (index != _selectIndex) {
    _selectIndex = index;
    if (_list2) _list2->RefreshVirtualList();
    return;
  }
  OpenTip(_giftItemList[static_cast<std::size_t>(index)].ID(), true);
}

// Goes by the stack's uid, so the tip shows that stack's item and count and not the total owned.
void ItemUseDialog::ClickMainItem() {
  core::GameAgentBase* agent = detail_ItemUseDialog::Agent();
  if (!agent) return;
  ItemHelper::ShowItemTipAndUse(*agent, ItemHelper::GetItemIdByUID(*agent, _itemUid),
                                ItemHelper::GetItemNumByUID(*agent, _itemUid))
      .Forget();
}

void ItemUseDialog::ClickCancel() { ui::UIHelper::CloseDialog<ItemUseDialog>(); }

// Turns the grip's position into a whole count within the limits. The final ShowBar writes the
// count back, so the grip snaps to it: 3.7 becomes 3.
void ItemUseDialog::SliderChange() {
  if (!_bar) return;
  double value = _bar->Value();
  // At the largest count the grip stops taking drags; below it, it takes them again.
  if (value >= detail_ItemUseDialog::kMaxCount) {
    // Capped before the cast below, as a larger double does not fit into 32 bits.
    value = detail_ItemUseDialog::kMaxCount;
    _bar->SetValue(value);
    _bar->SetCanDrag(false);
  } else {
    _bar->SetCanDrag(true);
  }
  _itemNum = static_cast<std::int32_t>(std::trunc(value));
  if (_itemNum <= 1) {
    _itemNum = 1;
    _bar->SetValue(1);
  }
  // The upper limit comes last and wins over the minimum of 1, so a total of 0 ends at 0.
  if (_itemNum >= _itemTotalNum) _itemNum = static_cast<std::int32_t>(_itemTotalNum);
  ShowBar();
}

void ItemUseDialog::ItemNumAdd() {
  if (_itemNum < detail_ItemUseDialog::kMaxCount && _itemNum < _itemTotalNum) {
    ++_itemNum;
    ShowBar();
  }
}

// Stops at 1, and a count of 0 stays 0.
void ItemUseDialog::ItemNumMinus() {
  if (_itemNum > 1) {
    --_itemNum;
    ShowBar();
  }
}

void ItemUseDialog::ClickGet() {
  // -1 means no pick. A box with a single gift picks it without a tap, while several gifts with
  // none tapped pass -1 on.
  std::int32_t picked = -1;
  if (_selectIndex >= 0 && static_cast<std::size_t>(_selectIndex) < _giftItemList.size()) {
    picked = _giftItemList[static_cast<std::size_t>(_selectIndex)].ID();
  } else if (_selectIndex < 0 && _giftItemList.size() == 1) {
    picked = _giftItemList.front().ID();
  }
  if (_itemNum > 0) {
    // The opener's action replaces the normal use entirely; ItemHelper is asked only when there is
    // none.
    if (GetAct) {
      GetAct(_itemUid, _itemId, _itemNum, picked);
    } else if (core::GameAgentBase* agent = detail_ItemUseDialog::Agent()) {
      // A refused pick or a full roster has shown its own tip or box; the use ends here too.
      ItemHelper::ClickGetItem(*agent, _itemUid, _itemId, _itemNum, picked);
    }
    // The count is read again after the action, so a callback that brings it down to 0 keeps the
    // dialog open.
    if (_itemNum > 0) Close();
    return;
  }
  // Nothing can be used: a day gift says that it is not yet time, other items that resources are
  // lacking, and the dialog stays open.
  const config::Item* row = config::ItemTable::Instance().Get(_itemId);
  const bool timeGift = row && detail_ItemUseDialog::SubOf(*row) == 4004;
  ui::UIHelper::ShowMsgDialog(player::UITextHelper::GetStr("GlacierGroupConfirmTitle"),
                              player::UITextHelper::GetStr(timeGift ? "NotGetAwardTime" : "NotResources"), {})
      .Forget();
}

// Works in two taps when the box is on another style page: the first switches to composing and
// recounts in sets, the second sends and closes. On page 1, or without the style controller, the
// first tap sends.
void ItemUseDialog::ClickCompose() {
  const config::Item* row = config::ItemTable::Instance().Get(_itemId);
  if (!row || row->Compose == 0) return;
  if (detail_ItemUseDialog::OwnedInBag(_itemId) < row->Compose) {
    ui::UIHelper::ShowTipWithKey("CelebrationNot");
    return;
  }
  if (_style && _style->SelectedIndex() != 1) {
    // Starts from the amount given to Assign, not from the current total, which may count single
    // items: 25 shown at 10 a set becomes 2. Compose is known to be nonzero here.
    _itemTotalNum = _itemShowNum / row->Compose;
    _itemNum = _itemTotalNum >= 1 ? 1 : static_cast<std::int32_t>(_itemTotalNum);
    if (_bar) _bar->SetMax(static_cast<double>(_itemTotalNum));
    Show();
    // Has to follow Show, which picks the page by sub type and would undo the switch, leaving the
    // next tap to switch again.
    platform::uitk::SelectPage(_style, 1);
    return;
  }
  GetComposeItem(_itemUid, _itemId, _itemNum, -1);
  Close();
}

// Sends one compose request for num sets from the given stack. False means nothing was sent; true
// only says the request was handed to the connection, not that the server accepted it. The unnamed
// last parameter has no effect.
bool ItemUseDialog::GetComposeItem(const std::string& itemUid, std::int32_t itemId, std::int32_t num, std::int32_t) {
  const config::Item* row = config::ItemTable::Instance().Get(itemId);
  if (!row) return false;
  // Rows with CheckHeroMax set are checked against the hero limit before a request is built, and a
  // refusal ends the call.
  if (row->CheckHeroMax >= 1 && !ItemHelper::CheckItemBoxHeroMax(num)) return false;
  const int sub = detail_ItemUseDialog::SubOf(*row);
  if (!detail_ItemUseDialog::IsCompose(sub) && sub != 7052) return false;
  core::GameAgentBase* agent = detail_ItemUseDialog::Agent();
  if (!agent) return false;
  pbproto::ItemUseRequest req;
  req.UseType = pbproto::ItemUseType::ItemUseCompose;
  pbproto::ItemReqInfo info;
  info.ItemUid = itemUid;
  // The number counts results and not pieces: with 25 pieces at 10 a set, at most 2 is sent.
  info.Num = num;
  req.infoList.push_back(info);
  net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, req);
  return true;
}

}  // namespace item
