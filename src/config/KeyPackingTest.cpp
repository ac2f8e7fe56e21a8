// Every kind of key and block layout, packed by the build's table packer from the CSV test
// tables, read back through the registry's tables and looked up by its key parts; the key
// index of each block file holds exactly the key bytes of the key form.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <typeindex>
#include <vector>

#include "config/AttribTable.h"
#include "config/BuildingLevelTable.h"
#include "config/CampLevelTable.h"
#include "config/EmojisTable.h"
#include "config/HeroQualityTable.h"
#include "config/HeroStarTable.h"
#include "config/ItemTable.h"
#include "config/LootTable.h"
#include "config/PayStoreTable.h"
#include "config/SystemTipTable.h"
#include "config/TalentTable.h"
#include "config/TempleTable.h"
#include "config/UITemplateTable.h"
#include "config/testing/PackedTables.h"
#include "core/BinaryReader.h"
#include "core/StringConvert.h"
#include "data/BinarySerialization.h"

namespace {

using KpBytes = std::vector<std::uint8_t>;

KpBytes KpInt32(std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  return {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8), static_cast<std::uint8_t>(u >> 16),
          static_cast<std::uint8_t>(u >> 24)};
}

// A block table's key index: the keys given as bytes, then the int32 keys in file order.
std::vector<KpBytes> KpKeys(std::vector<KpBytes> first, std::initializer_list<std::int32_t> rest) {
  for (std::int32_t key : rest) first.push_back(KpInt32(key));
  return first;
}

KpBytes KpText(std::initializer_list<std::uint8_t> prefix, const std::string& text) {
  KpBytes b(prefix);
  b.insert(b.end(), text.begin(), text.end());
  return b;
}

// The keys written before, then text keys shorter than 128 bytes (a one-byte length).
std::vector<KpBytes> KpWithShortKeys(std::vector<KpBytes> keys, const std::vector<std::string>& shortKeys) {
  for (const std::string& k : shortKeys) keys.push_back(KpText({static_cast<std::uint8_t>(k.size())}, k));
  return keys;
}

// The first column of a CSV test table's rows in file order, after its four heading lines and
// the first `skip` rows: the keys the packer must write in that order. Read from the table
// itself so a row added to it needs no second list here.
std::vector<std::string> KpCsvKeysAfter(const std::string& file, std::size_t skip) {
  const char* src = std::getenv("CLIENT_SOURCE_DIR");
  std::ifstream in(std::string(src ? src : ".") + "/testdata/tables/" + file);
  std::vector<std::string> keys;
  std::string line;
  for (std::size_t n = 0; std::getline(in, line); ++n) {
    if (n < 4 + skip || line.empty()) continue;
    keys.push_back(line.substr(0, line.find(',')));
  }
  return keys;
}

// The key bytes of a block table file's key index, entry by entry in file order.
std::vector<KpBytes> KpKeyIndex(const KpBytes& file, bool textKeys, bool severalRows) {
  core::BinaryReader r(file);
  const std::int32_t rowsLength = r.ReadInt32();
  r.SetPosition(4 + static_cast<std::size_t>(rowsLength));
  const std::int32_t keys = r.ReadInt32();
  std::vector<KpBytes> out;
  for (std::int32_t i = 0; i < keys; ++i) {
    const std::size_t start = r.Position();
    if (textKeys) {
      (void)data::BinarySerialization::ReadString(r);
    } else {
      (void)r.ReadInt32();
    }
    out.emplace_back(file.begin() + static_cast<std::ptrdiff_t>(start), file.begin() + static_cast<std::ptrdiff_t>(r.Position()));
    if (severalRows) {
      (void)data::BinarySerialization::Read<std::vector<std::int32_t>>(r);
    } else {
      (void)r.ReadInt32();
    }
  }
  return out;
}

template <class T>
std::string KpNames(const std::vector<const T*>& rows, std::function<std::string(const T&)> name) {
  std::string s;
  for (const T* r : rows) s += (s.empty() ? "" : "|") + name(*r);
  return s;
}

