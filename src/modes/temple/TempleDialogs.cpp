/*
 * Runs three temple dialogs: one that sweeps a temple and lists its drops, one that shows drop
 * chances per quality, and one that fills in the month card offer. The first two are driven by
 * Assign, which stores the race, reads TempleHelper and the level table again, and only then sets
 * the list counts, because the item renderers read the stored members. The sweep and privilege
 * dialogs poll for changes in OnUpdate and rebuild themselves, while the probability dialog
 * changes only on Assign, which its tabs also call. Hooks in ModeServices may be unset, so each is
 * tested before it is called.
 */
#include "modes/temple/TempleDialogs.h"

#include "config/MonthCardAdditionTable.h"
#include "config/MonthCardTable.h"
#include "config/PayStoreTable.h"
#include "config/TempleLevel.h"
#include "config/TempleLevelTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "data/TableHelper.h"
#include "data/params/Game.h"
#include "data/params/ModesTemple.h"
#include "item/ItemCells.h"
#include "item/ItemWrapInfo.h"
#include "modes/ModeServices.h"
#include "modes/lineup/GroupWidgets.h"
#include "modes/temple/TempleData.h"
#include "net/messages/enums.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "unlock/SystemUnlockHelper.h"

namespace modes {

namespace detail_TempleDialogs {

using Race = pbproto::HeroRaceType;

// Null means either that the table is not loaded or that it has no such level, so callers must
// handle both. The row is fetched again at each use instead of being kept in a member, so a
// reloaded table is picked up.
const config::TempleLevel* LevelRow(Race type, std::int32_t level) {
  const config::TempleLevelTable& t = config::TempleLevelTable::Instance();
  return t.IsLoaded() ? t.GetLevel(static_cast<std::int32_t>(type), level) : nullptr;
}

// The first level row of a drop stage, in level order; none when the stage has no row.
const config::TempleLevel* FirstOfStage(Race type, std::int32_t stage) {
  const config::TempleLevelTable& t = config::TempleLevelTable::Instance();
  if (!t.IsLoaded()) return nullptr;
  // Walks up from level 1 and stops at the first level without a row, so levels must be
  // contiguous: a gap hides every stage after it. With stage 1 on levels 1 to 4 and stage 2 on
  // levels 5 to 8, asking for stage 2 returns the level 5 row, and asking for stage 3 ends at the
  // missing level 9.
  for (std::int32_t level = 1; const config::TempleLevel* row = t.GetLevel(static_cast<std::int32_t>(type), level); ++level) {
    if (row->ProbabilityStage == stage) return row;
  }
  return nullptr;
}

// The P format multiplies by 100, so the value must be a fraction: 0.125 shows as 12.5 percent,
// written with three decimals.
std::string Percent3(double value) { return core::CompositeFormat::Format("{0:P3}", value); }

// The race is a by-value parameter, so it lives in the coroutine and stays valid after the wait
// even if the calling dialog has closed.
platform::Task<> OpenProbability(Race type) {
  auto dialog = co_await ui::UIHelper::OpenDialog<TempleProbabilityDialog>();
  if (dialog) dialog->Assign(type);
}

}  // namespace detail_TempleDialogs

// ---- TempleMopUpDialog ----

void TempleMopUpDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget);
  f.Control("_list", _list, "GList");
  f.Control("_btnStart", _btnStart);
  f.Control("_backBtn", _backBtn);
  f.Control("_btnPrivilege", _btnPrivilege);
  f.Control("_btnProbability", _btnProbability);
  f.Controller("_tips", _tips);
  f.Controller("_privilege", _privilege);
  f.Control("_sweepLabel", _sweepLabel);
  UIDialog::DescribeFields(f);
}

void TempleMopUpDialog::InitComponent() {
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_btnStart) _btnStart->OnClick().Add([this](platform::EventContext&) { Sweep(); });
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_btnPrivilege)
    _btnPrivilege->OnClick().Add([](platform::EventContext&) { ui::UIHelper::OpenDialog<TemplePrivilegeDialog>().Forget(); });
  if (_btnProbability) {
    // Reads _templeType at click time, so the button follows the latest Assign.
    _btnProbability->OnClick().Add(
        [this](platform::EventContext&) { detail_TempleDialogs::OpenProbability(_templeType).Forget(); });
  }
  if (_list) {
    _list->SetItemProvider([](int) { return item::ItemCells::Get().Url(item::ItemCellKind::Item); });
    _list->SetItemRenderer([this](int i, platform::GObject* cell) {
      item::IItemCell* unit = item::ItemCells::Get().CellOf(cell ? cell->AsCom() : nullptr);
      // The renderer relies on _drops matching the count given to SetNumItems; an index outside it
      // leaves the cell untouched.
      if (!unit || i < 0 || i >= static_cast<int>(_drops.size())) return;
      // _drops holds bare item ids without amounts, hence the count of 0 and the hidden number.
      unit->SetInfo(item::ItemWrapInfo(_drops[static_cast<std::size_t>(i)], 0));
      unit->SetHasNum(false);
      unit->SetClickDefault(true);
    });
  }
}

