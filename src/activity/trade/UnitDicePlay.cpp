/*
 * Loads the dice models one by one and ends the roll once three of them have reported in. Play
 * resets the counter and starts the LoadDice coroutine, whose completions reach OnDieShown, and
 * the third one schedules the hide and the callback. The coroutine and the delayed call hold the
 * widget weakly, so closing the screen ends the roll without a callback.
 */
#include "activity/trade/UnitDicePlay.h"

#include <cstdlib>
#include <memory>

#include "data/params/ActivityTrade.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GTween.h"
#include "ui/UIHelper.h"
#include "view/audio/AudioHelper.h"

namespace activity {

namespace detail_UnitDicePlay {

// The arguments are taken by value because the coroutine runs on after Play has returned, when the
// caller's vector may be gone.
platform::Task<> LoadDice(std::weak_ptr<platform::GObject> weak, std::vector<pbproto::DiamondShipDiceInfo> info,
                          std::function<void()> onShown) {
  const std::string model = config::ClientParameterTable::TravelDiceModel;
  for (std::size_t i = 0; i < info.size(); ++i) {
    // Locked anew for each die, since the widget can go away between two loads. While one load is
    // awaited, self keeps it alive.
    auto self = std::dynamic_pointer_cast<platform::GComponent>(weak.lock());
    if (!self) co_return;
    auto* slot = dynamic_cast<platform::GLoader3D*>(self->GetChild("dice" + std::to_string(i + 1)));
    if (slot == nullptr) continue;  // no slot: no model and no completion
    std::vector<std::string> actions{UnitDicePlay::IdleName(info[i].dicePoint)};
    platform::Task<> load = ui::UIHelper::LoadSpineModel(slot, model, 1, onShown, std::move(actions));
    co_await std::move(load);
  }
  const std::string& sound = config::ClientParameterTable::MillionaireDiceAniAudio;
  if (!sound.empty()) view::AudioHelper::PlaySound(sound, view::AudioType::Sound, 0);
}

}  // namespace detail_UnitDicePlay

void UnitDicePlay::DescribeFields(ui::BindFieldList& f) {
  f.Control("_dice1", _dice1, "GLoader3D");
  f.Control("_dice2", _dice2, "GLoader3D");
  f.Control("_dice3", _dice3, "GLoader3D");
}

std::string UnitDicePlay::IdleName(std::int32_t point) {
  // Widened before abs, because the smallest 32-bit value has no positive 32-bit counterpart. The
  // sign goes in front of the padding: -3 gives "idle-03".
  const std::string digits = std::to_string(std::abs(static_cast<long long>(point)));
  return std::string("idle") + (point < 0 ? "-" : "") + (digits.size() < 2 ? "0" : "") + digits;
}

void UnitDicePlay::Play(const std::vector<pbproto::DiamondShipDiceInfo>& info, std::function<void()> cb) {
  SetVisible(true);
  _finishAmount = 0;
  std::weak_ptr<platform::GObject> weak = shared_from_this();
  auto onShown = [weak, cb = std::move(cb)] {
    if (auto self = std::dynamic_pointer_cast<UnitDicePlay>(weak.lock())) self->OnDieShown(cb);
  };
  detail_UnitDicePlay::LoadDice(weak, info, std::move(onShown)).Forget();
}

void UnitDicePlay::OnDieShown(const std::function<void()>& cb) {
  // Testing for exactly 3 lets a further completion pass without scheduling a second hide and
  // callback.
  if (++_finishAmount != 3) return;
  std::weak_ptr<platform::GObject> weak = shared_from_this();
  platform::GTween::DelayedCall(kHideDelay, [weak, cb] {
    auto self = weak.lock();
    if (!self) return;  // the widget went with its screen: nobody to call back
    self->SetVisible(false);
    if (cb) cb();
  });
}

}  // namespace activity
