// Sound pairs tapped through the toolkit stand-in, with the sounds played by the audio helper
// on the engine stand-in and the result reported to the local game server.
#include "minigame/boards/MiniGame63Dialog.h"

#include <gtest/gtest.h>

#include "minigame/testing/BoardTestKit.h"
#include "platform/assets/AssetManager.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "view/audio/AudioHelper.h"
#include "view/audio/EngineAudioPlayer.h"

namespace minigame {
namespace test_mg63 {

using namespace boardtest;

class MiniGame63DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MiniGame63Dialog::RegisterItems();
    auto pkg = platform::UIPackage::AddPackage("MiniGame63");
    platform::ObjectDesc left = Desc("", "button");
    left.controllers = {{"state", {"0", "1"}}, {"state2", {"0", "1"}}};
    pkg->AddComponentDesc("Unit_lyrics2", left);
    pkg->AddComponentDesc("Unit_lyrics", Desc("", "button"));
    platform::ObjectDesc widget = Desc("widget");
    for (int i = 1; i <= 5; ++i) widget.controllers.push_back({"state" + std::to_string(i), {"0", "1"}});
    platform::ObjectDesc chooseList = Desc("chooseList", "list");
    chooseList.url = MiniGame63AhButton::kUrl;
    platform::ObjectDesc musicList = Desc("musicList", "list");
    musicList.url = MiniGame63LineButton::kUrl;
    widget.children = {Desc("levelLabel", "text"), Desc("backBtn", "button"), chooseList, musicList};
    AddDialog<MiniGame63Dialog>(bed_, "MiniGame63Dialog", widget);
    bed_.Games("63,563,MiniGame63Dialog,0,\n");
    auto& assets = platform::AssetManager::Current();
    // Clips of 5 s are longer than the waits between a tap and the check that its clip is silent,
    // so a clip that no longer plays was stopped and did not run out.
    for (const char* key : MiniGame63Dialog::leftAudios)
      assets.RegisterAsset(key, std::make_shared<platform::AudioClip>(key, 5.0f));
    for (const char* key : MiniGame63Dialog::rightAudios)
      assets.RegisterAsset(key, std::make_shared<platform::AudioClip>(key, 5.0f));
    view::AudioHelper::Reset();
    view::AudioHelper::Init();
    bed_.LogIn();
    game_ = Start<MiniGame63Dialog>(bed_, "MiniGame63Dialog", 63, 0);
    ASSERT_TRUE(game_);
  }
  void TearDown() override { view::AudioHelper::Reset(); }
  // The cast gives null for an item of another class, so the tap helpers also notice a list whose
  // buttons were not built as MiniGame63AhButton.
  MiniGame63AhButton* Left(int i) const { return dynamic_cast<MiniGame63AhButton*>(game_->_chooseList->GetItemAt(i)); }
  platform::GButton* Right(int j) const { return dynamic_cast<platform::GButton*>(game_->_musicList->GetItemAt(j)); }
  // A failed ASSERT_TRUE leaves this helper but not the calling test. The 0.05 s step counts
  // towards the timing checks below.
  void TapLeft(int i) {
    ASSERT_TRUE(Left(i));
    ASSERT_TRUE(Left(i)->FireClick());
    Advance(bed_, 0.05);
  }
  void TapRight(int j) {
    ASSERT_TRUE(Right(j));
    ASSERT_TRUE(Right(j)->FireClick());
    Advance(bed_, 0.05);
  }
  static bool Playing(const char* key) {
    return view::EngineAudioPlayer::Instance().GetPlayingAudioSource(view::AudioType::Sound, key) != nullptr;
  }
  MiniGameTestBed bed_;
  std::shared_ptr<MiniGame63Dialog> game_;
};

// The cases share one dialog and build on each other: getCount climbs to 3 and stays there on the
// wrong pair, which has to come last because it ends the round.
TEST_F(MiniGame63DialogTest, PairsMatchInEitherOrderAndAWrongPairLoses) {
  struct Case {
    const char* what;
    bool leftFirst;
    int left, right;
    bool match;
  };
  // By the tables, chooseCompare[0] is 3, musicCompare[2] is 1 and chooseCompare[4] is 0;
  // chooseCompare[2] is 4, so left 2 with right 1 is wrong.
  const Case cases[] = {
      {"left 0 with right 3", true, 0, 3, true},
      {"right 2 then left 1", false, 1, 2, true},
      {"left 4 with right 0", true, 4, 0, true},
      {"left 2 with right 1", true, 2, 1, false},
  };
  int pairs = 0;
  for (const Case& c : cases) {
    if (c.leftFirst) {
      TapLeft(c.left);
      TapRight(c.right);
    } else {
      TapRight(c.right);
      TapLeft(c.left);
    }
    if (c.match) ++pairs;
    EXPECT_EQ(game_->getCount, pairs) << c.what;
    // The marks go by left index in either order, so right 2 then left 1 is looked up at 1.
    EXPECT_EQ(game_->allControllers[static_cast<std::size_t>(c.left)]->SelectedIndex(), c.match ? 1 : 0) << c.what;
    EXPECT_EQ(game_->_resultPanel->visible(), !c.match) << c.what;
  }
  EXPECT_TRUE(game_->_resultPanel->_iconLose->Visible());
  EXPECT_TRUE(Sent(bed_).empty());
}

