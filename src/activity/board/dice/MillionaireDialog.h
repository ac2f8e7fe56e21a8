// The dice board's main screen: a ring of cells with the hero on the server's cell, the three dice
// buttons, the season countdown and the season's feature buttons. A throw goes to the server; the
// roll push (after the die's animation, unless skipped) starts a walk cell by cell along the ring
// that stops on every point cell passed and on the destination, and at each stop reveals what the
// server already decided: experience and reward tips, upgrade and event dialogs. The screen changes
// no state but by the throw requests.
//
//   ui::UIHelper::OpenDialog<activity::MillionaireDialog>("MillionaireDialog", std::any(activity::ActParam(seasonId)));
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "activity/travel/BoardWidgets.h"
#include "net/messages/millionaire.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace config {
class ActivityMillionaire;
}
namespace platform {
class Controller;
}
namespace widget {
class TimeFieldCountDown;
}

namespace activity {

class ActivitySystemFuncList;
class MillionaireGrid;
class MillionaireHero;
class SpeedBtn;

// The tap bubble of point and NPC cells: placed by the row's pivot, hidden by a tap elsewhere.
class MillionaireBubble : public platform::GComponent, public ui::IBindable {
 public:
  using GComponent::GComponent;
  ~MillionaireBubble() override;
  static void Register(const std::string& url);
  void ConstructFromResource() override { ui::UIControlBinding::BindFields(this, this); }
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "MillionaireBubble"; }
  const char* TypeName() const override { return "MillionaireBubble"; }

  // Shows the bubble on the cell; a row whose TipPivot is not two numbers shows nothing.
  void Assign(const MillionaireGrid& cell, const config::ActivityMillionaire& row);
  // Once a frame: listens to stage taps while visible (from the frame after it was shown, so the
  // tap that opened it does not close it), and not while hidden.
  void Step();
  bool Listening() const { return listenerId_ != 0; }

  platform::Controller* state = nullptr;
  platform::GTextField* title = nullptr;
  platform::GTextField* text = nullptr;

 private:
  void StartListening();
  void StopListening();
  int listenerId_ = 0;
};

class MillionaireDialog : public ui::UIDialog {
 public:
  using DiceType = activity::DiceType;
  static constexpr std::int32_t TipOffset = -120;
  // The ring's size: the largest cell id of the last build.
  static std::int32_t MaxGridID;
  static bool MoveByStep;

  void OnCreate(const Args& args) override;
  platform::Task<bool> WaitReady() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "MillionaireDialog"; }
  void InitComponent() override;
  void OnShow() override;
  void OnUpdate() override;

  void OnClickDice(DiceType dice);
  void OnGridClicked(MillionaireGrid& cell);
  void OnClickSpeed();
  void Refresh();
  void RefreshBtns();
  MillionaireGrid* GetGrid(std::int32_t gridID) const;
  std::int32_t ClampGridID(std::int32_t gridID) const;
  void SetHeroPos(std::int32_t gridID);
  void OnDiceAniFinish();
  void UpdateHeroMove();
  void OnArrive(std::int32_t gridID, bool final);
  void HandleGrid(std::int32_t gridID);
  void HandleTriggerNotify(const pbproto::MillionaireTriggerNotify& trigger);
  void HandleTriggerGrid(std::int32_t id);
  // Walking speed in UI units a second.
  float Speed() const;
  // A roll is being walked, or waits for its dice animation to end.
  bool Walking() const;
  std::int32_t SeasonID() const;

  platform::GComponent* widget = nullptr;
  platform::GButton* help = nullptr;
  platform::GButton* skipBtn = nullptr;
  std::shared_ptr<ThrowDiceBtn> midDice;
  std::shared_ptr<ThrowDiceBtn> leftDice;
  std::shared_ptr<ThrowDiceBtn> rightDice;
  platform::GButton* serverbtn = nullptr;
  std::shared_ptr<widget::TimeFieldCountDown> time;
  MillionaireBubble* bubble = nullptr;
  std::shared_ptr<ActivitySystemFuncList> sundrylist;
  std::shared_ptr<SpeedBtn> speedBtn;
  MillionaireHero* hero = nullptr;
  std::vector<MillionaireGrid*> grids;
  float speedScale = 1;
  ActParam actParam{0, 0, 0};
  // A roll arrived and its walk has not started (the dice animation plays).
  bool rollAwaitingWalk = false;

 private:
  void BuildGrids();
  void ApplySpeed(int page);
  // Opens the dialog of the row name, fills it and runs `then` once it is destroyed (at once when
  // it cannot open, so that a missing dialog never holds the walk).
  void OpenBoardDialog(const std::string& name, std::function<void(ui::UIDialog&)> assign, std::function<void()> then);
  // A move whose only goal is the cell the hero stands on (0 steps, or a whole ring): it arrives there at once.
  void ArriveInPlace();
  void PlayTip(std::int32_t gridID, const std::function<void(MillionaireEventTip&)>& play);
  void FinishArrival(std::int32_t gridID, bool final);
};

}  // namespace activity
