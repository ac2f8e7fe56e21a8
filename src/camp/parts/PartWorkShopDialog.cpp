/*
 * Composes parts, three into one, through two dialogs: one makes a chosen result a chosen number
 * of times, the other makes many ticked sets at once. Both work on a plan of results with copied
 * source parts, rebuild it when an update finds the part data dirty, and take sets out of it as
 * they send. Parts already sent are therefore gone from the local plan before the server has
 * answered. The uids used up go to OpenWhenConsumed with a callback that fills the result dialog.
 * The list rows edit the second dialog's choice through pointers.
 */
#include "camp/parts/PartWorkShopDialog.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "camp/buildings/CampScreenControls.h"
#include "camp/buildings/SlgBPartData.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/parts/PartComposeDialogs.h"
#include "config/Accessory.h"
#include "config/AccessoryTable.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "item/UnitItem.h"
#include "platform/uitk/GComboBox.h"
#include "platform/uitk/GSlider.h"
#include "platform/uitk/UIObjectFactory.h"
#include "ui/UIHelper.h"

namespace camp {

namespace detail_PartWorkShopDialog {

// An id without a row counts as quality 0, so the descending sorts put it behind rows of positive
// quality.
std::int32_t QualityOf(std::int32_t rowId) {
  const config::Accessory* row = config::AccessoryTable::Instance().Get(rowId);
  return row ? row->Quality : 0;
}

// Without an agent there is no part data to ask, and the answer is false, so the dialogs do not
// rebuild.
bool PartsDirty() {
  core::GameAgentBase* agent = ScreenAgent();
  return agent && agent->Get<SlgBPartData>().IsDirty();
}

// The pointer leads into the plan itself, so TakeSet on it shrinks the plan. It must not be kept
// across a Rebuild, which replaces the plan.
std::vector<pbproto::AccessoryInfo>* Find(PartComposePlan& plan, std::int32_t resultId) {
  auto it = std::find_if(plan.begin(), plan.end(), [&](const auto& e) { return e.first == resultId; });
  return it == plan.end() ? nullptr : &it->second;
}

// Takes the first three parts of the list as one compose entry; false (nothing taken) when an
// earlier compose, not yet answered by the server's push, has left fewer than three.
bool TakeSet(std::vector<pbproto::AccessoryInfo>& parts, std::vector<pbproto::AccessoryCompoundParam>& out,
             std::vector<std::string>& consumed) {
  if (parts.size() < 3) return false;
  pbproto::AccessoryCompoundParam param;
  // The first part is the target and the next two are used up: parts a, b, c give targetUid a and
  // uidList b, c. Only b and c are added to consumed.
  param.targetUid = parts[0].AccessoryUid;
  param.uidList = {parts[1].AccessoryUid, parts[2].AccessoryUid};
  // The uids are copied out before param is moved away in the next step.
  consumed.insert(consumed.end(), param.uidList.begin(), param.uidList.end());
  out.push_back(std::move(param));
  // Removing the set lets the next call take fresh parts: seven parts give two sets, and the third
  // call finds one part left and returns false.
  parts.erase(parts.begin(), parts.begin() + 3);
  return true;
}

}  // namespace detail_PartWorkShopDialog

PartComposePlan MakePartComposePlan(std::int32_t quality) {
  PartComposePlan plan;
  for (const auto& [result, parts] : SlgBuildingHelper::GetOnKeyCanComposeMap(quality)) {
    std::vector<pbproto::AccessoryInfo> copies;
    copies.reserve(parts.size());
    // The helper's map holds pointers to records; copying them keeps the plan valid when those
    // records change, and lets TakeSet erase from it freely.
    for (const pbproto::AccessoryInfo* part : parts) copies.push_back(*part);
    plan.emplace_back(result, std::move(copies));
  }
  return plan;
}

// ---- PartWorkShopDialog ----

void PartWorkShopDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_item", _item, "PartItemComp");
  f.Control("_cost", _cost, "PartItemComp");
  f.Control("_costStr", _costStr, "GTextField");
  f.Control("_list", _list, "GList");
  f.Control("_composeBtn", _composeBtn, "GButton");
  f.Control("_onKeyCompose", _onKeyCompose, "GButton");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_slider", _slider, "GComponent");
  f.Control("_dropList", _dropList, "GComboBox");
  f.Controller("ischoose", _ischoose);
  f.Controller("state", _state);
  UIDialog::DescribeFields(f);
}

