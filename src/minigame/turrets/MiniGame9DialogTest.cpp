// Mini-game 9 played through the launch path against the local server, with the manual clock
// and the seeded random source: won and lost games, the pick-ups' effects and floors, the
// volley's spread, the monsters' protection and a level that cannot be played.
#include "minigame/turrets/MiniGame9Dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <utility>

#include "config/MiniGame9BuffTable.h"
#include "config/MiniGame9LevelTable.h"
#include "core/testing/LogCapture.h"
#include "minigame/framework/MiniGameRandom.h"
#include "minigame/testing/ArcadeTestKit.h"
#include "minigame/testing/GameDialogKit.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"

namespace minigame {
namespace test_mg9 {

using gamekit::Desc;
using gamekit::Typed;

class MiniGame9DialogTest : public ::testing::Test {
 protected:
  // Level rows: ID, MonsterHP, MonsterHPUp, HeroAttackCD, HeroAtkCDTop, HeroAtkCDMin,
  // BulletDamageMin, BulletDamageInfo, BulletSpeed, BulletLimitCount, MonsterWaves, BossHp,
  // BuffPro, MonsterSpd, BossSpd.
  void SetUp() override {
    MiniGame9Dialog::RegisterItems();
    auto items = platform::UIPackage::AddPackage("MiniGame9");
    platform::ObjectDesc monster = Desc("m", "component", 0, 0, 100, 100);
    monster.children = {Desc("hp", "text")};
    monster.controllers = {{"monsterType", {"common", "boss"}}};
    items->AddComponentDesc("Unit_Monster", monster);
    items->AddComponentDesc("Unit_Bullet", Desc("b", "component", 0, 0, 10, 10));
    platform::ObjectDesc buff = Desc("f", "component", 0, 0, 100, 100);
    buff.children = {Desc("txt", "text")};
    buff.controllers = {{"Buff", {"good1", "good2", "bad"}}};
    items->AddComponentDesc("Unit_Buff", buff);
    items->AddComponentDesc("Unit_Hero", Desc("h", "component", 0, 0, 100, 100));

    platform::ObjectDesc widget = Desc("widget");
    widget.children = {Desc("level", "text"),
                       Desc("buffLleftUp", "component", 0, 0),
                       Desc("buffLleftDown", "component", 0, 1800),
                       Desc("buffRightUp", "component", 900, 0),
                       Desc("buffRightDown", "component", 900, 1800),
                       Desc("leftLimit", "component", 0, 0),
                       Desc("rightLimit", "component", 900, 0),
                       Desc("monster1", "component", 400, 0),
                       Desc("monster2", "component", 400, 0),
                       Desc("monster3", "component", 400, 0),
                       Desc("bulletLimitLeft", "component", 0),
                       Desc("bulletLimitRight", "component", 200),
                       Desc("bullectPosYEnd", "component", 0, -100),
                       Desc("monsterEndPosY", "component", 0, 1920),
                       Typed("hero", MiniGame9Hero::kUrl, 400, 1500, 100, 100)};
    platform::ObjectDesc root = Desc("root");
    root.children = {widget, Desc("btnBack", "button"), gamekit::ResultPanel()};
    gamekit::RegisterDialog<MiniGame9Dialog>(bed_, "MiniGame9Dialog", "Game9", root);
    bed_.Games("9,509,MiniGame9Dialog,0,\n");
    player::PlayerTestBed::LoadTexts(
        "BagLevelText,Level {0}\nMiniGame9BuffName1,Damage\nMiniGame9BuffName2,Speed\n"
        "MiniGame9BuffName3,Shots\n");
    player::LoadCsvText(config::MiniGame9BuffTable::Instance(),
                        "ID,BuffEffect,BuffType,Num,Per\nint32,int32,int32,int32,float\ni,e,t,n,p\n,,,,\n"
                        "1,1,2,-10,0\n2,2,1,0,-50\n3,3,1,2,0\n4,3,2,-1,0\n");
    MiniGameRandom::Seed(9);
    bed_.LogIn();
  }
  void TearDown() override {
    // The game goes before the records it reads.
    if (auto game = ui::UIDialogManager::Instance().GetDialog("MiniGame9Dialog")) game->Close();
    bed_.Loop().StepFrames(2);
    config::MiniGame9LevelTable::Instance().Unload();
    config::MiniGame9BuffTable::Instance().Unload();
  }
  void Levels(const std::string& rows) {
    player::LoadCsvText(config::MiniGame9LevelTable::Instance(),
                        "ID,MonsterHP,MonsterHPUp,HeroAttackCD,HeroAtkCDTop,HeroAtkCDMin,BulletDamageMin,"
                        "BulletDamageInfo,BulletSpeed,BulletLimitCount,MonsterWaves,BossHp,BuffPro,MonsterSpd,BossSpd\n"
                        "int32,int32,list<int32>,float,float,float,int32,int32,float,int32,int32,int32,float,float,float\n"
                        "a,b,c,d,e,f,g,h,i,j,k,l,m,n,o\n,,,,,,,,,,,,,,\n" +
                            rows);
  }
  std::shared_ptr<MiniGame9Dialog> Start(std::int32_t level = 0) {
    return gamekit::WaitForGame<MiniGame9Dialog>(bed_, "MiniGame9Dialog", 9, level);
  }
  void Run(double seconds) { gamekit::StepFor(bed_, seconds, 0.05); }
  MiniGameTestBed bed_;
};

TEST_F(MiniGame9DialogTest, VolleysUnderTheSpawnPointsClearTheWavesAndTheLevelIsReportedOnce) {
  // Two waves, the second the boss of 3 HP; monsters take 20 s down; a volley each 0.3 s.
  Levels("1,2,\"1\",0.3,1,0.1,1,1,2,1,2,3,-1,20,20\n");
  auto game = Start();
  ASSERT_TRUE(game);
  EXPECT_EQ(game->_level->Text(), "Level 1");
  std::vector<std::int32_t> hps;
  bool bossPage = false;
  for (int i = 0; i < 400 && MiniGame9Helper::gameStarted; ++i) {
    for (const auto& m : game->GetMonsterLst()) {
      if (std::find(hps.begin(), hps.end(), m->hp) == hps.end() && m->_createTime > 0) hps.push_back(m->hp);
      bossPage = bossPage || m->GetController("monsterType")->SelectedIndex() == 1;
    }
    Run(0.05);
  }
  EXPECT_FALSE(MiniGame9Helper::gameStarted);
  EXPECT_EQ(game->WaveNum(), 2);
  EXPECT_TRUE(bossPage);
  ASSERT_FALSE(hps.empty());
  EXPECT_EQ(hps.front(), 2);  // wave 1: MonsterHP
  ASSERT_TRUE(game->_resultPanel->visible());
  EXPECT_TRUE(game->_resultPanel->_iconWin->Visible());
  Run(1);
  const auto sent = gamekit::SentRequests(bed_);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ID, 509);
  EXPECT_EQ(sent[0].Level, 1);
}

TEST_F(MiniGame9DialogTest, AMonsterTouchingTheHeroLosesAndNothingIsReported) {
  // 1000 HP, two seconds to the bottom line: it reaches the hero.
  Levels("1,1000,\"0\",0.3,1,0.1,1,1,0.2,1,3,5,-1,2,2\n");
  auto game = Start();
  ASSERT_TRUE(game);
  Run(5);
  EXPECT_FALSE(MiniGame9Helper::gameStarted);
  ASSERT_TRUE(game->_resultPanel->visible());
  EXPECT_TRUE(game->_resultPanel->_iconLose->Visible());
  EXPECT_TRUE(gamekit::SentRequests(bed_).empty());
}

TEST_F(MiniGame9DialogTest, PickUpsApplyOnceWithTheirFloors) {
  // BuffPro 99: every tick brings pick-ups and no monster ever comes.
  Levels("1,1,\"0\",1.0,2,0.8,2,4,0.2,3,3,5,99,20,20\n");
  auto game = Start();
  ASSERT_TRUE(game);
  MiniGame9Hero* hero = game->_hero;
  struct Case {
    const char* what;
    std::int32_t buffId;
    std::int32_t damage, bullets;
    float coolDown;
  };
  const Case cases[] = {
      {"damage -10 on 4 leaves 1, counted as the floor 2", 1, 2, 1, 1.0f},
      {"cool-down -50% halves 1.0, but not below 0.8", 2, 2, 1, 0.8f},
      {"two more bullets, within the limit 3", 3, 2, 3, 0.8f},
      {"two more again stay at the limit", 3, 2, 3, 0.8f},
  };
  for (const Case& c : cases) {
    const config::MiniGame9Buff* row = config::MiniGame9BuffTable::Instance().GetRecords(c.buffId).front();
    platform::GObject marker;
    marker.SetXY(hero->X(), hero->Y());
    game->SetBuffState(&marker, &marker, row);
    ASSERT_FALSE(game->Buffs().empty()) << c.what;
    auto buff = game->Buffs().back();
    buff->CheckTriggerHero();
    buff->CheckTriggerHero();  // once only
    EXPECT_TRUE(buff->isTrigger) << c.what;
    EXPECT_EQ(hero->Damage(), c.damage) << c.what;
    EXPECT_EQ(hero->BulletCount(), c.bullets) << c.what;
    EXPECT_FLOAT_EQ(hero->CoolDown(), c.coolDown) << c.what;
  }
  // The labels: the effect's name, the sign, the amount.
  auto label = [&](std::int32_t id) {
    platform::GObject marker;
    game->SetBuffState(&marker, &marker, config::MiniGame9BuffTable::Instance().GetRecords(id).front());
    return dynamic_cast<platform::GTextField*>(game->Buffs().back()->GetChild("txt"))->Text();
  };
  EXPECT_EQ(label(1), "Damage-10");
  EXPECT_EQ(label(2), "Speed+50%");
  EXPECT_EQ(game->Buffs().back()->GetController("Buff")->SelectedIndex() < 2, true);
  EXPECT_EQ(label(4), "Shots-1");
  EXPECT_EQ(game->Buffs().back()->GetController("Buff")->SelectedIndex(), 2);
  // Ticks bring pairs, never a monster.
  Run(5);
  EXPECT_EQ(game->WaveNum(), 0);
  EXPECT_TRUE(MiniGame9Helper::gameStarted);
}

TEST_F(MiniGame9DialogTest, VolleysSpreadOverTwoHundredAndYoungMonstersLetBulletsThrough) {
  Levels("1,5,\"0\",100,200,0.1,1,1,10,4,3,5,-1,100,100\n");
  auto game = Start();
  ASSERT_TRUE(game);
  MiniGame9Hero* hero = game->_hero;
  struct Case {
    std::int32_t count;
    std::vector<float> offsets;
  };
  const Case cases[] = {{1, {0}}, {2, {-100, 0}}, {3, {-66.666664f, 0, 66.666664f}}};
  for (const Case& c : cases) {
    MiniGame9Helper::ClearAllBullets();
    hero->SetBullet(c.count);
    hero->_lastAttackTime = -1000;
    hero->ContinueAttake();
    ASSERT_EQ(MiniGame9Helper::bullets.size(), c.offsets.size());
    for (std::size_t i = 0; i < c.offsets.size(); ++i) {
      EXPECT_NEAR(MiniGame9Helper::bullets[i]->X() - hero->X(), c.offsets[i], 1e-3) << c.count;
    }
  }
  MiniGame9Helper::ClearAllBullets();
  // A monster overlapping a bullet takes no damage in its first half second.
  Run(1.5);
  ASSERT_EQ(game->GetMonsterLst().size(), 1u);
  auto monster = game->GetMonsterLst().front();
  hero->SetBullet(1);
  MiniGame9Helper::SpawnBullet(monster->X(), monster->Y(), 3);
  MiniGame9Helper::bullets.back()->CheckAttakeMonstar();
  EXPECT_EQ(monster->hp, 5);
  EXPECT_EQ(MiniGame9Helper::bullets.size(), 1u);
  MiniGame9Helper::ClearAllBullets();
  Run(0.55);
  MiniGame9Helper::SpawnBullet(monster->X(), monster->Y(), 3);
  MiniGame9Helper::bullets.back()->CheckAttakeMonstar();
  EXPECT_EQ(monster->hp, 2);
  EXPECT_EQ(dynamic_cast<platform::GTextField*>(monster->GetChild("hp"))->Text(), "2");
  MiniGame9Helper::SpawnBullet(monster->X(), monster->Y(), 2);
  MiniGame9Helper::bullets.back()->CheckAttakeMonstar();
  EXPECT_TRUE(game->GetMonsterLst().empty());  // a hit equal to the HP kills
}

// A bullet's flight eases out (three quarters of the way at half its time) while a pick-up slides
// evenly; a cool-down pick-up's percentage is written as the number's own short form; every child
// put on the widget is written to the log.
TEST_F(MiniGame9DialogTest, BulletsEaseOutAndPickUpsSlideEvenly) {
  Levels("1,5,\"0\",100,200,0.1,1,1,1.0,4,3,5,-1,100,100\n");
  auto game = Start();
  ASSERT_TRUE(game);
  MiniGame9Helper::ClearAllBullets();
  core::LogCapture log;
  MiniGame9Helper::SpawnBullet(50, 1500, 1);
  const std::shared_ptr<MiniGame9Bullet> bullet = MiniGame9Helper::bullets.back();
  EXPECT_TRUE(log.Contains("addChild" + bullet->Name()));  // each child put on the widget is logged
  config::MiniGame9Buff row;
  row.ID = 9;
  row.BuffEffect = 2;
  row.BuffType = 1;
  row.Per = 12.5f;
  platform::GObject top, bottom;
  top.SetXY(900, 0);
  bottom.SetXY(900, 1400);
  game->SetBuffState(&top, &bottom, &row);
  ASSERT_FALSE(game->Buffs().empty());
  const auto buff = game->Buffs().back();
  EXPECT_EQ(dynamic_cast<platform::GTextField*>(buff->GetChild("txt"))->Text(), "Speed+12.5%");
  Run(0.5);
  EXPECT_NEAR(bullet->Y(), 1500 + (-100 - 1500) * 0.75f, 20);  // linear would be half way, at 700
  EXPECT_NEAR(buff->Y(), 1400 * 0.5f / 3.5f, 20);
  game->DestoryBuff(buff.get());  // before its record goes
  MiniGame9Helper::ClearAllBullets();
}

TEST_F(MiniGame9DialogTest, ALevelWithoutRowOrWithNoBulletsPerVolleyClosesTheGame) {
  Levels("1,5,\"0\",1,2,0.1,1,1,1,0,3,5,-1,100,100\n");
  MiniGameHelper::InMiniGame(9, 0);
  gamekit::StepFrames(bed_, 30, 0.05);
  EXPECT_FALSE(ui::UIDialogManager::Instance().GetDialog("MiniGame9Dialog"));
  MiniGameHelper::InMiniGame(9, 5);  // no row 6
  gamekit::StepFrames(bed_, 30, 0.05);
  EXPECT_FALSE(ui::UIDialogManager::Instance().GetDialog("MiniGame9Dialog"));
  EXPECT_FALSE(MiniGame9Helper::gameStarted);
}

// The sample levels give the bullets' and the monsters' flight times in seconds, as the game reads
// them: a bullet of level 1 reaches the top line and is gone within its 0.8 s (the sample held
// speeds, 800, with which a bullet took 800 s to the top).
TEST_F(MiniGame9DialogTest, TheSampleLevelsBulletReachesTheTopLineWithinItsFlightTime) {
  arcadetest::LoadSampleRows(config::MiniGame9LevelTable::Instance(), "MiniGame9Level");
  auto game = Start();
  ASSERT_TRUE(game);
  for (int i = 0; i < 40 && MiniGame9Helper::bullets.empty(); ++i) Run(0.05);
  ASSERT_FALSE(MiniGame9Helper::bullets.empty());
  const std::weak_ptr<MiniGame9Bullet> first = MiniGame9Helper::bullets.front();
  Run(1.0);
  const std::shared_ptr<MiniGame9Bullet> still = first.lock();
  EXPECT_TRUE(std::none_of(MiniGame9Helper::bullets.begin(), MiniGame9Helper::bullets.end(),
                           [&](const auto& b) { return still && b == still; }));
}

// The sample pick-ups hold good and bad ones of the damage and cool-down effects (the sample dealt
// good pick-ups only); a bad one carries its amount with its own sign, as the effect adds it.
TEST(MiniGame9SampleTest, ThePickUpsHoldGoodAndBadOnesOfDamageAndCoolDown) {
  arcadetest::LoadSampleRows(config::MiniGame9BuffTable::Instance(), "MiniGame9Buff");
  std::set<std::pair<std::int32_t, std::int32_t>> kinds;  // (effect, type)
  for (const config::MiniGame9Buff& row : config::MiniGame9BuffTable::Instance().RawData()) {
    if (row.ID < 1) continue;
    kinds.insert({row.BuffEffect, row.BuffType});
    if (row.BuffType == 2) {
      EXPECT_TRUE(row.Num < 0 || row.Per < 0) << row.ID;
    }
  }
  for (std::int32_t effect : {1, 2})
    for (std::int32_t type : {1, 2}) EXPECT_TRUE(kinds.count({effect, type})) << "effect " << effect << " type " << type;
  config::MiniGame9BuffTable::Instance().Unload();
}

}  // namespace test_mg9
}  // namespace minigame
