// The castle repair screen over the local server's world-map login: the castle's rows and quests
// come from the version's tables, its prosperity from the castle push, the quest counters from the
// server's progress pushes.
#include "mapscreens/SlgRepairDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/SlgCastleQuestTable.h"
#include "config/SlgCastleTable.h"
#include "config/SlgVersion.h"
#include "data/ReadStream.h"
#include "mapscreens/testing/MapScreenTestBed.h"
#include "net/messages/slgterritory.pb.h"
#include "net/messages/slgworld.pb.h"
#include "platform/uitk/Controller.h"
#include "worldmap/world/hud/SlgViewHelper.h"

namespace mapscreens {
namespace repair_test {

data::ReadStream Csv(const std::string& s) { return data::ReadStream::FromBytes(std::vector<std::uint8_t>(s.begin(), s.end())); }

// Stands in for the unit search, which the repair screen opens by its row name.
class SearchStandIn : public ui::UIDialog {};

class RepairTest : public MapScreenTest {
 protected:
  void SetUp() override {
    camp::CampTestBed::AddPackageFile("SlgRepair.json");
    Install({{"SlgRepairDialog", "SlgRepair", "SlgRepairDialog"}, {"SlgSearchDialog", "MapScreenTest", "Box"}},
            {ui::MakeDialogType<SlgRepairDialog>("SlgRepairDialog"), ui::MakeDialogType<SearchStandIn>("SlgSearchDialog")});
    view_.Version().SlgCastleTable()->LoadCsv(
        Csv("ID,Name,CastleQuestGroup,ProsperityDef,ProsperityDef2,ProsperityRecovery,ProsperityMax\n\n\n\n"
            "11,North,2,30,45,6,100\n"));
    // Quests of group 2: unlimited assist, beat 3 times, contribute 3 times; group 1 is another castle's.
    view_.Version().SlgCastleQuestTable()->LoadCsv(
        Csv("ID,CastleLevel,Desc,Title,CheckType,CheckParam1,CheckParam2,CheckTarget,Prosperity,MaxCount\n\n\n\n"
            "1,2,Help,Assist,1,0,0,0,5,0\n2,2,Hunt,Beat,3,0,0,0,7,3\n3,1,Other,Other,4,0,0,0,1,1\n"
            "4,2,Give,Donate,4,0,0,0,9,3\n"));
    PushCastle(40);
  }
  void PushCastle(int prosperity) {
    bed_.Push("SlgCastleTinyInfoNotify", R"({"TileIndex": 5, "CastleId": 11, "OccupyClanUid": "", "OccupyClanName": "",
        "DefenseValue": 0, "ProsperityValue": )" +
                                             std::to_string(prosperity) + "}");
    bed_.Loop().StepFrames(1);
  }
  std::shared_ptr<SlgRepairDialog> Open(int castleId = 11) {
    auto castle = std::make_shared<pbproto::SlgCastleUnitDetailNotify>();
    castle->CastleId = castleId;
    worldmap::SlgViewHelper::OpenCastleRepairDialog(castle);
    bed_.Loop().StepUntil([] { return ui::UIHelper::GetDialog<SlgRepairDialog>() != nullptr; });
    bed_.Loop().StepFrames(2);
    return ui::UIHelper::GetDialog<SlgRepairDialog>();
  }
  static std::string Text(const SlgRepairDialog& d, int row, const char* name) {
    auto* t = Child<platform::GTextField>(d._list, row, name);
    return t ? t->Text() : "<none>";
  }
  static bool Shown(const SlgRepairDialog& d, int row, const char* name) {
    auto* t = Child(d._list, row, name);
    return t && t->Visible();
  }
};

TEST_F(RepairTest, TheFiguresAndQuestRowsFollowTheTablesAndTheProgressPushes) {
  auto d = Open();
  ASSERT_NE(d, nullptr);
  ASSERT_TRUE(bed_.WaitFor("SlgTerritoryRequest", 1));
  const auto asked = bed_.Sent<pbproto::SlgTerritoryRequest>("SlgTerritoryRequest").back();
  EXPECT_EQ(asked.OperationType, pbproto::SLGTerritorialOperationType::SLGTerritorialOperationType_ProsperityReq);
  EXPECT_EQ(asked.IntParamList, std::vector<std::int32_t>{11});
  EXPECT_EQ(d->_value1->Text(), "30");
  EXPECT_EQ(d->_value2->Text(), "45");
  EXPECT_EQ(d->_value3->Text(), "6");
  EXPECT_EQ(d->_valueMain->Text(), "40/100");
  EXPECT_EQ(d->_bar->Max(), 100.0);
  EXPECT_EQ(d->_bar->Value(), 40.0);
  ASSERT_EQ(d->_list->NumItems(), 3);
  // Unlimited: no counter, page 0; limited without progress: 0/3 on page 0, a contribution on page 1.
  EXPECT_FALSE(Shown(*d, 0, "barNum"));
  EXPECT_EQ(Page(d->_list, 0, "state"), 0);
  EXPECT_EQ(Text(*d, 0, "title"), "Assist");
  EXPECT_EQ(Text(*d, 0, "taskTitle"), "Help");
  EXPECT_EQ(Text(*d, 0, "taskReward"), "+5");
  EXPECT_TRUE(Shown(*d, 1, "barNum"));
  EXPECT_EQ(Text(*d, 1, "barNum"), "0/3");
  EXPECT_EQ(Page(d->_list, 1, "state"), 0);
  EXPECT_EQ(Text(*d, 2, "barNum"), "0/3");
  EXPECT_EQ(Page(d->_list, 2, "state"), 1);
  // The donation is done; the unlimited quest never reaches page 2.
  bed_.Push("ProsperityQuestNotify", R"({"IsInit": true, "InfoList": [{"CastleId": 11, "QuestID": 4, "Count": 3},
      {"CastleId": 11, "QuestID": 1, "Count": 50}]})");
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(Text(*d, 2, "barNum"), "3/3");
  EXPECT_EQ(Page(d->_list, 2, "state"), 2);
  EXPECT_EQ(Page(d->_list, 0, "state"), 0);
  // A prosperity push updates the figures while open.
  PushCastle(75);
  EXPECT_EQ(d->_valueMain->Text(), "75/100");
  EXPECT_EQ(d->_bar->Value(), 75.0);
}

