// The base of the team adventure's screens other than its main page: each names the latest phase
// it belongs to (`_dialogType`) and closes by itself, at a check once a second, once the activity
// has moved past it (an Explore screen also when the day's exploration window closes).
//
//   class BambooSwordExploreDialog : public activity::BambooSwordDialogBase {
//     void InitComponent() override { _dialogType = activity::BambooSwordDialogType::Explore; }
//   };
#pragma once

#include "activity/ActParam.h"
#include "activity/adventure/team/BambooSwordData.h"
#include "ui/UIDialog.h"

namespace activity {

class BambooSwordDialogBase : public ui::UIDialog {
 public:
  void OnCreate(const Args& args) override;
  void OnOpen() override;
  void OnUpdate() override;

  // The screen's season: the argument's when above 0, else the current season.
  std::int32_t SeasonID() const;

  ActParam actParam;

 protected:
  // The phase and window check; closes the screen when it is past its phase.
  virtual void CheckActivityTime();
  // The phase or the window changed: a screen that shows either redraws here. `_isOpen` is
  // already the new window's, `_actState` still the phase before.
  virtual void OnActStateChanged() {}

  BambooSwordDialogType _dialogType = BambooSwordDialogType::None;
  // The phase and whether the day's exploration window is open, both taken at the open and at
  // each check, so that a screen is right from its first frame.
  BambooSwordState _actState = BambooSwordState::None;
  bool _isOpen = false;
  float _checkInterval = 1;
  float _preCheckTime = 0;
};

}  // namespace activity
