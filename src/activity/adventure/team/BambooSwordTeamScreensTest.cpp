// The team screens on the activity test bed against the local game server: the paged hall and
// its rows, the search by number, the member popup, team creation, the own team with the
// captain's removals, and the applications.
#include "activity/adventure/team/BambooSwordTeamScreens.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "activity/adventure/team/BambooSwordHelper.h"
#include "activity/adventure/team/testing/TeamAdventureTestBed.h"
#include "net/messages/teamadv.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/UserLocalStorageHelper.h"
#include "ui/testing/TapMask.h"
#include "widget/ButtonWithRedDot.h"

namespace activity {
namespace bamboo_sword_team_screens_test {

using Bed = TeamAdventureTestBed;

// Drives each dialog through one shared bed: a test opens the dialog, delivers a push as JSON,
// steps a frame so the dialog redraws, then taps controls and reads back the requests the bed
// recorded. Expected values come from three places: the widgets and their controller pages, the
// activity data the pushes fill, and the recorded requests. The order matters, because rows show
// pushed data only after a frame has run, and data cleared on close is checked only after
// StepUntilClosed. Recorded requests accumulate over a test, so later expectations include the
// earlier ones.
class BambooSwordTeamScreensTest : public ::testing::Test {
 protected:
  // Noon falls in the exploration phase, so a test that needs the team phase has to move the clock
  // before it opens its dialog.
  void SetUp() override { bed_.SetNow(Bed::kNoon); }
  // A controller that was not bound gives -1, which matches no real page, so the expectation fails
  // with a readable value instead of dereferencing null.
  static int Page(platform::Controller* c) { return c ? c->SelectedIndex() : -1; }
  static std::string Text(platform::GComponent* c, const char* child) {
    auto* t = dynamic_cast<platform::GTextField*>(c->GetChild(child));
    return t ? t->Text() : "<none>";
  }
  // Builds the JSON of one team, used both inside a hall page and as the single result of a
  // search. The name is inserted without escaping, so it must hold no quotes or backslashes. The
  // leader's region is always 4, which the rows show as "S4".
  static std::string HallRow(int id, const std::string& name, int members, bool applied) {
    return R"({"ID": )" + std::to_string(id) + R"(, "Name": ")" + name +
           R"(", "Leader": {"PlayerUid": "9", "PlayerName": "Cap", "RegionID": 4},
      "Power": 1200, "Applied": )" +
           (applied ? "true" : "false") + R"(, "MemberCount": )" + std::to_string(members) + "}";
  }
  // Rows are HallRow strings joined by commas; an empty string makes a page with no teams. The
  // ASSERT returns from this helper only, so the calling test runs on after a failed delivery.
  void Hall(int page, const std::string& rows) {
    ASSERT_TRUE(bed_.Deliver("TeamAdvTeamListNotify", R"({"Page": )" + std::to_string(page) + R"(, "List": [)" + rows + "]}"));
  }
  // Lists the pages in the order they were requested, starting with the request that opening the
  // hall sends. Reading does not consume the requests, so each call returns the whole history.
  std::vector<int> HallPagesAsked() {
    std::vector<int> pages;
    for (const auto& r : bed_.Sent<pbproto::TeamAdvTeamListRequest>("TeamAdvTeamListRequest")) pages.push_back(r.Page);
    return pages;
  }
  // Gives null for a missing list as well as for a row of another type, so a test should check the
  // result before using it where either could happen.
  template <class Row>
  static Row* RowAt(platform::GList* list, int i) {
    return list ? dynamic_cast<Row*>(list->GetItemAt(i)) : nullptr;
  }
  std::vector<std::string> KickedUids() {
    std::vector<std::string> uids;
    for (const auto& r : bed_.Sent<pbproto::TeamAdvTeamKickRequest>("TeamAdvTeamKickRequest")) uids.push_back(r.Pid);
    return uids;
  }

  Bed bed_;
};

