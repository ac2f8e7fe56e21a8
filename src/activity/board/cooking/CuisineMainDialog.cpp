/*
 * Runs the cooking page: it draws the node's dishes and side dishes, sends cut requests and plays
 * the answers as animation. A cut push flies new side dishes from the creation point into their
 * slots. A finish push first flies in what is still missing, then swaps the slots for floating
 * cells that gather, sort and merge by level, and ends in a result dialog. _isFinish blocks
 * further cuts and pushes from CheckFinish until FinishState, so every way out of the merge has to
 * reach it. Floating cells come from a pool in which visible means in use.
 */
#include "activity/board/cooking/CuisineMainDialog.h"

#include <algorithm>
#include <any>
#include <map>

#include "activity/ActivityEntranceDialog.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/ActivityTemplateTabWidget.h"
#include "activity/EntryRuleParts.h"
#include "activity/board/cooking/CuisineData.h"
#include "activity/board/cooking/CuisineResultDialogs.h"
#include "config/ActivityDishTable.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "config/ActivitySideDishTable.h"
#include "config/ActivitySystemUnlock.h"
#include "config/SystemUnlockID.h"
#include "config/activity_params/Boards.h"
#include "core/CompositeFormat.h"
#include "core/GameAgent.h"
#include "data/TableHelper.h"
#include "data/params/FormatTimeDayHourMinute.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "item/SystemJumpHelper.h"
#include "net/ServerTime.h"
#include "net/ServerTimeHelper.h"
#include "platform/engine/Debug.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "player/UserLocalStorageHelper.h"
#include "ui/LiveDialog.h"
#include "ui/ModelRes.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/TimeFields.h"

namespace activity {

namespace detail_CuisineMainDialog {

// A null object is skipped, so a layout without one of the buttons still works.
void OnTap(platform::GObject* o, std::function<void()> f) {
  if (o) o->OnClick().Add([f = std::move(f)](platform::EventContext&) { f(); });
}

const config::ActivityParameterTable* Params(const config::ActivitySeason* table) {
  return table ? table->ActivityParameterTable() : nullptr;
}

void Tip(const std::string& text) { ui::UIHelper::ShowTip(text).Forget(); }

// A side-dish cell's position in `root`'s coordinates: its own, plus its list's when it sits in one.
platform::Vector2 PosIn(const platform::GObject* cell, const platform::GObject* list) {
  // A cell at (20, 30) in a list at (100, 50) gives (120, 80). Floating cells are children of the
  // root, not of the list, so they need this sum to land on a slot.
  if (!cell) return {};
  platform::Vector2 p{cell->X(), cell->Y()};
  if (list) {
    p.x += list->X();
    p.y += list->Y();
  }
  return p;
}

// Runs `f` on the page while it is still live: a page closed meanwhile (its view and lists
// disposed, the object still held) is left alone.
std::function<void()> WhileAlive(CuisineMainDialog& page, std::function<void(CuisineMainDialog&)> f) {
  // Weak, so that a waiting timer or tween does not keep a closed page in memory.
  std::weak_ptr<ui::UIDialog> weak = page.weak_from_this();
  return [weak, f = std::move(f)] {
    if (auto self = std::dynamic_pointer_cast<CuisineMainDialog>(weak.lock()); self && ui::IsLive(*self)) f(*self);
  };
}

}  // namespace detail_CuisineMainDialog

namespace d = detail_CuisineMainDialog;

// ---- CuisineMainDishItem ----

void CuisineMainDishItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<CuisineMainDishItem>(); });
}

void CuisineMainDishItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  OnClick().Add([this](platform::EventContext&) { ShowTip(); });
}

void CuisineMainDishItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_icon", _icon, "GLoader");
  f.Control("_levelTex", _levelTex, "GTextField");
  f.Control("_rate", _rate, "GTextField");
  f.Controller("_level", _level);
  f.Controller("_state", _state);
  f.Controller("_addition", _addition);
}

// Fills the cell from a table row and keeps the ids rather than the row, because a table reload
// can replace the row while the cell stays on screen. `num` is how many of this dish the player
// holds.
void CuisineMainDishItem::Assign(const config::ActivityDish* info, std::int32_t num, bool isUnlock,
                                 const config::ActivitySeason* table) {
  _dishId = info ? info->ID : 0;
  _seasonId = table ? table->ID : 0;
  _isUnlock = isUnlock;
  // The ids are already cleared, so a tap on a cell without a dish finds nothing to tell.
  if (!info) return;
  if (_icon) _icon->SetUrl(info->Icon);
  if (num > 0) {
    platform::uitk::SelectPage(_level, 1);
    if (_levelTex) _levelTex->SetText(std::to_string(num));
  } else {
    platform::uitk::SelectPage(_level, 0);
  }
  platform::uitk::SelectPage(_state, isUnlock ? 1 : 0);
  platform::uitk::SelectPage(_addition, info->Rate > 0 ? 1 : 0);
  if (_rate) _rate->SetText(core::CompositeFormat::Format("+{0}%", info->Rate));
}

