// The world map in play: the HUD's team options open the line-up screen and
// the instant recall through the world map's commands, and the camp rules
// tell the world map how many beast soldiers are trained; the home screens'
// rally and policy-reward dots read the rally and policy nodes.
//
//   game::WorldMapPlayWiring::Install();   // from WorldMapWiring::Install
#pragma once

namespace game {

struct WorldMapPlayWiring {
  static void Install();
};

}  // namespace game
