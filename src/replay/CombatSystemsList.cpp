/*
 * Supplies the systems that run one round of a fight, from building its units to deciding when it
 * is over. The systems do not call each other: they meet through the entities and groups of the
 * world's context, the world's clock and state, and one event container shared by event parsing
 * and the end of the round. AddCombatSystems adds them in dependency order: the map entity comes
 * before the camera and heroes that look it up, and deaths come after the systems that move and
 * update units and before the HUD. The HUD sends its panels what is marked dirty, after a first
 * full update.
 */
#include "replay/CombatSystemsList.h"

#include <string>
#include <vector>

#include "config/CombatMap.h"
#include "config/CombatMapTable.h"
#include "config/Hero.h"
#include "config/HeroTable.h"
#include "config/Skin.h"
#include "config/SkinTable.h"
#include "core/ServerNumber.h"
#include "data/params/Replay.h"
#include "net/messages/combat.pb.h"
#include "platform/assets/AssetHandle.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/uitk/GObject.h"
#include "replay/CombatModelHelper.h"
#include "replay/CombatProcesses.h"
#include "replay/CombatViews.h"
#include "replay/CombatWorld.h"
#include "replay/EventParsers.h"
#include "replay/ProcessFactory.h"
#include "replay/RoleHelper.h"
#include "replay/SkillHelper.h"
#include "replay/UnitHelpers.h"
#include "replay/core/EntityCast.h"
#include "view/model/SkinHelper.h"

namespace replay {

// Built once and handed out as the same shared pointer on each call. The const_cast is there
// because the entity's Identity() accessor is not const; the predicate itself only reads. A uid of
// 0 does not match.
const std::shared_ptr<const Matcher<IIdentity>>& UidMatcher::HasUid() {
  static const auto matcher =
      Matcher<IIdentity>::MakeReading<Identity>([](const IIdentity& e) { return const_cast<IIdentity&>(e).Identity().Uid > 0; });
  return matcher;
}

// Matches entities whose death has been announced but not yet begun by DeathSystem, which moves
// them on to Dying within its update.
const std::shared_ptr<const Matcher<IIdentity>>& UidMatcher::WillDeath() {
  static const auto matcher = Matcher<IIdentity>::MakeReading<Identity>(
      [](const IIdentity& e) { return const_cast<IIdentity&>(e).Identity().Death == DeathStatus::Begin; });
  return matcher;
}

const std::shared_ptr<const Matcher<IIdentity>>& UidMatcher::Dying() {
  static const auto matcher = Matcher<IIdentity>::MakeReading<Identity>(
      [](const IIdentity& e) { return const_cast<IIdentity&>(e).Identity().Death == DeathStatus::Dying; });
  return matcher;
}

namespace detail_CombatSystemsList {

// Compares by position in the enum, so states placed after Combating count as running too.
// Reordering CombatState changes which states let skills and wall energy advance.
bool Running(ICombatWorld& world) { return static_cast<int>(world.State().Value()) >= static_cast<int>(CombatState::Combating); }

// Null when no map entity exists yet, which callers have to check.
MapEntity* FirstMap(ICombatWorld& world) {
  for (MapEntity* map : world.Context().GetGroup<MapEntity>().GetEntities()) return map;
  return nullptr;
}

// Owns the round's map entity and the handle of its background texture. The texture loads
// asynchronously and may arrive after this system is gone, so the coroutine shares the _alive
// flag, which the destructor sets to false.
class MapSystem final : public IInitializeSystem, public IShutdownSystem {
 public:
  MapSystem(ICombatWorld& world, std::int32_t mapId, platform::Renderer* background)
      : _world(&world), _mapId(mapId), _render(background), _alive(std::make_shared<bool>(true)) {}
  ~MapSystem() override { *_alive = false; }
  void Initialize() override {
    // Must come before LoadMap, which finds the entity through the context instead of being given
    // it.
    _world->Context().CreateEntity<MapEntity>()->SetDirty();
    LoadMap().Forget();
  }
  void Shutdown() override {
    // The handle is reset after its release, so a second Shutdown does not release it twice.
    if (_handle) _handle->Release();
    _handle.reset();
  }

