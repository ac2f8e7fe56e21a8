/*
 * Turns a list of chosen uids into a summed yield and a decompose request, working from a snapshot
 * of the tab's free bag jewels. Rebuild takes the snapshot; Refresh derives the yield, list sizes,
 * pages and count from it and the chosen uids, so Rebuild comes first where both are called. The
 * choice is held as uids because a rebuild replaces the jewel records, and Candidate resolves them
 * anew. OK runs through OnOkClicked, which may ask first, to Send, which drops uids that no longer
 * resolve.
 */
#include "gear/jewelry/ui/JewelryDecomposeTip.h"

#include <algorithm>

#include "config/ItemTable.h"
#include "config/JewelryQualityTable.h"
#include "core/GameAgent.h"
#include "data/TableHelper.h"
#include "data/params/GearJewelry.h"
#include "gear/jewelry/JewelryData.h"
#include "gear/jewelry/JewelryHelper.h"
#include "gear/jewelry/ui/JewelryTips.h"
#include "gear/jewelry/ui/UnitJewelry.h"
#include "item/UnitItem.h"
#include "platform/uitk/Controller.h"
#include "player/UITextHelper.h"
#include "ui/UIControlBinding.h"
#include "ui/UIHelper.h"
#include "widget/MoneyResWidget.h"

namespace gear {

namespace detail_JewelryDecomposeTip {

// Does nothing for an unbound controller or one with fewer than two pages, so index 1 is not
// requested where it does not exist.
void Select(platform::Controller* c, bool on) {
  if (c && c->PageCount() > 1) c->SetSelectedIndex(on ? 1 : 0);
}

// Jewels of the tab's quality (tab + JewelryQualityOffset).
std::vector<pbproto::JewelryInfo> Candidates(std::int32_t tab) {
  // With an offset of 2, tab 0 takes Item.Quality 2 and tab 1 takes Quality 3. The grade compared
  // here is the Item row's, not the QualityId that OnOkClicked tests.
  return FreeBagJewels(
      [tab](const config::Item& row) { return row.Quality == tab + config::ClientParameterTable::JewelryQualityOffset; });
}

}  // namespace detail_JewelryDecomposeTip

void JewelryDecomposeTip::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  f.Control("_tabList", _tabList, "GList");
  f.Control("_itemList", _itemList, "GList");
  f.Control("_num", _num, "GTextField");
  f.Wrap("_money", _money);
  f.Controller("_hasItem", _hasItem);
  f.Controller("_empty", _empty);
  f.Controller("_quick", _quick);
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_helpBtn", _helpBtn, "GButton");
  f.Control("_okBtn", _okBtn, "GButton");
  f.Control("_selectAllBtn", _selectAllBtn, "GButton");
  f.Control("_cancelBtn", _cancelBtn, "GButton");
  f.Control("_widget", _widget, "GComponent");
  UIDialog::DescribeFields(f);
}

void JewelryDecomposeTip::InitComponent() {
  // Runs before the null checks below: a control bound only after them would get no renderer or
  // tap handler.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_list) {
    // The renderers capture this and read the member vectors when a cell is drawn, so the vectors
    // have to be filled before SetNumItems is called.
    _list->SetItemRenderer([this](int i, platform::GObject* obj) {
      DrawJewelryCandidate(_infosByQuality, _infosByDecomposeList, i, obj, [this](const std::string& uid) { Toggle(uid); });
    });
  }
  if (_itemList) {
    _itemList->SetItemRenderer([this](int i, platform::GObject* obj) {
      auto* cell = dynamic_cast<item::UnitItem*>(obj);
      if (!cell || i < 0 || i >= static_cast<int>(_itemData.size())) return;
      cell->SetInfo(_itemData[static_cast<std::size_t>(i)]);
      cell->SetClickDefault(true);
    });
  }
  if (_tabList) {
    _tabList->OnClickItem().Add([this](platform::EventContext& ctx) { OnTabClicked(TappedJewelryIndex(ctx)); });
  }
  OnJewelryTap(_backBtn, [this] { Close(); });
  OnJewelryTap(_helpBtn, [this] { ui::UIHelper::ShowHelp(*this); });
  OnJewelryTap(_okBtn, [this] { OnOkClicked(); });
  OnJewelryTap(_selectAllBtn, [this] { OnSelectAllClicked(); });
  OnJewelryTap(_cancelBtn, [this] { OnCancelClicked(); });
}

platform::Task<bool> JewelryDecomposeTip::WaitReady() {
  // The table has to be there before jewels are chosen: without a kind's row Refresh adds no yield
  // for it and OnOkClicked does not ask about it.
  co_await data::TableHelper::LoadTable<config::JewelryQualityTable>();
  co_return true;
}

void JewelryDecomposeTip::OnOpen() {
  _selectQuality = 0;
  if (_tabList) _tabList->SetSelectedIndex(0);
  _infosByDecomposeList.clear();
  Rebuild();
  Refresh();
}

void JewelryDecomposeTip::OnUpdate() {
  if (state != ui::State::Visible) return;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent || !agent->Get<JewelryData>().IsDirty()) return;
  // Only the snapshot is renewed. Chosen uids that dropped out of it stay in the list and in the
  // shown count, but add no yield.
  Rebuild();
  Refresh();
}

void JewelryDecomposeTip::OnTabClicked(int index) {
  // A negative index is no tab; the current tab and choice stay as they are.
  if (index < 0) return;
  _selectQuality = index;
  _infosByDecomposeList.clear();
  Rebuild();
  Refresh();
}

