// The reward track of the season target screen: reward boxes spread over a list's width and a
// progress bar against the player's value. Entry 0 is the bar's empty start; box i is claimable
// from its threshold on, taps claim a claimable box and otherwise fold or unfold its rewards.
//
//   auto camp = ui::UIObjectWrap<platform::GComponent>::Create<commerce::SeasonCommonRewardCamp>(component);
//   camp->Assign(boxes, 3999, isReceived, onReceive, -1);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/IRewardCampData.h"
#include "platform/uitk/GObject.h"
#include "widget/RewardCamp.h"

namespace commerce {

// Is the box at that index claimed; claim it.
using IsSeasonReceived = widget::RewardCamp::IsReceived;
using OnSeasonReceive = widget::RewardCamp::OnReceive;

// The season's track over the shared widget (widget::RewardCamp): the common boxes
// (widget::CommonRewardBox), the last one "Btn_CommonRewardBox3".
class SeasonCommonRewardCamp : public widget::RewardCamp {
 public:
  static constexpr const char* kBoxUrl = "ui://Common/Btn_CommonRewardBox";
  static constexpr const char* kLastBoxUrl = "ui://Common/Btn_CommonRewardBox3";

  SeasonCommonRewardCamp() : RewardCamp(kBoxUrl, kLastBoxUrl) {}
  // Makes both box resources common boxes (at start-up).
  static void Register();
  std::string BindClassName() const override { return "SeasonCommonRewardCamp"; }

  // The boxes (not owned; they outlive the next Assign), the player's value, the callbacks, and
  // the value the bar follows instead of `value` (-1: the bar follows `value`).
  void Assign(std::vector<const config::IRewardCampData*> list, std::int32_t value, IsSeasonReceived isReceived,
              OnSeasonReceive onReceive, std::int32_t changeValue);

 protected:
  void DrawBox(platform::GObject& box, const config::IRewardCampData& data, widget::RewardBoxState state, bool showAward,
               int index) override;
};

}  // namespace commerce
