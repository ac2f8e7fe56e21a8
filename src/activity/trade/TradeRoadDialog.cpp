/*
 * Shows the current map's points with their rates and walks the ship over them for one roll.
 * Refresh labels the points and records their resting icons; Play copies the map record, plays its
 * dice and passes their sum to StartMove. From then on OnUpdate is the clock that calls Move for
 * one point at a time until _curIdx meets _aimIdx. Arrive then either shifts the aim by the map
 * event and lets the walk resume, or fills in the settlement and opens its dialog.
 */
#include "activity/trade/TradeRoadDialog.h"

#include <memory>
#include <optional>

#include "activity/events/EventCellParts.h"
#include "activity/trade/UnitDicePlay.h"
#include "companion/trade/TradeData.h"
#include "companion/trade/TradeHelper.h"
#include "config/ActivityDiamondShipMap.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GTween.h"
#include "ui/UIHelper.h"

namespace activity {

namespace detail_TradeRoadDialog {

core::GameAgentBase* RoadAgent() { return core::GameAgentBase::Default(); }

void SelectNamed(platform::GComponent* point, const char* controller, int page) {
  platform::uitk::SelectPage(point ? point->GetController(controller) : nullptr, page);
}

// Runs `call` on the dialog after `seconds`, when the dialog still exists.
void After(TradeRoadDialog& dialog, double seconds, std::function<void(TradeRoadDialog&)> call) {
  // A weak pointer keeps a pending delay from holding a closed dialog in memory. The dialog must
  // already be owned by a shared_ptr, otherwise the pointer is empty and the call never runs.
  std::weak_ptr<ui::UIDialog> weak = dialog.weak_from_this();
  platform::GTween::DelayedCall(seconds, [weak, call = std::move(call)] {
    if (auto self = std::dynamic_pointer_cast<TradeRoadDialog>(weak.lock())) call(*self);
  });
}

}  // namespace detail_TradeRoadDialog

using namespace detail_TradeRoadDialog;

// any_cast matches the exact type only, so both integer widths are tried; any other argument
// leaves the cargo at 0. The price is worked out here for the whole cargo, for example 400 for 40
// goods at 10 each, while value and rate stay 0 until the ship lands.
void TradeRoadDialog::OnCreate(const Args& args) {
  UIDialog::OnCreate(args);
  if (const auto* goods = std::any_cast<std::int64_t>(&args)) {
    _value = static_cast<std::int32_t>(*goods);
  } else if (const auto* small = std::any_cast<std::int32_t>(&args)) {
    _value = *small;
  }
  core::GameAgentBase* agent = RoadAgent();
  _settlement = TradeSettlement(0, agent ? companion::TradeHelper::GetPrice(*agent, _value) : 0, 0);
}

void TradeRoadDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_btnGo", _btnGo, "GButton");
  f.Control("_btnClose", _btnClose, "GButton");
  f.Control("_player", _player);
  f.Control("_result", _result, "GComponent");
  f.Control("_dicePlay", _dicePlay, "UnitDicePlay");
  UIDialog::DescribeFields(f);
}

void TradeRoadDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_btnClose) _btnClose->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_btnGo) _btnGo->OnClick().Add([this](platform::EventContext&) { Play(); });
  if (_result) _result->SetVisible(false);
}

platform::GComponent* TradeRoadDialog::Point(std::int32_t n) const {
  return _widget ? dynamic_cast<platform::GComponent*>(_widget->GetChild("point" + std::to_string(n))) : nullptr;
}

// The close button and a tap on the mask both end up here, so this one check covers them.
void TradeRoadDialog::Close() {
  if (_isPlaying) return;  // a roll is running
  UIDialog::Close();
}

// Runs on opening and again whenever TradeData is dirty. Without voyage info or rows for the
// current map it leaves the points as they are. _config receives pointers to the table's rows, not
// copies of them.
void TradeRoadDialog::Refresh() {
  core::GameAgentBase* agent = RoadAgent();
  const pbproto::DiamondShipInfo* info = agent ? agent->Get<companion::TradeData>().Info() : nullptr;
  if (info == nullptr) return;
  const auto* rows = companion::TradeHelper::GetActivityDiamondShipMap(info->curIndex);
  if (rows == nullptr || rows->empty()) return;
  _config = *rows;
  const std::size_t last = _config.size() - 1;
  for (std::size_t index = 0; index < _config.size(); ++index) {
    const std::int32_t multi = _config[index]->Multi;
    platform::GComponent* point = Point(static_cast<std::int32_t>(index + 1));
    if (auto* name = point ? dynamic_cast<platform::GTextField*>(point->GetChild("txtName")) : nullptr) {
      // Multi is in hundredths of a percent: 150 shows as "1.5%" and 3000 as "30%".
      name->SetText(core::CompositeFormat::Format("{0}%", static_cast<double>(multi) / 100.0));
    }
    // The first two points take icon 5 whatever their rate, and the last takes 3; only the points
    // between are told apart by rate, with 2 for zero, 1 for a loss and 0 for a gain.
    const bool first = index < 2;
    int resting = 0;
    if (first) {
      resting = 5;
    } else if (index == last) {
      resting = 3;
    } else if (multi == 0) {
      resting = 2;
    } else if (multi < 0) {
      resting = 1;
    }
    // Keyed by point number, which starts at 1, because Move uses it to put a point's icon back
    // once the ship has left.
    _restingStates[static_cast<std::int32_t>(index + 1)] = resting;
    SelectNamed(point, "iconstate", resting);
    SelectNamed(point, "c1", resting == 2 || first ? 1 : 0);
    // The colour has its own order: here the last point wins over any rate, then 3000 and above
    // gives 2, zero and above gives 1, and a loss stays 0.
    int color = 0;
    if (index == last) {
      color = 3;
    } else if (multi >= 3000) {
      color = 2;
    } else if (multi >= 0) {
      color = 1;
    }
    SelectNamed(point, "textcolor", color);
  }
  if (const pbproto::DiamondShipMapInfo* map = agent->Get<companion::TradeData>().GetMapInfo(); map && _btnGo) {
    _btnGo->SetVisible(!map->view);
  }
}

