// Wire messages written as JSON field maps, for the local server's scripts and
// its record: a map of field names to values becomes the message's body in the
// client's codec, and a body read back becomes such a map. The class comes from
// the schema's registry by name; nothing here knows a message of its own.
//
//   auto body = devserver::MessageJson::Encode("SystemTipNotify", R"({"content":"hi"})"_json, {}, &error);
//   auto fields = devserver::MessageJson::Decode(*descriptor, frameBody, &error);
//
// Values: numbers for integer, float and double fields (integers range-checked),
// true/false for booleans, a value name or its number for enumerations, strings
// for string and bytes fields (taken byte for byte; a bytes field may instead hold
// {"message": "<class>", "fields": {...}}, the encoding of that body message), objects for embedded
// messages, arrays for repeated fields ({"packed": [...]} for a number, boolean or enumeration
// field's values in one packed run, as another encoder writes them). A key "#N" is a field of
// number N that the class's schema lacks, as a newer server sends it: an integer, a text,
// {"fixed32": n}, {"fixed64": n} or {"group": {"#M": ...}}, written after the known fields. A body
// with either form is sent as written (it must still decode), not as the codec writes it: its
// required fields are those the script gives. A string that starts with "$" is a placeholder
// that the caller's resolver replaces ("$$" stands for one "$").
// Decoding gives every required field, the optional fields that are set,
// embedded messages that are present, repeated fields that have entries, and
// enumeration values by name (by number when outside their list).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace pbproto {
struct MessageDescriptor;
class MessageRegistry;
}  // namespace pbproto

namespace devserver {

// Gives the value of a placeholder (the text after "$"), or nothing when unknown.
using PlaceholderResolver = std::function<std::optional<nlohmann::json>(std::string_view name)>;

class MessageJson {
 public:
  // The body of a message of the named class with the given fields, as the
  // client's codec writes it; nothing (with `error` set) for an unknown class or
  // field, a value of the wrong kind or out of range, or an unknown placeholder.
  static std::optional<std::vector<std::uint8_t>> Encode(std::string_view messageName, const nlohmann::json& fields,
                                                         const PlaceholderResolver& resolve, std::string* error);
  static std::optional<std::vector<std::uint8_t>> Encode(const pbproto::MessageDescriptor& descriptor,
                                                         const nlohmann::json& fields, const PlaceholderResolver& resolve,
                                                         std::string* error);

  // The fields of a body of the given class; nothing (with `error` set) when the
  // body does not decode as that class.
  static std::optional<nlohmann::json> Decode(const pbproto::MessageDescriptor& descriptor, std::span<const std::uint8_t> body,
                                              std::string* error);

  // Whether every field named in `expected` has that value in `fields` (a decoded
  // map of the same class); values are compared after both went through the
  // codec, so an enumeration may be given by name or number.
  static bool Matches(const pbproto::MessageDescriptor& descriptor, const nlohmann::json& fields, const nlohmann::json& expected);
};

}  // namespace devserver
