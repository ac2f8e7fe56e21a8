/*
 * Lets the player raise a worn gem's stage by feeding it unworn gems and grade items, and shows
 * present and next values side by side. Assign drops the old selection, then RefreshStageInfo
 * rereads the worn gem, lists the candidates and resets what was chosen. Each later choice changes
 * the eaten gems or the item count and calls RefrshStageUpRate, which turns both into luckyPer.
 * The up button reads luckyPer to refuse, ask or send. recordItemSelectIndex holds the selection
 * by list position and eatGemStoneStageInfos by value, so the two must change together.
 */
#include "gear/gems/ui/UnitGemStage.h"

#include <algorithm>
#include <cmath>

#include "config/GemstoneTable.h"
#include "config/ItemTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "data/params/GearGems.h"
#include "gear/gems/GemHelper.h"
#include "gear/gems/ui/GemDialog.h"
#include "gear/gems/ui/GemInheritDialog.h"
#include "gear/gems/ui/GemTipCells.h"
#include "gear/gems/ui/UnitGemStone.h"
#include "item/ItemHelper.h"
#include "item/ItemWrapInfo.h"
#include "item/SystemJumpHelper.h"
#include "net/messages/gemstone.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"

namespace gear {

namespace detail_UnitGemStage {

// A page the controller lacks is ignored, so a row index can be passed in unchecked.
void Select(platform::Controller* c, int index) {
  if (c && index >= 0 && index < c->PageCount()) c->SetSelectedIndex(index);
}

// Returns 0 for a gem without a config row; callers take anything below 1 as no grade item.
std::int32_t GradeItemOf(const GemWrapInfo& gem) {
  const config::Gemstone* row = gem.Config();
  return row ? row->GradeItemID : 0;
}

// The panel behind `alive` has been freed or disposed (its screen closed).
bool Gone(const std::weak_ptr<platform::GObject>& alive) {
  std::shared_ptr<platform::GObject> panel = alive.lock();
  // Disposal is tested too, because another owner may keep a closed panel's memory alive.
  return !panel || panel->IsDisposed();
}

// Cancel does nothing. OK runs after this call has returned, so the callback must check for itself
// that what it captured is still valid.
void AskThen(const std::string& contentKey, std::function<void()> onOk) {
  ui::UIHelper::ShowMsgDialog(
      player::UITextHelper::GetStr("GlacierGroupConfirmTitle"), player::UITextHelper::GetStr(contentKey), std::move(onOk), [] {},
      0)
      .Forget();
}

}  // namespace detail_UnitGemStage

// Has to run before these package items are created, or the casts in the row renderer will not
// find the row type.
void RegisterGemStageWidgets() {
  platform::UIObjectFactory::SetPackageItemExtension("ui://Gem/UnitGemAttrStagCamp",
                                                     [] { return std::make_shared<UnitGemAttrStagCamp>(); });
  platform::UIObjectFactory::SetPackageItemExtension("ui://Gem/UnitGemStage", [] { return std::make_shared<UnitGemStage>(); });
}

// ---- UnitGemAttrStagCamp ----

void UnitGemAttrStagCamp::DescribeFields(ui::BindFieldList& f) {
  f.Control("_propName", _propName, "GTextField");
  f.Control("_curProp", _curProp, "GTextField");
  f.Control("_nextProp", _nextProp, "GTextField");
  f.Controller("_state", _state);
  f.Control("_attr1", _attr1, "UnitGemAttrStats");
  f.Control("_attr2", _attr2, "UnitGemAttrStats");
}

// The next stage is modelled as a copy of the gem whose config row is swapped for the one named by
// NextID. The record stays the same, so level and grade carry over into the comparison. At the
// last stage there is no next row, and the gem's own row makes both sides equal.
void UnitGemAttrStagCamp::Assgin(const GemWrapInfo& gem, std::int32_t index) {
  nextGemWrapInfo = gem;
  const config::Gemstone* own = gem.Config();
  const config::Gemstone* next = own ? config::GemstoneTable::Instance().Get(own->NextID) : nullptr;
  nextGemWrapInfo.SetConfig(next ? next : own);
  // The row index also picks the page, so the order of the cases below must match the pages of the
  // controller.
  detail_UnitGemStage::Select(_state, index);
  auto set = [this](const std::string& cur, const std::string& nxt) {
    if (_curProp) _curProp->SetText(cur);
    if (_nextProp) _nextProp->SetText(nxt);
  };
  switch (index) {
    case 0:
      set(gem.Desc().value_or(""), nextGemWrapInfo.Desc().value_or(""));
      break;
    case 1: {
      // The current grade is used for both sides.
      const std::int32_t grade = gem.Info().GradeQuality;
      if (auto cur = GemHelper::GetStagAttrDataList(gem, -1); cur && _attr1) _attr1->SetAttr(*cur, grade);
      if (auto nxt = GemHelper::GetStagAttrDataList(nextGemWrapInfo, -1); nxt && _attr2) _attr2->SetAttr(*nxt, grade);
      if (_attr1) {
        _attr1->SetQualityVisible(false);
        _attr1->SetColor(true);
      }
      if (_attr2) {
        _attr2->SetQualityVisible(false);
        _attr2->SetColor(false);
      }
      break;
    }
    case 2: {
      const config::Gemstone* nextRow = nextGemWrapInfo.Config();
      set(own ? std::to_string(own->MaxLevel) : std::string(), nextRow ? std::to_string(nextRow->MaxLevel) : std::string());
      break;
    }
    case 3:
    case 4: {
      // Rows 3 and 4 show attributes 0 and 1 of the list. A gem with a single attribute leaves row
      // 4 blank.
      const std::size_t at = static_cast<std::size_t>(index - 3);
      auto text = [at](const GemWrapInfo& g) {
        const auto list = GemHelper::GetAttrDataList(g, 0);
        if (!list || at >= list->size()) return std::string();
        const player::AttriAdd& a = (*list)[at];
        return player::UITextHelper::GetAttrValue(a.AdditionId, core::FormatArg(static_cast<double>(a.AddititonVlaue)));
      };
      set(text(gem), text(nextGemWrapInfo));
      break;
    }
    // Both rows use the same formula; they differ in the page selected above.
    case 5:
    case 6: {
      auto text = [](const GemWrapInfo& g) {
        return core::CompositeFormat::Format("{0}", GemHelper::GetCurChooseHeroStarsAddRate(g)) + "%";
      };
      set(text(gem), text(nextGemWrapInfo));
      break;
    }
    default:
      break;
  }
}

// ---- UnitGemStage ----

float UnitGemStage::StageLuck(const std::int32_t* itemValue1, std::int32_t items, const std::vector<std::int32_t>& luckyPers,
                              std::int32_t maxLuckyPer) {
  // Items give Value1 / 1000 each, gems give their summed LuckyPer over the worn gem's maximum.
  // With Value1 50 and 4 items that is 0.2; gems of 30 and 20 against a maximum of 100 add 0.5,
  // for 0.7 in all. A null value or a zero maximum drops its part, and the sum is not capped here.
  float luck = 0;
  if (itemValue1) luck += static_cast<float>(*itemValue1) / 1000.0f * static_cast<float>(items);
  if (maxLuckyPer != 0) {
    std::int32_t sum = 0;
    for (std::int32_t per : luckyPers) sum += per;
    luck += static_cast<float>(sum) / static_cast<float>(maxLuckyPer);
  }
  return luck;
}

// Searches from the last threshold down, so the rates must be in rising order. With rates 0.3 and
// 0.6, a luck of 0.5 misses 0.6, reaches 0.3 and takes the first color; 0.2 reaches neither and
// takes kLowLuckColor. If the lists differ in length, the extra entries are ignored.
std::string UnitGemStage::LuckColor(float luck, const std::vector<std::string>& colors, const std::vector<float>& rates) {
  const std::size_t n = std::min(colors.size(), rates.size());
  for (std::size_t i = n; i-- > 0;) {
    if (luck >= rates[i]) return colors[i];
  }
  return kLowLuckColor;
}

// Caps at 100, so 1.35 shows as 100. Halves go to the even number: 0.125 becomes 12.5 and shows as
// 12.
std::int32_t UnitGemStage::LuckPercent(float luck) {
  const float shown = std::min(luck, 1.0f);
  return static_cast<std::int32_t>(core::CompositeFormat::RoundHalfEven(static_cast<double>(shown * 100.0f), 0));
}

void UnitGemStage::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list2", _list2, "GList");
  f.Control("_costList", _costList, "GList");
  f.Control("_chooseMaterial", _chooseMaterial, "UnitGemItem");
  f.Control("_stageBar", _stageBar, "GProgressBar");
  f.Control("_rateText", _rateText, "GTextField");
  f.Wrap("_upBtn", _upBtn);
  f.Controller("_stateTips", _stateTips);
}

