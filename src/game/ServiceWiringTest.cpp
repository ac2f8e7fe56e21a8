#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/core/BattleClientParameters.h"
#include "battle/core/BattleWorld.h"
#include "battle/modes/BattleSetting.h"
#include "battle/modes/BattleSettingServices.h"
#include "config/HeroGradeTable.h"
#include "config/HeroLevelTable.h"
#include "config/HeroStarTable.h"
#include "config/ItemTable.h"
#include "config/TableServices.h"
#include "config/rules/Hero.h"
#include "core/GameAgent.h"
#include "game/ServiceWiring.h"
#include "game/testing/BootedGameTest.h"
#include "hero/data/HeroServices.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/testing/HeroTestBed.h"
#include "item/ForceHelper.h"
#include "item/ItemData.h"
#include "item/ItemServices.h"
#include "item/RedDotHelper.h"
#include "modes/ModesModule.h"
#include "modes/battle/BattleHelper.h"
#include "net/messages/battle.pb.h"
#include "net/messages/hero.pb.h"
#include "player/testing/PlayerTestBed.h"
#include "quest/SystemTipDialog.h"
#include "sdk/ADSDKHelper.h"
#include "sdk/SdkHooks.h"
#include "sdk/VideoAdUtils.h"
#include "ui/UIHelper.h"

namespace game {
namespace {

// The wired slots over a logged-in agent: what the local game server pushes is what the hero
// rules, the item rules and the battle settings read, with no test hook in between.
class ServiceWiringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hero::HeroTestBed::LoadHeroes("101,1,0,3,6,0,,Ann,a,a2,m\n");
    player::LoadCsvText(config::ItemTable::Instance(), "ID,Type,Quality\nint32,ItemType,int32\nid,type,q\n,,\n5,2,4\n");
    player::LoadCsvText(config::HeroLevelTable::Instance(),
                        "Level,Attack,HPMax,NeedItems\nint32,double,double,list<int32>\nl,a,h,n\n,,,\n"
                        "1,10,50,\"5,2\"\n2,20,100,\"5,4\"\n30,300,1500,\n");
    player::LoadCsvText(config::HeroGradeTable::Instance(),
                        "Grade,MaxLevel,Attack\nint32,int32,double\ng,m,a\n,,\n0,10,1\n1,30,7\n");
    player::LoadCsvText(config::HeroStarTable::Instance(),
                        "Star,SubStar,Attack\nint32,int32,double\ns,u,a\n,,\n3,0,10\n6,0,60\n");
    savedMaxLevel_ = config::ParameterTable::HeroLevelMax;
    config::ParameterTable::HeroLevelMax = 30;
    ServiceWiring::Install();   // the start-up's own fills, over the bed's item hook
    modes::InstallModeSlots();  // the battle settings and line-ups, the modes' fill
    bed_.LogIn();
    bed_.Agent().Get<item::ItemData>();  // the bag node, as the start-up's item module makes it
  }
  void TearDown() override {
    config::ParameterTable::HeroLevelMax = savedMaxLevel_;
    hero::HeroServices::Reset();
    item::ItemServices::Reset();
    item::RedDotSources::Reset();
    item::ForceHelper::limitsSource = nullptr;
    config::TableServices::Get().itemTotal = nullptr;
    battle::BattleSettingServices::Install(nullptr);
    hero::HeroTestBed::UnloadTables();
  }
  bool StepUntil(const std::function<bool()>& done) { return bed_.Player().Loop().StepUntil(done); }

  hero::HeroTestBed bed_;
  std::int32_t savedMaxLevel_ = 0;
};

