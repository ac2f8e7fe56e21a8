/*
 * Checks the skin rules of CampSkinHelper against small CSV tables, records pushed as server
 * messages and a map of home buildings held by the fixture. SetUp logs in first, then loads the
 * tables, hooks the home map into CampSkinServices and pushes the camp records. The tests add
 * active skins and bag items through Active and Bag, call the static helpers and compare results,
 * log lines or sent requests. Tables and services are process-wide, so TearDown has to undo what
 * SetUp put there.
 */
#include "camp/skins/CampSkinHelper.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "camp/skins/CampSkinServices.h"
#include "camp/testing/CampTestBed.h"
#include "config/Building.h"
#include "config/BuildingTable.h"
#include "config/Camp.h"
#include "config/CampSkinCollectTable.h"
#include "config/CampSkinTable.h"
#include "config/CampTable.h"
#include "config/ItemTable.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "net/messages/building.pb.h"
#include "net/messages/campskin.pb.h"
#include "player/testing/PlayerTestBed.h"

namespace camp {
namespace {

using player::LoadCsvText;

// JSON for one camp record in a CampNotify. Only the id and the worn skin vary; a negative skin
// such as -5 is passed through as it is, to test that it counts as none.
std::string CampInfo(std::int32_t id, std::int32_t skin) {
  return "{\"CampId\": " + std::to_string(id) +
         ", \"Level\": 1, \"StartTime\": 0, \"EndTime\": 0, \"Skin\": " + std::to_string(skin) + ", \"OpenCampAttr\": 0}";
}
// JSON for one bag entry. The uid is derived from the item id, so Item(9001, 1) has uid "i9001"
// and two entries with one id would share a uid.
std::string Item(std::int32_t id, std::int64_t num) {
  return "{\"ItemUid\": \"i" + std::to_string(id) + "\", \"ItemID\": " + std::to_string(id) +
         ", \"Num\": " + std::to_string(num) + ", \"IsNew\": false, \"ExtarParam\": 0, \"ExtraParam2\": 0}";
}

// Home buildings 1, 2 and 99; camps 100 (group 100), 101 and 102 (group 200), 103 (group 300).
// Skins: 501 home building 99 (set 1, item 9001 x3), 502 camp group 200 (set 1, item 9002),
// 503 group 200 default (set 2), 504 group 100 with an empty model (set 2, item 9004).
class CampSkinHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.LogIn("t-ann");
    // The first four lines of these CSV texts are header rows, with column names first and types
    // second; data starts on the fifth.
    LoadCsvText(config::BuildingTable::Instance(), "ID,Model\nint32,string\na,b\n,\n1,SP:b1\n2,SP:b2\n99,SP:b99\n");
    // Camps 101 and 102 share group 200, so a lookup by group has two candidates. The city row has
    // group 0 and must stay out of the group lists.
    LoadCsvText(config::CampTable::Instance(),
                "ID,Type,Name,CampSkinGroup,Model\nint32,CampType,string,int32,string\na,b,c,d,e\n,,,,\n"
                "10101,1,City,0,SP:city\n100,2,Hundred,100,SP:c100\n101,3,A,200,SP:c101\n102,3,B,200,SP:c102\n"
                "103,3,C,300,SP:c103\n");
    // The Request cell is an item id followed by a count: "9001;3" asks for three of item 9001.
    // For 501 the group column holds the home building's own id, 99.
    LoadCsvText(config::CampSkinTable::Instance(),
                "ID,CollectID,CampSkinGroup,IsDefault,Model,Request\nint32,int32,int32,int32,string,list<int32>\n"
                "a,b,c,d,e,f\n,,,,,\n"
                "501,1,99,0,SP:home_skin,9001;3\n502,1,200,0,SP:camp_skin,9002;1\n503,2,200,1,SP:def,9003;1\n"
                "504,2,100,0,,9004;1\n");
    // ContainSkinNum agrees with the skin rows above: 501 and 502 belong to set 1, 503 and 504 to
    // set 2.
    LoadCsvText(config::CampSkinCollectTable::Instance(), "ID,ContainSkinNum\nint32,int32\na,b\n,\n1,2\n2,2\n");
    LoadCsvText(config::ItemTable::Instance(), "ID,Type\nint32,ItemType\na,b\n,\n9001,1\n9002,1\n9003,1\n9004,1\n");
    // Building 99 wears a real skin and building 1 a negative one, while building 2 gets no
    // record, which gives the tests three different home states.
    home_[99].SetSkin(501);
    home_[1].SetSkin(-3);
    // Both callbacks read home_ through the fixture, so a test that edits home_ later changes what
    // the helpers see at once.
    CampSkinServices::Get().homeBuildings = [this] { return &home_; };
    CampSkinServices::Get().homeBuildingUnlock = [this](std::int32_t id) { return home_.count(id) > 0; };
    // Camp 103 is left out on purpose of the cases below: it has a table row but no record.
    bed_.Push("CampNotify",
              "{\"isInit\": true, \"infos\": [" + CampInfo(100, 504) + "," + CampInfo(101, 502) + "," + CampInfo(102, -5) + "]}");
  }
  // The services are reset because their callbacks hold a pointer to this fixture, which is
  // destroyed after the test.
  void TearDown() override {
    CampSkinServices::Reset();
    config::BuildingTable::Instance().Unload();
    config::CampSkinTable::Instance().Unload();
    config::CampSkinCollectTable::Instance().Unload();
    config::ItemTable::Instance().Unload();
  }
  void Active(const std::string& skins) { bed_.Push("CampSkinNotify", "{\"isInit\": true, \"skins\": [" + skins + "]}"); }
  void Bag(const std::string& items) { bed_.Push("ItemNotify", "{\"isInit\": true, \"infoList\": [" + items + "]}"); }
  core::GameAgent& A() { return bed_.Agent(); }

