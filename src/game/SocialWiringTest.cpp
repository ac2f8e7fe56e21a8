#include "game/SocialWiring.h"

#include <gtest/gtest.h>

#include "activity/ActivityServices.h"
#include "clan/ClanRedPacketData.h"
#include "commerce/ShopData.h"
#include "core/GameAgent.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "hero/testing/HeroTestBed.h"
#include "home/HomeServices.h"
#include "home/MainDialog.h"
#include "home/testing/HomeTestBed.h"
#include "item/ItemServices.h"
#include "login/testing/LoginTestBed.h"
#include "modes/ModeServices.h"
#include "net/messages/invite.pb.h"
#include "net/messages/player.pb.h"
#include "net/messages/rank.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "player/PlayerData.h"
#include "quest/model/QuestServices.h"
#include "sdk/SDKHelper.h"
#include "social/chat/ChatData.h"
#include "social/friends/FriendInviteData.h"
#include "social/friends/FriendsDialog.h"
#include "social/mail/MailData2.h"
#include "social/profile/DecorationData.h"
#include "social/profile/HeadBoxDialog.h"
#include "social/profile/UnitHead.h"
#include "social/rank/RankData.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/UITemplate.h"
#include "widget/IconLoader.h"
#include "worldmap/world/hud/SlgHud.h"
#include "worldmap/world/hud/SlgViewHelper.h"

namespace game {
namespace {

TEST(SocialWiringTest, TheStartUpFillsTheSystemChatLine) {
  BootTestBed bed;
  EXPECT_TRUE(home::HomeServices::Get().panels.sendSysMessage);
  EXPECT_TRUE(home::HomeServices::Get().welfare.hadAllNewMessage && home::HomeServices::Get().welfare.chatChanged);
}

// Through the real start-up: the chat, the decorations, the clan red packets and the shop node
// are preloaded, so that the handlers of the login's pushes (the chat history, the owned
// decorations, the packets) are attached before the first login; made on a screen's first
// request, they missed those pushes.
TEST(SocialWiringTest, TheStartUpPreloadsTheNodesTheLoginPushesFill) {
  BootTestBed bed;
  for (const std::type_index type :
       {std::type_index(typeid(social::ChatData)), std::type_index(typeid(social::DecorationData)),
        std::type_index(typeid(clan::ClanRedPacketData)), std::type_index(typeid(commerce::ShopNode))}) {
    EXPECT_TRUE(PreloadedGameNode(type)) << type.name();
  }
}

// The main screen's system line lands in the logged-in agent's chat with a red dot.
TEST(SocialWiringTest, ASystemLineReachesTheChatOfTheLoggedInAgent) {
  hero::HeroTestBed bed;
  InstallSocial();
  social::ChatSettingDialog::ChatSetType = 3;  // what an earlier account left
  bed.LogIn();
  EXPECT_EQ(social::ChatSettingDialog::ChatSetType, 15);  // loaded with the login profile
  home::HomeServices::Get().panels.sendSysMessage("Your march has returned.");
  auto& chat = bed.Agent().Get<social::ChatData>();
  EXPECT_TRUE(chat.HadSysMessage("Your march has returned."));
  EXPECT_TRUE(chat.HadNewMessage("ChatChannelSystem"));
  // The chat entry sees the line's red dot, and the node's change in that frame.
  const auto& welfare = home::HomeServices::Get().welfare;
  EXPECT_TRUE(welfare.hadAllNewMessage());
  EXPECT_TRUE(welfare.chatChanged());
  chat.ResetNewMessage("ChatChannelSystem");
  EXPECT_FALSE(welfare.hadAllNewMessage());
}

// Mail and rank pushes of the local server reach the home entries and the mode screens
// through the start-up's fills.
TEST(SocialWiringTest, MailAndRankPushesReachTheEntriesThatReadThem) {
  BootTestBed boot;
  EXPECT_TRUE(social::MailWorldFacts::formatPos && social::MailWorldFacts::castleFullName);
  EXPECT_EQ(social::MailWorldFacts::formatPos((3 << 16) | 4), worldmap::SlgViewHelper::FormatPos((3 << 16) | 4));
  EXPECT_EQ(social::MailWorldFacts::castleFullName(12345), std::nullopt);  // no world map loaded
  EXPECT_TRUE(item::ItemServices::Get().regionRedPacketInTime);
  for (const char* name : {"CodeDialog", "ActivityCodeDialog", "AnceDialog", "ReportPlayerDialog", "FakeReportDialog",
                           "FakeReportSucDialog", "PowerDialog", "RenameDialog"}) {
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  }
  // Icon loaders read a model string's preset with the display objects' parser.
  EXPECT_EQ(widget::IconLoader::placementOf("M:fx#uipreset:BigIcon").uipreset, "BigIcon");

  hero::HeroTestBed bed;
  InstallSocial();
  bed.LogIn();
  const auto& daily = home::HomeServices::Get().daily;
  EXPECT_FALSE(daily.unreadMail());
  bed.Push("MailNotify", R"({"isInit": true, "infoList": [{"MailUid": "n1", "CreateTime": 1, "ExpiredTime": 0,
      "Title": "t", "SubTitle": "s", "Content": "c", "MailState": "MailStateUnread"}]})");
  EXPECT_TRUE(daily.unreadMail());
  EXPECT_EQ(bed.Agent().Get<social::MailData2>().MailStore.Count(), 1);

  const auto force = static_cast<std::int32_t>(pbproto::RankType::RankForce);
  EXPECT_TRUE(modes::ModeServices::Get().rankList(force).empty());
  bed.Push("RankNotify", R"({"rankType": "RankForce", "infoList": [{"Rank": 1, "PlayerUid": "2001",
      "PlayerName": "Cid", "Decoration": "", "Value": 9000}],
      "selfInfo": {"Rank": 0, "PlayerUid": "1001", "PlayerName": "Ann", "Decoration": "", "Value": 0}})");
  const auto rows = modes::ModeServices::Get().rankList(force);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].first, "Cid");
  EXPECT_EQ(rows[0].second, 9000);

  // A season's rank page asks the server for its activity's list of that turn.
  const auto& reqList = activity::ActivityServices::Get().rank.reqList;
  ASSERT_TRUE(reqList);
  reqList(pbproto::RankType::RankForce, 7001, 3);
  bed.WaitRequests("RankActivityRequest", 1);
  const auto asked = bed.Requests<pbproto::RankActivityRequest>("RankActivityRequest");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].rankType, pbproto::RankType::RankForce);
  EXPECT_EQ(asked[0].ActivityId, 7001);
  EXPECT_EQ(asked[0].Turn, 3);
}

