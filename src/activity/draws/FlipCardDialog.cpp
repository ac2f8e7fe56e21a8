/*
 * Draws the 6 x 6 card board from the state FlipCardHelper and FlipCardData hold, and plays the
 * timed steps that follow a flip. Taps send requests and leave the board as it is; the answer
 * comes back as dirty flags that OnUpdate turns into a full Assign or a StartFlipSequence. A
 * sequence runs through delayed calls kept in _tweens, from the card effects to ShowRewards,
 * CheckLines and a closing Assign, with isDrawing refusing new flips meanwhile. The list renderers
 * read the dialog's reward vectors and the helper, so the data must be set before a list's item
 * count is.
 */
#include "activity/draws/FlipCardDialog.h"

#include <algorithm>

#include "activity/ActivityTemplateHelper.h"
#include "activity/draws/DreamTreeParts.h"
#include "activity/draws/FlipCardChooseDialog.h"
#include "activity/draws/FlipCardData.h"
#include "activity/draws/FlipCardProbabilityDialog.h"
#include "activity/events/EventCellParts.h"
#include "config/ActivityPainterBoxTable.h"
#include "config/ActivityPainterTable.h"
#include "config/ActivitySeason.h"
#include "config/ItemTable.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "item/ItemData.h"
#include "item/ItemHelper.h"
#include "item/SystemJumpHelper.h"
#include "item/UnitItem.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GMovieClip.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/UIObjectFactory.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/TimeFields.h"
#include "widget/UnitConsumeAsset.h"

namespace activity {

namespace detail_FlipCardDialog {

// Gives 0 when there is no agent, so a flip with a positive cost then counts as short.
std::int64_t Held(std::int32_t itemId) {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? item::ItemHelper::GetMoneyNum(*agent, itemId) : 0;
}

// The effect a 3D loader carries in its custom data (else its address), shown from the start.
void Replay(platform::GLoader3D* loader) {
  if (!loader) return;
  // Hiding first gives a loader that is still visible from an earlier run a fresh change from
  // hidden to shown.
  loader->SetVisible(false);
  loader->SetVisible(true);
  ui::UIHelper::StartLoadVFX(loader, loader->CustomData().empty() ? loader->Url() : loader->CustomData());
}

// The parameters are taken by value because the coroutine outlives the tap that started it; the
// dialog gets its data only once it has opened.
platform::Task<> OpenChoose(std::int32_t seasonId, std::int32_t level) {
  auto dialog = co_await ui::UIHelper::OpenDialog<FlipCardChooseDialog>("FlipCardChooseDialog");
  if (dialog) dialog->Assign(seasonId, level);
}

// The pointer is held across the wait for the dialog, so the table must stay loaded until Assign
// has run.
platform::Task<> OpenProbability(const config::ActivityPainterBoxTable* table) {
  auto dialog = co_await ui::UIHelper::OpenDialog<FlipCardProbabilityDialog>("FlipCardProbabilityDialog");
  if (dialog) dialog->Assign(table);
}

}  // namespace detail_FlipCardDialog

namespace d_flip = detail_FlipCardDialog;

// ---- FlipCardItem ----

void FlipCardItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<FlipCardItem>(); });
}

// The delayed call captures a bare `this`, so it must not fire after the card is gone.
FlipCardItem::~FlipCardItem() {
  if (fade_) fade_->Kill();
}

void FlipCardItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void FlipCardItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Control("_loader", _loader, "GLoader3D");
  f.Control("_tween", _tween, "GMovieClip");
}

// Dropping a running effect first keeps its timer from acting on a card that has since been
// redrawn; the page then follows the flip state alone.
void FlipCardItem::Assign(bool isFlip) {
  CloseEffect();
  platform::uitk::SelectPage(_state, isFlip ? 1 : 0);
}

