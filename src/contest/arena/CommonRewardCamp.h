// A milestone track: reward boxes in one row along a progress bar. Each box is one milestone (a
// threshold and its reward items); the bar fills one unit per reached box and moves linearly
// towards the next; a reached, unclaimed box claims on a tap, any other box opens or closes its
// reward list (one open at a time). Used by the arena's daily challenges and by other screens,
// whole or box by box.
//
//   widget::CommonRewardBox::Register("ui://Common/Btn_CommonRewardBox");     // at start-up
//   auto camp = ui::UIObjectWrap<platform::GComponent>::Create<contest::CommonRewardCamp>(component);
//   camp->Assign(steps, arena.ChallengePoint.Value(), isReceived, onReceive, nullptr, true);
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "config/IRewardCampData.h"
#include "platform/uitk/GObject.h"
#include "ui/UIControlBinding.h"
#include "ui/UIObjectWrap.h"
#include "widget/CommonRewardBox.h"
#include "widget/RewardCamp.h"

namespace platform {
class Controller;
class GList;
class GTextField;
}  // namespace platform

namespace contest {

using widget::RewardBoxState;

// The common box, shared with the other tracks.
using widget::CommonRewardBox;

// Whether the milestone has been claimed.
using IsReceived = std::function<bool(const config::IRewardCampData* data)>;
// Claims the milestone.
using OnReceive = std::function<void(const config::IRewardCampData* data)>;
// Called after a box was filled, for screens that decorate boxes further.
using ReRenderBox = std::function<void(CommonRewardBox& item, const config::IRewardCampData* data)>;

// The track with the common boxes (CommonRewardBox; the last one "Btn_CommonRewardBox2"),
// written by the shared widget (widget::RewardCamp).
class CommonRewardCamp : public widget::RewardCamp {
 public:
  CommonRewardCamp() : RewardCamp("ui://Common/Btn_CommonRewardBox", "ui://Common/Btn_CommonRewardBox2") {}
  std::string BindClassName() const override { return "CommonRewardCamp"; }

  // The milestones in display order (not owned; they outlive the next Assign), the progress value
  // and the callbacks; needBlank puts an empty entry first (the bar's start at 0).
  void Assign(const std::vector<const config::IRewardCampData*>& list, std::int32_t value, contest::IsReceived isReceived,
              contest::OnReceive onReceive, ReRenderBox reRenderBox, bool needBlank);

  ReRenderBox reRenderBox;

 protected:
  void DrawBox(platform::GObject& box, const config::IRewardCampData& data, RewardBoxState state, bool showAward,
               int index) override;
};

}  // namespace contest
