// The chain engine headless on the manual clock: the paths of the five build data classes, the
// panel's growth, groups, labels, moves and stop, and mini-game 4's segments: hit points by group,
// the death of a group at 0, the treasure chooser and the bullet-count tip.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "config/MiniGame4LevelTable.h"
#include "minigame/framework/MiniGameRandom.h"
#include "minigame/testing/ChainTestKit.h"
#include "player/testing/PlayerTestBed.h"

namespace minigame {
namespace test_chain_engine {

using namespace chaintest;
using platform::Vector2;

void ExpectNear(Vector2 got, Vector2 want, float tol = 0.01f) {
  EXPECT_NEAR(got.x, want.x, tol);
  EXPECT_NEAR(got.y, want.y, tol);
}

TEST(ChainPathTest, TheSerpentineOfAFullPanel) {
  // The row count and level type live in the shared helper and must be set before the path data is
  // constructed.
  MiniGame4Helper::Get().RowCount = 6;
  MiniGame4Helper::Get().levelType = 0;
  SnakeBuildData data(1080, 1920);
  ASSERT_TRUE(data.snakePath());
  EXPECT_NEAR(data._space, 236.67f, 0.01f);
  ExpectNear(data.Evaluate(0), {540, -100});
  ExpectNear(data.Evaluate(1), {540, 1620});
  const float total = data.snakePath()->TotalLength();
  // Evaluate takes a share of the whole length, so 324 / total is the point 324 units along the
  // path: 540 + 324 = 864.
  ExpectNear(data.Evaluate(324 / total), {864, -100});  // the first row runs right
  // The corners are found by sampling the path densely. Both extremes lie 424 from the middle at
  // 540, which is 100 further out than the 324 checked above.
  float minX = 1e9f, maxX = -1e9f;
  for (int i = 0; i <= 20000; ++i) {
    const Vector2 p = data.Evaluate(static_cast<float>(i) / 20000.0f);
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
  }
  EXPECT_NEAR(maxX, 964, 0.5f);
  EXPECT_NEAR(minX, 116, 0.5f);
  // Below 0 the start, above 1 the end.
  ExpectNear(data.Evaluate(-0.5f), {540, -100});
  ExpectNear(data.Evaluate(1.2f), {540, 1620});
}

TEST(ChainPathTest, TheWideningRowsOfLevelType1) {
  // The factors are twelfths: 1, 3, 5, 7, then 12 and 14. They rise by a sixth from row to row
  // except for the jump between the fourth and the fifth.
  const float want[] = {0.083f, 0.25f, 0.417f, 0.583f, 1.0f, 1.167f};
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(SnakeBuildData::RowFactor(i, 6, true), want[i], 0.001f) << i;
    EXPECT_EQ(SnakeBuildData::RowFactor(i, 6, false), 1.0f);
  }
  MiniGame4Helper::Get().RowCount = 6;
  MiniGame4Helper::Get().levelType = 1;
  SnakeBuildData data(1080, 1920);
  // Put back at once so that later tests get the plain path; the data already built must keep its
  // widening rows.
  MiniGame4Helper::Get().levelType = 0;
  const float total = data.snakePath()->TotalLength();
  // The first row is scaled by 0.083, so the point is about 27 units from the middle instead of
  // 324.
  ExpectNear(data.Evaluate(324 * want[0] / total), {540 + 324 * want[0], -100}, 0.05f);
}

TEST(ChainPathTest, CornersAreRoundedOverAtMostTheLimitOfEachLeg) {
  const std::vector<Vector2> points = {{0, 0}, {100, 0}, {100, 300}};
  struct Case {
    std::shared_ptr<SnakeBuildData> data;
    float outLeg;
  };
  // Half of the outgoing leg of 300 would be 150, so there the limit decides: 60 for one class and
  // 80 for the other.
  const Case cases[] = {{std::make_shared<Snake37BuildData>(points), 60}, {std::make_shared<Snake75BuildData>(points), 80}};
  for (const Case& c : cases) {
    ASSERT_TRUE(c.data->snakePath());
    const float total = c.data->snakePath()->TotalLength();
    ExpectNear(c.data->Evaluate(50 / total), {50, 0});  // the incoming leg gives half its 100
    // After the corner the straight run starts outLeg below the corner and ends outLeg above
    // the end, where the last curve closes on the last point.
    const float straight = 300 - 2 * c.outLeg;
    // Measured back from the end, which avoids needing the length of the rounded corner: the
    // closing curve counts outLeg, and the straight run before it is 180 for 60 or 140 for 80.
    ExpectNear(c.data->Evaluate((total - c.outLeg - straight) / total), {100, c.outLeg}, 0.05f);
    ExpectNear(c.data->Evaluate(1), {100, 300});
  }
  // This class leaves corners sharp, so the length is exactly 100 + 300 and a quarter of it is the
  // corner itself.
  SnakeBuildData2 line(points);
  EXPECT_FLOAT_EQ(line.snakePath()->TotalLength(), 400);
  ExpectNear(line.Evaluate(0.25f), {100, 0});
}

TEST(ChainPathTest, GridCellsAndTooFewPoints) {
  // Cell 18 ends the first row and cell 19 starts the second, back at x 0.
  ExpectNear(Snake75BuildData::GetSGridPosition(19), {0, 36.363636f}, 0.001f);
  ExpectNear(Snake75BuildData::GetSGridPosition(18), {886, 0}, 0.01f);
  // With -1 only the first point moves, 200 to the left; the second stays on its cell.
  const auto shifted = Snake75BuildData::GridPoints({19, 18}, -1);
  ExpectNear(shifted[0], {-200, 36.363636f}, 0.001f);
  ExpectNear(shifted[1], {886, 0}, 0.01f);
  // With no point or a single one there is no path, and Evaluate answers 0, 0 rather than the lone
  // point 5, 5.
  for (const std::vector<Vector2>& few : {std::vector<Vector2>{}, std::vector<Vector2>{{5, 5}}}) {
    EXPECT_FALSE(SnakeBuildData2(few).snakePath());
    EXPECT_FALSE(Snake37BuildData(few).snakePath());
    ExpectNear(Snake37BuildData(few).Evaluate(0.5f), {0, 0});
  }
}

TEST(ChainPathTest, TheFacingAngle) {
  struct Case {
    Vector2 dir;
    float degrees;
  };
  // Angle 0 faces along positive y. No direction at all also gives 0, and straight against y must
  // give -180, not 180.
  const Case cases[] = {{{1, 0}, -90}, {{-1, 0}, 90}, {{0, 0}, 0}, {{0, 1}, 0}, {{0, -1}, -180}, {{-1, 1}, 45}};
  for (const Case& c : cases) EXPECT_NEAR(SnakeMovePanel::GetRotation(c.dir), c.degrees, 0.001f) << c.dir.ToString();
}

// Drives the panel by hand, one frame at a time, against the shared helper. Each test starts from
// a closed and newly begun level, with the panel under a bare root.
class ChainPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AddMiniGame4Package();
    AddTipRecorder(bed_);
    player::LoadCsvText(config::MiniGame4LevelTable::Instance(),
                        "ID,MonsterHp,LevelUpRate,SpeedUpRate,BulletAddRate,LevelUpAddAttack,HeroCDReduce,BulletSpeedAdd\n"
                        "int32,list<int32>,int32,int32,int32,int32,float,int32\nid,hp,l,s,b,a,cd,sp\n,,,,,,,\n"
                        "1,\"10,20,30\",30,30,40,2,0.1,5\n");
    MiniGame4Helper& h = MiniGame4Helper::Get();
    // Clears what an earlier test left in the helper before this level's settings go in.
    h.Close();
    h.RowCount = 6;
    h.levelType = 0;
    h.BeginLevel(4, 504, 0);
    // Far more kills than a test makes, so that reaching the target does not end the level midway.
    h.targetKill = 999999;
    root_ = std::make_shared<platform::GComponent>("root");
    h.resRoot = root_.get();
    panel_ = std::dynamic_pointer_cast<SnakeMovePanel>(platform::UIPackage::CreateObject("MiniGame4", "SnakeMovePanel"));
    ASSERT_TRUE(panel_);
    h.snakeMovePanel = panel_;
    root_->AddChild(panel_);
  }
  void TearDown() override { MiniGame4Helper::Get().Close(); }

  // One frame of the clock, then the panel's step and the life check of every segment.
  void Step(double dt = 0.02) {
    Frame(bed_, dt);
    panel_->Frame();
    auto& list = MiniGame4Helper::Get().monsterList;
    // Goes by index and reads the size anew each turn, because a segment's step can take its whole
    // group off the list, which would invalidate a range loop's iterators.
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->Step();
  }
  void GrowTo(std::size_t segments) {
    // The frame limit ends the loop if growth stops. A failed ASSERT here leaves only this helper,
    // and the calling test runs on.
    for (int i = 0; i < 20000 && MiniGame4Helper::Get().monsterList.size() < segments; ++i) Step();
    ASSERT_EQ(MiniGame4Helper::Get().monsterList.size(), segments);
  }

  MiniGameTestBed bed_;
  std::shared_ptr<platform::GComponent> root_;
  std::shared_ptr<SnakeMovePanel> panel_;
};

