// Tests: a tap on a list's item as the player's finger reaches it (the item's own
// click, which the list reports to its item listener with the item's index), so a
// list's OnClickItem runs only for an item that is rendered, shown and touchable.
//
//   list->ScrollToView(7);                               // bring it into the window first
//   ASSERT_TRUE(ui::testkit::TapListItem(list, 7));      // the list's item listener runs
#pragma once

#include "platform/uitk/GList.h"

namespace ui::testkit {

// Fires the click of the item the list shows for `index`. False when there is no list,
// the index lies outside the list's shown range (a virtual list's window, or past its
// items), or the item takes no tap (it or a parent hidden or untouchable, input off).
inline bool TapListItem(platform::GList* list, int index) {
  if (!list || index < 0) return false;
  platform::GObject* item = list->GetItemAt(index);
  return item && item->FireClick();
}

}  // namespace ui::testkit
