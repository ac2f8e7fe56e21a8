/*
 * Walks a message descriptor and writes random protobuf wire bytes for it. Message decides how
 * often each field occurs, encodes each occurrence as its own key-and-value entry, or a packed run
 * as one entry, then shuffles and joins the entries. Value writes the payload by field type and
 * calls Message again for embedded messages, with one level less to go. The draws come from the
 * caller's generator, so its state determines the bytes and advances with them.
 */
#include "net/messages/testing/RandomWire.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>

namespace pbproto::testing {

namespace detail_RandomWire {

class Writer {
 public:
  explicit Writer(std::mt19937_64& rng) : rng_(rng) {}

  std::vector<std::uint8_t> Message(const MessageDescriptor& d, int depthLeft) {
    // Entries first collected per field, then shuffled: fields may arrive in any order.
    std::vector<std::vector<std::uint8_t>> entries;
    for (const FieldInfo& f : d.Fields()) {
      int count = 0;
      if (f.label == FieldLabel::kRequired) {
        count = Chance(8) ? 2 : 1;
      } else if (f.label == FieldLabel::kOptional) {
        // Absent half the time; otherwise one in eight is doubled, so about 1 in 16 optional
        // fields appears twice.
        count = Chance(2) ? 0 : Chance(8) ? 2 : 1;
      } else {
        count = static_cast<int>(Below(5));
      }
      // The depth limit cuts off only optional and repeated messages. A required one is still
      // written at depth 0, since the encoding would be invalid without it, so chains of required
      // messages must end by themselves.
      if (f.type == FieldType::kMessage && f.label != FieldLabel::kRequired && depthLeft <= 0) count = 0;
      if (count == 0) continue;
      const bool packable = f.label == FieldLabel::kRepeated && f.type != FieldType::kMessage && f.type != FieldType::kString &&
                            f.type != FieldType::kBytes;
      if (packable && Chance(3)) {
        std::vector<std::uint8_t> run;
        for (int i = 0; i < count; ++i) Value(run, f, depthLeft);
        std::vector<std::uint8_t> entry;
        // A packed run has one key with wire type 2, then its length in bytes, not elements: field
        // 5 gives (5 << 3) | 2 = 42.
        Varint(entry, (static_cast<std::uint64_t>(f.number) << 3) | 2);
        Varint(entry, run.size());
        entry.insert(entry.end(), run.begin(), run.end());
        entries.push_back(std::move(entry));
        continue;
      }
      for (int i = 0; i < count; ++i) {
        std::vector<std::uint8_t> entry;
        Varint(entry, (static_cast<std::uint64_t>(f.number) << 3) | WireType(f.type));
        Value(entry, f, depthLeft);
        entries.push_back(std::move(entry));
      }
    }
    // Whole entries move, so a key stays with its value, while elements of an unpacked repeated
    // field may change order.
    std::shuffle(entries.begin(), entries.end(), rng_);
    std::vector<std::uint8_t> out;
    for (const auto& e : entries) out.insert(out.end(), e.begin(), e.end());
    return out;
  }

 private:
  bool Chance(std::uint64_t oneIn) { return Below(oneIn) == 0; }
  // The distribution's bounds are inclusive, hence n - 1; n must be at least 1, because 0 would
  // wrap to the full 64-bit range.
  std::uint64_t Below(std::uint64_t n) { return std::uniform_int_distribution<std::uint64_t>(0, n - 1)(rng_); }

  static std::uint32_t WireType(FieldType t) {
    switch (t) {
      case FieldType::kFloat:
        return 5;
      case FieldType::kDouble:
        return 1;
      case FieldType::kString:
      case FieldType::kBytes:
      case FieldType::kMessage:
        return 2;
      default:
        return 0;
    }
  }

  static void Varint(std::vector<std::uint8_t>& out, std::uint64_t v) {
    while (v >= 0x80) {
      // The cast keeps the low eight bits, and 0x80 marks that more bytes follow: 300 becomes
      // 0xAC, 0x02.
      out.push_back(static_cast<std::uint8_t>(v | 0x80));
      v >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(v));
  }
  static void Fixed(std::vector<std::uint8_t>& out, std::uint64_t v, int width) {
    for (int i = 0; i < width; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }

  // Integers biased towards the edges: 0, small, negative, extremes.
  std::uint64_t Integer() {
    switch (Below(6)) {
      case 0:
        return 0;
      case 1:
        return Below(200);
      case 2:
        return static_cast<std::uint64_t>(-static_cast<std::int64_t>(Below(1000) + 1));
      case 3:
        return std::uint64_t{1} << Below(64);
      case 4:
        return ~std::uint64_t{0} >> Below(64);
      default:
        return rng_();
    }
  }

  double Real() {
    // The exponent runs from -40 to 39, so magnitudes stay within 2^39 and remain finite when
    // Value narrows them to float.
    const double v = std::ldexp(std::uniform_real_distribution<double>(-1, 1)(rng_), static_cast<int>(Below(80)) - 40);
    return Chance(10) ? 0.0 : v;
  }

  void Value(std::vector<std::uint8_t>& out, const FieldInfo& f, int depthLeft) {
    switch (f.type) {
      case FieldType::kInt32:
        // The wire format sign-extends int32 to 64 bits, so a negative value such as -1 takes ten
        // bytes.
        Varint(out, static_cast<std::uint64_t>(static_cast<std::int64_t>(static_cast<std::int32_t>(Integer()))));
        break;
      case FieldType::kUInt32:
        Varint(out, static_cast<std::uint32_t>(Integer()));
        break;
      case FieldType::kInt64:
      case FieldType::kUInt64:
        Varint(out, Integer());
        break;
      case FieldType::kBool:
        Varint(out, Below(2));
        break;
      case FieldType::kEnum: {
        const EnumValueInfo& v = f.enumType->values[Below(f.enumType->valueCount)];
        Varint(out, static_cast<std::uint64_t>(static_cast<std::int64_t>(v.number)));
        break;
      }
      case FieldType::kFloat:
        Fixed(out, std::bit_cast<std::uint32_t>(static_cast<float>(Real())), 4);
        break;
      case FieldType::kDouble:
        Fixed(out, std::bit_cast<std::uint64_t>(Real()), 8);
        break;
      case FieldType::kString:
      case FieldType::kBytes: {
        std::string s(static_cast<std::size_t>(Below(4) == 0 ? Below(300) : Below(12)), '\0');
        // Lower-case letters keep strings valid UTF-8; bytes fields take any value.
        for (char& c : s) c = f.type == FieldType::kString ? static_cast<char>('a' + Below(26)) : static_cast<char>(rng_());
        Varint(out, s.size());
        out.insert(out.end(), s.begin(), s.end());
        break;
      }
      case FieldType::kMessage: {
        // The body is built first because its length precedes it.
        const std::vector<std::uint8_t> body = Message(*f.messageType, depthLeft - 1);
        Varint(out, body.size());
        out.insert(out.end(), body.begin(), body.end());
        break;
      }
    }
  }

  std::mt19937_64& rng_;
};

}  // namespace detail_RandomWire

std::vector<std::uint8_t> RandomEncoding(const MessageDescriptor& d, std::mt19937_64& rng, int maxDepth) {
  return detail_RandomWire::Writer(rng).Message(d, maxDepth);
}

const char* DescriptorSetPath() { return PBPROTO_DESCRIPTOR_SET; }

}  // namespace pbproto::testing
