/*
 * Runs the walk on the travel board: button handlers send requests or store settings, and OnUpdate
 * polls dirty tags each frame to react to what came back. A roll leads, through the die dialog or
 * directly, to OnDiceAniFinish, which marks the grids ahead and gives the hero a goal.
 * UpdateHeroMove then advances the hero one neighbouring grid at a time and calls OnArrive at the
 * goal. The hero's TargetID is the shared state: while it is non-zero, dice and grid clicks are
 * ignored. InitGrids has to run before anything looks up a grid, because it fills the grid list
 * and MaxGridID, the ring's length.
 */
#include "activity/travel/TravelDialog.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "activity/ActivitySystemFuncList.h"
#include "activity/events/EventCellParts.h"
#include "activity/travel/BoardWidgets.h"
#include "companion/beauty/BeautyHelper.h"
#include "companion/travel/TravelData.h"
#include "companion/travel/TravelHelper.h"
#include "config/BeautyTable.h"
#include "config/Travel.h"
#include "config/TravelAdditionTable.h"
#include "config/TravelEventTable.h"
#include "config/TravelHouseLevelTable.h"
#include "config/TravelHouseTable.h"
#include "config/TravelTable.h"
#include "config/rules/Companion.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "data/params/ActivityTravel.h"
#include "item/BuyHelper.h"
#include "item/ItemData.h"
#include "item/ItemHelper.h"
#include "item/ItemUseDialog.h"
#include "item/SystemJumpHelper.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GScrollComponent.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/MoneyData.h"
#include "player/PlayerValueData.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "ui/VFXOneShot.h"
#include "view/audio/AudioHelper.h"
#include "widget/IconLoader.h"
#include "widget/MoneyResWidget.h"
#include "widget/TimeFields.h"

namespace activity {

namespace detail_TravelDialog {

core::GameAgentBase* BoardAgent() { return core::GameAgentBase::Default(); }

// Null when there is no default agent, so callers test the pointer before use.
companion::TravelData* Travel() {
  core::GameAgentBase* agent = BoardAgent();
  return agent ? &agent->Get<companion::TravelData>() : nullptr;
}

// Without an agent the count is 0, which reads the same as owning none.
std::int64_t Owned(std::int32_t itemId) {
  core::GameAgentBase* agent = BoardAgent();
  return agent ? item::BuyHelper::GetMoneyNum(*agent, itemId) : 0;
}

// The travel stamina cap (the companions' rule); the built-in cap without an agent.
std::int64_t StaminaLimit() {
  core::GameAgentBase* agent = BoardAgent();
  return agent ? companion::BeautyHelper::GetTravelStaminaLimit(*agent) : config::ClientParameterTable::TravelDiceNumLimit;
}

// The selectable speed multipliers (built-in 1, 2); an empty list leaves the speed as it is.
const std::vector<float>& Speeds() { return config::ClientParameterTable::TravelSpeeds; }

// The event types that never block the next roll (built-in 1, 2, 4, 9, 0).
const std::vector<std::int32_t>& DontNeedDone() { return config::ClientParameterTable::TravelDontNeedDone; }

float CentreX(const platform::GObject& obj) { return obj.X() + obj.Width() * 0.5f; }

}  // namespace detail_TravelDialog

using namespace detail_TravelDialog;

std::int32_t TravelDialog::DiceItemID = 8714;
std::int32_t TravelDialog::DiceNumLimit = 0;
std::int32_t TravelDialog::TipOffset = -120;
// Highest row ID seen by InitGrids and the modulus for ClampGridID. While it is 0, ids are not
// wrapped and SetHeroFlip does nothing.
std::int32_t TravelDialog::MaxGridID = 0;
bool TravelDialog::MoveByStep = true;

// ---- TravelGrid ----

void TravelGrid::DescribeFields(ui::BindFieldList& f) {
  f.Control("_loader", _loader, "GLoader3D");
  f.Controller("_step", _step);
  f.Control("_gridNum", _gridNum, "GTextField");
}

// 0 means that no row has been assigned, as on the overlay grids, which InitGrids links without
// calling AssignConfig.
std::int32_t TravelGrid::ID() const { return _config ? _config->ID : 0; }

void TravelGrid::AssignConfig(const config::Travel& row) {
  _config = &row;
  if (_loader) {
    // Clearing first keeps a repeated AssignConfig from stacking handlers, which would fire the
    // grid's click several times for one tap.
    _loader->OnClick().Clear();
    _loader->OnClick().Add([this](platform::EventContext&) { OnSpineClick(); });
  }
  if (config::ClientParameterTable::DebugGridNum && _gridNum) {
    _gridNum->SetText(std::to_string(row.ID));
    _gridNum->SetVisible(true);
  }
  // Virtual: a plain grid does nothing here, while a house grid loads its level, icon and texts
  // from the row just stored.
  Refresh();
}

void TravelGrid::OnSpineClick() { FireClick(); }

void TravelGrid::SetStep(int page) { platform::uitk::SelectPage(_step, page); }

void TravelGrid::OnLevelGrid() {
  platform::SkeletonAnimation* model = _loader ? _loader->Animation() : nullptr;
  if (!goalArrived || model == nullptr) return;
  platform::TrackEntry* appear = model->state().SetAnimation(0, "appear", false);
  // A zero mix makes "appear" cut in at once instead of blending from the pose left by the
  // previous animation.
  if (appear) appear->mixDuration = 0;
  // Queued behind "appear" on the same track, so the idle loop starts when the one-shot has ended.
  model->state().AddAnimation(0, "idle", true, 0);
}

// Plays "die" once on the grid's model. The sound depends on the row alone, so it is heard even
// when no model is loaded.
void TravelGrid::PlayArrive() {
  if (platform::SkeletonAnimation* model = _loader ? _loader->Animation() : nullptr) {
    model->state().SetAnimation(0, "die", false);
  }
  if (_config && !_config->Audio.empty()) view::AudioHelper::PlaySound(_config->Audio, view::AudioType::Sound, 0);
}

// ---- TravelGridHouse ----

void TravelGridHouse::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_house", _house);
  f.Control("_title", _title, "GTextField");
  f.Control("_level", _level, "GTextField");
  f.Control("_upgradeVfx", _upgradeVfx, "GLoader3D");
  // Binds the model, step controller and number text shared with plain grids; without this call
  // they would stay null on house grids.
  TravelGrid::DescribeFields(f);
}

