/*
 * Runs the pause panel and the revive panel, which stay hidden until needed and act on the battle
 * through `_world`. The pause panel stops the world when opened and resumes it on every way out,
 * abandoning included. The revive panel polls a flag on the world, then counts down until the
 * player revives through an ad or the offer is closed or runs out. Closing reports the answer to
 * the world before resuming it.
 */
#include "battleui/BattlePanels.h"

#include <cmath>

#include "battle/core/BattleWorld.h"
#include "battle/core/PlayerEntity.h"
#include "battle/units/PlayerHelper.h"
#include "battleui/SkillBuildPanel.h"
#include "config/SystemTipID.h"
#include "core/ConsoleHelper.h"
#include "core/GameConfig.h"
#include "data/params/BattleUi.h"
#include "data/params/BattleUi2.h"
#include "data/params/DialogSounds.h"
#include "item/ItemCells.h"
#include "item/ItemWrapInfo.h"
#include "modes/ModeServices.h"
#include "modes/tower/TowerHelper.h"
#include "net/messages/battle.pb.h"
#include "platform/engine/Time.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/Transition.h"
#include "player/UITextHelper.h"
#include "sdk/ADSDKHelper.h"
#include "sdk/VideoAdUtils.h"
#include "ui/UIHelper.h"
#include "view/audio/AudioHelper.h"

namespace battle {

namespace detail_BattlePanels {

void PlaySound(const std::string& sound) {
  if (!sound.empty()) view::AudioHelper::PlaySound(sound, view::AudioType::Sound, 0);
}

// A missing button is skipped, so a layout may leave one out. The actions passed in capture the
// panel's raw pointer, so the panel must outlive its buttons' clicks.
void OnClick(platform::GObject* button, std::function<void()> action) {
  if (button) button->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
}

}  // namespace detail_BattlePanels

namespace panels = detail_BattlePanels;

// ---- pause --------------------------------------------------------------------------------------

void GamePausePanel::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBgBtn", _backBgBtn);
  f.Control("_backBtn", _backBtn);
  f.Control("_cancelBtn", _cancelBtn);
  f.Control("_okBtn", _okBtn);
  f.Control("_abandonBtn", _abandonBtn);
  f.Control("_title", _title);
  f.Control("_list", _list);
  f.Transition("_in", _in);
  f.Transition("_out", _out);
}

void GamePausePanel::InitComponent() {
  for (platform::GButton* b : {_okBtn, _cancelBtn, _backBtn, _backBgBtn}) panels::OnClick(b, [this] { DoClose(); });
  panels::OnClick(_abandonBtn, [this] { DoAbandon(); });
  panels::OnClick(_title, [this] { OnClickTitle(); });
  if (_list) {
    _list->SetItemRenderer([this](int index, platform::GObject* cell) {
      // Cells are rendered from the world's current items, so the world, the player and the index
      // are checked again here instead of relying on the count set in Refresh.
      if (!_world || _world->playerList.Count() == 0) return;
      const auto& items = _world->player().collectItems;
      if (index < 0 || index >= static_cast<int>(items.size())) return;
      // The items are reached by walking from the beginning, so cells follow the container's own
      // order.
      auto it = std::next(items.begin(), index);
      item::IItemCell* itemCell = item::ItemCells::Get().cellOf ? item::ItemCells::Get().cellOf(cell->AsCom()) : nullptr;
      if (!itemCell) return;
      itemCell->SetInfo(item::ItemWrapInfo(it->first, it->second));
      itemCell->SetClickDefault(true);
    });
  }
  SetVisible(false);
}

void GamePausePanel::DoOpen() {
  if (!_world) return;
  // Opening twice pauses once, so the single Resume in HideAndResume is enough.
  if (!_paused) {
    _world->Pause();
    _paused = true;
  }
  SetVisible(true);
  if (_in) _in->Play();
  panels::PlaySound(config::ClientParameterTable::SoundOpenDialog);
  Refresh();
  core::ConsoleHelper::ResetOpen();
}

void GamePausePanel::Refresh() {
  if (!_list) return;
  // Without a world or a player the count is 0, which also clears cells left from an earlier
  // opening.
  const int n = _world && _world->playerList.Count() > 0 ? static_cast<int>(_world->player().collectItems.size()) : 0;
  _list->SetNumItems(n);
}

// Resumes only a pause this panel made. Clearing `_paused` makes a second call harmless to the
// world's running state.
void GamePausePanel::HideAndResume() {
  SetVisible(false);
  if (_paused && _world) _world->Resume();
  _paused = false;
}

void GamePausePanel::DoClose() {
  panels::PlaySound(config::ClientParameterTable::SoundCloseDialog);
  HideAndResume();
}

void GamePausePanel::DoAbandon() {
  // A battle that already has a result can no longer be abandoned.
  if (!_world || _world->result != 0) return;
  // The guide battle cannot be left: the player gets a tip and the fight goes on without `abandon`
  // being set.
  if (_world->battleParam1 == config::ClientParameterTable::GuideMapId) {
    modes::ModeServices::ShowTip(player::UITextHelper::TipKey(config::SystemTipID::BattleNoReturn));
    HideAndResume();
    return;
  }
  panels::PlaySound(config::ClientParameterTable::SoundClick);
  // Copied before the world resumes, so the SetAuto call at the end does not depend on `_world`.
  const pbproto::BattleType type = _world->battleType;
  // Set before HideAndResume, so the world already carries the flag when it runs again.
  _world->abandon = true;
  HideAndResume();
  modes::TowerHelper::SetAuto(false, type);
}

