/*
 * Drives the real chat dialog against an in-process server: lines are pushed from the server side
 * or sent by a client, the loop is stepped until they arrive, and the checks read the dialog's own
 * fields, list rows and controllers. Lines pushed before the dialog opens are already in its list
 * on the first look, while lines sent afterwards go through its paced reveal. Uid 1001 is the
 * player at this client; 2001 and 1002 are other players. The loop must be stepped for network
 * traffic to move, so a check that something did not happen first lets the loop run.
 */
#include <gtest/gtest.h>

#include "clan/ClanHelper.h"
#include "clan/ClanRedPacketData.h"
#include "clan/UnionData.h"
#include "config/SystemJump.h"
#include "core/GameAgent.h"
#include "data/params/ContestChamp.h"
#include "item/SystemJumpHelper.h"
#include "net/NetConnection.h"
#include "net/NetProtoBridge.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/Codec.h"
#include "net/messages/chat.pb.h"
#include "net/messages/player.pb.h"
#include "net/testing/SentRequests.h"
#include "platform/engine/Time.h"
#include "social/chat/ChatDialog.h"
#include "social/chat/ChatLines.h"
#include "social/chat/ChatShowWarp.h"
#include "social/testing/ChatScreenKit.h"
#include "social/testing/SocialScreenKit.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace social {
namespace chat_dialog_test {

using chat_kit::Tap;
using screen_kit::TipRecorder;
using C = pbproto::ChatChannelType;

class ChatDialogTest : public ::testing::Test {
 protected:
  // The interval is a static parameter shared by the whole process, so a test that changes it
  // would otherwise alter the send rule for the tests that run after it.
  void TearDown() override { data::ClientParameterFields::ChatInterval = savedInterval_; }
  net::NetTestLoop& Loop() { return bed_.Bed().Loop(); }
  std::size_t Sent() { return Loop().Server().ReceivedOf("ChatRequest").size(); }
  // Queues texts prefix0 to prefix(n-1) from uid 2001, another player, so none of them triggers
  // what the dialog does for the player's own line.
  void Lines(const std::string& channel, int n, const std::string& prefix = "line") {
    for (int i = 0; i < n; ++i) bed_.Line(channel, prefix + std::to_string(i), "2001", "Cid");
  }
  // Passes on a null dialog when the screen did not open, which is why callers assert on the
  // result before they use it.
  std::shared_ptr<ChatDialog> OpenOn(C channel) {
    auto dialog = bed_.OpenChat();
    if (dialog) dialog->Assign(channel, "");
    return dialog;
  }
  // Gives null when the list has no object at the index, so Part can pass the absence on without
  // dereferencing it.
  platform::GComponent* Item(ChatDialog& d, int index) {
    platform::GObject* item = d._chatList->GetItemAt(index);
    return item ? item->AsCom() : nullptr;
  }
  // Null covers three cases alike: no row, no child at the path, or a child of another type. The
  // path may reach into nested components, as "title.playName" does.
  template <class T>
  T* Part(ChatDialog& d, int index, std::string_view path) {
    platform::GComponent* item = Item(d, index);
    return item ? dynamic_cast<T*>(item->GetChildByPath(path)) : nullptr;
  }
  // Steps the loop until the tip has been recorded and returns whether that happened, so a tip
  // raised some frames after the action still counts.
  bool TipShows(std::string_view text) {
    return Loop().StepUntil([&] { return TipRecorder::Shown(text); });
  }

