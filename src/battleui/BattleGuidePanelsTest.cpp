/*
 * Drives the guide widgets inside a real battle dialog built by BattleScreensBed, with taps and
 * stepped updates in place of a player. The fixture logs in and loads the BattleGuide package,
 * then each test calls Open to create a world and the dialog on it. Results are read from the
 * world's pause count, controller pages, control texts and the tips the bed collects. Settings
 * that a test changes are static, so TearDown puts them back.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/core/BattleWorld.h"
#include "battle/loot/GuideProcesses.h"
#include "battleui/BattleDialog.h"
#include "battleui/BattleGuidePanels.h"
#include "battleui/testing/BattleScreensBed.h"
#include "data/params/BattleUi.h"
#include "net/messages/battle.pb.h"
#include "net/messages/enums.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIPackage.h"

namespace battle {
namespace guide_panels_test {

// Uses the working directory when CLIENT_SOURCE_DIR is not set.
std::string UiDir() {
  const char* dir = std::getenv("CLIENT_SOURCE_DIR");
  return std::string(dir ? dir : ".") + "/testdata/ui/";
}

class BattleGuidePanelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.LogIn();
    platform::UIPackage::AddPackageFromFile(UiDir() + "BattleGuide.json");
    // The order matters: TearDown restores the tip delay from index 0 and the button delay from
    // index 1.
    savedDelays_ = {config::ClientParameterTable::BattleLimitDropTipDelay, config::ClientParameterTable::BattleLimitDropBtnDelay};
  }
  void TearDown() override {
    // Detaches the dialog from the world before the fixture's members are destroyed. A test that
    // failed before opening has no dialog, hence the check.
    if (dialog_) dialog_->SetWorld(nullptr);
    config::ClientParameterTable::BattleLimitDropTipDelay = savedDelays_[0];
    config::ClientParameterTable::BattleLimitDropBtnDelay = savedDelays_[1];
  }
  void Open(bool limitDrop = false) {
    h_ = bed_.World(pbproto::BattleType::BattleGuide, 1);
    // Has to precede OpenBattleDialog, since LimitDropBtn reads the flag when it is given its
    // world.
    h_.world->limitDrop = limitDrop;
    dialog_ = bed_.OpenBattleDialog(*h_.world);
    ASSERT_NE(dialog_, nullptr);
  }
  BattleWorld& world() { return *h_.world; }

  BattleScreensBed bed_;
  testkit::BattleHarness h_;
  std::shared_ptr<BattleDialog> dialog_;
  std::vector<float> savedDelays_;
};

TEST_F(BattleGuidePanelsTest, TheHeroCardShowsTheGuideMessageAndATapLetsTheBattleGoOn) {
  Open();
  ASSERT_NE(dialog_->_heroAppearPanel, nullptr);
  auto msg = std::make_shared<GuideHeroAppearMsg>();
  msg->title = "Archer";
  msg->desc = "Shoots far";
  // No guide unit kept: closing only resumes the battle.
  world().guideMsg = msg;
  // Raises the pause count to 1, so the later check for 0 shows that closing the card resumed the
  // battle.
  world().Pause();
  platform::GLoader* loader = dialog_->_heroAppearPanel;
  loader->SetUrl(GuideHeroAppearPanel::kUrl);
  auto* panel = dynamic_cast<GuideHeroAppearPanel*>(loader->Component());
  ASSERT_NE(panel, nullptr);
  panel->Assgin(loader);  // no world yet: nothing
  EXPECT_EQ(msg->status, GuideHeroAppearMsg::Status::None);
  panel->SetWorld(&world());
  panel->Assgin(loader);
  EXPECT_EQ(msg->status, GuideHeroAppearMsg::Status::Opened);
  EXPECT_TRUE(loader->Visible());
  EXPECT_EQ(panel->_name->Text(), "Archer");
  EXPECT_EQ(panel->_desc->Text(), "Shoots far");
  BattleScreensBed::Tap(panel);
  EXPECT_EQ(msg->status, GuideHeroAppearMsg::Status::Close);
  EXPECT_FALSE(loader->Visible());
  EXPECT_EQ(world().pauseCount, 0);
  BattleScreensBed::Tap(panel);  // once closed, a tap does nothing more
  EXPECT_EQ(world().pauseCount, 0);
}

TEST_F(BattleGuidePanelsTest, ATapStartsTheRewardFlightAtOnceAndOnlyOnce) {
  Open();
  ASSERT_NE(dialog_->_kunPanel, nullptr);
  ASSERT_NE(dialog_->_kunItem, nullptr);
  // Hidden first, so that finding it visible at the end proves the flight revealed it.
  dialog_->_kunItem->SetVisible(false);
  platform::GLoader* loader = dialog_->_kunPanel;
  loader->SetUrl(GuideKunPanel::kUrl);
  auto* panel = dynamic_cast<GuideKunPanel*>(loader->Component());
  ASSERT_NE(panel, nullptr);
  panel->SetWorld(&world());
  // With a delay of 1000 seconds the timer cannot be what starts the flight, so the page change
  // must come from the tap. The flight itself takes 0.1 seconds.
  panel->Assign(dialog_->_kunItem->Content(), 1000.0f, 0.1f, loader);
  EXPECT_EQ(world().pauseCount, 1);
  EXPECT_EQ(panel->_state->SelectedIndex(), 0);
  BattleScreensBed::Tap(panel);
  EXPECT_EQ(panel->_state->SelectedIndex(), 1);
  EXPECT_FALSE(panel->CanClick());
  BattleScreensBed::Tap(panel);  // a second tap does nothing
  // The loader is hidden when the flight completes, which makes it the signal to wait for.
  ASSERT_TRUE(bed_.StepUntil([&] { return !loader->Visible(); }));
  EXPECT_TRUE(dialog_->_kunItem->visible());
  EXPECT_EQ(world().pauseCount, 0);
}

TEST_F(BattleGuidePanelsTest, TheRewardSlotWaitsOnceTheLastWaveIsOver) {
  struct Case {
    float seconds;
    const char* text;
  } cases[] = {{65.237f, "65'23\""}, {5.5f, "05'50\""}, {0.0f, "00'00\""}, {125.0f, "125'00\""}};
  // Covers rounding down (65.237 gives 23 hundredths), padding to two digits (5.5 gives 05'50")
  // and a value above a minute that stays in seconds.
  for (const Case& c : cases) EXPECT_EQ(GuideKunItem::FormatRemain(c.seconds), c.text) << c.seconds;

  Open();
  GuideKunItem& slot = *dialog_->_kunItem;
  ASSERT_NE(dialog_->_state, nullptr);
  slot.SetVisible(false);
  // The outer page changes in the slot's Update, so steps are needed before each check.
  bed_.Step(2);
  EXPECT_EQ(dialog_->_state->SelectedIndex(), 0);
  slot.SetVisible(true);
  bed_.Step(2);
  // No waves: the reward already waits, and keeps waiting.
  EXPECT_EQ(dialog_->_state->SelectedIndex(), 1);
  EXPECT_EQ(slot._state->SelectedIndex(), 1);
  EXPECT_EQ(slot._time->Text(), "WaitGet");
  bed_.Step(2);
  EXPECT_EQ(slot._time->Text(), "WaitGet");
  BattleScreensBed::Tap(slot.Content());
  EXPECT_EQ(bed_.Tips(), (std::vector<std::string>{"KunItemCanGetTip_1"}));
}

TEST_F(BattleGuidePanelsTest, SeatFourTalksFromTheLeftAndTheBubbleGoesAfterItsTime) {
  Open();
  auto left = HeroTalkTip::Create(true);
  auto right = HeroTalkTip::Create(false);
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  EXPECT_FLOAT_EQ(left->Content()->PivotX(), 0.32f);
  EXPECT_FLOAT_EQ(right->Content()->PivotX(), 0.55f);
  left->SetWorld(&world());
  // Attached before Assign, which converts the battle point into the parent's coordinates.
  dialog_->Content->AddChild(left->Content()->shared_from_this());
  left->Assign("HeroTalkHello", 0, 0, 0.1f);
  EXPECT_TRUE(left->Content()->Visible());
  EXPECT_EQ(left->_desc->Text(), "HeroTalkHello");  // no text row: the key
  // The raw pointer stays valid after the bubble leaves its parent, because the tip still shares
  // ownership of it.
  platform::GComponent* bubble = left->Content();
  ASSERT_TRUE(bed_.StepUntil([&] { return bubble->Parent() == nullptr; }));
}

TEST_F(BattleGuidePanelsTest, TheLimitedDropTipShowsOnceWithoutATap) {
  // Shortened before Open, because the timers take their delays when the button gets its world.
  // The tip is due at 0.05 seconds and the button at 0.1.
  config::ClientParameterTable::BattleLimitDropTipDelay = 0.05f;
  config::ClientParameterTable::BattleLimitDropBtnDelay = 0.1f;
  Open(true);
  ASSERT_NE(dialog_->_limitDropTipBtn, nullptr);
  // The ratio is formatted as a whole percentage, so 0.9 reads 90%.
  EXPECT_EQ(dialog_->_limitDropTipBtn->_num->Text(), "90%");
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.Tips().empty(); }));
  // Runs on past the first tip, giving the button time to appear and a repeated tip the chance to
  // show up in the count.
  bed_.Step(20);
  EXPECT_EQ(std::count(bed_.Tips().begin(), bed_.Tips().end(), "BattleLimitDrop"), 1);
  EXPECT_TRUE(dialog_->_limitDropTipBtn->visible());
  // A tap shows the same tip as the timer, so the count goes from 1 to 2.
  BattleScreensBed::Tap(dialog_->_limitDropTipBtn->Content());
  EXPECT_EQ(std::count(bed_.Tips().begin(), bed_.Tips().end(), "BattleLimitDrop"), 2);
}

}  // namespace guide_panels_test
}  // namespace battle
