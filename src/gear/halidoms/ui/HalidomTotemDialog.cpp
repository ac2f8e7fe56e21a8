/*
 * Shows one halidom's level, stars, attributes and upgrade cost, and sends the upgrade request.
 * Assgin stores the id and RefreshHalidomInfo derives everything else from the agent's data,
 * leaving the offer, cost and star count in fields that the tap handler and OnUpdate read later. A
 * tap changes nothing locally: the new level shows once the halidom data turns dirty, and a
 * changed star count also opens the breakthrough dialog. Attribute and cost lists are flat pairs,
 * id first, so a list of 4 numbers makes 2 rows.
 */
#include "gear/halidoms/ui/HalidomTotemDialog.h"

#include <algorithm>

#include "config/HalidomLevel.h"
#include "config/HalidomLevelTable.h"
#include "config/HalidomUnlockTable.h"
#include "config/ItemTable.h"
#include "config/rules/Gear.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "core/ServerNumber.h"
#include "gear/GearUi.h"
#include "gear/halidoms/HalidomData.h"
#include "gear/halidoms/HalidomHelper.h"
#include "gear/halidoms/ui/HalidomDialog.h"
#include "gear/halidoms/ui/HalidomWidgets.h"
#include "hero/ui/HeroScreenCells.h"
#include "item/BuyHelper.h"
#include "item/ItemData.h"
#include "item/SystemJumpHelper.h"
#include "platform/uitk/Controller.h"
#include "player/UITextHelper.h"
#include "ui/VFXOneShot.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/MoneyResWidget.h"

namespace gear {

namespace detail_HalidomTotemDialog {

// The AttrList of the halidom's level row; empty without the row.
std::vector<double> AttrsAt(std::int32_t id, std::int32_t level) {
  const config::HalidomLevel* row = HalidomHelper::GetHalidomLevelConfig(id, level);
  return row ? row->AttrList : std::vector<double>{};
}
std::string LevelText(std::int32_t level) { return player::UITextHelper::GetStr("LevelText", level); }
std::string Value(std::int32_t attrId, double value) {
  constexpr std::int32_t kAttackPct = 6, kHPMaxPct = 7;
  // Attributes 6 and 7 hold fractions and are written as percentages with two decimals, so 0.125
  // reads as 12.50 percent. Other ids go through the shared attribute formatting.
  return attrId == kAttackPct || attrId == kHPMaxPct ? core::CompositeFormat::Format("{0:p2}", value)
                                                     : player::UITextHelper::GetAttrValue(attrId, value);
}
// The upgrade effect's time on screen.
constexpr float kVfxSeconds = 1.0f;

}  // namespace detail_HalidomTotemDialog

// ---- UnitHalidomAttrLine ----

void UnitHalidomAttrLine::DescribeFields(ui::BindFieldList& f) {
  f.Control("_attr", _attr, "GTextField");
  f.Control("_num1", _num1, "GTextField");
  f.Control("_num2", _num2, "GTextField");
  f.Control("_num3", _num3, "GTextField");
  f.Controller("_state", _state);
  f.Controller("_stateLevelMax", _stateLevelMax);
}

// Fills the line in one of two layouts. With showDiff it writes old value, gain and new value, so
// 100 and 130 give 100, 30, 130. Without it the current value goes to _num2 and the next to _num3,
// while _num1 keeps its text.
void UnitHalidomAttrLine::SetAttr(int index, std::int32_t attrId, double value1, double value2, bool showDiff, bool isMaxLevel) {
  using detail_HalidomTotemDialog::Value;
  // The row index picks the page; a row beyond the last page keeps the page its cell already had.
  if (index >= 0 && _state && _state->PageCount() > index) _state->SetSelectedIndex(index);
  if (_attr) _attr->SetText(player::UITextHelper::GetAttrName(attrId, true));
  if (showDiff) {
    if (_num1) _num1->SetText(Value(attrId, value1));
    if (_num2) _num2->SetText(Value(attrId, value2 - value1));
    if (_num3) _num3->SetText(Value(attrId, value2));
    return;
  }
  SelectGearPage(_stateLevelMax, isMaxLevel ? 1 : 0);
  if (_num2) _num2->SetText(Value(attrId, value1));
  if (_num3) _num3->SetText(Value(attrId, value2));
}

// ---- HalidomCostList ----

void HalidomCostList::InitComponent() {
  if (!Content()) return;
  Content()->SetItemRenderer([this](int i, platform::GObject* obj) {
    // Cell i reads the pair at 2i: cell 1 takes its item id from element 2 and its count from
    // element 3.
    const std::size_t at = static_cast<std::size_t>(i) * 2;
    platform::GComponent* item = obj ? obj->AsCom() : nullptr;
    if (!item || i < 0 || at + 1 >= _levelUpCost.size()) return;
    const std::int32_t itemId = _levelUpCost[at];
    const std::int32_t count = _levelUpCost[at + 1];
    const config::Item* row = config::ItemTable::Instance().Get(itemId);
    if (auto* icon = dynamic_cast<platform::GLoader*>(item->GetChild("icon"))) icon->SetUrl(row ? row->Icon : "");
    if (auto* text = dynamic_cast<platform::GTextField*>(item->GetChild("title"))) {
      text->SetText(player::UITextHelper::GetMoney(static_cast<std::int64_t>(count)));
    }
    core::GameAgent* agent = core::GameAgent::Default();
    // Owning exactly the count is enough. Without an agent nothing can be counted, so the item
    // shows as short.
    const bool shortOf = !agent || item::BuyHelper::GetMoneyNum(*agent, itemId) < count;
    SelectGearPage(item->GetController("state"), shortOf ? 1 : 0);
  });
}

void HalidomCostList::Assign(std::vector<std::int32_t> list) {
  // The list is replaced before the cell count is set because the renderer reads _levelUpCost. An
  // odd last element gets no cell.
  _levelUpCost = std::move(list);
  if (Content()) Content()->SetNumItems(static_cast<int>(_levelUpCost.size() / 2));
}

// ---- HalidomBreakThroughDialog ----

void HalidomBreakThroughDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget);
  f.Control("_curImage", _curImage, "GLoader");
  f.Control("_nextImage", _nextImage, "GLoader");
  f.Wrap("_curStarList", _curStarList);
  f.Wrap("_nextStarList", _nextStarList);
  f.Control("_attrList", _attrList, "GList");
  UIDialog::DescribeFields(f);
}

