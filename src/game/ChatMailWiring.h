// The start-up wiring of the chat and mail screens: the chat, chat-settings, mailbox and
// text-mail dialogs and the component classes of their packages, the chat ticker of the main and base screens, and
// the research-help facts the chat lines read from the home base.
//
//   game::InstallChatMail();     // once, from GameStartup::Install
#pragma once

namespace game {

void InstallChatMail();

}  // namespace game
