/*
 * Drives one floor of the carrot search, from tap to server answer to reward dialog. The nine
 * entries of _infos are the screen's record of the floor, and the cells are drawn from them. A tap
 * or the auto run ends in OpenItem, which sends the request, waits on a completion source kept in
 * the shared tracking data, then plays the effect and updates _infos. _mutex lets one opening run
 * at a time, _cts ends openings when the screen hides or closes, and _autoCts stops just the auto
 * run. Dismissing the reward dialog requests the next floor.
 */
#include "activity/board/goldencarrot/GoldenCarrotTrackingDialog.h"

#include <algorithm>
#include <any>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <stdexcept>

#include "activity/ActivityTemplateHelper.h"
#include "activity/EntryRuleParts.h"
#include "activity/board/goldencarrot/GoldenCarrotTrackingData.h"
#include "activity/board/goldencarrot/GoldenCarrotTrackingRewardPreviewDialog.h"
#include "config/ActivityGoldenCarrotFloorTable.h"
#include "config/ActivityGoldenCarrotTable.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "config/ItemTable.h"
#include "config/activity_params/Boards.h"
#include "core/GameAgent.h"
#include "core/IListUtils.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/params/ActivityBoard.h"
#include "home/GetRewardDialog.h"
#include "item/ItemData.h"
#include "item/ItemHelper.h"
#include "item/UnitItem.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/WhenAll.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/VFXOneShot.h"
#include "widget/GTweenerTool.h"
#include "widget/TimeFields.h"

