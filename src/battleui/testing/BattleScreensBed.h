// A test bed for the battle screens: the modes' test bed (the local game server
// with the player, hero and battle scripts, the hero and mode nodes) plus the
// real dialog framework over the battle screens' package (testdata/ui/Battle.json)
// and their rows, the screens' slots as start-up fills them, an item cell that
// records what it shows, a message box that keeps its action, and battle worlds
// of the battle test kit.
//
//   battle::BattleScreensBed bed;
//   bed.LogIn();
//   auto h = bed.World(pbproto::BattleType::BattleSection, 103);
//   auto dialog = bed.OpenBattleDialog(*h.world);
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/testing/BattleWorldBuilder.h"
#include "item/ItemCells.h"
#include "modes/testing/ModesTestBed.h"
#include "platform/uitk/GObject.h"
#include "ui/UIDialog.h"
#include "ui/UIDialogManager.h"
#include "ui/UIServiceDialogs.h"

namespace battle {

class BattleDialog;

// An item cell that writes down what it shows.
class RecordingItemCell : public platform::GComponent, public item::IItemCell {
 public:
  item::ItemCellKind Kind() const override { return item::ItemCellKind::Item; }
  void SetInfo(const item::ItemWrapInfo& info) override;
  void SetHasNum(bool) override {}
  void SetClickDefault(bool) override {}
  std::int32_t id = 0;
  std::int64_t num = 0;
};

// The message box, keeping its texts and OK action.
class RecordingMsgBox : public ui::UIDialog, public ui::IMsgDialog {
 public:
  std::string BindClassName() const override { return "MsgDialog"; }
  void Setup(const std::string& t, const std::string& c, std::function<void()> ok, std::function<void()>) override {
    title = t, content = c, onOk = std::move(ok);
  }
  void SetupWithHook(const std::string& t, const std::string& c, const std::string&, std::function<void()> ok,
                     std::function<void()> cancel, std::function<void(bool)>) override {
    Setup(t, c, std::move(ok), std::move(cancel));
  }
  void SetSilenceCountDown(std::int64_t) override {}
  std::string title, content;
  std::function<void()> onOk;
};

class BattleScreensBed {
 public:
  BattleScreensBed();
  ~BattleScreensBed();

  modes::ModesTestBed& Modes() { return modes_; }
  core::GameAgent& Agent() { return modes_.Agent(); }
  void LogIn() { modes_.LogIn(); }
  bool StepUntil(const std::function<bool()>& done) { return modes_.StepUntil(done); }
  void Step(int frames) { modes_.Step(frames); }
  std::vector<std::string>& Tips() { return modes_.tips; }

 private:
  modes::ModesTestBed modes_;

 public:
  // A battle world of the type on map `mapId` (also its first parameter); `tables` adds rows
  // to the world's tables before it is built.
  testkit::BattleHarness World(pbproto::BattleType type, std::int32_t mapId,
                               const std::function<void(testkit::InMemoryBattleTables&)>& tables = {}) const;
  std::shared_ptr<BattleDialog> OpenBattleDialog(BattleWorld& world);
  // The open and visible dialog of a row; null when there is none after a few seconds.
  std::shared_ptr<ui::UIDialog> WaitOpen(const std::string& name);
  template <class T>
  std::shared_ptr<T> WaitOpen(const std::string& name) {
    return std::dynamic_pointer_cast<T>(WaitOpen(name));
  }
  bool IsOpen(const std::string& name) const;
  // A player's tap.
  static void Tap(platform::GObject* control);
  // The recording cell behind a rendered cell.
  static RecordingItemCell* CellOf(platform::GObject* cell) { return dynamic_cast<RecordingItemCell*>(cell); }
};

}  // namespace battle
