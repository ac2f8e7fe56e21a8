// A test bed for the team adventure's screens over the activity test bed: the local game server
// on the activity and team adventure scripts (testdata/server/teamadv.json), season 21 of
// activity 1020 whose whole test day 2025-06-16 lies in the exploration phase (window 08:00 to
// 22:00), the screens on the package testdata/ui/BambooSword.json, the tips recorded, and
// stand-ins under the names of the screens a test only expects to open.
//
//   activity::TeamAdventureTestBed bed;
//   bed.SetNow(activity::TeamAdventureTestBed::kNoon);
//   auto page = bed.Open<activity::BambooSwordDialog>("BambooSwordDialog");
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "activity/adventure/team/BambooSwordData.h"
#include "activity/testing/ActivityTestBed.h"
#include "platform/uitk/GObject.h"
#include "ui/UIDialog.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UIServiceDialogs.h"

namespace activity {

// A screen under another screen's name: records that it opened.
class TeamAdventureStandIn : public ui::UIDialog {};

// The message box: keeps the last box's text and its two answers.
class TeamAdventureMsgBox : public ui::UIDialog, public ui::IMsgDialog {
 public:
  void Setup(const std::string&, const std::string& content, std::function<void()> ok, std::function<void()> cancel) override;
  void SetupWithHook(const std::string&, const std::string& content, const std::string&, std::function<void()> ok,
                     std::function<void()> cancel, std::function<void(bool)>) override {
    Setup({}, content, std::move(ok), std::move(cancel));
  }
  void SetSilenceCountDown(std::int64_t) override {}
  static inline std::vector<std::string> contents;
  static inline std::function<void()> ok;
  static inline std::function<void()> cancel;
};

class TeamAdventureTestBed {
 public:
  // 2025-06-16 00:00 in the server's zone of the test bed (UTC).
  static constexpr std::int64_t kMidnight = 1750032000;
  // The season starts so that the whole of that day lies in the exploration phase.
  static constexpr std::int64_t kStart = kMidnight - 100000;
  static constexpr std::int64_t kClose = kStart + 600000;
  static constexpr std::int64_t kNoon = kMidnight + 12 * 3600;
  static constexpr std::int32_t kSeason = 21;

  // `standIns` are the names opened as TeamAdventureStandIn; `screens` the screen classes by
  // name (the team adventure's own when empty).
  explicit TeamAdventureTestBed(std::vector<std::string> standIns = {}, std::vector<ui::DialogType> screens = {});
  ~TeamAdventureTestBed();

  ActivityTestBed& Bed() { return bed_; }
  net::NetTestLoop& Loop() { return bed_.Loop(); }
  BambooSwordData& Data() { return bed_.Agent().Get<BambooSwordData>(); }
  void SetNow(std::int64_t seconds) { bed_.SetNow(seconds); }
  bool Deliver(std::string_view message, std::string_view fieldsJson) { return bed_.Deliver(message, fieldsJson); }

  template <class T>
  std::shared_ptr<T> Open(const std::string& name) {
    auto task = ui::UIHelper::OpenDialog<T>(name, std::any(ActParam(kSeason)));
    Loop().StepUntil([&] { return task.IsCompleted(); });
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  // The dialog of that name once it is visible (frames are stepped for it); null otherwise.
  template <class T = ui::UIDialog>
  std::shared_ptr<T> WaitDialog(const std::string& name) {
    std::shared_ptr<T> d;
    Loop().StepUntil([&] {
      d = std::dynamic_pointer_cast<T>(ui::UIDialogManager::Instance().GetDialog(name));
      return d && d->state == ui::State::Visible;
    });
    return d && d->state == ui::State::Visible ? d : nullptr;
  }
  static bool IsOpen(const std::string& name) { return ui::UIDialogManager::Instance().IsOpeningOrOpend(name); }
  // Steps frames until the named dialog has closed (about 2 s at most).
  void StepUntilClosed(const std::string& name) {
    Loop().StepUntil([&] { return !IsOpen(name); }, std::chrono::milliseconds(2500));
  }
  // The tips shown so far (frames stepped for them to open).
  std::vector<std::string>& Tips();
  // A tap on the control as a touch reaches it (the toolkit's click path); fails the test when the
  // control takes no tap (hidden or untouchable).
  static void Tap(platform::GObject* target);

  template <class T>
  std::vector<T> Sent(std::string_view name) {
    Loop().Settle();
    return bed_.Sent<T>(name);
  }

  // The player's values: the given strength, helps, creations and layer.
  void PlayerPush(int stamina, int assist = 1, int teamCreateTimes = 0, int layer = 1, int progress = 0);
  // The bag holds `num` of the item (uid "bag-<id>").
  void SetBag(std::int32_t itemId, std::int64_t num);
  // The team brief and the full team of team `id` (the leader's uid, then the members' uids).
  void Team(int id, const std::string& leader, const std::vector<std::string>& members);
  void Brief(int id, const std::vector<std::string>& members);

 private:
  ActivityTestBed bed_;
};

}  // namespace activity
