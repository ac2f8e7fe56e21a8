#include <gtest/gtest.h>

#include <limits>

#include "clan/ClanHelper.h"
#include "config/rules/Camp.h"
#include "config/rules/Home.h"
#include "home/HomeSysFuncs.h"
#include "home/building/BuildingHelper.h"
#include "home/building/BuildingTalentData.h"
#include "home/building/HelpData.h"
#include "home/building/HelpHelper.h"
#include "home/building/TalentHelper.h"
#include "home/testing/HomeStateTestBed.h"
#include "net/messages/help.pb.h"
#include "net/messages/talent.pb.h"
#include "social/friends/FriendsData.h"

namespace home {
namespace {

using pbproto::HelpType;

// The help script: Ann (1001, region 1) is in clan c-1 with 1002 and 1003; she has asked
// for help with training items 5 and 6, Bob asks for help with his item 1, and Cid asks
// for research help. Region 0 logs in without clan, friends or help.
class HelpHelperTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(bed_.LogIn("t-ann", 1)); }
  void TearDown() override {
    config::ParameterTable::CampHelpTimes = savedCamp_;
    config::ParameterTable::HelpTrainTimes = savedTrain_;
    config::ParameterTable::HelpTreatTimes = savedTreat_;
    config::ParameterTable::ClanSignInMax = savedSignIn_;
  }

  static std::string Info(const std::string& uid, int id, int times, int max, const std::string& helpers = "") {
    std::string s = "{\"playerUId\": \"" + uid + "\", \"Name\": \"n\", \"ID\": " + std::to_string(id) +
                    ", \"HelpType\": \"HelpTrain\", \"Level\": 1, \"CreateTime\": 0, \"HelpTargetType\": 2, "
                    "\"Decoration\": \"\", \"HelpTimes\": " +
                    std::to_string(times) + ", \"HelpList\": [" + helpers + "]";
    if (max >= 0) s += ", \"HelpTimesMax\": " + std::to_string(max);
    return s + "}";
  }
  void Requests(int type, bool init, const std::string& list) {
    ASSERT_TRUE(bed_.Push("HelpNotify", "{\"helpList\": [{\"Type\": " + std::to_string(type) +
                                            ", \"isInit\": " + (init ? "true" : "false") + ", \"infoList\": [" + list + "]}]}"));
  }
  std::vector<std::pair<std::string, int>> Helpable() {
    std::vector<std::pair<std::string, int>> out;
    for (const pbproto::HelpInfo* info : HelpHelper::GetCampHelpList(A())) out.push_back({info->playerUId, info->ID});
    return out;
  }

  core::GameAgentBase& A() { return bed_.Agent(); }
  HelpData& Data() { return bed_.Agent().Get<HelpData>(); }

  const std::int32_t savedCamp_ = config::ParameterTable::CampHelpTimes;
  const std::int32_t savedTrain_ = config::ParameterTable::HelpTrainTimes;
  const std::int32_t savedTreat_ = config::ParameterTable::HelpTreatTimes;
  const std::int32_t savedSignIn_ = config::ParameterTable::ClanSignInMax;
  HomeStateTestBed bed_{{"testdata/server/help.json"}};
};

