/*
 * Draws one button labelled with the current debug flag; a click flips the flag in GmServices
 * through a reference.
 */
#include "game/ConsoleTestPage.h"

#include <string>

#include "game/GmServices.h"
#include "platform/imgui/GUI.h"

namespace game {

void ConsoleTest::OnGUI(core::ConsoleManager& console) {
  bool& debug = GmServices::Get().touchHitDebug;
  if (platform::GUI::Current().Button(std::string("调式点击:") + (debug ? "True" : "False"))) debug = !debug;
}

}  // namespace game
