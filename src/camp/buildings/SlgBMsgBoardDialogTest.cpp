/*
 * Runs the real board and write dialogs against a CampTestBed session. Board state goes in as JSON
 * server pushes, input as taps and typed text, and the checks read the controls, the tips shown
 * and the MsgBoardRequest messages sent. A test usually pushes its boards first, opens the dialog
 * through Open and, for another player's board, calls Assign. Requests add up over a test, so
 * indexes into Sent and the counts given to WaitFor are totals since its start.
 */
#include "camp/buildings/SlgBMsgBoardDialog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "camp/buildings/CampServices.h"
#include "camp/buildings/SlgBMsgBoardData.h"
#include "camp/testing/CampTestBed.h"
#include "core/GameAgent.h"
#include "net/messages/msgboard.pb.h"
#include "platform/uitk/Controller.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapControl.h"

namespace camp {
namespace board_screen_test {

using H = SlgBMsgBoardHelper;

// The fixture login is Ann (uid 1001) without a clan; Bob (uid 1002) owns a friends-only board.
class BoardScreenTest : public ::testing::Test {
 protected:
  // Dialogs need three things before they can open by name: the layout package, a table row and a
  // registered type. The login comes first.
  void SetUp() override {
    bed_.LogIn("t-ann");
    CampTestBed::AddPackageFile("Slb_MsgBoard.json");
    for (const char* name : {"SlgBMsgBoardDialog", "SlgBWriteMsgDialog"}) {
      bed_.AddDialogRow(name, name).Package = {"Slb_MsgBoard"};
    }
    bed_.AddDialogRow("MsgDialog", "Tip");
    // CampTestMsgBox takes the place of the confirmation dialog under the name MsgDialog, so a
    // test can press OK by calling its stored onOk.
    ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<SlgBMsgBoardDialog>("SlgBMsgBoardDialog"),
                                                       ui::MakeDialogType<SlgBWriteMsgDialog>("SlgBWriteMsgDialog"),
                                                       ui::MakeDialogType<CampTestMsgBox>("MsgDialog")});
    // Tips and message box contents are static and outlast a fixture, so leftovers of an earlier
    // test are cleared here.
    CampTestBed::Tips().clear();
    CampTestMsgBox::contents.clear();
  }
  void TearDown() override {
    // The dialogs live in the manager's singleton, not in the fixture. They are closed and given
    // two frames while bed_ still exists.
    for (const char* name : {"SlgBMsgBoardDialog", "SlgBWriteMsgDialog", "MsgDialog"}) ui::UIHelper::CloseDialog(name, true);
    bed_.Loop().StepFrames(2);
  }
  // The records hold what the player has already done on other boards, as the IsLike and IsSent
  // flags per target uid. Pushing again is how the tests play the server's answer to a like or a
  // message.
  void OwnBoard(const std::string& records, const std::string& messages, std::uint64_t popularity = 7) {
    bed_.Push("PlayerMyMsgBoardNotify", "{\"isInit\": true, \"records\": [" + records +
                                            "], \"popularity\": " + std::to_string(popularity) +
                                            ", \"info\": {\"PlayerUid\": \"1001\", \"Announcement\": \"\", \"MsgList\": [" +
                                            messages + "], \"onlyFriend\": false}}");
  }
  // The announcement contains markup on purpose, so that a test can see it escaped.
  void BobsBoard(bool onlyFriend) {
    bed_.Push("PlayerTheirMsgBoardNotify", std::string("{\"info\": {\"PlayerUid\": \"1002\", \"Announcement\": "
                                                       "\"Hi <b>all</b>\", \"MsgList\": [], \"onlyFriend\": ") +
                                               (onlyFriend ? "true" : "false") + "}}");
  }
  // The content is "m" plus the uid, so message b reads "mb" and the text of a row tells which
  // message it holds.
  static std::string Message(const std::string& uid, std::uint32_t created, const std::string& writer = "Cat") {
    return "{\"MsgUid\": \"" + uid + "\", \"PlayerInfo\": {\"PlayerUid\": \"9\", \"PlayerName\": \"" + writer +
           "\", \"decoration\": \"d1\", \"LastOnlineTime\": 0, \"Force\": 0, \"SectionID\": 0}, \"Content\": \"m" + uid +
           "\", \"CreateTime\": " + std::to_string(created) + "}";
  }
  // Steps the loop until the open task completes, then one more frame so the dialog gets an
  // update. A timeout records a failure and returns null, which callers check with ASSERT_NE.
  template <class T>
  std::shared_ptr<T> Open(const char* name) {
    auto task = ui::UIHelper::OpenDialog<T>(name);
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
    bed_.Loop().StepFrames(1);
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  // The player's own board pushed, then Bob's board (popularity 41) opened and assigned.
  std::shared_ptr<SlgBMsgBoardDialog> OpenBobsBoardAt41() {
    OwnBoard("", "");
    BobsBoard(false);
    pbproto::PlayerDetailInfo bob;
    bob.PlayerUid = "1002";
    bob.popularity = 41;
    // The popularity is placed in the cache of player details because Bob's board push carries no
    // like count.
    bed_.Agent().Get<SlgBMsgBoardData>().CachePlayerInfos["1002"] = bob;
    auto d = Open<SlgBMsgBoardDialog>("SlgBMsgBoardDialog");
    // The dialog first opens on Ann's own board; Assign then switches it to Bob's.
    if (d) d->Assign("1002", "");
    return d;
  }
  std::vector<pbproto::MsgBoardRequest> Sent() { return bed_.Sent<pbproto::MsgBoardRequest>("MsgBoardRequest"); }
  static void Tap(platform::GObject* b) { ui::testkit::Tap(b); }
  static platform::GComponent* Row(SlgBMsgBoardDialog& d, int i) {
    return dynamic_cast<platform::GComponent*>(d._list->GetChildAt(i));
  }
  static std::string RowText(SlgBMsgBoardDialog& d, int i, const char* child) {
    auto* text = dynamic_cast<platform::GTextField*>(Row(d, i)->GetChild(child));
    return text ? text->Text() : "<none>";
  }

  CampTestBed bed_;
};

TEST_F(BoardScreenTest, TheOwnBoardListsNewestFirstWithDeleteAndRefusesItsOwnLike) {
  std::vector<std::string> heads;
  // Records each decoration passed to the head hook, to count the rows that were filled.
  CampServices::Get().assignDecorationHead = [&](platform::GObject*, const std::string& d) { heads.push_back(d); };
  // The times 100, 300, 200 arrive unsorted, so the order on screen can come from nothing but the
  // dialog's sort. One name carries markup for the escaping check.
  OwnBoard("", Message("a", 100, "Cat <i>") + "," + Message("b", 300) + "," + Message("c", 200));
  auto d = Open<SlgBMsgBoardDialog>("SlgBMsgBoardDialog");
  ASSERT_NE(d, nullptr);
  // 2 is the own-board flag. Refresh has replaced the starting value 1.
  EXPECT_EQ(d->_type, 2);
  EXPECT_EQ(d->_limit->SelectedIndex(), 1);
  EXPECT_EQ(d->_state->SelectedIndex(), 0);
  // The default popularity given to OwnBoard.
  EXPECT_EQ(d->_likeNum->Text(), "7");
  // The pushed announcement is empty, so the placeholder shows; in this bed a tip's text is its
  // key.
  EXPECT_EQ(d->_announcement->Text(), "MsgBoardAnnouncementEmptyText");
  ASSERT_EQ(d->_list->NumChildren(), 3);
  // Newest first: b at 300, c at 200, a at 100.
  EXPECT_EQ(RowText(*d, 0, "message"), "mb");
  EXPECT_EQ(RowText(*d, 1, "message"), "mc");
  EXPECT_EQ(RowText(*d, 2, "message"), "ma");
  // The writer's name renders markup: it is escaped.
  EXPECT_NE(RowText(*d, 2, "name"), "Cat <i>");
  // Three messages, three head calls: up to here no row was filled twice.
  EXPECT_EQ(heads.size(), 3u);
  EXPECT_EQ(Row(*d, 0)->GetController("state")->SelectedIndex(), 0);

  // Delete asks first; OK removes the message from the own board.
  Tap(dynamic_cast<platform::GButton*>(Row(*d, 0)->GetChild("deleteBtn")));
  // The confirmation opens asynchronously, so onOk is set some frames after the tap.
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return static_cast<bool>(CampTestMsgBox::onOk); }));
  CampTestMsgBox::onOk();
  ASSERT_TRUE(bed_.WaitFor("MsgBoardRequest", 1));
  EXPECT_EQ(Sent()[0].reqType, pbproto::MsgBoardRequestType::MsgBoardRemove);
  EXPECT_EQ(Sent()[0].TargetPlayerUid(), "1001");
  // Row 0 shows b, the newest message, although a came first in the push. The request must follow
  // the displayed order.
  EXPECT_EQ(Sent()[0].MsgId(), "b");

  Tap(d->_likeBtn);
  bed_.Loop().StepFrames(3);
  // Just the tip appears. That no like was sent shows below, where request 1 is the setting
  // change.
  EXPECT_EQ(CampTestBed::Tips(), std::vector<std::string>({"MsgBoardLikeSelf"}));

  // The toggle asks for the opposite setting.
  Tap(d->_limitBtn);
  ASSERT_TRUE(bed_.WaitFor("MsgBoardRequest", 2));
  EXPECT_EQ(Sent()[1].reqType, pbproto::MsgBoardRequestType::MsgBoardSaveSetting);
  // The board was pushed with onlyFriend false, so the toggle asks for true.
  EXPECT_TRUE(Sent()[1].boolParam());
}