  CampTestBed bed_;
  std::map<std::int32_t, pbproto::BuildingInfo> home_;
};

TEST_F(CampSkinHelperTest, TheIdTestsOf99And100And101AsEachOperationHasThem) {
  // 503 is listed but inactive, so group 200 counts one active skin, not two.
  Active(R"({"CampSkinId": 501, "IsActive": true}, {"CampSkinId": 502, "IsActive": true},
            {"CampSkinId": 504, "IsActive": true}, {"CampSkinId": 503, "IsActive": false})");
  home_[100].SetSkin(502);  // a home record under 100, to show which side each operation reads
  struct Case {
    std::int32_t id;
    std::int32_t skinId;      // GetCampSkinId: a camp from 100
    std::int32_t activeNum;   // CampActiveNum: a camp from 100
    bool unbuilt;             // CheckCampUnlock: a camp from 101
    std::int32_t selectSkin;  // GetCampOrBuildSelectSkin: a camp from 101
  };
  const Case cases[] = {
      {99, 501, 1, false, 501},
      {100, 504, 1, false, 502},  // camp record for the skin id, home record for the others
      {101, 502, 1, false, 502},
      {103, 0, 0, true, 0},
  };
  // Id 100 is the telling row: GetCampSkinId reads the camp record and gives 504, while
  // GetCampOrBuildSelectSkin reads the home record added above and gives 502.
  for (const Case& c : cases) {
    EXPECT_EQ(CampSkinHelper::GetCampSkinId(A(), c.id), c.skinId) << c.id;
    EXPECT_EQ(CampSkinHelper::CampActiveNum(c.id), c.activeNum) << c.id;
    // True means that no record was found: 103 has none, and it is the one case here that expects
    // true.
    EXPECT_EQ(CampSkinHelper::CheckCampUnlock(c.id), c.unbuilt) << c.id;
    EXPECT_EQ(CampSkinHelper::GetCampOrBuildSelectSkin(c.id), c.selectSkin) << c.id;
  }
  home_.erase(100);
  EXPECT_TRUE(CampSkinHelper::CheckCampUnlock(100));  // the camp record of 100 is not asked
  EXPECT_EQ(CampSkinHelper::GetCampSkinConfig(99), config::BuildingTable::Instance().Get(99));
  EXPECT_EQ(CampSkinHelper::GetCampSkinConfig(100), config::CampTable::Instance().Get(100));
  // 200 is a group, not a camp id, and resolves to the first camp of that group, 101. 400 is
  // neither, so the result is null.
  EXPECT_EQ(CampSkinHelper::GetCampSkinConfig(200), config::CampTable::Instance().Get(101));
  EXPECT_EQ(CampSkinHelper::GetCampSkinConfig(400), nullptr);
}

