// The gate runner: the wave and gate texts and the gate numbers as case tables, the gates' hits
// and the shooter's bounds, then games played through the launch path against the local server
// on the manual clock and the seeded random source: an empty wave that counts, a monster shot
// by the dragged shooter, a monster at the wall, and the rows that cannot be played.
#include "minigame/arcade/gaterunner/MiniGame29Dialog.h"

#include <gtest/gtest.h>

#include "config/MiniGame29LevelTable.h"
#include "minigame/framework/MiniGameRandom.h"
#include "minigame/testing/ArcadeTestKit.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GRect.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"

namespace minigame::mg29 {
namespace test_mg29 {

using namespace arcadetest;

// Covers both text parsers, each against good and malformed input. A parse replaces whatever the
// vector held, and a failed one leaves it empty.
TEST(MiniGame29RulesTest, WaveAndGateTexts) {
  struct Case {
    const char* text;
    bool ok;
    std::vector<MG29ObjctInfo> waves;
  };
  // A bare "0" stands for a wave without monsters and still yields an entry. The failing rows are
  // too few fields, a field that is no number, an empty element between two bars, and an empty
  // text.
  const Case cases[] = {
      {"1;2;10|0|2;1;50", true, {{1, 2, 10}, {0, 0, 0}, {2, 1, 50}}},
      {"0", true, {{0, 0, 0}}},
      {"3;9;1", true, {{3, 9, 1}}},
      {"1;2", false, {}},
      {"1;2;x", false, {}},
      {"1;2;10||0", false, {}},
      {"", false, {}},
  };
  for (const Case& c : cases) {
    // The vector starts with a stale entry, so a parser that only appended, or returned early
    // without clearing, would fail the comparison below.
    std::vector<MG29ObjctInfo> track{{9, 9, 9}};
    EXPECT_EQ(ParseStr(c.text, track), c.ok) << c.text;
    EXPECT_EQ(track, c.waves) << c.text;
  }
  std::vector<MG29ObjctInfo> gates;
  // The second gate has only two sections, so its Type of 3 is not a section count. The sections
  // stay unparsed in DoorParam until a gate is assigned.
  ASSERT_TRUE(ParseGate(MiniGame29Dialog::kGateSchedule, gates));
  ASSERT_EQ(gates.size(), 2u);
  EXPECT_FLOAT_EQ(gates[0].CreateTime, 4);
  EXPECT_EQ(gates[0].DoorParam, "1#-2,3#-3,2#-5");
  EXPECT_EQ(gates[1].Type, 3);
  EXPECT_FLOAT_EQ(gates[1].CreateTime, 7);
  // In order: a single section, a time that is no number, four sections, a section without its
  // "#", and a time without a gate. The first pass starts with the two gates parsed above, so it
  // also shows that failure clears them.
  for (const char* bad : {"4;1#-2", "x;1#1,2#2", "4;1#1,2#2,3#3,1#1", "4;1-1,2#2", "4"}) {
    EXPECT_FALSE(ParseGate(bad, gates)) << bad;
    EXPECT_TRUE(gates.empty());
  }
}

TEST(MiniGame29RulesTest, LabelsAndNumbersThatNeverBecomeZero) {
  struct Label {
    std::int32_t type, num;
    const char* text;
  };
  // Type 2 is written as a factor, where zero and negative numbers take the division sign and lose
  // their minus. The other types are written as signed amounts, zero without a sign. Type 7 shows
  // that an unlisted type gets the same label as type 3.
  const Label labels[] = {{2, 2, "攻速x2"},  {2, -5, "攻速÷5"}, {2, 0, "攻速÷0"}, {1, 3, "伤害+3"},
                          {1, -2, "伤害-2"}, {1, 0, "伤害0"},   {3, 1, "子弹+1"}, {7, -3, "子弹-3"}};
  for (const Label& l : labels) EXPECT_EQ(GetString(l.type, l.num), l.text);
  struct Step {
    float from, step, to;
  };
  // The first three sums come to exactly 0 and take the step instead: -1 + 1 gives 1, and 0.5 -
  // 0.5 gives -0.5. The last two never touch 0 and are plain additions.
  const Step steps[] = {{-1, 1, 1}, {1, -1, -1}, {0.5f, -0.5f, -0.5f}, {2, 1, 3}, {-3, -1, -4}};
  for (const Step& s : steps) EXPECT_FLOAT_EQ(StepCount(s.from, s.step), s.to) << s.from << " " << s.step;
}

class MiniGame29DialogTest : public ::testing::Test {
 protected:
  // Builds the package in code, so the sizes and positions here are the numbers that the
  // expectations in the tests are worked out from.
  void SetUp() override {
    MiniGame29Dialog::RegisterItems();
    auto items = platform::UIPackage::AddPackage("MiniGame29_Wall");
    items->AddComponentDesc("Unit_Bullet", Desc("b", "component", 0, 0, 20, 40));
    platform::ObjectDesc monster = Desc("m", "component", 0, 0, 80, 80);
    monster.children = {Desc("txt", "text")};
    items->AddComponentDesc("Monster_piggy", monster);
    items->AddComponentDesc("Monster_BOSS", monster);
    platform::ObjectDesc gate2 = Desc("g", "component", 0, 0, 600, 40);
    // The divider line1 at x 295 separates the sections. The three-section gate below keeps it and
    // adds line2 at 395, so there a hit beyond 395 belongs to the third section.
    gate2.children = {Desc("image1", "loader", 0, 0, 300, 40), Desc("image2", "loader", 300, 0, 300, 40), Desc("txt1", "text"),
                      Desc("txt2", "text"), Desc("line1", "component", 295, 0, 10, 40)};
    items->AddComponentDesc("Unit_Gate2", gate2);
    platform::ObjectDesc gate3 = gate2;
    gate3.children.push_back(Desc("image3", "loader", 400, 0, 200, 40));
    gate3.children.push_back(Desc("txt3", "text"));
    gate3.children.push_back(Desc("line2", "component", 395, 0, 10, 40));
    items->AddComponentDesc("Unit_Gate3", gate3);

    platform::ObjectDesc widget = Desc("widget", "component", 0, 0, 1080, 1920);
    // The left and right markers at 100 and 850 bound the shooter's drag, and the gate object at y
    // 1500 is level with the shooter.
    widget.children = {Desc("level", "text"), Desc("gate", "component", 0, 1500, 1080, 10), Desc("left", "component", 100, 1500),
                       Desc("right", "component", 850, 1500)};
    // The five lanes start at x 100, 250, 400, 550 and 700.
    for (int i = 0; i < 5; ++i)
      widget.children.push_back(Desc("road" + std::to_string(i + 1), "component", 100.0f + 150.0f * static_cast<float>(i), 100));
    widget.children.push_back(Desc("player", "component", 400, 1500, 100, 100));
    widget.children.push_back(Desc("top1"));
    widget.children.push_back(Desc("top2"));
    widget.children.push_back(Desc("top3"));
    AddDialog<MiniGame29Dialog>(bed_, "MiniGame29Dialog", widget);
    bed_.Games("29,529,MiniGame29Dialog,0,\n");
    player::PlayerTestBed::LoadTexts("BagLevelText,Level {0}\n");
    // Lanes are drawn at random, so a fixed seed makes each run repeat the same draws.
    MiniGameRandom::Seed(29);
    bed_.LogIn();
  }
  // A test may end with its game still open. It is closed and given two frames before the level
  // table is unloaded, so that no running game is left to read it and the next test starts without
  // these rows.
  void TearDown() override {
    if (auto game = ui::UIDialogManager::Instance().GetDialog("MiniGame29Dialog")) game->Close();
    bed_.Loop().StepFrames(2);
    config::MiniGame29LevelTable::Instance().Unload();
  }
  // ID, MonsterWave, GateWave, Time, MonsterSpeed, InitAtk, InitSpd
  void Levels(const std::string& rows) {
    // Four heading lines come before the data: names, types and two more. The rows passed in must
    // each end with a line break.
    player::LoadCsvText(config::MiniGame29LevelTable::Instance(),
                        "ID,MonsterWave,GateWave,Time,MonsterSpeed,InitAtk,InitSpd\n"
                        "int32,string,string,float,float,int32,float\na,b,c,d,e,f,g\n,,,,,,\n" +
                            rows);
  }
  // Levels count from 0 here while table rows count from 1, so the default opens row 1.
  std::shared_ptr<MiniGame29Dialog> Open(std::int32_t level = 0) {
    return Start<MiniGame29Dialog>(bed_, "MiniGame29Dialog", 29, level);
  }
  // One frame is 0.05 s, so 20 frames make one second of game time.
  void Frames(int n) { gamekit::StepFrames(bed_, n, 0.05); }
  // The finger is placed on the stage before the drag moves, so that the drag handler already
  // finds it at x.
  static void DragTo(MiniGame29Dialog& game, float x) {
    platform::Stage::Inst().SetTouchPosition(0, x, 1550);
    game._player->StartDrag(0);
    game._player->DragTo(x, 1550);
  }
  MiniGameTestBed bed_;
};

// The gates are created straight from the package and never enter the playfield, so only the calls
// made here change them. The long wave time keeps the game itself out of the way.
TEST_F(MiniGame29DialogTest, GatesTakeHitsAndTheShooterTakesTheSectionItStandsIn) {
  Levels("1,0,,5,1,5,1\n");
  auto game = Open();
  ASSERT_TRUE(game);
  auto two = std::dynamic_pointer_cast<MG29Gate2>(platform::UIPackage::CreateObjectFromURL(MG29Gate2::kUrl));
  ASSERT_TRUE(two);
  two->Assign("1#-1,3#1");
  EXPECT_EQ(two->Label(1)->Text(), "伤害-1");
  two->OnColllider(100);  // section 1: -1 + 1 gives 1, section 2: 1 - 1 gives -1
  EXPECT_FLOAT_EQ(two->Count(1), 1);
  EXPECT_FLOAT_EQ(two->Count(2), -1);
  EXPECT_FLOAT_EQ(two->Weight(1), 16);
  EXPECT_EQ(two->Label(2)->Text(), "子弹-1");
  EXPECT_EQ(two->TriggerPlayer(10), std::make_pair(1, 1));
  auto three = std::dynamic_pointer_cast<MG29Gate2>(platform::UIPackage::CreateObjectFromURL(MG29Gate3::kUrl));
  ASSERT_TRUE(three && three->Sections() == 3);
  three->Assign("1#0.5,3#-3,2#-5");
  // The x lies beyond the gate's 600 width and still counts as the last section, since only the
  // dividers separate sections. With three sections the other two each lose half a step: the third
  // goes from -5 to -4, and the first from 0.5 to 0, which becomes -0.5.
  three->OnColllider(1000);                 // the last section; the others - 0.5
  EXPECT_FLOAT_EQ(three->Count(1), -0.5f);  // never 0
  // The label shows a whole number, so -0.5 appears as -1 while the count keeps its fraction.
  EXPECT_EQ(three->Label(1)->Text(), "伤害-1");
  EXPECT_FLOAT_EQ(three->Count(3), -4);
  EXPECT_EQ(three->TriggerPlayer(1000).first, 2);
  // Applied numbers keep their bounds.
  struct Apply {
    std::int32_t type, n;
    float interval;
    std::int32_t bullets, damage;
  };
  // Each row builds on the one before. The interval is divided by a positive number and multiplied
  // by the size of a negative one: 0.5 / 2 = 0.25, then 0.25 / 5 = 0.05 is raised to the floor of
  // 0.1, and -3 gives 0.3. Bullets stay within 1 to 10, and damage never drops below 1, so 5 - 10
  // gives 1 and adding 4 gives 5.
  const Apply applies[] = {{2, 1, 0.5f, 1, 5},   {2, 2, 0.25f, 1, 5},  {2, 5, 0.1f, 1, 5},   {2, -3, 0.3f, 1, 5},
                           {3, 20, 0.3f, 10, 5}, {3, -30, 0.3f, 1, 5}, {1, -10, 0.3f, 1, 1}, {1, 4, 0.3f, 1, 5}};
  for (const Apply& a : applies) {
    game->ApplyGate(a.type, a.n);
    EXPECT_FLOAT_EQ(game->BulletInterval(), a.interval) << a.type << " " << a.n;
    EXPECT_EQ(game->BulletCount(), a.bullets);
    EXPECT_EQ(game->Damage(), a.damage);
  }
}

TEST_F(MiniGame29DialogTest, AnEmptyWaveCountsAndWinsHalfASecondLater) {
  Levels("1,0,,1,1,5,1\n");
  auto game = Open();
  ASSERT_TRUE(game);
  EXPECT_EQ(game->_level->Text(), "Level 1");
  EXPECT_EQ(game->Track().size(), 1u);
  // The 25 frames cover 1.25 s, enough for the single wave at a wave time of 1 s. The 12 frames
  // after it cover 0.6 s, just past the half second before the panel shows.
  Frames(25);
  EXPECT_TRUE(game->IsFinished() && game->IsWon());
  Frames(12);
  EXPECT_TRUE(game->_resultPanel->_iconWin->Visible());
  const auto sent = gamekit::SentRequests(bed_);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ID, 529);
}

TEST_F(MiniGame29DialogTest, TheDraggedShooterKillsTheMonsterOfItsLane) {
  Levels("1,1;1;3,,1,1,5,1\n");
  auto game = Open();
  ASSERT_TRUE(game);
  // A finger far off the screen tests the clamp: 850 + 100 / 2 = 900.
  DragTo(*game, 5000);
  EXPECT_FLOAT_EQ(game->_player->X(), 900);  // the right bound plus half the shooter
  for (int i = 0; i < 30 && game->Monsters().empty(); ++i) Frames(1);
  ASSERT_EQ(game->Monsters().size(), 1u);
  const float lane = game->Monsters()[0]->X();
  // The bullet flies at lane + 30 and is 20 wide, which falls within the monster's 80. With an
  // attack of 5 against 3 health, one hit is enough.
  DragTo(*game, lane + 105);  // the volley's one bullet flies at the shooter's x - 75
  for (int i = 0; i < 60 && !game->IsFinished(); ++i) Frames(1);
  EXPECT_TRUE(game->IsFinished());
  EXPECT_TRUE(game->IsWon());
  EXPECT_TRUE(game->Monsters().empty());
}

// The finger's stage x becomes the shooter's x in its own parent's space: with the screen's tree
// moved right by 50 (above the widget), a finger at 500 puts the shooter 50 left of it in its
// parent's space and at 500 on the stage.
TEST_F(MiniGame29DialogTest, TheDragFollowsTheFingerUnderTheScreensOffsets) {
  Levels("1,0,,5,1,5,1\n");
  auto game = Open();
  ASSERT_TRUE(game);
  ASSERT_NE(game->_widget->Parent(), nullptr);
  game->_widget->Parent()->SetXY(50, 0);
  const float origin = platform::LocalToGlobal(*game->_player->Parent(), {0, 0}).x;
  // Checks that the widget adds no offset of its own, so the expected 500 - 50 = 450 rests on the
  // moved parent alone. That value is also inside the drag bounds, so clamping cannot hide a wrong
  // conversion.
  ASSERT_FLOAT_EQ(origin, 50);
  DragTo(*game, 500);
  EXPECT_FLOAT_EQ(game->_player->X(), 450);
  EXPECT_FLOAT_EQ(platform::LocalToGlobal(*game->_player, {0, 0}).x, 500);
}

TEST_F(MiniGame29DialogTest, AMonsterAtTheWallLoses) {
  // With 1000 health against an attack of 1, no monster can be shot down before it arrives.
  Levels("1,1;9;1000,,1,1,1,1\n");
  auto game = Open();
  ASSERT_TRUE(game);
  for (int i = 0; i < 30 && game->Monsters().empty(); ++i) Frames(1);
  EXPECT_EQ(game->Monsters().size(), 5u);  // more than five lanes: all five, one each
  std::vector<float> xs;
  for (const auto& m : game->Monsters()) xs.push_back(m->X());
  // Sorting puts equal positions side by side, so unique returns the end only if no two monsters
  // share a lane.
  std::sort(xs.begin(), xs.end());
  EXPECT_EQ(std::unique(xs.begin(), xs.end()), xs.end());
  Frames(130);
  EXPECT_TRUE(game->IsFinished());
  EXPECT_FALSE(game->IsWon());
  Frames(12);
  EXPECT_TRUE(game->_resultPanel->_iconLose->Visible());
  // A loss reports nothing to the server, unlike a win, which sends one request.
  EXPECT_TRUE(gamekit::SentRequests(bed_).empty());
}

TEST_F(MiniGame29DialogTest, MalformedWavesAndAMissingRowAreRefusedWithOneLine) {
  struct Case {
    const char* row;
    const char* line;
  };
  // The first row exists but its wave lacks the health field. The second table holds only row 2,
  // so opening level 0 finds no row 1.
  const Case cases[] = {{"1,1;2,,1,1,5,1\n", "the wave list \"1;2\" is malformed"},
                        {"2,0,,1,1,5,1\n", "no MiniGame29Level row for level 1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Levels(c.row);
    ExpectRefusedAndLeave<MiniGame29Dialog>(bed_, "MiniGame29Dialog", 29, 0, c.line);
  }
}

}  // namespace test_mg29
}  // namespace minigame::mg29
