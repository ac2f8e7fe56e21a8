// The idle battle's state kept across scenes: the initial data and the running world of the
// home scene's IdleManager, why the last start gave up, the pause and visibility asked for,
// and the remembered battle type whose line-up and map the idle battle shows (stored per user
// under "CHAPTER_TYPE_" + uid, default 1, the chapter type).
//
//   auto& idle = agent.Get<home::IdleNode>();
//   if (idle.world) ...;          // the idle world, while the home scene runs it
//   idle.SetBattleType(2);        // a trial line-up shows the idle world
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/GameAgentNode.h"

namespace battle {
class BattleWorld;
struct BattleInitData;
}  // namespace battle

namespace home {

enum class IdleVisibleTag : std::int32_t { None = 0, MainDialog = 1, GroupDialog = 2 };

class IdleNode : public core::GameAgentNode, public core::IPreloadNode {
 public:
  // Why the last start gave up.
  enum Error : std::int32_t {
    None = 0,
    NoInitData = 1,
    NoMapRow = 2,
    DestroyedWhileMapLoaded = 3,
    DestroyedWhileTablesLoaded = 4,
  };

  std::shared_ptr<battle::BattleInitData> initData;
  // Owned by the home scene's IdleManager; none outside the home scene.
  battle::BattleWorld* world = nullptr;
  std::int32_t errorCode = None;
  bool isPause = false;
  bool disrenderIfPause = true;

  // Without `force` the cached type; with it the stored one, read afresh and cached.
  std::int32_t GetBattleType(bool force);
  // Caches and stores the type (kept permanently).
  void SetBattleType(std::int32_t battleType);
  // Sets or clears one screen's tag; the named camera "idle" is on while any tag is set.
  void SetGameVisible(IdleVisibleTag tag, bool visible);
  std::int32_t VisibleTags() const { return _visibleTag; }
  // When the manager goes: no data or world, no error, not paused, hidden; the type stays.
  void ResetNode();

  static std::string BattleTypeKey();

 private:
  std::int32_t _visibleTag = 0;
  std::int32_t _battleType = 1;
};

}  // namespace home
