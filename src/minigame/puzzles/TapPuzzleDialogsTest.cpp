// Mini-games 10 and 13 tapped as a player would through the toolkit stand-in, reporting to the
// local game server: pipe order, repeat reports of game 10 before the push, the three figures of
// game 13 in any order, game 13 inside a mixed row, and a game closed before its win.
#include <gtest/gtest.h>

#include "config/MiniGameAwardTable.h"
#include "config/Tables.h"
#include "config/testing/PackedTables.h"
#include "data/BinaryBundle.h"
#include "data/BundleFilesManager.h"
#include "data/TableManager.h"

#include "minigame/framework/MiniGameHelper.h"
#include "minigame/puzzles/TapPuzzleDialogs.h"
#include "minigame/testing/GameDialogKit.h"
#include "minigame/testing/MiniGameTestBed.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIPackage.h"
#include "platform/uitk/testing/PackageNodes.h"
#include "ui/UIDialogManager.h"
#include "ui/testing/TapControl.h"

namespace minigame {
namespace {

using platform::testkit::Node;

// The result panel both games carry. It starts hidden, and its win icon has a 0.2 s "in"
// transition.
platform::ObjectDesc Panel() {
  platform::ObjectDesc panel = Node("resultPanel", "component");
  panel.visible = false;
  platform::ObjectDesc win = Node("iconWin", "component");
  win.transitions = {{"in", 0.2}};
  panel.children = {win, Node("iconLose", "component"), Node("btnBg", "button")};
  return panel;
}

class TapPuzzleDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto pkg = platform::UIPackage::GetByName("MiniGameTest");
    platform::ObjectDesc g10;
    platform::ObjectDesc w10 = Node("widget", "component");
    // Two pages for each controller, because the dialogs turn to page 1 only where at least two
    // exist.
    w10.controllers = {{"connect1", {"0", "1"}}, {"connect2", {"0", "1"}}};
    w10.children = {Node("pipe1", "loader"), Node("pipe2", "loader"), Node("pipe3", "loader"), Node("level", "text")};
    g10.children = {w10, Node("btnBack", "button"), Panel()};
    pkg->AddComponentDesc("Game10", g10);
    platform::ObjectDesc g13;
    platform::ObjectDesc w13 = Node("widget", "component");
    w13.controllers = {{"egg", {"0", "1"}}, {"duck", {"0", "1"}}, {"women", {"0", "1"}}};
    w13.children = {Node("n138", "loader"), Node("n139", "loader"), Node("n140", "loader"), Node("level", "text")};
    // The changeVfx loader stands outside the widget; the mixed-row test expects it to appear in
    // place of the result panel.
    g13.children = {w13, Node("btnBack", "button"), Node("changeVfx", "loader3d"), Panel()};
    pkg->AddComponentDesc("Game13", g13);
    for (auto [name, component] : {std::pair{"MiniGame10Dialog", "Game10"}, std::pair{"MiniGame13Dialog", "Game13"}}) {
      ui::UITemplateRow& row = bed_.Player().Rows()[name];
      row.Name = name;
      row.Package = {"MiniGameTest"};
      row.Component = component;
    }
    ui::UIDialogManager::Instance().RegisterAllDialog(
        {ui::MakeDialogType<MiniGame10Dialog>("MiniGame10Dialog"), ui::MakeDialogType<MiniGame13Dialog>("MiniGame13Dialog")});
    // Row 30 is the mixed one: its list "13,21" puts GameA, which is game 21, straight after game
    // 13. Game 13 reports under id 500 and game 10 under 510.
    bed_.Games("10,510,MiniGame10Dialog,0,\n13,500,MiniGame13Dialog,0,\n21,800,GameA,0,\n30,900,Mixed,1,\"13,21\"\n");
    bed_.AddGame("GameA");
    bed_.LogIn();
  }
  template <class T>
  std::shared_ptr<T> Start(std::int32_t id, std::int32_t level, const char* name) {
    std::shared_ptr<T> game = gamekit::WaitForGame<T>(bed_, name, id, level);
    EXPECT_TRUE(game);
    return game;
  }
  static void Tap(platform::GObject* target) { ui::testkit::Tap(target); }
  std::vector<pbproto::MiniGameRequest> Sent() { return gamekit::SentRequests(bed_); }
  MiniGameTestBed bed_;
};

// WaitReady skips the load when the table is already there, so the table is unloaded before each
// start. Without the second Unload the copy loaded for game 10 would make the check of game 13
// pass without a load.
TEST_F(TapPuzzleDialogsTest, BothPuzzlesLoadTheAwardTableBeforeTheyShow) {
  // The table manager reads the packed sample bundle, as the boot leaves it.
  data::BinaryBundle::Default().LoadBin("data_data", config::PackedBundleBytes(), true);
  data::BundleFilesManager::Instance().Init("unused", true);
  data::TableManager::Instance().Init(config::Tables::Get().AllTables);
  config::MiniGameAwardTable::Instance().Unload();
  ASSERT_TRUE(Start<MiniGame10Dialog>(10, 1, "MiniGame10Dialog"));
  EXPECT_TRUE(config::MiniGameAwardTable::Instance().IsLoaded()) << "MiniGame10Dialog";
  config::MiniGameAwardTable::Instance().Unload();
  ASSERT_TRUE(Start<MiniGame13Dialog>(13, 1, "MiniGame13Dialog"));
  EXPECT_TRUE(config::MiniGameAwardTable::Instance().IsLoaded()) << "MiniGame13Dialog";
}

