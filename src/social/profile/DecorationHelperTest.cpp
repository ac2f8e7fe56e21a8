/*
 * Checks the decoration helper at two levels: packed values are parsed with no fixture, while the
 * rest runs on a game agent logged in to a scripted local server with a small Decoration table.
 * Server pushes change the agent's owned list through the real message path, and the helper's
 * answers are then compared with that list and the table rows. The fixture adds the nodes before
 * creating the agent, loads the tables before login, and in TearDown destroys the agents while the
 * module they were created from still exists.
 */
#include <gtest/gtest.h>

#include "config/DecorationTable.h"
#include "config/SystemTipTable.h"
#include "core/AgentModule.h"
#include "core/GameAgent.h"
#include "core/GameAgentBase.h"
#include "core/GameHomeContext.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/PacketHelper.h"
#include "net/ProtoDispatcherNode.h"
#include "net/SessionHooks.h"
#include "net/messages/Codec.h"
#include "net/messages/player.pb.h"
#include "net/testing/NetTestLoop.h"
#include "net/testing/SentRequests.h"
#include "player/PlayerData.h"
#include "player/SessionPlayer.h"
#include "player/testing/PlayerTestBed.h"
#include "social/profile/DecorationData.h"
#include "social/profile/DecorationHelper.h"

namespace social {
namespace {

using T = pbproto::DecorationType;

// Reading packed values needs only the table.
TEST(DecorationPackValueTest, ItemsOfAPackedValue) {
  struct Case {
    const char* value;
    std::int32_t index;
    std::int32_t expected;
  };
  // Covers each way to get 0: no text, too few items, a negative index, an item that is empty or
  // not a number, and one too large for 32 bits. The others show that spaces and signs are
  // accepted and that a bad item does not spoil its neighbours.
  const Case cases[] = {
      {"", 0, 0},     {"3;7", 5, 0},     {"42", 0, 42},    {"42", 1, 0},
      {"3;7", 1, 7},  {" 5 ;-2", 1, -2}, {" 5 ;+2", 0, 5}, {"1;2;3;4;5;6;7;8;9;10;11;12;13", 12, 13},
      {";;", 0, 0},   {";;", 1, 0},      {"abc", 0, 0},    {"99999999999", 0, 0},
      {"4;;6", 1, 0}, {"4;;6", 2, 6},    {"4;x;6", 2, 6},  {"1;2", -1, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecorationHelper::PackValue(c.value, c.index), c.expected) << '"' << c.value << "\" item " << c.index;
  }
  // Each item's number is its index plus one, so the result shows which slot was read: 2 means
  // item 1, and 4 means the warfare title came from item 3.
  EXPECT_EQ(DecorationHelper::GetID("1;2;3;4;5;6;7", T::DecorationHeadBox), 2);
  EXPECT_EQ(DecorationHelper::GetID("1;2;3;4;5;6;7", T::DecorationWarfareTitle), 4);
  EXPECT_EQ(DecorationHelper::GetID("1;2;3;4;5;6;7", T::DecorationPresentationCard), 6);
  // A clan's value keeps this count in item 2, a player's in item 7.
  EXPECT_EQ(DecorationHelper::GetClanSeasonTopMarksCount("7;8;3"), 3);
  EXPECT_EQ(DecorationHelper::GetSeasonTopMarksCount("0;0;0;0;0;0;0;9"), 9);
}

// The local game server on the social script (Ann owns 11 and a new card 40 at login),
// a game agent with the player and decoration nodes, and a small Decoration table.
class DecorationHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    net::RegisterNetModule();
    module_.AddNode<player::PlayerData>();
    RegisterDecorationNodes(module_);
    // Clears agents left over from earlier tests, so the one created next is the only one.
    core::GameAgentBase::DestroyAll();
    // The agent is created from module_, so the nodes have to be added to the module before this.
    agent_ = &core::GameAgent::Create<core::Game::Home::Context>("GameAgent", true, &module_);
    agent_->SetDefault();
    player::SessionPlayer::Install();
    player::PlayerTestBed::LoadTexts("TitleDurationDesc,({0} days)\n");
    // Each row serves a case: 11 has no IconSelected and 12 has one, 30 carries an attribute and
    // an addition text, 31 is a warfare title, 41 belongs to season 2, and 50 expires after a
    // period of 172800 seconds.
    player::LoadCsvText(config::DecorationTable::Instance(),
                        "ID,Type,Desc,SeasonId,Icon,IconSelected,Icon2,IconSelf,CardFrame,ChatTiny,Attack,HPMax,ExpireType,"
                        "ExpireValue,AdditionTypeDes\n"
                        "int32,DecorationType,string,int32,string,string,string,string,string,string,double,double,"
                        "DecorationExpireType,string,string\n"
                        "a,b,c,d,e,f,g,h,i,j,k,l,m,n,o\n,,,,,,,,,,,,,,\n"
                        "11,1,Head,1,spine/h11,,,,,,0,0,0,,\n"
                        "12,2,Box,1,spine/b12,ui://Head/b12,,,,,0,0,0,,\n"
                        "20,3,Bubble,1,ui://Chat/i20,,ui://Chat/o20,ui://Chat/s20,,ui://Chat/t20,0,0,0,,\n"
                        "30,4,Title,1,ui://T/t30,,,,,,5,0,0,,Attack up\n"
                        "31,7,War,1,ui://T/w31,,,,,,0,0,0,,\n"
                        "40,6,Card,1,ui://C/c40,,ui://C/c40b,,ui://C/f40,,0,0,0,,\n"
                        "41,1,Later,2,ui://Head/h41,,,,,,0,0,0,,\n"
                        "50,4,Worn.,1,ui://T/t50,,,,,,0,0,2,172800,\n");
    // Comes last, because the login push fills the owned list and needs the nodes in place.
    LogIn("t-ann");
  }

