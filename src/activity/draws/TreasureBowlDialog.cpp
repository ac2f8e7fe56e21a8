/*
 * Runs the screen on which the player breaks closed pots for a cost item, by hand or in auto mode,
 * and then settles the board. Showing the dialog reads the season's config into its fields, and
 * the list renderers hand these to the cells, so InitTreasureBowl has to run before
 * RefreshTreasureBowl. A cell plays a timed opening and then sends the request. The outcome comes
 * back as dirty flags on the shared board data, which OnUpdate polls to redraw, play effects and
 * queue the next automatic opening. Delayed steps sit in tween holders that are killed on
 * teardown.
 */
#include "activity/draws/TreasureBowlDialog.h"

#include <algorithm>
#include <utility>

#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/EntryRuleParts.h"
#include "activity/PawnShopEntries.h"
#include "activity/draws/TreasureBowlRecordDialog.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivityTreasurePotTable.h"
#include "config/ItemTable.h"
#include "config/activity_params/Draws.h"
#include "core/GameAgent.h"
#include "data/params/FormatTimeDayHourMinute.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "item/BuyHelper.h"
#include "item/ItemData.h"
#include "item/SystemJumpHelper.h"
#include "item/UnitItem.h"
#include "net/ServerTimeHelper.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/MoneyData.h"
#include "player/UITextHelper.h"
#include "ui/UIControlBinding.h"
#include "ui/UIHelper.h"
#include "ui/VFXOneShot.h"
#include "widget/GTweenerTool.h"
#include "widget/TextVar.h"
#include "widget/TimeFields.h"

namespace activity {

namespace detail_TreasureBowlDialog {

// Goes from the position on the board to the pot opened there, and from its id to the config row:
// position 2 holding pot 12 gives row 12. Null means that the position is closed, the table is
// missing or the table has no such row.
const config::ActivityTreasurePot* PotRow(const config::ActivityTreasurePotTable* table, std::int32_t index) {
  const pbproto::TreasurePotInfo* info = TreasureBowlHelper::GetTreasurePotInfo(index);
  return info && table ? table->Get(info->TreasurePotID) : nullptr;
}

// The confirmation boxes' title: its tip text, or the key itself without one.
std::string ConfirmTitle() {
  constexpr const char* kKey = "GlacierGroupConfirmTitle";
  std::string text = player::UITextHelper::GetStr(kKey);
  return text.empty() ? std::string(kKey) : text;
}

}  // namespace detail_TreasureBowlDialog

namespace dtbd = detail_TreasureBowlDialog;

// ---- TreasureBowlItem ----

void TreasureBowlItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<TreasureBowlItem>(); });
}

void TreasureBowlItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  // The resting place is read once, after the fields are bound and before any flight, because
  // PlayFlyVfx moves this control and needs the place to return to.
  if (_flyVfx) initPos = {_flyVfx->X(), _flyVfx->Y()};
  OnClick().Add([this](platform::EventContext&) { OnItemClicked(); });
}

// The strings are the keys the controls are bound by, so they have to follow the UI resource even
// when a member is renamed.
void TreasureBowlItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Controller("_boxType", _boxType);
  f.Control("_item", _item, "UnitItem");
  f.Control("_times", _times, "GTextField");
  f.Control("_vfx", _vfx, "GLoader3D");
  f.Control("_flyVfx", _flyVfx, "GLoader3D");
  f.Control("_boomVfx", _boomVfx, "GLoader3D");
  f.Control("_box", _box, "GLoader3D");
  f.Control("_hammer", _hammer, "GLoader3D");
}

void TreasureBowlItem::Dispose() {
  // The tweens go first, so that no pending step touches the controls while the base class
  // disposes of them.
  _tweens.KillAll();
  GComponent::Dispose();
}