void UnitGemStage::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (_costList) {
    _costList->SetItemRenderer([this](int index, platform::GObject* obj) {
      auto* cell = dynamic_cast<UnitGemCell*>(obj);
      if (!cell || index < 0 || static_cast<std::size_t>(index) >= allStageInfos.size()) return;
      cell->SetCustomData(std::to_string(index));
      cell->SetInfo(allStageInfos[static_cast<std::size_t>(index)], false);
      cell->SetSelect(Selected(index));
      // Row objects are reused by the virtual list, so the handler of the index shown before has
      // to go first.
      cell->OnClick().Clear();
      cell->OnClick().Add([this, index](auto&) { OnCandidateClicked(static_cast<std::size_t>(index)); });
    });
    if (!_costList->IsVirtual()) _costList->SetVirtual(100);
  }
  if (_list2) {
    _list2->SetItemRenderer([this](int index, platform::GObject* obj) {
      // Rows read wearGemWrapInfo when they are drawn, so it must be up to date before the item
      // count is set.
      if (auto* row = dynamic_cast<UnitGemAttrStagCamp*>(obj)) row->Assgin(wearGemWrapInfo, index);
    });
  }
  if (_upBtn && _upBtn->onClick()) _upBtn->onClick()->Add([this](auto&) { OnUpClicked(); });
  if (_chooseMaterial) {
    if (_chooseMaterial->_item) _chooseMaterial->_item->OnClick().Add([this](auto&) { OnAddMaterial(); });
    _chooseMaterial->SetBtnMinusClickedEvent([this] { OnMinusMaterial(); });
  }
}

