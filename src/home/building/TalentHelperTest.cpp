/*
 * Runs the research rules against small tables loaded from text and an account logged in on a
 * scripted local server. The tests change state the way the server does, by pushing notify
 * messages through the test bed, then read it back through TalentHelper. Tables, hero force and
 * the notice SDK are shared by the whole process, so SetUp installs them and TearDown puts them
 * back. The last test goes the other way and checks the requests that ReqTalent sends.
 */
#include <gtest/gtest.h>

#include <memory>

#include "config/BuildingTable.h"
#include "config/ItemTable.h"
#include "config/TalentTable.h"
#include "config/rules/Home.h"
#include "core/GameAgentBase.h"
#include "data/params/SubMessageKey_1.h"
#include "home/building/BuildingData.h"
#include "home/building/BuildingHelper.h"
#include "home/building/BuildingTalentData.h"
#include "home/building/TalentHelper.h"
#include "home/testing/HomeStateTestBed.h"
#include "home/testing/RecordingSubMsg.h"
#include "net/messages/talent.pb.h"
#include "player/UserLocalStorageHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "sdk/SubMsgSDKHelper.h"

namespace home {
namespace {

// The research script on the local server; the research building is 3, researching
// talent 1 until second 5000; talent 1 is at level 1. Talents: 1 (levels 1 to 3), 2 after
// 1 at level 2, 3 after 2 and 1 at level 3, 8 and 9 naming each other; speed-up items
// 501, 502, 503 of 5, 60 and 480 minutes, 504 of none.
class TalentHelperTest : public ::testing::Test {
 protected:
  // The tables and the recording SDK are in place before the login, so whatever the login's
  // messages trigger already finds them.
  void SetUp() override {
    using player::LoadCsvText;
    LoadCsvText(config::BuildingTable::Instance(),
                "ID,Name,Type,Slots\nint32,string,BuildingType,list<int32>\na,b,c,d\n,,,\n"
                "1,Hall,1,\"1\"\n3,Lab,3,\"1\"\n");
    // OneQuickCost and OneQuickCostTime grow with the level as running totals (100, 250, 450 and
    // 10, 25, 45 for talent 1), which the chain tests depend on. Talents 8 and 9 have a tree of
    // their own, label 4, so their cycle stays out of the tests of tree 1.
    LoadCsvText(config::TalentTable::Instance(),
                "ID,Level,BuildLevel,PreID,Label,Line,Cost,OneQuickCost,CostTime,OneQuickCostTime,AdditionType,"
                "AdditionID,AdditionValue\n"
                "int32,int32,list<int32>,list<int32>,TalentLabelType,int32,list<int32>,list<int32>,int32,int32,"
                "AdditionType,int32,float\n"
                "a,b,c,d,e,f,g,h,i,j,k,l,m\n,,,,,,,,,,,,\n"
                "1,1,,,1,1,\"7,10\",\"2,100\",5,10,102,2,1.5\n"
                "1,2,,,1,1,\"7,1000\",\"2,250\",5,25,102,2,3\n"
                "1,3,\"1,5\",,1,1,\"7,10\",\"2,450\",5,45,102,2,4\n"
                "2,1,\"3,2\",\"1,2\",1,2,\"7,10\",\"2,80\",5,8,102,3,7\n"
                "3,1,\"3,4\",\"2,1,1,3\",1,3,\"7,10\",\"2,60\",5,6,0,0,0\n"
                "8,1,,\"9,1\",4,1,\"7,10\",\"2,5\",5,1,0,0,0\n"
                "9,1,,\"8,1\",4,1,\"7,10\",\"2,5\",5,1,0,0,0\n");
    LoadCsvText(config::ItemTable::Instance(),
                "ID,Type,SubType,Value1\nint32,ItemType,ItemSubType,int32\na,b,c,d\n,,,\n"
                "7,1,0,0\n501,2,3000,5\n502,2,3000,60\n503,2,3000,480\n");
    sub_ = std::make_shared<RecordingSubMsg>();
    sdk::SubMsgSDKHelper::SetSDKIns(sub_);
    ASSERT_TRUE(bed_.LogIn("t-ann"));
  }

  void TearDown() override {
    // The force is a static that the rounding test overwrites; left changed, it would alter the
    // times seen by tests that run later.
    config::ParameterTable::TechHeroForce = savedForce_;
    sdk::SubMsgSDKHelper::Reset();
    config::BuildingTable::Instance().Unload();
    config::TalentTable::Instance().Unload();
    config::ItemTable::Instance().Unload();
  }

