// Small steps the mode screens share: a transition played without end (a box
// waiting for its claim), the item cells of a list fed by (item id, count)
// pairs, and the SystemTip text of a key (the key itself without a row).
//
//   modes::SetLooping(item->award, true);
//   modes::ShowItemPairs(*list, row->DrawAward, /*showNum=*/true);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class GList;
class GObject;
class Transition;
}  // namespace platform

namespace modes {

// Plays the transition again each time it ends while on; off stops it without its callback.
void SetLooping(platform::Transition* transition, bool on);

// Shows one item cell per (id, count) pair (a trailing odd number is dropped), as the shared
// item list draws them (widget::IdNumItemList::Show): each cell by its item's Style, with or
// without its count, and a tap on it opens the item's tip.
void ShowItemPairs(platform::GList& list, const std::vector<std::int64_t>& pairs, bool showNum);
void ShowItemPairs(platform::GList& list, const std::vector<std::int32_t>& pairs, bool showNum);
// Empties a list that ShowItemPairs fed.
void ClearItemPairs(platform::GList& list);

std::string TipText(const std::string& key);

}  // namespace modes
