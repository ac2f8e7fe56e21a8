/*
 * Fills one dialog with either of two season views and keeps it current. The open argument yields
 * a season id, WaitReady loads the tables behind it, and OnOpen looks up the season row; without
 * that row nothing is refreshed. Refresh then asks the services which phase is running, fills the
 * matching view and sets the countdown, and OnUpdate repeats this when a service reports a change.
 * Both views write to the same _awards vector and reward list, and the phase and remaining count
 * they leave behind decide what the enter button does.
 */
#include "quest/dialogs/NianShouDialog.h"

#include "config/ActivityDropsTable.h"
#include "config/ActivitySeasonTable.h"
#include "config/DropTable.h"
#include "config/ItemTable.h"
#include "config/SlgCombatGroupTable.h"
#include "config/SlgMonsterTable.h"
#include "config/SlgUnitMonsterTable.h"
#include "config/SlgVersion.h"
#include "config/SystemTipTable.h"
#include "core/GameAgent.h"
#include "data/TableHelper.h"
#include "data/TableManager.h"
#include "data/params/Activity.h"
#include "data/params/FormatTimeDayHourMinute.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "data/params/QuestDialogs.h"
#include "item/SystemJumpHelper.h"
#include "item/UnitItem.h"
#include "net/ServerTimeHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "widget/SharedCells.h"
#include "widget/TimeFields.h"
#include "worldmap/model/SlgData.h"
#include "worldmap/world/SlgTableHelper.h"

namespace quest {

namespace detail_NianShouDialog {

// A null component, a missing child or a child of another type is skipped silently, so callers
// need no checks of their own.
void SetChildText(platform::GComponent* com, const char* name, const std::string& text) {
  if (auto* field = com ? dynamic_cast<platform::GTextField*>(com->GetChild(name)) : nullptr) field->SetText(text);
}

// Fire and forget: nobody waits for the jump, and without a default agent it is dropped.
void Jump(std::int32_t jumpId) {
  if (auto* agent = core::GameAgent::Default()) item::SystemJumpHelper::Jump(*agent, jumpId).Forget();
}

}  // namespace detail_NianShouDialog

// One instance for the whole process, built on the first call. Reset assigns over this same
// object, so references handed out earlier stay valid but see the emptied functions.
NianShouServices& NianShouServices::Get() {
  static NianShouServices services;
  return services;
}

// Without an agent _slgData stays null, which RefreshSlg treats as "no daily maximum".
NianShouDialog::NianShouDialog() {
  if (auto* agent = core::GameAgent::Default()) _slgData = &agent->Get<worldmap::SlgData>();
}

void NianShouDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_close", _close, "GButton");
  f.Control("_helpBtn", _helpBtn, "GButton");
  f.Control("_load", _load, "GLoader3D");
  f.Control("_shop", _shop, "GButton");
  f.Control("_teamLst", _teamLst, "GList");
  f.Control("_rewardLst", _rewardLst, "GList");
  f.Control("_enter", _enter, "GButton");
  f.Wrap("_time", _time);
  f.Control("_playTime", _playTime, "GTextField");
  f.Controller("_state", _state);
  f.Control("newYearItem", newYearItem, "GComponent");
  UIDialog::DescribeFields(f);
}

void NianShouDialog::OnCreate(const Args& args) {
  UIDialog::OnCreate(args);
  // A registered parser wins. The fallback matches the exact boxed type: an argument holding
  // anything but std::int32_t, such as a 64-bit integer, leaves the season at 0.
  if (const auto& parse = NianShouServices::Get().parseArgs) {
    actParam = parse(args);
  } else if (const auto* season = std::any_cast<std::int32_t>(&args)) {
    actParam.seasonID = *season;
  }
  _seasonId = actParam.seasonID;
  _args = args;
}

platform::Task<bool> NianShouDialog::WaitReady() {
  platform::Task<bool> base = UIDialog::WaitReady();
  const bool ready = co_await std::move(base);
  if (!ready) co_return false;
  // Without a world-map version the drops phase still shows; the monster part stays empty.
  platform::Task<bool> slgTables = worldmap::SlgTableHelper::LoaTables();
  (void)co_await std::move(slgTables);
  std::vector<data::Table<>*> both;
  both.push_back(&config::ActivitySeasonTable::Instance());
  both.push_back(&config::DropTable::Instance());
  platform::Task<> loads = data::TableManager::Instance().LoadTables(both);
  co_await std::move(loads);
  // The lookup has to follow the load above. The cast lets LoadNests work on the table's own row,
  // the one OnOpen fetches later and RefreshDrops reads its nested drops table from. An unknown
  // season still lets the dialog open.
  auto* season = const_cast<config::ActivitySeason*>(config::ActivitySeasonTable::Instance().Get(_seasonId));
  if (season) {
    platform::Task<> nests = data::TableHelper::LoadNests(season, false);
    co_await std::move(nests);
  }
  co_return true;
}

void NianShouDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_close) _close->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_helpBtn) _helpBtn->OnClick().Add([this](platform::EventContext&) { ui::UIHelper::ShowHelp(*this); });
  if (_teamLst) {
    // The renderer reads _monsters by index when a cell is drawn, so the vector must be filled
    // before SetNumItems is called. The bounds check covers an index beyond a list that has since
    // shrunk.
    _teamLst->SetItemRenderer([this](int index, platform::GObject* cell) {
      auto* monster = dynamic_cast<widget::SlgMonsterItem*>(cell);
      if (!monster || index < 0 || static_cast<std::size_t>(index) >= _monsters.size()) return;
      // A monster row a reload took away leaves its cell as it is.
      const config::SlgVersion* version = worldmap::SlgTableHelper::Version();
      const config::SlgMonsterTable* rows = version ? version->SlgMonsterTable() : nullptr;
      monster->Assign(rows ? rows->Get(_monsters[static_cast<std::size_t>(index)]) : nullptr);
    });
  }
  if (_enter) _enter->OnClick().Add([this](platform::EventContext&) { OnClickEnter(); });
  if (_rewardLst) {
    _rewardLst->SetItemRenderer([this](int index, platform::GObject* cell) {
      auto* unit = dynamic_cast<item::UnitItem*>(cell);
      if (!unit || index < 0 || static_cast<std::size_t>(index) >= _awards.size()) return;
      const config::ItemEntity& award = _awards[static_cast<std::size_t>(index)];
      unit->SetInfo(award.id, award.count);
      unit->SetClickDefault(true);
    });
  }
  // Starting format with days; RefreshTime switches to the shorter one on the last day.
  if (_time) _time->SetFormat(config::ClientParameterTable::FormatTimeDayHourMinute, "");
}

// The drops request goes out before the first Refresh, which shows what is known by then; later
// data comes in through the change checks in OnUpdate.
void NianShouDialog::OnOpen() {
  UIDialog::OnOpen();
  table = config::ActivitySeasonTable::Instance().Get(actParam.seasonID);
  if (!table) return;
  if (const auto& request = NianShouServices::Get().dropsReq) request();
  Refresh();
}

void NianShouDialog::OnUpdate() {
  UIDialog::OnUpdate();
  if (_time) _time->Update();
  const NianShouServices& services = NianShouServices::Get();
  // Either signal leads to the same full Refresh. When the first is true, the second is not asked
  // in that frame.
  const bool changed =
      (services.springMonsterChanged && services.springMonsterChanged()) || (services.dropsChanged && services.dropsChanged());
  if (changed && table) Refresh();
}

void NianShouDialog::Refresh() {
  const auto& inSlg = NianShouServices::Get().isInSlgState;
  // Kept as a member because OnClickEnter picks its jump by the phase last drawn. No service means
  // the drops phase.
  slgPhase = inSlg && inSlg();
  platform::uitk::SelectPage(_state, slgPhase ? 0 : 1);
  if (slgPhase) {
    RefreshSlg();
  } else {
    RefreshDrops();
  }
  RefreshTime();
}

void NianShouDialog::RefreshSlg() {
  const config::SlgVersion* version = worldmap::SlgTableHelper::Version();
  const config::SlgUnitMonsterTable* monsters = version ? version->SlgUnitMonsterTable() : nullptr;
  const config::SlgUnitMonster* row = monsters ? monsters->Get(config::ClientParameterTable::NewYearNianMonsterId) : nullptr;
  // A missing row leaves the lists as they were, while the challenge count below is still updated.
  // Inside this block version cannot be null, since row was reached through it.
  if (row) {
    _awards = row->GetShowFinishRewards();
    if (_load) ui::UIHelper::LoadModelObject(_load, config::ClientParameterTable::SpringMonsterSpineRes, 1);
    if (_rewardLst) _rewardLst->SetNumItems(static_cast<int>(_awards.size()));
    if (const config::SlgCombatGroupTable* groups = version->SlgCombatGroupTable()) {
      // The first listed group supplies the team. An empty list looks up id 0, and a group that
      // isn't found empties the team list.
      const std::int32_t groupId = row->CombatGroupId.empty() ? 0 : row->CombatGroupId.front();
      const config::SlgCombatGroup* group = groups->Get(groupId);
      _monsters = group ? group->Team : std::vector<std::int32_t>{};
      if (_teamLst) _teamLst->SetNumItems(static_cast<int>(_monsters.size()));
    }
  }
  const std::int32_t tag = config::ClientParameterTable::NewYearNianMonsterTag;
  left = _slgData ? _slgData->GetSelfTeamDailyChallengeRemindTimesByTag(tag) : -1;
  if (_playTime) {
    _playTime->SetVisible(left >= 0);
    // A count of 0 or more can only have come from _slgData, so the pointer needs no second check
    // here. With 2 of 3 left the text is "[color=#2CB43C]2[/color]/3"; at 0 the other colour is
    // used.
    if (left >= 0) {
      const std::int32_t max = _slgData->GetSelfTeamDailyChallengeMaxTimesByTag(tag);
      _playTime->SetText("[color=" + std::string(left > 0 ? "#2CB43C" : "#d04b3d") + "]" + std::to_string(left) + "[/color]/" +
                         std::to_string(max));
    }
  }
  // The dot shows while challenges remain; both 0 and -1 turn it off.
  platform::uitk::SelectPage(_enter ? _enter->GetController("redDot") : nullptr, left > 0 ? 1 : 0);
}