// Looks the row up afresh on each call; null when the season, its table or the dish is gone.
const config::ActivityDish* CuisineMainDishItem::Info() const {
  const config::ActivitySeason* season = _dishId != 0 ? ActivityTemplateHelper::GetSeasonConfig(_seasonId) : nullptr;
  const config::ActivityDishTable* dishes = season ? season->ActivityDishTable() : nullptr;
  return dishes && dishes->IsLoaded() ? dishes->Get(_dishId) : nullptr;
}

void CuisineMainDishItem::ShowTip() {
  // A dish a reload took away tells nothing.
  const config::ActivityDish* info = Info();
  // An unlocked dish needs no hint about how to unlock it.
  if (_isUnlock || !info) return;
  if (const config::ActivityParameterTable* params = d::Params(ActivityTemplateHelper::GetSeasonConfig(_seasonId))) {
    d::Tip(core::CompositeFormat::Format(params->Boards().UnlockDishTip, info->UnlockNum));
  }
}

// ---- CuisineMainSideDishItem ----

void CuisineMainSideDishItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<CuisineMainSideDishItem>(); });
}

void CuisineMainSideDishItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void CuisineMainSideDishItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_icon", _icon, "GLoader");
  f.Control("_levelTex", _levelTex, "GTextField");
  f.Control("_scoreTex", _scoreTex, "GTextField");
  f.Control("_effect", _effect, "GLoader3D");
  f.Controller("_level", _level);
  f.Controller("_state", _state);
  f.Controller("_addition", _addition);
}

// Shows one side dish, or an empty slot when `info` has no value. The cell keeps its own copy,
// which the merge may raise in level without touching the node's data.
void CuisineMainSideDishItem::Assign(const std::optional<pbproto::SideDishInfo>& info, const config::ActivitySeason* table) {
  if (_effect) _effect->SetVisible(false);
  _info = info;
  _seasonId = table ? table->ID : 0;
  if (_info) {
    // The running score of a merge starts from the server's score and grows apart from
    // _info->Score.
    tempScore = _info->Score;
    Refresh();
  } else {
    platform::uitk::SelectPage(_level, 0);
    platform::uitk::SelectPage(_state, 1);
  }
  platform::uitk::SelectPage(_addition, 0);
}

void CuisineMainSideDishItem::Refresh() {
  if (!_info) return;
  if (std::optional<std::string> icon =
          CuisineHelper::GetSideDishIcon(ActivityTemplateHelper::GetSeasonConfig(_seasonId), _info->Level);
      icon && !icon->empty() && _icon) {
    // When the table has no icon for the level, the previous picture stays.
    _icon->SetUrl(*icon);
  }
  if (_scoreTex) _scoreTex->SetText(std::to_string(tempScore));
  if (_levelTex) _levelTex->SetText(std::to_string(_info->Level));
  platform::uitk::SelectPage(_level, 1);
  platform::uitk::SelectPage(_state, 0);
}

// Adds the scores of the cells merged into this one, with a bonus for group size; `count` includes
// this cell. Three cells of 10 arrive here as 10 + 20 with count 3 and give 33, while two cells of
// 10 give a plain 20. Sizes above 15 get no bonus either.
void CuisineMainSideDishItem::AddScore(std::int32_t score, std::int32_t count) {
  float multiplier = 1.0f;
  if (count >= 3 && count <= 5) {
    multiplier = 1.1f;
  } else if (count >= 6 && count <= 15) {
    multiplier = 1.3f;
  }
  // Single precision, as the board has always counted: six cells of 90 give 116, not 117.
  const float sum = static_cast<float>(tempScore + score);
  const float scaled = multiplier * sum;
  tempScore = static_cast<std::int32_t>(scaled);
  Refresh();
}

void CuisineMainSideDishItem::ShowEffect() {
  if (!_effect) return;
  // Hidden first, so that an effect still visible from an earlier landing goes through a change
  // and starts again.
  _effect->SetVisible(false);
  _effect->SetVisible(true);
  ++_effectPlays;
}

// Starts a linear move from where the cell stands now, with an optional uniform scale beside it.
// `arrived` runs once the cell is exactly on the target, and may start the next move.
void CuisineMainSideDishItem::MoveTo(platform::Vector2 to, double seconds, double delay, std::function<void()> arrived,
                                     std::optional<std::pair<float, float>> scale) {
  auto move = platform::GTween::To(platform::Vector2{X(), Y()}, to, seconds);
  move->SetDelay(delay).SetEase(platform::EaseType::Linear).OnUpdate([this](platform::Vector2 p) { SetXY(p.x, p.y); });
  if (scale) {
    auto grow = platform::GTween::To(scale->first, scale->second, seconds);
    // The tween carries two values but just x is used, which keeps the width and height in step.
    grow->SetDelay(delay).SetEase(platform::EaseType::Linear).OnUpdate([this](platform::Vector2 v) { SetScale(v.x, v.x); });
    _tweens.push_back(std::move(grow));
  }
  move->OnComplete([this, to, arrived = std::move(arrived)] {
    // Sets the exact end point before calling on, since the follow-up move reads the cell's
    // position as its start.
    SetXY(to.x, to.y);
    if (arrived) arrived();
  });
  _tweens.push_back(std::move(move));
  // Finished tweens are dropped here, so the list does not grow over a long merge.
  std::erase_if(_tweens, [](const auto& t) { return t->Completed() || t->Killed(); });
}