namespace activity {

namespace detail_GoldenCarrotTrackingDialog {

// A missing season or a season without this table gives null just as a missing row does, so
// callers need a single check on the result.
const config::ActivityGoldenCarrot* CarrotRow(const config::ActivitySeason* table, std::int32_t id) {
  const config::ActivityGoldenCarrotTable* rows = table ? table->ActivityGoldenCarrotTable() : nullptr;
  return rows ? rows->Get(id) : nullptr;
}

// Looks the season up on each call, for cells and coroutines that hold only a season id; the
// dialog's own reward list passes its cached _table to CarrotRow instead.
const config::ActivityGoldenCarrot* CarrotRowOfSeason(std::int32_t seasonId, std::int32_t id) {
  return CarrotRow(ActivityTemplateHelper::GetSeasonConfig(seasonId), id);
}

// The row's award pairs (item id, count); a trailing odd number is no pair.
std::vector<pbproto::ItemShowInfo> AwardPairs(const config::ActivityGoldenCarrot& row) {
  std::vector<pbproto::ItemShowInfo> out;
  // Testing i + 1 against the size also covers an empty list, where size() - 1 would wrap round.
  // With Award {7, 3, 9} the pass at i = 0 yields item 7 times 3, and i = 2 stops because 3 < 3 is
  // false.
  for (std::size_t i = 0; i + 1 < row.Award.size(); i += 2) {
    pbproto::ItemShowInfo reward;
    reward.ItemID = row.Award[i];
    reward.Num = row.Award[i + 1];
    out.push_back(reward);
  }
  return out;
}

// A hiding or closing screen may be gone when a wait ends: every step after one checks this.
bool StillShown(const std::weak_ptr<ui::UIDialog>& weak) {
  auto self = weak.lock();
  return self && self->state != ui::State::Close && self->state != ui::State::None;
}

// The parked place of an effect loader between effects.
constexpr float kHidePos = -999.0f;

}  // namespace detail_GoldenCarrotTrackingDialog

// ---- GoldenCarrotGridInfo ----

GoldenCarrotGridInfo::GoldenCarrotGridInfo(const std::optional<pbproto::GoldenCarrotInfo>& info, std::int32_t seasonId,
                                           GoldenCarrotGridType state)
    : State(state), Index(info ? info->Index : -1), Id(info ? info->CarrotID : -1), SeasonId(seasonId) {}

// Unlike Reset, the branch without an info also clears Index, so an entry treated that way no
// longer knows which cell it stands for.
void GoldenCarrotGridInfo::Parse(const std::optional<pbproto::GoldenCarrotInfo>& info) {
  if (info) {
    State = GoldenCarrotGridType::Open;
    Index = info->Index;
    Id = info->CarrotID;
  } else {
    State = GoldenCarrotGridType::Hide;
    Index = -1;
    Id = -1;
  }
}

// Index is kept on purpose: ForceRefreshInfos resets all entries before filling in the opened
// ones, and AutoOper later reads Index from the closed ones as the cell to open. With -1 there,
// OpenItem would refuse the cell.
void GoldenCarrotGridInfo::Reset() {
  Id = -1;
  State = GoldenCarrotGridType::Hide;
}

// ---- GoldenCarrotGrid ----

void GoldenCarrotGrid::Register(const std::string& url) {
  // Must run before the list creates its cells. Otherwise the package item is built as a plain
  // component, and the dynamic casts in Grid and RenderGoldCarrotGrid give null.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<GoldenCarrotGrid>(); });
}

void GoldenCarrotGrid::DescribeFields(ui::BindFieldList& f) {
  // The strings are the names looked up in the UI resource, so renaming a control there means
  // changing it here too. The pointers start as null, and the methods below test them before use.
  f.Transition("_itemGain", _itemGain);
  f.Control("_content", _content, "GRichTextField");
  f.Controller("_state", _state);
  f.Controller("_isGolden", _isGolden);
  f.Control("_item", _item, "UnitItem");
  f.Control("_model", _model, "GLoader3D");
  f.Control("_goldenModel", _goldenModel, "GLoader3D");
}

void GoldenCarrotGrid::PlayModel(platform::GLoader3D* loader, const std::string& action, bool loop) {
  // The action is recorded before the animation is checked, so the lists also grow when no
  // skeleton is loaded.
  if (loader == _model) modelActions.push_back(action);
  if (loader == _goldenModel) goldenActions.push_back(action);
  if (loader && loader->Animation()) loader->Animation()->state().SetAnimation(0, action, loop);
}

void GoldenCarrotGrid::PlayOpen() { PlayModel(_model, "attack", false); }

int GoldenCarrotGrid::Assign(const GoldenCarrotGridInfo& info) {
  // A cell object is assigned again on every refresh, so the golden page is cleared first; a cell
  // that showed the golden carrot on the last floor would otherwise keep it when drawn closed.
  platform::uitk::SelectPage(_isGolden, 0);
  const config::ActivityGoldenCarrot* row = detail_GoldenCarrotTrackingDialog::CarrotRowOfSeason(info.SeasonId, info.Id);
  switch (info.State) {
    case GoldenCarrotGridType::Hide:
      platform::uitk::SelectPage(_state, 0);
      PlayModel(_model, "idle", true);
      GridInfo = info;
      return 0;
    case GoldenCarrotGridType::Open:
      platform::uitk::SelectPage(_state, 1);
      // Only the first award pair fits the cell; further pairs of the row appear in the reward
      // dialog through FloorRewards.
      if (row && row->Award.size() >= 2 && _item) _item->SetInfo(row->Award[0], row->Award[1]);
      GridInfo = info;
      if (row) platform::uitk::SelectPage(_isGolden, row->IsGold);
      return 0;
    case GoldenCarrotGridType::Anim: {
      platform::uitk::SelectPage(_state, 1);
      // Without a row there is nothing to show, but the cell still counts as open: the stored
      // state becomes Open, so OpenItem refuses a second tap on it, and the wait of 0 lets the
      // caller go on.
      if (!row) {
        core::Log::Error("[Golden Carrot] no row " + std::to_string(info.Id) + " for cell " + std::to_string(info.Index));
        GridInfo = info;
        GridInfo.State = GoldenCarrotGridType::Open;
        return 0;
      }
      const bool golden = row->IsGold == 1;
      if (!golden && row->Award.size() >= 2) {
        const config::Item* award = config::ItemTable::Instance().Get(row->Award[0]);
        if (_content) {
          _content->SetText(player::UITextHelper::GetStr("GoldenCarrotTrackingGainRewardTips",
                                                         award ? award->Icon : std::string(), row->Award[1]));
        }
        if (_item) _item->SetInfo(row->Award[0], row->Award[1]);
        if (_itemGain) _itemGain->Play();
      }
      GridInfo = info;
      // Anim is a one-time request. The stored copy says Open, and callers write it back to
      // _infos, so a later render shows the award at rest instead of playing the gain again.
      GridInfo.State = GoldenCarrotGridType::Open;
      platform::uitk::SelectPage(_isGolden, row->IsGold);
      if (!golden) return 0;
      // Three cases meet here: a loader that already has its skeleton plays at once, one with a
      // model name loads first, and one with neither merely records the action through PlayModel.
      if (_goldenModel && !_goldenModel->Animation() && !_goldenModel->CustomData().empty()) {
        // The figure's model is named by the loader's data text and loaded the first time it plays.
        std::weak_ptr<platform::GObject> weak = weak_from_this();
        // Loading can finish after the cell is gone, so the callback holds a weak reference and
        // looks the loader and its animation up again.
        ui::UIHelper::LoadSpineModel(_goldenModel, _goldenModel->CustomData(), 1, [weak] {
          auto self = std::dynamic_pointer_cast<GoldenCarrotGrid>(weak.lock());
          if (self && self->_goldenModel && self->_goldenModel->Animation()) {
            self->_goldenModel->Animation()->state().SetAnimation(0, "attack", false);
          }
        }).Forget();
        // This path bypasses PlayModel, so the action is recorded by hand, at the request and not
        // when the model arrives.
        goldenActions.push_back("attack");
      } else {
        PlayModel(_goldenModel, "attack", false);
      }
      return kGoldenWaitMs;
    }
  }
  return 0;
}

void GoldenCarrotGrid::PlayVfx(float duration, platform::GLoader3D* vfx, std::function<void()> callback) {
  // With no effect to play the callback runs immediately, so a caller that continues from it is
  // not left hanging.
  if (!vfx) {
    if (callback) callback();
    return;
  }
  // The loader is not a child of the cell, so the centre goes from cell coordinates to global ones
  // and then into those of the loader's parent. A cell of 100 by 80 starts from (50, 40).
  const platform::Vector2 global = widget::GTweenerTool::LocalToGlobal(this, {Width() / 2, Height() / 2});
  const platform::Vector2 at = vfx->Parent() ? widget::GTweenerTool::GlobalToLocal(vfx->Parent(), global) : global;
  vfx->SetXY(at.x, at.y);
  ui::PlayVFXOneShot(vfx, duration);
  platform::GTween::DelayedCall(duration, [callback = std::move(callback)] {
    if (callback) callback();
  });
}

// ---- GoldenCarrotAutoBtn ----

void GoldenCarrotAutoBtn::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<GoldenCarrotAutoBtn>(); });
}

