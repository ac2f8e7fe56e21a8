// The typing race played through the toolkit stand-in against the local game server, on the
// package description in testdata: the tracks, words typed exactly (white space around them
// allowed), the runner's scroll, the robot's steps of the shown word's length, a win after four
// words on a track of ten and a loss to the robot.
#include "minigame/arcade/typingrace/MiniGame73Dialog.h"

#include <gtest/gtest.h>

#include "minigame/framework/MiniGameRandom.h"
#include "minigame/testing/ArcadeTestKit.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIPackage.h"

namespace minigame::mg73 {
namespace test_mg73_dialog {

using namespace minigame::arcadetest;

constexpr std::int32_t kGameId = 73;
constexpr std::int32_t kAward = 730;

TEST(MiniGame73TextTest, TrimmingAndCharacterCounts) {
  struct Case {
    const char* text;
    const char* trimmed;
    int characters;
  } cases[] = {
      {"  速速 ", "速速", 2},
      {"\t我不能输\n", "我不能输", 4},
      {"\xE3\x80\x80加油\xC2\xA0", "加油", 2},  // ideographic and no-break spaces
      {"   ", "", 0},
      {"a b", "a b", 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TrimmedText(c.text), c.trimmed) << c.text;
    EXPECT_EQ(CharacterCount(TrimmedText(c.text)), c.characters) << c.text;
  }
}

class MiniGame73DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MiniGameRandom::Seed(73);
    AddPackageDialog<MiniGame73Dialog>(bed_, "MiniGame73", "MiniGame73Dialog");
    bed_.Games("73,730,MiniGame73Dialog,0,\n");
    bed_.LogIn();
  }
  std::shared_ptr<MiniGame73Dialog> Open(std::int32_t level) {
    return Start<MiniGame73Dialog>(bed_, "MiniGame73Dialog", kGameId, level);
  }
  // Types the shown word.
  static void TypeWord(MiniGame73Dialog& game) { game._input->Type(game.CurrentWord()); }
  MiniGameTestBed bed_;
};

TEST_F(MiniGame73DialogTest, TheTracksAreLaidOutWithTheFirstBlocksMovedIntoThem) {
  auto game = Open(0);
  ASSERT_TRUE(game);
  EXPECT_GE(game->TotalBlocks(), 10);
  EXPECT_LE(game->TotalBlocks(), 18);
  game->StartRace(12);
  ASSERT_EQ(game->PlayerBlocks().size(), 12u);
  ASSERT_EQ(game->RobotBlocks().size(), 12u);
  EXPECT_EQ(game->PlayerBlocks()[0], game->_start1);
  EXPECT_EQ(game->_start1->Parent(), game->_playerRoot);
  EXPECT_EQ(game->_start2->Parent(), game->_robotRoot);
  EXPECT_FLOAT_EQ(game->PlayerBlocks()[3]->X(), 100 + 96 * 3);
  EXPECT_FALSE(game->PlayerBlocks()[3]->Visible());
  // Eleven hidden blocks plus the visible finish block after the first.
  EXPECT_EQ(game->_playerRoot->NumChildren(), 13);
  EXPECT_TRUE(game->_playerRoot->GetChildAt(12)->Visible());
  EXPECT_FLOAT_EQ(game->_playerRoot->GetChildAt(12)->X(), 100 + 96 * 12);
  EXPECT_EQ(game->_input->Text(), "");  // the placeholder cleared
  EXPECT_EQ(game->_title->Text(), "穷哈哈");
  EXPECT_EQ(game->_levelLabel->Text(), "LevelNameDesc");
}

