#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "camp/buildings/CampServices.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/testing/CampTestBed.h"
#include "config/CampAcademyLevelTable.h"
#include "config/CampAcademyProcessAttrTable.h"
#include "config/CampAcademySkillTable.h"
#include "config/ItemTable.h"
#include "core/GameAgent.h"
#include "core/GameTime.h"
#include "data/params/CampBuildings.h"
#include "data/params/SubMessageKey_1.h"
#include "net/messages/campacademy.pb.h"
#include "player/UserLocalStorageHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "sdk/SubMsgSDKHelper.h"

namespace camp {
namespace {

using H = SlgBuildingHelper;

// The platform's subscription service as the research request sees it: it writes down each request.
class RecordingSubMsg : public sdk::ISubMsgSDK {
 public:
  void Init() override {}
  bool IsAlways(const std::vector<std::string>&) override { return false; }
  void RequestSubscribeMessage(const std::vector<std::string>& ids) override { asked.push_back(ids); }
  std::vector<std::vector<std::string>> asked;
};

class AcademyRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.LogIn("t-ann");
    // Talent 1 (tree 1, floor 1) has three levels; talent 2 (floor 2) needs talent 1 at 2 and the
    // city at 2; talent 3 (tree 2) is free and recommended like talent 1; talent 4 costs item 1.
    std::string rows =
        "ID,Level,PreCampLv,PreSkillLv,Label,Line,Cost,CostTime,AdditionType,AdditionID,AdditionValue,CommandValue\n"
        "int32,int32,list<int32>,list<int32>,AcademySkillLabelType,int32,list<int64>,int32,AdditionType,int32,float,int32\n"
        "a,b,c,d,e,f,g,h,i,j,k,l\n,,,,,,,,,,,\n"
        "1,1,,,1,1,,60,110,10101,0.5,5\n1,2,,,1,1,,60,110,10101,0.25,5\n1,3,,,1,1,,60,110,10101,0.25,5\n"
        "2,1,\"10101,2\",\"1,2\",1,2,,60,0,0,0,9\n"
        "3,1,,,2,1,,60,0,0,0,5\n"
        "4,1,,,3,1,\"1,50\",60,0,0,0,1\n";
    // Tree 4 holds 40 levels: talent 5 with 40 rows.
    for (int lv = 1; lv <= 40; ++lv) rows += "5," + std::to_string(lv) + ",,,4,1,,60,0,0,0,99\n";
    player::LoadCsvText(config::CampAcademySkillTable::Instance(), rows);
    player::LoadCsvText(config::CampAcademyLevelTable::Instance(), "Level,Efficient\nint32,float\na,b\n,\n1,1.25\n2,1.3\n3,0\n");
    player::LoadCsvText(config::CampAcademyProcessAttrTable::Instance(),
                        "Label,Process,AttrList\nAcademySkillLabelType,int32,list<double>\na,b,c\n,,\n"
                        "4,0,\"7,1\"\n4,20,\"7,2,8,1\"\n4,50,\"7,5\"\n1,0,\"8,3\"\n");
    player::LoadCsvText(config::ItemTable::Instance(), "ID,Type\nint32,ItemType\na,b\n,\n1,100\n");
    sdk_ = std::make_shared<RecordingSubMsg>();
    sdk::SubMsgSDKHelper::SetSDKIns(sdk_);
    savedIds_ = data::ClientParameterFields::SubMessageTmpIds_1;
    data::ClientParameterFields::SubMessageTmpIds_1 = {"t-research"};
  }
  void TearDown() override {
    config::CampAcademySkillTable::Instance().Unload();
    config::CampAcademyLevelTable::Instance().Unload();
    config::CampAcademyProcessAttrTable::Instance().Unload();
    config::ItemTable::Instance().Unload();
    sdk::SubMsgSDKHelper::Reset();
    data::ClientParameterFields::SubMessageTmpIds_1 = savedIds_;
  }
  core::GameAgent& A() { return bed_.Agent(); }
  void Talents(const std::string& list) {
    bed_.Push("CampAcademySkillNotify", "{\"isInit\": true, \"infoList\": [" + list + "]}");
  }
  void Camp(std::int32_t id, std::int32_t level, std::int64_t start = 0, std::int64_t end = 0) {
    bed_.Push("CampNotify", "{\"isInit\": false, \"infos\": [{\"CampId\": " + std::to_string(id) +
                                ", \"Level\": " + std::to_string(level) + ", \"StartTime\": " + std::to_string(start) +
                                ", \"EndTime\": " + std::to_string(end) + ", \"Skin\": 0, \"OpenCampAttr\": 0}]}");
  }

