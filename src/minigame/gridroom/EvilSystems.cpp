/*
 * Runs a grid room match frame by frame: the stage clock moves the match forward, agents walk to
 * beds, the boss walks to the player's door, and touch input drives the player and the camera. The
 * systems do not call each other; they meet in the shared EvilWorld, through its stage, free beds,
 * actors and camera. The clock runs ahead of the room search and the input, so both act on the
 * stage set in the same frame. A model marked dirty is loaded by a later resource update.
 * EvilManager owns the world and the systems, and starts or stops them when the mode is shown or
 * hidden.
 */
#include "minigame/gridroom/EvilSystems.h"

#include <algorithm>
#include <cmath>

#include "battle/bullet/MathHelper.h"
#include "battle/units/CameraSystem.h"
#include "camp/scene/ClickableObjectMgr.h"
#include "camp/scene/ModelHelper.h"
#include "core/Log.h"
#include "data/params/MinigameGridroom.h"
#include "data/params/ViewModel.h"
#include "minigame/gridroom/EvilWorld.h"
#include "net/ServerTimeHelper.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SortingLayer.h"
#include "platform/engine/Time.h"
#include "platform/uitk/GObject.h"
#include "platform/uitk/Stage.h"
#include "view/scene/BackgroundMapComp.h"
#include "view/scene/CameraExtensions.h"
#include "view/scene/CameraManager.h"
#include "view/scene/CameraSetup.h"