void TreasureBowlItem::After(double seconds, std::function<void(TreasureBowlItem&)> step) {
  // The delayed call holds the cell weakly: it does not keep the cell alive, and the step is
  // dropped if the cell has been destroyed or disposed of during the wait.
  std::weak_ptr<platform::GObject> weak = weak_from_this();
  _tweens.Add(this, platform::GTween::DelayedCall(seconds, [weak, step = std::move(step)] {
                auto self = std::dynamic_pointer_cast<TreasureBowlItem>(weak.lock());
                if (self && !self->IsDisposed()) step(*self);
              }));
}

// Called by the dialog's renderer on each refresh, so it may come while an opening is running. It
// leaves canClick and the _boxType page alone, and the running steps go on with the values set
// here.
void TreasureBowlItem::Assign(std::int32_t index, const config::ActivityTreasurePotTable* table, TreasureBowlCost cost,
                              std::int32_t season) {
  curIndex = index;
  treasureTable = table;
  costItem = cost;
  seasonId = season;
  Redraw();
}

void TreasureBowlItem::Redraw() {
  // Being open depends on the board data alone. A pot whose id has no row counts as open and
  // refuses clicks, though it is drawn with page 0 like a closed one.
  isOpened = TreasureBowlHelper::GetTreasurePotInfo(curIndex) != nullptr;
  if (_hammer) _hammer->SetVisible(false);
  const config::ActivityTreasurePot* row = isOpened ? dtbd::PotRow(treasureTable, curIndex) : nullptr;
  if (!row) {
    platform::uitk::SelectPage(_state, 0);
    return;
  }
  // Only the value 1 makes an item pot. Rows with other values fall through to the multiplier
  // page.
  if (row->IsItem == 1) {
    platform::uitk::SelectPage(_state, 1);
    // An award is read as item id followed by count; a shorter list leaves the item control as it
    // was.
    if (_item && row->Award.size() >= 2) {
      _item->SetInfo(row->Award[0], row->Award[1]);
      _item->SetClickDefault(true);
    }
    return;
  }
  platform::uitk::SelectPage(_state, 2);
  widget::SetTextVar(_times, "count", std::to_string(row->Multiplier));
}

void TreasureBowlItem::OnItemClicked() {
  if (isOpened) return;
  // The balance is tested before canClick, so a click without enough of the cost item leads to its
  // sources even while this cell is in the middle of an opening.
  if (TreasureBowlHelper::GetMoneyNum(costItem.id) < costItem.count) {
    if (core::GameAgent* agent = core::GameAgent::Default())
      item::SystemJumpHelper::OpenItemSourceDialog(*agent, costItem.id, 0).Forget();
    return;
  }
  if (!canClick || IsDisposed()) return;
  // Blocks further clicks on this cell during the animation, which would otherwise start a second
  // sequence and send a second request for the same position.
  canClick = false;
  if (TreasureBowlHelper::GetMoneyNum(costItem.id) < costItem.count) return EndSequence();
  if (_hammer) _hammer->SetVisible(true);
  // The opening runs on a fixed schedule: hammer at 0 s, breaking page at 0.2 s, and the request
  // at 0.2 + 0.6 = 0.8 s.
  After(0.2, [](TreasureBowlItem& self) { self.OpenStep2(); });
}

void TreasureBowlItem::OpenStep2() {
  // The balance can drop during the wait, for instance through another cell opened meanwhile, so
  // it is tested again. On failure the hammer shown by the click has to be hidden here.
  if (TreasureBowlHelper::GetMoneyNum(costItem.id) < costItem.count) {
    if (_hammer) _hammer->SetVisible(false);
    return EndSequence();
  }
  platform::uitk::SelectPage(_boxType, 1);
  After(0.6, [](TreasureBowlItem& self) { self.OpenStep3(); });
}

