/*
 * Turns chosen materials into experience for the gem in one hero slot and previews the result
 * before anything is sent. Assign takes the hero, the gem and a snapshot of the unworn gems, then
 * RefreshStrongInfo picks the display: altar hero, nothing to feed, feeding, or maximum level.
 * Taps on material cells and the one-key pick edit the same choices, kept both as list positions
 * for redrawing cells and as fed gems and items for the sums and the request. After a change
 * RefrshLevelUpExp must run before RefreshLevelShow, because it computes the canUpLevel that the
 * level text and the maximum check read.
 */
#include "gear/gems/ui/UnitGemStrong.h"

#include <algorithm>

#include "config/GemstoneTable.h"
#include "config/ItemTable.h"
#include "config/SystemTipID.h"
#include "config/rules/Gear2.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "gear/gems/GemHelper.h"
#include "gear/gems/ui/UnitGemStone.h"
#include "hero/data/HeroServices.h"
#include "item/ItemData.h"
#include "item/ItemHelper.h"
#include "item/SystemJumpHelper.h"
#include "net/messages/gemstone.pb.h"
#include "net/messages/item.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GComboBox.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "ui/VFXOneShot.h"
#include "widget/UnitConsumeAsset.h"

namespace gear {

namespace detail_UnitGemStrong {

constexpr std::int32_t kItemSubGemstoneExp = 3050;
constexpr float kProgressVfxSeconds = 1.0f;

// A null controller or a page the layout lacks leaves the current page as it is.
void Select(platform::Controller* c, int index) {
  if (c && index >= 0 && index < c->PageCount()) c->SetSelectedIndex(index);
}

// Entry 0 is used as the currency's id and entry 1 as the price of one experience point; an entry
// the list lacks reads as 0.
std::int32_t CostItem(std::size_t i) {
  const auto& list = config::ParameterTable::GemStoneExpCostItem;
  return i < list.size() ? list[i] : 0;
}

// Experience one piece of the item gives; an item without a row gives 0.
std::int32_t ItemExp(std::int32_t itemId) {
  const config::Item* row = config::ItemTable::Instance().Get(itemId);
  return row ? row->Value1 : 0;
}

// The level comes as a FormatArg so that a plain number and an already coloured string can both
// fill the first place of the same text.
std::string MaxNumText(const core::FormatArg& level, std::int32_t maxLevel) {
  const core::FormatArg args[] = {level, core::FormatArg(maxLevel)};
  return player::UITextHelper::GetStrArgs(player::UITextHelper::TipKey(config::SystemTipID::MaxNum), args);
}

bool Holds(const std::vector<int>& list, int index) { return std::find(list.begin(), list.end(), index) != list.end(); }

}  // namespace detail_UnitGemStrong

// The attribute list's renderer casts its rows to UnitGemAttrCamp and skips those that fail, so
// these ties must exist before the panel is created.
void RegisterGemStrongWidgets() {
  platform::UIObjectFactory::SetPackageItemExtension("ui://Gem/UnitBtnOneKeyAdd",
                                                     [] { return std::make_shared<UnitBtnOneKeyAdd>(); });
  platform::UIObjectFactory::SetPackageItemExtension("ui://Gem/UnitGemAttrCamp",
                                                     [] { return std::make_shared<UnitGemAttrCamp>(); });
  platform::UIObjectFactory::SetPackageItemExtension("ui://Gem/UnitGemStrong", [] { return std::make_shared<UnitGemStrong>(); });
}

// ---- UnitGemAttrCamp ----

void UnitGemAttrCamp::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Control("_attr", _attr, "GTextField");
  f.Control("_num", _num, "GTextField");
  f.Control("_num2", _num2, "GTextField");
}

// The attribute's id also serves as the page of _state. The gain is the difference of the two
// values, so 110 now and 115 after feeding shows 5 with a plus sign. Without a gain the text is
// emptied, or a row drawn again would keep its old one.
void UnitGemAttrCamp::SetAttr(const player::AttriAdd& cur, const player::AttriAdd& next) {
  detail_UnitGemStrong::Select(_state, cur.AdditionId);
  if (_attr) _attr->SetText(player::UITextHelper::GetAttrName(cur.AdditionId, false));
  if (_num) {
    _num->SetText(player::UITextHelper::GetAttrValue(cur.AdditionId, core::FormatArg(static_cast<double>(cur.AddititonVlaue))));
  }
  const float gain = next.AddititonVlaue - cur.AddititonVlaue;
  if (_num2) {
    _num2->SetText(gain > 0
                       ? "+" + player::UITextHelper::GetAttrValue(next.AdditionId, core::FormatArg(static_cast<double>(gain)))
                       : std::string());
  }
}

