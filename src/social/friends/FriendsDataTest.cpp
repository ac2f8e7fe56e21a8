/*
 * Runs the relation node, its request helpers and the tip presenter against a scripted local
 * server, from login to what the node and the tips then hold. The fixture builds an agent from the
 * player and social nodes, logs Ann in and hands each test a node already filled by her login.
 * Tests change it in two ways: through FriendsHelper, where the server script answers and the test
 * steps the loop until the answer shows, or by pushing a message directly. Parameters, storage and
 * dialog hooks are process-wide, so SetUp and TearDown clear or restore them around each test.
 */
#include <gtest/gtest.h>

#include "config/SystemTipTable.h"
#include "config/rules/Social.h"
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
#include "platform/uitk/UIPackage.h"
#include "platform/uitk/UIPackageManager.h"
#include "player/MoneyData.h"
#include "player/PlayerData.h"
#include "player/PlayerValueData.h"
#include "player/SessionPlayer.h"
#include "player/UserLocalStorageHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "social/friends/FriendsData.h"
#include "social/friends/FriendsHelper.h"
#include "social/friends/FriendsTipPresenter.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UIServiceDialogs.h"
#include "ui/UITemplate.h"

namespace social {
namespace {

// The tip dialog reduced to the texts it is given.
class FriendsTestTips : public ui::UIDialog, public ui::ISystemTipDialog {
 public:
  // This is the name of the template row and of the registered dialog type, so a tip opened by the
  // presenter lands in this class.
  std::string BindClassName() const override { return "SystemTipDialog"; }
  void SetText(const std::string& text) override { texts.push_back(text); }
  // Static because the dialog manager creates the dialog and the tests hold no pointer to it. It
  // outlives a test, so SetUp clears it.
  static inline std::vector<std::string> texts;
};

// The friends script on the local server: Ann logs in (region 1) with friend 2001 (a point
// given), a request from 112 and 3001 on her blacklist; region 0 logs in without relations.
// Requests, acceptances and removals come back for the request's own target player.
class FriendsDataTest : public ::testing::Test {
 protected:
  // The order matters: the nodes go into the module before the agent is created from it, the tip
  // dialog is registered before anything can show a tip, and the login comes last because its
  // pushes need both in place.
  void SetUp() override {
    net::RegisterNetModule();
    module_.AddNode<player::PlayerData>().AddNode<player::PlayerValueData>().AddNode<player::MoneyData>();
    RegisterSocialNodes(module_);
    module_.AddNode<FriendsTipPresenter>();
    core::GameAgentBase::DestroyAll();
    agent_ = &core::GameAgent::Create<core::Game::Home::Context>("GameAgent", true, &module_);
    agent_->SetDefault();
    // A read mark left in storage by an earlier test would make 112's request look read from the
    // start.
    player::UserLocalStorageHelper::Clear();
    player::SessionPlayer::Install();
    FriendsTestTips::texts.clear();
    platform::UIPackage::RemoveAllPackages();
    platform::UIPackageManager::Inst().Reset();
    platform::UIPackage::AddPackage("Tips")->AddComponentDesc("TipList", platform::ObjectDesc{});
    row_.Name = "SystemTipDialog";
    row_.Package = {"Tips"};
    row_.Component = "TipList";
    row_.Layer = ui::DialogLayer::Popop;
    // The lookup captures this fixture and hands out a pointer to its `row_`, so TearDown has to
    // remove it before the fixture is destroyed.
    ui::UITemplateSource::SetLookup(
        [this](std::string_view n) -> const ui::UITemplateRow* { return n == row_.Name ? &row_ : nullptr; });
    ui::UIHelper::InstallHooks();
    ui::UIDialogManager::Instance().Init({ui::MakeDialogType<FriendsTestTips>("SystemTipDialog")}, {});
    LogIn("t-ann", 1);
  }