TEST_F(HelpHelperTest, TheOwnFiguresPerKind) {
  EXPECT_TRUE(HelpHelper::IsInHelp(A(), HelpType::HelpTrain, 6));
  EXPECT_FALSE(HelpHelper::IsInHelp(A(), HelpType::HelpTrain, 7));
  EXPECT_FALSE(HelpHelper::IsInHelp(A(), HelpType::HelpAcademy, 5));  // no such kind
  EXPECT_EQ(HelpHelper::GetHelpTimes(A()), 3);
  EXPECT_EQ(HelpHelper::GetHelpedTimes(A(), HelpType::HelpTrain), 1);
  EXPECT_EQ(HelpHelper::GetHelpedTimes(A(), HelpType::HelpCampUpgrade), 0);
  // A pushed kind replaces its entry; the others stay.
  ASSERT_TRUE(
      bed_.Push("AskHelpDataNotify", R"({"HelpDataList": [{"Type": 1, "IDList": [], "HelpTimes": 0, "HelpedTimes": 7}]})"));
  EXPECT_FALSE(HelpHelper::IsInHelp(A(), HelpType::HelpTrain, 6));
  EXPECT_EQ(HelpHelper::GetHelpTimes(A()), 1);
  config::ParameterTable::HelpTrainTimes = 5;
  config::ParameterTable::HelpTreatTimes = 4;
  config::ParameterTable::CampHelpTimes = 10;
  ASSERT_TRUE(bed_.Push("AdditionNotify", R"({"isInit": true, "infoList": [
      {"additionType": 425, "additionID": 0, "value": 1.9}, {"additionType": 425, "additionID": 4, "value": 2},
      {"additionType": 426, "additionID": 0, "value": 3.5}]})"));
  EXPECT_EQ(HelpHelper::GetTrainHelpedTimes(A()), 6);
  EXPECT_EQ(HelpHelper::GetTreatHelpedTimes(A()), 6);
  EXPECT_EQ(HelpHelper::GetTodayTotalHelpCount(A()), 13);
  EXPECT_EQ(HelpHelper::GetRemainTrainHelpedTimes(A()), -1);  // more received than the limit
}

// Additions and counts at the ends of the server's range: an addition no int holds adds nothing, and
// the sums and the remaining count stop at the int's ends.
TEST_F(HelpHelperTest, FiguresAtTheEndsOfTheRangeAreHeld) {
  config::ParameterTable::HelpTrainTimes = 5;
  config::ParameterTable::HelpTreatTimes = 4;
  config::ParameterTable::CampHelpTimes = 10;
  ASSERT_TRUE(bed_.Push("AdditionNotify", R"({"isInit": true, "infoList": [
      {"additionType": 425, "additionID": 0, "value": 1e12}, {"additionType": 425, "additionID": 4, "value": 2147483647},
      {"additionType": 426, "additionID": 0, "value": -1e300}]})"));
  EXPECT_EQ(HelpHelper::GetTrainHelpedTimes(A()), 5);
  EXPECT_EQ(HelpHelper::GetTreatHelpedTimes(A()), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(HelpHelper::GetTodayTotalHelpCount(A()), 10);
  ASSERT_TRUE(bed_.Push("AskHelpDataNotify", R"({"HelpDataList": [{"Type": 1, "IDList": [], "HelpTimes": 0,
      "HelpedTimes": -2147483648}]})"));
  EXPECT_EQ(HelpHelper::GetRemainTrainHelpedTimes(A()), std::numeric_limits<std::int32_t>::max());
  // The help given over every kind (the clan entry's dot reads it each frame) stops at the ends too.
  ASSERT_TRUE(bed_.Push("AskHelpDataNotify", R"({"HelpDataList": [
      {"Type": 1, "IDList": [], "HelpTimes": 2147483647, "HelpedTimes": 0},
      {"Type": 2, "IDList": [], "HelpTimes": 2147483647, "HelpedTimes": 0}]})"));
  EXPECT_EQ(HelpHelper::GetHelpTimes(A()), std::numeric_limits<std::int32_t>::max());
  EXPECT_FALSE(HelpHelper::HadRewardHelp(A()));
}

TEST_F(HelpHelperTest, OtherPlayersRequestsMergeByItemAndPlayer) {
  // Bob's second item is kept beside his first; an update of the first replaces it.
  Requests(1, false, Info("1002", 2, 0, 3) + "," + Info("1002", 1, 2, 3));
  ASSERT_EQ(Data().HelpMap[HelpType::HelpTrain].size(), 3u);
  EXPECT_EQ(Data().HelpMap[HelpType::HelpTrain][0].HelpTimes(), 2);
  // Removals: a kind without a list is skipped, the rest apply; an empty removal marks dirty.
  bed_.Loop().StepFrames(1);
  ASSERT_TRUE(bed_.Deliver("HelpRemoveNotify", R"({"removeList": [{"playerUId": "1002", "HelpType": 3, "ID": 1},
      {"playerUId": "1002", "HelpType": 1, "ID": 1}]})"));
  EXPECT_TRUE(Data().IsDirty());
  ASSERT_EQ(Data().HelpMap[HelpType::HelpTrain].size(), 2u);
  bed_.Loop().StepFrames(1);
  EXPECT_FALSE(Data().IsDirty());
  ASSERT_TRUE(bed_.Deliver("HelpRemoveNotify", R"({"removeList": []})"));
  EXPECT_TRUE(Data().IsDirty());
  EXPECT_EQ(Data().HelpMap[HelpType::HelpTrain].size(), 2u);
  Requests(1, true, "");
  EXPECT_TRUE(Data().HelpMap[HelpType::HelpTrain].empty());
}