  CampTestBed bed_;
  std::shared_ptr<RecordingSubMsg> sdk_;
  std::vector<std::string> savedIds_;
};

TEST_F(AcademyRulesTest, ResearchIsFinishedFromItsEndSecond) {
  EXPECT_EQ(H::GetResearchState(), 0);
  EXPECT_EQ(H::GetInResearchTalentId(A()), -1);
  EXPECT_EQ(H::GetInResearchTalentTime(A(), 1), -1);
  const std::int64_t end = core::GameTime::UnixTimeSeconds() + 1000;
  bed_.Push("CampAcademyNotify",
            "{\"isInit\": true, \"info\": {\"LearningSkillId\": 3, \"CompleteTime\": " + std::to_string(end) + "}}");
  struct Case {
    std::int64_t now;
    std::int32_t state;
  };
  for (const Case& c : {Case{end - 1, 1}, Case{end, 2}, Case{end + 1, 2}}) {
    bed_.SetNow(c.now);
    EXPECT_EQ(H::GetResearchState(), c.state) << c.now - end;
    EXPECT_EQ(H::HasResearch(), c.state == 2) << c.now - end;
  }
  EXPECT_EQ(H::GetInResearchTalentId(A()), 3);
  EXPECT_EQ(H::HasResearchId(), 3);
  EXPECT_EQ(H::GetInResearchTalentTime(A()), end);
}

TEST_F(AcademyRulesTest, WithoutResearchTheRedDotIsTheFirstStartableTalent) {
  EXPECT_EQ(H::HasResearchId(), 1);  // talent 1 has no cost and no prerequisite
  Talents(R"({"Id": 1, "Level": 3}, {"Id": 3, "Level": 1}, {"Id": 5, "Level": 40})");
  EXPECT_EQ(H::HasResearchId(), 2);  // talent 1 at 3 and the city at 2 open talent 2
  Talents(R"({"Id": 1, "Level": 1}, {"Id": 3, "Level": 1}, {"Id": 5, "Level": 40})");
  EXPECT_EQ(H::HasResearchId(), 1);
  Talents(R"({"Id": 1, "Level": 3}, {"Id": 2, "Level": 1}, {"Id": 3, "Level": 1}, {"Id": 5, "Level": 40})");
  EXPECT_FALSE(H::HasResearch());  // talent 4 costs 50 of item 1
  bed_.Push("MoneyNotify", R"({"isInit": true, "infoList": [{"MoneyID": 1, "Amount": 50}]})");
  EXPECT_TRUE(H::HasResearch());
  EXPECT_EQ(H::HasResearchId(), 4);
}

// Talent levels at the ends of the server's int field: the next level of one at the top is held
// there and has no row, so the walk goes on to the next talent instead of overflowing.
TEST_F(AcademyRulesTest, ATalentAtTheTopLevelHasNoNextLevelToStart) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  struct Case {
    std::string talents;
    std::int32_t startable;
  };
  const Case cases[] = {
      {"{\"Id\": 1, \"Level\": " + std::to_string(kMax) + "}", 2},  // talent 1 at the top opens talent 2
      {"{\"Id\": 1, \"Level\": " + std::to_string(kMax) + "}, {\"Id\": 2, \"Level\": " + std::to_string(kMax) +
           "}, {\"Id\": 3, \"Level\": " + std::to_string(kMax) + "}, {\"Id\": 5, \"Level\": " + std::to_string(kMax) + "}",
       0},  // talent 4 costs 50 of item 1
      {"{\"Id\": 1, \"Level\": " + std::to_string(kMin) + "}", 3},
  };
  for (const Case& c : cases) {
    Talents(c.talents);
    EXPECT_EQ(H::HasResearchId(), c.startable) << c.talents;
  }
}