// Changes the button's look only; the dialog's _auto flag and its running task are handled
// separately in OnClickAutoBtn and AutoOper.
void GoldenCarrotAutoBtn::Reset() { platform::uitk::SelectPage(_button, 0); }

// ---- GoldenCarrotTrackingDialog ----

void GoldenCarrotTrackingDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_list", _list, "GList");
  f.Control("_autoBtn", _autoBtn, "GoldenCarrotAutoBtn");
  f.Control("_helpBtn", _helpBtn, "GButton");
  f.Control("_btnInfo", _btnInfo, "GButton");
  f.Control("_normalVfx", _normalVfx, "GLoader3D");
  f.Control("_goldenCarrotVfx", _goldenCarrotVfx, "GLoader3D");
  f.Control("_costNum", _costNum, "GTextField");
  f.Control("_content", _content, "GTextField");
  f.Controller("_color", _color);
  f.Controller("_showAuto", _showAuto);
  f.Wrap("_time", _time);
  UIDialog::DescribeFields(f);
}

void GoldenCarrotTrackingDialog::OnCreate(const Args& args) {
  UIDialog::OnCreate(args);
  _actParam = ActParam::Parse(args);
}

platform::Task<bool> GoldenCarrotTrackingDialog::WaitReady() {
  // InitComponent reads the season's tables, so their nested parts are loaded before the screen
  // reports itself ready.
  co_await detail_entries::LoadSeasonNests(_actParam.seasonID);
  co_return true;
}

void GoldenCarrotTrackingDialog::InitComponent() {
  UIDialog::InitComponent();
  // The base call has to come first, since _widget must be bound by now. This second binding looks
  // the names up with _widget as the root.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  _autoCts.emplace();
  _table = ActivityTemplateHelper::GetSeasonConfig(SeasonId());
  if (_list) {
    _list->SetItemRenderer([this](int index, platform::GObject* grid) { RenderGoldCarrotGrid(index, grid); });
    _list->OnClickItem().Add([this](platform::EventContext& ctx) {
      // The pointer form of any_cast gives null for an event that carries no int, where the
      // reference form would throw.
      if (const int* index = std::any_cast<int>(&ctx.data)) ClickOnItem(*index);
    });
  }
  _auto = false;
  // Fills up to nine entries, cells 0 to 8, each at the position equal to its Index. Starting from
  // the current size means a second call adds nothing.
  for (auto i = static_cast<std::int32_t>(_infos.size()); i <= 8; ++i) {
    GoldenCarrotGridInfo closed(i);
    closed.SeasonId = SeasonId();
    _infos.push_back(closed);
  }
  if (_helpBtn) _helpBtn->OnClick().Add([this](platform::EventContext&) { OnClickHelpBtn(); });
  // The listener's id is kept so that OnClose can remove exactly this handler, which captures the
  // raw dialog pointer.
  if (_autoBtn) _autoBtnListener = _autoBtn->OnClick().Add([this](platform::EventContext&) { OnClickAutoBtn(); });
  if (_btnInfo) _btnInfo->OnClick().Add([this](platform::EventContext&) { OnClickInfoBtn(); });
  const config::ActivityParameterTable* params = _table ? _table->ActivityParameterTable() : nullptr;
  // Without parameters the opening time becomes 0, not the field's default, and an opening then
  // waits for the server's answer alone.
  _openVfxDur = params ? params->Boards().GoldenCarrotTrackingOpenDuration : 0.0f;
}