void HalidomBreakThroughDialog::InitComponent() {
  if (!_attrList) return;
  _attrList->SetItemRenderer([this](int i, platform::GObject* obj) {
    auto* line = dynamic_cast<UnitHalidomAttrLine*>(obj);
    const std::size_t at = static_cast<std::size_t>(i) * 2;
    if (!line || i < 0 || at + 1 >= curAttrList.size()) return;
    // Old and new values are matched by position, not by attribute id, so both level rows must
    // list their attributes in the same order. A missing partner counts as 0.
    const double next = at + 1 < nextAttrList.size() ? nextAttrList[at + 1] : 0;
    line->SetAttr(i, static_cast<std::int32_t>(curAttrList[at]), curAttrList[at + 1], next, true, false);
  });
}

platform::Task<bool> HalidomBreakThroughDialog::WaitReady() {
  co_await LoadHalidomScreenTables();
  co_return true;
}

// Expects the breakthrough to be in the data already: the agent's level and stars are the "after"
// side, and one less of each is the "before" side. At level 20 with 2 stars it compares level 19
// with 20 and 1 star with 2.
void HalidomBreakThroughDialog::Assign(std::int32_t halidomId) {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  const std::int32_t level = HalidomHelper::GetHalidomTrueLevel(*agent, halidomId);
  const std::int32_t starCount = HalidomHelper::GetHalidomStars(*agent, halidomId);
  const config::HalidomUnlock* row = config::HalidomUnlockTable::Instance().Get(halidomId);
  const std::string image = row ? row->ImgPath : std::string();
  if (_curImage) _curImage->SetUrl(image);
  if (_nextImage) _nextImage->SetUrl(image);
  curStars = core::ServerNumber::HeldDifference(starCount, 1);
  nextStars = starCount;
  if (_curStarList) _curStarList->SetStars(curStars);
  if (_nextStarList) _nextStarList->SetStars(nextStars);
  curAttrList = detail_HalidomTotemDialog::AttrsAt(halidomId, core::ServerNumber::HeldDifference(level, 1));
  nextAttrList = detail_HalidomTotemDialog::AttrsAt(halidomId, level);
  // Set last, since the renderer reads both attribute lists filled just above.
  if (_attrList) _attrList->SetNumItems(static_cast<int>(curAttrList.size() / 2));
}

