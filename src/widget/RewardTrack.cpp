#include "widget/RewardTrack.h"

#include <algorithm>

#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"

namespace widget::RewardTrack {

int PlaceBoxes(platform::GList& list, int entries, int boxWidth, int gap) {
  list.SetNumItems(entries);
  if (entries >= 2) gap = static_cast<int>((list.Width() - boxWidth) / static_cast<double>(entries - 1) - boxWidth);
  // The list lays out nothing itself: each box goes to its column, one box width and one gap
  // after the one before it (a single box stays at the start).
  for (int k = 0; k < entries; ++k) {
    if (platform::GObject* box = list.GetItemAt(k)) box->SetXY(static_cast<float>(k * (boxWidth + gap)), box->Y());
  }
  return gap;
}

double Progress(int entries, const std::function<std::int32_t(int)>& threshold, std::int32_t value, double followed) {
  int reached = 0;
  for (int k = entries - 1; k >= 1; --k) {
    if (threshold(k) <= value) {
      reached = k;
      break;
    }
  }
  if (reached >= entries - 1) return reached;
  const double from = threshold(reached);
  const double to = threshold(reached + 1);
  return to > from ? reached + (followed - from) / (to - from) : reached;
}

void SetBar(platform::GProgressBar& bar, int entries, const std::function<std::int32_t(int)>& threshold, std::int32_t value,
            double followed) {
  bar.SetMax(std::max(1, entries - 1));
  bar.SetValue(Progress(entries, threshold, value, followed));
}

}  // namespace widget::RewardTrack