// Follows the page counter through a whole visit: page 1 on opening, page 2 on a pull-up, page 2
// again because an empty answer does not count as loaded, and back to 0 after closing.
TEST_F(BambooSwordTeamScreensTest, TheHallPagesOnAndAPullUpPastTheLastAsksTheNextPageAgain) {
  auto hall = bed_.Open<BambooSwordTeamHallDialog>("BambooSwordTeamHallDialog");
  ASSERT_TRUE(hall);
  EXPECT_EQ(HallPagesAsked(), std::vector<int>{1});
  Hall(1, HallRow(3, "Reeds", 1, false) + "," + HallRow(4, "Pines", 3, true));
  // The push only marks the data as changed; the dialog rebuilds its list during its update, so
  // without this frame the rows would not be there yet.
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(Page(hall->_state), 0);
  ASSERT_EQ(hall->_list->Content()->NumItems(), 2);
  auto* open = RowAt<BambooSwordTeamHallItem>(hall->_list->Content(), 0);
  auto* full = RowAt<BambooSwordTeamHallItem>(hall->_list->Content(), 1);
  ASSERT_TRUE(open && full);
  EXPECT_EQ(open->txtName->Text(), "Reeds");
  EXPECT_EQ(open->playerName->Text(), "Cap");
  // One member of three places gives "1/3"; the team below with three members is full and moves
  // its member controller to page 1.
  EXPECT_EQ(open->memberNum->Text(), "1/3");
  EXPECT_EQ(open->serviceName->Text(), "S4");
  EXPECT_EQ(Page(open->state), 0);
  EXPECT_EQ(Page(open->member), 0);
  EXPECT_EQ(Page(full->state), 1) << "applied";
  EXPECT_EQ(Page(full->member), 1) << "full, the apply button stays";
  // The pull-ups: page 2 is asked for; it comes empty, so the next pull-up asks for it again.
  hall->_list->PullUpRelease();
  Hall(2, "");
  bed_.Loop().StepFrames(1);
  hall->_list->PullUpRelease();
  // The first 1 is from opening. Page 1 was loaded, so the first pull-up asks for 2; page 2
  // brought no teams, so the second asks for 2 once more instead of 3.
  EXPECT_EQ(HallPagesAsked(), (std::vector<int>{1, 2, 2}));
  // The row buttons.
  bed_.Tap(open->btnApply);
  bed_.Tap(full->btnCancel);
  const auto applies = bed_.Sent<pbproto::TeamAdvTeamApplyRequest>("TeamAdvTeamApplyRequest");
  // Applying and withdrawing share one request type and differ only in the Cancel flag, so both
  // taps are counted here.
  ASSERT_EQ(applies.size(), 2u);
  EXPECT_EQ(applies[0].TeamID, 3);
  EXPECT_FALSE(applies[0].Cancel);
  EXPECT_EQ(applies[1].TeamID, 4);
  EXPECT_TRUE(applies[1].Cancel);
  EXPECT_EQ(applies[0].TplID, Bed::kSeason);
  // Closing forgets the pages: the next opening asks for page 1.
  hall->Close();
  bed_.StepUntilClosed("BambooSwordTeamHallDialog");
  EXPECT_TRUE(bed_.Data().HallTeams.empty());
  EXPECT_EQ(bed_.Data().HallPage, 0);
}

// The next page is normally the last one plus one, which would overflow a 32-bit integer at its
// maximum. The request must stay at that maximum and not wrap to a negative page.
TEST_F(BambooSwordTeamScreensTest, AHallPageAtTheIntMaximumAsksForThatPageAgain) {
  auto hall = bed_.Open<BambooSwordTeamHallDialog>("BambooSwordTeamHallDialog");
  ASSERT_TRUE(hall);
  // The page number in the push is what counts as loaded, even though the hall had asked for page
  // 1.
  Hall(std::numeric_limits<std::int32_t>::max(), HallRow(3, "Reeds", 1, false));
  bed_.Loop().StepFrames(1);
  hall->_list->PullUpRelease();
  EXPECT_EQ(HallPagesAsked(), (std::vector<int>{1, std::numeric_limits<std::int32_t>::max()}));
}

TEST_F(BambooSwordTeamScreensTest, AnEmptyHallShowsItsEmptyPage) {
  auto hall = bed_.Open<BambooSwordTeamHallDialog>("BambooSwordTeamHallDialog");
  ASSERT_TRUE(hall);
  // Raises the hall flag without delivering any team, so the redraw runs over an empty list and
  // has to choose page 1 of the state controller.
  bed_.Data().SetDirty(BambooSwordDataFlag::TeamHall);
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(Page(hall->_state), 1);
  EXPECT_EQ(hall->_list->Content()->NumItems(), 0);
}

