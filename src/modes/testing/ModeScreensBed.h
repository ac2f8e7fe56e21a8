// A test bed for the mode screens: the modes' test bed (the local game server
// with the player, hero and battle scripts plus the screens' own script, the
// hero and mode nodes) with the real dialog framework over the screens'
// packages (testdata/ui/Chapter.json, Main.json) and their rows, an item cell
// that records what it shows, and a stand-in main screen that hosts the
// chapter entry the way the home screen does.
//
//   modes::ModeScreensBed bed;
//   bed.LogIn();
//   auto dialog = bed.Open<modes::ChapterAwardDialog>();
//   bed.Tap(dialog->_backBtn);
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "item/ItemCells.h"
#include "modes/testing/ModesTestBed.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GObject.h"
#include "ui/UIDialog.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UIServiceDialogs.h"

namespace modes {

class MainSection;
class HeroGroupOpeArea;
class GroupOperateArea;

// An item cell that writes down what it shows.
class RecordedItemCell : public platform::GComponent, public item::IItemCell {
 public:
  item::ItemCellKind Kind() const override { return item::ItemCellKind::Item; }
  void SetInfo(const item::ItemWrapInfo& info) override;
  void SetHasNum(bool value) override { hasNum = value; }
  void SetClickDefault(bool value) override { clickDefault = value; }
  std::int32_t id = 0;
  std::int64_t num = 0;
  bool hasNum = true;
  bool clickDefault = false;
};

// The main screen as the chapter entry sees it: it hosts the widget, assigns it when shown,
// steps it each frame and closes it.
class SectionHostDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SectionHostDialog"; }
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClose() override;
  platform::GObject* _mainSection = nullptr;
  std::shared_ptr<MainSection> section;
};

// The message box, keeping its texts and actions.
class RecordedMsgBox : public ui::UIDialog, public ui::IMsgDialog {
 public:
  std::string BindClassName() const override { return "MsgDialog"; }
  void Setup(const std::string& t, const std::string& c, std::function<void()> ok, std::function<void()> cancel) override {
    title = t, content = c, onOk = std::move(ok), onCancel = std::move(cancel);
  }
  void SetupWithHook(const std::string& t, const std::string& c, const std::string&, std::function<void()> ok,
                     std::function<void()> cancel, std::function<void(bool)>) override {
    Setup(t, c, std::move(ok), std::move(cancel));
  }
  void SetSilenceCountDown(std::int64_t) override {}
  std::string title, content;
  std::function<void()> onOk, onCancel;
};

// A second screen over the host (a tap inside it must not count as a tap on the main screen).
class CoverDialog : public ui::UIDialog {
 public:
  std::string BindClassName() const override { return "CoverDialog"; }
};

class ModeScreensBed {
 public:
  ModeScreensBed();
  ~ModeScreensBed();

  ModesTestBed& Modes() { return modes_; }
  core::GameAgent& Agent() { return modes_.Agent(); }
  void LogIn() { modes_.LogIn(); }
  bool StepUntil(const std::function<bool()>& done) { return modes_.StepUntil(done); }
  void Step(int frames) { modes_.Step(frames); }
  std::vector<std::string>& Tips() { return modes_.tips; }

  template <class T>
  std::shared_ptr<T> Open() {
    auto task = ui::UIHelper::OpenDialog<T>();
    if (!StepUntil([&] { return task.IsCompleted(); })) return nullptr;
    return task.Result();
  }
  // Registers a dialog class of the test with its row.
  void AddDialog(const ui::DialogType& type, const std::string& package, const std::string& component);
  // The open and visible dialog of a row; null when there is none after a few seconds.
  std::shared_ptr<ui::UIDialog> WaitOpen(const std::string& name);
  bool IsOpen(const std::string& name) const;
  // A player's tap on a control (a button's own click handling included).
  static void Tap(platform::GObject* control);
  // A player's tap on a list's item: the list scrolled so the item shows, then its cell tapped.
  static void TapItem(platform::GList* list, int index);
  // A player's tap on the seat of a line-up's seat area: the cell standing for `seat`.
  static void TapSeat(const HeroGroupOpeArea& area, std::int32_t seat);
  static void TapSeat(const GroupOperateArea& area, std::int32_t seat);
  // A touch on the stage over `target` (null: an empty part).
  static void Touch(platform::GObject* target);
  static RecordedItemCell* CellOf(platform::GObject* cell) { return dynamic_cast<RecordedItemCell*>(cell); }

  // The profile push: the main and hard chapter progress, the season and the player's force.
  void Profile(std::int32_t section, std::int32_t season, std::int32_t hard = 0, std::int64_t force = 1000);
  // One player counter push (type by number, sub-type 0).
  void Counter(std::int32_t type, std::int64_t value);

 private:
  ModesTestBed modes_;
};

}  // namespace modes
