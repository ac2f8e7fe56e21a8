/*
 * Checks the serialised bytes, the adding rules and the table lookups of the single-value and
 * multi-value dictionaries. Both hold row ids rather than rows, so the lookup test pairs them with
 * an IdRowTable loaded from literal bytes. Each test builds its own containers and shares no state
 * with the others.
 */
#include "data/SDictionary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "core/BinaryReader.h"
#include "core/BinaryWriter.h"
#include "data/testing/TestRecords.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using data::testing_records::IdRow;
using data::testing_records::IdRowTable;
using SIndex = data::SDictionary<std::int32_t, IdRow, std::int32_t>;
using SMulti = data::SMultiDictionary<std::int32_t, IdRow, std::int32_t>;

template <class T>
Bytes SdWrite(const T& v) {
  core::BinaryWriter w;
  data::BinarySerialization::Write(w, v);
  return w.Release();
}

IdRow SdRow(std::int32_t id) {
  IdRow r;
  r.ID = id;
  return r;
}

TEST(SDictionaryTest, BinaryFormHasAFixedCountThenEntries) {
  SIndex one;
  one[3] = 300;
  // The count is a four-byte little-endian integer, but key and value are 7-bit varints: 300 is 2
  // * 128 + 44, giving 0xAC (44 plus the continuation bit), then 0x02.
  EXPECT_EQ(SdWrite(one), (Bytes{0x01, 0x00, 0x00, 0x00, 0x03, 0xAC, 0x02}));
  EXPECT_EQ(SdWrite(SIndex{}), (Bytes{0x00, 0x00, 0x00, 0x00}));

  SMulti multi;
  multi[5] = {101, 102};
  const Bytes bytes = SdWrite(multi);
  // After key 5 comes the list's own varint count, 2, then 101 and 102 in one byte each.
  EXPECT_EQ(bytes, (Bytes{0x01, 0x00, 0x00, 0x00, 0x05, 0x02, 0x65, 0x66}));
  core::BinaryReader r(bytes);
  const SMulti back = data::BinarySerialization::Read<SMulti>(r);
  EXPECT_EQ(back, multi);
  EXPECT_EQ(SdWrite(SMulti{}), (Bytes{0x00, 0x00, 0x00, 0x00}));
}

TEST(SDictionaryTest, AddKeepsDuplicatesAndAddUniqueDoesNot) {
  SMulti m;
  const IdRow a = SdRow(1);
  m.Add(5, a);
  m.Add(5, a);
  auto equal = [](const std::int32_t& x, const std::int32_t& y) { return x == y; };
  m.AddUnique(5, a, equal);
  EXPECT_EQ(m.at(5), (std::vector<std::int32_t>{1, 1}));
  m.AddUnique(6, a, equal);
  EXPECT_EQ(m.at(6), (std::vector<std::int32_t>{1}));
  m.AddUnique(6, SdRow(2), [](const std::int32_t&, const std::int32_t&) { return true; });
  EXPECT_EQ(m.at(6), (std::vector<std::int32_t>{1}));  // the comparer found an "equal" key
}

TEST(SDictionaryTest, LookupsGoThroughTheTable) {
  IdRowTable table;
  // Row count 2, then ids 1 and 3; id 2 is left out so that lookups of it miss.
  table.LoadBinary(data::ReadStream::FromBytes({0x02, 0x01, 0x03}));
  SMulti m;
  m[4] = {1, 2};
  EXPECT_FALSE(m.GetValues(table, 9).has_value());
  const auto values = m.GetValues(table, 4);
  ASSERT_TRUE(values.has_value());
  ASSERT_EQ(values->size(), 2u);
  EXPECT_EQ((*values)[0], table.Get(1));
  // An id without a row keeps its place as null, so results still line up with the stored ids.
  EXPECT_EQ((*values)[1], nullptr);

  SIndex s;
  s[8] = 3;
  s[9] = 2;
  EXPECT_EQ(s.GetValue(table, 8), table.Get(3));
  // A stored id without a row and an absent key both give null.
  EXPECT_EQ(s.GetValue(table, 9), nullptr);
  EXPECT_EQ(s.GetValue(table, 1), nullptr);
}

TEST(SDictionaryTest, DamagedFormsFailTheRead) {
  const std::vector<Bytes> bad = {
      {0xFF, 0xFF, 0xFF, 0xFF},                          // negative count
      {0x10, 0x00, 0x00, 0x00, 0x01, 0x02},              // count beyond the bytes
      {0x02, 0x00, 0x00, 0x00, 0x01, 0x02, 0x01, 0x03},  // repeated key
      {0x01, 0x00, 0x00},                                // truncated count
  };
  for (const Bytes& b : bad) {
    core::BinaryReader r(b);
    EXPECT_ANY_THROW((void)data::BinarySerialization::Read<SIndex>(r));
  }
}

}  // namespace