TEST_F(ChainPanelTest, TheHeadComesAloneThenTheFirstSegmentWaitsOnTheStart) {
  Step();
  ASSERT_EQ(panel_->Parts().size(), 1u);
  EXPECT_TRUE(MiniGame4Helper::Get().monsterList.empty());  // the head is never listed
  // The head moves 0.05 of the path a second, so a frame of 0.02 seconds brings it to 0.001.
  EXPECT_NEAR(panel_->Parts()[0]->value, 0.001f, 1e-6f);
  EXPECT_EQ(panel_->Parts()[0]->nGroup, 0);
  Step();
  ASSERT_EQ(panel_->Parts().size(), 2u);
  const SnakePart& first = *panel_->Parts()[1];
  EXPECT_EQ(first.nGroup, 1);
  EXPECT_EQ(first.partCount, 0);
  EXPECT_TRUE(first.isTreasure);
  // A value below 0 is evaluated as the start of the path, so the segment stands at 540, -100
  // until its value passes 0.
  EXPECT_LT(first.value, 0.0f);
  EXPECT_FLOAT_EQ(first.X(), 540);
  EXPECT_FLOAT_EQ(first.Y(), -100);
  EXPECT_EQ(panel_->GetChildIndex(&first), 0);  // newer segments are drawn under older ones
}