// The decoration screen opens by its row name; its preview's plate reads the camp level and
// the world map's clan and player name through the start-up's fills.
TEST(SocialWiringTest, TheDecorationScreenAndItsPreviewPlateAreWired) {
  BootTestBed boot;
  EXPECT_TRUE(DialogRegistry::Has("HeadBoxDialog"));
  ASSERT_TRUE(social::HeadBoxInfo::campLevel && social::HeadBoxInfo::clanAndPlayerName);
  EXPECT_EQ(social::HeadBoxInfo::clanAndPlayerName("Owls", "Ann"),
            worldmap::SlgViewHelper::FormatClanNameAndPlayerName("Owls", "Ann"));
  EXPECT_GE(social::HeadBoxInfo::campLevel(), 0);
  EXPECT_TRUE(DialogRegistry::Has("PlayerServerDetailDialog"));
  EXPECT_TRUE(DialogRegistry::Has("PlayerMessageDialog"));
  for (const char* name : {"NotificationSettingDialog", "TurnNotificationsDialog", "MessageSubDialog"}) {
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  }
}

// The friends screen opens by its row name, and its server range text gets the range's bounds
// as template variables.
TEST(SocialWiringTest, TheFriendsScreenIsRegisteredAndItsRangeTextTakesItsBounds) {
  BootTestBed boot;
  EXPECT_TRUE(DialogRegistry::Has("FriendsDialog"));
  ASSERT_TRUE(social::FriendsDialog::setTextVars);
  auto range = std::make_shared<platform::GTextField>();
  range->SetText("{min}-{max}");
  social::FriendsDialog::setTextVars(range.get(), {{"min", "3"}, {"max", "8"}});
  EXPECT_EQ(range->Text(), "3-8");
}

// The home screens' player widget shows the logged-in player through the start-up's fill.
TEST(SocialWiringTest, TheHomePlayerWidgetShowsTheLoggedInPlayer) {
  hero::HeroTestBed bed;
  InstallSocial();
  bed.LogIn();
  auto widget = std::make_shared<platform::GComponent>();
  auto name = std::make_shared<platform::GTextField>();
  name->SetName("name");
  widget->AddChild(name);
  ASSERT_TRUE(home::HomeServices::Get().panels.refreshPlayer);
  home::HomeServices::Get().panels.refreshPlayer(*widget, true);
  EXPECT_FALSE(name->Text().empty());
  EXPECT_EQ(name->Text(), bed.Agent().Get<player::PlayerData>().info.playerName);
}

