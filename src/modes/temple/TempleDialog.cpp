/*
 * Runs the temple entry screen and the level screen behind it. TempleDialog gives five entry items
 * a race each; tapping an open one opens TempleLevelDialog and assigns it that race. Assign on
 * either screen recomputes what is shown from TempleHelper, and OnUpdate calls it again when the
 * temple data is marked dirty, so the cached day, level and rewards are only as fresh as the last
 * Assign. A fight tap passes a chain of checks and ends in the skip screen or in a delayed battle
 * request.
 */
#include "modes/temple/TempleDialog.h"

#include <algorithm>
#include <charconv>

#include "config/Map.h"
#include "config/MapTable.h"
#include "config/SystemUnlockTable.h"
#include "config/Temple.h"
#include "config/TempleLevel.h"
#include "config/TempleLevelTable.h"
#include "config/TempleTable.h"
#include "config/rules/Modes.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "data/params/ModesTemple.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroPlanHelper.h"
#include "hero/ui/HeroCollectionDialogs.h"
#include "item/ItemCells.h"
#include "item/ItemWrapInfo.h"
#include "item/SystemJumpHelper.h"
#include "modes/ModeServices.h"
#include "modes/battle/BattleHelper.h"
#include "modes/lineup/ContestGroupDialogs.h"
#include "modes/lineup/GroupWidgets.h"
#include "modes/temple/TempleData.h"
#include "modes/temple/TempleDialogs.h"
#include "modes/tower/TowerDialogs.h"
#include "modes/tower/TowerRankComponent.h"
#include "net/messages/battle.pb.h"
#include "net/messages/enums.pb.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/Transition.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "unlock/SystemUnlockHelper.h"
#include "widget/MoneyResWidget.h"
#include "widget/SysFuncButton.h"

namespace modes {

namespace detail_TempleDialog {

using Race = pbproto::HeroRaceType;

// The level to play next, or the passed one at the season's cap. With a cap of 3, a passed level
// of 2 gives 3, and a passed level of 3 also gives 3.
std::int32_t NextLevel(Race type) { return TempleHelper::GetLevel(type) + (TempleHelper::IsMaxLevel(type) ? 0 : 1); }

// Null when the table isn't loaded or has no such level, so callers must test the result. Look the
// row up again for each use instead of keeping the pointer, since a table reload can replace the
// rows.
const config::TempleLevel* LevelRow(Race type, std::int32_t level) {
  const config::TempleLevelTable& t = config::TempleLevelTable::Instance();
  return t.IsLoaded() ? t.GetLevel(static_cast<std::int32_t>(type), level) : nullptr;
}

// Does nothing while there is no default agent. The jump runs detached, so its result is not
// awaited.
void Jump(std::int32_t id) {
  if (core::GameAgentBase* agent = core::GameAgentBase::Default()) item::SystemJumpHelper::Jump(*agent, id).Forget();
}

// Polled from the dialogs' OnUpdate. Missing data counts as unchanged.
bool TempleDataChanged() {
  const TempleData* data = TempleHelper::Data();
  return data && (data->IsDirty(TempleDataFlag::Base) || data->IsDirty(TempleDataFlag::Level));
}

// The hook is optional; while nobody has set it, the month card reads as unchanged.
bool MonthCardChanged() {
  const auto& changed = ModeServices::Get().monthCardChanged;
  return changed && changed();
}

// The dialog has no temple until Assign is called, and it may fail to open, hence the null test.
// Parameters of these coroutines are taken by value because they are used after the wait, when the
// caller's own variables may be gone.
platform::Task<> OpenLevel(Race type) {
  auto dialog = co_await ui::UIHelper::OpenDialog<TempleLevelDialog>();
  if (dialog) dialog->Assign(type);
}

// The line-up is built after the dialog has opened, so it shows the plan as it stands then and not
// as it was at the tap. Ownership passes to the dialog through the shared pointer.
platform::Task<> OpenGroup(Race type) {
  auto dialog = co_await ui::UIHelper::OpenDialog<TempleGroupDialog>();
  if (dialog)
    dialog->Assign(static_cast<std::int32_t>(type), std::shared_ptr<CombatGroupOperateData>(TempleHelper::GetGroup(type)));
}

platform::Task<> OpenMonsters(std::vector<std::int32_t> monsters) {
  auto dialog = co_await ui::UIHelper::OpenDialog<TowerDetailDialog>();
  if (dialog) dialog->Assign(monsters);
}

// D must be a dialog with an Assign that takes a race.
template <class D>
platform::Task<> OpenFor(Race type) {
  auto dialog = co_await ui::UIHelper::OpenDialog<D>();
  if (dialog) dialog->Assign(type);
}

// Holds no reference to the dialog, so closing it during the delay doesn't cancel the request. The
// agent is fetched after the wait because it may have gone or changed by then.
platform::Task<> StartLater(Race type, std::int32_t mapId) {
  co_await platform::Delay(TempleLevelDialog::kStartDelaySeconds);
  if (core::GameAgentBase* agent = core::GameAgentBase::Default()) {
    BattleHelper::ReqStartBattle(*agent, pbproto::BattleType::BattleTemple, mapId, static_cast<std::int32_t>(type));
  }
}

}  // namespace detail_TempleDialog

// ---- TempleEnterItem ----

void TempleEnterItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_level", _level);
  f.Control("_tips", _tips);
  f.Controller("_state", _state);
  f.Controller("_redDot", _redDot);
  f.Controller("_temple", _temple);
  f.Control("_btn", _btn);
}