 private:
  platform::Task<> LoadMap() {
    MapEntity* map = FirstMap(*_world);
    const config::CombatMapTable& table = config::CombatMapTable::Instance();
    const config::CombatMap* row = table.IsLoaded() ? table.Get(_mapId) : nullptr;
    // With the table not loaded or the map id unknown, the map entity keeps its initial values,
    // the music is not switched and no background is loaded.
    if (!map || !row) co_return;
    map->Update(row);
    map->SetDirty();
    if (battle::IBattleAudio* audio = CombatAudio::Get()) audio->SwitchBGM(row->BGM, row->Ambient);
    if (_handle) _handle->Release();
    _handle.reset();
    // The size is copied before the wait because the map entity may no longer exist when the
    // texture arrives.
    const float width = map->Width, height = map->Height;
    // The flag is held by a local copy: after the wait, reading the member would go through a this
    // pointer that may be dead.
    std::shared_ptr<bool> alive = _alive;
    std::shared_ptr<platform::AssetHandle> handle = co_await platform::LoadAssetAsync(std::string(row->Res));
    // With the system destroyed there is no Shutdown left to release the handle, so it is released
    // here and no member is touched.
    if (!*alive) {
      if (handle) handle->Release();
      co_return;
    }
    // Kept before the renderer is checked, so that Shutdown releases the texture even when there
    // is no renderer to show it.
    _handle = handle;
    if (!handle || !_render) co_return;
    if (auto texture = handle->As<platform::Texture>()) {
      if (_render->SharedMaterial()) _render->GetMaterial()->SetMainTexture(texture);
    }
    const platform::Vector2 c = ModelHelper::WorldCenter();
    platform::Transform& t = _render->GetGameObject().GetTransform();
    // The renderer is scaled to the map's own size and centred on the world centre, on the plane z
    // = 0.
    t.SetLocalScale(platform::Vector3(width, height, 1));
    t.SetPosition(platform::Vector3(c.x, c.y, 0));
  }

  ICombatWorld* _world;
  std::int32_t _mapId;
  platform::Renderer* _render;
  std::shared_ptr<platform::AssetHandle> _handle;
  std::shared_ptr<bool> _alive;
};

// Frames the map once, at initialization. It reads the map entity, so MapSystem has to be
// initialized first; without a map or a camera the view is left as it was.
class CameraSystem final : public IInitializeSystem, public IShutdownSystem {
 public:
  CameraSystem(ICombatWorld& world, platform::Camera* camera) : _world(&world), _camera(camera) {}
  void Initialize() override {
    MapEntity* map = FirstMap(*_world);
    if (!map || !_camera) return;
    _camera->orthographicSize = map->CameraSize;
    const platform::Vector2 c = ModelHelper::WorldCenter();
    // The offset is relative to the world centre: a centre of (5, 3) with an offset of (0, 1) puts
    // the camera at (5, 4). The z of -10 keeps it off the background's plane at z = 0.
    _camera->GetGameObject().GetTransform().SetPosition(
        platform::Vector3(c.x + map->CameraOffset.x, c.y + map->CameraOffset.y, -10));
  }
  void Shutdown() override {}

 private:
  ICombatWorld* _world;
  platform::Camera* _camera;
};

class EventParseSystem final : public IUpdateSystem {
 public:
  EventParseSystem(ICombatWorld& world, std::shared_ptr<EventContainer> events)
      : _world(&world), _parserFactory(world), _eventContainer(std::move(events)) {}
  // Due events are judged by the world's clock, not by adding up frame deltas, so parsing and
  // GameOverSystem measure the round on the same time.
  void Update(float) override { _parserFactory.ParseDue(*_eventContainer, _world->Time().Time()); }

 private:
  ICombatWorld* _world;
  EventParserFactory _parserFactory;
  std::shared_ptr<EventContainer> _eventContainer;
};

// Creates the hero entities of both camps from the frame. It keeps a pointer to the frame's list,
// which must stay alive until Initialize has run.
class HeroSystem final : public IInitializeSystem {
 public:
  HeroSystem(ICombatWorld& world, const std::vector<pbproto::CombatHero>& heroes) : _world(&world), _heroes(&heroes) {}
  void Initialize() override {
    const MapEntity* map = FirstMap(*_world);
    for (const pbproto::CombatHero& hero : *_heroes) {
      // A hero of neither camp has no seats to stand on and is left out.
      if (hero.Camp != CombatDefines::CampA && hero.Camp != CombatDefines::CampB) continue;
      platform::Vector2 offset{};
      if (map) {
        const auto& seats = hero.Camp == CombatDefines::CampA ? map->HeroesPosOffsetA() : map->HeroesPosOffsetB();
        // Seats count from 1 and the offsets from 0, so seat 3 takes index 2. An index below zero
        // or past the list leaves the offset at zero, which puts the hero on the world centre.
        const int i = core::ServerNumber::HeldDifference(hero.Seat, 1);
        if (i >= 0 && static_cast<std::size_t>(i) < seats.size()) offset = seats[static_cast<std::size_t>(i)];
      }
      CreateHero(hero, offset, hero.Camp);
    }
  }