void FlipCardItem::PlayEffectAndFade() {
  if (_tween) _tween->SetVisible(true);
  d_flip::Replay(_loader);
  // The page count is checked because index 1 exists only on a controller with two pages or more.
  if (_state && _state->PageCount() > 1) _state->SetSelectedIndex(1);
  // A second effect restarts the wait. Played again at 0.6 s, the card would otherwise lose its
  // effect at 1.0 s, from the first timer, instead of at 1.6 s.
  if (fade_) fade_->Kill();
  fade_ = platform::GTween::DelayedCall(kFadeTime, [this] {
    // Dropped before CloseEffect, which would otherwise kill the very call that is running.
    fade_.reset();
    CloseEffect();
  });
}

// Can be called at any time, also with nothing playing. It leaves _state alone, so a turned card
// stays turned when its effect ends.
void FlipCardItem::CloseEffect() {
  if (fade_) {
    fade_->Kill();
    fade_.reset();
  }
  if (_loader) _loader->SetVisible(false);
  if (_tween) _tween->SetVisible(false);
}

// ---- FlipCardRewardItem ----

void FlipCardRewardItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<FlipCardRewardItem>(); });
}

void FlipCardRewardItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  GComponent::OnClick().Add([this](platform::EventContext&) { OnTap(); });
}

void FlipCardRewardItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Control("_item", _item, "UnitItem");
}

void FlipCardRewardItem::Assign(const item::ItemWrapInfo& info, bool isRow, std::int32_t n, std::int32_t seasonId) {
  _isRow = isRow;
  // The line number counts from 1 here, as the claim check and the claim request expect, while `n`
  // counts from 0.
  _index = n + 1;
  _seasonId = seasonId;
  _itemId = info.ID();
  if (_item) _item->SetInfo(info);
  _isClaimed = FlipCardHelper::IsRowOrColumnRewardClaimed(seasonId, isRow, _index);
  // The last three arguments are first position, step and count. Row index 1 checks 7, 8, ..., 12
  // (start 7, step 1); column index 2 checks 3, 9, ..., 33 (start 3, step 6).
  _isOpenAll = isRow ? FlipCardHelper::IsRowOrColumnFlip(seasonId, 6 * n + 1, 1, 6)
                     : FlipCardHelper::IsRowOrColumnFlip(seasonId, n + 1, 6, 6);
  // Claimed is tested first, since a claimed line can be complete as well and must not look
  // claimable again.
  platform::uitk::SelectPage(_state, _isClaimed ? 2 : (_isOpenAll ? 1 : 0));
}

// Decides by the flags of the last Assign. Sending the claim changes nothing here; the page moves
// on when the ClaimReward flag makes the dialog redraw its lines.
void FlipCardRewardItem::OnTap() {
  if (!_isClaimed && _isOpenAll) {
    FlipCardHelper::SendRowColumnClaimRequest(_seasonId, _isRow, _index);
    return;
  }
  if (core::GameAgent* agent = core::GameAgent::Default()) {
    item::ItemHelper::ShowItemTip(*agent, _itemId, d_flip::Held(_itemId)).Forget();
  }
}

// ---- FlipCardDialog ----

void FlipCardDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_btnHelp", _btnHelp, "GButton");
  f.Control("_btnOnce", _btnOnce, "GButton");
  f.Control("_btnTen", _btnTen, "GButton");
  f.Control("_award", _award, "GButton");
  f.Control("_btnAward", _btnAward, "GButton");
  f.Control("_btnChoose", _btnChoose, "GButton");
  f.Control("_finalRewardItem", _finalRewardItem, "UnitItem");
  f.Wrap("_timeLabel", _timeLabel);
  f.Controller("_state", _state);
  f.Control("_bg", _bg, "GLoader");
  f.Wrap("_onceCost", _onceCost);
  f.Wrap("_tenCost", _tenCost);
  f.Control("_rowList", _rowList, "GList");
  f.Control("_columnList", _columnList, "GList");
  f.Control("_gird", _gird, "GList");
  f.Control("_vfx", _vfx, "GLoader3D");
  f.Control("_horizontal", _horizontal, "GComponent");
  f.Control("_vertical", _vertical, "GComponent");
  UIDialog::DescribeFields(f);
}