// Its moves call back into the dish: none outlives it.
CuisineMainSideDishItem::~CuisineMainSideDishItem() { StopTweens(); }

void CuisineMainSideDishItem::StopTweens() {
  for (const auto& t : _tweens) t->Kill();
  _tweens.clear();
}

// ---- CuisineMainDialog ----

void CuisineMainDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Wrap("_time", _time);
  f.Wrap("_pstime", _pstime);
  f.Control("_staminanum", _staminanum, "GTextField");
  f.Control("_staminaBtn", _staminaBtn, "GButton");
  f.Control("_cut", _cut, "GButton");
  f.Control("_oneQuick", _oneQuick, "GButton");
  f.Control("_help", _help, "GButton");
  f.Control("_collection", _collection, "BtnItem");
  f.Control("_dishList", _dishList, "GList");
  f.Control("_sideDishList", _sideDishList, "GList");
  f.Control("_npcspine", _npcspine, "GLoader3D");
  f.Control("_itemCreatePos", _itemCreatePos);
  f.Control("_listCenterPos", _listCenterPos);
  f.Controller("_showtime", _showtime);
  UIDialog::DescribeFields(f);
}

void CuisineMainDialog::OnCreate(const Args& args) {
  UIDialog::OnCreate(args);
  if (!args.has_value()) return;
  _actParam = ActParam::Parse(args);
  _seasonId = _actParam.seasonID;
  _subId = _actParam.subID;
}

platform::Task<bool> CuisineMainDialog::WaitReady() { return detail_entries::LoadSeasonNests(_seasonId); }

void CuisineMainDialog::InitComponent() {
  UIDialog::InitComponent();
  // The fields may sit inside _widget, so they are bound a second time with it as the root, after
  // the base class has done its own binding.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  if (_time) _time->SetFormat(config::ClientParameterTable::FormatTimeDayHourMinute, "");
  if (_pstime) _pstime->SetFormat(config::ClientParameterTable::FormatTimeHourMinuteSecond, "");
  if (_dishList) {
    _dishList->SetItemRenderer([this](int index, platform::GObject* item) {
      auto* cell = dynamic_cast<CuisineMainDishItem*>(item);
      const config::ActivitySeason* table = Table();
      const config::ActivityDishTable* dishes = table ? table->ActivityDishTable() : nullptr;
      // The list may ask for a cell when the table is missing or shorter than before.
      if (!cell || !dishes || index >= dishes->Count()) return;
      const config::ActivityDish& row = dishes->GetRecordAt(index);
      std::int32_t num = 0;
      // Dishes are held one entry per piece, so the number held is the count of entries with this
      // row's ID.
      if (_dishInfo)
        num = static_cast<std::int32_t>(std::ranges::count_if(*_dishInfo, [&](const auto& dish) { return dish.Id == row.ID; }));
      // The index starts at 0 and the level at 1: level 2 unlocks rows 0 and 1.
      cell->Assign(&row, num, index < _dishLevel, table);
    });
  }
  if (_sideDishList) {
    _sideDishList->SetItemRenderer([this](int index, platform::GObject* item) {
      auto* cell = dynamic_cast<CuisineMainSideDishItem*>(item);
      if (!cell) return;
      if (_sideDishInfo && index < static_cast<int>(_sideDishInfo->size())) {
        cell->Assign((*_sideDishInfo)[static_cast<std::size_t>(index)], Table());
      } else {
        // The list has a fixed number of slots; those past the end of the data are drawn empty.
        cell->Assign(std::nullopt, Table());
      }
    });
  }
  d::OnTap(_cut, [this] { OnClickCut(); });
  d::OnTap(_oneQuick, [this] { OnClickOneQuick(); });
  d::OnTap(_staminaBtn, [this] { OnClickStamina(); });
  d::OnTap(_help, [this] { OnClickHelp(); });
  // These controllers belong to the cut button, not to the page, so they are fetched by name
  // instead of being bound.
  if (_cut) {
    _state = _cut->GetController("state");
    _cutRedDot = _cut->GetController("redDot");
  }
}

void CuisineMainDialog::OnShow() {
  UIDialog::OnShow();
  if (auto tabs = std::dynamic_pointer_cast<ActivityTemplateTabWidget>(
          ui::UIDialogManager::Instance().GetDialog("ActivityTemplateTabWidget"))) {
    tabs->ReOpen(std::any(_actParam));
  }
  // A merge cut short by hiding the page never reaches FinishState, so its flags are cleared here;
  // otherwise cutting would stay blocked.
  _isFinish = false;
  _isCutFinish = false;
  _finishFlying = false;
  Refresh();
  if (const config::ActivitySeason* table = Table()) {
    CuisineHelper::SendCookingRequest(table->ActivityID, table->Turn, pbproto::CookingReqType::CookingReqRefreshPower);
  }
}

