/*
 * Pins the byte format of data::BinarySerialization by comparing written bytes with literal arrays
 * and reading those arrays back, and covers the member lookup and text conversion of
 * data::MemberInfoEx and the interning of data::StringPool. The record classes describe their
 * members in a ClassDesc, and that description, not the C++ declaration, decides what is written.
 * Format tests mostly go through SerWrite and SerRead; those that expect an error or call
 * WriteRecord, ReadRecord or WriteObject drive a writer or reader themselves. The pool test
 * changes a global flag and has to restore it for the tests that run after it.
 */
#include "data/BinarySerialization.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/BinaryReader.h"
#include "core/BinaryWriter.h"
#include "core/Exceptions.h"
#include "core/testing/LogCapture.h"
#include "data/MemberInfoEx.h"
#include "data/Record.h"
#include "data/Table.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Blue is 2 although it is the second enumerator, so the expected byte 0x02 shows that the value
// is written and not the position.
enum class SerColor : std::int32_t { Red = 1, Blue = 2 };

// A default instance takes two zero bytes: X = 0 as a one-byte integer and the empty Label as a
// length of 0.
class SerNested : public data::Record {
 public:
  std::int32_t X = 0;
  std::string Label;
  static const data::ClassDesc& StaticClass() {
    // Built once, on the first call, and alive until the process ends, so references and pointers
    // to it stay good.
    static const data::ClassDesc d =
        data::ClassDesc::Of<SerNested>("SerNested", {data::Field<&SerNested::X>("X"), data::Field<&SerNested::Label>("Label")});
    return d;
  }
  // Gives code that holds only a Record reference the description of the object's actual class.
  const data::ClassDesc& GetClass() const override { return StaticClass(); }
};

// Declared A, B, P, C: P is a property, B is not serialised.
class SerOrder : public data::Record {
 public:
  std::int32_t A = 0;
  std::int32_t B = 0;
  std::int32_t P = 0;
  std::int32_t C = 0;
  static const data::ClassDesc& StaticClass() {
    // P is an ordinary C++ member; only data::Property makes it a property. It stands third in
    // this list and is still written first.
    static const data::ClassDesc d = data::ClassDesc::Of<SerOrder>(
        "SerOrder", {data::Field<&SerOrder::A>("A"), data::Field<&SerOrder::B>("B", {.serialized = false}),
                     data::Property<&SerOrder::P>("P"), data::Field<&SerOrder::C>("C")});
    return d;
  }
  const data::ClassDesc& GetClass() const override { return StaticClass(); }
};

// Adds its own field D and a private base member that it must not inherit.
class SerOrderBase : public data::Record {
 public:
  std::int32_t Shared = 0;
  std::int32_t Hidden = 0;  // private in the class model
  static const data::ClassDesc& StaticClass() {
    // Hidden is public in C++ so that a test can set it. The access option alone makes it private
    // to the serialiser.
    static const data::ClassDesc d = data::ClassDesc::Of<SerOrderBase>(
        "SerOrderBase", {data::Field<&SerOrderBase::Shared>("Shared"),
                         data::Field<&SerOrderBase::Hidden>("Hidden", {.access = data::Access::Private})});
    return d;
  }
  const data::ClassDesc& GetClass() const override { return StaticClass(); }
};
class SerOrderDerived : public SerOrderBase {
 public:
  std::int32_t D = 0;
  std::int32_t Q = 0;
  static const data::ClassDesc& StaticClass() {
    // The last argument links the base description, which is how Shared gets into the derived
    // record's bytes. Calling StaticClass() here also makes sure that the base description is
    // built first.
    static const data::ClassDesc d = data::ClassDesc::Of<SerOrderDerived>(
        "SerOrderDerived", {data::Field<&SerOrderDerived::D>("D"), data::Property<&SerOrderDerived::Q>("Q")},
        &SerOrderBase::StaticClass());
    return d;
  }
  const data::ClassDesc& GetClass() const override { return StaticClass(); }
};

