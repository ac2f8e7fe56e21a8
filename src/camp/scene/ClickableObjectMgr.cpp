#include "camp/scene/ClickableObjectMgr.h"

#include <algorithm>

namespace camp {

std::vector<IClickableObject*>& ClickableObjectMgr::List() {
  static std::vector<IClickableObject*> list;
  return list;
}

void ClickableObjectMgr::Register(IClickableObject* obj) {
  if (!obj) return;
  std::vector<IClickableObject*>& list = List();
  const int order = obj->Order();
  auto at = std::find_if(list.begin(), list.end(), [order](IClickableObject* o) { return o->Order() < order; });
  list.insert(at, obj);
}

void ClickableObjectMgr::Unregister(IClickableObject* obj) {
  std::vector<IClickableObject*>& list = List();
  auto at = std::find(list.begin(), list.end(), obj);
  if (at != list.end()) list.erase(at);
}

bool ClickableObjectMgr::HandleClick(platform::Vector3 worldPos) {
  // A copy: an object may unregister itself or another one while it takes the tap. An object
  // that left the live list meanwhile (perhaps destroyed) is skipped, never asked.
  const std::vector<IClickableObject*> list = List();
  const std::vector<IClickableObject*>& live = List();
  for (IClickableObject* obj : list) {
    if (std::find(live.begin(), live.end(), obj) == live.end()) continue;
    if (obj->HandleClick(worldPos)) return true;
  }
  return false;
}

}  // namespace camp
