/*
 * Runs the main board of a building game in which the player buys buildings from a shop list,
 * drags them onto grid cells, and moves or merges them there. Requests go to the server, and the
 * screen is redrawn from the shared data object when OnUpdate finds it or the bag dirty. Refresh
 * loads the day's rounds first, because the god's hour, the shop state and the reward row are all
 * read from them. A drag keeps its own state between start and end, and the walk object holds the
 * grids and moves the hero.
 */
#include "activity/board/building/ActChoiSanDauDialog.h"

#include <algorithm>

#include "activity/ActivitySystemFuncList.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/board/building/ActChoiSanRouteDialog.h"
#include "activity/board/building/ChoiSanDauViewParts.h"
#include "activity/board/dice/MillionaireHero.h"
#include "activity/events/EventCellParts.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivityWealthBuildingTable.h"
#include "config/ActivityWealthRoundTable.h"
#include "config/activity_params/Boards.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "home/DialogByName.h"
#include "item/BuyHelper.h"
#include "item/ItemData.h"
#include "item/ItemHelper.h"
#include "net/ServerTimeHelper.h"
#include "net/TimeHelper.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "player/UserLocalStorageHelper.h"
#include "ui/TextDialog.h"
#include "ui/UIConfig.h"
#include "ui/UIHelper.h"
#include "ui/UIServiceDialogs.h"
#include "widget/MoneyResWidget.h"
#include "widget/TimeFields.h"
#include "widget/UnitConsumeAsset.h"

namespace activity {

namespace detail_ActChoiSanDauDialog {

// Adds a listener without clearing earlier ones, so it is meant to be called once per control. A
// missing control is skipped.
void OnTap(platform::GObject* o, std::function<void()> f) {
  if (o) o->OnClick().Add([f = std::move(f)](platform::EventContext&) { f(); });
}

const config::ActivityParameterTable* Params(const config::ActivitySeason* season) {
  return season ? season->ActivityParameterTable() : nullptr;
}

std::int64_t Owned(std::int32_t itemId) {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? item::BuyHelper::GetMoneyNum(*agent, itemId) : 0;
}

std::string Icon(std::int32_t itemId) { return item::ItemHelper::GetIcon(itemId).value_or(std::string()); }

// The hour of the server's clock, not the device's. It is compared with RoundTime, which is given
// in whole hours.
int ServerHour() { return net::TimeHelper::FromUnixTimeSeconds(net::ServerTimeHelper::unixTime()).Hour(); }

// The rules box: the title of key + "_Title" when that text exists, else "DefaultHelpTitle";
// the text of key + "_Help".
platform::Task<> OpenRules(std::string key) {
  // The key is taken by value and so lives in the coroutine's frame. ClickRule passes a temporary
  // that is gone by the time the dialog has opened.
  std::shared_ptr<ui::UIDialog> dialog = co_await home::DialogByName::Open("ExplainDialog");
  // Covers both a dialog that did not open and one that takes no text, since a cast of a null
  // pointer gives null.
  auto* box = dynamic_cast<ui::ITextDialog*>(dialog.get());
  if (!box) co_return;
  const std::string titleKey = key + "_Title";
  const std::string title =
      ui::UITextSource::HasStr(titleKey) ? ui::UITextSource::GetStr(titleKey) : ui::UITextSource::GetStr("DefaultHelpTitle");
  box->Assign(title, ui::UITextSource::GetStr(key + "_Help"), std::string());
}

}  // namespace detail_ActChoiSanDauDialog

namespace dd = detail_ActChoiSanDauDialog;

// ---- ActBuildShopItem ----

void ActBuildShopItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<ActBuildShopItem>(); });
}

void ActBuildShopItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  dd::OnTap(_info, [this] {
    // The card is recycled by the list and may show another offer later, so the popup gets copies
    // of what was on the card at the tap.
    const pbproto::WealthBuildingBuyInfo data = _data;
    const config::ActivityWealthBuilding* table = _table;
    OpenChoiSanDauInfo("ActChoiSanDetailsDialog", _actParam.value_or(ActParam()),
                       [data, table](IChoiSanDauInfoView& v) { v.ShowShopInfo(data, table); });
  });
}

void ActBuildShopItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Controller("_grade", _grade);
  f.Controller("_buystate", _buystate);
  f.Control("_name", _name, "GTextField");
  f.Control("_costNum", _costNum, "GTextField");
  f.Control("_costIcon", _costIcon, "GLoader");
  f.Control("_spine", _spine, "GLoader");
  f.Control("_info", _info, "GButton");
}

void ActBuildShopItem::Assign(const config::ActivityWealthBuilding* table, const pbproto::WealthBuildingBuyInfo& data) {
  _table = table;
  _data = data;
  if (!table) {
    // An offer of no known building: a recycled card must not keep the last offer's look.
    if (_name) _name->SetText("");
    if (_costNum) _costNum->SetText("");
    if (_costIcon) _costIcon->SetUrl("");
    if (_spine) _spine->SetUrl("");
    // Page 1 marks an offer that is already bought, page 0 one still for sale. RenderListItem may
    // replace either with page 2 afterwards.
    platform::uitk::SelectPage(_state, data.Count > 0 ? 1 : 0);
    return;
  }
  platform::uitk::SelectPage(_grade, table->QuaId);
  if (_name) _name->SetText(table->Name + "Lv." + std::to_string(table->Level));
  // BuyScore is a pair of item id and price. With a price of 50 and 40 owned the card shows page
  // 1, with 50 owned page 0.
  if (table->BuyScore.size() >= 2) {
    if (_costIcon) _costIcon->SetUrl(dd::Icon(table->BuyScore[0]));
    if (_costNum) _costNum->SetText(std::to_string(table->BuyScore[1]));
    platform::uitk::SelectPage(_buystate, dd::Owned(table->BuyScore[0]) < table->BuyScore[1] ? 1 : 0);
  }
  if (_spine) _spine->SetUrl(table->Icon);
  platform::uitk::SelectPage(_state, data.Count > 0 ? 1 : 0);
}

// The order of the checks decides what the player is told. A bought offer is refused silently, a
// full board comes before a lack of money, and an offer with no known building is refused silently
// at the end.
bool ActBuildShopItem::CheckCanDrag(bool haveFree) {
  if (_data.Count >= 1) return false;
  if (!haveFree) {
    ui::UIHelper::ShowTipWithKey("ChoiSanDauBuildNoFree");
    return false;
  }
  if (_table && _table->BuyScore.size() >= 2 && dd::Owned(_table->BuyScore[0]) < _table->BuyScore[1]) {
    ui::UIHelper::ShowTip(
        player::UITextHelper::GetStr("LackItemTip", item::ItemHelper::GetItemName(_table->BuyScore[0]).value_or("")))
        .Forget();
    return false;
  }
  return _table != nullptr;
}

// ---- RewardTop ----

std::string RewardTop::OnItemProvider(int index) {
  (void)index;
  return "ui://" + package + "/Btn_Gift5";
}

// Counts in seconds despite the field's name. A first call at 1000 draws and sets the mark to
// 1001, so the next draw comes at 1001. After a stall the mark catches up by one second per call,
// with a draw each time.
void RewardTop::Step() {
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  if (nextMinute < 1) nextMinute = now;
  if (now >= nextMinute) {
    nextMinute += 1;
    value = static_cast<std::int32_t>(now);
    SetProgress();
    RefreshList();
  }
}

// ---- ActChoiSanDauDialog: set-up ----

void ActChoiSanDauDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("widget", widget, "GComponent");
  f.Control("list", list, "GList");
  f.Wrap("funcList", funcList);
  f.Control("dragItem", dragItem, "GLoader3D");
  f.Control("_refreshBtn", _refreshBtn, "GButton");
  f.Control("_handbook", _handbook, "GButton");
  f.Control("_playbackBtn", _playbackBtn, "GButton");
  f.Control("_rule", _rule, "GButton");
  f.Control("_serverbtn", _serverbtn, "GButton");
  f.Control("_showBtn", _showBtn, "GButton");
  f.Wrap("_rewardTop", _rewardTop);
  f.Control("_pointsNum", _pointsNum, "GTextField");
  f.Control("_pointsIcon", _pointsIcon, "GLoader");
  f.Wrap("_time", _time);
  f.Wrap("_roundTime", _roundTime);
  f.Controller("_state", _state);
  f.Controller("_show", _show);
  f.Control("_lipaozhuhe", _lipaozhuhe, "GLoader3D");
  f.Control("_money1", _money1, "MoneyResItem");
  f.Control("_money2", _money2, "MoneyResItem");
  f.Wrap("_cost", _cost);
  f.Control("_hero", _hero, "MillionaireHero");
}