platform::Task<bool> FlipCardDialog::WaitReady() {
  // The season's nested tables are loaded once, when the level table is not there yet.
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(_seasonId);
  if (!(season && season->ActivityPainterTable() && season->ActivityPainterTable()->IsLoaded())) {
    platform::Task<> tables = detail_EventCellParts::LoadSeasonTables(_seasonId);
    co_await std::move(tables);
  }
  // The base wait comes after the tables, so the dialog is not reported ready before their loading
  // has been awaited.
  platform::Task<bool> base = UIDialog::WaitReady();
  co_return co_await std::move(base);
}

void FlipCardDialog::OnCreate(const Args& args) {
  UIDialog::OnCreate(args);
  // Without an argument _seasonId stays 0, and OnOpen later returns before it draws anything.
  if (!args.has_value()) {
    core::Log::Info("Creating flip card dialog arg is null");
    return;
  }
  _actParam = ActParam::Parse(args);
  _seasonId = _actParam.seasonID;
}

void FlipCardDialog::InitComponent() {
  auto tap = [this](platform::GButton* b, std::function<void()> action) {
    // The action is moved into the handler because `tap` and its parameters are gone by the time
    // of a click; a button missing from the layout is skipped.
    if (b) b->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
  };
  tap(_btnHelp, [this] { ui::UIHelper::ShowHelp(*this); });
  tap(_btnOnce, [this] { Flip(1); });
  tap(_btnTen, [this] { Flip(10); });
  tap(_award, [this] { ui::UIHelper::OpenDialog<ui::UIDialog>("QuestTemplate", std::any(_actParam)).Forget(); });
  tap(_btnAward, [this] { OpenProbability(); });
  tap(_btnChoose, [this] { OpenChoose(); });
  if (_finalRewardItem) _finalRewardItem->OnClick().Add([this](platform::EventContext&) { OpenChoose(); });
  auto lineRenderer = [this](bool isRow) {
    // `isRow` is captured by value, as the renderer outlives this method. The reward vector is
    // picked on each call, so a cell shows what the last Assign loaded.
    return [this, isRow](int i, platform::GObject* cell) {
      const std::vector<item::ItemWrapInfo>& rewards = isRow ? _rowRewards : _columnRewards;
      auto* item = dynamic_cast<FlipCardRewardItem*>(cell);
      // The bounds check keeps a cell index beyond the current rewards from reading past the
      // vector.
      if (item && i >= 0 && static_cast<std::size_t>(i) < rewards.size())
        item->Assign(rewards[static_cast<std::size_t>(i)], isRow, i, _seasonId);
    };
  };
  if (_rowList) _rowList->SetItemRenderer(lineRenderer(true));
  if (_columnList) _columnList->SetItemRenderer(lineRenderer(false));
  if (_gird) {
    _gird->SetItemRenderer([this](int i, platform::GObject* cell) {
      // Cells count from 0 and board positions from 1: cell 13 shows position 14.
      if (auto* card = dynamic_cast<FlipCardItem*>(cell)) card->Assign(FlipCardHelper::IsFlip(_seasonId, i + 1));
    });
  }
  if (_timeLabel) _timeLabel->SetBaseFormat("");
}

void FlipCardDialog::OnOpen() {
  UIDialog::OnOpen();
  // Steps left from an earlier showing must not run into the board about to be drawn.
  _tweens.KillAll();
  if (!HasOpenArgument()) return;
  if (_timeLabel) {
    const std::int32_t seasonId = _actParam.seasonID;
    // The callbacks capture the season id and not the dialog, because the delayed part may run
    // when the dialog no longer exists.
    _timeLabel->SetEndTime(ActivityTemplateHelper::GetEndTime(_seasonId), [seasonId] {
      // The board and the season's other pages close 200 ms after the end; the entry buttons
      // then refresh from the changed node.
      platform::GTween::DelayedCall(0.2, [seasonId] {
        ActivityTemplateHelper::CloseAllDialog(seasonId);
        if (FlipCardData* data = FlipCardHelper::Data()) data->SetDirty();
      });
    });
  }
  Assign();
}

void FlipCardDialog::OnHide() {
  _tweens.KillAll();
  UIDialog::OnHide();
}

