// The quest, item, loot and level tables: quest lists by type and ranking, achievement maxima and
// quest chains; item lists by kind and the items standing for equipment; loot rows added at run
// time; level experience.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ItemTable.h"
#include "config/LevelTable.h"
#include "config/LootTable.h"
#include "config/QuestTable.h"
#include "config/testing/CsvPacked.h"

namespace {

// Leaves three empty lines between the header and the first row. Values are not quoted, so none
// may contain a comma.
std::string QuestItemCsv(const std::string& header, const std::vector<std::string>& rows) {
  std::string csv = header + "\n\n\n\n";
  for (const std::string& r : rows) csv += r + "\n";
  return csv;
}

// Wire numbers: QuestAchievement 6, QuestRegionRank 101; check types 5001 to 5009.
const char* const kQuestHeader = "ID,Type,ShowType,SubType,PreQuest,Group,CheckType,CheckParam1";
// 3010 stands before 3002, so an ascending list needs the table's own sort. 9003 has a parameter
// outside 1 to 5, and 9006 has a ranking check but not the ranking quest type.
const std::vector<std::string> kQuestRows = {
    "3010,6,0,0,0,4,0,0",      "3002,6,0,0,0,4,0,0",      "2001,1,1,0,0,0,0,0",      "2002,1,0,0,2001,0,0,0",
    "9001,101,0,0,0,0,5001,0", "9002,101,0,0,0,0,5004,2", "9003,101,0,0,0,0,5004,6", "9004,101,0,0,0,0,5007,5",
    "9005,101,0,0,0,0,5009,0", "9006,1,0,0,0,0,5001,0",
};

TEST(QuestItemTablesTest, QuestListsHoldIdsInAscendingOrder) {
  auto t = config::CsvPacked<config::QuestTable>(QuestItemCsv(kQuestHeader, kQuestRows));
  EXPECT_EQ(t->GetListByType(pbproto::QuestType::QuestAchievement), (std::vector<std::int32_t>{3002, 3010}));
  EXPECT_EQ(t->GetListByShowType(config::QuestShowType::ClanRename), (std::vector<std::int32_t>{2001}));
  // 9003 is listed by type even though it counts for no ranking.
  EXPECT_EQ(t->GetListByType(static_cast<pbproto::QuestType>(101)), (std::vector<std::int32_t>{9001, 9002, 9003, 9004, 9005}));
  // No row has type 77, and the answer is an empty list rather than an error.
  EXPECT_TRUE(t->GetListByType(static_cast<pbproto::QuestType>(77)).empty());
  EXPECT_TRUE(t->GetListBySubType(static_cast<pbproto::QuestSubType>(77)).empty());
  // Group 4 holds 3002 and 3010, and the larger ID is kept.
  EXPECT_EQ(t->GetAchievementMaxList().at(4), 3010);
  ASSERT_NE(t->Get(2002), nullptr);
}

TEST(QuestItemTablesTest, RegionRankingQuestsCountForTheirRanking) {
  auto t = config::CsvPacked<config::QuestTable>(QuestItemCsv(kQuestHeader, kQuestRows));
  // Check 5004 with parameter 2 gives ranking 2 + 3 = 5, and check 5007 with parameter 5 gives 5 +
  // 40 = 45. Ranking 9 is where parameter 6 would land as 6 + 3, so it must stay empty.
  const struct {
    std::int32_t rank;
    std::vector<std::int32_t> quests;
  } cases[] = {
      {1, {9001}}, {5, {9002}}, {9, {}}, {45, {9004}}, {58, {9005}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rank);
    EXPECT_EQ(t->GetListByRankType(static_cast<pbproto::RankType>(c.rank)), c.quests);
  }
  const config::Quest* notRegion = t->Get(9006);
  ASSERT_NE(notRegion, nullptr);
  EXPECT_FALSE(config::QuestTable::GetRankTypeByQuest(*notRegion).has_value());
  EXPECT_FALSE(config::QuestTable::GetRankTypeByQuest(*t->Get(9003)).has_value());  // race 6 is none
}

TEST(QuestItemTablesTest, QuestChainsLinkEachQuestToItsFollower) {
  auto t = config::CsvPacked<config::QuestTable>(QuestItemCsv(kQuestHeader, kQuestRows));
  // PreQuest is keyed by the earlier quest and gives its follower; NextQuest leads back from the
  // follower.
  EXPECT_EQ(t->PreQuest.at(2001), 2002);
  EXPECT_EQ(t->NextQuest.at(2002), 2001);
  EXPECT_FALSE(t->NextQuest.contains(2001));
  // A PreQuest column of 0 makes no link. Of the ten rows only 2002 names an earlier quest, hence
  // the size of 1.
  EXPECT_FALSE(t->PreQuest.contains(0));
  EXPECT_EQ(t->PreQuest.size(), 1u);
}

// Wire numbers: ItemBag 1, ItemVIP 15, ItemBattlePassSeason 20, ItemMoney 100, ItemEquip 102,
// ItemGemstone 109, ItemBeauty 117; sub-types ItemSubBuildCD 3001, ItemSubHealCD 3004.
const char* const kItemHeader = "ID,Type,SubType,Value1";
const std::vector<std::string> kItemRows = {
    "1,1,0,0",       "2,1,5,0",     "3,15,0,0",      "4,100,0,0",     "5,20,0,0",   "10,2,3001,300", "11,2,3001,60",
    "12,2,3001,900", "13,2,3004,5", "20,102,0,3001", "21,102,0,3001", "22,109,0,7", "23,117,0,8",    "24,15,0,0",
};

TEST(QuestItemTablesTest, ItemIndexesByKind) {
  auto t = config::CsvPacked<config::ItemTable>(QuestItemCsv(kItemHeader, kItemRows));
  // IDs 10, 11 and 12 have Value1 300, 60 and 900, so 11 comes first.
  EXPECT_EQ(t->BuildCdIds(), (std::vector<std::int32_t>{11, 10, 12}));  // by Value1
  EXPECT_EQ(t->HospitalCdIds(), (std::vector<std::int32_t>{13}));
  EXPECT_TRUE(t->TechCdIds().empty());
  EXPECT_EQ(t->VipId, 24);                                               // the last VIP row
  // Types 100 and 20 count here along with bag items, while the VIP rows 3 and 24 do not.
  EXPECT_EQ(t->CommandItemIds(), (std::vector<std::int32_t>{1, 4, 5}));  // bag 2 has a sub-type
  ASSERT_NE(t->GetEqupiItem(3001), nullptr);
  EXPECT_EQ(t->GetEqupiItem(3001)->ID, 20);  // the first of two
  EXPECT_EQ(t->GetGemstoneItem(7)->ID, 22);
  EXPECT_EQ(t->GetBeautyItem(8)->ID, 23);
  EXPECT_EQ(t->GetEqupiItem(1), nullptr);
  // The lookups found items 20, 22 and 23. Asking twice for 20 and missing on key 1 add nothing to
  // the count.
  EXPECT_EQ(t->BlockRowsRead(), 3u);  // only the items looked up were read
}

TEST(QuestItemTablesTest, LootRowsAddedAtRunTimeJoinTheirKey) {
  auto t = config::CsvPacked<config::LootTable>(
      QuestItemCsv("ID,Type,ProduceID,Min,Max,Weight", {"9000000000,7,501,1,2,10", "5,7,502,1,1,5"}));
  // 9000000000 does not fit in 32 bits, so the key must stay 64 bits wide all the way through.
  EXPECT_TRUE(t->ContainsKey(9000000000LL));
  EXPECT_FALSE(t->ContainsKey(6));
  // The checks below show the order of the arguments: key 5, ProduceID 600, weight 30, minimum 4,
  // newLootId 77, type and style 2. No maximum is passed, so Max reads 0.
  t->Add(5, 600, 30, 4, 77, config::LootType::Gold, 2);
  t->Add(6, 601, 1, 1, 0, config::LootType::Exp, 0);
  ASSERT_EQ(t->Get(5).size(), 2u);
  // Index 1, because the added row follows the one loaded for key 5.
  const config::Loot* added = t->Get(5)[1];
  EXPECT_EQ(added->ProduceID, 600);
  EXPECT_EQ(added->Min, 4);
  EXPECT_EQ(added->Max, 0);
  EXPECT_EQ(added->Weight, 30);
  EXPECT_EQ(added->Style, 2);
  EXPECT_EQ(added->newLootId, 77);
  EXPECT_EQ(t->GetFirsetLoot(5)->ProduceID, 502);
  // Key 6 had no rows before, so Add also has to create a key.
  EXPECT_EQ(t->GetFirsetLoot(6)->Type, config::LootType::Exp);
  EXPECT_EQ(t->GetFirsetLoot(9000000000LL)->ProduceID, 501);  // earlier rows still found after the adds
  EXPECT_EQ(t->GetFirsetLoot(8), nullptr);
}

TEST(QuestItemTablesTest, LevelsAnswerTheirExperience) {
  auto t = config::CsvPacked<config::LevelTable>(QuestItemCsv("ID,Exp", {"1,100", "2,250"}));
  EXPECT_EQ(t->Get(2), 250);
  // A level without a row answers 0.
  EXPECT_EQ(t->Get(3), 0);
}

}  // namespace