void ActChoiSanDauDialog::OnCreate(const Args& args) {
  UIDialog::OnCreate(args);
  // A negative index means that the drag comes from the shop and not from a cell of the board.
  butIndex = -1;
  if (args.has_value()) _actParam = ActParam::Parse(args);
  core::Log::Info(" Create " + std::to_string(_actParam.seasonID));
}

platform::Task<bool> ActChoiSanDauDialog::WaitReady() {
  // Without them every cell would show empty until the node next changes: the board is drawn
  // once on show, its levels read from the season's building table.
  platform::Task<bool> ready = detail_ChoiSanDauView::LoadSeasonTables(_actParam);
  co_return co_await std::move(ready);
}

void ActChoiSanDauDialog::InitComponent() {
  UIDialog::InitComponent();
  if (list) list->SetItemRenderer([this](int index, platform::GObject* item) { RenderListItem(index, item); });
  // The grids have to exist before the loop below can hook into them.
  walk.BuildGrids(widget);
  walk._hero = _hero;
  walk._lipaozhuhe = _lipaozhuhe;
  walk.actParam = _actParam;
  walk.isRoute = false;
  // A finished construction redraws the whole board and not just its own cell.
  for (ChoiSanDauGrid* g : walk.grids) g->OnConstructEnd = [this] { ShowBuild(); };
  // The season is looked up at the tap and not captured, so the handler holds no pointer into the
  // config tables.
  dd::OnTap(_serverbtn, [this] {
    if (const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(ChoiSanDauHelper::SeasonOf(_actParam))) {
      ActivityTemplateHelper::GetServerList(season->ActivityID);
    }
  });
  // RefreshId is read when the button is tapped, so the request names the item that ShowRoundInfo
  // chose last.
  dd::OnTap(_refreshBtn, [this] { ChoiSanDauHelper::SendReq(_actParam, pbproto::WealthReqType::WealthReqRefresh, RefreshId); });
  dd::OnTap(_handbook, [this] { home::DialogByName::Open("ActChoiSanHandbookDialog", _actParam).Forget(); });
  dd::OnTap(_playbackBtn, [this] { ClickPlayback(); });
  dd::OnTap(_rule, [this] { ClickRule(); });
  dd::OnTap(_showBtn, [this] { ToggleScore(); });
  if (_time) _time->SetBaseFormat("");
  if (_hero) {
    heroInitX = _hero->X();
    heroInitY = _hero->Y();
  }
  if (funcList) funcList->Setup(101, ChoiSanDauHelper::SeasonOf(_actParam), _actParam.subID, nullptr);
  if (_rewardTop) {
    const std::vector<std::string> packages = ui::UIHelper::GetConfig("ActChoiSanDauDialog").PackageName;
    _rewardTop->package = packages.empty() ? std::string("Activity1017_ChoiSanDau") : packages.front();
  }
  // A process-wide hook through which other code can ask this board about a cell. It captures
  // `this`, so OnHide has to clear it.
  ChoiSanDauHelper::MainCells = [this](std::int32_t pos) { return walk.FinishedAt(pos); };
}

// Refresh must come before CheckPlayBack, which needs the day's rounds to tell whether the god's
// hour has passed. The data object is fetched first because the drawing reads it.
void ActChoiSanDauDialog::OnShow() {
  dragMgr = std::make_unique<ui::DragDropSpineManager>();
  _data = ChoiSanDauHelper::Data();
  platform::uitk::SelectPage(_show, ChoiSanDauHelper::ShowScore ? 0 : 1);
  // Set again here because OnHide drops the hook, and a dialog that is shown again does not pass
  // through InitComponent.
  ChoiSanDauHelper::MainCells = [this](std::int32_t pos) { return walk.FinishedAt(pos); };
  Refresh();
  CheckPlayBack();
  ShowRuler();
  CheckSettlement();
}

// Ends a drag in progress, whose callbacks point at this dialog.
void ActChoiSanDauDialog::OnHide() {
  if (dragMgr) dragMgr->Cancel();
  ChoiSanDauHelper::MainCells = nullptr;
}

