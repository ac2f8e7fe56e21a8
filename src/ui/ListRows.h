// The row wrappers of a screen's list, keyed by the list's row objects. A list that shrinks
// destroys its last rows; SetNumItems below drops their wrappers, so that no wrapper outlives its
// row and a new row made at a freed address never meets an old wrapper.
//
//   ui::ListRows::SetNumItems(_list, rows_, static_cast<int>(shown.size()));
//
// A row's per-frame step (a countdown reaching zero) can redraw the list and so drop rows while
// the screen walks them: UpdateEach steps the rows present when it began that are still present.
//
//   ui::ListRows::UpdateEach(rows_);
#pragma once

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "platform/uitk/GList.h"

namespace ui {

struct ListRows {
  template <class W>
  static void SetNumItems(platform::GList* list, std::map<platform::GObject*, std::shared_ptr<W>>& rows, int count) {
    if (!list) return;
    list->SetNumItems(count);
    std::set<platform::GObject*> live;
    for (int i = 0; i < list->NumChildren(); ++i) live.insert(list->GetChildAt(i));
    std::erase_if(rows, [&live](const auto& entry) { return !live.contains(entry.first); });
  }

  template <class W>
  static void UpdateEach(std::map<platform::GObject*, std::shared_ptr<W>>& rows) {
    std::vector<platform::GObject*> keys;
    keys.reserve(rows.size());
    for (const auto& entry : rows) keys.push_back(entry.first);
    for (platform::GObject* key : keys) {
      const auto it = rows.find(key);
      if (it == rows.end() || !it->second) continue;
      const std::shared_ptr<W> row = it->second;  // kept while it steps, even if the step drops it
      row->Update();
    }
  }
};

}  // namespace ui