  // Read while the fixture is constructed, before any test body can change the parameter. It is
  // declared ahead of the bed, so it also holds the value from before the bed was set up.
  const std::int64_t savedInterval_ = data::ClientParameterFields::ChatInterval;
  chat_kit::ChatBed bed_;
};

TEST_F(ChatDialogTest, ALineOfASecondClientShowsOnTheTickerAndThePageUnderTheServersNameAsTyped) {
  // A minimal package made by hand: Host holds a list whose default item is Row, and Row holds
  // only the rich text the ticker writes to.
  auto pkg = platform::UIPackage::AddPackage("Ticker");
  platform::ObjectDesc row;
  row.children = {screen_kit::Part("text", "richtext")};
  pkg->AddComponentDesc("Row", row);
  platform::ObjectDesc host;
  host.children = {screen_kit::Part("list", "list", {}, "ui://Ticker/Row")};
  pkg->AddComponentDesc("Host", host);
  auto hostObject = platform::UIPackage::CreateObject("Ticker", "Host");
  auto ticker = ui::UIObjectWrap<platform::GComponent>::Create<ChatShowWarp>(hostObject.get());
  ticker->Show(C::ChatChannelLobby);
  auto dialog = OpenOn(C::ChatChannelLobby);
  ASSERT_NE(dialog, nullptr);

  // Bob on his own connection to the same server.
  net::NetConnection bob("bob");
  // Connecting finishes only while the loop is stepped, so the attempt is kept and polled before
  // anything is sent on it.
  auto attempt = bob.Connect(Loop().Server().Address("t-bob"));
  ASSERT_TRUE(Loop().StepUntil([&] { return attempt->IsCompleted(); }));
  // The login goes out and settles before the chat line, since the line is expected to carry Bob's
  // name and uid.
  net::NetProtoBridge::Send(bob, pbproto::GameLoginRequest());
  Loop().Settle();
  pbproto::ChatRequest line;
  line.channel = C::ChatChannelLobby;
  line.data = "[url=1002_1]me[/url] <b>bold</b>";
  net::NetProtoBridge::Send(bob, line);
  // The ticker is updated by hand on every watched frame; the wait below is what makes those
  // frames pass.
  bed_.Bed().WatchFrames([&] { ticker->Update(); });
  ASSERT_TRUE(Loop().StepUntil([&] { return dialog->_refreshListCount == 1; }));

  // Angle brackets become entities in both the name and the text. On the ticker the square
  // brackets of the typed text are coded too, so the url tag is shown as characters and does not
  // turn into a link.
  EXPECT_EQ(ticker->RowText(0), "[Lobby] Bob &lt;i&gt;B&lt;/i&gt;: &#91;url=1002_1&#93;me&#91;/url&#93; &lt;b&gt;bold&lt;/b&gt;");
  auto* content = Part<platform::GRichTextField>(*dialog, 0, "content");
  ASSERT_NE(content, nullptr);
  EXPECT_TRUE(content->Links().empty());
  EXPECT_EQ(Part<platform::GTextField>(*dialog, 0, "title.playName")->Text(), "Bob &lt;i&gt;B&lt;/i&gt;");
  EXPECT_EQ(dialog->_chatPlayers->back().playerUid, "1002");
  // The frame callback refers to the local ticker, so it has to be stopped before that variable
  // goes out of scope.
  bed_.Bed().StopWatching();
  platform::UIPackage::RemovePackage("Ticker");
}

// Sends once, is refused within the interval, then changes page and back and sends again. The last
// part checks the input's length limit.
TEST_F(ChatDialogTest, TheSendIntervalRefusesAnEarlySendUntilAPageChangeAndLongInputIsCut) {
  data::ClientParameterFields::ChatInterval = 10;
  auto dialog = OpenOn(C::ChatChannelLobby);
  ASSERT_NE(dialog, nullptr);
  dialog->_input->Type("  hello  ");
  Tap(dialog->_btnAdd);
  ASSERT_TRUE(Loop().StepUntil([&] { return Sent() == 1; }));
  pbproto::ChatRequest sent;
  ASSERT_TRUE(net::DecodeSent(*Loop().Server().ReceivedOf("ChatRequest")[0], sent));
  // The surrounding spaces are trimmed before sending, and a successful send empties the input.
  EXPECT_EQ(sent.data, "hello");
  EXPECT_EQ(dialog->_input->Text(), "");
  dialog->_input->Type("again");
  Tap(dialog->_btnAdd);
  EXPECT_TRUE(TipShows("ChatTimeTip"));
  // The refused tap leaves the server's count at 1, so the tip replaces the request and does not
  // merely accompany it.
  EXPECT_EQ(Sent(), 1u);
  // Leaving the page and returning lifts the wait. Nothing is typed again before the next tap, so
  // "again" has to survive both the refusal and the page changes for the second request to go out.
  dialog->SetIndex(1);
  dialog->SetIndex(0);
  Tap(dialog->_btnAdd);
  EXPECT_TRUE(Loop().StepUntil([&] { return Sent() == 2; }));

  TipRecorder::texts.clear();
  // The last character takes two bytes, so the input is 52 bytes but 51 characters. It has to be
  // dropped whole: a cut after 51 bytes would leave a lone lead byte behind the fifty letters.
  dialog->_input->Type(std::string(50, 'a') + "\xC3\xA9");  // 51 characters
  EXPECT_EQ(dialog->_input->Text(), std::string(50, 'a'));
  EXPECT_TRUE(TipShows("ChatMaxTip"));
}

TEST_F(ChatDialogTest, ThePrivatePageWithoutPartnersHidesInputSendAndEmojis) {
  auto dialog = OpenOn(C::ChatChannelLobby);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->_input->Visible());
  Tap(dialog->_btnList[3]);
  EXPECT_EQ(dialog->_type, C::ChatChannelPrivate);
  EXPECT_EQ(dialog->_empty->SelectedIndex(), 1);
  // The four controls have to go together, as there is no partner to write to while the empty
  // state is shown.
  for (platform::GObject* o :
       std::initializer_list<platform::GObject*>{dialog->_input, dialog->_btnAdd, dialog->_inputBg, dialog->_emojiBtn}) {
    EXPECT_FALSE(o->Visible()) << o->Name();
  }
}

