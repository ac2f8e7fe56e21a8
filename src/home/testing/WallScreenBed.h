// The wall screens' test bed: the home state test bed on the wall script
// (testdata/server/wall.json: level 5, grade 2, skin 7 at star 4 worn and in slot 2, skin 8
// at star 0, skin 9 with star -1), the wall package testdata/ui/Wall.json with its cells, and
// the wall dialogs under their row names, a recording tip and confirm box and the item source
// dialog; Open steps until a dialog is up.
//
//   home::WallScreenBed bed;
//   ASSERT_TRUE(bed.LogIn());
//   auto dialog = bed.Open<home::WallSkillSelectDialog>("WallSkillSelectDialog");
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "home/testing/HomeStateTestBed.h"
#include "ui/UIHelper.h"
#include "ui/UIServiceDialogs.h"

namespace home {

// The floating tip, recording its texts.
class WallTestTip : public ui::UIDialog, public ui::ISystemTipDialog {
 public:
  std::string BindClassName() const override { return "WallTestTip"; }
  void SetText(const std::string& text) override { texts.push_back(text); }
  static inline std::vector<std::string> texts;
};

// The confirm box, recording its title and text and keeping its OK action.
class WallTestMsg : public ui::UIDialog, public ui::IMsgDialog {
 public:
  std::string BindClassName() const override { return "WallTestMsg"; }
  void Setup(const std::string& title, const std::string& content, std::function<void()> ok,
             std::function<void()> cancel) override {
    shown.push_back({title, content});
    onOk = std::move(ok);
    onCancel = std::move(cancel);
  }
  void SetupWithHook(const std::string& title, const std::string& content, const std::string&, std::function<void()> ok,
                     std::function<void()> cancel, std::function<void(bool)>) override {
    Setup(title, content, std::move(ok), std::move(cancel));
  }
  void SetSilenceCountDown(std::int64_t) override {}
  static inline std::vector<std::pair<std::string, std::string>> shown;
  static inline std::function<void()> onOk;
  // The cancel action: a box without one shows no cancel button.
  static inline std::function<void()> onCancel;
};

class WallScreenBed {
 public:
  WallScreenBed();
  bool LogIn() { return bed_.LogIn("t-ann"); }
  HomeStateTestBed& State() { return bed_; }
  core::GameAgent& Agent() { return bed_.Agent(); }
  bool StepUntil(const std::function<bool()>& done) { return bed_.Loop().StepUntil(done); }
  // A fresh bag of (item id, count) pairs pushed by the server; false when it never lands.
  bool Bag(const std::vector<std::pair<int, int>>& items);
  // The tips shown since the bed was made (their SystemTip keys without text rows).
  std::vector<std::string>& Tips() { return WallTestTip::texts; }

  template <class T>
  std::shared_ptr<T> Open(const char* name) {
    auto task = ui::UIHelper::OpenDialog<T>(name);
    if (!bed_.Loop().StepUntil([&] { return task.IsCompleted(); })) return nullptr;
    return task.Result();
  }

 private:
  HomeStateTestBed bed_{{"testdata/server/wall.json"}};
};

}  // namespace home