const std::string kKpLongName = "Dialog" + std::string(194, 'L');  // 200 bytes

TEST(KeyPackingTest, EveryKeyFormRoundTripsThroughThePacker) {
  config::PackedTables packed;
  struct Case {
    const char* what;
    std::type_index table;
    const char* file;
    std::function<std::string()> lookup;  // what the lookup by the key parts finds
    std::string expected;
    std::vector<KpBytes> keyIndex;  // block tables: the key bytes in file order
  };
  const std::vector<Case> cases = {
      {"int32 block key 1001 is E9 03 00 00, -1 is FF FF FF FF", typeid(config::ItemTable), "Item.csv",
       [] {
         const auto& t = config::ItemTable::Instance();
         return t.Get(1001)->Name + "/" + core::StringConvert::ToString(t.Get(1001)->Values) + "/" + t.Get(-1)->Name + "/" +
                std::to_string(t.Get(4) == nullptr);
       },
       "Gold/5,3/Nothing/1",
       KpKeys({{0xE9, 0x03, 0x00, 0x00}, {0xFF, 0xFF, 0xFF, 0xFF}},
              {5,    2001, 3001, 4001,   6001,   32,     3,    51,   8702, 8709, 8710, 2515, 2516, 7101, 7102, 7103, 8301,
               8302, 8101, 8102, 930001, 930002, 930003, 6002, 2,    91,   99,   2517, 2518, 2519, 1,    22,   25,   920,
               2520, 47,   163,  936,    2521,   2522,   3100, 3101, 3102, 3103, 3104, 2010, 8714, 2002, 7104, 7105, 7106,
               7107, 7108, 2003, 2004,   3200,   3201,   3011, 3012, 5101, 5106, 5201, 5202, 5203, 23,   5301, 5401, 8716,
               8717, 2005, 7109, 7201,   7202,   7203,   7204, 7205, 7206, 7207, 7208, 7209, 7210, 7211, 7212, 7213, 6003, 8109})},
      {"text block key MainDialog is 0A and ten bytes", typeid(config::UITemplateTable), "UITemplate.csv",
       [] {
         const auto& t = config::UITemplateTable::Instance();
         const config::UITemplate* main = t.Get("MainDialog");
         return main->CodeName + "/" + core::StringConvert::ToString(main->Package) + "/" +
                std::to_string(static_cast<int>(main->Layer));
       },
       "MainDialog/Common,Main,Slb_Common,RegionRedPacket,Activity1023_SaveAQiu/1",
       KpWithShortKeys({KpText({0x0A}, "MainDialog")}, KpCsvKeysAfter("UITemplate.csv", 1))},
      {"text block key A is 01 41; 200 bytes start C8 01", typeid(config::SystemTipTable), "SystemTip.csv",
       [] {
         const auto& t = config::SystemTipTable::Instance();
         return t.GetRecord("A")->Content + "/" + std::to_string(t.GetRecord("GameFixTip") == nullptr) + "/" +
                t.GetRecord(kKpLongName)->Content;
       },
       "Alpha/1/Long key",
       KpWithShortKeys({KpText({0x01}, "A"), KpText({0x0F}, "ThousandNoAward"), KpText({0xC8, 0x01}, kKpLongName)},
                       KpCsvKeysAfter("SystemTip.csv", 3))},
      {"two-part block key CampLevel 3, 12 is the int32 30012",
       typeid(config::CampLevelTable),
       "CampLevel.csv",
       [] {
         const config::CampLevel* l = config::CampLevelTable::Instance().Get(3, 12);
         return std::to_string(l->UpgradeCostSec) + "/" + std::to_string(l->Score);
       },
       "600/9000000000",
       {KpInt32(30012),     KpInt32(110010001), KpInt32(112010001), KpInt32(112010002), KpInt32(101010001), KpInt32(101010002),
        KpInt32(102010001), KpInt32(102010002), KpInt32(103010001), KpInt32(103010002), KpInt32(103020001), KpInt32(103020002),
        KpInt32(105010001), KpInt32(105010002), KpInt32(106010001), KpInt32(106010002), KpInt32(107010003), KpInt32(107010004),
        KpInt32(108010001), KpInt32(108010002), KpInt32(109010001), KpInt32(109010002), KpInt32(109020001), KpInt32(109020002),
        KpInt32(109030001), KpInt32(109030002)}},
      {"two-part block key BuildingLevel 12, 3 is 12003",
       typeid(config::BuildingLevelTable),
       "BuildingLevel.csv",
       [] {
         const auto& t = config::BuildingLevelTable::Instance();
         return std::to_string(t.Get(12, 3)->ProduceNum) + "/" + std::to_string(t.Get(12, 4)->ProduceNum) + "/" +
                std::to_string(t.GetRecord(12003) == t.Get(12, 3)) + "/" + std::to_string(t.Get(12, 5) == nullptr);
       },
       "30/40/1/1",
       {{0xE3, 0x2E, 0x00, 0x00}, KpInt32(12004), KpInt32(7000), KpInt32(1004), KpInt32(4002), KpInt32(6001)}},
      {"several rows per block key, in file order",
       typeid(config::TalentTable),
       "Talent.csv",
       [] {
         const auto& t = config::TalentTable::Instance();
         return KpNames<config::Talent>(t.Get(5), [](const config::Talent& r) { return std::to_string(r.Level); }) + "/" +
                std::to_string(t.Get(99).size());
       },
       "1|2/0",
       {KpInt32(5), KpInt32(6), KpInt32(7), KpInt32(8), KpInt32(9), KpInt32(10), KpInt32(11), KpInt32(12)}},
      {"two-part plain key HeroQuality 5, 1 is 501",
       typeid(config::HeroQualityTable),
       "HeroQuality.csv",
       [] {
         const auto& t = config::HeroQualityTable::Instance();
         return core::StringConvert::ToString(t.Get(5, 1)->AttackFactor) + "/" +
                core::StringConvert::ToString(t.GetRecord(500)->AttackFactor);
       },
       "1.5/1.2",
       {}},
      {"two-part key with several rows: Attrib Npc, 101",
       typeid(config::AttribTable),
       "Attrib.csv",
       [] {
         const auto& t = config::AttribTable::Instance();
         const auto& rows = t.Get(config::BattleRefType::Npc, 101);
         return std::to_string(rows.size()) + "/" + std::to_string(static_cast<int>(rows[1]->Type1)) + "/" +
                core::StringConvert::ToString(t.GetFirst(config::BattleRefType::Hero, 5)->Value1) + "/" +
                std::to_string(t.GetRecords(200101000).size());
       },
       "2/100/20/2",
       {}},
      {"several rows per int32 key",
       typeid(config::HeroStarTable),
       "HeroStar.csv",
       [] {
         return KpNames<config::HeroStar>(config::HeroStarTable::Instance().Get(3),
                                          [](const config::HeroStar& r) { return std::to_string(r.SubStar); });
       },
       "0|1",
       {}},
      {"text key",
       typeid(config::PayStoreTable),
       "PayStore.csv",
       [] {
         const config::PayStore* p = config::PayStoreTable::Instance().Get("gift_1");
         return p->Name + "/" + std::to_string(p->Price) + "/" + std::to_string(static_cast<int>(p->PlatformTags.at(0))) + "," +
                std::to_string(static_cast<int>(p->PlatformTags.at(1)));
       },
       "Starter pack/600/-1,128",
       {}},
      {"enumeration key",
       typeid(config::TempleTable),
       "Temple.csv",
       [] {
         const auto& t = config::TempleTable::Instance();
         return t.Get(pbproto::HeroRaceType::HeroRaceFire)->TempleName + "/" +
                std::to_string(t.Get(pbproto::HeroRaceType::HeroRaceDark) == nullptr);
       },
       "Fire temple/1",
       {}},
      {"int64 key",
       typeid(config::LootTable),
       "Loot.csv",
       [] {
         return KpNames<config::Loot>(config::LootTable::Instance().Get(9000000000LL),
                                      [](const config::Loot& r) { return std::to_string(r.ProduceID); });
       },
       "0|1001",
       {}},
      {"uint32 key",
       typeid(config::EmojisTable),
       "Emojis.csv",
       [] { return config::EmojisTable::Instance().Get(4000000000u)->Icon; },
       "smile",
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    packed.Load(c.table);
    data::Table<>* table = packed.Manager().GetTable(c.table);
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(table->IsLoaded());
    EXPECT_EQ(c.lookup(), c.expected);
    if (table->IsBlock()) {
      const bool text = c.table == typeid(config::UITemplateTable) || c.table == typeid(config::SystemTipTable);
      const bool several = c.table == typeid(config::TalentTable);
      EXPECT_EQ(KpKeyIndex(packed.FileBytes(c.file), text, several), c.keyIndex);
    } else {
      EXPECT_TRUE(c.keyIndex.empty());
    }
  }
}

// A block table's own members follow its key index in the file and come back with the load,
// without any row being read; the secondary indexes then find rows through the table.
TEST(KeyPackingTest, StoredMembersFollowTheKeyIndex) {
  const char* src = std::getenv("CLIENT_SOURCE_DIR");
  ASSERT_NE(src, nullptr);
  std::ifstream in(std::string(src) + "/testdata/tables/Item.csv", std::ios::binary);
  config::ItemTable source;
  source.LoadCsv(data::ReadStream::FromBytes(KpBytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())));
  ASSERT_TRUE(source.IsLoaded());
  // Gold is a common item, two rows are mining buffs, five speed-ups (one for any queue, four of
  // their own kind), and the sample has equipment, gems, a companion's item and the VIP points:
  // start from empty members.
  source._commandItemIds.clear();
  source._equipDict.clear();
  source._gemstoneDict.clear();
  source._beautyDict.clear();
  source.VipId = 0;
  source._miningBuffIds.clear();
  source._techCdIds.clear();
  source._buildCdIds.clear();
  source._academyCdIds.clear();
  source._beastCdIds.clear();
  source._hospitalCdIds.clear();
  core::BinaryWriter plain;
  source.SaveBinary(plain);
  const std::size_t withoutMembers = plain.Data().size();
  source.VipId = 1001;
  source._techCdIds = {5, -1};
  source._equipDict[77] = 1001;
  core::BinaryWriter w;
  source.SaveBinary(w);
  const KpBytes file = w.Release();
  // After the rows and the key index (the same as without members, whose 20 bytes of empty
  // values end that file), the members in their order: VipId as a 7-bit varint, six
  // lists, three maps with a fixed 4-byte count, and the last list.
  const KpBytes members(file.begin() + static_cast<std::ptrdiff_t>(withoutMembers) - 20, file.end());
  const KpBytes expected = {0xE9, 0x07,                                // VipId 1001
                            0x02, 0x05, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F,  // _techCdIds {5, -1}
                            0x00, 0x00, 0x00, 0x00, 0x00,              // five empty lists
                            0x01, 0x00, 0x00, 0x00, 0x4D, 0xE9, 0x07,  // _equipDict {77: 1001}
                            0x00, 0x00, 0x00, 0x00,                    // _gemstoneDict
                            0x00, 0x00, 0x00, 0x00,                    // _beautyDict
                            0x00};                                     // _commandItemIds
  EXPECT_EQ(members, expected);

  config::ItemTable back;
  back.LoadBinary(data::ReadStream::FromBytes(file));
  EXPECT_EQ(back.BlockRowsRead(), 0u);
  EXPECT_EQ(back.VipId, 1001);
  EXPECT_EQ(back._techCdIds, (std::vector<std::int32_t>{5, -1}));
  ASSERT_NE(back._equipDict.GetValue(back, 77), nullptr);
  EXPECT_EQ(back._equipDict.GetValue(back, 77)->Name, "Gold");
  EXPECT_EQ(back.BlockRowsRead(), 1u);
}

}  // namespace
