// The championship's versus card after a qualifier fight of the player: opened by the fight's
// result push with the fight id, it fetches the replay (waiting at most a second), shows both
// players for a moment and then either shows the result at once (a crushing win: the player won
// with more than ChampCombatCrushRate times the opponent's power) or enters the replay, whose end
// shows the qualifier result.
//
//   contest::ChampViewHelper::OpenChampMatchDialog(combatUid);   // "ChampMatchDialog" with the id
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "net/messages/combat.pb.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace social {
class UnitHead;
}

namespace contest {

// One side of the card: head, name, degree title and power.
class ChampMatchPlayerInfo : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* Url = "ui://Champ/Unit_ChampMatchPlayerInfo";
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "ChampMatchPlayerInfo"; }
  // None allowed: empty texts, power 0.
  void Assign(const pbproto::CombatRecordPlayerInfo* info);

  social::UnitHead* head = nullptr;
  platform::GTextField* name = nullptr;
  platform::GTextField* rank = nullptr;
  platform::GTextField* force = nullptr;
};

class ChampMatchDialog : public ui::UIDialog {
 public:
  // Registers ChampMatchPlayerInfo for its package item.
  static void RegisterComponents();
  std::string BindClassName() const override { return "ChampMatchDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void OnCreate(const Args& args) override;
  // Asks for the replay and waits for it at most one second; always true.
  platform::Task<bool> WaitReady() override;
  void OnOpen() override;

  // Once per screen: after ChampMatchDelayClose ms, the direct result or the replay, then closes.
  platform::Task<> DelayClose();
  void OpenGameOver();
  // The own side won with a power ratio above ChampCombatCrushRate.
  static bool IsCrush(const pbproto::CombatRecordInfo& record);

  ChampMatchPlayerInfo* leftPlayer = nullptr;
  ChampMatchPlayerInfo* rightPlayer = nullptr;
  std::string combatUid;
  std::optional<pbproto::CombatFrameInfo> info;
  std::optional<pbproto::CombatRecordInfo> record;
  bool delayClose = false;

 private:
  // The screen was closed: its controls are gone.
  bool Gone() const { return state == ui::State::Close || !Content || Content->IsDisposed(); }
};

}  // namespace contest
