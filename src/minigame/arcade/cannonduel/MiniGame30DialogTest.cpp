// The cannon duel played through the launch path against the local server, on the manual
// clock: bullet speed and lifetime, a bullet turning exactly one opposing block, opposing
// bullets cancelling, an enemy bullet on the empty player spot, a won duel and its report,
// the bar, the time-out, and a missing level row.
#include "minigame/arcade/cannonduel/MiniGame30Dialog.h"

#include <gtest/gtest.h>

#include "config/MiniGame30LevelTable.h"
#include "minigame/testing/ArcadeTestKit.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"

namespace minigame::mg30 {
namespace test_mg30 {

using namespace arcadetest;

// Each test writes its level row with Level before it calls Open, since the game looks the row up
// as it starts. The duel's bullets, cannons and blocks sit in static lists of MiniGame30Helper, so
// the tests read the running game's state there.
class MiniGame30DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MiniGame30Dialog::RegisterItems();
    auto items = platform::UIPackage::AddPackage("MiniGame30_Pao");
    for (const char* name : {"Unit_turret", "Unit_bullet", "Unit_Base"}) {
      // These sizes enter the expected numbers: half of the cannon's 100 puts the firing points at
      // 100 + 50 = 150 for the enemy and 1500 - 50 = 1450 for the player.
      const float size = std::string(name) == "Unit_turret" ? 100.0f : std::string(name) == "Unit_bullet" ? 20.0f : 50.0f;
      platform::ObjectDesc d = Desc(name, "component", 0, 0, size, size);
      // The pages stand in the order of MiniGame30State, so index 0 shows the enemy's side and
      // index 1 the player's.
      d.controllers = {{"state", {"0", "1"}}};
      items->AddComponentDesc(name, d);
    }
    items->AddComponentDesc("Unit_card", Desc("card", "button", 0, 0, 100, 100));

    platform::ObjectDesc blocks = Desc("blockList", "list", 0, 800, 1000, 200);
    blocks.url = MiniGame30Block::kUrl;
    platform::ObjectDesc cards = Desc("cardList", "list", 0, 1700, 200, 100);
    cards.url = "ui://MiniGame30_Pao/Unit_card";
    platform::ObjectDesc widget = Desc("widget", "component", 0, 0, 1080, 1920);
    widget.children = {Desc("level", "text"),
                       Desc("timer", "text"),
                       Desc("resRoot", "component"),
                       blocks,
                       cards,
                       Desc("enemyPos", "component", 500, 100, 100, 100),
                       Desc("playerPos", "component", 500, 1500, 100, 100),
                       Desc("bar", "progress")};
    AddDialog<MiniGame30Dialog>(bed_, "MiniGame30Dialog", widget);
    // The second column, 530, is the id that the request of a won duel carries.
    bed_.Games("30,530,MiniGame30Dialog,0,\n");
    player::PlayerTestBed::LoadTexts("BagLevelText,Level {0}\n");
    bed_.LogIn();
  }
  // The helper's lists are static and outlive a test, so a game still open is closed here, and its
  // level table is unloaded only afterwards.
  void TearDown() override {
    if (auto game = ui::UIDialogManager::Instance().GetDialog("MiniGame30Dialog")) game->Close();
    bed_.Loop().StepFrames(2);
    config::MiniGame30LevelTable::Instance().Unload();
  }
  // The enemy fires every `enemyCd` seconds, the player every `cd`, both bullets at speed 10.
  void Level(float enemyCd, float cd) {
    // The first four lines are the table's header and the only row has ID 1. Speed 10 times
    // kSpeedUnit 40 makes 400 units a second.
    player::LoadCsvText(config::MiniGame30LevelTable::Instance(),
                        "ID,EnemyBulletBuildTime,EnemyBulletSpeed,BulletBuildTime,BulletSpeed\nint32,float,int32,float,int32\n"
                        "a,b,c,d,e\n,,,,\n1," +
                            std::to_string(enemyCd) + ",10," + std::to_string(cd) + ",10\n");
  }
  // Level 0 is played on row 1. Moving the blocks away leaves their sides alone, so the bar still
  // counts all 38 of them.
  std::shared_ptr<MiniGame30Dialog> Open() {
    auto game = Start<MiniGame30Dialog>(bed_, "MiniGame30Dialog", 30, 0);
    // The wall out of every bullet's way unless a test puts a block back.
    for (MiniGame30Block* b : MiniGame30Helper::BlockList) b->SetXY(-1000, -1000);
    return game;
  }
  // A frame is 0.05 s, in which a bullet at 400 a second covers 20 units.
  void Frames(int n) { gamekit::StepFrames(bed_, n, 0.05); }
  MiniGameTestBed bed_;
};

