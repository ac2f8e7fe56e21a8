/*
 * Draws the farm's page and walks its chickens about the field. WaitReady loads the season's
 * tables, InitComponent binds the controls and collects the cells, and Show then gives each cell
 * its slot or empties it, so this order must be kept. Each frame OnUpdate redraws if the farm's
 * data has changed and then steps every cell, which updates its countdown, its page and its
 * position. A cell works on its own copy of the chicken's record, and a chicken turns grown only
 * when a push says so, not when the countdown ends.
 */
#include "activity/board/chicken/ChickenPlayDialog.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/board/chicken/ChickenPlayData.h"
#include "config/ActivityChickenTable.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "config/SystemTipID.h"
#include "config/activity_params/Boards.h"
#include "core/GameAgent.h"
#include "data/TableHelper.h"
#include "data/params/FormatTimeDayHourMinute.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "home/DialogByName.h"
#include "net/ServerTimeHelper.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "ui/VFXOneShot.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/TimeFields.h"

namespace activity {

namespace detail_ChickenPlayDialog {

// Looked up on every call, so it follows the current season id. Callers must expect null and have
// a fallback.
const config::ActivitySeason* Season() { return ActivityTemplateHelper::GetSeasonConfig(ActivityTemplateData::ActivitySeasonId); }

// Only reads the flag and does not clear it, so OnUpdate and the cells it redraws see the same
// change within one frame. Without a data node nothing counts as changed.
bool FarmChanged() {
  const ChickenPlayData* data = ChickenPlayHelper::Data();
  return data && data->IsDirty();
}

// A controller's page is set only when the page exists.
// Shows the effect and plays it once from its start.
void PlayOnce(platform::GLoader3D* vfx, int& plays) {
  if (!vfx) return;
  ui::PlayVFXOneShot(vfx, 0);
  ++plays;
}

// The callback lives as long as the listener does. Most callers capture a raw `this`, so the
// control must not fire after its cell or dialog is gone.
void OnTap(platform::GObject* o, std::function<void()> f) {
  if (o) o->OnClick().Add([f = std::move(f)](platform::EventContext&) { f(); });
}

}  // namespace detail_ChickenPlayDialog

// ---- ChickenPlayItem ----

void ChickenPlayItem::Register(const std::string& url) {
  // Makes the UI package build this class for the cell's component. It must run before the page is
  // constructed, otherwise the cells are plain components and the cast in InitList skips them.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<ChickenPlayItem>(); });
}

// The cell is both the object that receives the fields and the root they are looked up in. The
// checks on the fields let a cell work without some of its controls.
void ChickenPlayItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  if (_time) _time->SetFormat(config::ClientParameterTable::FormatTimeHourMinuteSecond, "");
  detail_ChickenPlayDialog::OnTap(_click, [this] { Click(); });
}

void ChickenPlayItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Wrap("_time", _time);
  f.Control("_chickenModel", _chickenModel, "GLoader3D");
  f.Control("_vfx", _vfx, "GLoader3D");
  f.Control("_vfx2", _vfx2, "GLoader3D");
  f.Control("_click", _click);
}

// A negative index empties the cell; any other value is a slot, whose record may still be missing.
// Every redraw calls this again, also for a slot that has not changed.
void ChickenPlayItem::Assign(std::int32_t index) {
  _index = index;
  if (index < 0) {
    _info.reset();
    _data = nullptr;
    if (_state && _state->PageCount() > 2) _state->SetSelectedIndex(2);
    if (_chickenModel) _chickenModel->ResetState();
    return;
  }
  const pbproto::ChickenInfo* info = ChickenPlayHelper::GetChickenInfo(index);
  _info.reset();
  _data = nullptr;
  if (info) {
    // Copied because the pointer leads into ChickenInfos, where the next push may move or remove
    // the record.
    _info = *info;
    const config::ActivitySeason* season = detail_ChickenPlayDialog::Season();
    const config::ActivityChickenTable* kinds = season ? season->ActivityChickenTable() : nullptr;
    // Null for a kind without a row or without loaded tables. The cell then shows the empty page
    // and no model, although its slot is taken.
    _data = kinds ? kinds->Get(info->ID) : nullptr;
    _table = season ? season->ActivityParameterTable() : nullptr;
  }
  _duration = -1;
  _direction = platform::Vector2{};
  if (_info && _time) {
    const std::int64_t ripe = ChickenViewHelper::GetTime(_info->StartTime, _info->ID);
    // The countdown starts only if the end is still ahead. Its callback is empty, since reaching
    // the end changes nothing until the push arrives.
    if (ripe > net::ServerTimeHelper::unixTime()) _time->SetEndTime(ripe, {});
  }
  RefreshModel();
  RefreshState();
}