void GoldenCarrotTrackingDialog::OnOpen() {
  UIDialog::OnOpen();
  // Each open starts with a fresh source, because a cancelled one stays cancelled and OpenItem
  // refuses its token.
  _cts.emplace();
}

void GoldenCarrotTrackingDialog::ReOpen(const Args& args) {
  UIDialog::ReOpen(args);
  // An opening still running keeps its source, so that a later hide or close still ends it;
  // replacing the source would orphan it and leave the board locked.
  if (!_cts || _cts->IsCancellationRequested()) _cts.emplace();
}

void GoldenCarrotTrackingDialog::OnShow() {
  UIDialog::OnShow();
  // Hiding cancelled the openings' source; shown again without a reopen, the board would refuse
  // every tap.
  if (!_cts || _cts->IsCancellationRequested()) _cts.emplace();
  // The next floor is normally requested when the reward dialog is dismissed. If the golden carrot
  // is already open when the screen appears, that callback may never have run, so the request is
  // made here.
  if (GoldenCarrotTrackingHelper::IsGoldenCarrotOpen(SeasonId())) GoldenCarrotTrackingHelper::SendNextFloor(SeasonId());
  ForceRefresh();
}

void GoldenCarrotTrackingDialog::OnUpdate() {
  UIDialog::OnUpdate();
  if (_time) _time->Update();
  core::GameAgent* agent = core::GameAgent::Default();
  // The cost text shows the owned amount, so it follows changes to the item data even when the
  // floor itself stays the same.
  if (agent && agent->Get<item::ItemData>().IsDirty()) RefreshText();
  GoldenCarrotTrackingData* data = GoldenCarrotTrackingHelper::Data();
  if (!data) return;
  if (data->IsDirty(GoldenCarrotFlag::Force)) ForceRefresh();
  // Passes true because this flag can be raised while an opening is still playing; the dialog then
  // waits until _mutex is free.
  if (data->IsDirty(GoldenCarrotFlag::ExtraGain)) FindGoldenCarrotOper(true);
}

void GoldenCarrotTrackingDialog::OnHide() {
  UIDialog::OnHide();
  if (_autoBtn) _autoBtn->Reset();
  // Ends the waits of a running opening as well as a reward dialog still waiting for it. OpenItem
  // then takes its cancellation path and releases _mutex.
  if (_cts) _cts->Cancel();
  if (_autoCts) _autoCts->Cancel();
}

void GoldenCarrotTrackingDialog::OnClose() {
  UIDialog::OnClose();
  if (_autoBtn && _autoBtnListener) _autoBtn->OnClick().Remove(_autoBtnListener);
  _autoBtnListener = 0;
  if (_cts) _cts->Cancel();
  if (_autoCts) _autoCts->Cancel();
  // Emptying the optionals, beyond cancelling them, is what ClickOnItem, AutoOper and
  // FindGoldenCarrotOper test to see that there is no source left to take a token from.
  _cts.reset();
  _autoCts.reset();
}

void GoldenCarrotTrackingDialog::ForceRefresh() {
  ForceRefreshInfos();
  RefreshText();
  RefreshBtn();
  RefreshTime();
}

void GoldenCarrotTrackingDialog::ForceRefreshInfos() {
  // Everything is closed first because the loop below touches only the cells the helper reports; a
  // cell left over from the previous floor would otherwise stay open.
  for (GoldenCarrotGridInfo& info : _infos) info.Reset();
  for (const pbproto::GoldenCarrotInfo& info : GoldenCarrotTrackingHelper::GetGoldCarrotInfos()) {
    // The index comes from the server and is used as a position, so it is checked first: with nine
    // entries 8 is accepted, while 9 or -1 is logged and skipped without stopping the others.
    if (info.Index < 0 || static_cast<std::size_t>(info.Index) >= _infos.size()) {
      core::Log::Error("[Golden Carrot] pushed cell " + std::to_string(info.Index) + " is outside the floor");
      continue;
    }
    _infos[static_cast<std::size_t>(info.Index)].Parse(info);
  }
  // Setting the count makes the list call the item renderer for its cells, which is how the new
  // _infos reach the screen.
  if (_list) _list->SetNumItems(static_cast<int>(_infos.size()));
}

void GoldenCarrotTrackingDialog::RenderGoldCarrotGrid(int index, platform::GObject* grid) {
  auto* cell = dynamic_cast<GoldenCarrotGrid*>(grid);
  if (!cell || index < 0 || static_cast<std::size_t>(index) >= _infos.size()) return;
  cell->Assign(_infos[static_cast<std::size_t>(index)]);
}