void FlipCardDialog::OnClose() {
  _tweens.KillAll();
  if (_gird) {
    // The cards' fade timers are their own and not in _tweens, so KillAll does not reach them and
    // each card is stopped here.
    for (int i = 0; i < _gird->NumItems(); ++i) {
      if (FlipCardItem* card = Card(i)) card->CloseEffect();
    }
  }
  UIDialog::OnClose();
}

void FlipCardDialog::OnUpdate() {
  UIDialog::OnUpdate();
  if (_timeLabel) _timeLabel->Update();
  FlipCardData* data = FlipCardHelper::Data();
  if (data) {
    // Both refreshes come before the flip check. Assign clears isDrawing and hides the effects, so
    // run after StartFlipSequence in the same frame it would undo the sequence just begun.
    if (data->IsDirty(FlipCardDataFlag::ChooseFinalReward)) Assign();
    if (data->IsDirty(FlipCardDataFlag::ClaimReward)) Assign();
    if (data->IsDirty(FlipCardDataFlag::FlipCard)) StartFlipSequence(data->IsDirty(FlipCardDataFlag::GetFinalReward));
  }
  core::GameAgent* agent = core::GameAgent::Default();
  // The held amount can change without any flip, so the costs follow the item data separately.
  if (agent && agent->Get<item::ItemData>().IsDirty()) RefreshCost();
}

void FlipCardDialog::Assign() {
  for (platform::GComponent* markers : {_horizontal, _vertical}) {
    if (!markers) continue;
    for (int i = 0; i < markers->NumChildren(); ++i) {
      platform::GComponent* marker = markers->GetChildAt(i) ? markers->GetChildAt(i)->AsCom() : nullptr;
      if (auto* vfx = marker ? dynamic_cast<platform::GLoader3D*>(marker->GetChild("vfx")) : nullptr) vfx->SetVisible(false);
    }
  }
  if (_vfx) _vfx->SetVisible(false);
  isDrawing = false;
  // The level is read before the rewards, the background and the cost, which all depend on it.
  _level = FlipCardHelper::GetCurrentLevel(_seasonId);
  _rowRewards = FlipCardHelper::GetRowRewardList(_seasonId, _level);
  _columnRewards = FlipCardHelper::GetColumnRewardList(_seasonId, _level);
  if (_bg) _bg->SetUrl(FlipCardHelper::GetLevelBg(_seasonId, _level));
  const std::int32_t select = FlipCardHelper::GetFinalRewardSelectId(_seasonId);
  const bool complete = FlipCardHelper::IsFinalRewardClaimable(_seasonId);
  // A missing choice wins over a complete board: select 0 gives page 1, a chosen prize gives page
  // 2 once claimable and page 0 until then.
  platform::uitk::SelectPage(_state, select == 0 ? 1 : (complete ? 2 : 0));
  if (select > 0 && _finalRewardItem) _finalRewardItem->SetInfo(FlipCardHelper::GetFinalReward(_seasonId, select));
  RefreshLines();
  // Setting the count runs the renderer for all 36 cells, even when the number is unchanged, which
  // also ends any card effect still showing.
  if (_gird) _gird->SetNumItems(36);
  RefreshCost();
}

// Redraws each line's claimed and complete state by setting the count again; the rewards stay
// those loaded by the last Assign.
void FlipCardDialog::RefreshLines() {
  if (_rowList) _rowList->SetNumItems(static_cast<int>(_rowRewards.size()));
  if (_columnList) _columnList->SetNumItems(static_cast<int>(_columnRewards.size()));
}

void FlipCardDialog::RefreshCost() {
  const auto [itemId, amount] = FlipCardHelper::GetFlipConsumption(_seasonId, _level);
  const config::Item* row = config::ItemTable::Instance().Get(itemId);
  // An item id without a table row yields an empty icon name instead of a null access.
  const std::string icon = row ? row->Icon : std::string();
  const std::int64_t held = d_flip::Held(itemId);
  // The tenfold cost is computed in 64 bits, so it cannot overflow a 32-bit amount. At 2 a flip
  // with 19 held, one flip is affordable (2) and ten are not (20).
  const std::int64_t once = amount, ten = 10LL * amount;
  if (_onceCost) _onceCost->SetItemEnough(icon, once, held >= once, true);
  if (_tenCost) _tenCost->SetItemEnough(icon, ten, held >= ten, true);
}

