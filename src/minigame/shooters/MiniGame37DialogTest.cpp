// Mini-game 37 played headless against the local game server: the hero's volleys and the tower's
// fan, what a bullet meets in one frame (number gate, portals, segments), the ice slowing and its
// limits, the big skill's button, a level won by shooting the head and reported, and the refused
// levels.
#include "minigame/shooters/MiniGame37Dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "config/MiniGame37LevelTable.h"
#include "minigame/framework/MiniGameRandom.h"
#include "minigame/testing/ArcadeTestKit.h"
#include "minigame/testing/ChainTestKit.h"
#include "platform/engine/Time.h"
#include "platform/uitk/GBasicControls.h"
#include "player/testing/PlayerTestBed.h"

namespace minigame {
namespace detail_MiniGame37DialogTest {

using namespace chaintest;

// The level table's columns with the values of level 1; `changes` replace values by column.
std::string LevelRows(const std::vector<std::vector<std::pair<std::string, std::string>>>& changes) {
  // Column names and value types in table order. base below is matched to this list by position
  // alone, so a column added, dropped or moved here needs the same edit there, or the later values
  // shift onto the wrong names.
  const std::vector<std::pair<std::string, std::string>> columns = {{"ID", "int32"},
                                                                    {"HeroAttackCD", "float"},
                                                                    {"HeroAttackSpeed", "float"},
                                                                    {"MonsterBodyInitHp", "list<int32>"},
                                                                    {"MonsterBodyHpUp", "list<int32>"},
                                                                    {"MonsterHeadHp", "int32"},
                                                                    {"MonsterMoveSpeed", "float"},
                                                                    {"MonsterMoveSpeedMin", "float"},
                                                                    {"BuffRefreshGrouop", "list<int32>"},
                                                                    {"TowerLastTime", "float"},
                                                                    {"TowerAttackCd", "float"},
                                                                    {"IceGateSlowSpeed", "float"},
                                                                    {"IceGateMoveSpeedDownTime", "float"},
                                                                    {"FireGate", "float"},
                                                                    {"SkillNeedCount", "int32"},
                                                                    {"SkillLastTime", "int32"},
                                                                    {"BulletDamage", "int32"},
                                                                    {"BulletSpeed", "float"},
                                                                    {"BulletLimitCount", "int32"},
                                                                    {"SpeedUpRate", "int32"},
                                                                    {"SpeedUpValue", "float"},
                                                                    {"MaxSpeed", "float"},
                                                                    {"BulletAddRate", "int32"},
                                                                    {"LevelUpAddAttackRate", "int32"},
                                                                    {"AttackMaxValue", "int32"},
                                                                    {"AttackUpValue", "int32"},
                                                                    {"TowerRate", "int32"},
                                                                    {"NumberGateBornTime", "list<float>"},
                                                                    {"NumberGateType", "list<int32>"},
                                                                    {"NumberGateInit", "list<int32>"},
                                                                    {"NumberGateMax", "list<int32>"},
                                                                    {"NumberGateLastTime", "list<float>"},
                                                                    {"NumberGateMoveTime", "int32"},
                                                                    {"EffectGateBornTime", "list<float>"},
                                                                    {"EffectGateExistTime", "list<float>"},
                                                                    {"MonsterPath", "list<int32>"},
                                                                    {"Direction", "int32"}};
  // One value per column, 37 in all. List values with several entries carry their own double
  // quotes, because an unquoted comma would split them into separate cells. An empty string leaves
  // the cell blank, as for the number gate and portal timetables, so tests that need a gate or
  // portal switch it on by hand.
  const std::vector<std::string> base = {
      "1", "0.2", "0", "\"1,1,1\"", "\"1,2,100\"", "1", "0.05", "0.02",      "\"3\"", "5", "0.5", "0.01", "3", "2",
      "3", "10",  "3", "1500",      "3",           "1", "1",    "3",         "1",     "1", "10",  "1",    "1", "",
      "",  "",    "",  "",          "1",           "",  "",     "\"1,2,3\"", "0"};
  // Four header lines come before the data: names, types, names again, and a line of blank cells.
  std::string out[4];
  for (const auto& c : columns) {
    // The comma goes in front of each entry except the first, so these three lines neither start
    // nor end with one. The fourth line is built differently and has its surplus comma cut off
    // below.
    for (int i = 0; i < 3; ++i) out[i] += (out[i].empty() ? "" : ",");
    out[0] += c.first;
    out[1] += c.second;
    out[2] += c.first;
    out[3] += ",";
  }
  // out[3] holds one comma per column, so 37 columns give 37 commas. Dropping the first leaves 36,
  // which separate 37 blank cells and keep the line as wide as the others.
  std::string csv = out[0] + "\n" + out[1] + "\n" + out[2] + "\n" + out[3].substr(1) + "\n";
  for (const auto& change : changes) {
    // Each row starts from a fresh copy of base, so a change made for one level does not leak into
    // the next. An empty change list, as for the first row of SetUp, yields base itself.
    std::vector<std::string> values = base;
    // Names are compared literally, including the odd spelling of BuffRefreshGrouop. A name that
    // matches no column is passed over silently and the row keeps its base value. If a name is
    // given twice, the later value wins.
    for (const auto& [name, value] : change)
      for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].first == name) values[i] = value;
    std::string line;
    for (std::size_t i = 0; i < values.size(); ++i) line += (i ? "," : "") + values[i];
    csv += line + "\n";
  }
  return csv;
}

