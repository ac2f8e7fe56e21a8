// The reinforcement screen over the local server's world-map login (the player is Ann, 1001): the
// screen asks for the detail of its tile, the server's detail and operator pushes fill it.
#include "mapscreens/SlgAssitantDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/SlgCastleTable.h"
#include "config/SlgVersion.h"
#include "data/ReadStream.h"
#include "mapscreens/SlgCoachOperationDialog.h"
#include "mapscreens/testing/MapScreenTestBed.h"
#include "net/messages/slgassist.pb.h"
#include "net/messages/slgcoach.pb.h"
#include "net/messages/slgworld.pb.h"
#include "platform/uitk/Controller.h"
#include "player/UITextHelper.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/TilePosHelper.h"
#include "worldmap/world/hud/SlgViewHelper.h"

namespace mapscreens {
namespace assistant_test {

class AssistantTest : public MapScreenTest {
 protected:
  void SetUp() override {
    Install({{"SlgAssitantDialog", "SlgAssemble", "SlgAssitantDialog"},
             {"SlgCoachOperationDialog", "SlgCoachOperation", "SlgCoachOperationDialog", true}},
            {ui::MakeDialogType<SlgAssitantDialog>("SlgAssitantDialog"),
             ui::MakeDialogType<SlgCoachOperationDialog>("SlgCoachOperationDialog")});
  }
  // Opens the screen on a camp tile as the camp panel does; the detail request reaches the server.
  std::shared_ptr<SlgAssitantDialog> Open() {
    target_ = std::make_shared<pbproto::SlgCampDetailNotify>();
    target_->TileIndex = kTile;
    target_->CenterTitleIndex = kTile;
    worldmap::SlgViewHelper::OpenAssistanceDialog(view_.World(), target_);
    EXPECT_TRUE(bed_.WaitFor("SlgAssistanceDetailRequest", 1));
    const auto asked = bed_.Sent<pbproto::SlgAssistanceDetailRequest>("SlgAssistanceDetailRequest");
    EXPECT_EQ(asked.back().TileIndex, kTile);
    return ui::UIHelper::GetDialog<SlgAssitantDialog>();
  }
  static std::string Member(const char* uid, int coach, const char* name, std::uint32_t arrive) {
    return std::string(R"({"PlayerId": ")") + uid + R"(", "CoachIndex": )" + std::to_string(coach) + R"(, "Name": ")" + name +
           R"(", "Decoration": "d", "ArriveTime": )" + std::to_string(arrive) +
           R"(, "Power": 900, "Heroes": [{"HeroID": 11, "Soldiers": [{"Level": 1, "Num": 40}, {"Level": 2, "Num": 2}]}]})";
  }
  // Ann's camp with Bob's team 1 (arrived), Ann's team 2 (on the way) and Ann's team 3 (arrived).
  void PushCampDetail(const char* owner = "1001") {
    bed_.Push("SlgAssistanceDetailNotify",
              std::string(R"({"TargetInfo": {"Type": "AssistCamp", "CampInfo": {"PlayerId": ")") + owner +
                  R"(", "Name": "Ann's camp", "Decoration": "h"}}, "AssistanceLimit": 5, "Members": [)" +
                  Member("1002", 1, "Bob", 1) + "," + Member("1001", 2, "Ann", 4000000000u) + "," + Member("1001", 3, "Ann", 1) +
                  "]}");
    bed_.Loop().StepFrames(2);
  }
  static int ButtonPage(const SlgAssitantDialog& d, int i) { return Page(d._list, i, "c1"); }
  static std::string Info(const SlgAssitantDialog& d, int i) {
    auto* row = dynamic_cast<platform::GComponent*>(d._list->GetChildAt(i));
    return dynamic_cast<platform::GTextField*>(row->GetChild("txtInfo"))->Text();
  }

  static constexpr std::int32_t kTile = 327685;  // 5:5
  std::shared_ptr<pbproto::SlgCampDetailNotify> target_;
};

TEST_F(AssistantTest, TheCampOwnerExpelsOthersAndWithdrawsOwnTeamsOnlyOnceArrived) {
  auto d = Open();
  ASSERT_NE(d, nullptr);
  PushCampDetail();
  EXPECT_EQ(d->_state->SelectedIndex(), 0);
  EXPECT_EQ(d->_helpName->Text(), "Ann's camp");
  EXPECT_EQ(d->_count->Text(), "3/5");
  ASSERT_EQ(d->_list->NumItems(), 3);
  EXPECT_EQ(Info(*d, 0), "Bob (" + player::UITextHelper::GetFight(std::int64_t{42}) + ")");
  EXPECT_EQ(ButtonPage(*d, 0), 1);  // Bob's team: kick out
  EXPECT_EQ(ButtonPage(*d, 1), 0);  // the own team on the way: nothing yet
  EXPECT_EQ(ButtonPage(*d, 2), 2);  // the own team arrived: quit
  // The toggle shows the own teams; the count stays the full one.
  ASSERT_FALSE(d->_selectBtn->Selected());
  EXPECT_TRUE(d->_selectBtn->FireClick());  // a check button: the tap turns it on
  ASSERT_TRUE(d->_selectBtn->Selected());
  EXPECT_EQ(d->_list->NumItems(), 2);
  EXPECT_EQ(d->_count->Text(), "3/5");
  // Kick out Bob: asked first, then the request with Bob and his team.
  EXPECT_TRUE(d->_selectBtn->FireClick());
  ASSERT_FALSE(d->_selectBtn->Selected());
  auto* kick = dynamic_cast<platform::GButton*>(dynamic_cast<platform::GComponent*>(d->_list->GetChildAt(0))->GetChild("btn"));
  Tap(kick);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return !camp::CampTestMsgBox::contents.empty(); }));
  EXPECT_EQ(camp::CampTestMsgBox::contents.back(), "SlgKickOutTip");
  camp::CampTestMsgBox::onOk();
  ASSERT_TRUE(bed_.WaitFor("SlgAssistanceKickOutRequest", 1));
  const auto kicked = bed_.Sent<pbproto::SlgAssistanceKickOutRequest>("SlgAssistanceKickOutRequest");
  EXPECT_EQ(kicked[0].TileIndex, kTile);
  EXPECT_EQ(kicked[0].TargetPlayer, "1002");
  EXPECT_EQ(kicked[0].TargetCoachIndex, 1);
}

