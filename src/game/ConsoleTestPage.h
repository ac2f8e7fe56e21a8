// The developer console's test page: one button that switches the UI toolkit's
// touch-hit debugging.
//
//   console.RegisterPage(static_cast<int>(core::ConsoleManager::Page::Test), std::make_shared<game::ConsoleTest>());
#pragma once

#include "core/IConsolePage.h"

namespace game {

class ConsoleTest : public core::IConsolePage {
 public:
  void OnGUI(core::ConsoleManager& console) override;
};

}  // namespace game
