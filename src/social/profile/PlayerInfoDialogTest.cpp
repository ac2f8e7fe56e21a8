/*
 * Drives the profile dialog from the outside and checks what a player would see and what the
 * server would receive. SetUp describes a small UI package in code, swaps the tip and message
 * dialogs for recorders and logs in. A test then opens a profile through Open, taps controls or
 * pushes server messages, and steps the loop until the effect shows. Results are read from three
 * places: the panel's own controls, the static recorders, and the requests held by the local
 * server. The recorders and the config tables outlive a test, so SetUp clears the first and
 * TearDown unloads the second.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "config/HeroTable.h"
#include "config/WallSkinTable.h"
#include "core/GameAgent.h"
#include "net/LoginNode.h"
#include "net/messages/Codec.h"
#include "net/messages/player.pb.h"
#include "net/messages/relation.pb.h"
#include "net/testing/SentRequests.h"
#include "platform/uitk/UIPackage.h"
#include "player/PlayerDetailData.h"
#include "player/testing/PlayerTestBed.h"
#include "social/friends/FriendsData.h"
#include "social/profile/AccountDialogs.h"
#include "social/profile/PlayerInfoDialog.h"
#include "social/profile/UnitHead.h"
#include "social/redpacket/RegionRedPacketData.h"
#include "social/testing/SocialScreenKit.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UIServiceDialogs.h"
#include "ui/testing/TapControl.h"

namespace social {
namespace profile_info_test {

using ProfileTipDialog = screen_kit::TipRecorder;
using ProfileMsgBox = screen_kit::MsgBoxRecorder;
using screen_kit::Part;

// The profile screen of a package built here against the local server (profile.json: Cid
// (2002) of region 2 with heroes on seats 2 and 1 in the battle line-up and one hero in the
// arena line-up; Dee (3003) of region 9; Ann's own detail). A like is answered with Cid in
// the liked list.
class PlayerInfoDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The recorded tips and boxes are static. Left over from an earlier test, they would let
    // Tipped succeed without a new tip.
    ProfileTipDialog::texts.clear();
    ProfileMsgBox::Clear();
    // Heroes 7 and 8 get races 1 and 2. The line-up test relies on such a row when it expects
    // icon_Race_02 for the hero in seat 2.
    player::LoadCsvText(config::HeroTable::Instance(), "ID,Race\nint32,HeroRaceType\na,b\n,\n7,1\n8,2\n");
    player::LoadCsvText(config::WallSkinTable::Instance(), "ID,UIModel\nint32,string\na,b\n,\n");
    auto pkg = platform::UIPackage::AddPackage("PlayerInfo");
    screen_kit::AddHeadPackage();
    platform::ObjectDesc unitInfo;
    unitInfo.children = {Part("text", "text"), Part("btnTips", "button")};
    pkg->AddComponentDesc("UnitInfoFriend", unitInfo);
    platform::ObjectDesc role;
    // The rank controller needs all four pages: the tests expect page 2 for rank 2, and page 0
    // together with a number text for rank 5.
    role.controllers = {{"hide", {"0", "1"}}, {"rank", {"0", "1", "2", "3"}}};
    role.children = {Part("modelLoader", "loader3d"), Part("num", "text"), Part("num2", "text"), Part("icon", "loader")};
    pkg->AddComponentDesc("RoleModel", role);
    platform::ObjectDesc panel;
    panel.controllers = {{"blacklist", {"0", "1"}}, {"addState", {"0", "1"}}, {"liked", {"0", "1"}}, {"housekeeper", {"0", "1"}}};
    panel.children = {Part("txtPlayerName", "text"), Part("head", "component", UnitHead::ComponentUrl),
                      Part("txtVip", "text"),        Part("txtForce", "text"),
                      Part("clanName", "text"),      Part("combo", "combobox"),
                      Part("numLike", "text"),       Part("medal", "loader")};
    // Child names count from 1, while the tests index the panel's roles from 0, so role1 is what
    // they read as _roles[0].
    for (int i = 1; i <= 4; ++i) {
      panel.children.push_back(Part("info" + std::to_string(i), "component", UnitInfoFriend::ComponentUrl));
    }
    for (int i = 1; i <= 5; ++i) {
      panel.children.push_back(Part("role" + std::to_string(i), "component", RoleModel::ComponentUrl));
    }
    for (const char* b : {"btnBlacklist", "btnRemoveBlacklist", "btnReport", "btnAdd", "btnDelete", "btnChat", "btnVisit",
                          "btnLike", "forceDetailBtn"}) {
      panel.children.push_back(Part(b, "button"));
    }
    pkg->AddComponentDesc("PlayerInfoPanel", panel);
    // The panel sits one level down, inside widget, and not directly under the dialog.
    platform::ObjectDesc widget = Part("widget", "component");
    widget.children = {Part("infoPanel", "component", PlayerInfoPanel::ComponentUrl)};
    platform::ObjectDesc dialog;
    dialog.children = {Part("backBtn", "button"), widget};
    pkg->AddComponentDesc("PlayerInfoDialog", dialog);
    // One childless component serves the tip, message and report dialogs, because the tests look
    // only at recorded texts and fields of those and never at their controls.
    pkg->AddComponentDesc("Empty", platform::ObjectDesc{});
    // The classes have to be registered before the first Open creates the components, since the
    // panel is reached as a PlayerInfoPanel and its slots as RoleModel and UnitInfoFriend.
    UnitInfoFriend::Register();
    RoleModel::Register();
    PlayerInfoPanel::Register();
    screen_kit::AddDialogRows(bed_, "PlayerInfo",
                              {{"PlayerInfoDialog", "PlayerInfoDialog"},
                               {"SystemTipDialog", "Empty"},
                               {"MsgDialog", "Empty"},
                               {"ReportPlayerDialog", "Empty"}});
    // The names SystemTipDialog and MsgDialog are tied to the recorder classes, so a tip opened by
    // the code under test ends up in ProfileTipDialog::texts, where Tipped looks for it.
    ui::UIDialogManager::Instance().RegisterAllDialog(
        {ui::MakeDialogType<PlayerInfoDialog>("PlayerInfoDialog"), ui::MakeDialogType<ProfileTipDialog>("SystemTipDialog"),
         ui::MakeDialogType<ProfileMsgBox>("MsgDialog"), ui::MakeDialogType<ReportPlayerDialog>("ReportPlayerDialog")});
    // Only texts whose wording is checked get a row: "Floor {0}" with 12 reads "Floor 12". The
    // tips have no row here, and the tests compare them by their key.
    player::PlayerTestBed::LoadTexts("TowerName,Floor {0}\nRankSection,Stage {0}\nNoGuild,No clan\nGlobalHeroRank,#{0}\n");
    // The returned objects are dropped. What counts is that both are asked for before the login,
    // ahead of the relation and region pushes that the tests send.
    bed_.Agent().Get<FriendsData>();
    bed_.Agent().Get<RegionData>();
    bed_.LogIn("t-ann");
    // Makes region 1 my own region. The region-zero test depends on this number.
    net::LoginNode::PlayerData server;
    server.id = 1;
    bed_.Agent().Get<net::LoginNode>().playerData = server;
  }
  // Both tables are reached through process-wide instances, so rows left loaded would be seen by
  // whatever test runs next.
  void TearDown() override {
    config::HeroTable::Instance().Unload();
    config::WallSkinTable::Instance().Unload();
  }

  // Opens the profile through its entry and steps until the detail of `uid` shows.
  std::shared_ptr<PlayerInfoDialog> Open(const std::string& uid, std::int32_t region = 2) {
    // Opening only starts the work, so the loop is stepped until the dialog, its panel and a
    // record exist. The uid is compared as well, because a test may open a second profile after a
    // first one, and the earlier record must not count as the new one.
    PlayerInfoDialog::Open(uid, region, pbproto::PlanDefine::PlaneDefineBattle, pbproto::SystemModuleType::SystemModuleSeason);
    std::shared_ptr<PlayerInfoDialog> shown;
    EXPECT_TRUE(bed_.Loop().StepUntil([&] {
      shown = ui::UIHelper::GetDialog<PlayerInfoDialog>();
      return shown && shown->_infoPanel && shown->_infoPanel->Info() && shown->_infoPanel->Info()->PlayerUid == uid;
    }));
    // From here on OnUpdate runs with the frames, which is how pushed data reaches the panel. The
    // dialog is looked up anew in each frame rather than captured, so a closed one is not kept
    // alive. Tests end this with StopWatching.
    bed_.WatchFrames([] {
      if (auto d = ui::UIHelper::GetDialog<PlayerInfoDialog>()) d->OnUpdate();
    });
    // A failed wait does not end the test, since EXPECT_TRUE carries on, so callers assert that
    // the result is not null before using it.
    return shown;
  }
  template <class M>
  std::vector<M> Sent(const char* name) {
    // Lets requests still under way arrive before the record is read. The list covers the whole
    // test so far, so the counts add up: two opens of one player give 2.
    bed_.Loop().Settle();
    return net::SentOf<M>(bed_.Loop().Server(), name);
  }
  bool Tipped(const std::string& text) {
    // Searches all tips recorded so far and not just the newest, so a text that was already shown
    // earlier in the test matches at once.
    return bed_.Loop().StepUntil([&] {
      return std::find(ProfileTipDialog::texts.begin(), ProfileTipDialog::texts.end(), text) != ProfileTipDialog::texts.end();
    });
  }
  static void Tap(platform::GObject* button) { ui::testkit::Tap(button); }
  // Pushes a list with this single relation. Because it is marked isInit it replaces the earlier
  // list, just as the empty isInit push in the add-button test takes the friend away again.
  void Relation(pbproto::RelationType type, const std::string& uid) {
    bed_.Push("RelationNotify", R"({"isInit": true, "infoList": [{"RelationType": )" + std::to_string(static_cast<int>(type)) +
                                    R"(, "info": {"PlayerUid": ")" + uid +
                                    R"(", "PlayerName": "x", "decoration": "", "LastOnlineTime": 0, "Force": 0,
                                    "SectionID": 0, "ClanUid": "", "seasonID": 1, "SeasonLiveness": 0}}]})");
  }

  // GoogleTest makes a new fixture object for each test, so the bed is rebuilt every time.
  player::PlayerTestBed bed_{{"testdata/server/profile.json", "testdata/server/player.json"}};
};

TEST_F(PlayerInfoDialogTest, RobotsAreRefusedAndRegionZeroAsksForMyOwnRegion) {
  // Calls the entry directly, because the fixture's Open would wait for a dialog that a robot uid
  // must not produce.
  PlayerInfoDialog::Open("robot17", 2, pbproto::PlanDefine::PlaneDefineBattle, pbproto::SystemModuleType::SystemModuleSeason);
  EXPECT_TRUE(Tipped("UnableOpenRobotInfo"));
  EXPECT_TRUE(Sent<pbproto::PlayerDetailInfoRequest>("PlayerDetailInfoRequest").empty());
  EXPECT_EQ(ui::UIHelper::GetDialog<PlayerInfoDialog>(), nullptr);

  // Region 0 stands for my own region: the request is expected to carry 1, the id set in SetUp.
  // The count of 1 also confirms that the robot attempt sent nothing.
  auto dialog = Open("2002", 0);
  ASSERT_NE(dialog, nullptr);
  const auto sent = Sent<pbproto::PlayerDetailInfoRequest>("PlayerDetailInfoRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].PlayerRegionId, 1);
  EXPECT_EQ(sent[0].PlanId, pbproto::PlanDefine::PlaneDefineBattle);
  EXPECT_EQ(sent[0].ModuleType(), pbproto::SystemModuleType::SystemModuleSeason);
  bed_.StopWatching();
}

TEST_F(PlayerInfoDialogTest, TheDetailFillsThePanelAndTheHeroesInSeatOrder) {
  auto dialog = Open("2002");
  ASSERT_NE(dialog, nullptr);
  PlayerInfoPanel& panel = *dialog->_infoPanel;
  EXPECT_EQ(panel._txtPlayerName->Text(), "Cid");
  EXPECT_EQ(panel._txtVip->Text(), "4");
  EXPECT_EQ(panel._info1->_text->Text(), "Floor 12");
  EXPECT_EQ(panel._info2->_text->Text(), "Owls");
  EXPECT_EQ(panel._info3->_text->Text(), "S2");
  EXPECT_EQ(panel._info4->_text->Text(), "Stage 77");  // no Section row: the number
  EXPECT_EQ(panel._numLike->Text(), "3");
  EXPECT_EQ(panel._combo->SelectedIndex(), 0);  // the battle line-up is entry 0 of the plans
  ASSERT_NE(panel._roles[0], nullptr);
  // The node sorts the heroes by seat: seat 1 (rank 5) first, then seat 2 (rank 2).
  EXPECT_EQ(panel._roles[0]->_detailInfo->HeroUid, "h1");
  // Rank 5 has no page of its own and appears as the text "#5" on page 0, while rank 2 in the next
  // slot selects page 2.
  EXPECT_EQ(panel._roles[0]->_num2->Text(), "#5");
  EXPECT_EQ(panel._roles[0]->_rank->SelectedIndex(), 0);
  EXPECT_EQ(panel._roles[1]->_detailInfo->HeroUid, "h2");
  EXPECT_EQ(panel._roles[1]->_rank->SelectedIndex(), 2);
  EXPECT_EQ(panel._roles[1]->_icon->Url(), "ui://Common/icon_Race_02");
  // The battle line-up has two heroes, so the third slot is the first one to be hidden.
  EXPECT_EQ(panel._roles[2]->_hide->SelectedIndex(), 1);

  // Another plan asks for the same player; its one hero leaves the second slot hidden.
  ASSERT_TRUE(panel._combo->Pick(1));
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return panel.PlanType() == pbproto::PlanDefine::PlanDefineArena; }));
  const auto sent = Sent<pbproto::PlayerDetailInfoRequest>("PlayerDetailInfoRequest");
  // The first request came from Open and the second from picking the plan. Index 1 is therefore
  // the one that must name the arena.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].PlayerUid, "2002");
  EXPECT_EQ(sent[1].PlanId, pbproto::PlanDefine::PlanDefineArena);
  EXPECT_EQ(panel._roles[0]->_detailInfo->HeroUid, "h9");
  EXPECT_EQ(panel._roles[1]->_hide->SelectedIndex(), 1);
  // The same row showed "Owls" for the battle plan. For the arena answer it must fall back to the
  // NoGuild text rather than keep the old name.
  EXPECT_EQ(panel._info2->_text->Text(), "No clan");
  bed_.StopWatching();
}

TEST_F(PlayerInfoDialogTest, ACachedDetailShowsAtOnceAndAgainOnThePush) {
  auto first = Open("2002");
  ASSERT_NE(first, nullptr);
  bed_.StopWatching();
  first->Close();
  // The old dialog already shows 2002. If it were still there, Open could find it and return
  // without the cache having been used.
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return !ui::UIHelper::ContainsDialog("PlayerInfoDialog", true); }));
  bed_.Loop().Server().StallAnswers(true);
  auto again = Open("2002");  // answered from the cache while the server holds its answer
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->_infoPanel->_txtPlayerName->Text(), "Cid");
  // The cached and the answered name are both "Cid", so the text is blanked first. Only a second
  // fill can bring it back.
  again->_infoPanel->_txtPlayerName->SetText("");
  bed_.Loop().Server().StallAnswers(false);
  EXPECT_TRUE(bed_.Loop().StepUntil([&] { return again->_infoPanel->_txtPlayerName->Text() == "Cid"; }));
  // A cached record does not save the request: each of the two opens sends one.
  EXPECT_EQ(Sent<pbproto::PlayerDetailInfoRequest>("PlayerDetailInfoRequest").size(), 2u);
  bed_.StopWatching();
}

TEST_F(PlayerInfoDialogTest, TheAddButtonChecksRegionSelfFriendBlacklistAndRequestInOrder) {
  auto dialog = Open("2002");
  ASSERT_NE(dialog, nullptr);
  PlayerInfoPanel& panel = *dialog->_infoPanel;
  Tap(panel._btnAdd);
  EXPECT_TRUE(Tipped("UnableAddCrossRegionPlayer"));  // no connected regions yet
  bed_.Push("PlayerRegionListNotify", R"({"RegionList": [1, 2]})");
  struct Case {
    pbproto::RelationType relation;
    const char* tip;
  };
  // Each case leaves exactly one relation in force, so each tip can be traced to its own check.
  // The friend case comes last because the state check after the loop needs Cid to be a friend.
  for (const Case& c : {Case{pbproto::RelationType::RelationSendRequst, "PlayerInfoAlreadyAdd"},
                        Case{pbproto::RelationType::RelationBlackList, "PlayerInfoInBlacklist"},
                        Case{pbproto::RelationType::RelationFriend, "PlayerInfoAlreadyFriend"}}) {
    Relation(c.relation, "2002");
    Tap(panel._btnAdd);
    EXPECT_TRUE(Tipped(c.tip)) << c.tip;
  }
  // The friends push refreshed the buttons.
  EXPECT_EQ(panel._addState->SelectedIndex(), 1);
  // An initial list without entries removes the friend. The next tap then passes all the checks,
  // and the single request found below shows that the four refused taps before it sent none.
  bed_.Push("RelationNotify", R"({"isInit": true})");
  EXPECT_EQ(panel._addState->SelectedIndex(), 0);
  Tap(panel._btnAdd);
  const auto sent = Sent<pbproto::RelationRequest>("RelationRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].reqType, pbproto::RelationRequestType::RelationRequestRequest);
  bed_.StopWatching();

  // My own profile: every action on myself tips "PlayerInfoAddSelf".
  auto mine = Open("1001");
  ASSERT_NE(mine, nullptr);
  // Drops the tips collected on Cid's profile, so that only taps on my own profile can satisfy the
  // next check.
  ProfileTipDialog::texts.clear();
  Tap(mine->_infoPanel->_btnAdd);
  EXPECT_TRUE(Tipped("PlayerInfoAddSelf"));
  bed_.StopWatching();
}

TEST_F(PlayerInfoDialogTest, ACrossRegionPlayerCanBeUnblockedAndReportedOnly) {
  // Dee's region 9 is not in this list, which is what makes her a cross-region player.
  bed_.Push("PlayerRegionListNotify", R"({"RegionList": [1, 2]})");
  auto dialog = Open("3003", 9);
  ASSERT_NE(dialog, nullptr);
  PlayerInfoPanel& panel = *dialog->_infoPanel;
  Tap(panel._btnAdd);
  Tap(panel._btnBlacklist);
  Tap(panel._btnChat);
  for (const char* tip : {"UnableAddCrossRegionPlayer", "UnableBlockCrossRegionPlayer", "UnableChatCrossRegionPlayer"}) {
    EXPECT_TRUE(Tipped(tip)) << tip;
  }
  Tap(panel._btnRemoveBlacklist);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return !ProfileMsgBox::contents.empty(); }));
  EXPECT_EQ(ProfileMsgBox::contents.back(), "PlayerInfoRemoveBlacklistContent");
  // The recorder keeps the OK action instead of showing a button. Calling it plays the player's
  // confirmation, and only then is the request expected.
  ASSERT_TRUE(ProfileMsgBox::okAction);
  ProfileMsgBox::okAction();
  const auto sent = Sent<pbproto::RelationRequest>("RelationRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].reqType, pbproto::RelationRequestType::RelationRequestDelBlackList);

  Tap(panel._btnReport);
  std::shared_ptr<ReportPlayerDialog> report;
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return (report = ui::UIHelper::GetDialog<ReportPlayerDialog>()) != nullptr; }));
  // Finding the dialog is not enough, as its target may be set later than it appears, so this is a
  // separate wait.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return report->_targetUid == "3003"; }));
  EXPECT_EQ(report->_targetName, "Dee");
  bed_.StopWatching();
}

TEST_F(PlayerInfoDialogTest, ASecondLikeTipsBeforeTheAnswerAndMyOwnIsRefused) {
  auto dialog = Open("2002");
  ASSERT_NE(dialog, nullptr);
  PlayerInfoPanel& panel = *dialog->_infoPanel;
  // With the answer held back, the count of 4 (3 from the record plus my own) and the selected
  // button can only come from the local update.
  bed_.Loop().Server().StallAnswers(true);
  Tap(panel._btnLike);
  EXPECT_EQ(panel._numLike->Text(), "4");
  EXPECT_TRUE(panel._btnLike->Selected());
  EXPECT_EQ(panel._liked->SelectedIndex(), 1);
  Tap(panel._btnLike);
  EXPECT_TRUE(Tipped("PlayerLikeAlready"));
  const auto likes = Sent<pbproto::PlayerLikeRequest>("PlayerLikeRequest");
  ASSERT_EQ(likes.size(), 1u);
  EXPECT_EQ(likes[0].PlayerUid, "2002");
  EXPECT_EQ(likes[0].PlanID, pbproto::PlanDefine::PlaneDefineBattle);
  bed_.Loop().Server().StallAnswers(false);
  // The liked list changes only with the answer. The extra Settle lets the refresh it causes
  // finish, so the checks below see the final count: still 4, neither back to 3 nor up to 5.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return player::PlayerDetailHelper::IsLiked(bed_.Agent(), "2002"); }));
  bed_.Loop().Settle();
  EXPECT_TRUE(panel._btnLike->Selected());
  EXPECT_EQ(panel._numLike->Text(), "4");  // the node's record kept the local count
  bed_.StopWatching();

  auto mine = Open("1001");
  ASSERT_NE(mine, nullptr);
  Tap(mine->_infoPanel->_btnLike);
  EXPECT_TRUE(Tipped("PlayerDontLikeSelf"));
  EXPECT_FALSE(mine->_infoPanel->_btnLike->Selected());
  // Still the one request for Cid, so the like on my own profile was stopped before sending.
  EXPECT_EQ(Sent<pbproto::PlayerLikeRequest>("PlayerLikeRequest").size(), 1u);
  bed_.StopWatching();
}

}  // namespace profile_info_test
}  // namespace social