void GoldenCarrotTrackingDialog::RefreshText() {
  const GoldenCarrotTrackingData* data = GoldenCarrotTrackingHelper::Data();
  const config::ActivityGoldenCarrotFloorTable* floors = _table ? _table->ActivityGoldenCarrotFloorTable() : nullptr;
  const config::ActivityGoldenCarrotFloor* floor = floors && data ? floors->Get(data->curFloor) : nullptr;
  // Cost holds an item id followed by the amount needed. Owning 4 of 5 selects colour page 1, and
  // owning exactly 5 selects page 0.
  if (floor && floor->Cost.size() >= 2) {
    core::GameAgent* agent = core::GameAgent::Default();
    const std::int64_t owned = agent ? item::ItemHelper::GetItemNumByID(*agent, floor->Cost[0]) : 0;
    if (_costNum) _costNum->SetText(player::UITextHelper::GetStr("GoldenCarrotTrackingCostText", owned, floor->Cost[1]));
    platform::uitk::SelectPage(_color, owned < floor->Cost[1] ? 1 : 0);
  }
  if (_content && data) _content->SetText(player::UITextHelper::GetStr("GoldenCarrotTrackingFloorText", data->curFloor));
}

void GoldenCarrotTrackingDialog::RefreshBtn() {
  const GoldenCarrotTrackingData* data = GoldenCarrotTrackingHelper::Data();
  const config::ActivityParameterTable* params = _table ? _table->ActivityParameterTable() : nullptr;
  const std::int32_t unlock = params ? params->Boards().GoldenCarrotTrackingUnlockAuto : 0;
  // The threshold is inclusive: with an unlock value of 2, passRound 1 hides the auto button and
  // passRound 2 shows it. Without parameters the threshold is 0.
  platform::uitk::SelectPage(_showAuto, data && data->passRound >= unlock ? 1 : 0);
}

void GoldenCarrotTrackingDialog::RefreshTime() {
  if (!_time || !_table) return;
  _time->SetBaseFormat("");
  _time->SetEndTime(ActivityTemplateHelper::GetEndTimeByActivityID(_table->ActivityID), {});
}

GoldenCarrotGrid* GoldenCarrotTrackingDialog::Grid(std::int32_t cell) const {
  // Cell numbers are used directly as child positions, so the list's children must stay in cell
  // order.
  if (!_list || cell < 0 || cell >= _list->NumChildren()) return nullptr;
  return dynamic_cast<GoldenCarrotGrid*>(_list->GetChildAt(cell));
}

void GoldenCarrotTrackingDialog::ClickOnItem(int cell) {
  if (!_cts) return;
  OpenItem(cell, _cts->Token()).Forget();
}

void GoldenCarrotTrackingDialog::OnClickHelpBtn() { ui::UIHelper::ShowHelp(*this); }

void GoldenCarrotTrackingDialog::OnClickInfoBtn() { GoldenCarrotTrackingViewHelper::OpenRewardPreviewDialog(_actParam).Forget(); }

platform::Task<> GoldenCarrotTrackingDialog::PreloadRewardDialog() {
  co_await GoldenCarrotTrackingViewHelper::OpenRewardPreviewDialog(_actParam);
}

