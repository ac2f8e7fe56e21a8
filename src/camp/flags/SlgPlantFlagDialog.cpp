/*
 * Runs the flag screen and the card that both of its lists use. The dialog keeps four pieces of
 * state: page, quality filter, selected slot and chosen flag. Taps change that state,
 * UpdatePageData refills the vector behind the current page, and RefreshView then sets the list
 * counts, so that the item renderers read the vector by index; that order has to be kept. Requests
 * go out without waiting for an answer. Their effect reaches the screen through OnUpdate, when the
 * gate data is dirty.
 */
#include "camp/flags/SlgPlantFlagDialog.h"

#include <charconv>

#include "camp/buildings/CampScreenControls.h"
#include "camp/buildings/SlgBTownGateData.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "config/CampFlagSlotTable.h"
#include "config/CampFlagStarTable.h"
#include "config/ItemTable.h"
#include "config/SlgBuffTable.h"
#include "config/SystemTipTable.h"
#include "config/rules/Camp.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "item/ItemData.h"
#include "item/ItemHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIObjectFactory.h"
#include "ui/UIHelper.h"
#include "widget/MoneyResWidget.h"
#include "widget/RankWarp.h"

namespace camp {

namespace detail_SlgPlantFlagDialog {

std::string Tip(std::string_view key) { return config::SystemTipTable::Instance().Get(key); }

// Gives null for a missing list, for a list too short for the index and for a child that is no
// component. Callers pass the fixed positions 0 and 1.
platform::Controller* RedDotOf(platform::GList* list, int index) {
  if (!list || index >= list->NumChildren()) return nullptr;
  auto* child = dynamic_cast<platform::GComponent*>(list->GetChildAt(index));
  return child ? child->GetController("redDot") : nullptr;
}

}  // namespace detail_SlgPlantFlagDialog

using namespace detail_SlgPlantFlagDialog;
using H = SlgBuildingHelper;

// ---- SlgFlagItem ----

void SlgFlagItem::Register() {
  // Both resources produce the same class. Which form a card takes is decided by the Assign
  // overload that the dialog's renderer calls, not by the URL.
  for (const char* url : {"ui://Slb_TownGate/Unit_FlagInfo", "ui://Slb_TownGate/Unit_FlagUp"}) {
    platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<SlgFlagItem>(); });
  }
}

void SlgFlagItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  // Fields are bound again on each call, but the handlers are added once. Without wired_ a second
  // call would add them twice, and one tap on the upgrade button would then run the step twice.
  if (wired_) return;
  wired_ = true;
  OnClick().Add([this](platform::EventContext&) { OnClicked(); });
  if (_upgradeBtn) _upgradeBtn->OnClick().Add([this](platform::EventContext&) { OnUpgradeClicked(); });
  if (_overviewBtn) _overviewBtn->OnClick().Add([this](platform::EventContext&) { OnOverviewClicked(); });
  if (_attrList) {
    _attrList->SetItemRenderer([this](int i, platform::GObject* item) {
      auto* cell = dynamic_cast<UnitFlagAttrItem*>(item);
      // A row a reload took away (or shortened) since the list was counted leaves its line as it is.
      const config::CampFlagStar* cfg = Cfg();
      // AttrList is flat, an attribute number followed by its value, and at is the index of the
      // value. Row 0 reads entries 0 and 1; row 1 has at = 3 and needs at least four entries. A
      // negative i would wrap to a huge index here, but the check below returns before it is used.
      const auto at = static_cast<std::size_t>(2 * i + 1);
      if (!cell || !cfg || i < 0 || at >= cfg->AttrList.size()) return;
      cell->Assign(static_cast<std::int32_t>(cfg->AttrList[at - 1]), cfg->AttrList[at]);
    });
  }
}

void SlgFlagItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_flagItem", _flagItem, "SlgPlantFlagItem");
  f.Wrap("_starList", _starList);
  f.Control("_attrList", _attrList, "GList");
  f.Controller("_state", _state);
  f.Wrap("_rank", _rank);
  f.Controller("_select", _select);
  f.Controller("_starMax", _starMax);
  f.Control("_costIcon", _costIcon, "GLoader");
  f.Control("_costLabel", _costLabel, "GTextField");
  f.Control("_skillIcon", _skillIcon, "SlgFlagSkillIcon");
  f.Control("_skillName", _skillName, "GTextField");
  f.Control("_skillLabel", _skillLabel, "GTextField");
  f.Control("_nameLabel", _nameLabel, "GTextField");
  f.Control("_upgradeBtn", _upgradeBtn, "GButton");
  f.Control("_title", _title, "GTextField");
  f.Control("_overviewBtn", _overviewBtn, "GButton");
}

// Looks the row up by the flag's id and its current star. Null while the star table is not loaded,
// so callers fall back to no attribute lines, skill 0 and empty texts.
const config::CampFlagStar* SlgFlagItem::Cfg() const {
  return config::CampFlagStarTable::Instance().IsLoaded() ? H::GetFlagStarConfig(_flag.Id, _flag.Star) : nullptr;
}

void SlgFlagItem::AssignCommon(const pbproto::CampFlagInfo& flag) {
  // Has to come first: Cfg() and the attribute renderer find their row through _flag, and with the
  // old record they would draw the previous flag's values on a reused card.
  _flag = flag;
  const config::CampFlagStar* cfg = Cfg();
  core::GameAgentBase* agent = ScreenAgent();
  platform::uitk::SelectPage(_state, agent && H::IsPlantFlag(*agent, flag.Id) ? 1 : 0);
  const config::Item* item = config::ItemTable::Instance().Get(flag.Id);
  if (_rank) _rank->SetRank(item ? item->Quality : -1);
  if (_flagItem) _flagItem->Assign(flag);
  if (_starList) _starList->Assign(flag.Star, 1, 0);
  // Two entries make one line, and the division drops an unpaired last entry: five entries give
  // two lines.
  if (_attrList) _attrList->SetNumItems(cfg ? static_cast<int>(cfg->AttrList.size() / 2) : 0);
  const std::int32_t skillId = cfg ? cfg->SlgSkill : 0;
  const config::SlgBuff* skill = config::SlgBuffTable::Instance().Get(skillId);
  SetFlagText(_skillName, skill ? skill->Name : std::string());
  if (_skillIcon) _skillIcon->Show(skillId);
}

// The selection mark is drawn from isSelected alone. A tap does not set it here; it hands the
// stored flag to the callback, and the dialog redraws the list with the new choice.
void SlgFlagItem::Assign(const pbproto::CampFlagInfo& flag, bool isSelected, FlagCallback callback) {
  _callback = std::move(callback);
  AssignCommon(flag);
  platform::uitk::SelectPage(_select, isSelected ? 1 : 0);
  const config::CampFlagStar* cfg = Cfg();
  const config::SlgBuff* skill = config::SlgBuffTable::Instance().Get(cfg ? cfg->SlgSkill : 0);
  // The description starts after the room the skill's name takes on the planting card.
  SetFlagText(_skillLabel, std::string(26, ' ') + (skill ? skill->Desc : std::string()));
}

void SlgFlagItem::Assign(const pbproto::CampFlagInfo& flag) {
  // With an empty callback OnClicked does nothing, so a tap on the card's body has no effect in
  // this form.
  _callback = nullptr;
  AssignCommon(flag);
  SetFlagText(_nameLabel, item::ItemHelper::GetItemName(flag.Id).value_or(""));
  const config::CampFlagStar* cfg = Cfg();
  const config::SlgBuff* skill = config::SlgBuffTable::Instance().Get(cfg ? cfg->SlgSkill : 0);
  SetFlagText(_skillLabel, skill ? skill->Desc : std::string());
  SetFlagText(_title, Tip(flag.Active ? "UpgradeStar" : "Active"));
  // An active flag looks up the row one star above its own, an inactive one the row of the star it
  // has. Active at star 0 reads star 1; inactive at star 0 reads star 0, the row for its
  // activation.
  const config::CampFlagStar* row =
      H::GetFlagStarConfig(flag.Id, flag.Active ? core::ServerNumber::HeldSum(flag.Star, 1) : flag.Star);
  // Compute also receives the widgets that show the cost. The result is kept, so the upgrade
  // button later acts on the same step the card was drawn with; the two fields set below are
  // copies of its results.
  step_ = SlgFlagStepCost::Compute(flag, row, {_starMax, _costIcon, _costLabel});
  _isEnough = step_.isEnough;
  _flagUniversalItemCount = step_.flagUniversalItemCount;
}

