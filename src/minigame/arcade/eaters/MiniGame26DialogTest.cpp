// The fish game played through the launch path against the local server, on the manual clock
// and the seeded random source, and the map rules it shares with the planet eater: points,
// kinds by weight, headings; bubbles, meals, stages and reach, a deadly larger fish, the
// target, the time, the scrolled map and the levels that cannot be played.
#include "minigame/arcade/eaters/MiniGame26Dialog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "config/MiniGame25LevelTable.h"
#include "minigame/arcade/eaters/EaterMap.h"
#include "minigame/framework/MiniGameRandom.h"
#include "minigame/framework/MiniGameRandomEngine.h"
#include "minigame/gridroom/Joystick.h"
#include "minigame/testing/ArcadeTestKit.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"

namespace minigame::eaters {
namespace test_mg26 {

using namespace arcadetest;

TEST(EaterMapTest, KindsByWeightHeadingsAndBounds) {
  struct Case {
    std::vector<int> sums;
    int target, index;
  };
  const Case cases[] = {{{5, 8, 10}, 0, 0}, {{5, 8, 10}, 4, 0},  {{5, 8, 10}, 5, 1}, {{5, 8, 10}, 7, 1}, {{5, 8, 10}, 8, 2},
                        {{5, 8, 10}, 9, 2}, {{5, 8, 10}, 10, 2}, {{7}, 3, 0},        {{0, 4, 4}, 0, 1},  {{0, 4, 4}, 3, 1}};
  for (const Case& c : cases) EXPECT_EQ(MiniGame26Helper::FindIntervalLinear(c.sums, c.target), c.index) << c.target;
  // A weight of 0 is never drawn while the total is above 0.
  MiniGameRandom::Seed(3);
  for (const int kind : MiniGame26Helper::DrawKinds(200, {0, 3, 0, 1})) EXPECT_TRUE(kind == 1 || kind == 3);
  for (const int kind : MiniGame26Helper::DrawKinds(5, {0, 0})) EXPECT_EQ(kind, 1);  // total 0: the draw is 0
  EXPECT_FLOAT_EQ(MiniGame26Helper::GetRotation({0, 1}), 0);
  EXPECT_FLOAT_EQ(MiniGame26Helper::GetRotation({1, 0}), -90);
  EXPECT_FLOAT_EQ(MiniGame26Helper::GetRotation({-1, 0}), 90);
  EXPECT_NEAR(MiniGame26Helper::GetRotation({0, -1}), -180, 1e-3);
  EXPECT_FLOAT_EQ(MiniGame26Helper::GetRotation({0, 0}), 0);
  const MoveBoundary b = MiniGame26Helper::BoundaryAround({540, 960}, {4000, 4000});
  EXPECT_FLOAT_EQ(b.minX, -1960);
  EXPECT_FLOAT_EQ(b.maxY, 3460);
}

TEST(EaterMapTest, PointsKeepTheirDistanceAndTheFishMapItsEmptyCross) {
  for (const bool cross : {true, false}) {
    SCOPED_TRACE(cross);
    MiniGameRandom::Seed(26);
    const auto points = MiniGame26Helper::GeneratePoints(250, {4000, 4000}, 15, cross);
    ASSERT_GT(points.size(), 100u);
    bool inCross = false;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const auto p = points[i];
      EXPECT_TRUE(p.x >= 0 && p.x < 4000 && p.y >= 0 && p.y < 4000);
      inCross = inCross || std::fabs(p.x - 2000) < 200 || std::fabs(p.y - 2000) < 200;
      for (std::size_t j = i + 1; j < points.size(); ++j) {
        const float dx = p.x - points[j].x, dy = p.y - points[j].y;
        ASSERT_GE(dx * dx + dy * dy, 250.0f * 250.0f);
      }
    }
    EXPECT_EQ(inCross, !cross);
  }
  EXPECT_TRUE(MiniGame26Helper::GeneratePoints(250, {4000, 4000}, 0).empty());
}

// The map of a seed, point for point, and the draws left to the game after it: the fingerprint
// of every point's bits, the count, and the next draw, as the maps of these seeds were first made.
TEST(EaterMapTest, ASeedGivesTheSameMapAndLeavesTheSameDraws) {
  struct Case {
    std::uint32_t seed;
    float radius;
    platform::Vector2 region;
    int rejects;
    bool cross;
    std::size_t count;
    std::uint64_t fingerprint;
    double next;
  };
  const Case cases[] = {
      {26, 250, {4000, 4000}, 15, true, 144, 7691485591674590546ull, 0.89407065732380486},
      {26, 250, {4000, 4000}, 15, false, 164, 4569738297581660149ull, 0.25975008772782049},
      {7, 250, {12649.11f, 12649.11f}, 15, true, 1494, 2912157275960602007ull, 0.84137234720815424},
      {99, 120, {3000, 1800}, 30, false, 251, 6095852115946856745ull, 0.95840600453962554},
      {1, 1.5f, {40, 25}, 5, false, 247, 3654544413799940835ull, 0.69523496489916647},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seed);
    MiniGameRandom::Seed(c.seed);
    const auto points = MiniGame26Helper::GeneratePoints(c.radius, c.region, c.rejects, c.cross);
    std::uint64_t fingerprint = 14695981039346656037ull;
    for (const platform::Vector2 p : points) {
      for (const float v : {p.x, p.y}) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        fingerprint = (fingerprint ^ bits) * 1099511628211ull;
      }
    }
    const double next = MiniGameRandom::Value();
    EXPECT_EQ(points.size(), c.count);
    EXPECT_EQ(fingerprint, c.fingerprint);
    EXPECT_EQ(next, c.next);
  }
}