TEST_F(CampSkinHelperTest, TheWornSkinGivesTheModelAndTheRowKeepsItsOwnOtherwise) {
  // This push has isInit false and adds camp 103 to the records from SetUp; 101 still wears 502
  // afterwards.
  bed_.Push("CampNotify", "{\"isInit\": false, \"infos\": [" + CampInfo(103, 777) + "]}");
  struct Case {
    std::int32_t id;
    const char* skin;
  };
  const Case cases[] = {
      {99, "SP:home_skin"},
      {101, "SP:camp_skin"},
      {100, ""},  // the skin's Model is empty
      {102, ""},  // a negative skin is none
      {103, ""},  // a skin id without a row
      {2, ""},    // no record
      {1, ""},    // negative home skin
  };
  // An empty string tells the caller that no skin model applies, so the row's own Model stays in
  // use.
  for (const Case& c : cases) EXPECT_EQ(CampSkinHelper::GetCampSkin(A(), c.id), c.skin) << c.id;
  // 501 is worn by home building 99 and 502 by camp 101. InSkinWear finds the home one, while
  // InBuildingSkinWear must not find a skin that only a camp wears.
  EXPECT_TRUE(CampSkinHelper::InSkinWear(501));
  EXPECT_TRUE(CampSkinHelper::InCampSkinWear(502));
  EXPECT_FALSE(CampSkinHelper::InBuildingSkinWear(502));
  // With the callbacks gone the helpers have no home map to read and must answer false, 0 or an
  // empty list.
  CampSkinServices::Reset();  // no home records at all
  EXPECT_FALSE(CampSkinHelper::InBuildingSkinWear(501));
  EXPECT_EQ(CampSkinHelper::GetCampSkinId(A(), 99), 0);
  EXPECT_TRUE(CampSkinHelper::GetActiveBuilding().empty());
}

TEST_F(CampSkinHelperTest, ActivationNeedsOneUnlockItemANonDefaultRowAndAnInactiveSkin) {
  // The capture has to exist before the first CanActive call, or the message about 777 would be
  // missed.
  core::LogCapture log;
  EXPECT_FALSE(CampSkinHelper::CanActive(777));
  EXPECT_TRUE(log.Contains("No Find Camp Skin Id 777"));
  EXPECT_FALSE(CampSkinHelper::CanActive(501));  // no item held
  EXPECT_FALSE(CampSkinHelper::CanSomeSkinActive());

  // One entry for each reason tested below: too few of 9001 for skin 501, plenty of 9003 for a
  // default skin, and a zero count of 9004.
  Bag(Item(9001, 1) + "," + Item(9003, 5) + "," + Item(9004, 0));
  EXPECT_TRUE(CampSkinHelper::CanActive(501));   // one held, three asked: the server decides
  EXPECT_FALSE(CampSkinHelper::CanActive(503));  // a default skin, whatever is held
  EXPECT_FALSE(CampSkinHelper::CanActive(504));  // a count of 0
  EXPECT_TRUE(CampSkinHelper::CanSomeSkinActive());
  // Group 200 holds 502, whose item 9002 is not in the bag, and the default 503, so neither can be
  // activated.
  EXPECT_FALSE(CampSkinHelper::CanSkinActiveInGroup(200));
  EXPECT_TRUE(CampSkinHelper::CanSkinActiveInGroup(99));
  EXPECT_FALSE(CampSkinHelper::CanSkinActiveInGroup(12345));

  Active(R"({"CampSkinId": 501, "IsActive": true})");
  // The bag still holds 9001, so only the active state can have turned this answer to false.
  EXPECT_FALSE(CampSkinHelper::CanActive(501));
  EXPECT_FALSE(CampSkinHelper::CanSomeSkinActive());
  // The result is the row's CampSkinGroup, 200, not the id of a camp in that group. An unknown
  // skin gives 0 and a log line.
  EXPECT_EQ(CampSkinHelper::GetCampIdBySkinId(502), 200);
  EXPECT_EQ(CampSkinHelper::GetCampIdBySkinId(778), 0);
  EXPECT_TRUE(log.Contains("Wrong skinId can no find cfg 778"));
}

TEST_F(CampSkinHelperTest, SetsCountTheirActiveSkinsAndTheFilteredListIsOneSharedList) {
  // Kept as a reference on purpose. The next call refills the same list, so `none` then holds {1}
  // as well; a caller that needs the old result must copy it.
  const std::vector<std::int32_t>& none = CampSkinHelper::GetCollects(false);
  EXPECT_TRUE(none.empty());
  EXPECT_FALSE(CampSkinHelper::IsAllActive(1));
  Active(R"({"CampSkinId": 501, "IsActive": true}, {"CampSkinId": 502, "IsActive": true},
            {"CampSkinId": 504, "IsActive": false}, {"CampSkinId": 900, "IsActive": true})");
  const std::vector<std::int32_t>& some = CampSkinHelper::GetCollects(false);
  EXPECT_EQ(&some, &none);
  EXPECT_EQ(some, std::vector<std::int32_t>{1});
  EXPECT_EQ(CampSkinHelper::CollestActiveNum(1), 2);  // 900 has no row: not counted
  EXPECT_EQ(CampSkinHelper::CollestActiveNum(2), 0);
  // Both skins of set 1, 501 and 502, are active.
  EXPECT_TRUE(CampSkinHelper::IsAllActive(1));
  EXPECT_FALSE(CampSkinHelper::IsAllActive(2));
  EXPECT_FALSE(CampSkinHelper::IsAllActive(9));  // a set without skins
  EXPECT_EQ(CampSkinHelper::GetActiveSkinsInSet(1), (std::vector<std::int32_t>{501, 502}));
  EXPECT_EQ(CampSkinHelper::GetAllSkinsInSet(2), (std::vector<std::int32_t>{503, 504}));
  const std::vector<std::int32_t> list{501, 504, 900};
  // The overload that takes a list needs no table row: 501 and 900 are active and 504 is not,
  // which makes 2. The overload by set leaves 900 out.
  EXPECT_EQ(CampSkinHelper::CollestActiveNum(&list), 2);
  EXPECT_EQ(CampSkinHelper::CollestActiveNum(nullptr), 0);
  EXPECT_EQ(&CampSkinHelper::GetCollects(true), &config::CampSkinCollectTable::Instance().GetAllSetIndex());
  EXPECT_EQ(CampSkinHelper::SuitAmount(), 2);
  // Without the second argument set, building 2 is missing because it has no record. With it set,
  // group 300 is listed although camp 103 has no record.
  EXPECT_EQ(CampSkinHelper::GetSkinGroups(CampDecoratePageType::NormalBuilding, false), (std::vector<std::int32_t>{1, 99}));
  EXPECT_EQ(CampSkinHelper::GetSkinGroups(CampDecoratePageType::CampBuilding, true), (std::vector<std::int32_t>{100, 200, 300}));
  EXPECT_TRUE(CampSkinHelper::GetSkinGroups(CampDecoratePageType::SkinSet, true).empty());
}

