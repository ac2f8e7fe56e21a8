// The camp and building tables: the indexes the camp screens ask for, built when a table is
// built from its text form and, for the block tables, read back from the packed file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/BuildingLevelTable.h"
#include "config/BuildingTable.h"
#include "config/CampAcademySkillTable.h"
#include "config/CampCityLevelTable.h"
#include "config/CampFactoryChildTable.h"
#include "config/CampSkinCollectTable.h"
#include "config/CampSkinTable.h"
#include "config/CampTable.h"
#include "config/testing/CsvPacked.h"
#include "data/ReadStream.h"

namespace {

using Ids = std::vector<std::int32_t>;

// Wraps the text's bytes in the stream that LoadCsv takes, for tests that load a table directly
// instead of through CsvPacked.
data::ReadStream CampTabText(const std::string& s) {
  return data::ReadStream::FromBytes(std::vector<std::uint8_t>(s.begin(), s.end()));
}

TEST(CampTablesTest, BuildingTableKeepsTheLastTechBuildingAndEveryId) {
  // The first line names the columns and three empty lines precede the data, as in the other table
  // texts here. Rows 2 and 4 both have type 3, so the later one must win.
  auto t = config::CsvPacked<config::BuildingTable>("ID,Type\n\n\n\n1,1\n2,3\n3,2\n4,3\n");  // Type 3: BuildingTech
  EXPECT_EQ(t->TechBuildingId, 4);
  EXPECT_EQ(t->SkinGroups, (Ids{1, 2, 3, 4}));
  auto none = config::CsvPacked<config::BuildingTable>("ID,Type\n\n\n\n1,1\n");
  EXPECT_EQ(none->TechBuildingId, 0);
}

TEST(CampTablesTest, BuildingLevelsShownComeFromThePackedFile) {
  auto t = config::CsvPacked<config::BuildingLevelTable>("ID,Level,Show\n\n\n\n12,1,1\n12,2,0\n12,3,1\n13,1,0\n");
  // Guards the premise of the test: the index checks below are meant for a table in block form.
  ASSERT_TRUE(t->IsBlock());
  auto shown = t->GetIDShowList(12);
  ASSERT_TRUE(shown.has_value());
  // ID 12 has levels 1, 2 and 3 with Show 1, 0 and 1, so level 2 drops out and the others keep
  // table order.
  ASSERT_EQ(shown->size(), 2u);
  EXPECT_EQ((*shown)[0]->Level, 1);
  EXPECT_EQ((*shown)[1]->Level, 3);
  EXPECT_FALSE(t->GetIDShowList(13).has_value());  // no shown level
  EXPECT_FALSE(t->GetIDShowList(99).has_value());
}

// Camps 7 and 9 share both type and skin group, which separates the two kinds of index: the type
// list keeps both, the skin-group lists only the first.
TEST(CampTablesTest, CampTableGroupsByTypeAndFirstRowOfEachSkinGroup) {
  auto t = config::CsvPacked<config::CampTable>(
      "ID,Type,CampSkinGroup\n\n\n\n7,3,5\n8,1,0\n9,3,5\n10,2,6\n");  // Type 3: CampFactory, 1: CampCity, 2: CampHouse
  EXPECT_EQ(t->GetCampIDBySkinGroup(5), 7);
  EXPECT_EQ(t->GetCampIDBySkinGroup(0), 0);  // group 0 is no skin group
  EXPECT_EQ(t->SkinGroups, (Ids{5, 6}));
  EXPECT_EQ(t->CampskinList, (Ids{7, 10}));
  ASSERT_NE(t->GetCampIDsByType(pbproto::CampType::CampFactory), nullptr);
  EXPECT_EQ(*t->GetCampIDsByType(pbproto::CampType::CampFactory), (Ids{7, 9}));
  auto rows = t->GetCampsByType(pbproto::CampType::CampFactory);
  ASSERT_TRUE(rows.has_value());
  EXPECT_EQ((*rows)[1]->ID, 9);
  // A type without rows is reported as null by the ID lookup and as nullopt by the row lookup.
  EXPECT_EQ(t->GetCampIDsByType(pbproto::CampType::CampAcademy), nullptr);
  EXPECT_FALSE(t->GetCampsByType(pbproto::CampType::CampAcademy).has_value());
}

// Loads the shared CampTable as well as a separate skin table, because GetSkinsByCampId finds
// camps through CampTable::Instance().
class CampSkinTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Camp 101 points to group 3, which has a skin, and camp 102 to group 7, which has none, so
    // both outcomes of the camp lookup can be tested.
    config::CampTable::Instance().LoadCsv(CampTabText("ID,Type,CampSkinGroup\n\n\n\n101,1,3\n102,2,7\n"));
    // Groups 99 and 100 sit on either side of the boundary between kinds.
    skins_ = config::CsvPacked<config::CampSkinTable>("ID,CollectID,CampSkinGroup\n\n\n\n1,10,3\n2,10,99\n3,11,100\n4,0,120\n");
  }
  // The instance outlives the fixture, so its rows would otherwise still be loaded when later
  // tests run.
  void TearDown() override { config::CampTable::Instance().Unload(); }

  std::unique_ptr<config::CampSkinTable> skins_;
};