TEST_F(ChainPanelTest, GroupsOfTenHitPointsByGroupAndTheLabelOnTheSixth) {
  // Three whole groups and the first segment of the fourth, which shows the list of three hit
  // points starting over at 10.
  GrowTo(31);
  const auto& list = MiniGame4Helper::Get().monsterList;
  EXPECT_EQ(list[10]->nGroup, 2);
  EXPECT_EQ(list[10]->partCount, 0);
  const std::int32_t hp[] = {10, 20, 30, 10};
  for (const auto& part : list) EXPECT_EQ(part->_curHp, hp[part->nGroup - 1]) << part->nGroup;
  // Ten segments of 10 each; the 7 taken below leave the 93 on the label.
  EXPECT_EQ(MiniGame4Helper::Get().GetGroupBlood(1), 100);
  SnakeHp* label1 = panel_->Label(1);
  ASSERT_TRUE(label1);
  EXPECT_EQ(label1->_chest->SelectedIndex(), 0);  // an odd group carries the treasure box
  EXPECT_EQ(panel_->Label(2)->_chest->SelectedIndex(), 1);
  EXPECT_FLOAT_EQ(label1->X(), list[5]->X());
  EXPECT_FLOAT_EQ(label1->Y(), list[5]->Y());
  list[8]->Hurt(7);
  EXPECT_EQ(label1->_blood->Text(), "93");
  // Spacing: every segment 0.007 behind the one ahead of it once on the path.
  EXPECT_NEAR(list[0]->value - list[1]->value, 0.007f, 1e-5f);
}

