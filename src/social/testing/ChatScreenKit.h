// What the chat screen tests share: the chat packages of testdata/ui (Chat, CommonChat,
// IconHead) with their component classes, the chat dialogs' rows, small emoji and
// decoration tables, the chat texts, and a login against the local server's chat script
// (testdata/server/chat.json: Ann and Bob; the server relays every chat line).
//
//   social::chat_kit::ChatBed bed;                 // Ann logged in
//   auto dialog = bed.OpenChat();                  // stepped by the bed's frames
//   bed.Line("ChatChannelLobby", "hi", "2001", "Cid");
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "player/testing/PlayerTestBed.h"
#include "social/chat/ChatDialog.h"

namespace social::chat_kit {

// Emojis: U+1F600 "grin" (wide, 121), U+1F601 "ok" (120), U+263A "smile" (one size value),
// U+1F602 a decoration emoji Ann does not own, U+1F603 one she owns (decoration 128515).
inline constexpr std::uint32_t kGrin = 0x1F600, kOk = 0x1F601, kSmile = 0x263A, kLocked = 0x1F602, kOwned = 0x1F603;

class ChatBed {
 public:
  ChatBed();
  ~ChatBed();
  player::PlayerTestBed& Bed() { return bed_; }
  core::GameAgentBase& Agent();

  // Opens the chat screen by its row and steps its OnUpdate in every frame.
  std::shared_ptr<ChatDialog> OpenChat();
  // A ChatNotify pushed to Ann's session.
  void Line(const std::string& channel, const std::string& data, const std::string& uid, const std::string& name,
            const std::string& extra = {}, const std::string& kind = "ChatSpecNone", const std::string& target = {});
  // The same without waiting for it to land.
  void SendLine(const std::string& channel, const std::string& data, const std::string& uid, const std::string& name);
  // Steps frames of the stepped clock for that many milliseconds.
  void StepMs(int ms);

 private:
  player::PlayerTestBed bed_{{"testdata/server/chat.json"}};
};

// A tap on a control, as the player does it.
void Tap(platform::GObject* control);

}  // namespace social::chat_kit