// Reloads everything from the row's house id and the player's current house info, so it can be
// repeated at any time. It stops early, leaving the old look, when the id is 0, there is no agent,
// or either config row is absent.
void TravelGridHouse::Refresh() {
  const std::int32_t rowId = ID();
  _houseID = _config ? _config->HouseId : 0;
  if (_houseID == 0) {
    core::Log::Error(core::CompositeFormat::Format(
        "[TravelGridHouse] Travel表 配置不是房屋，但是UI界面是房屋.ID： {0} HouseID: {1}", rowId, _houseID));
    return;
  }
  core::GameAgentBase* agent = BoardAgent();
  if (agent == nullptr) return;
  _info = companion::TravelHelper::GetTravelHouseInfo(*agent, _houseID);
  _housecfg = config::TravelHouseTable::Instance().Get(_houseID);
  _curLevelCfg = config::TravelHouseLevelTable::Instance().Get(_houseID, _info.Lv);
  if (_housecfg == nullptr || _curLevelCfg == nullptr) {
    core::Log::Error(core::CompositeFormat::Format("[TravelGridHouse] Cfg . {0} HouseID: {1} {2}", rowId, _houseID, _info.Lv));
    return;
  }
  // The level's own icon wins and the house's general icon is the fallback. If both are empty, the
  // icon shown stays as it was.
  const std::string& icon = !_curLevelCfg->Icon.empty() ? _curLevelCfg->Icon : _housecfg->Icon;
  if (!icon.empty() && _house) _house->SetIcon(icon);
  if (_title) _title->SetText(_housecfg->Name);
  if (_level) _level->SetText(player::UITextHelper::GetLevel(_info.Lv, false));
  if (_info.IsUpgrade) {
    PlayUpGradeVFX();
    const core::FormatArg args[] = {core::FormatArg(_housecfg->Name), core::FormatArg(_info.Lv)};
    ui::UIHelper::ShowTip(player::UITextHelper::GetStrArgs("ToLevelText", args)).Forget();
  }
}

// The push covers houses as a whole, so each house grid checks its own id and only the changed
// ones reload. An id of 0, left by a failed set-up, is skipped.
void TravelGridHouse::Update() {
  core::GameAgentBase* agent = BoardAgent();
  if (_houseID != 0 && agent && agent->Get<companion::TravelData>().IsHouseDirty(_houseID)) Refresh();
}

void TravelGridHouse::PlayUpGradeVFX() { ui::PlayVFXOneShot(_upgradeVfx, static_cast<float>(kUpgradeVfxTime)); }

// ---- TravelHero ----

void TravelHero::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  // Lets taps pass through the hero to the grid it stands on.
  SetTouchable(false);
}

void TravelHero::Assign(const std::string& model) {
  if (_loader == nullptr) return;
  // The model loads asynchronously and the hero may be gone by then; a weak pointer neither keeps
  // it alive nor leaves the callback with a dangling one.
  std::weak_ptr<platform::GObject> weak = weak_from_this();
  ui::UIHelper::LoadSpineModel(_loader, model, 1, [weak] {
    // Facing lives on the skeleton, so a flip chosen before the model arrived has to be applied
    // again once it exists.
    if (auto self = std::dynamic_pointer_cast<TravelHero>(weak.lock())) self->SetFlip(self->_flipX);
  }).Forget();
}

