/*
 * Shows what a season pass upgrade brings: one list of the awards on offer, one of those already
 * claimable, and a button that leads to the pass page. OnCreate takes the season id, and WaitReady
 * needs it to load the season table and its pass rows. OnOpen then reads the player's level and
 * unlock state, and the two lists and the titles are built from these. The list cells read the
 * member vectors through pointers, so a vector has to be filled before its item count is set.
 */
#include "activity/BattlePassUpgradeDialog.h"

#include <algorithm>
#include <any>

#include "activity/ActivityServices.h"
#include "commerce/BattlePassData.h"
#include "commerce/BattlePassHelper.h"
#include "config/ActivityBattlePassTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "config/SystemTipID.h"
#include "core/GameAgent.h"
#include "core/StringHelper.h"
#include "data/TableHelper.h"
#include "data/params/Activity.h"
#include "item/ItemHelper.h"
#include "item/UnitItem.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"

namespace activity {

namespace {

// Every (item id, count) pair of a reward list; an odd last number is ignored.
void AddPairs(std::vector<item::ItemWrapInfo>& out, const std::vector<std::int32_t>& award) {
  // A list such as 101, 5, 102, 1, 7 gives (101, 5) and (102, 1): at k = 2 the index 5 is no
  // longer below the size 5, so the loop ends.
  for (std::size_t k = 0; 2 * k + 1 < award.size(); ++k) out.emplace_back(award[2 * k], award[2 * k + 1]);
}

// Keeps a pointer to the vector, not a copy, so later contents are shown without binding again.
// The vector has to live as long as the list can draw cells.
void BindCells(platform::GList* list, const std::vector<item::ItemWrapInfo>* data) {
  if (!list) return;
  list->SetItemRenderer([data](int index, platform::GObject* obj) {
    auto* cell = dynamic_cast<item::UnitItem*>(obj);
    if (!cell || index < 0 || static_cast<std::size_t>(index) >= data->size()) return;
    cell->SetInfo((*data)[static_cast<std::size_t>(index)]);
    cell->SetClickDefault(true);
  });
}

}  // namespace

// Without an agent the state is Lock, so a row is not taken for claimable before there is player
// data.
std::int32_t BattlePassUpgradeDialog::RewardState(const config::ActivityBattlePass& row, bool isRight) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return static_cast<std::int32_t>(commerce::BattlePassAward::Lock);
  return commerce::BattlePassHelper::GetRewardState(*agent, row.ID, row.Index, row.Value, isRight,
                                                    static_cast<std::int32_t>(row.Type));
}

// Loads only what is missing. It returns true even if the season is not found; the dialog then
// opens with empty lists.
platform::Task<bool> BattlePassUpgradeDialog::WaitReady() {
  if (!config::ActivitySeasonTable::Instance().IsLoaded()) co_await data::TableHelper::LoadTable<config::ActivitySeasonTable>();
  // The table hands out const rows, while LoadNests needs a mutable one to attach the nested
  // tables to.
  auto* season = const_cast<config::ActivitySeason*>(
      config::ActivitySeasonTable::Instance().IsLoaded() ? config::ActivitySeasonTable::Instance().Get(_seasonId) : nullptr);
  if (season && !(season->ActivityBattlePassTable() && season->ActivityBattlePassTable()->IsLoaded())) {
    co_await data::TableHelper::LoadNests(season, false);
  }
  co_return true;
}

void BattlePassUpgradeDialog::OnCreate(const Args& args) {
  UIDialog::OnCreate(args);
  // The argument has to hold exactly an int32; with another type or none, _seasonId keeps its
  // value.
  if (const auto* id = std::any_cast<std::int32_t>(&args)) _seasonId = *id;
}

void BattlePassUpgradeDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_awardList", _awardList, "GList");
  f.Control("_getList", _getList, "GList");
  f.Controller("_state", _state);
  f.Control("_title", _title, "GTextField");
  f.Control("_sTitle", _sTitle, "GTextField");
  f.Control("_goBtn", _goBtn, "GButton");
  UIDialog::DescribeFields(f);
}

void BattlePassUpgradeDialog::InitComponent() {
  if (_goBtn) _goBtn->OnClick().Add([this](auto&) { ClickGo(); });
  BindCells(_awardList, &_data);
  BindCells(_getList, &_getData);
}

// InitData must come first because the other steps read _level and _unlocked. InitItemWarp in turn
// must fill _data before ShowList sets the item count from it.
void BattlePassUpgradeDialog::OnOpen() {
  UIDialog::OnOpen();
  InitData();
  InitItemWarp();
  ShowState();
  ShowItem();
  ShowList();
  ShowTitle();
}