// Stops the floating cells and returns them to the pool, so that no landing callback runs on a
// hidden page and the next show starts with nothing in flight.
void CuisineMainDialog::OnHide() {
  UIDialog::OnHide();
  // Makes CheckCut ignore pushes until Refresh points at the data again.
  _sideDishInfo = nullptr;
  for (const auto& cell : _sideDishItemPool) {
    cell->StopTweens();
    cell->SetVisible(false);
  }
  _sideDishItems.clear();
  // The flights that would have cleared these marks are gone, and a marked slot takes no new side
  // dish.
  for (std::int32_t i = 0; i < _limitCount; ++i) {
    if (CuisineMainSideDishItem* slot = Slot(i)) slot->SetCreateState(false);
  }
}

void CuisineMainDialog::OnUpdate() {
  UIDialog::OnUpdate();
  if (state != ui::State::Visible) return;
  if (_time) _time->Update();
  if (_pstime) _pstime->Update();
  CuisineData* data = CuisineHelper::Data();
  if (data && data->IsDirty()) RefreshStamina();
  // Finish goes before cut: when both are set in one frame, the cut's side dishes are flown in
  // from the old board by CheckFinish, so nothing is skipped.
  if (data && data->IsDirty(CuisineDataFlag::Finish)) {
    CheckFinish();
  } else if (data && data->IsDirty(CuisineDataFlag::Cut)) {
    CheckCut();
  }
  core::GameAgent* agent = core::GameAgent::Default();
  // The pause starts and ends on whole minutes, so checking once a minute is enough.
  if (agent && agent->Get<net::ServerTime>().IsDirty(net::ServerTime::DirtyFlag::Minutes)) RefreshSettlementTime();
}

// Redraws the whole page; without a cooking push there is nothing to draw yet and it leaves the
// page as it is.
void CuisineMainDialog::Refresh() {
  _cuisineData = CuisineHelper::Data();
  if (!_cuisineData || !_cuisineData->cookingInfo) return;
  if (const config::ActivityParameterTable* params = d::Params(Table())) {
    // Copied before RefreshStamina, which adds it to the start time; the red dot outside this page
    // reads the same value.
    _cuisineData->CookingCostRecoverTime = params->Boards().CookingCostRecoverTime;
  }
  RefreshList();
  RefreshTime();
  RefreshOneQuick();
  // Sets _isLimitTime, which RefreshStamina needs for the cut button's dot, so it comes first.
  RefreshSettlementTime();
  RefreshStamina();
  SetCollectionBtn();
  ShowSpine();
}

void CuisineMainDialog::RefreshList() {
  if (!_cuisineData) return;
  // These point into the node, so a later push shows through them without another copy.
  _sideDishInfo = &_cuisineData->sideDishInfo;
  _dishInfo = &_cuisineData->dishInfo;
  // Must be set before the list is filled, as the renderer compares against it.
  _dishLevel = _cuisineData->GetDishLevel(Table());
  const config::ActivityDishTable* dishes = Table() ? Table()->ActivityDishTable() : nullptr;
  if (_dishList) _dishList->SetNumItems(dishes ? dishes->Count() : 0);
  if (_sideDishList) {
    _sideDishList->SetNumItems(_limitCount);
    _sideDishList->RefreshVirtualList();
  }
}

void CuisineMainDialog::RefreshTime() {
  if (!_time || !_cuisineData || !_cuisineData->cookingInfo) return;
  const std::int64_t end = _cuisineData->cookingInfo->EndTime;
  // 86399 seconds is 23:59:59, the longest time without a day part; at 86400 the format with days
  // stays.
  if (end - net::ServerTimeHelper::unixTime() <= 86399)
    _time->SetFormat(config::ClientParameterTable::FormatTimeHourMinuteSecond, "");
  _time->SetEndTime(end, {});
  _time->Refresh(true);
}

void CuisineMainDialog::RefreshOneQuick() {
  if (_oneQuick) _oneQuick->SetSelected(player::UserLocalStorageHelper::GetInt(SeasonKey() + CuisineHelper::OneQuickKey, 0) == 1);
}

void CuisineMainDialog::RefreshSettlementTime() {
  _isLimitTime = CuisineHelper::GetCurrentIsStop();
  // Uses the stamina held now; a point regained since the last push is not counted here.
  const bool stamina = _cuisineData && _cuisineData->costNum > 0;
  if (_isLimitTime) {
    platform::uitk::SelectPage(_state, 1);
    platform::uitk::SelectPage(_cutRedDot, 0);
  } else {
    platform::uitk::SelectPage(_state, 0);
    platform::uitk::SelectPage(_cutRedDot, stamina ? 1 : 0);
  }
}