// The first id becomes the target and the rest wait in PassIDs for Resume: {5, 9} gives TargetID 5
// and PassIDs {9}. An empty list empties PassIDs but leaves the current target alone.
void TravelHero::SetGoals(const std::vector<std::int32_t>& ids) {
  PassIDs = ids;
  if (PassIDs.empty()) return;
  TargetID = PassIDs.front();
  PassIDs.erase(PassIDs.begin());
}

// Takes the next waiting goal. With none left the target is unchanged, so the call is harmless but
// does not restart a walk.
void TravelHero::Resume() {
  if (PassIDs.empty()) return;
  TargetID = PassIDs.front();
  PassIDs.erase(PassIDs.begin());
}

bool TravelHero::IsFinalGoal() const {
  const companion::TravelData* travel = Travel();
  return PassIDs.empty() && !(travel && travel->isPassEvent());
}

// Starting the same action again would restart it from its first frame, so a repeat call only
// updates the loop flag. This lets the walk request "run" every frame. A non-looping action is
// started only when the track already holds an animation.
void TravelHero::PlayAction(const std::string& action, bool loop) {
  platform::SkeletonAnimation* model = _loader ? _loader->Animation() : nullptr;
  if (model == nullptr) return;
  platform::TrackEntry* current = model->state().GetCurrent(0);
  if (current && current->Name() == action) {
    current->loop = loop;  // already playing: the loop flag only
    return;
  }
  if (loop || current) model->state().SetAnimation(0, action, loop);
}

void TravelHero::SetDuration(float seconds) {
  platform::SkeletonAnimation* model = _loader ? _loader->Animation() : nullptr;
  platform::TrackEntry* current = model ? model->state().GetCurrent(0) : nullptr;
  if (current == nullptr || current->animation == nullptr || seconds <= 0) return;
  model->state().timeScale = current->animation->duration / seconds;
}

void TravelHero::SetFlip(bool flip) {
  // Stored even without a model, so that the load callback in Assign can apply it later.
  _flipX = flip;
  if (platform::SkeletonAnimation* model = _loader ? _loader->Animation() : nullptr) {
    model->skeleton().scaleX = flip ? -1.0f : 1.0f;
  }
}

// ---- TravelDialog: set-up ----

void TravelDialog::OnCreate(const Args& args) {
  UIDialog::OnCreate(args);
  core::Log::Info(std::string(" Create ") + (args.has_value() ? "args" : "null"));
  // Without arguments _actParam keeps its zeros, and InitComponent then passes season 0 to the
  // side list.
  if (args.has_value()) _actParam = ActParam::Parse(args);
}

// InitGrids walks the travel rows and the house grids look up house and level rows, so both
// batches must be loaded before the board is set up. The second batch starts only after the first
// has finished.
platform::Task<bool> TravelDialog::WaitReady() {
  platform::Task<> first = data::TableHelper::LoadTable<config::TravelTable, config::TravelEventTable,
                                                        config::TravelAdditionTable, config::BeautyTable>();
  co_await std::move(first);
  platform::Task<> houses = data::TableHelper::LoadTable<config::TravelHouseTable, config::TravelHouseLevelTable>();
  co_await std::move(houses);
  co_return true;
}

void TravelDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_help", _help, "GButton");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("widget", widget, "GComponent");
  f.Control("dragContent", dragContent, "GComponent");
  f.Control("bg", bg, "GComponent");
  f.Wrap("_money", _money);
  f.Control("_skipBtn", _skipBtn, "GButton");
  f.Wrap("_btnDice", _btnDice);
  f.Wrap("_time", _time);
  f.Controller("_showtime", _showtime);
  f.Control("_num", _num, "GTextField");
  f.Control("_btnAddItems", _btnAddItems, "GButton");
  f.Wrap("_sundrylist", _sundrylist);
  f.Wrap("_speedBtn", _speedBtn);
  f.Control("_buffTip", _buffTip, "TravelBuffTip");
  f.Control("_btnTip", _btnTip, "GButton");
  f.Control("_hero", _hero, "TravelHero");
  UIDialog::DescribeFields(f);
}