void FlipCardDialog::Flip(std::int32_t count) {
  if (isDrawing || ActivityTemplateHelper::IsOutTime(_seasonId)) return;
  const auto [itemId, amount] = FlipCardHelper::GetFlipConsumption(_seasonId, _level);
  // Nothing is deducted locally; the shown costs change when the item data does. Ten flips at 2
  // each need 20, so 19 held leads to the item's sources and sends no request.
  if (d_flip::Held(itemId) >= static_cast<std::int64_t>(count) * amount) {
    FlipCardHelper::SendFlipCardRequest(_seasonId, count);
    return;
  }
  if (core::GameAgent* agent = core::GameAgent::Default())
    item::SystemJumpHelper::OpenItemSourceDialog(*agent, itemId, 0).Forget();
}

// Callers may capture a bare `this` or a control of the dialog, because _tweens drops the pending
// calls on close.
void FlipCardDialog::Later(double seconds, std::function<void()> call) {
  _tweens.Add(this, platform::GTween::DelayedCall(seconds, std::move(call)));
}

// On false `onClose` is never called, so the caller has to carry the sequence on itself.
bool FlipCardDialog::ShowRewards(std::function<void()> onClose) {
  FlipCardData* data = FlipCardHelper::Data();
  if (!data || data->Rewards.empty()) return false;
  std::vector<pbproto::ItemShowInfo> rewards = std::move(data->Rewards);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly.
  data->Rewards.clear();
  ui::UIHelper::OpenGetRewardDialog(std::move(rewards), std::move(onClose)).Forget();
  return true;
}

void FlipCardDialog::StartFlipSequence(bool grandPrize) {
  isDrawing = true;
  if (const FlipCardData* data = FlipCardHelper::Data()) {
    for (std::int32_t pos : data->NewFlipCardIds) {
      if (FlipCardItem* card = Card(pos - 1)) card->PlayEffectAndFade();
    }
  }
  if (grandPrize) {
    ui::UIHelper::StartLoadVFX(_vfx, kGrandPrizeEffect);
    // With the default intervals this is 0.8 + 2.0 = 2.8 s, and the redraw follows at 2.9 s
    // whether or not the reward dialog has been closed. That is why no close action is passed.
    const double reward = _flipOnceInterval + _finalRewardInterval;
    Later(reward, [this] { ShowRewards({}); });
    Later(reward + kRefreshAfterGrandPrize, [this] { Assign(); });
  } else {
    // Without rewards to show the sequence goes on to the lines at once, so that it always ends.
    Later(_flipOnceInterval, [this] {
      // The player may close the rewards long after the board is gone, so the callback holds only
      // a weak pointer. The state check covers a board that is closed but still alive.
      std::weak_ptr<UIDialog> weak = weak_from_this();
      const bool shown = ShowRewards([weak] {
        if (auto self = std::dynamic_pointer_cast<FlipCardDialog>(weak.lock()); self && self->state != ui::State::Close)
          self->CheckLines();
      });
      if (!shown) CheckLines();
    });
  }
  // Lines completed by this flip turn claimable at once, ahead of their marker effects.
  RefreshLines();
}

void FlipCardDialog::PlayMarker(platform::GComponent* markers, int child) {
  // An index outside the markers, or a child without a "vfx" loader, simply plays nothing.
  platform::GObject* obj = markers && child >= 0 && child < markers->NumChildren() ? markers->GetChildAt(child) : nullptr;
  platform::GComponent* marker = obj ? obj->AsCom() : nullptr;
  auto* vfx = marker ? dynamic_cast<platform::GLoader3D*>(marker->GetChild("vfx")) : nullptr;
  if (!vfx) return;
  d_flip::Replay(vfx);
  // The effect is hidden at 1.2 s, before the full refresh that CheckLines schedules for 1.3 s.
  Later(kLineEffectTime, [vfx] { vfx->SetVisible(false); });
}

