#include <gtest/gtest.h>

#include "config/rules/Companion.h"
#include "config/rules/Social.h"
#include "core/GameAgent.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/relation.pb.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "social/friends/FriendsData.h"
#include "social/friends/FriendsDialog.h"
#include "social/profile/UnitHead.h"
#include "social/redpacket/RegionRedPacketData.h"
#include "social/testing/SocialScreenKit.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace social {
namespace friends_screen_test {

using screen_kit::Part;
using screen_kit::TipRecorder;

// The friends screen of a package built here against the local server (friends.json logs Ann
// in without relations and answers every search with an empty result); the relations come
// as server pushes.
class FriendsDialogTest : public ::testing::Test {
 protected:
  // The component descriptions must carry the child and controller names the dialog classes bind
  // to. The dialog types are registered before any test opens one, and both data objects are
  // requested ahead of the login, so they are in place for what it brings.
  void SetUp() override {
    TipRecorder::texts.clear();
    screen_kit::MsgBoxRecorder::Clear();
    screen_kit::AddHeadPackage();
    auto pkg = platform::UIPackage::AddPackage("Friends");
    platform::ObjectDesc heart;
    heart.type = "button";
    // Page 1 of "button" is the giving heart and page 0 the drawing one; page 1 of "state" is the
    // completed heart.
    heart.controllers = {{"button", {"0", "1"}}, {"state", {"0", "1"}}};
    heart.children = {Part("txtTitle", "text")};
    pkg->AddComponentDesc("FriendHeartBtn", heart);
    platform::ObjectDesc item;
    // The "page" indices equal the FriendsPageType values, so a search row stands on page 1. Page
    // 1 of "state" is the row's look in delete mode.
    item.controllers = {{"page", {"0", "1", "2", "3"}}, {"state", {"0", "1"}}, {"online", {"0", "1"}}};
    item.children = {Part("head", "component", UnitHead::ComponentUrl),
                     Part("playerName", "text"),
                     Part("serviceName", "text"),
                     Part("force", "text"),
                     Part("lastOnlineTime", "text"),
                     Part("btnReceive", "button", FriendHeartBtn::ComponentUrl),
                     Part("btnGive", "button", FriendHeartBtn::ComponentUrl)};
    for (const char* b : {"btnAdd", "btnRefuse", "btnAccept", "btnRemove", "btnDelete"})
      item.children.push_back(Part(b, "button"));
    pkg->AddComponentDesc("FriendItem", item);
    platform::ObjectDesc tab;
    tab.type = "button";
    // The dialog description below has no red-dot controller of its own; the tabs bring it.
    tab.controllers = {{"redot", {"0", "1"}}};
    pkg->AddComponentDesc("Tab", tab);
    platform::ObjectDesc dialog;
    // Page indices are compared with enum values cast to int: "page" follows FriendsPageType and
    // "unlock" follows FriendsState, so their order matters.
    dialog.controllers = {
        {"page", {"0", "1", "2", "3"}}, {"unlock", {"0", "1", "2"}}, {"heart", {"0", "1"}}, {"ctrlRegionList", {"0", "1"}}};
    dialog.children = {Part("widget", "component"), Part("backBtn", "button"), Part("input", "input"),
                       Part("txtFriendlyPointDaily", "richtext")};
    for (const char* t :
         {"txtFriendsNum", "txtFriendlyPointTotal", "txtBlackListNum", "txtApplicantsNum", "txtRegionList", "heartNum"}) {
      dialog.children.push_back(Part(t, "text"));
    }
    platform::ObjectDesc list = Part("friendList", "list", {}, FriendItem::ComponentUrl);
    // Ten rows of 100 fit into the height of 1000. The tests use at most two, so their rows are
    // all within view and Row() can fetch them.
    list.itemHeight = 100;
    list.height = 1000;
    dialog.children.push_back(list);
    for (const char* t : {"tab1", "tab2", "tab3", "tab4"}) dialog.children.push_back(Part(t, "button", "ui://Friends/Tab"));
    for (const char* b :
         {"btnDelete", "btnReceive", "btnCancelDelete", "btnSearch", "btnAddAll", "btnRefuseAll", "btnAcceptAll"}) {
      dialog.children.push_back(Part(b, "button"));
    }
    platform::ObjectDesc refresh = Part("btnRefresh", "button");
    // The countdown is appended to this text, as in "Refresh(7s)", and the plain text returns when
    // the cool-down is over.
    refresh.text = "Refresh";
    dialog.children.push_back(refresh);
    pkg->AddComponentDesc("FriendsDialog", dialog);
    pkg->AddComponentDesc("Empty", platform::ObjectDesc{});
    FriendHeartBtn::Register();
    FriendItem::Register();
    // The tip and message dialogs get an empty component, because their recorder classes only need
    // to be openable.
    screen_kit::AddDialogRows(bed_, "Friends",
                              {{"FriendsDialog", "FriendsDialog"}, {"SystemTipDialog", "Empty"}, {"MsgDialog", "Empty"}});
    ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<FriendsDialog>("FriendsDialog"),
                                                       ui::MakeDialogType<TipRecorder>("SystemTipDialog"),
                                                       ui::MakeDialogType<screen_kit::MsgBoxRecorder>("MsgDialog")});
    // One "key,text" pair per line; {0} takes the seconds left. Tips without a line here, such as
    // FriendsEmpty, show up as their bare key, which is what the tests look for.
    player::PlayerTestBed::LoadTexts(
        "FriendsSearchCD,wait {0}s\nFriendHeartBtnGive,Give\n"
        "FriendHeartBtnGive_Complete,Given\nFriendHeartBtnReceive,Draw\n"
        "FriendsAddBtn_Disabled,Asked\nFriendsAddBtn_Enabled,Add\n");
    bed_.Agent().Get<FriendsData>();
    bed_.Agent().Get<RegionData>();
    bed_.LogIn("t-ann");
  }
  void TearDown() override {
    // These are static values shared by the whole test process, so a changed limit would otherwise
    // leak into the next test.
    config::ParameterTable::SearchCD = savedCD_;
    config::ParameterTable::RelationFriendCount = savedCount_;
  }

  // Builds one relation record as JSON. The flags are pasted in behind the info object and must
  // start with a comma: Record(1, "112", ", \"CreateTime\": 5") ends in "}, "CreateTime": 5}".
  // Type 3 is a friend, 1 a received request, 2 a request the player has sent.
  static std::string Record(int type, const std::string& uid, const std::string& flags = "") {
    return "{\"RelationType\": " + std::to_string(type) + ", \"info\": {\"PlayerUid\": \"" + uid + "\", \"PlayerName\": \"p" +
           uid + "\"}" + flags + "}";
  }
  // Both lists are pasted in unchanged, so uids in del need their own JSON quotes. The call only
  // queues the push; a caller must step the loop, or open the dialog, before it looks for the
  // effect.
  void Relations(bool init, const std::string& list, const std::string& del = "") {
    bed_.Push("RelationNotify", std::string("{\"isInit\": ") + (init ? "true" : "false") + ", \"infoList\": [" + list +
                                    "], \"delList\": [" + del + "]}");
  }

  // Steps the loop until the dialog is open and returns null after a recorded failure, hence the
  // ASSERT_NE in the callers. From then on the frame watch calls OnUpdate, which performs the
  // pending refreshes; the tests end it with StopWatching.
  std::shared_ptr<FriendsDialog> Open() {
    auto task = ui::UIHelper::OpenDialog<FriendsDialog>("FriendsDialog");
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
    auto dialog = task.IsCompleted() ? task.Result() : nullptr;
    if (dialog) {
      bed_.WatchFrames([] {
        // Looks the dialog up anew in the frame instead of capturing it, so a closed dialog is not
        // updated and not kept alive by the watch.
        if (auto d = ui::UIHelper::GetDialog<FriendsDialog>()) d->OnUpdate();
      });
    }
    return dialog;
  }
  // A tap as a touch gives it: a hidden or untouchable button takes none.
  static void Tap(platform::GObject* button) {
    // A failed ASSERT returns from this helper only; the calling test carries on.
    ASSERT_NE(button, nullptr);
    button->FireClick();
  }
  // Null when the cell is missing or is not a FriendItem, so callers check it before use.
  FriendItem* Row(FriendsDialog& dialog, int index) { return dynamic_cast<FriendItem*>(dialog._friendList->GetItemAt(index)); }
  // Counts from the start of the server's record, so tests compare with an earlier count or expect
  // an exact total.
  std::size_t SentCount(std::string_view message) { return bed_.Loop().Server().ReceivedOf(message).size(); }
  // Recorded tips stay until cleared. A test that expects the same text twice has to clear the
  // recorder in between, or the old tip would satisfy the wait.
  bool TipShows(std::string_view text) {
    return bed_.Loop().StepUntil([&] { return TipRecorder::Shown(text); });
  }

  // Members are initialised in declaration order, so both values are read before the test bed is
  // built and before a test body can change them.
  const std::int32_t savedCD_ = config::ParameterTable::SearchCD;
  const std::int32_t savedCount_ = config::ParameterTable::RelationFriendCount;
  player::PlayerTestBed bed_{{"testdata/server/friends.json"}};
};