void TravelDialog::InitComponent() {
  UIDialog::InitComponent();
  // Without content nothing is wired and no grid is collected.
  if (!Content) return;
  DiceItemID = 8714;
  // The cap is 64-bit and the field 32-bit; clamping makes an oversized cap show as the largest
  // int instead of wrapping.
  DiceNumLimit = static_cast<std::int32_t>(std::clamp<std::int64_t>(StaminaLimit(), std::numeric_limits<std::int32_t>::min(),
                                                                    std::numeric_limits<std::int32_t>::max()));
  // Attaches a handler only if the control was bound, so a layout lacking one of the buttons still
  // opens.
  const auto wire = [](platform::GObject* control, std::function<void()> action) {
    if (control) control->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
  };
  wire(_help, [this] { ui::UIHelper::ShowHelp(*this); });
  wire(_backBtn, [this] { Close(); });
  if (_time) _time->SetFormat(config::ClientParameterTable::TravelFormatTimeMinuteSecond, "");
  if (_sundrylist) _sundrylist->Setup(39, _actParam.seasonID, 0, nullptr);
  wire(_skipBtn, [this] { OnSkipClicked(); });
  if (_btnDice) wire(_btnDice->Content(), [this] { OnClick(); });
  wire(_btnAddItems, [this] { OnClickAddItems(); });
  if (_speedBtn) wire(_speedBtn->Content(), [this] { OnClickSpeed(); });
  wire(_btnTip, [this] { OnClickTip(); });
  if (_hero) _hero->Assign(config::ClientParameterTable::TravelMainModel);
  if (_buffTip) _buffTip->SetVisible(false);
  // The scrolling part may sit inside the widget component or directly under the content; the
  // second place is tried only if the first gives nothing. Without either, scrollPane stays null
  // and the camera code does nothing.
  auto* drag = widget ? dynamic_cast<platform::GScrollComponent*>(widget->GetChild("dragGrid")) : nullptr;
  if (drag == nullptr) drag = dynamic_cast<platform::GScrollComponent*>(Content->GetChild("dragGrid"));
  if (drag) {
    scrollPane = drag->GetScrollPane();
    scrollPane->OnScroll().Add([this](platform::EventContext&) { OnScroll(); });
  }
  if (_skipBtn) _skipBtn->SetSelected(companion::TravelHelper::GetSettingOnOfSkipAni());
  const std::vector<float>& speeds = Speeds();
  if (!speeds.empty()) {
    const auto count = static_cast<std::int32_t>(speeds.size());
    // Wraps a stored index into the list, whatever its sign, in case the number of speeds has
    // changed. With two speeds, a stored 3 becomes 1, and -1 becomes (-1 + 2) % 2 = 1.
    const std::int32_t index = ((companion::TravelHelper::GetSettingOnOfSpeed() % count) + count) % count;
    if (_speedBtn) platform::uitk::SelectPage(_speedBtn->state, index);
    _speedScale = speeds[static_cast<std::size_t>(index)];
  }
  InitGrids();
  if (companion::TravelData* travel = Travel()) travel->DebugLog();
  if (_money) {
    const auto& money = config::ClientParameterTable::TravelMoneyList;
    _money->SetShowList(std::vector<std::int32_t>(money.begin(), money.end()));
  }
}

// Matches table rows to board children by name: row 7 looks for "grid7", for "grid7_house" if it
// has a house, and for the overlay "grid7_beauty". A child that is absent or of another type is
// stored as null in _grids or _housees, so loops over these lists must check each entry.
void TravelDialog::InitGrids() {
  _grids.clear();
  _housees.clear();
  const config::TravelTable& table = config::TravelTable::Instance();
  for (const config::Travel& travelRow : table.RawData()) {
    const config::Travel* row = &travelRow;
    const std::string id = std::to_string(row->ID);
    auto* grid = dragContent ? dynamic_cast<TravelGrid*>(dragContent->GetChild("grid" + id)) : nullptr;
    if (grid) {
      grid->AssignConfig(*row);
      grid->OnClick().Add([this, grid](platform::EventContext&) { OnGridClicked(*grid); });
    }
    _grids.push_back(grid);
    // Taken from the row, not the child, so the ring's length counts ids that have no grid on the
    // board.
    MaxGridID = std::max(MaxGridID, row->ID);
    if (row->HouseId != 0) {
      auto* house = dragContent ? dynamic_cast<TravelGridHouse*>(dragContent->GetChild("grid" + id + "_house")) : nullptr;
      if (house) house->AssignConfig(*row);
      _housees.push_back(house);
    }
    auto* layer = dragContent ? dynamic_cast<TravelGrid*>(dragContent->GetChild("grid" + id + "_beauty")) : nullptr;
    if (layer && grid) {
      grid->layerGrid = layer;
      // The overlay has no row of its own, so its tap is replayed on the base grid, whose handler
      // knows the row.
      layer->OnClick().Add([grid](platform::EventContext&) { grid->FireClick(); });
    }
  }
  // One extra element lets grid ids, which start at 1, be used directly as indexes: a highest id
  // of 40 gives slots 0 to 40. All slots start again at zero.
  MillionaireEventTip::PlayingSlots.assign(static_cast<std::size_t>(MaxGridID) + 1, 0);
}

// ---- TravelDialog: showing and the buttons ----

void TravelDialog::OnShow() {
  UIDialog::OnShow();
  // The hero is put on the stored grid before the buttons refresh; this may already reopen that
  // grid's event.
  if (core::GameAgentBase* agent = BoardAgent()) SetHeroPos(companion::TravelHelper::GetCurGridID(*agent));
  Refresh();
}

