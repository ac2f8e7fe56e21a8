// The wire codec: one encoder and one decoder for every message class, driven
// by the class's field table (Descriptor.h); the classes of .proto files that
// set optimize_for = SPEED also have code of their own (ClassCodec.h), which the
// codec calls and which keeps every rule below. Protocol Buffers binary form,
// proto2 rules as the protocol uses them:
//   - fields are written in ascending tag order, unknown fields after them as read;
//   - required fields are always written (an unset string as empty); an absent
//     embedded message is not written, required or not;
//   - optional fields are written when set; repeated fields one entry per
//     element, never packed;
//   - the reader takes fields in any order, appends repeated entries, accepts
//     packed numeric entries as well, merges an embedded message that comes twice, keeps
//     enumeration values outside their list, and keeps unknown fields of every
//     wire type (groups included) as raw bytes.
// Decoding is bounds-checked and never reads outside the input. Bad input
// (truncated varint, varint longer than 10 bytes, length past the end, wrong
// wire type for a known field, invalid tag or wire type, unterminated group,
// nesting deeper than kMaxDepth) stops the decode with a DecodeResult that says
// what and where; the message then holds what was read before the fault and
// should be dropped.
//
//   std::vector<std::uint8_t> body;
//   pbproto::Encode(request, body);                 // appends to body
//   pbproto::HeartbeatNotify push;
//   if (auto r = pbproto::Decode(bytes, push); !r) Log(r.Describe());
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "net/messages/Message.h"

namespace pbproto {

// Deepest nesting of embedded messages and unknown groups that the decoder follows.
inline constexpr int kMaxDepth = 64;

enum class DecodeStatus : std::uint8_t {
  kOk,
  kTruncatedVarint,     // the input ends inside a varint
  kVarintTooLong,       // a varint of more than 10 bytes
  kTruncated,           // a length or fixed-width value runs past the end
  kInvalidTag,          // field number 0 or above 2^29 - 1
  kInvalidWireType,     // wire type 6 or 7
  kWrongWireType,       // a known field arrived with a wire type its type cannot have
  kUnterminatedGroup,   // a group without its end
  kUnexpectedEndGroup,  // an end-group marker without its start
  kTooDeep,             // nesting beyond kMaxDepth
};

const char* DecodeStatusName(DecodeStatus status);

struct DecodeResult {
  DecodeStatus status = DecodeStatus::kOk;
  std::size_t offset = 0;             // of the fault, from the start of the input
  std::uint32_t fieldNumber = 0;      // the field being read, 0 when none
  const char* messageName = nullptr;  // class being read at the fault

  explicit operator bool() const { return status == DecodeStatus::kOk; }
  // "truncated varint at offset 12 in field 3 of GameLoginRequest"
  std::string Describe() const;
};

// Thrown by DecodeOrThrow; what() is DecodeResult::Describe().
class DecodeError : public std::runtime_error {
 public:
  explicit DecodeError(const DecodeResult& result);
  const DecodeResult& result() const { return result_; }

 private:
  DecodeResult result_;
};

// Reads the body into msg, merging into what it holds (a new message reads
// exactly what the body says).
DecodeResult Decode(std::span<const std::uint8_t> body, Message& msg);
void DecodeOrThrow(std::span<const std::uint8_t> body, Message& msg);

// Reads the body into msg in place of what it holds: the wire fields end as
// after Clear(msg) then Decode(body, msg), but msg's embedded messages, repeated
// entries and strings are read into again rather than freed and made anew, so
// that reading bytes of the same shape a second time allocates nothing. Members
// a hand-written base keeps beside the fields stay with the object read into.
// Meant for one message a caller decodes again and again (a snapshot it refreshes).
DecodeResult DecodeReusing(std::span<const std::uint8_t> body, Message& msg);

// Appends the encoding of msg to out.
void Encode(const Message& msg, std::vector<std::uint8_t>& out);
std::vector<std::uint8_t> Encode(const Message& msg);
std::size_t EncodedSize(const Message& msg);

// Back to the state of a new object: start values, nothing set, no unknown fields.
void Clear(Message& msg);

// True when both are of one class and hold the same fields, presence, unknown
// bytes and values (floating-point values compared bit for bit): exactly when
// they encode to the same bytes.
bool Equals(const Message& a, const Message& b);
inline bool operator==(const Message& a, const Message& b) { return Equals(a, b); }

}  // namespace pbproto