TEST_F(BoardScreenTest, TheInlineEditorCutsLongTextsAndSendsOneRequestPerAcceptedEdit) {
  OwnBoard("", "");
  auto d = Open<SlgBMsgBoardDialog>("SlgBMsgBoardDialog");
  ASSERT_NE(d, nullptr);
  // Page 1 is the empty look, as the pushed board has no messages.
  EXPECT_EQ(d->_state->SelectedIndex(), 1);
  d->_input->Type("abcdefghijklmnopqrstuvwxy");  // 25 characters, the limit is 20
  ASSERT_TRUE(bed_.WaitFor("MsgBoardRequest", 1));
  // The first 20 of the 25 letters stay in the field, and the same text is sent. Writing the cut
  // text back must not cause a second request.
  EXPECT_EQ(d->_input->Text(), "abcdefghijklmnopqrst");
  EXPECT_EQ(Sent()[0].reqType, pbproto::MsgBoardRequestType::MsgBoardEditAnnouncement);
  EXPECT_EQ(Sent()[0].Content(), "abcdefghijklmnopqrst");
  // Blank input brings a tip and no request, so the second request awaited below has to be
  // "Hello".
  d->_input->Type("   ");
  d->_input->Type("Hello");
  ASSERT_TRUE(bed_.WaitFor("MsgBoardRequest", 2));
  bed_.Loop().StepFrames(3);
  // The three extra frames give a surplus request time to appear before the exact count is
  // checked.
  ASSERT_EQ(Sent().size(), 2u);
  EXPECT_EQ(Sent()[1].Content(), "Hello");
  EXPECT_EQ(CampTestBed::Tips(), std::vector<std::string>({"MsgBoardAnnouncementReachLimit", "MsgBoardAnnouncementEmptyText"}));
  // Leaving the input shows the announcement text again.
  d->_text->SetSelectedIndex(1);
  d->_input->FocusIn();
  d->_input->FocusOut();
  EXPECT_EQ(d->_text->SelectedIndex(), 0);
}