// The sampling GeneratePoints runs against the plain one, over maps of many sizes, radii, tries
// and seeds (narrow maps, maps a whole number of cells wide, radii small against the map): the
// same points, bit for bit, and the same draw after them.
TEST(EaterMapTest, TheFastSamplingGivesThePlainSamplingsPointsAndDraws) {
  struct Case {
    float radius;
    platform::Vector2 region;
    int rejects;
    bool cross;
  };
  const float cell = 250 / 1.4142135f;
  const Case cases[] = {
      {250, {4000, 4000}, 15, true},
      {250, {4000, 4000}, 15, false},
      {250, {12649.11f, 12649.11f}, 15, true},
      {120, {3000, 1800}, 30, false},
      {1.5f, {40, 25}, 5, false},
      {250, {cell * 20, cell * 13}, 15, false},
      {250, {cell * 23, cell * 23}, 15, true},
      {37.3f, {1000, 300}, 1, false},
      {80, {5000, 90}, 25, false},
      {0.37f, {7, 3}, 15, false},
      {3, {3000, 120}, 9, false},
      {400, {4000, 4000}, 60, true},
      {250, {450, 450}, 15, true},
      {1000, {1e5f, 1e5f}, 2, false},
  };
  for (const Case& c : cases) {
    for (const std::uint32_t seed : {1u, 26u, 4242u}) {
      SCOPED_TRACE(testing::Message() << c.radius << " " << c.region.x << "x" << c.region.y << " seed " << seed);
      MiniGameRandom::Seed(seed);
      const auto plain = detail_EaterMap::GeneratePointsPlain(c.radius, c.region, c.rejects, c.cross);
      const double plainNext = MiniGameRandom::Value();
      MiniGameRandom::Seed(seed);
      const auto fast = MiniGame26Helper::GeneratePoints(c.radius, c.region, c.rejects, c.cross);
      EXPECT_EQ(MiniGameRandom::Value(), plainNext);
      ASSERT_EQ(fast.size(), plain.size());
      for (std::size_t i = 0; i < fast.size(); ++i) {
        ASSERT_EQ(std::memcmp(&fast[i], &plain[i], sizeof fast[i]), 0) << i;
      }
    }
  }
}

// The inline index pick draws what MiniGameRandom::Range does, also for counts where a word is
// often drawn again (2^32 mod n large: about a quarter of the words for 2^30 + 1).
TEST(MiniGame26HelperTest, InlinePickDrawsAsTheRangeCall) {
  for (const int n : {0, 1, 2, 3, 7, 180, 1000003, (1 << 30) + 1, 1500000001, 0x7fffffff}) {
    for (const std::uint32_t seed : {3u, 26u}) {
      SCOPED_TRACE(testing::Message() << "n " << n << " seed " << seed);
      MiniGameRandomEngine engine(seed);
      MiniGameRandom::Seed(seed);
      for (int i = 0; i < 2000; ++i) ASSERT_EQ(detail_EaterMap::PickBelow(engine, n), MiniGameRandom::Range(0, n)) << i;
      EXPECT_EQ(engine(), MiniGameRandom::Engine()());
    }
  }
}