// ---- UnitGemStrong ----

std::int32_t UnitGemStrong::GemTier(std::int32_t quality, std::int32_t stage) {
  // Quality 3, stage 1 gives 1 + 9 - 6 = 4 and quality 4, stage 1 gives 1 + 20 - 14 = 7. The two
  // formulas join without overlap while stages run from 1 to 3 below quality 4, and from 1 to 5
  // from there on.
  return quality < 4 ? stage + 3 * quality - 6 : stage + 5 * quality - 14;
}

std::int32_t UnitGemStrong::EatGain(const GemWrapInfo& gem) {
  const config::Gemstone* row = gem.Config();
  // Unsigned arithmetic makes a too large sum wrap, where signed overflow would be undefined. A
  // gem without a row brings only its own experience; with EatExp 100 and Exp 800 the result is
  // 900.
  const auto own = static_cast<std::uint32_t>(static_cast<std::uint64_t>(gem.Info().Exp));
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(row ? row->EatExp : 0) + own);
}

void UnitGemStrong::DescribeFields(ui::BindFieldList& f) {
  f.Control("_bar", _bar, "GProgressBar");
  f.Control("_barNum", _barNum, "GTextField");
  f.Control("_levelText", _levelText, "GTextField");
  f.Control("_btnStrong", _btnStrong, "GButton");
  f.Control("_altarUpBtn", _altarUpBtn, "GButton");
  f.Control("_btnOneKeyAdd", _btnOneKeyAdd, "UnitBtnOneKeyAdd");
  f.Control("_dropList", _dropList, "GComboBox");
  f.Control("_materialList", _materialList, "GList");
  f.Control("_attrCampList", _attrCampList, "GList");
  f.Control("_progressVfx", _progressVfx, "GLoader3D");
  f.Wrap("_coinShow", _coinShow);
  f.Controller("_stateAltarTips", _stateAltarTips);
  f.Controller("_stateTips", _stateTips);
}

void UnitGemStrong::ConstructFromResource() {
  // Binding comes first because the handlers below are attached to the bound pointers, and a child
  // that is still null is skipped.
  ui::UIControlBinding::BindFields(this, this);
  // The box counts from 0 and the tiers from 1, so picking index 3 allows tiers up to 4. Until the
  // box changes, the limit stays at its initial 1.
  if (_dropList) _dropList->OnChanged().Add([this](auto&) { oneKeyQualit = _dropList->SelectedIndex() + 1; });
  if (_btnStrong) _btnStrong->OnClick().Add([this](auto&) { OnStrongClicked(); });
  // Gems of an altar hero are not fed here, so this button only explains that.
  if (_altarUpBtn) _altarUpBtn->OnClick().Add([](auto&) { ui::UIHelper::ShowTipWithKey("GemAltarNoUp"); });
  // The click belongs to the button inside the component, so both levels are checked.
  if (_btnOneKeyAdd && _btnOneKeyAdd->_btnOneKeyAdd)
    _btnOneKeyAdd->_btnOneKeyAdd->OnClick().Add([this](auto&) { OnOneKeyAdd(); });
  if (_attrCampList) {
    // The row count follows attrDatas alone, while nextAttrDatas comes from a separate call and
    // may be shorter, so the index is checked against both.
    _attrCampList->SetItemRenderer([this](int index, platform::GObject* obj) {
      auto* row = dynamic_cast<UnitGemAttrCamp*>(obj);
      if (!row || index < 0) return;
      const auto at = static_cast<std::size_t>(index);
      if (at >= attrDatas.size() || at >= nextAttrDatas.size()) return;
      row->SetAttr(attrDatas[at], nextAttrDatas[at]);
    });
  }
  if (_materialList) {
    _materialList->SetItemRenderer([this](int index, platform::GObject* obj) { RenderMaterial(index, obj); });
    // A virtual list reuses its cells for other entries while scrolling. Choices therefore live in
    // the panel's lists, and RenderMaterial rebuilds a cell completely from them.
    if (!_materialList->IsVirtual()) _materialList->SetVirtual(100);
  }
}