// Shared stage for the tests: SetUp builds a small UI package in code, registers the dialog, loads
// four level rows and logs in. Tests then open a level with Start and read or force the state in
// MiniGame37Helper. Many of them use the rows with a head of 100000 blood, so that stray volleys
// cannot win the level while something else is being checked.
class MiniGame37DialogTest : public ::testing::Test {
 protected:
  // The item classes are registered before the dialog is opened, since the tests cast the created
  // objects to those classes. The login comes last, when the game list and level table are in
  // place.
  void SetUp() override {
    RegisterMiniGame37Items();
    RegisterMiniGame37DialogItems();
    AddTipRecorder(bed_);
    // A fixed seed makes the game's random draws repeat from run to run.
    MiniGameRandom::Seed(3);
    auto pkg = platform::UIPackage::AddPackage("MiniGame37");
    platform::ObjectDesc addBuff = Desc("Unit_kapai", "component", 0, 0, 80, 80);
    addBuff.children = {Desc("showNum", "text")};
    // Page order matters in these controllers, because code can select a page by its index. The
    // tower test, for example, reads index 1 of the bullet's baoZi controller and expects the
    // tower page.
    addBuff.controllers = {{"buff", {"count", "speed", "damage", "tower"}}};
    pkg->AddComponentDesc("Unit_kapai", addBuff);
    platform::ObjectDesc changeBuff = Desc("Unit_portal", "component", 0, 0, 80, 80);
    changeBuff.controllers = {{"state", {"ice", "fire"}}};
    pkg->AddComponentDesc("Unit_portal", changeBuff);
    // Down the left of the field past the hero's column, then across out of reach.
    platform::ObjectDesc panel = Desc("SnakeMovePanel", "component", 0, 0, 886, 1920);
    // The track runs down x = 100 to y = 1500, then right to x = 2000, well past the 886-wide
    // field. The gates and portals wait at y = -900, above the field, until a test moves them.
    panel.children = {Desc("n1", "object", 100, 0),
                      Desc("n2", "object", 100, 1500),
                      Desc("n3", "object", 2000, 1500),
                      gamekit::Typed("addBuff1", "ui://MiniGame37/Unit_kapai", 300, -900),
                      gamekit::Typed("addBuff2", "ui://MiniGame37/Unit_kapai", 600, -900),
                      gamekit::Typed("changeBuff1", "ui://MiniGame37/Unit_portal", 1300, -900),
                      gamekit::Typed("changeBuff2", "ui://MiniGame37/Unit_portal", 1600, -900)};
    pkg->AddComponentDesc("SnakeMovePanel", panel);
    // SnakePart and SnakeHead share this description, so head and body have the same 60 by 60 size
    // and the same controllers.
    platform::ObjectDesc part = Desc("SnakePart", "component", 0, 0, 60, 60);
    part.controllers = {{"buff", {"none", "count", "speed", "damage", "tower"}}, {"color", {"red", "blue"}}};
    pkg->AddComponentDesc("SnakePart", part);
    pkg->AddComponentDesc("SnakeHead", part);
    pkg->AddComponentDesc("SnakeHp", LabelDesc());
    pkg->AddComponentDesc("Unit_sun", Desc("Unit_sun", "component", 0, 0, 40, 40));
    pkg->AddComponentDesc("Unit_Treasure", Desc("Unit_Treasure", "component", 0, 0, 40, 40));
    platform::ObjectDesc bullet = Desc("Unit_bullet", "component", 0, 0, 20, 20);
    bullet.controllers = {{"bulletState", {"none", "ice", "fire"}}, {"baoZi", {"hero", "tower"}}};
    pkg->AddComponentDesc("Unit_bullet", bullet);
    platform::ObjectDesc hero = Desc("Hero", "component", 0, 0, 60, 60);
    hero.controllers = {{"state", {"idle", "drag"}}};
    hero.children = {Desc("vfxBuff", "loader3d")};
    pkg->AddComponentDesc("Hero", hero);
    pkg->AddComponentDesc("Tower", Desc("Tower", "component", 0, 0, 90, 90));
    // The hero and tower are laid out at y = 0, so the 1730 checked for the hero must come from
    // the game and not from the layout. bigSkill's y of 900 is the resting place it must return to
    // after its flight.
    gamekit::RegisterDialog<MiniGame37Dialog>(
        bed_, "MiniGame37Dialog", "MiniGame37Dialog",
        GameRoot({Desc("level", "text"), gamekit::Typed("hero", MiniGame37Hero::kUrl, 130, 0, 60, 60),
                  gamekit::Typed("tower", MiniGame37Tower::kUrl, 400, 0, 90, 90), Desc("mySkill", "button"),
                  Desc("progress", "progress"), Desc("bigSkill", "loader3d", 0, 900),
                  Desc("resRoot", "component", 0, 0, 886, 1920)}));
    // The second column is the id used when a win is reported: game 37 reports as 537. Row 30 is a
    // mixed game that plays 37 and then 21, which is GameA.
    bed_.Games("37,537,MiniGame37Dialog,0,\n21,800,GameA,0,\n30,900,Mixed,1,\"37,21\"\n");
    bed_.AddGame("GameA");
    // Four rows: 1 is the plain base, 2 has no treasure gaps and must be refused, 3 has a head too
    // tough to kill, and 4 adds a small fire-rate step with a low cap.
    player::LoadCsvText(config::MiniGame37LevelTable::Instance(),
                        LevelRows({{},
                                   {{"ID", "2"}, {"BuffRefreshGrouop", ""}},
                                   {{"ID", "3"}, {"MonsterHeadHp", "100000"}},
                                   {{"ID", "4"}, {"MonsterHeadHp", "100000"}, {"SpeedUpValue", "0.5"}, {"MaxSpeed", "1.25"}}}));
    bed_.LogIn();
  }
  // MixedGameId is static and outlives the fixture. Left at 30 by the mixed-row test, it would
  // make a later win behave as part of a mixed game.
  void TearDown() override { MiniGameHelper::MixedGameId = 0; }