  // Puts back what outlives the fixture. The agents are destroyed here, while `module_` and
  // `loop_`, which they were set up with, still exist as members.
  void TearDown() override {
    ui::UITemplateSource::SetLookup(nullptr);
    platform::UIPackage::RemoveAllPackages();
    platform::UIPackageManager::Inst().Reset();
    config::ParameterTable::RelationPointMax = savedPointMax_;
    config::ParameterTable::RelationFriendCount = savedCount_;
    net::SessionHooks::SetPlayer(nullptr);
    core::GameAgentBase::DestroyAll();
    loop_.StepFrames(1);
    player::UserLocalStorageHelper::Clear();
    config::SystemTipTable::Instance().Unload();
  }

  // Returns once the profile has arrived. A failed ASSERT leaves only this helper, not the test
  // that called it.
  void LogIn(const std::string& token, std::int32_t region) {
    ASSERT_TRUE(loop_.LogIn(agent_->Get<net::NetClientNode>().mainConn, token, region,
                            [&] { return agent_->Get<player::PlayerData>().HasProfile(); }));
  }

  // Settles the loop before returning, because the tests read the nodes on the very next line.
  void Push(std::string_view message, std::string_view fields) {
    ASSERT_TRUE(loop_.Server().PushJson(loop_.LastSession(), message, fields)) << message;
    loop_.Settle();
  }

  // Builds one relation record as JSON. `flags` is pasted after the closed "info" object, so it
  // must start with a comma, as in `, "isSend": true`. Record(1, "12") gives type 1 with uid "12"
  // and name "p12", and the flags left out read as false.
  static std::string Record(int type, const std::string& uid, const std::string& flags = "") {
    return "{\"RelationType\": " + std::to_string(type) + ", \"info\": {\"PlayerUid\": \"" + uid + "\", \"PlayerName\": \"p" +
           uid + "\"}" + flags + "}";
  }
  // `list` and `del` are pasted raw between the brackets, so empty texts give empty arrays.
  // Relations(true, "") is therefore a snapshot without relations, which clears all four maps.
  void Relations(bool init, const std::string& list, const std::string& del = "") {
    Push("RelationNotify", std::string("{\"isInit\": ") + (init ? "true" : "false") + ", \"infoList\": [" + list +
                               "], \"delList\": [" + del + "]}");
  }

  template <class T>
  std::vector<T> Sent(std::string_view name) {
    return net::SentOf<T>(loop_.Server(), name);
  }

  FriendsData& Data() { return agent_->Get<FriendsData>(); }
  // Copies the uids out at once, since the pointers from GetList may not survive the next push.
  // The order is that of the map's string keys, so "112" comes before "12".
  std::vector<std::string> Uids(std::int32_t type) {
    std::vector<const pbproto::RelationInfo*> list;
    Data().GetList(list, type);
    std::vector<std::string> out;
    for (const auto* info : list) out.push_back(info->info->PlayerUid);
    return out;
  }

