/*
 * Tests two-part keys and block keys at three levels: the packing arithmetic, the catalogue's
 * check of rows loaded from CSV, and the bytes of block keys. The first test shows that packing
 * alone lets two different rows share a key, and the second that the check reports such a row.
 * Both run over case lists and put the case's label or CSV text in the trace, so a failure names
 * its case.
 */
#include "config/KeyCombine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "config/AttribTable.h"
#include "config/BlockKeys.h"
#include "config/BuildingLevelTable.h"
#include "config/CampFactorySlotTable.h"
#include "config/CampLevelTable.h"
#include "config/HeroQualityTable.h"
#include "config/SkinStarTable.h"
#include "core/BinaryReader.h"
#include "core/BinaryWriter.h"
#include "data/ReadStream.h"
#include "packing/TableCatalogue.h"

namespace {

using KcBytes = std::vector<std::uint8_t>;

// R can't be deduced from a lambda through std::function, so callers name it; that also lets the
// lambda take auto&.
template <class R>
R KcRow(std::function<void(R&)> fill) {
  R r;
  fill(r);
  return r;
}

// GetKey packs the row's parts and CombineKey two given parts, both with exactly the formula of
// the record's table, in wrapping 32-bit arithmetic, whether or not the parts stay in range.
TEST(KeyCombineTest, RecordsPackTheirTwoPartKeysByTheFormula) {
  struct Case {
    const char* what;
    std::int32_t key;
    std::int32_t expected;
  };
  // Attrib scales both parts: 2 * 100000000 + 101 * 1000 = 200101000. In the wrapping case 3000000
  // * 1000 = 3000000000 exceeds the int32 maximum, so the key becomes 3000000000 - 4294967296 =
  // -1294967296.
  const std::vector<Case> cases = {
      {"HeroQuality 5, 1", config::HeroQuality::CombineKey(5, 1), 501},
      {"SkinStar 1001, 3", config::SkinStar::CombineKey(1001, 3), 100103},
      {"BuildingLevel 12, 3", KcRow<config::BuildingLevel>([](auto& r) { r.ID = 12, r.Level = 3; }).GetKey(), 12003},
      {"CampFactorySlot 2, 7", config::CampFactorySlot::CombineKey(2, 7), 2007},
      {"CampLevel 3, 12", config::CampLevel::CombineKey(3, 12), 30012},
      // The colliding example: a second part at its multiplier names another row's key.
      {"CampLevel 1, 10000", KcRow<config::CampLevel>([](auto& r) { r.ID = 1, r.Level = 10000; }).GetKey(), 20000},
      {"CampLevel 2, 0", KcRow<config::CampLevel>([](auto& r) { r.ID = 2, r.Level = 0; }).GetKey(), 20000},
      {"Attrib Npc, 101", KcRow<config::Attrib>([](auto& r) { r.RefType = config::BattleRefType::Npc, r.RefID = 101; }).GetKey(),
       200101000},
      {"Attrib 2, 101 by CombineKey", config::Attrib::CombineKey(config::BattleRefType::Npc, 101), 200101000},
      {"wraps like a 32-bit int", config::BuildingLevel::CombineKey(3000000, 0), static_cast<std::int32_t>(3000000000u)},
      {"KeyCombine three-argument form", config::CombineKey(12, 3, 1000), 12003},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.key, c.expected);
  }
  // Adding RefID unscaled would leave a remainder of 101 here.
  EXPECT_EQ(config::Attrib::CombineKey(config::BattleRefType::Npc, 101) % 1000, 0);  // RefID is multiplied, not added
}

data::ReadStream KcText(const std::string& s) { return data::ReadStream::FromBytes(KcBytes(s.begin(), s.end())); }

// The packer's check: a second part at or above its multiplier, or negative, or a packed key
// outside 32 bits is refused with the row and the parts named; good rows pass.
TEST(KeyCombineTest, KeyPackingCheckRefusesPartsThatOverflowTheirMultiplier) {
  struct Case {
    const char* record;
    std::shared_ptr<data::Table<>> table;
    std::string csv;
    std::string error;  // the part of the message expected; "" for none
  };
  // Each CSV has its column names, three empty heading lines and then the data, and messages count
  // rows from the first data line. The last case packs to -2147483 * 1000 - 648 = -2147483648,
  // which still fits 32 bits, so it is the negative Level that gets it refused.
  const std::vector<Case> cases = {
      {"CampLevel", std::make_shared<config::CampLevelTable>(), "ID,Level\n\n\n\n1,9999\n2,0\n", ""},
      {"CampLevel", std::make_shared<config::CampLevelTable>(), "ID,Level\n\n\n\n1,9999\n1,10000\n",
       "CampLevel row 2 (ID 1, Level 10000): Level must lie in 0 to 9999"},
      {"CampFactorySlot", std::make_shared<config::CampFactorySlotTable>(), "CampId,Slot\n\n\n\n2,-1\n",
       "CampFactorySlot row 1 (CampId 2, Slot -1): Slot must lie in 0 to 999"},
      {"Attrib", std::make_shared<config::AttribTable>(), "RefType,RefID\n\n\n\nNpc,99999\nHero,100000\n",
       "Attrib row 2 (RefType 1, RefID 100000): RefID must lie in 0 to 99999"},
      {"BuildingLevel", std::make_shared<config::BuildingLevelTable>(), "ID,Level\n\n\n\n3000000,0\n",
       "the key ID * 1000 + Level = 3000000000 does not fit 32 bits"},
      {"BuildingLevel", std::make_shared<config::BuildingLevelTable>(), "ID,Level\n\n\n\n-2147483,-648\n",
       "Level must lie in 0 to 999"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.csv);
    c.table->LoadCsv(KcText(c.csv));
    // The check works on loaded rows, so a table that failed to load ends the test here.
    ASSERT_TRUE(c.table->IsLoaded());
    const std::string error = config::TableCatalogue::CheckKeyPacking(*config::TableCatalogue::FindByRecord(c.record), *c.table);
    // A good table must give an exactly empty message; for a bad one just a fragment is compared,
    // so the wording around it is free to change.
    if (c.error.empty()) {
      EXPECT_EQ(error, "");
    } else {
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
  }
}

enum class KcTaskType : std::int32_t { None = 0, Gather = 7 };

TEST(BlockKeysTest, KeysAreFourBytesOrLengthPrefixedText) {
  config::StringBlockKey text;
  // A length byte of 1, then the letter A.
  const KcBytes a = {0x01, 0x41};
  core::BinaryReader r(a);
  EXPECT_EQ(text.ReadKeyBytes(r), "A");
  core::BinaryWriter w;
  text.WriteKeyBytes(w, "A");
  config::Int32BlockKey<> number;
  number.WriteKeyBytes(w, -2);
  config::Int32BlockKey<KcTaskType> enumerated;
  enumerated.WriteKeyBytes(w, KcTaskType::Gather);
  // The three keys lie back to back: 01 41 is the text, FE FF FF FF is -2 in little-endian two's
  // complement, and 07 00 00 00 is Gather.
  EXPECT_EQ(w.Data(), (KcBytes{0x01, 0x41, 0xFE, 0xFF, 0xFF, 0xFF, 0x07, 0x00, 0x00, 0x00}));
  // Nothing separates the keys, so they are read in the order written; reading the text moves the
  // reader on to the number at byte 2.
  core::BinaryReader r2(w.Data());
  (void)text.ReadKeyBytes(r2);
  EXPECT_EQ(number.ReadKeyBytes(r2), -2);
  EXPECT_EQ(enumerated.ReadKeyBytes(r2), KcTaskType::Gather);
}

}  // namespace