// Seven lines are there before opening and appear at once. Three that arrive later are revealed
// one at a time, and the player's own line then ends the waiting for everything queued before it.
TEST_F(ChatDialogTest, ABurstIsRevealedOneLineEveryWaitButAtOnceAfterTheOwnLine) {
  Lines("ChatChannelLobby", 7);
  auto dialog = OpenOn(C::ChatChannelLobby);
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->_chatList->NumItems(), 7);
  // The paced reveal is checked from a view resting on the newest line; a reader of older lines is
  // covered by a separate test.
  ASSERT_FALSE(dialog->IsScrolledUp());
  for (const char* t : {"a", "b", "c"}) bed_.SendLine("ChatChannelLobby", t, "2001", "Cid");
  ASSERT_TRUE(Loop().StepUntil([&] { return dialog->_chatDataItems->size() == 10; }));
  // All ten lines are stored, but only the first of the burst is shown: 7 + 1 = 8. The data size
  // and the revealed count differ until the waits have run out.
  EXPECT_EQ(dialog->_refreshListCount, 8);
  // Brings the engine clock from nanoseconds to milliseconds, the unit _refreshListLastTime is
  // compared in.
  const auto nowMs = [] { return platform::Time::Clock().UnixTimeNs() / 1000000; };
  // Despite its name, _refreshListLastTime lies ahead here: it is when the next line is due.
  // Counted from that moment, the steps end at -5, +5, +295 and +305 ms, which gives 8, 9, 9 and
  // 10 lines and so brackets a wait of about 300 ms between reveals.
  bed_.StepMs(static_cast<int>(dialog->_refreshListLastTime - nowMs()) - 5);
  EXPECT_EQ(dialog->_refreshListCount, 8);
  bed_.StepMs(10);
  EXPECT_EQ(dialog->_refreshListCount, 9);
  EXPECT_EQ(dialog->_chatList->NumItems(), 9);
  bed_.StepMs(290);
  EXPECT_EQ(dialog->_refreshListCount, 9);
  bed_.StepMs(10);
  EXPECT_EQ(dialog->_refreshListCount, 10);
  EXPECT_FALSE(dialog->IsScrolledUp());

  // Three more and the player's own line in one go: all at once when hers arrives.
  for (const char* t : {"d", "e", "f"}) bed_.SendLine("ChatChannelLobby", t, "2001", "Cid");
  // 10 shown lines, 3 from the other player and 1 of her own make 14. The revealed count must
  // reach 14 in the same step as the data, without any of the 300 ms waits.
  dialog->_input->Type("mine");
  Tap(dialog->_btnAdd);
  ASSERT_TRUE(Loop().StepUntil([&] { return dialog->_chatDataItems->size() == 14; }));
  EXPECT_EQ(dialog->_chatPlayers->back().playerUid, "1001");
  EXPECT_EQ(dialog->_refreshListCount, 14);
  EXPECT_EQ(dialog->_chatList->NumItems(), 14);
}

