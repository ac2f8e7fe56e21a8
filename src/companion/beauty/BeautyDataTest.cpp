/*
 * Feeds JSON pushes to a logged-in CompanionTestBed and checks two outcomes: the records
 * BeautyData holds and the screens the pushes open. The text builders make single records,
 * Beauties wraps them into a BeautyNotify push and settles the bed, and Opened returns the
 * recorded screens as "name|arguments" strings. That record grows from push to push, so a test
 * compares the whole list or clears it first. Tests that depend on what happens within one frame
 * push directly or watch frames instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "companion/beauty/BeautyData.h"
#include "companion/beauty/BeautyHelper.h"
#include "companion/testing/CompanionTestBed.h"
#include "core/GameAgent.h"
#include "core/GameAgentBase.h"

namespace companion {
namespace {

// Id, intimacy, aptitude and the unlock flag vary; the other fields are fixed, so two records for
// one id differ only in what the test changes.
std::string Beauty(int id, int intimacy, int exAptitude, bool unlock = true) {
  return "{\"ID\": " + std::to_string(id) + ", \"Knowledge\": 0, \"Intimacy\": " + std::to_string(intimacy) +
         ", \"GoodLevel\": 1, \"Unlock\": " + (unlock ? "true" : "false") +
         ", \"EncounterValue\": 0, \"HaveFunCount\": 0, \"UnlockTime\": 0, \"RedPoint\": false, \"ExAptitude\": " +
         std::to_string(exAptitude) + "}";
}

std::string Skill(int beautyId, int id, int level) {
  return "{\"BeautyId\": " + std::to_string(beautyId) + ", \"ID\": " + std::to_string(id) +
         ", \"Level\": " + std::to_string(level) + ", \"NeedKnowledgeExp\": 0, \"RedPoint\": false}";
}

class BeautyDataTest : public ::testing::Test {
 protected:
  void SetUp() override { bed_.LogIn("t-ann"); }
  BeautyData& Data() { return bed_.Agent().Get<BeautyData>(); }
  void Beauties(bool init, const std::string& list) {
    // With init true the push is a snapshot that replaces the whole list; with false it is an
    // update that touches just the companions it names.
    bed_.Push("BeautyNotify", std::string("{\"isInit\": ") + (init ? "true" : "false") + ", \"infoList\": [" + list + "]}");
    bed_.Settle();
  }
  static std::vector<std::string>& Opened() { return RecordingBeautyScreen::Assigned(); }

  CompanionTestBed bed_;
};

TEST_F(BeautyDataTest, AQualityRiseIsAnnouncedOnceAndNeverByTheFirstSnapshot) {
  Beauties(true, Beauty(12, 10, 0) + "," + Beauty(13, 10, 7));
  EXPECT_TRUE(Opened().empty());
  ASSERT_EQ(Data().beautyInfos.size(), 2u);

  Beauties(false, Beauty(12, 10, 5));
  // The entry reads id, old aptitude, new aptitude: companion 12 went from 0 to 5.
  EXPECT_EQ(Opened(), (std::vector<std::string>{"BeautyQualityImprovementDialog|12,0,5"}));
  // The same value again is no rise, so the count below stays at 1.
  Beauties(false, Beauty(12, 10, 5));
  EXPECT_EQ(Opened().size(), 1u);
  EXPECT_EQ(Data().aptitudeDict.at(12), 5);
  // Companion 13 was in the snapshot alone: its 7 was stored without being announced, and the
  // updates for 12 left it untouched.
  EXPECT_EQ(Data().aptitudeDict.at(13), 7);
}

// Two pushes of one frame each ask for a screen: the presenter opens both, in the pushes' order, and
// keeps none for a later frame.
TEST_F(BeautyDataTest, TheQualityRisesOfOneFrameOpenInTheirOrderAndOnce) {
  Beauties(true, Beauty(12, 10, 0) + "," + Beauty(13, 10, 0));
  // Pushed directly because Beauties settles after its push, which would put the two rises into
  // different frames. Companion 13 goes first, against the snapshot's order, to show that push
  // order decides.
  bed_.Push("BeautyNotify", "{\"isInit\": false, \"infoList\": [" + Beauty(13, 10, 6) + "]}");
  bed_.Push("BeautyNotify", "{\"isInit\": false, \"infoList\": [" + Beauty(12, 10, 5) + "]}");
  bed_.Settle();
  EXPECT_EQ(Opened(),
            (std::vector<std::string>{"BeautyQualityImprovementDialog|13,0,6", "BeautyQualityImprovementDialog|12,0,5"}));
  EXPECT_TRUE(Data().pendingShows.empty());
  // A further settle would open a screen a second time if a request had been left behind.
  bed_.Settle();
  EXPECT_EQ(Opened().size(), 2u);
}

TEST_F(BeautyDataTest, IntimacyGainedLastsForTheFrameOfThePush) {
  Beauties(true, Beauty(12, 40, 0));
  std::vector<int> seen;
  // The gain has to be sampled inside the frame: once Beauties returns, the dirty mark is gone and
  // IncreaseIntimacy reads 0 again. For the first update the watcher sees 55 - 40 = 15.
  bed_.Items().Player().WatchFrames([&] {
    if (Data().IsDirty(BeautyFlag::Info)) seen.push_back(Data().Find(12)->IncreaseIntimacy());
  });
  Beauties(false, Beauty(12, 55, 0));
  EXPECT_EQ(seen, (std::vector<int>{15}));
  EXPECT_EQ(Data().Find(12)->IncreaseIntimacy(), 0);
  EXPECT_FALSE(Data().Find(12)->IsDirty());
  Beauties(false, Beauty(12, 30, 0));  // a fall
  // From 55 down to 30 the difference is -25, but the gain is reported as 0, not as a negative
  // number. The push still marks the data dirty, hence the second entry.
  EXPECT_EQ(seen, (std::vector<int>{15, 0}));
  // The watcher holds a reference to the local vector, so it must be removed before the test
  // returns.
  bed_.Items().Player().StopWatching();
}

TEST_F(BeautyDataTest, UpdatesReplaceInPlaceAndAppendNewCompanions) {
  Beauties(true, Beauty(12, 1, 0) + "," + Beauty(13, 1, 0));
  // The new companion 14 comes before the known 12 on purpose: 12 must keep slot 0 with its new
  // intimacy, while 14 lands behind 13 at index 2.
  Beauties(false, Beauty(14, 1, 0) + "," + Beauty(12, 9, 0));
  ASSERT_EQ(Data().beautyInfos.size(), 3u);
  EXPECT_EQ(Data().beautyInfos[0].ID, 12);
  EXPECT_EQ(Data().beautyInfos[0].Intimacy, 9);
  EXPECT_EQ(Data().beautyInfos[2].ID, 14);
  EXPECT_EQ(BeautyHelper::GetBeautyInfo(bed_.Agent(), 14)->Intimacy, 1);
  Beauties(true, Beauty(13, 2, 0));  // a snapshot replaces everything
  ASSERT_EQ(Data().beautyInfos.size(), 1u);
  EXPECT_EQ(BeautyHelper::GetBeautyInfo(bed_.Agent(), 12), nullptr);
}

TEST_F(BeautyDataTest, SkillsAreKeyedByTheirIdAndTheirCompanion) {
  // Both skills have ID 1 and differ only in their companion, so a lookup by ID alone would send
  // the next push's level 4 to companion 12.
  bed_.Push("BeautySkillNotify", "{\"isInit\": true, \"SkillList\": [" + Skill(12, 1, 1) + "," + Skill(13, 1, 1) + "]}");
  bed_.Push("BeautySkillNotify", "{\"isInit\": false, \"SkillList\": [" + Skill(13, 1, 4) + "]}");
  ASSERT_EQ(Data().beautySkills.size(), 2u);
  EXPECT_EQ(Data().beautySkills[0].Level, 1);
  EXPECT_EQ(Data().beautySkills[1].Level, 4);
}

TEST_F(BeautyDataTest, ActionResultsOpenTheirScreens) {
  struct Case {
    const char* message;
    const char* fields;
    std::vector<std::string> opened;
  };
  // One talk result opens the reveal screen with its id, several open the confide screen with the
  // ids joined by commas, and an empty list opens nothing. An unlock by travel opens nothing
  // either. The gift row expects the value 30, not the companion's id.
  const Case cases[] = {
      {"BeautyConspireResultNotify", R"({"ConspireList": []})", {}},
      {"BeautyConspireResultNotify", R"({"ConspireList": [{"ID": 12, "Knowledge": 3}]})", {"BeautyRevealDialog|12"}},
      {"BeautyConspireResultNotify",
       R"({"ConspireList": [{"ID": 12, "Knowledge": 3}, {"ID": 13, "Knowledge": 1}, {"ID": 14, "Knowledge": 2}]})",
       {"BeautyConfideDialog|12,13,14"}},
      {"BeautyUnlockNotify", R"({"unlockedBeautyId": 12, "ByTravel": true})", {}},
      {"BeautyUnlockNotify", R"({"unlockedBeautyId": 12, "ByTravel": false})", {"BeautyGetDialog|12"}},
      {"BeautyGivingGiftResultNotify", R"({"Results": [{"ID": 12, "Value": 30, "ValueType": 2}]})", {"BeautyPromoteDialog|30"}},
      // Without the cultivation screen the skill result is dropped.
      {"BeautySkillResultNotify",
       R"({"Skill": {"BeautyId": 12, "ID": 3, "Level": 2, "NeedKnowledgeExp": 0, "RedPoint": false}})",
       {}},
  };
  for (const Case& c : cases) {
    // The list is shared by the cases, so without this each one would also see the screens of
    // those before it.
    Opened().clear();
    bed_.Push(c.message, c.fields);
    bed_.Settle();
    EXPECT_EQ(Opened(), c.opened) << c.message << " " << c.fields;
  }
}

TEST_F(BeautyDataTest, TheLoginResetForgetsTheCompanionsAndTheirAptitudes) {
  Beauties(true, Beauty(12, 10, 3));
  bed_.Push("BeautySkillNotify", "{\"isInit\": true, \"SkillList\": [" + Skill(12, 1, 1) + "]}");
  core::GameAgentBase::ResetDatas();
  EXPECT_TRUE(Data().beautyInfos.empty());
  EXPECT_TRUE(Data().beautySkills.empty());
  EXPECT_TRUE(Data().aptitudeDict.empty());
  EXPECT_EQ(BeautyHelper::GetBeautyInfo(bed_.Agent(), 12), nullptr);
  // The next account's first snapshot announces nothing, whatever the last account's values.
  Beauties(true, Beauty(12, 10, 9));
  EXPECT_TRUE(Opened().empty());
}

}  // namespace
}  // namespace companion
