// Mini-game 32 played through the launch path against the local server, on the manual clock
// and the seeded random source: the knife pickups and the trade for a higher level, the duels,
// one resolution a frame, the joystick steering the hero, a level without waves, a loss and a
// missing level row.
#include "minigame/arcade/knives/MiniGame32Dialog.h"

#include <gtest/gtest.h>

#include <cmath>

#include "config/MiniGame32LevelTable.h"
#include "minigame/arcade/knives/MG32Joystick.h"
#include "minigame/framework/MiniGameRandom.h"
#include "minigame/testing/ArcadeTestKit.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"

namespace minigame::mg32 {
namespace test_mg32 {

using namespace arcadetest;

class MiniGame32DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MiniGame32Dialog::RegisterItems();
    auto items = platform::UIPackage::AddPackage("MiniGame32");
    platform::ObjectDesc knife = Desc("k", "component", 0, 0, 40, 40);
    knife.children = {Desc("loader", "loader")};
    items->AddComponentDesc("Unit_Weapon", knife);
    items->AddComponentDesc("Unit_Monster", Desc("m", "component", 0, 0, 60, 60));
    platform::ObjectDesc hero = Desc("p", "component", 0, 0, 100, 100);
    hero.children = {Desc("player", "loader3d")};
    items->AddComponentDesc("Unit_Player", hero);
    items->AddComponentDesc("Unit_Npc", hero);

    platform::ObjectDesc stick = Desc("joystick", "component", 0, 0, 1080, 1920);
    platform::ObjectDesc center = Desc("center", "component", 50, 1450, 300, 300);
    stick.children = {Desc("touchArea", "component", 0, 0, 1080, 1920), center, Desc("thumb"),
                      Desc("button", "button", 150, 1550, 100, 100)};
    platform::ObjectDesc widget = Desc("widget", "component", 0, 0, 1080, 1920);
    widget.children = {Typed("player", MG32Player::kUrl, 400, 900, 100, 100), Desc("levelLabel", "text"), stick,
                       Desc("top", "component")};
    AddDialog<MiniGame32Dialog>(bed_, "MiniGame32Dialog", widget);
    bed_.Games("32,532,MiniGame32Dialog,0,\n");
    player::PlayerTestBed::LoadTexts("BagLevelText,Level {0}\n");
    MiniGameRandom::Seed(32);
    bed_.LogIn();
  }
  void TearDown() override {
    if (auto game = ui::UIDialogManager::Instance().GetDialog("MiniGame32Dialog")) game->Close();
    bed_.Loop().StepFrames(2);
    config::MiniGame32LevelTable::Instance().Unload();
  }
  // ID, NPCRate, NPCNum, InitLevel, ItemNum, MonsterRate, MonsterNum
  void Levels(const std::string& rows) {
    player::LoadCsvText(config::MiniGame32LevelTable::Instance(),
                        "ID,NPCRate,NPCNum,InitLevel,ItemNum,MonsterRate,MonsterNum\n"
                        "int32,int32,int32,int32,int32,int32,int32\na,b,c,d,e,f,g\n,,,,,,\n" +
                            rows);
  }
  std::shared_ptr<MiniGame32Dialog> Open(std::int32_t level = 0) {
    return Start<MiniGame32Dialog>(bed_, "MiniGame32Dialog", 32, level);
  }
  void Frames(int n) { gamekit::StepFrames(bed_, n, 0.05); }
  static std::int32_t Shown(const MG32Player& p) {
    std::int32_t n = 0;
    for (const auto& k : p.Knives()) n += k->IsShow ? 1 : 0;
    return n;
  }
  // The first rival, brought onto the hero with both orbits stopped, so that its first knife
  // lies on the hero's first knife.
  MG32Player* RivalOnHero(MiniGame32Dialog& game) {
    EXPECT_EQ(game.Npcs().size(), 1u);
    if (game.Npcs().empty()) return nullptr;
    MG32Player* rival = game.Npcs()[0].get();
    rival->_speed = game._player->_speed = 0;
    rival->SetXY(game._player->X(), game._player->Y());
    return rival;
  }
  void Touch(MiniGame32Dialog& game, int id, float x, float y, const char* phase) {
    platform::Stage::Inst().SetTouchPosition(id, x, y);
    platform::GObject* area = game._joystick->_touchArea;
    if (std::string(phase) == "begin") area->TouchBegin(id);
    if (std::string(phase) == "move") area->TouchMove(id);
    if (std::string(phase) == "end") area->TouchEnd(id);
  }
  MiniGameTestBed bed_;
};

