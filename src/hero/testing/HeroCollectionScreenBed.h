// A test bed for the star-up, altar, bag and bond screens: the hero test bed (the local game
// server with the player, hero and hero-collection scripts), the screens' UI package
// (testdata/ui/HeroCollection.json) with their UITemplate rows, the item rules, and a tip list
// and message box that record what they are given, so tests tap the screens as a player would
// and read back the requests the server received.
//
//   hero::HeroCollectionScreenBed bed;
//   bed.LogIn();
//   auto bonds = bed.Open<hero::HeroBondsMainDialog>();
//   bed.Tap(bonds->_tabBtn2);
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hero/testing/HeroTestBed.h"
#include "hero/ui/HeroCollectionDialogs.h"
#include "platform/uitk/GObject.h"
#include "ui/UIDialog.h"
#include "ui/UIHelper.h"
#include "ui/UIServiceDialogs.h"

namespace hero {

class CollectionTestTips : public ui::UIDialog, public ui::ISystemTipDialog {
 public:
  std::string BindClassName() const override { return "SystemTipDialog"; }
  void SetText(const std::string& text) override { texts.push_back(text); }
  static inline std::vector<std::string> texts;
};

// The message box, also standing in for the hero confirmation box (its cells are "role1" and
// "role2" under the child "widget" of the row's component, when it has them).
class CollectionTestMsgBox : public ui::UIDialog, public ui::IMsgDialog, public IHeroMsgBox {
 public:
  std::string BindClassName() const override { return "MsgDialog"; }
  void Setup(const std::string& title, const std::string& content, std::function<void()> ok,
             std::function<void()> cancel) override;
  void SetupWithHook(const std::string& title, const std::string& content, const std::string&, std::function<void()> ok,
                     std::function<void()> cancel, std::function<void(bool)>) override {
    Setup(title, content, std::move(ok), std::move(cancel));
  }
  void SetSilenceCountDown(std::int64_t) override {}
  platform::GObject* Role1() const override;
  platform::GObject* Role2() const override;
  // Runs the OK action and closes the box.
  void ClickOk();
  void ClickCancel();
  std::string title, content;
  std::function<void()> onOk, onCancel;
};

class HeroCollectionScreenBed {
 public:
  HeroCollectionScreenBed();
  ~HeroCollectionScreenBed();
  HeroCollectionScreenBed(const HeroCollectionScreenBed&) = delete;
  HeroCollectionScreenBed& operator=(const HeroCollectionScreenBed&) = delete;

  HeroTestBed& Hero() { return hero_; }
  core::GameAgent& Agent() { return hero_.Agent(); }
  void LogIn() { hero_.LogIn(); }
  void Push(std::string_view message, std::string_view fieldsJson) { hero_.Push(message, fieldsJson); }
  void PushHeroes(std::string_view fieldsJson) { hero_.PushHeroes(fieldsJson); }
  // Sets the hero node's browse list (the detail screens' heroes) to every hero in the node's
  // order, with `selectUid` selected (the first when none has it).
  void BrowseHeroes(const std::string& selectUid);
  // Adds a UITemplate row on a component of the screens' package.
  void AddRow(const std::string& name, const std::string& component);
  // Adds the growth screens: the packages Common, Role and Skin (testdata/ui), their cells,
  // their dialog classes and UITemplate rows, and the short tips shown as tip dialogs.
  void AddGrowthScreens();
  // Steps frames until `done` or the time-out.
  bool StepUntil(const std::function<bool()>& done);
  void StepFrames(int frames);
  // Opens T by class and steps until it is open; null when it did not open.
  template <class T>
  std::shared_ptr<T> Open() {
    auto task = ui::UIHelper::OpenDialog<T>();
    if (!StepUntil([&] { return task.IsCompleted(); })) return nullptr;
    return task.Result();
  }
  // Taps a control as a player: its click listeners run.
  static void Tap(platform::GObject* control);
  // The open message box, or null.
  std::shared_ptr<CollectionTestMsgBox> MsgBox() const;
  const std::vector<std::string>& Tips() const { return CollectionTestTips::texts; }
  // Steps until the server has recorded `count` requests of the class; false on time-out.
  bool WaitRequests(std::string_view name, std::size_t count);
  std::size_t RequestCount(std::string_view name);

 private:
  HeroTestBed hero_;
  bool growth_ = false;
};

}  // namespace hero
