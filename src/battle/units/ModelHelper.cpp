/*
 * Creates the display objects of units and effects and keeps them in step with the battle records.
 * A Model holds its object through a shared pointer, and nearly every method first asks that
 * object for its IUnitModelView and does nothing if there is none, so a battle without a display
 * runs the same calls. Objects come from the world's factory by way of the first Create and go
 * back through Destroy. SyncModel copies an actor's state to its view, while the wall methods show
 * HP as a bar and damage stages. Work that needs a loaded object is passed to WhenLoaded and may
 * run later.
 */
#include "battle/units/ModelHelper.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "battle/core/BattleWorld.h"
#include "battle/core/BulletEntity.h"
#include "battle/units/CameraSystem.h"
#include "battle/units/UnitServices.h"
#include "core/Log.h"
#include "platform/engine/Time.h"
#include "view/model/ModelRes.h"
#include "view/model/SortLayerHelper.h"

namespace battle {

namespace detail_ModelHelper {
// Null both when the model has no object and when its object is not a unit view; callers need only
// this one test.
IUnitModelView* ViewOf(const Model& model) { return dynamic_cast<IUnitModelView*>(model.obj.get()); }

// A side scale of 0 or less counts as 1. With scale 2, aniScale 0.5 and scaleX 2 the common factor
// is 3: x becomes 6, and y stays 3 if scaleY is 0.
platform::Vector3 ScaleVector(const Body& body) {
  const float s = body.scale * (1 + body.aniScale);
  const float sx = body.scaleX > 0 ? body.scaleX : 1.0f;
  const float sy = body.scaleY > 0 ? body.scaleY : 1.0f;
  return {sx * s, sy * s, s};
}

// An empty override counts as none. The result points into the actor's map or at the standard
// name, so it must not outlive a change of that map.
std::string_view AnimName(const Actor& actor, config::AniActionType kind, const char* standard) {
  const auto it = actor.SpcAnim.find(kind);
  return it != actor.SpcAnim.end() && !it->second.empty() ? std::string_view(it->second) : std::string_view(standard);
}
}  // namespace detail_ModelHelper

// Returns null without a factory or a resource name, so callers have to test the result. The
// object is not placed yet; that is left to the caller.
std::shared_ptr<IModelObject> ModelHelper::Create(BattleWorld& world, std::string_view rawRes, bool createRoot,
                                                  std::int32_t flag) {
  IModelObjectFactory* factory = world.Display();
  if (!factory || rawRes.empty()) return nullptr;
  const view::ModelResPtr res = view::ModelResHelper::ParseRes(rawRes, 0);
  // A pivot moves the picture inside its object, which therefore needs a root of its own.
  const bool pivoted = res->pivot && res->pivot->SqrMagnitude() >= 9.9999994e-11f;
  std::shared_ptr<IModelObject> obj = factory->Create(rawRes, createRoot || pivoted ? (flag | CreateRoot) : flag);
  if (pivoted) {
    if (auto* view = dynamic_cast<IUnitModelView*>(obj.get()); view && view->HasSpriteBody()) view->SetPivot(*res->pivot);
  }
  // insert reports true only the first time a resource is met in this world, so its pool capacity
  // is set once and not at every creation.
  if (res->poolMaxSize > 0 && world.poolSizedResources.insert(res->rawRes).second) {
    factory->SetPoolCapacity(res->rawRes, res->poolMaxSize);
  }
  return obj;
}

// Position and scale are set before the model gets the object. If creation fails, the model is
// given a null object.
void ModelHelper::Create(BattleWorld& world, Model& model, std::string_view modelRes, const Body& body) {
  std::shared_ptr<IModelObject> obj = Create(world, modelRes, false, static_cast<std::int32_t>(model.InitFlag));
  if (auto* view = dynamic_cast<IUnitModelView*>(obj.get())) {
    view->SetPosition(body.pos);
    view->SetScale(detail_ModelHelper::ScaleVector(body));
  }
  model.SetObj(std::move(obj));
}

// The object goes back to the factory that made it, which the object itself names. The caller's
// pointer is empty afterwards, so a second call does nothing.
void ModelHelper::Destroy(BattleWorld& world, std::shared_ptr<IModelObject>& obj) {
  if (!obj) return;
  if (IModelObjectFactory* factory = obj->Factory()) factory->Destroy(obj, false);
  obj.reset();
}

// Carries over position, scale and visibility first, then picks the animation. A dead unit either
// plays its death action or, if it is an enemy without one, loses its object here.
void ModelHelper::SyncModel(BattleWorld& world, Actor& actor, bool syncRotation) {
  using namespace detail_ModelHelper;
  IUnitModelView* view = ViewOf(actor.model);
  if (!view) return;
  view->SetPosition(actor.body.pos);
  view->SetScale(ScaleVector(actor.body));
  if (syncRotation) view->SetRotationZ(actor.body.rotation);
  // The Hide status wins over the model's own flag: a unit with that status stays hidden even if
  // hide is false.
  view->SetVisible(actor.status.Get(config::StatusTag::Hide) >= 1 ? false : !actor.model.hide);
  // stopAnim leaves before the death branch as well, so a dead unit with it set keeps its object
  // and its current picture.
  if (!view->HasSpriteBody() || actor.stopAnim) return;
  if (actor.status.IsDead()) {
    const std::string_view die = AnimName(actor, config::AniActionType::Die, AnimDefine::Die);
    if (view->HasAction(die)) {
      view->PlayAnim(die, false, AniMode::Atomic);
      return;
    }
    if (actor.model.playedDieFX || !actor.IsEnemy()) return;
    // Set before the frame time is checked, so an effect skipped on a slow frame is not made up
    // for later.
    actor.model.playedDieFX = true;
    // Bosses get their death effect on slow frames too; other enemies go without it once the frame
    // time exceeds JankDeltaTime.
    const bool ordinary = !actor.IsBoss();
    if (!(ordinary && world.fsmDeltaTime > world.Params().JankDeltaTime)) {
      std::shared_ptr<IModelObject> fx = Create(world, world.Params().MonsterDieFX, false, 0);
      if (auto* fxView = dynamic_cast<IUnitModelView*>(fx.get())) fxView->SetPosition(actor.body.pos);
    }
    // The unit's live hit effect goes with its object, while the factory that made both is at hand:
    // the record's reset, later, has no object left to reach the factory through.
    if (actor.model.hitObjID != 0) {
      if (std::shared_ptr<IModelObject> hit =
              world.Display() ? world.Display()->GetOneShotObject(actor.model.hitObjID) : nullptr) {
        Destroy(world, hit);
      }
      actor.model.hitObjID = 0;
    }
    // With the object gone, later syncs of this actor end at the first test.
    Destroy(world, actor.model.obj);
    return;
  }
  std::string_view name = actor.move.speed > 0 && (actor.move.dir.x != 0 || actor.move.dir.y != 0)
                              ? std::string_view(AnimDefine::Run)
                              : std::string_view(AnimDefine::Idle);
  // Later choices win: Run or Idle by movement, then idleAnim, then the actor's special Idle.
  // Either override also replaces Run while the unit moves.
  if (!actor.idleAnim.empty()) name = actor.idleAnim;
  const auto idle = actor.SpcAnim.find(config::AniActionType::Idle);
  if (idle != actor.SpcAnim.end() && !idle->second.empty()) name = idle->second;
  view->PlayAnim(name, true, AniMode::None);
  view->SetFlipX(actor.body.facing < 0);
}

// Syncs only on a real change, so it can be called every frame with the same value.
void ModelHelper::SetModelHide(BattleWorld& world, Actor& actor, bool hide) {
  if (actor.model.hide == hide) return;
  actor.model.hide = hide;
  Sync(world, actor, true);
}

// Two independent parts: an effect at the unit's position, at most one alive per unit, and the hit
// reaction of the unit's own sprite, which plays even when no effect is made.
void ModelHelper::PlayHitVFX(BattleWorld& world, Actor& actor, std::int32_t style) {
  const BattleClientParameters& p = world.Params();
  const std::string* res = nullptr;
  // Bosses and elites get their effect at any frame time, ordinary enemies only while it is within
  // JankDeltaTime.
  if (actor.IsBoss() || actor.IsElite()) {
    res = &p.HitEliteVFX;
  } else if (actor.IsEnemy() && world.fsmDeltaTime <= p.JankDeltaTime) {
    res = &p.HitMonsterVFX;
  }
  IModelObjectFactory* factory = world.Display();
  if (res && !res->empty() && factory) {
    // The stored id can outlast its effect, so the factory is asked whether the object still
    // exists. While it does, further hits make no new one.
    const bool live = actor.model.hitObjID != 0 && factory->GetOneShotObject(actor.model.hitObjID) != nullptr;
    if (!live) {
      std::shared_ptr<IModelObject> fx = Create(world, *res, false, FlagValue(ModelInitFlag::Tiny));
      if (fx) {
        if (auto* view = dynamic_cast<IUnitModelView*>(fx.get())) {
          if (view->Duration() <= 0) core::Log::Error("[ModelHelper] 受击特效必须配持续时间#time:x");
          view->SetPosition(actor.body.pos);
        }
        actor.model.hitObjID = fx->ID();
      }
    }
  }
  if (IUnitModelView* view = detail_ModelHelper::ViewOf(actor.model); view && view->HasSpriteBody()) {
    // A style set in the unit's resource, 0 included, goes before the one passed in.
    const std::int32_t own = view->ResHitStyle();
    view->PlayHit(own >= 0 ? own : style, detail_ModelHelper::AnimName(actor, config::AniActionType::Hit, AnimDefine::Hit));
  }
}

void ModelHelper::PlayBulletHitVFX(BattleWorld& world, BulletEntity& bullet, const std::string& vfx, platform::Vector3 pos,
                                   float scale) {
  if (vfx.empty() || bullet.id <= 0) return;
  const std::int32_t flag = static_cast<std::int32_t>(bullet.actor.model.InitFlag) | FlagValue(ModelInitFlag::Tiny);
  std::shared_ptr<IModelObject> fx = Create(world, vfx, false, flag);
  if (!fx) return;
  auto* view = dynamic_cast<IUnitModelView*>(fx.get());
  if (view) {
    view->SetPosition(pos);
    view->SetScale(platform::Vector3{scale, scale, scale});
  }
  // An effect without a duration of its own would have no end, so the factory is told to treat it
  // as a one-shot lasting BattleBulletHitDura.
  if ((!view || view->Duration() <= 0) && fx->Factory()) fx->Factory()->SetAsOneShot(fx, world.Params().BattleBulletHitDura);
}

void ModelHelper::SetActiveID(Model& model, std::int32_t activeID) {
  if (IUnitModelView* view = detail_ModelHelper::ViewOf(model)) view->SetActiveID(activeID);
}

void ModelHelper::SetHitHardTime(Model& model, float hardTime) {
  if (IUnitModelView* view = detail_ModelHelper::ViewOf(model)) view->SetCustomHitHard(hardTime);
}

void ModelHelper::SetVisible(Model& model, bool visible) {
  if (IUnitModelView* view = detail_ModelHelper::ViewOf(model)) view->SetVisible(visible);
}

void ModelHelper::PlayAnim(Model& model, std::string_view anim, bool loop, AniMode mode) {
  if (IUnitModelView* view = detail_ModelHelper::ViewOf(model)) view->PlayAnim(anim, loop, mode);
}

void ModelHelper::SetLayerID(Model& model, const std::string& layerName) {
  IUnitModelView* view = detail_ModelHelper::ViewOf(model);
  int id = -1;
  // A layer name that cannot be parsed leaves the current layer as it is.
  if (view && view::SortLayerHelper::TryParse(layerName, id)) view->SetCustomLayerID(id);
}

std::int32_t ModelHelper::GetCustomLayerID(const Model& model) {
  const IUnitModelView* view = detail_ModelHelper::ViewOf(model);
  return view ? view->CustomLayerID() : -1;
}

void ModelHelper::SetCustomLayerID(Model& model, std::int32_t layerID) {
  if (IUnitModelView* view = detail_ModelHelper::ViewOf(model)) view->SetCustomLayerID(layerID);
}

void ModelHelper::SetDynamicSortOrderEnable(Model& model, bool enable) {
  if (IUnitModelView* view = detail_ModelHelper::ViewOf(model)) view->SetDynamicSortOrderEnable(enable);
}

namespace {

// The raw damage stage of a wall at a share of its HP in [0, 1] (full HP is
// stage 0), in doubles: a float holds no int32 past 2^24 exactly, and the
// product stays within [0, stages].
std::int32_t RawWallStage(float p, std::int32_t stages) {
  // With 3 stages, full HP gives 0, a share of 0.5 gives ceil(1.5) = 2 and an empty bar gives 3.
  // Any loss at all rounds up to stage 1.
  return static_cast<std::int32_t>(std::ceil((1.0 - static_cast<double>(p)) * static_cast<double>(std::max(stages, 0))));
}

}  // namespace

std::int32_t ModelHelper::WallStage(float percent, std::int32_t stages) {
  // A share that is no number (HP and its maximum from a broken push) shows the whole wall.
  const float p = std::isnan(percent) ? 1.0f : std::clamp(percent, 0.0f, 1.0f);
  // Stage 0 is never shown: an undamaged wall and a slightly damaged one both give 1.
  return std::max(RawWallStage(p, stages), 1);
}

// Returns true only if the raw stage changed; a change within one stage moves the bar and returns
// false.
bool ModelHelper::SetWall(BattleWorld& world, float beforePercent, float percent, Model& model) {
  const float before = std::clamp(beforePercent, 0.0f, 1.0f);
  const float now = std::clamp(percent, 0.0f, 1.0f);
  // The tolerance scales with the larger share, and its tiny lower bound makes two shares of 0
  // count as equal. clamp lets NaN through, so the test below still sees it.
  const float tolerance = std::max(1e-6f * std::max(std::fabs(before), std::fabs(now)), std::numeric_limits<float>::min() * 8);
  // A share that is no number changes nothing shown.
  if (std::isnan(before) || std::isnan(now) || std::fabs(before - now) < tolerance) return false;
  // The wall's HP bar: a rise shows at once, a fall slides down.
  if (IUnitModelView* view = detail_ModelHelper::ViewOf(model)) view->SetWorldBarPercent(now, before < now);
  const std::int32_t stages = world.Params().WallBrokenStages;
  // The raw stages are compared (full HP is stage 0), the shown one is at least 1.
  if (RawWallStage(before, stages) == RawWallStage(now, stages)) return false;
  const std::int32_t shown = WallStage(now, stages);
  if (IUnitModelView* view = detail_ModelHelper::ViewOf(model)) {
    char name[16];
    // Stage 2 gives idle02; the same number selects the group of parts below.
    std::snprintf(name, sizeof name, "idle%02d", shown);
    view->PlayAnim(name, true, AniMode::None);
    view->SetActiveID(shown);
  }
  // The stage's broken-wall effect: made with the wall's flags and placed once at the wall, moved
  // by its resource's offset.
  const auto& vfxs = world.Params().WallBrokenVFXs;
  IUnitModelView* wall = detail_ModelHelper::ViewOf(model);
  // The effect list counts from 0, so stage 2 takes entry 1. A list shorter than the number of
  // stages gives no effect for the rest.
  if (wall && shown - 1 >= 0 && shown - 1 < static_cast<std::int32_t>(vfxs.size())) {
    PlaceAt(world, *wall, vfxs[static_cast<std::size_t>(shown - 1)], static_cast<std::int32_t>(model.InitFlag));
  }
  return true;
}

// Sets the wall's starting look without comparing it to an earlier share, so it also applies at
// full HP, where SetWall would see no change.
void ModelHelper::SetWallInit(BattleWorld& world, float percent, Model& model) {
  const std::int32_t shown = WallStage(percent, world.Params().WallBrokenStages);
  if (IUnitModelView* view = detail_ModelHelper::ViewOf(model)) {
    // The HP bar shows the start share at once and the stage's parts show, when the wall's object
    // has loaded: its bar and group switch are parts of the loaded object.
    // The stage's broken-wall effect is attached then too, unless the battle has ended by then.
    const float share = std::isnan(percent) ? 1.0f : std::clamp(percent, 0.0f, 1.0f);
    // The effect is made with the wall's flags and placed at the loaded wall with its offset.
    BattleWorld* target = &world;
    std::weak_ptr<const void> alive = world.LifeToken();
    const std::int32_t flag = static_cast<std::int32_t>(model.InitFlag);
    view->WhenLoaded([share, shown, target, alive, flag](IUnitModelView& loaded) {
      loaded.SetWorldBarPercent(share, true);
      loaded.SetActiveID(shown);
      // target is a bare pointer, so this test has to come before it is used. The bar and the
      // stage above need only captured values and the loaded object.
      if (alive.expired()) return;
      const auto& vfxs = target->Params().WallBrokenVFXs;
      // shown is at least 1 here, so only the upper end needs a check.
      if (shown - 1 < static_cast<std::int32_t>(vfxs.size())) {
        PlaceAt(*target, loaded, vfxs[static_cast<std::size_t>(shown - 1)], flag);
      }
    });
    char name[16];
    std::snprintf(name, sizeof name, "idle%02d", shown);
    view->PlayAnim(name, true, AniMode::None);
  }
}

}  // namespace battle

