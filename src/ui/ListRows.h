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
//
// A row's wrapper is made on the row's first drawing by Of, which binds the wrapper to the row
// object (a weak handle kept with the wrapper). A wrapper met again for a row key whose object is
// gone (a new row made at a freed row's address) is replaced by a new one bound to the new row, and
// UpdateEach drops the wrappers of rows that are gone, so a list whose count changes without
// SetNumItems never hands a row a wrapper whose controls were the freed row's.
//
//   ui::ListRows::Of(rows_, item).Assign(...);
#pragma once

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "platform/uitk/GList.h"

namespace ui {

struct ListRows {
  // What a wrapper made by Of keeps of its row: the row object's weak handle (tracked is false
  // for a row no shared owner holds, which is then taken as live while its key is there).
  struct RowBinding {
    std::weak_ptr<platform::GObject> row;
    bool tracked = false;
    std::shared_ptr<void> owner;  // the wrapper's own holder when it was made elsewhere (Bind)
    template <class T>
    void operator()(T* wrapper) {
      if (owner) {
        owner.reset();  // the holder goes with the last strong handle, whatever weak ones remain
      } else {
        delete wrapper;
      }
    }
  };

  static RowBinding BindingOf(platform::GObject* row) {
    RowBinding binding;
    if (row) binding.row = row->weak_from_this();
    binding.tracked = !binding.row.expired();
    return binding;
  }

  // A wrapper of class W made around `row` and bound to it.
  template <class W>
  static std::shared_ptr<W> Bound(platform::GObject* row) {
    std::shared_ptr<W> wrapper(new W(), BindingOf(row));
    wrapper->SetPayload(row);
    return wrapper;
  }

  // A wrapper the screen made itself (a subclass chosen by the screen) bound to `row`; the
  // caller sets its payload.
  template <class W>
  static std::shared_ptr<W> Bind(std::shared_ptr<W> made, platform::GObject* row) {
    if (!made) return made;
    RowBinding binding = BindingOf(row);
    W* raw = made.get();
    binding.owner = std::move(made);
    return std::shared_ptr<W>(raw, std::move(binding));
  }

  // False for a wrapper bound to a row object that is gone or is not `row`; a wrapper not made by
  // Bound is taken as it is.
  template <class W>
  static bool BoundTo(const std::shared_ptr<W>& wrapper, const platform::GObject* row) {
    if (!wrapper) return false;
    const RowBinding* binding = std::get_deleter<RowBinding>(wrapper);
    if (!binding || !binding->tracked) return true;
    const std::shared_ptr<platform::GObject> live = binding->row.lock();
    return live && live.get() == row;
  }

  // The wrapper of `row`, made on its first drawing and again when the kept one was a gone row's.
  template <class W>
  static W& Of(std::map<platform::GObject*, std::shared_ptr<W>>& rows, platform::GObject* row) {
    std::shared_ptr<W>& slot = rows[row];
    if (!BoundTo(slot, row)) slot = Bound<W>(row);
    return *slot;
  }

  // Sets the list's count and drops what `rows` keeps for the rows the list no longer has (a
  // wrapper, a gesture, ...).
  template <class V>
  static void SetNumItems(platform::GList* list, std::map<platform::GObject*, V>& rows, int count) {
    if (!list) return;
    list->SetNumItems(count);
    std::set<platform::GObject*> live;
    for (int i = 0; i < list->NumChildren(); ++i) live.insert(list->GetChildAt(i));
    std::erase_if(rows, [&live](const auto& entry) { return !live.contains(entry.first); });
  }

  // Drops the wrappers whose rows are gone (before a walk that disposes or reads every row).
  template <class W>
  static void DropGone(std::map<platform::GObject*, std::shared_ptr<W>>& rows) {
    std::erase_if(rows, [](const auto& entry) { return !BoundTo(entry.second, entry.first); });
  }

  template <class W>
  static void UpdateEach(std::map<platform::GObject*, std::shared_ptr<W>>& rows) {
    std::vector<platform::GObject*> keys;
    keys.reserve(rows.size());
    for (const auto& entry : rows) keys.push_back(entry.first);
    for (platform::GObject* key : keys) {
      const auto it = rows.find(key);
      if (it == rows.end() || !it->second) continue;
      if (!BoundTo(it->second, key)) {  // its row is gone: the wrapper goes too, unstepped
        rows.erase(it);
        continue;
      }
      const std::shared_ptr<W> row = it->second;  // kept while it steps, even if the step drops it
      row->Update();
    }
  }
};

}  // namespace ui