// The accessory table has to be loaded before the first Rebuild, which sorts by the quality it
// looks up there.
platform::Task<bool> PartWorkShopDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::AccessoryTable>();
  co_return true;
}

void PartWorkShopDialog::InitComponent() {
  AddPartTap(_composeBtn, [this] { OnCompose(); });
  AddPartTap(_backBtn, [this] { Close(); });
  // The quality limit is read at the tap, so the latest drop-down choice counts. It is passed as a
  // std::int32_t because OnCreate's any_cast accepts that exact type only.
  AddPartTap(_onKeyCompose,
             [this] { ui::UIHelper::OpenDialog<PartOneStepSynthesisDialog>(std::int32_t{_curChooseQuailty}, false).Forget(); });
  if (_slider) {
    AddPartTap(_slider->GetChild("addBtn"), [this] { OnAdd(); });
    AddPartTap(_slider->GetChild("minusBtn"), [this] { OnMinus(); });
  }
  if (platform::GSlider* bar = Bar()) bar->OnChanged().Add([this](platform::EventContext&) { OnDrag(); });
  if (_dropList) _dropList->OnChanged().Add([this](platform::EventContext&) { OnDropChanged(); });
  if (_list) {
    _list->SetItemRenderer([this](int index, platform::GObject* cell) {
      auto* row = cell ? cell->AsCom() : nullptr;
      if (!row || index < 0 || static_cast<std::size_t>(index) >= _wantMerges.size()) return;
      if (auto* item = dynamic_cast<item::UnitItem*>(row->GetChild("item"))) {
        item->SetInfo(_wantMerges[static_cast<std::size_t>(index)], 0);
      }
      // A cell can be rendered again for another index; without the clear, one tap would also run
      // the handlers of earlier renderings.
      row->OnClick().Clear();
      row->OnClick().Add([this, index](platform::EventContext&) { ChooseResult(index); });
    });
  }
}

platform::GSlider* PartWorkShopDialog::Bar() const {
  return _slider ? dynamic_cast<platform::GSlider*>(_slider->GetChild("bar")) : nullptr;
}

void PartWorkShopDialog::OnUpdate() {
  if (detail_PartWorkShopDialog::PartsDirty()) Rebuild();
}

// A _chooseMergeId of 0 stands for no choice; null also comes back when the plan no longer has the
// chosen result.
std::vector<pbproto::AccessoryInfo>* PartWorkShopDialog::CostInfos() {
  return _chooseMergeId == 0 ? nullptr : detail_PartWorkShopDialog::Find(_infos, _chooseMergeId);
}

std::int32_t PartWorkShopDialog::Sets() {
  const auto* cost = CostInfos();
  // Whole sets only: seven parts give 7 / 3 = 2, and the odd part is not counted.
  return cost ? static_cast<std::int32_t>(cost->size() / 3) : 0;
}

void PartWorkShopDialog::Rebuild() {
  platform::uitk::SelectPage(_ischoose, 0);
  // The fresh plan replaces the one that OnCompose has been taking sets from.
  _infos = MakePartComposePlan(-1);
  _wantMerges.clear();
  for (const auto& entry : _infos) _wantMerges.push_back(entry.first);
  // With nothing left to compose the dialog closes itself, and the steps below can count on at
  // least one result.
  if (_wantMerges.empty()) {
    Close();
    return;
  }
  using detail_PartWorkShopDialog::QualityOf;
  // The stable sort puts higher quality first and keeps the plan's order among equals, so rows of
  // one quality do not swap places for the same plan.
  std::stable_sort(_wantMerges.begin(), _wantMerges.end(),
                   [](std::int32_t a, std::int32_t b) { return QualityOf(a) > QualityOf(b); });
  // The search comes after the sort because the index must fit the sorted list. A result that is
  // still there stays chosen at its new place; otherwise the first row is taken.
  const auto found = std::find(_wantMerges.begin(), _wantMerges.end(), _chooseMergeId);
  const int index = found == _wantMerges.end() ? -1 : static_cast<int>(found - _wantMerges.begin());
  core::Log::Info("_chooseMergeId:" + std::to_string(_chooseMergeId) + " findIndex:" + std::to_string(index));
  if (index < 0) _chooseMergeId = 0;
  if (_list) _list->SetNumItems(static_cast<int>(_wantMerges.size()));
  ChooseResult(index < 0 ? 0 : index);
  platform::uitk::SelectPage(_state, _wantMerges.empty() ? 1 : 0);
}