TEST_F(FriendsDialogTest, WithoutFriendsTheListIsEmptyAndDeleteAndGiveAllTipFriendsEmpty) {
  auto dialog = Open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->_pageType, FriendsPageType::Friends);
  EXPECT_EQ(dialog->_unlock->SelectedIndex(), 0);
  EXPECT_EQ(dialog->_friendList->NumItems(), 0);
  Tap(dialog->_btnDelete);
  EXPECT_TRUE(TipShows("FriendsEmpty"));
  // Without this the tip of the delete button would still be there and would pass for the one of
  // the second button.
  TipRecorder::texts.clear();
  Tap(dialog->_btnReceive);
  EXPECT_TRUE(TipShows("FriendsEmpty"));
  EXPECT_EQ(dialog->_state, FriendsState::None);
  bed_.StopWatching();
}

// Losing the last friend must drop the delete mode itself, not just empty the list; otherwise the
// next friend would appear with a delete button.
TEST_F(FriendsDialogTest, DeleteModeEndsWithTheLastFriendAndALaterFriendBringsBackTheNormalList) {
  Relations(true, Record(3, "2001"));
  auto dialog = Open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->_unlock->SelectedIndex(), 1);
  ASSERT_EQ(dialog->_friendList->NumItems(), 1);
  Tap(dialog->_btnDelete);
  EXPECT_EQ(dialog->_state, FriendsState::Delete);
  EXPECT_EQ(dialog->_unlock->SelectedIndex(), 2);
  FriendItem* row = Row(*dialog, 0);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->_state->SelectedIndex(), 1);
  // With isInit false the push is a change to the known relations: it removes 2001 and leaves
  // nothing on the page.
  Relations(false, "", "\"2001\"");
  EXPECT_TRUE(bed_.Loop().StepUntil([&] { return dialog->_state == FriendsState::None; }));
  EXPECT_EQ(dialog->_unlock->SelectedIndex(), 0);
  Relations(false, Record(3, "2002"));
  // Waits for any state other than None and checks the value afterwards, so a return to Delete is
  // reported as a wrong state and not as a timeout.
  EXPECT_TRUE(bed_.Loop().StepUntil([&] { return dialog->_state != FriendsState::None; }));
  EXPECT_EQ(dialog->_state, FriendsState::Friends);
  EXPECT_EQ(dialog->_unlock->SelectedIndex(), 1);
  bed_.StopWatching();
}

