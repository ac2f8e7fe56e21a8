// The tutorial runner: starts guide groups (rows of the Guide table), shows their steps one after
// another, waits for each step's dialog to be on top, finds the widget it points at by component
// path and hands both to the tutorial overlay (the dialog "GuideStrong", IGuideOverlay), and
// stores every finished step on the server as a player value of type PlayerValueGuide
// (sub-type = group, value = step id) with one "guide_log" event. The base-scene step kinds live
// in GuideUIHelperExtend, the first-battle tutorial test in GuideHelper. Main thread only; the
// waits are frame tasks without time-out.
//
//   quest::GuideUIHelper::SetGuideGroup(12);        // unless once-only and started, or current
//   if (quest::GuideUIHelper::IsGuiding(12)) ...
//   quest::GuideUIHelper::FinishGuide();            // the overlay's tap: the next step or idle
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/GuideOpenActionType.h"
#include "platform/tasks/Task.h"
#include "ui/GuideUILoadFinish.h"
#include "ui/UIDialog.h"
#include "ui/UIDialogManager.h"

namespace config {
class Guide;
}
namespace core {
class GameAgentBase;
}
namespace platform {
class GObject;
class GComponent;
}  // namespace platform

namespace quest {

class GuideUIData;

// The group under which the end of the tutorial battle is stored.
enum class GuideID : std::int32_t { EndGuideMap = 99 };
// The vocabulary of the analytics event "click" of the shop and offer screens.
enum class GuideUIName : std::int32_t { None = 0, BattlePass = 1, PrivilegeCard = 2, FirstBonus = 3, DailyOffer = 4 };
enum class GuideUIAction : std::int32_t { None = 0, Open = 1, Click = 2, Buy = 3, Award = 4 };

// Dialogs that fill their content after they become visible answer whether it is there.
using ui::IGuideUILoadFinish;

// What the runner tells the tutorial overlay. The widgets belong to their screens; the overlay
// keeps them weakly.
class IGuideOverlay {
 public:
  virtual ~IGuideOverlay() = default;
  virtual void Assign(const std::shared_ptr<platform::GObject>& target, const std::shared_ptr<platform::GObject>& sourceTarget,
                      std::int32_t isStrong, float tweenTime, config::GuideOpenActionType type) = 0;
  virtual void AssignEmpty(std::int32_t isStrong, float tweenTime, config::GuideOpenActionType type) = 0;
  virtual void SetStrongType(std::int32_t strong) = 0;
  virtual void SetText(const std::string& content, std::int32_t guideType, const std::vector<float>& pos) = 0;
  virtual void SetTransparency(float transparency) = 0;
};

class GuideUIHelper {
 public:
  static constexpr std::string_view HeroFightMax = "HeroFightMax";
  static constexpr std::string_view HomeDialogTopAlias = "HomeDialogBase@TOP";
  // The overlay's dialog row.
  static constexpr std::string_view OverlayDialog = "GuideStrong";
  // Set by the battle result's advert notice; lasts for the process.
  static inline bool SkipBattleAd = false;

  // The default agent's runner state; null without an agent.
  static GuideUIData* Data();

  static void SetGuideGroup(std::int32_t groupId);
  static void SetGuide(std::int32_t groupId);
  static bool IsGuiding(std::int32_t groupId);
  static bool IsInGuideCache(std::int32_t groupId);
  // The step filter: the steps the player is not yet past, in the order given.
  static std::vector<std::int32_t> GetConditionList(const std::vector<std::int32_t>& ids);
  // Shows or performs the current step; false when it was not shown.
  static platform::Task<bool> ShowGuide();
  // Stores the current step and starts the next; its id, or -1 after the last.
  static std::int32_t ShowNextGuide();
  static void FinishGuide();
  static void ResetGuide();
  static void SetGuideComplete();
  static void SetGuideFinish(core::GameAgentBase& agent, std::int32_t value, std::int32_t group);
  static void SetGuideFinishValue(core::GameAgentBase& agent, std::int32_t value, bool uploadAndTrack, std::int32_t group);
  static void TrackGuide(std::optional<std::int32_t> val);
  static void SetGuideCache(std::int32_t group);
  static std::string ReplaceText(const std::string& componentPath);
  static platform::Task<bool> WaitDialogVisible(std::string dialogName);
  static platform::Task<std::shared_ptr<platform::GObject>> WaitTipTargetVisible(std::string dialogName,
                                                                                 std::string componentPath, std::string widget);
  static bool IsDialogTop(const ui::UIDialog* dialog);
  static bool IsLoadFinish(ui::UIDialog* dialog);
  static bool IsGuideDialogTop();
  static void SetSelect(bool isSelect) { SkipBattleAd = isSelect; }

  // The active stack's top dialog when it is a T.
  template <class T>
  static std::shared_ptr<T> GetTopVisibleDialog() {
    return std::dynamic_pointer_cast<T>(ui::UIDialogManager::Instance().GetUIStack().GetActiveStackTopDialog());
  }
  // A dialog by name; "HomeDialogBase@TOP" in any letter case is the home-tab dialog on top.
  static std::shared_ptr<ui::UIDialog> FindDialog(std::string_view name);
  // The child at a component path ("a/#2/b": "#n" the child at index n); null when one is missing.
  static platform::GObject* FindByPath(platform::GComponent* root, std::string_view path);
  // The open overlay, else opens it; null when it cannot be opened.
  static platform::Task<IGuideOverlay*> GetOverlay();
  // The step's text, mask and style on the overlay.
  static void StyleOverlay(IGuideOverlay& overlay, const config::Guide& row);
};

class GuideUIHelperExtend {
 public:
  // A step pointing at a building of the base scene (ActionType SlgCamp).
  static platform::Task<bool> GetSlgCamp(const config::Guide* config);
  // A step placing the base camera (ActionType CameraPosSet).
  static platform::Task<bool> SetCampPos(const config::Guide* config);
};

class GuideHelper {
 public:
  // The player has a record but no battle-section progress yet: the first-battle tutorial.
  static bool InGuideGameMode();
};

}  // namespace quest