// Header matching: a public Name, ID, a read-only property, a non-public _count.
class SerHeader : public data::Record {
 public:
  std::string Name;
  std::int32_t ID = 0;
  // Not writable in the description, so a header cell "Fixed" finds no member.
  std::int32_t Fixed = 0;
  // Non-public, which gives it a looser name match than the public members: "count" finds it
  // without the underscore.
  std::int32_t _count = 0;
  std::vector<std::int32_t> Ids;
  std::vector<std::string> Words;
  // Stored as an int32 but described with the origin type double, so cell text is parsed as a
  // double and then rounded.
  std::int32_t Rounded = 0;
  static const data::ClassDesc& StaticClass() {
    static const data::ClassDesc d = data::ClassDesc::Of<SerHeader>(
        "SerHeader", {data::Field<&SerHeader::Name>("Name"), data::Field<&SerHeader::ID>("ID"),
                      data::Property<&SerHeader::Fixed>("Fixed", {.writable = false}),
                      data::Field<&SerHeader::_count>("_count", {.access = data::Access::NonPublic}),
                      data::Field<&SerHeader::Ids>("Ids"), data::Field<&SerHeader::Words>("Words"),
                      data::Field<&SerHeader::Rounded>("Rounded", {.origin = &data::TypeOf<double>()})});
    return d;
  }
  const data::ClassDesc& GetClass() const override { return StaticClass(); }
};

// Has neither a ClassDesc nor a registered codec, which leaves the serialiser nothing to use for
// it.
struct SerOpaque {
  int x = 0;
};

// Writes one value with a fresh writer, so the result holds the bytes of that value and nothing
// else.
template <class T>
Bytes SerWrite(const T& v) {
  core::BinaryWriter w;
  data::BinarySerialization::Write(w, v);
  return w.Release();
}

// Also expects the reader to be used up, so a codec that takes too few bytes fails even when the
// value it returns is right.
template <class T>
T SerRead(const Bytes& b) {
  core::BinaryReader r(b);
  T v = data::BinarySerialization::Read<T>(r);
  EXPECT_EQ(r.Remaining(), 0u);
  return v;
}

// Every encoding: the bytes written, and the same value read back from them.
TEST(BinarySerializationTest, EncodesEveryMemberTypeAsSpecified) {
  // Hides the value's type behind two closures, which lets values of many types share one table.
  struct Case {
    const char* what;
    std::function<Bytes()> write;
    Bytes bytes;
    std::function<bool(const Bytes&)> readsBack;
  };
  // The codec is chosen by the exact C++ type of the argument, so the literals in the table are
  // typed: u'A' is a char16_t, and std::uint8_t{200} is one byte where an int would be a varint.
  auto caseOf = [](const char* what, auto value, Bytes bytes) {
    using V = decltype(value);
    // The closures run after caseOf has returned, so they capture the value by copy.
    return Case{what, [value] { return SerWrite<V>(value); }, bytes, [value](const Bytes& b) { return SerRead<V>(b) == value; }};
  };
  // 32-bit integers are varints, seven bits per byte with the low bits first: 300 is 2 * 128 + 44,
  // so 44 with the continuation bit gives 0xAC and then comes 0x02. A negative int is taken as
  // unsigned, hence five bytes for -1. 16-bit and 64-bit integers have a fixed width, low byte
  // first. A string's length counts UTF-8 bytes, 3 for the two characters of "h\xC3\xA9". The
  // dictionary holds a single entry because the iteration order of an unordered_map is
  // unspecified.
  const std::vector<Case> cases = {
      caseOf("bool true", true, {0x01}),
      caseOf("bool false", false, {0x00}),
      caseOf("char ascii", u'A', {0x41}),
      caseOf("char two bytes", u'\u00E9', {0xC3, 0xA9}),
      caseOf("char three bytes", u'\u4E2D', {0xE4, 0xB8, 0xAD}),
      caseOf("byte", std::uint8_t{200}, {0xC8}),
      caseOf("sbyte", std::int8_t{-2}, {0xFE}),
      caseOf("short", std::int16_t{-2}, {0xFE, 0xFF}),
      caseOf("ushort", std::uint16_t{0x1234}, {0x34, 0x12}),
      caseOf("int 0", std::int32_t{0}, {0x00}),
      caseOf("int 300", std::int32_t{300}, {0xAC, 0x02}),
      caseOf("int -1", std::int32_t{-1}, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}),
      caseOf("int min", std::numeric_limits<std::int32_t>::min(), {0x80, 0x80, 0x80, 0x80, 0x08}),
      caseOf("uint max", std::uint32_t{0xFFFFFFFF}, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}),
      caseOf("long", std::int64_t{-2}, {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),
      caseOf("ulong", std::uint64_t{1}, {0x01, 0, 0, 0, 0, 0, 0, 0}),
      caseOf("float", 1.0f, {0x00, 0x00, 0x80, 0x3F}),
      caseOf("double", 1.0, {0, 0, 0, 0, 0, 0, 0xF0, 0x3F}),
      caseOf("string", std::string("h\xC3\xA9"), {0x03, 'h', 0xC3, 0xA9}),
      caseOf("empty string", std::string(), {0x00}),
      caseOf("enumeration", SerColor::Blue, {0x02}),
      caseOf("list", std::vector<std::int32_t>{1, 300}, {0x02, 0x01, 0xAC, 0x02}),
      caseOf("empty list", std::vector<std::int32_t>{}, {0x00}),
      caseOf("dictionary", std::unordered_map<std::int32_t, std::int32_t>{{3, 300}}, {0x01, 0x03, 0xAC, 0x02}),
      caseOf("list of strings", std::vector<std::string>{"a", ""}, {0x02, 0x01, 'a', 0x00}),
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.write(), c.bytes);
    // Reads the literal bytes and not the writer's output, so an error made alike in writer and
    // reader still shows.
    EXPECT_TRUE(c.readsBack(c.bytes));
  }
}

