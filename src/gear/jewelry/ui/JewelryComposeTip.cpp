/*
 * Lets the player fill the compose slots with free bag jewels of one kind and sends them off in
 * one request. Rebuild collects the candidates of the selected tab, the click handlers put uids
 * into slots or blank them, and Refresh redraws everything from that state. Slots hold uids, not
 * pointers, and are resolved against the current candidates when drawn. _composeQualityId is the
 * item id the slots are bound to, 0 for none. A tab change or a data change clears the slots,
 * rebuilds and then refreshes, in that order.
 */
#include "gear/jewelry/ui/JewelryComposeTip.h"

#include <algorithm>
#include <cmath>

#include "config/ItemTable.h"
#include "config/JewelryQualityTable.h"
#include "config/rules/Gear2.h"
#include "core/GameAgent.h"
#include "data/TableHelper.h"
#include "data/params/GearJewelry.h"
#include "gear/jewelry/JewelryData.h"
#include "gear/jewelry/JewelryHelper.h"
#include "gear/jewelry/ui/JewelryTips.h"
#include "gear/jewelry/ui/UnitJewelry.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Controller.h"
#include "ui/UIControlBinding.h"
#include "ui/UIHelper.h"
#include "ui/VFXOneShot.h"

namespace gear {

namespace detail_JewelryComposeTip {

// A negative configured count becomes 0 instead of a huge unsigned size; with 0 slots both the put
// and the compose button only show a tip.
std::size_t SlotCount() { return static_cast<std::size_t>(std::max(0, config::ParameterTable::JewelryComposeNum)); }

// Jewels that can go into a compose: of a kind that composes, of the tab's quality (tab 0: every
// quality).
std::vector<pbproto::JewelryInfo> Candidates(std::int32_t tab) {
  // Value1 is the jewelry id that Refresh and OnResultClicked show as the result, so kinds without
  // one are left out. Tabs are shifted by the configured offset: with an offset of 2, tab 1
  // selects quality 3.
  return FreeBagJewels([tab](const config::Item& row) {
    return row.Value1 > 0 && (tab < 1 || row.Quality == tab + config::ClientParameterTable::JewelryQualityOffset);
  });
}

}  // namespace detail_JewelryComposeTip

void JewelryComposeTip::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  f.Control("_tabList", _tabList, "GList");
  f.Control("_composeList", _composeList, "GList");
  f.Control("_item", _item, "UnitJewelry");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_putBtn", _putBtn, "GButton");
  f.Control("_composeBtn", _composeBtn, "GButton");
  f.Control("_cancelBtn", _cancelBtn, "GButton");
  f.Control("_help", _help, "GButton");
  f.Control("_vfx", _vfx, "GLoader3D");
  f.Controller("_quick", _quick);
  f.Control("_widget", _widget, "GComponent");
  UIDialog::DescribeFields(f);
}

void JewelryComposeTip::InitComponent() {
  // Binding comes before the set-up below, so that the null checks there see the fields it fills.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_list) {
    _list->SetItemRenderer([this](int i, platform::GObject* obj) {
      DrawJewelryCandidate(_infosByQuality, _infosByComposeList, i, obj,
                           [this](const std::string& uid) { OnCandidateClicked(uid); });
    });
  }
  if (_composeList) {
    _composeList->SetItemRenderer([this](int i, platform::GObject* obj) {
      auto* cell = dynamic_cast<UnitJewelry*>(obj);
      if (!cell) return;
      // The list draws SlotCount cells, but the slot vector starts empty and grows with each pick,
      // so an index past its end is an ordinary empty slot.
      const pbproto::JewelryInfo* jewel = i >= 0 && i < static_cast<int>(_infosByComposeList.size())
                                              ? Candidate(_infosByComposeList[static_cast<std::size_t>(i)])
                                              : nullptr;
      if (jewel) {
        cell->Assign(jewel->ItemID, jewel->JewelryUid);
      } else {
        cell->Assign(0, "");
      }
      // The piece's icon takes the tap before its slot: its select action is the slot's tap.
      cell->SetSelectAction([this, i](const std::string&) { OnSlotClicked(i); });
    });
    _composeList->OnClickItem().Add([this](platform::EventContext& ctx) { OnSlotClicked(TappedJewelryIndex(ctx)); });
  }
  if (_tabList) {
    _tabList->OnClickItem().Add([this](platform::EventContext& ctx) { OnTabClicked(TappedJewelryIndex(ctx)); });
  }
  OnJewelryTap(_backBtn, [this] { Close(); });
  OnJewelryTap(_putBtn, [this] { OnPutClicked(); });
  OnJewelryTap(_composeBtn, [this] { OnComposeClicked(); });
  OnJewelryTap(_cancelBtn, [this] { OnCancelClicked(); });
  OnJewelryTap(_help, [this] { ui::UIHelper::ShowHelp(*this); });
  if (_item) _item->SetSelectAction([this](const std::string&) { OnResultClicked(); });
}

