#include "core/DirtyData.h"

#include <algorithm>

namespace core {

void DirtyData::SetDirty() {
  _isDirty = true;
  if (OnDirty.empty()) return;
  // Walks the handlers present now; a handler removed meanwhile is marked and
  // skipped, and the list is settled after the outermost walk.
  struct Walk {
    DirtyData& self;
    explicit Walk(DirtyData& d) : self(d) { ++self._raising; }
    ~Walk() {
      if (--self._raising == 0 && (self._removed || !self._added.empty())) self.EndRaise();
    }
  } walk(*this);
  const std::size_t count = OnDirty.size();
  for (std::size_t i = 0; i < count; ++i) {
    // In place: nothing is added to or erased from OnDirty while a walk runs.
    Handler& h = OnDirty[i];
    if (h.id != 0) h.call(*this);
  }
}

void DirtyData::EndRaise() {
  if (_removed) {
    std::erase_if(OnDirty, [](const Handler& h) { return h.id == 0; });
    _removed = false;
  }
  if (!_added.empty()) {
    for (Handler& h : _added) OnDirty.push_back(std::move(h));
    _added.clear();
  }
}

int DirtyData::AddOnDirty(DirtyEvent handler) {
  if (!handler) return 0;
  const int id = _nextId++;
  (_raising > 0 ? _added : OnDirty).push_back(Handler{id, std::move(handler)});
  return id;
}

void DirtyData::RemoveOnDirty(int id) {
  if (id == 0) return;
  for (Handler& h : OnDirty) {
    if (h.id != id) continue;
    if (_raising > 0) {
      h.id = 0;  // may be running now: dropped after the walk
      _removed = true;
    } else {
      std::erase_if(OnDirty, [id](const Handler& e) { return e.id == id; });
    }
    return;
  }
  // One added during this raise has not run: it goes at once.
  std::erase_if(_added, [id](const Handler& e) { return e.id == id; });
}

}  // namespace core