void TradeRoadDialog::Play() {
  core::GameAgentBase* agent = RoadAgent();
  const pbproto::DiamondShipMapInfo* map = agent ? agent->Get<companion::TradeData>().GetMapInfo() : nullptr;
  if (map == nullptr || map->diceInfo.empty() || _dicePlay == nullptr) return;
  // The roll works on its own copy, since the walk goes on for seconds after the request and
  // Arrive later clears moveAdd in it.
  _mapInfo = *map;
  companion::TradeHelper::RquestAniPlay(*agent);
  _isPlaying = true;
  After(*this, kPlayLock, [](TradeRoadDialog& self) { self._isPlaying = false; });
  std::weak_ptr<ui::UIDialog> weak = weak_from_this();
  const std::vector<pbproto::DiamondShipDiceInfo> dice = _mapInfo->diceInfo;
  _dicePlay->Play(dice, [weak, dice] {
    auto self = std::dynamic_pointer_cast<TradeRoadDialog>(weak.lock());
    if (!self) return;
    // The server's points become the walk's length: summed in 64 bits, and a walk of no point
    // (or past the int) is refused, since it would never reach its aim.
    std::int64_t sum = 0;
    for (const auto& d : dice) sum += d.dicePoint;
    const std::optional<std::int32_t> steps = core::ServerNumber::To<std::int32_t>(sum, "trade dice walk", 1);
    // Unlocks at once, so the player need not wait out kPlayLock for a walk that will not start.
    if (!steps) {
      self->_isPlaying = false;
      return;
    }
    self->StartMove(*steps);
  });
}

// Needs at least 1 step: with an aim of 0 the first tick would go to -1 and on downwards, never
// meeting the aim. A _preIndex of 0 means the ship is on no point yet.
void TradeRoadDialog::StartMove(std::int32_t steps) {
  _curIdx = 0;
  _aimIdx = steps;
  _deltaTime = 0;
  _preIndex = 0;
  _isMove = true;
}

void TradeRoadDialog::OnUpdate() {
  UIDialog::OnUpdate();
  core::GameAgentBase* agent = RoadAgent();
  if (agent && agent->Get<companion::TradeData>().IsDirty()) Refresh();
  if (!_isMove) return;
  _deltaTime += platform::Time::DeltaTime();
  if (_deltaTime < _interval) return;
  // The interval is subtracted rather than the timer zeroed, so a frame landing at 0.52 s carries
  // 0.02 s into the next step and the pace does not drift.
  _deltaTime -= _interval;
  // The ship can walk either way, because an event may put the aim behind it. The two are not
  // equal here, as Move stops the walk on reaching the aim.
  _curIdx += _curIdx < _aimIdx ? 1 : -1;
  Move(_curIdx);
}

// Restores the icon of the point just left; on the first step there is none, so the separate
// _player marker is hidden instead.
void TradeRoadDialog::Move(std::int32_t point) {
  if (_preIndex != 0) {
    const auto resting = _restingStates.find(_preIndex);
    if (resting != _restingStates.end()) SelectNamed(Point(_preIndex), "iconstate", resting->second);
  } else if (_player) {
    _player->SetVisible(false);
  }
  SelectNamed(Point(point), "iconstate", 4);  // the ship
  _preIndex = point;
  if (point != _aimIdx) return;
  _isMove = false;
  Arrive();
}

// Can run twice in a roll. With an event of -3 at point 12 it shows "-3" for 2 s, waits 0.35 s and
// moves the aim to 9; the ship walks back, and since moveAdd is then 0 the second arrival settles.
void TradeRoadDialog::Arrive() {
  const std::int32_t moveAdd = _mapInfo ? _mapInfo->moveAdd : 0;
  if (moveAdd != 0) {
    if (_result) {
      _result->SetVisible(true);
      if (auto* txt = dynamic_cast<platform::GTextField*>(_result->GetChild("txt"))) {
        txt->SetText((moveAdd > 0 ? "+" : "") + std::to_string(moveAdd));
      }
    }
    After(*this, kResultTime, [moveAdd](TradeRoadDialog& self) {
      if (self._result) self._result->SetVisible(false);
      After(self, kResumeDelay, [moveAdd](TradeRoadDialog& again) {
        again._aimIdx = core::ServerNumber::HeldSum(again._aimIdx, moveAdd);
        if (again._mapInfo) again._mapInfo->moveAdd = 0;  // the event is spent
        again._isMove = true;
      });
    });
    return;
  }
  _isPlaying = false;
  _settlement.Value = _value;
  // Points count from 1 and _config from 0, so point 9 reads row 8, where a Multi of 1000 gives a
  // rate of 10. A landing outside the row of points gets a rate of 0.
  const std::int32_t landing = _aimIdx - 1;
  _settlement.Rate = landing >= 0 && static_cast<std::size_t>(landing) < _config.size()
                         ? static_cast<float>(_config[static_cast<std::size_t>(landing)]->Multi) / 100.0f
                         : 0.0f;
  // Copied into the delayed call, so the settlement dialog gets the values of this landing.
  const TradeSettlement settlement = _settlement;
  After(*this, kSettleDelay, [settlement](TradeRoadDialog&) {
    ui::UIHelper::OpenDialog<TradeSettlementDialog>("TradeSettlementDialog", ui::UIDialog::Args(settlement)).Forget();
  });
}

}  // namespace activity