// Starts over for a hero and slot, dropping earlier choices. The gem passed in stays in use for an
// altar hero; for others RefreshStrongInfo reads it again from the slot.
void UnitGemStrong::Assign(const hero::HeroWrapInfo& heroInfo, const GemWrapInfo& wearWrapInfo, std::int32_t slotIndex) {
  core::GameAgent* agent = core::GameAgent::Default();
  _heroWrapInfo = heroInfo;
  heroUID = heroInfo.UID();
  isAltar = heroInfo.HasAltar();
  wearGemWrapInfo = wearWrapInfo;
  chooseSlotIndex = slotIndex;
  selectGemStoneInfos.clear();
  if (agent) {
    // The order fixed here is what gem positions in chooseGemIndex refer to; RefreshStrongInfo
    // rebuilds the item list but not this one.
    for (const pbproto::GemstoneInfo* record : GemHelper::GetAllNotWearGemInfosExpectMoreRed(*agent, false)) {
      selectGemStoneInfos.push_back(GemWrapInfo(record, std::nullopt));
    }
  }
  // Must precede the refresh, or materials picked for the previous gem would be counted for the
  // new one.
  ClearChoices();
  RefreshStrongInfo();
}

// These lists are cleared together because they describe one selection: chooseItemIndex and
// chooseItemNum are parallel, and the eat lists hold what the chosen positions stand for.
void UnitGemStrong::ClearChoices() {
  eatGemStoneInfos.clear();
  eatItemExpInfos.clear();
  chooseItemIndex.clear();
  chooseItemNum.clear();
  chooseGemIndex.clear();
}

// Without a config row the maximum is 0, so the gem counts as full and takes no material.
std::int32_t UnitGemStrong::MaxLevel() const {
  const config::Gemstone* row = wearGemWrapInfo.Config();
  return row ? row->MaxLevel : 0;
}

// Relies on canUpLevel from the latest RefrshLevelUpExp. A level 3 gem with canUpLevel 2 and a
// maximum of 5 is full, even though nothing has been sent yet.
bool UnitGemStrong::ReachesMaxLevel() const { return wearGemWrapInfo.Info().Level + canUpLevel >= MaxLevel(); }

// The bar, level text and attribute list are left alone, since they stay in use when feeding is
// hidden.
void UnitGemStrong::ShowFeeding(bool show) {
  if (_materialList) _materialList->SetVisible(show);
  if (_dropList) _dropList->SetVisible(show);
  if (_btnOneKeyAdd) _btnOneKeyAdd->SetVisible(show);
  if (_btnStrong) _btnStrong->SetVisible(show);
  if (_coinShow) _coinShow->SetVisible(show);
}

