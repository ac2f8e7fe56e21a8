/*
 * Checks the bond rules against small CSV tables and three pushed heroes, from single conditions
 * through tier and skill choice to partner lookups and the change request. The fixture loads the
 * tables, logs in and then pushes the heroes, and the cases wrap the records found in the hero
 * dictionary. Skill and attribute rows refer to condition rows by id, so changing one condition
 * can shift the expectations of several cases.
 */
#include <gtest/gtest.h>

#include "config/HeroBondAttributeTable.h"
#include "config/HeroBondConditionTable.h"
#include "config/HeroBondSkillTable.h"
#include "config/HeroBondTable.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "hero/data/HeroBondData.h"
#include "hero/data/HeroBondHelper.h"
#include "hero/data/HeroData.h"
#include "hero/testing/HeroTestBed.h"

namespace hero {
namespace {

using HT = HeroTestBed;

class HeroBondHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // 101 light, 102 water and rare, 103 fire.
    HT::LoadHeroes("101,4,0,3,6,1,,A,,,\n102,2,1,3,6,1,,B,,,\n103,1,0,3,6,1,,C,,,\n");
    player::LoadCsvText(config::HeroBondConditionTable::Instance(),
                        "ID,AllTrue,Conditions\nint32,bool,list<int32>\ni,a,c\n,,\n"
                        "1,false,\"1,5,3,2\"\n"             // self 5 stars, or partner of race 2
                        "2,true,\"1,3,4,1\"\n"              // self 3 stars and a rare partner
                        "3,true,\"0,1,2,6\"\n"              // condition 1 and partner 6 stars
                        "4,true,\n5,false,\n"               // no pairs: all of none holds, any of none fails
                        "6,true,\"9,1\"\n"                  // an unknown type never holds
                        "7,true,\"0,8\"\n8,true,\"0,7\"\n"  // a cycle
                        "9,true,\"1,3,\"\n");               // odd length: the last entry is ignored
    player::LoadCsvText(config::HeroBondTable::Instance(), "HeroID,Specific\nint32,int32\nh,s\n,\n101,102\n103,0\n");
    // Index 3 stands before index 2 on purpose of the ordering check: for a and b both qualify, so
    // code that kept the last qualifying row would answer 2 instead of 3.
    player::LoadCsvText(config::HeroBondSkillTable::Instance(),
                        "HeroID,Specific,Index,PVESkill,PVPSkill,Condition\n"
                        "int32,bool,int32,int32,int32,int32\na,b,c,d,e,f\n,,,,,\n"
                        "101,false,1,11,21,4\n101,false,3,13,23,2\n101,false,2,12,22,4\n101,true,1,31,41,4\n"
                        "101,false,4,14,24,6\n");
    player::LoadCsvText(config::HeroBondAttributeTable::Instance(),
                        "HeroID,Index,Condition\nint32,int32,int32\nh,i,c\n,,\n101,1,4\n101,2,2\n101,3,6\n");
    bed_.LogIn();
    // The heroes are a (101) with 3 stars, b (102) with 6 and c (103) with 5; the expected results
    // below rest on these numbers.
    bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("a", 101, 3) + ", " + HT::Hero("b", 102, 6) + ", " +
                    HT::Hero("c", 103, 5) + "]}");
  }
  // The at call throws for a uid that was not pushed, so a mistyped uid fails the case instead of
  // testing an empty hero.
  HeroWrapInfo W(const std::string& uid) { return HeroWrapInfo(bed_.Agent().Get<HeroData>().heroDict.at(uid)); }
  HeroTestBed bed_;
};

TEST_F(HeroBondHelperTest, ConditionsAsATable) {
  struct Case {
    const char* self;
    const char* partner;
    std::int32_t condition;
    bool holds;
  };
  // Has to exist before the loop, because condition 7 writes its error while it is being
  // evaluated.
  core::LogCapture log;
  // Condition 3 shows the nesting. For a and b, condition 1 holds through race 2 and b has the 6
  // stars; for c and a, condition 1 holds through the 5 stars of c, but a has only 3 of the 6
  // stars.
  for (const Case& c : std::vector<Case>{{"a", "b", 1, true},   // 3 stars, partner of race 2
                                         {"a", "c", 1, false},  // neither
                                         {"c", "a", 1, true},   // 5 stars
                                         {"a", "b", 2, true},   // rare partner
                                         {"a", "c", 2, false},
                                         {"a", "b", 3, true},   // nested condition counts as one pair
                                         {"c", "a", 3, false},  // partner below 6 stars
                                         {"a", "b", 4, true},
                                         {"a", "b", 5, false},
                                         {"a", "b", 6, false},
                                         {"a", "b", 7, false},  // cut off, logged
                                         {"a", "b", 9, true},
                                         {"a", "b", 99, false}}) {  // no row
    EXPECT_EQ(HeroBondHelper::CheckConditionIsGet(W(c.self), W(c.partner), c.condition), c.holds)
        << c.self << "+" << c.partner << " condition " << c.condition;
  }
  // Shows that the depth limit was reached; a false result alone could also come from a missing
  // row.
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "nests too deep"));
}