void PartWorkShopDialog::ChooseResult(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= _wantMerges.size()) return;
  const std::int32_t result = _wantMerges[static_cast<std::size_t>(index)];
  platform::uitk::SelectPage(_ischoose, 1);
  // This has to be set before CostInfos and Sets are called, as both look up the plan by it.
  _chooseMergeId = result;
  const auto* cost = CostInfos();
  if (_item) _item->Assign(result);
  // The first source part stands for the whole group on the cost cell. RefreshCost must follow,
  // since assigning the cell hides its cost.
  if (_cost && cost && !cost->empty()) _cost->Assign(cost->front().AccessoryID);
  _curWantNum = 1;
  if (platform::GSlider* bar = Bar()) {
    // The bar runs from 1 to the number of full sets, so nine parts give 1 to 3. With one set
    // there is nothing to move, and touch is switched off.
    const std::int32_t n = Sets();
    bar->SetMin(1);
    bar->SetMax(n);
    bar->SetValue(1);
    const bool movable = n != 1;
    bar->SetTouchable(movable);
    if (!movable) bar->SetValue(2);  // a single set shows a full bar
  }
  RefreshCost();
}

void PartWorkShopDialog::OnAdd() {
  const std::int32_t n = Sets();
  // std::clamp needs an upper bound not below the lower one, so zero sets must leave before it.
  if (n < 1) return;
  _curWantNum = std::clamp(_curWantNum + 1, 1, n);
  // When min equals max the bar is only showing a full state, and writing the count would undo
  // that.
  if (platform::GSlider* bar = Bar(); bar && bar->Min() != bar->Max()) bar->SetValue(_curWantNum);
  RefreshCost();
}

void PartWorkShopDialog::OnMinus() {
  const std::int32_t n = Sets();
  if (n < 1) return;
  // At 1 the tip is shown and the clamp below keeps the count: 1 - 1 = 0 becomes 1 again.
  if (_curWantNum == 1) ui::UIHelper::ShowTipWithKey("PartTips7");
  _curWantNum = std::clamp(_curWantNum - 1, 1, n);
  if (platform::GSlider* bar = Bar(); bar && bar->Min() != bar->Max()) bar->SetValue(_curWantNum);
  RefreshCost();
}

void PartWorkShopDialog::OnDrag() {
  platform::GSlider* bar = Bar();
  if (!bar) return;
  // The fraction is cut off, so a bar at 2.9 still means two sets.
  _curWantNum = static_cast<std::int32_t>(std::trunc(bar->Value()));
  if (bar->Min() == bar->Max()) bar->SetValue(bar->Min() + 1);
  RefreshCost();
}

void PartWorkShopDialog::RefreshCost() {
  // Each set costs three parts, so a count of 2 shows 6.
  if (_cost) _cost->ShowCost(_curWantNum * 3);
  if (_costStr) {
    _costStr->SetVar("want", std::to_string(_curWantNum));
    _costStr->SetVar("has", std::to_string(Sets()));
    _costStr->FlushVars();
  }
}

