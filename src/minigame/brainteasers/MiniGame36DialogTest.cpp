// The character puzzles played through the toolkit stand-in against the local game server:
// the texts of both level types read as tables, the countdown's text, the wrong-character hunt
// driven by taps, the poem completion driven by drags, the first-frame decisions, the
// countdown ending the level once while a tile is held, and games closed mid-countdown.
#include <gtest/gtest.h>

#include "config/MiniGame36LevelTable.h"
#include "core/testing/LogCapture.h"
#include "minigame/brainteasers/MiniGame36Dialog.h"
#include "minigame/brainteasers/testing/TeaserKit.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/testing/Finger.h"
#include "player/testing/PlayerTestBed.h"

namespace minigame::test_mg36 {

using namespace teaser_kit;

// The first four rows are the header: names, types, short keys and one empty row. Open() counts
// levels from 0, so Open(0) plays ID 1 and Open(3) plays ID 4. In the hunt rows MistakeNum is the
// number of corrections to find and Tolerance the number of wrong taps allowed; row 2 starts with
// no tolerance and row 3 with nothing to find. Rows 4 and 5 differ only in ID and Time, 100 s
// against 2 s.
constexpr const char* kLevels =
    "ID,InitText,CorText,Time,MistakeNum,Tolerance,InitPanel,TextConnect,BlankText,LevelType,PoemId\n"
    "int32,string,string,int32,int32,int32,list<string>,list<string>,list<int32>,int32,int32\n"
    "id,init,cor,time,mistakes,tolerance,panel,connect,blank,type,poem\n,,,,,,,,,,\n"
    "1,\"a,b,c,d,e,f,\",\"1,B|4,E\",75,2,2,,,,0,0\n"
    "2,\"a,b,c,d,e,f,\",\"1,B\",600,1,0,,,,0,0\n"
    "3,\"a,b,c,d,e,f,\",,9,0,2,,,,0,0\n"
    "4,\"春晓,唐,孟浩然,春眠不觉晓,处处闻啼鸟\",,100,3,2,\"a,b,,d,e,,g,\",\"a,b,c,d,e,c,g,h\",\"2,5,7\",1,1\n"
    "5,\"春晓,唐,孟浩然,春眠不觉晓,处处闻啼鸟\",,2,3,2,\"a,b,,d,e,,g,\",\"a,b,c,d,e,c,g,h\",\"2,5,7\",1,1\n";

class MiniGame36DialogTest : public ::testing::Test {
 protected:
  // The positions set here are the ones that Drag, the drop points and the circle check count on,
  // so moving a slot or a tile means changing those numbers as well.
  void SetUp() override {
    auto pkg = platform::UIPackage::AddPackage("MiniGame36");
    platform::ObjectDesc cell;
    cell.controllers = {{"state", {"0", "1"}}};
    cell.children = {Child("text", "text")};
    pkg->AddComponentDesc("Cell", cell);
    platform::ObjectDesc column;
    // The height of 240 holds the three cells of 80 that Open() places in it.
    platform::ObjectDesc rows = Child("list", "list", 0, 0, 100, 240);
    rows.url = "ui://MiniGame36/Cell";
    column.children = {rows};
    pkg->AddComponentDesc("Column", column);
    pkg->AddComponentDesc("circle", Child("circle", "component"));
    platform::ObjectDesc blank;
    blank.controllers = {{"state2", {"0", "1"}}};
    blank.children = {Child("icon", "loader", 0, 0, 50, 50)};
    pkg->AddComponentDesc("blank1", blank);
    // Only characters that occur in the poem rows get an image, which is why there is no f.
    for (const char* key : {"a", "b", "c", "d", "e", "g", "h"}) pkg->AddComponentDesc(std::string("img_1_") + key, {});

    platform::ObjectDesc widget = Child("widget", "component");
    widget.controllers = {{"levelcontroller", {"hunt", "poem"}}};
    widget.children = {Child("top", "component")};
    platform::ObjectDesc charList = Child("charList", "list");
    charList.url = "ui://MiniGame36/Column";
    platform::ObjectDesc lines = Child("poemlist", "list");
    for (int l = 0; l < 2; ++l) {
      // Line l lies at y = 100 * (l + 1), with its slots at x = 0, 100 and 200. The two title
      // characters take slot numbers 0 and 1, so the first line holds slots 2 to 4 and the second
      // slots 5 to 7.
      platform::ObjectDesc line = Child("line" + std::to_string(l), "component", 0, 100.0f * (l + 1));
      platform::ObjectDesc slots = Child("Oraclepoem", "list");
      for (int k = 0; k < 3; ++k) {
        platform::ObjectDesc slot = Child("slot" + std::to_string(k), "component", 100.0f * k, 0);
        slot.children = {Child("icon", "loader", 0, 0, 50, 50)};
        slots.children.push_back(slot);
      }
      line.children = {Child("poem", "text"), slots};
      lines.children.push_back(line);
    }
    platform::ObjectDesc tiles = Child("blocklist", "list", 0, 500);
    // Each icon is 50 by 50 from (100 * k, 500), which puts its centre at (100 * k + 25, 525), the
    // point where Drag sets the finger down.
    for (int k = 0; k < 4; ++k) {
      platform::ObjectDesc tile = Child("tile" + std::to_string(k), "component", 100.0f * k, 0);
      tile.children = {Child("icon", "loader", 0, 0, 50, 50)};
      tiles.children.push_back(tile);
    }
    platform::ObjectDesc root = GameRoot(widget);
    for (const char* text : {"levelLabel", "remain", "chance", "countdown", "poemtitle", "poet"})
      root.children.push_back(Child(text, "text"));
    for (platform::ObjectDesc d : {charList, lines, tiles, Child("oracletitle", "list"), Child("touch", "graph")})
      root.children.push_back(d);
    AddDialog<MiniGame36Dialog>(bed_, "MiniGame36Dialog", "Game36", root);
    player::LoadCsvText(config::MiniGame36LevelTable::Instance(), kLevels);
    bed_.Games("36,536,MiniGame36Dialog,0,\n");
    bed_.LogIn();
  }
  // The table is one shared instance, so rows left loaded would still be there for later tests.
  void TearDown() override { config::MiniGame36LevelTable::Instance().Unload(); }
  // The grid of the hunt: two columns of three cells, 100 wide, cells 80 high; the level is
  // assigned again once the lists hold their items, as the level choice assigns a built screen.
  std::shared_ptr<MiniGame36Dialog> Open(int level) {
    // Gives null when the game does not start or has no charList, so the tests check the result
    // before using it.
    auto game = Start<MiniGame36Dialog>(bed_, "MiniGame36Dialog", 36, level);
    if (!game || !game->charList) return nullptr;
    // Two columns of three hold the six cells of a hunt text. Cell i is at column i / 3 and row i
    // % 3, so a tap at (1, 1) hits cell 4.
    game->charList->SetNumItems(2);
    for (int c = 0; c < 2; ++c) {
      platform::GObject* column = game->charList->GetChildAt(c);
      column->SetXY(100.0f * c, 0);
      auto* rows = dynamic_cast<platform::GList*>(column->AsCom()->GetChild("list"));
      rows->SetNumItems(3);
      for (int r = 0; r < 3; ++r) rows->GetChildAt(r)->SetXY(0, 80.0f * r);
    }
    game->Assign(36, level);
    return game;
  }
  // A tap on a cell reaches its column's list, then the grid.
  static void TapCell(MiniGame36Dialog& game, int column, int row) {
    platform::GObject* col = game.charList->GetChildAt(column);
    auto* rows = dynamic_cast<platform::GList*>(col->AsCom()->GetChild("list"));
    Tap(rows->GetChildAt(row));
    Tap(col);
  }
  static std::string CellText(MiniGame36Dialog& game, int index) {
    // The cast is unchecked and holds only for the hunt levels, Open(0) to Open(2); Poem() in the
    // same way fits only Open(3) and Open(4).
    return static_cast<MiniGame36HelperZero*>(game.helper.get())->blockList[index]->Text();
  }
  // Drags a tile with the finger from its centre to a point of the screen.
  static void Drag(MiniGame36Dialog& game, int tile, float x, float y) {
    const float tx = 100.0f * tile + 25, ty = 525;
    platform::finger::Down(game.touch, tx, ty);
    // The stop halfway gives the dialog a move before the one that reaches the target, as a real
    // drag would.
    platform::finger::MoveTo(game.touch, (tx + x) / 2, (ty + y) / 2);
    platform::finger::MoveTo(game.touch, x, y);
    platform::finger::Up(game.touch, x, y);
  }
  static MiniGame36HelperOne& Poem(MiniGame36Dialog& game) { return *static_cast<MiniGame36HelperOne*>(game.helper.get()); }
  // One frame of 0.02 s. A tap changes the cell's text at once, but the tests read remaindata,
  // chancedata and isGameOver only after the loop has stepped.
  void Frame() { bed_.Loop().Player().Step(0.02); }
  MiniGameTestBed bed_;
};

TEST(MiniGame36TextsTest, CellsCorrectionsAndCountdown) {
  core::LogCapture log;
  EXPECT_EQ(MiniGame36HelperZero::ReadCells("甲,乙,丙,"), (std::vector<std::string>{"甲", "乙", "丙"}));
  EXPECT_FALSE(log.Contains("Wrong initText input"));
  // Without the closing comma the last piece is dropped and an error is logged, so three
  // characters give two cells.
  EXPECT_EQ(MiniGame36HelperZero::ReadCells("甲,乙,丙"), (std::vector<std::string>{"甲", "乙"}));
  EXPECT_TRUE(log.Contains("Wrong initText input"));
  // Each entry is a cell index and its right character. Their order in the text does not matter,
  // as the result is a map sorted by index.
  const std::map<int, std::string> corrections = MiniGame36HelperZero::ReadCorrections("3,己|12,辰|0,a");
  EXPECT_EQ(corrections, (std::map<int, std::string>{{0, "a"}, {3, "己"}, {12, "辰"}}));
  struct Case {
    int seconds;
    const char* text;
  };
  // Both parts are padded to two digits: 75 = 1 * 60 + 15 gives 01:15, and 3599 = 59 * 60 + 59 is
  // the last value before the minutes would reach 60.
  for (const Case& c : {Case{75, "倒计时:01:15"}, Case{600, "倒计时:10:00"}, Case{9, "倒计时:00:09"}, Case{3599, "倒计时:59:59"},
                        Case{0, "倒计时:00:00"}})
    EXPECT_EQ(MiniGame36Dialog::CountdownText(c.seconds), c.text) << c.seconds;
}

// Row 1 starts with remain 2 and chance 2. A tap on a wrong cell lowers remain, a tap on a right
// one lowers chance. A corrected cell counts as right from then on, so tapping cell 1 twice ends
// at 1 and 1.
TEST_F(MiniGame36DialogTest, TheHuntCorrectsWrongCellsAndChargesOtherTaps) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> taps;  // column, row
    int remain, chance;
  };
  // Cells column by column: a b c | d e f; cells 1 ("b") and 4 ("e") are wrong.
  const std::vector<Case> cases = {
      {"a wrong cell", {{0, 1}}, 1, 2},
      {"a right cell", {{0, 0}}, 2, 1},
      {"a corrected cell again", {{0, 1}, {0, 1}}, 1, 1},
      {"the second column", {{1, 1}}, 1, 2},
  };
  // A new game for each case brings both counts back to 2.
  for (const Case& c : cases) {
    auto game = Open(0);
    ASSERT_TRUE(game && game->helper) << c.what;
    EXPECT_EQ(game->levelController->SelectedIndex(), 0);
    EXPECT_EQ(CellText(*game, 4), "e");
    for (const auto& [col, row] : c.taps) TapCell(*game, col, row);
    Frame();
    EXPECT_EQ(game->remaindata, c.remain) << c.what;
    EXPECT_EQ(game->chancedata, c.chance) << c.what;
    EXPECT_EQ(game->chance->Text(), "剩余错误次数:[color=#f74646]" + std::to_string(c.chance) + "[/color]");
    EXPECT_EQ(game->remain->Text(), "还有[color=#f74646]" + std::to_string(c.remain) + "[/color]个错别字");
    game->Close();
    // The closed game gets two frames to go away before the next one opens under the same name.
    bed_.Loop().StepFrames(2);
  }
  auto game = Open(0);
  ASSERT_TRUE(game);
  TapCell(*game, 0, 1);
  EXPECT_EQ(CellText(*game, 1), "B");
  platform::GObject* circle = game->widget->GetChild("circle");
  ASSERT_TRUE(circle);
  // The circle's corner lies 30 to the left of and 30 above the cell's: cell 1 sits at (0, 80),
  // which gives (-30, 50).
  EXPECT_FLOAT_EQ(circle->X(), -30);
  EXPECT_FLOAT_EQ(circle->Y(), 80 - 30);
  EXPECT_EQ(game->widget->GetChildIndex(circle), game->widget->NumChildren() - 2);  // below the topmost
  TapCell(*game, 1, 1);
  EXPECT_EQ(CellText(*game, 4), "E");
  Frame();
  EXPECT_TRUE(game->isGameOver);
  // The checks at about 0.9 s and 1.05 s close in on a panel that appears one second after the
  // win.
  RunFor(bed_, 0.9);
  EXPECT_FALSE(game->_resultPanel->visible());
  RunFor(bed_, 0.15);
  EXPECT_TRUE(game->_resultPanel->_iconWin->Visible());
  const auto sent = Sent(bed_);
  ASSERT_EQ(sent.size(), 1u);
  // The report counts levels from 1, although Open() was given 0.
  EXPECT_EQ(sent[0].Level, 1);
}

