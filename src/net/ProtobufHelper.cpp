/*
 * Encodes the source in full before the target is cleared, so `from` and `to` may be the same
 * object.
 */
#include "net/ProtobufHelper.h"

#include <vector>

#include "net/messages/Codec.h"

namespace net {

void ProtobufHelper::CopyInto(const pbproto::Message& from, pbproto::Message& to) {
  const std::vector<std::uint8_t> bytes = pbproto::Encode(from);
  pbproto::Clear(to);
  pbproto::DecodeOrThrow(bytes, to);
}

}  // namespace net