// The order of the checks decides the page: an altar hero comes before everything, and an empty
// material list comes before the level, so a gem at its maximum with nothing to feed still gets
// page 1.
void UnitGemStrong::RefreshStrongInfo() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  if (isAltar) {
    ShowFeeding(false);
    RefrshLevelUpExp();
    RefreshLevelShow();
    detail_UnitGemStrong::Select(_stateAltarTips, 1);
    return;
  }
  detail_UnitGemStrong::Select(_stateAltarTips, 0);
  wearGemWrapInfo = GemWrapInfo(GemHelper::GetWearGemBySlot(*agent, heroUID, chooseSlotIndex), heroUID);
  itemWrapInfos.clear();
  for (const pbproto::ItemInfo& info : agent->Get<item::ItemData>().itemInfos) {
    const config::Item* row = config::ItemTable::Instance().Get(info.ItemID);
    if (row && static_cast<std::int32_t>(row->SubType) == detail_UnitGemStrong::kItemSubGemstoneExp) {
      itemWrapInfos.emplace_back(info.ItemID, info.Num);
    }
  }
  // Positions in chooseItemIndex refer to this sorted order, not to the order in the item data.
  std::stable_sort(itemWrapInfos.begin(), itemWrapInfos.end(),
                   [](const item::ItemWrapInfo& a, const item::ItemWrapInfo& b) { return a.ID() < b.ID(); });
  // Items come first: with 2 items and 3 gems, positions 0 and 1 are items and 2 to 4 are gems.
  // ToggleGem and RenderMaterial subtract the item count to find the gem.
  if (_materialList) _materialList->SetNumItems(static_cast<int>(itemWrapInfos.size() + selectGemStoneInfos.size()));
  if (itemWrapInfos.empty() && selectGemStoneInfos.empty()) {
    ShowFeeding(false);
    RefrshLevelUpExp();
    RefreshLevelShow();
    detail_UnitGemStrong::Select(_stateTips, 1);
    return;
  }
  if (wearGemWrapInfo.Info().Level < MaxLevel()) {
    ShowFeeding(true);
    RefrshLevelUpExp();
    RefreshLevelShow();
    detail_UnitGemStrong::Select(_stateTips, 0);
    return;
  }
  ShowFeeding(false);
  RefrshMaxLevelShow();
  attrDatas = GemHelper::GetAttrDataList(wearGemWrapInfo, 0).value_or(std::vector<player::AttriAdd>{});
  // Equal lists make each gain 0, so the rows show values without an increase.
  nextAttrDatas = attrDatas;
  if (_attrCampList) _attrCampList->SetNumItems(static_cast<int>(attrDatas.size()));
  const config::Gemstone* row = wearGemWrapInfo.Config();
  // Below quality 6 the page is 3 whatever the level table says. From quality 6 on, page 3 needs
  // CheckGemIsMaxLevel to agree; otherwise the gem is only at its own row's maximum and gets page
  // 2.
  if (row && row->Quality < 6) {
    detail_UnitGemStrong::Select(_stateTips, 3);
  } else {
    detail_UnitGemStrong::Select(_stateTips, GemHelper::CheckGemIsMaxLevel(wearGemWrapInfo.Info().Level) ? 3 : 2);
  }
}

// Adds the gems' gains and each item's experience times its count: a gem worth 900 and 5 pieces of
// 100 make 1400. The sum is kept in 32 unsigned bits and wraps; callers widen it to 64 bits before
// multiplying by the price.
std::int32_t UnitGemStrong::FedExp() const {
  std::uint32_t fed = 0;
  for (const GemWrapInfo& gem : eatGemStoneInfos) fed += static_cast<std::uint32_t>(EatGain(gem));
  for (const item::ItemWrapInfo& it : eatItemExpInfos) {
    fed += static_cast<std::uint32_t>(detail_UnitGemStrong::ItemExp(it.ID())) * static_cast<std::uint32_t>(it.Num());
  }
  return static_cast<std::int32_t>(fed);
}

// Recomputes cost, bar, canUpLevel and attribute lists from the current choices. With levels 3, 4
// and 5 starting at 450, 700 and 1000, a level 3 gem with Exp 500 fed 300 has 800 in total:
// canUpLevel is 1 and the bar reads 350/250.
void UnitGemStrong::RefrshLevelUpExp() {
  const std::int64_t fed = FedExp();
  const std::int32_t currency = detail_UnitGemStrong::CostItem(0);
  if (_coinShow) {
    _coinShow->SetItem(currency, fed * detail_UnitGemStrong::CostItem(1), hero::HeroServices::MoneyNum(currency), false);
  }
  const pbproto::GemstoneInfo& record = wearGemWrapInfo.Info();
  // Exp is a running total over all levels, so the level's starting total is taken off to get the
  // progress within it.
  const std::int64_t start = GemHelper::GetLevelCostExp(record.Level);
  canUpLevel = GemHelper::GetCanUpToLevel(record.Level, record.Exp + fed) - record.Level;
  const std::int64_t span = GemHelper::GetLevelUpNeedExp(record.Level);
  const std::int64_t shown = record.Exp + fed - start;
  if (_bar) {
    _bar->SetMax(static_cast<double>(span));
    _bar->SetValue(static_cast<double>(shown));
  }
  if (_barNum) _barNum->SetText(core::CompositeFormat::Format("{0}/{1}", shown, span));
  // Both lists must be filled before SetNumItems, since the rows are drawn from them. If no
  // attribute data comes back, the list is simply empty.
  attrDatas = GemHelper::GetAttrDataList(wearGemWrapInfo, 0).value_or(std::vector<player::AttriAdd>{});
  nextAttrDatas = GemHelper::GetAttrDataList(wearGemWrapInfo, canUpLevel).value_or(std::vector<player::AttriAdd>{});
  if (_attrCampList) _attrCampList->SetNumItems(static_cast<int>(attrDatas.size()));
}

