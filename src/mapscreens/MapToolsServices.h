// What the world map's tool screens (warnings, marks) need of libraries built after them, filled
// at start-up by game::MapToolsWiring: the event feed's warning notices. An empty slot gives the
// neutral answer: nothing marked read. (The marks' clan and alliance permissions are asked of
// src/clan directly.)
//
//   mapscreens::MapToolsServices::Get().viewWarning = [] { social::InfoFlowHelper::ViewWarning(agent); };
#pragma once

#include <cstdint>
#include <functional>

namespace mapscreens {

struct MapToolsServices {
  // The pending scouting and attack notices of the event feed count as read.
  std::function<void()> viewWarning;

  static MapToolsServices& Get();
  static void Reset() { Get() = MapToolsServices{}; }
};

}  // namespace mapscreens