// No tap is made here: the first frame alone finds chance 0 in row 2 and remain 0 in row 3, and
// ends the level.
TEST_F(MiniGame36DialogTest, NoChancesLoseAndNothingToFindWinsInTheFirstFrame) {
  struct Case {
    int level;
    bool won;
  };
  for (const Case& c : {Case{1, false}, Case{2, true}}) {
    auto game = Open(c.level);
    ASSERT_TRUE(game);
    Frame();
    EXPECT_TRUE(game->isGameOver) << c.level;
    RunFor(bed_, 1.05);
    EXPECT_EQ(game->_resultPanel->_iconWin->Visible(), c.won) << c.level;
    EXPECT_EQ(game->_resultPanel->_iconLose->Visible(), !c.won) << c.level;
    game->Close();
    bed_.Loop().StepFrames(2);
  }
  // Two games have ended but there is one report, because a lost level sends none.
  EXPECT_EQ(Sent(bed_).size(), 1u);
}

// Remain starts at 3 and chance at 2. Slots 2 and 5 both want c, yet tile 0 dropped on slot 5
// costs a chance, since a tile belongs to one slot. Letting go at the tile's own start, (25, 525),
// costs one too. The point (125, 125) is in slot 3, which the panel already fills with d. Tile 3
// cannot be picked up, so its drag changes neither count.
TEST_F(MiniGame36DialogTest, TilesFitTheirOwnSlotOnly) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, platform::Vector2>> drops;  // tile, finger point
    int remain, chance;
  };
  // Blanks: slot 2 at (0, 100), slot 5 at (0, 200), slot 7 at (200, 200); tiles 0, 1, 2 belong there.
  const std::vector<Case> cases = {
      {"on its slot", {{0, {25, 125}}}, 2, 2},           {"on another blank of the same character", {{0, {25, 225}}}, 3, 1},
      {"back on its own start", {{0, {25, 525}}}, 3, 1}, {"on a filled slot", {{0, {125, 125}}}, 3, 1},
      {"a tile out of play", {{3, {25, 125}}}, 3, 2},
  };
  for (const Case& c : cases) {
    auto game = Open(3);
    ASSERT_TRUE(game && game->helper) << c.what;
    for (const auto& [tile, at] : c.drops) Drag(*game, tile, at.x, at.y);
    Frame();
    EXPECT_EQ(game->remaindata, c.remain) << c.what;
    EXPECT_EQ(game->chancedata, c.chance) << c.what;
    game->Close();
    bed_.Loop().StepFrames(2);
  }
}

