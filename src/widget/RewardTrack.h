// The layout and the bar of a milestone track (reward boxes in one row over a progress bar), as
// the arena's daily challenges and the season target screen draw it: the boxes spread over the
// list's width with the first and the last touching its ends, and a bar that fills one unit per
// reached box and moves linearly towards the next.
//
//   gap = widget::RewardTrack::PlaceBoxes(*_list, n, kBoxWidth, gap);
//   widget::RewardTrack::SetBar(*_bar, n, [&](int i) { return Threshold(i); }, value, value);
#pragma once

#include <cstdint>
#include <functional>

namespace platform {
class GList;
class GProgressBar;
}  // namespace platform

namespace widget::RewardTrack {

// Sets the list's item count and moves box k to k * (boxWidth + gap). The gap spreads two or more
// boxes over the list's width; with fewer the gap given stays. Returns the gap used.
int PlaceBoxes(platform::GList& list, int entries, int boxWidth, int gap);

// The bar position: entries - 1 units (at least 1), the highest entry from 1 on whose threshold
// `value` reaches, and from there the share of the way to the next threshold that `followed`
// has gone. A next threshold not above the reached one is no way to go: the bar stays.
double Progress(int entries, const std::function<std::int32_t(int)>& threshold, std::int32_t value, double followed);
void SetBar(platform::GProgressBar& bar, int entries, const std::function<std::int32_t(int)>& threshold, std::int32_t value,
            double followed);

}  // namespace widget::RewardTrack