// Shows the stamina against the cost, runs the countdown to the next point and sets the dot on the
// cut button.
void CuisineMainDialog::RefreshStamina() {
  CuisineData* data = CuisineHelper::Data();
  if (!data) return;
  const config::ActivityParameterTable* params = d::Params(Table());
  const std::int32_t cost = params ? params->Boards().CookingCost : 0;
  if (_staminanum) _staminanum->SetText(core::CompositeFormat::Format("{0}/{1}", data->costNum, cost));
  const std::int64_t due = static_cast<std::int64_t>(data->costStartTime) + data->CookingCostRecoverTime;
  const std::int64_t remaining = due - net::ServerTimeHelper::unixTime();
  // The countdown appears when a recovery has started, the stamina is below the cost and the due
  // time still lies ahead.
  platform::uitk::SelectPage(_showtime, data->costStartTime != 0 && data->costNum < cost && remaining > 0 ? 1 : 0);
  // Runs again on every dirty frame, so the timer is set anew just when the due time moves, for
  // example from start 1750003000 plus 600 to a later start plus 600.
  if (_pstime && due != _powerRefreshAt) {
    _powerRefreshAt = due;
    // When the time is up the server is asked for the new stamina; the page does not add the point
    // itself.
    _pstime->SetEndTime(due, d::WhileAlive(*this, [](CuisineMainDialog& page) {
                          if (const config::ActivitySeason* table = page.Table()) {
                            CuisineHelper::SendCookingRequest(table->ActivityID, table->Turn,
                                                              pbproto::CookingReqType::CookingReqRefreshPower);
                          }
                        }));
  }
  platform::uitk::SelectPage(_cutRedDot, data->costNum > 0 && !_isLimitTime ? 1 : 0);
}

void CuisineMainDialog::SetCollectionBtn() {
  if (_collection) ActivityTemplateHelper::SetBtn(_actParam, "TemplateQuest", *_collection);
}

void CuisineMainDialog::ShowSpine() {
  if (!_npcspine) return;
  ui::UIHelper::LoadSpineModel(_npcspine, kCookRes, 1).Forget();
}

// Sends a cut if nothing stands in its way. The stamina is not lowered here: the count and the new
// side dish come back by push, which OnUpdate picks up.
void CuisineMainDialog::OnClickCut() {
  CuisineData* data = CuisineHelper::Data();
  if (_isFinish || !data || !data->cookingInfo) return;
  if (_isLimitTime) {
    if (const config::ActivityParameterTable* params = d::Params(Table())) d::Tip(params->Boards().CookingSettlementTime);
    return;
  }
  // Without stamina the tap leads to where more can be got.
  if (data->costNum < 1) {
    OnClickStamina();
    return;
  }
  const config::ActivitySeason* table = Table();
  if (!table) return;
  // Read at the moment of the tap, so switching the button affects the next cut at once.
  const bool oneKey = _oneQuick && _oneQuick->Selected();
  CuisineHelper::SendCookingRequest(
      table->ActivityID, table->Turn,
      oneKey ? pbproto::CookingReqType::CookingReqCutOneKey : pbproto::CookingReqType::CookingReqCut);
}

// Stores the switch per season once enough dishes are finished; before that it tells how many are
// missing and turns the switch back off.
void CuisineMainDialog::OnClickOneQuick() {
  if (!_oneQuick) return;
  const CuisineData* data = CuisineHelper::Data();
  // Without data no dish counts as finished, so the switch stays locked.
  const std::int32_t left = kOneQuickFinishNum - (data ? data->finishNum : 0);
  if (left < 1) {
    player::UserLocalStorageHelper::SetInt(SeasonKey() + CuisineHelper::OneQuickKey, _oneQuick->Selected() ? 1 : 0,
                                           core::DataValidityType::Permanent);
    return;
  }
  if (const config::ActivityParameterTable* params = d::Params(Table()))
    d::Tip(core::CompositeFormat::Format(params->Boards().UnlockOneQuickTip, left));
  _oneQuick->SetSelected(false);
}

void CuisineMainDialog::OnClickStamina() {
  const config::ActivitySystemUnlock* row =
      ActivityTemplateHelper::GetSysUnlockConfig(_seasonId, _subId, config::SystemUnlockID::TemplateCuisine);
  // The first Money entry is the item whose sources are shown; a row without one opens nothing.
  if (!row || row->Money.empty()) return;
  if (core::GameAgent* agent = core::GameAgent::Default())
    item::SystemJumpHelper::OpenItemSourceDialog(*agent, row->Money[0], 0).Forget();
}

void CuisineMainDialog::OnClickHelp() {
  if (const config::ActivityParameterTable* params = d::Params(Table())) ui::UIHelper::ShowHelp(params->Boards().CookingRuler);
}

const config::ActivitySeason* CuisineMainDialog::Table() const { return ActivityTemplateHelper::GetSeasonConfig(_seasonId); }

std::string CuisineMainDialog::SeasonKey() const {
  const config::ActivitySeason* table = Table();
  return table ? std::to_string(table->ID) : std::string();
}

// Null when there is no list, no such item, or an item of another class, so callers test it before
// use.
CuisineMainSideDishItem* CuisineMainDialog::Slot(std::int32_t index) const {
  if (!_sideDishList || index < 0) return nullptr;
  return dynamic_cast<CuisineMainSideDishItem*>(_sideDishList->GetItemAt(index));
}