 private:
  // Fills a hero's components in an order that matters: attributes before health, position before
  // the model sync. A hero id without a table row creates no entity and leaves the skin patterns
  // untouched.
  void CreateHero(const pbproto::CombatHero& info, platform::Vector2 offset, std::int32_t camp) {
    const config::HeroTable& heroes = config::HeroTable::Instance();
    const config::Hero* row = heroes.IsLoaded() ? heroes.Get(info.HeroID) : nullptr;
    if (!row) return;
    const config::Skin* skin = InitSkin(info.HeroID, info.Skin, camp);
    auto* hero = _world->Context().CreateEntity<HeroEntity>();
    // The hero gets the round's copy of the row, since the table's own record is freed when the
    // table reloads.
    hero->Hero().Init(_world->Records().Of(row), _world->ProcessFactory().Get<HeroProcess>());
    hero->Attribute().CopyFrom(info.Attributes);
    hero->Camp().CampId = camp;
    hero->Model().SetRes(row->Model, ModelHelper::CampToSkinChannel(camp));
    hero->Model().SetLayer(CombatLayer::CombatRole);
    const platform::Vector2 c = ModelHelper::WorldCenter();
    hero->Transform().Position = {offset.x + c.x, offset.y + c.y};
    // Health takes attribute 1 from the component, so CopyFrom must have run before this.
    hero->Health().Init(hero->Attribute().GetValue(1), info.hp);
    hero->Identity().SetUid(info.Uid);
    // A skin's own body values win over the hero row's, but a skin with an empty Body falls back
    // to the row.
    hero->Body().ApplyBodyHeight(skin && !skin->Body.empty() ? std::vector<float>(skin->Body.begin(), skin->Body.end())
                                                             : std::vector<float>(row->Body.begin(), row->Body.end()));
    RoleHelper::PlayIdle(*_world, *hero);
    // Done after the position is set, so the model is synced with the hero's place and not with
    // the default one.
    ModelHelper::Sync(hero->Model(), hero->Transform());
    hero->SetDirty();
  }
  // Returns null for skin id 0, an unloaded table or an unknown id; the caller then uses the hero
  // row's values.
  const config::Skin* InitSkin(std::int32_t heroId, std::int32_t skinId, std::int32_t camp) {
    const auto channel = ModelHelper::CampToSkinChannel(camp);
    const config::SkinTable& skins = config::SkinTable::Instance();
    const config::Skin* skin = skinId != 0 && skins.IsLoaded() ? skins.Get(skinId) : nullptr;
    if (skin) {
      view::SkinHelper::ReplacePattern(heroId, std::vector<std::string>(skin->CombatPattern.begin(), skin->CombatPattern.end()),
                                       channel);
    } else {
      // Pattern replacements are kept per hero and channel outside this world, so one set for an
      // earlier skin has to be removed or it would show on a hero without a skin.
      view::SkinHelper::UnsetReplacePattern(heroId, channel);
    }
    return skin;
  }

  ICombatWorld* _world;
  const std::vector<pbproto::CombatHero>* _heroes;
};

// Creates the walls from the frame's list, which must live until Initialize has run, and then
// raises their energy over time.
class WallSystem final : public IInitializeSystem, public IUpdateSystem {
 public:
  WallSystem(ICombatWorld& world, const std::vector<pbproto::CombatWall>& walls)
      : _world(&world), _walls(&walls), _wallGroup(&world.Context().GetGroup<WallEntity>()) {}
  void Initialize() override {
    for (const pbproto::CombatWall& wall : *_walls) WallHelper::CreateWall(*_world, wall);
  }
  void Update(float deltaTime) override {
    // Energy does not grow until the fight is running, so time spent in the states before it gives
    // no camp an advance.
    if (!Running(*_world)) return;
    for (WallEntity* wall : _wallGroup->GetEntities()) WallHelper::IncreaseWallEnergy(*_world, wall->Energy(), deltaTime);
  }

