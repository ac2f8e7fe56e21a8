/*
 * Drives the compose panel and its recipe popup. Assign stores a copy of the target and empties
 * both material slots, which are then filled together by the one-key button or one by one through
 * the choice dialog; the strengthen button sends their uids with the target's. Level data comes
 * from the table row of the stored target, where NextID 0 marks the top level. Sending leaves the
 * stored target and slots as they are, and the result dialog waits for the pushed data by itself.
 * Dialogs open in detached coroutines, so a choice coming back checks the alive_ token before it
 * touches the panel.
 */
#include "camp/parts/PartCompose.h"

#include <vector>

#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/parts/PartComposeDialogs.h"
#include "config/Accessory.h"
#include "config/AccessoryTable.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "ui/UIHelper.h"

namespace camp {

namespace detail_PartCompose {

// Null stands both for an unset part and for an ID without a row, so callers need one check before
// they use the row.
const config::Accessory* RowOf(const std::optional<pbproto::AccessoryInfo>& part) {
  return part ? config::AccessoryTable::Instance().Get(part->AccessoryID) : nullptr;
}

// The arguments are taken by value because the coroutine outlives the call that started it. `self`
// is a plain pointer and may be used only after `alive` has been checked, once when the dialog has
// opened and again when the choice arrives.
platform::Task<> OpenChooser(std::weak_ptr<bool> alive, PartCompose* self, int which, std::int32_t itemId,
                             std::vector<pbproto::AccessoryInfo> chosen, std::optional<pbproto::AccessoryInfo> current) {
  auto dialog = co_await ui::UIHelper::OpenDialog<PartItemChooseDialog>();
  if (!dialog || alive.expired()) co_return;
  dialog->Assign(itemId, chosen, current, [alive, self, which](std::vector<pbproto::AccessoryInfo> picked) {
    if (alive.expired()) return;
    auto& slot = which == 1 ? self->_chooseInfo1 : self->_chooseInfo2;
    PartItemComp* cell = which == 1 ? self->_chooseItem1 : self->_chooseItem2;
    // Confirming with nothing selected is a valid answer: it empties the slot, and the hidden cell
    // leaves its place to the _click object below.
    if (picked.empty()) {
      slot.reset();
      if (cell) cell->SetVisible(false);
      return;
    }
    // The dialog lets one part be selected at a time, so the first entry is the whole choice.
    slot = picked.front();
    if (cell) {
      cell->Assign(slot->AccessoryID);
      cell->SetVisible(true);
    }
  });
}

// Takes two plain IDs and never goes back to the panel, so it needs no alive check.
platform::Task<> OpenPreview(std::int32_t before, std::int32_t after) {
  auto dialog = co_await ui::UIHelper::OpenDialog<PartInheritResultDialog>();
  if (dialog) dialog->ChooseOnePreView(before, after);
}

}  // namespace detail_PartCompose

// ---- PartComposeCase ----

void PartComposeCase::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<PartComposeCase>(); });
}

void PartComposeCase::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void PartComposeCase::DescribeFields(ui::BindFieldList& f) {
  f.Control("_item1", _item1, "PartItemComp");
  f.Control("_item2", _item2, "PartItemComp");
  f.Control("_item3", _item3, "PartItemComp");
  f.Control("_item4", _item4, "PartItemComp");
}

// Shows the recipe three to one: for part 1101 the first three cells get 1101 and the fourth gets
// its NextID, 1102. Without a row the cells keep what they showed before.
void PartComposeCase::Assign(const pbproto::AccessoryInfo& info) {
  const config::Accessory* row = config::AccessoryTable::Instance().Get(info.AccessoryID);
  if (!row) return;
  for (PartItemComp* cell : {_item1, _item2, _item3}) {
    if (cell) cell->Assign(row->ID);
  }
  if (_item4) _item4->Assign(row->NextID);
}

// ---- PartCompose ----

void PartCompose::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<PartCompose>(); });
}

void PartCompose::ConstructFromResource() {
  // Binding fills the member pointers, so it has to come before the handlers are attached to them.
  ui::UIControlBinding::BindFields(this, this);
  AddPartTap(_btnOneKeyAdd, [this] { OnOneKeyAdd(); });
  AddPartTap(_btnStrong, [this] { OnStrong(); });
  // Each material has two tap targets with the same action: the empty place, and the cell that is
  // shown once a part is set. A hidden cell takes no tap.
  AddPartTap(_click1, [this] { ChooseMaterial(1); });
  AddPartTap(_chooseItem1, [this] { ChooseMaterial(1); });
  AddPartTap(_click2, [this] { ChooseMaterial(2); });
  AddPartTap(_chooseItem2, [this] { ChooseMaterial(2); });
  AddPartTap(_showCaseBtn, [this] { OnShowCase(); });
  if (_preView) _preView->OnClickLink().Add([this](platform::EventContext&) { OnPreview(); });
}