TEST_F(TapPuzzleDialogsTest, Game10NeedsTheFirstPipeAndReportsAgainUntilThePush) {
  auto game = Start<MiniGame10Dialog>(10, 2, "MiniGame10Dialog");
  ASSERT_TRUE(game);
  EXPECT_EQ(game->curLevel, 3);
  EXPECT_EQ(game->_level->Text(), "Level 3");
  Tap(game->_pipe2);
  Tap(game->_pipe3);
  EXPECT_FALSE(game->_resultPanel->visible());
  // The second connection is drawn although the puzzle is still unsolved, since the page turns at
  // the tap and not at the win.
  EXPECT_EQ(game->_connect2->SelectedIndex(), 1);
  EXPECT_TRUE(Sent().empty());
  // The win: a report and the panel; a tap in the same frame reports again (no push yet).
  Tap(game->_pipe1);
  // CheckWin of game 10 keeps no "already won" flag, so each tap after the win calls the server
  // helper again. No frame runs between the two taps, hence two reports.
  Tap(game->_pipe3);
  EXPECT_TRUE(game->_resultPanel->visible());
  auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].ID, 510);
  EXPECT_EQ(sent[0].Level, 3);
  // After the push the stored level equals the report: further taps send nothing.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return MiniGameHelper::GetInt(pbproto::MiniGameReqType::MiniGameReqPass, 510) == 3; }));
  Tap(game->_pipe1);
  EXPECT_EQ(Sent().size(), 2u);
}

// Plays the same dialog three times in one session, each time from a fresh instance.
TEST_F(TapPuzzleDialogsTest, Game13SolvesOnTheThirdFigureInAnyOrder) {
  struct Case {
    std::vector<int> order;
  };
  // The numbers index the targets array below. The last case taps the duck twice: the repeat sets
  // a flag that is already set, so the win still waits for the woman and the egg.
  const Case cases[] = {{{0, 1, 2}}, {{2, 0, 1}}, {{1, 1, 2, 0}}};
  // Levels 4, 5 and 6 give the reports 5, 6 and 7. The level rises with each round because a
  // report equal to the stored level is not sent, which would spoil the count of three.
  int level = 4;
  for (const Case& c : cases) {
    auto game = Start<MiniGame13Dialog>(13, level, "MiniGame13Dialog");
    ASSERT_TRUE(game);
    platform::GLoader* targets[] = {game->_n138, game->_n139, game->_n140};
    for (std::size_t i = 0; i < c.order.size(); ++i) {
      // Checked before each tap, the last one included, so a win that comes too early fails here.
      EXPECT_FALSE(game->isWin);
      Tap(targets[c.order[i]]);
    }
    EXPECT_TRUE(game->isWin);
    EXPECT_TRUE(game->_resultPanel->visible());
    Tap(game->_n138);  // further taps do nothing
    ASSERT_TRUE(MiniGameTestBed::Click(*game, "btnBack"));
    // The old instance must be gone before the next round opens a dialog of the same name.
    ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !ui::UIDialogManager::Instance().GetDialog("MiniGame13Dialog"); }));
    ++level;
  }
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].Level, 5);
  EXPECT_EQ(sent[2].Level, 7);
}

// The win leads to the change effect and then to the next game of the row. The level index 1 goes
// along unchanged, and no report is sent after this first game.
TEST_F(TapPuzzleDialogsTest, Game13InAMixedRowChangesToTheNextGameWithoutPanel) {
  auto game = Start<MiniGame13Dialog>(13, 1, "MiniGame13Dialog");
  ASSERT_TRUE(game);
  MiniGameHelper::MixedGameId = 30;  // as the level choice of the mixed row sets it
  Tap(game->_n138);
  Tap(game->_n139);
  Tap(game->_n140);
  EXPECT_FALSE(game->_resultPanel->visible());
  EXPECT_TRUE(game->_changeVfx->Visible());
  bed_.Loop().Player().Step(1.0);
  bed_.Loop().StepFrames(2);
  // One second and two frames after the win the next game must not be open yet, so the change is
  // seen to take its time.
  EXPECT_FALSE(bed_.Game("GameA"));
  std::shared_ptr<TwoTapsGame> next;
  // The dialog may exist before its game id is assigned, so the wait asks for id 21 as well as for
  // the instance.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return (next = bed_.Game("GameA")) && next->miniGameId == 21; }));
  EXPECT_EQ(next->miniGameLevel, 1);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(TapPuzzleDialogsTest, AClosedGameReportsNothing) {
  auto game = Start<MiniGame10Dialog>(10, 0, "MiniGame10Dialog");
  ASSERT_TRUE(game);
  // With the second connection made, the late tap on pipe1 completes the pair; the closed state
  // alone keeps CheckWin from reporting.
  Tap(game->_pipe2);
  ASSERT_TRUE(MiniGameTestBed::Click(*game, "btnBack"));
  Tap(game->_pipe1);  // a tap that lands while the dialog closes
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
}  // namespace minigame
