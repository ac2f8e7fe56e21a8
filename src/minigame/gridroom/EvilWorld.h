// One match of the grid room mode: the grid read from the grid file, its configuration (spawn
// points and rooms), the stage clock, the actors (decorations, rooms, bed markers, agents, the
// boss), the free beds and the camera. The in-game screen owns the world; the scene's manager
// drives it through its systems (EvilSystems.h).
//
//   minigame::EvilWorld world(0);
//   if (world.LoadGrid(bytes)) world.Init({"y", "b", "p", "y", "b", "p"});
//   world.EvilID = levelId;
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/RefStructList.h"
#include "minigame/framework/MiniGameHelper.h"
#include "minigame/gridroom/EvilEntities.h"
#include "platform/engine/Vector.h"

namespace gridlib {
class Grid;
class SearchGrid;
}  // namespace gridlib

namespace minigame {

enum class EvilGameStage : std::int32_t { None = 0, PreWork = 1, FindRoom = 2, BattlePrepare = 3, Battle = 4, Result = 5 };

// The stage table, in whole seconds after startTime (the server clock when the grid loaded).
struct EvilStageTime {
  EvilStageTime();
  std::int64_t startTime = 0;
  std::array<std::int32_t, 2> prepare{0, 3};
  std::array<std::int32_t, 2> findroom{3, 15};
  std::array<std::int32_t, 2> battlePrepare{15, 18};
  std::int64_t PrepareTimeDuring() const { return startTime + prepare[1]; }
  std::int64_t FindRoomTimeDuring() const { return startTime + findroom[1]; }
  std::int64_t BattlePrepareDuring() const { return startTime + battlePrepare[1]; }
};

struct EvilBirth {
  platform::Vector3 bossPos;
  // Entry 0 the player's start, then the computer agents'.
  std::vector<platform::Vector3> agentPos;
};

struct EvilCampData {
  std::int32_t campID = 0;
  platform::Vector3 roomPos;
  platform::Vector3 bedPos;
  std::string roomRes;
  platform::Vector3 doorPos;
  std::string doorRes;
};

struct EvilConfig {
  EvilStageTime stageTime;
  std::optional<EvilBirth> birth;
  // One per camp id, in the order the ids first appear in the grid file.
  std::vector<EvilCampData> campDatas;
  // Created and appended when missing.
  EvilCampData& GetCampData(std::int32_t campID);
};

struct EvilGridHelper {
  // Spawn points from the first EvilBirth entry, rooms from the EvilRoom entries ("Room {id}"
  // logged for each); starts the stage clock.
  static EvilConfig PackEvilConfig(gridlib::Grid& grid);
};

class EvilWorld;

struct EvilHelper {
  static platform::Vector3 WorldCenter() { return platform::Vector3::Zero(); }
  static platform::Vector3 GetViewPos(platform::Vector3 pos);
  static platform::Vector3 GetLogicPos(platform::Vector3 pos);
  // The screen point of a world position under the world's camera, y counted from the top of
  // the screen; the position's x and y without a camera.
  static platform::Vector2 GetUIGlobal(const EvilWorld& world, platform::Vector3 position);
  // `result` = pos clamped to the camera's bounds widened by `ext`; true when pos lay outside.
  static bool ClampPositionToBounds(const CameraEntity& e, platform::Vector3 pos, platform::Vector2 ext,
                                    platform::Vector3& result);
  // A model resource string that names a catalogue asset: no "..", no path separators, no URL.
  static bool IsCatalogueRes(const std::string& res);
  // The client parameter's first two values, or the fallback when it has fewer.
  static platform::Vector2 Param2(const std::vector<float>& values, platform::Vector2 fallback);
};

class Joystick;

class EvilWorld {
 public:
  static constexpr int kMaxAgents = 6;
  static constexpr float kArrivedSqr = 9.9999994e-11f;

  explicit EvilWorld(std::int32_t id);
  ~EvilWorld();
  EvilWorld(const EvilWorld&) = delete;
  EvilWorld& operator=(const EvilWorld&) = delete;

  // Reads the grid, places it, builds the configuration (the stage clock starts) and the path
  // search. A file that does not load is logged and leaves the world without a grid (false).
  bool LoadGrid(std::span<const std::uint8_t> bytes);
  // The same for a grid already read.
  void UseGrid(std::unique_ptr<gridlib::Grid> loaded);
  // PreWork, then the agents and the boss, then the scene objects, rooms and bed markers.
  void Init(const std::vector<std::string>& skins);
  void InitPlayer(const std::vector<std::string>& skins);
  void InitSceneObjs();

  AgentEntity& player() { return agents.Ref(0); }
  bool HasPlayer() const { return agents.Count() > 0; }

  void SetCamera(platform::Camera* camera, float size, platform::Vector3 pos, bool initPos);
  platform::Vector3 MoveAdjustWall(platform::Vector3 start, platform::Vector3 end, float speed, float delatTime);
  // The player's bed choice from a bed marker.
  void GoBed(std::int32_t campId);
  // The in-game screen's joystick steers the player: a touch asks the camera to glide to the
  // player, a move sets the direction (the UI's y points down, the world's up), the end stops.
  void BindJoystick(Joystick& stick);

  // The free beds, in the order of the rooms of the configuration.
  bool IsBedFree(std::int32_t campId) const;
  // Takes the bed out of the free ones and resets and removes its marker.
  void TakeBed(std::int32_t campId);
  // A path of cell centres between the cells under two positions, or none.
  std::optional<std::vector<platform::Vector3>> SearchPath(platform::Vector3 from, platform::Vector3 to);
  // The mode event with the current level and wave 0. FindRoomEnd is sent once a match.
  void Report(EvilState state);

  std::int32_t worldID = 0;
  EvilConfig config;
  CameraEntity cameraEntity;
  core::RefStructList<Actor> sceneObjs;
  std::map<std::int32_t, std::shared_ptr<BedOccupiedEntity>> BedOccupiedActors;
  core::RefStructList<AgentEntity> agents;
  BossEntity boss;
  std::unique_ptr<gridlib::SearchGrid> SearchGrid;
  float GameTime = 0;
  EvilGameStage Stage = EvilGameStage::None;
  std::vector<std::int32_t> EmptyBed;
  std::unordered_map<std::int32_t, platform::Vector3> CampID2BedPosition;
  std::unordered_map<std::int32_t, platform::Vector3> CampID2DoorPosition;
  std::unique_ptr<gridlib::Grid> grid;
  std::int32_t EvilID = 0;
  bool enteredWorld = false;

  // What the stage machine starts without awaiting: the battle tables' load and the battle's
  // entry (by default TableHelper::LoadTables of BattleTables and EvilBattleHelper::EnterEvilMap).
  std::function<void()> loadBattleTables;
  std::function<void(std::int32_t evilId)> enterBattle;

 private:
  bool findRoomEndReported_ = false;
};

}  // namespace minigame
