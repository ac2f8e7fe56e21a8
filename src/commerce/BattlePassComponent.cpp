/*
 * Draws a tabbed battle pass page and reacts to its taps. Picking a kind fills the list of pass
 * ids, picking an id copies that pass's level rows, and a season pass takes its rows from the
 * season's own table instead. All these paths end in one full redraw, which combines the chosen
 * kind, id and rows with the player's record. Tables must be loaded and list renderers attached
 * before the first redraw, since drawing reads the former and item counts drive the latter. Later
 * data changes repeat the redraw without altering the selection.
 */
#include "commerce/BattlePassComponent.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "commerce/BattlePassData.h"
#include "commerce/BattlePassHelper.h"
#include "commerce/BattlePassItem.h"
#include "commerce/BuyBPDialog.h"
#include "commerce/SeasonData.h"
#include "commerce/ShopData.h"
#include "config/ActivityBattlePassTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "config/BattlePassTable.h"
#include "config/PayStore.h"
#include "config/PayStoreTable.h"
#include "config/SystemUnlockID.h"
#include "config/SystemUnlockTable.h"
#include "core/GameAgentBase.h"
#include "data/TableHelper.h"
#include "data/params/Commerce.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "item/SystemJumpHelper.h"
#include "modes/chapter/ChapterHelper.h"
#include "modes/tower/TowerHelper.h"
#include "net/ServerTimeHelper.h"
#include "platform/analytics/EventTrackingService.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/UITextHelper.h"
#include "sdk/GravityEngineHelper.h"
#include "sdk/TrackHelper.h"
#include "ui/TextFields.h"
#include "ui/UIHelper.h"
#include "unlock/SystemUnlockHelper.h"
#include "widget/TimeFields.h"
#include "widget/UnitConsumeAsset.h"