 private:
  ICombatWorld* _world;
  const std::vector<pbproto::CombatWall>* _walls;
  Group<WallEntity>* _wallGroup;
};

// Advances the skills of all casters while the fight is running.
class SkillSystem final : public IUpdateSystem {
 public:
  explicit SkillSystem(ICombatWorld& world) : _world(&world), _casters(&world.Context().GetGroup<ICaster>()) {}
  void Update(float deltaTime) override {
    if (!Running(*_world)) return;
    for (ICaster* caster : _casters->GetEntities()) {
      Skills& skills = caster->Skills();
      for (int i = 0; i < skills.Count(); ++i) {
        SkillData* skill = skills.Get(i);
        // Progress moves first, so the skill's own process sees the value of this update.
        // Processes that do not implement IUpdateSkillProcess, and skills with none, get just the
        // progress.
        SkillHelper::UpdateProgress(*skill, deltaTime);
        if (auto* update = dynamic_cast<IUpdateSkillProcess*>(skill->Process)) update->Update(*caster, *skill, deltaTime);
      }
    }
  }

 private:
  ICombatWorld* _world;
  Group<ICaster>* _casters;
};

// Has no Running check, unlike SkillSystem: buffs are updated in whatever state the world updates
// its systems.
class BuffSystem final : public IUpdateSystem {
 public:
  explicit BuffSystem(ICombatWorld& world) : _group(&world.Context().GetGroup<BuffEntity>()) {}
  void Update(float deltaTime) override {
    for (BuffEntity* buff : _group->GetEntities()) {
      if (BuffProcess* process = buff->Buff().Process) process->OnUpdate(*buff, deltaTime);
    }
  }

 private:
  Group<BuffEntity>* _group;
};

class MoveProcessSystem final : public IUpdateSystem {
 public:
  explicit MoveProcessSystem(ICombatWorld& world) : _group(&world.Context().GetGroup<IMoveProcessable>()) {}
  void Update(float deltaTime) override {
    // Works on a copy because a move can create or destroy entities and so change the group during
    // the loop. The vector is a member to reuse its memory between updates.
    _list.assign(_group->GetEntities().begin(), _group->GetEntities().end());
    for (IMoveProcessable* e : _list) {
      // An entity copied into the list may have been destroyed by a move earlier in the same pass.
      if (e->Alive()) e->ProcessMove(deltaTime);
    }
  }

 private:
  Group<IMoveProcessable>* _group;
  std::vector<IMoveProcessable*> _list;
};

// Decides for each role whether its current action goes on, gives way to the next queued one or
// falls back to idle. The checks run by priority: control, timed end, loop, animation still
// playing, then the queue.
class RoleActionSystem final : public IUpdateSystem {
 public:
  explicit RoleActionSystem(ICombatWorld& world) : _world(&world), _roles(&world.Context().GetGroup<IRole>()) {}
  void Update(float) override {
    const float now = _world->Time().Time();
    for (IRole* role : _roles->GetEntities()) {
      auto* view = dynamic_cast<battle::IUnitModelView*>(role->Model().Object.get());
      // Without a sprite body there is no animation to follow, so the role's actions are left as
      // they are.
      if (!view || !view->HasSpriteBody()) continue;
      // A controlled role has its action cleared on each update and starts nothing from its queue
      // until the tag is gone.
      if (role->Status().Has(RoleStatusTag::Controlled)) {
        RoleHelper::ClearAction(*role);
        continue;
      }
      const ActionData& current = role->Action().Current;
      // A positive duration ends the action even if it loops: started at 2.0 with a duration of
      // 0.5, it gives way at 2.5. It is therefore tested before the loop check.
      if (current.Duration > 0 && now >= role->Action().StartTime + current.Duration) {
        RoleHelper::PlayNextAction(*_world, *role);
        continue;
      }
      // A looping action whose time is not up is not interrupted here, even when others are
      // queued.
      if (!current.Name.empty() && current.Loop) continue;
      // An action that does not loop counts as finished once the view's current animation has
      // another name.
      if (!current.Name.empty() && view->CurrentAnim().name == current.Name) continue;  // still playing
      if (role->Action().Count() > 0) {
        RoleHelper::PlayNextAction(*_world, *role);
      } else {
        RoleHelper::PlayIdle(*_world, *role);
      }
    }
  }