// The reader takes 0x02 as true, although true is written as 0x01.
TEST(BinarySerializationTest, ReadsLenientFormsOfBoolAndChar) {
  EXPECT_TRUE(SerRead<bool>({0x02}));
  // A lone surrogate is written as the replacement character.
  EXPECT_EQ(SerWrite(char16_t{0xD800}), (Bytes{0xEF, 0xBF, 0xBD}));
}

TEST(BinarySerializationTest, NestedRecordsAndListsOfRecordsHaveNoFraming) {
  SerNested n;
  n.X = 7;
  n.Label = "a";
  EXPECT_EQ(SerWrite(n), (Bytes{0x07, 0x01, 'a'}));
  std::vector<SerNested> list(2);
  list[1].X = 300;
  const Bytes bytes = SerWrite(list);
  // Count 2, then 00 00 for the default record, then AC 02 for X = 300 and 00 for its empty Label.
  // Nothing marks where a record begins or ends, so reader and writer must agree on the member
  // list.
  EXPECT_EQ(bytes, (Bytes{0x02, 0x00, 0x00, 0xAC, 0x02, 0x00}));
  const auto back = SerRead<std::vector<SerNested>>(bytes);
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[1].X, 300);
}

TEST(BinarySerializationTest, MemberOrderPutsPropertiesFirstThenOwnThenInheritedFields) {
  SerOrder r;
  r.A = 1;
  r.B = 2;
  r.P = 3;
  r.C = 4;
  core::BinaryWriter w;
  data::BinarySerialization::WriteRecord(w, r);
  EXPECT_EQ(w.Data(), (Bytes{3, 1, 4}));  // P, A, C; B is not serialised

  SerOrderDerived d;
  d.Shared = 1;
  d.Hidden = 2;
  d.D = 3;
  d.Q = 4;
  core::BinaryWriter w2;
  data::BinarySerialization::WriteRecord(w2, d);
  EXPECT_EQ(w2.Data(), (Bytes{4, 3, 1}));  // Q (property), D (own), Shared (inherited); Hidden is private to the base

  // Reading must follow the same member order as writing. Hidden was set to 2 but never reached
  // the stream, so the record read back keeps its default of 0.
  core::BinaryReader r2(w2.Data());
  const auto back = data::BinarySerialization::ReadRecord<SerOrderDerived>(r2);
  EXPECT_EQ(back.Q, 4);
  EXPECT_EQ(back.D, 3);
  EXPECT_EQ(back.Shared, 1);
  EXPECT_EQ(back.Hidden, 0);
}

TEST(BinarySerializationTest, TypesWithoutCodecRaiseNamedErrors) {
  core::BinaryWriter w;
  // Int32 keys do have a codec, as the dictionary case above shows; it is the string key that has
  // none.
  const std::unordered_map<std::string, std::int32_t> byText{{"a", 1}};
  try {
    data::BinarySerialization::Write(w, byText);
    FAIL() << "a dictionary of string keys must not be written";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Serialization.WriteObject(Dictionary<String,Int32>) False True writeFunc not found");
  }
  EXPECT_THROW(data::BinarySerialization::Write(w, SerOpaque{}), std::logic_error);
  // One byte is available, so the failure comes from the lack of a codec and not from the end of
  // the stream.
  const Bytes one{0x00};
  core::BinaryReader r(one);
  try {
    (void)data::BinarySerialization::Read<SerOpaque>(r);
    FAIL();
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Serialization.ReadObject(SerOpaque) readFunc not found");
  }
}

