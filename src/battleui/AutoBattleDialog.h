// The auto-battle dialog: the player picks how auto battle chooses skill cards
// (the recommended card or power first) and after how many seconds, then turns
// auto battle on. It holds one pause level of its battle while open; every
// close (back, a tap outside, start) lifts it.
//
//   auto dialog = co_await ui::UIHelper::OpenDialog<AutoBattleDialog>();
//   if (dialog) dialog->SetBattleWorld(&world);
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "battle/core/BattleParts.h"
#include "battle/core/WorldRef.h"
#include "platform/tasks/Task.h"
#include "ui/UIDialog.h"

namespace platform {
class GButton;
class GList;
class GObject;
}  // namespace platform

namespace battle {

class BattleWorld;

class AutoBattleDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "AutoBattleDialog"; }
  void InitComponent() override;
  void OnClickMask() override { Close(); }
  void OnClose() override;

  // Keeps the battle and pauses it once; a second call is ignored.
  void SetBattleWorld(BattleWorld* world);
  // The battle goes away while the dialog is open: nothing to resume.
  void DropWorld(BattleWorld* world);
  BattleWorld* World() const { return _world.Get(); }
  void Refresh();
  void OnSelectModeItemRenderer(int index, platform::GObject* cell);
  void OnSecondItemRenderer(int index, platform::GObject* cell);
  void OnSelectModeItemClick(int index);
  void OnSecondItemClick(int index);
  void OnRevertClick();
  void OnStartClick();

  platform::GButton* _backBtn = nullptr;
  platform::GList* _listSelectMode = nullptr;
  platform::GList* _listSecond = nullptr;
  platform::GButton* _btnStart = nullptr;
  platform::GButton* _btnRevert = nullptr;

  AutoBattleSelectMode _selectMode = AutoBattleSelectMode::Default;
  std::int32_t _secondIndex = AutoBattleData::DefaultSecondsIndex;

 private:
  // Marks the chosen cell of each list.
  void ShowSelection();
  WorldRef _world;
  bool _paused = false;
};

// Opens the dialog over a battle when its auto battle is unlocked (else the lock
// tip shows) and hands it the world unless `stillOver()` says that the opener
// let go of the battle while the dialog loaded.
platform::Task<> OpenAutoBattleDialogOver(BattleWorld* world, std::function<bool()> stillOver);

}  // namespace battle