void TreasureBowlItem::OpenStep3() {
  // The last test before the request. The pot already shows its breaking page by now, so giving up
  // means turning it back to page 0.
  if (TreasureBowlHelper::GetMoneyNum(costItem.id) < costItem.count) {
    platform::uitk::SelectPage(_boxType, 0);
    return EndSequence();
  }
  ui::PlayVFXOneShot(_boomVfx, 0.8f);
  // The dialog is told the position before the request goes out, since OnUpdate uses it to find
  // the cell for the flying effect once the result is in.
  if (std::shared_ptr<TreasureBowlDialog> dialog = TreasureBowlDialog::Open()) dialog->curIndex = curIndex;
  TreasureBowlHelper::DoActivityTreasurePotRequest(seasonId, curIndex, pbproto::TreasurePotReqType::TreasurePotReqOpen);
  EndSequence();
}

void TreasureBowlItem::PlayVfx() { ui::PlayVFXOneShot(_vfx, 1.0f); }

// Resets this one cell; the whole board is reset by the dialog's renderer calling it on each cell
// in turn.
void TreasureBowlItem::ResetAllBox() { platform::uitk::SelectPage(_boxType, 0); }

void TreasureBowlItem::PlayFlyVfx() {
  if (!_flyVfx) return;
  // Starts from the resting place, as a flight that was cut short may have left the effect
  // somewhere on its way.
  _flyVfx->SetXY(initPos.x, initPos.y);
  _flyVfx->SetVisible(true);
  platform::GObject* parent = Parent();
  // The end point is given in the parent's coordinates, so that every cell sends its effect to the
  // same spot. It goes through global coordinates into the cell's own: for an unscaled cell at x
  // 100 in the parent, the target x is kFlyX - 100.
  const platform::Vector2 global =
      parent ? widget::GTweenerTool::LocalToGlobal(parent, {kFlyX, kFlyY}) : platform::Vector2{kFlyX, kFlyY};
  const platform::Vector2 target = widget::GTweenerTool::GlobalToLocal(this, global);
  platform::GLoader3D* vfx = _flyVfx;
  std::weak_ptr<platform::GObject> weak = weak_from_this();
  auto tween = platform::GTween::To(initPos, target, 0.8);
  // The raw pointer belongs to a control of this cell, so it is used only after the weak pointer
  // has shown that the cell is still there and not disposed of.
  tween->OnUpdate([weak, vfx](platform::Vector2 v) {
    if (auto self = weak.lock(); self && !self->IsDisposed()) vfx->SetXY(v.x, v.y);
  });
  // Hides the effect before moving it home, so the jump back is not seen.
  tween->OnComplete([weak, vfx, home = initPos] {
    auto self = weak.lock();
    if (!self || self->IsDisposed()) return;
    vfx->SetVisible(false);
    vfx->SetXY(home.x, home.y);
  });
  _tweens.Add(this, tween);
}

void TreasureBowlItem::PlayBoxShake() {
  platform::uitk::SelectPage(_boxType, 2);
  After(1.0, [](TreasureBowlItem& self) { platform::uitk::SelectPage(self._boxType, 0); });
}

// ---- TreasureBowlChooseItem ----

void TreasureBowlChooseItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<TreasureBowlChooseItem>(); });
}

void TreasureBowlChooseItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void TreasureBowlChooseItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Control("_item", _item, "UnitItem");
}

void TreasureBowlChooseItem::Assign(std::int32_t itemId, std::int64_t count) {
  if (!_item) return;
  _item->SetInfo(itemId, count);
  _item->SetClickDefault(true);
}

// The dialog passes whether an open item pot on the board holds this prize; page 1 marks it as
// found.
void TreasureBowlChooseItem::SetIsChoose(bool found) { platform::uitk::SelectPage(_state, found ? 1 : 0); }

// ---- TreasureBowlDialog ----

void TreasureBowlDialog::OnCreate(const Args& args) {
  UIDialog::OnCreate(args);
  _actParam = ActParam::Parse(args);
}

// A season passed with the opening arguments wins, and the shared current season fills in when it
// is zero or negative. An argument of 71 gives 71, while 0 gives ActivitySeasonId.
std::int32_t TreasureBowlDialog::Season() const {
  return _actParam.seasonID > 0 ? _actParam.seasonID : ActivityTemplateData::ActivitySeasonId;
}