// Index 0 is a real choice, as -1 means none; with chooseCompare[0] = 3, the two zeros must count
// as a wrong pair and not as an unfinished one.
TEST_F(MiniGame63DialogTest, LeftZeroWithRightZeroLosesAtOnce) {
  TapLeft(0);
  TapRight(0);
  EXPECT_TRUE(game_->_resultPanel->visible());
  EXPECT_TRUE(game_->_resultPanel->_iconLose->Visible());
  EXPECT_EQ(game_->getCount, 0);
}

TEST_F(MiniGame63DialogTest, ANewTapStopsTheLastClipAndMusicAndThePlayingMarkEndsAfterTwoAndAHalfSeconds) {
  TapLeft(1);
  EXPECT_TRUE(Playing(MiniGame63Dialog::leftAudios[1]));
  EXPECT_EQ(Left(1)->_state2->SelectedIndex(), 1);
  Advance(bed_, 1.0);
  TapLeft(2);  // replaces the left choice and its clip
  EXPECT_FALSE(Playing(MiniGame63Dialog::leftAudios[1]));
  EXPECT_TRUE(Playing(MiniGame63Dialog::leftAudios[2]));
  EXPECT_EQ(Left(1)->_state->SelectedIndex(), 0);
  EXPECT_EQ(Left(2)->_state->SelectedIndex(), 1);
  TapRight(4);  // the match of left 2: music on, clip off, the playing look off
  EXPECT_EQ(game_->getCount, 1);
  EXPECT_FALSE(Playing(MiniGame63Dialog::leftAudios[2]));
  EXPECT_TRUE(Playing(MiniGame63Dialog::rightAudios[4]));
  EXPECT_EQ(Left(2)->_state2->SelectedIndex(), 0);
  EXPECT_EQ(Left(2)->_state->SelectedIndex(), 1);  // the chosen look stays until the next left tap
  TapLeft(3);
  EXPECT_FALSE(Playing(MiniGame63Dialog::rightAudios[4]));
  EXPECT_EQ(Left(2)->_state->SelectedIndex(), 0);
  Advance(bed_, 1.0);
  // Left 3 was tapped about 1.05 s earlier, well under 2.5 s, so its mark can go off here only
  // through the new tap.
  TapLeft(0);
  EXPECT_EQ(Left(3)->_state2->SelectedIndex(), 0);  // cleared by the tap on left 0
  // With the 0.05 s inside TapLeft this is 2.35 s after the tap on left 0; the next step makes it
  // 2.55 s, so the two checks sit on either side of the limit.
  Advance(bed_, 2.3);
  EXPECT_EQ(Left(0)->_state2->SelectedIndex(), 1);
  Advance(bed_, 0.2);
  EXPECT_EQ(Left(0)->_state2->SelectedIndex(), 0);  // 2.5 s after its tap
  // Paired buttons only clear the looks of the last left button: no sound, no choice.
  TapLeft(2);
  EXPECT_EQ(game_->choose1Index, 0);
  EXPECT_EQ(Left(0)->_state->SelectedIndex(), 0);
  TapRight(4);
  EXPECT_EQ(game_->choose2Index, -1);
  EXPECT_FALSE(Playing(MiniGame63Dialog::rightAudios[4]));
  EXPECT_FALSE(game_->_resultPanel->visible());
  // The clip of left 0 is about 2.65 s into its 5 s here, so silence after Close cannot come from
  // the clip running out.
  game_->Close();
  Advance(bed_, 0.1);
  for (const char* key : MiniGame63Dialog::leftAudios) EXPECT_FALSE(Playing(key)) << key;
}

// Taking the partners from chooseCompare gives the pairs 0-3, 1-2, 2-4, 3-1 and 4-0, which use
// every button once.
TEST_F(MiniGame63DialogTest, FivePairsWinAtOnceWithOneReport) {
  for (int left = 0; left < 5; ++left) {
    TapLeft(left);
    TapRight(MiniGame63Dialog::chooseCompare[static_cast<std::size_t>(left)]);
  }
  EXPECT_TRUE(game_->_resultPanel->visible());
  EXPECT_TRUE(game_->_resultPanel->_iconWin->Visible());
  game_->Close();
  // Three seconds outlast the 2.5 s playing mark, so a delayed action left from the last taps
  // would have come due after Close.
  Advance(bed_, 3.0);
  EXPECT_EQ(game_->RunningTweens(), 0);
  const auto sent = Sent(bed_);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ID, 563);
  EXPECT_EQ(sent[0].Level, 1);
}

}  // namespace test_mg63
}  // namespace minigame