void PartCompose::DescribeFields(ui::BindFieldList& f) {
  f.Control("_wearItem", _wearItem, "PartItemComp");
  f.Control("_chooseItem1", _chooseItem1, "PartItemComp");
  f.Control("_chooseItem2", _chooseItem2, "PartItemComp");
  f.Control("_click1", _click1);
  f.Control("_click2", _click2);
  f.Control("_base1", _base1, "PartAttr");
  f.Control("_base2", _base2, "PartAttr");
  f.Control("_adv1", _adv1, "PartAttr");
  f.Control("_adv2", _adv2, "PartAttr");
  f.Control("_line1", _line1);
  f.Control("_line2", _line2);
  f.Control("_preView", _preView, "GRichTextField");
  f.Control("_composeCase", _composeCase, "PartComposeCase");
  f.Control("_btnOneKeyAdd", _btnOneKeyAdd, "GButton");
  f.Control("_btnStrong", _btnStrong, "GButton");
  f.Control("_showCaseBtn", _showCaseBtn, "GButton");
  f.Controller("hasAdv", _hasAdv);
  f.Controller("showCase", _showCase);
  f.Controller("isMax", _isMax);
}

void PartCompose::Assign(std::int32_t, const pbproto::AccessoryInfo& info) {
  _curChooseAccessoryinfo = info;
  // The slots are cleared before the row is looked up, so materials picked for the previous target
  // are dropped even when the new ID has no row.
  SetMaterial(1, nullptr);
  SetMaterial(2, nullptr);
  const config::Accessory* row = config::AccessoryTable::Instance().Get(info.AccessoryID);
  if (!row) return;
  ShowAttrs();
  // Page 1 means there are no advanced attributes, page 0 that there are some: 2101 gives 1 and
  // 1102 gives 0.
  platform::uitk::SelectPage(_hasAdv, row->GetAttrAdvanceMaps().empty() ? 1 : 0);
  if (_wearItem) _wearItem->Assign(info.AccessoryID);
  platform::uitk::SelectPage(_isMax, row->NextID == 0 ? 1 : 0);
}

// Null empties the slot. The slot is written before the cell is checked, so the choice is kept
// even when the cell is not bound. The part is copied, so the caller's pointer need not stay
// valid.
void PartCompose::SetMaterial(int which, const pbproto::AccessoryInfo* part) {
  auto& slot = which == 1 ? _chooseInfo1 : _chooseInfo2;
  PartItemComp* cell = which == 1 ? _chooseItem1 : _chooseItem2;
  if (part) {
    slot = *part;
  } else {
    slot.reset();
  }
  if (!cell) return;
  if (part) cell->Assign(part->AccessoryID);
  cell->SetVisible(part != nullptr);
}

void PartCompose::ShowAttrs() {
  const config::Accessory* row = detail_PartCompose::RowOf(_curChooseAccessoryinfo);
  if (!row) return;
  // The panel is reused for other targets, so cells hidden for the last one must be shown again
  // before this one decides what to hide.
  for (PartAttr* cell : {_adv1, _adv2, _base1, _base2}) {
    if (cell) cell->SetVisible(true);
  }
  const auto show = [](PartAttr* cell, const std::pair<double, double>& attr) {
    if (cell) cell->Assign(static_cast<std::int32_t>(attr.first), attr.second);
  };
  const config::Accessory::AttrPairs base = row->GetAttrBaseMaps();
  // The second cell and the line go together: with one base attribute (2101) both are hidden, with
  // two (1102) both are shown. Attributes past the second are not displayed.
  if (base.size() == 1 && _base2) _base2->SetVisible(false);
  if (base.size() > 1) show(_base2, base[1]);
  if (_line1) _line1->SetVisible(base.size() > 1);
  if (!base.empty()) show(_base1, base[0]);
  const config::Accessory::AttrPairs adv = row->GetAttrAdvanceMaps();
  // Without advanced attributes the cells are left alone here; Assign picks the _hasAdv page for
  // that case.
  if (adv.empty()) return;
  if (adv.size() == 1 && _adv2) _adv2->SetVisible(false);
  if (adv.size() > 1) show(_adv2, adv[1]);
  show(_adv1, adv[0]);
  if (_line2) _line2->SetVisible(adv.size() > 1);
}