TEST_F(BoardScreenTest, AFriendsOnlyBoardRefusesStrangersAndClanlessPlayersAndLetsFriendsWrite) {
  OwnBoard("", "");
  BobsBoard(true);
  auto d = Open<SlgBMsgBoardDialog>("SlgBMsgBoardDialog");
  ASSERT_NE(d, nullptr);
  // Two empty clan ids must not count as the same clan, or the friends-only check would let Ann
  // through.
  d->Assign("1002", "");  // Bob has no clan, nor has Ann: no clan mates
  // 4 is the flag for another player's board, and page 0 of _limit goes with it.
  EXPECT_EQ(d->_type, 4);
  EXPECT_EQ(d->_limit->SelectedIndex(), 0);
  EXPECT_NE(d->_announcement->Text(), "Hi <b>all</b>");  // escaped markup
  Tap(d->_msgBtn);
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(CampTestBed::Tips(), std::vector<std::string>({"MsgBoardLeaveMsgLimit"}));
  // The refusal happens before the write dialog is opened, not inside it.
  EXPECT_EQ(ui::UIDialogManager::Instance().GetDialog("SlgBWriteMsgDialog"), nullptr);

  // A friend passes and writes; a long message is cut at 30 while typing.
  CampServices::Get().isFriend = [](const std::string& uid) { return uid == "1002"; };
  // The same tap on the same board now passes, because the friend check runs at tap time and isn't
  // cached.
  Tap(d->_msgBtn);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return ui::UIDialogManager::Instance().GetDialog("SlgBWriteMsgDialog") != nullptr; }));
  bed_.Loop().StepFrames(2);
  auto write = std::dynamic_pointer_cast<SlgBWriteMsgDialog>(ui::UIDialogManager::Instance().GetDialog("SlgBWriteMsgDialog"));
  ASSERT_NE(write, nullptr);
  // The uid and type arrive through Assign after the dialog has opened, hence the two frames
  // stepped above.
  EXPECT_EQ(write->_uid, "1002");
  EXPECT_EQ(write->_type, 4);
  write->_input->Type(std::string(35, 'x'));
  // Typing trims 35 units to 30 without sending; the request goes out on OK, where exactly 30
  // still passes the limit.
  EXPECT_EQ(write->_input->Text(), std::string(30, 'x'));
  Tap(write->_okBtn);
  ASSERT_TRUE(bed_.WaitFor("MsgBoardRequest", 1));
  EXPECT_EQ(Sent()[0].reqType, pbproto::MsgBoardRequestType::MsgBoardAdd);
  EXPECT_EQ(Sent()[0].TargetPlayerUid(), "1002");
  EXPECT_EQ(Sent()[0].Content(), std::string(30, 'x'));

  // Once sent today, the next message is refused.
  OwnBoard(R"({"TargetPlayerUid": "1002", "IsLike": false, "IsSent": true})", "");
  // Cleared so that the comparison below sees just the tip of the next tap, without the earlier
  // MsgBoardLeaveMsgLimit.
  CampTestBed::Tips().clear();
  Tap(d->_msgBtn);
  bed_.Loop().StepFrames(3);
  // Bob's board is still friends-only and Ann still passes as a friend, so the tip comes from the
  // IsSent record.
  EXPECT_EQ(CampTestBed::Tips(), std::vector<std::string>({"MsgBoardLeaveMsgAlready"}));
}