TEST_F(ServiceWiringTest, OwnedItemsRosterAndMaximaComeFromThePushedState) {
  bed_.Push("ItemNotify", R"({"isInit": true, "infoList": [
      {"ItemUid": "g1", "ItemID": 5, "Num": 30, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0},
      {"ItemUid": "g2", "ItemID": 5, "Num": 7, "IsNew": true, "ExtarParam": 0, "ExtraParam2": 0}]})");
  bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + hero::HeroTestBed::Hero("a", 101, 3, 1) + ", " +
                  hero::HeroTestBed::Hero("b", 101, 3, 0) + "]}");
  ASSERT_TRUE(StepUntil([&] { return bed_.Agent().Get<item::ItemData>().itemInfos.size() == 2; }));

  // One count of what is owned, for the hero costs, the table queries and the item list alike.
  EXPECT_EQ(hero::HeroServices::MoneyNum(5), 37);
  EXPECT_EQ(config::TableServices::Get().ItemTotal(5), 37);
  const auto owned = hero::HeroServices::OwnedItems();
  ASSERT_EQ(owned.size(), 2u);
  EXPECT_EQ(owned[1].uid, "g2");
  EXPECT_TRUE(owned[1].isNew);
  // The roster-full check of item use counts the heroes the server pushed.
  EXPECT_EQ(item::ItemServices::Get().HeroCount(), 2);
  // The max-level preview: the hero at the rules' maximum level, grade and star.
  const auto max = hero::HeroServices::Get().heroMaxAttrs(101);
  ASSERT_FALSE(max.empty());
  EXPECT_DOUBLE_EQ(max.front().second, 300 + 7 + 60);
  const auto preview = hero::HomeHeroHelper::GetHeroAttrs(bed_.Agent(), "", 101, true, false);
  EXPECT_EQ(preview.size(), max.size());
  // The red dots' line-up is the hero rules' main one.
  EXPECT_EQ(item::RedDotSources::Get().seatedHeroes(), std::vector<std::string>{"a"});
}

TEST_F(ServiceWiringTest, TheGlacierLineUpIsThePushedPlansOwnRecords) {
  bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + hero::HeroTestBed::Hero("a", 101, 3, 1) + "]}");
  bed_.Push("PlanNotify", "{\"isInit\": true, \"infoList\": [{\"PlanID\": 2, \"HeroUidList\": [\"a\"], \"heroList\": [" +
                              hero::HeroTestBed::Hero("a", 101, 5, 1) +
                              "], \"artifactSkills\": [{\"HeroUid\": \"a\", "
                              "\"ArtifactSkills\": [{\"Index\": 0, \"SkillID\": 81, \"Order\": 0}]}]}]}");
  battle::BattleSetting& glacier = battle::BattleSetting::GetSetting(pbproto::BattleType::BattleGlacier);
  ASSERT_TRUE(StepUntil([&] { return !glacier.GetSeatedHeroes(&bed_.Agent(), 0).empty(); }));
  const auto seated = glacier.GetSeatedHeroes(&bed_.Agent(), 0);
  EXPECT_EQ(seated.front()->Star, 5) << "the plan's copy, not the roster's star-3 record";
  EXPECT_EQ(glacier.GetExtraSkillList(&bed_.Agent(), "a"), std::vector<std::int32_t>{81});
  // The hero rules ask the same setting for the glacier's line-up.
  const auto viaHeroes =
      hero::HomeHeroHelper::GetSeatedHeroes(bed_.Agent(), static_cast<std::int32_t>(pbproto::BattleType::BattleGlacier), 0);
  ASSERT_EQ(viaHeroes.size(), 1u);
  EXPECT_EQ(viaHeroes.front()->Star, 5);
  // The seat lookups hand out the record itself, alive for as long as the caller holds it: the
  // glacier's line-up makes its copies for one call, the main line-up gives the roster's own.
  for (const pbproto::BattleType lineUp : {pbproto::BattleType::BattleGlacier, pbproto::BattleType::BattleSection}) {
    SCOPED_TRACE(static_cast<int>(lineUp));
    const auto type = static_cast<std::int32_t>(lineUp);
    const auto atSeat = hero::HomeHeroHelper::GetHeroBySeatID(bed_.Agent(), 1, type);
    const auto byId = hero::HomeHeroHelper::GetSeatedHero(bed_.Agent(), 101, type);
    ASSERT_NE(atSeat, nullptr);
    ASSERT_NE(byId, nullptr);
    EXPECT_EQ(atSeat->HeroUid, "a");
    EXPECT_EQ(byId->HeroUid, "a");
    EXPECT_EQ(hero::HomeHeroHelper::GetHeroBySeatID(bed_.Agent(), 3, type), nullptr);
  }
}

