// The weight runner played through the launch path against the local server, on the manual
// clock: road strings, card formulas and the figure's images as case tables, whole plays of
// both play types, the longest road's waves, roads with no wave, cards removing each other,
// a barbell below zero, the drag's range, and rows that cannot be played.
#include "minigame/arcade/weightrunner/MiniGame22Dialog.h"

#include <gtest/gtest.h>

#include "config/MiniGame22LevelTable.h"
#include "minigame/testing/ArcadeTestKit.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"

namespace minigame::mg22 {
namespace test_mg22 {

using namespace arcadetest;

// Each road is unrolled wave by wave, so the first case gives 3 + 1 + 1 + 2 = 7 entries. A zero or
// negative count is valid and adds nothing, while a card needs exactly three fields: both "3;1"
// and "3;1;+1;2" fail.
TEST(MiniGame22RulesTest, RoadStringsExpandToOneItemPerWave) {
  const MGObjctInfo brick(1, ""), card(3, "+10"), barbell(4, ""), empty(0, "");
  struct Case {
    const char* road;
    bool ok;
    std::vector<MGObjctInfo> waves;
  };
  const Case cases[] = {
      {"1;3|0;1|3;1;+10|4;2", true, {brick, brick, brick, empty, card, barbell, barbell}},
      {"1;0|4;-2", true, {}},
      {"1;1;x", true, {brick}},
      {"3;1", false, {}},
      {"", false, {}},
      {"1;2|", false, {}},
      {"1;b", false, {}},
      {"3;1;+1;2", false, {}},
      // Counts are bounded before anything is allocated: at most 10,000 waves a road.
      {"0;10000", true, std::vector<MGObjctInfo>(10000, empty)},
      {"0;6000|3;4001;+1", false, {}},
      {"1;2000000000", false, {}},
  };
  for (const Case& c : cases) {
    std::vector<MGObjctInfo> track;
    EXPECT_EQ(ParseStr(c.road, track), c.ok) << c.road;
    // Refused roads expect an empty track, so nothing half-parsed may remain. In
    // "0;6000|3;4001;+1" the first segment is good and only the sum, 10001, breaks the limit.
    EXPECT_EQ(track, c.waves) << c.road;
  }
}

// In "+2x3" the plus decides and the operand ends at the first non-digit, so 1 becomes 3 and the
// "x3" is ignored. The last case gives 12000000000, which needs more than 32 bits.
TEST(MiniGame22RulesTest, CardFormulasAndTheirLabels) {
  struct Case {
    const char* formula;
    std::int64_t from, to;
  };
  const Case cases[] = {{"+10", 5, 15}, {"*3", 5, 15},   {"x3", 5, 15},  {"-4", 5, 1},
                        {"/3", 10, 3},  {"/3", -10, -3}, {"*0", 7, 0},   {"/0", 7, 0},
                        {"+2x3", 1, 3}, {"?5", 4, 4},    {"x12", 2, 24}, {"x3000000000", 4, 12000000000}};
  for (const Case& c : cases) EXPECT_EQ(MGCard::Calculate(c.formula, c.from), c.to) << c.formula;
  // Starting at -1 shows that the 7 below was written by the last call. The leading zero in
  // "a07b3" is harmless, and the 3 after the b is not joined to the number.
  std::int64_t operand = -1;
  EXPECT_FALSE(MGCard::Operand("+x", operand));
  EXPECT_FALSE(MGCard::Operand("x99999999999999999999", operand));
  EXPECT_TRUE(MGCard::Operand("a07b3", operand));
  EXPECT_EQ(operand, 7);
}

TEST(MiniGame22RulesTest, TheFigureFollowsTheCountInStages) {
  struct Case {
    std::int32_t playType;
    std::int64_t count;
    Player22State state;
  };
  const Case cases[] = {{1, 0, Player22State::Level1},      {1, -2, Player22State::Level1},
                        {1, 1, Player22State::Level2},      {2, 600, Player22State::WeightLv1},
                        {2, 300, Player22State::WeightLv2}, {2, 299, Player22State::WeightLv3},
                        {2, 0, Player22State::WeightLv3},   {2, -1, Player22State::WeightLv4}};
  for (const Case& c : cases) {
    // A fresh figure per case starts in state None, so the state comes from this one SetCount. It
    // is built without its resource, leaving _score and img null, which SetCount has to tolerate.
    // The play type is set first because it selects the stages.
    Player22 p;
    p.SetPlaytype(c.playType);
    p.SetCount(c.count);
    EXPECT_EQ(p.State(), c.state) << c.playType << " " << c.count;
  }
  EXPECT_EQ(Player22::ImageOf(Player22State::WeightLv4), "ui://MiniGame22_Run/img_4");
  EXPECT_EQ(Player22::ImageOf(Player22State::Level2), "ui://MiniGame22_Run/img_3_2");
}

class MiniGame22DialogTest : public ::testing::Test {
 protected:
  // Builds the smallest package and layout the dialog can run on. RegisterItems comes first so
  // that the item addresses are tied to their classes before any object is created from them.
  void SetUp() override {
    MiniGame22Dialog::RegisterItems();
    auto items = platform::UIPackage::AddPackage("MiniGame22_Run");
    platform::ObjectDesc player = Desc("p", "component", 0, 0, 100, 100);
    player.children = {Desc("score", "text"), Desc("img", "loader")};
    items->AddComponentDesc("Unit_Player", player);
    for (const char* name : {"Unit_Brick", "Unit_Icecream", "Unit_Barbell"})
      items->AddComponentDesc(name, Desc("i", "component", 0, 0, 100, 60));
    platform::ObjectDesc card = Desc("c", "component", 0, 0, 200, 60);
    card.children = {Desc("txt", "text")};
    items->AddComponentDesc("Unit_Card", card);

    platform::ObjectDesc widget = Desc("widget", "component", 0, 0, 1080, 1920);
    // Hidden at first, so the visibility check in the plays proves that the dialog itself shows
    // the widget.
    widget.visible = false;
    widget.children = {Desc("level", "text"), Desc("left", "component", 100, 1500), Desc("right", "component", 700, 1500)};
    for (int i = 0; i < 3; ++i) {
      // The lanes lie at x 100, 400 and 700. Items start at y 0 and leave at 2000, passing the
      // figure at 1500, which stands in lane 1 until it is dragged.
      const float x = 100.0f + 300.0f * static_cast<float>(i);
      widget.children.push_back(Desc("up" + std::to_string(i + 1), "component", x, 0));
      widget.children.push_back(Desc("down" + std::to_string(i + 1), "component", x, 2000));
    }
    widget.children.push_back(Typed("player", Player22::kUrl, 100, 1500));
    AddDialog<MiniGame22Dialog>(bed_, "MiniGame22Dialog", widget);
    bed_.Games("22,522,MiniGame22Dialog,0,\n");
    player::PlayerTestBed::LoadTexts("BagLevelText,Level {0}\n");
    bed_.LogIn();
  }
  void TearDown() override {
    // The dialog holds a raw pointer to its level row, so it is closed and given two frames before
    // the table is unloaded.
    if (auto game = ui::UIDialogManager::Instance().GetDialog("MiniGame22Dialog")) game->Close();
    bed_.Loop().StepFrames(2);
    config::MiniGame22LevelTable::Instance().Unload();
  }
  // One level: the three roads, a wave each second, the target, the play type and the weight.
  void Level(const std::string& r1, const std::string& r2, const std::string& r3, int target, int type = 1, int heavy = 0) {
    // The roads are pasted into the row unquoted, so they must not contain a comma. Only row 1
    // exists, which is what level index 0 plays.
    player::LoadCsvText(config::MiniGame22LevelTable::Instance(),
                        "ID,Road1,Road2,Road3,Time,TargetScore,GameType,InitHeavy\n"
                        "int32,string,string,string,float,int32,int32,int32\na,b,c,d,e,f,g,h\n,,,,,,,\n1," +
                            r1 + "," + r2 + "," + r3 + ",1," + std::to_string(target) + "," + std::to_string(type) + "," +
                            std::to_string(heavy) + "\n");
  }
  std::shared_ptr<MiniGame22Dialog> Open() { return Start<MiniGame22Dialog>(bed_, "MiniGame22Dialog", 22, 0); }
  // Resets everything a case leaves behind so that a loop can open the game again: the level
  // table, the requests received so far, and the player's progress, pushed back to level 0.
  // Without clearing the requests, a win would be counted again in the next case.
  void Leave(MiniGame22Dialog& game) {
    Tap(game._btnBack);
    gamekit::StepFrames(bed_, 2, 0.05);
    EXPECT_TRUE(game.IsClosed());
    config::MiniGame22LevelTable::Instance().Unload();
    bed_.Loop().Server().ClearReceived();
    bed_.Push("MiniGameNotify", R"({"isInit": false, "infoList": [{"ID": 522, "Level": 0, "DrawLevel": 0}]})");
    bed_.Loop().Settle();
  }
  void Seconds(double s) { Advance(bed_, s); }
  static void DragTo(MiniGame22Dialog& game, float x, float y = 1550) {
    // The stage's touch 0 is placed before the drag starts, because the drag is started for that
    // same touch.
    platform::Stage::Inst().SetTouchPosition(0, x, y);
    game._player->StartDrag(0);
    game._player->DragTo(x, y);
  }
  MiniGameTestBed bed_;
};

// Type 1 wins at or above the target, type 2 at or below it. Two bricks and an ice cream give 1 +
// 1 + 3 = 5; a weight of 10 less one barbell stays at 7, above 4.
TEST_F(MiniGame22DialogTest, PlaysOfBothTypesEndWithTheirVerdict) {
  struct Case {
    const char* road;
    int target, type, heavy;
    bool won;
    std::int64_t count;
  };
  const Case cases[] = {
      {"1;2|2;1", 5, 1, 0, true, 5},   // bricks and an ice cream up to the target exactly
      {"1;2|2;1", 6, 1, 0, false, 5},  // one short
      {"4;2", 4, 2, 10, true, 4},      // a weight of 10 less two barbells, down to the target
      {"4;1", 4, 2, 10, false, 7},     // too heavy
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.road);
    // The other lanes get "0;1", a single wave without an item, because an empty road string would
    // be refused.
    Level(c.road, "0;1", "0;1", c.target, c.type, c.heavy);
    auto game = Open();
    ASSERT_TRUE(game);
    ASSERT_TRUE(game->Started());
    EXPECT_TRUE(game->_widget->Visible());
    EXPECT_EQ(game->_level->Text(), "Level 1");
    // Three waves spawn at 1, 2 and 3 seconds, an item is gone at most two seconds later, and the
    // result follows one second after the end, so six seconds cover each case.
    Seconds(6);
    ASSERT_TRUE(game->IsFinished());
    EXPECT_EQ(game->IsWon(), c.won);
    EXPECT_EQ(game->_player->Count(), c.count);
    EXPECT_EQ(game->_player->_score->Text(), std::to_string(c.count));
    EXPECT_TRUE(game->_resultPanel->visible());
    const auto sent = gamekit::SentRequests(bed_);
    // Only a win is reported to the server, as level 1 for index 0; a lost play sends nothing.
    ASSERT_EQ(sent.size(), c.won ? 1u : 0u);
    for (const auto& request : sent) EXPECT_EQ(request.Level, 1);
    Leave(*game);
  }
}

// Lane 2 has two empty waves and then a barbell, 2 + 1 = 3, and sets the wave count although lane
// 1 has a single wave.
TEST_F(MiniGame22DialogTest, TheLongestRoadGivesTheWavesAndTheEndWaitsForTheLastItem) {
  Level("1;1", "0;2|4;1", "2;2", 9);
  auto game = Open();
  ASSERT_TRUE(game);
  EXPECT_EQ(game->MaxWave(), 3);
  Seconds(3.05);  // the third wave from the longest road: its barbell and the second ice cream
  // The first ice cream left the field at 3 seconds, two after it spawned, and the brick was
  // caught by the figure in lane 1.
  EXPECT_EQ(game->ItemTweens(), 2);
  Seconds(1.5);
  // At 4.55 seconds all waves have spawned, but the barbell from second 3 is still falling until
  // about second 5.
  EXPECT_FALSE(game->IsFinished());
  Seconds(1);
  EXPECT_TRUE(game->IsFinished());
  EXPECT_EQ(game->_player->Count(), 1);  // the brick of lane 1; the others passed by
}

// Zero counts parse but leave all three tracks empty, so the verdict rests on the starting count
// alone: 0 against targets 0 and 1, then weight 5 against targets 5 and 4.
TEST_F(MiniGame22DialogTest, RoadsWithoutAWaveEndOnTheFirstFrame) {
  struct Case {
    int target, type, heavy;
    bool won;
  };
  for (const Case& c : {Case{0, 1, 0, true}, Case{1, 1, 0, false}, Case{5, 2, 5, true}, Case{4, 2, 5, false}}) {
    Level("1;0", "2;0", "3;0;+1", c.target, c.type, c.heavy);
    auto game = Open();
    ASSERT_TRUE(game);
    gamekit::StepFrames(bed_, 1, 0.05);
    EXPECT_TRUE(game->IsFinished());
    EXPECT_EQ(game->IsWon(), c.won) << c.target << " " << c.type;
    Leave(*game);
  }
}

TEST_F(MiniGame22DialogTest, TouchingACardRemovesEveryCardOnTheField) {
  Level("3;2;+5", "3;2;x3", "0;2", 5);
  auto game = Open();
  ASSERT_TRUE(game);
  // The figure then covers x 250 to 350, inside the first card's 224 to 424.
  DragTo(*game, 250);  // under the card column of lane 1 (224 on), clear of the other at 663
  Seconds(2.05);
  EXPECT_EQ(game->CardsOnField(), 4u);
  // Spawned items are appended to the widget, so its last child is the newest one: lane 2's card
  // of the second wave.
  auto* txt =
      dynamic_cast<platform::GTextField*>(game->_widget->GetChildAt(game->_widget->NumChildren() - 1)->AsCom()->GetChild("txt"));
  ASSERT_TRUE(txt);
  EXPECT_EQ(txt->Text(), "x3");
  Seconds(0.5);  // the first card reaches the figure
  // Only the touched card counts: 0 + 5 = 5. Had the neighbour's x3 been applied as well, the
  // count would be 15.
  EXPECT_EQ(game->_player->Count(), 5);
  EXPECT_EQ(game->CardsOnField(), 0u);  // its neighbour and the second wave's cards too
  EXPECT_EQ(game->ItemTweens(), 0);
  Seconds(1.5);
  EXPECT_TRUE(game->IsFinished());
  EXPECT_TRUE(game->IsWon());
}

// The weight starts at 1 and one barbell takes it to 1 - 3 = -2. The count is not clamped at zero,
// and crossing it changes the stage and the image.
TEST_F(MiniGame22DialogTest, ABarbellTakesTheWeightBelowZero) {
  Level("4;1", "0;1", "0;1", 0, 2, 1);
  auto game = Open();
  ASSERT_TRUE(game);
  EXPECT_EQ(game->_player->State(), Player22State::WeightLv3);
  Seconds(2.5);
  EXPECT_EQ(game->_player->Count(), -2);
  EXPECT_EQ(game->_player->State(), Player22State::WeightLv4);
  EXPECT_EQ(game->_player->img->Url(), "ui://MiniGame22_Run/img_4");
}

TEST_F(MiniGame22DialogTest, TheDragKeepsTheHeightAndReachesHalfTheFigureBeyondTheMarkers) {
  Level("1;1", "0;1", "0;1", 0);
  auto game = Open();
  ASSERT_TRUE(game);
  struct Case {
    float to, x;
  };
  // The markers are at 100 and 700 and the figure is 100 wide, so its x is held between 100 - 50 =
  // 50 and 700 + 50 = 750. The touch height of 300 must not move it off y 1500.
  for (const Case& c : {Case{5000, 750}, Case{-500, 50}, Case{400, 400}}) {
    DragTo(*game, c.to, 300);
    EXPECT_FLOAT_EQ(game->_player->X(), c.x);
    EXPECT_FLOAT_EQ(game->_player->Y(), 1500);
  }
}

TEST_F(MiniGame22DialogTest, RowsThatCannotBePlayedStartNothing) {
  // "+x" has a formula but no operand. "x999999" is a valid card, but from a count of 1 its fourth
  // repeat would already pass 64 bits; the row is refused even though this play starts at 0.
  for (const char* road : {"3;1;+x", "3;1", "1;1|", "3;30;x999999"}) {
    SCOPED_TRACE(road);
    Level(road, "0;1", "0;1", 1);
    ExpectRefusedAndLeave<MiniGame22Dialog>(bed_, "MiniGame22Dialog", 22, 0, "cannot be played",
                                            [](MiniGame22Dialog& g) { EXPECT_EQ(g.ItemTweens(), 0); });
    config::MiniGame22LevelTable::Instance().Unload();
  }
  Level("1;1", "0;1", "0;1", 1);
  // Index 3 asks for a row that the table, holding only row 1, does not have, so the refusal
  // carries a different message.
  ExpectRefusedAndLeave<MiniGame22Dialog>(bed_, "MiniGame22Dialog", 22, 3, "no MiniGame22Level row");
}

}  // namespace test_mg22
}  // namespace minigame::mg22