platform::Vector2 CuisineMainDialog::SlotPos(std::int32_t index) const {
  if (CuisineMainSideDishItem* slot = Slot(index)) return d::PosIn(slot, _sideDishList);
  // With no slot to aim at, the cell goes to the middle of the list instead of the corner.
  return d::PosIn(_listCenterPos, nullptr);
}

// The number of cells now in use, which also tells a landing cell whether it was the last.
std::int32_t CuisineMainDialog::VisiblePoolCount() const {
  return static_cast<std::int32_t>(std::ranges::count_if(_sideDishItemPool, [](const auto& c) { return c->Visible(); }));
}

// Flies in the side dishes that a cut push added. It does nothing during a finish, whose own list
// covers them.
void CuisineMainDialog::CheckCut() {
  if (_isFinish || !_sideDishInfo) return;
  _cutCount = 0;
  CreateSideDishItem(*_sideDishInfo, d::WhileAlive(*this, [](CuisineMainDialog& page) { page.CheckCutCount(); }), true);
}

void CuisineMainDialog::CheckCutCount() {
  _cutCount = 0;
  // A finish arrived while this batch was in the air. The flags are cleared before the merge
  // starts, so the finish batch's callback does not start it again.
  if (_isCutFinish || _finishFlying) {
    _isCutFinish = false;
    _finishFlying = false;
    SortSideDishItems();
  }
}

// Takes over the board for a finished dish: flies in the missing side dishes of the old board,
// then starts the merge once the last cell has landed.
void CuisineMainDialog::CheckFinish() {
  if (_isFinish || !_cuisineData) return;
  _isFinish = true;
  // The merge plays on a copy: the node's lists stay as the server sent them.
  _sideDishMatchInfo = _cuisineData->oldSideDishInfo;
  _finishFlying = true;
  CreateSideDishItem(_sideDishMatchInfo,
                     d::WhileAlive(*this,
                                   [](CuisineMainDialog& page) {
                                     // The merge may already have been started by a cut batch that
                                     // landed last.
                                     if (!page._finishFlying) return;
                                     page._finishFlying = false;
                                     page.SortSideDishItems();
                                   }),
                     false);
}

CuisineMainSideDishItem* CuisineMainDialog::CreateSideDishItem() {
  for (const auto& cell : _sideDishItemPool) {
    // The caller has to show this cell before asking for another, or it would get the same one
    // twice.
    if (!cell->Visible()) return cell.get();
  }
  auto made = std::dynamic_pointer_cast<CuisineMainSideDishItem>(
      platform::UIPackage::CreateObject(kCuisinePackage, kCuisineSideDishCell));
  if (!made) {
    platform::Debug::LogError(std::string("[Cuisine] no floating cell ") + kCuisinePackage + "/" + kCuisineSideDishCell);
    return nullptr;
  }
  made->SetVisible(false);
  _sideDishItemPool.push_back(made);
  return made.get();
}

// Starts one flight for each entry whose slot is still empty. `callback` runs when no cell is left
// in the air; `cutBatch` counts the flights, so that a finish arriving meanwhile knows there is
// something to wait for.
void CuisineMainDialog::CreateSideDishItem(const std::vector<pbproto::SideDishInfo>& info, std::function<void()> callback,
                                           bool cutBatch) {
  std::vector<std::int32_t> fresh;
  std::optional<std::int32_t> highest;
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(info.size()); ++i) {
    CuisineMainSideDishItem* slot = Slot(i);
    // Filled slots are done and marked slots have a cell on its way, so a repeated push sends no
    // second one.
    if (!slot || slot->_info || slot->isCreate) continue;
    fresh.push_back(i);
    if (cutBatch) ++_cutCount;
    const std::int32_t level = info[static_cast<std::size_t>(i)].Level;
    if (!highest || level > *highest) highest = level;
  }
  for (std::int32_t i : fresh) SetSideDishItem(i, info[static_cast<std::size_t>(i)], callback);
  if (fresh.empty() && _isFinish) {
    // Nothing new to fly, but a cut batch is still in the air: the merge is left to its last
    // landing, in CheckCutCount.
    if (_cutCount > 0) {
      _isCutFinish = true;
      _finishFlying = false;
    } else if (callback) {
      callback();
    }
  }
  // The cook plays the cut animation of the highest new level once for the batch, then goes back
  // to idle.
  if (highest && Table() && _npcspine) {
    const config::ActivitySideDishTable* rows = Table()->ActivitySideDishTable();
    if (const config::ActivitySideDish* row = rows ? rows->Get(*highest) : nullptr)
      ui::UIHelper::PlayAction(_npcspine, {row->CutAnimation, "idle"});
  }
}