// A new line must not pull the view away from someone reading further up; it only keeps the button
// visible that leads back down.
TEST_F(ChatDialogTest, ReadingOlderLinesHoldsTheViewAndShowsTheNewestButton) {
  Lines("ChatChannelLobby", 10);
  auto dialog = OpenOn(C::ChatChannelLobby);
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->_btnNew->Visible());
  dialog->_chatList->SetFirstIndex(1);  // the player drags down to older lines
  EXPECT_TRUE(dialog->IsScrolledUp());
  EXPECT_TRUE(dialog->_btnNew->Visible());
  bed_.Line("ChatChannelLobby", "new", "2001", "Cid");
  // The list grows from 10 to 11 rows while the first visible index stays at 1.
  EXPECT_EQ(dialog->_chatList->FirstIndex(), 1);
  EXPECT_EQ(dialog->_chatList->NumItems(), 11);
  EXPECT_TRUE(dialog->_btnNew->Visible());
  Tap(dialog->_btnNew);
  // With the last row at the bottom edge, the first index is the row count less the rows on view:
  // with 6 row objects it would be 11 - 6 = 5.
  EXPECT_EQ(dialog->_chatList->FirstIndex(), 11 - dialog->_chatList->NumChildren());
  EXPECT_TRUE(dialog->_chatList->LastScrollAnimated());
}

TEST_F(ChatDialogTest, WithoutAllianceTheUnionAndWorldTabsGoYetTheWorldChannelStillShowsOnPageSix) {
  // A precondition: the tab count below holds only for a player without a union.
  ASSERT_FALSE(bed_.Agent().Get<clan::UnionData>().HaveUnion());
  Lines("ChatChannelSlgWorld", 2, "w");
  auto dialog = OpenOn(C::ChatChannelSlgWorld);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->_tabList->NumChildren(), 5);
  EXPECT_EQ(dialog->_tabList->GetChild("tab6"), nullptr);
  // The page index follows the channel and not the position of a tab, so it can be 6 although only
  // five tabs are left.
  EXPECT_EQ(dialog->_page->SelectedIndex(), 6);
  EXPECT_EQ(dialog->_chatList->NumItems(), 2);
  // Its tab is gone: the first one is selected.
  EXPECT_TRUE(dynamic_cast<platform::GButton*>(dialog->_tabList->GetChildAt(0))->Selected());
  EXPECT_FALSE(dynamic_cast<platform::GButton*>(dialog->_tabList->GetChildAt(1))->Selected());
  EXPECT_EQ(dialog->_unlock->SelectedIndex(), 0);
}

// The argument is a string that holds either the full name of a channel value or its number. The
// number is that of the channel, not of the page: channel 4 shows page 2.
TEST_F(ChatDialogTest, AJumpByValueNameOrNumberShowsTheClanPageAndAnythingElseNothing) {
  auto dialog = bed_.OpenChat();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->_chatList->NumItems(), 0);  // nothing until a channel is given
  for (const char* name : {"ChatChannelClan", "4"}) {
    // Going back to the lobby each time makes the second spelling do the switch itself instead of
    // finding the clan page already open.
    dialog->Assign(C::ChatChannelLobby, "");
    dialog->JumpIndex(name);
    EXPECT_EQ(dialog->_type, C::ChatChannelClan) << name;
    EXPECT_EQ(dialog->_page->SelectedIndex(), 2) << name;
  }
  dialog->JumpIndex("Clan");
  dialog->JumpIndex("99");
  EXPECT_EQ(dialog->_type, C::ChatChannelClan);
}

// A jump row naming the chat screen and a page reaches it through the jump helper, as a quest or
// item jump does.
TEST_F(ChatDialogTest, AJumpRowNamingThePageOpensTheChatOnIt) {
  config::SystemJump row;
  // The first entry names the dialog and the second is the page argument, in the same form
  // JumpIndex takes, so "4" again ends on page 2.
  row.JumpDialog = {"ChatDialog", "4"};
  row.JumpSystemID = config::SystemUnlockID::None;
  auto jump = item::SystemJumpHelper::Jump(bed_.Agent(), &row);
  ASSERT_TRUE(Loop().StepUntil([&] { return jump.IsCompleted(); }));
  // The jump's result is converted to the chat type, which gives null if another kind of dialog
  // was opened.
  auto dialog = std::dynamic_pointer_cast<ChatDialog>(jump.Result());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->_type, C::ChatChannelClan);
  EXPECT_EQ(dialog->_page->SelectedIndex(), 2);
}