void ActChoiSanDauDialog::OnUpdate() {
  core::GameAgent* agent = core::GameAgent::Default();
  // The bag counts too, because what the player owns decides which offers are affordable and
  // whether a refresh item is used.
  if (_data && (_data->IsDirty() || (agent && agent->Get<item::ItemData>().IsDirty()))) Refresh();
  if (_rewardTop) _rewardTop->Step();
  for (ChoiSanDauGrid* g : walk.grids) g->UpdateTime();
  // A new route starts the walk on this board unless the replay dialog was opened from here, in
  // which case the flag swallows that one arrival. This comes after Refresh, which puts the hero
  // back at its start and would undo a walk begun earlier in the frame.
  if (_data && _data->IsDirty(ChoiSanDauFlag::Come)) {
    if (!OpenPlayBack) SetGoals();
    OpenPlayBack = false;
  }
  if (_data && _data->IsDirty(ChoiSanDauFlag::Round)) CheckSettlement();
  walk.UpdateHeroMove(platform::Time::DeltaTime());
}

// ---- drawing ----

const config::ActivitySeason* ActChoiSanDauDialog::Table() const {
  return ActivityTemplateHelper::GetSeasonConfig(ChoiSanDauHelper::SeasonOf(_actParam));
}

void ActChoiSanDauDialog::Refresh() {
  if (funcList) funcList->Refresh();
  const std::int32_t seasonId = ChoiSanDauHelper::SeasonOf(_actParam);
  const config::ActivitySeason* table = Table();
  // Without the season's config nothing below is drawn, and the board keeps its last look.
  if (!table) return;
  const config::ActivityParameterTable* params = dd::Params(table);
  if (_roundTime && params) _roundTime->SetBaseFormat(params->Boards().ChoiSanDauTimeTitle);
  const pbproto::WealthNotify* info = _data ? _data->GetBaseInfo() : nullptr;
  // The callback captures the season id and not the dialog, since it closes the dialogs of the
  // season, this one included.
  if (_time && info) {
    _time->SetEndTime(info->EndTime(), [seasonId] { ActivityTemplateHelper::CloseAllDialog(seasonId); });
  }
  if (_hero) {
    if (params) _hero->Assign(params->Boards().MillionaireMainModel);
    // Drops the hero's target and returns it to the position saved in InitComponent.
    _hero->TargetID = -1;
    _hero->SetXY(heroInitX, heroInitY);
  }
  walk.FinalSpeed = params ? params->Boards().MillionaireSpeed : 200.0f;
  walk.actParam = _actParam;
  _rewardData = ChoiSanDauHelper::GetDayRounds(seasonId, ChoiSanDauHelper::GetCurrentDay(_actParam));
  // The last round of the day is the god's round. It is null on a day without rounds.
  walk.godRound = _rewardData.empty() ? nullptr : _rewardData.back();
  // The board is drawn before the shop, because assigning the cells settles which are free and
  // ShowShop reads that.
  ShowBuild();
  ShowRewardCamp();
  ShowRoundInfo();
  ShowShop();
}

void ActChoiSanDauDialog::ShowBuild() {
  for (std::size_t i = 0; i < walk.grids.size(); ++i) {
    ChoiSanDauGrid* cell = walk.grids[i];
    const std::int32_t pos = ChoiSanDauHelper::IndexToPosId(static_cast<std::int32_t>(i));
    cell->Assign(_actParam, pos, _data ? _data->GetBuildInfo(pos) : nullptr, false);
    if (cell->_drag) {
      cell->_drag->SetDraggable(true);
      // This runs on each redraw, so the old listener is removed first. Otherwise one drag would
      // start several times.
      cell->_drag->OnDragStart().Clear();
      cell->_drag->OnDragStart().Add([this, cell](platform::EventContext& ctx) { OnItemDragStart(ctx, *cell); });
    }
  }
  // A second pass, made once the cells hold their new buildings.
  for (ChoiSanDauGrid* cell : walk.grids) cell->SetPriceNum();
  SetStarCome();
}

// True from the full hour of the last round on. With a RoundTime of 20 it turns true at 20:00 and
// false again at midnight. A day without rounds gives false.
bool ActChoiSanDauDialog::AfterGodHour() const {
  return !_rewardData.empty() && dd::ServerHour() >= _rewardData.back()->RoundTime;
}