// ---- HalidomTotemDialog ----

void HalidomTotemDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget);
  f.Wrap("_money", _money);
  f.Controller("_state", _state);
  f.Controller("_stateFive", _stateFive);
  f.Controller("_levelMax", _levelMax);
  f.Wrap("_btnSoul", _btnSoul);
  f.Wrap("_btnTupo", _btnTupo);
  f.Control("_img", _img, "GLoader");
  f.Control("_title", _title, "GTextField");
  f.Control("_vfx", _vfx, "GLoader3D");
  f.Control("_attrList", _attrList, "GList");
  f.Wrap("_starList", _starList);
  f.Control("_halidom", _halidom, "UnitHalidomButton");
  f.Wrap("_costList", _costList);
  f.Control("_bar", _bar, "GProgressBar");
  f.Control("_curLevel", _curLevel, "GTextField");
  f.Control("_nextLevel", _nextLevel, "GTextField");
  UIDialog::DescribeFields(f);
}

void HalidomTotemDialog::InitComponent() {
  if (_attrList) {
    _attrList->SetItemRenderer([this](int i, platform::GObject* obj) {
      auto* line = dynamic_cast<UnitHalidomAttrLine*>(obj);
      const std::size_t at = static_cast<std::size_t>(i) * 2;
      if (!line || i < 0 || at + 1 >= curAttrList.size()) return;
      const auto attrId = static_cast<std::int32_t>(curAttrList[at]);
      // An empty next list means there are no attributes for the target level; the line then takes
      // its top-level page and 0 stands in for the next value.
      if (!nextAttrList.empty()) {
        const double next = at + 1 < nextAttrList.size() ? nextAttrList[at + 1] : 0;
        line->SetAttr(i, attrId, curAttrList[at + 1], next, false, false);
      } else {
        line->SetAttr(i, attrId, curAttrList[at + 1], 0, false, true);
      }
    });
  }
  // Both buttons run the same handler; whether one or five levels are asked for depends on
  // canUpFiveTimes, not on the button.
  OnGearTap(_btnSoul, [this] { OnUpgradeClicked(); });
  OnGearTap(_btnTupo, [this] { OnUpgradeClicked(); });
}

platform::Task<bool> HalidomTotemDialog::WaitReady() {
  co_await LoadHalidomScreenTables();
  co_return true;
}

// The id is stored first because both calls below read it.
void HalidomTotemDialog::Assgin(std::int32_t id) {
  halidomId = id;
  InitHalidomImage();
  RefreshHalidomInfo();
}

void HalidomTotemDialog::InitHalidomImage() {
  const config::HalidomUnlock* row = config::HalidomUnlockTable::Instance().Get(halidomId);
  if (_img) _img->SetUrl(row ? row->ImgPath : std::string());
  if (_title) _title->SetText(row ? row->Name : std::string());
  if (_halidom) _halidom->Assgin(halidomId, true);
}

