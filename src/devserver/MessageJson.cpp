/*
 * Turns JSON objects of named fields into protobuf bytes and back, led by the message descriptors.
 * For Encode, the Writer checks the JSON and writes wire bytes, which Canonical then decodes and
 * re-encodes through the message class; the codec's bytes are returned unless the Writer used a
 * form the codec would change. Decode runs Canonical first, so the Reader meets the codec's own
 * output. Matches sends each expected value through Encode and Decode, so that both sides are
 * compared in the form Decode shows.
 */
#include "devserver/MessageJson.h"

#include <bit>
#include <cmath>
#include <limits>
#include <memory>

#include <nlohmann/json.hpp>

#include "net/messages/Codec.h"
#include "net/messages/Descriptor.h"
#include "net/messages/Message.h"
#include "net/messages/MessageRegistry.h"

namespace devserver {

namespace detail_MessageJson {

using nlohmann::json;
using pbproto::FieldInfo;
using pbproto::FieldLabel;
using pbproto::FieldType;
using pbproto::MessageDescriptor;

// The outermost message is depth 0 and the test is "greater than", so depth 32 is accepted and 33
// refused. Writer and Reader share the limit, which also bounds the recursion into groups.
constexpr int kMaxDepth = 32;

// The low three bits of a tag; the field number stands above them. Field 2 with a length-delimited
// value has the tag (2 << 3) | 2 = 18.
enum WireType : std::uint32_t { kVarint = 0, kFixed64 = 1, kLengthDelimited = 2, kStartGroup = 3, kEndGroup = 4, kFixed32 = 5 };

// Integers, booleans and enumerations fall to the default. A new field type with another wire form
// needs its own case here, or its tag will announce a varint.
WireType WireTypeOf(FieldType t) {
  switch (t) {
    case FieldType::kFloat:
      return kFixed32;
    case FieldType::kDouble:
      return kFixed64;
    case FieldType::kString:
    case FieldType::kBytes:
    case FieldType::kMessage:
      return kLengthDelimited;
    default:
      return kVarint;
  }
}

// Seven bits a byte, lowest first, with the high bit set while more follow: 300 becomes AC 02.
// Zero still writes one byte, and a full 64-bit value takes ten.
void PutVarint(std::vector<std::uint8_t>& out, std::uint64_t v) {
  while (v >= 0x80) {
    out.push_back(static_cast<std::uint8_t>(v | 0x80));
    v >>= 7;
  }
  out.push_back(static_cast<std::uint8_t>(v));
}

// Lowest byte first: 1 in four bytes is 01 00 00 00. Bits above the width are lost, so the caller
// checks the range beforehand.
void PutFixed(std::vector<std::uint8_t>& out, std::uint64_t v, int width) {
  for (int i = 0; i < width; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Walks a descriptor and a JSON object together and appends wire bytes. The first Fail stores the
// reason and its false is passed up through each level, leaving `out` partly written, so the
// caller must discard it. The resolver and the error string are held by reference and must outlive
// the Writer. Use one Writer for a body, since asWritten_ is not reset.
class Writer {
 public:
  Writer(const PlaceholderResolver& resolve, std::string& error) : resolve_(resolve), error_(error) {}

  // Whether a packed run or a field of a newer schema was written: such a body is sent as
  // written, since the codec would write it its own way.
  bool AsWritten() const { return asWritten_; }

  bool Message(const MessageDescriptor& d, const json& fields, std::vector<std::uint8_t>& out, int depth,
               const std::string& path) {
    if (depth > kMaxDepth) return Fail(path, "nesting too deep");
    if (!fields.is_object()) return Fail(path, "expected an object of fields for " + std::string(d.name));
    // The names are checked in a loop of their own because the writing loop goes by the descriptor
    // and would pass over a misspelled key in silence.
    for (const auto& [key, value] : fields.items()) {
      if (!key.empty() && key[0] == '#') continue;  // a field of a newer schema (below)
      if (FindByName(d, key) == nullptr) return Fail(path, std::string(d.name) + " has no field \"" + key + "\"");
    }
    // Written in tag order, as the codec writes.
    for (const FieldInfo& f : d.Fields()) {
      const auto it = fields.find(f.name);
      if (it == fields.end()) continue;
      const std::string fieldPath = path.empty() ? f.name : path + "." + f.name;
      if (f.label == FieldLabel::kRepeated) {
        // A placeholder may stand for the whole list. Resolve leaves `resolved` null when there is
        // nothing to replace, and the original value is then used without a copy.
        const json* items = &*it;
        json resolved;
        if (!Resolve(*items, resolved, fieldPath)) return false;
        if (!resolved.is_null()) items = &resolved;
        if (items->is_object() && items->size() == 1 && items->contains("packed")) {
          if (!Packed(f, items->at("packed"), out, depth, fieldPath)) return false;
          continue;
        }
        if (!items->is_array()) return Fail(fieldPath, "expected an array");
        // Each element is written with its own tag, so an empty array writes nothing. The index
        // goes into the path, as in "items[2]", so that an error points at the element.
        for (std::size_t i = 0; i < items->size(); ++i) {
          if (!Value(f, (*items)[i], out, depth, fieldPath + "[" + std::to_string(i) + "]")) return false;
        }
      } else if (!Value(f, *it, out, depth, fieldPath)) {
        return false;
      }
    }
    return NewerFields(d, fields, out, depth, path);
  }

 private:
  static const FieldInfo* FindByName(const MessageDescriptor& d, std::string_view name) {
    for (const FieldInfo& f : d.Fields()) {
      if (name == f.name) return &f;
    }
    return nullptr;
  }

  // {"packed": [...]}: the values of a repeated number, boolean or enumeration field as one
  // length-delimited run, as an encoder that packs them writes it.
  bool Packed(const FieldInfo& f, const json& values, std::vector<std::uint8_t>& out, int depth, const std::string& path) {
    if (WireTypeOf(f.type) == kLengthDelimited) return Fail(path, "only number, boolean and enumeration fields pack");
    if (!values.is_array()) return Fail(path, "expected {\"packed\": [values]}");
    // Value writes a tag before each value, while a packed run has one tag for all. The tag's
    // length is measured so that it can be cut off each time; it is not fixed, as numbers from 16
    // up need a second byte.
    const std::uint32_t tag = (f.number << 3) | WireTypeOf(f.type);
    std::vector<std::uint8_t> tagBytes;
    PutVarint(tagBytes, tag);
    std::vector<std::uint8_t> run;
    for (std::size_t i = 0; i < values.size(); ++i) {
      std::vector<std::uint8_t> one;
      if (!Value(f, values[i], one, depth, path + "[" + std::to_string(i) + "]")) return false;
      run.insert(run.end(), one.begin() + static_cast<std::ptrdiff_t>(tagBytes.size()), one.end());
    }
    // For field 4 as int32 with [1, 300], Value gives 20 01 and 20 AC 02, the run is 01 AC 02, and
    // the field is written as 22 03 01 AC 02. An empty list still writes the tag and a length of
    // 0.
    PutVarint(out, (f.number << 3) | kLengthDelimited);
    PutVarint(out, run.size());
    out.insert(out.end(), run.begin(), run.end());
    asWritten_ = true;
    return true;
  }

  // "#N": a field of number N that the class's schema does not have, as a newer server sends
  // it, written after the known fields: an integer as a varint, a text as a length-delimited
  // value, {"fixed32": n} or {"fixed64": n} as fixed-width values, {"group": {"#M": ...}} as a
  // group holding such fields.
  bool NewerFields(const MessageDescriptor& d, const json& fields, std::vector<std::uint8_t>& out, int depth,
                   const std::string& path) {
    // A json object iterates in the text order of its keys, so "#10" is written before "#2".
    for (const auto& [key, raw] : fields.items()) {
      if (key.empty() || key[0] != '#') continue;
      const std::string fieldPath = path.empty() ? key : path + "." + key;
      std::uint32_t number = 0;
      if (!FieldNumber(key, number)) return Fail(fieldPath, "expected \"#\" and a field number from 1 to 536870911");
      // A number the schema has must be given by its name, which brings the type check of Value
      // with it.
      if (d.FindField(number)) return Fail(fieldPath, std::string(d.name) + " has field " + key.substr(1) + " in its schema");
      json value;
      if (!Resolve(raw, value, fieldPath)) return false;
      if (!NewerValue(number, value.is_null() ? raw : value, out, depth, fieldPath)) return false;
      asWritten_ = true;
    }
    return true;
  }

  // Accepts "#" and up to nine digits. The limit 536870911 is 2^29 - 1, the largest number that
  // still fits 32 bits once shifted left by three for the tag. "#0" is refused, and leading zeros
  // are allowed: "#007" is 7.
  static bool FieldNumber(const std::string& key, std::uint32_t& number) {
    if (key.size() < 2 || key.size() > 10) return false;
    std::uint64_t n = 0;
    for (std::size_t i = 1; i < key.size(); ++i) {
      if (key[i] < '0' || key[i] > '9') return false;
      n = n * 10 + static_cast<std::uint64_t>(key[i] - '0');
    }
    if (n < 1 || n > 536870911) return false;
    number = static_cast<std::uint32_t>(n);
    return true;
  }

  // With no schema to name a type, the JSON form picks the wire type. Booleans, fractions, arrays
  // and null have no form here and end in the last Fail.
  bool NewerValue(std::uint32_t number, const json& v, std::vector<std::uint8_t>& out, int depth, const std::string& path) {
    if (depth > kMaxDepth) return Fail(path, "nesting too deep");
    if (v.is_number_integer()) {
      std::int64_t x;
      if (!Integer(v, x, path)) return false;
      PutVarint(out, (number << 3) | kVarint);
      // A negative number is written as its 64-bit two's complement, so -1 takes ten bytes.
      PutVarint(out, static_cast<std::uint64_t>(x));
      return true;
    }
    if (v.is_string()) {
      const auto& text = v.get_ref<const std::string&>();
      PutVarint(out, (number << 3) | kLengthDelimited);
      PutVarint(out, text.size());
      out.insert(out.end(), text.begin(), text.end());
      return true;
    }
    // The single key names the form, so an object with a second key is refused and not half read.
    if (v.is_object() && v.size() == 1) {
      const struct {
        const char* key;
        WireType wire;
        int width;
      } fixedForms[] = {{"fixed32", kFixed32, 4}, {"fixed64", kFixed64, 8}};
      for (const auto& form : fixedForms) {
        const auto f = v.find(form.key);
        if (f == v.end()) continue;
        std::uint64_t x;
        if (!Integer(*f, x, path + "." + form.key)) return false;
        // Integer has checked against 64 bits, and PutFixed would cut a larger number down to its
        // low four bytes.
        if (form.width == 4 && x > std::numeric_limits<std::uint32_t>::max())
          return Fail(path + "." + form.key, "value out of range");
        PutVarint(out, (number << 3) | form.wire);
        PutFixed(out, x, form.width);
        return true;
      }
      if (const auto g = v.find("group"); g != v.end()) {
        if (!g->is_object()) return Fail(path + ".group", "expected an object of \"#N\" fields");
        // A group has no length; a start and an end tag of the same number enclose it. For number
        // 5 these are 2B and 2C, and an empty group is just the pair.
        PutVarint(out, (number << 3) | kStartGroup);
        for (const auto& [key, inner] : g->items()) {
          std::uint32_t innerNumber = 0;
          if (!FieldNumber(key, innerNumber))
            return Fail(path + ".group." + key, "expected \"#\" and a field number from 1 to 536870911");
          if (!NewerValue(innerNumber, inner, out, depth + 1, path + ".group." + key)) return false;
        }
        PutVarint(out, (number << 3) | kEndGroup);
        return true;
      }
    }
    return Fail(path, "expected an integer, a text, {\"fixed32\": n}, {\"fixed64\": n} or {\"group\": {...}}");
  }

  // Returns false so that a check can set the reason and leave in one statement. The path leads
  // the text, as in "items[2].id: value out of range".
  bool Fail(const std::string& path, const std::string& what) {
    error_ = path.empty() ? what : path + ": " + what;
    return false;
  }

  // A "$name" string becomes the resolver's value; "$$..." is the literal text "$...".
  bool Resolve(const json& value, json& out, const std::string& path) {
    // Null tells the caller that nothing was replaced and that it should go on with the value it
    // passed in.
    out = nullptr;
    if (!value.is_string()) return true;
    const auto& text = value.get_ref<const std::string&>();
    if (text.empty() || text[0] != '$') return true;
    if (text.size() > 1 && text[1] == '$') {
      out = text.substr(1);
      return true;
    }
    // With an empty resolver, as Matches passes, a placeholder is refused as unknown.
    std::optional<json> resolved = resolve_ ? resolve_(std::string_view(text).substr(1)) : std::nullopt;
    if (!resolved) return Fail(path, "unknown placeholder \"" + text + "\"");
    out = std::move(*resolved);
    return true;
  }

  // Reads a JSON integer into T, or fails if T cannot hold it: 2147483648 is refused for a 32-bit
  // signed field. A number stored as floating point is refused even when whole, such as 1.0.
  template <class T>
  bool Integer(const json& v, T& out, const std::string& path) {
    // The unsigned form is tested first because is_number_integer is true for it as well, and
    // reading a value above the signed maximum as int64 would turn it negative.
    if (v.is_number_unsigned()) {
      const auto u = v.get<std::uint64_t>();
      if (u > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return Fail(path, "value out of range");
      out = static_cast<T>(u);
      return true;
    }
    if (v.is_number_integer()) {
      const auto s = v.get<std::int64_t>();
      // A json value built from a signed C++ integer arrives here even when it is positive, so an
      // unsigned T needs both the sign and the upper limit checked.
      if constexpr (std::is_unsigned_v<T>) {
        if (s < 0) return Fail(path, "value out of range");
        if (static_cast<std::uint64_t>(s) > std::numeric_limits<T>::max()) return Fail(path, "value out of range");
      } else {
        if (s < std::numeric_limits<T>::min() || s > std::numeric_limits<T>::max()) {
          return Fail(path, "value out of range");
        }
      }
      out = static_cast<T>(s);
      return true;
    }
    return Fail(path, "expected an integer");
  }

  // Writes one value with its tag, for a single field as for one element of a list. JSON null does
  // not mean "absent": it reaches the type checks below and is refused.
  bool Value(const FieldInfo& f, const json& raw, std::vector<std::uint8_t>& out, int depth, const std::string& path) {
    json resolved;
    if (!Resolve(raw, resolved, path)) return false;
    const json& v = resolved.is_null() ? raw : resolved;
    const std::uint32_t tag = (f.number << 3) | WireTypeOf(f.type);
    switch (f.type) {
      case FieldType::kInt32: {
        std::int32_t x;
        if (!Integer(v, x, path)) return false;
        PutVarint(out, tag);
        // The sign is extended to 64 bits first, as protobuf does for int32, so -1 takes ten bytes
        // and not five.
        PutVarint(out, static_cast<std::uint64_t>(static_cast<std::int64_t>(x)));
        return true;
      }
      case FieldType::kInt64: {
        std::int64_t x;
        if (!Integer(v, x, path)) return false;
        PutVarint(out, tag);
        PutVarint(out, static_cast<std::uint64_t>(x));
        return true;
      }
      case FieldType::kUInt32: {
        std::uint32_t x;
        if (!Integer(v, x, path)) return false;
        PutVarint(out, tag);
        PutVarint(out, x);
        return true;
      }
      case FieldType::kUInt64: {
        std::uint64_t x;
        if (!Integer(v, x, path)) return false;
        PutVarint(out, tag);
        PutVarint(out, x);
        return true;
      }
      case FieldType::kBool:
        if (!v.is_boolean()) return Fail(path, "expected true or false");
        PutVarint(out, tag);
        PutVarint(out, v.get<bool>() ? 1 : 0);
        return true;
      case FieldType::kEnum: {
        std::int32_t x = 0;
        if (v.is_string()) {
          // A name must be known to the enumeration, while a number need only fit 32 bits, which
          // lets a body carry a value the schema does not list.
          if (f.enumType == nullptr || !f.enumType->NumberOf(v.get_ref<const std::string&>(), x)) {
            return Fail(path, "\"" + v.get<std::string>() + "\" is not a value of " +
                                  (f.enumType ? f.enumType->name : "the enumeration"));
          }
        } else if (!Integer(v, x, path)) {
          return false;
        }
        PutVarint(out, tag);
        PutVarint(out, static_cast<std::uint64_t>(static_cast<std::int64_t>(x)));
        return true;
      }
      case FieldType::kFloat:
      case FieldType::kDouble: {
        if (!v.is_number()) return Fail(path, "expected a number");
        const double d = v.get<double>();
        PutVarint(out, tag);
        if (f.type == FieldType::kFloat) {
          // The value is rounded to the nearest float before its bits are taken; 1 gives 1.0f,
          // written as 00 00 80 3F. Whole JSON numbers are accepted for both types.
          PutFixed(out, std::bit_cast<std::uint32_t>(static_cast<float>(d)), 4);
        } else {
          PutFixed(out, std::bit_cast<std::uint64_t>(d), 8);
        }
        return true;
      }
      case FieldType::kString:
      case FieldType::kBytes: {
        if (f.type == FieldType::kBytes && v.is_object()) {
          // The encoding of a body message given by its class and fields.
          const auto msg = v.find("message");
          if (msg == v.end() || !msg->is_string()) return Fail(path, "expected {\"message\": class, \"fields\": {...}}");
          // Other keys are refused because a misspelled "fields" would otherwise send an empty
          // body without a word.
          for (const auto& [key, value] : v.items()) {
            if (key != "message" && key != "fields") return Fail(path, "unexpected key \"" + key + "\" in a body message");
          }
          const auto* body = pbproto::MessageRegistry::Schema().FindByName(msg->get_ref<const std::string&>());
          if (!body) return Fail(path, "unknown message " + msg->get<std::string>());
          const auto fields = v.find("fields");
          std::vector<std::uint8_t> inner;
          // The body goes to a buffer of its own since its length must stand before it. Without
          // "fields" the message is written from an empty object. The same Writer is used, so a
          // packed run inside it also marks the outer body as written.
          if (!Message(*body, fields == v.end() ? json::object() : *fields, inner, depth + 1, path)) return false;
          PutVarint(out, tag);
          PutVarint(out, inner.size());
          out.insert(out.end(), inner.begin(), inner.end());
          return true;
        }
        if (!v.is_string()) return Fail(path, "expected a string");
        const auto& s = v.get_ref<const std::string&>();
        // The text's bytes are written as they stand, for kBytes too; no base64 or hex is decoded.
        PutVarint(out, tag);
        PutVarint(out, s.size());
        out.insert(out.end(), s.begin(), s.end());
        return true;
      }
      case FieldType::kMessage: {
        std::vector<std::uint8_t> inner;
        // An empty object writes the tag and a length of 0, so the field is present though its
        // message is empty.
        if (!Message(*f.messageType, v, inner, depth + 1, path)) return false;
        PutVarint(out, tag);
        PutVarint(out, inner.size());
        out.insert(out.end(), inner.begin(), inner.end());
        return true;
      }
    }
    return Fail(path, "field of an unknown type");
  }

  const PlaceholderResolver& resolve_;
  bool asWritten_ = false;
  std::string& error_;
};

// Reads bytes that the codec wrote itself (canonical: no packed runs, known wire
// types), still checking every bound.
class Reader {
 public:
  bool Message(const MessageDescriptor& d, const std::uint8_t* p, const std::uint8_t* end, json& out, int depth) {
    if (depth > kMaxDepth) return false;
    out = json::object();
    // Runs to the exact end of the range, which for a nested message is the end of its own bytes.
    // A single field that comes twice keeps its last value, and a field that does not come has no
    // key in `out`.
    while (p < end) {
      std::uint64_t tag;
      if (!Varint(p, end, tag)) return false;
      const auto number = static_cast<std::uint32_t>(tag >> 3);
      const auto wire = static_cast<std::uint32_t>(tag & 7);
      const FieldInfo* f = d.FindField(number);
      json value;
      // Read runs for an unknown field too, since it moves `p` on to the next tag.
      if (!Read(f, wire, p, end, value, depth)) return false;
      if (f == nullptr) continue;  // unknown fields are not shown
      if (f->label == FieldLabel::kRepeated) {
        json& list = out[f->name];
        if (list.is_null()) list = json::array();
        list.push_back(std::move(value));
      } else {
        out[f->name] = std::move(value);
      }
    }
    return true;
  }

 private:
  // Moves `p` past the bytes it takes: AC 02 gives 0x2C + (2 << 7) = 300. A varint cut off by the
  // end, or with no last byte within ten, fails.
  static bool Varint(const std::uint8_t*& p, const std::uint8_t* end, std::uint64_t& v) {
    v = 0;
    for (int i = 0; i < 10; ++i) {
      if (p == end) return false;
      const std::uint8_t b = *p++;
      v |= static_cast<std::uint64_t>(b & 0x7F) << (7 * i);
      if ((b & 0x80) == 0) return true;
    }
    return false;
  }

  static bool Fixed(const std::uint8_t*& p, const std::uint8_t* end, int width, std::uint64_t& v) {
    if (end - p < width) return false;
    v = 0;
    for (int i = 0; i < width; ++i) v |= static_cast<std::uint64_t>(p[i]) << (8 * i);
    p += width;
    return true;
  }

  // Starts just after a group's start tag and stops just after its end tag, going into inner
  // groups by recursion. With no length to jump by, each value must be read to find the end; a
  // group that is not closed fails when the bytes run out.
  static bool SkipGroup(const std::uint8_t*& p, const std::uint8_t* end, int depth) {
    if (depth > kMaxDepth) return false;
    for (;;) {
      std::uint64_t tag, v;
      if (!Varint(p, end, tag)) return false;
      switch (tag & 7) {
        case kVarint:
          if (!Varint(p, end, v)) return false;
          break;
        case kFixed32:
          if (!Fixed(p, end, 4, v)) return false;
          break;
        case kFixed64:
          if (!Fixed(p, end, 8, v)) return false;
          break;
        case kLengthDelimited:
          // The length is compared with the bytes left before the pointer moves, so a huge length
          // cannot carry it past `end`.
          if (!Varint(p, end, v) || v > static_cast<std::uint64_t>(end - p)) return false;
          p += v;
          break;
        case 3:
          if (!SkipGroup(p, end, depth + 1)) return false;
          break;
        case 4:
          return true;
        default:
          return false;
      }
    }
  }

  // The wire type decides how far `p` moves, and the field's type how the bits are shown. With a
  // null `f` the bytes are passed over and `value` stays null.
  bool Read(const FieldInfo* f, std::uint32_t wire, const std::uint8_t*& p, const std::uint8_t* end, json& value, int depth) {
    std::uint64_t v = 0;
    switch (wire) {
      case kVarint:
        if (!Varint(p, end, v)) return false;
        break;
      case kFixed32:
        if (!Fixed(p, end, 4, v)) return false;
        break;
      case kFixed64:
        if (!Fixed(p, end, 8, v)) return false;
        break;
      case kLengthDelimited: {
        if (!Varint(p, end, v) || v > static_cast<std::uint64_t>(end - p)) return false;
        const std::uint8_t* start = p;
        p += v;
        if (f == nullptr) return true;
        // `p` is already past the field, so it serves as the end of the nested message.
        if (f->type == FieldType::kMessage) return Message(*f->messageType, start, p, value, depth + 1);
        value = std::string(reinterpret_cast<const char*>(start), static_cast<std::size_t>(v));
        return true;
      }
      case 3:  // a group: only ever an unknown field, kept by the codec and not shown
        return f == nullptr && SkipGroup(p, end, depth);
      default:
        return false;
    }
    if (f == nullptr) return true;
    switch (f->type) {
      case FieldType::kInt32:
        // Keeps the low 32 bits, which undoes the sign extension made in writing: the ten bytes of
        // -1 give -1 again.
        value = static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
        break;
      case FieldType::kInt64:
        value = static_cast<std::int64_t>(v);
        break;
      case FieldType::kUInt32:
        value = static_cast<std::uint32_t>(v);
        break;
      case FieldType::kUInt64:
        value = v;
        break;
      case FieldType::kBool:
        value = v != 0;
        break;
      case FieldType::kEnum: {
        const auto number = static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
        const std::string_view name = f->enumType ? f->enumType->NameOf(number) : std::string_view();
        // A number without a name is shown as the number, so the value is not lost; Encode accepts
        // both forms.
        if (name.empty()) {
          value = number;
        } else {
          value = std::string(name);
        }
        break;
      }
      case FieldType::kFloat:
        // JSON holds the float widened to a double, so 0.1 comes back as about 0.100000001.
        // Matches is not disturbed by this, as its expected value makes the same trip.
        value = std::bit_cast<float>(static_cast<std::uint32_t>(v));
        break;
      case FieldType::kDouble:
        value = std::bit_cast<double>(v);
        break;
      default:
        return false;
    }
    return true;
  }
};

// Decodes and re-encodes through the class, so that the bytes are exactly what
// the codec writes (required fields included, tag order, unknown fields kept).
std::optional<std::vector<std::uint8_t>> Canonical(const MessageDescriptor& d, std::span<const std::uint8_t> body,
                                                   std::string* error) {
  std::unique_ptr<pbproto::Message> msg = d.create();
  // This is where bytes the codec does not accept are refused, with the codec's own description as
  // the reason.
  if (const auto result = pbproto::Decode(body, *msg); !result) {
    if (error) *error = result.Describe();
    return std::nullopt;
  }
  return pbproto::Encode(*msg);
}

}  // namespace detail_MessageJson

std::optional<std::vector<std::uint8_t>> MessageJson::Encode(std::string_view messageName, const nlohmann::json& fields,
                                                             const PlaceholderResolver& resolve, std::string* error) {
  const auto* d = pbproto::MessageRegistry::Schema().FindByName(messageName);
  if (d == nullptr) {
    if (error) *error = "unknown message \"" + std::string(messageName) + "\"";
    return std::nullopt;
  }
  return Encode(*d, fields, resolve, error);
}

std::optional<std::vector<std::uint8_t>> MessageJson::Encode(const pbproto::MessageDescriptor& descriptor,
                                                             const nlohmann::json& fields, const PlaceholderResolver& resolve,
                                                             std::string* error) {
  // The Writer needs a string to write to even when `error` is null, and the message name is put
  // before the reason afterwards.
  std::string why;
  std::vector<std::uint8_t> raw;
  detail_MessageJson::Writer writer(resolve, why);
  const nlohmann::json empty = nlohmann::json::object();
  if (!writer.Message(descriptor, fields.is_null() ? empty : fields, raw, 0, "")) {
    if (error) *error = std::string(descriptor.name) + ": " + why;
    return std::nullopt;
  }
  // Runs even when `raw` is what gets returned, so a body written as it stands must still be one
  // that the codec can decode.
  auto canonical = detail_MessageJson::Canonical(descriptor, raw, error);
  if (!canonical || !writer.AsWritten()) return canonical;
  return raw;
}

std::optional<nlohmann::json> MessageJson::Decode(const pbproto::MessageDescriptor& descriptor,
                                                  std::span<const std::uint8_t> body, std::string* error) {
  auto canonical = detail_MessageJson::Canonical(descriptor, body, error);
  if (!canonical) return std::nullopt;
  nlohmann::json out;
  detail_MessageJson::Reader reader;
  if (!reader.Message(descriptor, canonical->data(), canonical->data() + canonical->size(), out, 0)) {
    if (error) *error = "the body of " + std::string(descriptor.name) + " cannot be shown";
    return std::nullopt;
  }
  return out;
}

// Compares just the fields that `expected` names; others in `fields` are ignored, and a null
// `expected` matches anything. `fields` should come from Decode, since the expected values are
// brought into that form: an enumeration given by number is compared by its name.
bool MessageJson::Matches(const pbproto::MessageDescriptor& descriptor, const nlohmann::json& fields,
                          const nlohmann::json& expected) {
  if (expected.is_null()) return true;
  if (!expected.is_object() || !fields.is_object()) return false;
  for (const auto& [key, value] : expected.items()) {
    // The expected value in the form a decoded body shows it.
    auto body = Encode(descriptor, nlohmann::json{{key, value}}, {}, nullptr);
    // An expected value that does not fit the schema, such as an unknown field name, counts as no
    // match and gives no reason.
    if (!body) return false;
    auto shown = Decode(descriptor, *body, nullptr);
    if (!shown) return false;
    const auto want = shown->find(key);
    const auto have = fields.find(key);
    if (want == shown->end()) {
      // An empty repeated field shows as nothing.
      if (have != fields.end()) return false;
      continue;
    }
    // Lists and nested messages are compared whole, so a nested expectation must give each field
    // that Decode shows, not a selection as at the top level.
    if (have == fields.end() || *have != *want) return false;
  }
  return true;
}

}  // namespace devserver
