// Everything visual the battle rules ask for on a unit's behalf: display
// objects made through the world's factory, kept in step with the unit's body
// (position, scale, rotation, visibility, the walk/idle/die animations), hit
// effects (one live effect per unit), the wall's damage stages. Without a
// factory every creation answers none and every effect is skipped, which is
// how a headless battle runs. Display objects that can be moved implement
// IUnitModelView; others are only made and given back.
//
//   battle::ModelHelper::Create(world, actor.model, row.Model, actor.body);
//   battle::ModelHelper::Sync(world, actor, /*syncRotation=*/true);
//   battle::ModelHelper::PlayHitVFX(world, actor, 1);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "battle/core/Actor.h"
#include "battle/core/BattleDisplay.h"
#include "battle/core/BulletEntity.h"
#include "platform/engine/Vector.h"

namespace battle {

class BattleWorld;

// Animation names of the standard actions.
struct AnimDefine {
  static constexpr const char* Idle = "idle";
  static constexpr const char* Run = "walk";
  static constexpr const char* Die = "die";
  static constexpr const char* Hit = "hit";
  static constexpr const char* Attack = "attack";
};

enum class AniMode : std::int32_t { None = 0, Atomic = 1, Force = 2, Replace = 3 };

// The view side of a display object the rules move and animate.
class IUnitModelView {
 public:
  virtual ~IUnitModelView() = default;
  virtual void SetPosition(platform::Vector3 pos) = 0;
  virtual void SetScale(platform::Vector3 scale) = 0;
  virtual void SetRotationZ(float degrees) = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual bool HasSpriteBody() const = 0;
  virtual bool HasAction(std::string_view name) const = 0;
  virtual void PlayAnim(std::string_view name, bool loop, AniMode mode) = 0;
  virtual void SetFlipX(bool flip) = 0;
  virtual void PlayHit(std::int32_t style, std::string_view name) = 0;
  virtual void SetActiveID(std::int32_t id) = 0;
  // The resource's effect duration; 0 or less for none.
  virtual float Duration() const = 0;
  // Drawing order among the battle's units (higher draws above); views without one ignore it.
  virtual void SetCustomSortOrder(std::int32_t order) {}
  // The object's custom render layer (-1: none) and whether its draw order
  // follows its height; objects without layers keep the defaults.
  virtual std::int32_t CustomLayerID() const { return -1; }
  virtual void SetCustomLayerID(std::int32_t) {}
  virtual void SetDynamicSortOrderEnable(bool) {}
};

class ModelHelper {
 public:
  static constexpr std::int32_t CreateRoot = 1024;

  // None without a factory or for an empty resource.
  static std::shared_ptr<IModelObject> Create(BattleWorld& world, std::string_view rawRes, bool createRoot,
                                              std::int32_t flag);
  // A unit's object at its body; the record keeps what was made (also none).
  static void Create(BattleWorld& world, Model& model, std::string_view modelRes, const Body& body);
  // Returns the object to its factory and clears it.
  static void Destroy(BattleWorld& world, std::shared_ptr<IModelObject>& obj);

  // The model follows the body: position, scale, rotation (when asked),
  // visibility, and the walk, idle or die animation.
  static void Sync(BattleWorld& world, Actor& actor, bool syncRotation);
  // Stores the wish and re-syncs when it changed.
  static void SetModelHide(BattleWorld& world, Actor& actor, bool hide);
  // The hit effect (one live per unit) and the hit animation.
  static void PlayHitVFX(BattleWorld& world, Actor& actor, std::int32_t style);
  // A bullet's hit effect at `pos`, scaled by `scale` (nothing for an empty resource or a bullet
  // id of 0 or less); one without a duration of its own goes after BattleBulletHitDura seconds.
  static void PlayBulletHitVFX(BattleWorld& world, BulletEntity& bullet, const std::string& vfx, platform::Vector3 pos,
                               float scale);
  static void SetActiveID(Model& model, std::int32_t activeID);
  // Direct calls on the unit's object; nothing without one.
  static void SetVisible(Model& model, bool visible);
  static void PlayAnim(Model& model, std::string_view anim, bool loop, AniMode mode);
  // Sets the custom render layer when `layerName` names a sorting layer.
  static void SetLayerID(Model& model, const std::string& layerName);
  // The custom render layer (-1 without an object) and setting it back.
  static std::int32_t GetCustomLayerID(const Model& model);
  static void SetCustomLayerID(Model& model, std::int32_t layerID);
  static void SetDynamicSortOrderEnable(Model& model, bool enable);

  // The shown damage stage of the wall at HP share `percent`: at least 1.
  static std::int32_t WallStage(float percent, std::int32_t stages);
  // The wall's damage state moves from `beforePercent` to `percent`; answers
  // whether the shown stage changed.
  static bool SetWall(BattleWorld& world, float beforePercent, float percent, Model& model);
  static void SetWallInit(BattleWorld& world, float percent, Model& model);

  static float ScaleOf(const Body& body);
};

}  // namespace battle