// On the sample main screen the player widget follows the profile pushes while the screen stays
// up (a rename, a level), and a tap on it opens the own profile.
TEST(SocialWiringTest, TheMainScreensPlayerWidgetFollowsTheProfileAndOpensTheOwnProfile) {
  home::HomeTestBed bed;
  InstallSocial();
  ui::UIDialogManager::Instance().RegisterAllDialog(DialogRegistry::Types());
  ui::UITemplateRow row;
  row.Name = "PlayerMessageDialog";
  row.Package = {"PlayerMessage"};
  row.Component = "PlayerMessageDialog";
  row.Layer = ui::DialogLayer::Popop;
  login::LoginTestBed::AddRow(row);
  auto main = bed.LogInToHome();
  ASSERT_TRUE(main && main->_player && main->_player->AsCom());
  auto* widget = main->_player->AsCom();
  auto* name = dynamic_cast<platform::GTextField*>(widget->GetChild("name"));
  auto* level = dynamic_cast<platform::GTextField*>(widget->GetChild("level"));
  ASSERT_TRUE(name && level);
  EXPECT_EQ(name->Text(), "Ann");
  EXPECT_EQ(level->Text(), "12");

  bed.Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "playerName": "Bea", "level": 13, "seasonID": 1}})");
  EXPECT_TRUE(bed.StepUntil([&] { return name->Text() == "Bea"; }));
  EXPECT_EQ(level->Text(), "13");

  ASSERT_TRUE(widget->FireClick());
  EXPECT_TRUE(bed.StepUntil([] { return ui::UIHelper::IsDialogVisible("PlayerMessageDialog"); }));
}

// A head's tap and the world map's player lookup open the profile through the start-up's
// fills: the detail request reaches the local server.
TEST(SocialWiringTest, HeadsAndTheWorldMapOpenTheProfileThroughTheStartUp) {
  BootTestBed boot;
  EXPECT_TRUE(DialogRegistry::Has("PlayerInfoDialog"));
  ASSERT_TRUE(social::UnitHead::openPlayerInfo && worldmap::SlgHudServices::Get().showPlayerInfo);

  hero::HeroTestBed bed;
  InstallSocial();
  bed.LogIn();
  social::UnitHead::openPlayerInfo("2002", 3, 6, 1);
  worldmap::SlgHudServices::Get().showPlayerInfo("2003", 4, 5, 2);
  bed.WaitRequests("PlayerDetailInfoRequest", 2);
  const auto sent = bed.Requests<pbproto::PlayerDetailInfoRequest>("PlayerDetailInfoRequest");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].PlayerUid, "2002");
  EXPECT_EQ(sent[0].PlayerRegionId, 3);
  EXPECT_EQ(sent[0].PlanId, pbproto::PlanDefine::PlaneDefineBattle);
  EXPECT_EQ(sent[1].PlanId, pbproto::PlanDefine::PlanDefineArena);
  EXPECT_EQ(sent[1].ModuleType(), pbproto::SystemModuleType::SystemModuleChamp);
}

// The quest go button reads the invite activity the server issued, and an accepted
// invitation from the platform reaches the server unchanged.
TEST(SocialWiringTest, TheInviteActivityAndAcceptedInvitationsGoThroughTheirSlots) {
  BootTestBed boot;
  ASSERT_TRUE(quest::QuestServices::Get().friendInviteActivityId && sdk::SDKHelper::OnWxInviteAuth);

  hero::HeroTestBed bed;
  InstallSocial();
  bed.Agent().Get<social::FriendInviteData>();  // hears the invite push
  bed.LogIn();
  EXPECT_EQ(quest::QuestServices::Get().friendInviteActivityId(), 0);
  bed.Push("WxInviteNotify", R"({"ActivityID": "4711"})");
  EXPECT_EQ(quest::QuestServices::Get().friendInviteActivityId(), 4711);
  sdk::SDKHelper::OnWxInviteAuth("data", "iv");
  bed.WaitRequests("WxAcceptInviteRequest", 1);
  const auto accepted = bed.Requests<pbproto::WxAcceptInviteRequest>("WxAcceptInviteRequest");
  ASSERT_EQ(accepted.size(), 1u);
  EXPECT_EQ(accepted[0].wxInviteEncryptedData, "data");
  EXPECT_EQ(accepted[0].wxInviteIv, "iv");
}

}  // namespace
}  // namespace game