  // The level counts from zero while the table's ID counts from one: Start(0) plays row 1 and
  // Start(2) plays row 3.
  std::shared_ptr<MiniGame37Dialog> Start(std::int32_t level) {
    return arcadetest::Start<MiniGame37Dialog>(bed_, "MiniGame37Dialog", 37, level);
  }
  // Each frame is counted as 0.02 s, so 40 seconds allow about 2000 frames. Running out of time
  // returns silently, which is why callers check isGaming afterwards.
  void PlayUntilOver(double seconds) {
    for (double t = 0; t < seconds && MiniGame37Helper::Get().isGaming; t += 0.02) Frame(bed_);
  }
  // A hero bullet at (x, y), the frame's step not yet taken.
  std::shared_ptr<MiniGame37Bullet> BulletAt(float x, float y) {
    // SpawnBullet returns null when the package lacks the bullet item, and the check reports that
    // here, close to its cause.
    auto b = MiniGame37Bullet::SpawnBullet(x, y);
    EXPECT_TRUE(b);
    return b;
  }

  MiniGameTestBed bed_;
};

// Nobody drags the hero here. It stays at x = 130, and facing right its first bullet starts 60 to
// the left, at x = 70, close enough to the track at x = 100 to meet the 60-wide segments.
TEST_F(MiniGame37DialogTest, ShootingTheHeadWinsAndReportsTheLevelOnce) {
  auto game = Start(0);
  ASSERT_TRUE(game);
  MiniGame37Helper& h = MiniGame37Helper::Get();
  ASSERT_EQ(h.heroList.size(), 1u);
  ASSERT_EQ(h.towerList.size(), 1u);
  EXPECT_FLOAT_EQ(h.heroList[0]->Y(), 1730);
  EXPECT_FALSE(h.towerList[0]->Visible());
  EXPECT_FLOAT_EQ(h.attackTime, 0.2f);  // 0.2 / (0 + 0 + 1)
  PlayUntilOver(40);
  EXPECT_FALSE(h.isGaming);
  // isGaming says only that play is over; the icon tells a win from a loss.
  EXPECT_TRUE(game->_resultPanel->_iconWin->Visible());
  // Bullets, drops and segments must not stay behind in the field once the level has ended.
  EXPECT_EQ(game->_resRoot->NumChildren(), 0);
  const auto sent = gamekit::SentRequests(bed_);
  // Exactly one request: a win reported twice would fail here. It carries the id from the game
  // list, 537 rather than 37, and the level counted from one.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ID, 537);
  EXPECT_EQ(sent[0].Level, 1);
}