void NianShouDialog::RefreshDrops() {
  // Cleared ahead of the early returns, so a dot left by the world-map phase goes away even when
  // the drops data is missing.
  platform::uitk::SelectPage(_enter ? _enter->GetController("redDot") : nullptr, 0);
  const config::ActivityDropsTable* drops = table ? table->ActivityDropsTable() : nullptr;
  if (!drops || !drops->IsLoaded() || drops->RawData().empty()) return;
  const config::ActivityDrops& row = drops->RawData().front();
  const auto& count = NianShouServices::Get().dropsNum;
  const std::int64_t n = count ? count(table->ActivityID, table->Turn) : 0;
  // The progress is split over two fields: 3 collected of 20 becomes "3" and "/20". It is written
  // before the item lookup, so it shows even if the item is unknown.
  detail_NianShouDialog::SetChildText(newYearItem, "count", std::to_string(n));
  detail_NianShouDialog::SetChildText(newYearItem, "text", "/" + std::to_string(row.DropLimitPerDay));
  if (row.Drops.empty()) return;
  const config::ItemTable& items = config::ItemTable::Instance();
  const config::Item* item = items.IsLoaded() ? items.Get(row.Drops.front()) : nullptr;
  if (!item) return;
  if (auto* icon = newYearItem ? dynamic_cast<platform::GLoader*>(newYearItem->GetChild("icon")) : nullptr)
    icon->SetUrl(item->Icon);
  detail_NianShouDialog::SetChildText(newYearItem, "title", item->Name);
  _awards.clear();
  // The item's Value1 is the key of its drop group. Null entries are skipped, and the amount shown
  // for each reward is the drop's minimum.
  for (const config::Drop* drop : config::DropTable::Instance().Get(item->Value1)) {
    if (drop) _awards.push_back({drop->ItemID, drop->MinNum});
  }
  if (_rewardLst) _rewardLst->SetNumItems(static_cast<int>(_awards.size()));
}

void NianShouDialog::RefreshTime() {
  const auto& endOf = NianShouServices::Get().endTime;
  endTime = endOf ? endOf(_seasonId) : 0;
  if (!_time) return;
  // With 86400 seconds left the day format stays; from 86399, which is 23:59:59, hours, minutes
  // and seconds are enough. An end of 0 gives a negative difference and takes the short format
  // too.
  if (endTime - net::ServerTimeHelper::unixTime() <= 86399) {
    _time->SetFormat(config::ClientParameterTable::FormatTimeHourMinuteSecond, "");
  }
  _time->SetEndTime(endTime, nullptr);
}

void NianShouDialog::OnClickEnter() {
  // The phase is tested first because left is written by RefreshSlg alone and means nothing for
  // the drops phase.
  if (!slgPhase) {
    detail_NianShouDialog::Jump(config::ClientParameterTable::MonsterBoxJumpId);
    return;
  }
  // Exactly 0 asks first. A value of -1 means there is no daily maximum, so it jumps straight away
  // like a positive count. The first callback makes the same jump as below, the second does
  // nothing.
  if (left == 0) {
    ui::UIHelper::ShowMsgDialog(
        player::UITextHelper::GetStr("ChineseNewYearMonsterTitle"), player::UITextHelper::GetStr("ChineseNewYearMonsterContent"),
        [] { detail_NianShouDialog::Jump(config::ClientParameterTable::NewYearNianSystemJumpId); }, [] {})
        .Forget();
    return;
  }
  detail_NianShouDialog::Jump(config::ClientParameterTable::NewYearNianSystemJumpId);
}

void NianShouDialog::OnClickMask() {
  UIDialog::OnClickMask();
  Close();
}

void NianShouDialog::OnClose() {
  UIDialog::OnClose();
  // Releases whatever the caller boxed into the open argument; the season id stays in _seasonId.
  _args.reset();
}

}  // namespace quest
