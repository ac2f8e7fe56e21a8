// Castle repair and attack warnings against the local game server: pushes fill the
// nodes in the castle order, requests go out, and the login reset empties them.
#include <gtest/gtest.h>

#include <limits>

#include <string>
#include <vector>

#include "config/SlgCastleQuestTable.h"
#include "config/SlgCastleTable.h"
#include "config/SlgVersion.h"
#include "config/SystemTipTable.h"
#include "core/GameAgent.h"
#include "core/GameAgentBase.h"
#include "data/ReadStream.h"
#include "net/messages/slgterritory.pb.h"
#include "net/messages/slgwarning.pb.h"
#include "worldmap/model/SlgRepairData.h"
#include "worldmap/model/SlgWarningData.h"
#include "worldmap/testing/WorldMapTestBed.h"
#include "worldmap/world/SlgTableHelper.h"

namespace slg_repair_warning_test {

using worldmap::SlgRepairData;
using worldmap::SlgWarningData;

data::ReadStream RepairCsv(const std::string& s) {
  return data::ReadStream::FromBytes(std::vector<std::uint8_t>(s.begin(), s.end()));
}

// Keeps the list's order, so one comparison checks both which castles are held and how they are
// sorted.
std::vector<std::int32_t> Ids(const SlgRepairData& data) {
  std::vector<std::int32_t> out;
  for (const auto& c : data.CastleInfoList()) out.push_back(c.CastleId);
  return out;
}

// GoogleTest builds a new fixture for each test, so every test logs in on its own test bed and
// starts without state from the one before.
class SlgRepairWarningDataTest : public ::testing::Test {
 protected:
  void SetUp() override { bed_.LogIn("t-ann"); }
  // A test may register a version that lives on its own stack; the reset keeps that static
  // registration from reaching the next test.
  void TearDown() override { worldmap::SlgTableHelper::Reset(); }
  SlgRepairData& Repair() { return bed_.Agent().Get<SlgRepairData>(); }
  SlgWarningData& Warnings() { return bed_.Agent().Get<SlgWarningData>(); }
  worldmap::WorldMapTestBed bed_;
};

TEST_F(SlgRepairWarningDataTest, TerritoryCastlesSortMainThenFactionThenIdAndAllianceUpdatesMergeBeforeDeletes) {
  // The castles arrive in ascending id order, so the expected order can only come from the sort.
  bed_.Push("SlgPlayerTerritoryNotify", R"({"Info": {"GiveUpDaily": 2, "CastleList": [
      {"TileIndex": 1, "CastleId": 10, "CenterTitleIndex": 0, "Faction": 5},
      {"TileIndex": 2, "CastleId": 11, "CenterTitleIndex": 0, "Faction": 9},
      {"TileIndex": 3, "CastleId": 12, "CenterTitleIndex": 0, "Faction": 1, "IsMainCastle": true},
      {"TileIndex": 4, "CastleId": 13, "CenterTitleIndex": 0, "Faction": 1, "IsMainCastle": true},
      {"TileIndex": 5, "CastleId": 14, "CenterTitleIndex": 0, "Faction": 5}]},
      "DayBoxId": 4, "ClanGrade": 3, "ClanDayFaction": 70, "SetMainCastleTimeCD": 1234})");
  // 13 and 12 are main castles with equal faction, so the id decides. 11 follows with faction 9,
  // then 14 and 10, which share faction 5 and are again ordered by id.
  EXPECT_EQ(Ids(Repair()), (std::vector<std::int32_t>{13, 12, 11, 14, 10}));
  EXPECT_EQ(Repair().GiveUpDaily(), 2);
  EXPECT_EQ(Repair().DayBoxId(), 4);
  EXPECT_EQ(Repair().ClanGrade(), 3);
  EXPECT_EQ(Repair().ClanDayFaction(), 70);
  EXPECT_EQ(Repair().SetMainCastleTimeCd(), 1234);

  // Castle 11 updated and deleted in one message ends deleted; 20 is new and gets every value.
  bed_.Push("SlgUnionCastleUnitDetailNotify", R"({"CastleInfo": [{"CastleId": 11, "Faction": 99, "IsMainCastle": true},
      {"CastleId": 20, "TileIndex": 8, "Faction": 6}, {"CastleId": 10, "Faction": 0}], "DelList": [11]})");
  // Had the deletion not run last, 11 would lead the list as a main castle with faction 99. New
  // castle 20 has faction 6 and lands ahead of 14 with 5, while 10 drops to faction 0 and stays
  // last.
  EXPECT_EQ(Ids(Repair()), (std::vector<std::int32_t>{13, 12, 20, 14, 10}));
  const auto& added = Repair().CastleInfoList()[2];
  EXPECT_EQ(added.TileIndex, 8);
  // The push gave none of these three values for castle 20; they are present because Convert sets
  // them all.
  EXPECT_TRUE(added.ShouldSerializeProsperityValue() && added.ShouldSerializeIsMainCastle() &&
              added.ShouldSerializeTempEndTime());
  EXPECT_FALSE(added.IsMainCastle());

  // The alliance details replace the list; the counters change without a notice.
  pbproto::SlgUnionCastleUnitDetailInfo a, b;
  a.SetCastleId(1);
  b.SetCastleId(2);
  b.SetFaction(3);
  // Passed in as 1, 2 and read back as 2, 1: castle 2 has the higher faction, and the five castles
  // held before are gone.
  Repair().InitCastleList({a, b});
  Repair().InitPartData(99, 1, 5);
  EXPECT_EQ(Ids(Repair()), (std::vector<std::int32_t>{2, 1}));
  EXPECT_EQ(Repair().SetMainCastleTimeCd(), 99);

  // Each of these pushes carries values that differ from those held, so every check below depends
  // on its own handler having run.
  bed_.Push("SlgUnionGiveUpDailyNotify", R"({"GiveUpDaily": 4})");
  bed_.Push("SlgUnionDayBoxInfoNotify", R"({"DayBoxId": 8, "DayBoxGrade": 2})");
  bed_.Push("SlgUnionDayFactionNotify", R"({"DayFaction": 41})");
  bed_.Push("SlgUnionSetMainCastleTimeCDNotify", R"({"SetMainCastleTimeCD": 77})");
  EXPECT_EQ(Repair().GiveUpDaily(), 4);
  EXPECT_EQ(Repair().DayBoxId(), 8);
  EXPECT_EQ(Repair().ClanGrade(), 2);
  EXPECT_EQ(Repair().ClanDayFaction(), 41);
  EXPECT_EQ(Repair().SetMainCastleTimeCd(), 77);
}