TEST_F(HeroBondHelperTest, TiersAndSkillsPickTheHighestQualifyingRow) {
  // Index 3 needs condition 2, which holds with 3 stars and a rare partner. Index 4 needs
  // condition 6, whose type is unknown, so 3 wins with PVE skill 13.
  EXPECT_EQ(HeroBondHelper::GetBondActiveSkillIndex(W("a"), W("b"), false, false), (std::array<std::int32_t, 2>{3, 13}));
  EXPECT_EQ(HeroBondHelper::GetBondActiveSkillIndex(W("a"), W("b"), false, true), (std::array<std::int32_t, 2>{3, 23}));
  // Hero c is not rare, so index 3 drops out and index 2 wins through condition 4, which has no
  // pairs.
  EXPECT_EQ(HeroBondHelper::GetBondActiveSkillIndex(W("a"), W("c"), false, false), (std::array<std::int32_t, 2>{2, 12}));
  EXPECT_EQ(HeroBondHelper::GetBondActiveSkillIndex(W("a"), W("b"), true, false), (std::array<std::int32_t, 2>{1, 31}));
  // Hero c has id 103, for which the skill table has no rows.
  EXPECT_EQ(HeroBondHelper::GetBondActiveSkillIndex(W("c"), W("a"), false, false), (std::array<std::int32_t, 2>{0, 0}));
  // Attribute index 3 hangs on condition 6, which fails, so index 2 is the highest left.
  EXPECT_EQ(HeroBondHelper::GetBondPropGetIndex(W("a"), W("b")), 2);
  EXPECT_EQ(HeroBondHelper::GetBondPropGetIndex(W("c"), W("a")), 0);
  EXPECT_EQ(HeroBondHelper::GetDefautlSkillId(101, true, true), 41);
  // The index 4 row is counted too, although its condition fails, because GetShowSkills does not
  // evaluate conditions.
  EXPECT_EQ(HeroBondHelper::GetShowSkills(W("a"), false).size(), 4u);
  EXPECT_TRUE(HeroBondHelper::GetBondIsSpecial(W("a"), W("b")));
  EXPECT_FALSE(HeroBondHelper::GetBondIsSpecial(W("a"), W("c")));
}

TEST_F(HeroBondHelperTest, PartnersFromEitherSideAndTheRedDot) {
  // No bond has been pushed yet and the table names 102 as partner of 101, so the dot is on.
  EXPECT_TRUE(HeroBondHelper::CheckShowBondRedDot(bed_.Agent(), W("a")));
  EXPECT_FALSE(HeroBondHelper::CheckShowBondRedDot(bed_.Agent(), W("c")));  // Specific 0: no bonds
  bed_.Push("HeroBondNotify", R"({"HeroUID": "a", "BondHeroUID": "b"})");
  EXPECT_FALSE(HeroBondHelper::CheckShowBondRedDot(bed_.Agent(), W("a")));
  EXPECT_EQ(HeroBondHelper::GetHeroBondUid("a"), "b");
  EXPECT_EQ(HeroBondHelper::GetHeroBondUid("b"), "");
  EXPECT_EQ(HeroBondHelper::GetHeroBondEachUid("b"), "a");
  EXPECT_EQ(HeroBondHelper::GetHeroBondId(W("a")), 102);
  // The push created an entry for a only, and GetHeroBondId does not search the partner side.
  EXPECT_EQ(HeroBondHelper::GetHeroBondId(W("b")), 0);

  HeroBondHelper::DoHeroBondChangeRequest("a", "");
  // Sending does not wait for delivery, so the recorded requests are read only after this wait.
  bed_.WaitRequests("HeroBondUpdateRequest", 1);
  const auto sent = bed_.Requests<pbproto::HeroBondUpdateRequest>("HeroBondUpdateRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].HeroUID, "a");
  EXPECT_EQ(sent[0].BondHeroUID, "");
}

}  // namespace
}  // namespace hero
