// A test bed for the draw activities over the activity test bed: the local game server on the
// activity and draw scripts (testdata/server/draws.json answers the dream-tree draws of activity
// 1015), the draw nodes on the agent, the reveal dialogs' rows on the package
// testdata/ui/Activity1015_AliceButterflyDreamTree.json, and the draw sounds as audio assets.
//
//   activity::DreamTreeTestBed bed;
//   bed.LogIn();
//   auto dialog = bed.WaitDialog<activity::AliceGetRewardDialog>("AliceGetRewardDialog");
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "activity/testing/ActivityTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIDialog.h"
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
  void LoadSeason(std::string_view tierRows);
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

 private:
  ActivityTestBed bed_;
};

}  // namespace activity