bool TravelDialog::IsDontNeedDone(pbproto::TravelType type) const {
  const std::vector<std::int32_t>& list = DontNeedDone();
  return std::find(list.begin(), list.end(), static_cast<std::int32_t>(type)) != list.end();
}

// Searches by the id in the assigned row, not by list position, since ids need not match positions
// and entries may be null. Null is returned for an unknown id.
TravelGrid* TravelDialog::GetGrid(std::int32_t gridID) const {
  for (TravelGrid* grid : _grids) {
    if (grid && grid->ID() == gridID) return grid;
  }
  return nullptr;
}

// Wraps any id onto the ring 1 to MaxGridID. With 40 grids, 41 becomes 1, 0 becomes 40 and -1
// becomes 39. The shift by one before and after the modulo is needed because ids start at 1, and
// adding MaxGridID handles C++'s negative remainders. With no grids known the id is returned as it
// is.
std::int32_t TravelDialog::ClampGridID(std::int32_t gridID) const {
  if (MaxGridID <= 0) return gridID;
  // In 64 bits: the server's grid may be the int's least.
  return static_cast<std::int32_t>((((std::int64_t{gridID} - 1) % MaxGridID) + MaxGridID) % MaxGridID + 1);
}

// With the hero at child index 3 and the layer at 7, the hero goes to 7 and the layer drops to 6.
// From index 9 the hero goes to 8, as the layer does not move. A negative index means not a child
// of the board, and the order is then left alone.
void TravelDialog::PlaceHeroAbove(TravelGrid& grid) {
  if (_hero == nullptr || dragContent == nullptr) return;
  const int layer = dragContent->GetChildIndex(grid.GetLayerGrid());
  if (layer < 0) return;
  const int hero = dragContent->GetChildIndex(_hero);
  if (hero < 0) return;
  // Moving the hero from below the layer grid shifts the grid down by one.
  dragContent->SetChildIndex(_hero, hero < layer ? layer : layer + 1);
}

// Puts the hero on a grid without walking, then sets draw order, facing and view to match. An
// unknown grid changes nothing.
void TravelDialog::SetHeroPos(std::int32_t gridID) {
  TravelGrid* grid = GetGrid(gridID);
  if (grid == nullptr || _hero == nullptr) return;
  _hero->SetXY(grid->X(), grid->Y());
  _hero->GridID = gridID;
  PlaceHeroAbove(*grid);
  SetHeroFlip(gridID);
  // If the current event is of a type that blocks the next roll, it is presented again as a final
  // arrival, so the player can answer it after reopening the board.
  if (core::GameAgentBase* agent = BoardAgent(); agent && !IsDontNeedDone(companion::TravelHelper::GetCurEventType(*agent))) {
    OnArrive(gridID, true);
  }
  // Jumps straight to the hero, with no damping.
  SetScrollPanel(false);
}

// Faces the hero along the path by looking ahead for the first grid whose centre is at least half
// a grid away sideways. Nearer ones are skipped, so a vertical stretch does not make the hero
// turn. With a half size of 50 and the hero's grid centred at 300, a next grid at 310 is passed
// over and one at 200 gives dx = -100, a flip.
void TravelDialog::SetHeroFlip(std::int32_t gridID) {
  if (_hero == nullptr || MaxGridID <= 0) return;
  const TravelGrid* base = GetClampGrid(gridID);
  if (base == nullptr) return;
  const float bx = CentreX(*base);
  const float half = static_cast<float>(config::ClientParameterTable::TravelGridHalfSizeX);
  // One ring at most: a board whose grids all stand within half a grid keeps the hero's facing.
  const std::int32_t start = ClampGridID(gridID);
  for (std::int64_t k = std::int64_t{start} + 1; k <= std::int64_t{start} + MaxGridID; ++k) {
    const TravelGrid* grid = GetClampGrid(static_cast<std::int32_t>(k));
    if (grid == nullptr) continue;
    const float dx = CentreX(*grid) - bx;
    if (std::fabs(dx) >= half) {
      _hero->SetFlip(dx < 0);
      return;
    }
  }
}

void TravelDialog::Refresh() {
  if (_money) _money->Refresh(true);
  RefreshBtns();
  SetRecoverTime();
  if (_sundrylist) _sundrylist->Refresh();
}

void TravelDialog::RefreshBtns() {
  if (_btnDice) _btnDice->Assign(DiceType::Wood, DiceItemID, true);
  // Reads as owned/cap, for example "3/50". The cap is the one stored by InitComponent.
  if (_num) _num->SetText(std::to_string(Owned(DiceItemID)) + "/" + std::to_string(DiceNumLimit));
}