// The seat lookups of the hero rules ask the battle setting: a plan's line-up (the trial's) answers
// by the place in the plan's uid list, whatever seat the roster's records hold.
TEST_F(ServiceWiringTest, ThePlanLineUpsSeatLookupsFollowThePlansUidList) {
  bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + hero::HeroTestBed::Hero("a", 101, 3, 1) + "," +
                  hero::HeroTestBed::Hero("b", 102, 3, 0) + "]}");
  bed_.Push("PlanNotify", R"({"isInit": true, "infoList": [{"PlanID": 1, "HeroUidList": ["b", "a"]}]})");
  const auto trial = static_cast<std::int32_t>(pbproto::BattleType::BattleTrial);
  ASSERT_TRUE(StepUntil([&] { return hero::HomeHeroHelper::GetHeroBySeatID(bed_.Agent(), 2, trial) != nullptr; }));
  struct Case {
    std::int32_t seat;
    const char* uid;  // empty: none
  } seats[] = {{1, "b"}, {2, "a"}, {3, ""}};
  for (const Case& c : seats) {
    const auto hero = hero::HomeHeroHelper::GetHeroBySeatID(bed_.Agent(), c.seat, trial);
    EXPECT_EQ(hero ? hero->HeroUid : std::string(), c.uid) << c.seat;
  }
  const auto b = hero::HomeHeroHelper::GetSeatedHero(bed_.Agent(), 102, trial);
  ASSERT_NE(b, nullptr) << "b is in the trial's plan though the roster seats it nowhere";
  EXPECT_EQ(b->HeroUid, "b");
  // The main line-up still answers by the records' seats.
  const auto section = static_cast<std::int32_t>(pbproto::BattleType::BattleSection);
  EXPECT_EQ(hero::HomeHeroHelper::GetSeatedHero(bed_.Agent(), 102, section), nullptr);
  const auto first = hero::HomeHeroHelper::GetHeroBySeatID(bed_.Agent(), 1, section);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->HeroUid, "a");
}

// Through the real start-up: the battle's copy of its client parameters takes the sample's
// ClientParameter rows and the list's built-in values, and keeps its own for a parameter that
// neither gives; a world made afterwards starts with them.
class BattleParametersWiringTest : public BootedGameTest {
 protected:
  void TearDown() override { battle::BattleClientParameters::Current() = saved_; }
  battle::BattleClientParameters saved_ = battle::BattleClientParameters::Current();
};

TEST_F(BattleParametersWiringTest, TheBattleTakesTheLoadedRowsAndTheListsDefaults) {
  const battle::BattleClientParameters& p = battle::BattleClientParameters::Current();
  EXPECT_FLOAT_EQ(p.SnakePushCD, 0.4f);               // a row of the sample's ClientParameter table
  EXPECT_EQ(p.ReportAttrCount, 29);                   // the list's default, where the battle had 64
  EXPECT_FLOAT_EQ(p.BattleDamageReportInterval, 15);  // whole seconds in the list
  EXPECT_TRUE(p.WaveReset);
  EXPECT_EQ(p.DummyActorModel, "M:vfx_empty");
  EXPECT_EQ(p.DamageCountMax, 64);  // no default and no row: the battle's own value stands
  EXPECT_EQ(p.SkillBulletSplitAngles.size(), 13u);
  battle::BattleWorld world{battle::BattleServices{}};
  EXPECT_FLOAT_EQ(world.Params().SnakePushCD, 0.4f);
  // The sample's speed steps: 1x and 1.5x offered, 2x only with the third-speed bonus.
  EXPECT_FLOAT_EQ(modes::BattleHelper::GetSpeedValue(1), 1.5f);
  EXPECT_FLOAT_EQ(modes::BattleHelper::GetSpeedValue(2), 1.0f);
}

// Through the real start-up, with no test bed's screens beneath it: a rewarded video that fails
// to load runs its failure and shows its tip in the short-tip dialog, and the SDK layer sees the
// scene by its type.
TEST(SdkScreensWiringTest, AFailedRewardedVideoShowsItsTip) {
  core::LogCapture log;
  BootTestBed bed([](BootTestBed&) { sdk::SdkHooks::SetUi(nullptr); });
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  EXPECT_EQ(sdk::SdkHooks::Ui().CurrentSceneType(), "Boot");
  EXPECT_TRUE(sdk::SdkHooks::Ui().IsBootScene());

  sdk::ADSDKHelper::Init();
  bed.Player().Step(1.0 / 30);
  bed.Desktop().settings.adLoadFails = true;
  int failures = 0;
  sdk::VideoAdUtils::ShowAsync(
      sdk::AdSDK::Instance().videoAd, "u1", [] {}, [&] { ++failures; })
      .Forget();
  ASSERT_TRUE(bed.StepUntil(
      [] {
        const auto tip = ui::UIHelper::GetDialog<quest::SystemTipDialog>();
        return tip && !tip->Tips().empty();
      },
      60))
      << "no tip shown";
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(ui::UIHelper::GetDialog<quest::SystemTipDialog>()->Tips().size(), 1u);
  bed.Desktop().settings.adLoadFails = false;
}

}  // namespace
}  // namespace game
