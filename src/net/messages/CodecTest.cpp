/*
 * Pins down the codec's behaviour as exact bytes: what a message encodes to, what given bytes
 * decode to, and which fault bad bytes give. Expected wire data is written as hex text; CodecHex
 * turns it into bytes to decode, and CodecToHex turns results back into text, so that a failed
 * comparison prints readable bytes. The larger tests walk a table of cases, build or decode a
 * message per case, and often encode the result again to check the way back. Messages are reached
 * through the alias t, so a test may only use classes and members that both schemas have. Tests
 * share no mutable state and can run in any order.
 */
#include "net/messages/Codec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

// Compiled twice: over the test schema as the table codec reads it, and (with
// CODEC_TEST_FAST, CodecFastTest.cpp) over the same schema generated with
// optimize_for = SPEED, whose classes have encoders and readers of their own.
// Both must write the same bytes and read the same fields and faults.
#ifndef CODEC_TEST_FAST
#include "net/messages/testing/test_schema.pb.h"
// The suite name differs between the two compiles, so a test report tells which set of generated
// classes failed.
#define CODEC_SUITE CodecTest
#else
#include "net/messages/testing_fast/test_schema.pb.h"
#define CODEC_SUITE CodecFastTest
#endif

namespace {

using Bytes = std::vector<std::uint8_t>;
#ifndef CODEC_TEST_FAST
namespace t = pbproto::testing;
#else
namespace t = pbproto::testing_fast;
#endif

// Spaces are dropped first, so they may stand anywhere in the text; then every two digits make one
// byte, "08 FF" giving the bytes 8 and 255. An empty text gives no bytes, which the cases use for
// an empty body.
Bytes CodecHex(const std::string& hex) {
  Bytes out;
  std::string digits;
  for (char c : hex) {
    if (c != ' ') digits += c;
  }
  // The bound i + 1 keeps a full pair in reach of substr; a single digit left at the end adds no
  // byte.
  for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
    out.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
  }
  return out;
}

// Always writes upper case with one space between bytes. Tests that compare against a literal
// directly, without passing it through CodecHex first, must spell it in just this form.
std::string CodecToHex(const Bytes& bytes) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i) out += ' ';
    out += kDigits[bytes[i] >> 4];
    out += kDigits[bytes[i] & 0xF];
  }
  return out;
}

// What a new AllKinds writes: every required field at its zero value, the
// required string and bytes empty, the absent required message not at all.
const char* const kNewAllKinds = "08 00 10 00 18 00 20 00 28 00 35 00 00 00 00 39 00 00 00 00 00 00 00 00 42 00 4A 00 50 00";

// The message comes from a function rather than being held in the case, because the cases use
// different classes and meet only as pbproto::Message. An empty hex means that nothing at all is
// written.
struct CodecEncodeCase {
  const char* what;
  std::function<std::unique_ptr<pbproto::Message>()> build;
  std::string hex;
};

// T is named by the caller and F deduced from the lambda. Every call of the returned function
// makes a new T and hands it to fill by reference, so cases can take it as auto& and still reach
// the members of the concrete class; the result then converts to a pointer to Message.
template <class T, class F>
std::function<std::unique_ptr<pbproto::Message>()> CodecBuild(F fill) {
  return [fill] {
    auto m = std::make_unique<T>();
    fill(*m);
    return m;
  };
}