  // Read while the fixture is constructed, before SetUp and the test body, so TearDown restores
  // the values from before the test's own changes.
  const std::int32_t savedPointMax_ = config::ParameterTable::RelationPointMax;
  const std::int32_t savedCount_ = config::ParameterTable::RelationFriendCount;
  net::NetTestLoop loop_{{"testdata/server/friends.json"}};
  core::AgentModule module_{"FriendsDataTest"};
  core::GameAgent* agent_ = nullptr;
  ui::UITemplateRow row_;
};

// Shows that each record lands in the map of its type and that the plain getters agree with the
// lists.
TEST_F(FriendsDataTest, TheLoginSnapshotFillsOneMapPerRelation) {
  EXPECT_EQ(Uids(3), (std::vector<std::string>{"2001"}));
  EXPECT_EQ(Uids(1), (std::vector<std::string>{"112"}));
  EXPECT_EQ(Uids(4), (std::vector<std::string>{"3001"}));
  // Type 2 has a map that is empty here; types 0 and 5 have no map at all. GetList adds nothing in
  // either case.
  EXPECT_TRUE(Uids(2).empty());
  EXPECT_TRUE(Uids(0).empty());
  EXPECT_TRUE(Uids(5).empty());
  EXPECT_TRUE(Data().IsFriend("2001"));
  EXPECT_TRUE(Data().InBlackList("3001"));
  EXPECT_FALSE(Data().InBlackList("2001"));
  EXPECT_EQ(Data().GetApplicantsNum(), 1);
  EXPECT_EQ(Data().GetBlackListNum(), 1);
  std::vector<std::string> black;
  Data().GetBlackList(black);
  EXPECT_EQ(black, (std::vector<std::string>{"3001"}));
  EXPECT_TRUE(FriendsHelper::HadFriend(*agent_));
  // With one friend, a limit of 1 is full and a limit of 2 is not, which pins the comparison at
  // its edge.
  config::ParameterTable::RelationFriendCount = 1;
  EXPECT_TRUE(Data().IsFriendsFull());
  config::ParameterTable::RelationFriendCount = 2;
  EXPECT_FALSE(Data().IsFriendsFull());
}

// Follows players from map to map: a record moves its player, and a removal takes the player out
// whatever the relation was.
TEST_F(FriendsDataTest, ARequestThenAnAcceptanceLeavesTheFriendOnlyAndARemovalLeavesNothing) {
  FriendsHelper::AddFriend(*agent_, "4001");
  ASSERT_TRUE(loop_.StepUntil([&] { return Data().HasApplied("4001"); }));
  FriendsHelper::AcceptFriend(*agent_, "4001");
  ASSERT_TRUE(loop_.StepUntil([&] { return Data().IsFriend("4001"); }));
  // The acceptance sends only a record of the new type; the sent request disappears because
  // storing a record first erases the uid from all maps.
  EXPECT_FALSE(Data().HasApplied("4001"));
  EXPECT_EQ(Uids(3), (std::vector<std::string>{"2001", "4001"}));
  // A removal by uid leaves every map, the blacklist included.
  Relations(false, Record(2, "3001"));
  // 3001 began on the blacklist, and the type 2 record pushed above moved it to the sent requests.
  EXPECT_TRUE(Data().HasApplied("3001"));
  EXPECT_FALSE(Data().InBlackList("3001"));
  FriendsHelper::DeleteFriend(*agent_, "3001");
  ASSERT_TRUE(loop_.StepUntil([&] { return !Data().HasApplied("3001"); }));
  // Adds blacklist and received requests: 3001 must not fall back to the blacklist, which leaves
  // 112 as the one entry.
  EXPECT_EQ(Uids(4).size() + Uids(1).size(), 1u);  // 112's request stays
  // A record of another type takes its player out of all four.
  Relations(false, Record(9, "4001"));
  // No map belongs to type 9, so the record only erases: 4001 is a friend before the push and
  // nowhere after it.
  EXPECT_FALSE(Data().IsFriend("4001"));
  Relations(true, "");
  // Counts cannot be negative, so a sum of 0 means that each of the three is 0.
  EXPECT_EQ(Data().GetFriendsNum() + Data().GetApplicantsNum() + Data().GetBlackListNum(), 0);
  EXPECT_FALSE(FriendsHelper::HadFriend(*agent_));
}

// Calls the helpers one after another and compares what the server received, by position, with a
// table in the same order.
TEST_F(FriendsDataTest, RequestsCarryTheirTypeAndTarget) {
  FriendsHelper::RefuseFriend(*agent_, "112");
  FriendsHelper::AcceptAll(*agent_);
  FriendsHelper::RefuseAll(*agent_);
  FriendsHelper::AddBlacklist(*agent_, "5");
  FriendsHelper::RemoveBlackllist(*agent_, "5");
  FriendsHelper::SendFriendlyPoint(*agent_, "2001");
  FriendsHelper::ReceiveFriendlyPoint(*agent_, "2001");
  FriendsHelper::SendOrReceiveAllFriendlyPoint(*agent_);
  FriendsHelper::AddAllFriend(*agent_, {"8", "7"});
  FriendsHelper::ReportPlayer(*agent_, "9", "Nine", "spam", "buy gold");
  // The report is a different message from the nine relation requests, so both are waited for. The
  // count of 9 also keeps the indexing of `sent` below within bounds.
  ASSERT_TRUE(loop_.StepUntil([&] {
    return Sent<pbproto::RelationRequest>("RelationRequest").size() == 9 &&
           !loop_.Server().ReceivedOf("PlayerTipOffRequest").empty();
  }));
  using T = pbproto::RelationRequestType;
  const auto sent = Sent<pbproto::RelationRequest>("RelationRequest");
  const std::vector<std::pair<T, std::string>> expected = {
      {T::RelationRequestRefuse, "112"},        {T::RelationRequestAcceptOneKey, ""},  {T::RelationRequestRefuseOneKey, ""},
      {T::RelationRequestBlackList, "5"},       {T::RelationRequestDelBlackList, "5"}, {T::RelationRequestSendPoint, "2001"},
      {T::RelationRequestReceivePoint, "2001"}, {T::RelationRequestPointOneKey, ""},   {T::RelationRequestRequestOneKey, ""}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // Puts the table index into a failure message, as the loop's checks otherwise look alike.
    SCOPED_TRACE(i);
    EXPECT_EQ(sent[i].reqType, expected[i].first);
    EXPECT_EQ(sent[i].targetPlayerUid(), expected[i].second);
  }
  // The one-key request carries its players in the list and leaves the target empty. 8 stays
  // before 7, so the caller's order is kept.
  EXPECT_EQ(sent[8].playerUidList, (std::vector<std::string>{"8", "7"}));
  const auto report = Sent<pbproto::PlayerTipOffRequest>("PlayerTipOffRequest");
  ASSERT_EQ(report.size(), 1u);
  EXPECT_EQ(report[0].playerName, "Nine");
  EXPECT_EQ(report[0].reason(), "spam");
  EXPECT_EQ(report[0].message(), "buy gold");
}

// Both searches come back empty, but only the player search raises the flag that leads to a tip.
TEST_F(FriendsDataTest, AnEmptySearchTipsOnlyForAPlayerSearch) {
  FriendsHelper::SearchNormal(*agent_);
  ASSERT_TRUE(loop_.StepUntil([&] { return Data().searchList().has_value(); }));
  // Extra frames give a wrongly raised tip time to appear before its absence is checked.
  loop_.StepFrames(3);
  EXPECT_TRUE(FriendsTestTips::texts.empty());
  // Back to "no answer yet"; otherwise the next wait for a result would be satisfied at once by
  // the old one.
  Data().ClearSearchList();
  EXPECT_FALSE(Data().searchList());
  FriendsHelper::SearchPlayer(*agent_, "Zed");
  ASSERT_TRUE(loop_.StepUntil([&] { return Data().searchList().has_value(); }));
  ASSERT_TRUE(loop_.StepUntil([&] { return !FriendsTestTips::texts.empty(); }));
  EXPECT_EQ(FriendsTestTips::texts, (std::vector<std::string>{"FriendsSearchListEmpty"}));  // no row: the key
  const auto sent = Sent<pbproto::RelationSearchRequest>("RelationSearchRequest");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].searchType, pbproto::SearchType::SearchPlayer);
  EXPECT_EQ(sent[1].param1(), "Zed");
  EXPECT_EQ(sent[1].regionID, 0);
  Push("SearchInfoNotify", R"({"searchType": 2, "infoList": [{"PlayerUid": "6", "PlayerName": "Six"}]})");
  // The pushed result replaces the empty one, and since it holds a player the tip count below
  // stays at 1.
  ASSERT_EQ(Data().searchList()->size(), 1u);
  loop_.StepFrames(3);
  EXPECT_EQ(FriendsTestTips::texts.size(), 1u);
}

