// The championship in the start-up: its four state nodes in the game's module, and what the
// championship feature entries read of them (HomeServices.champ): the season's times and sign-up,
// the nodes' changes, the degree reward and today's fights, the line-up checks, the bet round's
// announcement, the invitation, the worship dot and the qualifier records; the qualifier screen
// "ChampBattleDialog".
//
//   game::ChampWiring::Install();   // from GameStartup::Install
#pragma once

namespace game {

struct ChampWiring {
  static void Install();
};

}  // namespace game