class MiniGame26DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MiniGame26Dialog::RegisterItems();
    auto items = platform::UIPackage::AddPackage("MiniGame26");
    platform::ObjectDesc fish = Desc("f", "component", 0, 0, 80, 80);
    fish.controllers = {{"icon", {"0", "1", "2"}}};
    fish.transitions = {{"anim", 0.3}};
    items->AddComponentDesc("Unit_fishnpc", fish);
    platform::ObjectDesc bubble = Desc("b", "component", 0, 0, 60, 60);
    bubble.children = {Desc("multipleLabel", "text")};
    items->AddComponentDesc("Unit_bubble", bubble);

    platform::ObjectDesc stick = Desc("joystick", "component", 0, 0, 1080, 1920);
    stick.children = {Desc("touchArea", "component", 0, 0, 1080, 1920), Desc("center", "component", 50, 1450, 300, 300),
                      Desc("thumb"), Desc("button", "button", 150, 1550, 100, 100)};
    platform::ObjectDesc me = Desc("player", "component", 540, 960, 100, 100);
    me.controllers = {{"state", {"normal", "eat"}}, {"size", {"0", "1", "2", "3"}}};
    platform::ObjectDesc widget = Desc("widget", "component", 0, 0, 1080, 1920);
    widget.children = {Desc("resRoot", "component", 540, 960),
                       me,
                       Desc("level", "text"),
                       Desc("scoreLabel", "text"),
                       Desc("scoreBar", "progress"),
                       Desc("floatingScoreLabel", "text"),
                       Desc("timer", "text"),
                       stick};
    widget.transitions = {{"floating", 0.5}};
    AddDialog<MiniGame26Dialog>(bed_, "MiniGame26Dialog", widget);
    bed_.Games("26,526,MiniGame26Dialog,0,\n");
    player::PlayerTestBed::LoadTexts("BagLevelText,Level {0}\nScoreDesc,{0}/{1}\n");
    MiniGameRandom::Seed(26);
    bed_.LogIn();
  }
  void TearDown() override {
    if (auto game = ui::UIDialogManager::Instance().GetDialog("MiniGame26Dialog")) game->Close();
    bed_.Loop().StepFrames(2);
    config::MiniGame25LevelTable::Instance().Unload();
  }
  // ID, ObjectSize, AdvanceScore, ObjectScore, TargetScore, Time, ScoreX2Number, ScoreX3Number
  void Levels(const std::string& rows) {
    player::LoadCsvText(config::MiniGame25LevelTable::Instance(),
                        "ID,ObjectSize,AdvanceScore,ObjectScore,TargetScore,Time,ScoreX2Number,ScoreX3Number\n"
                        "int32,list<int32>,list<int32>,list<int32>,int32,int32,int32,int32\na,b,c,d,e,f,g,h\n,,,,,,,\n" +
                            rows);
  }
  std::shared_ptr<MiniGame26Dialog> Open(std::int32_t level = 0) {
    auto game = Start<MiniGame26Dialog>(bed_, "MiniGame26Dialog", 26, level);
    if (game) Park(*game);
    return game;
  }
  // Every fish and bubble far away from the player, so that a test brings in only its own.
  static void Park(MiniGame26Dialog& game) {
    for (const auto& f : game.Fish()) f->SetXY(20000, 20000);
    for (const auto& b : game.Bubbles()) b->SetXY(20000, 20000);
  }
  // Puts `obj` at `distance` to the right of the player's place on the map.
  static void Beside(MiniGame26Dialog& game, platform::GObject* obj, float distance = 0) {
    obj->SetXY(game._player->X() - game._resRoot->X() + distance, game._player->Y() - game._resRoot->Y());
  }
  MiniGame26Bubble* BubbleOf(MiniGame26Dialog& game, int multiple) {
    for (const auto& b : game.Bubbles()) {
      if (b->Multiple() == multiple && b->X() == 20000) return b.get();
    }
    return nullptr;
  }
  std::shared_ptr<MiniGame26FishNpc> FishOf(MiniGame26Dialog& game, int size) {
    for (const auto& f : game.Fish()) {
      if (f->FishId() == size && f->X() > 10000) return f;
    }
    return nullptr;
  }
  void Frames(int n) { gamekit::StepFrames(bed_, n, 0.05); }
  MiniGameTestBed bed_;
};