TEST_F(BoardScreenTest, ALikeCountsAtOnceIsTakenBackOnARefusalAndIsRefusedTwice) {
  auto d = OpenBobsBoardAt41();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->_likeNum->Text(), "41");
  Tap(d->_likeBtn);
  // Checked before any waiting: 41 + 1 shows at once, ahead of the server's answer.
  EXPECT_EQ(d->_likeNum->Text(), "42");
  ASSERT_TRUE(bed_.WaitFor("MsgBoardRequest", 1));
  EXPECT_EQ(Sent()[0].reqType, pbproto::MsgBoardRequestType::MsgBoardLike);
  // The server's next push does not record the like: the local +1 goes.
  OwnBoard("", "");
  // No Refresh is called here. The push marks the data dirty and the dialog's OnUpdate redraws the
  // count. The pending mark goes too, which lets the next tap like again.
  EXPECT_EQ(d->_likeNum->Text(), "41");
  // Liked: the second like is refused.
  Tap(d->_likeBtn);
  OwnBoard(R"({"TargetPlayerUid": "1002", "IsLike": true, "IsSent": false})", "");
  // This push records the like, so the count stays at 42: the local one isn't taken back, nor is a
  // second one added.
  EXPECT_EQ(d->_likeNum->Text(), "42");
  EXPECT_EQ(d->_likeState->SelectedIndex(), 1);
  Tap(d->_likeBtn);
  bed_.Loop().StepFrames(3);
  // This refusal comes from the recorded like. TwoQuickTapsSendOneLike covers the one still
  // pending.
  EXPECT_EQ(CampTestBed::Tips(), std::vector<std::string>({"MsgBoardLikeAlready"}));
  EXPECT_EQ(d->_likeNum->Text(), "42");
}