void ChickenPlayItem::RefreshModel() {
  namespace d = detail_ChickenPlayDialog;
  if (!_info || !_data) {
    if (_chickenModel) _chickenModel->ResetState();
    return;
  }
  const bool grown = _info->state == pbproto::ChickenStateType::ChickenStateMature;
  // _preType holds the state last drawn, so the grown effect plays only on the step from growing
  // to grown. It starts as grown, so a chicken that is already grown when the page opens plays
  // nothing.
  if (grown && _preType == pbproto::ChickenStateType::ChickenStateGrow) {
    // Loaded again, at the grown scale.
    if (_chickenModel) _chickenModel->ResetState();
    d::PlayOnce(_vfx, _vfxPlays);
  }
  // The arrival effect needs a growing chicken started less than 5 seconds ago, a cell that has no
  // model yet, and a farm change in this frame. The load state must be checked before the model is
  // loaded below. The cast makes the sum in 64 bits.
  if (!grown && net::ServerTimeHelper::unixTime() < static_cast<std::int64_t>(_info->StartTime) + 5 && _chickenModel &&
      _chickenModel->State() == platform::GLoader3D::LoadState::None && d::FarmChanged()) {
    d::PlayOnce(_vfx2, _vfx2Plays);
  }
  // Set after the comparison above; set earlier, the change to grown would never be seen.
  _preType = _info->state;
  if (_chickenModel) {
    // The scale depends on the state, so a grown chicken can be larger than a chick of its kind.
    // The load runs on its own and nothing here waits for it.
    ui::UIHelper::LoadSpineModel(_chickenModel, _data->ShowModel, ChickenViewHelper::GetModesScale(_info->ID, _info->state), {},
                                 {"walk"})
        .Forget();
  }
}

void ChickenPlayItem::RefreshState() {
  // The page follows the pushed state and not the clock, so a chicken whose countdown has run out
  // still shows as growing.
  if (_index >= 0 && _info && _data) {
    platform::uitk::SelectPage(_state, _info->state == pbproto::ChickenStateType::ChickenStateMature ? 1 : 0);
  } else if (_state && _state->PageCount() > 2) {
    _state->SetSelectedIndex(2);
  }
}

void ChickenPlayItem::SetBox(platform::Vector4 box) {
  _box = box;
  // The old destination may lie outside the new box, so another one is picked at once.
  NewDestination();
}

void ChickenPlayItem::NewDestination() {
  // The box holds the right edge before the left and the bottom before the top. Taking min and max
  // gives the range its lower bound first, whichever way round the edges are.
  _destination.x = platform::Random::Range(std::min(_box.y, _box.x), std::max(_box.y, _box.x));
  _destination.y = platform::Random::Range(std::min(_box.w, _box.z), std::max(_box.w, _box.z));
}

// Mirrors the model by the sign of its x scale. A step straight up or down has x = 0 and faces the
// same way as a step to the right.
void ChickenPlayItem::SetDirection(platform::Vector2 direction) {
  if (_chickenModel) _chickenModel->GObject::SetScale(direction.x < 0 ? -1.0f : 1.0f, _chickenModel->ScaleY());
}