// A push handled between two refreshes removes a record the page shows: the rows the list renders
// and the give-all button read until the next refresh are the page's own copies.
TEST_F(FriendsDialogTest, APushBeforeTheNextRefreshLeavesThePagesRowsReadable) {
  Relations(true, Record(3, "2001") + ", " + Record(3, "2002"));
  auto dialog = Open();
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->_list.size(), 2u);
  // The message is built in memory and handed to the data directly. Sent as a push it would need
  // stepped frames, and the page would refresh in them before the rows could be read.
  pbproto::RelationNotify removal;
  removal.isInit = false;
  removal.delList = {"2001", "2002"};
  pbproto::RelationInfo kept;
  kept.RelationType = pbproto::RelationType::RelationFriend;
  kept.info = pbproto::PlayerBriefInfo{};
  kept.info->PlayerUid = "2003";
  // The data goes from two friends to this single one, so index 1 is valid in the page's copy but
  // no longer in the data.
  removal.infoList.push_back(kept);
  bed_.Agent().Get<FriendsData>().HandleRelationNotify(removal);
  // Renders the rows again from the page's list while no frame has run since the removal.
  dialog->_friendList->RefreshVirtualList();
  FriendItem* row = Row(*dialog, 1);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->_uid, dialog->_list[1].info->PlayerUid);
  Tap(dialog->_btnReceive);
  // A single frame is enough for the refresh: the page's list shrinks from two entries to the one
  // new friend.
  bed_.Loop().StepFrames(1);
  ASSERT_EQ(dialog->_list.size(), 1u);
  EXPECT_EQ(dialog->_list[0].info->PlayerUid, "2003");
  bed_.StopWatching();
}