// Also serves as the refresh: OnUpdate calls it again with the stored race.
void TempleMopUpDialog::Assign(pbproto::HeroRaceType type) {
  _templeType = type;
  SetPage(_privilege,
          unlock::SystemUnlockHelper::CheckUnlock(core::GameAgentBase::Default(), config::SystemUnlockID::TemplePrivilege, false)
              ? 0
              : 1);
  const auto& active = ModeServices::Get().templePrivilegeActive;
  SetPage(_tips, active && active() ? 1 : 0);
  const config::TempleLevel* row = detail_TempleDialogs::LevelRow(type, TempleHelper::GetLevel(type));
  // Filled before SetNumItems, since rendering reads it. A missing row gives an empty list.
  _drops = row ? row->ShowAward : std::vector<std::int32_t>{};
  if (_list) _list->SetNumItems(static_cast<int>(_drops.size()));
  if (_sweepLabel)
    _sweepLabel->SetText(player::UITextHelper::GetStr("RemainingSweepTimesDesc", TempleHelper::GetRemainingSweepTimes()));
}

// Only sends the request; the labels change later, when OnUpdate sees the Base flag dirty.
void TempleMopUpDialog::Sweep() { TempleHelper::SendTempleSweepRequest(_templeType); }

void TempleMopUpDialog::OnUpdate() {
  const TempleData* data = TempleHelper::Data();
  const auto& monthCard = ModeServices::Get().monthCardChanged;
  if ((data && data->IsDirty(TempleDataFlag::Base)) || (monthCard && monthCard())) Assign(_templeType);
}

// ---- TempleProbabilityItem ----

void TempleProbabilityItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<TempleProbabilityItem>(); });
}

void TempleProbabilityItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  // The bar has its own quality controller, reachable only once binding has set _bar.
  if (_bar) _quality2 = _bar->GetController("quality");
}

void TempleProbabilityItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_quality", _quality);
  f.Controller("_state", _state);
  f.Control("_value1", _value1);
  f.Control("_value2", _value2);
  f.Control("_tip", _tip);
  f.Control("_bar", _bar, "GProgressBar");
}

// State 0 is a locked quality and shows only the unlock tip, returning before the values are
// written. States 1 and 2 write both chances, value1 for the current level and value2 for the next
// stage.
void TempleProbabilityItem::Assign(pbproto::HeroRaceType type, int state, int index, double value1, double value2) {
  SetPage(_state, state);
  SetPage(_quality, index);
  SetPage(_quality2, index);
  if (state == 0) {
    const auto& unlock = config::ClientParameterTable::TempleDropQualityUnlockLevel;
    const std::int32_t u = index >= 0 && index < static_cast<int>(unlock.size()) ? unlock[static_cast<std::size_t>(index)] : 0;
    if (_tip) _tip->SetText(player::UITextHelper::GetStr("PassTempleUnlockTip", TempleHelper::GetTempleName(type), u));
    return;
  }
  if (_value1) _value1->SetText(detail_TempleDialogs::Percent3(value1));
  if (_value2) _value2->SetText(detail_TempleDialogs::Percent3(value2));
}

void TempleProbabilityItem::SetUnlockProgress(double value, double max) {
  if (!_bar) return;
  // The maximum goes first so that the new value is not set against the previous one.
  _bar->SetMax(max);
  _bar->SetValue(value);
}

// ---- TempleProbabilityDialog ----

void TempleProbabilityDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget);
  f.Controller("_state", _state);
  f.Control("_backBtn", _backBtn);
  f.Control("_tabList", _tabList);
  f.Control("_list", _list, "GList");
  f.Control("_nextLabel", _nextLabel);
  UIDialog::DescribeFields(f);
}