TEST_F(MiniGame32DialogTest, PickupsAddKnivesAndTheSixthTradesFiveForOneOfTheNextLevel) {
  Levels("1,100,1,0,0,100,0\n");
  auto game = Open();
  ASSERT_TRUE(game && game->_player);
  MG32Player& hero = *game->_player;
  ASSERT_EQ(hero.Knives().size(), 5u);
  EXPECT_EQ(Shown(hero), 1);
  EXPECT_EQ(hero.CurLv(), 1);
  for (int i = 0; i < 4; ++i) hero.AddKnief();
  EXPECT_EQ(Shown(hero), 5);
  EXPECT_EQ(hero.CurKnifCount(), 5);
  hero.AddKnief();  // the sixth: one knife of level 2
  EXPECT_EQ(hero.CurLv(), 2);
  EXPECT_EQ(Shown(hero), 1);
  EXPECT_TRUE(hero.Knives()[0]->IsShow);
  for (const auto& k : hero.Knives()) EXPECT_EQ(k->Level(), 2);
  EXPECT_EQ(hero.Knives()[0]->loader->Url(), "ui://MiniGame32/weapon_2");
  for (int i = 0; i < 9; ++i) hero.AddKnief();  // four more, then the trade for level 3, four more
  EXPECT_EQ(hero.CurLv(), 3);
  EXPECT_EQ(Shown(hero), 5);
  hero.AddKnief();  // at five knives of the last level: consumed, nothing changes
  EXPECT_EQ(hero.CurLv(), 3);
  EXPECT_EQ(Shown(hero), 5);
  for (const auto& k : hero.Knives()) EXPECT_EQ(k->Level(), 3);
  // The slots lie 72 degrees apart and turn 10 degrees a frame at radius 220.
  const float before = hero.Knives()[0]->Rotation();
  EXPECT_FLOAT_EQ(MG32Player::NormalizeAngle(hero.Knives()[1]->Rotation() - before), 72);
  Frames(1);
  EXPECT_FLOAT_EQ(hero.Knives()[0]->Rotation(), MG32Player::NormalizeAngle(before + 10));
  const float a = hero.Knives()[0]->Rotation() * 3.1415927f / 180;
  EXPECT_NEAR(hero.Knives()[0]->X(), hero.X() + 50 + 220 * std::cos(a), 1e-3);
  EXPECT_NEAR(hero.Knives()[0]->Y(), hero.Y() + 50 - 220 * std::sin(a), 1e-3);
  EXPECT_FLOAT_EQ(MG32Player::NormalizeAngle(-30), 330);
  EXPECT_FLOAT_EQ(MG32Player::NormalizeAngle(725), 5);
}

TEST_F(MiniGame32DialogTest, KnifeDuelsByLevelOneResolutionAFrame) {
  struct Case {
    const char* what;
    std::int32_t rivalLevel;
    bool heroKeeps, rivalKeeps;
  };
  const Case cases[] = {
      {"equal levels cancel both", 1, false, false},
      {"a higher hero knife only hides the rival's", 0, true, false},
      {"a higher rival knife survives", 2, false, true},
  };
  // One wave at once, no pickups, no monsters.
  Levels("1,0,1,0,0,100,0\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto game = Open();
    ASSERT_TRUE(game);
    Frames(1);
    MG32Player* rival = RivalOnHero(*game);
    ASSERT_TRUE(rival);
    ASSERT_EQ(Shown(*rival), 1);  // one hero knife: the rival draws from [1, 2)
    rival->Knives()[0]->SetLevel(c.rivalLevel);
    Frames(1);
    EXPECT_EQ(game->_player->Knives()[0]->IsShow, c.heroKeeps);
    EXPECT_EQ(rival->Knives()[0]->IsShow, c.rivalKeeps);
    EXPECT_EQ(game->Npcs().size(), 1u);  // nothing else was resolved in that frame
    EXPECT_FALSE(game->IsFinished());
    game->Close();
    Frames(2);
  }
}