void ActChoiSanDauDialog::SetStarCome() {
  const pbproto::WealthComeInfo* route = _data ? _data->GetComeStartInfo(ChoiSanDauHelper::GetCurrentDay(_actParam)) : nullptr;
  if (!route || route->PosList.empty()) return;
  const bool after = AfterGodHour();
  const std::int32_t seasonId = ChoiSanDauHelper::SeasonOf(_actParam);
  // The mark is kept locally per season and day, so yesterday's walk does not count as today's.
  const bool played = player::UserLocalStorageHelper::GetInt(
                          ChoiSanDauHelper::WalkKey(seasonId, ChoiSanDauHelper::GetCurrentDay(_actParam)), 0) == 1;
  walk.DrawLine(*route, after, played && after, played && after);
}

void ActChoiSanDauDialog::ShowShop() {
  // Has to be worked out before SetNumItems, since RenderListItem uses it to lock the cards.
  haveFree = std::any_of(walk.grids.begin(), walk.grids.end(), [](const ChoiSanDauGrid* g) { return g->isFree; });
  _shopData = _data ? _data->GetShopInfo() : std::vector<pbproto::WealthBuildingBuyInfo>();
  if (list) list->SetNumItems(static_cast<int>(_shopData.size()));
  if (!_rewardData.empty()) {
    const int hour = dd::ServerHour();
    // Page 0 covers the hours from the first round up to but not including the last. With rounds
    // from 10 to 20 that is 10:00 to 19:59, and the rest of the day shows page 1.
    platform::uitk::SelectPage(_state, hour >= _rewardData.back()->RoundTime || hour < _rewardData.front()->RoundTime ? 1 : 0);
  }
}

void ActChoiSanDauDialog::RenderListItem(int index, platform::GObject* item) {
  auto* card = dynamic_cast<ActBuildShopItem*>(item);
  if (!card || index < 0 || index >= static_cast<int>(_shopData.size())) return;
  card->SetDraggable(true);
  // Cards are reused, so a listener from an earlier render is removed before the new one is added.
  card->OnDragStart().Clear();
  card->OnDragStart().Add([this, card](platform::EventContext& ctx) { OnItemDragStart(ctx, *card); });
  const pbproto::WealthBuildingBuyInfo& offer = _shopData[static_cast<std::size_t>(index)];
  const config::ActivitySeason* table = Table();
  const config::ActivityWealthBuildingTable* rows = table ? table->ActivityWealthBuildingTable() : nullptr;
  const config::ActivityWealthBuilding* row = nullptr;
  // The offer's ID serves as a row number counted from 1: offer 1 reads record 0. This holds as
  // long as the table's rows are in ID order without gaps. An ID outside the table is logged and
  // drawn as an empty card.
  if (rows && rows->IsLoaded() && offer.ID >= 1 && offer.ID <= rows->Count()) {
    row = &rows->GetRecordAt(offer.ID - 1);
  } else {
    core::Log::Error("[ChoiSanDau] shop offer " + std::to_string(offer.ID) + " has no building row");
  }
  card->_actParam = _actParam;
  card->Assign(row, offer);
  // Must follow Assign, which selects page 0 or 1. With no free cell left, page 2 covers bought
  // offers as well.
  if (!haveFree) platform::uitk::SelectPage(card->_state, 2);
}