  void TearDown() override {
    // The player hook is cleared while the agents still exist, so it is not left set once they are
    // destroyed.
    net::SessionHooks::SetPlayer(nullptr);
    core::GameAgentBase::DestroyAll();
    loop_.StepFrames(1);
    // The tables are singletons and would otherwise keep their rows for the next test.
    config::DecorationTable::Instance().Unload();
    config::SystemTipTable::Instance().Unload();
  }

  void LogIn(const std::string& token) {
    // Waits for the first decoration push as well as the login, so tests start with a filled list.
    // ASSERT macros return from the function they are in, which is why these helpers return void.
    ASSERT_TRUE(loop_.LogIn(agent_->Get<net::NetClientNode>().mainConn, token, 1, [&] { return !Data().infolist.empty(); }));
  }

  void Push(std::string_view message, std::string_view fields) {
    ASSERT_TRUE(loop_.Server().PushJson(loop_.LastSession(), message, fields)) << message;
    // Lets the push travel to the agent, so callers can check the list right after this.
    loop_.Settle();
  }

  std::vector<std::int32_t> Owned() {
    // Keeps the order of infolist, so comparisons also check where an entry ends up.
    std::vector<std::int32_t> ids;
    for (const auto& i : Data().infolist) ids.push_back(i.DecorationID);
    return ids;
  }

  DecorationData& Data() { return agent_->Get<DecorationData>(); }

  net::NetTestLoop loop_{{"testdata/server/social.json"}};
  // Handed to the agent by pointer, so it must outlive it; TearDown destroys the agents before the
  // members go.
  core::AgentModule module_{"DecorationHelperTest"};
  // Not deleted here: DestroyAll ends its life.
  core::GameAgent* agent_ = nullptr;
};

