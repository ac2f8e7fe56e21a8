// The camp screens and march orders' part of the start-up: the main city, queue, hospital, message
// board and soldier list screens opened by their row names with their cells, the beast cell of the
// team screens, the queue purchase, the hospital's event-feed mark, and the board's friends, heads
// and cached like counts.
//
//   game::CampMarchWiring::Install();   // from GameStartup::Install, after CampScreensWiring
#pragma once

namespace game {

struct CampMarchWiring {
  static void Install();
};

}  // namespace game
