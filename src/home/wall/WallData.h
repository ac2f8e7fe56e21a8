// The player's wall as the server last pushed it: level, grade, the worn skin, the three
// skill slots and the skins held with their stars; and the grade-rise tip's flag.
//
//   const auto& wall = agent.Get<home::WallData>();
//   if (wall.SuccessTipShow) return;   // the grade-up tip is up: the upgrade screen waits
#pragma once

#include <cstdint>
#include <vector>

#include "core/AgentModule.h"
#include "core/GameDataNode.h"
#include "net/messages/wall.pb.h"

namespace home {

class WallData : public core::GameDataNode, public core::IPreloadNode {
 public:
  std::vector<pbproto::WallSkinInfo> WallSkinInfos;
  std::vector<pbproto::WallSkill> WallSkills;
  std::int32_t WallLevel = 0;
  std::int32_t WallGrade = 0;
  std::int32_t SetWallId = 0;
  bool SuccessTipShow = false;

  void OnWallBaseNotify(const pbproto::WallBaseNotify& msg);
  void OnWallSkinNotify(const pbproto::WallSkinNotify& msg);
  // The grade-up tip has closed.
  void OnSuccessTipClosed();
  void OnReset() override;

 private:
  std::int32_t _preWallGrade = 0;
};

// Adds the wall node to a module.
void RegisterWallNodes(core::AgentModule& module);

}  // namespace home