// Inside a mixed game a win shows no result panel and sends no request; it opens the next game of
// the row instead. Setting MixedGameId to 30 after the start is enough, so the game looks at it
// when the level ends.
TEST_F(MiniGame37DialogTest, AWinInsideAMixedRowHandsOverAfterTheChange) {
  auto game = Start(0);
  ASSERT_TRUE(game);
  MiniGameHelper::MixedGameId = 30;
  PlayUntilOver(40);
  ASSERT_FALSE(MiniGame37Helper::Get().isGaming);
  EXPECT_FALSE(game->_resultPanel->visible());
  // The handover has a delay: 1.3 s after the win GameA must not be open yet.
  gamekit::StepFor(bed_, 1.3, 0.05);
  EXPECT_FALSE(bed_.Game("GameA"));
  std::shared_ptr<TwoTapsGame> next;
  // The wait asks for both the dialog and its id 21, so a GameA that is open but not yet assigned
  // does not end it early.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return (next = bed_.Game("GameA")) && next->miniGameId == 21; }));
  EXPECT_TRUE(gamekit::SentRequests(bed_).empty());
}

// The volley is not centred on the hero. Facing right, the first bullet starts at x - 60, facing
// left at x, and each further one lies 30 to the right. For a hero at 400, three bullets give 340,
// 370, 400 or 400, 430, 460. They start 30 above the hero, 1730 - 30 = 1700.
TEST_F(MiniGame37DialogTest, VolleysSpreadThirtyApartFromTheHeroShiftedByItsFacing) {
  auto game = Start(2);
  ASSERT_TRUE(game);
  MiniGame37Helper& h = MiniGame37Helper::Get();
  // heroList holds the interface type, while ContinueAttake and _lastAttackTime belong to the
  // concrete hero.
  auto* hero = dynamic_cast<MiniGame37Hero*>(h.heroList[0].get());
  ASSERT_TRUE(hero);
  struct Case {
    std::int32_t count;
    float scaleX;
    std::vector<float> xs;
  };
  const Case cases[] = {{2, 1, {340, 370}}, {3, 1, {340, 370, 400}}, {3, -1, {400, 430, 460}}};
  for (const Case& c : cases) {
    // Bullets from earlier frames and cases are removed first, so the list's size and order
    // describe this volley alone.
    MiniGame37Bullet::ClearAllBullets();
    hero->SetXY(400, hero->Y());
    hero->SetScale(c.scaleX, 1);
    h.bulletCount = c.count;
    hero->_lastAttackTime = platform::Time::RealtimeSinceStartup() - h.attackTime - 1;  // its wait is over
    hero->ContinueAttake();
    ASSERT_EQ(h.bulletList.size(), c.xs.size());
    for (std::size_t i = 0; i < c.xs.size(); ++i) {
      EXPECT_FLOAT_EQ(h.bulletList[i]->X(), c.xs[i]) << c.count << " " << c.scaleX;
      EXPECT_FLOAT_EQ(h.bulletList[i]->Y(), 1700);
    }
  }
  // Dragging clamps x and turns the hero the way it moves.
  hero->_previousX = 400;
  // The last case left the hero facing left, so this move really has to turn it. Going from 400
  // towards 2000 it stops at _maxX, 800, and faces right; the next touch at 0 stops at _minX, 100,
  // and faces left.
  hero->FollowTouch(2000);
  EXPECT_FLOAT_EQ(hero->X(), 800);
  EXPECT_EQ(hero->ScaleX(), 1);
  hero->FollowTouch(0);
  EXPECT_FLOAT_EQ(hero->X(), 100);
  EXPECT_EQ(hero->ScaleX(), -1);
  EXPECT_FLOAT_EQ(hero->Y(), 1730);
}