void CuisineMainDialog::SetSideDishItem(std::int32_t index, const pbproto::SideDishInfo& info, std::function<void()> callback) {
  CuisineMainSideDishItem* slot = Slot(index);
  if (state != ui::State::Visible || !slot || !_widget) return;
  // Marked before the flight starts; landing, hiding the page or FinishState takes the mark away.
  slot->SetCreateState(true);
  CuisineMainSideDishItem* cell = CreateSideDishItem();
  const auto land = [this, index, info, callback] {
    // The slot is looked up again on landing, because the list may have redrawn its cells during
    // the flight.
    if (CuisineMainSideDishItem* target = Slot(index)) {
      target->Assign(info, Table());
      target->SetCreateState(false);
      target->ShowEffect();
    }
    // The landing cell is hidden by now, so zero means it was the last, and the callback runs once
    // for all the flights.
    if (VisiblePoolCount() == 0 && callback) callback();
  };
  // Without a floating cell the side dish appears in its slot at once, and the callback still gets
  // its chance.
  if (!cell) {
    land();
    return;
  }
  const platform::Vector2 start = d::PosIn(_itemCreatePos, nullptr);
  _widget->AddChild(cell->shared_from_this());
  cell->SetXY(start.x, start.y);
  cell->Assign(info, Table());
  cell->SetScale(0, 0);
  cell->SetVisible(true);
  // Counts this cell too, so cells leave one after another: the first waits 0.1 seconds, the
  // second 0.2.
  const std::int32_t n = VisiblePoolCount();
  cell->MoveTo(
      SlotPos(index), 0.3, n * 0.1,
      [cell, land] {
        cell->SetVisible(false);
        land();
      },
      std::pair<float, float>{0.0f, 1.0f});
}

// Replaces the slots with floating cells at the same places, gathers them in the middle and deals
// them out again by level, after which OnSynthesis merges them.
void CuisineMainDialog::SortSideDishItems() {
  // Emptied first, or each side dish would be seen twice, in its slot and floating above it.
  for (std::int32_t i = 0; i < _limitCount; ++i) {
    if (CuisineMainSideDishItem* slot = Slot(i)) slot->Assign(std::nullopt, Table());
  }
  _sideDishItems.clear();
  for (std::size_t i = 0; i < _sideDishMatchInfo.size(); ++i) {
    CuisineMainSideDishItem* cell = CreateSideDishItem();
    if (!cell || !_widget) break;
    _widget->AddChild(cell->shared_from_this());
    const platform::Vector2 at = SlotPos(static_cast<std::int32_t>(i));
    cell->SetXY(at.x, at.y);
    cell->Assign(_sideDishMatchInfo[i], Table());
    cell->SetScale(1, 1);
    cell->SetVisible(true);
    _sideDishItems.push_back(cell);
  }
  // Stable, so side dishes of one level keep their board order. Ascending order also matters to
  // OnSynthesis, which relies on lower levels coming first.
  std::ranges::stable_sort(_sideDishItems, {}, [](const CuisineMainSideDishItem* c) { return c->_info ? c->_info->Level : 0; });
  if (_sideDishItems.empty()) {
    EndMerge();
    return;
  }
  // Shared by the callbacks of all the cells, so that the first one home starts the merging and
  // the others do nothing.
  auto started = std::make_shared<bool>(false);
  const platform::Vector2 center = d::PosIn(_listCenterPos, nullptr);
  for (std::size_t k = 0; k < _sideDishItems.size(); ++k) {
    CuisineMainSideDishItem* cell = _sideDishItems[k];
    const platform::Vector2 home = SlotPos(static_cast<std::int32_t>(k));
    cell->MoveTo(center, 0.3, 0, [this, cell, home, started] {
      cell->MoveTo(home, 0.3, 0.1, [this, started] {
        if (*started) return;
        *started = true;
        OnSynthesis();
      });
    });
  }
}

// Merges the lowest level that has at least two cells into its first cell, then calls itself for
// the next round. A round takes at least one cell off the list, so it ends. With levels 1, 1, 2, 2
// and 10 points each, the first round gives a level 2 cell with 20, and the second merges three
// cells into level 3 with 44.
void CuisineMainDialog::OnSynthesis() {
  // Groups in order of first appearance: the list is sorted, so that is ascending level.
  std::vector<std::int32_t> order;
  std::map<std::int32_t, std::vector<CuisineMainSideDishItem*>> groups;
  for (CuisineMainSideDishItem* cell : _sideDishItems) {
    const std::int32_t level = cell->_info ? cell->_info->Level : 0;
    if (!groups.contains(level)) order.push_back(level);
    groups[level].push_back(cell);
  }
  const auto it = std::ranges::find_if(order, [&](std::int32_t level) { return groups[level].size() >= 2; });
  if (it == order.end()) {
    EndMerge();
    return;
  }
  std::vector<CuisineMainSideDishItem*> group = groups[*it];
  CuisineMainSideDishItem* keeper = group.front();
  // Raised before the flight, so the next round finds it in the higher level. It stands ahead of
  // the cells that had this level from the start, and therefore becomes the keeper again with its
  // running score.
  keeper->_info->Level += 1;
  std::int32_t score = 0;
  // The keeper's own score is left out, since AddScore begins from its tempScore.
  for (std::size_t i = 1; i < group.size(); ++i) score += group[i]->_info->Score;
  const auto count = static_cast<std::int32_t>(group.size());
  auto first = std::make_shared<bool>(false);
  for (std::size_t i = 1; i < group.size(); ++i) {
    CuisineMainSideDishItem* other = group[i];
    // Taken off the list now, but still owned by the pool, so the pointer stays good until the
    // flight ends.
    std::erase(_sideDishItems, other);
    other->MoveTo(platform::Vector2{keeper->X(), keeper->Y()}, 0.3, 0.1, [this, other, keeper, score, count, first] {
      other->SetVisible(false);
      if (*first) return;
      *first = true;
      // Past level 5 the keeper gains no score and shows no effect, though the merging goes on.
      if (keeper->_info && keeper->_info->Level <= 5) {
        keeper->AddScore(score, count);
        keeper->ShowEffect();
      }
      OnSynthesis();
    });
  }
}