TEST_F(AcademyRulesTest, UnlockFloorsDefaultsAndRecommendation) {
  EXPECT_EQ(H::IsTalentUnlock(A(), 2, 0), H::IsTalentUnlock(A(), 2, 1));
  EXPECT_FALSE(H::IsTalentUnlock(A(), 2, 1));  // talent 1 not at 2
  EXPECT_TRUE(H::IsTalentUnlock(A(), 1, 2));
  EXPECT_TRUE(H::IsTalentUnlock(A(), 1, 9));   // complete
  EXPECT_TRUE(H::IsTalentUnlock(A(), 99, 1));  // unknown: counts as complete
  Talents(R"({"Id": 1, "Level": 2})");
  EXPECT_TRUE(H::IsTalentUnlock(A(), 2, 1));
  EXPECT_FALSE(H::NextFloorUnlock(A(), 1, 2, 1));  // nobody on floor 2 has learned anything
  EXPECT_TRUE(H::NextFloorUnlock(A(), 7, 1, 1));   // talent 1 at level 2 has no prerequisites
  Talents(R"({"Id": 1, "Level": 2}, {"Id": 2, "Level": 1})");
  EXPECT_TRUE(H::NextFloorUnlock(A(), 1, 2, 1));
  EXPECT_FALSE(H::NextFloorUnlock(A(), 3, 2, 1));
  EXPECT_EQ(H::GetDefaultTalentId(A(), 1), 1);  // learned, not complete
  EXPECT_EQ(H::GetDefaultTalentId(A(), 2), 3);  // the tree's first talent
  EXPECT_EQ(H::GetDefaultTalentId(A(), 11), -1);
  // Talents 1 and 3 both rank 5: the earlier one; talent 4 ranks 1.
  EXPECT_EQ(H::GetRecommondSearchId(), 4);
  Talents(R"({"Id": 4, "Level": 1}, {"Id": 5, "Level": 40})");
  EXPECT_EQ(H::GetRecommondSearchId(), 1);
}

TEST_F(AcademyRulesTest, StudyRateShortensResearchAndTheCityEfficiencyBuilding) {
  struct Case {
    std::int32_t collegeLevel;
    std::int64_t cost;
    std::int64_t time;
  };
  for (const Case& c : {Case{0, 3600, 3600}, Case{1, 3600, 2880}, Case{2, 100, 76}, Case{3, 100, 100}}) {
    Camp(11001, c.collegeLevel);
    EXPECT_EQ(H::GetAfterEffectCostTime(c.cost), c.time) << c.collegeLevel;
  }
  bed_.Push("AdditionNotify", R"({"isInit": true, "infoList": [{"additionType": 603, "additionID": 0, "value": 0.05},
      {"additionType": 714, "additionID": 0, "value": 1}]})");
  Camp(11001, 1);
  EXPECT_DOUBLE_EQ(H::GetWarCollegeStudyRate(), (1.25f + 0.05) * 2);
  EXPECT_EQ(H::GetBuildingAfterEffectCostTime(100), 100);  // the login's city efficiency is 1
  // A city efficiency from the server so small that the time passes the int: held at its top.
  bed_.Push("CampCityNotify", R"({"isInit": false, "info": {"CampId": 10101, "TempPeople": 7, "People": 0,
      "Efficient": 1e-300, "OutputPerDay": 1440}})");
  EXPECT_EQ(H::GetBuildingAfterEffectCostTime(100), std::numeric_limits<std::int32_t>::max());
}

// The produce-time bonuses are the server's doubles: one no int64 holds is refused and counts
// nothing, the sum is held at the int64's end.
TEST_F(AcademyRulesTest, ProduceTimeBonusesOutsideTheInt64AreRefusedAndTheSumHeld) {
  const struct {
    const char* own;
    const char* all;
    std::int64_t time;
  } cases[] = {
      {"30", "5", 35}, {"1e300", "5", 5}, {"-1e300", "7", 7}, {"9.2e18", "9.2e18", std::numeric_limits<std::int64_t>::max()}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.own);
    bed_.Push("AdditionNotify", std::string(R"({"isInit": true, "infoList": [{"additionType": 102, "additionID": 2, "value": )") +
                                    c.own + R"(}, {"additionType": 102, "additionID": 0, "value": )" + c.all + "}]}");
    EXPECT_EQ(H::GetAdditionValueTime(bed_.Agent(), 2), c.time);
  }
}

TEST_F(AcademyRulesTest, TreeCompletionPicksTheLastReachedProcessRow) {
  Talents(R"({"Id": 5, "Level": 10}, {"Id": 1, "Level": 3})");
  EXPECT_FLOAT_EQ(H::GetCompletePercent(A(), 4), 0.25f);
  EXPECT_FLOAT_EQ(H::GetCompletePercent(A(), 1), 3.0f / 4);
  // Tree 4 at 25 selects its row of 20 (7: 2, 8: 1); tree 1 its row of 0 (8: 3).
  EXPECT_EQ(H::GetWarCollegeAllPropAdd(), (std::vector<double>{8, 4, 7, 2}));
  EXPECT_FLOAT_EQ(H::GetAdditionValue(A(), pbproto::AdditionType::AdditionBuildCost, 10101), 0.25f);
  EXPECT_FLOAT_EQ(H::GetAdditionValue(A(), pbproto::AdditionType::AdditionBuildCost, 10102), 0);
}