// ---- lines ----

TEST_F(ChatDialogTest, EachLineTakesTheComponentOfItsSenderAndKindAndTheSystemPageOnlyNotices) {
  // Each row pairs a sender and a kind with the component expected on the lobby page: left for
  // others, right for the player, the notice for a line without uid. A mobilisation line has no
  // component of its own here and takes the plain left one.
  struct Row {
    const char* uid;
    const char* kind;
    const char* lobby;
  } rows[] = {
      {"2001", "ChatSpecNone", ChatDialog::_itemLeftComp},
      {"1001", "ChatSpecNone", ChatDialog::_itemRightComp},
      {"", "ChatSpecNone", ChatDialog::_itemChatNotic},
      {"2001", "ChatSpecRedPacket", ChatDialog::_itemRedLeftComp},
      {"1001", "ChatSpecRedPacket", ChatDialog::_itemRedRightComp},
      {"2001", "ChatSpecTechHelp", ChatDialog::_itemSpeedLeftComp},
      {"1001", "ChatSpecTechHelp", ChatDialog::_itemSpeedRightComp},
      {"2001", "ChatSpecSlgShare", ChatDialog::_itemSlgShareLeftComp},
      {"1001", "ChatSpecSlgShare", ChatDialog::_itemSlgShareRightComp},
      {"2001", "ChatSpecMobilize", ChatDialog::_itemLeftComp},
  };
  // Every case goes to both channels in the same order, so list index i is table row i on either
  // page.
  for (const Row& r : rows) {
    bed_.Line("ChatChannelLobby", "x", r.uid, "P", "", r.kind);
    bed_.Line("ChatChannelSystem", "x", r.uid, "P", "", r.kind);
  }
  auto dialog = OpenOn(C::ChatChannelLobby);
  ASSERT_NE(dialog, nullptr);
  for (int i = 0; i < static_cast<int>(std::size(rows)); ++i) EXPECT_EQ(dialog->ItemProvider(i), rows[i].lobby) << i;
  // An index beyond the data falls back to the plain left component.
  EXPECT_EQ(dialog->ItemProvider(99), ChatDialog::_itemLeftComp);
  EXPECT_STREQ(ChatListHelper::GetChatComp(pbproto::ChatSpecType::ChatSpecRedPacket, true), ChatListHelper::ItemRedRightComp);
  // The helper's choice is not the same as the dialog's: a coordinate share gets the plain left
  // component here, while ItemProvider gives it a share component.
  EXPECT_STREQ(ChatListHelper::GetChatComp(pbproto::ChatSpecType::ChatSpecSlgShare, false), ChatListHelper::ItemLeftComp);
  dialog->Assign(C::ChatChannelSystem, "");
  // On the system page neither the sender nor the kind matters; even red packets and the player's
  // own lines are drawn as notices.
  for (int i = 0; i < static_cast<int>(std::size(rows)); ++i) EXPECT_EQ(dialog->ItemProvider(i), ChatDialog::_itemChatNotic) << i;
}

TEST_F(ChatDialogTest, AMobilisationLinesTextOpensTheRallyList) {
  screen_kit::AddDialogRows(bed_.Bed(), "Chat", {{"SlgAssembleDialog", "Empty"}});
  // A plain UIDialog registered under the rally list's name is enough, since only its opening is
  // checked.
  ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<ui::UIDialog>("SlgAssembleDialog")});
  bed_.Line("ChatChannelLobby", "rally at 3:4", "2001", "Cid", "", "ChatSpecMobilize");
  bed_.Line("ChatChannelLobby", "plain", "2001", "Cid");
  auto dialog = OpenOn(C::ChatChannelLobby);
  ASSERT_NE(dialog, nullptr);
  // The ordinary line is tapped first, while no rally dialog exists yet. After the other tap, its
  // absence could no longer be checked.
  auto* plain = Part<platform::GRichTextField>(*dialog, 1, "content");
  ASSERT_NE(plain, nullptr);
  chat_kit::Tap(plain);
  Loop().StepFrames(3);
  EXPECT_FALSE(ui::UIDialogManager::Instance().GetDialog("SlgAssembleDialog"));  // only a mobilisation line leads there
  auto* rally = Part<platform::GRichTextField>(*dialog, 0, "content");
  ASSERT_NE(rally, nullptr);
  chat_kit::Tap(rally);
  ASSERT_TRUE(Loop().StepUntil([] { return ui::UIDialogManager::Instance().GetDialog("SlgAssembleDialog") != nullptr; }));
}

