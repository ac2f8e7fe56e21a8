#include "PushStormGenerator.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>

#include "net/messages/Codec.h"

namespace client {

namespace detail_PushStormGenerator {

// The longest varint: 10 bytes.
constexpr std::size_t kVarintBytes = 10;

std::size_t PutVarint(std::uint64_t v, std::uint8_t* out) {
  std::size_t n = 0;
  while (v >= 0x80) {
    out[n++] = static_cast<std::uint8_t>(v | 0x80);
    v >>= 7;
  }
  out[n++] = static_cast<std::uint8_t>(v);
  return n;
}

// Texts that have broken screens: markup, format placeholders, control bytes, invalid UTF-8,
// paths, a truncated multi-byte sequence.
constexpr std::string_view kTexts[] = {
    "",         "[color=#FF0000]red[/color]", "<b>bold</b><img src='x'/>", "{0}{1:N2}{99}{",
    "%s%n%d%%", "\x01\x02\x1b[31m\x7f",       std::string_view("a\0b", 3), "\xff\xfe\xc0\xaf",
    "\xe4\xb8", "../../etc/passwd",           "\xe5\x90\x8d\xe5\xad\x97",  "\r\n\t",
};

}  // namespace detail_PushStormGenerator

// The bytes of one level of the body being made, in a buffer that the thread keeps from body to
// body: a body of a hundred kilobytes is made without an allocation of its own but the copy that
// Make returns. An embedded message is made in the next level's buffer and copied after its tag
// and length (a copy, not a move in place: the sanitizers' memmove goes byte by byte).
class PushStormGenerator::Bytes {
 public:
  std::size_t size() const { return size_; }
  const std::uint8_t* data() const { return data_; }
  void Clear() { size_ = 0; }
  void Truncate(std::size_t size) { size_ = std::min(size_, size); }
  void Append(const std::uint8_t* p, std::size_t n) {
    Room(n);
    std::memcpy(data_ + size_, p, n);
    size_ += n;
  }
  void Append(std::string_view t) { Append(reinterpret_cast<const std::uint8_t*>(t.data()), t.size()); }
  void Varint(std::uint64_t v) {
    Room(detail_PushStormGenerator::kVarintBytes);
    size_ += detail_PushStormGenerator::PutVarint(v, data_ + size_);
  }
  void Tag(std::uint32_t number, std::uint32_t wireType) { Varint((static_cast<std::uint64_t>(number) << 3) | wireType); }
  // The low `bytes` bytes of `bits`, least significant first.
  void Fixed(std::uint64_t bits, int bytes) {
    Room(static_cast<std::size_t>(bytes));
    for (int i = 0; i < bytes; ++i) data_[size_++] = static_cast<std::uint8_t>(bits >> (8 * i));
  }
  // Copied with memcpy: a vector made from the range copies with memmove, which the sanitizers'
  // runtime does byte by byte.
  std::vector<std::uint8_t> Copy() const {
    std::vector<std::uint8_t> out(size_);
    if (size_ > 0) std::memcpy(out.data(), data_, size_);
    return out;
  }

 private:
  void Room(std::size_t n) {
    if (size_ + n <= buffer_.size()) return;
    buffer_.resize(std::max(2 * buffer_.size(), size_ + n));
    data_ = buffer_.data();
  }