void SlgFlagItem::OnClicked() {
  if (_callback) _callback(_flag);
}

// The popup belongs to the dialog and is handed over by UpgradeItemRender. A card that was never
// given one ignores the tap.
void SlgFlagItem::OnOverviewClicked() {
  if (!_popup) return;
  _popup->SetVisible(true);
  _popup->Assign(_flag.Id);
}

void SlgFlagItem::OnUpgradeClicked() {
  // Copied because the step may wait for a confirmation box, and by then the card may have been
  // assigned another flag. Run gets one action for activating and one for raising a star. Both
  // send slot 0, as no slot is involved, and the raise alone registers with FlagStarUpWatch.
  const pbproto::CampFlagInfo flag = _flag;
  SlgFlagStepCost::Run(
      step_, [id = flag.Id] { H::SendFlagRequest(pbproto::CampFlagRequestType::CampFlagReqActive, id, 0); },
      [flag] {
        H::SendFlagRequest(pbproto::CampFlagRequestType::CampFlagReqStarUp, flag.Id, 0);
        // The star-up screen shows the step once the push has raised the star.
        FlagStarUpWatch::Expect(flag, FlagStarUpWatch::Asker::PlantingPage);
      });
}

// ---- SlgPlantFlagDialog ----

SlgPlantFlagDialog::SlgPlantFlagDialog() : qualityMap{{0, 0}, {1, 3}, {2, 4}, {3, 5}, {4, 6}, {5, 7}} {}

void SlgPlantFlagDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Controller("_empty", _empty);
  f.Controller("_state", _state);
  f.Wrap("_topFlag", _topFlag);
  f.Control("_tabList", _tabList, "GList");
  f.Control("_page", _page, "GList");
  f.Control("_list", _list, "GList");
  f.Control("_upgradeList", _upgradeList, "GList");
  f.Control("_plantBtn", _plantBtn, "GButton");
  f.Control("_ruleBtn", _ruleBtn, "GButton");
  f.Wrap("_money", _money);
  f.Control("_starPopup", _starPopup, "SlgFlagStarPopup");
  UIDialog::DescribeFields(f);
}

// The cards need the star rows for their attributes and the buff rows for their skills, so the
// screen reports ready after these loads have finished.
platform::Task<bool> SlgPlantFlagDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::CampFlagStarTable, config::SlgBuffTable, config::CampFlagSlotTable>();
  co_return true;
}

void SlgPlantFlagDialog::InitComponent() {
  // Binding comes before the rest, because each step below works on a bound field and skips it
  // when it is null. The red dots are not in DescribeFields; they are taken from the first two
  // children of _page at the end.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  InitQualityTabClick();
  InitPageClick();
  if (_list) _list->SetItemRenderer([this](int i, platform::GObject* card) { FlagItemRender(i, card); });
  if (_upgradeList) _upgradeList->SetItemRenderer([this](int i, platform::GObject* card) { UpgradeItemRender(i, card); });
  if (_plantBtn) _plantBtn->OnClick().Add([this](platform::EventContext&) { OnPlantClicked(); });
  if (_ruleBtn) _ruleBtn->OnClick().Add([this](platform::EventContext&) { ui::UIHelper::ShowHelp(*this); });
  _plantRedDot = RedDotOf(_page, 0);
  _upgradeRedDot = RedDotOf(_page, 1);
}

