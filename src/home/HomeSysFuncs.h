// The feature entry handlers of the seven home tabs (main screen, heroes, assist,
// buildings, world, tribe, world map) and of the assist bar's "more" entry: which
// screen a tap opens, which conditions refuse it with a tip, the tables loaded before
// the handler counts as ready, the red dots, and the home tab each records.
//
//   home::RegisterHomeSysFuncs();    // start-up: the classes join the registry's class table
//   unlock::SysFuncHelper::GetFuncImplt(config::SystemUnlockID::Main, 0)->OnClicked({});   // opens MainDialog
#pragma once

#include "unlock/DefaultSysFunc.h"

namespace home {

// Opens the main screen (MainDialog) from the tap itself; records no tab (the tab bar does).
class MainSysFunc : public unlock::DefaultSysFunc {
 public:
  bool OnClicked(ui::UIDialog::Args arg) override;
};

// The hero roster: nine table groups before ready, the roster's red dot, the Hero tab.
class HeroSysFunc : public unlock::DefaultSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  void UpdateRedPoint(bool force) override;
  void OnOpenDialog(ui::UIDialog::Args args) override;
};

class AssistNavSysFunc : public unlock::DefaultSysFunc {
 public:
  void OnOpenDialog(ui::UIDialog::Args args) override;
};

// Opens nothing: an unlocked tap shows the row's Desc as a tip.
class AssistNavMoreSysFunc : public unlock::DefaultSysFunc {
 public:
  void OnOpenDialog(ui::UIDialog::Args args) override;
};

// Home buildings: building 1 is unlocked on the server before its first opening.
class BuildingSysFunc : public unlock::DefaultSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  bool OnClicked(ui::UIDialog::Args arg) override;
  void OnOpenDialog(ui::UIDialog::Args args) override;
  void UpdateRedPoint(bool force) override;
};

class WorldSysFunc : public unlock::DefaultSysFunc {
 public:
  void OnOpenDialog(ui::UIDialog::Args args) override;
};

// The clan: its main screen with a clan, the clan list without.
class TribeSysFunc : public unlock::DefaultSysFunc {
 public:
  platform::Task<bool> WaitReady() override;
  bool OnClicked(ui::UIDialog::Args arg) override;
  void UpdateRedPoint(bool force) override;
};

// The world map: refused with a tip until it is open, open for the world and the camp is strong enough.
class SlgWorldSysFunc : public unlock::DefaultSysFunc {
 public:
  bool OnClicked(ui::UIDialog::Args arg) override;
  void OnOpenDialog(ui::UIDialog::Args args) override;
};

// Registers the classes above for their ids (SysFuncImplAttribute).
void RegisterHomeSysFuncs();

}  // namespace home