TEST_F(MiniGame36DialogTest, ThePoemShowsItsTextsAndIsCompletedByDrags) {
  auto game = Open(3);
  ASSERT_TRUE(game && game->helper);
  MiniGame36HelperOne& poem = Poem(*game);
  EXPECT_EQ(game->levelController->SelectedIndex(), 1);
  EXPECT_EQ(game->poemtitle->Text(), "春晓");
  // Built from the second and third pieces of InitText; the pieces after them are the lines of the
  // poem.
  EXPECT_EQ(game->poet->Text(), "——唐 孟浩然");
  ASSERT_EQ(poem.cnPoem.size(), 2u);
  EXPECT_EQ(poem.cnPoem[1]->Text(), "处处闻啼鸟");
  ASSERT_EQ(game->oracletitle->NumChildren(), 2);  // one blank per character of the title
  // Two title characters and two lines of three slots: 2 + 2 * 3 = 8.
  ASSERT_EQ(poem.oracleItem.size(), 8u);
  EXPECT_EQ(poem.oracleItem[0]->Url(), "ui://MiniGame36/img_1_a");
  // The tiles carry the missing characters in the order of BlankText: slots 2, 5 and 7 want c, c
  // and h.
  EXPECT_EQ(poem.blockItem[1]->Url(), "ui://MiniGame36/img_1_c");
  // Three blanks use tiles 0 to 2, which leaves the fourth tile out of play.
  EXPECT_FALSE(poem.blockCanTouch[3]);
  Drag(*game, 0, 25, 125);
  EXPECT_FALSE(poem.blockItem[0]->Visible());
  EXPECT_EQ(poem.oracleItem[2]->Url(), "ui://MiniGame36/img_1_c");
  platform::finger::Down(game->touch, 25, 525);  // a placed tile is not picked up again
  EXPECT_EQ(poem.touchblockIndex, -1);
  platform::finger::Up(game->touch, 25, 525);
  // (25, 225) lies in slot 5 and (225, 225) in slot 7, the two blanks still open, so remain falls
  // from 2 to 0.
  Drag(*game, 1, 25, 225);
  Drag(*game, 2, 225, 225);
  Frame();
  EXPECT_EQ(game->remaindata, 0);
  EXPECT_TRUE(game->isGameOver);
  RunFor(bed_, 1.05);
  EXPECT_TRUE(game->_resultPanel->_iconWin->Visible());
  ASSERT_EQ(Sent(bed_).size(), 1u);
}