TEST_F(AcademyRulesTest, AnUpgradingBuildingWithNobodyToAskShowsSpeedUp) {
  using S = H::CampBuildingState;
  const std::int64_t now = core::GameTime::UnixTimeSeconds() + 1000;
  EXPECT_EQ(H::GetCurBuildingState(10301), S::CanUpgrade);     // not built: its first level needs the city at 0
  EXPECT_EQ(H::GetCurBuildingState(10201), S::FinsihUpgrade);  // its level-up (100 to 200) is over
  Camp(10202, 1);
  EXPECT_EQ(H::GetCurBuildingState(10202), S::CanUpgrade);
  Camp(10202, 2);
  EXPECT_EQ(H::GetCurBuildingState(10202), S::Normal);  // no next row
  Camp(10202, 1, now - 10, now + 100);
  bed_.SetNow(now);
  EXPECT_EQ(H::GetCurBuildingState(10202), S::SpeedUp);
  CampServices::Get().hadFriend = [] { return true; };
  EXPECT_EQ(H::GetCurBuildingState(10202), S::Help);
  CampServices::Get().isInHelp = [](pbproto::HelpType type, std::int32_t id) {
    return type == pbproto::HelpType::HelpCampUpgrade && id == 10202;
  };
  EXPECT_EQ(H::GetCurBuildingState(10202), S::SpeedUp);
  bed_.SetNow(now + 100);
  EXPECT_EQ(H::GetCurBuildingState(10202), S::FinsihUpgrade);
}

TEST_F(AcademyRulesTest, BuildCostsAreCutByWholeNumberBonusesOnly) {
  bed_.Push("AdditionNotify", R"({"isInit": true, "infoList": [{"additionType": 110, "additionID": 0, "value": 0.5},
      {"additionType": 111, "additionID": 0, "value": 0.9}]})");
  EXPECT_EQ(H::GetUpgradeCost(A(), 100, 10101), 100);
  EXPECT_EQ(H::GetWorkerCost(A(), 100, 10101), 100);
  // Whole bonuses whose sum passes the int make a cost held at the int's end, not an overflow.
  bed_.Push("AdditionNotify", R"({"isInit": true, "infoList": [{"additionType": 110, "additionID": 0, "value": 2000000000},
      {"additionType": 110, "additionID": 10101, "value": 2000000000}]})");
  EXPECT_EQ(H::GetUpgradeCost(A(), 100, 10101), std::numeric_limits<std::int32_t>::lowest());
  bed_.Push("AdditionNotify", R"({"isInit": true, "infoList": [{"additionType": 110, "additionID": 0, "value": 0.5},
      {"additionType": 111, "additionID": 0, "value": 0.9}]})");
  EXPECT_EQ(H::GetBuildingName(10301), "Farm");
  EXPECT_EQ(H::GetBuildingName(1), "");
}

TEST_F(AcademyRulesTest, ResearchRequestsAskTheSubscriptionServiceFirst) {
  pbproto::AccelerateItem item;
  item.ItemId = 9;
  item.Num = 2;
  const std::vector<pbproto::AccelerateItem> items{item};
  pbproto::CampAcademySkill level;
  level.Id = 1;
  level.Level = 2;
  const std::vector<pbproto::CampAcademySkill> quick{level};
  H::ReqTalent(A(), pbproto::CampAcademyRequestType::CampAcademyReqQuickLearn, 1, &items, &quick);
  EXPECT_EQ(sdk_->asked, (std::vector<std::vector<std::string>>{{"t-research"}}));  // before anything is on the wire
  EXPECT_EQ(player::UserLocalStorageHelper::GetInt(data::ClientParameterFields::SubMessageKey_1, 0), 1);
  H::ReqTalent(A(), pbproto::CampAcademyRequestType::CampAcademyReqStartLearn, 3, nullptr, nullptr);
  H::ReqSingleItemTalent(A(), pbproto::CampAcademyRequestType::CampAcademyReqSpeedUpLearn, 3, &item);
  ASSERT_TRUE(bed_.WaitFor("CampAcademyRequest", 3));
  const auto sent = bed_.Sent<pbproto::CampAcademyRequest>("CampAcademyRequest");
  EXPECT_EQ(sent[0].skillId, 1);
  EXPECT_EQ(sent[0].speedUpItemList.size(), 1u);
  EXPECT_EQ(sent[0].QuickLearnList.size(), 1u);
  EXPECT_TRUE(sent[1].speedUpItemList.empty());
  EXPECT_EQ(sent[2].reqType, pbproto::CampAcademyRequestType::CampAcademyReqSpeedUpLearn);
  EXPECT_EQ(sent[2].speedUpItemList.size(), 1u);
  EXPECT_EQ(sdk_->asked.size(), 3u);
}

}  // namespace
}  // namespace camp