platform::Task<bool> JewelryComposeTip::WaitReady() {
  // OnPutClicked walks this table to choose a kind.
  co_await data::TableHelper::LoadTable<config::JewelryQualityTable>();
  co_return true;
}

void JewelryComposeTip::OnOpen() {
  _selectQuality = 0;
  _composeQualityId = 0;
  if (_tabList) _tabList->SetSelectedIndex(0);
  ClearSlots();
  Rebuild();
  Refresh();
}

void JewelryComposeTip::OnUpdate() {
  if (state != ui::State::Visible) return;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || !agent->Get<JewelryData>().IsDirty()) return;
  // The data change may have removed a slotted piece or put it on a hero, so the picks are dropped
  // instead of being matched with the new list.
  ClearSlots();
  _composeQualityId = 0;
  Rebuild();
  Refresh();
}

void JewelryComposeTip::OnTabClicked(int index) {
  if (index < 0) return;
  _selectQuality = index;
  // Slots are drawn from the current tab's candidates; a pick kept from another tab could be
  // missing there and would show as an empty cell.
  ClearSlots();
  _composeQualityId = 0;
  Rebuild();
  Refresh();
}

void JewelryComposeTip::OnCancelClicked() {
  ClearSlots();
  _composeQualityId = 0;
  Rebuild();
  Refresh();
}

void JewelryComposeTip::OnResultClicked() {
  if (const config::Item* row = config::ItemTable::Instance().Get(_composeQualityId)) {
    JewelryHelper::OpenPreviewDialog(row->Value1);
  } else if (_item) {
    _item->Assign(0, "");
  }
}

// Toggles a jewel: a second tap on a slotted one takes it out again. Otherwise it goes into the
// first blank slot or a new one, provided its kind matches the jewels already in.
void JewelryComposeTip::OnCandidateClicked(const std::string& uid) {
  core::GameAgent* agent = core::GameAgent::Default();
  const pbproto::JewelryInfo* jewel = agent ? JewelryHelper::GetInfo(*agent, uid) : nullptr;
  if (!jewel) return;
  const std::int32_t kind = jewel->ItemID;
  auto& slots = _infosByComposeList;
  if (auto at = std::find(slots.begin(), slots.end(), uid); at != slots.end()) {
    // Blanked instead of erased, so the other jewels keep their places. The kind is released only
    // with the last jewel, which then allows a different kind.
    at->clear();
    if (!AnySlotted()) _composeQualityId = 0;
    Refresh();
    return;
  }
  if (_composeQualityId >= 1 && _composeQualityId != kind) {
    ui::UIHelper::ShowTipWithKey("JewelryNoSame");
    return;
  }
  auto freeSlot = std::find(slots.begin(), slots.end(), std::string());
  // While the vector is shorter than the slot count, a blank is reused before it grows. With three
  // slots and {a, b}, tapping a leaves {"", b}, and tapping c then gives {c, b}.
  if (slots.size() < detail_JewelryComposeTip::SlotCount()) {
    if (freeSlot != slots.end()) {
      *freeSlot = uid;
    } else {
      slots.push_back(uid);
    }
    if (std::count_if(slots.begin(), slots.end(), [](const std::string& s) { return !s.empty(); }) > 1) {
      Refresh();
      return;
    }
    _composeQualityId = kind;
    Refresh();
    return;
  }
  // At full length only a blanked slot can take the jewel; with none left the tap does nothing.
  if (freeSlot == slots.end()) return;
  *freeSlot = uid;
  _composeQualityId = kind;
  Refresh();
}

void JewelryComposeTip::OnSlotClicked(int index) {
  if (index >= 0 && index < static_cast<int>(_infosByComposeList.size()) &&
      !_infosByComposeList[static_cast<std::size_t>(index)].empty()) {
    _infosByComposeList[static_cast<std::size_t>(index)].clear();
    if (!AnySlotted()) _composeQualityId = 0;
    Refresh();
    return;
  }
  ui::UIHelper::ShowTipWithKey("JewelryEmpty");
}

