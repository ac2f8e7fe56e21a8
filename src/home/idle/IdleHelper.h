// What other screens do with the idle battle behind the main screen: its map ids, its initial
// data, switching it to a line-up's battle type and map, the heroes per seat, the wall skin,
// pause and visibility, the collector and the background. Every operation that needs the node
// or the world does nothing (and answers 0 or none) without them.
//
//   home::IdleHelper::Refresh();                                  // the main screen is shown
//   home::IdleHelper::SetGamePause(agent, true, true);            // a dialog covers it
//   home::IdleHelper::Refresh(2, mapId, 0);                       // a trial line-up shows it
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "home/idle/IdleNode.h"
#include "platform/engine/Vector.h"
#include "platform/tasks/Task.h"

namespace data {
class BundleFilesManager;
}

namespace core {
class GameAgentBase;
}

namespace battle {
class IGraphBundleSource;
class IModelObject;
struct BattleCamera;
}  // namespace battle

namespace pbproto {
class HeroInfo;
}

namespace platform {
class AssetHandle;
}

namespace home {

// A source of graph bundles and the bundle manager they load into.
struct IdleGraphSource {
  data::BundleFilesManager* files = nullptr;
  battle::IGraphBundleSource* assets = nullptr;
};

class IdleHelper {
 public:
  static constexpr std::int32_t ChapterIDToMapID = 100;
  static constexpr std::int32_t BattleSection = 1;
  static constexpr std::int32_t BattleHardSection = 7;

  static std::int32_t GetMapID();
  static std::int32_t GetHardMapID();
  // The hard map id when the stored battle type (read afresh) is the hard chapter, else the normal one.
  static std::int32_t GetIdleMapID();
  static std::int32_t GetWallSkinID();
  static std::int32_t GetLastMapID();
  static std::shared_ptr<battle::BattleCamera> GetCamera(core::GameAgentBase* agent);
  // Completes once the home scene is current and the idle world exists or its start gave up.
  static platform::Task<> WaitWorld();
  // Loads the idle map's background texture; none on a missing map row or a failed load.
  static platform::Task<std::shared_ptr<platform::AssetHandle>> AttachMapRes();
  static void ResetMapData(core::GameAgentBase* agent, std::int32_t mapID, std::int32_t useWalSkinStyle);
  static void ResetMapRes(core::GameAgentBase* agent, const std::string& bgRes);
  static std::shared_ptr<battle::BattleInitData> CreateIdleData(core::GameAgentBase* agent);
  // For the remembered chapter type.
  static void Refresh();
  static void Refresh(std::int32_t battleType, std::int32_t mapID, std::int32_t wallSkin);
  static void RefreshAllHero();
  static void RefreshWallSkin(core::GameAgentBase* agent);
  static std::int32_t GetHeroID(core::GameAgentBase* agent, std::int32_t seat);
  static std::int32_t GetHeroSkin(core::GameAgentBase* agent, std::int32_t seat);
  static std::shared_ptr<battle::IModelObject> GetHeroModel(core::GameAgentBase* agent, std::int32_t seat);
  static platform::Vector2 GetHeroPos(core::GameAgentBase* agent, std::int32_t seat);
  // Seat 0: the hero's own seat.
  static void CreateHero(core::GameAgentBase* agent, const pbproto::HeroInfo* hero, std::int32_t seat);
  static void RemoveHero(core::GameAgentBase* agent, std::int32_t seat);
  static void RemoveAllHero();
  static void SetGameVisible(core::GameAgentBase* agent, IdleVisibleTag visibleTag, bool visible);
  static void SetGamePause(core::GameAgentBase* agent, bool pause, bool disrenderIfPause);
  static void SetCameraIndex(core::GameAgentBase* agent, std::int32_t index);
  static void RemoveEnemyAndBullets(core::GameAgentBase* agent);
  static void SetCollectorVisible(core::GameAgentBase* agent, bool visible);
  // Loads the hero's behaviour-graph bundle ("Hero{0:#00}"), then initialises the hero's skills in a
  // later frame. A package without the bundle logs it and the skills start without its graphs.
  static platform::Task<> DelayInitSkill(battle::BattleWorld* world, std::int32_t heroID);
  // Where the idle heroes' graph bundles come from: unset, the running asset package into the data
  // bundle manager (nothing is loaded while the manager reads loose files).
  static inline IdleGraphSource graphSource;

  // The idle node of `agent` (none given: the default agent), or none without an agent.
  static IdleNode* Node(core::GameAgentBase* agent);
};

}  // namespace home
