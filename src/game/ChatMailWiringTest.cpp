/*
 * Checks the start-up's chat wiring from the outside. The first test asks only whether the dialog
 * names are registered and the callback slots of the home, camp, battle and social layers are
 * filled; the second follows one chat line from a server push to the text of a ticker row. The
 * registry and the service objects are shared by the process, so each test builds a BootTestBed
 * before it reads them.
 */
#include "game/ChatMailWiring.h"

#include <gtest/gtest.h>

#include "battleui/BattleScreenServices.h"
#include "camp/buildings/CampServices.h"
#include "core/GameAgent.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "hero/testing/HeroTestBed.h"
#include "home/HomeServices.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "social/chat/ChatData.h"
#include "social/chat/ChatLines.h"

namespace game {
namespace {

TEST(ChatMailWiringTest, TheStartUpRegistersTheChatScreensAndFillsTheTickersAndResearchFacts) {
  BootTestBed bed;
  for (const char* name : {"ChatDialog", "ChatSettingDialog", "MailListDialog", "MailContentDialog"})
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  EXPECT_TRUE(home::HomeServices::Get().panels.showLobbyChat);
  EXPECT_TRUE(camp::CampServices::Get().showLobbyChat);
  EXPECT_TRUE(home::HomeServices::Get().panels.showRedPacket);
  const battle::BattleScreenServices& battle = battle::BattleScreenServices::Get();
  // The slots are tested as one condition, so a failure tells that one is empty but not which.
  EXPECT_TRUE(battle.chatButtonChosen && battle.showLobbyChat && battle.openLobbyChat && battle.hadAllNewMessage &&
              battle.chatChanged && battle.chatBtnChanged && battle.drawableRedPackets && battle.showRedPacket &&
              battle.redPacketsChanged && battle.checkOpenRegionRedPacketDialog);
  for (const char* name :
       {"RegionRedPacketDownDialog", "RegionGetRedPacketDialog", "RegionRedPacketListDialog", "RegionSendRedPacketDialog"}) {
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  }
  EXPECT_TRUE(social::ChatListHelper::canHelp && social::ChatListHelper::talentName && social::ChatListHelper::reqTalentHelp &&
              social::ChatListHelper::researchChanged && social::ChatListHelper::techHelpRaised);
}

// The home screen's ticker (its component in the Common package) shows a Lobby line of the
// local server through the start-up's fill, and follows later lines frame by frame.
TEST(ChatMailWiringTest, TheHomeTickerShowsTheLobbyLinesTheServerSends) {
  BootTestBed boot;
  hero::HeroTestBed bed;
  bed.Agent().Get<social::ChatData>();
  bed.LogIn();
  // The checks below look for the message and the sender's name separately, so they do not depend
  // on the order of the template's places.
  player::PlayerTestBed::LoadTexts("ChatCommonTip,{0} {1}: {2}\nChatChannelLobby,Lobby\n");
  platform::UIPackage::RemovePackage("Common");
  ASSERT_NE(platform::UIPackage::AddPackageFromFile("testdata/ui/Common.json"), nullptr);
  auto main = platform::UIPackage::CreateObject("Common", "MainDialog");
  ASSERT_NE(main, nullptr);
  platform::GObject* chatItem = main->AsCom()->GetChild("chatItem");
  ASSERT_NE(chatItem, nullptr);
  home::HomeServices::Get().panels.showLobbyChat(*chatItem);
  auto* list = dynamic_cast<platform::GList*>(chatItem->AsCom()->GetChild("list"));
  ASSERT_NE(list, nullptr);
  // The three rows exist before the message is pushed, which is why row 1 can be read as empty
  // later.
  ASSERT_EQ(list->NumItems(), 3);
  bed.Push("ChatNotify", R"({"info": {"channel": "ChatChannelLobby", "data": "hello", "time": 5},
      "sender": {"playerUid": "2001", "playerName": "Cid", "Decoration": ""}})");
  auto rowText = [&](int i) {
    return dynamic_cast<platform::GTextField*>(list->GetChildAt(i)->AsCom()->GetChild("text"))->Text();
  };
  // The loop is stepped until the pushed text turns up in the first row; the name and the empty
  // second row are checked only after that.
  EXPECT_TRUE(bed.Player().Loop().StepUntil([&] { return rowText(0).find("hello") != std::string::npos; }));
  EXPECT_NE(rowText(0).find("Cid"), std::string::npos);
  EXPECT_EQ(rowText(1), "");
  // The object goes before the package it was created from; chatItem and list point into it and
  // must not be used from here on.
  main.reset();
  platform::UIPackage::RemovePackage("Common");
}

}  // namespace
}  // namespace game
