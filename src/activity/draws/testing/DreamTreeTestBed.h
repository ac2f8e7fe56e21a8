// A test bed for the draw activities over the activity test bed: the local game server on the
// activity and draw scripts (testdata/server/draws.json answers the dream-tree draws of activity
// 1015), the draw nodes on the agent, the reveal dialogs' rows on the package
// testdata/ui/Activity1015_AliceButterflyDreamTree.json, and the draw sounds as audio assets.
//
//   activity::DreamTreeTestBed bed;
//   bed.LogIn();
//   auto dialog = bed.WaitDialog<activity::AliceGetRewardDialog>("AliceGetRewardDialog");
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "activity/ActParam.h"
#include "activity/testing/ActivityTestBed.h"
#include "ui/UIDialog.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UIServiceDialogs.h"

namespace activity {

// The tip box: records the texts it is given.
class DreamTreeTipBox : public ui::UIDialog, public ui::ISystemTipDialog {
 public:
  void SetText(const std::string& text) override { texts.push_back(text); }
  std::string BindClassName() const override { return "DreamTreeTipBox"; }
  static inline std::vector<std::string> texts;
};

class DreamTreeTestBed {
 public:
  DreamTreeTestBed();
  ~DreamTreeTestBed();

  ActivityTestBed& Bed() { return bed_; }
  core::GameAgent& Agent() { return bed_.Agent(); }
  net::NetTestLoop& Loop() { return bed_.Loop(); }
  bool LogIn() { return bed_.LogIn(); }

  // Season 15 (activity 1015, turn 1) with its tier rows, CSV lines of
  // QualifyID,Name,Drops,GridNum,Probability,Model,DieEffect,DrawEffect,SpineAni.
  void LoadSeason(std::string_view tierRows, std::string_view parameterRows = {});
  // Whether the sound of that address is playing.
  static bool Playing(const std::string& sound);
  // Steps frames until the dialog of that row is visible; null when it is not.
  template <class T>
  std::shared_ptr<T> WaitDialog(const std::string& name) {
    std::shared_ptr<T> d;
    Loop().StepUntil([&] {
      d = std::dynamic_pointer_cast<T>(ui::UIDialogManager::Instance().GetDialog(name));
      return d && d->state == ui::State::Visible;
    });
    return d && d->state == ui::State::Visible ? d : nullptr;
  }
  // Whether the dialog of that row is still on the stack and not closing.
  static bool IsOpen(const std::string& name);

  // The season of a skin's tests, logged in and open for a day from kStart: the tiers of
  // LoadSeason, extra parameter rows (CSV lines sName,sValue), the animations' random sources
  // seeded.
  static constexpr std::int64_t kStart = 1750003200;
  static constexpr std::int64_t kEnd = kStart + 86400;
  bool StartSeason(std::string_view tierRows, std::string_view parameterRows = {});
  // The player holds `n` of the draw cost's item.
  bool Hold(std::int64_t n);
  // The server's full list of taken slots, draw result and dream-tree reward (JSON entries).
  bool Board(const std::string& balls);
  bool Result(const std::string& balls);
  bool Reward(const std::string& entries = R"({"ItemID": 2001, "Num": 1})");
  std::size_t Requests();
  // Opens the screen of that row on season 15 and steps until it shows.
  template <class T>
  std::shared_ptr<T> Open(const std::string& name) {
    auto task = ui::UIHelper::OpenDialog<T>(name, std::any(ActParam(15, 1, 0)));
    Loop().StepUntil([&] { return task.IsCompleted(); });
    return task.IsCompleted() && task.Result() ? WaitDialog<T>(name) : nullptr;
  }

 private:
  ActivityTestBed bed_;
};

}  // namespace activity