void FlipCardDialog::CheckLines() {
  const FlipCardData* data = FlipCardHelper::Data();
  // Without data the list is empty, no line is found and the sequence ends below.
  const std::vector<std::int32_t> cards = data ? data->NewFlipCardIds : std::vector<std::int32_t>{};
  std::vector<std::int32_t> rows, columns;
  for (std::int32_t p : cards) {
    // Subtracting 1 first keeps the last card in its own row: 18 gives 17 / 6 = 2, the row of 13
    // to 18, where 18 / 6 would give 3.
    const std::int32_t r = (p - 1) / 6;
    // Several cards of one flip can lie in the same row, so each row is taken once, and only if
    // complete and not yet claimed.
    if (std::find(rows.begin(), rows.end(), r) == rows.end() &&
        !FlipCardHelper::IsRowOrColumnRewardClaimed(_seasonId, true, r + 1) &&
        FlipCardHelper::IsRowOrColumnFlip(_seasonId, 6 * r + 1, 1, 6)) {
      rows.push_back(r);
    }
  }
  for (std::int32_t r : rows) {
    core::Log::Info([r] { return "对应行播放动画--" + std::to_string(r + 1); });
    PlayMarker(_horizontal, r);
  }
  for (std::int32_t p : cards) {
    // A remainder of 0 means the sixth column: 14 gives 2, 18 gives 6. The column's first position
    // equals its number, so column 2 is checked as 2, 8, ..., 32.
    const std::int32_t c = p % 6 == 0 ? 6 : p % 6;
    if (std::find(columns.begin(), columns.end(), c - 1) == columns.end() &&
        !FlipCardHelper::IsRowOrColumnRewardClaimed(_seasonId, false, c) &&
        FlipCardHelper::IsRowOrColumnFlip(_seasonId, c, 6, 6)) {
      columns.push_back(c - 1);
    }
  }
  for (std::int32_t c : columns) {
    core::Log::Info([c] { return "对应列播放动画--" + std::to_string(c + 1); });
    // The vertical markers run in the opposite order to the columns: column 2 has c = 1 and lights
    // child 4.
    PlayMarker(_vertical, 5 - c);
  }
  // No further redraw is needed here, as the cards are already turned and StartFlipSequence
  // refreshed the lines; flips are accepted again at once.
  if (rows.empty() && columns.empty()) {
    isDrawing = false;
    return;
  }
  RefreshLines();
  // isDrawing stays set until this Assign clears it, so no flip can start while the markers play.
  Later(kLineRefreshDelay, [this] { Assign(); });
}

void FlipCardDialog::OpenChoose() { d_flip::OpenChoose(_seasonId, _level).Forget(); }

void FlipCardDialog::OpenProbability() {
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(_seasonId);
  // With no season or no box table there are no odds to show, and the tap opens nothing.
  const config::ActivityPainterBoxTable* table = season ? season->ActivityPainterBoxTable() : nullptr;
  if (table) d_flip::OpenProbability(table).Forget();
}

// `index` counts from 0. The result is null without a list or when the cell is not a FlipCardItem,
// so callers check it.
FlipCardItem* FlipCardDialog::Card(std::int32_t index) const {
  return _gird ? dynamic_cast<FlipCardItem*>(_gird->GetItemAt(index)) : nullptr;
}

// ---- registration ----

std::vector<ui::DialogType> FlipCardScreenTypes() {
  // The names must match those passed to OpenDialog, such as "FlipCardChooseDialog" in OpenChoose.
  return {ui::MakeDialogType<FlipCardDialog>("FlipCardDialog"), ui::MakeDialogType<FlipCardChooseDialog>("FlipCardChooseDialog"),
          ui::MakeDialogType<FlipCardProbabilityDialog>("FlipCardProbabilityDialog")};
}

// Must run before the screens are built: a cell created without its class fails the dynamic_cast
// in the renderers and in Card, and stays undrawn.
void RegisterFlipCardComponents() {
  FlipCardItem::Register(FlipCardItem::kUrl);
  FlipCardRewardItem::Register(FlipCardRewardItem::kUrl);
  FlipCardChooseItem::Register(FlipCardChooseItem::kUrl);
  item::UnitItem::Register("ui://ActivityFlipCard/Unit_Item");
}

}  // namespace activity