  std::vector<std::uint8_t> buffer_;  // its size is the room; the bytes past size_ are free
  std::uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
};

using pbproto::FieldLabel;
using pbproto::FieldType;

namespace detail_PushStormGenerator {

// The thread's buffers, one for each level of nesting.
std::array<PushStormGenerator::Bytes, PushStormGenerator::kMaxDepth>& Levels() {
  thread_local std::array<PushStormGenerator::Bytes, PushStormGenerator::kMaxDepth> levels;
  return levels;
}

}  // namespace detail_PushStormGenerator

std::vector<std::uint8_t> PushStormGenerator::Make(const pbproto::MessageDescriptor& d, bool tame) {
  tame_ = tame;
  budget_ = kMaxBodyBytes;
  Bytes& out = detail_PushStormGenerator::Levels()[0];
  out.Clear();
  Message(d, 0, out);
  return out.Copy();
}

std::vector<std::uint8_t> PushStormGenerator::MakeBroken(const pbproto::MessageDescriptor& d) {
  return MakeBroken(d, static_cast<BrokenKind>(Below(static_cast<std::uint32_t>(BrokenKind::kCount))));
}

std::vector<std::uint8_t> PushStormGenerator::MakeBroken(const pbproto::MessageDescriptor& d, BrokenKind kind) {
  using namespace detail_PushStormGenerator;
  std::vector<std::uint8_t> body = Make(d, false);
  // A field number no class of the schema has (the largest a tag can carry is 2^29 - 1).
  constexpr std::uint32_t kUnknownField = (1u << 29) - 7;
  Bytes& out = Levels()[0];
  out.Clear();
  if (!body.empty()) out.Append(body.data(), body.size());
  const std::span<const pbproto::FieldInfo> fields = d.Fields();
  if (kind == BrokenKind::kCut) {
    // Cut strictly inside one top-level field: what is left of it is never a whole field.
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at < body.size();) {
      starts.push_back(at);
      std::uint64_t tag = 0;
      int shift = 0;
      while (at < body.size() && shift < 64) {
        const std::uint8_t b = body[at++];
        tag |= static_cast<std::uint64_t>(b & 0x7F) << shift;
        shift += 7;
        if ((b & 0x80) == 0) break;
      }
      std::uint64_t len = 0;
      switch (tag & 7) {
        case 0:
          while (at < body.size() && (body[at++] & 0x80) != 0) {
          }
          break;
        case 1:
          at += 8;
          break;
        case 5:
          at += 4;
          break;
        default:
          shift = 0;
          while (at < body.size() && shift < 64) {
            const std::uint8_t b = body[at++];
            len |= static_cast<std::uint64_t>(b & 0x7F) << shift;
            shift += 7;
            if ((b & 0x80) == 0) break;
          }
          at += static_cast<std::size_t>(len);
          break;
      }
    }
    starts.push_back(body.size());
    if (starts.size() >= 2) {
      const std::size_t i = Below(static_cast<std::uint32_t>(starts.size() - 1));
      const std::size_t from = starts[i], to = std::min(starts[i + 1], body.size());
      if (to - from >= 2) {
        out.Truncate(from + 1 + Below(static_cast<std::uint32_t>(to - from - 1)));
        return out.Copy();
      }
      out.Truncate(from);
    }
    kind = BrokenKind::kFieldCut;
  }
  if ((kind == BrokenKind::kFieldCut || kind == BrokenKind::kWrongWireType) && fields.empty()) kind = BrokenKind::kInvalidTag;
  // Before the break, a whole field of the class under a tag written in three bytes (a longer form
  // than it needs, which the wire format allows), read by the codec's careful per-field code.
  for (const pbproto::FieldInfo& f : fields) {
    const bool varint = f.type != FieldType::kFloat && f.type != FieldType::kDouble && f.type != FieldType::kString &&
                        f.type != FieldType::kBytes && f.type != FieldType::kMessage;
    if (!varint || f.label == FieldLabel::kRepeated || f.number >= (1u << 18)) continue;
    const std::uint32_t tag = f.number << 3;
    out.Fixed((tag & 0x7F) | 0x80, 1);
    out.Fixed(((tag >> 7) & 0x7F) | 0x80, 1);
    out.Fixed(tag >> 14, 1);
    out.Varint(1);
    break;
  }
  switch (kind) {
    case BrokenKind::kFieldCut: {
      const pbproto::FieldInfo& f = fields[Below(static_cast<std::uint32_t>(fields.size()))];
      const bool packable = f.label == FieldLabel::kRepeated && f.type != FieldType::kString && f.type != FieldType::kBytes &&
                            f.type != FieldType::kMessage;
      if (packable) {
        // A packed run of one whole value and one that ends with the run.
        const int width = f.type == FieldType::kFloat ? 4 : f.type == FieldType::kDouble ? 8 : 1;
        out.Tag(f.number, 2);
        out.Varint(static_cast<std::uint64_t>(width) + 2);
        out.Fixed(1, width);
        out.Fixed(width == 1 ? 0x8080 : 0x0101, 2);
        break;
      }
      switch (f.type) {
        case FieldType::kFloat:
          out.Tag(f.number, 5);
          out.Fixed(0x0101, 2);
          break;
        case FieldType::kDouble:
          out.Tag(f.number, 1);
          out.Fixed(0x010101, 3);
          break;
        case FieldType::kString:
        case FieldType::kBytes:
        case FieldType::kMessage:
          out.Tag(f.number, 2);
          out.Varint(9);
          out.Fixed(0x0101, 2);
          break;
        default:
          out.Tag(f.number, 0);
          out.Fixed(0x8080, 2);
          break;
      }
      break;
    }
    case BrokenKind::kWrongWireType: {
      const pbproto::FieldInfo& f = fields[Below(static_cast<std::uint32_t>(fields.size()))];
      if (f.type == FieldType::kFloat || f.type == FieldType::kDouble || f.type == FieldType::kString ||
          f.type == FieldType::kBytes || f.type == FieldType::kMessage) {
        out.Tag(f.number, 0);
        out.Varint(1);
      } else {
        // A varint kind as fixed 32 bits (a packed run would be of wire type 2, which a list allows).
        out.Tag(f.number, 5);
        out.Fixed(1, 4);
      }
      break;
    }
    case BrokenKind::kInvalidTag:
      out.Varint(0);
      out.Varint(1);
      break;
    case BrokenKind::kInvalidWireType:
      out.Tag(kUnknownField, 6 + Below(2));
      out.Varint(1);
      break;
    case BrokenKind::kVarintTooLong:
      out.Tag(kUnknownField, 0);
      for (int i = 0; i < 10; ++i) out.Fixed(0xFF, 1);
      out.Fixed(0x01, 1);
      break;
    case BrokenKind::kLengthPastEnd:
      out.Tag(kUnknownField, 2);
      out.Varint(1u << 20);
      out.Fixed(0x01, 1);
      break;
    case BrokenKind::kUnterminatedGroup:
      out.Tag(kUnknownField, 3);
      out.Tag(kUnknownField - 1, 0);
      out.Varint(5);
      break;
    case BrokenKind::kStrayEndGroup:
      out.Tag(kUnknownField, 4);
      break;
    case BrokenKind::kTooDeep:
      for (int i = 0; i <= pbproto::kMaxDepth + 1; ++i) out.Tag(kUnknownField, 3);
      break;
    case BrokenKind::kCut:
    case BrokenKind::kCount:
      break;
  }
  return out.Copy();
}