// Needed after a page switch, which resets the filter in code without a tap on a tab. Tabs whose
// index has no entry in qualityMap are left alone.
void SlgPlantFlagDialog::SelectQualityTabs() {
  if (!_tabList) return;
  for (int i = 0; i < _tabList->NumChildren(); ++i) {
    auto* tab = dynamic_cast<platform::GButton*>(_tabList->GetChildAt(i));
    auto it = qualityMap.find(i);
    if (tab && it != qualityMap.end()) tab->SetSelected(it->second == _curPageQuality);
  }
}

// qualityMap turns a tab's position into a quality: tab 0 means 0, no filter, while tab 3 means
// quality 5. Each handler captures its quality by value.
void SlgPlantFlagDialog::InitQualityTabClick() {
  if (!_tabList) return;
  for (int i = 0; i < _tabList->NumChildren(); ++i) {
    auto* tab = dynamic_cast<platform::GButton*>(_tabList->GetChildAt(i));
    auto it = qualityMap.find(i);
    if (!tab || it == qualityMap.end()) continue;
    const std::int32_t quality = it->second;
    tab->SetSelected(_curPageQuality == quality);
    tab->OnClick().Add([this, quality](platform::EventContext&) {
      _curPageQuality = quality;
      UpdatePageData();
      RefreshView();
    });
  }
}

// The child index is cast straight to PageType, so the buttons in _page must stay in the enum's
// order, planting first. The selected slot and the chosen flag survive the switch; the quality
// filter does not.
void SlgPlantFlagDialog::InitPageClick() {
  if (!_page) return;
  for (int i = 0; i < _page->NumChildren(); ++i) {
    auto* button = dynamic_cast<platform::GButton*>(_page->GetChildAt(i));
    if (!button) continue;
    button->OnClick().Add([this, i](platform::EventContext&) {
      _curPageQuality = 0;
      _pageType = static_cast<PageType>(i);
      UpdatePageData();
      RefreshView();
      SelectQualityTabs();
    });
  }
}

// Shared by a first open and a reopen, so nothing of the last visit remains. It fills no list: an
// Assign call, or the next dirty gate data, does that.
void SlgPlantFlagDialog::Reset() {
  _curPageQuality = 0;
  _curSelectSlotId = 1;
  _curSelectFlagId = 0;
  _pageType = PageType::Upgrade;
  if (_starPopup) _starPopup->SetVisible(false);
  UpdateMoney();
}

void SlgPlantFlagDialog::OnOpen() { Reset(); }

void SlgPlantFlagDialog::ReOpen(const Args&) { Reset(); }

// Drops the star-up wait asked for from this page, so that a later push does not act on a request
// from a closed screen.
void SlgPlantFlagDialog::OnClose() { FlagStarUpWatch::Clear(FlagStarUpWatch::Asker::PlantingPage); }

void SlgPlantFlagDialog::UpdateMoney() {
  if (!_money) return;
  _money->SetShowList({config::ParameterTable::CampFlagUniversalItem});
  _money->Refresh(true);
}

void SlgPlantFlagDialog::OnUpdate() {
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  // A changed flag or slot rebuilds the current page. The chosen flag is not touched, so a push
  // does not discard a choice that is not planted yet.
  if (agent->Get<SlgBTownGateData>().IsDirty(SlgBTownGateDataFlag::Flag)) {
    FlagStarUpWatch::Check();
    UpdatePageData();
    RefreshView();
  }
  if (agent->Get<item::ItemData>().IsDirty()) UpdateMoney();
}

// Reads the current slot data, unlike _curSelectFlagId, which may be an unplanted choice. Returns
// 0 alike for no agent, an unknown slot and an empty slot.
std::int32_t SlgPlantFlagDialog::SlotFlagId(std::int32_t slotId) const {
  core::GameAgentBase* agent = ScreenAgent();
  const pbproto::CampFlagSlotInfo* slot = agent ? H::GetFlagSlot(*agent, slotId) : nullptr;
  return slot ? slot->FlagId : 0;
}