TEST(BinarySerializationTest, RecordValueAmongTableMembersIsLoggedAndSkipped) {
  // Has to exist before the call below, whose only visible effect is the log entry.
  core::LogCapture log;
  core::BinaryWriter w;
  SerNested n;
  // The call returns normally: the record is refused with one error, which says that writing row
  // data is forbidden, and the writer stays empty.
  data::BinarySerialization::WriteObject(w, data::RootOf(n), data::TypeOf<SerNested>(), 1);
  EXPECT_TRUE(w.Data().empty());
  EXPECT_EQ(log.Count(core::LogLevel::Error, "[OrvoData] 禁止写入行数据。"), 1u);
}

TEST(BinarySerializationTest, RegisteredCodecReplacesTheBuiltInOne) {
  struct SerWrapped {
    std::int32_t v = 0;
  };
  // The codec works on untyped pointers, so its casts must name the registered type. It uses the
  // fixed four-byte form, which makes 5 come out as 05 00 00 00 where a varint would be the single
  // byte 05. The type is local to this test, so no other test can meet this codec.
  data::BinarySerialization::Register<SerWrapped>(
      [](core::BinaryWriter& w, const void* p) { w.WriteInt32(static_cast<const SerWrapped*>(p)->v); },
      [](core::BinaryReader& r, void* p) { static_cast<SerWrapped*>(p)->v = r.ReadInt32(); });
  EXPECT_EQ(SerWrite(SerWrapped{5}), (Bytes{5, 0, 0, 0}));
  EXPECT_EQ(SerRead<SerWrapped>({9, 0, 0, 0}).v, 9);
}