TEST_F(MiniGame36DialogTest, TheCountdownEndsTheLevelOnceEvenWithATileHeld) {
  auto game = Open(4);
  ASSERT_TRUE(game);
  MiniGame36HelperOne& poem = Poem(*game);
  platform::finger::Down(game->touch, 25, 525);
  ASSERT_EQ(poem.touchblockIndex, 0);
  platform::finger::MoveTo(game->touch, 25, 125);
  // Row 5 allows 2 s, so the time runs out while the finger is still down.
  RunFor(bed_, 2.1);
  EXPECT_TRUE(game->isGameOver);
  platform::finger::Up(game->touch, 25, 125);  // over its slot, after the end: not counted
  EXPECT_EQ(poem.remain, 3);
  EXPECT_TRUE(poem.blockItem[0]->Visible());
  RunFor(bed_, 1.1);
  EXPECT_TRUE(game->_resultPanel->_iconLose->Visible());
  EXPECT_TRUE(Sent(bed_).empty());
}

TEST_F(MiniGame36DialogTest, AGameClosedDuringItsCountdownOrEndingShowsNothing) {
  auto game = Open(0);
  ASSERT_TRUE(game);
  RunFor(bed_, 0.5);
  // Half a second into the 75 s the text already reads 74.
  EXPECT_EQ(game->countdown->Text(), "倒计时:01:14");
  // The watch is set up before Close(), since the question is whether the panel shows afterwards.
  const PanelWatch watch(*game);
  game->Close();
  RunFor(bed_, 1.0);
  EXPECT_FALSE(watch.Shown());
  bed_.Loop().StepFrames(2);

  game = Open(2);  // won in the first frame, closed before the panel
  ASSERT_TRUE(game);
  Frame();
  ASSERT_TRUE(game->isGameOver);
  const PanelWatch watch2(*game);
  game->Close();
  // Longer than the one second the panel takes to appear, so an ending that was still running
  // would show within it.
  RunFor(bed_, 1.5);
  EXPECT_FALSE(watch2.Shown());
  // The won level is not reported either: closing before the panel appears drops the report along
  // with it.
  EXPECT_TRUE(Sent(bed_).empty());
}

}  // namespace minigame::test_mg36