 private:
  ICombatWorld* _world;
  Group<IRole>* _roles;
};

}  // namespace detail_CombatSystemsList

using namespace detail_CombatSystemsList;

// ---- deaths, HUD and the end ----

class DeathSystem final : public IUpdateSystem {
 public:
  explicit DeathSystem(ICombatWorld& world)
      : _willDeathGroup(&world.Context().GetGroup<IIdentity>(UidMatcher::WillDeath())),
        _dyingGroup(&world.Context().GetGroup<IIdentity>(UidMatcher::Dying())) {
    _list.reserve(32);
  }
  void Update(float) override {
    Copy(*_willDeathGroup);
    for (IIdentity* e : _list) ProcessDeath(*e, true);
    // Read afresh because the first pass may have destroyed entities or changed their status; the
    // old list could still name them.
    Copy(*_willDeathGroup);
    for (IIdentity* e : _list) {
      e->Identity().Death = DeathStatus::Dying;
      // Death is the value the matchers test, so the change is marked on the Identity component
      // they are declared to read.
      e->Identity().SetDirty();
    }
    // Read after the move to Dying, so a unit can get its first dying step in the same update that
    // began its death.
    Copy(*_dyingGroup);
    for (IIdentity* e : _list) ProcessDeath(*e, false);
  }

 private:
  // The death handlers change the groups they are called from, so the loops run over this copy.
  void Copy(Group<IIdentity>& group) { _list.assign(group.GetEntities().begin(), group.GetEntities().end()); }
  static void ProcessDeath(IIdentity& entity, bool beginning) {
    if (!entity.Alive()) return;
    if (auto* death = EntityCast<IDeathProcessable>(&entity)) {
      death->ProcessDeath(beginning);
    } else {
      // An entity with no death handling of its own is removed at once, without a dying stage.
      entity.Destroy();
    }
  }
  Group<IIdentity>* _willDeathGroup;
  Group<IIdentity>* _dyingGroup;
  std::vector<IIdentity*> _list;
};

// Passes the state of heroes and the player-side wall to the HUD panels. Later updates send only
// dirty components; the first flags force a full hero update and the wall panel's Init, and stay
// set until the panel is there, so a HUD that becomes ready late still gets everything it needs to
// start.
class HUDSystem final : public IInitializeSystem, public IUpdateSystem, public IShutdownSystem {
 public:
  HUDSystem(ICombatWorld& world, CombatWorldReference* reference)
      : _world(&world),
        _heroes(&world.Context().GetGroup<HeroEntity>()),
        _walls(&world.Context().GetGroup<WallEntity>()),
        _reference(reference) {}
  void Initialize() override { _firstUpdateHeroes = _firstUpdateWall = true; }
  void Update(float) override {
    UpdateHeroes();
    UpdateWall();
  }
  void Shutdown() override {
    if (ICombatHudPanel* panel = Panel()) panel->Shutdown();
    _world = nullptr;
  }

 private:
  ICombatHudPanel* Panel() const {
    // Asked anew on each use, since the HUD may become ready some time after the round has
    // started.
    if (!_reference || !_reference->IsHudReady) return nullptr;
    return dynamic_cast<ICombatHudPanel*>(_reference->hudPanel);
  }
  void UpdateHeroes() {
    ICombatHudPanel* panel = Panel();
    if (!panel) return;
    for (HeroEntity* hero : _heroes->GetEntities()) {
      // Relies on the enum's order: Begin and the statuses after it count as dead. The removal is
      // repeated on each update while the dying hero stays in the group, so the panel must accept
      // it for a bar already gone.
      if (hero->Identity().Death >= DeathStatus::Begin) {
        panel->RemoveHeroHealthBar(*hero);
        continue;
      }
      if (_firstUpdateHeroes || hero->Health().isDirty() || hero->Shield().isDirty()) panel->UpdateHeroHealthBar(*hero);
      if (_firstUpdateHeroes || hero->Skills().isDirty()) panel->UpdateHeroSkillBar(*hero);
      if (_firstUpdateHeroes || hero->BuffContainer().isDirty()) panel->UpdateHeroBuffs(*hero);
      if (_firstUpdateHeroes || hero->Transform().isDirty()) panel->UpdateHeroPosition(*hero);
    }
    _firstUpdateHeroes = false;
  }
  void UpdateWall() {
    // The panel is held weakly; the lock keeps it alive for this update, and a panel already
    // disposed is passed over.
    const std::shared_ptr<platform::GObject> held = _reference ? _reference->skillPanel.lock() : nullptr;
    auto* panel = held && !held->IsDisposed() ? dynamic_cast<ICombatWallSkillPanel*>(held.get()) : nullptr;
    if (!panel) return;
    WallEntity* wall = nullptr;
    for (WallEntity* w : _walls->GetEntities()) {
      // The skill panel serves camp A, so the first wall of that camp is shown and the other
      // camp's wall is ignored.
      if (w->Camp().CampId == CombatDefines::CampA) {
        wall = w;
        break;
      }
    }
    if (!wall) return;
    if (_firstUpdateWall) panel->Init(wall->Skills(), static_cast<std::int32_t>(wall->Energy().Max));
    // The cast drops the fraction, so 7.9 energy is shown as 7 and a point appears once it is
    // full.
    if (wall->Energy().isDirty()) panel->UpdateEnergy(static_cast<std::int32_t>(wall->Energy().Value));
    for (int i = 0; i < wall->Skills().Count(); ++i) {
      if (wall->Skills().Get(i)->isDirty()) panel->UpdateSkillCooldown(i, *wall->Skills().Get(i));
    }
    if (wall->Skills().isDirty()) panel->UpdateCastIndex(wall->Skills().CastIndex, wall->Skills().Count());
    _firstUpdateWall = false;
  }