TEST_F(RepairTest, TheRowButtonsDonateOrLeaveForTheDeed) {
  auto d = Open();
  ASSERT_NE(d, nullptr);
  // Contribution: the request with castle and quest; the screen stays.
  Tap(Child(d->_list, 2, "btnDonate"));
  ASSERT_TRUE(bed_.WaitFor("ProsperityQuestRequest", 1));
  const auto donated = bed_.Sent<pbproto::ProsperityQuestRequest>("ProsperityQuestRequest").back();
  EXPECT_EQ(donated.CastleId, 11);
  EXPECT_EQ(donated.QuestId, 4);
  EXPECT_TRUE(ui::UIHelper::IsDialogVisible("SlgRepairDialog"));
  // Beating monsters: the screen closes and the unit search opens.
  Tap(Child(d->_list, 1, "goBtn"));
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return ui::UIHelper::IsDialogVisible("SlgSearchDialog"); }));
  bed_.Loop().StepFrames(2);
  EXPECT_FALSE(ui::UIHelper::IsDialogVisible("SlgRepairDialog"));
}

TEST_F(RepairTest, ACastleWithoutARowOrAModelStaysEmptyAndAsksNothing) {
  auto d = Open(12);
  ASSERT_NE(d, nullptr);
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(Received("SlgTerritoryRequest"), 0u);
  EXPECT_EQ(d->_list->NumItems(), 0);
  EXPECT_EQ(d->_valueMain->Text(), "");
}

// The quest table loaded again between the drawing and the taps: a quest the reload took away does
// nothing, and a quest the new load made an assist leaves for it instead of donating.
TEST_F(RepairTest, ATapAfterAReloadOfTheQuestTableActsOnTheNewRows) {
  auto d = Open();
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->_list->NumItems(), 3);
  view_.Version().SlgCastleQuestTable()->LoadCsv(
      Csv("ID,CastleLevel,Desc,Title,CheckType,CheckParam1,CheckParam2,CheckTarget,Prosperity,MaxCount\n\n\n\n"
          "1,2,Help,Assist,1,0,0,0,5,0\n4,2,Give,Donate,1,0,0,0,9,3\n"));
  Tap(Child(d->_list, 1, "goBtn"));
  bed_.Loop().StepFrames(2);
  EXPECT_FALSE(ui::UIHelper::IsDialogVisible("SlgSearchDialog")) << "no quest row any more";
  // A screen that left for the search has let its list go: the rest would read it.
  ASSERT_TRUE(ui::UIHelper::IsDialogVisible("SlgRepairDialog"));
  Tap(Child(d->_list, 2, "btnDonate"));
  bed_.Loop().StepFrames(2);
  EXPECT_TRUE(bed_.Sent<pbproto::ProsperityQuestRequest>("ProsperityQuestRequest").empty()) << "the new row is an assist";
  EXPECT_FALSE(ui::UIHelper::IsDialogVisible("SlgRepairDialog"));
}

}  // namespace repair_test
}  // namespace mapscreens