TEST_F(FriendsDialogTest, TheRequestsPageClearsItsRedDotInTheSameRefresh) {
  // The older request (time 5) is sent before the newer one (time 9), so the page has to reorder
  // them to show 113 first.
  Relations(true, Record(1, "112", ", \"CreateTime\": 5") + ", " + Record(1, "113", ", \"CreateTime\": 9"));
  auto dialog = Open();
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->_redDotApplicants, nullptr);
  EXPECT_EQ(dialog->_redDotApplicants->SelectedIndex(), 1);
  // No frame is stepped between this tap and the checks, so page, list, count and red dot must all
  // be updated within the tap itself.
  Tap(dialog->_tab3);  // the applicants' tab
  EXPECT_EQ(dialog->_page->SelectedIndex(), static_cast<int>(FriendsPageType::Applicants));
  EXPECT_EQ(dialog->_pageType, FriendsPageType::Applicants);
  EXPECT_EQ(dialog->_redDotApplicants->SelectedIndex(), 0);
  EXPECT_EQ(dialog->_txtApplicantsNum->Text(), "2");
  ASSERT_EQ(dialog->_list.size(), 2u);
  EXPECT_EQ(dialog->_list[0].info->PlayerUid, "113");  // the newest request first
  EXPECT_FALSE(bed_.Agent().Get<FriendsData>().HasNewApplicants());
  bed_.StopWatching();
}

// The remaining time is the cool-down less the seconds since the last search: 10 - 3 = 7, shown
// both in the tip and on the button.
TEST_F(FriendsDialogTest, ASearchThreeSecondsAgoLeavesSevenSecondsOnTheTipAndTheRefreshButton) {
  config::ParameterTable::SearchCD = 10;
  auto dialog = Open();
  ASSERT_NE(dialog, nullptr);
  Tap(dialog->_tab2);  // the search tab
  EXPECT_EQ(dialog->_pageType, FriendsPageType::Search);
  EXPECT_TRUE(bed_.Loop().StepUntil([&] { return SentCount("RelationSearchRequest") == 1; }));
  // Just past the start of a server second, so that the next frames stay in it.
  const std::int64_t ns = net::ServerTimeHelper::GetUnixTimeNS(core::GameAgentBase::Default());
  // Advances by the rest of the current second: at 250,000,000 ns into it, by 0.75 s. On an exact
  // boundary it moves a full second.
  bed_.Loop().Player().Clock().Advance(static_cast<double>(1'000'000'000 - ns % 1'000'000'000) / 1e9);
  bed_.Loop().StepFrames(1);
  // Replaces the stamp left by the first visit's search. The dirty flag is needed as well, since
  // it makes the next update rewrite the button.
  dialog->_lastSearchTime = net::ServerTimeHelper::unixTime() - 3;
  dialog->_refreshBtnDirty = true;
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(dialog->_btnRefresh->Title(), "Refresh(7s)");
  EXPECT_FALSE(dialog->_btnRefresh->Touchable());
  // An empty input would give the empty-text tip, so some text is needed to reach the cool-down
  // check.
  dialog->_input->SetText("Bob");
  dialog->_lastSearchTime = net::ServerTimeHelper::unixTime() - 3;
  Tap(dialog->_btnSearch);
  EXPECT_TRUE(TipShows("wait 7s"));
  Tap(dialog->_btnRefresh);
  bed_.Loop().Settle();
  EXPECT_EQ(SentCount("RelationSearchRequest"), 1u);  // neither sent during the cool-down
  // At least 13 seconds now lie between stamp and clock, which leaves 10 - 13 = -3 or less; a
  // value of 0 or below ends the countdown.
  dialog->_lastSearchTime -= 10;
  dialog->_refreshBtnDirty = true;
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(dialog->_btnRefresh->Title(), "Refresh");
  EXPECT_TRUE(dialog->_btnRefresh->Touchable());
  EXPECT_FALSE(dialog->_refreshBtnDirty);
  bed_.StopWatching();
}