namespace minigame {

using platform::Vector2;
using platform::Vector3;

namespace detail_EvilSystems {

// Below this squared length a vector counts as zero, and two points as one.
constexpr float kZeroSqr = EvilWorld::kArrivedSqr;

// Straight towards the mover's target at its speed, never past it; the model follows, faces
// its way and plays "move".
void WalkStep(Actor& actor, EvilAutoMove& move, float deltaTime) {
  Vector3 dir = move.TarLocation - actor.Position;
  const float d = dir.Magnitude();
  // The small threshold avoids dividing by zero when the mover already stands on its target; the
  // direction is then zero and the position stays put.
  dir = d > 0.00001f ? dir / d : Vector3::Zero();
  Vector3 next = actor.Position + dir * (move.Speed * deltaTime);
  // A step longer than the distance left lands exactly on the target. At speed 3 and a frame of
  // 0.1 s the step is 0.3; with 0.2 left the mover is put on the target, so the callers' arrival
  // tests then measure a distance of zero instead of seeing it swing past.
  if ((next - actor.Position).Magnitude() > d) next = move.TarLocation;
  actor.Position = next;
  actor.SyncPosition();
  actor.SyncDirection(dir);
  actor.Play("move");
}

}  // namespace detail_EvilSystems

// ---- EvilSystem ----

void EvilSystem::Init() {
  Add<EvilBackgroundSystem>().Add<EvilResSystem>().Add<EvilGameStageSystem>().Add<EvilFindRoomSystem>().Add<EvilInputSystem>();
}

// ---- EvilBackgroundSystem ----

EvilBackgroundSystem::EvilBackgroundSystem(EvilWorld& world) : _world(world) {}
// Defined here because the header only forward-declares BackgroundMapComp, and the unique_ptr
// needs the full type to delete it.
EvilBackgroundSystem::~EvilBackgroundSystem() = default;

void EvilBackgroundSystem::OnStart() {
  _mapComp = std::make_unique<view::BackgroundMapComp>(Vector2(1.3f, 1.3f), Vector3::Zero(),
                                                       config::ClientParameterTable::EvilBackgroundRes, view::MapType::Endless,
                                                       Vector2(0.0f, 0.0f));
  _mapComp->MapParamInit();
}

void EvilBackgroundSystem::OnUpdate(float) {
  if (_mapComp && _world.cameraEntity.mainCamera) _mapComp->RenderMap(_world.cameraEntity.mainCamera.Get());
}

// The camera's command buffer is cleared through the component, so this has to come before Dispose
// and reset. A second call finds no component and returns.
void EvilBackgroundSystem::OnDestroy() {
  if (!_mapComp) return;
  if (_world.cameraEntity.mainCamera) _mapComp->ClearCmdBuffer(_world.cameraEntity.mainCamera.Get());
  _mapComp->Dispose();
  _mapComp.reset();
}

// ---- EvilResSystem ----

EvilResSystem::EvilResSystem(EvilWorld& world) : world(world), _agentLayerID(platform::SortingLayer::NameToID("elite")) {}

// Only sets marks; the loading happens in OnUpdate. The bed markers are left out because OnDestroy
// does not take their models away.
void EvilResSystem::OnStart() {
  for (int i = 0; i < world.sceneObjs.Count(); ++i) world.sceneObjs.Ref(i).SetDirty(ActorDirtyFlag::Res);
  // Agents and the boss as well: their models were given back when the systems stopped.
  for (int i = 0; i < world.agents.Count(); ++i) world.agents.Ref(i).actor.SetDirty(ActorDirtyFlag::Res);
  world.boss.actor.SetDirty(ActorDirtyFlag::Res);
}

void EvilResSystem::OnUpdate(float) {
  const view::InitFlag flag = config::ClientParameterTable::EvilUseCuller ? view::InitFlag::UseCuller : view::InitFlag::None;
  for (int i = 0; i < world.sceneObjs.Count(); ++i) {
    Actor& a = world.sceneObjs.Ref(i);
    if (!a.IsDirty(ActorDirtyFlag::Res)) continue;
    a.ClearDirty(ActorDirtyFlag::Res);
    a.RefreshModel(flag);
  }
  // An entry of this map may hold no marker, hence the null test.
  for (auto& [campId, marker] : world.BedOccupiedActors) {
    if (!marker || !marker->actor.IsDirty(ActorDirtyFlag::Res)) continue;
    marker->actor.ClearDirty(ActorDirtyFlag::Res);
    marker->actor.RefreshModel(flag);
  }
  for (int i = 0; i < world.agents.Count(); ++i) {
    Actor& a = world.agents.Ref(i).actor;
    if (!a.IsDirty(ActorDirtyFlag::Res)) continue;
    a.RefreshModel(flag);
    // The skin goes on after the model has been refreshed. The sorting layer is also set after
    // each refresh, and only if the refresh left an object to set it on.
    a.RefreshSkin();
    a.ClearDirty(ActorDirtyFlag::Res);
    if (a.Obj) a.Obj->SetCustomLayerID(_agentLayerID);
  }
  Actor& boss = world.boss.actor;
  if (boss.IsDirty(ActorDirtyFlag::Res)) {
    boss.RefreshModel(flag);
    boss.ClearDirty(ActorDirtyFlag::Res);
    if (boss.Obj) boss.Obj->SetCustomLayerID(_agentLayerID);
  }
}

void EvilResSystem::OnDestroy() {
  for (int i = 0; i < world.sceneObjs.Count(); ++i) world.sceneObjs.Ref(i).ResetModel();
  for (int i = 0; i < world.agents.Count(); ++i) world.agents.Ref(i).actor.ResetModel();
  world.boss.actor.ResetModel();
}

// ---- EvilGameStageSystem ----

void EvilGameStageSystem::OnUpdate(float) {
  // Each case tests one boundary against the seconds since startTime. With findroom[0] at 10, a
  // match in PreWork enters FindRoom in the first frame where GameTime is 10 or more. A start that
  // comes late still passes through the stages in order, so the calls tied to a stage change are
  // not skipped.
  EvilWorld& w = _world;
  const EvilStageTime& t = w.config.stageTime;
  w.GameTime = static_cast<float>(net::ServerTimeHelper::unixTime() - t.startTime);
  switch (w.Stage) {
    case EvilGameStage::None:
      if (w.GameTime >= static_cast<float>(t.prepare[0])) w.Stage = EvilGameStage::PreWork;
      break;
    case EvilGameStage::PreWork:
      if (w.GameTime >= static_cast<float>(t.findroom[0])) w.Stage = EvilGameStage::FindRoom;
      break;
    case EvilGameStage::FindRoom:
      // The search ends early once the last free bed is taken, otherwise at the start of the
      // battlePrepare span.
      if (w.EmptyBed.empty() || w.GameTime >= static_cast<float>(t.battlePrepare[0])) {
        w.Stage = EvilGameStage::BattlePrepare;
        // This flag belongs to the system and OnDestroy leaves it set, so a stop and restart that
        // runs through the stages again does not load the tables twice.
        if (!isPreloadTables) {
          isPreloadTables = true;
          if (w.loadBattleTables) w.loadBattleTables();
        }
      }
      break;
    case EvilGameStage::BattlePrepare: {
      // A boss without AutoMove never counts as arrived; the battle then starts by the clock
      // alone, at battlePrepare[1].
      const bool bossArrived = w.boss.actor.AutoMove && w.boss.actor.AutoMove->Arrived;
      if ((w.EmptyBed.empty() && bossArrived) || w.GameTime >= static_cast<float>(t.battlePrepare[1])) {
        w.Stage = EvilGameStage::Battle;
        // Kept in the world rather than in the system, so the battle is entered and reported once
        // per world even if the systems are stopped or rebuilt.
        if (!w.enteredWorld) {
          w.enteredWorld = true;
          if (w.enterBattle) w.enterBattle(w.EvilID);
          w.Report(EvilState::BattleJoin);
        }
      }
      break;
    }
    case EvilGameStage::Battle:
    case EvilGameStage::Result:
      break;
  }
}

void EvilGameStageSystem::OnDestroy() {
  _world.GameTime = 0;
  _world.Stage = EvilGameStage::None;
}

// ---- EvilFindRoomSystem ----

void EvilFindRoomSystem::OnUpdate(float deltaTime) {
  // The order matters in BattlePrepare: OnBed first gives a room to those without one, the player
  // included, and BossAutoFindRoom then looks up the door of the player's room. The other way
  // round, a boss without a path could search while the player's CampID is still 0, and it would
  // stand still for good.
  AutoFindRoom(deltaTime);
  OnBed();
  BossAutoFindRoom(deltaTime);
}

void EvilFindRoomSystem::AutoFindRoom(float deltaTime) {
  if (_world.Stage != EvilGameStage::FindRoom) return;
  // GameTime moves in whole seconds, so a delay of 1.5 takes effect at the next full one: with
  // findroom[0] at 10 the limit is 11.5 and the agents set off at 12.
  if (_world.GameTime < static_cast<float>(_world.config.stageTime.findroom[0]) + kAgentDelay) return;
  // Starts at 1 because entry 0 is not steered by a path; it is the one AutoOnBed hands to the
  // camera.
  for (int i = 1; i < _world.agents.Count(); ++i) Move(_world.agents.Ref(i).actor, deltaTime);
}

void EvilFindRoomSystem::Move(Actor& actor, float deltaTime) {
  if (!actor.AutoMove) return;
  EvilAutoMove& m = *actor.AutoMove;
  if (m.Arrived || !m.Path) return;
  // A bed is claimed on arrival, not when it is chosen, so several agents may head for the same
  // one. The first to arrive takes it, and the others notice here on their next step and turn to
  // the front of the free list.
  if (!_world.IsBedFree(m.TarCampID)) {
    if (_world.EmptyBed.empty()) {
      core::Log::Warn("[Evil] no free bed left for an agent heading for room " + std::to_string(m.TarCampID) + ": it stops");
      // Without a path the early return above skips this agent from now on. Its CampID is still 0,
      // so AutoOnBed will consider it again if a bed is free in BattlePrepare.
      m.Path.reset();
      return;
    }
    m.TarCampID = _world.EmptyBed.front();
    m.TarLocation = _world.CampID2BedPosition[m.TarCampID];
    // The search starts from where the agent stands now, and RoadIndex goes back to 0 because the
    // old index belongs to the old path.
    m.Path = _world.SearchPath(actor.Position, m.TarLocation);
    m.RoadIndex = 0;
    if (!m.Path) {
      core::Log::Error("[Evil] an agent finds no path to the bed of room " + std::to_string(m.TarCampID) + ": it stops");
      return;
    }
    // An empty path leaves the target on the bed itself, and the agent walks there in a straight
    // line.
    if (!m.Path->empty()) m.TarLocation = m.Path->front();
  }
  detail_EvilSystems::WalkStep(actor, m, deltaTime);
  if ((actor.Position - m.TarLocation).SqrMagnitude() >= detail_EvilSystems::kZeroSqr) return;
  // The size is cast to signed to match RoadIndex. With three points the index goes 0, 1, 2; on
  // reaching point 2 the test 2 < 2 fails and the agent has arrived. At most one point is passed
  // per frame.
  if (!m.Path->empty() && m.RoadIndex < static_cast<std::int32_t>(m.Path->size()) - 1) {
    ++m.RoadIndex;
    m.TarLocation = (*m.Path)[static_cast<std::size_t>(m.RoadIndex)];
    return;
  }
  m.Arrived = true;
  _world.TakeBed(m.TarCampID);
  actor.CampID = m.TarCampID;
  actor.Play("relax");
}

void EvilFindRoomSystem::OnBed() {
  if (_world.HasPlayer()) {
    Actor& me = _world.player().actor;
    if (me.CampID != 0) {
      const auto bed = _world.CampID2BedPosition.find(me.CampID);
      // Runs in every stage. The distance test keeps a player already in bed from being placed and
      // set to "relax" again each frame. A player who has a room but moved away from the bed is
      // put back here on the next frame.
      if (bed != _world.CampID2BedPosition.end() && (me.Position - bed->second).SqrMagnitude() >= detail_EvilSystems::kZeroSqr) {
        me.Position = bed->second;
        _world.TakeBed(me.CampID);
        me.SyncPosition();
        me.Play("relax");
      }
    }
  }
  AutoOnBed();
}

void EvilFindRoomSystem::AutoOnBed() {
  // By BattlePrepare the agents no longer walk, so whoever still has no room is placed straight
  // onto a bed, wherever they stand.
  if (_world.Stage != EvilGameStage::BattlePrepare || _world.EmptyBed.empty()) return;
  for (int i = 0; i < _world.agents.Count(); ++i) {
    Actor& a = _world.agents.Ref(i).actor;
    if (a.CampID != 0) continue;
    // The test at the top covers only the start of the loop; beds can run out on the way. With two
    // beds and three agents without a room, the third ends up here.
    if (_world.EmptyBed.empty()) {
      core::Log::Warn("[Evil] no free bed left for agent " + std::to_string(i) + ": it stays where it is");
      continue;
    }
    const std::int32_t bed = _world.EmptyBed.front();
    _world.TakeBed(bed);
    const auto pos = _world.CampID2BedPosition.find(bed);
    if (pos != _world.CampID2BedPosition.end()) {
      a.CampID = bed;
      a.Position = pos->second;
      a.SyncPosition();
      a.SyncDirection({1.0f, 0.0f, 0.0f});
      a.Play("relax");
    }
    // Asks the camera to glide to the new bed; UpdateCameraMoveSmooth picks the request up and
    // clears it.
    if (i == 0) a.CameraFollow = true;
  }
  _world.Report(EvilState::FindRoomEnd);
}

void EvilFindRoomSystem::BossAutoFindRoom(float deltaTime) {
  if (_world.Stage != EvilGameStage::BattlePrepare) return;
  Actor& boss = _world.boss.actor;
  if (!boss.AutoMove) return;
  EvilAutoMove& m = *boss.AutoMove;
  // The path is searched once, on the first frame of BattlePrepare that finds none, and is then
  // followed to its end.
  if (!m.Path) {
    const std::int32_t camp = _world.HasPlayer() ? _world.player().actor.CampID : 0;
    const auto door = _world.CampID2DoorPosition.find(camp);
    if (camp != 0 && door != _world.CampID2DoorPosition.end()) m.Path = _world.SearchPath(boss.Position, door->second);
    if (!m.Path || m.Path->empty()) {
      core::Log::Error("[Evil] the boss finds no way to the door of room " + std::to_string(camp) + ": it stands");
      // The empty path records the failure: it is set, so later frames neither search nor log
      // again, and the test below keeps the boss in place. Arrived stays false, so the battle
      // waits for battlePrepare[1].
      m.Path.emplace();
      return;
    }
    m.RoadIndex = 0;
    m.TarLocation = m.Path->front();
  }
  if (m.Path->empty()) return;
  detail_EvilSystems::WalkStep(boss, m, deltaTime);
  // WalkStep lands exactly on the target, so the small tolerance is enough.
  if ((boss.Position - m.TarLocation).Magnitude() > 0.001f) return;
  if (m.RoadIndex < static_cast<std::int32_t>(m.Path->size()) - 1) {
    ++m.RoadIndex;
    m.TarLocation = (*m.Path)[static_cast<std::size_t>(m.RoadIndex)];
  } else {
    m.Arrived = true;
  }
}

// ---- EvilInputSystem ----

EvilInputSystem::EvilInputSystem(EvilWorld& world)
    : _world(world), _uiLayer(platform::LayerMask::NameToLayer("UI")), _ui2Layer(platform::LayerMask::NameToLayer("UI2")) {}

// SetWorld can drop the systems without stopping them, in which case OnDestroy has not run and the
// input manager is still to be disposed of here.
EvilInputSystem::~EvilInputSystem() {
  if (_inputMgr) _inputMgr->Dispose();
}

void EvilInputSystem::OnStart() {
  using P = core::Delegate<void(const core::PointerInputData&)>;
  using Z = core::Delegate<void(const core::ZoomInputData&)>;
  _inputMgr = std::make_unique<core::InputMgr>();
  // The delegates hold a plain pointer to this system, so the input manager must not go on
  // delivering events after the system is gone.
  _inputMgr->OnPointerDown().Add(P::Bind<&EvilInputSystem::OnPointerDown>(this));
  _inputMgr->OnPointerMove().Add(P::Bind<&EvilInputSystem::OnPointerMove>(this));
  _inputMgr->OnPointerUp().Add(P::Bind<&EvilInputSystem::OnPointerUp>(this));
  _inputMgr->OnPointerCanceled().Add(P::Bind<&EvilInputSystem::OnPointerCanceled>(this));
  _inputMgr->OnZooming().Add(Z::Bind<&EvilInputSystem::OnZooming>(this));
}

void EvilInputSystem::OnDestroy() {
  if (!_inputMgr) return;
  _inputMgr->Dispose();
  _inputMgr.reset();
}

void EvilInputSystem::OnUpdate(float deltaTime) {
  if (!Enable) return;
  // Stored before the input is polled because OnPointerUp divides by it to get the fling speed.
  _frameDelta = deltaTime;
  if (_inputMgr) _inputMgr->Update();
  UpdateCameraMoveSmooth(deltaTime);
  // The camera moves by the current speed first and is slowed afterwards, so a fling begins at
  // full speed.
  UpdateVelocity(deltaTime);
  ReductionVelocity(deltaTime);
  if (_world.Stage == EvilGameStage::FindRoom) OnUpdatePlayerControl(deltaTime);
}

// Moves the camera to the nearest allowed point and returns whether the wanted point lay outside
// the bounds. The clamped position is stored either way.
bool EvilInputSystem::ClampCamera(float x, float y) {
  CameraEntity& camera = _world.cameraEntity;
  Vector3 clamped;
  const bool outside = EvilHelper::ClampPositionToBounds(camera, {x, y, 0.0f}, camera.GetExt(), clamped);
  camera.position = {clamped.x, clamped.y};
  camera.SyncPosition(false);
  return outside;
}

void EvilInputSystem::UpdateCameraMoveSmooth(float deltaTime) {
  if (!_world.HasPlayer()) return;
  Actor& me = _world.player().actor;
  CameraEntity& camera = _world.cameraEntity;
  // CameraFollow is a one-time request: it is cleared as the glide starts, and _smoothCamera
  // carries the state from there. During a glide pointer down, move and up are ignored, flings
  // pause and the player's steps do not pull the camera.
  if (me.CameraFollow && !_smoothCamera) {
    // The smoothing velocities carry over from the last glide.
    _smoothCamera = true;
    me.CameraFollow = false;
  }
  if (!_smoothCamera) return;
  Vector3 target;
  // The glide aims at the clamped point, not at the player. Near the edge of the map the camera
  // cannot centre on the player, and clamping here also keeps the glide inside the bounds, since
  // the steps below are not clamped themselves.
  EvilHelper::ClampPositionToBounds(camera, me.Position, camera.GetExt(), target);
  const float x = battle::CameraHelper::SmoothDamp(camera.position.x, target.x, _velocityX, kSmoothTime, deltaTime);
  const float y = battle::CameraHelper::SmoothDamp(camera.position.y, target.y, _velocityY, kSmoothTime, deltaTime);
  const float dx = x - target.x;
  const float dy = y - target.y;
  // The limit is a squared distance, so the glide ends within about 0.32 units of the target.
  // Offsets of 0.2 and 0.2 give 0.08 and end it, and the camera stays where the previous step left
  // it. The target's z counts too and has to be near 0 for the glide to end.
  if (dx * dx + dy * dy + target.z * target.z >= 0.1f) {
    camera.position = {x, y};
    camera.SyncPosition(false);
  } else {
    _smoothCamera = false;
  }
}

void EvilInputSystem::UpdateVelocity(float deltaTime) {
  CameraEntity& camera = _world.cameraEntity;
  if (_smoothCamera || camera.velocity.SqrMagnitude() < detail_EvilSystems::kZeroSqr) return;
  if (ClampCamera(camera.position.x + camera.velocity.x * deltaTime, camera.position.y + camera.velocity.y * deltaTime)) {
    // At the edge the speed halves each frame, 8 to 4 to 2, so a fling dies out quickly there.
    // Both axes are slowed, even if only one has hit the edge.
    camera.velocity = camera.velocity * 0.5f;
  }
}

void EvilInputSystem::ReductionVelocity(float deltaTime) {
  CameraEntity& camera = _world.cameraEntity;
  if (_smoothCamera || camera.velocity.SqrMagnitude() < detail_EvilSystems::kZeroSqr) return;
  // Only the length is damped and the direction is kept, so a fling slows down along a straight
  // line. Below 0.01 it is set to zero, which ends the slow tail.
  const float s = camera.velocity.Magnitude();
  const float next = battle::MathHelper::SpringDampen(s, 9.0f, deltaTime, 1.0f / 60.0f);
  camera.velocity = next < 0.01f ? Vector2::Zero() : camera.velocity.Normalized() * next;
}

void EvilInputSystem::OnUpdatePlayerControl(float deltaTime) {
  if (!_world.HasPlayer()) return;
  Actor& me = _world.player().actor;
  if (!me.Move) return;
  const EvilMove& move = *me.Move;
  if (move.Direction.SqrMagnitude() < detail_EvilSystems::kZeroSqr) {
    me.Play(me.CampID != 0 ? "relax" : "Idle");
    return;
  }
  me.Play("move");
  const Vector3 target = me.Position + move.Direction * (move.Speed * deltaTime);
  // The wall adjustment may change where the step ends, but the model still faces the way the
  // player steers.
  me.Position = _world.MoveAdjustWall(me.Position, target, move.Speed, deltaTime);
  me.SyncPosition();
  me.SyncDirection(move.Direction);
  // Outside a glide, each frame with movement centres the camera on the player within the bounds,
  // which overrides an earlier drag.
  if (!_smoothCamera) ClampCamera(me.Position.x, me.Position.y);
}

void EvilInputSystem::OnPointerDown(const core::PointerInputData&) {
  if (_smoothCamera) return;
  // Every toolkit object is drawn on the UI layers here: an object under the pointer means the
  // gesture belongs to the interface.
  if (platform::Stage::Inst().TouchTarget() != nullptr) {
    // Stays set until a pointer goes down outside the interface, so the moves, the release and any
    // zoom of this gesture are ignored as well.
    _isTouchUI = true;
    return;
  }
  _isTouchUI = false;
  // Touching the map stops a running fling.
  _world.cameraEntity.velocity = Vector2::Zero();
  _moved = false;
  _zoomed = false;
}

void EvilInputSystem::OnPointerMove(const core::PointerInputData& data) {
  if (_smoothCamera || _isTouchUI || data.Delta.SqrMagnitude() == 0.0f) return;
  CameraEntity& camera = _world.cameraEntity;
  camera.velocity = Vector2::Zero();
  if (!camera.mainCamera) return;
  const float r = camera.ratio();
  if (data.Delta.x * r > 0 || data.Delta.y * r > 0) _moved = true;
  // The camera moves against the pointer so that the map follows the finger. At a ratio of 0.02, a
  // drag of 50 to the right moves the camera 1 unit to the left.
  ClampCamera(camera.position.x - data.Delta.x * r, camera.position.y - data.Delta.y * r);
}

void EvilInputSystem::OnPointerUp(const core::PointerInputData& data) {
  // _zoomed is cleared by the next press on the map, so lifting the fingers after a zoom causes
  // neither a fling nor a click.
  if (_smoothCamera || _isTouchUI || _zoomed) return;
  CameraEntity& camera = _world.cameraEntity;
  const float r = camera.ratio();
  if (data.Delta.x * r > 0 || data.Delta.y * r > 0) _moved = true;
  // A frame of no time gives no fling (the speed divides by it).
  if (_frameDelta > 0) camera.velocity = camera.velocity - data.Delta * (r / _frameDelta);
  if (_moved || !camera.mainCamera) return;
  const Vector3 worldPos =
      view::CameraExtensions::ScreenToWorldPointRT(camera.mainCamera.Get(), {data.Position.x, data.Position.y, 0.0f});
  camp::ClickableObjectMgr::HandleClick(worldPos);
}

void EvilInputSystem::OnPointerCanceled(const core::PointerInputData&) { _world.cameraEntity.velocity = Vector2::Zero(); }

void EvilInputSystem::OnZooming(const core::ZoomInputData& data) {
  CameraEntity& camera = _world.cameraEntity;
  if (_isTouchUI || !camera.mainCamera) return;
  _zoomed = true;
  const float s = camera.size();
  float change = 0.0f;
  if (data.Type == core::ZoomType::Pixels) {
    // The pixel distance is taken relative to the screen height, so the same share of the screen
    // zooms by the same amount on any resolution. A height of 0 leaves the size unchanged.
    const int h = platform::Screen::Height();
    if (h > 0) change = s * (data.Value / static_cast<float>(h)) * config::ClientParameterTable::EvilCameraZoomPixelsMultiple;
  } else if (data.Type == core::ZoomType::Factor) {
    change = s * data.Value;
  }
  const Vector2 range = EvilHelper::Param2(config::ClientParameterTable::EvilCameraZoomRange, {10.0f, 15.0f});
  // A positive value makes the view smaller, which zooms in. With a range of 10 to 15, size 12 and
  // a factor of 0.1 give 12 - 1.2 = 10.8, while a factor of 0.25 gives 9 and is held at 10. The
  // lower bound must not exceed the upper one, as std::clamp requires.
  camera.mainCamera.Get()->orthographicSize = std::clamp(s - change, range.x, range.y);
  // The bounds depend on the extent of the view, so after a size change the same position may no
  // longer be allowed and is clamped again.
  ClampCamera(camera.position.x, camera.position.y);
}

// ---- EvilManager ----

EvilManager* EvilManager::Find() {
  // Inactive objects must be included, because CreateInScene leaves the manager's object inactive
  // until SetEnable shows it.
  const std::vector<EvilManager*> all = platform::Object::FindObjectsOfType<EvilManager>(true);
  return all.empty() ? nullptr : all.front();
}

EvilManager* EvilManager::CreateInScene() {
  platform::GameObject* root = platform::GameObject::Create("EvilManager");
  platform::GameObject* camObject = platform::GameObject::Create("EvilCamera", root);
  // The camera object stays inactive while it is put together, and is switched on once the camera,
  // its marker name and its setup are all in place.
  camObject->SetActive(false);
  auto* camera = camObject->AddComponent<platform::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = config::ClientParameterTable::EvilCameraSize;
  camObject->AddComponent<view::CameraMarker>()->cameraName = CamMarker;
  camObject->AddComponent<view::SceneCameraSetup>();
  camObject->SetActive(true);
  auto* manager = root->AddComponent<EvilManager>();
  manager->cam = camera;
  manager->panel = std::make_shared<platform::GComponent>();
  root->SetActive(false);
  return manager;
}

void EvilManager::SetWorld(std::shared_ptr<EvilWorld> world) {
  // Passing the current world again keeps its systems and their state.
  if (world == world_) return;
  // The systems hold a plain reference to the world, so they go before the shared pointer that may
  // be keeping it alive is replaced. The new ones are started by SetEnable when it changes from
  // hidden to shown, so set the world before showing the mode.
  systems_.reset();
  world_ = std::move(world);
  InitSystems();
}

void EvilManager::InitSystems() {
  systems_.reset();
  // Without a world there are no systems, which is why the frame methods below test for null.
  if (!world_) return;
  systems_ = std::make_unique<EvilSystem>(*world_);
  systems_->Init();
}

void EvilManager::SetEnable(bool value) {
  if (_destroy) return;
  GetGameObject().SetActive(value);
  if (view::ICameraHolder* holder = view::CameraManager::Instance().GetCamera(CamMarker)) holder->SetEnabled(value);
  // The object and the camera are switched on every call, but starting and stopping happen only on
  // a change, so repeated calls do not start the systems twice.
  if (value == _show) return;
  if (value) {
    camp::ModelHelper::SetFactory();
    if (systems_) systems_->OnStart();
  } else {
    Stop();
  }
  _show = value;
}

void EvilManager::Stop() {
  // The systems stop while the model factory is still installed, because stopping them gives
  // models back.
  if (systems_) systems_->OnDestory();
  camp::ModelHelper::UnsetFactory();
}

void EvilManager::Update() {
  if (systems_) systems_->OnUpdate(platform::Time::DeltaTime());
}

void EvilManager::FixedUpdate() {
  if (systems_) systems_->OnFixedUpdate(platform::Time::FixedDeltaTime());
}

void EvilManager::LateUpdate() {
  if (systems_) systems_->OnLateUpdate(platform::Time::DeltaTime());
}

void EvilManager::OnDestroy() {
  // Set first, so that SetEnable does nothing from here on.
  _destroy = true;
  // Stop runs only if the mode is showing; after SetEnable(false) the systems have been stopped
  // and the factory removed already.
  if (_show) {
    Stop();
    _show = false;
  }
  systems_.reset();
  world_.reset();
}

}  // namespace minigame
