// The skip offer over its package: the automatic skip of a chapter's auto-challenge after
// BattleAutoNextDelay, the player's choice that stops it, the offer that waits outside the
// auto-challenge, and the assist tab's currency bar.
#include <gtest/gtest.h>

#include "config/MapTable.h"
#include "core/GameAgent.h"
#include "modes/AssistNavDialog.h"
#include "modes/ModeServices.h"
#include "modes/battle/BattleSkipDialog.h"
#include "modes/chapter/ChapterData.h"
#include "modes/testing/ModeScreensBed.h"
#include "net/messages/battle.pb.h"
#include "platform/uitk/Controller.h"
#include "player/testing/PlayerTestBed.h"
#include "widget/MoneyResWidget.h"

namespace modes {
namespace {

class BattleSkipDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    player::LoadCsvText(config::MapTable::Instance(), "ID,Name\nint32,string\ni,n\n,\n7001,Green Valley\n");
    bed_.LogIn();
  }
  void TearDown() override { config::MapTable::Instance().Unload(); }
  std::shared_ptr<BattleSkipDialog> Offer(pbproto::BattleType type) {
    ModeServices::Get().openSkipDialog(
        7001, static_cast<std::int32_t>(type), [this] { ++skips_; }, [this] { ++enters_; });
    return std::dynamic_pointer_cast<BattleSkipDialog>(bed_.WaitOpen("BattleSkipDialog"));
  }
  ModeScreensBed bed_;
  int skips_ = 0;
  int enters_ = 0;
};

TEST_F(BattleSkipDialogTest, AnAutoChallengeSkipsByItselfAfterTheDelayUnlessThePlayerChose) {
  bed_.Agent().Get<ChapterData>().autoChallenge = true;
  auto dialog = Offer(pbproto::BattleType::BattleSection);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->_name->Text(), "Green Valley");
  EXPECT_EQ(dialog->_automatic->SelectedIndex(), 1);
  bed_.Step(30);  // half the delay
  EXPECT_EQ(skips_, 0);
  ASSERT_TRUE(bed_.StepUntil([&] { return skips_ == 1; }));
  EXPECT_EQ(enters_, 0);
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.IsOpen("BattleSkipDialog"); }));
  dialog.reset();

  // The player fights before the delay ends: no skip follows.
  dialog = Offer(pbproto::BattleType::BattleSection);
  ASSERT_NE(dialog, nullptr);
  bed_.Step(10);
  ModeScreensBed::Tap(dialog->_btnRevert);
  EXPECT_EQ(enters_, 1);
  bed_.Step(120);
  EXPECT_EQ(skips_, 1);
}

// The dialog offered again before the first offer's delay ran out: the skip waits the whole
// delay of the new offer, and comes once.
TEST_F(BattleSkipDialogTest, AnOfferMadeAgainWaitsItsOwnDelay) {
  bed_.Agent().Get<ChapterData>().autoChallenge = true;
  auto dialog = Offer(pbproto::BattleType::BattleSection);
  ASSERT_NE(dialog, nullptr);
  bed_.Step(40);
  dialog->Assgin(
      7001, [this] { ++skips_; }, [this] { ++enters_; }, pbproto::BattleType::BattleSection);
  bed_.Step(40);  // past the first offer's delay, halfway through the second's
  EXPECT_EQ(skips_, 0);
  ASSERT_TRUE(bed_.StepUntil([&] { return skips_ == 1; }));
  bed_.Step(120);
  EXPECT_EQ(skips_, 1);
}

TEST_F(BattleSkipDialogTest, OutsideAnAutoChallengeTheOfferWaitsForThePlayer) {
  auto dialog = Offer(pbproto::BattleType::BattleSection);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->_automatic->SelectedIndex(), 0);
  bed_.Step(120);
  EXPECT_EQ(skips_, 0);
  EXPECT_TRUE(bed_.IsOpen("BattleSkipDialog"));
  ModeScreensBed::Tap(dialog->_btnStart);
  EXPECT_EQ(skips_, 1);
  EXPECT_EQ(enters_, 0);
  EXPECT_TRUE(bed_.StepUntil([&] { return !bed_.IsOpen("BattleSkipDialog"); }));
}

TEST_F(BattleSkipDialogTest, TheAssistTabShowsItsBuiltInCurrencies) {
  auto dialog = bed_.Open<AssistNavDialog>();
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->_money, nullptr);
  EXPECT_TRUE(dialog->_money->HasMoneyID(22));
  EXPECT_TRUE(dialog->_money->HasMoneyID(23));
  EXPECT_NE(dialog->_list, nullptr);
}

}  // namespace
}  // namespace modes
