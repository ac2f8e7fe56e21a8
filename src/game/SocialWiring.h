// The start-up wiring of the social state: the home screens' system chat line goes
// into the chat node of the default agent, the chat entry reads its red dot and change
// mark from it, and each login profile loads the chat settings.
//
//   game::InstallSocial();     // once, from GameStartup::Install
#pragma once

namespace game {

void InstallSocial();

}  // namespace game
