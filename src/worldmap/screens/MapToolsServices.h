// What the world map's tool screens (warnings, marks) need of libraries built after them, filled
// at start-up by game::MapToolsWiring: the event feed's warning notices and the clan and alliance
// permissions. An empty slot gives the neutral answer: nothing marked read, no permission.
//
//   mapscreens::MapToolsServices::Get().viewWarning = [] { social::InfoFlowHelper::ViewWarning(agent); };
#pragma once

#include <cstdint>
#include <functional>

namespace mapscreens {

struct MapToolsServices {
  // The pending scouting and attack notices of the event feed count as read.
  std::function<void()> viewWarning;
  // The player's clan grants the permission (ClanHelper.MeHadPermission).
  std::function<bool(std::int32_t permission)> clanMeHadPermission;
  // The player's alliance grants the permission (UnionHelper.MeHadPermission).
  std::function<bool(std::int32_t permission)> unionMeHadPermission;

  static MapToolsServices& Get();
  static void Reset() { Get() = MapToolsServices{}; }
};

}  // namespace mapscreens
