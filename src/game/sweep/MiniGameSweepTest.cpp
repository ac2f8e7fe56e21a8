// The mini-game sweep through the real start-up and the sample data: a game is reached from the
// entrance and its level choice, its first move is played through the controls' input path and
// judged by what the screen shows; a broken sample (the nail spots' designed transparency left out
// of the package) is reported as refused, a dialog without a MiniGame row as unreachable.
#include "game/sweep/MiniGameSweep.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/testing/BootedGameTest.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIDialogManager.h"

namespace game {
namespace {

class MiniGameSweepTest : public BootedGameTest {
 protected:
  MiniGameSweepReport Sweep(std::vector<std::string> games) {
    auto run = MiniGameSweep::Run(std::move(games));
    EXPECT_TRUE(bed.StepUntil([&] { return run.IsCompleted(); }, 3000));
    return run.IsCompleted() ? run.Result() : MiniGameSweepReport{};
  }
};

TEST_F(MiniGameSweepTest, ANailPlacedOnATransparentSpotIsTakenAndAnOpaqueSpotRefusesIt) {
  using O = MiniGameSweepEntry::Outcome;
  MiniGameSweepReport report = Sweep({"MiniGame39Dialog", "NoSuchGameDialog"});
  ASSERT_EQ(report.games.size(), 2u);
  EXPECT_EQ(report.games[0].id, 39);
  EXPECT_EQ(report.games[0].outcome, O::Taken) << report.games[0].detail;
  EXPECT_NE(report.games[0].detail.find("/widget/dingzi1"), std::string::npos) << report.games[0].detail;
  EXPECT_EQ(report.games[1].outcome, O::NoRow);
  EXPECT_EQ(report.Failed(), std::vector<std::string>{"NoSuchGameDialog"});
  EXPECT_TRUE(ui::UIDialogManager::Instance().GetDialog("MiniGame39Dialog") == nullptr) << "closed after its move";

  // The same package without the spots' alpha: every spot stands opaque and the game refuses the
  // nail, as it did before the package carried the alpha.
  std::ifstream in("testdata/ui/MiniGame39.json");
  std::stringstream text;
  text << in.rdbuf();
  std::string broken = text.str();
  for (std::size_t at; (at = broken.find("\"alpha\": 0, ")) != std::string::npos;) broken.erase(at, 12);
  ASSERT_NE(broken, text.str());
  ASSERT_NE(platform::UIPackage::AddPackageFromJson(broken, "broken MiniGame39.json"), nullptr);
  report = Sweep({"MiniGame39Dialog"});
  ASSERT_EQ(report.games.size(), 1u);
  EXPECT_EQ(report.games[0].outcome, O::Refused) << report.games[0].detail;
  EXPECT_EQ(report.Failed(), std::vector<std::string>{"MiniGame39Dialog"});
  platform::UIPackage::RemovePackage("MiniGame39");
}

// Every mini-game dialog of the registry has a first move written for it, none of them waiting on
// the sample data or the toolkit.
TEST_F(MiniGameSweepTest, EveryRegisteredGameHasItsFirstMove) {
  const std::vector<std::string> games = MiniGameSweep::Games(0, 1);
  EXPECT_GT(games.size(), 60u);
  for (const std::string& game : games) {
    const auto move = MiniGameSweep::FirstMove(game);
    ASSERT_TRUE(move) << game;
    EXPECT_EQ(move->pending, "") << game;
  }
}

// The poem tile laid on its blank (the level row and the package's tiles and slots), and the moves
// whose change the screen cannot show: the purchase whose price leaves the money that also grows by
// itself, and the rings whose turn the game keeps.
TEST_F(MiniGameSweepTest, ThePoemTileThePurchaseAndTheRingTurnsAreTaken) {
  const std::vector<std::string> games = {"MiniGame36Dialog", "MiniGame5Dialog", "MiniGame33Dialog", "MiniGame49Dialog"};
  const MiniGameSweepReport report = Sweep(games);
  ASSERT_EQ(report.games.size(), games.size());
  for (std::size_t i = 0; i < games.size(); ++i) {
    EXPECT_EQ(report.games[i].outcome, MiniGameSweepEntry::Outcome::Taken) << games[i] << ": " << report.games[i].detail;
  }
  EXPECT_NE(report.games[1].detail.find("money"), std::string::npos) << report.games[1].detail;
}

}  // namespace
}  // namespace game
