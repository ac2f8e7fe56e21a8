/*
 * Draws one part on a card and sends the wear or put-off request behind its button. The dialog's
 * Assign picks one card or two and hands each its part, camp id, state and callbacks; the card
 * keeps them, and Refresh fills the controls from the item and accessory tables. OnExchange later
 * reads the kept copy, so the Owner at assign time decides which request goes out. WaitReady loads
 * the accessory table that these lookups use.
 */
#include "camp/parts/PartDetailDialog.h"

#include <memory>
#include <vector>

#include "camp/buildings/CampScreenControls.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "config/Accessory.h"
#include "config/AccessoryTable.h"
#include "config/Item.h"
#include "config/ItemTable.h"
#include "data/TableHelper.h"
#include "item/SystemJumpHelper.h"
#include "platform/uitk/UIObjectFactory.h"
#include "ui/UIHelper.h"

namespace camp {

void FillPartAttrList(platform::GList* list, const std::vector<std::pair<double, double>>& attrs) {
  if (!list) return;
  // The lambda holds its own copy of the pairs, since the list can call the renderer after this
  // function has returned.
  list->SetItemRenderer([attrs](int index, platform::GObject* cell) {
    auto* row = dynamic_cast<PartAttr*>(cell);
    if (!row || index < 0 || static_cast<std::size_t>(index) >= attrs.size()) return;
    const auto& [id, value] = attrs[static_cast<std::size_t>(index)];
    row->Assign(static_cast<std::int32_t>(id), value);
  });
  list->SetNumItems(static_cast<int>(attrs.size()));
}

// ---- PartDetail ----

void PartDetail::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<PartDetail>(); });
}

void PartDetail::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  // Both buttons run the same handler; the owner in _info, not the button tapped, decides between
  // wearing and putting off.
  for (platform::GButton* b : {_exchangeBtn, _change}) {
    if (b) b->OnClick().Add([this](platform::EventContext&) { OnExchange(); });
  }
  if (_from) _from->OnClick().Add([this](platform::EventContext&) { OnFrom(); });
  if (_go) _go->OnClick().Add([this](platform::EventContext&) { OnGo(); });
}

void PartDetail::DescribeFields(ui::BindFieldList& f) {
  f.Control("_item", _item, "PartItemComp");
  f.Control("_itemName", _itemName, "GTextField");
  f.Control("_itemScore", _itemScore, "GTextField");
  f.Control("_desc", _desc, "GTextField");
  f.Control("_baseAttrLst", _baseAttrLst, "GList");
  f.Control("_advanceAttrLst", _advanceAttrLst, "GList");
  f.Controller("state", _state);
  f.Controller("rank", _rank);
  f.Controller("hasAdv", _hasAdv);
  f.Controller("wear", _wear);
  f.Control("_exchangeBtn", _exchangeBtn, "GButton");
  f.Control("_change", _change, "GButton");
  f.Control("_go", _go, "GButton");
  f.Control("_from", _from, "GButton");
}

void PartDetail::Assign(const pbproto::AccessoryInfo& info, std::int32_t campId, PartBtnState state, std::function<void()> wearDo,
                        std::function<void()> putOffDo) {
  _info = info;
  _campID = campId;
  _wearDo = std::move(wearDo);
  _putOffDo = std::move(putOffDo);
  // Owner 0 means the part is unworn, and that alone sets isWear; campId plays no role in it.
  Refresh(info.AccessoryID, state, info.Owner != 0);
}

void PartDetail::AssignByCfg(const config::Accessory& cfg) {
  // Dropping the part is what disables the exchange button: OnExchange returns at once without
  // one, even if callbacks of an earlier Assign are still held.
  _info.reset();
  Refresh(cfg.ID, PartBtnState::See, false);
}

void PartDetail::Refresh(std::int32_t accessoryID, PartBtnState state, bool isWear) {
  _shownId = accessoryID;
  if (_item) _item->Assign(accessoryID);
  const config::Item* item = config::ItemTable::Instance().Get(accessoryID);
  if (item) {
    if (_itemName) _itemName->SetText(item->Name);
    if (_desc) _desc->SetText(item->Desc);
  }
  // An id without an accessory row leaves the score and both attribute lists as the last part left
  // them.
  if (const config::Accessory* row = config::AccessoryTable::Instance().Get(accessoryID)) {
    if (_itemScore) _itemScore->SetText(std::to_string(row->Score));
    FillPartAttrList(_baseAttrLst, row->GetAttrBaseMaps());
    const config::Accessory::AttrPairs adv = row->GetAttrAdvanceMaps();
    // Page 0 is for a part with advanced attributes, page 1 for one without. In the second case
    // the advanced list is not refilled and keeps its old rows, so the page must be chosen on each
    // refresh.
    platform::uitk::SelectPage(_hasAdv, adv.empty() ? 1 : 0);
    if (!adv.empty()) FillPartAttrList(_advanceAttrLst, adv);
  }
  if (item) platform::uitk::SelectPage(_rank, item->Quality);
  platform::uitk::SelectPage(_wear, isWear ? 1 : 0);
  const auto page = static_cast<std::int32_t>(state);
  // PutOn is resolved by wear: a worn part gets the PutOff page, an unworn one PutOn. Other states
  // select the page of their own number, and a number of 0 or less leaves the current page
  // standing.
  if (state == PartBtnState::PutOn) {
    platform::uitk::SelectPage(_state, isWear ? static_cast<int>(PartBtnState::PutOff) : static_cast<int>(PartBtnState::PutOn));
  } else if (page > 0) {
    platform::uitk::SelectPage(_state, page);
  }
}