void GamePausePanel::OnClickTitle() {
  if (core::GameConfig::CodeName() != core::GameCodeName::Dev) return;
  core::ConsoleHelper::Open();
}

// ---- revive -------------------------------------------------------------------------------------

void RevivePanel::DescribeFields(ui::BindFieldList& f) {
  f.Control("backBtn", backBtn);
  f.Wrap("adComp", adComp);
  f.Control("itemBtn", itemBtn);
  f.Control("num", num);
  f.Transition("_in", _in);
}

void RevivePanel::InitComponent() {
  panels::OnClick(backBtn, [this] { ClickClose(); });
  // The item revive stays unbound: its button is shown as the design has it.
  SetVisible(false);
}

void RevivePanel::Update() {
  UIObjectWrap::Update();
  if (!_world) return;
  if (_world->reviveUIShow) {
    // The flag is a one-time request; clearing it before opening keeps the next Update from
    // restarting the countdown.
    _world->reviveUIShow = false;
    DoOpen();
  }
  if (visible()) ShowNum();
}

void RevivePanel::DoOpen() {
  if (!_world) return;
  _time = static_cast<float>(config::ClientParameterTable::ReviveTime);
  if (adComp && _world->playerList.Count() > 0) {
    adComp->ShowBtn("AdReviveWithCount", _world->player().reviveAdNum, _world->reviveAdTotal,
                    config::ClientParameterTable::ReviveBaseCnt, [this] { OnADBtnClicked(); });
  }
  SetVisible(true);
  if (_in) _in->Play();
  ShowNum();
  _audiotime = 0;
  panels::PlaySound(config::ClientParameterTable::SoundRebirth);
}

void RevivePanel::ShowNum() {
  const auto& video = sdk::AdSDK::Instance().videoAd;
  // The countdown stands still while an ad is on screen, so watching it does not use up the offer.
  if (video && video->IsShow()) return;
  // Tested before the time is reduced, so the offer ends one call after reaching zero: with 0.01
  // left and a step of 0.02, this call shows "0" and the next one closes.
  if (_time <= 0) {
    ClickClose();
    if (num) num->SetText("0");
    return;
  }
  // Real seconds at any battle speed; a stopped clock (scale 0) counts as 1.
  const float scale = platform::Time::TimeScale();
  // Dividing takes the battle speed out again: a delta of 0.04 at scale 2 counts as 0.02 seconds.
  const float dt = platform::Time::DeltaTime() / (scale > 0 ? scale : 1.0f);
  _time -= dt;
  _audiotime += dt;
  // Repeats the sound about once a second, on a timer of its own apart from the displayed number.
  if (_audiotime > 1) {
    _audiotime = 0;
    panels::PlaySound(config::ClientParameterTable::SoundRebirth);
  }
  // Rounded up, so 4.2 seconds left shows "5" and "0" appears only when the time is used up. The
  // max keeps an overshoot from showing a negative number.
  if (num) num->SetText(std::to_string(static_cast<std::int64_t>(std::ceil(std::max(_time, 0.0f)))));
}

void RevivePanel::OnADBtnClicked() {
  if (!_world || _world->playerList.Count() == 0) return;
  if (_world->player().reviveAdNum > 0) {
    // With free ads the revive happens at once, but DoAction still takes one from the count.
    if (SkillAdCom::OP_FREE_AD) {
      DoAction();
      return;
    }
    BattleWorld* world = _world.Get();
    std::weak_ptr<bool> alive = _alive;
    sdk::VideoAdUtils::ShowAsync(
        sdk::AdSDK::Instance().videoAd, config::ClientParameterTable::RevivieADUID,
        [this, world, alive] {
          // The ad may end after the panel is destroyed or has moved to another battle. `alive` is
          // tested first because `_world` can only be read while the panel exists; the saved world
          // pointer is compared and not dereferenced.
          if (auto a = alive.lock(); a && *a && _world.Get() == world) DoAction();
        },
        [] { modes::ModeServices::ShowTip("AdLookFailture"); })
        .Forget();
    return;
  }
  if (!SkillAdCom::OP_EXTRA_CNT) modes::ModeServices::ShowTip("AdExtraCntTip");
}

void RevivePanel::DoAction() {
  // A hidden panel means the offer is already over, so a late ad result neither revives nor uses
  // up a count.
  if (!_world || !visible()) return;
  _world->player().reviveAdNum -= 1;
  PlayerHelper::Revive(*_world.Get());
  _time = 0;
  SetVisible(false);
}

// Serves both the back button and the end of the countdown. On a hidden panel it only resets the
// timers, so a repeated call does not resume the world again.
void RevivePanel::ClickClose() {
  _time = 0;
  _audiotime = 0;
  if (!_world || !visible()) return;
  // Set before Resume, so the world finds the answer as soon as it runs.
  _world->getReviveResult = true;
  _world->Resume();
  SetVisible(false);
}

}  // namespace battle