TEST_F(BambooSwordTeamScreensTest, TheSearchTakesOnlyANumber) {
  auto inquiry = bed_.Open<BambooSwordTeamInquiryDialog>("BambooSwordTeamInquiryDialog");
  ASSERT_TRUE(inquiry);
  EXPECT_EQ(Page(inquiry->_state), 1) << "no result yet";
  struct Case {
    std::string text;
    std::string tip;
    int asked;  // 0: nothing sent
  };
  // Only the empty text shows a tip; other unusable input is dropped silently. "12x" shows that a
  // leading number is not enough, and "99999999999" exceeds the 32-bit maximum of 2147483647, so
  // it must be refused and not truncated to another team's number.
  const Case cases[] = {{"", "FriendsSearchEmpty", 0}, {"abc", "", 0}, {"12x", "", 0}, {"99999999999", "", 0}, {"42", "", 42}};
  for (const Case& c : cases) {
    // Tips pile up in the bed, so they are cleared to judge each case by its own tap.
    bed_.Tips().clear();
    inquiry->_input1->SetText(c.text);
    bed_.Tap(inquiry->_okBtn);
    EXPECT_EQ(bed_.Tips(), c.tip.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.tip}) << c.text;
  }
  // Read once after all five taps: a single request for 42 proves that the four other inputs sent
  // nothing.
  const auto sent = bed_.Sent<pbproto::TeamAdvTeamSearchRequest>("TeamAdvTeamSearchRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].TeamID, 42);
  ASSERT_TRUE(bed_.Deliver("TeamAdvTeamListSearchNotify", R"({"TeamInfo": )" + HallRow(42, "Oaks", 2, false) + "}"));
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(Page(inquiry->_state), 0);
  ASSERT_EQ(inquiry->_list->Content()->NumItems(), 1);
  EXPECT_EQ(RowAt<BambooSwordTeamHallItem>(inquiry->_list->Content(), 0)->txtName->Text(), "Oaks");
  inquiry->Close();
  bed_.StepUntilClosed("BambooSwordTeamInquiryDialog");
  EXPECT_FALSE(bed_.Data().SearchTeam);
}

// Goes from a hall row's tip button to the popup, its member request and the answer, then checks
// that the popup ignores the activity's phase.
TEST_F(BambooSwordTeamScreensTest, TheMemberPopupListsTheTeamSeenFromOutside) {
  auto hall = bed_.Open<BambooSwordTeamHallDialog>("BambooSwordTeamHallDialog");
  Hall(1, HallRow(3, "Reeds", 2, false));
  bed_.Loop().StepFrames(1);
  bed_.Tap(RowAt<BambooSwordTeamHallItem>(hall->_list->Content(), 0)->btnTip);
  auto popup = bed_.WaitDialog<BambooSwordTipsDialog>("BambooSwordTipsDialog");
  ASSERT_TRUE(popup);
  // Lets the popup finish opening before its request is counted.
  bed_.Loop().Settle();
  const auto asked = bed_.Sent<pbproto::TeamAdvTeamMemberListRequest>("TeamAdvTeamMemberListRequest");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].TeamId, 3);
  ASSERT_TRUE(bed_.Deliver("TeamAdvTeamMemberListNotify", R"({"Members": [
    {"Name": {"PlayerUid": "9", "PlayerName": "Cap", "RegionID": 4}, "Tribute": 7},
    {"Name": {"PlayerUid": "8", "PlayerName": "Mia", "RegionID": 5}, "Tribute": 2}]})"));
  bed_.Loop().StepFrames(1);
  // Two members were delivered, yet three rows are expected: the row at index 2 stands for the
  // free place and shows state page 1.
  ASSERT_EQ(popup->_list1->NumItems(), 3) << "one row per place of the team";
  auto* first = dynamic_cast<platform::GComponent*>(popup->_list1->GetItemAt(0));
  auto* empty = dynamic_cast<platform::GComponent*>(popup->_list1->GetItemAt(2));
  ASSERT_TRUE(first && empty);
  EXPECT_EQ(Text(first, "title"), "1.");
  EXPECT_EQ(Text(first, "n212"), "Cap");
  EXPECT_EQ(Text(first, "n217"), "7");
  EXPECT_EQ(Text(first, "serviceName"), "S4");
  EXPECT_EQ(Page(first->GetController("state")), 0);
  EXPECT_EQ(Page(empty->GetController("state")), 1);
  // The popup outlives the phase; closing it forgets the members.
  bed_.SetNow(Bed::kClose + 10);
  bed_.Loop().StepFrames(40);
  EXPECT_TRUE(bed_.IsOpen("BambooSwordTipsDialog"));
  popup->Close();
  bed_.StepUntilClosed("BambooSwordTipsDialog");
  EXPECT_TRUE(bed_.Data().MemberInfos.empty());
}