// The button carries a temple controller of its own; Assign sets it together with the item's, so
// both show the same race.
void TempleEnterItem::InitComponent() {
  if (_btn) _temple2 = _btn->GetController("temple");
  if (Content()) Content()->OnClick().Add([this](platform::EventContext&) { OnClick(); });
}

void TempleEnterItem::Assign(pbproto::HeroRaceType type) {
  _templeType = type;
  SetPage(_temple, static_cast<int>(type));
  SetPage(_temple2, static_cast<int>(type));
  // Kept for OnClick, so the tap agrees with the state on screen. When the day changes, the item
  // must be assigned again to open or close.
  _day = TempleHelper::GetOpenDay(type);
  // Page 0 is open today, page 1 is closed.
  SetPage(_state, _day == 0 ? 0 : 1);
  if (_tips) _tips->SetText(player::UITextHelper::GetStr("TempleOpenDayDesc", _day));
  if (_level) _level->SetText("[color=#ffca63,#fbea78]" + std::to_string(detail_TempleDialog::NextLevel(type)) + "[/color]");
  SetPage(_redDot, TempleHelper::GetRedPoint(type) ? 1 : 0);
}

void TempleEnterItem::OnClick() {
  // 0 means open today. Closed temples have 1 to 4 days to wait and get a tip instead of the level
  // screen.
  if (_day < 1) {
    detail_TempleDialog::OpenLevel(_templeType).Forget();
    return;
  }
  ModeServices::ShowTip("TempleOpenDayClickTip");
}

// ---- TempleDialog ----

void TempleDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget);
  f.Wrap("_money", _money);
  f.Control("_btnRule", _btnRule);
  f.Control("_backBtn", _backBtn);
  f.Control("_btnShop", _btnShop);
  f.Control("_btnReward", _btnReward);
  // Slot numbers are positions on the screen, not race numbers; AssignAll decides which race goes
  // where.
  f.Wrap("_temple1", _temples[0]);
  f.Wrap("_temple2", _temples[1]);
  f.Wrap("_temple3", _temples[2]);
  f.Wrap("_temple4", _temples[3]);
  f.Wrap("_temple5", _temples[4]);
  UIDialog::DescribeFields(f);
}