platform::Task<bool> TreasureBowlDialog::WaitReady() {
  // The season's nested tables are awaited before the base class reports ready, because
  // InitTreasureBowl reads them directly and has no way to wait.
  platform::Task<bool> nests = detail_entries::LoadSeasonNests(Season());
  co_await std::move(nests);
  platform::Task<bool> base = UIDialog::WaitReady();
  co_return co_await std::move(base);
}

void TreasureBowlDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_boxList", _boxList, "GList");
  f.Control("_itemList", _itemList, "GList");
  f.Controller("_state", _state);
  f.Controller("_autoNow", _autoNow);
  f.Controller("_cornucopia", _cornucopia);
  f.Control("_mask", _mask);
  f.Control("_click", _click);
  f.Control("_click1", _click1);
  f.Control("_btnAdd", _btnAdd, "GButton");
  f.Control("_autoBtn", _autoBtn, "GButton");
  f.Control("_btnOver", _btnOver, "GButton");
  f.Control("_btnHelp", _btnHelp, "GButton");
  f.Control("_btnSearch", _btnSearch, "GButton");
  f.Control("_btnHistory", _btnHistory, "GButton");
  f.Control("_costIcon", _costIcon, "GLoader");
  f.Control("_timesText", _timesText, "GTextField");
  f.Control("_chargeText", _chargeText, "GTextField");
  f.Wrap("_time", _time);
  f.Control("_endVfx", _endVfx, "GLoader3D");
  f.Control("_changVfx", _changVfx, "GLoader3D");
  UIDialog::DescribeFields(f);
}

void TreasureBowlDialog::InitComponent() {
  for (platform::GObject* click : {_click, _click1}) {
    if (click) click->OnClick().Add([](platform::EventContext&) { ui::UIHelper::ShowTipWithKey("TreasureBowlIsAutoNow"); });
  }
  if (_btnAdd) {
    // The handler reads costItem when clicked, not when attached, so it sees the value that
    // InitTreasureBowl fills in later.
    _btnAdd->OnClick().Add([this](platform::EventContext&) {
      if (core::GameAgent* agent = core::GameAgent::Default())
        item::SystemJumpHelper::OpenItemSourceDialog(*agent, costItem.id, 0).Forget();
    });
  }
  if (_autoBtn) _autoBtn->OnClick().Add([this](platform::EventContext&) { ClickAuto(); });
  if (_btnOver) _btnOver->OnClick().Add([this](platform::EventContext&) { ClickOver(); });
  if (_btnHelp) _btnHelp->OnClick().Add([this](platform::EventContext&) { ui::UIHelper::ShowHelp(*this); });
  if (_btnSearch) {
    _btnSearch->OnClick().Add([this](platform::EventContext&) {
      const config::ActivityTreasurePotTable* table = treasureTable;
      // The table is a parameter and not a capture: a coroutine keeps its parameters in its own
      // frame, while captures live in the lambda object, which is gone once the click handler
      // returns. The opening also goes on without needing this dialog.
      auto open = [](const config::ActivityTreasurePotTable* t) -> platform::Task<> {
        platform::Task<std::shared_ptr<TreasureBowlProbabilityFormulaDialog>> task =
            ui::UIHelper::OpenDialog<TreasureBowlProbabilityFormulaDialog>("TreasureBowlProbabilityFormulaDialog");
        std::shared_ptr<TreasureBowlProbabilityFormulaDialog> d = co_await std::move(task);
        if (d) d->Assign(t);
      };
      open(table).Forget();
    });
  }
  if (_btnHistory) {
    _btnHistory->OnClick().Add(
        [](platform::EventContext&) { ui::UIHelper::OpenDialog<TreasureBowlRecordDialog>("TreasureBowlRecordDialog").Forget(); });
  }
  // Only the starting format; InitTreasureBowl changes it when less than a day is left.
  if (_time) _time->SetFormat(config::ClientParameterTable::FormatTimeDayHourMinute, "");
  if (_boxList) {
    _boxList->SetItemRenderer([this](int i, platform::GObject* cell) {
      auto* box = dynamic_cast<TreasureBowlItem*>(cell);
      if (!box) return;
      // The list counts from 0 and the board from 1, so cell 0 shows position 1. Position 0 is
      // kept free to mean none.
      box->Assign(i + 1, treasureTable, costItem, Season());
      // Set only around the refresh that follows a settled board, so ordinary redraws do not play
      // the effect or break off an opening animation.
      if (isOverShow) {
        box->PlayVfx();
        box->ResetAllBox();
      }
    });
  }
  if (_itemList) {
    _itemList->SetItemRenderer([this](int i, platform::GObject* cell) {
      auto* prize = dynamic_cast<TreasureBowlChooseItem*>(cell);
      // The renderer reads a separate vector, so the index is checked against its present size and
      // not against what the list was last told.
      if (!prize || i < 0 || static_cast<std::size_t>(i) >= itemWrapInfos.size()) return;
      const TreasureBowlCost& item = itemWrapInfos[static_cast<std::size_t>(i)];
      prize->Assign(item.id, item.count);
      prize->SetIsChoose(TreasureBowlHelper::CheckIsGetCurAward(treasureTable, item.id));
    });
  }
}

