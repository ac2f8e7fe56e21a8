#include "config/ActivityLinkGiftTable.h"

#include <algorithm>

namespace config {

void ActivityLinkGiftTable::OnLoaded() {
  // The key index first, so that a repeated key fails the load as in every keyed table;
  // it is built again after the sort, which moves the rows it points at.
  ActivityLinkGiftTableGen::OnLoaded();
  std::ranges::stable_sort(_data, {}, [](const ActivityLinkGift& g) { return g.ShowIndex; });
  ActivityLinkGiftTableGen::OnLoaded();
}

}  // namespace config