// Positions are floats, so each axis is compared with a tolerance of 0.1 instead of exactly.
bool ChickenPlayItem::EqualsPos(platform::Vector2 pos1, platform::Vector2 pos2) {
  return std::fabs(pos1.x - pos2.x) < 0.1f && std::fabs(pos1.y - pos2.y) < 0.1f;
}

// Does nothing until a record has been assigned and its season table found, since the speed comes
// from there.
void ChickenPlayItem::Move(float deltaSeconds) {
  if (!_table || !_info || _index < 0) return;
  platform::Vector2 pos{X(), Y()};
  if (EqualsPos(pos, _destination)) NewDestination();
  const float dx = _destination.x - pos.x;
  const float dy = _destination.y - pos.y;
  const float dist = std::sqrt(dx * dx + dy * dy);
  const float step = static_cast<float>(_table->Boards().MoveSpeed) * deltaSeconds;
  platform::Vector2 next = _destination;
  // Goes one step along the straight line: at speed 100 for 0.05 s the step is 5, so a target 30
  // right and 40 down, at distance 50, moves the cell by 3 and 4. Within one step it lands exactly
  // on the target instead of running past it, and the next frame picks another. The test for 0
  // guards the division.
  if (dist > step && dist > 0) next = platform::Vector2{pos.x + dx / dist * step, pos.y + dy / dist * step};
  SetDirection(platform::Vector2{next.x - pos.x, next.y - pos.y});
  SetXY(next.x, next.y);
}

void ChickenPlayItem::Step(float deltaSeconds) {
  if (_time) _time->Update();
  RefreshState();
  Move(deltaSeconds);
}

void ChickenPlayItem::Click() {
  // The tap listener stays attached to an empty cell, so the index decides whether there is a
  // chicken to open.
  if (_index < 0) return;
  // The detail screen is told its slot as its opening argument.
  home::DialogByName::Open("ChickenDetailDialog", std::any(_index)).Forget();
}

// ---- ChickenPlayDialog ----

void ChickenPlayDialog::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_totalTime", _totalTime);
  f.Control("_leaveNum", _leaveNum, "GTextField");
  f.Control("_help", _help, "GButton");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_goBtn", _goBtn, "GButton");
  f.Control("_mapBtn", _mapBtn, "GButton");
  f.Wrap("_shopBtn", _shopBtn);
  f.Wrap("_reuseBtn", _reuseBtn);
  f.Controller("_state", _state);
  f.Control("_leftTop", _leftTop);
  f.Control("_rightBottom", _rightBottom);
  f.Control("_widget", _widget, "GComponent");
  UIDialog::DescribeFields(f);
}

// InitList and Show read the slot count and the kinds from these tables. Without them the page
// falls back to 3 slots and its cells find no kind to draw. The result of the load is passed on as
// it is.
platform::Task<bool> ChickenPlayDialog::WaitReady() {
  platform::Task<bool> ready = ChickenViewHelper::LoadSeasonTables();
  co_return co_await std::move(ready);
}

void ChickenPlayDialog::InitComponent() {
  namespace d = detail_ChickenPlayDialog;
  // A second pass looks for the fields inside _widget. It needs _widget bound already and must
  // come before InitList, which takes the cells from it.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  InitList();
  d::OnTap(_help, [this] { ui::UIHelper::ShowHelp(*this); });
  d::OnTap(_backBtn, [this] { Close(); });
  // Captures nothing, so the same handler can serve both shop buttons.
  auto shop = [] { home::DialogByName::Open("ChickenShopDialog").Forget(); };
  d::OnTap(_goBtn, shop);
  if (_shopBtn) d::OnTap(_shopBtn->Content(), shop);
  d::OnTap(_mapBtn, [] { home::DialogByName::Open("ChickenOverviewDialog").Forget(); });
  if (_reuseBtn) d::OnTap(_reuseBtn->Content(), [] { home::DialogByName::Open("ShopTemplate1").Forget(); });
  if (_totalTime) {
    _totalTime->SetFormat(widget::TimeType::Day, config::ClientParameterTable::FormatTimeDayHourMinute, "");
    for (widget::TimeType type : {widget::TimeType::Hour, widget::TimeType::Min, widget::TimeType::Sec}) {
      _totalTime->SetFormat(type, config::ClientParameterTable::FormatTimeHourMinuteSecond, "");
    }
  }
}