void TreasureBowlDialog::CloseSeason() { ActivityTemplateHelper::CloseAllDialog(Season(), _actParam.subID, false); }

void TreasureBowlDialog::OnShow() {
  UIDialog::OnShow();
  const std::optional<std::int32_t> duration = TreasurePotDuration(Season());
  // Opening pots stops a given duration before the season ends. With an end at 10000 and a
  // duration of 600, showing the screen from 9400 on closes the season's dialogs instead. Without
  // a duration this test is passed over.
  if (duration && net::ServerTimeHelper::unixTime() >= ActivityTemplateHelper::GetEndTime(Season()) - *duration) {
    CloseSeason();
    return;
  }
  // The refresh reads the table, cost and thresholds that the first call sets.
  InitTreasureBowl();
  RefreshTreasureBowl();
}

// The mask and auto-mode timers capture the bare this pointer, so they must not outlive the
// dialog.
TreasureBowlDialog::~TreasureBowlDialog() { _tweens.KillAll(); }

void TreasureBowlDialog::OnHide() {
  UIDialog::OnHide();
  // Auto mode is ended before closing, so that no queued opening spends items with the screen
  // gone.
  StopAuto();
  Close();
}

void TreasureBowlDialog::InitTreasureBowl() {
  const config::ActivitySeason* season = ActivityTemplateHelper::GetSeasonConfig(Season());
  // Without a season config the fields stay as they were, and the refresh that follows in OnShow
  // works with those.
  if (!season) return;
  treasureTable = season->ActivityTreasurePotTable();
  // The board has one position per table row, whatever the kind of the row: three multiplier pots,
  // four item pots and one of neither kind make eight positions.
  allCount = treasureTable ? static_cast<std::int32_t>(treasureTable->RawData().size()) : 0;
  // The dialog may be shown again, and without clearing, the prizes would be listed twice.
  itemWrapInfos.clear();
  if (treasureTable) {
    for (const config::ActivityTreasurePot& row : treasureTable->RawData()) {
      if (row.IsItem == 1 && row.Award.size() >= 2) itemWrapInfos.push_back({row.Award[0], row.Award[1]});
    }
  }
  const config::ActivityParameterTable* params = season->ActivityParameterTable();
  // The cost is an item id followed by a count; a missing or short parameter falls back to a
  // default cost.
  costItem = params && params->Draws().TreasurePotItem.size() >= 2
                 ? TreasureBowlCost{params->Draws().TreasurePotItem[0], params->Draws().TreasurePotItem[1]}
                 : TreasureBowlCost{};
  if (_costIcon) {
    const config::Item* item = config::ItemTable::Instance().Get(costItem.id);
    _costIcon->SetUrl(item ? item->Icon : std::string());
  }
  if (const std::optional<std::int32_t> duration = TreasurePotDuration(Season()); duration && _time) {
    // The same moment that OnShow tests, so the countdown reaches zero when the screen would
    // refuse to show. Up to 86399 seconds, one short of a full day, the days are left out of the
    // format.
    const std::int64_t end = ActivityTemplateHelper::GetEndTime(Season()) - *duration;
    // The format is chosen here only, each time the screen shows.
    if (end - net::ServerTimeHelper::unixTime() <= 86399)
      _time->SetFormat(config::ClientParameterTable::FormatTimeHourMinuteSecond, "");
    // The countdown holds the dialog weakly. Casting an expired pointer gives null, so the
    // callback then does nothing.
    std::weak_ptr<ui::UIDialog> weak = weak_from_this();
    _time->SetEndTime(end, [weak] {
      if (auto self = std::static_pointer_cast<TreasureBowlDialog>(weak.lock())) self->CloseSeason();
    });
  }
  showFull = params ? params->Draws().TreasureBowlShowFull : std::vector<std::int32_t>{};
  // The timer that hides the mask leaves it up when the dialog has closed in the meantime, so each
  // show begins by taking it down.
  if (_mask) _mask->SetVisible(false);
}