void UnitGemStage::Assign(const hero::HeroWrapInfo& heroInfo, const GemWrapInfo& wearWrapInfo, std::int32_t slotIndex) {
  _heroWrapInfo = heroInfo;
  heroUID = heroInfo.UID();
  isSeat = heroInfo.Seat() != 0;
  isAltar = heroInfo.HasAltar();
  wearGemWrapInfo = wearWrapInfo;
  chooseSlotIndex = slotIndex;
  // The refresh rebuilds the candidate list, after which the old positions could mark other gems.
  recordItemSelectIndex.clear();
  RefreshStageInfo();
}

bool UnitGemStage::Selected(int index) const {
  return std::find(recordItemSelectIndex.begin(), recordItemSelectIndex.end(), index) != recordItemSelectIndex.end();
}

// Asks the inventory on each call, so the count follows purchases made while the panel is open. It
// is 0 without an agent or a grade item.
std::int64_t UnitGemStage::OwnedStageItems() const {
  core::GameAgent* agent = core::GameAgent::Default();
  const std::int32_t id = detail_UnitGemStage::GradeItemOf(wearGemWrapInfo);
  return agent && id > 0 ? item::ItemHelper::GetItemNumByID(*agent, id) : 0;
}

void UnitGemStage::RefreshStageInfo() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  // Held before the candidates are listed: listing re-sorts the node's records.
  wearGemWrapInfo = GemWrapInfo(GemHelper::GetWearGemBySlot(*agent, heroUID, chooseSlotIndex), heroUID);
  // An altar hero gets the comparison rows, a gray button and a full bar. The early return leaves
  // candidates and luck as they were, so OnUpClicked tests isAltar before anything else.
  if (isAltar) {
    if (_list2) _list2->SetNumItems(UnitGemAttrStagCamp::kRowCount);
    if (_upBtn) {
      _upBtn->SetMode(widget::ButtonWithRedDot::RedDotType::None);
      _upBtn->SetGrayed(true);
    }
    detail_UnitGemStage::Select(_stateTips, 2);
    if (_stageBar) {
      _stageBar->SetMax(1);
      _stageBar->SetValue(1);
    }
    return;
  }
  // Undoes the graying from the altar branch when the same panel is assigned to another hero.
  if (_upBtn) _upBtn->SetGrayed(false);
  allStageInfos = GemHelper::GetAllNotWearGemAndCanUpStageInfos(*agent);
  // Both inputs of the luck start from nothing before RefrshStageUpRate computes it below.
  eatGemStoneStageInfos.clear();
  chooseStageMaterialNum = 0;
  if (_chooseMaterial) {
    _chooseMaterial->haveNum = OwnedStageItems();
    _chooseMaterial->SetChooseMaterialState(false);
    _chooseMaterial->SetChooseMaterialNum(0);
  }
  if (_list2) _list2->SetNumItems(UnitGemAttrStagCamp::kRowCount);
  detail_UnitGemStage::Select(_stateTips, allStageInfos.empty() ? 1 : 0);
  RefrshStageUpRate();
  if (_costList) _costList->SetNumItems(static_cast<int>(allStageInfos.size()));
  if (_upBtn) {
    // HasRecord is tested before the address of the record is taken, since the slot may be empty.
    const bool notice = isSeat && wearGemWrapInfo.HasRecord() && GemHelper::CheckGemCanStageUp(*agent, &wearGemWrapInfo.Info());
    _upBtn->SetMode(notice ? widget::ButtonWithRedDot::RedDotType::Notice : widget::ButtonWithRedDot::RedDotType::None);
  }
}