TEST_F(SlgRepairWarningDataTest, ProsperityQuestsMergeByQuestIdTheTablesGiveQuestsAndValuesAndRequestsGoOut) {
  bed_.Push("ProsperityQuestNotify", R"({"InfoList": [{"CastleId": 1, "QuestID": 5, "Count": 1},
      {"CastleId": 1, "QuestID": 6, "Count": 0}], "IsInit": true})");
  // Without IsInit this is a merge: quest 5 is replaced, 6 stays and 7 is appended, which makes
  // three.
  bed_.Push("ProsperityQuestNotify", R"({"InfoList": [{"CastleId": 2, "QuestID": 5, "Count": 3},
      {"CastleId": 2, "QuestID": 7, "Count": 1}]})");
  ASSERT_EQ(Repair().TaskInfoList().size(), 3u);
  const pbproto::ProsperityQuestInfo* five = worldmap::SlgRepairUtil::GetTaskInfo(5);
  // A fatal check, because the next lines dereference the pointer.
  ASSERT_NE(five, nullptr);
  EXPECT_EQ(five->CastleId, 2);  // replaced although the castle differs
  EXPECT_EQ(five->Count, 3);
  EXPECT_EQ(worldmap::SlgRepairUtil::GetTaskInfo(9), nullptr);

  config::SlgVersion version;
  // The data row follows the column names and three empty lines. ProsperityMax comes first among
  // the value columns but last in GetCastleQuestProgress, so the check below also covers the order
  // of the result.
  version.SlgCastleTable()->LoadCsv(
      RepairCsv("ID,Name,CastleQuestGroup,ProsperityMax,ProsperityDef,ProsperityDef2,ProsperityRecovery\n\n\n\n"
                "31,North,2,900,10,20,30\n"));
  // Castle 31 has quest group 2. Quests 1 and 3 have CastleLevel 2 and match; quest 2 has level 1
  // and is left out.
  version.SlgCastleQuestTable()->LoadCsv(RepairCsv("ID,CastleLevel,MaxCount\n\n\n\n1,2,3\n2,1,3\n3,2,1\n"));
  worldmap::SlgTableHelper::SetVersion(&version);
  bool found = false;
  const auto quests = worldmap::SlgRepairUtil::GetQuests(31, &found);
  EXPECT_TRUE(found);
  ASSERT_EQ(quests.size(), 2u);
  EXPECT_EQ(quests[0]->ID, 1);
  EXPECT_EQ(quests[1]->ID, 3);
  // `found` is still true from the call before, so the false below shows that the look-up writes
  // it on failure too.
  EXPECT_TRUE(worldmap::SlgRepairUtil::GetQuests(32, &found).empty());
  EXPECT_FALSE(found);
  EXPECT_EQ(worldmap::SlgRepairUtil::GetCastleQuestProgress(31), (std::vector<std::int32_t>{10, 20, 30, 900}));
  EXPECT_TRUE(worldmap::SlgRepairUtil::GetCastleQuestProgress(32).empty());

  worldmap::SlgRepairHelper::RequestDonate(31, 3);
  worldmap::SlgRepairHelper::RequestTask({31, 40});
  // The messages have to reach the local server before Sent can return them, hence the waits ahead
  // of the element access.
  ASSERT_TRUE(bed_.WaitFor("ProsperityQuestRequest", 1));
  ASSERT_TRUE(bed_.WaitFor("SlgTerritoryRequest", 1));
  const auto donate = bed_.Sent<pbproto::ProsperityQuestRequest>("ProsperityQuestRequest");
  EXPECT_EQ(donate.at(0).CastleId, 31);
  EXPECT_EQ(donate.at(0).QuestId, 3);
  const auto task = bed_.Sent<pbproto::SlgTerritoryRequest>("SlgTerritoryRequest");
  EXPECT_EQ(task.at(0).OperationType, pbproto::SLGTerritorialOperationType::SLGTerritorialOperationType_ProsperityReq);
  // Castle 40 has no row in the table loaded above; RequestTask passes ids on without looking them
  // up.
  EXPECT_EQ(task.at(0).IntParamList, (std::vector<std::int32_t>{31, 40}));
}