// The third value of PlayerPush decides the price page: 0 teams created gives page 0, free, and 1
// gives page 1, paid. The second half then creates a team by name.
TEST_F(BambooSwordTeamScreensTest, CreationIsFreeThenPaidAndClosesOnceTheTeamIsMade) {
  struct Case {
    int created;
    int page;
  };
  for (const Case c : {Case{0, 0}, Case{1, 1}}) {
    bed_.PlayerPush(3, 1, c.created);
    auto build = bed_.Open<BambooSwordBuildTeamDialog>("BambooSwordBuildTeamDialog");
    ASSERT_TRUE(build);
    EXPECT_EQ(Page(build->_c1), c.page) << c.created;
    EXPECT_EQ(build->_input1->MaxLength(), 5);
    build->Close();
    bed_.StepUntilClosed("BambooSwordBuildTeamDialog");
  }
  // The loop ended with one team created, so the count goes back to 0 to make the creation below a
  // free one.
  bed_.PlayerPush(3, 1, 0);
  auto build = bed_.Open<BambooSwordBuildTeamDialog>("BambooSwordBuildTeamDialog");
  bed_.Tips().clear();
  bed_.Tap(build->_okBtn);
  EXPECT_EQ(bed_.Tips(), std::vector<std::string>{"FriendsSearchEmpty"});
  // Typing obeys the field's limit of five characters, so "Reeds of the river" is cut to "Reeds",
  // and that is also the name the team ends up with.
  build->_input1->Type("Reeds of the river");
  EXPECT_EQ(build->_input1->Text(), "Reeds");
  bed_.Tap(build->_okBtn);
  // The local server answers the creation with the brief of team 5: the dialog closes.
  bed_.StepUntilClosed("BambooSwordBuildTeamDialog");
  EXPECT_FALSE(bed_.IsOpen("BambooSwordBuildTeamDialog"));
  EXPECT_EQ(bed_.Data().TeamId, 5);
  EXPECT_EQ(bed_.Data().TeamName, "Reeds");
}

// A removal must follow the member shown when the button was tapped, not the row number, because a
// new team record can reorder the rows between proposal and confirmation.
TEST_F(BambooSwordTeamScreensTest, TheCaptainRemovesTheMemberOfTheRowTapped) {
  bed_.SetNow(Bed::kStart + 3600);  // the team phase
  bed_.Team(5, "1001", {"1001", "1002", "1003"});
  auto mine = bed_.Open<BambooSwordMyTeamDialog>("BambooSwordMyTeamDialog");
  ASSERT_TRUE(mine);
  bed_.Team(5, "1001", {"1001", "1002", "1003"});  // the detail's answer
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(Page(mine->_captain), 1);
  EXPECT_TRUE(mine->_btnExit->Visible());
  ASSERT_EQ(mine->_list->NumItems(), 3);
  auto* captain = RowAt<BambooSwordTeamMemberItem>(mine->_list, 0);
  auto* other = RowAt<BambooSwordTeamMemberItem>(mine->_list, 2);
  ASSERT_TRUE(captain && other);
  EXPECT_EQ(Page(captain->caotain), 1);
  EXPECT_EQ(Page(captain->kick), 0) << "the captain's own row has no remove button";
  EXPECT_EQ(Page(other->kick), 1);
  EXPECT_EQ(captain->scoreNum->Text(), "4");
  // Remembered before the reorder below. Reading it from the row avoids assuming how the two
  // ordinary members are sorted.
  const std::string tapped = other->Member()->PlayerInfo->PlayerUid;
  // Row 0 is never proposed; row 2 is, and confirming removes that member.
  bed_.Tap(captain->btnKick);
  EXPECT_EQ(Page(mine->_kick), 0);
  bed_.Tap(other->btnKick);
  // The kick controller's page is the index of the proposed row, and 0 means no proposal. That
  // leaves no page for row 0, which is the captain's own.
  EXPECT_EQ(Page(mine->_kick), 2);
  // The team record comes again with the others in another order before the confirmation.
  bed_.Team(5, "1001", {"1003", "1001", "1002"});
  bed_.Loop().StepFrames(1);
  bed_.Tap(mine->_comKick);
  EXPECT_EQ(Page(mine->_kick), 0);
  EXPECT_EQ(KickedUids(), std::vector<std::string>{tapped});
  // A tap on the content withdraws a proposal.
  auto* second = RowAt<BambooSwordTeamMemberItem>(mine->_list, 1);
  ASSERT_TRUE(second);
  bed_.Tap(second->btnKick);
  EXPECT_EQ(Page(mine->_kick), 1);
  bed_.Tap(mine->_widget);
  EXPECT_EQ(Page(mine->_kick), 0);
  // With the proposal withdrawn, confirming must send nothing, so the count stays at the one
  // earlier removal.
  bed_.Tap(mine->_comKick);
  EXPECT_EQ(KickedUids().size(), 1u);
}