TEST_F(DecorationHelperTest, GettersReadTheRowsOfTheWornItems) {
  // Items 0 to 3 are head icon, frame, bubble and title, item 4 is a wall skin not worn, and item
  // 5 is the card.
  const std::string worn = "11;12;20;30;0;40";
  EXPECT_EQ(DecorationHelper::GetHeadIcon(worn), "spine/h11");
  EXPECT_EQ(DecorationHelper::GetHeadIconStill(worn), "spine/h11");  // no still image: the icon
  EXPECT_EQ(DecorationHelper::GetHeadBoxIcon(worn), "spine/b12");
  EXPECT_EQ(DecorationHelper::GetHeadBoxIconStill(worn), "ui://Head/b12");
  EXPECT_EQ(DecorationHelper::GetChatBg(worn, true), "ui://Chat/s20");
  EXPECT_EQ(DecorationHelper::GetChatBg(worn, false), "ui://Chat/o20");
  EXPECT_EQ(DecorationHelper::GetChatTiny(worn), "ui://Chat/t20");
  EXPECT_EQ(DecorationHelper::GetTitleIcon(worn), "ui://T/t30");
  EXPECT_EQ(DecorationHelper::GetWarfareTitleIcon(worn), "");  // a plain title
  EXPECT_EQ(DecorationHelper::GetWarfareTitleIcon("0;0;0;31"), "ui://T/w31");
  EXPECT_EQ(DecorationHelper::GetCardIcon(worn), "ui://C/c40");
  EXPECT_EQ(DecorationHelper::GetCard2Icon(worn), "ui://C/c40b");
  EXPECT_EQ(DecorationHelper::GetCardFrame(worn), "ui://C/f40");
  // The value has six items, so item 12 is missing and yields no icon.
  EXPECT_EQ(DecorationHelper::GetMonsterIcon(worn), "");
  // Empty, unknown and malformed values show nothing.
  for (const char* v : {"", "999", ";;", "abc"}) {
    // "999" parses but has no row, while the others give id 0; both ways end in an empty text.
    EXPECT_EQ(DecorationHelper::GetHeadIcon(v), "") << v;
    EXPECT_EQ(DecorationHelper::GetChatBg(v, true), "") << v;
  }
  // A monster's single id is item 0.
  EXPECT_EQ(DecorationHelper::GetHeadIcon("11"), "spine/h11");
}

TEST_F(DecorationHelperTest, TextsAndAttributesById) {
  EXPECT_EQ(DecorationHelper::GetTitleDescInfo(30), std::make_pair(std::string("Attack up"), std::string("ui://T/t30")));
  EXPECT_EQ(DecorationHelper::GetTitleDescInfo(77), std::make_pair(std::string(), std::string()));
  // 172800 seconds are 2 days, which fill {0} in the loaded text and follow the description
  // directly.
  EXPECT_EQ(DecorationHelper::GetDescription(50, true), "Worn.(2 days)");
  EXPECT_EQ(DecorationHelper::GetDescription(50, false), "Worn.");
  // Row 30 has no period, so asking for the time adds nothing.
  EXPECT_EQ(DecorationHelper::GetDescription(30, true), "Title");
  EXPECT_EQ(DecorationHelper::GetDescription(77, true), "");
  // A deadline is not a period, so the value is ignored and 0 days are shown.
  EXPECT_EQ(DecorationHelper::GetExpireDesc(pbproto::DecorationExpireType::DecorationExpireDeadline, 172800), "(0 days)");
  const auto attrs = DecorationHelper::GetAttrs(30, true);
  // Attack is 5 and HPMax is 0 in row 30, so skipping zeros leaves one attribute.
  ASSERT_EQ(attrs.size(), 1u);
  EXPECT_EQ(attrs[0].name, "Attack");
  EXPECT_TRUE(DecorationHelper::GetAttrs(77, true).empty());
}

