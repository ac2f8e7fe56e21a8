// Gem values over copies of their records. The gem node's records move with every push and the
// stage-up lookups re-sort them in place, so a panel that keeps gems between frames keeps their
// records with them; a held value stays the gem it was when it was taken.
//
//   gear::HeldGems held;
//   wearGemWrapInfo = held.Hold(gear::GemWrapInfo(GemHelper::GetWearGemBySlot(agent, uid, 1), uid));
#pragma once

#include <memory>
#include <vector>

#include "gear/gems/GemWrapInfo.h"

namespace gear {

class HeldGems {
 public:
  // A copy of the value over its own record; a configured gem (no record) is returned as it is.
  GemWrapInfo Hold(const GemWrapInfo& gem);
  std::vector<GemWrapInfo> HoldAll(const std::vector<GemWrapInfo>& gems);
  // Gives up the records of values taken before; they must no longer be read.
  void Clear() { records_.clear(); }

 private:
  std::vector<std::shared_ptr<const pbproto::GemstoneInfo>> records_;
};

}  // namespace gear