// Shows the countdown only below the cap and starts it from the last recovery time: a last time of
// 1000 and a first recover value of 300 end at 1300.
void TravelDialog::SetRecoverTime() {
  const std::vector<std::int32_t>& recover = config::ParameterTable::TravelStaminaRecover;
  // With fewer than three recover values, both the page and the countdown stay as they were.
  if (recover.size() < 3) return;
  const std::int64_t cap = StaminaLimit();
  const std::int64_t have = Owned(DiceItemID);
  platform::uitk::SelectPage(_showtime, have < cap ? 1 : 0);
  if (have >= cap || _time == nullptr) return;
  core::GameAgentBase* agent = BoardAgent();
  if (agent == nullptr) return;
  const auto last = static_cast<std::int64_t>(
      agent->Get<player::PlayerValueData>().GetValue(pbproto::PlayerValueType::PlayerValueTravelStaminaRecoverTime, 0));
  // The stamina and counter pushes of the recovery set the countdown again (OnUpdate).
  _time->SetEndTime(last + recover[0], {});
}

// Asks the server for a roll. Nothing moves here: the answer shows up as the Roll tag in OnUpdate.
void TravelDialog::OnClick() {
  if (_hero && _hero->TargetID != 0) return;  // walking, or halted at a pass-by event
  core::GameAgentBase* agent = BoardAgent();
  if (agent == nullptr) return;
  companion::TravelData& travel = agent->Get<companion::TravelData>();
  // An unfinished event holds back the roll unless its type is in the don't-need-done list.
  if (!IsDontNeedDone(companion::TravelHelper::GetCurEventType(*agent)) && !travel.IsEventDone()) return;
  if (Owned(DiceItemID) < 1) {
    AddItems();
    return;
  }
  // Brings the view back to the hero if the player had scrolled away.
  _triggerMoveCamera = true;
  pbproto::TravelRequest walk;
  walk.reqType = pbproto::TravelRequestType::TravelReqWalk;
  travel.SendReq(walk);
}

void TravelDialog::AddItems() {
  core::GameAgentBase* agent = BoardAgent();
  if (agent == nullptr) return;
  const std::int32_t box = config::ClientParameterTable::TravelBoxItem;
  const pbproto::ItemInfo* owned = item::ItemHelper::GetInfo(*agent, box);
  // Both the item record and a count of at least one are needed; otherwise the player is shown
  // where to get the box.
  if (owned == nullptr || Owned(box) < 1) {
    item::SystemJumpHelper::OpenItemSourceDialog(*agent, box, 0).Forget();
    return;
  }
  // The values are passed as parameters, not captured, because the lambda object is a temporary
  // that is gone once the coroutine suspends, while parameters are kept in its frame. Copying the
  // fields also avoids touching the item record after the wait.
  [](std::string uid, std::int32_t id, std::int64_t count) -> platform::Task<> {
    std::shared_ptr<item::ItemUseDialog> use = co_await ui::UIHelper::OpenDialog<item::ItemUseDialog>();
    if (use) use->Assign(uid, id, count, false, {});
  }(owned->ItemUid, owned->ItemID, owned->Num)
                                                                  .Forget();
}

void TravelDialog::OnClickSpeed() {
  const std::vector<float>& speeds = Speeds();
  if (speeds.empty() || !_speedBtn) return;
  const int current = _speedBtn->state ? _speedBtn->state->SelectedIndex() : 0;
  // Steps through the speeds and returns to the first: with two, page 1 leads to (1 + 1) % 2 = 0.
  const int page = (current + 1) % static_cast<int>(speeds.size());
  platform::uitk::SelectPage(_speedBtn->state, page);
  _speedScale = speeds[static_cast<std::size_t>(page)];
  // Stores the index, not the multiplier; InitComponent reads it back and wraps it.
  companion::TravelHelper::SetSettingOnOfSpeed(page);
}

void TravelDialog::OnSkipClicked() {
  if (_skipBtn) companion::TravelHelper::SetSettingOnOfSkipAni(_skipBtn->Selected() ? 1 : 0);
}

void TravelDialog::OnClickTip() {
  if (_buffTip == nullptr) return;
  _buffTip->SetVisible(true);
  _buffTip->Assign();
}

void TravelDialog::OnGridClicked(TravelGrid& grid) {
  // Grid details stay closed while the hero is walking or halted.
  if (_hero && _hero->TargetID != 0) return;
  const config::Travel* row = grid.Config();
  if (row == nullptr) return;
  if (row->Type == pbproto::TravelType::TravelBeauty || row->Type == pbproto::TravelType::TravelWhorehouse ||
      row->Type == pbproto::TravelType::TravelBeautyMust) {
    OpenGrilsGridInfoDialog(row->ShowIDs).Forget();
  }
}

void TravelDialog::OnScroll() {
  if (scrollPane == nullptr || bg == nullptr) return;
  auto* back = dynamic_cast<platform::GScrollComponent*>(bg);
  // Moves the background by a fraction of the board's scroll to give depth: with a factor of 0.5,
  // scrolling to 200 puts it at 100.
  if (back) back->GetScrollPane()->SetPosX(scrollPane->PosX() * config::ClientParameterTable::TravelBgParallax, false);
}