TEST_F(ChatDialogTest, NoticesTakeTheSystemLookOnlyWithoutUidAndOnlySystemTextKeepsMarkup) {
  bed_.Line("ChatChannelSystem", "[color=#f00]maintenance[/color]", "", "System");
  bed_.Line("ChatChannelSystem", "<b>x</b>", "2001", "System Admin");
  auto dialog = OpenOn(C::ChatChannelSystem);
  ASSERT_NE(dialog, nullptr);
  // The look is read from the page of the nested head and title controllers: 2 and 5 for a notice,
  // 1 and 4 for another player's line.
  auto headType = [&](int i) { return Part<ChatItemHead>(*dialog, i, "head")->_type->SelectedIndex(); };
  auto titleType = [&](int i) { return Part<ChatItemTitle>(*dialog, i, "title")->_type->SelectedIndex(); };
  EXPECT_EQ(headType(0), 2);
  EXPECT_EQ(titleType(0), 5);
  // The text of the line without uid keeps its colour tag as sent. The line with a uid has its
  // angle brackets turned into entities, even on the system channel.
  EXPECT_EQ(Part<platform::GTextField>(*dialog, 0, "content")->Text(), "[color=#f00]maintenance[/color]");
  EXPECT_EQ(headType(1), 1);  // a player's name holding the system name is still a player
  EXPECT_EQ(titleType(1), 4);
  EXPECT_EQ(Part<platform::GTextField>(*dialog, 1, "content")->Text(), "&lt;b&gt;x&lt;/b&gt;");
}

// The sender's season top marks (item 7 of the decoration) give the title's mark list its rows; a
// count no season record holds draws none rather than a list of that size.
TEST_F(ChatDialogTest, TheTitleShowsTheSendersSeasonTopMarksWithinTheirRange) {
  // 100 is the largest count that still gives rows. 101 gives none at all and is not cut down to
  // 100, and a negative count is treated like zero.
  const struct {
    const char* marks;
    int rows;
  } cases[] = {{"3", 3}, {"0", 0}, {"-2", 0}, {"100", 100}, {"101", 0}, {"2000000", 0}};
  for (const auto& c : cases) {
    // Items count from zero: seven zeros come first, so the tested value lands at index 7.
    bed_.Bed().Push("ChatNotify", R"({"info": {"channel": "ChatChannelLobby", "data": "hi", "time": 100},
        "sender": {"playerUid": "2001", "playerName": "Cid", "Decoration": "0;0;0;0;0;0;0;)" +
                                      std::string(c.marks) + R"("}})");
  }
  auto dialog = OpenOn(C::ChatChannelLobby);
  ASSERT_NE(dialog, nullptr);
  // The loop matches row i to case i, so all six lines must be in the list first.
  ASSERT_EQ(dialog->_chatList->NumItems(), static_cast<int>(std::size(cases)));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    auto* title = Part<ChatItemTitle>(*dialog, static_cast<int>(i), "title");
    ASSERT_TRUE(title && title->_listMarks) << i;
    EXPECT_EQ(title->_listMarks->NumItems(), cases[i].rows) << cases[i].marks;
  }
}