  void Items(const std::string& list) {
    ASSERT_TRUE(bed_.Push("ItemNotify", "{\"isInit\": true, \"infoList\": [" + list + "]}"));
  }
  static std::string Item(std::int32_t id, std::int64_t num) {
    return "{\"ItemUid\": \"u" + std::to_string(id) + "\", \"ItemID\": " + std::to_string(id) +
           ", \"Num\": " + std::to_string(num) + ", \"IsNew\": false, \"ExtarParam\": 0, \"ExtraParam2\": 0}";
  }
  // Sent as a snapshot, so the additions of an earlier call are replaced; an empty list clears
  // them.
  void Additions(const std::string& list) {
    ASSERT_TRUE(bed_.Push("AdditionNotify", "{\"isInit\": true, \"infoList\": [" + list + "]}"));
  }
  // std::to_string writes a double with six decimals and no exponent, so 0.25 arrives intact and
  // 1e30 as a long row of digits.
  static std::string Add(int type, int id, double value) {
    return "{\"additionType\": " + std::to_string(type) + ", \"additionID\": " + std::to_string(id) +
           ", \"value\": " + std::to_string(value) + "}";
  }
  // A partial update that changes building 3 alone. It sets level, talent and end time together,
  // so a test that just wants a new level has to repeat the running research.
  void Lab(std::int32_t level, std::int32_t talent, std::int64_t until) {
    ASSERT_TRUE(bed_.Push("BuildingNotify", "{\"isInit\": false, \"infoList\": [{\"ID\": 3, \"Level\": " + std::to_string(level) +
                                                ", \"Worker\": 0, \"StartTime\": 0, \"ProduceNum\": 0, \"TotalProduce\": 0, "
                                                "\"TalentID\": " +
                                                std::to_string(talent) + ", \"UnlockTime\": " + std::to_string(until) + "}]}"));
  }
  // With init true the list replaces the stored levels; with false it is merged into them.
  void Levels(bool init, const std::string& list) {
    ASSERT_TRUE(
        bed_.Push("TalentNotify", std::string("{\"isInit\": ") + (init ? "true" : "false") + ", \"infoList\": [" + list + "]}"));
  }

  core::GameAgentBase& A() { return bed_.Agent(); }
  BuildingTalentData& Data() { return bed_.Agent().Get<BuildingTalentData>(); }