TEST_F(SlgRepairWarningDataTest, WarningIdsAddDeleteOneOccurrenceListsReachSubscribersAndRequestsGoOut) {
  // The duplicate "a" is deliberate input: the id list keeps repeated entries.
  bed_.Push("SlgWarningNotify", R"({"List": ["a", "b", "a"], "IsInit": true})");
  EXPECT_TRUE(Warnings().HasAnyWarning());
  bed_.Push("SlgWarningDeleteNotify", R"({"List": ["a", "b"]})");
  // Deleting "a" and "b" takes out one occurrence of each, so a, b, a leaves a single "a".
  EXPECT_EQ(Warnings().IdList(), (std::vector<std::string>{"a"}));
  bed_.Push("SlgWarningNotify", R"({"List": ["c"], "IsInit": true})");
  // The second init message replaces the list; the remaining "a" does not survive it.
  EXPECT_EQ(Warnings().IdList(), (std::vector<std::string>{"c"}));

  std::vector<std::size_t> seen;
  struct Screen {
    std::vector<std::size_t>* seen;
    void On(const pbproto::SlgWarningListNotify& m) { seen->push_back(m.List.size()); }
  } screen{&seen};
  bed_.Push("SlgWarningListNotify", R"({"List": [{"Id": "x"}], "PageType": 1})");  // nobody listens: nothing happens
  // The bound handler is kept in a variable so that Remove gets the same one as Add.
  const auto handler = SlgWarningData::OnSlgWarningListNotifyHandler::Bind<&Screen::On>(&screen);
  Warnings().OnSlgWarningListNotify.Add(handler);
  bed_.Push("SlgWarningListNotify", R"({"List": [{"Id": "x"}, {"Id": "y"}], "PageType": 2})");
  // `screen` is a local object, so it has to be unsubscribed before the test ends.
  Warnings().OnSlgWarningListNotify.Remove(handler);
  // The single entry 2 is the two-row push; the one-row push sent before Add was not kept for
  // later subscribers.
  EXPECT_EQ(seen, (std::vector<std::size_t>{2}));

  worldmap::SlgWarningHelper::RequestList(pbproto::SlgWarningPageType::SlgPageIgnore);
  // The vector type has to be written out: a bare pair of string literals could also be taken as
  // the begin and end of one std::string.
  worldmap::SlgWarningHelper::Ignore(std::vector<std::string>{"p", "q"}, true);
  worldmap::SlgWarningHelper::Ignore("r", false);
  ASSERT_TRUE(bed_.WaitFor("SlgWarningListRequest", 1));
  // Two requests are expected, because each Ignore call sends its own.
  ASSERT_TRUE(bed_.WaitFor("SlgWarningIgnoreRequest", 2));
  EXPECT_EQ(bed_.Sent<pbproto::SlgWarningListRequest>("SlgWarningListRequest").at(0).PageType,
            pbproto::SlgWarningPageType::SlgPageIgnore);
  const auto ignores = bed_.Sent<pbproto::SlgWarningIgnoreRequest>("SlgWarningIgnoreRequest");
  EXPECT_TRUE(ignores.at(0).Ignore);
  EXPECT_EQ(ignores.at(0).IdList, (std::vector<std::string>{"p", "q"}));
  EXPECT_FALSE(ignores.at(1).Ignore);
  // The overload for one id sends it as a list with one element.
  EXPECT_EQ(ignores.at(1).IdList, (std::vector<std::string>{"r"}));
}