void PartDetail::OnExchange() {
  if (!_info) return;
  const std::vector<std::string> uids{_info->AccessoryUid};
  // The actions may close the card's dialog: keep them for the call.
  if (_info->Owner != 0) {
    SlgBuildingHelper::RequestCellPutOffPart(_campID, uids);
    if (auto action = _putOffDo) action();
  } else {
    // Wearing into a filled slot sends the new part alone; the server takes the old one off.
    SlgBuildingHelper::RequestCellWearPart(_campID, uids);
    if (auto action = _wearDo) action();
  }
  // The callback may already have closed the dialog, and the card with it, so this asks for the
  // dialog afresh and touches no member.
  if (ui::UIHelper::GetDialog<PartDetailDialog>()) ui::UIHelper::CloseDialog<PartDetailDialog>();
}

void PartDetail::OnFrom() {
  core::GameAgentBase* agent = ScreenAgent();
  // _shownId stays 0 until the first Refresh, so a card that was never filled opens nothing.
  if (!agent || _shownId == 0) return;
  item::SystemJumpHelper::OpenItemSourceDialog(*agent, _shownId, 0).Forget();
}

void PartDetail::OnGo() {
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent || _shownId == 0) return;
  if (const config::Item* item = config::ItemTable::Instance().Get(_shownId)) {
    item::SystemJumpHelper::Jump(*agent, item->SysJump).Forget();
  }
}

// ---- PartDetailDialog ----

void PartDetailDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_curchoosePart", _curchoosePart, "PartDetail");
  f.Control("_contrast", _contrast, "PartDetail");
  f.Controller("type", _type);
  UIDialog::DescribeFields(f);
}

platform::Task<bool> PartDetailDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::AccessoryTable>();
  co_return true;
}

void PartDetailDialog::Assign(const pbproto::AccessoryInfo* curChhoseInfo, std::int32_t campID, std::function<void()> wearDo,
                              std::function<void()> putOffDo) {
  if (!curChhoseInfo) return;
  const pbproto::AccessoryInfo part = *curChhoseInfo;
  if (part.Owner != 0) {
    platform::uitk::SelectPage(_type, 0);
    if (_curchoosePart) _curchoosePart->Assign(part, campID, PartBtnState::PutOn, wearDo, putOffDo);
    return;
  }
  const config::Accessory* row = config::AccessoryTable::Instance().Get(part.AccessoryID);
  // The slot is found through the row's Type. Without a row, the part is shown alone, as for an
  // empty slot.
  const pbproto::AccessoryInfo* worn =
      row ? SlgBuildingHelper::GetAccessoryInfoByOnwerAndType(campID, static_cast<std::int32_t>(row->Type)) : nullptr;
  if (worn) {
    platform::uitk::SelectPage(_type, 1);
    // With a spare 1101 and a worn 1102 of the same type, _curchoosePart gets 1102 in state See
    // and _contrast gets 1101 in state Change. A tap on the second card then sends the uid of
    // 1101.
    if (_curchoosePart) _curchoosePart->Assign(*worn, campID, PartBtnState::See, wearDo, putOffDo);
    if (_contrast) _contrast->Assign(part, campID, PartBtnState::Change, wearDo, putOffDo);
  } else {
    platform::uitk::SelectPage(_type, 0);
    if (_curchoosePart) _curchoosePart->Assign(part, campID, PartBtnState::PutOn, wearDo, putOffDo);
  }
}

void PartDetailDialog::OnlyShow(const pbproto::AccessoryInfo* curChhoseInfo) {
  if (!curChhoseInfo) return;
  platform::uitk::SelectPage(_type, 0);
  if (_curchoosePart) _curchoosePart->Assign(*curChhoseInfo, 0, PartBtnState::Bag, nullptr, nullptr);
}

void PartDetailDialog::OnlyShow(const config::Accessory* cfg) {
  if (!cfg) return;
  platform::uitk::SelectPage(_type, 0);
  if (_curchoosePart) _curchoosePart->AssignByCfg(*cfg);
}

}  // namespace camp