namespace battle {

void ModelHelper::ChangeRes(BattleWorld& world, Actor& actor, std::string_view modelRes) {
  std::shared_ptr<IModelObject> obj = Create(world, modelRes, false, 0);
  // If the new object cannot be made, the actor keeps the old one.
  if (!obj) return;
  auto* view = dynamic_cast<IUnitModelView*>(obj.get());
  // Position, scale and the running animation come from the old view, not from the body, so the
  // swap does not show as a jump. The animation is carried over only between two sprite bodies.
  if (IUnitModelView* old = detail_ModelHelper::ViewOf(actor.model)) {
    if (view) {
      view->SetPosition(old->Position());
      view->SetScale(old->Scale());
      if (view->HasSpriteBody() && old->HasSpriteBody()) {
        const AnimState playing = old->CurrentAnim();
        if (!playing.name.empty()) view->PlayAnim(playing.name, playing.loop, playing.mode);
      }
    }
  } else if (view && !actor.model.obj) {
    view->SetPosition(actor.body.pos);
    view->SetScale({actor.body.scale, actor.body.scale, actor.body.scale});
  }
  // The old object is held aside until the new one is in place and only then destroyed, so the
  // model does not point at a destroyed object in between.
  std::shared_ptr<IModelObject> previous = std::move(actor.model.obj);
  actor.model.SetObj(std::move(obj));
  Destroy(world, previous);
}

// Leaves the model visible, even if it was hidden before.
void ModelHelper::ReativeModel(Model& model) {
  if (IUnitModelView* view = detail_ModelHelper::ViewOf(model)) {
    view->SetVisible(false);
    view->SetVisible(true);
  }
}

// Null means that nothing was made. If the owner or the part has no unit view, the part is still
// returned, but neither placed nor attached.
std::shared_ptr<IModelObject> ModelHelper::SetAttachModel(BattleWorld& world, Model& model, std::string_view attachModel,
                                                          bool follow) {
  if (!model.obj || attachModel.empty()) return nullptr;
  std::shared_ptr<IModelObject> part = Create(world, attachModel, false, static_cast<std::int32_t>(model.InitFlag));
  if (!part) return nullptr;
  IUnitModelView* owner = detail_ModelHelper::ViewOf(model);
  auto* view = dynamic_cast<IUnitModelView*>(part.get());
  if (!owner || !view) return part;
  view->SetPosition(owner->Position());
  const platform::Vector3 offset = view->ResOffset();
  if (follow) {
    // A following part keeps the resource's offset relative to its owner and is registered with
    // it; otherwise the offset is added once and the part stays where it was put.
    view->SetOffsetPosition(offset);
    if (view->HasSpriteBody() && owner->HasSpriteBody()) view->SetFlipX(owner->FlipX());
    const std::int32_t mask = view->ResPartUpMask();
    // A resource that gives no mask of its own, meaning 0, uses 14.
    owner->SetPart(part, mask != 0 ? mask : 14);
  } else {
    view->SetPosition(owner->Position() + offset);
  }
  return part;
}

// Places the object once at the owner plus the resource's offset. It is not attached, so it does
// not move with the owner afterwards.
std::shared_ptr<IModelObject> ModelHelper::PlaceAt(BattleWorld& world, IUnitModelView& owner, std::string_view res,
                                                   std::int32_t flag) {
  std::shared_ptr<IModelObject> part = Create(world, res, false, flag);
  if (auto* view = dynamic_cast<IUnitModelView*>(part.get())) view->SetPosition(owner.Position() + view->ResOffset());
  return part;
}

void ModelHelper::PlayVFXOneShot(BattleWorld& world, std::string_view vfxRes, platform::Vector3 pos, float duraTime) {
  std::shared_ptr<IModelObject> fx = Create(world, vfxRes, false, FlagValue(ModelInitFlag::Tiny));
  auto* view = dynamic_cast<IUnitModelView*>(fx.get());
  if (!view) return;
  view->SetPosition(pos);
  // The end is a point in time: started at 12 with a duration of 1.5, the effect ends at 13.5.
  // With 0 or less no end is set here.
  if (duraTime > 0) view->SetEndTime(platform::Time::CurrentTime() + duraTime);
}

void ModelHelper::PlayShake(BattleWorld& world, std::int32_t id) {
  if (!world.camera) return;
  for (const std::shared_ptr<ShakeCellShake>& cell : ShakeCellShake::Cells()) {
    if (cell->cell.id != id) continue;
    // The camera gets the shared cell itself, not a copy, so playing the same id again restarts
    // the shake that is running. If several cells have the id, each is started and the last one
    // stays on the camera.
    world.camera->shake = cell;
    cell->cell.Start();
  }
}

void ModelHelper::SetLineFXWidth(Model& model, float width) {
  if (IUnitModelView* view = detail_ModelHelper::ViewOf(model)) {
    view->WhenLoaded([width](IUnitModelView& loaded) { loaded.SetLineWidth(width); });
  }
}

void ModelHelper::SetLinkTo(Model& from, Model& to, bool reverse) {
  IUnitModelView* a = detail_ModelHelper::ViewOf(from);
  if (!a || !to.obj) return;
  // The far end is read when the line is set, so a later change of its object is not followed.
  std::weak_ptr<IModelObject> farEnd = to.obj;
  a->WhenLoaded([farEnd, reverse](IUnitModelView& loaded) {
    const std::shared_ptr<IModelObject> far = farEnd.lock();
    LinkEnds ends;
    ends.startObject = &loaded;
    ends.endObject = dynamic_cast<IUnitModelView*>(far.get());
    // reverse only swaps which end is the start; the line still belongs to the from model.
    if (reverse) std::swap(ends.startObject, ends.endObject);
    loaded.SetLinkEnds(ends);
  });
}

void ModelHelper::SetLinkToPos(Model& from, platform::Vector3 to, bool reverse) {
  IUnitModelView* a = detail_ModelHelper::ViewOf(from);
  if (!a) return;
  // The target is copied into the callback, so the line ends at the point given here even if it
  // loads later. With reverse that point is the start and the loaded object the end.
  a->WhenLoaded([to, reverse](IUnitModelView& loaded) {
    LinkEnds ends;
    if (reverse) {
      ends.startPosition = to;
      ends.endObject = &loaded;
    } else {
      ends.startObject = &loaded;
      ends.endPosition = to;
    }
    loaded.SetLinkEnds(ends);
  });
}

void ModelHelper::SetEnemyHpStyle(std::int64_t uid, std::int32_t hpStyle) {
  // Works by uid through the installed service and touches no model; without the service nothing
  // happens.
  if (const auto& restyle = UnitServices::Installed().SetEnemyHpStyle) restyle(uid, hpStyle);
}

}  // namespace battle