void TempleProbabilityDialog::InitComponent() {
  using R = pbproto::HeroRaceType;
  // Tab k selects entry k, so this order must match the order of the tab children.
  _qualityMap = {R::HeroRaceFire, R::HeroRaceWater, R::HeroRaceWood, R::HeroRaceDark, R::HeroRaceLight};
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_list) {
    _list->SetItemRenderer([this](int i, platform::GObject* cell) {
      auto* item = dynamic_cast<TempleProbabilityItem*>(cell);
      if (!item) return;
      const auto& unlock = config::ClientParameterTable::TempleDropQualityUnlockLevel;
      const std::int32_t u = i >= 0 && i < static_cast<int>(unlock.size()) ? unlock[static_cast<std::size_t>(i)] : 0;
      // With an unlock level of 10, level 4 gives state 0 and a bar at 4 of 10; level 10 gives
      // state 1, or 2 once the top drop stage is reached. A quality beyond the parameter list has
      // unlock level 0.
      const int state = _level < u ? 0 : (_isMaxDrop ? 2 : 1);
      // A missing row or a probability list that is too short counts as a chance of zero.
      auto prob = [i](const config::TempleLevel* row) {
        return row && i >= 0 && i < static_cast<int>(row->ShowDropProb.size())
                   ? static_cast<double>(row->ShowDropProb[static_cast<std::size_t>(i)])
                   : 0.0;
      };
      const config::TempleLevel* current = _level > 0 ? detail_TempleDialogs::LevelRow(_curTempleType, _level) : nullptr;
      const config::TempleLevel* next = _nextLevel > 0 ? detail_TempleDialogs::LevelRow(_curTempleType, _nextLevel) : nullptr;
      item->Assign(_curTempleType, state, i, prob(current), prob(next));
      if (state == 0) item->SetUnlockProgress(_level, u);
    });
  }
  if (_tabList) {
    for (int k = 0; k < _tabList->NumChildren() && k < static_cast<int>(_qualityMap.size()); ++k) {
      auto* tab = dynamic_cast<platform::GButton*>(_tabList->GetChildAt(k));
      if (!tab) continue;
      const pbproto::HeroRaceType race = _qualityMap[static_cast<std::size_t>(k)];
      // The race is captured by value because each tab keeps its own, unlike a read of the current
      // temple.
      tab->OnClick().Add([this, race](platform::EventContext&) { Assign(race); });
    }
  }
}

void TempleProbabilityDialog::Assign(pbproto::HeroRaceType type) {
  _curTempleType = type;
  if (_tabList) {
    for (int k = 0; k < _tabList->NumChildren() && k < static_cast<int>(_qualityMap.size()); ++k) {
      if (auto* tab = dynamic_cast<platform::GButton*>(_tabList->GetChildAt(k)))
        tab->SetSelected(_qualityMap[static_cast<std::size_t>(k)] == type);
    }
  }
  // Data before view: the renderer uses _level, _nextLevel and _isMaxDrop.
  RefreshData();
  RefreshView();
}

void TempleProbabilityDialog::RefreshData() {
  _level = TempleHelper::GetLevel(_curTempleType);
  _isMaxDrop = TempleHelper::IsMaxDropProbability(_curTempleType);
  // Finds where the next stage begins: at stage 1, with stage 2 starting on level 5, _nextLevel
  // becomes 5. It is 0 when no such stage exists, and the renderer then skips the lookup.
  const config::TempleLevel* next =
      detail_TempleDialogs::FirstOfStage(_curTempleType, TempleHelper::GetCurProbabilityStage(_curTempleType) + 1);
  _nextLevel = next ? next->Level : 0;
}

void TempleProbabilityDialog::RefreshView() {
  // Level 0 takes precedence over the top-stage page.
  SetPage(_state, _level == 0 ? 2 : (_isMaxDrop ? 1 : 0));
  if (_list) {
    _list->SetNumItems(TempleHelper::GetDropQualityNum());
    _list->ResizeToFit();
  }
  // At the top stage there is no next level to announce, so the label is left alone.
  if (!_isMaxDrop && _nextLabel) {
    _nextLabel->SetText(
        player::UITextHelper::GetStr("TempleProbabilityChange", TempleHelper::GetTempleName(_curTempleType), _nextLevel));
  }
}

// ---- TemplePrivilegeDialog ----

void TemplePrivilegeDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget);
  UIDialog::DescribeFields(f);
}

platform::Task<bool> TemplePrivilegeDialog::WaitReady() {
  // Waiting here lets the first Refresh find the store table. The result is true whatever was
  // loaded, so Refresh still checks.
  co_await data::TableHelper::LoadTable<config::MonthCardTable, config::MonthCardAdditionTable, config::PayStoreTable>();
  co_return true;
}

void TemplePrivilegeDialog::OnOpen() { Refresh(); }

void TemplePrivilegeDialog::OnUpdate() {
  const ModeServices& s = ModeServices::Get();
  if ((s.payInfoChanged && s.payInfoChanged()) || (s.monthCardChanged && s.monthCardChanged())) Refresh();
}

// Does nothing unless the store row, the widget and the hook are all present, so an earlier
// display stays as it was.
void TemplePrivilegeDialog::Refresh() {
  const std::string& goodsId = config::ClientParameterTable::MonthTempleCardGoodId;
  const config::PayStoreTable& store = config::PayStoreTable::Instance();
  const config::PayStore* row = store.IsLoaded() ? store.Get(goodsId) : nullptr;
  const auto& assign = ModeServices::Get().assignMonthCard;
  if (row && _widget && assign) assign(*_widget, row->Param1, goodsId);
}

}  // namespace modes