void SlgPlantFlagDialog::Assign(const pbproto::CampFlagSlotInfo& curPeek) {
  _curSelectSlotId = curPeek.Id;
  _curSelectFlagId = curPeek.FlagId;
  _pageType = PageType::Plant;
  platform::uitk::SelectPage(_state, 0);
  UpdatePageData();
  RefreshView();
  // Slot ids start at 1 and row positions at 0, so slot 2 jumps to position 1. This comes after
  // RefreshView, which fills the row.
  if (_topFlag) _topFlag->JumpTo(_curSelectSlotId - 1);
}

void SlgPlantFlagDialog::Assign() {
  _pageType = PageType::Upgrade;
  if (_state && _state->PageCount() >= 2) _state->SetSelectedIndex(1);
  // Replaces any unplanted choice by the slot's own flag, so that a later switch to the planting
  // page starts from what is really planted.
  _curSelectFlagId = SlotFlagId(_curSelectSlotId);
  UpdatePageData();
  RefreshView();
}

void SlgPlantFlagDialog::JumpIndex(const std::string& index) {
  int value = 0;
  const char* end = index.data() + index.size();
  const auto [ptr, ec] = std::from_chars(index.data(), end, value);
  // The whole string must be a number that fits an int: "x1" fails at once, and "1x" parses 1 but
  // stops before the end. Numbers other than 1 are valid and do nothing.
  if (ec != std::errc() || ptr != end) {
    core::Log::Warn("[SlgPlantFlagDialog] jump index \"" + index + "\" is no number; ignored");
    return;
  }
  if (value == 1) Assign();
}

void SlgPlantFlagDialog::UpdatePageData() {
  if (_pageType == PageType::Upgrade) {
    _upgradeFlagInfos = H::GetActiveOrUpgradeFlags(_curPageQuality, true);
  } else {
    // The slot's planted flag is passed, not the chosen one, so choosing a card does not take it
    // out of the list. With 301 planted in the slot, the list offers 302 and 303 but not 301.
    _flagInfos = H::GetPlantableFlags(_curPageQuality, SlotFlagId(_curSelectSlotId));
  }
}

void SlgPlantFlagDialog::RefreshView() {
  core::GameAgentBase* agent = ScreenAgent();
  bool empty = false;
  if (_pageType == PageType::Upgrade) {
    if (_upgradeList) _upgradeList->SetNumItems(static_cast<int>(_upgradeFlagInfos.size()));
    empty = _upgradeFlagInfos.empty();
  } else {
    if (_topFlag) {
      // The row gets the chosen flag as well as the slot, which lets the selected slot preview a
      // choice before it is planted. The button title below goes by the planted flag instead.
      _topFlag->Assign(_curSelectSlotId, _curSelectFlagId,
                       [this](const pbproto::CampFlagSlotInfo& slot) { SwitchPeekSlot(slot); });
    }
    if (_list) _list->SetNumItems(static_cast<int>(_flagInfos.size()));
    if (_plantBtn) _plantBtn->SetTitle(Tip(SlotFlagId(_curSelectSlotId) > 0 ? "RePlant" : "Plant"));
    empty = _flagInfos.empty();
  }
  platform::uitk::SelectPage(_empty, empty ? 1 : 0);
  platform::uitk::SelectPage(_plantRedDot, agent && H::CanPlantFlag(*agent) ? 1 : 0);
  platform::uitk::SelectPage(_upgradeRedDot, agent && H::CanActiveOrUpgradeFlag(*agent) ? 1 : 0);
}

void SlgPlantFlagDialog::FlagItemRender(int index, platform::GObject* card) {
  auto* item = dynamic_cast<SlgFlagItem*>(card);
  // The list asks by the count it was last given, while the vector may have been refilled with
  // fewer flags since; such an index leaves the card as it is.
  if (!item || index < 0 || static_cast<std::size_t>(index) >= _flagInfos.size()) return;
  const pbproto::CampFlagInfo& flag = _flagInfos[static_cast<std::size_t>(index)];
  item->Assign(flag, _curSelectFlagId == flag.Id, [this](const pbproto::CampFlagInfo& f) { SwitchSelectFlag(f); });
}