TEST_F(ChainPanelTest, AGroupDiesAtASumOfZeroAndLivesAtOne) {
  // Group 1 is complete and two segments of group 2 follow, so the list is not empty once group 1
  // is gone.
  GrowTo(12);
  MiniGame4Helper& h = MiniGame4Helper::Get();
  // The segment has only 10 hit points, yet all 99 count against the group's 100. The last point
  // can therefore be taken from any other segment, and no segment dies by itself.
  h.monsterList[0]->Hurt(99);
  Step();
  EXPECT_EQ(h.GetGroupBlood(1), 1);
  EXPECT_EQ(h.curKill, 0);
  EXPECT_EQ(Groups(h).front(), 1);
  h.monsterList[3]->Hurt(1);
  Step();
  EXPECT_EQ(h.curKill, 1);
  for (std::int32_t g : Groups(h)) EXPECT_NE(g, 1);
  EXPECT_FALSE(panel_->Label(1));
  EXPECT_EQ(h.GetGroupBlood(1), 0);  // a group whose segments are gone
}

TEST_F(ChainPanelTest, HitPointsAndDamageBeyondThirtyTwoBitsAreHeldAtTheirEnds) {
  GrowTo(12);
  MiniGame4Helper& h = MiniGame4Helper::Get();
  // Ten segments of a group, each with nearly the int's top of hit points: the sum holds there.
  for (const auto& part : h.monsterList)
    if (part->nGroup == 1) part->_curHp = 2000000000;
  // The true sum is 20000000000, which does not fit the type, so the result must stay at
  // 2147483647 instead of wrapping to a wrong or negative value.
  EXPECT_EQ(h.GetGroupBlood(1), std::numeric_limits<std::int32_t>::max());
  // Two hits whose sum passes the top hold the segment's damage there.
  h.monsterList[0]->Hurt(2000000000);
  h.monsterList[0]->Hurt(2000000000);
  EXPECT_EQ(h.monsterList[0]->hurtDamage, std::numeric_limits<std::int32_t>::max());
}

TEST_F(ChainPanelTest, ARemovedMiddleGroupClosesAtAQuarterOfThePathASecond) {
  GrowTo(50);
  // A copy, so the indexes keep naming the same segments after the removal. With the head at 0,
  // group g takes 10g - 9 to 10g: 20 is the last of group 2 and 31 the first of group 4.
  const auto parts = panel_->Parts();  // head, groups 1 to 5
  const auto lastOf2 = parts[20];
  const auto firstOf4 = parts[31];
  const auto head = parts[0];
  ASSERT_EQ(lastOf2->nGroup, 2);
  ASSERT_EQ(firstOf4->nGroup, 4);
  panel_->RemoveParts(3);
  const float gap0 = lastOf2->value - firstOf4->value;
  // Taking out ten segments leaves eleven spacings of 0.007 between the neighbours.
  EXPECT_NEAR(gap0, 0.077f, 1e-4f);
  const float head0 = head->value, rear0 = firstOf4->value;
  Step(0.02);
  // The front part falls back 0.25 * 0.02 = 0.005 while still advancing 0.001, a net loss of
  // 0.004. The rear part only advances, so the gap shrinks by 0.005.
  EXPECT_NEAR(head->value, head0 - 0.004f, 1e-5f);
  EXPECT_NEAR(firstOf4->value, rear0 + 0.001f, 1e-5f);
  EXPECT_NEAR(lastOf2->value - firstOf4->value, gap0 - 0.005f, 1e-5f);
  // Closing from 0.077 to 0.007 takes 14 such frames. The remaining ones show that the parts stop
  // at the normal spacing and do not run into each other.
  for (int i = 0; i < 20; ++i) Step(0.02);
  EXPECT_NEAR(lastOf2->value - firstOf4->value, 0.007f, 1e-5f);
}

TEST_F(ChainPanelTest, NothingMovesOrGrowsAfterTheEndOfThePath) {
  // At 0.05 of the path a second the head needs about 20 seconds, some 400 of these frames; 5000
  // is only a guard.
  for (int i = 0; i < 5000 && !panel_->_gameOver; ++i) Step(0.05);
  ASSERT_TRUE(panel_->_gameOver);
  EXPECT_GE(panel_->Parts()[0]->value, 1.0f);
  const std::size_t count = panel_->Parts().size();
  const float tail = panel_->Parts().back()->value;
  const float x = panel_->Parts().back()->X();
  for (int i = 0; i < 10; ++i) Step(0.05);
  EXPECT_EQ(panel_->Parts().size(), count);
  EXPECT_EQ(panel_->Parts().back()->value, tail);
  EXPECT_EQ(panel_->Parts().back()->X(), x);
  EXPECT_FALSE(MiniGame4Helper::Get().isGaming);  // the life check lost the game
  // The panel has left the root, but the fixture's own pointer keeps it readable for the checks
  // above.
  EXPECT_EQ(root_->NumChildren(), 0);
}

