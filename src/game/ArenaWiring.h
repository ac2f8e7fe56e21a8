// The arena in the start-up: its state node in the game's module, and what other libraries read
// of it: the arena entry's start, turn, state, change and red-dot facts (HomeServices.arena), the
// world tab's countdown times (WorldTabServices.arenaTimes), the turn the zone chat is keyed by
// (ChatViewHelper::arenaTurn) and the rewards the arena's result dialog takes once
// (GameOverServices.takeArenaRewards).
//
//   game::ArenaWiring::Install();   // from GameStartup::Install
#pragma once

namespace game {

struct ArenaWiring {
  static void Install();
};

}  // namespace game
