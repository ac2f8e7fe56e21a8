#include "config/KeyCombine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/BlockKeys.h"
#include "core/BinaryWriter.h"
#include "data/TableDict.h"
#include "data/TableDictRepeatable.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(KeyCombineTest, PacksTwoPartsWithEachRecordsFactor) {
  struct Case {
    const char* what;
    std::int32_t key;
    std::int32_t expected;
  };
  const std::vector<Case> cases = {
      {"HeroQuality 5, 1", config::CombineKey(5, 1, config::KeyFactor::HeroQuality), 501},
      {"SkinStar 1001, 3", config::CombineKey(1001, 3, config::KeyFactor::SkinStar), 100103},
      {"BuildingLevel 12, 3", config::CombineKey(12, 3, config::KeyFactor::BuildingLevel), 12003},
      {"CampFactorySlot 2, 7", config::CombineKey(2, 7, config::KeyFactor::CampFactorySlot), 2007},
      {"CampLevel 1, 10000", config::CombineKey(1, 10000, config::KeyFactor::CampLevel), 20000},
      {"CampLevel 2, 0", config::CombineKey(2, 0, config::KeyFactor::CampLevel), 20000},  // the same key
      {"CampFactoryLevel 3, 12", config::CombineKey(3, 12, config::KeyFactor::CampFactoryLevel), 300012},
      {"Attrib 2, 101", config::AttribCombineKey(2, 101), 200101000},
      {"wraps like a 32-bit int", config::CombineKey(3000000, 0, config::KeyFactor::BuildingLevel),
       static_cast<std::int32_t>(3000000000u)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.key, c.expected);
  }
  EXPECT_EQ(config::AttribCombineKey(2, 101) % 1000, 0);
}

// A two-part record in the shape the table generator emits.
class KcBuildingLevel : public data::Record, public data::IKeyCombine<std::int32_t, std::int32_t, std::int32_t> {
 public:
  std::int32_t ID = 0;
  std::int32_t Level = 0;
  std::string Name;
  std::int32_t GetKey() const { return CombineKey(ID, Level); }
  std::int32_t CombineKey(std::int32_t key1, std::int32_t key2) const {
    return config::CombineKey(key1, key2, config::KeyFactor::BuildingLevel);
  }
  static const data::ClassDesc& StaticClass() {
    static const data::ClassDesc d = data::ClassDesc::Of<KcBuildingLevel>(
        "KcBuildingLevel", {data::Field<&KcBuildingLevel::ID>("ID"), data::Field<&KcBuildingLevel::Level>("Level"),
                            data::Field<&KcBuildingLevel::Name>("Name")});
    return d;
  }
  const data::ClassDesc& GetClass() const override { return StaticClass(); }
};
class KcBuildingLevelTable : public data::TableDict<KcBuildingLevel, std::int32_t, std::int32_t, std::int32_t> {};
class KcBuildingLevelBlockTable : public data::TableDict<KcBuildingLevel, std::int32_t, std::int32_t, std::int32_t>,
                                  public config::Int32BlockKey<> {};

class KcAttrib : public data::Record,
                 public data::IKeyCombine<std::int32_t, std::int32_t, std::int32_t>,
                 public data::IKeyRepeatable<std::int32_t> {
 public:
  std::int32_t RefType = 0;
  std::int32_t RefID = 0;
  std::int32_t Value = 0;
  std::int32_t GetKey() const { return CombineKey(RefType, RefID); }
  std::int32_t CombineKey(std::int32_t refType, std::int32_t refId) const {
    return config::AttribCombineKey(refType, refId);
  }
  static const data::ClassDesc& StaticClass() {
    static const data::ClassDesc d = data::ClassDesc::Of<KcAttrib>(
        "KcAttrib", {data::Field<&KcAttrib::RefType>("RefType"), data::Field<&KcAttrib::RefID>("RefID"),
                     data::Field<&KcAttrib::Value>("Value")});
    return d;
  }
  const data::ClassDesc& GetClass() const override { return StaticClass(); }
};
class KcAttribTable : public data::TableDictRepeatable<KcAttrib, std::int32_t, std::int32_t, std::int32_t> {};

data::ReadStream KcText(const std::string& s) { return data::ReadStream::FromBytes(Bytes(s.begin(), s.end())); }

TEST(KeyCombineTest, TwoPartTablesFindRowsByBothParts) {
  const std::string csv = "ID,Level,Name\n\n\n\n12,3,Barracks\n12,4,Barracks+\n";
  KcBuildingLevelTable plain;
  plain.LoadCsv(KcText(csv));
  ASSERT_NE(plain.Get(12, 3), nullptr);
  EXPECT_EQ(plain.Get(12, 3)->Name, "Barracks");
  EXPECT_EQ(plain.GetRecord(12003), plain.Get(12, 3));
  EXPECT_EQ(plain.Get(12, 5), nullptr);

  KcBuildingLevelBlockTable source;
  source.LoadCsv(KcText(csv));
  core::BinaryWriter w;
  source.SaveBinary(w);
  const Bytes file = w.Release();
  const Bytes key12003 = {0xE3, 0x2E, 0x00, 0x00};  // the packed key in the key index
  EXPECT_NE(std::search(file.begin(), file.end(), key12003.begin(), key12003.end()), file.end());
  KcBuildingLevelBlockTable block;
  block.LoadBinary(data::ReadStream::FromBytes(file));
  EXPECT_EQ(block.BlockRowsRead(), 0u);
  EXPECT_EQ(block.Get(12, 4)->Name, "Barracks+");
  EXPECT_EQ(block.BlockRowsRead(), 1u);

  KcAttribTable attribs;
  attribs.LoadCsv(KcText("RefType,RefID,Value\n\n\n\n2,101,5\n2,101,6\n2,102,7\n"));
  ASSERT_EQ(attribs.Get(2, 101).size(), 2u);
  EXPECT_EQ(attribs.GetFirst(2, 101)->Value, 5);
  EXPECT_EQ(attribs.GetFirst(2, 103), nullptr);
}

enum class KcTaskType : std::int32_t { None = 0, Gather = 7 };

TEST(BlockKeysTest, KeysAreFourBytesOrLengthPrefixedText) {
  config::StringBlockKey text;
  const Bytes a = {0x01, 0x41};
  core::BinaryReader r(a);
  EXPECT_EQ(text.ReadKeyBytes(r), "A");
  core::BinaryWriter w;
  text.WriteKeyBytes(w, "A");
  config::Int32BlockKey<> number;
  number.WriteKeyBytes(w, -2);
  config::Int32BlockKey<KcTaskType> enumerated;
  enumerated.WriteKeyBytes(w, KcTaskType::Gather);
  EXPECT_EQ(w.Data(), (Bytes{0x01, 0x41, 0xFE, 0xFF, 0xFF, 0xFF, 0x07, 0x00, 0x00, 0x00}));
  core::BinaryReader r2(w.Data());
  (void)text.ReadKeyBytes(r2);
  EXPECT_EQ(number.ReadKeyBytes(r2), -2);
  EXPECT_EQ(enumerated.ReadKeyBytes(r2), KcTaskType::Gather);
}

}  // namespace
