#include "game/SocialWiring.h"

#include <gtest/gtest.h>

#include "core/GameAgent.h"
#include "game/testing/BootTestBed.h"
#include "hero/testing/HeroTestBed.h"
#include "home/HomeServices.h"
#include "social/chat/ChatData.h"

namespace game {
namespace {

TEST(SocialWiringTest, TheStartUpFillsTheSystemChatLine) {
  BootTestBed bed;
  EXPECT_TRUE(home::HomeServices::Get().panels.sendSysMessage);
  EXPECT_TRUE(home::HomeServices::Get().welfare.hadAllNewMessage && home::HomeServices::Get().welfare.chatChanged);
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

}  // namespace
}  // namespace game