void ChickenPlayDialog::OnOpen() { Show(); }

void ChickenPlayDialog::OnUpdate() {
  UIDialog::OnUpdate();
  // No redraw happens while the detail or breeding screen is visible; the countdown and the walk
  // below go on regardless. Show comes before the cells' step, so they already move with the new
  // records.
  if (detail_ChickenPlayDialog::FarmChanged() && !ui::UIHelper::IsDialogVisible("ChickenDetailDialog") &&
      !ui::UIHelper::IsDialogVisible("ChickenBreedDialog")) {
    Show();
  }
  if (_totalTime) _totalTime->Update();
  const float dt = static_cast<float>(platform::Time::DeltaTime());
  for (ChickenPlayItem* item : _items) item->Step(dt);
}

// A cell's position in _items is its slot, not the number in its name: if item1 is missing, item2
// shows slot 1. The pointers belong to _widget, so this must run again after its children change.
void ChickenPlayDialog::InitList() {
  _items.clear();
  const config::ActivitySeason* season = detail_ChickenPlayDialog::Season();
  const config::ActivityParameterTable* params = season ? season->ActivityParameterTable() : nullptr;
  const std::int32_t count = params ? params->Boards().MaxChickenCount : 3;
  if (!_widget) return;
  for (std::int32_t k = 0; k < count; ++k) {
    if (auto* item = dynamic_cast<ChickenPlayItem*>(_widget->GetChild("item" + std::to_string(k)))) _items.push_back(item);
  }
}

// With slots 0 and 2 taken and three cells, the cells get 0, -1 and 2, and the count reads 2 of 3.
// A chicken whose slot has no cell is not drawn but still counts in the number and keeps the page
// from showing as empty.
void ChickenPlayDialog::Show() {
  const ChickenPlayData* data = ChickenPlayHelper::Data();
  _ids.clear();
  if (data) {
    for (const pbproto::ChickenInfo& c : data->ChickenInfos) _ids.push_back(c.Index);
  }
  for (std::size_t k = 0; k < _items.size(); ++k) {
    ChickenPlayItem* item = _items[k];
    const auto slot = static_cast<std::int32_t>(k);
    if (std::find(_ids.begin(), _ids.end(), slot) != _ids.end()) {
      item->Assign(slot);
      // The two markers are opposite corners of the field, passed in the order SetBox expects:
      // right, left, bottom, top. Each redraw thereby also sends the chicken to a new destination.
      if (_leftTop && _rightBottom)
        item->SetBox(platform::Vector4{_rightBottom->X(), _leftTop->X(), _rightBottom->Y(), _leftTop->Y()});
    } else {
      item->Assign(-1);
    }
  }
  const config::ActivitySeason* season = detail_ChickenPlayDialog::Season();
  const config::ActivityParameterTable* params = season ? season->ActivityParameterTable() : nullptr;
  if (_leaveNum) {
    _leaveNum->SetText(player::UITextHelper::GetStr(player::UITextHelper::TipKey(config::SystemTipID::ChickenNumTip),
                                                    static_cast<std::int32_t>(_ids.size()),
                                                    params ? params->Boards().MaxChickenCount : 3));
  }
  platform::uitk::SelectPage(_state, _ids.empty() ? 1 : 0);
  if (_totalTime) {
    const std::int32_t seasonId = ActivityTemplateData::ActivitySeasonId;
    // The season id is captured by value, because the current season may have changed by the time
    // the countdown ends and closes that season's dialogs.
    _totalTime->SetEndTime(ActivityTemplateHelper::GetCurrentTime(seasonId),
                           [seasonId] { ActivityTemplateHelper::CloseAllDialog(seasonId); });
  }
}

}  // namespace activity
