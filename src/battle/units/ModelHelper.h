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
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "battle/core/Actor.h"
#include "battle/core/BattleDisplay.h"
#include "battle/core/BulletEntity.h"
#include "platform/engine/Vector.h"

namespace battle {

class BattleWorld;
struct BulletEntity;

// Animation names of the standard actions.
struct AnimDefine {
  static constexpr const char* Idle = "idle";
  static constexpr const char* Run = "walk";
  static constexpr const char* Die = "die";
  static constexpr const char* Hit = "hit";
  static constexpr const char* Attack = "attack";
};

enum class AniMode : std::int32_t { None = 0, Atomic = 1, Force = 2, Replace = 3 };

class IUnitModelView;

struct AnimState {
  std::string name;
  AniMode mode = AniMode::None;
  bool loop = false;
};

// The two ends of a link line: an object, or none and a position.
struct LinkEnds {
  IUnitModelView* startObject = nullptr;
  platform::Vector3 startPosition;
  IUnitModelView* endObject = nullptr;
  platform::Vector3 endPosition;
};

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
  // The sprite body's own hit-stun time in seconds; views without a body ignore it.
  virtual void SetCustomHitHard(float seconds) {}
  // The object's custom render layer (-1: none) and whether its draw order
  // follows its height; objects without layers keep the defaults.
  virtual std::int32_t CustomLayerID() const { return -1; }
  virtual void SetCustomLayerID(std::int32_t) {}
  virtual void SetDynamicSortOrderEnable(bool) {}

  // ---- what the presentation tasks reach; views without it keep the defaults ----
  virtual platform::Vector3 Position() const { return {}; }
  virtual platform::Vector3 Scale() const { return {1, 1, 1}; }
  // The name parts are found by (renames the loaded engine object too).
  virtual std::string Name() const { return {}; }
  virtual void SetName(const std::string&) {}
  virtual bool FlipX() const { return false; }
  // The action playing on the sprite body (name, mode, loop); an empty name for none.
  virtual AnimState CurrentAnim() const { return {}; }
  // What the resource string declares: the offset of an attachment and the
  // follow mask of a part (PartUpMask: Position 2, Scale 4, Rotation 8; 0 none).
  virtual platform::Vector3 ResOffset() const { return {}; }
  virtual std::int32_t ResPartUpMask() const { return 0; }
  // The hit flash style the resource string declares ("hitStyle:n"); below 0 for none.
  virtual std::int32_t ResHitStyle() const { return -1; }
  // The point of the picture a sprite body anchors on the object's origin; views without a
  // sprite body ignore it.
  virtual void SetPivot(platform::Vector3) {}
  // Attaches `part` so that it follows this object; finds a part by name.
  virtual void SetPart(const std::shared_ptr<IModelObject>&, std::int32_t partUpMask) {}
  virtual bool HasPart(std::string_view name) const { return false; }
  virtual void SetOffsetPosition(platform::Vector3) {}
  // The engine time (scaled seconds) after which the display layer removes it.
  virtual void SetEndTime(float) {}
  // Runs `callback` once the object has loaded: at once when it has.
  virtual void WhenLoaded(std::function<void(IUnitModelView&)> callback) { callback(*this); }
  // Components of the loaded object and its children:
  // every active line renderer's width multiplier,
  virtual void SetLineWidth(float) {}
  // every active link line's ends (an end object of none draws to the end position),
  virtual void SetLinkEnds(const LinkEnds&) {}
  // the buff monitor's colour tweener (none while not loaded),
  virtual bool HasColorTweener() const { return false; }
  virtual void AssignCount(std::int32_t) {}
  virtual void AssignDura(std::int32_t, float) {}
  // and the active-child selector's separately switched groups (false without one).
  virtual bool SetSeparateGroupDirect(const std::string&, bool) { return false; }
  // The fill bar on the loaded object, when it has one: the share it shows (at once, or
  // sliding there with `rightNow` false).
  virtual void SetWorldBarPercent(float /*percent*/, bool /*rightNow*/) {}
};