TEST_F(MiniGame26DialogTest, BubblesMultiplyTheScoreAndMealsRaiseTheStages) {
  // Sizes 0 and 1 alike; meals of 40 and 120; thresholds 100, 150, 300.
  Levels("1,\"1,1\",\"100,150,300\",\"40,120\",10000,100,1,1\n");
  auto game = Open();
  ASSERT_TRUE(game);
  EXPECT_EQ(game->_level->Text(), "Level 1");
  EXPECT_EQ(game->_scoreLabel->Text(), "0/10000");
  EXPECT_EQ(game->Bubbles().size(), 2u);
  EXPECT_GT(game->Fish().size(), 100u);
  struct Step {
    const char* what;
    int bubble, fishSize;
    int score, stage;
    const char* floating;
  };
  const Step steps[] = {
      {"x2 at 0 stays 0, nothing floats", 2, -1, 0, 0, ""},
      {"a small fish", 0, 0, 40, 0, "+40"},
      {"x3 at 40 gives 120 and floats 80", 3, -1, 120, 1, "+80"},
      {"a meal of 120 crosses 150 and 300: two stages", 0, 1, 240, 2, "+120"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    game->_floatingScoreLabel->SetText("");
    if (s.bubble) {
      MiniGame26Bubble* b = BubbleOf(*game, s.bubble);
      ASSERT_TRUE(b);
      Beside(*game, b, 50);
    } else {
      std::shared_ptr<MiniGame26FishNpc> f = FishOf(*game, s.fishSize);
      ASSERT_TRUE(f);
      Beside(*game, f.get(), 50);
    }
    Frames(1);
    EXPECT_EQ(game->Score(), s.score);
    EXPECT_EQ(game->PlayerStage(), s.stage);
    EXPECT_EQ(game->_floatingScoreLabel->Text(), s.floating);
  }
  EXPECT_EQ(game->_player->GetController("size")->SelectedIndex(), 2);
  EXPECT_EQ(game->_player->GetController("state")->SelectedIndex(), 1);
  Frames(6);
  EXPECT_EQ(game->_player->GetController("state")->SelectedIndex(), 0);
  EXPECT_EQ(game->_scoreBar->Value(), 240);
  EXPECT_FALSE(game->IsFinished());
}

TEST_F(MiniGame26DialogTest, TheReachGrowsFiftyAStageAndALargerFishIsDeadly) {
  Levels("1,\"1,1\",\"100\",\"100,5\",10000,100,0,0\n");
  auto game = Open();
  ASSERT_TRUE(game);
  EXPECT_FLOAT_EQ(game->Reach(), 100);
  std::shared_ptr<MiniGame26FishNpc> small = FishOf(*game, 0);
  ASSERT_TRUE(small);
  Beside(*game, small.get(), 104);  // out of reach (it wanders 2 a frame)
  Frames(1);
  EXPECT_EQ(game->Score(), 0);
  Beside(*game, small.get(), 96);
  Frames(1);
  EXPECT_EQ(game->Score(), 100);
  EXPECT_EQ(game->PlayerStage(), 1);
  EXPECT_FLOAT_EQ(game->Reach(), 150);
  // A size-1 fish at stage 1 is a meal; a size-1 fish at stage 0 would have been deadly (below).
  std::shared_ptr<MiniGame26FishNpc> middle = FishOf(*game, 1);
  ASSERT_TRUE(middle);
  Beside(*game, middle.get(), 140);
  Frames(1);
  EXPECT_EQ(game->Score(), 105);
  Frames(10);  // the eaten fish leave the map after their look
  EXPECT_TRUE(small->IsDisposed());
  game->Close();
  Frames(2);

  Levels("1,\"0,1\",\"100\",\"1,5\",10000,100,0,0\n");
  game = Open();
  ASSERT_TRUE(game);
  std::shared_ptr<MiniGame26FishNpc> big = FishOf(*game, 1);
  ASSERT_TRUE(big);
  Beside(*game, big.get(), -90);  // on the player's left
  Frames(1);
  EXPECT_TRUE(game->IsFinished());
  EXPECT_FALSE(game->IsWon());
  EXPECT_FLOAT_EQ(game->_player->Alpha(), 0);
  EXPECT_FALSE(big->Wandering());
  // The eater turns to its meal: from the player to the fish is straight left, 90 degrees from
  // the up axis, plus its quarter turn; it faces right, so it is not flipped.
  EXPECT_FLOAT_EQ(big->Rotation(), 180);
  EXPECT_FLOAT_EQ(big->ScaleY(), -1);
  Frames(21);
  EXPECT_TRUE(game->_resultPanel->_iconLose->Visible());
  EXPECT_TRUE(gamekit::SentRequests(bed_).empty());
}

TEST_F(MiniGame26DialogTest, TheTargetWinsInTheNextFrameAndTheTimeLoses) {
  Levels("1,\"1\",\"1000\",\"50\",50,100,0,0\n2,\"1\",\"1000\",\"50\",50,2,0,0\n");
  auto game = Open();
  ASSERT_TRUE(game);
  Beside(*game, FishOf(*game, 0).get());
  Frames(1);
  EXPECT_EQ(game->Score(), 50);
  EXPECT_FALSE(game->IsFinished());  // the end test runs before the contacts
  Frames(1);
  EXPECT_TRUE(game->IsFinished() && game->IsWon());
  Frames(21);
  ASSERT_TRUE(game->_resultPanel->_iconWin->Visible());
  auto sent = gamekit::SentRequests(bed_);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ID, 526);
  EXPECT_EQ(sent[0].Level, 1);
  game->Close();
  Frames(2);

  game = Open(1);
  ASSERT_TRUE(game);
  Frames(50);  // two seconds
  EXPECT_TRUE(game->IsFinished());
  EXPECT_FALSE(game->IsWon());
}