TEST_F(MiniGame30DialogTest, BulletsMoveFortyUnitsPerSpeedUnitAndLiveTenSeconds) {
  // With cool-downs of 1000 s no cannon fires during the test, so the list holds just the bullets
  // spawned by hand.
  Level(1000, 1000);
  auto game = Open();
  ASSERT_TRUE(game);
  EXPECT_EQ(game->_level->Text(), "Level 1");
  EXPECT_EQ(MiniGame30Helper::BlockList.size(), 38u);
  EXPECT_DOUBLE_EQ(game->_bar->Value(), 50);  // 19 of 38 blocks
  ASSERT_EQ(MiniGame30Helper::TurretList.size(), 1u);
  EXPECT_FLOAT_EQ(MiniGame30Helper::TurretList[0]->CreateBulletPos().y, 150);  // its lower edge
  MiniGame30Bullet* up = MiniGame30Bullet::SpawnBullet(MiniGame30State::Player, 100, 1400);
  MiniGame30Bullet* down = MiniGame30Bullet::SpawnBullet(MiniGame30State::Enemy, 300, 300);
  EXPECT_FLOAT_EQ(up->Speed(), 400);
  // 20 frames make 1 s and so 400 units: 1400 goes up to 1000, and 300 goes down to 700.
  Frames(20);
  EXPECT_FLOAT_EQ(up->Y(), 1000);
  EXPECT_FLOAT_EQ(down->Y(), 700);
  up->SetXY(100, 1e6f);  // out of everything's way, to see its lifetime out
  down->SetXY(300, -1e6f);
  // With the 20 frames before, this makes 199 frames or 9.95 s, just short of the 10 s lifetime.
  // The two frames after it reach 10.05 s, so the check does not hang on a float sum hitting 10
  // exactly.
  Frames(179);
  EXPECT_EQ(MiniGame30Helper::BulletList.size(), 2u);
  Frames(2);
  EXPECT_TRUE(MiniGame30Helper::BulletList.empty());
  EXPECT_FALSE(game->IsFinished());
}

TEST_F(MiniGame30DialogTest, ABulletTurnsExactlyTheFirstOpposingBlockInReachAndPassesItsOwn) {
  Level(1000, 1000);
  auto game = Open();
  ASSERT_TRUE(game);
  auto& blocks = MiniGame30Helper::BlockList;
  blocks[0]->SetXY(200, 0);  // enemy blocks, in the block list's frame (it stands at y 800)
  blocks[1]->SetXY(200, 0);
  blocks[20]->SetXY(200, 60);  // a player block on the way
  // At 20 a frame the bullet stands at 840 after three frames, still 40 from the enemy blocks at
  // 800 and out of kBlockReach. The fourth frame takes it to 820, only 20 away.
  MiniGame30Bullet::SpawnBullet(MiniGame30State::Player, 200, 900);
  Frames(3);  // 60 up, past its own block at 860
  EXPECT_EQ(MiniGame30Helper::BulletList.size(), 1u);
  EXPECT_EQ(blocks[20]->BlockState(), MiniGame30State::Player);
  Frames(2);  // at 820: within 30 of both enemy blocks
  EXPECT_TRUE(MiniGame30Helper::BulletList.empty());
  EXPECT_EQ(blocks[0]->BlockState(), MiniGame30State::Player);
  EXPECT_EQ(blocks[0]->GetController("state")->SelectedIndex(), 1);
  // Both enemy blocks were in reach, so this one keeping its side shows that a bullet is used up
  // by a single block. The bar goes from 19 to 20 of 38, about 52.6.
  EXPECT_EQ(blocks[1]->BlockState(), MiniGame30State::Enemy);
  EXPECT_NEAR(game->_bar->Value(), 100.0 * 20 / 38, 1e-9);
}