TEST_F(CampSkinTablesTest, SkinKindsSplitAtSkinGroup100) {
  ASSERT_TRUE(skins_->IsBlock());
  // Reduces rows to their IDs so that content and order can be compared in one step.
  auto ids = [](const std::vector<const config::CampSkin*>& rows) {
    Ids out;
    for (const config::CampSkin* r : rows) out.push_back(r->ID);
    return out;
  };
  EXPECT_EQ(ids(skins_->GetSkinsByType(1)), (Ids{1, 2}));  // 99 is kind 1
  EXPECT_EQ(ids(skins_->GetSkinsByType(2)), (Ids{3, 4}));  // 100 is kind 2
  EXPECT_TRUE(skins_->GetSkinsByType(3).empty());
  EXPECT_EQ(ids(skins_->GetValue(10)), (Ids{1, 2}));
  EXPECT_TRUE(skins_->GetValue(12).empty());
  EXPECT_EQ(skins_->GetSkinsByCollectId(11), (Ids{3}));
  EXPECT_TRUE(skins_->GetSkinsByCollectId(12).empty());
  EXPECT_EQ(skins_->GetAllSkins(), (Ids{1, 2, 3, 4}));
  EXPECT_EQ(skins_->GetSkinsBySkinGroup(55), nullptr);
}

TEST_F(CampSkinTablesTest, SkinsByCampIdTreatIdsBelow101AsSkinGroups) {
  ASSERT_NE(skins_->GetSkinsByCampId(100), nullptr);  // 100 is a skin group itself
  EXPECT_EQ(*skins_->GetSkinsByCampId(100), (Ids{3}));
  ASSERT_NE(skins_->GetSkinsByCampId(101), nullptr);  // camp 101 wears skin group 3
  EXPECT_EQ(*skins_->GetSkinsByCampId(101), (Ids{1}));
  EXPECT_EQ(skins_->GetSkinsByCampId(102), nullptr);  // camp 102's group 7 has no skins
  ASSERT_NE(skins_->GetSkinsByCampId(150), nullptr);  // no such camp: an empty list
  EXPECT_TRUE(skins_->GetSkinsByCampId(150)->empty());
  // 50 is below 101, so it is looked up directly as a skin group; no skin has that group, hence
  // null and not the empty list.
  EXPECT_EQ(skins_->GetSkinsByCampId(50), nullptr);
}

TEST(CampTablesTest, SkinCollectionsAndCityLevelsAreStoredInTheirFiles) {
  auto sets = config::CsvPacked<config::CampSkinCollectTable>("ID\n\n\n\n4\n2\n9\n");
  // The IDs are deliberately unsorted in the text, so this also checks that table order is kept.
  EXPECT_EQ(sets->GetAllSetIndex(), (Ids{4, 2, 9}));

  auto city = config::CsvPacked<config::CampCityLevelTable>("Level,Season\n\n\n\n10,1\n20,1\n30,2\n");
  EXPECT_EQ(city->GetSeasonMaxLevel(1), 20);
  EXPECT_EQ(city->GetSeasonMaxLevel(2), 30);
  EXPECT_EQ(city->GetSeasonMaxLevel(3), 30);  // unknown season: the highest level of all
  EXPECT_EQ(city->MaxCityLevel, 30);
}