// Nine bullets leave eight gaps in the 90 degree arc, 11.25 degrees each, from -135 through -90
// (straight up) to -45. With y growing downwards, a negative y component means upwards.
TEST_F(MiniGame37DialogTest, TheTowerFansNineBulletsAcrossANinetyDegreeArcWhileItStands) {
  auto game = Start(2);
  ASSERT_TRUE(game);
  MiniGame37Helper& h = MiniGame37Helper::Get();
  auto* tower = dynamic_cast<MiniGame37Tower*>(h.towerList[0].get());
  ASSERT_TRUE(tower);
  MiniGame37Bullet::ClearAllBullets();
  tower->_lastAttackTime = platform::Time::RealtimeSinceStartup() - h.towerAttackCD - 1;  // its wait is over
  // The fan is fired before SetCanShow(true) is called, so ContinueAttake depends on its wait and
  // not on the tower being shown.
  tower->ContinueAttake();
  ASSERT_EQ(h.bulletList.size(), 9u);
  const auto* first = dynamic_cast<MiniGame37Bullet*>(h.bulletList.front().get());
  const auto* last = dynamic_cast<MiniGame37Bullet*>(h.bulletList.back().get());
  // The cosine and sine of -135 degrees are both -0.7071, the negative root of one half. At -45
  // degrees the cosine is +0.7071.
  EXPECT_NEAR(first->direction.x, -std::sqrt(0.5f), 1e-5);
  EXPECT_NEAR(first->direction.y, -std::sqrt(0.5f), 1e-5);
  EXPECT_NEAR(last->direction.x, std::sqrt(0.5f), 1e-5);
  // Nine bullets 10 apart span 80, so the first lies 40 left of the middle. The middle is the
  // tower's x of 400 plus 30, which gives 390.
  EXPECT_FLOAT_EQ(first->X(), -40 + 400 + 30);
  EXPECT_EQ(first->_baoZi->SelectedIndex(), 1);
  // Called, it stands for TowerLastTime (5 s), then hides.
  tower->SetCanShow(true);
  EXPECT_TRUE(tower->Visible());
  // The two stretches bracket the 5 s limit: at 4.8 s the tower still stands, at 5.2 s it must be
  // gone.
  gamekit::StepFor(bed_, 4.8, 0.05);
  EXPECT_TRUE(tower->canShow);
  gamekit::StepFor(bed_, 0.4, 0.05);
  EXPECT_FALSE(tower->canShow);
  EXPECT_FALSE(tower->Visible());
}