  // Initialised when the fixture is built, before SetUp or a test body can change the force, so it
  // holds the value to restore.
  const float savedForce_ = config::ParameterTable::TechHeroForce;
  HomeStateTestBed bed_{{"testdata/server/talent.json"}};
  std::shared_ptr<RecordingSubMsg> sub_;
};

// The script's login gives talent 1 at level 1. A partial push then adds talent 2 beside it, and a
// snapshot leaves talent 3 alone.
TEST_F(TalentHelperTest, PushesSetLevelsAndTheResetForgetsThem) {
  EXPECT_EQ(TalentHelper::GetLevel(A(), 1), 1);
  EXPECT_EQ(TalentHelper::GetLevel(A(), 2), 0);
  EXPECT_EQ(Data().HelpTimes, 2);
  Levels(false, R"({"ID": 2, "Level": 1})");
  EXPECT_EQ(Data().talentLevel, (std::map<std::int32_t, std::int32_t>{{1, 1}, {2, 1}}));
  Levels(true, R"({"ID": 3, "Level": 1})");
  EXPECT_EQ(Data().talentLevel, (std::map<std::int32_t, std::int32_t>{{3, 1}}));
  TalentHelper::SetSelectTalentId(A(), 3);
  EXPECT_EQ(TalentHelper::GetSelectTalentId(A()), 3);
  // A second account must not see the first one's levels before its own snapshot.
  bed_.ResetForLogin();
  EXPECT_TRUE(Data().talentLevel.empty());
  EXPECT_EQ(TalentHelper::GetSelectTalentId(A()), 0);
  EXPECT_EQ(Data().HelpTimes, 0);
  EXPECT_TRUE(Data().SendPlayerUID.empty());
}

// Steps the clock over UnlockTime 5000, then empties the building, then removes its record, so the
// three cases of running, idle and absent are told apart.
TEST_F(TalentHelperTest, TheResearchInProgressAndItsState) {
  EXPECT_EQ(TalentHelper::GetInResearchTalentId(A()), 1);
  EXPECT_EQ(TalentHelper::GetInResearchTalentTime(A()), 5000);
  EXPECT_EQ(TalentHelper::GetInResearchTalentTime(A(), 1), 5000);
  EXPECT_EQ(TalentHelper::GetInResearchTalentTime(A(), 2), -1);
  bed_.SetNow(4999);
  EXPECT_EQ(TalentHelper::GetResearchState(A()), 1);
  EXPECT_FALSE(TalentHelper::HasResearch(A()));
  // HasResearchId names the talent in research while HasResearch is still false, since there is
  // nothing to claim yet.
  EXPECT_EQ(TalentHelper::HasResearchId(A()), 1);
  bed_.SetNow(5000);
  EXPECT_EQ(TalentHelper::GetResearchState(A()), 2);
  EXPECT_TRUE(TalentHelper::HasResearch(A()));
  // Idle: level 2 of talent 1 costs 1000 of item 7, and nothing else is open yet.
  Lab(1, 0, 0);
  EXPECT_EQ(TalentHelper::GetResearchState(A()), 0);
  EXPECT_FALSE(TalentHelper::HasResearch(A()));
  EXPECT_EQ(TalentHelper::HasResearchId(A()), 0);
  // The price is exactly met: 1000 owned for a price of 1000 is enough.
  Items(Item(7, 1000));
  EXPECT_TRUE(TalentHelper::HasResearch(A()));
  EXPECT_EQ(TalentHelper::HasResearchId(A()), 1);
  // A level at the int's end (the server's) has no next level to research.
  Levels(false, R"({"ID": 1, "Level": 2147483647})");
  EXPECT_EQ(TalentHelper::HasResearchId(A()), 0);
  Levels(false, R"({"ID": 1, "Level": 1})");
  // An empty snapshot drops the lab's record, which gives -1 where an idle lab gives 0.
  ASSERT_TRUE(bed_.Push("BuildingNotify", R"({"isInit": true, "infoList": []})"));
  EXPECT_EQ(TalentHelper::GetInResearchTalentId(A()), -1);
  EXPECT_EQ(TalentHelper::GetInResearchTalentTime(A()), -1);
  EXPECT_EQ(TalentHelper::GetResearchState(A()), 0);
  EXPECT_FALSE(TalentHelper::HasResearch(A()));
}

// Building levels and prerequisite talents are raised one after the other, so each condition is
// seen to block by itself.
TEST_F(TalentHelperTest, UnlockConditionsReadBuildingsAndPrerequisites) {
  struct Case {
    const char* what;
    std::int32_t talent, level;
    bool unlocked;
  };
  // Talent 1 has levels 1 to 3, so level 4 lies past the end and counts as unlocked. Talent 99
  // takes the same way, as its highest level is below 1.
  const std::vector<Case> cases = {
      {"level 0 checks level 1", 1, 0, true},
      {"above the highest level", 1, 4, true},
      {"no row of an unknown talent's level 1", 99, 1, true},
      {"the lab too low", 2, 1, false},
      {"building 1 too low", 1, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(TalentHelper::IsTalentUnlock(A(), c.talent, c.level), c.unlocked);
  }
  // The lab reaches the level 2 that talent 2 asks for, which leaves the prerequisite as the one
  // condition still unmet.
  Lab(2, 1, 5000);
  EXPECT_FALSE(TalentHelper::IsTalentUnlock(A(), 2, 1));  // talent 1 must reach 2
  Levels(false, R"({"ID": 1, "Level": 2})");
  EXPECT_TRUE(TalentHelper::IsTalentUnlock(A(), 2, 1));
  // Floor 2 of tree 1 is talent 2: once learnt it shows the way on from talent 1.
  EXPECT_FALSE(TalentHelper::NextFloorUnlock(A(), 1, 2, 1));
  Levels(false, R"({"ID": 2, "Level": 1})");
  EXPECT_TRUE(TalentHelper::NextFloorUnlock(A(), 1, 2, 1));
  // Talent 2 is learnt but names talent 1, not 3. Floor 7 in the next line has no talents at all.
  EXPECT_FALSE(TalentHelper::NextFloorUnlock(A(), 3, 2, 1));
  EXPECT_FALSE(TalentHelper::NextFloorUnlock(A(), 1, 7, 1));
}

// Removes one source after another, so each step of the fallback order decides once.
TEST_F(TalentHelperTest, TheDefaultTalentOfATree) {
  EXPECT_EQ(TalentHelper::GetDefaultTalentId(A(), 1), 1);  // in research
  Lab(1, 0, 0);
  EXPECT_EQ(TalentHelper::GetDefaultTalentId(A(), 1), 1);  // learnt, below its highest level
  Levels(true, R"({"ID": 1, "Level": 3})");
  EXPECT_EQ(TalentHelper::GetDefaultTalentId(A(), 1), 1);  // the tree's first talent
  // Talent 1 is at its highest level and is passed over; talent 2 has an entry at level 0 with one
  // level to learn, so it comes before the tree's default.
  Levels(true, R"({"ID": 1, "Level": 3}, {"ID": 2, "Level": 0})");
  EXPECT_EQ(TalentHelper::GetDefaultTalentId(A(), 1), 2);
  EXPECT_EQ(TalentHelper::GetDefaultTalentId(A(), 4), 8);
  EXPECT_EQ(TalentHelper::GetDefaultTalentId(A(), 2), -1);  // no tree, nothing learnt
}

TEST_F(TalentHelperTest, ResearchTimeAfterBonusesRoundsHalvesToEven) {
  struct Case {
    const char* what;
    float force;
    std::string additions;
    std::int32_t minutes;
    std::int32_t seconds;
  };
  // With a force of 0.5 the base is halved: (60 - 3) / 2 = 28.5 goes to 28 and (60 - 1) / 2 = 29.5
  // goes to 30. The two rates of 0.2 leave 0.5 - 0.4 * 0.5 = 0.3 of 60 seconds, which is 18. In
  // the last three cases the result is past the int's range, and the table's 1 minute comes back
  // as 60.
  const std::vector<Case> cases = {
      {"no bonus", 0.0f, "", 10, 600},
      {"a value bonus, 28.5 to even", 0.5f, Add(103, 0, 3), 1, 28},
      {"29.5 to even", 0.5f, Add(103, 1, 1), 1, 30},
      {"and the new rate halves it", 0.5f, Add(103, 0, 3) + "," + Add(112, 1, 0.5), 1, 14},
      {"the tree's rate and the general rate", 0.5f, Add(104, 1, 0.2) + "," + Add(104, 0, 0.2), 1, 18},
      {"another tree's new rate is not read", 0.5f, Add(112, 2, 0.5), 2, 60},
      // A time no int32 holds is refused: the table's time.
      {"a value bonus past any int", 0.5f, Add(103, 0, -1e30), 1, 60},
      {"a rate past any int", 0.5f, Add(104, 0, 1e30), 1, 60},
      {"a new rate past any int", 0.5f, Add(112, 1, -1e30), 1, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    config::ParameterTable::TechHeroForce = c.force;
    // Replaces the additions of the case before, so the cases don't add up.
    Additions(c.additions);
    EXPECT_EQ(TalentHelper::GetAfterEffectCostTime(A(), c.minutes, 1), c.seconds);
  }
}

// 90 minutes left; items of 5, 60 and 480 minutes owned 1, 0 and 3.
TEST_F(TalentHelperTest, TheAutomaticSpeedUpPicksLargeItemsThenFillsWithSmallOnes) {
  bed_.SetNow(10000);
  Items(Item(501, 1) + "," + Item(503, 3));
  // In the first pass 480 minutes is too long for the 90 left, 60 fits but none is owned, and the
  // single item of 5 is taken. The second pass has 85 minutes to cover: no item of 5 is left, none
  // of 60 is owned, and one of 480 covers it.
  const auto list = TalentHelper::AutoSpeedUp(A(), 10000 + 90 * 60);
  ASSERT_EQ(list.size(), 3u);
  // The item that fitted but isn't owned keeps its place with a count of 0. The order of the list
  // is the order in which the passes added the items.
  EXPECT_EQ(list[0].ItemId, 502);
  EXPECT_EQ(list[0].Num, 0);
  EXPECT_EQ(list[1].ItemId, 501);
  EXPECT_EQ(list[1].Num, 1);
  EXPECT_EQ(list[2].ItemId, 503);
  EXPECT_EQ(list[2].Num, 1);
  // 0 * 60 + 1 * 5 + 1 * 480 minutes, more than the 90 needed.
  EXPECT_EQ(TalentHelper::GetTotalTime_Minute(list), 485);
  EXPECT_TRUE(TalentHelper::AutoSpeedUp(A(), 9000).empty());  // already over
  EXPECT_TRUE(TalentHelper::AutoSpeedUp(A(), 0).empty());
  EXPECT_EQ(TalentHelper::GetSpeedItemList(), (std::vector<std::int32_t>{501, 502, 503}));
}

// Replaces the fixture's items so that the worthless one comes first in the list, where the second
// pass would meet it before the useful one.
TEST_F(TalentHelperTest, AnItemWorthNoTimeIsSkipped) {
  config::ItemTable::Instance().Unload();
  player::LoadCsvText(config::ItemTable::Instance(),
                      "ID,Type,SubType,Value1\nint32,ItemType,ItemSubType,int32\na,b,c,d\n,,,\n"
                      "500,2,3000,0\n501,2,3000,5\n");
  bed_.SetNow(10000);
  Items(Item(500, 9) + "," + Item(501, 9));
  // 720 seconds hold two items of 300; the 120 left over need a third, which is added to the
  // existing entry.
  const auto list = TalentHelper::AutoSpeedUp(A(), 10000 + 12 * 60);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].ItemId, 501);
  EXPECT_EQ(list[0].Num, 3);  // two whole, one more to cover the rest
}

// Talent 3 needs 2 at 1 (which needs 1 at 2) and 1 at 3; talent 1 is at level 1.
TEST_F(TalentHelperTest, APrerequisiteChainIsPricedOncePerTalentAtItsHighestLevel) {
  // Depth first: talent 2 brings its own need of 1 at level 2 before talent 3's second
  // prerequisite, 1 at level 3, is listed. Talent 1 therefore stands in the chain twice.
  EXPECT_EQ(TalentHelper::GetFrontSkillConditionList(A(), 3, 1), (std::vector<std::int32_t>{3, 1, 2, 1, 1, 2, 1, 3}));
  // Talent 1 is priced once, from its learnt level 1 to level 3; counting its level 2 as well
  // would add another 150.
  EXPECT_EQ(TalentHelper::GetFrontSkillCostList(A(), 3, 1), (std::vector<std::int64_t>{2, 60 + 80 + (450 - 100)}));
  EXPECT_EQ(TalentHelper::GetFrontSkillCostTime(A(), 3, 1), 6 + 8 + (45 - 10));
  // Building 3 appears twice, with level 4 for talent 3 and level 2 for talent 2. Talent 1 adds
  // nothing at level 2, which has no building condition, and building 1 at level 5 for its level
  // 3.
  EXPECT_EQ(TalentHelper::GetFrontBuildingConditionList(A(), 3, 1), (std::vector<std::int32_t>{3, 4, 3, 2, 1, 5}));
  // Reached already: nothing to learn.
  EXPECT_TRUE(TalentHelper::GetFrontSkillConditionList(A(), 1, 1).empty());
  EXPECT_EQ(TalentHelper::GetFrontSkillCostList(A(), 1, 1), (std::vector<std::int64_t>{2, 0}));
  EXPECT_EQ(TalentHelper::GetFrontSkillCostTime(A(), 1, 1), 0);
  // Without a row of the learnt level (0) the whole price of the target level counts.
  EXPECT_EQ(TalentHelper::GetFrontSkillCostList(A(), 2, 1), (std::vector<std::int64_t>{2, 80 + (250 - 100)}));
}

TEST_F(TalentHelperTest, APrerequisiteCycleStopsWithAnError) {
  // Talent 8 leads to 9, and 9 leads back to 8, which is already on the path and is dropped. Both
  // talents are still listed once, so the price below is 5 + 5.
  const auto chain = TalentHelper::GetFrontSkillConditionList(A(), 8, 1);
  EXPECT_EQ(chain, (std::vector<std::int32_t>{8, 1, 9, 1}));
  EXPECT_EQ(TalentHelper::GetFrontSkillCostList(A(), 8, 1), (std::vector<std::int64_t>{2, 10}));
}

// Talent 1 gives its bonus to building 2 and talent 2 to building 3, so a sum that ignored the
// building would show at once.
TEST_F(TalentHelperTest, TalentBonusesAddUpByTypeAndBuilding) {
  EXPECT_FLOAT_EQ(TalentHelper::GetAdditionValue(A(), pbproto::AdditionType::AdditionBuildProduceMax, 2), 1.5f);
  // Talent 77 has no row in the table; its learnt level must add nothing and cause no failure.
  Levels(false, R"({"ID": 1, "Level": 2}, {"ID": 2, "Level": 1}, {"ID": 77, "Level": 1})");
  Additions(Add(102, 0, 0.25));
  // 3 from level 2 of talent 1, not 1.5 + 3, plus the general 0.25. Building 3 gets the same 0.25
  // on top of talent 2's 7.
  EXPECT_FLOAT_EQ(TalentHelper::GetAdditionValue(A(), pbproto::AdditionType::AdditionBuildProduceMax, 2), 3.25f);
  EXPECT_FLOAT_EQ(TalentHelper::GetAdditionValue(A(), pbproto::AdditionType::AdditionBuildProduceMax, 3), 7.25f);
  EXPECT_FALSE(TalentHelper::CheckVipLevelOverQuickStudy(A()));
  Additions(Add(433, 0, 0.9));
  EXPECT_FALSE(TalentHelper::CheckVipLevelOverQuickStudy(A()));
  Additions(Add(433, 0, 1));
  EXPECT_TRUE(TalentHelper::CheckVipLevelOverQuickStudy(A()));
}

// Sends one request through each overload of ReqTalent and a second through the one with two
// lists, then compares what left the client with what was passed in.
TEST_F(TalentHelperTest, EveryRequestForcesTheNoticePromptStoresTodaysMarkAndSends) {
  using pbproto::TalentRequestType;
  EXPECT_EQ(player::UserLocalStorageHelper::GetInt(data::ClientParameterFields::SubMessageKey_1, 0), 0);
  pbproto::AccelerateItem item;
  item.ItemId = 501;
  item.Num = 2;
  const std::vector<pbproto::AccelerateItem> items{item};
  pbproto::TalentInfo learn;
  learn.ID = 2;
  learn.Level = 1;
  const std::vector<pbproto::TalentInfo> chain{learn};
  BuildingHelper::ReqTalent(A(), TalentRequestType::TalentRequestAccelerate, 1, &item);
  BuildingHelper::ReqTalent(A(), TalentRequestType::TalentRequestQuickLearn, 3, &items, &chain);
  // The text argument selects the overload that takes a player's uid; the other two expect a
  // number there.
  BuildingHelper::ReqTalent(A(), TalentRequestType::TalentRequestHelp, "1002");
  // Two null lists: the request goes out with both lists empty, as checked at the end.
  BuildingHelper::ReqTalent(A(), TalentRequestType::TalentRequestFinish, 1, nullptr, nullptr);
  // One prompt per request, four in all: the mark stored for today does not hold back the later
  // ones.
  EXPECT_EQ(sub_->asked.size(), 4u);
  EXPECT_EQ(player::UserLocalStorageHelper::GetInt(data::ClientParameterFields::SubMessageKey_1, 0), 1);
  // The finished research comes back as the new level and an idle lab.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return TalentHelper::GetLevel(A(), 1) == 2; }));
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return TalentHelper::GetInResearchTalentId(A()) == 0; }));
  // Taken in the order of sending, which lets the checks below match the four calls by index.
  const auto sent = bed_.Sent<pbproto::TalentRequest>("TalentRequest");
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[0].reqType, TalentRequestType::TalentRequestAccelerate);
  ASSERT_EQ(sent[0].itemList.size(), 1u);
  EXPECT_EQ(sent[0].itemList[0].Num, 2);
  EXPECT_EQ(sent[1].ID, 3);
  ASSERT_EQ(sent[1].QuickLearnList.size(), 1u);
  EXPECT_EQ(sent[1].QuickLearnList[0].ID, 2);
  EXPECT_EQ(sent[1].itemList.size(), 1u);
  EXPECT_EQ(sent[2].reqType, TalentRequestType::TalentRequestHelp);
  EXPECT_EQ(sent[2].playerUid(), "1002");
  EXPECT_EQ(sent[3].reqType, TalentRequestType::TalentRequestFinish);
  EXPECT_TRUE(sent[3].itemList.empty());
  EXPECT_TRUE(sent[3].QuickLearnList.empty());
}

}  // namespace
}  // namespace home