void SlgPlantFlagDialog::UpgradeItemRender(int index, platform::GObject* card) {
  auto* item = dynamic_cast<SlgFlagItem*>(card);
  if (!item || index < 0 || static_cast<std::size_t>(index) >= _upgradeFlagInfos.size()) return;
  item->Assign(_upgradeFlagInfos[static_cast<std::size_t>(index)]);
  item->SetStarPopup(_starPopup);
}

void SlgPlantFlagDialog::SwitchPeekSlot(const pbproto::CampFlagSlotInfo& slot) {
  if (!slot.Unlock) {
    ShowFlagSlotLockedTip(slot.Id);
    return;
  }
  // Tapping the same slot needs no new list, since the flag left out of it is unchanged. Another
  // slot leaves out another flag, hence UpdatePageData in that branch.
  if (slot.Id == _curSelectSlotId) {
    // A second tap on the selected slot drops a flag chosen but not planted.
    _curSelectFlagId = SlotFlagId(slot.Id);
  } else {
    _curSelectSlotId = slot.Id;
    _curSelectFlagId = slot.FlagId;
    UpdatePageData();
  }
  RefreshView();
}

void SlgPlantFlagDialog::SwitchSelectFlag(const pbproto::CampFlagInfo& flag) {
  _curSelectFlagId = flag.Id;
  RefreshView();
}

void SlgPlantFlagDialog::SendPlant() {
  H::SendFlagRequest(pbproto::CampFlagRequestType::CampFlagReqSetFlag, _curSelectFlagId, _curSelectSlotId);
  ui::UIHelper::CloseALLPopop();
}

void SlgPlantFlagDialog::OnPlantClicked() {
  core::GameAgentBase* agent = ScreenAgent();
  const pbproto::CampFlagSlotInfo* slot = agent ? H::GetFlagSlot(*agent, _curSelectSlotId) : nullptr;
  if (!slot || !slot->Unlock) return;
  // With 301 in the slot, choosing 303 asks first; with an empty slot, choosing 302 sends at once.
  // No choice, or the flag already standing there, falls through to the tip.
  if (_curSelectFlagId != 0 && _curSelectFlagId != slot->FlagId) {
    if (slot->FlagId > 0) {
      OpenDialog();
    } else {
      SendPlant();
    }
    return;
  }
  ui::UIHelper::ShowTip(Tip("PlantFlagNoSelectTip")).Forget();
}

void SlgPlantFlagDialog::OpenDialog() {
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  std::string content;
  if (H::IsPlantFlag(*agent, _curSelectFlagId)) {
    content = Tip("PlantFlagExistTip");
  } else {
    // The text comes from the flag about to be replaced, at its present star, not from the chosen
    // one. Without a row the box opens with empty content.
    const pbproto::CampFlagInfo current = H::GetFlag(*agent, SlotFlagId(_curSelectSlotId));
    const config::CampFlagStar* row = H::GetFlagStarConfig(current.Id, current.Star);
    content = row ? row->Tip : std::string();
  }
  // OK plants what was chosen when the box opened.
  const std::int32_t flagId = _curSelectFlagId;
  const std::int32_t slotId = _curSelectSlotId;
  // The handler captures the two ids and not the dialog, so it still works if the dialog is gone
  // or its selection has changed when OK is tapped.
  ui::UIHelper::ShowMsgDialog(config::SystemTipTable::Instance().Get(config::SystemTipID::CommonTip), content, [flagId, slotId] {
    H::SendFlagRequest(pbproto::CampFlagRequestType::CampFlagReqSetFlag, flagId, slotId);
    ui::UIHelper::CloseALLPopop();
  }).Forget();
}

}  // namespace camp