// The dialog opens on the friends page, so no first-visit search is sent and the expected request
// count is zero.
TEST_F(FriendsDialogTest, AnEmptySearchTextTipsAndSendsNothing) {
  auto dialog = Open();
  ASSERT_NE(dialog, nullptr);
  Tap(dialog->_btnSearch);
  EXPECT_TRUE(TipShows("FriendsSearchEmpty"));
  EXPECT_EQ(SentCount("RelationSearchRequest"), 0u);
  bed_.StopWatching();
}

TEST_F(FriendsDialogTest, ASearchResultOfAnAskedPlayerShowsTheDisabledAddButton) {
  Relations(true, Record(2, "4001"));
  auto dialog = Open();
  ASSERT_NE(dialog, nullptr);
  // Switching the controller directly, without a tab tap, still counts as the first visit and
  // sends the search.
  dialog->_page->SetSelectedIndex(static_cast<int>(FriendsPageType::Search));
  // The answer to the first visit's search lands before the result pushed here.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return dialog->_searchList.has_value(); }));
  bed_.Push("SearchInfoNotify",
            "{\"searchType\": \"SearchNormal\", \"infoList\": [{\"PlayerUid\": \"4001\", \"PlayerName\": \"Gus\"}, "
            "{\"PlayerUid\": \"4002\", \"PlayerName\": \"Hal\", \"LastOnlineTime\": 0}]}");
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return dialog->_friendList->NumItems() == 2; }));
  EXPECT_EQ(dialog->_state, FriendsState::Friends);
  for (int i = 0; i < 2; ++i) {
    FriendItem* row = Row(*dialog, i);
    ASSERT_NE(row, nullptr) << i;
    // Rows are told apart by uid, so the test does not depend on the order of the results.
    const bool asked = row->_uid == "4001";
    EXPECT_EQ(row->_btnAdd->Touchable(), !asked) << row->_uid;
    EXPECT_EQ(row->_btnAdd->Title(), asked ? "Asked" : "Add") << row->_uid;
    EXPECT_EQ(row->_page->SelectedIndex(), 1);
  }
  bed_.StopWatching();
}

TEST_F(FriendsDialogTest, TheHeartsFollowTheRecordAndGivingSendsAndTipsAtOnce) {
  // 2001 has been given a point and has one waiting to be drawn: its give heart is completed and
  // its draw heart visible. 2002 carries no flags, so it can be given a point and has no draw
  // heart.
  Relations(true, Record(3, "2001", ", \"isSend\": true, \"isReceive\": true, \"isDraw\": false") + ", " + Record(3, "2002"));
  auto dialog = Open();
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->_friendList->NumItems(), 2);
  for (int i = 0; i < 2; ++i) {
    FriendItem* row = Row(*dialog, i);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->_btnGive, nullptr);
    ASSERT_NE(row->_btnReceive, nullptr);
    const bool given = row->_uid == "2001";
    EXPECT_EQ(row->_btnGive->_button->SelectedIndex(), 1);
    EXPECT_EQ(row->_btnReceive->_button->SelectedIndex(), 0);
    EXPECT_EQ(row->_btnGive->_state->SelectedIndex(), given ? 1 : 0) << row->_uid;
    EXPECT_EQ(row->_btnGive->Touchable(), !given) << row->_uid;
    EXPECT_EQ(row->_btnGive->_txtTitle->Text(), given ? "Given" : "Give") << row->_uid;
    EXPECT_EQ(row->_btnReceive->Visible(), given) << row->_uid;
    // The completed heart takes no touch, so only 2002 goes on to the tap.
    if (given) continue;
    const std::size_t before = SentCount("RelationRequest");
    Tap(row->_btnGive);
    EXPECT_TRUE(TipShows("FriendGiveSucceed"));
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return SentCount("RelationRequest") == before + 1; }));
  }
  bed_.StopWatching();
}