  ICombatWorld* _world;
  Group<HeroEntity>* _heroes;
  Group<WallEntity>* _walls;
  CombatWorldReference* _reference;
  bool _firstUpdateHeroes = true;
  bool _firstUpdateWall = true;
};

// Ends the round by the clock: from Combating to SlowMotion shortly before the last event, then to
// the game over some time after it.
class GameOverSystem final : public IInitializeSystem, public IUpdateSystem {
 public:
  GameOverSystem(ICombatWorld& world, std::shared_ptr<EventContainer> events) : _world(&world), _events(std::move(events)) {}
  void Initialize() override {
    // Both times are counted from the last event. With the last event at 60, a slow motion
    // duration of 2 and an end duration of 3, slow motion starts at 58 and the round ends at 63.
    const auto maxTime = static_cast<float>(_events->GetMaxTime());
    _endTime = maxTime + config::ClientParameterTable::CombatEndDuration;
    _slowMotionTime = maxTime - config::ClientParameterTable::CombatSlowMotionDuration;
  }
  void Update(float) override {
    const float now = _world->Time().Time();
    const CombatState state = _world->State().Value();
    // An update takes one step at most: if the clock jumps past both times while Combating, slow
    // motion is entered first and the game over follows on a later update.
    if (state == CombatState::SlowMotion && now >= _endTime) {
      _world->GameOver();
    } else if (state == CombatState::Combating && now >= _slowMotionTime) {
      _world->SetState(CombatState::SlowMotion);
      _world->Time().SetSlowSpeed();
    }
  }

 private:
  ICombatWorld* _world;
  std::shared_ptr<EventContainer> _events;
  float _slowMotionTime = 0;
  float _endTime = 0;
};

// Sets up the systems for one round. The frame must outlive their initialization, because
// HeroSystem and WallSystem keep pointers into it. A null reference is allowed: the round then
// runs without background, camera or HUD.
void AddCombatSystems(CombatSystems& systems, ICombatWorld& world, CombatWorldReference* reference,
                      const pbproto::CombatFrameInfo& frame) {
  {
    // One container serves both EventParseSystem and GameOverSystem, so the end of the round is
    // worked out from the same events that are played.
    auto events = std::make_shared<EventContainer>(frame.Events);
    systems.Add(std::make_shared<MapSystem>(world, frame.MapId, reference ? reference->background : nullptr));
    systems.Add(std::make_shared<CameraSystem>(world, reference ? reference->mainCamera : nullptr));
    systems.Add(std::make_shared<EventParseSystem>(world, events));
    systems.Add(std::make_shared<HeroSystem>(world, frame.Heroes));
    systems.Add(std::make_shared<WallSystem>(world, frame.Walls));
    systems.Add(std::make_shared<SkillSystem>(world));
    systems.Add(std::make_shared<BuffSystem>(world));
    systems.Add(std::make_shared<MoveProcessSystem>(world));
    systems.Add(std::make_shared<RoleActionSystem>(world));
    systems.Add(std::make_shared<DeathSystem>(world));
    // Given the reference itself and not its panels, because these are looked up on each update,
    // while the background and camera above are taken once.
    systems.Add(std::make_shared<HUDSystem>(world, reference));
    systems.Add(std::make_shared<GameOverSystem>(world, events));
  }
}

}  // namespace replay
