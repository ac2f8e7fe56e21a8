// The nearest-unit search of the three-copy shooter engine (mini-games 3, 12 and 20), one shared
// operation: the item of the list nearest to the asking component by the distance of their own
// positions in their parents (x, y; 32-bit floats); ties keep the earliest item, a distance that
// is no number never wins, an empty list gives none. It reads the list and the positions only:
// the callers keep their lists to the live units.
//
//   std::shared_ptr<Mini3Monster> target = minigame::GetNearComp(*bullet, Mini3Helper::monsterList);
#pragma once

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/uitk/GObject.h"

namespace minigame {

template <class T>
std::shared_ptr<T> GetNearComp(const platform::GObject& comp, const std::vector<std::shared_ptr<T>>& compList) {
  std::shared_ptr<T> best;
  float bestDistance = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < compList.size(); ++i) {
    const std::shared_ptr<T>& item = compList[i];
    if (!item) throw std::invalid_argument("GetNearComp: a missing item in the list");
    const float dx = comp.X() - item->X();
    const float dy = comp.Y() - item->Y();
    const float d = std::sqrt(dx * dx + dy * dy);
    if (d < bestDistance) {
      best = item;
      bestDistance = d;
    }
  }
  return best;
}

}  // namespace minigame