// Gate, fire portal, segment and bullet are all put on the same point, so the order of checks
// inside Step alone decides the outcome. The gate comes first and uses the bullet up, which leaves
// the portal and the segment untouched.
TEST_F(MiniGame37DialogTest, ABulletOnANumberGateNeitherChangesAtAPortalNorHurtsASegment) {
  auto game = Start(2);
  ASSERT_TRUE(game);
  MiniGame37Helper& h = MiniGame37Helper::Get();
  // The chain's segments appear only once frames run, so up to 20 frames are allowed for the
  // first.
  for (int i = 0; i < 20 && h.monsterList.empty(); ++i) Frame(bed_);
  ASSERT_FALSE(h.monsterList.empty());
  h.isGaming = false;  // the test takes the bullet's steps itself
  auto& card = *h.addBuffList[0];
  auto& fire = *h.changeBuffList[1];
  auto& segment = *h.monsterList[0];
  // Blood is counted for the whole group, not per segment, so damage is read through the group
  // number.
  const std::int32_t blood = h.GetGroupBlood(segment.nGroup);
  card.SetXY(500, 800);
  card.isDropping = true;
  // The row gives no number gates, so the cap is set by hand to leave room for the shot to raise
  // the count by one.
  card.bloodMax = 9;
  const std::int32_t count = card.addCount;
  fire.SetXY(500, 800);
  fire.isShow = true;
  segment.SetXY(500, 800);
  auto bullet = BulletAt(500, 800);
  EXPECT_FALSE(bullet->Step());
  EXPECT_EQ(card.addCount, count + 1);
  EXPECT_EQ(bullet->bulletType, BulletType::None);
  EXPECT_EQ(h.GetGroupBlood(segment.nGroup), blood);
  // The test still holds its own pointer, so the bullet object can be examined after Step has
  // disposed of it and taken it off bulletList.
  EXPECT_TRUE(bullet->IsDisposed());
  EXPECT_EQ(std::count(h.bulletList.begin(), h.bulletList.end(), bullet), 0);
  // Without the gate dropping the bullet turns to fire and hurts the segment for double damage.
  card.isDropping = false;
  auto second = BulletAt(500, 800);
  EXPECT_FALSE(second->Step());
  EXPECT_EQ(second->bulletType, BulletType::Fire);
  // BulletDamage 3 times FireGate 2 gives 6. The portal acts before the hit in the same step, so
  // the group already loses the doubled amount.
  EXPECT_EQ(second->_damage, 6);
  EXPECT_EQ(h.GetGroupBlood(segment.nGroup), blood - 6);
}

// A bullet's type and its damage are separate state: the last portal passed sets the type, while
// the damage gained from fire stays on the bullet.
TEST_F(MiniGame37DialogTest, PortalsInTurnIceAfterFireKeepsTheFireDamageFireAfterIceIsFire) {
  auto game = Start(2);
  ASSERT_TRUE(game);
  MiniGame37Helper& h = MiniGame37Helper::Get();
  h.isGaming = false;
  auto& ice = *h.changeBuffList[0];
  auto& fire = *h.changeBuffList[1];
  ice.isShow = fire.isShow = true;
  // Fire first, then ice.
  fire.SetXY(500, 800);
  // Far outside the field, this portal is out of the bullet's reach although it is shown.
  ice.SetXY(-3000, 0);
  auto bullet = BulletAt(500, 800);
  ASSERT_TRUE(bullet->Step());
  EXPECT_EQ(bullet->bulletType, BulletType::Fire);
  EXPECT_EQ(bullet->_damage, 6);
  fire.SetXY(-3000, 0);
  // The first step has moved the bullet, so the ice portal is placed at its new position rather
  // than at the old 500, 800.
  ice.SetXY(bullet->X(), bullet->Y());
  ASSERT_TRUE(bullet->Step());
  EXPECT_EQ(bullet->bulletType, BulletType::Ice);
  // Still 3 x 2 = 6: turning to ice does not take the fire bonus back.
  EXPECT_EQ(bullet->_damage, 6);
  // Both in reach in one frame: the ice first in the list, then the fire.
  ice.SetXY(200, 200);
  fire.SetXY(200, 200);
  auto both = BulletAt(200, 200);
  ASSERT_TRUE(both->Step());
  EXPECT_EQ(both->bulletType, BulletType::Fire);
}