std::size_t PushStormGenerator::Entries() {
  if (tame_) return Below(4);
  switch (Below(16)) {
    case 0:
    case 1:
    case 2:
      return 0;
    case 3:
    case 4:
    case 5:
      return 1;
    case 6:
    case 7:
      return 2 + Below(3);
    case 8:
    case 9:
      return kMaxEntries;
    case 10:
      return kHugeEntries;  // as far as the body's budget goes
    default:
      return Below(static_cast<std::uint32_t>(kMaxEntries));
  }
}

void PushStormGenerator::Message(const pbproto::MessageDescriptor& d, int depth, Bytes& out) {
  for (const pbproto::FieldInfo& f : d.Fields()) {
    if (out.size() >= budget_) {
      // Past the budget only what must be there is written, and embedded messages empty.
      if (f.label == FieldLabel::kRequired) Field(f, kMaxDepth, out, 0, false);
      continue;
    }
    switch (f.label) {
      case FieldLabel::kRequired:
        Field(f, depth, out, 0, false);
        break;
      case FieldLabel::kOptional:
        if (Chance(tame_ ? 70 : 55)) Field(f, depth, out, 0, false);
        break;
      case FieldLabel::kRepeated: {
        if (f.type == FieldType::kMessage && depth + 1 >= kMaxDepth) break;
        // A huge list of values; of messages (each with a budget of its own) a long one at most.
        const std::size_t n = f.type == FieldType::kMessage ? std::min(Entries(), kMaxEntries) : Entries();
        // Some lists repeat one value (the same map key or id many times).
        const bool same = !tame_ && Chance(20);
        const std::uint64_t value = f.type == FieldType::kEnum ? EnumValue(f) : Integer(f);
        for (std::size_t i = 0; i < n && out.size() < budget_; ++i) Field(f, depth, out, value, same);
        break;
      }
    }
  }
}