void UnitGemStrong::RefreshLevelShow() {
  if (wearGemWrapInfo.UID().empty() || !_levelText) return;
  const std::int32_t level = wearGemWrapInfo.Info().Level;
  // The colour becomes part of the format string, so kReachColor must not contain braces.
  const std::string shown =
      canUpLevel < 1 ? std::to_string(level)
                     : core::CompositeFormat::Format("[color=" + std::string(kReachColor) + "]{0}[/color]", level + canUpLevel);
  _levelText->SetText(detail_UnitGemStrong::MaxNumText(core::FormatArg(shown), MaxLevel()));
}

void UnitGemStrong::RefrshMaxLevelShow() {
  if (wearGemWrapInfo.UID().empty()) return;
  if (_levelText) {
    _levelText->SetText(detail_UnitGemStrong::MaxNumText(core::FormatArg(wearGemWrapInfo.Info().Level), MaxLevel()));
  }
  // There is no next level to measure against, so 1 of 1 simply draws a full bar.
  if (_bar) {
    _bar->SetMax(1);
    _bar->SetValue(1);
  }
  if (_barNum) _barNum->SetText("Max");
}

void UnitGemStrong::RenderMaterial(int index, platform::GObject* obj) {
  auto* cell = dynamic_cast<UnitGemItem*>(obj);
  if (!cell || index < 0) return;
  const auto items = static_cast<int>(itemWrapInfos.size());
  if (index >= items + static_cast<int>(selectGemStoneInfos.size())) return;
  cell->SetCustomData(std::to_string(index));
  // A reused cell still carries the handlers of its former entry; unless they are cleared, one tap
  // would also act on the old index.
  cell->OnClick().Clear();
  if (cell->_item) cell->_item->OnClick().Clear();
  if (index < items) {
    cell->ResetItemInfo();
    cell->Assign(itemWrapInfos[static_cast<std::size_t>(index)]);
    // The amount comes from the panel's lists because the cell may have shown another entry since
    // it was chosen.
    auto at = std::find(chooseItemIndex.begin(), chooseItemIndex.end(), index);
    if (at != chooseItemIndex.end()) {
      cell->chooseItemNum = chooseItemNum[static_cast<std::size_t>(at - chooseItemIndex.begin())];
      cell->SetChooseMaterialState(true);
      cell->SetChooseMaterialNum(cell->chooseItemNum);
    } else {
      cell->chooseItemNum = 0;
      cell->SetChooseMaterialState(false);
    }
    // For items the tap goes to the inner _item and adds a piece, with the minus button taking one
    // back. For gems the whole cell is the toggle.
    if (cell->_item) cell->_item->OnClick().Add([this, cell, index](auto&) { AddItem(*cell, index); });
    cell->SetBtnMinusClickedEvent([this, cell, index] { TakeItem(*cell, index); });
    return;
  }
  cell->ResetItemInfo();
  if (cell->_item) cell->_item->SetInfo(selectGemStoneInfos[static_cast<std::size_t>(index - items)], false);
  cell->SetSelectState(detail_UnitGemStrong::Holds(chooseGemIndex, index));
  // An empty handler replaces the one an item entry may have left on the minus button.
  cell->SetBtnMinusClickedEvent({});
  cell->OnClick().Add([this, cell, index](auto&) { ToggleGem(index, *cell); });
}

// Gems are compared by UID, so the same gem is never fed twice; a repeat returns false and
// recomputes nothing.
bool UnitGemStrong::ChooseGem(const GemWrapInfo& gem) {
  const bool known =
      std::any_of(eatGemStoneInfos.begin(), eatGemStoneInfos.end(), [&](const GemWrapInfo& g) { return g.UID() == gem.UID(); });
  if (known) return false;
  eatGemStoneInfos.push_back(gem);
  RefrshLevelUpExp();
  RefreshLevelShow();
  return true;
}