// Two quick taps before the board's push: one like is sent and counted, the second tap tips.
TEST_F(BoardScreenTest, TwoQuickTapsSendOneLike) {
  auto d = OpenBobsBoardAt41();
  ASSERT_NE(d, nullptr);
  Tap(d->_likeBtn);
  // No push has arrived between the taps, so the pending mark has to stop this one.
  Tap(d->_likeBtn);
  ASSERT_TRUE(bed_.WaitFor("MsgBoardRequest", 1));
  bed_.Loop().StepFrames(3);
  // Counted after three more frames, so that a late second request would be noticed.
  EXPECT_EQ(Sent().size(), 1u);
  EXPECT_EQ(d->_likeNum->Text(), "42");
  EXPECT_EQ(CampTestBed::Tips(), std::vector<std::string>({"MsgBoardLikeAlready"}));
}

TEST_F(BoardScreenTest, WithoutTheBoardYetAMessageIsRefusedQuietlyAndTheDateIsTheLocalDay) {
  auto d = Open<SlgBMsgBoardDialog>("SlgBMsgBoardDialog");
  ASSERT_NE(d, nullptr);
  // No board was pushed for 1003, so the list is absent and the dialog shows its empty page.
  d->Assign("1003", "");
  EXPECT_EQ(d->_state->SelectedIndex(), 1);
  // Called directly as well as through the button: with no board data the helper returns false
  // before it reaches a tip.
  EXPECT_FALSE(H::CheckCanLeaveMsg(bed_.Agent(), "1003", ""));
  Tap(d->_msgBtn);
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(ui::UIDialogManager::Instance().GetDialog("SlgBWriteMsgDialog"), nullptr);
  // A player without cached details counts as 0 likes.
  EXPECT_EQ(H::GetPlayerLocalPopNumber(bed_.Agent(), "1003"), 0u);

  // tm_year counts from 1900 and tm_mon from 0, so 2 means March. With tm_isdst at -1, mktime
  // works out daylight saving itself. Both mktime and the expected day use local time, so the
  // result holds in any time zone.
  std::tm march5{};
  march5.tm_year = 2024 - 1900;
  march5.tm_mon = 2;
  march5.tm_mday = 5;
  march5.tm_hour = 12;
  march5.tm_isdst = -1;
  EXPECT_EQ(H::FormatDate(static_cast<std::uint32_t>(std::mktime(&march5))), "2024-03-05");
  // Texts count 16-bit units: a character beyond them takes two.
  EXPECT_EQ(H::TextUnits("a\xF0\x9F\x98\x80"
                         "b"),
            4u);
  // Two units leave room for "a" and half of the next character. A character is never split, so
  // the cut stops after one unit.
  EXPECT_EQ(H::CutToUnits("a\xF0\x9F\x98\x80"
                          "b",
                          2),
            "a");
}

}  // namespace board_screen_test
}  // namespace camp