// Checks the stored text itself as well as the answers, since the mark has to be readable by a
// later session.
TEST_F(FriendsDataTest, TheReadMarkComparesWholeUidsAndOutlivesARestart) {
  // "112;" holds the text "12", but 12 is not read.
  EXPECT_TRUE(Data().HasNewApplicants());
  Data().ReadApplicants();
  EXPECT_FALSE(Data().HasNewApplicants());
  EXPECT_EQ(player::UserLocalStorageHelper::GetString(FriendsData::ReadApplicantsKey, ""), "112;");
  Relations(false, Record(1, "12"));
  EXPECT_TRUE(Data().HasNewApplicants());
  Data().ReadApplicants();
  // The mark is rebuilt from the current requests in key order, so "112" is written before "12"
  // although it came first only by chance of sorting.
  EXPECT_EQ(player::UserLocalStorageHelper::GetString(FriendsData::ReadApplicantsKey, ""), "112;12;");
  // A new session of the same account reads the stored mark.
  core::GameAgentBase::ResetDatas();
  LogIn("t-ann", 1);
  // The login brought 112 back and this push adds 12. Both are named in the stored "112;12;", so
  // neither is new.
  Relations(false, Record(1, "12"));
  EXPECT_FALSE(Data().HasNewApplicants());
  Relations(true, "");
  // Without requests nothing can be new, whatever the mark still names.
  EXPECT_FALSE(Data().HasNewApplicants());
}