// The entry items read names, orders and levels as soon as they are assigned, so both tables are
// loaded before the dialog reports ready.
platform::Task<bool> TempleDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::TempleTable, config::TempleLevelTable>();
  co_return true;
}

void TempleDialog::InitComponent() {
  // Fills the fields from inside _widget. It has to run before the handlers below are added, since
  // a button that is still null is skipped without notice.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_btnRule) _btnRule->OnClick().Add([this](platform::EventContext&) { ui::UIHelper::ShowHelp(*this); });
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_btnShop) _btnShop->OnClick().Add([](platform::EventContext&) { detail_TempleDialog::Jump(106); });
  if (_btnReward)
    _btnReward->OnClick().Add([](platform::EventContext&) { hero::OpenDialogByName("TempleAchieveDialog").Forget(); });
  if (_money) {
    _money->SetShowList({config::ParameterTable::TempleCoinItemId});
    _money->Refresh(true);
  }
}

void TempleDialog::AssignAll() {
  using R = pbproto::HeroRaceType;
  // Slot 1 shows light, then wood, fire, dark and water. The array must keep as many entries as
  // there are slots, because the loop indexes it by slot.
  constexpr std::array<R, 5> order = {R::HeroRaceLight, R::HeroRaceWood, R::HeroRaceFire, R::HeroRaceDark, R::HeroRaceWater};
  for (std::size_t i = 0; i < _temples.size(); ++i) {
    if (_temples[i]) _temples[i]->Assign(order[i]);
  }
}

void TempleDialog::RefreshRewardDot() {
  if (_btnReward) SetPage(_btnReward->GetController("redDot"), TempleHelper::IsExistAchieveReward() ? 1 : 0);
}

// Fills the items without waiting for a dirty mark, as they have no race before the first Assign.
void TempleDialog::OnShow() {
  AssignAll();
  RefreshRewardDot();
}

void TempleDialog::OnUpdate() {
  if (detail_TempleDialog::TempleDataChanged() || detail_TempleDialog::MonthCardChanged()) AssignAll();
  // Stands outside the change test: an achievement can become claimable without the temple data or
  // the month card changing.
  RefreshRewardDot();
}

// ---- TempleLevelDialog ----

void TempleLevelDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget);
  f.Wrap("_money", _money);
  f.Wrap("_rank", _rank);
  f.Control("_infoBtn", _infoBtn);
  f.Control("_backBtn", _backBtn);
  f.Control("_btnGroup", _btnGroup);
  f.Control("_btnShop", _btnShop);
  f.Control("_btnPass", _btnPass);
  f.Control("_btnPrivilege", _btnPrivilege, "SysFuncButton");
  f.Control("_btnSweep", _btnSweep);
  f.Control("_btnFight", _btnFight);
  f.Control("_btnPeekProbability", _btnPeekProbability);
  f.Control("_btnFormation", _btnFormation);
  f.Control("_levelLabel", _levelLabel);
  f.Control("_probabilityTip", _probabilityTip);
  f.Control("_passLabel", _passLabel);
  f.Control("_sweepLabel", _sweepLabel);
  f.Control("_rewardList", _rewardList, "GList");
  f.Controller("_temple", _temple);
  f.Controller("_levelState", _levelState);
  f.Controller("_difficulty", _difficulty);
  f.Controller("_tips", _tips);
  f.Transition("_door", _door);
  UIDialog::DescribeFields(f);
}

// Assign walks the level table for the rewards, the cap and the drop stage, so the tables have to
// be there first.
platform::Task<bool> TempleLevelDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::TempleTable, config::TempleLevelTable>();
  co_return true;
}

