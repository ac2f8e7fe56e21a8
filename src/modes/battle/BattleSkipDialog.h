// The offer to skip a battle the player has already beaten well enough, or to
// fight it. The opener (BattleHelper::OpenSkip through ModeServices.openSkipDialog)
// hands both actions; while the battle type's auto-challenge is on, the dialog
// chooses the skip by itself after BattleAutoNextDelay milliseconds unless the
// player chose first.
//
//   auto skip = co_await ui::UIHelper::OpenDialog<modes::BattleSkipDialog>();
//   if (skip) skip->Assgin(mapId, onSkip, onEnter, pbproto::BattleType::BattleSection);
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/tasks/Task.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
class GButton;
class GTextField;
}  // namespace platform
namespace pbproto {
enum class BattleType : std::int32_t;
}

namespace modes {

class BattleSkipDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "BattleSkipDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void InitComponent() override;
  void OnOpen() override;

  void Assgin(std::int32_t mapId, std::function<void()> onSkip, std::function<void()> onEnter, pbproto::BattleType type);
  void Skip();
  void Enter();
  platform::Task<> TryAutoNext();

  // Opens the dialog and assigns it; not awaited (the ModeServices.openSkipDialog slot).
  static void Open(std::int32_t mapId, std::int32_t battleType, std::function<void()> onSkip, std::function<void()> onEnter);

  platform::GTextField* _name = nullptr;
  platform::GButton* _btnStart = nullptr;
  platform::GButton* _btnRevert = nullptr;
  platform::Controller* _automatic = nullptr;
  std::function<void()> onSkipClick;
  std::function<void()> onEnterClick;
  bool _isBreakAutoBattle = false;
  pbproto::BattleType _type{};

 private:
  // Counts the offers (Assgin calls), so that the automatic skip of an earlier offer never fires
  // into a later one.
  std::uint32_t _offer = 0;
};

}  // namespace modes