// Rebuilds the whole screen from the agent's data. The order matters: the five-level offer decides
// both the cost and the target level, and the cost must be known before the currency bar is
// filled. It also overwrites `stars`, the count OnUpdate compares with.
void HalidomTotemDialog::RefreshHalidomInfo() {
  using namespace detail_HalidomTotemDialog;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  const std::int32_t id = halidomId;
  const std::int32_t level = HalidomHelper::GetHalidomTrueLevel(*agent, id);
  const std::int32_t maxLevel = config::HalidomLevelTable::Instance().GetMaxLevel(id);
  const std::int32_t perStar = config::ParameterTable::HalidomStarLevel;
  // 1. The offer and its cost.
  canUpFiveTimes = HalidomHelper::CheckCanUpgradeFiveTimes(*agent, id);
  SelectGearPage(_stateFive, canUpFiveTimes ? 1 : 0);
  if (canUpFiveTimes) {
    _levelUpCost = HalidomHelper::GetLevelUpFiveTimesCostList(*agent, id);
  } else {
    // The level is capped here, so at the top level the cost of the last row stays on show: at
    // level 50 of 50 the lookup asks for 50, not 51.
    const config::HalidomLevel* next =
        HalidomHelper::GetHalidomLevelConfig(id, std::min(maxLevel, core::ServerNumber::HeldSum(level, 1)));
    _levelUpCost = next ? next->NeedItems : std::vector<std::int32_t>{};
  }
  if (_costList) _costList->Assign(_levelUpCost);
  // 2. The attributes now and at the target.
  const std::int32_t target = core::ServerNumber::HeldSum(level, canUpFiveTimes ? 5 : 1);
  curAttrList = AttrsAt(id, level);
  // The target is not capped, unlike the level used for the cost. Past the last row this list
  // comes back empty, and that is how the attribute renderer recognises the top level.
  nextAttrList = AttrsAt(id, target);
  if (_attrList) _attrList->SetNumItems(static_cast<int>(curAttrList.size() / 2));
  // 3. Level, stars and the progress within the star.
  stars = HalidomHelper::GetHalidomStars(*agent, id);
  SelectGearPage(_levelMax, level >= maxLevel ? 1 : 0);
  if (_curLevel) _curLevel->SetText(LevelText(level));
  if (_nextLevel) _nextLevel->SetText(LevelText(target));
  if (_starList) _starList->SetStars(stars);
  if (_bar) {
    // The bar ends at one less than the levels per star: with 10 per star its maximum is 9. At the
    // top level it is set to that maximum outright, so it reads full.
    _bar->SetMax(perStar - 1);
    _bar->SetValue(level >= maxLevel ? perStar - 1 : HalidomHelper::GetHalidomVirtualLevel(*agent, id));
  }
  // 4. The breakthrough look.
  const config::HalidomLevel* following = HalidomHelper::GetHalidomLevelConfig(id, core::ServerNumber::HeldSum(level, 1));
  // At the last level there is no following row, and the page falls back to 0.
  SelectGearPage(_state, following && following->IsKeyPoint > 0 ? 1 : 0);
  // 5. Red dots.
  const bool dot = HalidomHelper::CheckHalidomTotemRedDot(*agent, id);
  if (_btnSoul) _btnSoul->SetMode(dot);
  if (_btnTupo) _btnTupo->SetMode(dot);
  // 6. The currencies of the cost.
  if (_money) {
    std::vector<std::int32_t> shown;
    // Only the item ids are kept: a cost of 902, 2, 903, 1 shows currencies 902 and 903.
    for (std::size_t i = 0; i + 1 < _levelUpCost.size(); i += 2) shown.push_back(_levelUpCost[i]);
    _money->SetShowList(std::move(shown));
    _money->Refresh(true);
  }
}

void HalidomTotemDialog::OnUpgradeClicked() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  // Costs are checked in list order against the cost from the last refresh, the same one on
  // display. The first item that falls short opens its source dialog and ends the tap, so nothing
  // is sent.
  for (std::size_t i = 0; i + 1 < _levelUpCost.size(); i += 2) {
    if (item::BuyHelper::GetMoneyNum(*agent, _levelUpCost[i]) < _levelUpCost[i + 1]) {
      item::SystemJumpHelper::OpenItemSourceDialog(*agent, _levelUpCost[i], 0).Forget();
      return;
    }
  }
  // The effect plays on the tap itself, before any answer to the request.
  ui::PlayVFXOneShot(_vfx, detail_HalidomTotemDialog::kVfxSeconds);
  HalidomHelper::RequestHalidomInfo(
      *agent,
      canUpFiveTimes ? pbproto::HalidomRequestType::HalidomReqLevelUpFive : pbproto::HalidomRequestType::HalidomReqLevelUp,
      halidomId, false, false, false);
}

void HalidomTotemDialog::OnUpdate() {
  if (state != ui::State::Visible) return;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  if (agent->Get<HalidomData>().IsDirty()) {
    // This comparison has to come before RefreshHalidomInfo, which stores the new star count; the
    // other way round the two would always be equal and the breakthrough dialog would never open.
    if (HalidomHelper::GetHalidomStars(*agent, halidomId) != stars) {
      const std::int32_t id = halidomId;
      hero::OpenDialogAs<IHalidomIdDialog>("HalidomBreakThroughDialog", [id](IHalidomIdDialog& d) { d.Assgin(id); });
    }
    RefreshHalidomInfo();
  } else if (agent->Get<item::ItemData>().IsDirty()) {
    RefreshHalidomInfo();
  }
}

}  // namespace gear