void TempleLevelDialog::InitComponent() {
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_money) {
    _money->SetShowList({config::ParameterTable::TempleCoinItemId});
    _money->Refresh(true);
  }
  if (_infoBtn) _infoBtn->OnClick().Add([this](platform::EventContext&) { OpenMonsters(); });
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_btnShop) _btnShop->OnClick().Add([](platform::EventContext&) { detail_TempleDialog::Jump(106); });
  if (_btnPass) {
    _btnPass->OnClick().Add([](platform::EventContext&) {
      // The hook is looked up at the tap, so it may be set after this dialog was built; without it
      // the button does nothing.
      if (const auto& open = ModeServices::Get().openBattlePass)
        open(static_cast<std::int32_t>(pbproto::BattlePassType::BattlePassTemple));
    });
  }
  // The privilege card's feature entry: its lock, red dot and opening.
  if (_btnPrivilege) {
    _btnPrivilege->Assign(config::SystemUnlockID::TemplePrivilege);
  }
  if (_btnFight) _btnFight->OnClick().Add([this](platform::EventContext&) { OnFight(); });
  if (_btnSweep) {
    // The race is read at the tap through this, so after another Assign the button acts on the new
    // temple. The probability button below works the same way.
    _btnSweep->OnClick().Add(
        [this](platform::EventContext&) { detail_TempleDialog::OpenFor<TempleMopUpDialog>(_templeType).Forget(); });
  }
  if (_btnPeekProbability) {
    _btnPeekProbability->OnClick().Add(
        [this](platform::EventContext&) { detail_TempleDialog::OpenFor<TempleProbabilityDialog>(_templeType).Forget(); });
  }
  if (_btnGroup) _btnGroup->OnClick().Add([this](platform::EventContext&) { OpenGroup(); });
  if (_btnFormation) {
    _btnFormation->OnClick().Add([](platform::EventContext&) {
      // Assign already hides the button while the feature is locked; the tap checks again because
      // the lock state is not watched in between.
      if (!unlock::SystemUnlockHelper::CheckUnlock(core::GameAgentBase::Default(),
                                                   config::SystemUnlockID::ArtifactContractFormation, true)) {
        return;
      }
      const config::SystemUnlockTable& rows = config::SystemUnlockTable::Instance();
      const config::SystemUnlock* row = rows.IsLoaded() ? rows.Get(config::SystemUnlockID::ArtifactContractFormation) : nullptr;
      // The dialog's name comes from the feature's unlock row. A missing row or an empty name
      // opens nothing.
      if (row && !row->Dialog.empty()) hero::OpenDialogByName(row->Dialog).Forget();
    });
  }
  if (_rewardList) {
    _rewardList->SetItemProvider([](int) { return item::ItemCells::Get().Url(item::ItemCellKind::Item); });
    _rewardList->SetItemRenderer([this](int i, platform::GObject* cell) {
      item::IItemCell* unit = item::ItemCells::Get().CellOf(cell ? cell->AsCom() : nullptr);
      // The list can ask for a cell while its item count and _passRewards are out of step, because
      // Assign replaces the rewards before RefreshLevelInfo sets the new count. The sign is tested
      // before the index is cast to an unsigned type.
      if (!unit || i < 0 || i >= static_cast<int>(_passRewards.size())) return;
      const config::ItemEntity& e = _passRewards[static_cast<std::size_t>(i)];
      unit->SetInfo(item::ItemWrapInfo(e.id, e.count));
      // Rewards shown past the season's cap come with count 0, and a zero should not appear on the
      // cell.
      unit->SetHasNum(e.count > 0);
      unit->SetClickDefault(true);
    });
  }
}

void TempleLevelDialog::OnOpen() {
  // Opening the level screen of any temple clears the one mark shared by the five.
  if (TempleData* data = TempleHelper::Data()) data->KillDailyRedPoint();
}

