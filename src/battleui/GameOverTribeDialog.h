// The first result screen of a clan-boss battle: the damage dealt, whether it
// beat the player's best, and the personal rank before and after (total and, where
// enabled, for the day). The battle is reported to analytics once, when its end
// push is held. A tap outside leads on to the award screen as a won battle.
//
//   auto dialog = co_await ui::UIHelper::OpenDialog<battle::GameOverTribeDialog>();
//   dialog->Assign(&world, [](bool isOk) { ... });
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "battle/core/WorldRef.h"
#include "battleui/GameOverDialog.h"
#include "platform/uitk/GObject.h"
#include "ui/UIControlBinding.h"

namespace platform {
class GTextField;
}

namespace battle {

// One rank figure with its rise mark.
class RankInfo : public platform::GComponent, public ui::IBindable {
 public:
  static void RegisterAll();
  void ConstructFromResource() override;
  const char* TypeName() const override { return "RankInfo"; }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "RankInfo"; }
  // A first ranking, or a smaller rank than before, is a rise.
  void Assign(std::int32_t oldRank, std::int64_t newRank);

  platform::GTextField* _rank = nullptr;
  platform::Controller* _rankUp = nullptr;
};

class GameOverTribeDialog : public GameOverBaseDialog {
 public:
  using ExitCallback = std::function<void(bool)>;

  static void RegisterAll();
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "GameOverTribeDialog"; }
  void OnClickMask() override { DoClose(); }
  void OnOpen() override;
  void OnUpdate() override;
  void OnClose() override;

  void Assign(BattleWorld* battleWorld, ExitCallback onExit);
  void DropWorld(BattleWorld* battleWorld) {
    if (world.Get() == battleWorld) world.Reset();
  }
  void Refresh();
  // "boss_battle_result", once: when this battle's end push is held.
  void TrackEvent();
  void DoClose();
  bool Tracked() const { return _tracked; }

  platform::Controller* record = nullptr;
  platform::Transition* _in = nullptr;
  platform::GTextField* _hurt = nullptr;
  RankInfo* _rankInfo = nullptr;
  RankInfo* _rankInfoToday = nullptr;
  platform::Controller* _rankState = nullptr;
  ExitCallback OnExit;
  WorldRef world;

 private:
  static platform::Task<> OpenAwardScreen(WorldRef world, ExitCallback onExit);
  std::int32_t _notifyHandler = 0;
  bool _tracked = false;
  bool _ownEndHeld = false;
};

}  // namespace battle