platform::Task<int> GoldenCarrotTrackingDialog::OpenItem(std::int32_t cell, platform::CancellationToken token) {
  // All refusals come before _mutex is taken and before anything is sent, so returning -1 here
  // needs no cleanup. A tap during a running opening ends at this line.
  if (token.IsCancellationRequested() || _mutex) co_return -1;
  if (cell < 0 || static_cast<std::size_t>(cell) >= _infos.size()) co_return -1;
  if (_infos[static_cast<std::size_t>(cell)].State != GoldenCarrotGridType::Hide) co_return -1;
  if (!GoldenCarrotTrackingHelper::CheckCostEnough(SeasonId())) co_return -1;
  GoldenCarrotTrackingData* data = GoldenCarrotTrackingHelper::Data();
  GoldenCarrotGrid* grid = Grid(cell);
  if (!grid || !data) {
    core::Log::Error("[Golden Carrot] grid " + std::to_string(cell) + " is null");
    co_return -1;
  }
  core::Log::Info("[Golden Carrot] Open " + std::to_string(cell));
  _mutex = true;
  // The screen object outlives a close until this opening has ended; its controls may not.
  std::shared_ptr<ui::UIDialog> keep = shared_from_this();
  std::weak_ptr<ui::UIDialog> weak = keep;
  const std::int32_t seasonId = SeasonId();
  grid->PlayOpen();
  // The source is registered before the request goes out, so the answer has something to complete
  // however early it arrives. The local copy stays usable after the map entry is erased.
  auto [entry, added] = data->DigResponseCompletionSources.try_emplace(cell);
  platform::CompletionSource<pbproto::GoldenCarrotInfo> source = entry->second;
  GoldenCarrotTrackingHelper::SendOpenReq(seasonId, cell);
  int answer = -1;
  try {
    auto answered = [source] { return source.Status() != platform::TaskStatus::Pending; };
    // Both waits must end, so the later one decides: with an opening time of 0.8 s, an answer
    // after 0.3 s is shown at 0.8 s and one after 1.5 s at 1.5 s.
    co_await platform::WhenAll(platform::Delay(_openVfxDur, token), platform::WaitUntil(answered, token));
    // The source is no longer pending here, so this either yields the pushed info or rethrows its
    // failure into the handlers below.
    const pbproto::GoldenCarrotInfo pushed = co_await source.GetTask();
    const config::ActivityGoldenCarrot* row = detail_GoldenCarrotTrackingDialog::CarrotRowOfSeason(seasonId, pushed.CarrotID);
    const bool golden = row && row->IsGold == 1;
    platform::GLoader3D* vfx = golden ? _goldenCarrotVfx : _normalVfx;
    const float vfxDur = golden ? _goldenCarrotVfxDur : _normalVfxDur;
    // The cell is looked up again instead of reusing grid, since the list may have changed during
    // the waits.
    if (GoldenCarrotGrid* at = Grid(cell)) {
      ++(golden ? _goldenCarrotVfxPlays : _normalVfxPlays);
      at->PlayVfx(vfxDur, vfx, {});
    }
    co_await platform::Delay(vfxDur, token);
    if (vfx) vfx->SetXY(detail_GoldenCarrotTrackingDialog::kHidePos, detail_GoldenCarrotTrackingDialog::kHidePos);
    int waitMs = 0;
    // The cell to show comes from the answer, not from the tap, and so needs its own range check.
    if (pushed.Index >= 0 && static_cast<std::size_t>(pushed.Index) < _infos.size()) {
      GoldenCarrotGridInfo shown(pushed, seasonId, GoldenCarrotGridType::Anim);
      GoldenCarrotGrid* target = Grid(pushed.Index);
      if (target) waitMs = target->Assign(shown);
      // The cell's own copy is stored because Assign has turned its state to Open. With no cell
      // present the entry keeps Anim, so a later render runs the gain branch.
      _infos[static_cast<std::size_t>(pushed.Index)] = target ? target->GridInfo : shown;
    } else {
      core::Log::Error("[Golden Carrot] pushed cell " + std::to_string(pushed.Index) + " is outside the floor");
    }
    // Assign answers in milliseconds and Delay takes seconds: 1000 becomes 1.0.
    if (waitMs > 0) co_await platform::Delay(waitMs / 1000.0, token);
    answer = golden ? 1 : 0;
    if (golden) {
      if (const GoldenCarrotTrackingData* node = GoldenCarrotTrackingHelper::Data()) {
        for (const auto& [index, info] : node->RestInfos) ShowOpened(info);
      }
    }
  } catch (const platform::OperationCanceledError&) {
    core::Log::Info("[Golden Carrot] OpenItem for index " + std::to_string(cell) + " was cancelled.");
    // Completes the source for anyone else holding it; the Try form does nothing if an answer has
    // already arrived.
    source.TrySetCanceled();
    answer = -1;
  } catch (const std::exception& e) {
    // A faulted wait must not leave the board locked.
    core::Log::Error("[Golden Carrot] OpenItem for index " + std::to_string(cell) + " failed: " + e.what());
    answer = -1;
  }
  // Reached after success and after both handlers. The entry has to go, since try_emplace would
  // hand a later opening of this cell the old, finished source. The data is fetched anew because
  // the waits may have outlived the earlier pointer.
  if (GoldenCarrotTrackingData* left = GoldenCarrotTrackingHelper::Data()) left->DigResponseCompletionSources.erase(cell);
  _mutex = false;
  if (answer == 1) {
    const GoldenCarrotTrackingData* node = GoldenCarrotTrackingHelper::Data();
    // Floor 9 opens no dialog from here; for that floor it comes through the ExtraGain flag in
    // OnUpdate. _mutex is already released, so the dialog never appears over a locked board.
    if (node && node->curFloor != 9 && detail_GoldenCarrotTrackingDialog::StillShown(weak)) FindGoldenCarrotOper(false);
  }
  co_return answer;
}

