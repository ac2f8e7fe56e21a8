/*
 * Turns a grid into a playable match: its extra entries become a configuration of spawn points and
 * rooms, from which the agents, the boss, the scene objects and the bed markers are made. A grid
 * has to be loaded before Init, because the actors are built from that configuration. The camp id
 * ties a room to its free-bed entry, its marker and its stored bed and door positions. A tap on a
 * marker leads to GoBed, which records the player's choice, while TakeBed removes the bed and its
 * marker.
 */
#include "minigame/gridroom/EvilWorld.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/Log.h"
#include "data/TableHelper.h"
#include "data/params/BattleModes.h"
#include "data/params/MinigameGridroom.h"
#include "gridlib/GridFile.h"
#include "gridlib/SearchGrid.h"
#include "minigame/gridroom/EvilMainHelper.h"
#include "minigame/gridroom/Joystick.h"
#include "net/ServerTimeHelper.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Screen.h"
#include "view/scene/CameraExtensions.h"

namespace minigame {

namespace detail_EvilWorld {

// A resource from the grid file, or empty (logged) when it names no catalogue asset.
std::string CheckedRes(const std::string& res, const char* what) {
  // An empty string passes without a log line, so an entry that names no model is not reported as
  // refused.
  if (res.empty() || EvilHelper::IsCatalogueRes(res)) return res;
  core::Log::Error(std::string("[Evil] refused the ") + what + " resource \"" + res + "\": not a catalogue asset");
  return {};
}

// Exceptions are caught per list, so an unreadable list of one kind comes back empty while the
// other kinds can still load.
template <class T>
std::vector<std::shared_ptr<T>> ExtraList(gridlib::Grid& grid, gridlib::ExtraDataType type, const char* what) {
  try {
    return grid.GetExtraDataList<T>(type);
  } catch (const std::exception& e) {
    core::Log::Error(std::string("[Evil] the grid's ") + what + " entries are unusable: " + e.what());
    return {};
  }
}

}  // namespace detail_EvilWorld

// Runs whenever an EvilConfig is made, so packing a new configuration restarts the clock. With a
// start of 1000, the default stage ends fall at 1003, 1015 and 1018.
EvilStageTime::EvilStageTime() : startTime(net::ServerTimeHelper::unixTime()) {}

// The reference points into campDatas, and adding a camp can reallocate that vector, so finish
// with it before the next call.
EvilCampData& EvilConfig::GetCampData(std::int32_t campID) {
  for (EvilCampData& c : campDatas) {
    if (c.campID == campID) return c;
  }
  EvilCampData& added = campDatas.emplace_back();
  added.campID = campID;
  return added;
}

EvilConfig EvilGridHelper::PackEvilConfig(gridlib::Grid& grid) {
  using detail_EvilWorld::ExtraList;
  EvilConfig config;
  const auto births = ExtraList<gridlib::EvilBirth>(grid, gridlib::ExtraDataType::EvilBirth, "spawn");
  // Entries after the first are ignored. If the first is missing or null, birth stays unset, and
  // InitPlayer then creates neither agents nor boss.
  if (!births.empty() && births.front()) {
    EvilBirth birth;
    birth.bossPos = births.front()->bossPos;
    birth.agentPos = births.front()->agentPosList;
    config.birth = std::move(birth);
  }
  for (const auto& room : ExtraList<gridlib::EvilRoom>(grid, gridlib::ExtraDataType::EvilRoom, "room")) {
    if (!room) continue;
    // A repeated id gets its existing entry back and overwrites it: ids 1, 2, 7, 8, 7 give four
    // camps, with 7 still third but holding the last room's data.
    EvilCampData& camp = config.GetCampData(room->CampID);
    camp.campID = room->CampID;
    camp.roomPos = {room->position.x, room->position.y, 0.0f};
    camp.bedPos = {room->bedPos.x, room->bedPos.y, 0.0f};
    camp.doorPos = {room->doorPos.x, room->doorPos.y, 0.0f};
    camp.roomRes = room->res;
    camp.doorRes = room->doorRes;
    platform::Debug::Log("Room " + std::to_string(room->CampID));
  }
  return config;
}

// The configuration keeps its positions unshifted, so InitPlayer and InitSceneObjs convert them
// here as they place actors. z passes through.
platform::Vector3 EvilHelper::GetViewPos(platform::Vector3 pos) {
  const platform::Vector3 c = WorldCenter();
  return {pos.x + c.x, pos.y + c.y, pos.z};
}

// The inverse of GetViewPos; a change to one needs the same change in the other.
platform::Vector3 EvilHelper::GetLogicPos(platform::Vector3 pos) {
  const platform::Vector3 c = WorldCenter();
  return {pos.x - c.x, pos.y - c.y, pos.z};
}

platform::Vector2 EvilHelper::GetUIGlobal(const EvilWorld& world, platform::Vector3 position) {
  const platform::Camera* camera = world.cameraEntity.mainCamera.Get();
  if (!camera) return {position.x, position.y};
  const platform::Vector3 screen = view::CameraExtensions::WorldToScreenPointRT(camera, position);
  // The subtraction flips y: on a screen 1080 high, a point at 200 becomes 880.
  return {screen.x, static_cast<float>(platform::Screen::Height()) - screen.y};
}

bool EvilHelper::ClampPositionToBounds(const CameraEntity& e, platform::Vector3 pos, platform::Vector2 ext,
                                       platform::Vector3& result) {
  const auto axis = [](float value, float min, float max, float extent, float center, bool& outside) {
    float lo = min - extent;
    float hi = max + extent;
    // A negative extent can push the limits past each other, and std::clamp is undefined when the
    // lower exceeds the upper. Bounds -10 to 10 with extent -12 give 2 and -2, which collapse to
    // the middle, 0.
    if (lo > hi) lo = hi = (min + max) / 2;
    lo += center;
    hi += center;
    // A value exactly on a limit counts as inside. Both axes share the flag, so leaving the bounds
    // on one is enough.
    if (value < lo || value > hi) outside = true;
    return std::clamp(value, lo, hi);
  };
  bool outside = false;
  const platform::Vector3 c = WorldCenter();
  result.x = axis(pos.x, e.boundMin.x, e.boundMax.x, ext.x, c.x, outside);
  result.y = axis(pos.y, e.boundMin.y, e.boundMax.y, ext.y, c.y, outside);
  result.z = pos.z;
  return outside;
}

bool EvilHelper::IsCatalogueRes(const std::string& res) {
  // The name after an optional "TYPE:" prefix, up to its scale or parameters.
  std::string_view name = res;
  if (const auto colon = name.find(':'); colon != std::string_view::npos) name = name.substr(colon + 1);
  // "SP:game_boss01*0.7" has lost "SP:" by now and loses "*0.7" here, leaving "game_boss01" for
  // the checks below.
  if (const auto end = name.find_first_of("*#"); end != std::string_view::npos) name = name.substr(0, end);
  if (name.empty() || name.find_first_of("/\\") != std::string_view::npos) return false;
  // The double slash is sought in the whole string, because one behind "*" or "#" is no longer
  // part of the name.
  return res.find("//") == std::string::npos && platform::AssetManager::IsSafeAddress(name);
}

platform::Vector2 EvilHelper::Param2(const std::vector<float>& values, platform::Vector2 fallback) {
  return values.size() >= 2 ? platform::Vector2(values[0], values[1]) : fallback;
}

EvilWorld::EvilWorld(std::int32_t id)
    : worldID(id), sceneObjs(500, [](Actor& a) { a.Reset(); }), agents(kMaxAgents, [](AgentEntity& a) { a.Reset(); }) {
  loadBattleTables = [] { data::TableHelper::LoadTables(config::ClientParameterTable::BattleTables).Forget(); };
  enterBattle = [](std::int32_t evilId) { EvilBattleHelper::EnterEvilMap(evilId).Forget(); };
}

EvilWorld::~EvilWorld() {
  // Markers are shared and their click callback captures this world, so another holder could keep
  // one past the world's end. Each is therefore reset here explicitly.
  for (auto& [campId, marker] : BedOccupiedActors) {
    if (marker) marker->Reset();
  }
}

bool EvilWorld::LoadGrid(std::span<const std::uint8_t> bytes) {
  try {
    grid = gridlib::GridHelper::Deserialize<gridlib::Grid>(bytes);
  } catch (const std::exception& e) {
    core::Log::Error(std::string("[Evil] the grid file does not load: ") + e.what());
    // When Deserialize throws, the assignment never happens and a grid from an earlier load would
    // still be in place.
    grid.reset();
    return false;
  }
  if (!grid) return false;
  // The move empties the member into the parameter, and UseGrid then moves the grid back once the
  // old search is gone.
  UseGrid(std::move(grid));
  return true;
}

void EvilWorld::UseGrid(std::unique_ptr<gridlib::Grid> loaded) {
  // The search was built on the current grid, so it goes before that grid is replaced.
  SearchGrid.reset();
  grid = std::move(loaded);
  // A null grid leaves the world without grid and search, but the previous configuration stays.
  if (!grid) return;
  grid->SetPosition(EvilHelper::GetViewPos(platform::Vector3::Zero()));
  config = EvilGridHelper::PackEvilConfig(*grid);
  SearchGrid = std::make_unique<gridlib::SearchGrid>(1, *grid);
}

void EvilWorld::Init(const std::vector<std::string>& skins) {
  Stage = EvilGameStage::PreWork;
  // This may return early when there is no spawn entry; the rooms and markers are still made by
  // the next call.
  InitPlayer(skins);
  InitSceneObjs();
}

std::optional<std::vector<platform::Vector3>> EvilWorld::SearchPath(platform::Vector3 from, platform::Vector3 to) {
  // Without a grid there is no path, which InitPlayer treats like an empty one: the agent stands.
  if (!grid || !SearchGrid) return std::nullopt;
  return SearchGrid->SearchPathSync(grid->GetPoint(from), grid->GetPoint(to), nullptr, nullptr);
}

void EvilWorld::InitPlayer(const std::vector<std::string>& skins) {
  if (!config.birth) {
    core::Log::Error("[Evil] the grid file has no spawn entry: the match has no agents and no boss");
    return;
  }
  const std::vector<platform::Vector3>& starts = config.birth->agentPos;
  std::size_t count = starts.size();
  if (count > static_cast<std::size_t>(kMaxAgents)) {
    core::Log::Error("[Evil] " + std::to_string(count) + " spawn points; the match takes the first " +
                     std::to_string(kMaxAgents));
    count = kMaxAgents;
  }
  // The index links three lists: agent i takes start i, skin i and, for computer agents, room i of
  // the configuration. Agent 1 thus heads for the second room, and with two rooms agent 2 has
  // none.
  for (std::size_t i = 0; i < count; ++i) {
    AgentEntity& agent = agents.AddRef();
    agent.isAI = i != 0;
    Actor& actor = agent.actor;
    actor.Res = config::ClientParameterTable::EvilHeroRes;
    if (i < skins.size()) {
      actor.Skin = skins[i];
    } else {
      core::Log::Error("[Evil] no skin for agent " + std::to_string(i) + ": it shows the model's own");
      actor.Skin.clear();
    }
    actor.SetDirty(ActorDirtyFlag::Res);
    actor.Position = EvilHelper::GetViewPos(starts[i]);
    if (i == 0) {
      actor.Move = std::make_shared<EvilMove>();
      continue;
    }
    // Set before the checks below, so an agent left standing still has an AutoMove, just without a
    // path.
    actor.AutoMove = std::make_shared<EvilAutoMove>();
    if (i >= config.campDatas.size()) {
      core::Log::Error("[Evil] agent " + std::to_string(i) + " has no room of its own (" +
                       std::to_string(config.campDatas.size()) + " rooms): it stands");
      continue;
    }
    const EvilCampData& camp = config.campDatas[i];
    actor.AutoMove->TarCampID = camp.campID;
    auto path = SearchPath(actor.Position, EvilHelper::GetViewPos(camp.bedPos));
    if (!path || path->empty()) {
      core::Log::Error("[Evil] agent " + std::to_string(i) + " finds no path to the bed of room " + std::to_string(camp.campID) +
                       ": it stands");
      continue;
    }
    actor.AutoMove->Path = std::move(path);
    actor.AutoMove->RoadIndex = 0;
    // front() is valid because an empty path was turned away above.
    actor.AutoMove->TarLocation = actor.AutoMove->Path->front();
  }

  // Reset has to act on the old boss before the assignment overwrites it.
  boss.Reset();
  boss = BossEntity{};
  boss.actor.Res = config::ClientParameterTable::EvilBossRes;
  boss.actor.Skin = "default";
  boss.actor.SetDirty(ActorDirtyFlag::Res);
  boss.actor.Position = EvilHelper::GetViewPos(config.birth->bossPos);
  boss.actor.AutoMove = std::make_shared<EvilAutoMove>();
}

void EvilWorld::InitSceneObjs() {
  using detail_EvilWorld::CheckedRes;
  if (grid) {
    for (const auto& obj :
         detail_EvilWorld::ExtraList<gridlib::SceneObject>(*grid, gridlib::ExtraDataType::SceneObj, "scene object")) {
      if (!obj) continue;
      Actor& actor = sceneObjs.AddRef();
      // A refused resource becomes empty, yet the actor stays in the list at its position without
      // a model.
      actor.SetRes(CheckedRes(obj->res, "scene object"), "default");
      actor.Position = EvilHelper::GetViewPos(obj->position);
    }
  }
  for (const EvilCampData& c : config.campDatas) {
    Actor& room = sceneObjs.AddRef();
    room.SetRes(CheckedRes(c.roomRes, "room"), "default");
    room.Position = EvilHelper::GetViewPos(c.roomPos);

    auto marker = std::make_shared<BedOccupiedEntity>(this, c.campID);
    marker->actor.SetRes(config::ClientParameterTable::BedRoomRes, "default");
    marker->actor.Position = EvilHelper::GetViewPos(c.bedPos);
    marker->OnClick = [this](std::int32_t campId) { GoBed(campId); };

    // The check keeps an id from being listed twice if this runs again. Appending in room order
    // sets the order of the free beds.
    if (!IsBedFree(c.campID)) EmptyBed.push_back(c.campID);
    // Kept apart from the marker, because TakeBed erases the marker while the position remains
    // available.
    CampID2BedPosition[c.campID] = marker->actor.Position;
    CampID2DoorPosition[c.campID] = EvilHelper::GetViewPos(c.doorPos);
    if (auto old = BedOccupiedActors.find(c.campID); old != BedOccupiedActors.end() && old->second) old->second->Reset();
    BedOccupiedActors[c.campID] = std::move(marker);
  }
}

void EvilWorld::SetCamera(platform::Camera* camera, float size, platform::Vector3 pos, bool initPos) {
  cameraEntity.mainCamera = camera;
  if (initPos) {
    const platform::Vector3 v = EvilHelper::GetViewPos({pos.x, pos.y, pos.z + config::ClientParameterTable::EvilCameraZ});
    // The position is stored even when the camera is null, and before SyncPosition so that the
    // sync works from the new value.
    cameraEntity.position = {v.x, v.y};
  }
  if (camera) {
    cameraEntity.SyncPosition(false);
    camera->orthographicSize = size;
  }
}

platform::Vector3 EvilWorld::MoveAdjustWall(platform::Vector3 start, platform::Vector3 end, float speed, float delatTime) {
  // Without a grid there are no walls to slide along, so the end point is returned unchanged.
  return grid ? grid->MoveAdjustWall(start, end, speed, delatTime) : end;
}

bool EvilWorld::IsBedFree(std::int32_t campId) const {
  return std::find(EmptyBed.begin(), EmptyBed.end(), campId) != EmptyBed.end();
}

void EvilWorld::TakeBed(std::int32_t campId) {
  // An id that is not free is simply not found, so a repeated call changes nothing.
  EmptyBed.erase(std::remove(EmptyBed.begin(), EmptyBed.end(), campId), EmptyBed.end());
  if (auto it = BedOccupiedActors.find(campId); it != BedOccupiedActors.end()) {
    if (it->second) it->second->Reset();
    BedOccupiedActors.erase(it);
  }
}

void EvilWorld::GoBed(std::int32_t campId) {
  if (!IsBedFree(campId) || !HasPlayer()) return;
  Actor& me = player().actor;
  // CampID 0 means no bed yet; once a bed is chosen, later taps have no effect.
  if (me.CampID != 0) return;
  // InitSceneObjs fills this map alongside EmptyBed, so the lookup finds an entry for a bed it
  // listed as free.
  platform::Vector3 markerPos = CampID2BedPosition[campId];
  if (auto it = BedOccupiedActors.find(campId); it != BedOccupiedActors.end() && it->second) {
    markerPos = it->second->actor.Obj ? it->second->actor.Obj->Position() : it->second->actor.Position;
  }
  // Exactly 5.0 units is still accepted; 5.01 is not.
  if ((markerPos - me.Position).Magnitude() > 5.0f) return;
  // Only the choice is recorded here; the bed stays in EmptyBed until TakeBed is called for it.
  me.CampID = campId;
  Report(EvilState::FindRoomEnd);
}

void EvilWorld::BindJoystick(Joystick& stick) {
  // The callbacks capture this world, so the stick must not fire them after the world is
  // destroyed. Each checks for a player, since a match may have no agents.
  stick.onBegin = [this] {
    if (HasPlayer()) player().actor.CameraFollow = true;
  };
  stick.onMove = [this](float degrees) {
    if (!HasPlayer() || !player().actor.Move) return;
    const float a = degrees * 3.14159265358979f / 180.0f;
    // The minus sign turns the UI's downward y into the world's: 90 degrees gives about (0, -1),
    // straight down.
    player().actor.Move->Direction = platform::Vector3(std::cos(a), -std::sin(a), 0.0f).Normalized();
  };
  stick.onEnd = [this] {
    if (HasPlayer() && player().actor.Move) player().actor.Move->Direction = platform::Vector3::Zero();
  };
}

void EvilWorld::Report(EvilState state) {
  if (state == EvilState::FindRoomEnd) {
    // GoBed may send this before the search ends, and later calls are then dropped. Init does not
    // clear the flag, so it holds for the life of the world object.
    if (findRoomEndReported_) return;
    findRoomEndReported_ = true;
  }
  MiniGameHelper::TrackEvilEvent(EvilMainHelper::CurLevel, state, 0);
}

}  // namespace minigame