void PushStormGenerator::Field(const pbproto::FieldInfo& f, int depth, Bytes& out, std::uint64_t repeatedValue,
                               bool useRepeated) {
  using namespace detail_PushStormGenerator;
  switch (f.type) {
    case FieldType::kInt32:
    case FieldType::kInt64:
    case FieldType::kUInt32:
    case FieldType::kUInt64:
      out.Tag(f.number, 0);
      out.Varint(useRepeated ? repeatedValue : Integer(f));
      break;
    case FieldType::kBool:
      out.Tag(f.number, 0);
      out.Varint(Below(2));
      break;
    case FieldType::kEnum:
      out.Tag(f.number, 0);
      out.Varint(useRepeated ? repeatedValue : EnumValue(f));
      break;
    case FieldType::kFloat:
      out.Tag(f.number, 5);
      out.Fixed(std::bit_cast<std::uint32_t>(static_cast<float>(Floating(true))), 4);
      break;
    case FieldType::kDouble:
      out.Tag(f.number, 1);
      out.Fixed(std::bit_cast<std::uint64_t>(Floating(false)), 8);
      break;
    case FieldType::kString:
    case FieldType::kBytes:
      if (useRepeated) {
        const std::string_view t = kTexts[repeatedValue % std::size(kTexts)];
        out.Tag(f.number, 2);
        out.Varint(t.size());
        out.Append(t);
      } else {
        Text(f.number, out);
      }
      break;
    case FieldType::kMessage:
      out.Tag(f.number, 2);
      if (f.messageType && depth + 1 < kMaxDepth) {
        Bytes& body = Levels()[static_cast<std::size_t>(depth + 1)];
        body.Clear();
        Message(*f.messageType, depth + 1, body);
        out.Varint(body.size());
        out.Append(body.data(), body.size());
      } else {
        out.Varint(0);
      }
      break;
  }
}

std::uint64_t PushStormGenerator::Integer(const pbproto::FieldInfo& f) {
  const bool is32 = f.type == FieldType::kInt32 || f.type == FieldType::kUInt32;
  const bool isSigned = f.type == FieldType::kInt32 || f.type == FieldType::kInt64;
  std::int64_t v = 0;
  if (tame_) {
    // Ids and counts of the sample data: 1 to 5, the hundreds and thousands of the tables.
    static constexpr std::int64_t kTame[] = {0, 1, 2, 3, 5, 10, 101, 102, 1001, 1002, 2001, 60, 3600};
    v = kTame[Below(static_cast<std::uint32_t>(std::size(kTame)))];
  } else {
    switch (Below(12)) {
      case 0:
        v = 0;
        break;
      case 1:
        v = -1;
        break;
      case 2:
        v = std::numeric_limits<std::int32_t>::min();
        break;
      case 3:
        v = std::numeric_limits<std::int32_t>::max();
        break;
      case 4:
        v = std::numeric_limits<std::int64_t>::min();
        break;
      case 5:
        v = std::numeric_limits<std::int64_t>::max();
        break;
      case 6:
        v = 1000000000 + Below(1000);
        break;
      case 7:
        v = -static_cast<std::int64_t>(Below(100)) - 2;
        break;
      case 8:
        v = static_cast<std::int64_t>(Below(64));
        break;  // small indexes and counts, one past a list
      default:
        v = static_cast<std::int64_t>(Below(2100));
        break;  // ids of the sample tables
    }
  }
  if (is32) {
    if (isSigned) {
      // An int32 travels sign-extended to 64 bits.
      const auto narrowed = static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
      return static_cast<std::uint64_t>(static_cast<std::int64_t>(narrowed));
    }
    return static_cast<std::uint32_t>(v);
  }
  return static_cast<std::uint64_t>(v);
}