void TempleLevelDialog::JumpIndex(const std::string& index) {
  int race = 0;
  const char* end = index.data() + index.size();
  // Accepts just a whole number from 1 to 5. "3" opens wood; "3x" fails because ptr stops before
  // the end, " 3" because from_chars skips no blanks, and a number too large for an int because ec
  // is set.
  auto [ptr, ec] = std::from_chars(index.data(), end, race);
  if (index.empty() || ec != std::errc() || ptr != end || race < 1 || race > 5) {
    core::Log::Warn("TempleLevelDialog: jump index '" + index + "' names no temple; ignored");
    return;
  }
  Assign(static_cast<pbproto::HeroRaceType>(race));
}

// Also called from OnUpdate for the same race, so it has to be repeatable. The level and the
// rewards are set before the Refresh calls, which read them from the fields.
void TempleLevelDialog::Assign(pbproto::HeroRaceType type) {
  // Lets the fight button work again after fresh temple data has arrived or another temple is
  // shown.
  _isClickBattle = false;
  _templeType = type;
  _isMaxLevel = TempleHelper::IsMaxLevel(type);
  _level = TempleHelper::GetLevel(type) + (_isMaxLevel ? 0 : 1);
  _passRewards = TempleHelper::GetPassReward(type, _level);
  if (_rank) _rank->Show(TempleHelper::GetRankType(type));
  if (_btnFormation) {
    _btnFormation->SetVisible(unlock::SystemUnlockHelper::CheckUnlock(core::GameAgentBase::Default(),
                                                                      config::SystemUnlockID::ArtifactContractFormation, false));
  }
  RefreshLabels();
  RefreshRightButtons();
  RefreshLevelInfo();
  RefreshGroupDot();
  OpenArgumentGiven();
}

void TempleLevelDialog::RefreshLabels() {
  // Stays 0 until today's temple has been passed once, so the label says no sweeps even if none
  // was used. Counts can also be negative, which takes the same text.
  const std::int32_t r = TempleHelper::GetRemainingSweepTimes();
  if (_sweepLabel) {
    _sweepLabel->SetText(
        player::UITextHelper::GetStr(r > 0 ? "TodaySweepTimes" : "TodayNoSweepTimes", r, TempleHelper::GetSweepableTimes()));
  }
  const std::int32_t p = TempleHelper::GetRemainingPassTimes();
  if (_passLabel) {
    _passLabel->SetText(
        player::UITextHelper::GetStr(p > 0 ? "TodayPassTimes" : "TodayNoPassTimes", p, TempleHelper::GetPassableTimes()));
  }
}

void TempleLevelDialog::RefreshRightButtons() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (_btnPass) {
    _btnPass->SetVisible(unlock::SystemUnlockHelper::CheckUnlock(agent, config::SystemUnlockID::BattlePassTrial, false));
    SetPage(_btnPass->GetController("unlock"), 1);
    // Without the hook the dot stays off.
    const auto& free = ModeServices::Get().passHadFreeItem;
    SetPage(_btnPass->GetController("redDot"),
            free && free(static_cast<std::int32_t>(pbproto::BattlePassType::BattlePassTemple)) ? 1 : 0);
  }
  if (_btnShop) SetPage(_btnShop->GetController("unlock"), 1);
}