// Used for the cells the golden carrot opens along with itself. The wait Assign answers is
// ignored, so they all appear together.
void GoldenCarrotTrackingDialog::ShowOpened(const pbproto::GoldenCarrotInfo& info) {
  if (info.Index < 0 || static_cast<std::size_t>(info.Index) >= _infos.size()) {
    core::Log::Error("[Golden Carrot] pushed cell " + std::to_string(info.Index) + " is outside the floor");
    return;
  }
  GoldenCarrotGridInfo shown(info, SeasonId(), GoldenCarrotGridType::Anim);
  GoldenCarrotGrid* grid = Grid(info.Index);
  if (grid) grid->Assign(shown);
  _infos[static_cast<std::size_t>(info.Index)] = grid ? grid->GridInfo : shown;
}

std::vector<std::pair<pbproto::ItemShowInfo, std::int32_t>> GoldenCarrotTrackingDialog::FloorRewards() const {
  std::vector<std::pair<pbproto::ItemShowInfo, std::int32_t>> rewards;
  const GoldenCarrotTrackingData* data = GoldenCarrotTrackingHelper::Data();
  if (!data) return rewards;
  // The second number tells the reward dialog the kind of award: 2 for the extra one, 1 for the
  // golden carrot's and 0 for the other cells'. They are listed in that order.
  if (data->ExtraGainInfo) rewards.emplace_back(*data->ExtraGainInfo, 2);
  // The floor's rows are 9 (floor - 1) + 1 to 9 (floor - 1) + 9: a floor whose rows lie outside
  // the ids is refused and shows none.
  const std::optional<std::int32_t> before = core::ServerNumber::To<std::int32_t>(
      (std::int64_t{data->curFloor} - 1) * 9, "golden carrot floor row", std::numeric_limits<std::int32_t>::min(),
      std::numeric_limits<std::int32_t>::max() - 9);
  // Floor 3 gives before = 18 and reads rows 19 to 27. The upper limit of max - 9 passed above
  // keeps before + 9 from overflowing.
  for (std::int32_t i = 1; before && i <= 9; ++i) {
    const config::ActivityGoldenCarrot* row = detail_GoldenCarrotTrackingDialog::CarrotRow(_table, *before + i);
    // The floor's ordinary rows are skipped here; what the other cells held is taken from
    // RestInfos below.
    if (!row || row->IsGold != 1) continue;
    for (const pbproto::ItemShowInfo& reward : detail_GoldenCarrotTrackingDialog::AwardPairs(*row))
      rewards.emplace_back(reward, 1);
  }
  for (const auto& [index, info] : data->RestInfos) {
    const config::ActivityGoldenCarrot* row = detail_GoldenCarrotTrackingDialog::CarrotRow(_table, info.CarrotID);
    if (!row) {
      core::Log::Error("[Golden Carrot] no row " + std::to_string(info.CarrotID) + " for cell " + std::to_string(index));
      continue;
    }
    for (const pbproto::ItemShowInfo& reward : detail_GoldenCarrotTrackingDialog::AwardPairs(*row))
      rewards.emplace_back(reward, 0);
  }
  return rewards;
}

void GoldenCarrotTrackingDialog::FindGoldenCarrotOper(bool wait) {
  // The list is built before any waiting, so it describes the floor as it is now, even if the
  // dialog opens later.
  std::vector<std::pair<pbproto::ItemShowInfo, std::int32_t>> rewards = FloorRewards();
  if (wait) {
    if (_cts) DelayToOpenGetRewardDialog(std::move(rewards), _cts->Token()).Forget();
    return;
  }
  const std::int32_t seasonId = SeasonId();
  // The callback captures the season id by value and not the dialog, since the reward box may be
  // dismissed after this screen has closed.
  GoldenCarrotTrackingViewHelper::OpenGetRewardDialog(std::move(rewards), [seasonId] {
    GoldenCarrotTrackingHelper::SendNextFloor(seasonId);
  }).Forget();
}

platform::Task<> GoldenCarrotTrackingDialog::DelayToOpenGetRewardDialog(
    std::vector<std::pair<pbproto::ItemShowInfo, std::int32_t>> rewards, platform::CancellationToken token) {
  std::weak_ptr<ui::UIDialog> weak = weak_from_this();
  const std::int32_t seasonId = SeasonId();
  // A named condition: GCC 12 destroys a lambda temporary made inside a co_await expression twice,
  // which released the captured weak reference twice and freed this screen under the stack.
  const auto openingEnded = [weak] {
    auto self = std::dynamic_pointer_cast<GoldenCarrotTrackingDialog>(weak.lock());
    return !self || !self->_mutex;
  };
  try {
    co_await platform::WaitUntil(openingEnded, token);
  } catch (const platform::OperationCanceledError&) {
    core::Log::Info("[Golden Carrot] Waiting for ExtraGain was cancelled.");
    co_return;
  }
  // The wait also ends when the screen object is gone, and a screen can be closing without being
  // destroyed, so its state is checked before anything opens.
  if (!detail_GoldenCarrotTrackingDialog::StillShown(weak)) co_return;
  co_await GoldenCarrotTrackingViewHelper::OpenGetRewardDialog(
      std::move(rewards), [seasonId] { GoldenCarrotTrackingHelper::SendNextFloor(seasonId); });
}