// Fills all slots in one go with the first kind, in quality table order, that has enough
// candidates. With three slots and pieces 5,5,6,6,6, kind 5 has only two, so 6 is taken.
void JewelryComposeTip::OnPutClicked() {
  const std::size_t need = detail_JewelryComposeTip::SlotCount();
  if (need == 0 || _infosByQuality.size() < need) {
    ui::UIHelper::ShowTipWithKey("JewelryNoEnough");
    return;
  }
  std::int32_t kind = 0;
  for (const config::JewelryQuality& row : config::JewelryQualityTable::Instance().RawData()) {
    const auto count = std::count_if(_infosByQuality.begin(), _infosByQuality.end(),
                                     [&](const pbproto::JewelryInfo& p) { return p.ItemID == row.ID; });
    if (static_cast<std::size_t>(count) >= need) {
      kind = row.ID;
      break;
    }
  }
  if (kind == 0) {
    ui::UIHelper::ShowTipWithKey("JewelryNoEnough");
    return;
  }
  _composeQualityId = kind;
  // Picks made by hand are replaced, even those of the same kind; the loop below then takes the
  // first matching candidates until the slots are full.
  ClearSlots();
  for (const pbproto::JewelryInfo& jewel : _infosByQuality) {
    if (_infosByComposeList.size() >= need) break;
    if (jewel.ItemID == kind) _infosByComposeList.push_back(jewel.JewelryUid);
  }
  Refresh();
}

void JewelryComposeTip::OnComposeClicked() {
  const std::size_t need = detail_JewelryComposeTip::SlotCount();
  bool full = need > 0 && _infosByComposeList.size() >= need;
  // The length alone proves nothing, since a slot that was emptied stays in the vector as an empty
  // string.
  for (std::size_t i = 0; full && i < need; ++i) full = !_infosByComposeList[i].empty();
  if (!full) {
    ui::UIHelper::ShowTipWithKey("JewelryNoCompose");
    return;
  }
  ui::PlayVFXOneShot(_vfx, 2.0f);
  // Fractions are cut off: a configured 1.8 waits 1 second.
  const double wait = std::floor(static_cast<double>(config::ClientParameterTable::ComposeTipPlayTime));
  // The values go in as parameters because a coroutine copies those into its own frame, while
  // captures would die with this temporary lambda. The weak pointer lets the dialog be destroyed
  // during the wait, in which case nothing is sent.
  [](std::weak_ptr<UIDialog> weak, double seconds) -> platform::Task<> {
    co_await platform::Delay(seconds);
    auto self = std::dynamic_pointer_cast<JewelryComposeTip>(weak.lock());
    core::GameAgent* agent = core::GameAgent::Default();
    if (!self || !agent) co_return;
    self->_composeQualityId = 0;
    JewelryHelper::Compose(*agent, self->_infosByComposeList);
  }(weak_from_this(), wait)
                                                          .Forget();
}

void JewelryComposeTip::Refresh() {
  const config::Item* kind = config::ItemTable::Instance().Get(_composeQualityId);
  if (_item) _item->Assign(kind ? kind->Value1 : 0, "");
  if (_list) _list->SetNumItems(static_cast<int>(_infosByQuality.size()));
  if (_composeList) _composeList->SetNumItems(static_cast<int>(detail_JewelryComposeTip::SlotCount()));
  // Page 1 exists only when the controller has more than one page, hence the count check.
  if (_quick && _quick->PageCount() > 1) _quick->SetSelectedIndex(AnySlotted() ? 1 : 0);
}

void JewelryComposeTip::Rebuild() { _infosByQuality = detail_JewelryComposeTip::Candidates(_selectQuality); }

void JewelryComposeTip::ClearSlots() { _infosByComposeList.clear(); }

// Asks for a filled slot, not for a non-empty vector, because blanked slots still count towards
// its size.
bool JewelryComposeTip::AnySlotted() const {
  return std::any_of(_infosByComposeList.begin(), _infosByComposeList.end(), [](const std::string& s) { return !s.empty(); });
}

// A blank slot or a uid outside the current tab gives nullptr and is drawn empty. The pointer is
// good until the next Rebuild replaces the candidates.
const pbproto::JewelryInfo* JewelryComposeTip::Candidate(const std::string& uid) const {
  if (uid.empty()) return nullptr;
  for (const pbproto::JewelryInfo& jewel : _infosByQuality) {
    if (jewel.JewelryUid == uid) return &jewel;
  }
  return nullptr;
}

}  // namespace gear