TEST_F(MiniGame73DialogTest, TenBlocksAreWonAfterFourWordsAndReportTheLevel) {
  auto game = Open(4);
  ASSERT_TRUE(game);
  game->StartRace(10);
  const auto panel = KeepPanel(*game);
  // Trimmed input counts; a partial or different word does not and stays in the input.
  game->_input->Type("穷哈");
  EXPECT_EQ(game->PlayerPos(), 0);
  EXPECT_EQ(game->_input->Text(), "穷哈");
  game->_input->Type("穷哈哈!");
  EXPECT_EQ(game->PlayerPos(), 0);
  game->_input->Type("  穷哈哈 ");
  EXPECT_EQ(game->PlayerPos(), 3);
  EXPECT_EQ(game->_input->Text(), "");
  EXPECT_EQ(game->_title->Text(), "看日出");
  EXPECT_TRUE(game->PlayerBlocks()[1]->Visible());
  EXPECT_FALSE(game->PlayerBlocks()[2]->Visible());  // shown 0.1 s apart
  Advance(bed_, 0.25);
  EXPECT_TRUE(game->PlayerBlocks()[3]->Visible());
  EXPECT_TRUE(game->IsPlayerMoving());
  // A second word while the track scrolls: the scroll goes on from where it stands.
  const float mid = game->_playerRoot->X();
  EXPECT_LT(mid, 0);
  EXPECT_GT(mid, -96 * 3);
  TypeWord(*game);
  Advance(bed_, 2.05);
  EXPECT_NEAR(game->_playerRoot->X(), mid - 96 * 3, 0.5);
  EXPECT_FALSE(game->IsPlayerMoving());
  TypeWord(*game);
  TypeWord(*game);  // "速速": 3 + 3 + 3 + 2
  EXPECT_EQ(game->PlayerPos(), 11);
  Advance(bed_, 0.05);
  EXPECT_TRUE(game->IsGameOver());
  EXPECT_TRUE(game->IsWon());
  Advance(bed_, 0.4);
  EXPECT_FALSE(panel->Visible());
  Advance(bed_, 0.15);
  EXPECT_TRUE(panel->Visible());
  const auto sent = gamekit::SentRequests(bed_);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ID, kAward);
  EXPECT_EQ(sent[0].Level, 5);
}

TEST_F(MiniGame73DialogTest, TheRobotStepsTheShownWordsLengthAndCanWin) {
  auto game = Open(0);
  ASSERT_TRUE(game);
  game->StartRace(10);
  const auto panel = KeepPanel(*game);
  Advance(bed_, 5.9);
  EXPECT_EQ(game->RobotPos(), 0);  // never before 6 s
  Advance(bed_, 2.15);
  EXPECT_EQ(game->RobotPos(), 3);               // "穷哈哈" is shown
  for (int i = 0; i < 3; ++i) TypeWord(*game);  // the player's word is now "速速"
  EXPECT_EQ(game->_title->Text(), "速速");
  const int before = game->RobotPos();
  for (int i = 0; i < 200 && game->RobotPos() == before; ++i) Advance(bed_, 0.05);
  EXPECT_EQ(game->RobotPos(), before + 2);
  // Unhelped, the robot covers the track (never beyond it) and the race is lost.
  for (int i = 0; i < 800 && !game->IsGameOver(); ++i) Advance(bed_, 0.05);
  EXPECT_TRUE(game->IsGameOver());
  EXPECT_FALSE(game->IsWon());
  EXPECT_EQ(game->RobotPos(), 10);
  Advance(bed_, 0.6);
  EXPECT_TRUE(game->_resultPanel->_iconLose->Visible());
  EXPECT_TRUE(gamekit::SentRequests(bed_).empty());
}

TEST_F(MiniGame73DialogTest, FocusShowsAndClearsThePlaceholderAndClosingReleasesTheTracks) {
  auto game = Open(0);
  ASSERT_TRUE(game);
  game->_input->FocusIn();
  game->_input->FocusOut();
  EXPECT_EQ(game->_input->Text(), MiniGame73Dialog::Placeholder);
  game->_input->Type(MiniGame73Dialog::Placeholder);  // the placeholder is never a word
  EXPECT_EQ(game->PlayerPos(), 0);
  game->_input->FocusIn();
  EXPECT_EQ(game->_input->Text(), "");
  TypeWord(*game);
  const std::weak_ptr<platform::GObject> block = game->PlayerBlocks()[2]->weak_from_this();
  game->Close();
  Advance(bed_, 3);
  EXPECT_TRUE(game->PlayerBlocks().empty());
  EXPECT_TRUE(block.expired() || block.lock()->IsDisposed());
}

}  // namespace test_mg73_dialog
}  // namespace minigame::mg73
