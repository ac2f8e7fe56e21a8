// The idle battle scene behind the home screen as the line-up screens use it:
// its world, camera, seat models and drops. The home base installs the real
// scene at start-up; until then the neutral scene answers (no camera, no
// models, the world ready at once), so the screens run headless.
//
//   modes::IdleScene::Install(std::make_shared<HomeIdleScene>());
//   auto& idle = modes::IdleScene::Current();
//   idle.CreateHero(hero, 3);
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "modes/lineup/GroupOperateData.h"
#include "platform/engine/Vector.h"
#include "platform/tasks/Task.h"

namespace modes {

class IdleScene {
 public:
  // The visibility tag the line-up screens set on the idle game.
  static constexpr std::int32_t kGroupDialogTag = 2;

  virtual ~IdleScene() = default;
  // The installed scene, or the neutral one.
  static IdleScene& Current();
  // None: the neutral scene again.
  static void Install(std::shared_ptr<IdleScene> scene);

  // IdleHelper.WaitWorld. Neutral: ready at once.
  virtual platform::Task<> WaitWorld();
  // The camera's position; none without a camera.
  virtual std::optional<platform::Vector3> CameraPosition() { return std::nullopt; }
  virtual void SetCameraPosition(const platform::Vector3&) {}
  // Removes the idle battle's enemies and bullets.
  virtual void ClearEnemies() {}
  // IdleHelper.RemoveAllHero: every seat's hero model goes.
  virtual void RemoveAllHero() {}
  // IdleHelper.ResetMapRes: the idle map drawn with this tile resource.
  virtual void ResetMapRes(const std::string& bgRes) {}
  virtual void SetCollectorVisible(bool) {}
  virtual void SetGameVisible(std::int32_t tag, bool on) {}
  // The seat's standing point; zero when the scene has no such seat.
  virtual platform::Vector3 GetHeroPos(std::int32_t seat) { return {}; }
  // The hero's model at a seat (seat 0: its own saved seat).
  virtual void CreateHero(const HeroRef& hero, std::int32_t seat) {}
  virtual void RemoveHero(std::int32_t seat) {}
  virtual bool HasModel(std::int32_t seat) { return false; }
  // The seat model plays "idle" looping.
  virtual void PlayIdle(std::int32_t seat) {}
  // Places the seat model (custom sort order 0, or 32767 while dragged).
  virtual void PlaceModel(std::int32_t seat, const platform::Vector3& pos, int sortOrder) {}
  // The camera's screen point of a world point, and back (z 0). Neutral: the same x and y.
  virtual platform::Vector2 WorldToScreen(const platform::Vector3& world) { return {world.x, world.y}; }
  virtual platform::Vector3 ScreenToWorld(const platform::Vector2& screen) { return {screen.x, screen.y, 0}; }
  // IdleHelper.Refresh(battleType, mapId, wallSkin).
  virtual void Refresh(std::int32_t battleType, std::int32_t mapId, std::int32_t wallSkin) {}
};

}  // namespace modes