// A tag byte is the field number times 8 plus the wire type, which is how to read the expected
// bytes: 1A is 3 * 8 + 2, field 3 with a length, and 21 is 4 * 8 + 1, field 4 in fixed 64 bits.
TEST(CODEC_SUITE, EncodingConventions) {
  const CodecEncodeCase cases[] = {
      {"new message with required numbers writes each as 0", CodecBuild<t::RequiredNumbers>([](auto&) {}),
       "08 00 10 00 18 00 21 00 00 00 00 00 00 00 00"},
      {"new message with only optional and repeated fields is empty", CodecBuild<t::AllOptional>([](auto&) {}), ""},
      {"optional int32 set to 0 is written", CodecBuild<t::AllOptional>([](auto& m) { m.Setx(0); }), "08 00"},
      {"negative int32 takes ten bytes", CodecBuild<t::AllOptional>([](auto& m) { m.Setx(-1); }),
       "08 FF FF FF FF FF FF FF FF FF 01"},
      {"repeated int32 is never packed", CodecBuild<t::AllOptional>([](auto& m) {
         m.y = {1, 2, 3};
       }),
       "10 01 10 02 10 03"},
      {"present embedded message is written, also when empty", CodecBuild<t::AllOptional>([](auto& m) { m.z.emplace(); }),
       "1A 00"},
      {"embedded message with a field", CodecBuild<t::AllOptional>([](auto& m) { m.z.emplace().Seta(5); }), "1A 02 08 05"},
      {"fields go in ascending tag order", CodecBuild<t::AllOptional>([](auto& m) {
         // Set in the reverse of tag order, so that the ascending output can only come from the
         // encoder and not from the order of the assignments.
         m.z.emplace();
         m.y = {7};
         m.Setx(1);
       }),
       "08 01 10 07 1A 00"},
      {"absent required message is not written, unset required string is written empty", CodecBuild<t::AllKinds>([](auto&) {}),
       kNewAllKinds},
      {"present empty optional string is written", CodecBuild<t::AllKinds>([](auto& m) { m.SetoptString(""); }),
       std::string(kNewAllKinds) + " E2 01 00"},
      {"start values of the constructor are sent", CodecBuild<t::StartValueRequest>([](auto&) {}), "08 01 10 01"},
      {"enumeration value outside its list is sent as it is",
       CodecBuild<t::StartValueRequest>([](auto& m) { m.reqType = t::Color(42); }), "08 2A 10 01"},
      {"double in fixed 64 bits", CodecBuild<t::RequiredNumbers>([](auto& m) { m.d = 0.5; }),
       "08 00 10 00 18 00 21 00 00 00 00 00 00 E0 3F"},
      {"names that are no C++ names keep their tags", CodecBuild<t::Renamed>([](auto& m) {
         m.Setdelete(3);
         m.Renamed_ = 4;
         m.class_ = {1};
       }),
       "08 03 10 04 18 01"},
      {"class without fields", CodecBuild<t::Empty>([](auto&) {}), ""},
  };
  for (const CodecEncodeCase& c : cases) {
    const auto msg = c.build();
    const Bytes bytes = pbproto::Encode(*msg);
    // The expected text goes to bytes and back, so that its spacing and letter case don't matter
    // and both sides print alike.
    EXPECT_EQ(CodecToHex(bytes), CodecToHex(CodecHex(c.hex))) << c.what;
    // EncodedSize is held to the bytes really written, so a change to what the encoder writes has
    // to be matched in the size calculation.
    EXPECT_EQ(pbproto::EncodedSize(*msg), bytes.size()) << c.what;
  }

  // The largest field number, 2^29 - 1, with wire type 0 makes the tag FFFFFFF8 in hex, which as a
  // varint takes the five bytes F8 FF FF FF 0F; the last 01 is the value.
  t::AllKinds high;
  high.SethighTag(1);
  EXPECT_EQ(CodecToHex(pbproto::Encode(high)), CodecToHex(CodecHex(std::string(kNewAllKinds) + " F8 FF FF FF 0F 01")));
}

TEST(CODEC_SUITE, EncodeAppendsToTheStream) {
  t::AllOptional m;
  m.Setx(5);
  // The two bytes already in the vector must survive in front of the message, since a caller may
  // build up a longer stream in it.
  Bytes out{0xAA, 0xBB};
  pbproto::Encode(m, out);
  EXPECT_EQ(CodecToHex(out), "AA BB 08 05");
}