std::uint64_t PushStormGenerator::EnumValue(const pbproto::FieldInfo& f) {
  const pbproto::EnumDescriptor* e = f.enumType;
  std::int32_t v = 0;
  if (e && e->valueCount > 0 && (tame_ || Chance(70))) {
    v = e->values[Below(e->valueCount)].number;
  } else {
    static constexpr std::int32_t kUnknown[] = {
        -1, 9999, std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min(), 64, 255};
    v = kUnknown[Below(static_cast<std::uint32_t>(std::size(kUnknown)))];
  }
  return static_cast<std::uint64_t>(static_cast<std::int64_t>(v));
}

double PushStormGenerator::Floating(bool single) {
  if (tame_) return static_cast<double>(Below(2000)) / 4.0;
  // The ends of the field's own kind: a float field never gets a double beyond its range.
  const double largest = single ? std::numeric_limits<float>::max() : std::numeric_limits<double>::max();
  const double smallest = single ? std::numeric_limits<float>::min() : std::numeric_limits<double>::min();
  const double denorm = single ? std::numeric_limits<float>::denorm_min() : std::numeric_limits<double>::denorm_min();
  switch (Below(14)) {
    case 0:
      return std::numeric_limits<double>::quiet_NaN();
    case 1:
      return std::numeric_limits<double>::infinity();
    case 2:
      return -std::numeric_limits<double>::infinity();
    case 3:
      return -0.0;
    case 4:
      return single ? 1e38 : 1e300;
    case 5:
      return -3e38;
    case 6:
      return denorm;
    case 7:
      return 4294967296.5;
    case 8:
      return largest;
    case 9:
      return -largest;
    case 10:
      return Chance(50) ? smallest : -smallest;
    default:
      return static_cast<double>(static_cast<std::int32_t>(Below(20000)) - 10000) / 8.0;
  }
}

void PushStormGenerator::Text(std::uint32_t number, Bytes& out) {
  using namespace detail_PushStormGenerator;
  auto whole = [&](std::string_view t) {
    out.Tag(number, 2);
    out.Varint(t.size());
    out.Append(t);
  };
  if (tame_) {
    static constexpr std::string_view kPlain[] = {"", "Ann", "p2001", "hello", "1001,2"};
    whole(kPlain[Below(static_cast<std::uint32_t>(std::size(kPlain)))]);
    return;
  }
  if (Chance(12)) {
    // A long text, within the bound: the texts after one another, the last one cut.
    const std::size_t n = 256 + Below(static_cast<std::uint32_t>(kMaxStringBytes - 256));
    out.Tag(number, 2);
    out.Varint(n);
    const std::size_t start = out.size();
    while (out.size() - start < n) {
      out.Append(kTexts[1 + Below(static_cast<std::uint32_t>(std::size(kTexts) - 1))]);
    }
    out.Truncate(start + n);
    return;
  }
  whole(kTexts[Below(static_cast<std::uint32_t>(std::size(kTexts)))]);
}

}  // namespace client