// Takes the red dot through its cases (nothing to do, a point to draw, the cap reached, a point to
// give), then follows a reward from its push to its removal.
TEST_F(FriendsDataTest, FriendshipPointsDotAndTheWaitingReward) {
  // A cap of 10 lets the single value push below reach it exactly.
  config::ParameterTable::RelationPointMax = 10;
  EXPECT_FALSE(Data().HasAnyFriendlyPointToReceiveOrGive(*agent_));  // 2001 already given one
  Relations(false, Record(3, "2002", ", \"isSend\": true, \"isReceive\": true"));
  EXPECT_TRUE(Data().HasAnyFriendlyPointToReceiveOrGive(*agent_));  // a point to draw
  Push("PlayerValueNotify", R"({"isInit": true, "infoList": [{"Type": 132, "SubType": 0, "Value": 10}]})");
  EXPECT_EQ(Data().GetFriendlyPointToday(*agent_), 10);
  EXPECT_TRUE(Data().IsFriendlyPointFullToday(*agent_));
  EXPECT_FALSE(Data().HasAnyFriendlyPointToReceiveOrGive(*agent_));  // today's cap reached
  // 2003 comes without flags, so no point has been given yet, and that counts even with today's
  // cap reached.
  Relations(false, Record(3, "2003"));
  EXPECT_TRUE(Data().HasAnyFriendlyPointToReceiveOrGive(*agent_));  // a point to give
  // Only the relation reward waits, unmarked, for the friends screen.
  loop_.StepFrames(1);
  // This show type is not the relation one, so the handler returns before storing; the second push
  // differs only in its type and is kept.
  Push("ItemShowNotify", R"({"showType": 1, "infoList": [{"ItemID": 37, "Num": 5}]})");
  EXPECT_FALSE(Data().HasItemList());
  Push("ItemShowNotify", R"({"showType": 6, "infoList": [{"ItemID": 37, "Num": 5}]})");
  EXPECT_TRUE(Data().HasItemList());
  // The reward leaves the node unmarked, which is why the friends screen asks HasItemList on each
  // update instead of waiting for the dirty mark.
  EXPECT_FALSE(Data().IsDirty());
  auto items = Data().TakeItemList();
  ASSERT_TRUE(items);
  EXPECT_EQ((*items)[0].Num, 5);
  EXPECT_FALSE(Data().HasItemList());
  // The total is read from the money node under the same id, 37, that the pushed items carried.
  Push("MoneyNotify", R"({"isInit": true, "infoList": [{"MoneyID": 37, "Amount": 44}]})");
  EXPECT_EQ(Data().GetFriendlyPointTotal(*agent_), 44);
}

// Each game login starts clean: a second account sees none of the first one's relations.
TEST_F(FriendsDataTest, ASecondAccountSeesNoneOfTheFirstsRelations) {
  // Stores Ann's mark with 112 in it, so that a mark shared between accounts would show up at the
  // end of the test.
  Data().ReadApplicants();
  core::GameAgentBase::ResetDatas();
  // The reset alone must empty the maps: these checks run before anyone logs in again, so no new
  // snapshot can have done it.
  EXPECT_FALSE(Data().IsFriend("2001"));
  EXPECT_FALSE(Data().InBlackList("3001"));
  LogIn("t-bob", 0);
  EXPECT_EQ(Data().GetFriendsNum(), 0);
  // Deliberately the same uid that Ann has read.
  Relations(false, Record(1, "112"));
  EXPECT_TRUE(Data().HasNewApplicants());  // Bob has not read Ann's requests
}

}  // namespace
}  // namespace social