TEST_F(AssistantTest, WithTheToggleOnAndNoOwnTeamTheListIsEmptyButTheCountStays) {
  auto d = Open();
  ASSERT_NE(d, nullptr);
  bed_.Push("SlgAssistanceDetailNotify",
            R"({"TargetInfo": {"Type": "AssistCamp", "CampInfo": {"PlayerId": "1002", "Name": "Bob's camp", "Decoration": "h"}},
                "AssistanceLimit": 4, "Members": [)" +
                Member("1002", 1, "Bob", 1) + "]}");
  bed_.Loop().StepFrames(2);
  EXPECT_TRUE(d->_selectBtn->FireClick());
  ASSERT_TRUE(d->_selectBtn->Selected());
  EXPECT_EQ(d->_list->NumItems(), 0);
  EXPECT_EQ(d->_count->Text(), "1/4");
}

TEST_F(AssistantTest, ACastleShowsItsNameAndNeverOffersAKickOut) {
  const std::string rows = "ID,Name\n\n\n\n11,North Keep\n";
  view_.Version().SlgCastleTable()->LoadCsv(data::ReadStream::FromBytes(std::vector<std::uint8_t>(rows.begin(), rows.end())));
  auto d = Open();
  ASSERT_NE(d, nullptr);
  bed_.Push("SlgAssistanceDetailNotify",
            R"({"TargetInfo": {"Type": "AssistCastle", "CastleInfo": {"CastleId": 11}}, "AssistanceLimit": 9, "Members": [)" +
                Member("1002", 1, "Bob", 1) + "," + Member("1001", 2, "Ann", 4000000000u) + "]}");
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(d->_state->SelectedIndex(), 1);
  EXPECT_EQ(d->_helpName->Text(), "North Keep");
  ASSERT_EQ(d->_list->NumItems(), 2);
  EXPECT_EQ(ButtonPage(*d, 0), 0);  // no captain: nobody is expelled
  EXPECT_EQ(ButtonPage(*d, 1), 2);  // a helper withdraws the own team, arrived or not
  // Withdrawing asks first and sends the tile and the team.
  Tap(dynamic_cast<platform::GButton*>(dynamic_cast<platform::GComponent*>(d->_list->GetChildAt(1))->GetChild("btn")));
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return !camp::CampTestMsgBox::contents.empty(); }));
  EXPECT_EQ(camp::CampTestMsgBox::contents.back(), "SlgQuitTip");
  camp::CampTestMsgBox::onOk();
  ASSERT_TRUE(bed_.WaitFor("SlgAssistanceQuitRequest", 1));
  const auto quit = bed_.Sent<pbproto::SlgAssistanceQuitRequest>("SlgAssistanceQuitRequest");
  EXPECT_EQ(quit[0].TileIndex, kTile);
  EXPECT_EQ(quit[0].CoachIndex, 2);
  // Joining a castle opens the order sheet at the castle reinforcement cost.
  Tap(d->_joinBtn);
  ASSERT_TRUE(bed_.WaitFor("SlgCoachBehaviorCostRequest", 1));
  EXPECT_EQ(bed_.Sent<pbproto::SlgCoachBehaviorCostRequest>("SlgCoachBehaviorCostRequest")[0].Behavior(),
            pbproto::CoachBehaviorCostType::CoachBehaviorCostAssistCastle);
}

TEST_F(AssistantTest, AQuitPushRemovesExactlyThatTeam) {
  auto d = Open();
  ASSERT_NE(d, nullptr);
  PushCampDetail();
  ASSERT_EQ(d->_list->NumItems(), 3);
  bed_.Push("SlgAssistOperatorNotify",
            R"({"TileIndex": )" + std::to_string(kTile) + R"(, "Operator": "AssistQuit", "TargetId": "1001", "CoachIndex": 2})");
  bed_.Loop().StepFrames(2);
  ASSERT_EQ(d->_list->NumItems(), 2);
  EXPECT_EQ(d->_count->Text(), "2/5");
  EXPECT_EQ(Info(*d, 0).substr(0, 3), "Bob");
  EXPECT_EQ(d->allMemberInfos[1].PlayerId, "1001");
  EXPECT_EQ(d->allMemberInfos[1].CoachIndex, 3);
}

}  // namespace assistant_test
}  // namespace mapscreens