class ModelHelper {
 public:
  static constexpr std::int32_t CreateRoot = 1024;

  // None without a factory or for an empty resource. A resource with a pivot is made with a root
  // (CreateRoot) and its sprite body anchored there; one that declares a pool size ("maxSize:n")
  // sets its pool's capacity the first time the world makes it.
  static std::shared_ptr<IModelObject> Create(BattleWorld& world, std::string_view rawRes, bool createRoot, std::int32_t flag);
  // A unit's object at its body; the record keeps what was made (also none).
  static void Create(BattleWorld& world, Model& model, std::string_view modelRes, const Body& body);
  // Returns the object to its factory and clears it.
  static void Destroy(BattleWorld& world, std::shared_ptr<IModelObject>& obj);

  // The model follows the body: position, scale, rotation (when asked),
  // visibility, and the walk, idle or die animation. Nothing without a model
  // (a headless battle has none): that test is inline, for the per-step callers.
  static void Sync(BattleWorld& world, Actor& actor, bool syncRotation) {
    if (actor.model.obj) SyncModel(world, actor, syncRotation);
  }
  // Stores the wish and re-syncs when it changed.
  static void SetModelHide(BattleWorld& world, Actor& actor, bool hide);
  // The hit effect (one live per unit) and the hit animation, in the resource's own hit style
  // when it declares one, else in `style`.
  static void PlayHitVFX(BattleWorld& world, Actor& actor, std::int32_t style);
  // A bullet's hit effect at `pos`, scaled by `scale` (nothing for an empty resource or a bullet
  // id of 0 or less); one without a duration of its own goes after BattleBulletHitDura seconds.
  static void PlayBulletHitVFX(BattleWorld& world, BulletEntity& bullet, const std::string& vfx, platform::Vector3 pos,
                               float scale);
  static void SetActiveID(Model& model, std::int32_t activeID);
  static void SetHitHardTime(Model& model, float hardTime);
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

  // ---- presentation ---------------------------------------------------------
  // The unit's object made anew from `modelRes`: the new one takes over the old
  // one's position, scale and running action, and the old one goes back; without
  // an old one it stands at the body. An empty resource keeps the old object.
  static void ChangeRes(BattleWorld& world, Actor& actor, std::string_view modelRes);
  // Hides and shows the object again, so that what starts on activation starts again.
  static void ReativeModel(Model& model);
  // An object made from `attachModel` with the unit's creation flags, at the
  // unit's object: following it as a part (the resource's follow mask, all
  // when none), or placed once at its position plus the resource's offset.
  static std::shared_ptr<IModelObject> SetAttachModel(BattleWorld& world, Model& model, std::string_view attachModel,
                                                      bool follow);
  // A small effect at `pos`; with `duraTime` above 0 it ends that many seconds later.
  static void PlayVFXOneShot(BattleWorld& world, std::string_view vfxRes, platform::Vector3 pos, float duraTime);
  // Every shake cell with that id becomes the camera's shake and starts; the last one stays.
  static void PlayShake(BattleWorld& world, std::int32_t id);
  // Line widths and link ends, applied once the object has loaded.
  static void SetLineFXWidth(Model& model, float width);
  static void SetLinkTo(Model& from, Model& to, bool reverse);
  static void SetLinkToPos(Model& from, platform::Vector3 to, bool reverse);
  // The HP bars the battle's unit layer shows over enemy `uid` take bar style `hpStyle`.
  static void SetEnemyHpStyle(std::int64_t uid, std::int32_t hpStyle);

 private:
  // An object from `res` made with `flag` and placed once at `owner`'s position plus the
  // resource's offset.
  static std::shared_ptr<IModelObject> PlaceAt(BattleWorld& world, IUnitModelView& owner, std::string_view res,
                                               std::int32_t flag);
  // Sync for a unit that has a model.
  static void SyncModel(BattleWorld& world, Actor& actor, bool syncRotation);
};

}  // namespace battle