TEST_F(ChatDialogTest, ALongTextWrapsAtTheLimitOfItsPage) {
  bed_.Line("ChatChannelLobby", "long", "2001", "Cid");
  bed_.Line("ChatChannelPrivate", "long", "2001", "Cid", "", "ChatSpecNone", "2001");
  auto dialog = OpenOn(C::ChatChannelLobby);
  ASSERT_NE(dialog, nullptr);
  // The limit is 396 on the lobby page and 356 on the private one. A width of 400 is cut to the
  // limit and the text then grows only in height; 300 fits, so it keeps its width and sizes both
  // ways.
  struct Case {
    bool isPrivate;
    float width;
    float expected;
    platform::GTextField::AutoSize autoSize;
  } cases[] = {{false, 400, 396, platform::GTextField::AutoSize::Height},
               {false, 300, 300, platform::GTextField::AutoSize::Both},
               {true, 400, 356, platform::GTextField::AutoSize::Height}};
  for (const Case& c : cases) {
    // Opens the conversation with 2001, which also leaves the lobby, so the private case has to
    // stay last in the table.
    if (c.isPrivate) dialog->PrivateChatOpen("2001");
    ASSERT_EQ(dialog->_chatList->NumItems(), 1);
    auto* text = Part<platform::GTextField>(*dialog, 0, "content");
    // The width is set by hand and the row rendered again, because the limit is applied during
    // rendering. The second case finds the row as the first left it, so rendering also has to set
    // the automatic sizing back to Both.
    text->SetSize(c.width, 40);
    dialog->RenderChatItem(0, Item(*dialog, 0));
    EXPECT_EQ(text->Width(), c.expected) << c.width << c.isPrivate;
    EXPECT_EQ(text->GetAutoSize(), c.autoSize) << c.width << c.isPrivate;
  }
}

TEST_F(ChatDialogTest, RedPacketLinesShowExpiredTakenOrOpenAndATakenOneAnswersWithTheTip) {
  const std::string later = "4000000000";  // far beyond the server clock
  // "old" has been taken by the player and has also expired, "got" is taken but still valid, and
  // "new" has no takers.
  bed_.Bed().Push("ClanRedPacketNotify",
                  R"({"infoList": [
        {"PacketUid": "old", "PacketID": 1, "PlayerUid": "2001", "PlayerName": "Cid", "Decoration": "",
         "InfoList": [{"playerUid": "1001", "PlayerName": "Ann", "Decoration": "", "num": 5}], "ExpireTime": 10},
        {"PacketUid": "got", "PacketID": 1, "PlayerUid": "2001", "PlayerName": "Cid", "Decoration": "",
         "InfoList": [{"playerUid": "1001", "PlayerName": "Ann", "Decoration": "", "num": 5}], "ExpireTime": )" +
                      later + R"(},
        {"PacketUid": "new", "PacketID": 1, "PlayerUid": "2001", "PlayerName": "Cid", "Decoration": "",
         "ExpireTime": )" +
                      later + "}]}");
  ASSERT_EQ(bed_.Agent().Get<clan::ClanRedPacketData>().RedPackets.size(), 3u);
  // The line carries only the packet's uid; what it shows comes from the packet data pushed above.
  for (const char* uid : {"old", "got", "new"}) bed_.Line("ChatChannelClan", "", "2001", "Cid", uid, "ChatSpecRedPacket");
  auto dialog = OpenOn(C::ChatChannelClan);
  ASSERT_NE(dialog, nullptr);
  // 2 - i gives 2 for expired, 1 for taken and 0 for open. The first packet is both taken and
  // expired, so expiry has to win.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Item(*dialog, i)->GetController("state")->SelectedIndex(), 2 - i) << i;
  EXPECT_TRUE(clan::ClanHelper::RedPacketRed());
  Tap(Item(*dialog, 1)->GetChild("btnRed"));
  EXPECT_TRUE(TipShows("RedGotTip"));
}

