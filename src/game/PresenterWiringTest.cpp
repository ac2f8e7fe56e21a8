// The presenters that open what the data nodes mark (banners, tips, reward boxes, screens) are
// wired at start-up: preloaded with the game's nodes, so that each watches from the first login.
#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "activity/ServerListPresenter.h"
#include "activity/adventure/nodepath/SaveAQiuCongratulationsPresenter.h"
#include "activity/draws/TreasureBowlData.h"
#include "activity/draws/TreasureBowlRewardPresenter.h"
#include "camp/buildings/TownRatingTipPresenter.h"
#include "clan/ClanAwardPresenter.h"
#include "companion/student/StudentTipPresenter.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "game/testing/BootTestBed.h"
#include "gear/artifacts/ui/ArtifactSkillPresenter.h"
#include "net/messages/item.pb.h"
#include "player/FightTipPresenter.h"
#include "quest/ui/QuestBannerPresenter.h"
#include "social/friends/FriendsTipPresenter.h"
#include "ui/UIDialogManager.h"

namespace game {
namespace {

TEST(PresenterWiringTest, EveryPresenterIsPreloadedWithTheGamesNodes) {
  BootTestBed bed;  // GameStartup::Install
  struct Case {
    const char* name;
    std::type_index type;
  };
  const Case cases[] = {
      {"quest banner", typeid(quest::QuestBannerPresenter)},
      {"friends tips", typeid(social::FriendsTipPresenter)},
      {"student tips", typeid(companion::StudentTipPresenter)},
      {"clan awards", typeid(clan::ClanAwardPresenter)},
      {"artifact skills", typeid(gear::ArtifactSkillPresenter)},
      {"treasure pot rewards", typeid(activity::TreasureBowlRewardPresenter)},
      {"power pop-up", typeid(player::FightTipPresenter)},
      {"town rating tip", typeid(camp::TownRatingTipPresenter)},
      {"cross-server season lists", typeid(activity::ServerListPresenter)},
      {"rescue congratulations", typeid(activity::SaveAQiuCongratulationsPresenter)},
  };
  for (const Case& c : cases) EXPECT_TRUE(PreloadedGameNode(c.type)) << c.name;
}

// Through the real start-up: a settled treasure board's rewards reach the reward box through its
// presenter, a second after the push and not from inside it.
TEST(PresenterWiringTest, ASettledTreasureBoardsRewardsOpenTheRewardBox) {
  core::LogCapture log;
  BootTestBed bed;
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  core::GameAgent* agent = core::GameAgent::Default();
  ASSERT_NE(agent, nullptr);
  pbproto::ItemShowNotify push;
  push.showType = pbproto::ItemShowType::ItemShowTreasurePot;
  pbproto::ItemShowInfo reward;
  reward.ItemID = 1;
  reward.Num = 5;
  push.infoList.push_back(reward);
  agent->Get<activity::TreasureBowlData>().ItemShowNotifyEvent(push);
  ASSERT_EQ(agent->Get<activity::TreasureBowlData>().Rewards.size(), 1u);
  EXPECT_FALSE(ui::UIDialogManager::Instance().IsOpeningOrOpend("GetRewardDialog"));
  EXPECT_TRUE(bed.StepUntil([] { return ui::UIDialogManager::Instance().IsOpeningOrOpend("GetRewardDialog"); }));
  EXPECT_TRUE(agent->Get<activity::TreasureBowlData>().Rewards.empty());
}

}  // namespace
}  // namespace game