TEST_F(DecorationHelperTest, PushesMergeRemoveAndTheResetEmpties) {
  EXPECT_EQ(Owned(), (std::vector<std::int32_t>{11, 40}));
  EXPECT_TRUE(DecorationHelper::HadDecoration(*agent_, 11));
  EXPECT_FALSE(DecorationHelper::HadDecoration(*agent_, 12));
  // 12 added, 40 updated in place, 30 listed in both lists: gone.
  Push("DecorationNotify",
       "{\"isInit\": false, \"infoList\": [{\"DecorationID\": 12, \"ExpiredTime\": 9, \"IsNew\": true},"
       "{\"DecorationID\": 40, \"ExpiredTime\": 5, \"IsNew\": false},"
       "{\"DecorationID\": 30, \"ExpiredTime\": 0, \"IsNew\": true}], \"delList\": [30, 11]}");
  // The merge gives 11, 40, 12, 30: 40 keeps its place and new ids go to the end. Removing 30 and
  // 11 then leaves 40, 12.
  EXPECT_EQ(Owned(), (std::vector<std::int32_t>{40, 12}));
  ASSERT_NE(DecorationHelper::GetInfo(*agent_, 40), nullptr);
  EXPECT_EQ(DecorationHelper::GetInfo(*agent_, 40)->ExpiredTime, 5u);
  // Every push marks the node changed, an empty one too.
  loop_.StepFrames(1);
  // The frame stepped before this clears the mark, so the next check can only see the one set by
  // the empty push.
  EXPECT_FALSE(Data().IsDirty());
  Data().HandleEvent(pbproto::DecorationNotify());
  EXPECT_TRUE(Data().IsDirty());
  EXPECT_EQ(Owned(), (std::vector<std::int32_t>{40, 12}));
  // A full list that names an id twice keeps one entry.
  Push("DecorationNotify",
       "{\"isInit\": true, \"infoList\": [{\"DecorationID\": 20, \"ExpiredTime\": 0, \"IsNew\": false},"
       "{\"DecorationID\": 20, \"ExpiredTime\": 3, \"IsNew\": false}]}");
  EXPECT_EQ(Owned(), (std::vector<std::int32_t>{20}));
  // Called directly, without a logout, to see what the reset itself does to the node.
  Data().OnReset();
  EXPECT_TRUE(Data().infolist.empty());
  EXPECT_FALSE(Data().IsInited());
}

TEST_F(DecorationHelperTest, RedDotsSkipLaterSeasonsAndSortPutsOwnedFirst) {
  // The login list holds card 40 still marked as new.
  EXPECT_TRUE(DecorationHelper::CheckRedPoint(*agent_, T::DecorationPresentationCard));
  EXPECT_TRUE(DecorationHelper::CheckRedPoint(*agent_));
  EXPECT_FALSE(DecorationHelper::CheckRedPoint(*agent_, T::DecorationHeadIcon));  // 11 is seen
  Push("DecorationNotify",
       "{\"isInit\": true, \"infoList\": [{\"DecorationID\": 41, \"ExpiredTime\": 0, \"IsNew\": true},"
       "{\"DecorationID\": 77, \"ExpiredTime\": 0, \"IsNew\": true}]}");
  // 41 is new and a head icon, but its season is later than the current one; 77 has no row at all.
  EXPECT_FALSE(DecorationHelper::CheckRedPoint(*agent_, T::DecorationHeadIcon));  // season 2 row
  EXPECT_FALSE(DecorationHelper::CheckRedPoint(*agent_));

  const auto& table = config::DecorationTable::Instance();
  // The last push replaced the list, so 41 is owned and 11 no longer is; ownership outweighs the
  // lower ID.
  EXPECT_TRUE(DecorationHelper::Sort(*agent_, *table.Get(41), *table.Get(11)));
  EXPECT_FALSE(DecorationHelper::Sort(*agent_, *table.Get(11), *table.Get(41)));
  // Neither is owned now, so the lower ID comes first.
  EXPECT_TRUE(DecorationHelper::Sort(*agent_, *table.Get(11), *table.Get(12)));
}

TEST_F(DecorationHelperTest, ReadMarksReachTheServer) {
  // A single id is sent as a list of one, so both calls produce the same kind of request.
  DecorationHelper::ReqRead(*agent_, 40);
  DecorationHelper::ReqRead(*agent_, std::vector<std::int32_t>{11, 12});
  loop_.Settle();
  std::vector<std::vector<std::int32_t>> lists;
  for (const auto& req : net::SentOf<pbproto::DecorationReadRequest>(loop_.Server(), "DecorationReadRequest"))
    lists.push_back(req.DecorationIDList);
  // Two calls make two requests, in the order of the calls, and their ids are not joined into one
  // list.
  EXPECT_EQ(lists, (std::vector<std::vector<std::int32_t>>{{40}, {11, 12}}));
}

}  // namespace
}  // namespace social