TEST(CODEC_SUITE, UnsetFieldsReadTheirDefaults) {
  t::AllKinds m;
  // An empty body decodes without a fault although this class has required fields: the decoder
  // does not report a required field that is absent.
  ASSERT_TRUE(pbproto::Decode({}, m));
  EXPECT_FALSE(m.ShouldSerializeoptInt32One());
  EXPECT_EQ(m.optInt32One(), 1);                   // [default = 1]
  EXPECT_EQ(m.optColorOne(), t::Color::ColorRed);  // [default = ColorRed]
  EXPECT_EQ(static_cast<int>(m.optColor()), 0);    // values start at 1, no default: 0
  EXPECT_EQ(m.optString(), "");
  EXPECT_EQ(m.optStringAbc(), "a\"b\\c\n");
  EXPECT_EQ(m.optDoubleHalf(), -0.5);
  EXPECT_EQ(m.optInt64Neg(), -7);
  EXPECT_TRUE(m.optBoolTrue());
  EXPECT_EQ(m.optFloatBig(), 1e10f);
  EXPECT_EQ(m.optUInt64Max(), std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(m.optLevel(), t::Level::LevelNegative);
  EXPECT_EQ(m.optBytes(), "");
  EXPECT_FALSE(m.reqInner);
  EXPECT_TRUE(m.repInt32.empty());
  EXPECT_EQ(m.reqColor, t::Color(0));

  // Set, then reset: the default again, and not written.
  m.SetoptInt32One(5);
  EXPECT_EQ(m.optInt32One(), 5);
  EXPECT_TRUE(m.ShouldSerializeoptInt32One());
  m.ResetoptInt32One();
  EXPECT_EQ(m.optInt32One(), 1);
  // Reading the default again is not enough: the encoding must also equal that of a new message,
  // which shows that the reset took away presence and not just the value.
  EXPECT_EQ(CodecToHex(pbproto::Encode(m)), CodecToHex(CodecHex(kNewAllKinds)));
  m.SetoptStringAbc("x");
  m.ResetoptStringAbc();
  EXPECT_EQ(m.optStringAbc(), "a\"b\\c\n");
}

// rewritten stands apart from hex because decoding and encoding again brings the input into the
// writer's form: ascending tags, unpacked entries, unknown fields last. The two agree only where
// the input had that form already.
struct CodecDecodeCase {
  const char* what;
  std::string hex;
  std::function<void(const t::AllOptional&)> check;
  std::string rewritten;  // what encoding the result gives
};

TEST(CODEC_SUITE, ReadingConventions) {
  const CodecDecodeCase cases[] = {
      {"a missing optional field stays unset", "08 05",
       [](const t::AllOptional& m) {
         EXPECT_TRUE(m.ShouldSerializex());
         EXPECT_TRUE(m.y.empty());
         EXPECT_FALSE(m.ShouldSerializez());
       },
       "08 05"},
      {"an empty body reads as a new message", "",
       [](const t::AllOptional& m) { EXPECT_TRUE(pbproto::Equals(m, t::AllOptional())); }, ""},
      {"packed entries are accepted and written unpacked", "12 03 01 02 03",
       [](const t::AllOptional& m) {
         EXPECT_EQ(m.y, (std::vector<std::int32_t>{1, 2, 3}));
       },
       "10 01 10 02 10 03"},
      {"packed and plain entries append", "10 09 12 02 01 02 10 07",
       [](const t::AllOptional& m) {
         // The same field comes in both forms: 10 is field 2 as a plain varint, 12 is field 2 with
         // a length. So 10 09 gives 9, 12 02 01 02 gives 1 and 2, and 10 07 gives 7, in the order
         // of the input.
         EXPECT_EQ(m.y, (std::vector<std::int32_t>{9, 1, 2, 7}));
       },
       "10 09 10 01 10 02 10 07"},
      {"an empty packed run adds nothing", "12 00", [](const t::AllOptional& m) { EXPECT_TRUE(m.y.empty()); }, ""},
      {"the last value of a field wins", "08 01 08 02", [](const t::AllOptional& m) { EXPECT_EQ(m.x(), 2); }, "08 02"},
      {"fields in any order", "1A 00 10 04 08 03",
       [](const t::AllOptional& m) {
         EXPECT_EQ(m.x(), 3);
         EXPECT_EQ(m.y, (std::vector<std::int32_t>{4}));
       },
       "08 03 10 04 1A 00"},
      {"an embedded message that comes twice merges", "1A 02 08 05 1A 02 12 00",
       [](const t::AllOptional& m) {
         // The first entry carries only a, the second only b. If the second replaced the first, a
         // would be lost; merged, they go out as one entry of 2 + 2 = 4 bytes.
         ASSERT_TRUE(m.z);
         EXPECT_EQ(m.z->a(), 5);
         EXPECT_EQ(m.z->b, (std::vector<std::string>{""}));
       },
       "1A 04 08 05 12 00"},
      {"unknown fields of every wire type are kept and written back after the known ones",
       "A0 01 2A 08 05 A9 01 01 02 03 04 05 06 07 08 B2 01 02 68 69 BB 01 08 01 BC 01 C5 01 01 02 03 04",
       [](const t::AllOptional& m) {
         EXPECT_EQ(m.x(), 5);
         // Fields 20 to 24 take 3 + 10 + 5 + 6 + 6 = 30 bytes, tags included; the group of field
         // 23 counts with both its start and end markers. The known field 08 05 stands between
         // them in the input and is not part of the count.
         EXPECT_EQ(m.UnknownFields().size(), 30u);
       },
       "08 05 A0 01 2A A9 01 01 02 03 04 05 06 07 08 B2 01 02 68 69 BB 01 08 01 BC 01 C5 01 01 02 03 04"},
  };
  for (const CodecDecodeCase& c : cases) {
    const Bytes input = CodecHex(c.hex);
    // A new message for each case, because Decode merges into what the message already holds.
    t::AllOptional m;
    const pbproto::DecodeResult r = pbproto::Decode(input, m);
    // Ends the whole test on a failure, since check would otherwise look at a message that was
    // only partly read.
    ASSERT_TRUE(r) << c.what << ": " << r.Describe();
    c.check(m);
    EXPECT_EQ(CodecToHex(pbproto::Encode(m)), CodecToHex(CodecHex(c.rewritten))) << c.what;
  }
}

TEST(CODEC_SUITE, ValuesThatNeedCare) {
  t::StartValueRequest start;
  // Field 1 gets 63 in hex, which is 99. Field 4 gets -5, sent as a 64-bit two's complement number
  // and therefore ten bytes long.
  ASSERT_TRUE(pbproto::Decode(CodecHex("08 63 20 FB FF FF FF FF FF FF FF FF 01"), start));
  EXPECT_EQ(static_cast<int>(start.reqType), 99);  // outside the list, kept
  EXPECT_EQ(start.awardType, t::Color::ColorRed);  // absent: the constructor's value
  EXPECT_EQ(static_cast<int>(start.other()), -5);
  // Field 2 was absent from the input but comes out as 10 01: it holds the constructor's value,
  // and that is written like any other.
  EXPECT_EQ(CodecToHex(pbproto::Encode(start)), "08 63 10 01 20 FB FF FF FF FF FF FF FF FF 01");

  // A varint wider than the field keeps its low bits; bool is any non-zero value.
  t::AllKinds kinds;
  // The first value has its low 33 bits set; the low 32 of them read as -1. The last is 2^32,
  // whose low 32 bits are all zero, so the field reads 0. The bool arrives as 2 and must read as
  // true.
  ASSERT_TRUE(pbproto::Decode(CodecHex("08 FF FF FF FF 1F 28 02 18 80 80 80 80 10"), kinds));
  EXPECT_EQ(kinds.reqInt32, -1);
  EXPECT_TRUE(kinds.reqBool);
  EXPECT_EQ(kinds.reqUInt32, 0u);

  // Floating-point values travel bit for bit, NaN included.
  t::AllKinds floats;
  floats.reqFloat = std::numeric_limits<float>::quiet_NaN();
  floats.repDouble = {-0.0, std::numeric_limits<double>::infinity()};
  t::AllKinds back;
  ASSERT_TRUE(pbproto::Decode(pbproto::Encode(floats), back));
  // Equals has to compare bits here: with the ordinary floating-point == a NaN differs even from
  // itself, and the two messages could not come out equal.
  EXPECT_TRUE(pbproto::Equals(floats, back));
  // Looks at the sign directly, because -0.0 == 0.0 is true and a plain comparison would miss a
  // lost sign.
  EXPECT_TRUE(std::signbit(back.repDouble[0]));
}

// The number of bytes of v as a varint, counted the slow way.
std::size_t CodecVarintBytes(std::uint64_t v) {
  // Starts at one because 0 still takes a byte. For 300, one shift by 7 leaves 2, which is below
  // 128, so the count is two.
  std::size_t n = 1;
  while (v >= 0x80) {
    v >>= 7;
    ++n;
  }
  return n;
}

// Sizes at every varint width boundary: numbers, lengths of texts and of
// embedded messages (their length prefixes), measured as written.
TEST(CODEC_SUITE, SizesAtEveryVarintWidth) {
  // The size with every required value at its shortest: a number takes its tag and a single 00,
  // and the empty string its tag and a zero length. The sums below replace just those one-byte
  // values.
  const std::size_t base = CodecHex(kNewAllKinds).size();
  std::vector<std::uint64_t> values = {0, 1, std::numeric_limits<std::uint64_t>::max()};
  // Adds the last value of one width and the first of the next: 127 and 128, then 16383 and 16384,
  // up to 2^63 - 1 with nine bytes and 2^63 with ten.
  for (int bits = 7; bits < 64; bits += 7) {
    values.push_back((std::uint64_t{1} << bits) - 1);
    values.push_back(std::uint64_t{1} << bits);
  }
  for (const std::uint64_t v : values) {
    SCOPED_TRACE(v);
    t::AllKinds m;
    m.reqUInt64 = v;
    // The cast keeps the low 32 bits, so the int32 field runs through values of its own: 2^35
    // becomes 0 and 2^32 - 1 would become -1.
    m.reqInt32 = static_cast<std::int32_t>(v);  // negative ones take ten bytes
    // Widened with its sign before counting, as the writer does. Going through a 32-bit unsigned
    // type would count five bytes for -1 instead of ten.
    const std::size_t int32Bytes = CodecVarintBytes(static_cast<std::uint64_t>(static_cast<std::int64_t>(m.reqInt32)));
    const Bytes bytes = pbproto::Encode(m);
    // Takes off the single 00 of each of the two fields and adds their real widths; both tags stay
    // counted in base.
    EXPECT_EQ(bytes.size(), base - 2 + CodecVarintBytes(v) + int32Bytes);
    EXPECT_EQ(pbproto::EncodedSize(m), bytes.size());
    t::AllKinds back;
    ASSERT_TRUE(pbproto::Decode(bytes, back));
    EXPECT_EQ(back.reqUInt64, v);
    EXPECT_EQ(back.reqInt32, m.reqInt32);
  }
  // Texts of 125 and 126 bytes make an embedded message of 127 and 128 bytes
  // (tag, length, text), 16380 and 16381 one of 16383 and 16384.
  for (const std::size_t length : {0, 1, 125, 126, 127, 128, 16380, 16381, 16383, 16384}) {
    SCOPED_TRACE(length);
    t::AllKinds m;
    m.reqString.assign(length, 's');
    m.reqInner.emplace().b = {std::string(length, 'b')};
    // One tag byte, the length prefix and the text. An empty text still makes 2 bytes, since a
    // repeated entry is written even when empty.
    const std::size_t inner = 1 + CodecVarintBytes(length) + length;
    EXPECT_EQ(pbproto::EncodedSize(*m.reqInner), inner);
    const Bytes bytes = pbproto::Encode(m);
    // Wraps the inner size once more in a tag and a length prefix. The whole of it is added to
    // base, because an absent message contributes nothing there.
    const std::size_t innerField = 1 + CodecVarintBytes(inner) + inner;
    // Only one byte comes off base, the zero length of the empty string; its tag remains.
    EXPECT_EQ(bytes.size(), base - 1 + CodecVarintBytes(length) + length + innerField);
    EXPECT_EQ(pbproto::EncodedSize(m), bytes.size());
    t::AllKinds back;
    ASSERT_TRUE(pbproto::Decode(bytes, back));
    EXPECT_TRUE(pbproto::Equals(m, back));
  }
}

// Holds only the expected status; the position and the field of a fault are checked in
// FaultsSayWhereTheyAre.
struct CodecBadCase {
  const char* what;
  std::string hex;
  pbproto::DecodeStatus status;
};

// Fields 1 to 3 are known to AllOptional, so tags such as A3 01 (field 20, group start) go through
// the code for unknown fields, which must check its bounds as well. In "end of another group", A3
// 01 opens field 20 and AC 01 closes field 21.
TEST(CODEC_SUITE, BadInputIsReportedNeverReadPast) {
  const CodecBadCase cases[] = {
      {"truncated varint value", "08", pbproto::DecodeStatus::kTruncatedVarint},
      {"truncated varint value, continuation set", "08 FF FF", pbproto::DecodeStatus::kTruncatedVarint},
      {"truncated tag", "80", pbproto::DecodeStatus::kTruncatedVarint},
      {"11-byte varint", "08 FF FF FF FF FF FF FF FF FF FF 01", pbproto::DecodeStatus::kVarintTooLong},
      {"length past the end", "1A 05 08 01", pbproto::DecodeStatus::kTruncated},
      {"huge length", "1A FF FF FF FF 0F", pbproto::DecodeStatus::kTruncated},
      {"string length past the end inside a message", "1A 03 12 05 41", pbproto::DecodeStatus::kTruncated},
      {"packed run past the end", "12 03 01 02", pbproto::DecodeStatus::kTruncated},
      {"packed run ends inside a varint", "12 02 01 80", pbproto::DecodeStatus::kTruncatedVarint},
      {"fixed32 field past the end", "A5 01 00 00", pbproto::DecodeStatus::kTruncated},
      {"fixed64 field past the end", "A9 01 00 00 00 00 00 00 00", pbproto::DecodeStatus::kTruncated},
      {"int32 field as fixed32", "0D 00 00 00 00", pbproto::DecodeStatus::kWrongWireType},
      {"message field as varint", "18 01", pbproto::DecodeStatus::kWrongWireType},
      {"single int32 field packed", "0A 01 01", pbproto::DecodeStatus::kWrongWireType},
      {"known field as group", "0B 0C", pbproto::DecodeStatus::kWrongWireType},
      {"group that never ends", "A3 01 08 01", pbproto::DecodeStatus::kUnterminatedGroup},
      {"end of a group that never started", "A4 01", pbproto::DecodeStatus::kUnexpectedEndGroup},
      {"end of another group", "A3 01 AC 01", pbproto::DecodeStatus::kUnexpectedEndGroup},
      {"wire type 6", "0E", pbproto::DecodeStatus::kInvalidWireType},
      {"wire type 7", "A7 01 00", pbproto::DecodeStatus::kInvalidWireType},
      {"field number 0", "00 01", pbproto::DecodeStatus::kInvalidTag},
      {"tag wider than 32 bits", "F8 FF FF FF 1F 00", pbproto::DecodeStatus::kInvalidTag},
      {"fault inside an embedded message", "1A 02 08 80", pbproto::DecodeStatus::kTruncatedVarint},
  };
  for (const CodecBadCase& c : cases) {
    // An exact-size heap copy, so that the sanitizer sees any read past the end.
    const Bytes input = CodecHex(c.hex);
    t::AllOptional m;
    const pbproto::DecodeResult r = pbproto::Decode(input, m);
    EXPECT_EQ(r.status, c.status) << c.what << ": " << r.Describe();
    // Decodes the same bytes into the partly filled message again; only the fault matters, so what
    // m holds makes no difference.
    EXPECT_THROW(pbproto::DecodeOrThrow(input, m), pbproto::DecodeError) << c.what;
  }
}

TEST(CODEC_SUITE, FaultsSayWhereTheyAre) {
  t::AllOptional m;
  const pbproto::DecodeResult r = pbproto::Decode(CodecHex("08 01 1A 02 08 80"), m);
  EXPECT_EQ(r.status, pbproto::DecodeStatus::kTruncatedVarint);
  // The offset counts from the start of the whole input, even inside an embedded message: the
  // value 80 is byte 5 of the body but byte 1 of Inner.
  EXPECT_EQ(r.offset, 5u);
  EXPECT_EQ(r.fieldNumber, 1u);
  EXPECT_EQ(r.Describe(), "truncated varint at offset 5 in field 1 of Inner");
  try {
    pbproto::DecodeOrThrow(CodecHex("18 01"), m);
    FAIL();
  } catch (const pbproto::DecodeError& e) {
    // For a wrong wire type the offset is that of the tag, here 0, whereas the truncated varint
    // above is reported at the start of its value.
    EXPECT_STREQ(e.what(), "wrong wire type at offset 0 in field 3 of AllOptional");
  }
}

// Builds from the inside out: each round puts the body so far into field 1 (tag 0A) of a new outer
// message. No levels give an empty body, one gives 0A 00, two give 0A 02 0A 00.
Bytes CodecNestedChain(int levels) {
  Bytes body;  // innermost: empty Nested
  for (int i = 0; i < levels; ++i) {
    Bytes outer{0x0A};
    std::size_t n = body.size();
    // Writes the length as a varint, low seven bits first. Each level adds 2 bytes, so 64 levels
    // make 128 bytes, and it is the 65th level that first needs a length of two bytes, 80 01.
    while (n >= 0x80) {
      outer.push_back(static_cast<std::uint8_t>(n | 0x80));
      n >>= 7;
    }
    outer.push_back(static_cast<std::uint8_t>(n));
    outer.insert(outer.end(), body.begin(), body.end());
    body = std::move(outer);
  }
  return body;
}

TEST(CODEC_SUITE, NestingIsLimited) {
  t::Nested deep;
  // The outermost message does not count towards the limit: kMaxDepth embedded messages below it
  // are still accepted, and one more is refused.
  EXPECT_TRUE(pbproto::Decode(CodecNestedChain(pbproto::kMaxDepth), deep));
  EXPECT_EQ(pbproto::Encode(deep), CodecNestedChain(pbproto::kMaxDepth));

  t::Nested tooDeep;
  EXPECT_EQ(pbproto::Decode(CodecNestedChain(pbproto::kMaxDepth + 1), tooDeep).status, pbproto::DecodeStatus::kTooDeep);

  // Unknown groups count as nesting too.
  Bytes groups;
  // With <= this opens kMaxDepth + 1 groups, one too many; the next loop closes as many, so that
  // depth is the only fault.
  for (int i = 0; i <= pbproto::kMaxDepth; ++i) groups.insert(groups.end(), {0xA3, 0x01});
  for (int i = 0; i <= pbproto::kMaxDepth; ++i) groups.insert(groups.end(), {0xA4, 0x01});
  t::Nested grouped;
  EXPECT_EQ(pbproto::Decode(groups, grouped).status, pbproto::DecodeStatus::kTooDeep);
  // A marker is two bytes, so this drops one start and one end and leaves exactly kMaxDepth
  // groups, properly closed.
  Bytes fewer(groups.begin() + 2, groups.end() - 2);
  t::Nested fine;
  EXPECT_TRUE(pbproto::Decode(fewer, fine));
  EXPECT_EQ(pbproto::Encode(fine), fewer);
}

TEST(CODEC_SUITE, CopyClearAndEquality) {
  t::AllKinds a;
  a.reqString = "abc";
  a.reqInner.emplace().child.emplace().b = {"x"};
  // The first of the two entries stays empty on purpose: it is still an element and must survive
  // copying and count in comparisons.
  a.repInner.resize(2);
  a.repInner[1].Seta(7);
  a.SetoptLevel(t::Level::LevelOne);
  a.repColor = {t::Color::ColorBlue};
  // Field 20 with the varint 1. A literal assigned like this ends at its first zero byte, so the
  // bytes chosen must not contain one.
  a.MutableUnknownFields() = "\xA0\x01\x01";

  t::AllKinds copy = a;
  EXPECT_TRUE(pbproto::Equals(a, copy));
  EXPECT_TRUE(a == copy);
  copy.reqInner->child->b[0] = "y";  // a deep copy: the original keeps its value
  EXPECT_EQ(a.reqInner->child->b[0], "x");
  EXPECT_FALSE(pbproto::Equals(a, copy));

  t::AllKinds presence = a;
  presence.SetoptInt32(0);  // set to 0 differs from unset
  EXPECT_FALSE(pbproto::Equals(a, presence));
  // Messages of different classes are never equal, whatever they hold.
  EXPECT_FALSE(pbproto::Equals(a, t::AllOptional()));

  pbproto::Clear(a);
  EXPECT_TRUE(pbproto::Equals(a, t::AllKinds()));
  EXPECT_EQ(a.optLevel(), t::Level::LevelNegative);
  EXPECT_EQ(CodecToHex(pbproto::Encode(a)), CodecToHex(CodecHex(kNewAllKinds)));

  t::StartValueRequest start;
  start.reqType = t::Color::ColorBlue;
  pbproto::Clear(start);
  EXPECT_EQ(start.reqType, t::Color::ColorRed);  // back to the start value

  t::AllKinds moved = std::move(copy);
  EXPECT_EQ(moved.reqInner->child->b[0], "y");

  // Assignment carries the unknown fields both ways: onto none, and none over some.
  t::AllKinds withUnknown;
  withUnknown.MutableUnknownFields() = "\xA0\x01\x01";
  t::AllKinds target;
  target = withUnknown;
  EXPECT_EQ(target.UnknownFields(), "\xA0\x01\x01");
  target = t::AllKinds();
  const t::AllKinds none;
  target.MutableUnknownFields() = "\xA8\x01\x02";
  // The mark set just before differs from the earlier one, and assigning a message without unknown
  // fields must remove it rather than leave it in place.
  target = none;
  EXPECT_TRUE(target.UnknownFields().empty());
  EXPECT_EQ(t::AllKinds(withUnknown).UnknownFields(), "\xA0\x01\x01");
}

// The yardstick throughout is a plain Decode into a new message: whatever was held before,
// DecodeReusing must end with the same fields. The messages are made to differ in entry counts,
// string lengths and presence, so that anything left over from the earlier content shows.
TEST(CODEC_SUITE, ReadingAgainInPlace) {
  t::AllKinds big;
  big.reqString = std::string(40, 's');
  big.reqInner.emplace().child.emplace().b = {std::string(30, 'x'), "y", "z"};
  big.optInner.emplace().Seta(3);
  big.repInner.resize(3);
  big.repInner[2].b = {"deep"};
  big.repString = {std::string(50, 'r'), "q"};
  big.repInt32 = {1, 2, 3};
  big.SetoptString(std::string(20, 'o'));
  big.MutableUnknownFields() = "\xA0\x01\x01";

  t::AllKinds small;
  small.reqString = "s";
  small.repInner.resize(1);
  small.repInner[0].Seta(9);
  small.repString = {"one"};
  small.optInner.emplace().Seta(5);
  // The embedded message comes twice: the second merges into the first.
  t::AllKinds more;
  more.optInner.emplace().b = {"hi"};
  Bytes smallBytes = pbproto::Encode(small);
  const Bytes moreBytes = pbproto::Encode(more);
  // Joining two encodings is itself a valid body. It also repeats the required fields, which more
  // writes at their zero values, so those come twice; this does no harm, as the expected result is
  // decoded from the same bytes.
  smallBytes.insert(smallBytes.end(), moreBytes.begin(), moreBytes.end());

  struct Case {
    const char* what;
    Bytes held;
    Bytes next;
  };
  const Bytes bigBytes = pbproto::Encode(big);
  const Case cases[] = {
      {"fewer entries, embedded messages dropped", bigBytes, smallBytes},
      {"more entries than held", smallBytes, bigBytes},
      {"the same bytes again", bigBytes, bigBytes},
      {"into a new message", {}, bigBytes},
  };
  for (const Case& c : cases) {
    // Where c.held is empty, the first Decode leaves the message new, which covers reuse with
    // nothing to reuse.
    t::AllKinds held;
    ASSERT_TRUE(pbproto::Decode(c.held, held)) << c.what;
    ASSERT_TRUE(pbproto::DecodeReusing(c.next, held)) << c.what;
    t::AllKinds fresh;
    ASSERT_TRUE(pbproto::Decode(c.next, fresh)) << c.what;
    EXPECT_TRUE(pbproto::Equals(held, fresh)) << c.what;
    EXPECT_EQ(CodecToHex(pbproto::Encode(held)), CodecToHex(pbproto::Encode(fresh))) << c.what;
  }

  // Bad input still says where it is; the message holds only what was read.
  t::AllKinds held;
  ASSERT_TRUE(pbproto::Decode(bigBytes, held));
  // 9A 03 is field 51 with a length, 01 that length, and 08 a tag inside the entry whose value is
  // missing.
  const pbproto::DecodeResult r = pbproto::DecodeReusing(CodecHex("9A 03 01 08"), held);  // repInner cut short
  EXPECT_EQ(r.status, pbproto::DecodeStatus::kTruncatedVarint);
  // The strings and the embedded message held from bigBytes must be gone even though the decode
  // stopped early, so a failed read does not show old content as if it were new.
  EXPECT_TRUE(held.repString.empty());
  EXPECT_FALSE(held.optInner);
}

TEST(CODEC_SUITE, RecordsWithAHandWrittenBase) {
  t::DirtyRecord record;
  // Message stays the first base, at the start of the object: the field tables rely on it.
  EXPECT_EQ(static_cast<void*>(static_cast<pbproto::Message*>(&record)), static_cast<void*>(&record));
  // Everything done through this reference acts on record itself, seen through another of its
  // bases.
  pbproto::IDirtyInfo& dirty = record;
  EXPECT_FALSE(dirty.IsDirty());
  record.Uid = "u1";
  const Bytes clean = pbproto::Encode(record);
  dirty.SetIsDirty(true);
  dirty.OnUpdate(nullptr);
  EXPECT_TRUE(dirty.IsDirty());
  EXPECT_EQ(pbproto::Encode(record), clean);  // the mark is no wire field
  // Field 1 with length 2 and the text "u1"; nothing else is written.
  EXPECT_EQ(CodecToHex(clean), "0A 02 75 31");

  t::DirtyRecord read;
  ASSERT_TRUE(pbproto::Decode(clean, read));
  EXPECT_FALSE(read.IsDirty());
  // record is still marked dirty here and read is not, yet they compare equal: the mark takes no
  // part in equality either.
  EXPECT_TRUE(pbproto::Equals(read, record));
  dirty.ClearDirty();
  dirty.SetIsDirty(false);
  EXPECT_FALSE(record.IsDirty());
}

TEST(CODEC_SUITE, EnumerationNames) {
  EXPECT_EQ(pbproto::EnumName(t::Color::ColorGreen), "ColorGreen");
  EXPECT_EQ(pbproto::EnumName(t::Level::LevelNegative), "LevelNegative");
  // A number outside the list gives an empty name rather than a fault, in line with the codec
  // keeping such values.
  EXPECT_EQ(pbproto::EnumName(t::Color(42)), "");
  std::int32_t number = 0;
  // The argument t::Color() only picks the enumeration by its type; its value plays no part.
  // NumberOf reports by its return value whether the name is known and hands the number back
  // through the second argument.
  EXPECT_TRUE(t::GetEnumDescriptor(t::Color()).NumberOf("ColorBlue", number));
  EXPECT_EQ(number, 3);
  EXPECT_FALSE(t::GetEnumDescriptor(t::Color()).NumberOf("ColorPink", number));
}

}  // namespace
