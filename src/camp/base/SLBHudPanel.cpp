/*
 * Keeps a map from build id to HUD item in step with the buildings of the world. Update ticks the
 * items it has, asks GetOrCreate for those whose building has become ready, then passes on a
 * waiting pointer request and reorders the children by height. Items come from a pool and return
 * to it in Reset, which also drops the subscribers. Since an item receives its callbacks once,
 * when it is made, subscribers must be added after SetWorld and before the Update that creates the
 * items.
 */
#include "camp/base/SLBHudPanel.h"

#include <algorithm>

#include "camp/base/SLBHUDItem.h"
#include "camp/buildings/CampServices.h"
#include "camp/scene/SLBWorld.h"
#include "config/ISLBConfig.h"
#include "core/GUIPool.h"
#include "core/Log.h"

namespace camp {

SLBHudPanel::SLBHudPanel() : _pool(std::make_unique<core::GUIPool>("SLBHudPanel", nullptr)) {}

// Defined here because the header only declares core::GUIPool, and the unique_ptr needs the full
// type to delete it.
SLBHudPanel::~SLBHudPanel() = default;

void SLBHudPanel::SetWorld(std::shared_ptr<SLBWorld> world) {
  // A different world makes the items stale, so they go back to the pool first; the click and
  // award subscribers are lost with them. Setting the same world again keeps both.
  if (world != _world) Reset();
  _world = std::move(world);
}

void SLBHudPanel::Reset() {
  for (auto& [id, item] : _dict) {
    // A null entry marks a creation that failed. Clearing the map below also forgets these, so
    // they are tried again.
    if (!item) continue;
    RemoveChild(item.get());
    _pool->Release(item);
  }
  _dict.clear();
  onClick_.clear();
  onGetAward_.clear();
}

SLBHUDItem* SLBHudPanel::GetOrCreate(std::int32_t id, bool create) {
  if (!_world) return nullptr;
  BuildingEntity& entity = _world->GetBuildingEntityByBuildID(id);
  // An unknown id still yields an entity reference; a build id of 0 or less tells it apart.
  if (entity.BuildID() <= 0) return nullptr;
  // Null also for an item that exists but is not an SLBHUDItem, such as the name-only item of a
  // visited base.
  return dynamic_cast<SLBHUDItem*>(GetOrCreate(id, entity, create));
}

SLBHUDBaseItem* SLBHudPanel::GetOrCreate(std::int32_t id, BuildingEntity& entity, bool create) {
  // May return null for an earlier failure.
  if (auto it = _dict.find(id); it != _dict.end()) return it->second.get();
  if (!create || !entity.Config) return nullptr;
  const std::string& url = IsVisitor ? entity.Config->GetHUDVisit() : entity.Config->GetHUD();
  if (url.empty()) return nullptr;
  std::shared_ptr<SLBHUDBaseItem> item = std::dynamic_pointer_cast<SLBHUDBaseItem>(_pool->Get(url, true));
  if (item) {
    AddChild(item);
    const platform::Vector3 at = entity.actor.position + entity.actor.offset;
    item->SetXY((at.x - origin.x) / scale, -(at.y - origin.y) / scale);
    item->SetVisible(true);
  } else {
    core::Log::Error("[SLBHudPanel]  CreateBuildItem error " + std::to_string(id) + "  Make Sure UI Has！" + url + " Export！");
  }
  // Stored even when null, so a bad URL is logged once and not each frame.
  _dict[id] = item;
  if (!item) return nullptr;
  // The item needs its row and callbacks before the first Refresh draws it. The position above is
  // set only at creation; Update does not move items.
  item->Init(entity.Config, entity.Info);
  item->SetClickCallback(OnClick());
  item->SetAwardCallback(OnGetAward());
  item->Refresh();
  return item.get();
}

void SLBHudPanel::Update() {
  if (!_world) return;
  bool created = false;
  for (int i = 0; i < _world->buildings.Count(); ++i) {
    BuildingEntity& entity = _world->buildings.Ref(i);
    // A building that names no model has nothing to wait for.
    const bool ready = entity.actor.res.empty() || entity.actor.obj != nullptr;
    if (!ready || entity.actor.closeLoad) continue;
    const std::int32_t id = entity.BuildID();
    if (auto it = _dict.find(id); it != _dict.end()) {
      // A new item is drawn by GetOrCreate and gets its first Update in the next frame.
      if (it->second) it->second->Update();
      continue;
    }
    GetOrCreate(id, entity, true);
    shouldSort = true;
    created = true;
  }
  const auto& pointTo = CampServices::Get().infoFlowPointToID;
  if (created && pointTo) {
    const std::int32_t wanted = pointTo();
    // -1 means no request. Asking again after each creation lets a request wait for its item.
    if (wanted != -1) PointBuildID(wanted);
  }
  if (shouldSort) {
    shouldSort = false;
    std::vector<platform::GObject*> sorted;
    for (int i = 0; i < NumChildren(); ++i) sorted.push_back(GetChildAt(i));
    // Sorts a copy, because SetChildIndex reorders the list being read. Items at equal height keep
    // their order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const platform::GObject* a, const platform::GObject* b) { return a->Y() < b->Y(); });
    for (int i = 0; i < static_cast<int>(sorted.size()); ++i) SetChildIndex(sorted[static_cast<std::size_t>(i)], i);
  }
}

void SLBHudPanel::PointBuildID(std::int32_t buildID) {
  for (auto& [id, item] : _dict) {
    auto* hud = dynamic_cast<SLBHUDItem*>(item.get());
    if (!hud) continue;
    hud->SetPointShow(id == buildID);
    // The request is cleared only once its item is found; until then it stays for a later Update.
    if (id == buildID && CampServices::Get().setInfoFlowPointToID) CampServices::Get().setInfoFlowPointToID(-1);
  }
}

void SLBHudPanel::Refresh() {
  for (auto& [id, item] : _dict) {
    if (item) item->Refresh();
  }
}

void SLBHudPanel::Dispose() {
  GComponent::Dispose();
  _dict.clear();
  if (_pool) _pool->Dispose();
}

int SLBHudPanel::AddOnClick(ItemAction action) {
  // Both lists draw ids from one counter, so an id passed to the wrong remove function matches
  // nothing.
  onClick_.emplace_back(nextHandler_, std::move(action));
  return nextHandler_++;
}

int SLBHudPanel::AddOnGetAward(ItemAction action) {
  onGetAward_.emplace_back(nextHandler_, std::move(action));
  return nextHandler_++;
}

void SLBHudPanel::RemoveOnClick(int id) {
  std::erase_if(onClick_, [id](const auto& h) { return h.first == id; });
}

void SLBHudPanel::RemoveOnGetAward(int id) {
  std::erase_if(onGetAward_, [id](const auto& h) { return h.first == id; });
}

SLBHudPanel::ItemAction SLBHudPanel::Snapshot(const Handlers& handlers) {
  if (handlers.empty()) return {};
  // The copy lets an action add or remove subscribers while the loop runs. It also means that
  // items already made go on calling a removed action, so what it captures must outlive them.
  return [copy = handlers](SLBHUDBaseItem* item) {
    for (const auto& [id, action] : copy) {
      if (action) action(item);
    }
  };
}

}  // namespace camp