// Moves the cells that are left to the first slots, hides them and goes on to the result once.
// With no cells there is no move to wait for, so the result follows directly.
void CuisineMainDialog::EndMerge() {
  std::vector<CuisineMainSideDishItem*> left = std::move(_sideDishItems);
  // A vector that was moved from has no promised content, so it is emptied explicitly.
  _sideDishItems.clear();
  if (left.empty()) {
    DishFinish().Forget();
    return;
  }
  auto started = std::make_shared<bool>(false);
  for (std::size_t k = left.size(); k-- > 0;) {
    CuisineMainSideDishItem* cell = left[k];
    cell->MoveTo(SlotPos(static_cast<std::int32_t>(k)), 0.2, 0, [this, cell, started] {
      cell->SetVisible(false);
      if (*started) return;
      *started = true;
      DishFinish().Forget();
    });
  }
}

// Redraws the real board and opens the dialog that fits the result: the large show the first time
// a dish is made in a season, the settlement after that, and the plain result when the push
// carried no dish.
platform::Task<> CuisineMainDialog::DishFinish() {
  // Taken before the first wait, because the page may be closed while a dialog is loading.
  std::weak_ptr<ui::UIDialog> weak = weak_from_this();
  Refresh();
  // A hidden page opens no dialog but still gives up its lock.
  if (state != ui::State::Visible) {
    FinishState();
    co_return;
  }
  CuisineData* data = CuisineHelper::Data();
  if (!data || !data->FinishDish) {
    co_await OpenResultDialog();
    co_return;
  }
  // Static, so that the pointer handed to a dialog outlives this call when the table has no row
  // for the dish.
  static const config::ActivityDish kNoDish;
  const config::ActivityDishTable* dishes = Table() ? Table()->ActivityDishTable() : nullptr;
  const config::ActivityDish* found = dishes ? dishes->Get(data->FinishDish->Id) : nullptr;
  const config::ActivityDish* dish = found ? found : &kNoDish;
  const std::int32_t score = data->FinishDish->Score;
  const std::string key = SeasonKey() + CuisineHelper::DishFinishKey + std::to_string(dish->ID);
  // Copied so that nothing after the wait has to read the page.
  const std::int32_t seasonId = _seasonId;
  const std::int32_t subId = _subId;
  if (player::UserLocalStorageHelper::GetInt(key, 0) != 0) {
    auto open = ui::UIHelper::OpenDialog<CuisineSettlementDialog>("CuisineSettlementDialog");
    std::shared_ptr<CuisineSettlementDialog> settlement = co_await std::move(open);
    if (settlement) settlement->Assign(dish, score, seasonId, subId);
    if (auto self = std::dynamic_pointer_cast<CuisineMainDialog>(weak.lock()); self && ui::IsLive(*self)) self->FinishState();
    co_return;
  }
  // Stored before the dialog opens, so the big show counts as seen even if the dialog fails to
  // load.
  player::UserLocalStorageHelper::SetInt(key, 1, core::DataValidityType::Permanent);
  // Built while the page surely exists; later it checks for itself whether the page is still live.
  std::function<void()> finish = d::WhileAlive(*this, [](CuisineMainDialog& page) { page.FinishState(); });
  auto open = ui::UIHelper::OpenDialog<CuisineMaxShowDialog>("CuisineMaxShowDialog");
  std::shared_ptr<CuisineMaxShowDialog> show = co_await std::move(open);
  if (show) {
    show->Assign(dish, score, seasonId, subId, std::move(finish));
  } else {
    // Without a dialog nobody else would call it, and cutting would stay blocked.
    finish();
  }
}

platform::Task<> CuisineMainDialog::OpenResultDialog() {
  // Done before the wait: the result dialog needs nothing more from the page, so the next cut may
  // start while it loads.
  FinishState();
  const std::int32_t seasonId = _seasonId;
  auto open = ui::UIHelper::OpenDialog<CuisineResultDialog>("CuisineResultDialog");
  std::shared_ptr<CuisineResultDialog> result = co_await std::move(open);
  if (result) result->Assign(seasonId);
}

// The end of every finish: unlocks cutting and frees the slots still marked as awaiting a flight.
void CuisineMainDialog::FinishState() {
  _isFinish = false;
  _isCutFinish = false;
  _finishFlying = false;
  for (std::int32_t i = 0; i < _limitCount; ++i) {
    if (CuisineMainSideDishItem* slot = Slot(i)) slot->SetCreateState(false);
  }
  ++_finishCount;
}

}  // namespace activity