// Adds the uid at the end or takes it out, which keeps the order of selection. The candidates do
// not depend on the choice, so Refresh is enough.
void JewelryDecomposeTip::Toggle(const std::string& uid) {
  auto at = std::find(_infosByDecomposeList.begin(), _infosByDecomposeList.end(), uid);
  if (at != _infosByDecomposeList.end()) {
    _infosByDecomposeList.erase(at);
  } else {
    _infosByDecomposeList.push_back(uid);
  }
  Refresh();
}

void JewelryDecomposeTip::OnSelectAllClicked() {
  // Starting from an empty list avoids duplicates of jewels tapped before, which would count their
  // yield twice.
  _infosByDecomposeList.clear();
  for (const pbproto::JewelryInfo& jewel : _infosByQuality) _infosByDecomposeList.push_back(jewel.JewelryUid);
  Rebuild();
  Refresh();
}

void JewelryDecomposeTip::OnCancelClicked() {
  _infosByDecomposeList.clear();
  Rebuild();
  Refresh();
}

void JewelryDecomposeTip::OnOkClicked() {
  if (_infosByDecomposeList.empty()) {
    ui::UIHelper::ShowTipWithKey("JewelryNoDecompose");
    return;
  }
  // The first jewel that is graded high enough opens one question and ends the method, however
  // many others follow. Uids that are no longer candidates are passed over, so a jewel that has
  // left the snapshot raises no question.
  for (const std::string& uid : _infosByDecomposeList) {
    const pbproto::JewelryInfo* jewel = Candidate(uid);
    if (!jewel) continue;
    const config::JewelryQuality* kind = config::JewelryQualityTable::Instance().Get(jewel->ItemID);
    if (!kind || kind->QualityId < config::ClientParameterTable::JewelryTipQuality) continue;
    // The answer may come after the screen is gone; the weak pointer then yields null and nothing
    // is sent. Declining leaves the choice untouched, as only the confirm callback calls Send.
    std::weak_ptr<UIDialog> weak = weak_from_this();
    ui::UIHelper::ShowMsgDialog(player::UITextHelper::GetStr("CommonTip"), player::UITextHelper::GetStr("JewelDeTip"), [weak] {
      if (auto self = std::dynamic_pointer_cast<JewelryDecomposeTip>(weak.lock())) self->Send();
    }).Forget();
    return;
  }
  Send();
}

void JewelryDecomposeTip::Send() {
  std::vector<std::string> uids;
  for (const std::string& uid : _infosByDecomposeList) {
    // Checked again here because a push may have renewed the snapshot while the question was open.
    if (Candidate(uid)) uids.push_back(uid);
  }
  core::GameAgent* agent = core::GameAgent::Default();
  if (agent && !uids.empty()) JewelryHelper::Decompose(*agent, uids);
  // Cleared without waiting for the server's answer, so a second tap on OK finds no choice and
  // shows the tip instead of repeating the request.
  _infosByDecomposeList.clear();
  Rebuild();
  Refresh();
}

void JewelryDecomposeTip::Refresh() {
  _itemData.clear();
  for (const std::string& uid : _infosByDecomposeList) {
    const pbproto::JewelryInfo* jewel = Candidate(uid);
    const config::JewelryQuality* kind = jewel ? config::JewelryQualityTable::Instance().Get(jewel->ItemID) : nullptr;
    if (!kind || kind->DeComposeRewardItems.size() < 2) continue;
    const std::vector<std::int32_t>& yield = kind->DeComposeRewardItems;
    // The yield is a flat list of item id and amount pairs. For 3001,10 twice and then
    // 3001,5,3002,1 the sums are 3001 x 25 and 3002 x 1. The bound k + 1 ignores an id left
    // without an amount at the end.
    for (std::size_t k = 0; k + 1 < yield.size(); k += 2) {
      auto entry =
          std::find_if(_itemData.begin(), _itemData.end(), [&](const item::ItemWrapInfo& w) { return w.ID() == yield[k]; });
      if (entry != _itemData.end()) {
        *entry = item::ItemWrapInfo(yield[k], entry->Num() + yield[k + 1], 0, entry->Num() + yield[k + 1]);
      } else {
        _itemData.emplace_back(yield[k], yield[k + 1], 0, yield[k + 1]);
      }
    }
  }
  if (_list) _list->SetNumItems(static_cast<int>(_infosByQuality.size()));
  // Page 1 stands for an empty choice here, whereas _quick below shows page 1 when something is
  // chosen.
  detail_JewelryDecomposeTip::Select(_hasItem, _infosByDecomposeList.empty());
  detail_JewelryDecomposeTip::Select(_empty, _infosByQuality.empty());
  detail_JewelryDecomposeTip::Select(_quick, !_infosByDecomposeList.empty());
  if (_itemList) _itemList->SetNumItems(static_cast<int>(_itemData.size()));
  if (_num) _num->SetText(std::to_string(_infosByDecomposeList.size()));
}

void JewelryDecomposeTip::Rebuild() { _infosByQuality = detail_JewelryDecomposeTip::Candidates(_selectQuality); }

// The pointer aims into _infosByQuality and is invalid after the next Rebuild. Null means that the
// uid is not among the current tab's free jewels.
const pbproto::JewelryInfo* JewelryDecomposeTip::Candidate(const std::string& uid) const {
  for (const pbproto::JewelryInfo& jewel : _infosByQuality) {
    if (jewel.JewelryUid == uid) return &jewel;
  }
  return nullptr;
}

}  // namespace gear