void GoldenCarrotTrackingDialog::OnClickAutoBtn() {
  _auto = !_auto;
  if (!_auto) {
    // Switching off does not break into the opening in progress, which runs on the token of _cts;
    // AutoOper notices the cancelled token before its next cell.
    if (_autoCts) _autoCts->Cancel();
    _autoCts.reset();
    return;
  }
  if (_autoCts) _autoCts->Cancel();
  _autoCts.emplace();
  AutoOper(_autoCts->Token()).Forget();
}

platform::Task<> GoldenCarrotTrackingDialog::AutoOper(platform::CancellationToken token) {
  // Holding a strong reference keeps the members used after each co_await alive, even if the
  // screen is closed in the meantime.
  std::shared_ptr<ui::UIDialog> keep = shared_from_this();
  std::vector<std::int32_t> cells;
  for (const GoldenCarrotGridInfo& info : _infos) {
    // Id is -1 exactly for the entries without an award row, so cells already open at the start
    // are left out.
    if (info.Id == -1) cells.push_back(info.Index);
  }
  // Sorting gives the shuffle a starting order that does not depend on how _infos is arranged.
  std::ranges::sort(cells);
  std::mt19937 random;
  core::IListUtils::Shuffle(cells, random);
  for (std::int32_t cell : cells) {
    if (token.IsCancellationRequested()) {
      core::Log::Info("[Golden Carrot] Auto-operation was cancelled by Auto token.");
      break;
    }
    // OnClose may have emptied _cts while the previous opening was awaited, so it is tested on
    // every pass before its token is taken.
    if (!_cts) break;
    const int result = co_await OpenItem(cell, _cts->Token());
    // -1 also covers a cost that can no longer be paid and a cell the player is opening by hand,
    // so the run ends instead of trying the remaining cells. Only 0 goes on to the next one.
    if (result == -1) {
      core::Log::Info("[Golden Carrot] Stopping auto-operation due to an issue or cancellation.");
      break;
    }
    if (result == 1) {
      core::Log::Info("[Golden Carrot] Find Golden Carrot in " + std::to_string(cell));
      break;
    }
  }
  // The button is touched only while the screen is shown, because keep preserves the dialog object
  // but not its controls.
  if (detail_GoldenCarrotTrackingDialog::StillShown(keep) && _autoBtn) _autoBtn->Reset();
  _auto = false;
}

// ---- GoldenCarrotTrackingViewHelper ----

platform::Task<std::shared_ptr<ui::UIDialog>> GoldenCarrotTrackingViewHelper::OpenGetRewardDialog(
    std::vector<std::pair<pbproto::ItemShowInfo, std::int32_t>> rewards, std::function<void()> onCloseClick) {
  ui::UIDialogManager& manager = ui::UIDialogManager::Instance();
  if (manager.GetDialog("GetRewardDialog")) {
    ui::UIHelper::CloseDialog("GetRewardDialog", false);
    // The manager is updated between the close and the new Open, so the old box is dealt with
    // before another of the same name is requested.
    manager.Update();
  }
  ui::UIConfig row = ui::UIHelper::GetConfig("GetRewardDialog");
  if (row.DialogName.empty()) {
    core::Log::Error("[Golden Carrot] no reward dialog row: " + std::to_string(rewards.size()) + " rewards not shown");
    co_return nullptr;
  }
  std::shared_ptr<ui::UIDialog> dialog =
      co_await manager.Open(std::move(row), ui::UIDialog::Args{config::ClientParameterTable::GetRewardDialogAllowMultiple});
  // The rewards and the callback are handed over only after Open has finished and the box has the
  // expected type. A null dialog is returned as it is, without a log line.
  if (auto* box = dynamic_cast<home::GetRewardDialog*>(dialog.get())) {
    box->AssignByGoldenCarrot(rewards, std::move(onCloseClick));
  } else if (dialog) {
    core::Log::Error("[Golden Carrot] GetRewardDialog is no reward dialog");
  }
  co_return dialog;
}

platform::Task<std::shared_ptr<ui::UIDialog>> GoldenCarrotTrackingViewHelper::OpenRewardPreviewDialog(ActParam actParam) {
  co_return co_await ui::UIHelper::OpenDialog<GoldenCarrotTrackingRewardPreviewDialog>("GoldenCarrotTrackingRewardPreviewDialog",
                                                                                       std::any(actParam));
}

}  // namespace activity
