// The skill and skin tables: each hero's skills, star and upgrade lists, tag merging on copies,
// and the skins' hero lists and shoot points.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "config/SkillTable.h"
#include "config/SkinTable.h"
#include "config/testing/CsvPacked.h"

namespace {

std::string SkillCsv(const std::string& header, const std::vector<std::string>& rows) {
  std::string csv = header + "\n\n\n\n";
  for (const std::string& r : rows) csv += r + "\n";
  return csv;
}

// Hero 7's list in table order: base A 100, upgrade A1 101, base B 110, upgrade A2 102, upgrade
// B1 111, an upgrade of base 120 met before it, then base 120; all shown under group 50.
// Skill 50 is the group row itself; 200 belongs to no hero.
const char* const kSkillHeader = "ID,BaseID,ShowGroup,HeroID,UnlockStar,TagList";
const std::vector<std::string> kSkillRows = {
    "50,0,50,7,0,",    "100,0,50,7,0,",   "101,100,50,7,1,", "110,0,50,7,0,", "102,100,50,7,2,",
    "111,110,50,7,1,", "121,120,50,7,1,", "120,0,50,7,0,",   "130,0,60,7,0,", "200,0,50,0,0,",
};

TEST(SkillSkinTablesTest, HeroSkillsAreListedInTableOrder) {
  auto t = config::CsvPacked<config::SkillTable>(SkillCsv(kSkillHeader, kSkillRows));
  const auto skills = t->GetHeroSkills(7);
  ASSERT_TRUE(skills.has_value());
  EXPECT_EQ(skills->size(), 9u);
  EXPECT_EQ((*skills)[1]->ID, 100);
  EXPECT_FALSE(t->GetHeroSkills(0).has_value());  // HeroID 0 is nobody's
  EXPECT_FALSE(t->GetHeroSkills(8).has_value());
}

TEST(SkillSkinTablesTest, UpgradesFollowTheirBaseInTheOrderMet) {
  auto t = config::CsvPacked<config::SkillTable>(SkillCsv(kSkillHeader, kSkillRows));
  EXPECT_EQ(t->GetUpgradeSkill(50), (std::vector<std::int32_t>{100, 101, 102, 110, 111, 120}));
  EXPECT_EQ(t->GetStarSkill(50), (std::vector<std::int32_t>{101, 102, 111, 121}));
  EXPECT_TRUE(t->GetUpgradeSkill(999).empty());
  EXPECT_TRUE(t->GetStarSkill(999).empty());
  EXPECT_TRUE(t->GetStarSkill(200).empty());  // no hero list
}

TEST(SkillSkinTablesTest, MergedTagsSkipTheKindTagsAndStayOnTheCopy) {
  // SkillTag: Active 1, Extra 16, Air 16384, MoveDir 4096.
  auto t = config::CsvPacked<config::SkillTable>(SkillCsv("ID,TagList,Bullets", {"1,\"1,4096\",\"3\""}));
  const config::Skill* row = t->Get(1);
  ASSERT_NE(row, nullptr);
  config::Skill copy = row->Clone();
  copy.MergeTagList({config::SkillTag::Passive, config::SkillTag::Extra, config::SkillTag::Air});
  EXPECT_EQ(static_cast<int>(copy.Tags()), 1 | 4096 | 16384);
  EXPECT_EQ(static_cast<int>(row->Tags()), 1 | 4096);
  copy.Bullets.push_back(4);
  EXPECT_EQ(row->Bullets, (std::vector<std::int32_t>{3}));
  EXPECT_EQ(config::Skill::MergeTagList(2, *row), 2 | 4096);
  EXPECT_EQ(row->MainSkillId(), 0);
}

TEST(SkillSkinTablesTest, SkinsListTheirHeroesOnceAndTheFirstShootPointWins) {
  auto t = config::CsvPacked<config::SkinTable>(
      SkillCsv("ID,HeroID,ShootPoint", {"11,7,1001;0.5;1.2;0|1002;0;2", "12,7,1001;1;1;1;9|1001;5;5;5", "21,8,"}));
  EXPECT_EQ(t->GetHeroIDs(), (std::vector<std::int32_t>{7, 8}));
  EXPECT_EQ(t->GetHeroSkinIDs(7), (std::vector<std::int32_t>{11, 12}));
  config::SkinTable::Point p;
  ASSERT_TRUE(t->GetSkinShootPoint(11, 1001, p));
  EXPECT_FLOAT_EQ(p.x, 0.5f);
  EXPECT_FLOAT_EQ(p.y, 1.2f);
  ASSERT_TRUE(t->GetSkinShootPoint(11, 1002, p));
  EXPECT_FLOAT_EQ(p.y, 2.0f);
  EXPECT_FLOAT_EQ(p.z, 0.0f);
  ASSERT_TRUE(t->GetSkinShootPoint(12, 1001, p));
  EXPECT_FLOAT_EQ(p.x, 1.0f);  // the first entry of the skill wins; a fourth number is ignored
  EXPECT_FALSE(t->GetSkinShootPoint(12, 1002, p));
  EXPECT_FALSE(t->GetSkinShootPoint(21, 1001, p));
  EXPECT_TRUE(t->GetHeroSkins(9).empty());
  t->GetHeroSkins(9).push_back(5);  // the empty list was stored under the hero
  EXPECT_EQ(t->GetHeroSkinIDs(9), (std::vector<std::int32_t>{5}));
}

TEST(SkillSkinTablesTest, ABadShootPointFailsTheLoad) {
  for (const char* text : {"x;1;2", "1001;a", "1001;1;;2", "|1001;1"}) {
    SCOPED_TRACE(text);
    config::SkinTable t;
    const std::string csv = SkillCsv("ID,HeroID,ShootPoint", {std::string("11,7,") + text});
    EXPECT_THROW(t.LoadCsv(data::ReadStream::FromBytes(std::vector<std::uint8_t>(csv.begin(), csv.end()))), std::exception);
  }
}

}  // namespace