// The player is 1001 and the captain 1002, so no row offers a removal. Two members leave the third
// row as an empty place.
TEST_F(BambooSwordTeamScreensTest, AMemberSeesNoRemovalAndCannotLeaveOutsideTheTeamPhase) {
  bed_.Team(5, "1002", {"1002", "1001"});
  auto mine = bed_.Open<BambooSwordMyTeamDialog>("BambooSwordMyTeamDialog");
  ASSERT_TRUE(mine);
  bed_.Team(5, "1002", {"1002", "1001"});
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(Page(mine->_captain), 0);
  EXPECT_FALSE(mine->_btnExit->Visible()) << "exploration phase";
  EXPECT_EQ(Page(RowAt<BambooSwordTeamMemberItem>(mine->_list, 1)->kick), 0);
  EXPECT_EQ(Page(RowAt<BambooSwordTeamMemberItem>(mine->_list, 2)->state), 1) << "an empty place";
  bed_.Tips().clear();
  EXPECT_FALSE(mine->_btnExit->FireClick()) << "hidden outside the team phase, the exit takes no touch";
  // Gives a tip or a quit request that is handled a frame later the chance to appear before both
  // are checked to be absent.
  bed_.Loop().StepFrames(2);
  EXPECT_TRUE(bed_.Tips().empty());
  EXPECT_TRUE(bed_.Sent<pbproto::TeamAdvTeamQuitRequest>("TeamAdvTeamQuitRequest").empty());
}

// The applications arrive before the dialog opens, so it fills its list at once without a stepped
// frame, while still asking the server for a fresh list.
TEST_F(BambooSwordTeamScreensTest, TheCaptainAnswersApplications) {
  bed_.Team(5, "1001", {"1001"});
  ASSERT_TRUE(bed_.Deliver("TeamAdvApplyNotify",
                           R"({"ApplyList": [{"PlayerInfo": {"PlayerUid": "1004", "PlayerName": "Kai"}, "Power": 300},
    {"PlayerInfo": {"PlayerUid": "1005", "PlayerName": "Lu"}, "Power": 200}]})"));
  auto list = bed_.Open<BambooSwordApplicationListDialog>("BambooSwordApplicationListDialog");
  ASSERT_TRUE(list);
  EXPECT_EQ(bed_.Sent<pbproto::TeamAdvTeamApplyListRequest>("TeamAdvTeamApplyListRequest").size(), 1u);
  ASSERT_EQ(list->_list->NumItems(), 2);
  EXPECT_EQ(Page(list->_state), 0);
  auto* kai = RowAt<BambooSwordApplyPlayerItem>(list->_list, 0);
  auto* lu = RowAt<BambooSwordApplyPlayerItem>(list->_list, 1);
  EXPECT_EQ(kai->playerName->Text(), "Kai");
  bed_.Tap(kai->btnAdd);
  bed_.Tap(lu->btnRefuse);
  bed_.Tap(list->_btnReject);
  const auto sent = bed_.Sent<pbproto::TeamAdvTeamApplyHandleRequest>("TeamAdvTeamApplyHandleRequest");
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].Pid(), "1004");
  EXPECT_EQ(sent[0].Type, pbproto::TeamAdvApplyHandleType::TeamAdvApplyHandleAgree);
  EXPECT_EQ(sent[1].Pid(), "1005");
  EXPECT_EQ(sent[1].Type, pbproto::TeamAdvApplyHandleType::TeamAdvApplyHandleReject);
  // Rejecting everyone names no player: the uid stays empty and the type alone carries the
  // meaning.
  EXPECT_EQ(sent[2].Pid(), "");
  EXPECT_EQ(sent[2].Type, pbproto::TeamAdvApplyHandleType::TeamAdvApplyHandleRejectAll);
  list->Close();
  bed_.StepUntilClosed("BambooSwordApplicationListDialog");
  EXPECT_TRUE(bed_.Data().Applys.empty());
}