TEST(CampTablesTest, FactoryChildrenByMainBuilding) {
  auto t = config::CsvPacked<config::CampFactoryChildTable>("CampId,MainCampId\n\n\n\n31,30\n32,30\n41,40\n");
  ASSERT_NE(t->GetMainIdList(30), nullptr);
  EXPECT_EQ(*t->GetMainIdList(30), (Ids{31, 32}));
  // Building 31 occurs only as a child, and children are not keys of the index.
  EXPECT_EQ(t->GetMainIdList(31), nullptr);
}

TEST(CampTablesTest, AcademyTreeIndexesComeFromThePackedFile) {
  // Skill 501 has five levels and shares label 2 with 502. Labels 2 and 5 belong to group 7, label
  // 1 to group 8.
  auto t = config::CsvPacked<config::CampAcademySkillTable>(
      "ID,Level,Group,Label,Line,CommandValue\n\n\n\n"
      "501,1,7,2,3,10\n501,2,7,2,3,20\n501,3,7,2,3,30\n501,4,7,2,3,40\n501,5,7,2,3,50\n"
      "502,1,7,2,4,0\n601,1,8,1,1,0\n701,1,7,5,2,0\n");
  ASSERT_TRUE(t->IsBlock());
  using Label = pbproto::AcademySkillLabelType;
  const auto label2 = static_cast<Label>(2);
  EXPECT_EQ(t->MaxLevel(501), 5);
  EXPECT_EQ(t->GetLabelCount(label2), 6);  // every level row of the label counts
  ASSERT_NE(t->GetIdsByFloor(2, 3), nullptr);
  // The five level rows of 501 collapse into one id on this line.
  EXPECT_EQ(*t->GetIdsByFloor(2, 3), (Ids{501}));
  EXPECT_EQ(t->GetIdsByFloor(2, 9), nullptr);
  EXPECT_EQ(t->GetCommandValue(501, 4), 40);
  // Level 6 has no row, so the fallback answers. Skill 502 stores a real 0, so 0 alone does not
  // prove that a level is missing.
  EXPECT_EQ(t->GetCommandValue(501, 6), 0);
  EXPECT_EQ(t->GetMaxCount(2), 4);
  EXPECT_EQ(t->GetDefaultId(2), 501);
  EXPECT_EQ(t->GetGroupByLabel(label2), 7);
  EXPECT_EQ(t->TalentIds(), (Ids{501, 502, 601, 701}));
  // Skills 501 and 701 open labels 2 and 5 and stand at indexes 0 and 3 of the talent ids, which
  // gives this order.
  EXPECT_EQ(t->GetGroupList(7), (std::vector<Label>{label2, static_cast<Label>(5)}));
  EXPECT_TRUE(t->GetGroupList(9).empty());
  EXPECT_EQ(config::CampAcademySkillTable::CombineKey2(501, 4), 501004);

  // A label without rows.
  const auto label9 = static_cast<Label>(9);
  // Group and row count fall back to 1, while the lookups after them fall back to 0.
  EXPECT_EQ(t->GetGroupByLabel(label9), 1);
  EXPECT_EQ(t->GetLabelCount(label9), 1);
  EXPECT_EQ(t->GetDefaultId(9), 0);
  EXPECT_EQ(t->GetMaxCount(9), 0);
  EXPECT_EQ(t->MaxLevel(999), 0);
}

TEST(CampTablesTest, AcademyRepeatedSkillLevelFailsTheBuild) {
  config::CampAcademySkillTable t;
  // Both rows pack to key 501001, so the second one is rejected as repeated.
  EXPECT_THROW(t.LoadCsv(CampTabText("ID,Level,Label,Line\n\n\n\n501,1,2,3\n501,1,2,3\n")), std::runtime_error);
  // A load that throws must not leave the table marked as loaded.
  EXPECT_FALSE(t.IsLoaded());
}

}  // namespace
