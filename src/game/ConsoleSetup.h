// Puts the game's pages into the developer console: the GM command page on the
// Command tab and the test page on the Test tab, with the UI font, each time the
// console is shown.
//
//   game::ConsoleSetup::Init();    // once, from the game entry's one-time initialisation
#pragma once

#include <memory>

#include "game/ConsoleCommand.h"
#include "game/ConsoleTestPage.h"

namespace core {
class ConsoleManager;
}

namespace game {

class ConsoleSetup {
 public:
  static std::shared_ptr<ConsoleCommand> commandPage();
  static std::shared_ptr<ConsoleTest> testPage();
  static void Init();
  static void OnConsoleChangeVisble(core::ConsoleManager& console, bool visiable);
};

}  // namespace game
