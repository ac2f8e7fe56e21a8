// The replay's display objects: made, found by id and returned through the fight
// scene's display-object factory (the battle's display interfaces), which the fight world sets while it runs (a
// world without one makes no display objects). A display object is held by
// reference or by its integer id; id 0 means none.
//
//   replay::ModelHelper::SetFactory(&factory);
//   auto object = replay::ModelHelper::Create("SP:hero01", 0);
//   replay::ModelHelper::Destroy(vfxId);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "battle/core/BattleDisplay.h"
#include "battle/units/ModelHelper.h"

#include "platform/engine/Vector.h"

namespace replay {

class ICombatWorld;
class IEntity;
class Model;
class Transform;

class ModelHelper {
 public:
  static void SetFactory(battle::IModelObjectFactory* factory) { s_factory = factory; }
  static void UnsetFactory() { s_factory = nullptr; }
  static battle::IModelObjectFactory* Factory() { return s_factory; }
  // The fight scene's display factory, filled at start-up: each fight world installs it
  // when it starts (SetFactory) and takes it down when it is destroyed (UnsetFactory).
  static void SetSceneFactory(std::shared_ptr<battle::IModelObjectFactory> factory) { s_sceneFactory = std::move(factory); }
  static battle::IModelObjectFactory* SceneFactory() { return s_sceneFactory.get(); }

  // Null without a factory or for an empty resource. The factory takes the resource as
  // written; the skin channel is not passed on yet.
  static std::shared_ptr<battle::IModelObject> Create(std::string_view rawRes, std::uint32_t skinChannel);
  // Returns the object to its factory.
  static void Destroy(const std::shared_ptr<battle::IModelObject>& object);
  // The live effect of that id, returned to its factory; nothing for 0 or an unknown id.
  static void Destroy(std::int32_t id);
  static void SetLayer(battle::IModelObject* object, const std::string& layerName);

  // The point every position from the server is an offset from (CombatWorldCenter; (1000, 0)
  // while the parameter gives fewer than two items).
  static platform::Vector2 WorldCenter();
  static std::uint32_t CampToSkinChannel(std::int32_t camp) { return static_cast<std::uint32_t>(camp); }
  // A second object from rawRes that follows the model's; none without a model object.
  static std::shared_ptr<battle::IModelObject> SetAttachModel(Model& model, const std::string& rawRes);
  // Position (x, y, 0), rotation about the view axis, scale (stretch x and y times scale, scale).
  static void Sync(Model& model, const Transform& transform);
  // For a model entity: its model follows its transform, which is marked dirty.
  static void Sync(IEntity& entity);
  // 0: nothing; otherwise a sprite body faces left for a negative value.
  static void SetFacing(Model& model, int facing);
  // A full-screen effect at the centre of the camera view.
  static std::shared_ptr<battle::IModelObject> CreateFullscreenVfx(ICombatWorld& world, const std::string& rawRes,
                                                                   std::int32_t camp);
  static void PlayHitVFX(Model& model, std::int32_t style);
  static void PlayAnim(battle::IModelObject* object, const std::string& anim, bool loop, battle::AniMode aniMode);

 private:
  static inline battle::IModelObjectFactory* s_factory = nullptr;
  static inline std::shared_ptr<battle::IModelObjectFactory> s_sceneFactory;
};

// The fight scene's sounds, through the audio the scene installs (none: silent).
class CombatAudio {
 public:
  static void Set(battle::IBattleAudio* audio) { s_audio = audio; }
  static battle::IBattleAudio* Get() { return s_audio; }
  // A sound of type Sound after `delay` seconds; nothing for an empty resource.
  static void PlaySound(const std::string& res, float delay);

 private:
  static inline battle::IBattleAudio* s_audio = nullptr;
};

}  // namespace replay