// The two bounds are compared differently: the first must be exceeded, the second only reached.
// With {5, 10}, a rate of 5 is stage 0, 6 and 9 are stage 1, and 10 is stage 2. With a single
// bound stage 2 cannot occur.
std::int32_t TreasureBowlDialog::StageOf(std::int32_t rate) const {
  if (showFull.size() >= 2 && rate >= showFull[1]) return 2;
  if (!showFull.empty() && rate > showFull[0]) return 1;
  return 0;
}

std::int64_t TreasureBowlDialog::Owned() const { return TreasureBowlHelper::GetMoneyNum(costItem.id); }

void TreasureBowlDialog::PlayFor(platform::GLoader3D* vfx, double seconds) {
  ui::PlayVFXOneShot(vfx, static_cast<float>(seconds));
}

void TreasureBowlDialog::RefreshTreasureBowl() {
  // Setting the count again, even to the same number, is what makes the renderer redraw the cells.
  if (_boxList) _boxList->SetNumItems(allCount);
  if (_itemList) _itemList->SetNumItems(static_cast<int>(itemWrapInfos.size()));
  const std::int32_t rate = TreasureBowlHelper::GetAllTreasurePotRate(treasureTable);
  widget::SetTextVar(_timesText, "count", std::to_string(rate));
  const std::int64_t owned = Owned();
  if (_chargeText) _chargeText->SetText(std::to_string(owned) + "/" + std::to_string(costItem.count));
  // Page 1 means that not even one more opening can be paid: owning 2 at a cost of 3 shows "2/3"
  // and selects it.
  platform::uitk::SelectPage(_state, owned < costItem.count ? 1 : 0);
  const std::int32_t stage = StageOf(rate);
  // A lastIndex of -1 means that no stage has been drawn yet, so the first refresh does not play
  // the change effect.
  if (lastIndex != -1 && stage != lastIndex) PlayFor(_changVfx, 1.0);
  lastIndex = stage;
  platform::uitk::SelectPage(_cornucopia, stage);
}

// Searches by the position each cell was given and not by child order. The result is null when no
// cell carries that position, so callers have to test it.
TreasureBowlItem* TreasureBowlDialog::CellAt(std::int32_t gridIndex) const {
  if (!_boxList) return nullptr;
  for (int i = 0; i < _boxList->NumChildren(); ++i) {
    auto* box = dynamic_cast<TreasureBowlItem*>(_boxList->GetChildAt(i));
    if (box && box->curIndex == gridIndex) return box;
  }
  return nullptr;
}

// Despite its name it opens nothing: it finds the dialog that is already there, and gives null
// when there is none or it is closed.
std::shared_ptr<TreasureBowlDialog> TreasureBowlDialog::Open() {
  auto d = std::dynamic_pointer_cast<TreasureBowlDialog>(ui::UIDialogManager::Instance().GetDialog("TreasureBowlDialog"));
  return d && d->state != ui::State::Close ? d : nullptr;
}