// Damaged streams: each fails with an exception and never reads out of bounds.
TEST(BinarySerializationTest, RefusesCountsAndRecordsTheStreamCannotHold) {
  struct Bad {
    const char* what;
    Bytes bytes;
  };
  // In order: a count of -1; a count of 5 with two bytes left; a count of 2147483647; a second
  // element whose byte 0x80 announces another byte that is not there; and an element whose first
  // five bytes all carry the continuation bit.
  const std::vector<Bad> bad = {
      {"negative count", {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
      {"count larger than the bytes left", {0x05, 0x01, 0x02}},
      {"huge count", {0xFF, 0xFF, 0xFF, 0xFF, 0x07}},
      {"truncated element", {0x02, 0x01, 0x80}},
      {"varint longer than five bytes", {0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.what);
    core::BinaryReader r(b.bytes);
    EXPECT_THROW((void)data::BinarySerialization::Read<std::vector<std::int32_t>>(r), std::runtime_error);
  }
  // X = 7, then a Label that claims five bytes where one is left.
  const Bytes truncatedRecord{0x07, 0x05, 'a'};
  core::BinaryReader r(truncatedRecord);
  EXPECT_THROW((void)data::BinarySerialization::ReadRecord<SerNested>(r), core::EndOfStreamException);
}

TEST(BinarySerializationTest, DictionaryReadRefusesRepeatedKeys) {
  // Two entries, 1 -> 5 and 1 -> 6. The second is an error and does not overwrite the first.
  const Bytes repeated{0x02, 0x01, 0x05, 0x01, 0x06};
  core::BinaryReader r(repeated);
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // argument.
  EXPECT_THROW((void)(data::BinarySerialization::Read<std::unordered_map<std::int32_t, std::int32_t>>(r)), std::runtime_error);
}

TEST(MemberInfoExTest, MapsHeaderCellsToMembers) {
  const data::ClassDesc* type = &SerHeader::StaticClass();
  struct Case {
    const char* cell;
    const char* member;  // null: no member
  };
  // One leading "@", "#" or "$" is dropped and blanks around a name are ignored, but " #ID" fails
  // because its marker does not come first. Public names must match in case, so "id" finds
  // nothing. The non-public _count is found from "count" and even from "COUN", but not from the
  // longer "counter".
  const std::vector<Case> cases = {
      {"@Name", "Name"},  {"Name", "Name"}, {"#ID", "ID"},       {" ID ", "ID"},     {"$ID", "ID"},
      {" #ID", nullptr},  {"id", nullptr},  {"count", "_count"}, {"COUN", "_count"}, {"counter", nullptr},
      {"Fixed", nullptr}, {"", nullptr},    {"#", nullptr},      {" ", nullptr},     {"Missing", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    const data::MemberInfoEx* m = data::MemberInfoEx::GetMember(type, c.cell);
    if (c.member == nullptr) {
      EXPECT_EQ(m, nullptr);
    } else {
      ASSERT_NE(m, nullptr);
      EXPECT_EQ(m->Name(), c.member);
    }
  }
  EXPECT_EQ(data::MemberInfoEx::GetMember(nullptr, "ID"), nullptr);
  // The result has one slot per cell, null where nothing matches, so its indexes stay in step with
  // the columns.
  const auto all = data::MemberInfoEx::GetMembers(type, {"ID", "nope", "@Name"});
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0]->Name(), "ID");
  EXPECT_EQ(all[1], nullptr);
  EXPECT_EQ(all[2]->Name(), "Name");
}

TEST(MemberInfoExTest, ConvertsCellTextToListsAndValues) {
  SerHeader r;
  // Uses the found member without a null check, so `member` must be a name that GetMember
  // resolves. All calls share one record, which also shows that a list is replaced and not
  // appended to.
  auto set = [&](const char* member, const char* text) {
    data::MemberInfoEx::GetMember(&SerHeader::StaticClass(), member)->SetValue(data::RootOf(r), text, true);
  };
  set("Ids", "5");
  EXPECT_EQ(r.Ids, (std::vector<std::int32_t>{5}));
  set("Ids", "");
  EXPECT_TRUE(r.Ids.empty());
  set("Ids", " ");
  EXPECT_TRUE(r.Ids.empty());
  set("Ids", "1,,2");
  // The empty piece between the two commas counts as an element and becomes 0.
  EXPECT_EQ(r.Ids, (std::vector<std::int32_t>{1, 0, 2}));
  set("Ids", "1;2|3");
  EXPECT_EQ(r.Ids, (std::vector<std::int32_t>{1, 2, 3}));
  set("Words", " ");
  // A blank is a real string element, whereas the same cell empties a list of integers.
  EXPECT_EQ(r.Words, (std::vector<std::string>{" "}));
  set("Words", "a,b");
  EXPECT_EQ(r.Words, (std::vector<std::string>{"a", "b"}));
  set("ID", "42");
  EXPECT_EQ(r.ID, 42);
  set("ID", "abc");
  // Text that does not parse overwrites the earlier 42 with 0; it does not leave the old value.
  EXPECT_EQ(r.ID, 0);
  set("Rounded", "2.6");  // through its origin type double
  EXPECT_EQ(r.Rounded, 3);
  // A double with no whole number in 64 bits gives 0, as text that does not parse does.
  for (const char* text : {"1e300", "-1e300", "NaN", "Infinity", "9223372036854775808"}) {
    // Starts from a value other than 0, so the check proves that the member was assigned. The last
    // text is 2^63, one more than the largest int64.
    r.Rounded = 7;
    set("Rounded", text);
    EXPECT_EQ(r.Rounded, 0) << text;
  }
  set("Name", "Sword");
  EXPECT_EQ(r.Name, "Sword");
}

TEST(StringPoolTest, InternsOneInstancePerTextWhilePoolingIsOn) {
  const std::string a = "gold";
  // A separate string object with the same text, so equal addresses below can only come from the
  // pool.
  const std::string b = std::string("go") + "ld";
  const std::string& pa = data::Table<>::StringPool::Intern(a);
  const std::string& pb = data::Table<>::StringPool::Intern(b);
  EXPECT_EQ(&pa, &pb);
  // The pool hands out its own copy, not the caller's string.
  EXPECT_NE(&pa, &a);
  data::TableConfig::StringPooling = false;
  // With pooling off the argument itself comes back, so the reference lives only as long as that
  // argument.
  EXPECT_EQ(&data::Table<>::StringPool::Intern(b), &b);
  // The flag is global; left off, it would change later tests.
  data::TableConfig::StringPooling = true;
  // A pool of its own, apart from the default pool.
  EXPECT_NE(&data::StringPool::Default().Intern("gold"), &pa);
}

}  // namespace
