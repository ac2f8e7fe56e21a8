/*
 * Fits the shared reward track to the season: it passes the boxes and callbacks on to the base
 * widget and draws each box as a common reward box.
 */
#include "commerce/SeasonRewardCamp.h"

#include <utility>

#include "widget/CommonRewardBox.h"

namespace commerce {

void SeasonCommonRewardCamp::Assign(std::vector<const config::IRewardCampData*> list, std::int32_t value,
                                    IsSeasonReceived isReceived, OnSeasonReceive onReceive, std::int32_t changeValue) {
  AssignTrack(list, true, value, std::move(isReceived), std::move(onReceive), changeValue);
}

// Must run before boxes are created, since DrawBox fills only those that are a CommonRewardBox and
// leaves others untouched.
void SeasonCommonRewardCamp::Register() {
  widget::CommonRewardBox::Register(kBoxUrl);
  widget::CommonRewardBox::Register(kLastBoxUrl);
}

void SeasonCommonRewardCamp::DrawBox(platform::GObject& box, const config::IRewardCampData& data, widget::RewardBoxState state,
                                     bool showAward, int) {
  // The shared box: the threshold in the money format, the pages, the rewards with their tip.
  if (auto* rewardBox = dynamic_cast<widget::CommonRewardBox*>(&box)) {
    rewardBox->Assign(&data, static_cast<std::int32_t>(state), showAward);
  }
}

}  // namespace commerce