void ActChoiSanDauDialog::ShowRoundInfo() {
  const config::ActivityWealthRound* next = nullptr;
  const config::ActivityWealthRound* current = ChoiSanDauHelper::GetCurrentRounTable(_actParam, next);
  const config::ActivityParameterTable* params = dd::Params(Table());
  if (current) {
    const std::int32_t free = params ? params->Boards().WealthBuildingRefreshItem : 0;
    // One owned refresh item takes the place of the round's price, so the cost shows 1 of that
    // item. With none owned, the pair in RefreshCost applies, and a missing entry counts as 0.
    if (free > 0 && dd::Owned(free) >= 1) {
      RefreshId = free;
      RefreshNum = 1;
    } else {
      RefreshId = current->RefreshCost.size() >= 1 ? current->RefreshCost[0] : 0;
      RefreshNum = current->RefreshCost.size() >= 2 ? current->RefreshCost[1] : 0;
    }
    if (_cost) _cost->SetItem(RefreshId, RefreshNum, dd::Owned(RefreshId), false);
    if (_roundTime) {
      // When the round ends the timer calls this method again, which picks up the following round
      // and sets a new end time. The reward row is redrawn with it.
      _roundTime->SetEndTime(net::TimeHelper::BJTimeHour(current->RoundEndTime), [this] {
        ShowRoundInfo();
        ShowRewardCamp();
      });
    }
  }
  const std::int32_t currency = params ? params->Boards().ChoiSanItemId : 0;
  if (_money1) _money1->SetData(currency, dd::Owned(currency));
  if (_money2) {
    // Shows the extra award of the coming round as item id and count. After the last round, or
    // without an award, it shows the currency with 0.
    if (next && next->ExtraAward.size() > 1) {
      _money2->SetData(next->ExtraAward[0], next->ExtraAward[1]);
    } else {
      _money2->SetData(currency, 0);
    }
  }
  const pbproto::WealthNotify* info = _data ? _data->GetBaseInfo() : nullptr;
  if (_pointsNum) _pointsNum->SetText(player::UITextHelper::GetMoney(static_cast<std::int64_t>(info ? info->Score : 0)));
  if (_pointsIcon && params) _pointsIcon->SetUrl(dd::Icon(params->Boards().ChoiSanScoreItem));
}

void ActChoiSanDauDialog::ShowRewardCamp() {
  if (!_rewardTop) return;
  std::vector<const config::IRewardCampData*> entries(_rewardData.begin(), _rewardData.end());
  const std::int32_t count = static_cast<std::int32_t>(_rewardData.size());
  // The renderer below keeps its own copy of the row list, because it can run again after
  // _rewardData has been replaced.
  std::vector<const config::ActivityWealthRound*> rows = _rewardData;
  _rewardTop->Assign(
      entries, static_cast<std::int32_t>(net::ServerTimeHelper::unixTime()),
      [this](const config::IRewardCampData* entry) {
        // Read at the time of the call and not captured, so a reward drawn in the meantime is
        // recognised on the next redraw.
        const pbproto::WealthNotify* info = _data ? _data->GetBaseInfo() : nullptr;
        if (!info || !entry) return false;
        return std::find(info->DrawList.begin(), info->DrawList.end(), entry->Id()) != info->DrawList.end();
      },
      [this](const config::IRewardCampData* entry) {
        if (entry) ChoiSanDauHelper::SendReq(_actParam, pbproto::WealthReqType::WealthReqDrawRound, entry->Id());
      },
      [count, rows](contest::CommonRewardBox& box, const config::IRewardCampData* entry) {
        if (!entry) return;
        if (auto* title = dynamic_cast<platform::GTextField*>(box.GetChild("title"))) title->SetText(std::to_string(entry->Id()));
        // Round ids count from 1 within the day, so the id equal to the number of rounds is the
        // god's round.
        platform::uitk::SelectPage(box.GetController("God"), entry->Id() == count ? 1 : 0);
        // Turns the id into an index: round 3 reads rows[2], and a RoundTime of 14 becomes
        // "14:00". An id outside the day leaves the text as it is.
        const std::int32_t at = entry->Id() - 1;
        if (auto* text = dynamic_cast<platform::GTextField*>(box.GetChild("numText")); text && at >= 0 && at < count) {
          text->SetText(std::to_string(rows[static_cast<std::size_t>(at)]->RoundTime) + ":00");
        }
      },
      false);
}

// The choice is kept in the helper and not in the dialog, so OnShow finds it again the next time
// the screen opens.
void ActChoiSanDauDialog::ToggleScore() {
  ChoiSanDauHelper::ShowScore = !ChoiSanDauHelper::ShowScore;
  platform::uitk::SelectPage(_show, ChoiSanDauHelper::ShowScore ? 0 : 1);
  ShowBuild();
}

// ---- dragging ----