void UnitGemStage::RefrshStageUpRate() {
  if (wearGemWrapInfo.UID().empty()) return;
  const std::int32_t gradeItem = detail_UnitGemStage::GradeItemOf(wearGemWrapInfo);
  // Without a grade item the gem cannot be raised here: the inputs are hidden and the gem screen,
  // if open, is told to reset.
  if (gradeItem < 1) {
    if (_chooseMaterial) _chooseMaterial->SetVisible(false);
    if (_costList) _costList->SetVisible(false);
    if (auto screen = ui::UIHelper::GetDialog<GemDialog>()) screen->ResetWearGemWrapInfo(false);
    return;
  }
  if (_chooseMaterial) _chooseMaterial->SetVisible(true);
  if (_costList) _costList->SetVisible(true);
  const config::Item* item = config::ItemTable::Instance().Get(gradeItem);
  const config::Gemstone* row = wearGemWrapInfo.Config();
  std::vector<std::int32_t> pers;
  for (const GemWrapInfo& eaten : eatGemStoneStageInfos) {
    const config::Gemstone* eatenRow = eaten.Config();
    // An eaten gem without a config row counts as 0 and the rest still add up.
    pers.push_back(eatenRow ? eatenRow->LuckyPer : 0);
  }
  // Kept uncapped. Text and bar stop at 1, but the limits in the click handlers compare the raw
  // value.
  luckyPer = StageLuck(item ? &item->Value1 : nullptr, chooseStageMaterialNum, pers, row ? row->MaxLuckyPer : 0);
  const std::string color =
      LuckColor(luckyPer, config::ClientParameterTable::GemstoneLuckyColor, config::ClientParameterTable::GemstoneLuckyRate);
  if (_rateText) _rateText->SetText(core::CompositeFormat::Format("[color={0}]{1}%[/color]", color, LuckPercent(luckyPer)));
  if (_stageBar) {
    _stageBar->SetMax(1);
    _stageBar->SetValue(std::min(luckyPer, 1.0f));
  }
  const std::int64_t owned = OwnedStageItems();
  if (_chooseMaterial) {
    _chooseMaterial->Assign(item::ItemWrapInfo(gradeItem, owned));
    _chooseMaterial->SetGrayed(owned < 1);
  }
}

void UnitGemStage::OnAddMaterial() {
  // Without a gem in the slot there is nothing to raise (the screen offers this panel only for a gem).
  if (wearGemWrapInfo.UID().empty()) return;
  // Tested before the stock, so at full luck a tap neither adds an item nor opens the source
  // dialog.
  if (luckyPer >= 1.0f) {
    ui::UIHelper::ShowTipWithKey("GemStageUpTips");
    return;
  }
  const std::int64_t owned = OwnedStageItems();
  if (owned > 0) {
    // The count never passes the stock at the time of the tap: with 3 owned and 3 chosen, another
    // tap changes nothing.
    if (chooseStageMaterialNum >= owned) return;
    ++chooseStageMaterialNum;
    if (_chooseMaterial) {
      _chooseMaterial->SetChooseMaterialState(true);
      _chooseMaterial->SetChooseMaterialNum(chooseStageMaterialNum);
    }
    RefrshStageUpRate();
    return;
  }
  // Reached only with none owned; the tap then leads to where the item can be obtained.
  core::GameAgent* agent = core::GameAgent::Default();
  const std::int32_t id = detail_UnitGemStage::GradeItemOf(wearGemWrapInfo);
  if (agent && id > 0) item::SystemJumpHelper::OpenItemSourceDialog(*agent, id, 0).Forget();
}

void UnitGemStage::OnMinusMaterial() {
  --chooseStageMaterialNum;
  // Going from 1 to 0 also clears the chosen look, and a tap at 0 is held at 0 instead of turning
  // negative.
  if (chooseStageMaterialNum <= 0) {
    chooseStageMaterialNum = 0;
    if (_chooseMaterial) _chooseMaterial->SetChooseMaterialState(false);
  }
  if (_chooseMaterial) _chooseMaterial->SetChooseMaterialNum(chooseStageMaterialNum);
  RefrshStageUpRate();
}

