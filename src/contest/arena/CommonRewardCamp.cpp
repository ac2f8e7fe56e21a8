/*
 * Fits the shared track to callbacks that take only the milestone: Assign keeps the decorator and
 * hands the rest to AssignTrack, and DrawBox fills one box before the decorator runs on it.
 */
#include "contest/arena/CommonRewardCamp.h"

#include <utility>

namespace contest {

void CommonRewardCamp::Assign(const std::vector<const config::IRewardCampData*>& list, std::int32_t value_,
                              contest::IsReceived isReceived_, contest::OnReceive onReceive_, ReRenderBox reRenderBox_,
                              bool needBlank) {
  // Stored before AssignTrack, so a box drawn from within that call already meets the new
  // decorator.
  reRenderBox = std::move(reRenderBox_);
  widget::RewardCamp::IsReceived received;
  // An empty callback is passed on empty; wrapped, it would look set and throw
  // std::bad_function_call when called.
  if (isReceived_) received = [is = std::move(isReceived_)](const config::IRewardCampData* data, int) { return is(data); };
  widget::RewardCamp::OnReceive receive;
  if (onReceive_) receive = [on = std::move(onReceive_)](const config::IRewardCampData* data, int) { on(data); };
  AssignTrack(list, needBlank, value_, std::move(received), std::move(receive));
}

void CommonRewardCamp::DrawBox(platform::GObject& box, const config::IRewardCampData& data, RewardBoxState state, bool showAward,
                               int) {
  auto* rewardBox = dynamic_cast<CommonRewardBox*>(&box);
  if (!rewardBox) return;
  rewardBox->Assign(&data, static_cast<std::int32_t>(state), showAward);
  if (reRenderBox) reRenderBox(*rewardBox, &data);
}

}  // namespace contest