TEST_F(HelpHelperTest, HelpableRequestsComeFromClanMatesWithHelpLeft) {
  EXPECT_EQ(Helpable(), (std::vector<std::pair<std::string, int>>{{"1001", 5}, {"1002", 1}}));
  EXPECT_TRUE(HelpHelper::HadHelp(A()));
  struct Case {
    const char* what;
    std::string list;
    bool helpable;
  };
  const std::vector<Case> cases = {
      {"without a maximum it never takes help", Info("1002", 1, 0, -1), false},
      {"full", Info("1002", 1, 3, 3), false},
      {"helped by the player already", Info("1002", 1, 0, 3, "\"1001\""), false},
      {"not of the clan", Info("4444", 1, 0, 3), false},
      {"the player's own", Info("1001", 1, 0, 3), false},
      {"a clan mate's", Info("1003", 1, 0, 3, "\"1002\""), true},
  };
  config::ParameterTable::CampHelpTimes = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Requests(1, true, c.list);
    EXPECT_EQ(HelpHelper::HadHelp(A()), c.helpable);
    EXPECT_EQ(HelpHelper::HadRewardHelp(A()), c.helpable);
  }
  config::ParameterTable::CampHelpTimes = 3;  // the helps given have reached the limit
  EXPECT_FALSE(HelpHelper::HadRewardHelp(A()));
  EXPECT_TRUE(HelpHelper::HadHelp(A()));
}

// The clan entry's red dot shows a clan mate's request while the player has helps left to give.
TEST_F(HelpHelperTest, TheClanEntryDotShowsARequestThePlayerCanStillHelp) {
  TribeSysFunc tribe;
  config::ParameterTable::ClanSignInMax = 0;  // no clan sign-in to light the dot
  struct Case {
    const char* what;
    std::string list;
    std::int32_t campHelpTimes;
    bool dot;
  };
  const std::vector<Case> cases = {
      {"a clan mate's request, helps left", Info("1003", 1, 0, 3, "\"1002\""), 10, true},
      {"the helps given reached the limit", Info("1003", 1, 0, 3, "\"1002\""), 3, false},
      {"helped by the player already", Info("1002", 1, 0, 3, "\"1001\""), 10, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    config::ParameterTable::CampHelpTimes = c.campHelpTimes;
    Requests(1, true, c.list);
    tribe.UpdateRedPoint(true);
    EXPECT_EQ(tribe.RDValueSelf, c.dot);
  }
}

// The clan entry's red dot shows while clan sign-ins are left today: the count made is below
// the daily cap plus its addition.
TEST_F(HelpHelperTest, TheClanEntryDotShowsWhileClanSignInsAreLeftToday) {
  TribeSysFunc tribe;
  config::ParameterTable::CampHelpTimes = 0;  // no help to give, so only the sign-in counts
  struct Case {
    const char* what;
    std::int32_t max;
    int made;
    bool dot;
  };
  const std::vector<Case> cases = {
      {"none made of two", 2, 0, true},        {"one made of two", 2, 1, true},   {"both made", 2, 2, false},
      {"more made than the cap", 2, 5, false}, {"no sign-in a day", 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    config::ParameterTable::ClanSignInMax = c.max;
    ASSERT_TRUE(bed_.Push("PlayerValueNotify",
                          "{\"isInit\": false, \"infoList\": [{\"Type\": 135, \"SubType\": 0, "
                          "\"Value\": " +
                              std::to_string(c.made) + "}]}"));
    EXPECT_EQ(clan::ClanHelper::CanSign(A()), c.dot);
    tribe.UpdateRedPoint(true);
    EXPECT_EQ(tribe.RDValueSelf, c.dot);
  }
}

TEST_F(HelpHelperTest, TheOneKeyHelpSendsBothRequestsAndThePushesFollow) {
  EXPECT_TRUE(TalentHelper::CanHelp(A(), "1003", 4, 2));
  EXPECT_FALSE(TalentHelper::CanHelp(A(), "1003", 4, 3));
  BuildingHelper::ReqTalent(A(), pbproto::TalentRequestType::TalentRequestHelp, "");
  HelpHelper::ReqCampHelp(A());
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return TalentHelper::TechHelpInfos(A()).empty(); }));
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Helpable().size() == 1; }));  // Bob's is helped now
  const auto camp = bed_.Sent<pbproto::HelpRequest>("HelpRequest");
  ASSERT_EQ(camp.size(), 1u);
  EXPECT_EQ(camp[0].reqType, pbproto::HelpRequestType::HelpRequestHelp);
  EXPECT_EQ(camp[0].ID, 0);
  EXPECT_FALSE(camp[0].ShouldSerializeplayerUid());
  const auto research = bed_.Sent<pbproto::TalentRequest>("TalentRequest");
  ASSERT_EQ(research.size(), 1u);
  EXPECT_EQ(research[0].playerUid(), "");
}

