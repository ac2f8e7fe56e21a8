// The packet-log switches of a developer build: while one is on, every packet sent (or received)
// on any connection is logged by its message class, id and body size. The lines never hold the
// body, so a token or a password a message carries never reaches the log.
//
//   net::NetPacketDefine::EnableEditorSendLog = true;   // "[Net] send GmCommandRequest id=... 12 bytes"
#pragma once

#include <cstddef>
#include <cstdint>

namespace net {

struct NetPacketDefine {
  static inline bool EnableEditorSendLog = false;
  static inline bool EnableEditorRecvLog = false;

  // The lines of the two switches: "[Net] send " or "[Net] recv " with the message class (or
  // "unknown"), its id and the size of its body.
  static void LogSent(std::uint16_t pktType, std::size_t bodyBytes);
  static void LogReceived(std::uint16_t pktType, std::size_t bodyBytes);
};

}  // namespace net