// An ice hit lowers the speed only if the chain is above its slow speed of 0.02, the big skill is
// not running, and the result stays above zero. So 0.05 - 0.01 gives 0.04, while 0.05 - 0.05 = 0
// and 0.05 - 0.08 = -0.03 are refused and the speed stays 0.05.
TEST_F(MiniGame37DialogTest, IceHitsSlowTheChainOnlyAboveItsSlowSpeedAndNeverToAStop) {
  auto game = Start(2);
  ASSERT_TRUE(game);
  MiniGame37Helper& h = MiniGame37Helper::Get();
  for (int i = 0; i < 20 && h.monsterList.empty(); ++i) Frame(bed_);
  ASSERT_FALSE(h.monsterList.empty());
  h.isGaming = false;
  struct Case {
    float speed, slowBy;
    bool bigSkill;
    float after;
    bool slowing;
  };
  const Case cases[] = {
      {0.05f, 0.01f, false, 0.04f, true},  {0.02f, 0.01f, false, 0.02f, false},  // at the slow speed already
      {0.05f, 0.01f, true, 0.05f, false},                                        // the big skill acts
      {0.05f, 0.05f, false, 0.05f, false},                                       // would stop the chain
      {0.05f, 0.08f, false, 0.05f, false},                                       // would run it backwards
  };
  for (const Case& c : cases) {
    h.snakeMoveSpeed = c.speed;
    h.iceGateSlowSpeed = c.slowBy;
    h.isInBigSkillMode = c.bigSkill;
    // The first case leaves this flag set; clearing it makes the value checked below come from
    // this case's own hit.
    h.isInSlowSpeedMode = false;
    // The segment is looked up anew for each case, since the previous hit may have changed the
    // list.
    auto& segment = *h.monsterList.back();
    segment.SetXY(500, 800);
    auto bullet = BulletAt(500, 800);
    // The type is set directly, so no ice portal is needed.
    bullet->ChangeBulletType(BulletType::Ice);
    const std::int32_t blood = h.GetGroupBlood(segment.nGroup);
    EXPECT_FALSE(bullet->Step());
    EXPECT_FLOAT_EQ(h.snakeMoveSpeed, c.after) << c.speed << " " << c.slowBy;
    EXPECT_EQ(h.isInSlowSpeedMode, c.slowing) << c.speed << " " << c.slowBy;
    // The hit does damage in every case, also where the slowing is refused.
    EXPECT_LT(h.GetGroupBlood(segment.nGroup), blood);
  }
}

