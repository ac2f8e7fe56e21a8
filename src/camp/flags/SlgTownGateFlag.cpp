/*
 * Draws the town gate's flag slots and decides what a tap on one does. SlgTownGateFlag::Assign
 * stores the selection, handler and slot list, then sizes the list, whose renderer fills one
 * SlgPlantFlagItem per slot from that stored state. A cell keeps its slot record in _plantFlag; a
 * tap hands it to the host's callback or, without one, to DefaultHandler, which picks a tip or a
 * dialog by the slot's state. Nothing here listens for data changes, so a new push shows only
 * after another Assign.
 */
#include "camp/flags/SlgTownGateFlag.h"

#include "camp/buildings/CampScreenControls.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/flags/SlgFlagInfoDialog.h"
#include "camp/flags/SlgPlantFlagDialog.h"
#include "config/CampFlagSlotTable.h"
#include "config/CampFlagStar.h"
#include "config/ItemTable.h"
#include "config/SystemTipTable.h"
#include "core/CompositeFormat.h"
#include "item/ItemHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIObjectFactory.h"
#include "ui/UIHelper.h"

namespace camp {

namespace detail_SlgTownGateFlag {

// A slot without a table row yields level 0 instead of an error, and both the lock label and the
// locked tip print that number.
std::int32_t LvUnlock(std::int32_t slotId) {
  const config::CampFlagSlot* row = config::CampFlagSlotTable::Instance().Get(slotId);
  return row ? row->LvUnlock : 0;
}

}  // namespace detail_SlgTownGateFlag

using namespace detail_SlgTownGateFlag;
using H = SlgBuildingHelper;

void ShowFlagSlotLockedTip(std::int32_t slotId) {
  const std::string text = config::SystemTipTable::Instance().Get("TownGateFlagUnlockTip");
  ui::UIHelper::ShowTip(core::CompositeFormat::Format(text, std::to_string(LvUnlock(slotId)))).Forget();
}

// ---- SlgPlantFlagItem ----

void SlgPlantFlagItem::Register() {
  for (const char* url : {"ui://Slb_TownGate/Unit_Flag", "ui://Slb_TownGate/Unit_Flag2"}) {
    platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<SlgPlantFlagItem>(); });
  }
}

void SlgPlantFlagItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  // The fields are bound on every call, but the tap handler is added once; a second one would run
  // OnClicked twice per tap.
  if (wired_) return;
  wired_ = true;
  OnClick().Add([this](platform::EventContext&) { OnClicked(); });
}

void SlgPlantFlagItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_icon", _icon, "GLoader");
  f.Control("_skillIcon", _skillIcon, "SlgFlagSkillIcon");
  f.Controller("_state", _state);
  f.Controller("_select", _select);
  f.Controller("_page", _page);
  f.Controller("_rank", _rank);
  f.Controller("_star", _star);
  f.Control("_title", _title, "GTextField");
  f.Control("_title2", _title2, "GTextField");
  f.Control("_lockTip", _lockTip, "GTextField");
  f.Control("_redDot", _redDot);
  f.Wrap("_starComp", _starComp);
}

// An unknown flag id leaves _rank on its previous page. A missing name or icon becomes an empty
// string, and a missing star row gives skill 0.
void SlgPlantFlagItem::ShowFlagFace(std::int32_t flagId, std::int32_t star) {
  if (const config::Item* row = config::ItemTable::Instance().Get(flagId)) {
    platform::uitk::SelectPage(_rank, row->Quality);
  }
  const std::string name = item::ItemHelper::GetItemName(flagId).value_or("");
  SetFlagText(_title, name);
  SetFlagText(_title2, name);
  if (_icon) _icon->SetUrl(item::ItemHelper::GetIcon(flagId).value_or(""));
  const config::CampFlagStar* row = H::GetFlagStarConfig(flagId, star);
  if (_skillIcon) _skillIcon->Show(row ? row->SlgSkill : 0);
}

void SlgPlantFlagItem::Assign(const pbproto::CampFlagSlotInfo& info, bool select) {
  _plantFlag = info;
  // Locked wins over a planted flag: page 2 is locked, 1 holds a flag, 0 is empty. A locked slot
  // with FlagId 301 still gets page 2.
  platform::uitk::SelectPage(_state, !info.Unlock ? 2 : info.FlagId >= 1 ? 1 : 0);
  platform::uitk::SelectPage(_select, select ? 1 : 0);
  platform::uitk::SelectPage(_page, 0);
  platform::uitk::SelectPage(_star, 1);
  SetFlagText(_lockTip, core::CompositeFormat::Format("主城{0}级", LvUnlock(info.Id)));
  core::GameAgentBase* agent = ScreenAgent();
  // CanPlantFlag takes no slot, so the unlocked cells share one answer, and a slot that already
  // holds a flag can carry the dot too.
  if (_redDot) _redDot->SetVisible(info.Unlock && agent && H::CanPlantFlag(*agent));
  if (!info.Unlock || info.FlagId < 1 || !agent) return;
  const pbproto::CampFlagInfo flag = H::GetFlag(*agent, info.FlagId);
  ShowFlagFace(info.FlagId, flag.Star);
  if (_starComp) _starComp->Assign(flag.Star, 1, 0);
}

