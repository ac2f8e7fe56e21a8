/*
 * Turns a packet type and body size into one Info line through a shared writer. Neither public
 * function tests the switches, so a call logs whatever they hold.
 */
#include "net/NetPacketDefine.h"

#include <string>
#include <string_view>

#include "core/Log.h"
#include "net/messages/MessageRegistry.h"

namespace net {

namespace detail_NetPacketDefine {

void Write(std::string_view way, std::uint16_t pktType, std::size_t bodyBytes) {
  // An id the schema does not know yields null here; the line is still written, with the number.
  const pbproto::MessageDescriptor* d = pbproto::MessageRegistry::Schema().FindFrameMessage(pktType);
  core::Log::Info("[Net] " + std::string(way) + " " + (d ? std::string(d->name) : std::string("unknown")) +
                  " id=" + std::to_string(pktType) + " " + std::to_string(bodyBytes) + " bytes");
}

}  // namespace detail_NetPacketDefine

void NetPacketDefine::LogSent(std::uint16_t pktType, std::size_t bodyBytes) {
  detail_NetPacketDefine::Write("send", pktType, bodyBytes);
}

void NetPacketDefine::LogReceived(std::uint16_t pktType, std::size_t bodyBytes) {
  detail_NetPacketDefine::Write("recv", pktType, bodyBytes);
}

}  // namespace net