TEST_F(MiniGame26DialogTest, TheJoystickScrollsTheMapAgainstItsDirectionWithinItsBounds) {
  Levels("1,\"1\",\"1000\",\"1\",10000,1000,0,0\n");
  auto game = Open();
  ASSERT_TRUE(game && game->_joystick);
  platform::GObject* area = game->_joystick->_touchArea;
  platform::Stage::Inst().SetTouchPosition(1, 500, 500);
  area->TouchBegin(1);
  platform::Stage::Inst().SetTouchPosition(1, 700, 500);
  area->TouchMove(1);  // to the right: the map goes left 400 a second
  EXPECT_FLOAT_EQ(game->_player->Rotation(), -180);
  EXPECT_FLOAT_EQ(game->_player->ScaleY(), -1);
  const float x0 = game->_resRoot->X();
  Frames(10);
  EXPECT_NEAR(game->_resRoot->X(), x0 - 200, 1e-2);
  Frames(400);
  EXPECT_FLOAT_EQ(game->_resRoot->X(), game->Boundary().minX);
  EXPECT_FLOAT_EQ(game->Boundary().minX, 540 - 2000 - 500);
  area->TouchEnd(1);
  Frames(2);
  EXPECT_FLOAT_EQ(game->_resRoot->X(), game->Boundary().minX);
}

TEST_F(MiniGame26DialogTest, LevelsThatCannotBePlayedAreRefusedWithOneLine) {
  struct Case {
    const char* what;
    const char* row;
    const char* line;
  };
  const Case cases[] = {
      {"no thresholds", "1,\"1\",\"\",\"1\",10,100,0,0\n", "AdvanceScore is empty"},
      {"more bubbles than points", "1,\"1\",\"10\",\"1\",10,100,500,500\n", "1000 bubbles for"},
      {"a kind without points", "1,\"1,1\",\"10\",\"1\",10,100,0,0\n", "ObjectScore has 1 entries for 2 kinds"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Levels(c.row);
    ExpectRefusedAndLeave<MiniGame26Dialog>(bed_, "MiniGame26Dialog", 26, 0, c.line, [](MiniGame26Dialog& game) {
      EXPECT_TRUE(game.Fish().empty());
      EXPECT_TRUE(game.Bubbles().empty());
    });
  }
}

// A first sampling can end with no point at all (every try of its first step, from the centre
// inside the empty cross, refused): the level draws its map again and plays, with its bubbles.
TEST_F(MiniGame26DialogTest, AnEmptyFirstMapIsDrawnAgainAndTheLevelPlays) {
  constexpr std::uint32_t kEmptyFirstMap = 55;
  MiniGameRandom::Seed(kEmptyFirstMap);
  ASSERT_TRUE(MiniGame26Helper::GeneratePoints(250, {4000, 4000}, 15).empty()) << "the seed's first map is empty";
  Levels("1,\"1,1\",\"100,150,300\",\"40,120\",10000,100,1,1\n");
  core::LogCapture log;
  MiniGameRandom::Seed(kEmptyFirstMap);
  auto game = Open();
  ASSERT_TRUE(game);
  EXPECT_EQ(log.Count(core::LogLevel::Error, "cannot be played"), 0u);
  EXPECT_EQ(game->Bubbles().size(), 2u);
  EXPECT_GT(game->Fish().size(), 100u);
}

TEST_F(MiniGame26DialogTest, ALevelWithoutARowClosesTheScreen) {
  Levels("2,\"1\",\"10\",\"1\",10,100,0,0\n");
  core::LogCapture log;
  MiniGameHelper::InMiniGame(26, 0);
  Frames(40);
  EXPECT_EQ(log.Count(core::LogLevel::Error, "no MiniGame25Level row for level 1"), 1u);
  const auto game = std::dynamic_pointer_cast<MiniGame26Dialog>(ui::UIDialogManager::Instance().GetDialog("MiniGame26Dialog"));
  EXPECT_TRUE(!game || game->IsClosed());
  EXPECT_TRUE(gamekit::SentRequests(bed_).empty());
}

}  // namespace test_mg26
}  // namespace minigame::eaters