TEST_F(SlgRepairWarningDataTest, WarningRowsTotalSoldiersNameTheLeaderAndTheUnit) {
  // A row without members must give zero, an empty name and no heroes, rather than reach for a
  // first member.
  pbproto::SlgWarningInfo none;
  EXPECT_EQ(worldmap::SlgWarningInfoExtension::GetTotalSoldiersNum(none), 0);
  EXPECT_EQ(worldmap::SlgWarningInfoExtension::GetLeaderPlayerName(none), "");
  EXPECT_TRUE(worldmap::SlgWarningInfoExtension::GetLeaderHeroes(none).empty());

  pbproto::SlgWarningInfo info;
  info.Members.resize(2);
  info.Members[0].PlayerName = "Ann";
  info.Members[0].Heroes.resize(2);
  info.Members[0].Heroes[0].Soldiers.resize(2);
  info.Members[0].Heroes[0].Soldiers[0].Num = 100;
  info.Members[0].Heroes[0].Soldiers[1].Num = 20;
  info.Members[1].Heroes.resize(1);
  info.Members[1].Heroes[0].Soldiers.resize(1);
  info.Members[1].Heroes[0].Soldiers[0].Num = 3;
  // The sum runs over all members, heroes and soldier entries: 100 + 20 from the first member and
  // 3 from the second make 123.
  EXPECT_EQ(worldmap::SlgWarningInfoExtension::GetTotalSoldiersNum(info), 123);
  EXPECT_EQ(worldmap::SlgWarningInfoExtension::GetLeaderPlayerName(info), "Ann");
  // Two heroes are those of the first member, who counts as the leader; the second member has only
  // one.
  EXPECT_EQ(worldmap::SlgWarningInfoExtension::GetLeaderHeroes(info).size(), 2u);

  info.UnitType = pbproto::SlgUnitType::SlgUnitCamp;
  EXPECT_EQ(worldmap::SlgWarningInfoExtension::GetUnitName(info), "SlgUnitCampName");  // no tip table: the key
  info.UnitType = pbproto::SlgUnitType::SlgUnitCastle;
  info.SetCastleId(404);
  // An unknown castle gives an empty name, unlike the camp above, which falls back to its key.
  EXPECT_EQ(worldmap::SlgWarningInfoExtension::GetUnitName(info), "");  // not in the castle store
}

// The total of the server's soldier counts is held at the int64's ends instead of overflowing.
TEST_F(SlgRepairWarningDataTest, WarningSoldierTotalsAreHeldAtTheEnds) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::lowest();
  // The second case shows that the limit applies at every addition: kMax + kMax stays at kMax, and
  // -5 then gives kMax - 5, whereas limiting only the final sum would give kMax. The last case
  // never leaves the range, so it is exact: kMax + kMin is -1.
  const struct {
    std::vector<std::int64_t> nums;
    std::int64_t total;
  } cases[] = {{{kMax, 1}, kMax}, {{kMax, kMax, -5}, kMax - 5}, {{kMin, -1}, kMin}, {{kMax, kMin}, -1}};
  for (const auto& c : cases) {
    pbproto::SlgWarningInfo info;
    info.Members.resize(1);
    info.Members[0].Heroes.resize(1);
    // All counts go to one hero, so they are added in the order listed, which the second case
    // depends on.
    for (std::int64_t n : c.nums) info.Members[0].Heroes[0].Soldiers.emplace_back().Num = n;
    EXPECT_EQ(worldmap::SlgWarningInfoExtension::GetTotalSoldiersNum(info), c.total);
  }
}

TEST_F(SlgRepairWarningDataTest, TheLoginResetEmptiesRepairStateAndWarningIds) {
  bed_.Push("SlgWarningNotify", R"({"List": ["a"], "IsInit": true})");
  bed_.Push("ProsperityQuestNotify", R"({"InfoList": [{"CastleId": 1, "QuestID": 5, "Count": 1}], "IsInit": true})");
  bed_.Push("SlgUnionGiveUpDailyNotify", R"({"GiveUpDaily": 4})");
  // Confirms that there is something to clear; otherwise the check after the reset would pass on a
  // node that was never filled.
  ASSERT_TRUE(Warnings().HasAnyWarning());
  bed_.Agent().ResetDatas();  // as before the next account's login
  EXPECT_FALSE(Warnings().HasAnyWarning());
  EXPECT_TRUE(Repair().TaskInfoList().empty());
  // The push above had set this to 4, so zero here comes from the reset.
  EXPECT_EQ(Repair().GiveUpDaily(), 0);
}

}  // namespace slg_repair_warning_test