void UnitGemStrong::ToggleGem(int index, UnitGemItem& cell) {
  const int at = index - static_cast<int>(itemWrapInfos.size());
  if (at < 0 || static_cast<std::size_t>(at) >= selectGemStoneInfos.size()) return;
  const bool chosen = detail_UnitGemStrong::Holds(chooseGemIndex, index);
  // Only adding is refused at the maximum; a chosen gem can still be taken off. The check looks at
  // the choice so far, so the last gem added may overshoot the maximum.
  if (!chosen && ReachesMaxLevel()) {
    ui::UIHelper::ShowTipWithKey(config::SystemTipID::GemReachMaxLevel);
    return;
  }
  cell.SetSelectState(!chosen);
  const GemWrapInfo& gem = selectGemStoneInfos[static_cast<std::size_t>(at)];
  if (chosen) {
    // The reference points into selectGemStoneInfos, so erasing from the eat list does not
    // invalidate it.
    std::erase_if(eatGemStoneInfos, [&](const GemWrapInfo& g) { return g.UID() == gem.UID(); });
    RefrshLevelUpExp();
    RefreshLevelShow();
    std::erase(chooseGemIndex, index);
    return;
  }
  ChooseGem(gem);
  chooseGemIndex.push_back(index);
}

void UnitGemStrong::AddItem(UnitGemItem& cell, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= itemWrapInfos.size()) return;
  if (ReachesMaxLevel()) {
    ui::UIHelper::ShowTipWithKey(config::SystemTipID::GemReachMaxLevel);
    return;
  }
  // The count is raised first and capped at the owned number below, so with 6 owned a further tap
  // goes to 7 and back to 6.
  ++cell.chooseItemNum;
  cell.SetChooseMaterialState(true);
  const std::int64_t owned = cell.haveNum;
  auto at = std::find(chooseItemIndex.begin(), chooseItemIndex.end(), index);
  // Later taps overwrite the amount at the same position in the parallel list; the first tap
  // appends to both lists.
  if (at != chooseItemIndex.end()) {
    chooseItemNum[static_cast<std::size_t>(at - chooseItemIndex.begin())] = std::min(cell.chooseItemNum, owned);
  } else {
    chooseItemIndex.push_back(index);
    chooseItemNum.push_back(cell.chooseItemNum);
  }
  cell.chooseItemNum = std::min(cell.chooseItemNum, owned);
  cell.SetChooseMaterialNum(cell.chooseItemNum);
  RefreshItemExp(itemWrapInfos[static_cast<std::size_t>(index)].ID(), cell.chooseItemNum);
}

void UnitGemStrong::TakeItem(UnitGemItem& cell, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= itemWrapInfos.size()) return;
  --cell.chooseItemNum;
  auto at = std::find(chooseItemIndex.begin(), chooseItemIndex.end(), index);
  if (at != chooseItemIndex.end()) {
    // The position is worked out before erasing, which invalidates the iterator, so that the same
    // entry leaves both lists.
    const auto k = static_cast<std::size_t>(at - chooseItemIndex.begin());
    chooseItemNum[k] = cell.chooseItemNum;
    if (chooseItemNum[k] < 1) {
      chooseItemIndex.erase(at);
      chooseItemNum.erase(chooseItemNum.begin() + static_cast<std::ptrdiff_t>(k));
    }
  }
  // A press at 0 gives -1; it is brought back to 0 so that the next tap starts at 1.
  if (cell.chooseItemNum < 1) {
    cell.chooseItemNum = 0;
    cell.SetChooseMaterialState(false);
  }
  cell.SetChooseMaterialNum(cell.chooseItemNum);
  RefreshItemExp(itemWrapInfos[static_cast<std::size_t>(index)].ID(), cell.chooseItemNum);
}

// Takes the full count, not a change: going from 2 to 3 pieces drops the old entry and appends one
// with 3, which keeps one entry per item id. A count below 1 only removes it.
void UnitGemStrong::RefreshItemExp(std::int32_t itemId, std::int64_t count) {
  std::erase_if(eatItemExpInfos, [&](const item::ItemWrapInfo& it) { return it.ID() == itemId; });
  if (count >= 1) eatItemExpInfos.emplace_back(itemId, count);
  RefrshLevelUpExp();
  RefreshLevelShow();
}

