/*
 * Checks the companion rules against small tables given as text and records pushed as JSON. The
 * fixture loads the shared tables and logs one account in, a test then pushes its own records,
 * money, bonuses or skills, and the static queries are read back through the same agent. Tests
 * whose rules depend on other rows load those tables themselves before they query. The expected
 * values are worked out by hand from those few rows, so a changed row in the fixture moves the
 * results of several tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "companion/beauty/BeautyData.h"
#include "companion/beauty/BeautyHelper.h"
#include "companion/testing/CompanionTestBed.h"
#include "config/Beauty.h"
#include "config/BeautyGoodAddition.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "player/PlayerData.h"

namespace companion {
namespace {

// The tests fill this by position, so the order of the fields is part of every braced list: {2,
// true, 50, 50, 3, 9} is title level 3 with encounter value 9. A field put in the middle would
// shift the values after it without an error, as nearly all are ints.
struct Rec {
  int id;
  bool unlock;
  int intimacy = 0;
  int knowledge = 0;
  int goodLevel = 1;
  int encounter = 0;
  bool redPoint = false;
  int exAptitude = 0;
};

// Writes each field even when it holds its default, so a pushed record is complete. The two fields
// fixed at 0 have no counterpart in Rec.
std::string Json(const Rec& r) {
  return "{\"ID\": " + std::to_string(r.id) + ", \"Knowledge\": " + std::to_string(r.knowledge) +
         ", \"Intimacy\": " + std::to_string(r.intimacy) + ", \"GoodLevel\": " + std::to_string(r.goodLevel) +
         ", \"Unlock\": " + (r.unlock ? "true" : "false") + ", \"EncounterValue\": " + std::to_string(r.encounter) +
         ", \"HaveFunCount\": 0, \"UnlockTime\": 0, \"RedPoint\": " + (r.redPoint ? "true" : "false") +
         ", \"ExAptitude\": " + std::to_string(r.exAptitude) + "}";
}

class BeautyHelperTest : public ::testing::Test {
 protected:
  // Quality is 2 in every Beauty row while the aptitudes differ, so an order by quality in these
  // tests can come only from aptitude: 150 gives 3, 250 gives 4 and 350 gives 5.
  void SetUp() override {
    // Aptitude 0 is quality 2, 100 quality 3, 200 quality 4, 300 quality 5.
    CompanionTestBed::LoadAptitudeQualities("0,2\n100,3\n200,4\n300,5\n");
    // ID,SeasonLimit,Quality,Aptitude,GoodLevel,UnlockType,UnlockValue; 9 is listed from season 3 only.
    CompanionTestBed::LoadBeauties(
        "1,1,2,150,1,0,0\n2,1,2,150,1,0,0\n3,1,2,150,1,0,0\n4,1,2,250,1,0,0\n"
        "5,1,2,350,1,0,0\n6,1,2,150,1,0,0\n9,3,2,150,1,0,0\n");
    bed_.LogIn("t-ann");  // season 2
  }
  core::GameAgent& A() { return bed_.Agent(); }
  // The comma goes in front of each record but the first, so an empty vector still gives a valid
  // empty list.
  void Records(const std::vector<Rec>& recs) {
    std::string list;
    for (const Rec& r : recs) list += (list.empty() ? "" : ",") + Json(r);
    bed_.Push("BeautyNotify", "{\"isInit\": true, \"infoList\": [" + list + "]}");
  }
  // Each call also replaces the current list, so GetCurrentBeautyList afterwards answers with the
  // order of the last call.
  std::vector<int> SortedIds(int sortType) {
    std::vector<int> ids;
    for (const config::Beauty* row : BeautyHelper::GetSortedBeautyTableInfos(A(), sortType)) ids.push_back(row->ID);
    return ids;
  }

  // A member of the fixture, which gtest builds anew for each test, so no test reads another one's
  // bed.
  CompanionTestBed bed_;
};

// The first request leaves every field at 0 or false. Only the presence checks can tell a zero
// that was sent from a field that was left out.
TEST_F(BeautyHelperTest, EveryRequestCarriesItsFourOptionalFields) {
  BeautyHelper::DoBeautyRequest(A(), pbproto::BeautyRequestType::BeautyReqConspire, 0, 0, 0, false);
  BeautyHelper::DoBeautyRequest(A(), pbproto::BeautyRequestType::BeautyReqGift, 12, 0, 3001, true);
  ASSERT_TRUE(bed_.WaitSent("BeautyRequest", 2));
  const auto sent = bed_.Sent<pbproto::BeautyRequest>("BeautyRequest");
  // Stops the test here on a wrong count, because the lines below index both messages.
  ASSERT_EQ(sent.size(), 2u);
  for (const auto& req : sent) {
    EXPECT_TRUE(req.ShouldSerializebeautyID());
    EXPECT_TRUE(req.ShouldSerializeskillID());
    EXPECT_TRUE(req.ShouldSerializegiftItemID());
    EXPECT_TRUE(req.ShouldSerializeboolParam());
  }
  EXPECT_EQ(sent[0].reqType, pbproto::BeautyRequestType::BeautyReqConspire);
  EXPECT_EQ(sent[1].beautyID(), 12);
  EXPECT_EQ(sent[1].giftItemID(), 3001);
  EXPECT_TRUE(sent[1].boolParam());
}

// Records with the ids 0 and -3 really are pushed, so the null answers come from the rule on ids
// and not from a missing record.
TEST_F(BeautyHelperTest, RecordQueriesIgnoreIdsBelowOne) {
  Records({{0, true, 5}, {-3, true, 5}, {1, true, 7}});
  EXPECT_EQ(BeautyHelper::GetBeautyInfo(A(), 0), nullptr);
  EXPECT_EQ(BeautyHelper::GetBeautyInfo(A(), -3), nullptr);
  ASSERT_NE(BeautyHelper::GetBeautyInfo(A(), 1), nullptr);
  EXPECT_EQ(BeautyHelper::GetBeautyInfo(A(), 1)->Intimacy, 7);
}

// Intimacy is 10 because the -5 of companion 2 is passed over; a plain sum would give 5. Knowledge
// is 4 + 6, and the 100s of companion 3 stay out because it is not obtained.
TEST_F(BeautyHelperTest, TotalsCountOnlyObtainedCompanionsAndPositiveValues) {
  Records({{1, true, 10, 4}, {2, true, -5, 6}, {3, false, 100, 100}});
  EXPECT_EQ(BeautyHelper::GetAllUnlockBeautyCount(A()), 2);
  EXPECT_EQ(BeautyHelper::GetAllIntimacyCount(A()), 10);
  EXPECT_EQ(BeautyHelper::GetAllKnowledgeCount(A()), 10);
  EXPECT_TRUE(BeautyHelper::CheckBeautyIsUnlock(A(), 1));
  EXPECT_FALSE(BeautyHelper::CheckBeautyIsUnlock(A(), 3));
}

TEST_F(BeautyHelperTest, DisplayOrderBreaksTiesByTitleLevelThenEncounter) {
  // 1..3 obtained with equal values: title level 5, 3 and 3 with encounters 9 and 2.
  // 4 (quality 4) and 5 (quality 5) not obtained; 6 has no record; 9 is not listed in season 2.
  Records({{1, true, 50, 50, 5}, {2, true, 50, 50, 3, 9}, {3, true, 50, 50, 3, 2}, {4, false}, {5, false}});
  // The obtained ones tie on every sort type's values, so the order is the same for all three: 2
  // and 3 at title level 3 go before 1 at level 5, and 3 leads with encounter 2 against 9. The
  // others follow by quality: 5, then 4, then 6 with quality 3.
  for (int sortType : {0, 1, 2}) {
    EXPECT_EQ(SortedIds(sortType), (std::vector<int>{3, 2, 1, 5, 4, 6})) << sortType;
  }
  std::vector<int> current;
  for (const config::Beauty* row : BeautyHelper::GetCurrentBeautyList()) current.push_back(row->ID);
  EXPECT_EQ(current, (std::vector<int>{3, 2, 1, 5, 4, 6}));
}

TEST_F(BeautyHelperTest, SortTypesChooseTheirFirstValue) {
  // 1 has more intimacy, 2 more knowledge, 3 the higher quality (ExAptitude 100: 250 → 4).
  Records({{1, true, 90, 10}, {2, true, 10, 90}, {3, true, 50, 50, 1, 0, false, 100}});
  // Intimacy runs 90, 50, 10 for the companions 1, 3, 2. The next line reverses this, as knowledge
  // runs 90, 50, 10 for 2, 3, 1.
  EXPECT_EQ(SortedIds(1), (std::vector<int>{1, 3, 2, 5, 4, 6}));
  EXPECT_EQ(SortedIds(2), (std::vector<int>{2, 3, 1, 5, 4, 6}));
  // Companion 3 leads with quality 4 from aptitude 150 + 100. Companions 1 and 2 tie at quality 3,
  // and 1 is ahead in both intimacy and id.
  EXPECT_EQ(SortedIds(0), (std::vector<int>{3, 1, 2, 5, 4, 6}));
  std::vector<int> unlocked;
  for (const auto* info : BeautyHelper::GetAllUnlockBeautyList(A(), true)) unlocked.push_back(info->ID);
  EXPECT_EQ(unlocked, (std::vector<int>{2, 3, 1}));
  // A null row compares as equal instead of being read.
  EXPECT_EQ(BeautyHelper::CompareToSort(A(), nullptr, BeautyHelper::GetBeautyConfig(1), 1), 0);
}

TEST_F(BeautyHelperTest, QualityComesFromTheLastThresholdReached) {
  CompanionTestBed::LoadAptitudeQualities("0,2\n100,3\n200,4\n");
  struct Case {
    int aptitude;
    int quality;
  };
  // A threshold counts as reached at its exact value, so 200 gives 4. An aptitude of -1 reaches no
  // row and keeps the starting quality 2, and 5000 stays at the last row's 4.
  for (const Case c : {Case{150, 3}, Case{200, 4}, Case{-1, 2}, Case{0, 2}, Case{5000, 4}}) {
    EXPECT_EQ(BeautyHelper::GetBeautyQualityByAptitude(c.aptitude), c.quality) << c.aptitude;
  }
}

TEST_F(BeautyHelperTest, ACompanionWithoutItsRowAnswersNeutrally) {
  // The extra aptitude of 40 shows that a companion without a row answers 0 and not its extra part
  // alone.
  Records({{77, true, 5, 5, 1, 0, false, 40}});
  core::LogCapture log;
  EXPECT_EQ(BeautyHelper::GetBeautyAptitude(A(), 77), 0);
  EXPECT_EQ(BeautyHelper::GetBeautyQualityByBeautyId(A(), 77), 2);
  EXPECT_TRUE(log.Contains("companion 77 has no Beauty row"));
  // With its row: base plus the extra aptitude.
  Records({{1, true, 5, 5, 1, 0, false, 60}});
  EXPECT_EQ(BeautyHelper::GetBeautyAptitude(A(), 1), 210);
  // The largest extra aptitude the server can send: the total holds at the int's largest.
  Records({{1, true, 5, 5, 1, 0, false, 2147483647}});
  EXPECT_EQ(BeautyHelper::GetBeautyAptitude(A(), 1), 2147483647);
}

// For companion 1 the bonus starts at 0 and first changes at level 3 (0.05). Level 4 repeats that
// value and is skipped, and level 5 (0.1) is the next step.
TEST_F(BeautyHelperTest, TitleBonusStepsSkipRepeatedValues) {
  CompanionTestBed::LoadGoodAdditions("1,1,0\n1,2,0\n1,3,0.05\n1,4,0.05\n1,5,0.1\n2,1,0.2\n");
  std::vector<int> levels;
  for (const config::BeautyGoodAddition* row : BeautyHelper::GetBeautyGoodAdditions(1)) levels.push_back(row->Level);
  EXPECT_EQ(levels, (std::vector<int>{3, 5}));
  EXPECT_TRUE(BeautyHelper::GetBeautyGoodAdditions(8).empty());
}

TEST_F(BeautyHelperTest, TheNextTitleNeedsItsValuesAndIsNeverBeyondTheLastLevel) {
  CompanionTestBed::LoadGoodAdditions("1,1,0.1\n1,2,0.2\n1,3,0.3\n");
  // ID,Knowledge,Intimacy,NeedUnlockBeauty,ProgressNum
  CompanionTestBed::LoadGoodLevels("1,0,0,0,0\n2,10,20,2,0\n3,10,20,1,0\n");
  // Rec takes intimacy before knowledge, while the level rows have knowledge first. Companion 1
  // meets the level 2 row exactly with knowledge 10 and intimacy 20; companion 4 misses it by one
  // intimacy.
  Records({{1, true, 20, 10, 1}, {2, true, 99, 99, 3}, {3, false, 99, 99, 1}, {4, true, 19, 10, 1}});
  EXPECT_TRUE(BeautyHelper::CheckBeautyGoodNameRedPoint(A(), 1));
  EXPECT_FALSE(BeautyHelper::CheckBeautyGoodNameRedPoint(A(), 2));  // at the highest level
  EXPECT_FALSE(BeautyHelper::CheckBeautyGoodNameRedPoint(A(), 3));  // not obtained
  EXPECT_FALSE(BeautyHelper::CheckBeautyGoodNameRedPoint(A(), 4));  // intimacy short
  EXPECT_TRUE(BeautyHelper::CheckBeautyListItemRedDot(A(), 1));
  EXPECT_FALSE(BeautyHelper::CheckBeautyListItemRedDot(A(), 3));
  Records({{1, true, 99, 99, 2147483647}});  // the server's level at the int maximum: past the last
  EXPECT_FALSE(BeautyHelper::CheckBeautyGoodNameRedPoint(A(), 1));
}

// No record is pushed, so the energy alone must light the dot. It stays off at 4 and goes on at 5,
// the limit itself.
TEST_F(BeautyHelperTest, TheFeatureDotLightsOnFullEnergyWithoutAnyCompanion) {
  EXPECT_FALSE(BeautyHelper::CheckShowBeautyRedDot(A()));
  bed_.Push("MoneyNotify", R"({"isInit": false, "infoList": [{"MoneyID": 8715, "Amount": 4}]})");
  EXPECT_FALSE(BeautyHelper::CheckShowBeautyRedDot(A()));
  bed_.Push("MoneyNotify", R"({"isInit": false, "infoList": [{"MoneyID": 8715, "Amount": 5}]})");
  EXPECT_TRUE(BeautyHelper::CheckTalkEnergyRedPoint(A()));
  EXPECT_TRUE(BeautyHelper::CheckShowBeautyRedDot(A()));
}

// The bonus has a fraction, yet the limit is a whole number. An amount of 11 is short of it and 12
// is full, which also lights the feature button with no companion at all.
TEST_F(BeautyHelperTest, TravelStaminaIsFullAtTheLimitWithItsBonus) {
  bed_.Push("AdditionNotify", R"({"isInit": true, "infoList": [{"additionType": 721, "additionID": 0, "value": 2.7}]})");
  EXPECT_EQ(BeautyHelper::GetTravelStaminaLimit(A()), 12);
  bed_.Push("MoneyNotify", R"({"isInit": false, "infoList": [{"MoneyID": 8714, "Amount": 11}]})");
  EXPECT_FALSE(BeautyHelper::CheckTravelEnergyIsFull(A()));
  bed_.Push("MoneyNotify", R"({"isInit": false, "infoList": [{"MoneyID": 8714, "Amount": 12}]})");
  EXPECT_TRUE(BeautyHelper::CheckTravelEnergyIsFull(A()));
  EXPECT_TRUE(BeautyHelper::CheckShowBeautyRedDot(A()));
}

TEST_F(BeautyHelperTest, RecordAndSkillDotsLightTheFeatureButton) {
  Records({{3, false, 0, 0, 1, 0, true}});
  EXPECT_TRUE(BeautyHelper::CheckShowBeautyRedDot(A()));  // any record, obtained or not
  EXPECT_FALSE(BeautyHelper::CheckUnlockBeautyRedDDot(A(), 3));
  Records({{1, true}});
  bed_.Push("BeautySkillNotify", R"({"isInit": true, "SkillList": [
      {"BeautyId": 1, "ID": 7, "Level": 1, "NeedKnowledgeExp": 0, "RedPoint": false},
      {"BeautyId": 1, "ID": 4, "Level": 1, "NeedKnowledgeExp": 0, "RedPoint": true}]})");
  // Skill id 0 asks about any skill of the companion. It is lit here by skill 4; skill 7 has no
  // red point and skill 9 does not exist.
  EXPECT_TRUE(BeautyHelper::CheckBeautySkillRedDDot(A(), 1, 0));
  EXPECT_TRUE(BeautyHelper::CheckBeautySkillRedDDot(A(), 1, 4));
  EXPECT_FALSE(BeautyHelper::CheckBeautySkillRedDDot(A(), 1, 7));
  EXPECT_FALSE(BeautyHelper::CheckBeautySkillRedDDot(A(), 1, 9));
  EXPECT_TRUE(BeautyHelper::CheckShowBeautyRedDot(A()));
  // The skills were pushed as 7, 4 and must come back by ascending id.
  std::vector<int> skills;
  for (const auto* s : BeautyHelper::GetBeautySkillsList(A(), 1)) skills.push_back(s->ID);
  EXPECT_EQ(skills, (std::vector<int>{4, 7}));
}

// Type 2 sums to 1 + 0.5 over two companions. Type 5 stays first because it was met first,
// although its number is higher. Both skills have ID 1 but belong to different companions, so they
// count as two.
TEST_F(BeautyHelperTest, SkillAdditionsSumByAttributeInOrderOfFirstAppearance) {
  bed_.Push("BeautySkillNotify", R"({"isInit": true, "SkillList": [
      {"BeautyId": 1, "ID": 1, "Level": 1, "NeedKnowledgeExp": 0, "RedPoint": false,
       "infoList": [{"Type": 5, "Value": 1.5}, {"Type": 2, "Value": 1}]},
      {"BeautyId": 2, "ID": 1, "Level": 1, "NeedKnowledgeExp": 0, "RedPoint": false,
       "infoList": [{"Type": 2, "Value": 0.5}]}]})");
  const auto sums = BeautyHelper::GetAllSkillAdditionInfos(A());
  ASSERT_EQ(sums.size(), 2u);
  EXPECT_EQ(sums[0].Type, 5);
  EXPECT_DOUBLE_EQ(sums[0].Value, 1.5);
  EXPECT_EQ(sums[1].Type, 2);
  EXPECT_DOUBLE_EQ(sums[1].Value, 1.5);
  EXPECT_EQ(BeautyHelper::GetAllSkillCount(A()), 2);
}

TEST_F(BeautyHelperTest, TheSkipChoiceBelongsToTheAccountThatMadeIt) {
  BeautyHelper::SetSelect(A(), true);
  EXPECT_TRUE(BeautyHelper::SkipTip(A()));
  // Another account on this device.
  A().Get<player::PlayerData>().info.playerUid = "1002";
  EXPECT_FALSE(BeautyHelper::SkipTip(A()));
  // The choice is held for the whole process and outlives the fixture, so it is turned off again
  // before later tests run.
  BeautyHelper::SetSelect(A(), false);
}

}  // namespace
}  // namespace companion