TEST_F(HelpHelperTest, TheResearchHelpRequestGoesOutToClanMates) {
  auto& talent = bed_.Agent().Get<BuildingTalentData>();
  EXPECT_TRUE(talent.SendPlayerUID.empty());
  EXPECT_FALSE(TalentHelper::HadHelped(A()));  // clan mates to ask, none asked yet
  bed_.Loop().StepFrames(1);
  BuildingHelper::ReqTalent(A(), pbproto::TalentRequestType::TalentRequestHelped, 4, nullptr, nullptr);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !talent.SendPlayerUID.empty(); }));
  EXPECT_EQ(talent.SendPlayerUID, (std::vector<std::string>{"1002", "1003"}));
  bed_.Loop().StepFrames(1);
  ASSERT_TRUE(bed_.Deliver("TechHelpDateNotify", R"({"HelpeTimes": 0, "HelpedTimes": 1, "SendPlayerUID": ["1002"]})"));
  EXPECT_TRUE(talent.IsDirty(BuildingFlag::TechHelp));
  EXPECT_TRUE(TalentHelper::HadHelped(A()));
  EXPECT_EQ(TalentHelper::TechHelpTime(A()), 0);
  ASSERT_TRUE(
      bed_.Push("AdditionNotify", R"({"isInit": true, "infoList": [{"additionType": 108, "additionID": 0, "value": 60.8}]})"));
  EXPECT_EQ(TalentHelper::TechHelpedAdditionTime(A()), 60);
  ASSERT_TRUE(
      bed_.Push("AdditionNotify", R"({"isInit": true, "infoList": [{"additionType": 108, "additionID": 0, "value": 3e9}]})"));
  EXPECT_EQ(TalentHelper::TechHelpedAdditionTime(A()), 0);  // no int holds it
}

// A second account after the login reset sees none of the first one's help state.
TEST_F(HelpHelperTest, ASecondAccountStartsWithoutHelpAndNobodyToAsk) {
  bed_.ResetForLogin();
  EXPECT_TRUE(Data().AskHelpMap.empty());
  EXPECT_TRUE(Data().HelpMap.empty());
  ASSERT_TRUE(bed_.LogIn("t-bob", 0));
  EXPECT_FALSE(HelpHelper::HadFriendOrClan(A()));
  EXPECT_FALSE(HelpHelper::HadHelp(A()));
  EXPECT_TRUE(TalentHelper::HadHelped(A()));  // nobody to ask: true without a request
  EXPECT_TRUE(TalentHelper::TechHelpInfos(A()).empty());
  // Friends but no clan: someone to ask, no clan help.
  ASSERT_TRUE(bed_.Push("RelationNotify", R"({"isInit": true, "infoList": [
      {"RelationType": 3, "info": {"PlayerUid": "2001", "PlayerName": "Cid"}}]})"));
  EXPECT_TRUE(HelpHelper::HadFriendOrClan(A()));
  EXPECT_FALSE(HelpHelper::HadHelp(A()));
  EXPECT_FALSE(TalentHelper::HadHelped(A()));
}

}  // namespace
}  // namespace home