void TempleLevelDialog::RefreshLevelInfo() {
  SetPage(_temple, static_cast<int>(_templeType));
  // Page 1 is the first level, 2 the season's cap, 0 anything between. The first level is tested
  // first: a temple with a cap of 1 that has been passed stays on page 1.
  SetPage(_levelState, _level == 1 ? 1 : (_isMaxLevel ? 2 : 0));
  if (_levelLabel) _levelLabel->SetText(player::UITextHelper::GetStr("LevelOrderDesc", _level));
  if (_rewardList) _rewardList->SetNumItems(static_cast<int>(_passRewards.size()));
  const config::TempleLevel* level = detail_TempleDialog::LevelRow(_templeType, _level);
  SetPage(_difficulty, level && level->HardHint ? 1 : 0);
  // Holds when the drop stage is already the highest: the block below is skipped and the tip goes
  // to page 1.
  bool hint = true;
  if (!TempleHelper::IsMaxDropProbability(_templeType)) {
    const std::int32_t stage = TempleHelper::GetCurProbabilityStage(_templeType);
    std::int32_t next = 1;
    const config::TempleLevelTable& t = config::TempleLevelTable::Instance();
    if (t.IsLoaded()) {
      // The first level of the next stage, in level order.
      for (std::int32_t level = 1; const config::TempleLevel* row = t.GetLevel(static_cast<std::int32_t>(_templeType), level);
           ++level) {
        // Inside the loop level is the number being tried and hides the row of the same name
        // above. The walk ends at the first level without a row, leaving next at 1 if the stage
        // was not found. The held sum keeps stage + 1 from overflowing.
        if (row->ProbabilityStage == core::ServerNumber::HeldSum(stage, 1)) {
          next = level;
          break;
        }
      }
    }
    // The pushed level may sit anywhere in the int's range: the offset is held at its ends.
    const std::int32_t offset = core::ServerNumber::HeldDifference(core::ServerNumber::HeldSum(next, 1), _level);
    // Counts the levels still to pass, including the one that starts the next stage. If stage 2
    // starts at level 3 and the player is on level 2, that is 3 + 1 - 2 = 2: levels 2 and 3.
    if (_probabilityTip) _probabilityTip->SetText(player::UITextHelper::GetStr("LevelOffsetDesc", offset));
    // Page 0 shows when the next stage is near. With a preview of 5 levels, an offset of 5 still
    // gives page 0 and 6 gives page 1.
    hint = config::ClientParameterTable::TempleDropPreviewLevel < offset;
  }
  SetPage(_tips, hint ? 1 : 0);
}

// Runs on Assign and again whenever the hero data changes, because a changed hero or plan can
// alter the dot without touching the temple data.
void TempleLevelDialog::RefreshGroupDot() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!_btnGroup || !agent) return;
  const bool dot = hero::HeroPlanHelper::CheckGroupNum(*agent, {TempleHelper::GetGroupType(_templeType)});
  SetPage(_btnGroup->GetController("redDot"), dot ? 1 : 0);
}

void TempleLevelDialog::CheckRank() {
  const auto type = static_cast<std::int32_t>(TempleHelper::GetRankType(_templeType));
  const auto& rankList = ModeServices::Get().rankList;
  const auto list = rankList ? rankList(type) : std::vector<std::pair<std::string, std::int64_t>>{};
  if (!list.empty()) {
    // The bar is the third entry, or the last one in a shorter list. With scores 30, 25 and 20, a
    // passed level of 19 returns here, while 20 may change the top places and shows the ranking
    // again. An empty list has no bar, so it goes straight to the refresh.
    const std::int64_t bar = list[std::min<std::size_t>(2, list.size() - 1)].second;
    if (TempleHelper::GetLevel(_templeType) < bar) return;
    core::Log::Info("神庙扫荡,触发排行请求");
  }
  if (_rank) _rank->Show(TempleHelper::GetRankType(_templeType));
}

void TempleLevelDialog::OnUpdate() {
  const TempleData* data = TempleHelper::Data();
  const bool levelChanged = data && data->IsDirty(TempleDataFlag::Level);
  // A change of the base counts is enough for a full Assign, which also frees the fight button.
  // The month card affects the counts and the side buttons, so it gets the smaller refresh.
  if (detail_TempleDialog::TempleDataChanged()) Assign(_templeType);
  if (detail_TempleDialog::MonthCardChanged()) {
    RefreshLabels();
    RefreshRightButtons();
  }
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (agent && agent->Get<hero::HeroData>().IsDirty()) RefreshGroupDot();
  if (levelChanged) CheckRank();
  if (_rank) _rank->Update();
}

void TempleLevelDialog::OpenGroup() { detail_TempleDialog::OpenGroup(_templeType).Forget(); }

