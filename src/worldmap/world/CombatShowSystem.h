// The fights on the map: every fight summary the server sends while the world
// is entered is queued and, once its start second has come (in arrival order:
// a summary not yet due holds back the ones behind it), becomes a show entity
// on its tile with the two-character model, the HUD process that plays the
// turns, and the two sides' turn lists; the show is destroyed at its end time
// (start + the animation row's Duration), whatever turns are left.
//
//   world.Systems().Add(std::make_shared<worldmap::CombatShowSystem>(world));
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "platform/engine/Vector.h"
#include "replay/core/Group.h"
#include "replay/core/Systems.h"
#include "worldmap/world/SlgSystems.h"

namespace pbproto {
class SlgCombatTinyShowInfoNotify;
}

namespace worldmap {

class CombatShowEntity;
class ISlgWorld;
struct SlgCombatShowEvent;

class CombatShowSystem final : public replay::IUpdateSystem, public IEnterWorldSystem, public IExitWorldSystem {
 public:
  explicit CombatShowSystem(ISlgWorld& world);
  ~CombatShowSystem() override;
  void OnEnterWorld(SlgViewReference* viewReference) override;
  void OnExitWorld() override;
  void Update(float deltaTime) override;

  std::size_t QueuedCount() const { return _queue.size(); }
  // The tile's centre, lowered to the bottom row of the footprint of a unit standing on it.
  platform::Vector2 GetWorldPos(std::int32_t tileIndex);

 private:
  using Notify = std::shared_ptr<const pbproto::SlgCombatTinyShowInfoNotify>;
  void OnCombatShowEvent(const SlgCombatShowEvent& event);
  void Begin(const Notify& info);

  ISlgWorld& _world;
  replay::Group<CombatShowEntity>& _combatShowGroup;
  std::deque<Notify> _queue;
  std::vector<CombatShowEntity*> _toRemove;
  bool _subscribed = false;
};

}  // namespace worldmap
