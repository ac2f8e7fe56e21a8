// What the chest and tutorial (guide) processes need of the battle screens:
// the chest's card window, the skip-the-window choice, the battle dialog's
// hero-appear and companion loaders, speech bubbles and the whole UI's
// visibility. The screens fill the slots at start-up; an empty slot gives the
// neutral answer beside it. Tests swap in their own with
// ScopedProcessScreenServices.
//
//   battle::ScopedProcessScreenServices screens;
//   screens->NeedShowBox = [](battle::BattleWorld&) { return true; };   // skip the chest window
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Vector.h"
#include "platform/tasks/Task.h"

namespace battle {

class BattleWorld;
struct SkillCard;

// The chest's card window (SkillBuildBoxDialog) once it has opened.
class ISkillBuildBoxDialog {
 public:
  virtual ~ISkillBuildBoxDialog() = default;
  // Shows the chest's cards.
  virtual void Assign(BattleWorld& world, const std::vector<SkillCard>& cards) = 0;
  // The window's state is Close (the player tapped it away).
  virtual bool IsClosed() const = 0;
};

struct ProcessScreenServices {
  // The player chose to skip the chest window today (BattleUIHelper.NeedShowBox). Empty: false.
  std::function<bool(BattleWorld&)> NeedShowBox;
  // Opens the chest window; the task ends with it opened, or with none when it
  // could not open. Empty: the window does not open.
  std::function<platform::Task<std::shared_ptr<ISkillBuildBoxDialog>>(BattleWorld&)> OpenSkillBuildBoxDialog;

  // The battle dialog is open. Empty: false.
  std::function<bool(BattleWorld&)> IsBattleDialogOpen;
  // Loads GuideHeroAppearPanel into the battle dialog's hero-appear loader and
  // gives it the world and the loader (it shows world.guideMsg and calls its
  // OnClose when closed). False when the dialog or its loader is missing. Empty: false.
  std::function<bool(BattleWorld&)> LoadGuideHeroAppearPanel;
  // Loads GuideKunPanel into the battle dialog's companion loader, gives it the
  // world and assigns it the dialog's companion item as its target with these
  // times. False when the dialog or its loader is missing. Empty: false.
  std::function<bool(BattleWorld&, float time, float flyTime)> LoadGuideKunPanel;
  // Adds a HeroTalkTip (the left-hand variant when `left`) to the battle
  // dialog's content showing `desc` at `pos` for `dura` seconds. Empty: nothing.
  std::function<void(BattleWorld&, bool left, const std::string& desc, platform::Vector2 pos, float dura)> ShowHeroTalkTip;
  // Hides or shows the whole UI. Empty: nothing.
  std::function<void(BattleWorld&, bool visible)> SetUIVisible;

  static ProcessScreenServices& Installed();
};

class ScopedProcessScreenServices {
 public:
  ScopedProcessScreenServices() : saved_(ProcessScreenServices::Installed()) {}
  ~ScopedProcessScreenServices() { ProcessScreenServices::Installed() = saved_; }
  ScopedProcessScreenServices(const ScopedProcessScreenServices&) = delete;
  ScopedProcessScreenServices& operator=(const ScopedProcessScreenServices&) = delete;
  ProcessScreenServices* operator->() { return &ProcessScreenServices::Installed(); }

 private:
  ProcessScreenServices saved_;
};

}  // namespace battle