void PartWorkShopDialog::OnCompose() {
  if (_chooseMergeId == 0) {
    ui::UIHelper::ShowTipWithKey("PartTips2");
    return;
  }
  std::vector<pbproto::AccessoryInfo>* cost = CostInfos();
  if (!cost || cost->empty()) return;
  // Both ids are read before the loop, because TakeSet erases from the front of this same list and
  // may empty it.
  const std::int32_t before = cost->front().AccessoryID;
  const std::int32_t after = _chooseMergeId;
  std::vector<pbproto::AccessoryCompoundParam> entries;
  std::vector<std::string> consumed;
  // The loop stops early when the list runs short: a count of 3 with seven parts left sends two
  // entries.
  for (std::int32_t i = 0; i < _curWantNum; ++i) {
    if (!detail_PartWorkShopDialog::TakeSet(*cost, entries, consumed)) break;
  }
  if (entries.empty()) {
    core::Log::Warn("[Part] the chosen result has no full set left until the server answers; nothing sent");
    return;
  }
  SlgBuildingHelper::RequestCellComposePart(entries);
  const std::size_t made = entries.size();
  // The callback holds plain values and not this dialog, so it can still run after the dialog has
  // closed. Two sets list the result twice through ChooseMore, while a single set shows before and
  // after.
  PartComposeResult::OpenWhenConsumed(std::move(consumed), [made, before, after](PartInheritResultDialog& result) {
    if (made > 1) {
      result.ChooseMore(std::vector<std::int32_t>(made, after));
    } else {
      result.ChooseOne(before, after);
    }
  });
}

void PartWorkShopDialog::OnDropChanged() {
  if (!_dropList) return;
  const std::string value = _dropList->Value();
  std::int32_t quality = 0;
  const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), quality);
  // The whole text must be a number: an empty value or one like 3x is refused, and the old limit
  // is kept.
  if (ec != std::errc() || end != value.data() + value.size()) {
    core::Log::Error("[Part] the quality entry \"" + value + "\" is no number; the limit stays " +
                     std::to_string(_curChooseQuailty));
    return;
  }
  _curChooseQuailty = quality;
}

// ---- SynthesisListItem ----

void SynthesisListItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<SynthesisListItem>(); });
}

void SynthesisListItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void SynthesisListItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_item1", _item1, "PartItemComp");
  f.Control("_item2", _item2, "PartItemComp");
  f.Control("_item3", _item3, "PartItemComp");
  f.Control("_item4", _item4, "PartItemComp");
  f.Control("_selectBtn", _selectBtn, "GButton");
}

// The row writes straight into the caller's two lists, so these must outlive its click handler.
// Without both lists only the four icons are set.
void SynthesisListItem::Assign(std::int32_t cfg, std::vector<std::int32_t>* chooseLst, int idx,
                               std::vector<std::int32_t>* chooseIdxLst) {
  const config::Accessory* row = config::AccessoryTable::Instance().Get(cfg);
  const std::int32_t next = row ? row->NextID : 0;
  for (PartItemComp* cell : {_item1, _item2, _item3}) {
    if (cell) cell->Assign(cfg);
  }
  if (_item4) _item4->Assign(next);
  if (!_selectBtn || !chooseLst || !chooseIdxLst) return;
  _selectBtn->SetMode(platform::GButton::Mode::Check);
  _selectBtn->SetSelected(std::find(chooseIdxLst->begin(), chooseIdxLst->end(), idx) != chooseIdxLst->end());
  // The same row object may be assigned again for another index, so the old handler has to go
  // first.
  _selectBtn->OnClick().Clear();
  _selectBtn->OnClick().Add([this, next, idx, chooseLst, chooseIdxLst](platform::EventContext&) {
    if (_selectBtn->Selected()) {
      chooseLst->push_back(next);
      chooseIdxLst->push_back(idx);
      return;
    }
    // Rows with the same result each add their own entry. With two ticked rows that lead to 1102,
    // unticking one removes a single 1102 and leaves the other; the index list holds positions, so
    // erasing by idx hits just this row.
    if (auto it = std::find(chooseLst->begin(), chooseLst->end(), next); it != chooseLst->end()) chooseLst->erase(it);
    std::erase(*chooseIdxLst, idx);
  });
}

// ---- PartOneStepSynthesisDialog ----

void PartOneStepSynthesisDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  f.Control("_okBtn", _okBtn, "GButton");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Controller("hasItem", _hasItem);
  UIDialog::DescribeFields(f);
}