// The amounts of one push are added up and held at the limits of int64 instead of wrapping. The
// "+" is put in front of negative sums too, hence "+-". The last case, 5 + 7 = 12, also shows that
// a sum starts afresh and does not carry over the previous push.
TEST_F(FriendsDialogTest, TheReceivedHeartsHoldAtTheInt64sEnds) {
  auto dialog = Open();
  ASSERT_TRUE(dialog && dialog->_heartNum);
  struct Case {
    const char* a;
    const char* b;
    const char* text;
  };
  for (const Case& c : {Case{"9223372036854775807", "9223372036854775807", "+9223372036854775807"},
                        Case{"-9223372036854775808", "-1", "+-9223372036854775808"}, Case{"5", "7", "+12"}}) {
    SCOPED_TRACE(c.text);
    // The same item comes in two entries, so the shown number has to be their sum.
    bed_.Push("ItemShowNotify", std::string(R"({"showType": 6, "infoList": [{"ItemID": 37, "Num": )") + c.a +
                                    R"(}, {"ItemID": 37, "Num": )" + c.b + "}]}");
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return dialog->_heartNum->Text() == c.text; }));
  }
  bed_.StopWatching();
}

// With a limit of 1 and one friend the full-list refusal comes first, whichever row is tapped.
// Only after the limit is raised to 50 do the checks for an existing friend (2001) and for the
// logged-in player (1001) get their turn.
TEST_F(FriendsDialogTest, TheAddButtonRefusesAFullListAFriendAndMyselfBeforeSending) {
  config::ParameterTable::RelationFriendCount = 1;
  Relations(true, Record(3, "2001"));
  auto dialog = Open();
  ASSERT_NE(dialog, nullptr);
  dialog->_page->SetSelectedIndex(static_cast<int>(FriendsPageType::Search));
  // The answer to the first visit's search lands before the result pushed here.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return dialog->_searchList.has_value(); }));
  bed_.Push("SearchInfoNotify",
            "{\"searchType\": \"SearchPlayer\", \"infoList\": [{\"PlayerUid\": \"2001\", \"PlayerName\": \"Cid\"}, "
            "{\"PlayerUid\": \"1001\", \"PlayerName\": \"Ann\"}]}");
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return dialog->_friendList->NumItems() == 2; }));
  const std::size_t before = SentCount("RelationRequest");
  ASSERT_NE(Row(*dialog, 0), nullptr);
  Tap(Row(*dialog, 0)->_btnAdd);
  EXPECT_TRUE(TipShows("FriendsFull"));  // one friend of one place
  config::ParameterTable::RelationFriendCount = 50;
  for (int i = 0; i < 2; ++i) {
    FriendItem* row = Row(*dialog, i);
    ASSERT_NE(row, nullptr);
    TipRecorder::texts.clear();
    Tap(row->_btnAdd);
    EXPECT_TRUE(TipShows(row->_uid == "2001" ? "FriendsAlreadyFriends" : "PlayerInfoAddSelf")) << row->_uid;
  }
  // Lets the loop run out first, so that a request sent by mistake would have reached the server
  // before the count is compared.
  bed_.Loop().Settle();
  EXPECT_EQ(SentCount("RelationRequest"), before);
  bed_.StopWatching();
}

}  // namespace friends_screen_test
}  // namespace social