// Null while the season table is not loaded, the season is unknown or its pass table is absent.
// Callers treat that as having no rows.
const std::vector<config::ActivityBattlePass>* BattlePassUpgradeDialog::SeasonPassRows() const {
  const config::ActivitySeasonTable& seasons = config::ActivitySeasonTable::Instance();
  const config::ActivitySeason* season = seasons.IsLoaded() ? seasons.Get(_seasonId) : nullptr;
  if (!season || !season->ActivityBattlePassTable()) return nullptr;
  return &season->ActivityBattlePassTable()->RawData();
}

void BattlePassUpgradeDialog::InitData() {
  _level = 0;
  const std::vector<config::ActivityBattlePass>* rows = SeasonPassRows();
  if (!rows || rows->empty()) return;
  // The pass id is taken from the first row and stands for the whole table.
  _battlePassId = rows->front().ID;
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  const pbproto::BattlePassInfo* info = agent ? agent->Get<commerce::BattlePassData>().GetInfo(_battlePassId) : nullptr;
  // A player without an entry for this pass counts as level 0.
  _level = info ? info->Index : 0;
  _unlocked = agent && commerce::BattlePassHelper::IsUnlockRight(*agent, _battlePassId);
}

// With the right side unlocked the list holds what can be claimed now, from both sides. Otherwise
// it previews a purchase, whatever the claim states are.
void BattlePassUpgradeDialog::InitItemWarp() {
  _data.clear();
  const std::vector<config::ActivityBattlePass>* rows = SeasonPassRows();
  if (!rows) return;
  if (_unlocked) {
    for (const config::ActivityBattlePass& row : *rows) {
      if (row.Index > _level) continue;
      if (RewardState(row, false) == 1) AddPairs(_data, row.Award1);
      if (RewardState(row, true) == 1) AddPairs(_data, row.Award2);
    }
  } else {
    // n is the number of levels that the purchase adds. With _level 10 and n 5, row 8 gives only
    // Award2, row 12 gives both awards and row 16 is left out: the left side up to level 10 is not
    // part of what is bought.
    const std::int32_t n = config::ClientParameterTable::BattlePassBuyUpgradeNum;
    for (const config::ActivityBattlePass& row : *rows) {
      if (row.Index > _level + n) continue;
      if (row.Index > _level) AddPairs(_data, row.Award1);
      AddPairs(_data, row.Award2);
    }
  }
  // The sort is stable, so items that SortItems ranks alike stay in row order.
  std::ranges::stable_sort(_data, [](const item::ItemWrapInfo& x, const item::ItemWrapInfo& y) {
    const config::Item* a = x.ItemConfig();
    const config::Item* b = y.ItemConfig();
    return a && b && item::ItemHelper::SortItems(*a, *b);
  });
}

// Collects only the left-side awards that are claimable now, whether or not the right side is
// unlocked.
void BattlePassUpgradeDialog::ShowItem() {
  _getData.clear();
  if (const std::vector<config::ActivityBattlePass>* rows = SeasonPassRows()) {
    for (const config::ActivityBattlePass& row : *rows) {
      // Stops at the first row above the level, so it relies on rows sorted by rising Index.
      // InitItemWarp skips such rows instead and does not need that order.
      if (row.Index > _level) break;
      if (RewardState(row, false) == 1) AddPairs(_getData, row.Award1);
    }
  }
  if (_getList) _getList->SetNumItems(static_cast<int>(_getData.size()));
}

void BattlePassUpgradeDialog::ShowList() {
  // Fewer than six awards sit in the middle of the list, more from its top.
  if (_awardList) {
    _awardList->SetVerticalAlign(_data.size() >= 6 ? platform::GList::VertAlign::Top : platform::GList::VertAlign::Middle);
    _awardList->SetNumItems(static_cast<int>(_data.size()));
  }
}

void BattlePassUpgradeDialog::ShowState() {
  if (_state) _state->SetSelectedIndex(_unlocked ? 1 : 0);
}

void BattlePassUpgradeDialog::ShowTitle() {
  if (_title)
    _title->SetText(player::UITextHelper::GetStr(player::UITextHelper::TipKey(config::SystemTipID::SeasonBattlePassTip), _level));
  core::GameAgent* agent = core::GameAgent::Default();
  // This season number comes from the player's data, not from the dialog's _seasonId. Without an
  // agent it is 0 and the label reads s0.
  const std::int32_t season = agent ? agent->Get<player::PlayerData>().info.seasonID : 0;
  if (_sTitle) _sTitle->SetText(core::StringHelper::Format("s{0}", std::vector<std::string>{std::to_string(season)}));
}

// Closes this dialog and the reward dialog before the pass page opens, so neither is left lying
// over it. Without a hook the button only closes the two.
void BattlePassUpgradeDialog::ClickGo() {
  Close();
  ui::UIHelper::CloseDialog("GetRewardDialog");
  if (const auto& open = ActivityServices::Get().pass.openSeasonPass) open();
}

}  // namespace activity