void TreasureBowlDialog::OnUpdate() {
  UIDialog::OnUpdate();
  if (_time) _time->Update();
  TreasureBowlData* data = TreasureBowlHelper::Data();
  // Clean is tested before Base, so when both are raised in one frame the board is treated as
  // settled and no further automatic opening is queued.
  if (data && data->IsDirty(TreasureBowlDataFlag::Clean)) {
    // The board was settled and cleared: every pot redraws closed with its effect.
    StopAuto();
    // The renderer reads this flag, so it has to be set before the refresh and cleared after it;
    // left on, later redraws would replay the effect on each pot.
    isOverShow = true;
    RefreshTreasureBowl();
    if (_endVfx && lastIndex >= 0 && lastIndex < static_cast<std::int32_t>(EndVfxList.size())) {
      _endVfx->SetUrl(EndVfxList[static_cast<std::size_t>(lastIndex)]);
      PlayFor(_endVfx, 1.0);
    }
    if (_mask) {
      _mask->SetVisible(true);
      // The mask stays up for one second while the pots play their effect. The timer is filed
      // under the mask, so ending auto mode does not remove it.
      _tweens.Add(_mask, platform::GTween::DelayedCall(1.0, [this] {
                    if (state != ui::State::Close && _mask) _mask->SetVisible(false);
                  }));
    }
    isOverShow = false;
    curTime = 0;
  } else if (data && data->IsDirty(TreasureBowlDataFlag::Base)) {
    RefreshTreasureBowl();
    if (isAuto) {
      // Auto mode ends itself when exactly three item pots are open; otherwise this result queues
      // the next opening, which keeps the run going.
      if (TreasureBowlHelper::CheckIsGetAllAward(treasureTable)) {
        StopAuto();
      } else {
        StartAuto(true);
      }
    }
    // Item pots get no flying effect. A curIndex of -1 means that no cell has sent an opening yet.
    if (curIndex != -1 && !TreasureBowlHelper::CheckIsAwardIndex(treasureTable, curIndex)) {
      if (TreasureBowlItem* box = CellAt(curIndex)) box->PlayFlyVfx();
    }
    curTime = 0;
  } else {
    // Counts the time without board changes, since both branches above set it back to zero.
    curTime += platform::Time::DeltaTime();
    if (curTime > ShakeCountTime) {
      DoBoxShaking();
      // Subtracting keeps the part of the frame that ran over: with an interval of 3, a count of
      // 3.02 goes on from 0.02.
      curTime -= ShakeCountTime;
    }
  }
  // Stands outside the branches because the balance can change without a push for the board, and
  // the cost text and its page depend on it.
  if (detail_entries::AnyDirty<player::MoneyData, item::ItemData>()) RefreshTreasureBowl();
}

void TreasureBowlDialog::DoBoxShaking() {
  const std::int32_t index = TreasureBowlHelper::GetRamdomPosIndex(allCount);
  // Zero means that no closed pot is left to shake.
  if (index == 0) return;
  if (TreasureBowlItem* box = CellAt(index)) box->PlayBoxShake();
}

void TreasureBowlDialog::ClickAuto() {
  // The same button ends a running auto mode, without a balance test or a question.
  if (isAuto) {
    StopAuto();
    return;
  }
  if (Owned() < costItem.count) {
    ui::UIHelper::ShowTipWithKey("TreasureBowlItemNotEnough");
    return;
  }
  if (TreasureBowlHelper::SkipAutoTip) {
    StartAuto(false);
    return;
  }
  // The confirmation box may still be open when this screen is gone, so its answer reaches the
  // dialog through a weak pointer.
  std::weak_ptr<ui::UIDialog> weak = weak_from_this();
  ui::UIHelper::ShowNoticeDialog(
      dtbd::ConfirmTitle(), player::UITextHelper::GetStr("TreasureBowlAutoTips"), false,
      [weak] {
        if (auto self = std::static_pointer_cast<TreasureBowlDialog>(weak.lock())) self->StartAuto(false);
      },
      {}, [](bool select) { TreasureBowlHelper::SetAutoSelect(select); })
      .Forget();
}