void PartCompose::OnOneKeyAdd() {
  const config::Accessory* row = detail_PartCompose::RowOf(_curChooseAccessoryinfo);
  if (!row) return;
  // Checked before the twins are counted, so a top-level part with two spares still gets PartTips4
  // and not PartTips3.
  if (row->NextID == 0) {
    ui::UIHelper::ShowTipWithKey("PartTips4");
    return;
  }
  const SlgBuildingHelper::PartList twins = SlgBuildingHelper::GetAccessoryInfoCanLvUp(*_curChooseAccessoryinfo);
  // It is both or nothing: with a single twin the tip is shown and the slots stay as they were.
  // With spares b, c and d the helper gives b and c.
  if (twins.size() != 2) {
    ui::UIHelper::ShowTipWithKey("PartTips3");
    return;
  }
  SetMaterial(1, twins[0]);
  SetMaterial(2, twins[1]);
}

void PartCompose::ChooseMaterial(int which) {
  const config::Accessory* row = detail_PartCompose::RowOf(_curChooseAccessoryinfo);
  if (!row) return;
  if (row->NextID == 0) {
    ui::UIHelper::ShowTipWithKey("PartTips4");
    return;
  }
  // The dialog gets both set materials plus the one being replaced, and from these works out which
  // to leave out. With b in slot 1 and a tap on slot 2, `chosen` is {b} and the current part is
  // empty, so b is not offered again.
  std::vector<pbproto::AccessoryInfo> chosen;
  if (_chooseInfo1) chosen.push_back(*_chooseInfo1);
  if (_chooseInfo2) chosen.push_back(*_chooseInfo2);
  detail_PartCompose::OpenChooser(alive_, this, which, _curChooseAccessoryinfo->AccessoryID, std::move(chosen),
                                  which == 1 ? _chooseInfo1 : _chooseInfo2)
      .Forget();
}

void PartCompose::OnStrong() {
  if (!_curChooseAccessoryinfo) return;
  if (!_chooseInfo1 || !_chooseInfo2) {
    ui::UIHelper::ShowTipWithKey("PartTips3");
    return;
  }
  pbproto::AccessoryCompoundParam param;
  param.targetUid = _curChooseAccessoryinfo->AccessoryUid;
  // The request names parts by uid, since twins share the same AccessoryID.
  param.uidList = {_chooseInfo1->AccessoryUid, _chooseInfo2->AccessoryUid};
  SlgBuildingHelper::RequestCellComposePart({param});
  // The result shows once the push has consumed both materials.
  const config::Accessory* row = detail_PartCompose::RowOf(_curChooseAccessoryinfo);
  // Both IDs are fixed now, because the panel may show another target by the time the push
  // arrives. The callback holds just these numbers and does not depend on the panel.
  const std::int32_t before = _curChooseAccessoryinfo->AccessoryID;
  const std::int32_t after = row ? row->NextID : 0;
  PartComposeResult::OpenWhenConsumed(
      param.uidList, [before, after](PartInheritResultDialog& result) { result.ChooseOneResult(before, after); });
}

void PartCompose::OnPreview() {
  const config::Accessory* row = detail_PartCompose::RowOf(_curChooseAccessoryinfo);
  if (!row) return;
  detail_PartCompose::OpenPreview(row->ID, row->NextID).Forget();
}

void PartCompose::OnShowCase() {
  const config::Accessory* row = detail_PartCompose::RowOf(_curChooseAccessoryinfo);
  if (!row) return;
  if (row->NextID == 0) {
    ui::UIHelper::ShowTipWithKey("PartTips4");
    return;
  }
  platform::uitk::SelectPage(_showCase, 1);
  if (!_composeCase) return;
  _composeCase->SetVisible(true);
  StepPopupWhileShown(*_composeCase);
  _composeCase->Assign(*_curChooseAccessoryinfo);
  // Hiding the popup switches the panel back from the recipe page. The weak token keeps the
  // handler from using a panel that is already gone.
  _composeCase->SetRemoveEvent([this, alive = std::weak_ptr<bool>(alive_)] {
    if (!alive.expired()) platform::uitk::SelectPage(_showCase, 0);
  });
}

}  // namespace camp