TEST_F(MiniGame32DialogTest, AHeroKnifeKillsTheLastRivalAndTheLevelIsWonAndReportedASecondLater) {
  Levels("1,0,1,0,0,100,0\n");
  auto game = Open();
  ASSERT_TRUE(game);
  Frames(1);
  MG32Player* rival = RivalOnHero(*game);
  ASSERT_TRUE(rival);
  const std::shared_ptr<MG32Player> keep = game->Npcs()[0];
  rival->Knives()[0]->Hide();
  // The rival stands on the hero's first knife.
  const MG32Knief& mine = *game->_player->Knives()[0];
  rival->SetXY(mine.X(), mine.Y());
  Frames(1);
  EXPECT_TRUE(game->Npcs().empty());
  EXPECT_TRUE(rival->IsDisposed());
  EXPECT_TRUE(game->IsFinished() && game->IsWon());
  EXPECT_FALSE(game->_resultPanel->visible());
  Frames(20);
  ASSERT_TRUE(game->_resultPanel->visible());
  EXPECT_TRUE(game->_resultPanel->_iconWin->Visible());
  const auto sent = gamekit::SentRequests(bed_);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ID, 532);
  EXPECT_EQ(sent[0].Level, 1);
}

TEST_F(MiniGame32DialogTest, NoWavesWinsOnTheFirstFrame) {
  Levels("1,5,0,0,3,5,1\n");
  auto game = Open();
  ASSERT_TRUE(game);
  EXPECT_EQ(game->_levelLabel->Text(), "Level 1");
  Frames(1);
  EXPECT_TRUE(game->IsFinished() && game->IsWon());
  EXPECT_TRUE(game->Monsters().empty());
  EXPECT_TRUE(game->LooseKnives().empty());
  Frames(21);
  EXPECT_EQ(gamekit::SentRequests(bed_).size(), 1u);
}

TEST_F(MiniGame32DialogTest, WavesSpawnOnTheirTimersAndAMonsterOnTheHeroLoses) {
  // A wave every second (one rival, two loose knives), a monster batch of two strictly after 1 s.
  Levels("1,1,2,0,2,1,2\n");
  auto game = Open();
  ASSERT_TRUE(game);
  int frames = 0;
  while (game->CurWave() == 0 && frames < 40) {
    Frames(1);
    ++frames;
  }
  EXPECT_GE(frames, 18);  // about a second after the start
  EXPECT_LE(frames, 21);
  EXPECT_EQ(game->CurWave(), 1);
  EXPECT_EQ(game->Npcs().size(), 1u);
  EXPECT_EQ(game->LooseKnives().size(), 2u);
  for (int i = 0; i < 2 && game->Monsters().empty(); ++i) Frames(1);
  ASSERT_EQ(game->Monsters().size(), 2u);
  for (const auto& m : game->Monsters()) {
    const bool left = m->X() >= -200 && m->X() < 0, right = m->X() >= 886 && m->X() < 1086;
    EXPECT_TRUE(left || right) << m->X();
    EXPECT_GE(m->Y(), -200);
    EXPECT_LT(m->Y(), 1920);
  }
  // Units stay under the playfield's top three children.
  platform::GComponent* widget = game->_widget;
  EXPECT_EQ(widget->GetChildAt(widget->NumChildren() - 1)->Name(), "top");
  // A monster put on the hero (the orbit is far from it) loses the game.
  game->Monsters()[0]->SetXY(game->_player->X() + 20, game->_player->Y() + 20);
  game->_player->_speed = 0;
  for (const auto& npc : game->Npcs()) npc->SetXY(-2000, -2000);
  Frames(1);
  ASSERT_TRUE(game->IsFinished());
  EXPECT_FALSE(game->IsWon());
  const std::size_t rivals = game->Npcs().size();
  Frames(40);  // over: nothing spawns or moves any more
  EXPECT_EQ(game->Npcs().size(), rivals);
  EXPECT_TRUE(game->_resultPanel->_iconLose->Visible());
  EXPECT_TRUE(gamekit::SentRequests(bed_).empty());
}