// _plantFlag is not set here, so a cell used only in this form has no slot to hand on and its taps
// do nothing.
void SlgPlantFlagItem::Assign(const pbproto::CampFlagInfo& flag) {
  platform::uitk::SelectPage(_state, 1);
  platform::uitk::SelectPage(_select, 0);
  platform::uitk::SelectPage(_page, 1);
  platform::uitk::SelectPage(_star, 0);
  ShowFlagFace(flag.Id, flag.Star);
  if (_redDot) _redDot->SetVisible(false);
}

void SlgPlantFlagItem::OnClicked() {
  if (_callback) {
    if (_plantFlag) _callback(*_plantFlag);
    return;
  }
  if (_plantFlag) DefaultHandler().Forget();
}

platform::Task<> SlgPlantFlagItem::DefaultHandler() {
  if (!_plantFlag) co_return;
  // The copy keeps the slot fixed across the co_await, since the list may assign this cell another
  // one while the dialog opens.
  const pbproto::CampFlagSlotInfo slot = *_plantFlag;
  if (!slot.Unlock) {
    ShowFlagSlotLockedTip(slot.Id);
    co_return;
  }
  if (slot.FlagId > 0) {
    auto info = co_await ui::UIHelper::OpenDialog<SlgFlagInfoDialog>("SlgFlagInfoDialog");
    if (info) info->Assign(slot);
    co_return;
  }
  auto plant = co_await ui::UIHelper::OpenDialog<SlgPlantFlagDialog>("SlgPlantFlagDialog");
  if (plant) plant->Assign(slot);
}

// ---- SlgTownGateFlag ----

void SlgTownGateFlag::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  f.Control("_starBtn", _starBtn, "GButton");
}

void SlgTownGateFlag::InitComponent() {
  if (_list) _list->SetItemRenderer([this](int i, platform::GObject* cell) { ItemRender(i, cell); });
  if (_starBtn) {
    _starBtn->OnClick().Add([this](platform::EventContext&) { OnStarClick(); });
    _starCtrl = _starBtn->GetController("redDot");
  }
}

void SlgTownGateFlag::Assign(std::int32_t curPeek, std::int32_t preSelectFlagId, FlagSlotCallback callback) {
  // The renderer reads these three fields and indexes _flag, so they must all be stored before
  // SetNumItems draws the cells.
  _curPeek = curPeek;
  _preSelectFlagId = preSelectFlagId;
  _onClickSlot = std::move(callback);
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  _flag = H::GetFlagSlots(*agent);
  if (_list) _list->SetNumItems(static_cast<int>(_flag.size()));
  platform::uitk::SelectPage(_starCtrl, H::CanActiveOrUpgradeFlag(*agent) ? 1 : 0);
}

void SlgTownGateFlag::ItemRender(int index, platform::GObject* cell) {
  auto* item = dynamic_cast<SlgPlantFlagItem*>(cell);
  if (!item || index < 0 || static_cast<std::size_t>(index) >= _flag.size()) return;
  // _curPeek counts slots from 1 and index from 0: 3 selects index 2, and -1 matches no cell. The
  // match relies on slot Ids running 1, 2, 3 in list order.
  if (_curPeek == index + 1) {
    // The selected slot shows the flag chosen for it, planted or not.
    pbproto::CampFlagSlotInfo peek;
    peek.Id = index + 1;
    peek.FlagId = _preSelectFlagId;
    peek.Unlock = true;
    item->Assign(peek, true);
  } else {
    item->Assign(_flag[static_cast<std::size_t>(index)], false);
  }
  // Set even when empty, so a reused cell drops an older host's handler and returns to the default
  // action.
  item->SetCallback(_onClickSlot);
}

void SlgTownGateFlag::JumpTo(int index) {
  if (_list) _list->ScrollToView(index);
}

void SlgTownGateFlag::OnStarClick() { StarClick().Forget(); }

platform::Task<> SlgTownGateFlag::StarClick() {
  auto plant = co_await ui::UIHelper::OpenDialog<SlgPlantFlagDialog>("SlgPlantFlagDialog");
  if (plant) plant->Assign();
}

}  // namespace camp