// Distance per second, since UpdateHeroMove multiplies it by the frame time.
float TravelDialog::FinalSpeed() const { return config::ClientParameterTable::TravelSpeed * _speedScale; }

// ---- TravelDialog: the frame, the roll and the walk ----

void TravelDialog::OnUpdate() {
  core::GameAgentBase* agent = BoardAgent();
  if (agent == nullptr) return;
  companion::TravelData& travel = agent->Get<companion::TravelData>();
  std::weak_ptr<ui::UIDialog> weak = weak_from_this();
  // Wraps a board method for a die dialog to call on closing. The board may have been closed
  // meanwhile, and the callback then does nothing.
  const auto onBoard = [weak](void (TravelDialog::*step)()) {
    return [weak, step] {
      if (auto self = std::dynamic_pointer_cast<TravelDialog>(weak.lock())) ((*self).*step)();
    };
  };
  if (travel.IsDirty(companion::TravelTag::Roll)) {
    if (_skipBtn && _skipBtn->Selected()) {
      OnDiceAniFinish();
    } else {
      OpenAniDialog(companion::TravelHelper::GetLastDiceID(), travel.LastDicePoint(), onBoard(&TravelDialog::OnDiceAniFinish))
          .Forget();
    }
    RefreshBtns();
  }
  // When both choice tags are set in one frame, the choice die is shown first and EndChoiceRoll is
  // not handled here; OnChoiceResult follows once the die closes.
  if (travel.IsDirty(companion::TravelTag::ChoiceRoll)) {
    OpenAniDialog(companion::TravelHelper::GetLastDiceID(), travel.ChoiceDicePoint(), onBoard(&TravelDialog::OnChoiceResult))
        .Forget();
  } else if (travel.IsDirty(companion::TravelTag::EndChoiceRoll)) {
    HandleEndChoice();
  }
  if (agent->Get<item::ItemData>().IsDirty() || agent->Get<player::MoneyData>().IsDirty()) {
    RefreshBtns();
    SetRecoverTime();
  } else if (agent->Get<player::PlayerValueData>().IsDirty()) {
    // A changed player value can move the recovery time but not the owned count, so only the
    // countdown is redone.
    SetRecoverTime();
  }
  if (travel.IsDirty(companion::TravelTag::HouseInfos)) {
    for (TravelGridHouse* house : _housees) {
      if (house) house->Update();
    }
  }
  if (travel.IsDirty(companion::TravelTag::Info)) HandleBeautyInfo();
  // The pass-by event is over, so the goal is set again from where the hero halted and the walk
  // goes on.
  if (travel.IsDirty(companion::TravelTag::PassingEventEnding)) OnDiceAniFinish();
  UpdateHeroMove();
}

// Turns the roll into a walk. The goal is the server's grid, not the hero's grid plus the points,
// so the hero ends where the server says. The points only choose which grids are marked: from 38
// with 4 points on a ring of 40, these are 39, 40, 1 and 2.
void TravelDialog::OnDiceAniFinish() {
  core::GameAgentBase* agent = BoardAgent();
  if (agent == nullptr || _hero == nullptr) return;
  const std::int32_t points = companion::TravelHelper::GetLastDicePoint(*agent);
  const std::int32_t destination = ClampGridID(companion::TravelHelper::GetCurGridID(*agent));
  // At most one ring of the board: more steps mark the same grids again, and the server's points
  // may be as large as an int holds.
  const std::int32_t from = ClampGridID(_hero->GridID);
  const std::int32_t steps = std::min(points, std::max(MaxGridID, 0));
  for (std::int32_t i = 1; i <= steps; ++i) {
    if (TravelGrid* grid = GetClampGrid(from + i)) grid->SetStep(1);
  }
  _hero->SetGoals({destination});
}