TEST_F(MiniGame30DialogTest, OpposingBulletsCancelAndBulletsOfOneSidePassEachOther) {
  Level(1000, 1000);
  auto game = Open();
  ASSERT_TRUE(game);
  // This pair closes by 40 a frame: 980 and 920, then 960 and 940, and in the third frame they
  // would cross. The pair at x 300 stays 5 apart, so its bullets of size 20 overlap all the time
  // and would vanish if one side's bullets could hit each other.
  MiniGame30Bullet::SpawnBullet(MiniGame30State::Player, 100, 1000);
  MiniGame30Bullet::SpawnBullet(MiniGame30State::Enemy, 100, 900);
  MiniGame30Bullet::SpawnBullet(MiniGame30State::Player, 300, 1000);
  MiniGame30Bullet::SpawnBullet(MiniGame30State::Player, 300, 1005);
  Frames(3);
  ASSERT_EQ(MiniGame30Helper::BulletList.size(), 2u);
  for (const auto& b : MiniGame30Helper::BulletList) EXPECT_FLOAT_EQ(b->X(), 300);
}

TEST_F(MiniGame30DialogTest, AnEnemyBulletOnTheEmptyPlayerSpotLosesAtOnce) {
  Level(0.5f, 1000);
  auto game = Open();
  ASSERT_TRUE(game);
  // The flight takes 1350 / 400 = 3.375 s and 100 frames give 5 s. At a cool-down of 0.5 s more
  // bullets are under way by then, so the empty list below shows that the decision clears them.
  Frames(100);  // the first shot at once, 1,350 down at 400 a second
  ASSERT_TRUE(game->IsFinished());
  EXPECT_FALSE(game->IsWon());
  EXPECT_TRUE(game->_resultPanel->visible());
  EXPECT_TRUE(MiniGame30Helper::BulletList.empty());
  EXPECT_TRUE(gamekit::SentRequests(bed_).empty());
}

TEST_F(MiniGame30DialogTest, ThePlacedCannonWinsTheDuelAndTheWinIsReported) {
  Level(1000, 0.5f);
  auto game = Open();
  ASSERT_TRUE(game);
  platform::GObject* card = game->_cardList->GetChildAt(0);
  ASSERT_TRUE(card);
  Tap(card);
  EXPECT_FALSE(card->Visible());
  ASSERT_EQ(MiniGame30Helper::TurretList.size(), 2u);
  MiniGame30Turret& mine = *MiniGame30Helper::TurretList[1];
  EXPECT_EQ(mine.TurretState(), MiniGame30State::Player);
  EXPECT_FLOAT_EQ(mine.CreateBulletPos().y, 1450);  // its upper edge
  // From 1450 to the enemy's place at 100 is 1350 units, about 3.4 s, and 80 frames give 4 s. The
  // enemy's cool-down of 1000 s keeps its bullets from cancelling the player's.
  Frames(80);
  ASSERT_TRUE(game->IsFinished());
  EXPECT_TRUE(game->IsWon());
  EXPECT_FLOAT_EQ(MiniGame30Helper::TurretList[0]->Alpha(), 0);
  EXPECT_TRUE(MiniGame30Helper::BulletList.empty());
  EXPECT_TRUE(game->_resultPanel->visible());
  const auto sent = gamekit::SentRequests(bed_);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ID, 530);
  // The report carries the row's number, 1, and not the level index 0 the game was opened with.
  EXPECT_EQ(sent[0].Level, 1);
}

TEST_F(MiniGame30DialogTest, TheTimeOutLosesEvenAboveHalfTheWall) {
  Level(1000, 1000);
  auto game = Open();
  ASSERT_TRUE(game);
  // Five enemy blocks change sides, which makes 24 of 38 or about 63. SetBlockState only stores
  // the side, so a frame has to pass before the bar shows it.
  for (int i = 0; i < 5; ++i) MiniGame30Helper::BlockList[static_cast<std::size_t>(i)]->SetBlockState(MiniGame30State::Player);
  Frames(1);
  EXPECT_GT(game->_bar->Value(), 50);
  // Together with the frame above this is 99.95 s, still inside the 100 s; three more frames pass
  // the limit.
  gamekit::StepFor(bed_, 99.9, 0.05);
  EXPECT_FALSE(game->IsFinished());
  Frames(3);
  ASSERT_TRUE(game->IsFinished());
  EXPECT_FALSE(game->IsWon());
}

TEST_F(MiniGame30DialogTest, AMissingLevelRowStartsNothing) {
  // Level index 4 asks for row 5, while the table holds only row 1. The short cool-downs would
  // soon put bullets into the list if the duel ran all the same.
  Level(0.1f, 0.1f);
  ExpectRefusedAndLeave<MiniGame30Dialog>(bed_, "MiniGame30Dialog", 30, 4, "no MiniGame30Level row",
                                          [](MiniGame30Dialog&) { EXPECT_TRUE(MiniGame30Helper::BulletList.empty()); });
}

}  // namespace test_mg30
}  // namespace minigame::mg30
