// The row wrappers of a screen's list, keyed by the list's row objects. A list that shrinks
// destroys its last rows; SetNumItems below drops their wrappers, so that no wrapper outlives its
// row and a new row made at a freed address never meets an old wrapper.
//
//   mapscreens::ListRows::SetNumItems(_list, rows_, static_cast<int>(shown.size()));
#pragma once

#include <map>
#include <memory>
#include <set>

#include "platform/uitk/GList.h"

namespace mapscreens {

struct ListRows {
  template <class W>
  static void SetNumItems(platform::GList* list, std::map<platform::GObject*, std::shared_ptr<W>>& rows, int count) {
    if (!list) return;
    list->SetNumItems(count);
    std::set<platform::GObject*> live;
    for (int i = 0; i < list->NumChildren(); ++i) live.insert(list->GetChildAt(i));
    std::erase_if(rows, [&live](const auto& entry) { return !live.contains(entry.first); });
  }
};

}  // namespace mapscreens