// Moves the hero by one frame towards the next grid in the ring, even if the target is further on.
// A halted hero has TargetID equal to GridID, which skips the walk while the camera part still
// runs.
void TravelDialog::UpdateHeroMove() {
  if (_hero && _hero->TargetID > 0 && _hero->TargetID != _hero->GridID) {
    const std::int32_t nextId = ClampGridID(_hero->GridID + 1);
    TravelGrid* next = GetGrid(nextId);
    if (next == nullptr) return;
    const float tx = next->X(), ty = next->Y();
    const float speed = FinalSpeed();
    const float dx0 = tx - _hero->X(), dy0 = ty - _hero->Y();
    const float distance = std::sqrt(dx0 * dx0 + dy0 * dy0);
    if (MoveByStep) {
      // Runs once per leg, at its first frame, when the distance is still the full one. One run
      // cycle then spans the leg: 120 units at speed 240 take 0.5 seconds. Doing this every frame
      // would use the shrinking distance and speed the animation up.
      if (nextId != _hero->AniTarget) {
        _hero->AniTarget = nextId;
        _hero->PlayAction("run", true);
        if (speed > 0) _hero->SetDuration(distance / speed);
      }
    } else {
      _hero->PlayAction("run", true);
    }
    if (dragContent) {
      // Collects the highest draw index among the grids the hero may overlap on this leg, so none
      // of them is drawn over the hero.
      int index = dragContent->GetChildIndex(next->GetLayerGrid());
      const float half = static_cast<float>(config::ClientParameterTable::TravelGridHalfSizeX);
      // The grid after next counts when it is in nearly the same column and has a smaller y than
      // the next one.
      if (TravelGrid* g2 = GetClampGrid(core::ServerNumber::HeldSum(_hero->GridID, 2));
          g2 && std::fabs(g2->X() - next->X()) < half && g2->Y() < next->Y()) {
        index = std::max(index, dragContent->GetChildIndex(g2->GetLayerGrid()));
      }
      // The grid being left counts when it is at about the same height as the next, as the hero
      // still overlaps it at the start of the leg.
      TravelGrid* cur = GetClampGrid(_hero->GridID);
      if (cur && std::fabs(cur->Y() - next->Y()) < half) {
        index = std::max(index, dragContent->GetChildIndex(cur->GetLayerGrid()));
      }
      const int hero = dragContent->GetChildIndex(_hero);
      if (index >= 0 && hero >= 0) dragContent->SetChildIndex(_hero, hero < index ? index : index + 1);
    }
    const float step = platform::Time::DeltaTime() * speed;
    float nx = tx, ny = ty;
    // Moves by the step's share of the remaining offset: with 60 left and a step of 24, by 0.4 of
    // it. If the step covers the rest, the target position is kept, so the hero cannot overshoot;
    // this also avoids dividing by a zero distance.
    if (distance > step && distance > 0) {
      nx = _hero->X() + dx0 / distance * step;
      ny = _hero->Y() + dy0 / distance * step;
    }
    const float rx = tx - nx, ry = ty - ny;
    // Compares squared lengths, so within about 1.4 units counts as reached, and the hero is then
    // snapped onto the grid.
    if (rx * rx + ry * ry <= 2) {
      TravelGrid* cur = GetClampGrid(_hero->GridID);
      // Removes the mark set by OnDiceAniFinish as the hero reaches the grid.
      next->SetStep(0);
      if (cur) cur->OnLevelGrid();
      // Must change before the goal test and OnArrive, which work with the grid just reached; the
      // next frame also takes its next grid from it.
      _hero->GridID = nextId;
      if (nextId == _hero->TargetID) {
        _hero->PlayAction("idle", true);
        // Asked once, before OnArrive runs, so the event handling and the reset below act on the
        // same answer.
        const bool final = _hero->IsFinalGoal();
        OnArrive(_hero->GridID, final);
        // Clearing the target frees the dice button. At a pass-by halt it stays set, which keeps
        // the next roll blocked until the walk has been completed.
        if (final) _hero->TargetID = 0;
      }
      nx = tx;
      ny = ty;
    } else {
      SetHeroFlip(_hero->GridID);
    }
    _hero->SetXY(nx, ny);
    _triggerMoveCamera = true;
  }
  // A drag by the player takes priority. The request stays pending, so the view returns to the
  // hero after release.
  if (scrollPane && !scrollPane->IsDragged() && _triggerMoveCamera) SetScrollPanel(true);
}

void TravelDialog::SetScrollPanel(bool ani) {
  if (scrollPane == nullptr || _hero == nullptr) return;
  const float width = scrollPane->Owner() ? scrollPane->Owner()->Width() : 0;
  // Left edge that centres the hero: x 900 in a view 720 wide gives 900 - 360 = 540.
  float target = _hero->X() - width * 0.5f;
  const float current = scrollPane->PosX();
  if (ani) {
    // _Velocity is carried from frame to frame, which keeps the damped motion smooth as the hero
    // keeps moving.
    target = platform::Mathf::SmoothDamp(current, target, _Velocity, config::ClientParameterTable::TravelDampTime,
                                         platform::Time::DeltaTime());
  }
  if (target != current) {
    scrollPane->SetPosX(target, false);
    if (target - current > 2) return;  // still catching up
  }
  _triggerMoveCamera = false;
}

// ---- Package items ----

void RegisterTravelBoardWidgets() {
  // InitGrids finds grids by casting board children to these classes, so registration must come
  // before the board's objects are created; otherwise the casts give null and the board has no
  // grids.
  platform::UIObjectFactory::SetPackageItemExtension("ui://Travel/Unit_Grid", [] { return std::make_shared<TravelGrid>(); });
  platform::UIObjectFactory::SetPackageItemExtension("ui://Travel/Unit_GridHouse",
                                                     [] { return std::make_shared<TravelGridHouse>(); });
  platform::UIObjectFactory::SetPackageItemExtension("ui://Travel/Unit_Hero", [] { return std::make_shared<TravelHero>(); });
  RegisterEventTip("Travel");
}

}  // namespace activity