namespace commerce {

namespace detail_BattlePassComponent {

core::GameAgentBase* Agent() { return core::GameAgentBase::Default(); }

// Falls back to season 1 without an agent, so callers testing for a season above 1 take the
// ordinary path.
std::int32_t PlayerSeason() {
  core::GameAgentBase* agent = Agent();
  return agent ? SeasonHelper::GetSeason(*agent) : 1;
}

using ui::SetText;

// An item that is not a component is ignored, because only components carry controllers.
void SetRedDot(platform::GObject* item, bool on) {
  auto* component = dynamic_cast<platform::GComponent*>(item);
  if (component) platform::uitk::SelectPage(component->GetController("redDot"), on ? 1 : 0);
}

// The tab or list item's tap, replacing the one of its previous rendering.
void OnTap(platform::GObject* item, std::function<void()> action) {
  if (!item) return;
  // Lists render the same item repeatedly, so without clearing, one tap would run the actions of
  // earlier renderings as well. This removes click handlers added elsewhere too.
  item->OnClick().Clear();
  item->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}

// Page order differs from the numeric order of the kinds: 5 sits on page 2 and 3 on page 3. A kind
// without a page yields -1.
std::int32_t PageOfKind(pbproto::BattlePassType kind) {
  switch (static_cast<std::int32_t>(kind)) {
    case 1:
      return 0;
    case 2:
      return 1;
    case 5:
      return 2;
    case 3:
      return 3;
    case 9:
      return 4;
    default:
      return -1;
  }
}

}  // namespace detail_BattlePassComponent

namespace bpcd = detail_BattlePassComponent;

// The order of these kinds is the tab order: a tab's index is used directly as an index into this
// table.
BattlePassComponent::BattlePassComponent() { parametertable = config::ClientParameterTable::BattlePassTab; }

void BattlePassComponent::DescribeFields(ui::BindFieldList& f) {
  f.Control("_tabList", _tabList);
  f.Control("_stateList", _stateList);
  f.Control("_list", _list);
  f.Control("_item", _item);
  f.Controller("_page", _page);
  f.Controller("_state", _state);
  f.Controller("_disShow", _disShow);
  f.Controller("_isFinish1", _isFinish1);
  f.Controller("_isFinish2", _isFinish2);
  f.Control("_proBar", _proBar);
  f.Control("_barText", _barText);
  f.Control("_curContent", _curContent);
  f.Control("_levelText", _levelText);
  f.Control("_discount2", _discount2);
  f.Control("_title", _title);
  f.Control("_sTitle", _sTitle);
  f.Control("_sTitle2", _sTitle2);
  f.Wrap("_time", _time);
  f.Wrap("_time2", _time2);
  f.Wrap("_buyBtn", _buyBtn);
  f.Control("_btnGo", _btnGo);
  UIDialog::DescribeFields(f);
}

platform::Task<bool> BattlePassComponent::WaitReady() {
  co_await data::TableHelper::LoadTable<config::PayStoreTable, config::BattlePassTable>();
  // The service may be an unset callback, which counts as id 0. Ids below 1 leave the season id
  // untouched and skip the season tables.
  const auto& seasonActivity = BattlePassServices::Get().seasonActivityId;
  const std::int32_t seasonId = seasonActivity ? seasonActivity() : 0;
  if (seasonId >= 1) {
    _seasonId = seasonId;
    co_await data::TableHelper::LoadTable<config::ActivitySeasonTable>();
    if (const config::ActivitySeason* row = config::ActivitySeasonTable::Instance().Get(seasonId)) {
      // The table hands out const rows while LoadNests takes a mutable pointer. AssignSeasonBP
      // later reads the nested pass table from this same row, so it has to be loaded here.
      auto* nest = const_cast<config::ActivitySeason*>(row);
      co_await data::TableHelper::LoadNests(nest, false);
    }
  }
  co_return true;
}

void BattlePassComponent::InitComponent() {
  // The three renderers read the level rows, the tab kinds and the pass ids by index. Show sets
  // the item counts from those same containers, which keeps the indices in range.
  if (_list) _list->SetItemRenderer([this](int i, platform::GObject* item) { RenderPassItem(i, item); });
  if (_tabList) _tabList->SetItemRenderer([this](int i, platform::GObject* item) { RenderTab(i, item); });
  if (_stateList) _stateList->SetItemRenderer([this](int i, platform::GObject* item) { RenderState(i, item); });
  if (_buyBtn && _buyBtn->Content()) _buyBtn->Content()->OnClick().Add([this](platform::EventContext&) { ClickBuy(); });
  if (_btnGo) _btnGo->OnClick().Add([this](platform::EventContext&) { ClickGo(); });
  // This is only the starting format; ShowTime chooses again from the time left at each redraw.
  for (const auto& time : {_time, _time2}) {
    if (time) time->SetFormat(config::ClientParameterTable::FormatTimeDayHour, "");
  }
}

void BattlePassComponent::OnOpen() {
  sdk::GravityEngineHelper::TrackMPOpenShop(std::string_view(dialogName));
  Assign(pbproto::BattlePassType::BattlePassMain);
}

void BattlePassComponent::OnUpdate() {
  core::GameAgentBase* agent = bpcd::Agent();
  // Calls Show rather than Assign, so the player's chosen tab, pass and rows survive a data
  // update.
  if (agent && agent->Get<BattlePassData>().IsDirty()) Show();
}

// Null when there is no agent or no record for the current id. Callers look it up again for each
// use instead of keeping the pointer across updates.
const pbproto::BattlePassInfo* BattlePassComponent::Record() const {
  core::GameAgentBase* agent = bpcd::Agent();
  return agent ? agent->Get<BattlePassData>().GetInfo(_id) : nullptr;
}

// Selects a kind and opens its first pass. The kind is stored before the early returns; with no
// passes, the id and rows stay as they were and nothing is drawn or tracked.
void BattlePassComponent::Assign(pbproto::BattlePassType type) {
  _type = static_cast<std::int32_t>(type);
  core::GameAgentBase* agent = bpcd::Agent();
  if (!agent) return;
  _ids = BattlePassHelper::GetListByType(*agent, _type);
  if (_ids.empty()) return;
  Assign(_ids.front());
  // Reached from OnOpen as well as from tab taps, so opening the page also records a "click"
  // event.
  sdk::TrackHelper::TrackEvent("click", [&] {
    platform::AnalyticsProps props = platform::AnalyticsProps::object();
    props["change_reason"] = "1";
    props["ui_name"] = std::string(pbproto::EnumName(type));
    props["good_id"] = "";
    return props;
  }());
}

// Rows are copied in table order, and Show depends on that order when it looks for the next level.
// Refilling the vector invalidates any pointer previously taken into it.
void BattlePassComponent::Assign(std::int32_t id) {
  _id = id;
  _battlePasses.clear();
  for (const config::BattlePass* row : config::BattlePassTable::Instance().Get(id)) {
    if (row) _battlePasses.push_back(*row);
  }
  Show();
}

void BattlePassComponent::AssignSeasonBP(std::int32_t type) {
  _type = type;
  _battlePasses.clear();
  const config::ActivitySeasonTable& seasons = config::ActivitySeasonTable::Instance();
  const config::ActivitySeason* season = seasons.IsLoaded() ? seasons.Get(_seasonId) : nullptr;
  // The nested table can be absent. The rows then stay empty, the old id is kept, and Show skips
  // the steps that need a row.
  if (season && season->ActivityBattlePassTable()) _battlePasses = season->ActivityBattlePassTable()->SeasonBattlePass();
  // The season rows carry their own pass id, and Record and the purchase check look things up by
  // it.
  if (!_battlePasses.empty()) _id = _battlePasses.front().ID;
  Show();
}

// Redraws everything from the current fields and can be called repeatedly. The ending check must
// stay last, because it overrides the state page and the discount page set by earlier steps.
void BattlePassComponent::Show() {
  core::GameAgentBase* agent = bpcd::Agent();
  if (!agent) return;
  const pbproto::BattlePassInfo* info = Record();
  const bool hasRows = !_battlePasses.empty();
  const config::BattlePass* first = hasRows ? &_battlePasses.front() : nullptr;
  // 1. The page of the first level's kind.
  if (first) platform::uitk::SelectPage(_page, bpcd::PageOfKind(first->Type));
  // 2. Tabs: the liveness tab stands for the season pass too.
  if (_tabList) {
    const std::int32_t shown = _type == 2 || _type == 9 ? 2 : _type;
    auto it = std::find(parametertable.begin(), parametertable.end(), shown);
    _tabList->SetNumItems(static_cast<int>(parametertable.size()));
    // Kinds 2 and 9 use the fixed index 1, so kind 2 has to stay second in the tab table. Other
    // kinds use their found position, and -1 leaves no tab selected.
    _tabList->SetSelectedIndex(_type == 2 || _type == 9     ? 1
                               : it == parametertable.end() ? -1
                                                            : static_cast<int>(it - parametertable.begin()));
  }
  // 3. The passes of the kind.
  if (_stateList) {
    _stateList->SetNumItems(static_cast<int>(_ids.size()));
    auto it = std::find(_ids.begin(), _ids.end(), _id);
    // An id outside the list leaves the current selection alone.
    if (it != _ids.end()) _stateList->SetSelectedIndex(static_cast<int>(it - _ids.begin()));
  }
  // 4. The next milestone level not yet reached, else the last milestone (or the last level).
  if (_item && hasRows) {
    const config::BattlePass* milestone = nullptr;
    for (const config::BattlePass& row : _battlePasses) {
      // State 3 means not reached yet. With milestones at levels 5, 10 and 15 and level 7 reached,
      // 5 is passed over and 10 is shown.
      if (row.PhaseAward >= 1 && BattlePassHelper::GetRewardState(*agent, row.ID, row.Index, row.Value, false, _type) == 3) {
        milestone = &row;
        break;
      }
    }
    if (milestone) {
      _item->Assign(*milestone);
    } else {
      const config::BattlePass* last = &_battlePasses.back();
      for (const config::BattlePass& row : _battlePasses) {
        // No break here: each later milestone replaces the earlier one, so the final one remains.
        // Without any milestone, the last row stays.
        if (row.PhaseAward > 0) last = &row;
      }
      if (last->Type == pbproto::BattlePassType::BattlePassSeason) {
        _item->AssignSeason(*last, _seasonId);
      } else {
        _item->Assign(*last);
      }
    }
  }
  // 5. The levels, scrolled to the first claimable one.
  if (_list) {
    _list->SetNumItems(static_cast<int>(_battlePasses.size()));
    int target = 0;
    for (std::size_t i = 0; i < _battlePasses.size(); ++i) {
      const config::BattlePass& row = _battlePasses[i];
      // State 1 means claimable. The flag is tried both ways, so a level counts when either of its
      // rewards can be claimed; if none can, the target stays 0 and the list goes to its top.
      if (BattlePassHelper::GetRewardState(*agent, row.ID, row.Index, row.Value, false, _type) == 1 ||
          BattlePassHelper::GetRewardState(*agent, row.ID, row.Index, row.Value, true, _type) == 1) {
        target = static_cast<int>(i);
        break;
      }
    }
    _list->ScrollToView(target);
  }
  // 6. The progress number of a threshold pass.
  if (first && _curContent) {
    if (const std::optional<std::int32_t> progress = BattlePassHelper::Progress(static_cast<std::int32_t>(first->Type));
        progress && first->Type != pbproto::BattlePassType::BattlePassThousandDraw) {
      // The count goes into the text's "count" variable, so the package's wording around it stays.
      _curContent->SetVar("count", std::to_string(*progress));
      // Setting a variable does not redraw the text by itself; the flush applies it.
      _curContent->FlushVars();
    }
  }
  // 7. The points bar of a level pass.
  if ((_type == 2 || _type == 9) && info && hasRows) {
    std::int32_t max = 0;
    for (const config::BattlePass& row : _battlePasses) {
      // The bar's maximum comes from the first row above the player's level, which needs rows in
      // ascending Index order. With values 100, 200 and 300 for levels 1 to 3, a player at level 1
      // with 150 points sees 150/200.
      if (row.Index > info->Index) {
        max = row.Value;
        break;
      }
    }
    std::int32_t value = info->Value;
    // Points beyond the last row are capped on both sides: 350 points against a last value of 300
    // reads 300/300.
    if (_battlePasses.back().Value < info->Value) max = value = _battlePasses.back().Value;
    if (_proBar) {
      _proBar->SetMax(max);
      _proBar->SetValue(value);
    }
    if (_barText) _barText->SetText(std::to_string(value) + "/" + std::to_string(max));
  }
  // 8. The time left.
  ShowTime();
  // 9 and 11. The price and the discount tag.
  ShowGoods();
  // 10. The level.
  if (_levelText) _levelText->SetText(std::to_string(info ? info->Index : 0));
  // 12. The season titles.
  const std::string seasonTitle = "s" + std::to_string(bpcd::PlayerSeason());
  if (_sTitle) _sTitle->SetText(seasonTitle);
  if (_sTitle2) _sTitle2->SetText(seasonTitle);
  // 13. Bought, or over.
  platform::uitk::SelectPage(_state, BattlePassHelper::HadBuy(*agent, _id) ? 1 : 0);
  if (first) {
    // A player without a record is not counted as expired.
    const bool expired = info && static_cast<std::int64_t>(info->ExpireTime) < net::ServerTimeHelper::unixTime();
    bool over = false;
    // Only two kinds can end here: the liveness pass by its own expiry time, the season pass by a
    // check on the id the service supplies, or 0 if that callback is unset.
    if (first->Type == pbproto::BattlePassType::BattlePassLiveness) over = expired;
    if (first->Type == pbproto::BattlePassType::BattlePassSeason) {
      const auto& seasonPass = BattlePassServices::Get().seasonBattlePassId;
      over = BattlePassHelper::CheckBattlePassOver(*agent, seasonPass ? seasonPass() : 0);
    }
    if (over) {
      if (expired) platform::uitk::SelectPage(_state, 2);
      // Runs after the purchase page and the discount tag were set, so an ended pass shows as
      // ended even if it was bought.
      OnEndTime();
    }
  }
}

void BattlePassComponent::ShowTime() {
  const pbproto::BattlePassInfo* info = Record();
  for (const auto& time : {_time, _time2}) {
    if (!time) continue;
    if (!info) {
      // Without a record the countdown is zeroed and gets no callback, so it cannot trigger the
      // ended state.
      time->SetEndTime(0, nullptr);
      continue;
    }
    const std::int64_t left = static_cast<std::int64_t>(info->ExpireTime) - net::ServerTimeHelper::unixTime();
    // Below one day (86400 seconds) the clock shows hours, minutes and seconds: 3600 left uses
    // that format, 90000 uses days and hours. The choice is made per call, so a running countdown
    // keeps its format until the next redraw.
    time->SetFormat(
        left < 86400 ? config::ClientParameterTable::FormatTimeHourMinuteSecond : config::ClientParameterTable::FormatTimeDayHour,
        "");
    // When the countdown finishes, the page switches to its ended look without waiting for new
    // data.
    time->SetEndTime(info->ExpireTime, [this] { OnEndTime(); });
  }
}

// Finds the store goods for either the buy button or the discount tag. The two can differ: the tag
// follows the pass on display, while the button offers a pass the player has yet to unlock.
// Returns an empty string when nothing matches.
std::string BattlePassComponent::FindGoods(bool forButton) const {
  const config::PayStoreTable& stores = config::PayStoreTable::Instance();
  if (!stores.IsLoaded()) return {};
  pbproto::PayStoreType storeType = pbproto::PayStoreType::PayStoreBattlePass;
  std::int32_t param = 0;
  // The season pass is keyed by the season's activity id under its own store type, so button and
  // tag get the same goods.
  if (_type == 9) {
    storeType = pbproto::PayStoreType::PayStoreBattlePassActivity;
    const config::ActivitySeasonTable& seasons = config::ActivitySeasonTable::Instance();
    const config::ActivitySeason* season = _seasonId >= 1 && seasons.IsLoaded() ? seasons.Get(_seasonId) : nullptr;
    param = season ? season->ActivityID : 0;
  } else if (!forButton) {
    param = _id;
  } else {
    if (_ids.empty()) return {};
    core::GameAgentBase* agent = bpcd::Agent();
    param = _ids.front();
    // Walks from the back to find the last pass still locked. For ids 11, 12, 13 with only 13
    // unlocked, it picks 12; if all are unlocked, the first id set above remains.
    for (auto it = _ids.rbegin(); agent && it != _ids.rend(); ++it) {
      if (!BattlePassHelper::IsUnlockRight(*agent, *it)) {
        param = *it;
        break;
      }
    }
  }
  std::string goods;
  for (const config::PayStore& row : stores.RawData()) {
    // The scan goes on after a match, so the last matching store row wins.
    if (row.StoreType == storeType && row.Param1 == param) goods = row.GoodsID;
  }
  return goods;
}

void BattlePassComponent::ShowGoods() {
  const config::PayStoreTable& stores = config::PayStoreTable::Instance();
  if (!stores.IsLoaded()) return;
  const std::string buttonGoods = FindGoods(true);
  // Without a matching row the name and price from the previous drawing stay in place.
  if (const config::PayStore* row = buttonGoods.empty() ? nullptr : stores.Get(buttonGoods)) {
    if (_title) {
      _title->SetVar("name", row->Desc);
      _title->FlushVars();
    }
    if (_buyBtn) _buyBtn->Show(row->Price);
  }
  const std::string tagGoods = FindGoods(false);
  const config::PayStore* tag = tagGoods.empty() ? nullptr : stores.Get(tagGoods);
  if (tag && !tag->DiscountShow.empty()) {
    // Page 1 exists only when the controller has at least two pages.
    if (_disShow && _disShow->PageCount() > 1) _disShow->SetSelectedIndex(1);
    if (_discount2) _discount2->SetText(tag->DiscountShow.front());
  } else if (tag) {
    // A goods row without discount text hides the tag; with no goods row at all, the tag keeps its
    // present page.
    platform::uitk::SelectPage(_disShow, 0);
  }
}

// Called both by the countdown and by Show. It only selects fixed pages, so running it twice gives
// the same result.
void BattlePassComponent::OnEndTime() {
  platform::uitk::SelectPage(_state, 2);
  platform::uitk::SelectPage(_disShow, 0);
  platform::uitk::SelectPage(_isFinish1, 1);
  platform::uitk::SelectPage(_isFinish2, 1);
}

void BattlePassComponent::RenderTab(int index, platform::GObject* item) {
  if (index < 0 || static_cast<std::size_t>(index) >= parametertable.size() || !item) return;
  core::GameAgentBase* agent = bpcd::Agent();
  if (!agent) return;
  const std::int32_t kind = parametertable[index];
  const bool inSeason = bpcd::PlayerSeason() > 1;
  // From season 2 on, the second kind's dot reports season rewards instead of the ordinary pass's.
  const bool dot = inSeason && kind == 2 ? BattlePassHelper::HadFreeSeasonItem(*agent, _seasonId)
                                         : BattlePassHelper::HadFreeItem(*agent, static_cast<pbproto::BattlePassType>(kind));
  bpcd::SetRedDot(item, dot);
  if (inSeason && index == 1) bpcd::SetText(item, "title", player::UITextHelper::GetStr("SeasonBPTap"));
  bpcd::OnTap(item, [this, kind] {
    // The season is checked at tap time, not when the tab is drawn. If it ends while the page is
    // open, the next tap opens the ordinary pass of kind 2.
    if (kind == 2 && _seasonId > 0 && SeasonHelper::IsDuringSeason(_seasonId)) {
      AssignSeasonBP(9);
    } else {
      Assign(static_cast<pbproto::BattlePassType>(kind));
    }
  });
  const std::string_view name = pbproto::EnumName(static_cast<pbproto::BattlePassType>(kind));
  const config::SystemUnlockTable& unlocks = config::SystemUnlockTable::Instance();
  const config::SystemUnlock* row = !name.empty() && unlocks.IsLoaded() ? unlocks.Get(std::string(name)) : nullptr;
  // Unlock rows are keyed by the kind's enum name. A kind without a row keeps its current
  // visibility.
  if (row) item->SetVisible(unlock::SystemUnlockHelper::CheckUnlock(agent, row, false));
}

void BattlePassComponent::RenderState(int index, platform::GObject* item) {
  if (index < 0 || static_cast<std::size_t>(index) >= _ids.size() || !item) return;
  core::GameAgentBase* agent = bpcd::Agent();
  if (!agent) return;
  const std::int32_t pass = _ids[index];
  bpcd::SetRedDot(item, BattlePassHelper::HadFreeItem(*agent, pass));
  std::string name;
  const config::PayStoreTable& stores = config::PayStoreTable::Instance();
  if (stores.IsLoaded()) {
    for (const config::PayStore& row : stores.RawData()) {
      // As in FindGoods, the last matching row decides; with no match the title is set empty.
      if (row.StoreType == pbproto::PayStoreType::PayStoreBattlePass && row.Param1 == pass) name = row.Name;
    }
  }
  bpcd::SetText(item, "title", name);
  // Picks the id overload, which keeps the current kind and list and records no click event.
  bpcd::OnTap(item, [this, pass] { Assign(pass); });
}

void BattlePassComponent::RenderPassItem(int index, platform::GObject* item) {
  auto* row = dynamic_cast<BattlePassItem*>(item);
  if (!row || index < 0 || static_cast<std::size_t>(index) >= _battlePasses.size()) return;
  const config::BattlePass& pass = _battlePasses[index];
  // Season rows also need the season id, so they go through their own assignment.
  if (pass.Type == pbproto::BattlePassType::BattlePassSeason && _seasonId > 0) {
    row->AssignSeason(pass, _seasonId);
  } else {
    row->Assign(pass);
  }
}

void BattlePassComponent::ClickBuy() {
  if (_type != 9) {
    // The kind is passed as a parameter because a coroutine copies its parameters into its own
    // frame. A capture would live in this temporary lambda, which is gone before the dialog
    // finishes opening.
    [](std::int32_t kind) -> platform::Task<> {
      platform::Task<std::shared_ptr<BuyBPDialog>> opening = ui::UIHelper::OpenDialog<BuyBPDialog>();
      std::shared_ptr<BuyBPDialog> dialog = co_await opening;
      // Opening can yield no dialog, so the kind is handed over only if there is one.
      if (dialog) dialog->Assign(kind);
    }(_type)
                                 .Forget();
  } else if (_seasonId > 0) {
    SeasonHelper::OpenBuyBPDialog(_seasonId).Forget();
  }
}

void BattlePassComponent::ClickGo() {
  core::GameAgentBase* agent = bpcd::Agent();
  switch (_type) {
    case 1:
      ShopHelper::CloseAllDialog();
      break;
    case 2:
    case 9:
      // Closing comes first; in the other order the newly opened quest dialog would be closed
      // along with the rest.
      ShopHelper::CloseAllDialog();
      ui::UIHelper::OpenDialog<ui::UIDialog>("QuestDialog").Forget();
      break;
    case 3:
      // Dialogs close only when the unlock check passes, so a player who has not unlocked the
      // feature stays on this page. Kind 5 follows the same pattern.
      if (agent && unlock::SystemUnlockHelper::CheckUnlock(agent, config::SystemUnlockID::Tower, true)) {
        item::SystemJumpHelper::Jump(*agent, 6).Forget();
        ShopHelper::CloseAllDialog();
      }
      break;
    case 5:
      if (agent && unlock::SystemUnlockHelper::CheckUnlock(agent, config::SystemUnlockID::Building, true)) {
        item::SystemJumpHelper::Jump(*agent, 10).Forget();
        ShopHelper::CloseAllDialog();
      }
      break;
    default:
      break;
  }
}

}  // namespace commerce
