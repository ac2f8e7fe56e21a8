// The walking hero of the dice board and of the boards walked by the wealth god: a skeleton in a
// 3D loader that walks from goal to goal. The screen holds the walk's position (GridID: the cell
// or route step it stands on), the one it walks to (TargetID; the god's boards use -1 for idle,
// the dice board 0) and feeds it the walk as goals; it never moves itself.
//
//   hero->Assign("SP:hero05*0.2");
//   hero->SetGoals(route);               // route[0] becomes TargetID
//   if (!hero->IsFinalGoal()) hero->Resume();
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/uitk/GBasicControls.h"
#include "ui/UIControlBinding.h"

namespace platform {
class GLoader3D;
}

namespace activity {

class MillionaireHero : public platform::GComponent, public ui::IBindable {
 public:
  static constexpr const char* kUrl = "ui://Activity1017_ChoiSanDau/Unit_Hero";

  using GComponent::GComponent;
  // Makes `url` (a package's "Unit_Hero") create this class.
  static void Register(const std::string& url = kUrl);
  void ConstructFromResource() override;
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "MillionaireHero"; }
  const char* TypeName() const override { return "MillionaireHero"; }

  // Loads the model at scale 1; the facing is applied again once it has loaded.
  void Assign(const std::string& model);
  // The goals become `gridIDs`; the first is taken as TargetID (an empty list keeps TargetID).
  void SetGoals(const std::vector<std::int32_t>& gridIDs);
  // Takes the next goal as TargetID; none left: nothing.
  void Resume();
  bool IsFinalGoal() const { return PassIDs.empty(); }
  // The named animation with that looping. Without a model nothing; a one-shot only while some
  // animation is running. The animation already playing keeps running (only its looping changes).
  void PlayAction(const std::string& action, bool loop);
  // One cycle of the animation playing on the first track lasts `duraTime` seconds (its time
  // scale); nothing without a model, a running animation or a positive time.
  void SetDuration(float duraTime);
  // Mirrors the model horizontally when true; remembered for a model loaded later.
  void SetFlip(bool flip);

  std::int32_t GridID = -1;
  std::int32_t TargetID = -1;
  std::int32_t AniTarget = 0;
  platform::GLoader3D* _loader = nullptr;
  // The goals still ahead after TargetID, in walking order.
  std::vector<std::int32_t> PassIDs;
  bool flipX = false;
};

}  // namespace activity
