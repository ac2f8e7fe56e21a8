// Feeds arbitrary bytes to the frame decoder and to the body decoder of every
// message class. Neither may crash or read outside its input; a body that
// decodes must write back canonically and read back equal.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>

#include "net/PacketHelper.h"
#include "net/messages/Codec.h"
#include "net/messages/MessageRegistry.h"

namespace {

void FuzzBody(const pbproto::MessageDescriptor& d, std::span<const std::uint8_t> body) {
  const auto msg = d.create();
  if (!pbproto::Decode(body, *msg)) return;
  const auto bytes = pbproto::Encode(*msg);
  const auto again = d.create();
  if (!pbproto::Decode(bytes, *again)) __builtin_trap();
  if (!pbproto::Equals(*msg, *again)) __builtin_trap();
  if (pbproto::Encode(*again) != bytes) __builtin_trap();
  if (pbproto::EncodedSize(*again) != bytes.size()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto& schema = pbproto::MessageRegistry::Schema();

  // The whole input as a frame, its body as every class that has the frame's id.
  auto frame = std::make_shared<const net::ByteBuffer>(data, data + size);
  try {
    const net::Packet packet = net::PacketHelper::Decode(frame);
    if (packet.IsValid()) {
      const std::span<const std::uint8_t> body = packet.Body();
      for (const pbproto::MessageDescriptor* d : schema.FindById(packet.pktType)) FuzzBody(*d, body);
    }
  } catch (const std::out_of_range&) {
    // A short frame, or a declared body longer than the frame: the broken-stream path.
  } catch (const std::length_error&) {
  }

  // The input after its first byte as the body of the class that byte picks.
  if (size > 0) {
    const auto classes = schema.Messages();
    FuzzBody(*classes[data[0] % classes.size()], {data + 1, size - 1});
  }
  return 0;
}