TEST_F(BambooSwordTeamScreensTest, ThePromptLeadsToTheHallOrToCreation) {
  for (const char* next : {"BambooSwordTeamHallDialog", "BambooSwordBuildTeamDialog"}) {
    auto prompt = bed_.Open<BambooSwordTeamTipsDialog>("BambooSwordTeamTipsDialog");
    ASSERT_TRUE(prompt);
    EXPECT_EQ(Page(prompt->_state), 1);
    EXPECT_EQ(prompt->_okBtn->Title(), "前往组队");
    EXPECT_EQ(prompt->_cancelBtn->Title(), "创建队伍");
    EXPECT_EQ(prompt->_title->Text(), "BambooSwordBuildTeamTitle");
    // The confirm button leads to the hall and the cancel button to creation, so cancel here is a
    // second choice and not a way to dismiss the prompt.
    bed_.Tap(std::string(next) == "BambooSwordTeamHallDialog" ? prompt->_okBtn : prompt->_cancelBtn);
    EXPECT_TRUE(bed_.WaitDialog(next)) << next;
    bed_.StepUntilClosed("BambooSwordTeamTipsDialog");
    EXPECT_FALSE(bed_.IsOpen("BambooSwordTeamTipsDialog"));
    // Removes the screen just opened, so the second pass starts with the prompt alone.
    ui::UIHelper::CloseDialog(next, true);
  }
}

// Nothing here calls Close: the popup has no phase, and its first activity check must end it
// unaided.
TEST_F(BambooSwordTeamScreensTest, TheSettingsPopupClosesAtItsFirstCheck) {
  ASSERT_TRUE(bed_.Open<BambooSwordTeamSettingDialog>("BambooSwordTeamSettingDialog"));
  bed_.StepUntilClosed("BambooSwordTeamSettingDialog");
  EXPECT_FALSE(bed_.IsOpen("BambooSwordTeamSettingDialog"));
}

// Every team screen closes on a tap on the mask beside it, as the back button does.
TEST_F(BambooSwordTeamScreensTest, ATapOnTheMaskBesideATeamScreenClosesIt) {
  // The settings popup is left out because it closes by itself, so a tap on the mask would prove
  // nothing there.
  for (const char* name : {"BambooSwordTeamTipsDialog", "BambooSwordTeamHallDialog", "BambooSwordTeamInquiryDialog",
                           "BambooSwordTipsDialog", "BambooSwordBuildTeamDialog", "BambooSwordCreatedSuccessfullyDialog",
                           "BambooSwordMyTeamDialog", "BambooSwordApplicationListDialog"}) {
    // Opened through the common base type, since the loop knows each dialog only by its name.
    ASSERT_TRUE(bed_.Open<ui::UIDialog>(name)) << name;
    ASSERT_TRUE(bed_.WaitDialog(name)) << name;
    EXPECT_TRUE(ui::testkit::TapMask()) << name;
    bed_.StepUntilClosed(name);
    EXPECT_FALSE(bed_.IsOpen(name)) << name;
    // Closes the dialog even when the expectation above failed, so a screen left open cannot take
    // the mask tap meant for the next name.
    ui::UIHelper::CloseDialog(name, true);
  }
}

}  // namespace bamboo_sword_team_screens_test
}  // namespace activity
