// The values of a grid room match: the movement components, the Actor every displayed thing
// holds (position, model, resource and skin, dirty flags), the agents, the boss, the clickable
// bed markers and the camera value. Actors live by value in the world's growable arrays and
// are changed in place; their models come and go through the mode's model gate.
//
//   minigame::Actor& a = world.sceneObjs.AddRef();
//   a.SetRes("evil16*0.5", "default");       // the resource system builds the model next frame
//   a.Position = {1, 2, 0};
//   a.SyncPosition();
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "camp/scene/ClickableObjectMgr.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vector.h"
#include "replay/core/Component.h"
#include "view/model/ModelObject.h"

namespace minigame {

class EvilWorld;

enum class ActorDirtyFlag : std::int32_t { None = 0, Res = 2 };

// The player's steering: a unit direction (or zero) set by the joystick, and a speed.
class EvilMove : public replay::Component {
 public:
  platform::Vector3 Direction;
  float Speed = 7.5f;
  void Clear() override {}
};

// The path-following state of a computer agent or the boss.
class EvilAutoMove final : public EvilMove {
 public:
  platform::Vector3 TarLocation;
  // The bed the mover heads for; 0 for the boss, which heads for a door.
  std::int32_t TarCampID = 0;
  bool Arrived = false;
  // Cell centres from the path search; none before the first search or when it found nothing.
  std::optional<std::vector<platform::Vector3>> Path;
  std::int32_t RoadIndex = 0;
  // The list object stays (emptied), so that a new search reuses its storage.
  void Clear() override;
};

struct Actor {
  platform::Vector3 Position;
  std::shared_ptr<view::IModelObject> Obj;
  std::string Res;
  std::string Skin;
  std::shared_ptr<EvilMove> Move;
  std::shared_ptr<EvilAutoMove> AutoMove;
  std::int32_t CampID = 0;
  bool CameraFollow = false;
  std::int32_t _dirtyFlag = 0;

  bool IsDirty(ActorDirtyFlag flag) const { return (_dirtyFlag & static_cast<std::int32_t>(flag)) != 0; }
  void SetDirty(ActorDirtyFlag flag) { _dirtyFlag |= static_cast<std::int32_t>(flag); }
  void ClearDirty(ActorDirtyFlag flag) { _dirtyFlag &= ~static_cast<std::int32_t>(flag); }
  void SetRes(const std::string& res, const std::string& skin);
  // Model given back, position zero, no resource, movement cleared; skin, bed, camera request
  // and flags stay.
  void Reset();
  static void Reset(Actor& actor) { actor.Reset(); }
  void ResetModel();
  // A model for Res unless the current one already shows it.
  void RefreshModel(view::InitFlag flag);
  void SyncPosition();
  // Faces right for a positive x direction, left otherwise (a zero direction too).
  void SyncDirection(platform::Vector3 dir);
  void RefreshSkin();
  // Loops the animation without a mixing mode; nothing without a skeletal model.
  void Play(const std::string& action);
};

struct AgentEntity {
  bool isAI = false;
  Actor actor;
  void Reset() {
    isAI = false;
    actor.Reset();
  }
  static void Reset(AgentEntity& agent) { agent.Reset(); }
};

struct BossEntity {
  Actor actor;
  void Reset() { actor.Reset(); }
};

// The marker drawn on a free bed; a tap on it offers the bed to the player.
class BedOccupiedEntity final : public camp::IClickableObject {
 public:
  static constexpr float kWidth = 6.0f;
  static constexpr float kHeight = 6.0f;

  // Registered with the click manager at once.
  BedOccupiedEntity(EvilWorld* world, std::int32_t campId);
  ~BedOccupiedEntity() override;
  BedOccupiedEntity(const BedOccupiedEntity&) = delete;
  BedOccupiedEntity& operator=(const BedOccupiedEntity&) = delete;

  int Order() const override { return 0; }
  // A hit within the 6 x 6 rectangle around the marker's model position runs OnClick.
  bool HandleClick(platform::Vector3 worldPos) override;
  // Model destroyed, no more taps.
  void Reset();

  std::int32_t CampID = 0;
  std::function<void(std::int32_t campId)> OnClick;
  Actor actor;

 private:
  EvilWorld* _world = nullptr;
  bool _registered = false;
};

// The orthographic camera looking at the X-Y plane, with its fling velocity and bounds.
struct CameraEntity {
  // Checked: the scene may destroy its camera before the screen that holds the world.
  platform::Ref<platform::Camera> mainCamera;
  platform::Vector2 position;
  platform::Vector2 velocity;
  platform::Vector2 boundMin;
  platform::Vector2 boundMax;

  // The orthographic size (the configured widest size without a camera).
  float size() const;
  float height() const { return 2.0f * size(); }
  // World units per screen pixel.
  float ratio() const;
  // The widening of the bounds as the view zooms in: ((widest - size) / 2.167043, widest - size).
  platform::Vector2 GetExt() const;
  // Clamps to the bounds when asked, then places the camera at (x, y, EvilCameraZ).
  void SyncPosition(bool clampPos);
};

}  // namespace minigame
