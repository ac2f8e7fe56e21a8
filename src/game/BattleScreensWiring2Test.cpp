#include "game/BattleScreensWiring2.h"

#include <gtest/gtest.h>

#include "battle/graph/tasks/BattleUIAniServices.h"
#include "battle/loot/ProcessScreenServices.h"
#include "battle/testing/BattleWorldBuilder.h"
#include "battleui/BattleScreenServices.h"
#include "battleui/BattleStatDialog.h"
#include "clan/ClanBossData.h"
#include "config/WallSkinTable.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "data/params/BattleUi.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "game/testing/BootedGameTest.h"
#include "net/ProtoDispatcherNode.h"
#include "net/messages/Codec.h"
#include "net/messages/battle.pb.h"
#include "net/messages/enums.pb.h"
#include "net/messages/rank.pb.h"
#include "platform/engine/LogStream.h"
#include "platform/uitk/GBasicControls.h"
#include "player/testing/PlayerTestBed.h"
#include "replay/CombatViews.h"
#include "sdk/ADSDKHelper.h"

namespace game {
namespace {

TEST(BattleScreensWiring2Test, TheStartUpFindsTheWallSkinOfAWallSkill) {
  battle::BattleScreenServices::Reset();
  BootTestBed bed;
  player::LoadCsvText(config::WallSkinTable::Instance(), "ID,SkillID\nint32,list<int32>\na,b\n,\n7,\"70,71\"\n8,80\n");
  const auto& lookUp = battle::BattleScreenServices::Get().wallIdBySkill;
  ASSERT_TRUE(lookUp);
  EXPECT_EQ(lookUp(71), 7);
  EXPECT_EQ(lookUp(80), 8);
  EXPECT_EQ(lookUp(99), 0);
  config::WallSkinTable::Instance().Unload();
}

TEST(BattleScreensWiring2Test, TheStartUpJoinsThePresentationsGuidePanelsAndTheReplaysNotice) {
  BootTestBed bed;
  const battle::BattleUIAniServices& ani = battle::BattleUIAniServices::Installed();
  EXPECT_TRUE(ani.OpenDialog);
  EXPECT_TRUE(ani.OpenBondAniDialog);
  ASSERT_TRUE(ani.SetBattleDialogVisible);
  ani.SetBattleDialogVisible(false);  // no battle screen open: nothing happens

  battle::ProcessScreenServices& process = battle::ProcessScreenServices::Installed();
  ASSERT_TRUE(process.LoadGuideHeroAppearPanel);
  ASSERT_TRUE(process.LoadGuideKunPanel);
  ASSERT_TRUE(process.ShowHeroTalkTip);
  battle::testkit::BattleHarness h = battle::testkit::BattleWorldBuilder().Type(pbproto::BattleType::BattleGuide).Build();
  EXPECT_FALSE(process.LoadGuideHeroAppearPanel(*h.world));  // without the battle screen
  EXPECT_FALSE(process.LoadGuideKunPanel(*h.world, 1.0f, 0.5f));

  // The replay opens the notice by its row name and talks to it through its view.
  bool found = false;
  for (const ui::DialogType& type : DialogRegistry::Types()) {
    if (type.name != "BattleNoticeDialog") continue;
    found = true;
    std::shared_ptr<ui::UIDialog> dialog = type.create();
    EXPECT_NE(dynamic_cast<replay::IBattleNoticeView*>(dialog.get()), nullptr);
  }
  EXPECT_TRUE(found);
}

// The result screens' advert widget is the season library's rewarded-video button, filled by the
// real start-up: a watch plays the SDK's rewarded video on the placement given and grants the
// award once for the count assigned; a failed video grants nothing; the break action runs when
// the advert is pressed.
TEST(BattleScreensWiring2Test, TheResultScreensAdvertWidgetPlaysTheRewardedVideoOncePerCount) {
  core::LogCapture log;
  BootTestBed bed;
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  sdk::ADSDKHelper::Init();
  bed.Player().Step(1.0 / 30);
  const battle::BattleScreenServices::AdWidget& ad = battle::BattleScreenServices::Get().adWidget;
  ASSERT_TRUE(ad.assign && ad.watch && ad.setBreakAction);
  auto comp = std::make_shared<platform::GComponent>();
  auto btnAd = std::make_shared<platform::GButton>();
  btnAd->SetName("btnAd");
  comp->AddChild(btnAd);
  int awards = 0;
  int breaks = 0;
  ad.setBreakAction(*comp, [&] { ++breaks; });
  ad.assign(*comp, 0, 3, config::ClientParameterTable::BattleAdUid, [&] { ++awards; });
  ad.watch(*comp);
  EXPECT_TRUE(bed.StepUntil([&] { return awards == 1; }, 60));
  EXPECT_EQ(breaks, 0) << "a watch without a press breaks nothing";
  ad.watch(*comp);  // no new count assigned: no second reward
  for (int i = 0; i < 30; ++i) bed.Player().Step(1.0 / 30);
  EXPECT_EQ(awards, 1);
  ad.assign(*comp, 1, 3, config::ClientParameterTable::BattleAdUid, [&] { ++awards; });
  bed.Desktop().settings.adLoadFails = true;
  ASSERT_TRUE(btnAd->FireClick());
  EXPECT_EQ(breaks, 1);
  bed.Player().Step(1.0 / 30);
  EXPECT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "[SDK]"); }, 60));
  for (int i = 0; i < 30; ++i) bed.Player().Step(1.0 / 30);
  EXPECT_EQ(awards, 1);
  bed.Desktop().settings.adLoadFails = false;
}

