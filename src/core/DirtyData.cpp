#include "core/DirtyData.h"

#include <algorithm>

namespace core {

void DirtyData::SetDirty() {
  _isDirty = true;
  if (OnDirty.empty()) return;
  // Walks the handlers present now by index; a handler removed meanwhile has
  // an empty call and is skipped, and the list is compacted after the walk.
  struct Walk {
    DirtyData& self;
    explicit Walk(DirtyData& d) : self(d) { ++self._raising; }
    ~Walk() {
      if (--self._raising == 0) std::erase_if(self.OnDirty, [](const Handler& h) { return !h.call; });
    }
  } walk(*this);
  const std::size_t count = OnDirty.size();
  for (std::size_t i = 0; i < count && i < OnDirty.size(); ++i) {
    if (!OnDirty[i].call) continue;
    DirtyEvent call = OnDirty[i].call;  // a copy: the handler may remove itself
    call(*this);
  }
}

int DirtyData::AddOnDirty(DirtyEvent handler) {
  if (!handler) return 0;
  const int id = _nextId++;
  OnDirty.push_back(Handler{id, std::move(handler)});
  return id;
}

void DirtyData::RemoveOnDirty(int id) {
  for (Handler& h : OnDirty) {
    if (h.id == id && h.call) {
      if (_raising > 0) {
        h.call = nullptr;  // dropped after the walk
      } else {
        std::erase_if(OnDirty, [id](const Handler& e) { return e.id == id; });
      }
      return;
    }
  }
}

}  // namespace core