// With two of the three suns needed, a tap shows a tip and changes nothing. With exactly three it
// spends them and drops the chain from 0.05 to its slow speed of 0.02.
TEST_F(MiniGame37DialogTest, TheBigSkillNeedsItsSunsAndSlowsTheChainForTenSeconds) {
  auto game = Start(2);
  ASSERT_TRUE(game);
  MiniGame37Helper& h = MiniGame37Helper::Get();
  h.mySkillHaveCount = 2;
  // The recorded tips are shared between tests, so older ones are cleared before the exact
  // comparison.
  TipRecorder::Texts().clear();
  arcadetest::Tap(game->_mySkill);
  gamekit::StepFrames(bed_, 2, 0.02);
  EXPECT_EQ(TipRecorder::Texts(), std::vector<std::string>{"MiniGame37SunNotEnoughTips"});
  EXPECT_EQ(h.mySkillHaveCount, 2);
  EXPECT_FALSE(h.isInBigSkillMode);
  EXPECT_FLOAT_EQ(h.snakeMoveSpeed, 0.05f);
  h.mySkillHaveCount = 3;
  arcadetest::Tap(game->_mySkill);
  EXPECT_TRUE(h.isInBigSkillMode);
  EXPECT_EQ(h.mySkillHaveCount, 0);
  EXPECT_FLOAT_EQ(h.snakeMoveSpeed, 0.02f);
  EXPECT_EQ(game->_progress->Value(), 0);
  gamekit::StepFor(bed_, 2.1, 0.05);
  EXPECT_FLOAT_EQ(game->_bigSkill->Y(), 900);  // back after its flight
  // 2.1 + 7.7 = 9.8 s, just inside the 10 s. The next 0.4 s pass the limit, after which the old
  // speed of 0.05 must be back.
  gamekit::StepFor(bed_, 7.7, 0.05);
  EXPECT_TRUE(h.isInBigSkillMode);
  gamekit::StepFor(bed_, 0.4, 0.05);
  EXPECT_FALSE(h.isInBigSkillMode);
  EXPECT_FLOAT_EQ(h.snakeMoveSpeed, 0.05f);
}

// Level index 3 is row 4, where SpeedUpValue is 0.5 and MaxSpeed 1.25. The third treasure would
// bring 1.5 and is held at 1.25.
TEST_F(MiniGame37DialogTest, SpeedTreasuresRaiseTheFireRateByTheRowsFractionUpToItsCap) {
  auto game = Start(3);
  ASSERT_TRUE(game);
  MiniGame37Helper& h = MiniGame37Helper::Get();
  ASSERT_FALSE(h.heroList.empty());
  auto* hero = ChildAs<MiniGame37Hero>(game->_widget, "hero");
  ASSERT_TRUE(hero);
  // Each treasure is caught by the hero it falls on: +0.5, +0.5, then held at 1.25, then no more.
  const float expected[] = {0.5f, 1.0f, 1.25f, 1.25f};
  for (const float bonus : expected) {
    auto treasure = std::dynamic_pointer_cast<Snake37Treasure>(platform::UIPackage::CreateObject("MiniGame37", "Unit_Treasure"));
    ASSERT_TRUE(treasure);
    // Suns and treasures share sunList; this flag and addType tell the game what the catch gives.
    treasure->isTreasure = true;
    treasure->addType = AddBulletBuffType::BulletSpeed;
    treasure->SetXY(hero->X(), hero->Y());
    // Both entries are needed: the child puts the treasure in the field, and sunList is where the
    // game finds it for the catch test in the next frame.
    game->_resRoot->AddChild(treasure);
    h.sunList.push_back(treasure);
    Frame(bed_);
    EXPECT_FLOAT_EQ(h.attackCDExtraSpeed, bonus);
    // The bonus divides the wait instead of being subtracted from it: 0.2 / 1.5 = 0.133, 0.2 / 2 =
    // 0.1, then 0.2 / 2.25 = 0.089, so the wait never reaches zero.
    EXPECT_FLOAT_EQ(h.attackTime, 0.2f / (0 + bonus + 1));
  }
}

TEST_F(MiniGame37DialogTest, LevelsWithoutARowOrWithoutTreasureGapsAreRefused) {
  // Index 7 asks for row 8, and the table ends at row 4.
  arcadetest::ExpectRefusedAndLeave<MiniGame37Dialog>(bed_, "MiniGame37Dialog", 37, 7, "no MiniGame37Level row");
  // Index 1 is row 2, which exists but has an empty BuffRefreshGrouop. The refusal must come
  // before anything is built, so the field and the chain are still empty.
  arcadetest::ExpectRefusedAndLeave<MiniGame37Dialog>(bed_, "MiniGame37Dialog", 37, 1, "BuffRefreshGrouop",
                                                      [](MiniGame37Dialog& game) {
                                                        EXPECT_EQ(game._resRoot->NumChildren(), 0);
                                                        EXPECT_TRUE(MiniGame37Helper::Get().monsterList.empty());
                                                      });
}

}  // namespace detail_MiniGame37DialogTest
}  // namespace minigame
