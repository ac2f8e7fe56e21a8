/*
 * Exercises the chat node, its helper and its settings against a scripted local server. Lines
 * reach the node in two ways: as JSON pushes that travel through the server and the dispatcher, or
 * as a ChatNotify handed straight to HandleEvent, which needs no network step. The results are
 * read back through the node's shared list views, counters, ticker and partner list. Every test
 * starts from the state the login leaves: two Lobby lines, one private line from 2003 and one
 * System line. The chat settings and the arena turn are static and outlive a test, so the fixture
 * sets them before login and again at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "config/SystemTipTable.h"
#include "core/AgentModule.h"
#include "core/GameAgent.h"
#include "core/GameAgentBase.h"
#include "core/GameHomeContext.h"
#include "core/LocalStorage.h"
#include "data/params/SocialChat.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ProtoDispatcherNode.h"
#include "net/SessionHooks.h"
#include "net/messages/player.pb.h"
#include "net/testing/NetTestLoop.h"
#include "player/PlayerData.h"
#include "player/SessionPlayer.h"
#include "player/UserLocalStorageHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "social/chat/ChatData.h"
#include "social/chat/ChatHelper.h"
#include "social/friends/FriendsData.h"

namespace social {
namespace {

using C = pbproto::ChatChannelType;

// The local game server on the social script: Ann (1001) logs in with a chat history of
// two Lobby lines (sent newest first) and a private line from Dan (2003); chat requests
// come back as lines of the session's own player.
class ChatDataTest : public ::testing::Test {
 protected:
  // The order matters: the nodes are registered in module_ before the agent is created from it,
  // and the tip texts, the switches and the empty local storage are in place before the login
  // pushes history through the chat node. Moving LogIn up would run that history with other texts
  // and switches.
  void SetUp() override {
    net::RegisterNetModule();
    module_.AddNode<player::PlayerData>();
    RegisterSocialNodes(module_);
    core::GameAgentBase::DestroyAll();
    agent_ = &core::GameAgent::Create<core::Game::Home::Context>("GameAgent", true, &module_);
    agent_->SetDefault();
    player::SessionPlayer::Install();
    // Two texts the node's results depend on: ChatPodcast marks senders whose lines are not
    // counted as unread, and SystemMessage matches the sender name expected on client-side System
    // lines.
    player::PlayerTestBed::LoadTexts("ChatPodcast,[Radio]\nSystemMessage,System\n");
    // 15 has the four low bits set, so every ticker switch is on; single values such as 4 select
    // one channel.
    ChatSettingDialog::ChatSetType = 15;
    ChatViewHelper::arenaTurn = nullptr;
    player::UserLocalStorageHelper::Clear();
    LogIn("t-ann");
  }

  void TearDown() override {
    ChatSettingDialog::ChatSetType = 15;
    ChatViewHelper::arenaTurn = nullptr;
    net::SessionHooks::SetPlayer(nullptr);
    // The agent was created with the address of module_, a member of this fixture, so it has to be
    // destroyed here, before the members are.
    core::GameAgentBase::DestroyAll();
    loop_.StepFrames(1);
    player::UserLocalStorageHelper::Clear();
    config::SystemTipTable::Instance().Unload();
  }

  void LogIn(const std::string& token) {
    // The System list comes into being with the welcome line, which is posted when the full
    // history is handled. Waiting for it therefore means the login history has been stored. A
    // failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(loop_.LogIn(agent_->Get<net::NetClientNode>().mainConn, token, 1,
                            [&] { return Chat().ChatList("ChatChannelSystem", 15) != nullptr; }));
  }

  // Sends a message given as JSON fields through the server to the latest session, then settles
  // the loop so that the handlers have run when the call returns. Use it where the wire form
  // matters or for pushes that Line cannot build.
  void Push(std::string_view message, std::string_view fields) {
    ASSERT_TRUE(loop_.Server().PushJson(loop_.LastSession(), message, fields)) << message;
    loop_.Settle();
  }

  // One live line handed to the node's handler.
  void Line(C channel, const std::string& data, const std::string& uid, const std::string& name = "P",
            const std::string& target = "") {
    pbproto::ChatNotify msg;
    auto& info = msg.info.emplace();
    info.channel = channel;
    info.data = data;
    // Times rise from 101 on, so live lines follow each other in time and lie above the 1 to 34
    // used in the pushed JSON.
    info.time = ++time_;
    auto& sender = msg.sender.emplace();
    sender.playerUid = uid;
    sender.playerName = name;
    sender.Decoration = "11";
    // The target stays unset, not empty, when none is given. A private line needs it, because it
    // names the conversation the line is stored under.
    if (!target.empty()) msg.Settarget(target);
    Chat().HandleEvent(msg);
  }

  // The default count of 15 is not above ChatMinNum and so reads the short list. A missing list
  // and an empty one both give an empty vector; tests that must tell them apart compare ChatList
  // with nullptr.
  std::vector<std::string> Texts(const std::string& key, std::int32_t count = 15) {
    std::vector<std::string> out;
    if (auto list = Chat().ChatList(key, count)) {
      for (const auto& i : *list) out.push_back(i.data);
    }
    return out;
  }

  ChatData& Chat() { return agent_->Get<ChatData>(); }

  std::int64_t time_ = 100;
  // Members are destroyed in reverse order, so the loop with its server outlives module_.
  net::NetTestLoop loop_{{"testdata/server/social.json"}};
  core::AgentModule module_{"ChatDataTest"};
  core::GameAgent* agent_ = nullptr;
};

// Covers the three kinds of history in turn: the one at login, a partial one (isInit false) and a
// second full one.
TEST_F(ChatDataTest, TheLoginHistoryIsSortedWelcomedAndKeepsPrivateChats) {
  EXPECT_EQ(Texts("ChatChannelLobby"), (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(Texts("2003"), (std::vector<std::string>{"hi Ann"}));
  // Exactly one line: the welcome. It is client-side, so it is missing from the ticker's two
  // entries checked below.
  ASSERT_EQ(Texts("ChatChannelSystem").size(), 1u);
  EXPECT_EQ(Chat().PlayInfoList("ChatChannelSystem", 15)->front().playerName, "System");
  EXPECT_FALSE(Chat().HadNewMessage("ChatChannelLobby"));
  // Senders run parallel to the lines; Lobby lines are targeted at their sender.
  EXPECT_EQ(Chat().PlayInfoList("ChatChannelLobby", 15)->front().playerName, "Cid");
  EXPECT_EQ(Chat().ChatList("ChatChannelLobby", 15)->front().target, "2001");
  // History fed the ticker with its public lines only.
  EXPECT_EQ(Chat().TypeList(), (std::vector<C>{C::ChatChannelLobby, C::ChatChannelLobby}));
  ASSERT_EQ(Chat().PlayerList.size(), 1u);
  EXPECT_EQ(Chat().PlayerList[0].playerName, "Dan");

  // Raises the Lobby counter on purpose; without it the last check, that a full history clears the
  // counters, would pass on a counter that was never set.
  Line(C::ChatChannelLobby, "live", "2001");
  EXPECT_TRUE(Chat().HadNewMessage("ChatChannelLobby"));
  // A later history without isInit adds no second welcome line.
  Push("ChatHistoryNotify", "{\"isInit\": false, \"infoList\": []}");
  EXPECT_EQ(Texts("ChatChannelSystem").size(), 1u);
  // A full history clears the public channels and counters, not private chats.
  Push("ChatHistoryNotify", "{\"isInit\": true, \"infoList\": []}");
  EXPECT_TRUE(Texts("ChatChannelLobby").empty());
  // Still one and not two: the full history cleared the old welcome line with the rest of the
  // System channel and then posted a new one.
  EXPECT_EQ(Texts("ChatChannelSystem").size(), 1u);
  EXPECT_EQ(Texts("2003"), (std::vector<std::string>{"hi Ann"}));
  EXPECT_FALSE(Chat().HadNewMessage("ChatChannelLobby"));
}

TEST_F(ChatDataTest, TheTickerTakesTheChosenChannelsAndKeepsTen) {
  ChatSettingDialog::ChatSetType = ChatSettingDialog::System;
  // The login left 2 entries and four more are taken below, 6 in all. That stays under the limit
  // of 10, so nothing falls off the front and this offset still marks where the new entries begin.
  const auto before = Chat().TypeList().size();
  // With only the System switch on, Lobby and Clan are refused. Private and the two Slg channels
  // get in without a switch of their own being set, and Champ stays out.
  Line(C::ChatChannelLobby, "lobby", "2001");
  Line(C::ChatChannelChamp, "champ", "2001");
  Line(C::ChatChannelClan, "clan", "2001");
  Line(C::ChatChannelPrivate, "pm", "2005", "Eve", "2005");
  Line(C::ChatChannelSlgUnion, "union", "2001");
  Line(C::ChatChannelSlgWorld, "world", "2001");
  Line(C::ChatChannelSystem, "sys", "");
  std::vector<C> added(Chat().TypeList().begin() + static_cast<std::ptrdiff_t>(before), Chat().TypeList().end());
  EXPECT_EQ(added, (std::vector<C>{C::ChatChannelPrivate, C::ChatChannelSlgUnion, C::ChatChannelSlgWorld, C::ChatChannelSystem}));
  // Champ lines are stored all the same.
  EXPECT_EQ(Texts("ChatChannelChamp"), (std::vector<std::string>{"champ"}));

  // Zone lines need the setting and an open zone chat (season 1: the arena past turn 1).
  ChatSettingDialog::ChatSetType = 15;
  Line(C::ChatChannelZone, "zone closed", "2001");
  // arenaTurn is still empty here, which counts as turn 0, so zone chat is closed although its
  // switch is on. The newest ticker line remains the earlier System one.
  EXPECT_NE(Chat().ChatList().back().data, "zone closed");
  ChatViewHelper::arenaTurn = [] { return 2; };
  Line(C::ChatChannelZone, "zone open", "2001");
  EXPECT_EQ(Chat().ChatList().back().data, "zone open");

  // Eleven lines against a limit of ten: w1 and everything before it drop out, leaving w2 to w11.
  // Lines, senders and channel types must be cut together, as all three are read by the same
  // index.
  for (int i = 1; i <= 11; ++i) Line(C::ChatChannelSlgWorld, "w" + std::to_string(i), "2001", "W" + std::to_string(i));
  ASSERT_EQ(Chat().ChatList().size(), 10u);
  ASSERT_EQ(Chat().PlayInfoList().size(), 10u);
  ASSERT_EQ(Chat().TypeList().size(), 10u);
  EXPECT_EQ(Chat().ChatList().front().data, "w2");
  EXPECT_EQ(Chat().PlayInfoList().front().playerName, "W2");
  EXPECT_EQ(Chat().ChatList().back().data, "w11");
}

// Being stored and being counted are separate steps. The first half shows lines that are kept but
// not counted, the blacklist part shows lines that are not even stored.
TEST_F(ChatDataTest, CountersSkipTheShownChannelPodcastsOwnLinesAndBlockedSenders) {
  // The sender's name carries the ChatPodcast text "[Radio]", which keeps the line from counting;
  // the next one is skipped because 1001 is the session's own player.
  Line(C::ChatChannelClan, "a", "2001", "[Radio] Host");
  Line(C::ChatChannelClan, "b", "1001", "Ann");
  EXPECT_FALSE(Chat().HadNewMessage("ChatChannelClan"));
  EXPECT_EQ(Texts("ChatChannelClan").size(), 2u);
  Chat().ChatType = "ChatChannelClan";
  Line(C::ChatChannelClan, "c", "2001");
  EXPECT_FALSE(Chat().HadNewMessage("ChatChannelClan"));
  Chat().ChatType.clear();
  Line(C::ChatChannelClan, "d", "2001");
  Line(C::ChatChannelClan, "e", "2001");
  // Only d and e count. Line c came in while the Clan channel was shown and is not added later
  // when ChatType is cleared.
  EXPECT_EQ(Chat().NewMessageCount("ChatChannelClan"), 2);
  Chat().ResetNewMessage("ChatChannelClan");
  EXPECT_FALSE(Chat().HadNewMessage("ChatChannelClan"));

  // 3001 on the blacklist: its lines are dropped, count nothing and add no partner.
  Push("RelationNotify",
       "{\"isInit\": true, \"infoList\": [{\"RelationType\": 4, \"info\": {\"PlayerUid\": \"3001\", "
       "\"PlayerName\": \"Mal\"}}], \"delList\": []}");
  ASSERT_TRUE(agent_->Get<FriendsData>().InBlackList("3001"));
  Line(C::ChatChannelLobby, "spam", "3001");
  Line(C::ChatChannelPrivate, "spam", "3001", "Mal", "3001");
  EXPECT_FALSE(Chat().HadNewMessage("ChatChannelLobby"));
  // Unread private lines share the one key ChatChannelPrivate, while the lines themselves are
  // stored under the partner's uid, as the check on "3001" below shows.
  EXPECT_FALSE(Chat().HadNewMessage("ChatChannelPrivate"));
  EXPECT_EQ(Texts("ChatChannelLobby"), (std::vector<std::string>{"first", "second"}));
  // Null rather than empty: a dropped live line must not create a list for its conversation.
  EXPECT_EQ(Chat().ChatList("3001", 15), nullptr);
  EXPECT_EQ(Chat().PlayerList.size(), 1u);

  // System lines: a red dot only when asked for.
  Chat().SendSysMessage("quiet", false);
  EXPECT_FALSE(Chat().HadNewMessage("ChatChannelSystem"));
  Chat().SendSysMessage("loud", true);
  EXPECT_TRUE(Chat().HadNewMessage("ChatChannelSystem"));
  EXPECT_TRUE(Chat().HadSysMessage("loud"));
}

// The blacklist holds for the lines of history and list pushes too: a blacklisted sender's public
// lines are dropped and count nothing; private lines of these pushes are kept whoever wrote them.
TEST_F(ChatDataTest, BatchPushesDropTheBlockedSendersPublicLines) {
  Push("RelationNotify",
       "{\"isInit\": true, \"infoList\": [{\"RelationType\": 4, \"info\": {\"PlayerUid\": \"3001\", "
       "\"PlayerName\": \"Mal\"}}], \"delList\": []}");
  ASSERT_TRUE(agent_->Get<FriendsData>().InBlackList("3001"));
  // Two ready-made sender fragments, so that the entries below differ in who wrote them: 3001 is
  // blacklisted, 2001 is not.
  const std::string mal = "\"sender\": {\"playerUid\": \"3001\", \"playerName\": \"Mal\", \"Decoration\": \"\"}";
  const std::string cid = "\"sender\": {\"playerUid\": \"2001\", \"playerName\": \"Cid\", \"Decoration\": \"\"}";
  Push("ChatListNotify", "{\"infoList\": [{\"info\": {\"channel\": 3, \"data\": \"spam\", \"time\": 30}, " + mal +
                             "}, "
                             "{\"info\": {\"channel\": 3, \"data\": \"third\", \"time\": 31}, " +
                             cid +
                             "}, "
                             "{\"info\": {\"channel\": 2, \"data\": \"psst\", \"time\": 32}, " +
                             mal + ", \"target\": \"3001\"}]}");
  EXPECT_EQ(Texts("ChatChannelLobby"), (std::vector<std::string>{"first", "second", "third"}));
  // Of the two Lobby lines in the push only "third" counts. Lines of a list push raise the
  // counters, unlike those of the login history.
  EXPECT_EQ(Chat().NewMessageCount("ChatChannelLobby"), 1);
  // The same kind of private line sent live would be dropped and leave no list.
  ASSERT_NE(Chat().ChatList("3001", 15), nullptr);
  EXPECT_EQ(Texts("3001"), (std::vector<std::string>{"psst"}));

  // With isInit false the push adds to the channels without clearing them, so only the blacklist
  // decides what Clan ends up with.
  Push("ChatHistoryNotify",
       "{\"isInit\": false, \"infoList\": [{\"info\": {\"channel\": 4, \"data\": \"clan spam\", \"time\": 33}, " + mal +
           "}, {\"info\": {\"channel\": 4, \"data\": \"clan line\", \"time\": 34}, " + cid + "}]}");
  EXPECT_EQ(Texts("ChatChannelClan"), (std::vector<std::string>{"clan line"}));
}

TEST_F(ChatDataTest, ShortAndLongListsAndTheirCut) {
  // Line i carries the text i, which lets the checks below read positions straight from the texts.
  for (int i = 0; i < 70; ++i) Line(C::ChatChannelSlgUnion, std::to_string(i), "2001");
  auto shortList = Chat().ChatList("ChatChannelSlgUnion", 15);
  // 45 is above ChatMinNum and selects the long list; 15 is not and selects the short one.
  auto longList = Chat().ChatList("ChatChannelSlgUnion", 45);
  ASSERT_TRUE(shortList && longList);
  EXPECT_NE(shortList, longList);
  // Storing lines does not cut the lists; they grow until ResizeData is called.
  EXPECT_EQ(longList->size(), 70u);
  Chat().ResizeData("ChatChannelSlgUnion");
  EXPECT_EQ(shortList->size(), 15u);
  EXPECT_EQ(longList->size(), 60u);
  // The long list keeps 45 + 15 = 60 of the 70 lines, so 0 to 9 are gone.
  EXPECT_EQ(longList->front().data, "10");
  EXPECT_EQ(Chat().PlayInfoList("ChatChannelSlgUnion", 45)->size(), 60u);
  EXPECT_EQ(Chat().PlayInfoList("ChatChannelSlgUnion", 15)->size(), 15u);
  Chat().ResizeData("nobody");  // a missing key is left alone
  EXPECT_EQ(Chat().ChatList("nobody", 15), nullptr);

  // A holder keeps its list after the node lets it go.
  Chat().OnReset();
  // The node has no list any more, yet the held view keeps all 60 lines. OnReset therefore has to
  // let go of the stores; emptying them in place would empty the lists that holders still read.
  EXPECT_EQ(Chat().ChatList("ChatChannelSlgUnion", 45), nullptr);
  EXPECT_EQ(longList->size(), 60u);
  EXPECT_TRUE(Chat().ChatList().empty());
  EXPECT_TRUE(Chat().PlayerList.empty());
  EXPECT_FALSE(Chat().InitPrivateList);
}

// Both lists show one stored line: lines added after a cut reach both, and the next cut keeps
// the newest of each with the senders in step.
TEST_F(ChatDataTest, ListsCutAgainAfterLaterLinesKeepTheNewestOfEach) {
  for (int i = 0; i < 70; ++i) Line(C::ChatChannelSlgUnion, std::to_string(i), "20" + std::to_string(i % 10));
  Chat().ResizeData("ChatChannelSlgUnion");
  auto shortList = Chat().ChatList("ChatChannelSlgUnion", 15);
  auto longList = Chat().ChatList("ChatChannelSlgUnion", 45);
  auto shortSenders = Chat().PlayInfoList("ChatChannelSlgUnion", 15);
  for (int i = 70; i < 75; ++i) Line(C::ChatChannelSlgUnion, std::to_string(i), "20" + std::to_string(i % 10));
  // The first cut left 15 and 60 lines. The five later ones are appended once to the shared store
  // and so lengthen both views by five.
  EXPECT_EQ(shortList->size(), 20u);
  EXPECT_EQ(longList->size(), 65u);
  Chat().ResizeData("ChatChannelSlgUnion");
  ASSERT_EQ(shortList->size(), 15u);
  ASSERT_EQ(longList->size(), 60u);
  // The store held 10 to 74 before this second cut. Keeping 60 leaves 15 to 74, and the short list
  // starts at 60. Its start index has to be moved along with the lines removed from the front.
  EXPECT_EQ(shortList->front().data, "60");
  EXPECT_EQ(shortList->back().data, "74");
  EXPECT_EQ(longList->front().data, "15");
  EXPECT_EQ(shortSenders->front().playerUid, "200");
  EXPECT_EQ(shortSenders->back().playerUid, "204");
  std::vector<std::string> tail;
  for (const ChatDataItem& item : *shortList) tail.push_back(item.data);
  EXPECT_EQ(tail.front(), "60");
  EXPECT_EQ(tail.size(), 15u);
}

// Private lines are filed under the target, the partner's uid, whichever side wrote them, so a
// question and its answer end up in one conversation.
TEST_F(ChatDataTest, PrivateChatsRegisterPartnersAndKeepThirtyRecords) {
  // The player's own line to a new partner: listed with an empty name.
  Line(C::ChatChannelPrivate, "hello", "1001", "Ann", "2007");
  // Dan from the login history is the first partner; the new one is appended behind him.
  ASSERT_EQ(Chat().PlayerList.size(), 2u);
  EXPECT_EQ(Chat().PlayerList[1].playerUid, "2007");
  EXPECT_EQ(Chat().PlayerList[1].playerName, "");
  EXPECT_FALSE(Chat().HadNewMessage("ChatChannelPrivate"));  // own line
  // The partner's answer brings the name and decoration.
  Line(C::ChatChannelPrivate, "hey", "2007", "Gus", "2007");
  // The existing entry is completed in place, not added a second time.
  EXPECT_EQ(Chat().PlayerList[1].playerName, "Gus");
  EXPECT_EQ(Chat().PlayerList[1].decoration, "11");
  EXPECT_TRUE(Chat().HadNewMessage("ChatChannelPrivate"));
  EXPECT_EQ(Texts("2007"), (std::vector<std::string>{"hello", "hey"}));

  // 31 lines are more than the 30 records kept per conversation, so older ones must give way while
  // the newest, r30, stays.
  for (int i = 0; i < 31; ++i) Line(C::ChatChannelPrivate, "r" + std::to_string(i), "2007", "Gus", "2007");
  // A reference into the map, not a copy: the read flags set by SetPrivateChatRead below are
  // visible through it. It is valid only while this partner's entry exists.
  const auto& records = Chat().ChatJsonDic.at("2007");
  ASSERT_EQ(records.size(), 30u);
  EXPECT_EQ(records.back().data, "r30");
  Chat().SetPrivateChatRead("2007", "2007");
  EXPECT_TRUE(std::all_of(records.begin(), records.end(), [](const auto& r) { return r.read; }));

  // The partner list is read from the store once per login: opening the chat again keeps the
  // partners the pushes registered.
  Chat().GetPrivateListFromFile();
  ASSERT_EQ(Chat().PlayerList.size(), 2u);
  EXPECT_EQ(Chat().PlayerList[1].playerName, "Gus");

  Chat().RemovePrivateChat("2007");
  EXPECT_EQ(Chat().ChatList("2007", 15), nullptr);
}

TEST_F(ChatDataTest, HostileLinesAreDroppedAndLeaveTheChatAsItWas) {
  // Taken before the pushes, so the checks compare against the chat as it was and not against
  // fixed texts.
  const auto lobby = Texts("ChatChannelLobby");
  const auto ticker = Chat().ChatList().size();
  // A channel outside the list and a private line without its conversation.
  Push("ChatNotify",
       "{\"info\": {\"channel\": 99, \"data\": \"x\", \"time\": 1}, "
       "\"sender\": {\"playerUid\": \"2001\", \"playerName\": \"Cid\", \"Decoration\": \"\"}}");
  Push("ChatNotify",
       "{\"info\": {\"channel\": 2, \"data\": \"x\", \"time\": 1}, "
       "\"sender\": {\"playerUid\": \"2001\", \"playerName\": \"Cid\", \"Decoration\": \"\"}}");
  // Channel 0 inside a list push, so the batch path is checked as well as the live one.
  Push("ChatListNotify",
       "{\"infoList\": [{\"info\": {\"channel\": 0, \"data\": \"x\", \"time\": 1}, "
       "\"sender\": {\"playerUid\": \"2001\", \"playerName\": \"Cid\", \"Decoration\": \"\"}}]}");
  EXPECT_EQ(Texts("ChatChannelLobby"), lobby);
  EXPECT_EQ(Chat().ChatList().size(), ticker);
  // ChannelKey gives an empty key for a channel outside the list; nothing may have been stored
  // under it.
  EXPECT_EQ(Chat().ChatList("", 15), nullptr);
  // Odd text and decorations are stored as text, never read.
  const std::string odd = std::string("{0}%s\x01;;") + std::string(5000, 'x');
  // The same string serves as text and as sender name: format marks, a control byte, separators
  // and 5000 further characters, which must come back unchanged.
  Line(C::ChatChannelLobby, odd, "2001", odd);
  EXPECT_EQ(Texts("ChatChannelLobby").back(), odd);
}

TEST_F(ChatDataTest, AChatRequestComesBackAsTheSessionPlayersLine) {
  pbproto::ChatRequest req;
  req.channel = C::ChatChannelLobby;
  req.data = "from me";
  net::NetProtoBridge::Send(agent_->Get<net::NetClientNode>().mainConn, req);
  // Two history lines plus the returned one make three. The answer comes through the server, so
  // the loop has to be stepped before the list is read.
  ASSERT_TRUE(loop_.StepUntil([&] { return Texts("ChatChannelLobby").size() == 3; }));
  auto senders = Chat().PlayInfoList("ChatChannelLobby", 15);
  EXPECT_EQ(senders->back().playerUid, "1001");
  EXPECT_EQ(senders->back().playerName, "Ann");
  EXPECT_FALSE(Chat().HadNewMessage("ChatChannelLobby"));  // the player's own line
  // A list pushed later counts the lines of others.
  Push("ChatListNotify",
       "{\"infoList\": [{\"info\": {\"channel\": 4, \"data\": \"late\", \"time\": 5}, "
       "\"sender\": {\"playerUid\": \"2001\", \"playerName\": \"Cid\", \"Decoration\": \"\"}}]}");
  EXPECT_EQ(Texts("ChatChannelClan"), (std::vector<std::string>{"late"}));
  EXPECT_TRUE(Chat().HadNewMessage("ChatChannelClan"));
}

// The combined red dot looks at a selection of channels: the Slg and Champ lines stored first
// leave it off, and a Zone line turns it on.
TEST_F(ChatDataTest, HelperRedDotSkipsSlgAndSystemLinesAreNotRepeated) {
  auto& a = *agent_;
  EXPECT_FALSE(ChatHelper::HadAllNewMessage(a));
  Line(C::ChatChannelSlgWorld, "w", "2001");
  Line(C::ChatChannelSlgUnion, "u", "2001");
  Line(C::ChatChannelChamp, "c", "2001");
  EXPECT_FALSE(ChatHelper::HadAllNewMessage(a));
  Line(C::ChatChannelZone, "z", "2001");
  EXPECT_TRUE(ChatHelper::HadAllNewMessage(a));
  ChatHelper::ResetNewMessage(a, "ChatChannelZone");
  EXPECT_FALSE(ChatHelper::HadAllNewMessage(a));

  ChatHelper::SendSysMessage(a, "Gate opened", true);
  // The counter is cleared between the two identical lines, so a repeat that was counted would
  // show in the next check.
  ChatHelper::ResetNewMessage(a, "ChatChannelSystem");
  ChatHelper::SendSysMessage(a, "Gate opened", true);
  EXPECT_FALSE(ChatHelper::HadNewMessage(a, "ChatChannelSystem"));
  const auto system = Texts("ChatChannelSystem");
  EXPECT_EQ(std::count(system.begin(), system.end(), "Gate opened"), 1);

  // The screen's channel takes no count.
  ChatHelper::SetCurrentChatType(a, "ChatChannelLobby");
  Line(C::ChatChannelLobby, "seen", "2001");
  EXPECT_FALSE(ChatHelper::HadNewMessage(a, "ChatChannelLobby"));
}

TEST_F(ChatDataTest, HelperFiltersDrawLinesBySeasonText) {
  auto& a = *agent_;
  // A builder of its own, because Line sets neither the special type nor the extra text that the
  // filters read.
  const auto line = [&](pbproto::ChatSpecType type, const std::string& extra, const std::string& data) {
    pbproto::ChatNotify msg;
    auto& info = msg.info.emplace();
    info.channel = C::ChatChannelSystem;
    info.data = data;
    info.time = ++time_;
    info.SetSpecType(type);
    info.SetextraMessage(extra);
    auto& sender = msg.sender.emplace();
    sender.playerUid = "";
    sender.playerName = "Sys";
    Chat().HandleEvent(msg);
  };
  using S = pbproto::ChatSpecType;
  line(S::ChatSpecDraw, "7", "a");
  // The season is compared as text: 7 matches only "7". Both "07" and " 7" would pass a comparison
  // by number, but are left out here.
  line(S::ChatSpecDraw, "07", "b");
  line(S::ChatSpecDraw, " 7", "c");
  line(S::ChatSpecRedPacket, "7", "d");
  line(S::ChatSpecDraw, "7", "e");
  // ChatMaxNum is above ChatMinNum, so the helper filters the long list.
  const std::int32_t count = data::ClientParameterFields::ChatMaxNum;
  std::vector<std::string> got;
  for (const auto& i : ChatHelper::GetActChatList(a, "ChatChannelSystem", 7, count, S::ChatSpecDraw)) got.push_back(i.data);
  EXPECT_EQ(got, (std::vector<std::string>{"a", "e"}));
  EXPECT_EQ(ChatHelper::GetChatList(a, "ChatChannelSystem", count, S::ChatSpecRedPacket).size(), 1u);
  // A missing key gives an empty result here, where the unfiltered GetChatList gives null.
  EXPECT_TRUE(ChatHelper::GetActChatList(a, "nobody", 7, count, S::ChatSpecDraw).empty());
}

TEST_F(ChatDataTest, HelperSettingsLoadWithDefaultsAndPickASingleChannel) {
  // Values unlike the defaults, so the checks after ChatSettingInit prove that it wrote 15 and 0
  // itself.
  ChatSettingDialog::ChatSetType = 3;
  ChatSettingDialog::ChatBtnType = 1;
  ChatHelper::ChatSettingInit();  // Ann's first login: nothing stored
  EXPECT_EQ(ChatSettingDialog::ChatSetType, 15);
  EXPECT_EQ(ChatSettingDialog::ChatBtnType, 0);
  player::UserLocalStorageHelper::SetInt("ChatSetting", 4, core::DataValidityType::Permanent);
  player::UserLocalStorageHelper::SetInt("ChatBtnSetting", 1, core::DataValidityType::Permanent);
  ChatHelper::ChatSettingInit();
  EXPECT_EQ(ChatSettingDialog::ChatSetType, 4);
  EXPECT_EQ(ChatSettingDialog::ChatBtnType, 1);
  // With a single switch on, its channel replaces the one passed in: 4 stands for Clan.
  EXPECT_EQ(ChatHelper::GetChatChannelType(C::ChatChannelSystem), C::ChatChannelClan);
  // A stored value outside the valid range falls back to 15; with several switches on, the channel
  // passed in comes back.
  player::UserLocalStorageHelper::SetInt("ChatSetting", -3, core::DataValidityType::Permanent);
  ChatHelper::ChatSettingInit();
  EXPECT_EQ(ChatSettingDialog::ChatSetType, 15);
  EXPECT_EQ(ChatHelper::GetChatChannelType(C::ChatChannelSystem), C::ChatChannelSystem);
  // The fixture resets ChatSetType but not ChatBtnType, so this static has to be restored here or
  // it would carry over into later tests.
  ChatSettingDialog::ChatBtnType = 0;

  loop_.StepFrames(1);
  ChatHelper::TriggerData(*agent_);
  EXPECT_TRUE(Chat().IsDirty(ChatDataFlag::Btn));
}

TEST_F(ChatDataTest, HelperPrivateChatsThroughTheServerCountReadAndDelete) {
  auto& a = *agent_;
  ChatHelper::SendChat(a, C::ChatChannelPrivate, "to Dan", "2003");
  // The second line is the player's own message returned by the server, behind "hi Ann" from the
  // login history.
  ASSERT_TRUE(loop_.StepUntil([&] { return Texts("2003").size() == 2; }));
  EXPECT_EQ(Chat().PlayInfoList("2003", 15)->back().playerUid, "1001");
  Line(C::ChatChannelPrivate, "from Dan", "2003", "Dan", "2003");
  Line(C::ChatChannelPrivate, "again", "2003", "Dan", "2003");
  // Dan's line of the login history and his two live ones; the player's own line never counts.
  EXPECT_EQ(ChatHelper::GetNoReadPrivateMessageCount(a), 3);
  ChatHelper::SetMessageRead(a, "2003", "2003");
  EXPECT_EQ(ChatHelper::GetNoReadPrivateMessageCount(a), 0);

  // Removes the partner and the lines together. The next line from Dan must register him again and
  // start a list that holds only "back", with nothing of the old conversation.
  ChatHelper::DeletePrivateChat(a, "2003");
  EXPECT_TRUE(ChatHelper::GetPrivatePlayer(a).empty());
  EXPECT_EQ(ChatHelper::GetChatList(a, "2003", 15), nullptr);
  Line(C::ChatChannelPrivate, "back", "2003", "Dan", "2003");
  ASSERT_EQ(ChatHelper::GetPrivatePlayer(a).size(), 1u);
  EXPECT_EQ(Texts("2003"), (std::vector<std::string>{"back"}));
}

}  // namespace
}  // namespace social