TEST(ChainTreasureTest, TheRewardChooser) {
  const TreasureRates rates{30, 30, 40};
  struct Case {
    std::int32_t r;
    bool speed, bullet, level;
    TreasureReward want;
  };
  using R = TreasureReward;
  // The draw from 1 to 100 is shared among the open rewards by rate, in the order level, speed,
  // bullet. With all open the bounds are 30 and 60. Without speed the rates 30 and 40 make 70, and
  // level ends at 30 / 70, about 42.9, so 42 and 43 fall on either side. With two equal rates the
  // bound is 50.
  const Case cases[] = {
      {1, true, true, true, R::LevelUp},     {30, true, true, true, R::LevelUp},    {31, true, true, true, R::SpeedUp},
      {60, true, true, true, R::SpeedUp},    {61, true, true, true, R::AddBullet},  {100, true, true, true, R::AddBullet},
      {42, false, true, true, R::LevelUp},   {43, false, true, true, R::AddBullet}, {50, true, false, true, R::LevelUp},
      {51, true, false, true, R::SpeedUp},   {42, true, true, false, R::SpeedUp},   {43, true, true, false, R::AddBullet},
      {100, false, false, true, R::LevelUp}, {1, true, false, false, R::SpeedUp},   {1, false, true, false, R::AddBullet},
      {50, false, false, false, R::None},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ChooseTreasureReward(c.r, c.speed, c.bullet, c.level, rates), c.want)
        << c.r << " " << c.speed << c.bullet << c.level;
}

TEST_F(ChainPanelTest, AnExtraBulletShowsItsTipOnlyBelowTheLimit) {
  MiniGame4Helper& h = MiniGame4Helper::Get();
  struct Case {
    std::int32_t limit;
    bool tip;
  };
  for (const Case c : {Case{3, false}, Case{4, true}}) {
    TipRecorder::Texts().clear();
    h.bulletCount = 2;
    h.bulletLimittCount = c.limit;
    // A bare segment, in no panel, is enough here, as the bullet count lives in the helper.
    SnakePart().DoAddBullet();
    // The tip is given a few frames to appear before the recorder is read.
    for (int i = 0; i < 3; ++i) Frame(bed_);
    EXPECT_EQ(h.bulletCount, 3);
    // Compares the recorded texts as a whole, so the limit of 3 requires that the tip is absent
    // and the limit of 4 that it comes exactly once.
    EXPECT_EQ(TipRecorder::Texts() == std::vector<std::string>{"MiniGame4BulletCountTips"}, c.tip) << c.limit;
  }
}

TEST_F(ChainPanelTest, ATreasureGroupGrantsTheOnlyOpenReward) {
  MiniGame4Helper& h = MiniGame4Helper::Get();
  h.attackCD = 1.0f;
  // With the cooldown at its minimum and the bullets at their limit, only the level-up is open, so
  // the outcome does not hang on the draw.
  h.attackCDMin = 1.0f;                     // no speed-up
  h.bulletCount = h.bulletLimittCount = 1;  // no bullet
  h.heroLevel = 1;
  h.heroLevelLimit = 5;
  h.damage = 3;
  MiniGameRandom::Seed(3);
  GrowTo(11);
  // Takes all of group 1, ten segments of 10, in one hit. It is an odd group and so carries a
  // treasure.
  h.monsterList[0]->Hurt(100);
  Step();
  EXPECT_EQ(h.curKill, 1);
  EXPECT_EQ(h.heroLevel, 2);
  // 3 plus the 2 that the table row gives for a level-up.
  EXPECT_EQ(h.damage, 5);
}

}  // namespace test_chain_engine
}  // namespace minigame