TEST_F(MiniGame32DialogTest, TheJoystickSteersTheHeroFiveUnitsAFrameWithinItsBounds) {
  Levels("1,100,1,0,0,100,0\n");
  auto game = Open();
  ASSERT_TRUE(game && game->_joystick);
  MG32Player& hero = *game->_player;
  EXPECT_EQ(game->_joystick->BindClassName(), "MG32Joystick");
  Touch(*game, 1, 500, 500, "begin");
  EXPECT_EQ(hero.State(), 1);
  Touch(*game, 1, 900, 500, "move");  // to the right, the knob held at the radius
  EXPECT_NEAR(game->Direction().x, 1, 1e-5);
  EXPECT_FLOAT_EQ(game->_joystick->_button->X() + 50, 650);
  Touch(*game, 2, 100, 100, "begin");  // a second finger is ignored
  Touch(*game, 2, 100, 900, "move");
  EXPECT_NEAR(game->Direction().x, 1, 1e-5);
  Frames(2);
  EXPECT_FLOAT_EQ(hero.X(), 410);
  Frames(100);
  EXPECT_FLOAT_EQ(hero.X(), 684);  // the right bound
  Touch(*game, 1, 900, 500, "end");
  EXPECT_EQ(hero.State(), 2);
  Frames(2);
  EXPECT_FLOAT_EQ(hero.X(), 684);
  // A touch at the left edge dragged left keeps the knob's centre at x 0.
  Touch(*game, 3, 10, 500, "begin");
  Touch(*game, 3, -300, 500, "move");
  EXPECT_FLOAT_EQ(game->_joystick->_button->X() + 50, 0);
  EXPECT_NEAR(game->Direction().x, -1, 1e-5);
  Touch(*game, 3, -300, 500, "end");
}

TEST_F(MiniGame32DialogTest, AMissingLevelRowStartsNothingAndTheBackButtonLeaves) {
  Levels("1,0,1,0,3,0,1\n");
  ExpectRefusedAndLeave<MiniGame32Dialog>(bed_, "MiniGame32Dialog", 32, 4, "no MiniGame32Level row for level 5",
                                          [](MiniGame32Dialog& game) {
                                            EXPECT_TRUE(game.LevelMissing());
                                            EXPECT_TRUE(game.Npcs().empty());
                                            EXPECT_TRUE(game.Monsters().empty());
                                          });
}

// Monsters of a batch and loose knives of a wave are bounded: a row asking more starts nothing.
TEST_F(MiniGame32DialogTest, ALevelAskingMoreThanAHundredUnitsAWaveStartsNothing) {
  Levels("1,0,1,0,101,0,1\n2,0,1,0,3,0,101\n");
  for (std::int32_t level : {0, 1}) {
    SCOPED_TRACE(level);
    ExpectRefusedAndLeave<MiniGame32Dialog>(bed_, "MiniGame32Dialog", 32, level,
                                            "with a MonsterNum and an ItemNum of at most 100", [](MiniGame32Dialog& game) {
                                              EXPECT_TRUE(game.LevelMissing());
                                              EXPECT_TRUE(game.Monsters().empty());
                                            });
  }
}

}  // namespace test_mg32
}  // namespace minigame::mg32