class ClanBossFightDetailsTest : public BootedGameTest {
 protected:
  // The fight details answer of player p-7 with the damage table, as the server pushes it.
  void PushDetails(const std::vector<pbproto::GameOverDamageEntry>& table) {
    std::string bytes;
    ASSERT_TRUE(pbproto::EncodeGameOverDamage(table, bytes));
    pbproto::RankClanBossDetailNotify notify;
    notify.rankType = pbproto::RankType::RankClanBossPerson;
    notify.PlayerUid = "p-7";
    notify.SetExtraData(bytes);
    core::GameAgent* agent = core::GameAgent::Default();
    ASSERT_NE(agent, nullptr);
    agent->Get<net::ProtoDispatcherNode>().dispatcher->Dispatch(pbproto::RankClanBossDetailNotify::kDescriptor.id,
                                                                pbproto::Encode(notify));
  }
  static std::vector<pbproto::GameOverDamageEntry> Table(std::initializer_list<std::pair<std::int32_t, double>> rows) {
    std::vector<pbproto::GameOverDamageEntry> table;
    for (const auto& [hero, damage] : rows) {
      pbproto::GameOverDamageEntry& e = table.emplace_back();
      e.key.heroId = hero;
      e.damage = damage;
    }
    return table;
  }
};

// Through the running start-up: a readable damage table of a ranked player's clan-boss fight opens
// the battle statistics screen with that table; a second answer while it shows changes nothing.
TEST_F(ClanBossFightDetailsTest, AFightDetailsAnswerOpensTheBattleStatistics) {
  const auto table = Table({{1001, 50}, {1002, 30}});
  PushDetails(table);
  std::shared_ptr<battle::BattleStatDialog> stat = WaitVisible<battle::BattleStatDialog>();
  ASSERT_NE(stat, nullptr);
  EXPECT_EQ(stat->_overDamage, table);
  ASSERT_NE(stat->_widget, nullptr);
  EXPECT_EQ(stat->_widget->_heroDamage.size(), 2u);

  PushDetails(Table({{1003, 10}}));
  for (int i = 0; i < 10; ++i) bed.Player().Step(1.0 / 30);
  EXPECT_EQ(ui::UIHelper::GetDialog<battle::BattleStatDialog>(), stat);
  EXPECT_EQ(stat->_overDamage, table);
  EXPECT_EQ(log.Count(core::LogLevel::Error, "[ClanBoss]"), 0u);
}

}  // namespace
}  // namespace game