void PartOneStepSynthesisDialog::OnCreate(const Args& args) {
  // Arguments of another type are ignored and _quality keeps its value.
  if (const auto* quality = std::any_cast<std::int32_t>(&args)) _quality = *quality;
}

platform::Task<bool> PartOneStepSynthesisDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::AccessoryTable>();
  co_return true;
}

void PartOneStepSynthesisDialog::InitComponent() {
  AddPartTap(_okBtn, [this] { OnOk(); });
  AddPartTap(_backBtn, [this] { Close(); });
  if (_list) {
    _list->SetItemRenderer([this](int index, platform::GObject* cell) {
      auto* row = dynamic_cast<SynthesisListItem*>(cell);
      if (row && index >= 0 && static_cast<std::size_t>(index) < _rows.size()) {
        row->Assign(_rows[static_cast<std::size_t>(index)], &_wantMergeLst, index, &_hasChooseIdIdx);
      }
    });
  }
}

void PartOneStepSynthesisDialog::OnUpdate() {
  if (detail_PartWorkShopDialog::PartsDirty()) Rebuild();
}

void PartOneStepSynthesisDialog::Close() {
  // The choice and plan are dropped before the base class closes, so a late OnOk would find
  // nothing to send.
  _wantMergeLst.clear();
  _maps.clear();
  UIDialog::Close();
}

void PartOneStepSynthesisDialog::Rebuild() {
  _wantMergeLst.clear();
  _hasChooseIdIdx.clear();
  _maps = MakePartComposePlan(_quality);
  _rows.clear();
  for (const auto& [result, parts] : _maps) {
    // One list row stands for one full set: seven parts of 1101 give two rows with id 1101.
    for (std::size_t i = 0; i < parts.size() / 3; ++i) _rows.push_back(parts.front().AccessoryID);
  }
  using detail_PartWorkShopDialog::QualityOf;
  // The sort must come before the indexes are stored below, as they are positions in the sorted
  // rows.
  std::stable_sort(_rows.begin(), _rows.end(), [](std::int32_t a, std::int32_t b) { return QualityOf(a) > QualityOf(b); });
  for (std::size_t i = 0; i < _rows.size(); ++i) {
    const config::Accessory* row = config::AccessoryTable::Instance().Get(_rows[i]);
    // Each row starts out ticked: its result goes into the wanted list and its position into the
    // chosen indexes.
    _wantMergeLst.push_back(row ? row->NextID : 0);
    _hasChooseIdIdx.push_back(static_cast<std::int32_t>(i));
  }
  platform::uitk::SelectPage(_hasItem, _rows.empty() ? 1 : 0);
  // Rendering reads _rows and the chosen indexes, so the count is set once both are complete.
  if (_list) _list->SetNumItems(static_cast<int>(_rows.size()));
}

void PartOneStepSynthesisDialog::OnOk() {
  if (_wantMergeLst.empty()) {
    ui::UIHelper::ShowTipWithKey("PartTips2");
    return;
  }
  std::vector<pbproto::AccessoryCompoundParam> entries;
  std::vector<std::string> consumed;
  std::vector<std::int32_t> made;
  for (std::int32_t result : _wantMergeLst) {
    // Each wanted entry takes one set from the plan. A result that is missing or has run short is
    // passed over and does not appear in made.
    std::vector<pbproto::AccessoryInfo>* parts = detail_PartWorkShopDialog::Find(_maps, result);
    if (parts && detail_PartWorkShopDialog::TakeSet(*parts, entries, consumed)) made.push_back(result);
  }
  // The choice is emptied even when nothing could be sent, so another tap shows the tip unless a
  // row is ticked or the list rebuilt in between.
  _wantMergeLst.clear();
  if (entries.empty()) {
    core::Log::Warn("[Part] the plan has no full set left until the server answers; nothing sent");
    return;
  }
  SlgBuildingHelper::RequestCellComposePart(entries);
  PartComposeResult::OpenWhenConsumed(std::move(consumed), [made](PartInheritResultDialog& result) { result.ChooseMore(made); });
}

}  // namespace camp