void TreasureBowlDialog::StartAuto(bool delayed) {
  // Tested again here because the balance may have changed while the question was open, and
  // because each further opening of a run also passes through here.
  if (Owned() < costItem.count) {
    ui::UIHelper::ShowTipWithKey("TreasureBowlItemNotEnough");
    // In the middle of a run this resets the flag and the button pages, so the screen does not
    // stay in auto mode with nothing to spend.
    StopAuto();
    return;
  }
  isAuto = true;
  platform::uitk::SelectPage(_autoNow, 1);
  if (_autoBtn) platform::uitk::SelectPage(_autoBtn->GetController("state"), 1);
  if (!delayed) {
    AutoOpen();
    return;
  }
  // Filed under the address of isAuto, which lets StopAuto remove just this waiting opening and
  // leave the other timers alone.
  _tweens.Add(&isAuto, platform::GTween::DelayedCall(0.5, [this] {
    if (state != ui::State::Close) AutoOpen();
  }));
}

void TreasureBowlDialog::AutoOpen() {
  // Turned off during the wait: the waiting opening is dropped.
  if (!isAuto) return;
  const std::int32_t index = TreasureBowlHelper::GetRamdomPosIndex(allCount);
  if (index == 0) return;
  // Goes through the same path as a click by hand, with its balance tests and animation. The push
  // that answers the request raises Base, and OnUpdate then calls StartAuto again.
  if (TreasureBowlItem* box = CellAt(index)) box->OnItemClicked();
}

// Drops the opening that is still waiting, but not one already playing in a cell: those steps
// belong to the cell's own tweens and still send their request.
void TreasureBowlDialog::StopAuto() {
  isAuto = false;
  _tweens.Kill(&isAuto);
  platform::uitk::SelectPage(_autoNow, 0);
  if (_autoBtn) platform::uitk::SelectPage(_autoBtn->GetController("state"), 0);
}

void TreasureBowlDialog::ClickOver() {
  // At least one item pot must be open before the board can be settled; multiplier pots alone only
  // bring up the tip.
  if (!TreasureBowlHelper::CheckIsGetHaveAward(treasureTable)) {
    ui::UIHelper::ShowTipWithKey("TreasureBowlNoOpenAwardBox");
    return;
  }
  if (TreasureBowlHelper::SkipTip) {
    SendSettle();
    return;
  }
  std::weak_ptr<ui::UIDialog> weak = weak_from_this();
  ui::UIHelper::ShowNoticeDialog(
      dtbd::ConfirmTitle(), player::UITextHelper::GetStr("TreasureBowlTips"), false,
      [weak] {
        if (auto self = std::static_pointer_cast<TreasureBowlDialog>(weak.lock())) self->SendSettle();
      },
      {}, [](bool select) { TreasureBowlHelper::SetSelect(select); })
      .Forget();
}

void TreasureBowlDialog::SendSettle() {
  // Settling concerns the whole board, so the position is passed as 0. The screen changes only
  // when OnUpdate sees the Clean flag.
  TreasureBowlHelper::DoActivityTreasurePotRequest(Season(), 0, pbproto::TreasurePotReqType::TreasurePotReqSettle);
}

std::vector<ui::DialogType> TreasureBowlScreenTypes() { return {ui::MakeDialogType<TreasureBowlDialog>("TreasureBowlDialog")}; }

// Has to run before the lists build their cells: a cell made without the extension is not of these
// classes, and the renderers' casts would skip it.
void RegisterTreasureBowlScreenComponents() {
  TreasureBowlItem::Register(TreasureBowlItem::kUrl);
  TreasureBowlChooseItem::Register(TreasureBowlChooseItem::kUrl);
}

}  // namespace activity