void TempleLevelDialog::OpenMonsters() {
  // Without a row the monster dialog still opens, with an empty list.
  const config::TempleLevel* row = detail_TempleDialog::LevelRow(_templeType, _level);
  detail_TempleDialog::OpenMonsters(row ? row->MonsterList : std::vector<std::int32_t>{}).Forget();
}

void TempleLevelDialog::OnFight() {
  // The remainder can be below zero when the server reports more passes than the limit, so the
  // test is for less than 1.
  if (TempleHelper::GetRemainingPassTimes() < 1) {
    ModeServices::ShowTip("TempleHeartFail");
    return;
  }
  // At the cap _level is a level already passed, so there is nothing new to fight.
  if (_isMaxLevel) return;
  const auto group = TempleHelper::GetGroup(_templeType);
  const std::vector<HeroRef> heroes = group->GetSortedInfos();
  if (heroes.empty()) {
    ModeServices::ShowTip("NoHeroesInGroup");
    return;
  }
  if (group->GetEmptySeatID() != 0) {
    // The message can outlast this dialog, so the callback holds a weak pointer and does nothing
    // once the dialog is gone. The cast is needed because shared_from_this yields the base type.
    std::weak_ptr<ui::UIDialog> self = shared_from_this();
    ui::UIHelper::ShowMsgDialog(player::UITextHelper::GetStr("TempleGroupTitle"),
                                player::UITextHelper::GetStr("ClanBossGroupContent"),
                                [self] {
                                  if (auto d = std::dynamic_pointer_cast<TempleLevelDialog>(self.lock())) d->OpenGroup();
                                })
        .Forget();
    return;
  }
  // The level's row is looked up on the tap: after a reload the fight uses the new load's map and
  // skip force, and a level the reload took away starts nothing.
  const config::TempleLevel* level = detail_TempleDialog::LevelRow(_templeType, _level);
  if (!level) return;
  const config::Temple* today = TempleHelper::GetTodayTempleConfig();
  // The dialog can show a closed temple: JumpIndex accepts any of the five, and the day may change
  // while it is open. No temple today counts as closed too.
  if (!today || today->Race != _templeType) {
    ModeServices::ShowTip("TempleClosedTips");
    return;
  }
  std::int64_t power = 0;
  // Force values come from outside, so the sum is held at the int64's ends instead of overflowing.
  for (const HeroRef& h : heroes) power = core::ServerNumber::HeldSum<std::int64_t>(power, h->Force);
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  const config::MapTable& maps = config::MapTable::Instance();
  const config::Map* map = maps.IsLoaded() ? maps.Get(level->MapId) : nullptr;
  const float ratio = agent ? agent->Get<player::PlayerData>().GetBattleRatio(pbproto::BattleType::BattleTemple) : 0.0f;
  // The map raises the force needed just when the player has a battle ratio for temples. With a
  // SkipForce of 1000 and a map ratio of 0.5, 1500 is needed; without a map, an agent or a ratio
  // it stays 1000.
  const float factor = map && ratio != 0 ? map->Ratio + 1.0f : 1.0f;
  // Reaching the needed force exactly is enough to skip. This path leaves before the click latch
  // is set, since no delayed start follows.
  if (factor * static_cast<float>(level->SkipForce) <= static_cast<float>(power)) {
    BattleHelper::OpenSkip(pbproto::BattleType::BattleTemple, level->MapId, static_cast<std::int32_t>(_templeType));
    return;
  }
  if (_isClickBattle) return;
  if (_door) _door->Play();
  // Set before the delayed start so that further taps during the door animation don't send a
  // second request; the next Assign clears it.
  _isClickBattle = true;
  // The map id is copied into the coroutine, so a table reload during the delay can't pull the row
  // from under it.
  detail_TempleDialog::StartLater(_templeType, level->MapId).Forget();
}

}  // namespace modes