void ActChoiSanDauDialog::OnItemDragStart(platform::EventContext& context, IDragItem& item) {
  // Stops the toolkit's own drag, which would move the card or cell itself. The drag manager moves
  // a model in its place.
  if (context.sender) context.sender->StopDrag();
  if (dragMgr) dragMgr->Cancel();
  if (!item.CheckCanDrag(haveFree)) return;
  const config::ActivityWealthBuilding* dragged = item.GetTable();
  // The building is remembered by id and level and not by pointer, so that MoveRow can look it up
  // afresh if the table is reloaded during the drag.
  _moveBuildingId = dragged ? dragged->BuildingID : 0;
  _moveLevel = dragged ? dragged->Level : 0;
  butIndex = item.GetButIndex();
  item.SetDragStart();
  CurIndex = item.GetIndex();
  if (!dragMgr || !dragged) return;
  // The event data holds the touch id when it is an int. With other content the cast gives null
  // and 0 is used.
  const int* touch = std::any_cast<int>(&context.data);
  dragMgr->StartDragSpine(
      widget, dragItem, dragged->Model, std::any(CurIndex), [this](platform::EventContext&) { dragMove(); },
      [this](platform::EventContext&) { dragEnd(); }, touch ? *touch : 0);
}

// Null when nothing is being moved, as a level below 1 stands for no building.
const config::ActivityWealthBuilding* ActChoiSanDauDialog::MoveRow() const {
  std::int32_t max = 0;
  return _moveLevel >= 1 ? ChoiSanDauHelper::GetBuildTable(_actParam, _moveBuildingId, _moveLevel, max) : nullptr;
}

ChoiSanDauGrid* ActChoiSanDauDialog::DropTarget() {
  platform::GLoader3D* agent = dragMgr ? dragMgr->dragAgent() : nullptr;
  if (!agent) return nullptr;
  // The centre of the dragged model decides the cell, not the finger. It is converted into the
  // widget's coordinates, in which the drop areas are compared.
  const platform::Vector2 p = CentreIn(*agent, widget);
  const std::int32_t target = ChoiSanDauHelper::TestCollide(butIndex, p.x, p.y, walk.DropAreas());
  return target < 0 ? nullptr : walk.GridAt(target);
}

void ActChoiSanDauDialog::dragMove() {
  ChoiSanDauGrid* target = DropTarget();
  // Clears the mark on the cell just left, also when the model is now over no cell.
  if (_oldGrids && _oldGrids != target) _oldGrids->SetState(0);
  if (!target) return;
  _oldGrids = target;
  if (target->isBuilding) return;
  const config::ActivityWealthBuilding* moving = MoveRow();
  // Page 1 marks a cell that accepts the drop, page 2 one that refuses. A purchase needs a free
  // cell. A building from the board may also go onto its equal: level 2 onto level 2 of the same
  // building is accepted, level 2 onto level 3 is not. The conditions have to match those in
  // dragEnd, or the mark would promise something the drop does not do.
  std::int32_t page = 2;
  if (butIndex < 0) {
    page = target->isFree ? 1 : 2;
  } else if (target->isFree) {
    page = 1;
  } else if (moving && target->Table() && target->Table()->BuildingID == moving->BuildingID &&
             target->Table()->Level == moving->Level && !target->isMax) {
    page = 1;
  }
  target->SetState(page);
}

void ActChoiSanDauDialog::dragEnd() {
  if (_oldGrids) _oldGrids->SetState(0);
  ChoiSanDauGrid* target = DropTarget();
  // A building a reload took away since the drag began moves and merges nothing.
  const config::ActivityWealthBuilding* moving = MoveRow();
  // A cell under construction takes no drop.
  if (target && !target->isBuilding) {
    if (target->isFree && butIndex < 0) {
      // A purchase sends the dragged offer's index, while a move or merge sends the building's row
      // ID together with the cell it came from.
      ChoiSanDauHelper::SendReq(_actParam, pbproto::WealthReqType::WealthReqBuy, CurIndex, target->PosId);
    } else if (target->isFree && moving) {
      ChoiSanDauHelper::SendReq(_actParam, pbproto::WealthReqType::WealthReqMove, moving->ID, target->PosId, butIndex);
    } else if (butIndex >= 0 && moving && target->Table() && target->Table()->BuildingID == moving->BuildingID &&
               target->Table()->Level == moving->Level && !target->isMax) {
      ChoiSanDauHelper::SendReq(_actParam, pbproto::WealthReqType::WealthReqLevelUp, moving->ID, target->PosId, butIndex);
    }
  }
  // Redraws from the data held now, which puts the dragged building back in its old cell. A
  // successful request shows up later, when the changed data makes OnUpdate refresh.
  ShowBuild();
  _oldGrids = nullptr;
}

