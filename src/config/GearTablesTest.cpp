// The gear and companion tables: accessory attribute sums, artifact limits (the star limit
// follows the player's season), the awakening rows by packed key, halidom levels and the
// companion lists.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "config/AccessoryTable.h"
#include "config/ArtifactLevelTable.h"
#include "config/ArtifactStarTable.h"
#include "config/BeautyGoodAdditionTable.h"
#include "config/BeautyGoodLevelTable.h"
#include "config/BeautyTable.h"
#include "config/EquipAwakeRefineCostTable.h"
#include "config/EquipAwakeRefineTable.h"
#include "config/EquipAwakeTable.h"
#include "config/HalidomLevelTable.h"
#include "config/TableServices.h"
#include "config/testing/CsvPacked.h"
#include "core/testing/LogCapture.h"
#include "data/ReadStream.h"

namespace {

using Ids = std::vector<std::int32_t>;

// The base list of row 1 reads as the pairs (1,100), (0,20), (1,50), so type 1 totals 150 and
// stays ahead of type 0.
TEST(GearTablesTest, AccessoryAttributesAreSummedByType) {
  auto t = config::CsvPacked<config::AccessoryTable>(
      "ID,BaseShowDesc,AdvanceShowDesc\n\n\n\n1,\"1,100,0,20,1,50\",\"3,1.5,3,2.5\"\n2,\"4,7,4\",\n");
  // Types keep the order of their first pair.
  EXPECT_EQ(t->Get(1)->GetAttrBaseMaps(), (config::Accessory::AttrPairs{{1, 150}, {0, 20}}));
  // The fractions are added before any rounding: 1.5 + 2.5 is 4, while truncating each value first
  // would give 3.
  EXPECT_EQ(t->Get(1)->GetAttrAdvanceMaps(), (config::Accessory::AttrPairs{{3, 4}}));
  // The capture starts before the first read of row 2, because the message is logged by the getter
  // and not by the load.
  core::LogCapture log;
  EXPECT_EQ(t->Get(2)->GetAttrBaseMaps(), (config::Accessory::AttrPairs{{4, 7}}));  // the odd last entry is dropped
  EXPECT_TRUE(log.Contains("odd number of entries"));
  EXPECT_TRUE(t->Get(2)->GetAttrAdvanceMaps().empty());
}

TEST(GearTablesTest, ArtifactLevelCountIsStoredInTheFile) {
  auto t = config::CsvPacked<config::ArtifactLevelTable>("Level\n\n\n\n1\n2\n3\n");
  ASSERT_TRUE(t->IsBlock());
  EXPECT_EQ(t->MaxLevel, 3);
}

class GearStarTest : public ::testing::Test {
 protected:
  // The season callback is shared through TableServices, so a value left behind would reach the
  // loads of later tests.
  void TearDown() override { config::TableServices::Get().playerSeasonId = nullptr; }
  // Star 3 needs season 2 and star 4 needs season 3, so seasons 0 and 1 both stop at star 2.
  static constexpr const char* kStars = "Star,NeedSeason\n\n\n\n1,0\n2,0\n3,2\n4,3\n";
};

TEST_F(GearStarTest, MaxStarFollowsTheSeason) {
  auto t = config::CsvPacked<config::ArtifactStarTable>(kStars);
  EXPECT_EQ(t->MaxStar, 0);  // no player known at load
  // The seasons go down as well as up, which proves that each call computes the maximum afresh and
  // does not merely raise it.
  for (auto [season, star] : std::vector<std::pair<int, int>>{{2, 3}, {5, 4}, {1, 2}, {0, 2}}) {
    t->SetMaxStar(season);
    EXPECT_EQ(t->MaxStar, star) << "season " << season;
  }
  t->SetMaxStar(-1);  // no row qualifies: the last row's star
  EXPECT_EQ(t->MaxStar, 4);
  // Without rows there is no last row to fall back on, so the preset 7 must survive the call.
  config::ArtifactStarTable empty;
  empty.MaxStar = 7;
  empty.SetMaxStar(3);
  EXPECT_EQ(empty.MaxStar, 7);
}

TEST_F(GearStarTest, MaxStarIsSetForThePlayersSeasonOnLoad) {
  // The callback must be set before the table is loaded: the load itself asks for the season, and
  // no SetMaxStar call follows.
  config::TableServices::Get().playerSeasonId = [] { return std::optional<std::int32_t>(2); };
  auto t = config::CsvPacked<config::ArtifactStarTable>(kStars);
  EXPECT_EQ(t->MaxStar, 3);
}

TEST(GearTablesTest, AwakeningRowsByPackedKey) {
  using pbproto::EquipType;
  // The two rows differ only in Type and pack to 2303 and 2301, so a lookup that ignored the type
  // would fail here.
  auto awake = config::CsvPacked<config::EquipAwakeTable>("Step,Level,Type\n\n\n\n2,3,3\n2,3,1\n");
  ASSERT_NE(awake->Get(2, 3, EquipType::EquipPants), nullptr);
  EXPECT_EQ(awake->Get(2, 3, EquipType::EquipPants)->Type, EquipType::EquipPants);
  EXPECT_EQ(config::EquipAwakeTable::CombineKey2(2, 3, EquipType::EquipPants), 2303);
  EXPECT_EQ(awake->Get(2, 3, EquipType::EquipShoe), nullptr);

  auto refine = config::CsvPacked<config::EquipAwakeRefineTable>("Step,Type,Index\n\n\n\n2,3,1\n");
  // Index fills the hundreds although it is the last argument: 2 * 1000 + 1 * 100 + 3.
  EXPECT_EQ(config::EquipAwakeRefineTable::CombineKey2(2, EquipType::EquipPants, 1), 2103);
  ASSERT_NE(refine->Get(2, EquipType::EquipPants, 1), nullptr);
  EXPECT_EQ(refine->Get(2, EquipType::EquipPants, 2), nullptr);

  auto cost = config::CsvPacked<config::EquipAwakeRefineCostTable>("Step,Type\n\n\n\n4,2\n");
  EXPECT_EQ(config::EquipAwakeRefineCostTable::CombineKey2(4, EquipType::EquipClothes), 4002);
  ASSERT_NE(cost->Get(4, EquipType::EquipClothes), nullptr);
  EXPECT_EQ(cost->Get(4, EquipType::EquipWeapon), nullptr);

  // Both rows pack to 2303, so the second insert in OnLoaded is refused and the load throws.
  config::EquipAwakeTable repeated;
  const std::string csv = "Step,Level,Type\n\n\n\n2,3,3\n2,3,3\n";
  EXPECT_THROW(repeated.LoadCsv(data::ReadStream::FromBytes(std::vector<std::uint8_t>(csv.begin(), csv.end()))),
               std::runtime_error);
}

TEST(GearTablesTest, HalidomHighestLevelIsStored) {
  // The highest level of ID 7 stands in its middle row, so taking the last row would give 2.
  auto t = config::CsvPacked<config::HalidomLevelTable>("ID,Level\n\n\n\n7,1\n7,3\n7,2\n8,1\n");
  EXPECT_EQ(t->GetMaxLevel(7), 3);
  EXPECT_EQ(t->GetMaxLevel(8), 1);
  EXPECT_EQ(t->GetMaxLevel(9), 0);
}

TEST(GearTablesTest, CompanionListsAndFavour) {
  auto beauty = config::CsvPacked<config::BeautyTable>("ID,SevenRankSeason\n\n\n\n11,\"1,2\"\n12,\"2,3\"\n13,\n");
  EXPECT_EQ(beauty->GetAllBeautyIds(), (Ids{11, 12, 13}));
  EXPECT_EQ(beauty->GetSeaonRankBeautyId(2), 11);  // the first row that lists it
  EXPECT_EQ(beauty->GetSeaonRankBeautyId(3), 12);
  EXPECT_EQ(beauty->GetSeaonRankBeautyId(4), 0);

  auto levels = config::CsvPacked<config::BeautyGoodLevelTable>("ID\n\n\n\n3\n1\n2\n");
  // The IDs come back in descending order, whatever the order of the rows.
  EXPECT_EQ(levels->GetSortedIds(), (Ids{3, 2, 1}));

  config::BeautyGoodAdditionTable fresh;
  EXPECT_EQ(fresh.MaxLevel, -1);
  auto bonus = config::CsvPacked<config::BeautyGoodAdditionTable>("ID,Level,AdditionValue\n\n\n\n11,1,0.5\n11,2,1.25\n12,4,2\n");
  EXPECT_DOUBLE_EQ(bonus->GetAdditionValue(11, 2), 1.25);
  EXPECT_DOUBLE_EQ(bonus->GetAdditionValue(11, 3), 0.0);
  // The maximum spans all IDs: 4 comes from ID 12, while ID 11 ends at level 2.
  EXPECT_EQ(bonus->MaxLevel, 4);
  EXPECT_EQ(config::BeautyGoodAdditionTable::CombineKey2(11, 2), 11002);
  // Unloading drops the keyed values, so the lookup that gave 1.25 now falls back to 0.
  bonus->Unload();
  EXPECT_DOUBLE_EQ(bonus->GetAdditionValue(11, 2), 0.0);
  EXPECT_EQ(bonus->MaxLevel, 4);  // kept by an unload
}

}  // namespace