TEST_F(CampSkinHelperTest, NeighboursWrapAroundTheirListAndAnUnknownOneIsTheZeroParam) {
  struct Case {
    CampSkinParam current, left, right;
  };
  const Case cases[] = {
      {{1, 0}, {99, 0}, {2, 0}},  // the first building's left neighbour is the last
      {{100, 0}, {}, {}},         // 100 is searched among the home buildings, where it is not
      {{101, 0}, {100, 0}, {103, 0}},
      {{103, 0}, {101, 0}, {100, 0}},
      {{0, 1}, {0, 2}, {0, 2}},
  };
  // The buildings run 1, 2, 99 and the camps 100, 101, 103, one for each group. With just two
  // sets, both neighbours of set 1 are set 2.
  for (const Case& c : cases) {
    EXPECT_EQ(CampSkinHelper::GetLeftSkinParam(c.current), c.left) << c.current.campId << "/" << c.current.suit;
    EXPECT_EQ(CampSkinHelper::GetRightSkinParam(c.current), c.right) << c.current.campId << "/" << c.current.suit;
  }
  core::LogCapture log;
  EXPECT_EQ(CampSkinHelper::GetLeftSkinParam({102, 0}), CampSkinParam{});  // 102 shares 101's group
  EXPECT_TRUE(log.Contains("No find LeftSkinParam 102"));
  // The reload leaves a single set, 7, which is then its own neighbour on both sides.
  LoadCsvText(config::CampSkinCollectTable::Instance(), "ID,ContainSkinNum\nint32,int32\na,b\n,\n7,1\n");
  EXPECT_EQ(CampSkinHelper::GetRightSkinParam({0, 7}), (CampSkinParam{0, 7}));
  EXPECT_EQ(CampSkinHelper::GetLeftSkinParam({0, 7}), (CampSkinParam{0, 7}));
}

TEST_F(CampSkinHelperTest, TheThreeRequestsReachTheServerWithTheirFields) {
  CampSkinHelper::SetSkin(101, 502);
  CampSkinHelper::ActiveCampSkin(501);
  CampSkinHelper::SetSkinCollect(2);
  // Requests are read back only after three have arrived, since the checks below rely on their
  // order.
  ASSERT_TRUE(bed_.WaitFor("CampSkinRequest", 3));
  const auto sent = bed_.Sent<pbproto::CampSkinRequest>("CampSkinRequest");
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].reqType, pbproto::CampSkinRequestType::SelectCampSkin);
  EXPECT_EQ(sent[0].CampSkinId(), 502);
  EXPECT_EQ(sent[0].CampId(), 101);
  EXPECT_EQ(sent[1].reqType, pbproto::CampSkinRequestType::ActiveCampSkin);
  EXPECT_EQ(sent[1].CampSkinId(), 501);
  // Activation names no camp, so the field must be left out of the message rather than sent as 0.
  EXPECT_FALSE(sent[1].ShouldSerializeCampId());
  EXPECT_EQ(sent[2].reqType, pbproto::CampSkinRequestType::SelectCampSkinCollect);
  // For a set request the CampSkinId field carries the set id.
  EXPECT_EQ(sent[2].CampSkinId(), 2);
  EXPECT_FALSE(sent[2].ShouldSerializeCampId());
}

}  // namespace
}  // namespace camp