// The caller must make sure that the index is in range and not selected yet. The list is redrawn
// for the new mark, and the luck follows from the longer list of eaten gems.
void UnitGemStage::SelectCandidate(std::size_t index) {
  recordItemSelectIndex.push_back(static_cast<int>(index));
  eatGemStoneStageInfos.push_back(allStageInfos[index]);
  if (_costList) _costList->RefreshVirtualList();
  RefrshStageUpRate();
}

// A click toggles the gem. Selecting may be refused or may ask first; deselecting goes straight
// through.
void UnitGemStage::OnCandidateClicked(std::size_t index) {
  if (index >= allStageInfos.size()) return;
  const int at = static_cast<int>(index);
  const bool selecting = !Selected(at);
  // Full luck blocks a further gem only once one is chosen. If items alone reach 1, the first gem
  // must still be allowed, because OnUpClicked refuses to send without any.
  if (selecting && luckyPer >= 1.0f && !eatGemStoneStageInfos.empty()) {
    ui::UIHelper::ShowTipWithKey("GemStageUpTips");
    return;
  }
  const GemWrapInfo& candidate = allStageInfos[index];
  // Higher ID counts as better, and at the same ID the higher grade. For a worn gem with ID 20 and
  // grade 1, a candidate with ID 30 or with ID 20 and grade 2 asks first, while ID 20 with grade 1
  // is taken at once.
  const bool better =
      candidate.ID() > wearGemWrapInfo.ID() ||
      (candidate.ID() == wearGemWrapInfo.ID() && candidate.Info().GradeQuality > wearGemWrapInfo.Info().GradeQuality);
  if (selecting && better) {
    // Copied because candidate refers into allStageInfos, which a new assignment replaces while
    // the box is open.
    const std::string uid = candidate.UID();
    // The box can outlive this panel (its screen may close first): OK reaches a live panel only.
    detail_UnitGemStage::AskThen("GemBetterTips", [this, alive = weak_from_this(), index, uid] {
      if (detail_UnitGemStage::Gone(alive)) return;
      // The panel may have been assigned again while the box was open.
      if (index >= allStageInfos.size() || allStageInfos[index].UID() != uid || Selected(static_cast<int>(index))) return;
      SelectCandidate(index);
    });
    return;
  }
  if (selecting) {
    SelectCandidate(index);
    return;
  }
  recordItemSelectIndex.erase(std::remove(recordItemSelectIndex.begin(), recordItemSelectIndex.end(), at),
                              recordItemSelectIndex.end());
  // Positions in the list of eaten gems follow the order of clicks, not the candidate index, so
  // the gem is found by its uid.
  auto it = std::find_if(eatGemStoneStageInfos.begin(), eatGemStoneStageInfos.end(),
                         [&](const GemWrapInfo& g) { return g.UID() == candidate.UID(); });
  if (it != eatGemStoneStageInfos.end()) eatGemStoneStageInfos.erase(it);
  if (_costList) _costList->RefreshVirtualList();
  RefrshStageUpRate();
}

void UnitGemStage::OnUpClicked() {
  if (isAltar) {
    ui::UIHelper::ShowTipWithKey("GemAltarNoUp");
    return;
  }
  if (wearGemWrapInfo.UID().empty()) return;
  // Items alone are not enough, however high the luck; at least one gem has to be fed.
  if (eatGemStoneStageInfos.empty()) {
    ui::UIHelper::ShowTipWithKey("GemStageNoGemTips");
    return;
  }
  // Still possible with gems chosen, when their LuckyPer is 0 and no item adds any.
  if (luckyPer <= 0) {
    ui::UIHelper::ShowTipWithKey("GemStageUpNoItemTips");
    return;
  }
  // Strictly greater: luck exactly at the limit still asks for confirmation.
  if (luckyPer > config::ClientParameterTable::GemstoneLuckyMoreRate) {
    SendGradeUp();
    return;
  }
  // Remembered so that OK does nothing if the panel has moved on to another gem in the meantime.
  const std::string uid = wearGemWrapInfo.UID();
  detail_UnitGemStage::AskThen("GemStageFailTips", [this, alive = weak_from_this(), uid] {
    if (!detail_UnitGemStage::Gone(alive) && wearGemWrapInfo.UID() == uid) SendGradeUp();
  });
}

// Takes the chosen gems and the item count as they are at the moment of sending, which after the
// confirmation is later than the press of the up button. The selection is not cleared here.
void UnitGemStage::SendGradeUp() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  std::vector<std::string> eaten;
  for (const GemWrapInfo& g : eatGemStoneStageInfos) eaten.push_back(g.UID());
  GemHelper::RequestGemStoneGradeUp(*agent, wearGemWrapInfo.UID(), eaten, chooseStageMaterialNum);
}

}  // namespace gear