// ---- the god's walk, replay, rules, settlement ----

void ActChoiSanDauDialog::SetGoals() {
  const pbproto::WealthComeInfo* come = _data ? _data->GetComeInfo(ChoiSanDauHelper::GetCurrentDay(_actParam)) : nullptr;
  if (!come || come->PosList.empty()) return;
  if (!ChoiSanDauWalk::IsWalkable(come->PosList)) return;
  // Cells under construction are reset before the walk begins.
  for (ChoiSanDauGrid* g : walk.grids) {
    if (g->isBuilding) g->Reset();
  }
  walk.SetGoals(*come);
}

void ActChoiSanDauDialog::CheckPlayBack() {
  const std::int32_t seasonId = ChoiSanDauHelper::SeasonOf(_actParam);
  const bool played = player::UserLocalStorageHelper::GetInt(
                          ChoiSanDauHelper::WalkKey(seasonId, ChoiSanDauHelper::GetCurrentDay(_actParam)), 0) == 1;
  // Sends the request and nothing more. The walk itself starts in OnUpdate once the route has
  // arrived.
  if (!played && AfterGodHour()) ChoiSanDauHelper::SendReq(_actParam, pbproto::WealthReqType::WealthReqRound);
}

void ActChoiSanDauDialog::ClickPlayback() {
  const std::int32_t today = ChoiSanDauHelper::GetCurrentDay(_actParam);
  // Before the god's hour today's walk has not taken place, so the replay shows the day before. On
  // day 3 that is day 2, and on day 1 it gives 0, which leads to the tip.
  const std::int32_t showDay = AfterGodHour() ? today : today - 1;
  if (showDay < 1) {
    ui::UIHelper::ShowTipWithKey("NOPlayBack");
    return;
  }
  // The lambda has no captures and takes what it needs as parameters, because the lambda object is
  // gone after the first suspension while parameters stay in the coroutine's frame. The weak
  // pointer tells whether this dialog's content still exists before `self` is used.
  [](ActChoiSanDauDialog* self, std::weak_ptr<platform::GObject> alive, ActParam param, std::int32_t day) -> platform::Task<> {
    std::shared_ptr<ui::UIDialog> dialog = co_await home::DialogByName::Open("ActChoiSanRouteDialog", param);
    if (!dialog || alive.expired()) co_return;
    if (auto* replay = dynamic_cast<ActChoiSanRouteDialog*>(dialog.get())) {
      replay->Assgin(day);
      // Tells OnUpdate that the next route belongs to the replay and must not set off the walk on
      // this board.
      self->OpenPlayBack = true;
    }
  }(this, Content ? Content->weak_from_this() : std::weak_ptr<platform::GObject>(), _actParam, showDay)
                                                                                                                 .Forget();
}

void ActChoiSanDauDialog::ClickRule() {
  const config::ActivityParameterTable* params = dd::Params(Table());
  dd::OpenRules(params ? params->Boards().ChoiSanDauRuler : std::string("ActChoiSanDauDialogRuler")).Forget();
}

// Opens the rules by itself once per season. The mark is stored before the dialog opens, so a
// failed opening is not repeated on the next show.
void ActChoiSanDauDialog::ShowRuler() {
  const std::string key = ChoiSanDauHelper::RulesKey(ChoiSanDauHelper::SeasonOf(_actParam));
  if (player::UserLocalStorageHelper::GetInt(key, 0) == 1) return;
  player::UserLocalStorageHelper::SetInt(key, 1, core::DataValidityType::Permanent);
  ClickRule();
}

// Opens the settlement dialog once, however many rounds are still unshown: the first one found
// ends the loop. The mark is read here but not written, so the dialog comes up again on the next
// check until the mark has been set.
void ActChoiSanDauDialog::CheckSettlement() {
  if (!_data) return;
  const std::int32_t seasonId = ChoiSanDauHelper::SeasonOf(_actParam);
  for (const pbproto::WealthRoundInfo& round : _data->GetRoundInfos()) {
    if (player::UserLocalStorageHelper::GetInt(ChoiSanDauHelper::SettlementShownKey(seasonId, round.Day, round.Round), 0) == 0) {
      home::DialogByName::Open("ActChoiSanSettlementDialog", _actParam).Forget();
      return;
    }
  }
}

}  // namespace activity
