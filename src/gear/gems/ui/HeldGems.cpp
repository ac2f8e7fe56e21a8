/*
 * Copies each gem's record into its own shared allocation and builds the returned value on that
 * address, which stays put when records_ grows.
 */
#include "gear/gems/ui/HeldGems.h"

#include "net/messages/gemstone.pb.h"

namespace gear {

GemWrapInfo HeldGems::Hold(const GemWrapInfo& gem) {
  if (!gem.HasRecord()) return gem;
  auto record = std::make_shared<const pbproto::GemstoneInfo>(gem.Info());
  records_.push_back(record);
  return GemWrapInfo(record.get(), gem.OwnerUID());
}

std::vector<GemWrapInfo> HeldGems::HoldAll(const std::vector<GemWrapInfo>& gems) {
  std::vector<GemWrapInfo> out;
  out.reserve(gems.size());
  for (const GemWrapInfo& gem : gems) out.push_back(Hold(gem));
  return out;
}

}  // namespace gear