TEST_F(ChatDialogTest, AResearchHelpLineReadsIdAndLevelAndHelpsOthersOnly) {
  std::vector<std::string> asked;
  std::vector<std::pair<std::int32_t, std::int32_t>> checked;
  std::vector<std::string> helped;
  // These hooks replace the talent rules with recorders: help is always possible, two ids have a
  // name, and a request is only noted in a list.
  ChatListHelper::canHelp = [&](core::GameAgentBase&, const std::string& uid, std::int32_t id, std::int32_t level) {
    asked.push_back(uid);
    checked.emplace_back(id, level);
    return true;
  };
  ChatListHelper::talentName = [](std::int32_t id) -> std::optional<std::string> {
    if (id == 12 || id == 7) return "Forge";
    return std::nullopt;
  };
  ChatListHelper::reqTalentHelp = [&](core::GameAgentBase&, const std::string& uid) { helped.push_back(uid); };
  // The payload is an id with an optional level after a bar: "12" reads as id 12 at level 0, "7|3"
  // as id 7 at level 3, and "x|y" holds no numbers.
  bed_.Line("ChatChannelClan", "", "2001", "Cid", "12", "ChatSpecTechHelp");
  bed_.Line("ChatChannelClan", "", "1001", "Ann", "7|3", "ChatSpecTechHelp");
  bed_.Line("ChatChannelClan", "", "2001", "Cid", "x|y", "ChatSpecTechHelp");
  auto dialog = OpenOn(C::ChatChannelClan);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Part<platform::GTextField>(*dialog, 0, "content")->Text(), "Help Forge to 0");
  EXPECT_EQ(Item(*dialog, 0)->GetController("state")->SelectedIndex(), 0);
  EXPECT_EQ(Part<platform::GTextField>(*dialog, 1, "content")->Text(), "Help Forge to 3");
  // State 2 marks the player's own request, although the hook would allow help; state 0 is one she
  // can help with.
  EXPECT_EQ(Item(*dialog, 1)->GetController("state")->SelectedIndex(), 2);
  EXPECT_TRUE(Item(*dialog, 2)->Visible());  // an unreadable payload is still drawn
  ASSERT_FALSE(checked.empty());
  EXPECT_EQ(checked.front(), (std::pair<std::int32_t, std::int32_t>{12, 0}));
  Tap(Item(*dialog, 0)->GetChild("btnHelp"));
  EXPECT_EQ(helped, std::vector<std::string>{"2001"});
  // Tapping her own request shows the tip and sends nothing, so the list of helped players stays
  // at one entry.
  Tap(Item(*dialog, 1)->GetChild("btnHelp"));
  EXPECT_TRUE(TipShows("ChatHelpTip"));
  EXPECT_EQ(helped.size(), 1u);
}

TEST_F(ChatDialogTest, ACoordinateShareSplitsTheTileIntoSignedHalvesAndItsButtonIsAtLeast300Wide) {
  bed_.Line("ChatChannelLobby", "here", "2001", "Cid", std::to_string(5 * 65536 + 3), "ChatSpecSlgShare");
  // The tile packs the first coordinate in the upper 16 bits and the second in the lower 16. Here
  // the value is -131065: division cut toward zero would give -1, so the upper half has to be
  // taken with its sign, giving -2, and the lower half stays 7.
  bed_.Line("ChatChannelLobby", "there", "2001", "Cid", std::to_string((-2 * 65536) + 7), "ChatSpecSlgShare");
  bed_.Line("ChatChannelLobby", "nowhere", "2001", "Cid", "abc", "ChatSpecSlgShare");
  auto dialog = OpenOn(C::ChatChannelLobby);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Part<platform::GTextField>(*dialog, 0, "loc")->Text(), "5:3");
  EXPECT_EQ(Part<platform::GTextField>(*dialog, 1, "loc")->Text(), "-2:7");
  // A payload that is no number counts as tile 0 and is still drawn.
  EXPECT_EQ(Part<platform::GTextField>(*dialog, 2, "loc")->Text(), "0:0");
  EXPECT_EQ(Item(*dialog, 0)->GetChild("btn_bg")->Width(), 300);
}

TEST_F(ChatDialogTest, ANameLinkOpensAProfileOnlyForAUidWithADecimalRegion) {
  auto dialog = OpenOn(C::ChatChannelLobby);
  ASSERT_NE(dialog, nullptr);
  const auto asked = [&] { return Loop().Server().ReceivedOf("PlayerDetailInfoRequest").size(); };
  // The link has to be uid, underscore, region. These lack the underscore, the region or the uid,
  // or have a region that is not made of digits to its end.
  for (const char* bad : {"1002", "1002_", "1002_x", "_3", "1002_3x"}) dialog->ClickNameLink(bad);
  // Gives a request sent by mistake time to reach the server, so that the zero below means
  // something.
  Loop().Settle();
  EXPECT_EQ(asked(), 0u);
  dialog->ClickNameLink("1002_3");
  EXPECT_TRUE(Loop().StepUntil([&] { return asked() == 1; }));
}

}  // namespace chat_dialog_test
}  // namespace social
