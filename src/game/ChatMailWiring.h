// The start-up wiring of the chat, mail and red-packet screens: their dialogs and the component
// classes of their packages, the chat ticker of the main and base screens, the main screen's
// red-packet entry, and the research-help facts the chat lines read from the home base.
//
//   game::InstallChatMail();     // once, from GameStartup::Install
#pragma once

namespace game {

void InstallChatMail();

}  // namespace game
