// A test bed for the feature entry handlers of src/home/sysfunc: the shared dialogs' test bed
// (login through the screens against the local game server, the main screen, the pop-up
// scheduler, per-user storage) with the entry rows of testdata/entries (SystemUnlock,
// Activity), the entries' server answers (testdata/entries/server.json), and one stand-in
// screen class under every dialog name the entries open, recording what it was given.
//
//   home::EntryTestBed bed;                      // logged in, main screen shown
//   auto gift = bed.Loaded(config::SystemUnlockID::PopGift);   // its configuration loaded
//   bed.Push("PlayerValueNotify", R"({"isInit": false, "infoList": [...]})");
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/SystemUnlockID.h"
#include "home/sysfunc/EntryViews.h"
#include "home/testing/SharedDialogsTestBed.h"
#include "ui/UIServiceDialogs.h"
#include "unlock/DefaultSysFunc.h"

namespace home {

// Every screen an entry opens, reduced to what it was told.
class EntryTestScreen : public ui::UIDialog,
                        public ITrainingDialogView,
                        public IBattlePassView,
                        public IDirectAdvView,
                        public IGatePresetView,
                        public IGroupDialogView,
                        public ui::IMsgDialog {
 public:
  struct Opening {
    std::string name;
    std::any args;
  };
  std::string BindClassName() const override { return "EntryTestScreen"; }
  void OnCreate(const Args& args) override { created = args; }
  void OnOpen() override { openings.push_back({dialogName, created}); }
  void Assign(std::int32_t value) override { assigned.push_back({dialogName, value}); }
  void Assign(pbproto::BattlePassType type) override { assigned.push_back({dialogName, static_cast<std::int32_t>(type)}); }
  void Assign(std::int64_t endTime, const config::SystemUnlock* config) override;
  void Show(std::int32_t planType) override { assigned.push_back({dialogName, planType}); }
  // As the message box: what it was told, its OK action kept for the test to press.
  void Setup(const std::string& title, const std::string& content, std::function<void()> onOk, std::function<void()>) override {
    boxes.push_back({title, content});
    boxOk = std::move(onOk);
  }
  void SetupWithHook(const std::string& title, const std::string& content, const std::string&, std::function<void()> onOk,
                     std::function<void()> cancel, std::function<void(bool)>) override {
    Setup(title, content, std::move(onOk), std::move(cancel));
  }
  void SetSilenceCountDown(std::int64_t) override {}

  static int Opened(const std::string& name);
  static const Opening* Last(const std::string& name);
  static void Clear();

  static inline std::vector<Opening> openings;
  static inline std::vector<std::pair<std::string, std::int64_t>> assigned;
  // The rows handed to the advert dialog, by dialog.
  static inline std::vector<std::string> advertRows;
  static inline std::vector<std::pair<std::string, std::string>> boxes;
  static inline std::function<void()> boxOk;
  Args created;
};

class EntryTestBed {
 public:
  // The dialog names the entries of the fixture open.
  static const std::vector<std::string>& ScreenNames();

  // The entries' per-user marks are removed after the login.
  EntryTestBed();
  ~EntryTestBed();
  EntryTestBed(const EntryTestBed&) = delete;
  EntryTestBed& operator=(const EntryTestBed&) = delete;

  SharedDialogsTestBed& Shared() { return *shared_; }
  HomeTestBed& Home() { return shared_->Home(); }
  core::GameAgent& Agent() { return shared_->Agent(); }
  bool StepUntil(const std::function<bool()>& done) { return shared_->StepUntil(done); }
  void StepFrames(int frames) { shared_->StepFrames(frames); }
  void Push(std::string_view message, std::string_view fieldsJson) { Home().Push(message, fieldsJson); }

  // The id's handler; null when the registry has none.
  std::shared_ptr<unlock::DefaultSysFunc> Handler(config::SystemUnlockID id);
  // The id's handler once its configuration has loaded (stepping frames); null when it never does.
  std::shared_ptr<unlock::DefaultSysFunc> Loaded(config::SystemUnlockID id);
  template <class T>
  std::shared_ptr<T> Loaded(config::SystemUnlockID id) {
    return std::dynamic_pointer_cast<T>(Loaded(id));
  }
  // Taps the feature button that shows `handler` (a main-screen feature button bound to it), as the
  // player's finger reaches it: true when the handler took the tap, so that the button's own action
  // followed; false when it refused it or the button was not there to tap.
  bool Tap(const std::shared_ptr<unlock::DefaultSysFunc>& handler);
  // Pushes the player counter (type, sub-type) = value and steps until it is held.
  void SetCounter(std::int32_t type, std::int32_t subType, std::uint64_t value);
  // A new play period of the same player: every handler made again, its configuration loading.
  void Restart();
  // Steps one frame and answers whether the handler is unlocked after it.
  bool UnlockedAfterFrame(unlock::DefaultSysFunc& handler);

 private:
  std::unique_ptr<SharedDialogsTestBed> shared_;
};

}  // namespace home
