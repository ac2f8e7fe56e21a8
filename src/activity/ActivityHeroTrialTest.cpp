// The hero trial of the current season: the stage reached from the hero-stage pushes, the next
// stage's group, configured heroes as HeroInfo records, the held line-up.
#include <gtest/gtest.h>

#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ActivityHeroMapTable.h"
#include "config/ActivityHeroTable.h"

namespace activity {
namespace {

using H = ActivityTemplateHelper;

// Holds one season, 71 of activity 700 in turn 2, with two hero groups, and makes it the current
// one. The helper's functions are static, so the tests drive them through the tables, the pushes
// and the current season id.
class ActivityHeroTrialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n71,700,2\n");
    // Stage 1 leads to group 10 and stage 6 to group 20. The lookup uses the reached stage plus
    // one, so these rows serve a player at stage 0 and one at stage 5.
    bed_.Nested(71, &config::ActivitySeason::ActivityHeroMapTable, "ID,GroupId\nint32,int32\na,b\n,\n1,10\n6,20\n");
    // Group 20 has two heroes so that the group query must gather several rows. Hero 201 has both
    // attribute columns at 0, while 202 has 50 and 5.
    bed_.Nested(71, &config::ActivitySeason::ActivityHeroTable,
                "Group,Index,HeroId,Force,Level,Star,Skin,Grade,HPMax,Attack\n"
                "int32,int32,int32,int32,int32,int32,int32,int32,double,double\na,b,c,d,e,f,g,h,i,j\n,,,,,,,,,\n"
                "10,1,101,500,3,2,7,1,100,0\n20,1,201,900,9,5,0,2,0,0\n20,2,202,800,8,4,0,2,50,5\n");
    ASSERT_TRUE(bed_.LogIn());
    ActivityTemplateData::ActivitySeasonId = 71;
  }

  ActivityTestBed bed_;
};

TEST_F(ActivityHeroTrialTest, StageReachedAndTheNextGroup) {
  // With no stage record the level is 0, so map row 1 applies and gives group 10 with hero 101.
  EXPECT_EQ(H::GetHeroTestLevel(), 0);
  auto group = H::GetHeroGroup();
  ASSERT_TRUE(group.has_value());
  ASSERT_EQ(group->size(), 1u);
  EXPECT_EQ((*group)[0]->HeroId, 101);
  // Stages 1, 2 and 5 in any order; a record of another turn is ignored.
  ASSERT_TRUE(bed_.Deliver("ActivityHeroStageNotify", R"({"isInit": false, "infoList": [
      {"ActivityID": 700, "Turn": 2, "ID": 5}, {"ActivityID": 700, "Turn": 2, "ID": 1},
      {"ActivityID": 700, "Turn": 1, "ID": 9}, {"ActivityID": 700, "Turn": 2, "ID": 2}]})"));
  // The maximum of 5, 1 and 2 is 5, so map row 6 gives group 20. Were the turn 1 record counted,
  // the level would be 9, and with no map row 10 there would be no group.
  EXPECT_EQ(H::GetHeroTestLevel(), 5);
  group = H::GetHeroGroup();
  ASSERT_TRUE(group.has_value());
  ASSERT_EQ(group->size(), 2u);
  EXPECT_EQ((*group)[1]->HeroId, 202);
  // Season 99 has no row, so both queries fall back although the stage records are still held.
  ActivityTemplateData::ActivitySeasonId = 99;
  EXPECT_EQ(H::GetHeroTestLevel(), 0);
  EXPECT_FALSE(H::GetHeroGroup().has_value());
}

TEST_F(ActivityHeroTrialTest, ConfiguredHeroAsARecord) {
  const auto& rows = bed_.Season(71).ActivityHeroTable()->RawData();
  const pbproto::HeroInfo a = H::GetTestHeroInfo(rows[0]);
  EXPECT_EQ(a.HeroUid, "101");
  EXPECT_EQ(a.HeroID, 101);
  EXPECT_EQ(a.Force, 500);
  EXPECT_EQ(a.Level, 3);
  EXPECT_EQ(a.Star, 2);
  EXPECT_EQ(a.Skin(), 7);
  EXPECT_EQ(a.Grade, 1);
  // All attribute columns at 0: the entries stay with value 0.
  const pbproto::HeroInfo b = H::GetTestHeroInfo(rows[1]);
  ASSERT_EQ(b.Attributes.size(), a.Attributes.size());
  ASSERT_FALSE(b.Attributes.empty());
  for (const auto& attr : b.Attributes) EXPECT_EQ(attr.Value, 0.0);
  double sum = 0;
  for (const auto& attr : H::GetTestHeroInfo(rows[2]).Attributes) sum += attr.Value;
  // HPMax 50 plus Attack 5.
  EXPECT_EQ(sum, 55.0);
}

TEST_F(ActivityHeroTrialTest, LineUpHeldAndKeptWhenGivenItself) {
  std::vector<pbproto::HeroInfo> picked(2);
  picked[0].HeroID = 201;
  picked[1].HeroID = 202;
  H::SetHeroInfo(picked);
  ASSERT_EQ(H::GetHeroInfo().size(), 2u);
  // The argument is a reference to the held list itself, which takes the early return in
  // SetHeroInfo.
  H::SetHeroInfo(H::GetHeroInfo());
  ASSERT_EQ(H::GetHeroInfo().size(), 2u);
  EXPECT_EQ(H::GetHeroInfo()[1].HeroID, 202);
  H::SetHeroInfo({});
  EXPECT_TRUE(H::GetHeroInfo().empty());
}

}  // namespace
}  // namespace activity