void UnitGemStrong::OnStrongClicked() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  std::vector<std::string> gems;
  for (const GemWrapInfo& g : eatGemStoneInfos) gems.push_back(g.UID());
  std::vector<pbproto::ToEatGemstoneInfo> items;
  for (const item::ItemWrapInfo& it : eatItemExpInfos) {
    pbproto::ToEatGemstoneInfo eat;
    eat.ItemID = it.ID();
    eat.Num = static_cast<std::int32_t>(it.Num());
    items.push_back(eat);
  }
  if (gems.empty() && items.empty()) {
    ui::UIHelper::ShowTipWithKey("GemStrongItemTips");
    return;
  }
  const std::int32_t currency = detail_UnitGemStrong::CostItem(0);
  // Same product as the cost shown by RefrshLevelUpExp, widened before multiplying.
  if (hero::HeroServices::MoneyNum(currency) >= static_cast<std::int64_t>(FedExp()) * detail_UnitGemStrong::CostItem(1)) {
    ui::PlayVFXOneShot(_progressVfx, detail_UnitGemStrong::kProgressVfxSeconds);
    // The choices are not cleared here; they stay until Assign runs again.
    GemHelper::RequestGemStoneForge(*agent, wearGemWrapInfo.UID(), &gems, &items);
    return;
  }
  item::SystemJumpHelper::OpenItemSourceDialog(*agent, currency, 0).Forget();
}

// Replaces the current choice with items first and then gems in list order, within the tier limit,
// the missing experience and the owned currency.
void UnitGemStrong::OnOneKeyAdd() {
  // Without a gem in the slot there is nothing to feed (the screen offers this panel only for a gem).
  if (wearGemWrapInfo.UID().empty()) return;
  const std::int32_t currency = detail_UnitGemStrong::CostItem(0);
  const std::int64_t perPoint = detail_UnitGemStrong::CostItem(1);
  const std::int64_t owned = hero::HeroServices::MoneyNum(currency);
  GemHelper::GemList gems;
  // Only pointers are collected, which holds because selectGemStoneInfos does not change in this
  // method.
  for (const GemWrapInfo& g : selectGemStoneInfos) gems.push_back(&g.Info());
  // Checked before ClearChoices, so a refused pick leaves the present selection alone.
  if (owned < GemHelper::GetMiniGemNum(gems, itemWrapInfos)) {
    ui::UIHelper::ShowTip(player::UITextHelper::GetStr("LackItemTip", item::ItemHelper::GetItemName(currency).value_or("")))
        .Forget();
    return;
  }
  ClearChoices();
  const std::vector<item::ItemWrapInfo> picks = GemHelper::GetShouldAddItemInfos(wearGemWrapInfo, itemWrapInfos);
  std::int64_t itemsFed = 0;
  for (std::size_t k = 0; k < picks.size(); ++k) {
    // The pick's number is used as its list position, which requires the picks to follow
    // itemWrapInfos from its start without gaps.
    chooseItemIndex.push_back(static_cast<int>(k));
    chooseItemNum.push_back(picks[k].Num());
    itemsFed += static_cast<std::int64_t>(detail_UnitGemStrong::ItemExp(picks[k].ID())) * picks[k].Num();
    RefreshItemExp(picks[k].ID(), picks[k].Num());
  }
  // Experience still open after the items: with 1000 needed for the top level, Exp 500 and no
  // items, 500 is left for gems.
  const std::int64_t missing = GemHelper::GetLevelCostExp(MaxLevel()) - wearGemWrapInfo.Info().Exp - itemsFed;
  // Counts gems alone, since missing already has the items taken off; running includes the items,
  // because the currency pays for both.
  std::int64_t taken = 0;
  std::int64_t running = itemsFed;
  for (std::size_t p = 0; p < selectGemStoneInfos.size(); ++p) {
    const GemWrapInfo& gem = selectGemStoneInfos[p];
    const config::Gemstone* row = gem.Config();
    if (!row || GemTier(row->Quality, row->Stage) > oneKeyQualit) continue;
    const std::int64_t gain = EatGain(gem);
    // A gem that would overshoot is skipped, as a smaller one later may still fit. The first
    // unaffordable gem below ends the pick instead: with 150 owned at price 1 and gems of 100, the
    // second would need 200.
    if (taken + gain > missing) continue;
    if (owned < perPoint * (running + gain)) break;
    ChooseGem(gem);
    chooseGemIndex.push_back(static_cast<int>(p + itemWrapInfos.size()));
    taken += gain;
    running += gain;
  }
  // The choices changed without touching the cells, so the list is drawn again to show them.
  if (_materialList) _materialList->RefreshVirtualList();
}

}  // namespace gear
