// The card duel played through the toolkit stand-in against the local game server, on the sample
// level rows and package description in testdata: damage through the shield, the merge of two
// cards 1, drops that return, the hand's refill, the enemy's strike, a win reported under the
// fixed id 19, a loss, and a close during the enemy's half-turn.
#include "minigame/arcade/cardduel/MiniGame19Dialog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "config/MiniGame19LevelTable.h"
#include "core/testing/LogCapture.h"
#include "minigame/framework/MiniGameRandom.h"
#include "minigame/testing/ArcadeTestKit.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"

namespace minigame::mg19 {
namespace test_mg19_dialog {

using namespace minigame::arcadetest;
using Card = MiniGame19Dialog::CardItem;

constexpr std::int32_t kGameId = 19;
constexpr std::int32_t kAward = 190;

TEST(MiniGame19HelperTest, DamageEmptiesTheShieldFirst) {
  struct Case {
    int hp, shield, damage, hpAfter, shieldAfter;
  } cases[] = {
      {10, 5, 8, 7, 0},   // shield 5, damage 8: the rest, 3, comes off the hit points
      {10, 8, 8, 10, 0},  // the shield holds it all
      {10, 9, 8, 10, 1},
      {5, 0, 8, -3, 0},  // hit points may go below zero
  };
  for (const Case& c : cases) {
    MiniGame19Helper::AttrData a{c.hp, c.shield};
    a.AddDamage(c.damage);
    EXPECT_EQ(a.HP, c.hpAfter) << c.hp << "/" << c.shield;
    EXPECT_EQ(a.Shiled, c.shieldAfter) << c.hp << "/" << c.shield;
  }
}

TEST(MiniGame19HelperTest, OnlyTwoCardsOneMergeIntoCardEleven) {
  struct Case {
    int a, b, id;
    bool upgrade;
  } cases[] = {{1, 1, 11, true}, {1, 11, 111, false}, {11, 11, 1111, false}, {11, 1, 111, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(MiniGame19Helper::GetUpgradeCardID(c.a, c.b), c.id) << c.a << "+" << c.b;
    EXPECT_EQ(MiniGame19Helper::GetUpgradeCard(c.a, c.b).has_value(), c.upgrade) << c.a << "+" << c.b;
  }
  EXPECT_EQ(MiniGame19Helper::GetUpgradeCard(1, 1)->Damage, 12);
  EXPECT_EQ(MiniGame19Helper::GetConfig(1)->Damage, 8);
  // Digits that make no number in range give 0.
  EXPECT_EQ(MiniGame19Helper::GetUpgradeCardID(99999, 100000), 0);
  EXPECT_EQ(MiniGame19Helper::GetUpgradeCardID(-2, -1), 0);
}

TEST(MiniGame19HelperTest, TheHandFillsToFiveAndThenDrawsNone) {
  std::vector<MiniGame19Helper::CardConfig> hand;
  MiniGame19Helper::FillCards(hand);
  ASSERT_EQ(hand.size(), 5u);
  for (const auto& c : hand) EXPECT_EQ(c.ID, 1);
  MiniGame19Helper::FillCard(hand);
  EXPECT_EQ(hand.size(), 5u);
  hand.pop_back();
  hand.pop_back();
  MiniGame19Helper::FillCard(hand);
  EXPECT_EQ(hand.size(), 4u);
}

class MiniGame19DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterMiniGame19Items();
    MiniGameRandom::Seed(19);
    AddPackageDialog<MiniGame19Dialog>(bed_, "MiniGame19", "MiniGame19Dialog");
    LoadSampleRows(config::MiniGame19LevelTable::Instance(), "MiniGame19Level");
    bed_.Games("19,190,MiniGame19Dialog,0,\n");
    bed_.LogIn();
  }
  void TearDown() override { config::MiniGame19LevelTable::Instance().Unload(); }
  std::shared_ptr<MiniGame19Dialog> Open(std::int32_t level) {
    return Start<MiniGame19Dialog>(bed_, "MiniGame19Dialog", kGameId, level);
  }
  // The list's layout is the package's: here the cards stand in a row, 160 apart.
  static std::vector<Card*> LaidOut(MiniGame19Dialog& game) {
    std::vector<Card*> cards = game.Cards();
    for (std::size_t i = 0; i < cards.size(); ++i) cards[i]->SetXY(static_cast<float>(i) * 160, 0);
    return cards;
  }
  // The finger carries the card so that its centre lands on (x, y) of the list.
  static void DropCentreAt(Card* card, float x, float y) {
    card->StartDrag(0);
    card->DragTo(x - card->Width() / 2, y - card->Height() / 2);
    card->EndDrag();
  }
  void Play(MiniGame19Dialog& game, Card* card) {
    Tap(card);
    Tap(game._btn);
  }
  MiniGameTestBed bed_;
};

TEST_F(MiniGame19DialogTest, APlayedCardBreaksTheShieldThenTheEnemyStrikesAndANewTurnDraws) {
  auto game = Open(0);  // player 20/0, enemy 5/5
  ASSERT_TRUE(game);
  EXPECT_EQ(game->level->Text(), "Level 1");
  ASSERT_EQ(game->Cards().size(), 5u);
  EXPECT_EQ(game->Cards()[0]->_num->Text(), "RankValueTitle_ClanBoss+8");
  EXPECT_EQ(game->_turn->Text(), "1");
  Tap(game->_btn);  // nothing selected: nothing happens
  EXPECT_FALSE(game->InAI());
  Tap(game->Cards()[2]);
  EXPECT_TRUE(game->Cards()[2]->IsSelected);
  EXPECT_EQ(game->_op->SelectedIndex(), 1);
  Tap(game->Cards()[2]);  // a second tap clears the selection
  EXPECT_FALSE(game->Cards()[2]->IsSelected);
  EXPECT_EQ(game->_op->SelectedIndex(), 0);
  Play(*game, game->Cards()[2]);
  EXPECT_EQ(game->Enemy().HP, 2);
  EXPECT_EQ(game->Enemy().Shiled, 0);
  EXPECT_EQ(game->_hp2->Text(), "2");
  EXPECT_EQ(game->Cards().size(), 4u);
  EXPECT_TRUE(game->InAI());
  Tap(game->Cards()[0]);  // input is closed in the enemy's half
  EXPECT_FALSE(game->Cards()[0]->IsSelected);
  Advance(bed_, 0.95);
  EXPECT_EQ(game->Self().HP, 20);
  Advance(bed_, 0.1);
  EXPECT_EQ(game->Self().HP, 12);
  EXPECT_EQ(game->_state->SelectedIndex(), 1);
  EXPECT_TRUE(game->InAI());
  Advance(bed_, 1.0);
  EXPECT_FALSE(game->InAI());
  EXPECT_EQ(game->OpNum(), 2);
  EXPECT_EQ(game->_turn->Text(), "2");
  EXPECT_EQ(game->_state->SelectedIndex(), 0);
  ASSERT_EQ(game->Cards().size(), 5u);  // one card drawn
  // The second card ends it at once, reported as level 1 under id 19, not the award.
  Play(*game, game->Cards()[0]);
  EXPECT_TRUE(game->IsFinished());
  EXPECT_TRUE(game->_resultPanel->visible());
  EXPECT_TRUE(game->_resultPanel->_iconWin->Visible());
  Advance(bed_, 0.1);
  const auto sent = gamekit::SentRequests(bed_);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ID, MiniGame19Dialog::ReportId);
  EXPECT_NE(sent[0].ID, kAward);
  EXPECT_EQ(sent[0].Level, 1);
  // Input stays closed after the win.
  Tap(game->Cards()[0]);
  EXPECT_FALSE(game->Cards()[0]->IsSelected);
}

TEST_F(MiniGame19DialogTest, TwoCardsOneMergeIntoElevenThatStaysSelectedAndCanBePlayed) {
  auto game = Open(2);  // player 20/5, enemy 30/10
  ASSERT_TRUE(game);
  std::vector<Card*> cards = LaidOut(*game);
  DropCentreAt(cards[0], 160 + 75, 100);  // on card 1's centre
  EXPECT_TRUE(game->Merged());
  ASSERT_EQ(game->Hand().size(), 4u);
  EXPECT_EQ(game->Hand()[0].ID, 11);  // the target's entry, now at child index 0
  cards = game->Cards();
  ASSERT_EQ(cards.size(), 4u);
  EXPECT_EQ(cards[0]->Config.ID, 11);
  EXPECT_EQ(cards[0]->_num->Text(), "RankValueTitle_ClanBoss+12");
  EXPECT_TRUE(cards[0]->IsSelected);
  for (Card* c : cards) EXPECT_FALSE(c->Draggable());
  // The merge is used up: a second drag does nothing.
  cards[1]->StartDrag(0);
  EXPECT_FALSE(cards[1]->IsDragging());
  Tap(game->_btn);
  EXPECT_EQ(game->Enemy().Shiled, 0);
  EXPECT_EQ(game->Enemy().HP, 28);
  // The next turn opens the merge again and draws one card.
  Advance(bed_, 2.05);
  EXPECT_FALSE(game->Merged());
  EXPECT_EQ(game->Self().Shiled, 0);
  EXPECT_EQ(game->Self().HP, 17);
  EXPECT_EQ(game->Cards().size(), 4u);
  for (Card* c : game->Cards()) EXPECT_TRUE(c->Draggable());
}

TEST_F(MiniGame19DialogTest, DropsOnNothingOrOnACardElevenReturnToWhereTheDragBegan) {
  auto game = Open(2);
  ASSERT_TRUE(game);
  std::vector<Card*> cards = LaidOut(*game);
  DropCentreAt(cards[3], 700, 900);  // on nothing
  EXPECT_FALSE(game->Merged());
  EXPECT_FLOAT_EQ(cards[3]->X(), 480);
  EXPECT_FLOAT_EQ(cards[3]->Y(), 0);
  DropCentreAt(cards[0], 160 + 75, 100);  // 1 + 1
  ASSERT_TRUE(game->Merged());
  // Next turn: a card 1 dropped on the card 11 finds no upgrade.
  Play(*game, game->Cards()[1]);
  Advance(bed_, 2.05);
  ASSERT_FALSE(game->InAI());
  cards = LaidOut(*game);
  Card* eleven = nullptr;
  Card* one = nullptr;
  for (Card* c : cards) (c->Config.ID == 11 ? eleven : one) = c;
  ASSERT_TRUE(eleven && one);
  const float ox = one->X();
  DropCentreAt(one, eleven->X() + 75, 100);
  EXPECT_FALSE(game->Merged());
  EXPECT_FLOAT_EQ(one->X(), ox);
  EXPECT_EQ(game->Hand().size(), game->Cards().size());
}

TEST_F(MiniGame19DialogTest, AnEnemyAtExactlyZeroLosesAndAStrikeToZeroLosesThePlayer) {
  {
    auto game = Open(1);  // enemy 16/0: two cards of 8
    ASSERT_TRUE(game);
    Play(*game, game->Cards()[0]);
    Advance(bed_, 2.05);
    Play(*game, game->Cards()[0]);
    EXPECT_EQ(game->Enemy().HP, 0);
    EXPECT_TRUE(game->IsWon());
    EXPECT_TRUE(game->_resultPanel->_iconWin->Visible());
    game->Close();
  }
  Advance(bed_, 0.1);
  const std::size_t reported = gamekit::SentRequests(bed_).size();
  auto game = Open(3);  // player 8/0, enemy 100/0
  ASSERT_TRUE(game);
  Play(*game, game->Cards()[0]);
  Advance(bed_, 1.05);
  EXPECT_EQ(game->Self().HP, 0);
  EXPECT_TRUE(game->IsFinished());
  EXPECT_FALSE(game->IsWon());
  EXPECT_TRUE(game->_resultPanel->_iconLose->Visible());
  Advance(bed_, 2);
  EXPECT_TRUE(game->InAI());                                // no next turn after the loss
  EXPECT_EQ(gamekit::SentRequests(bed_).size(), reported);  // a loss is not reported
}

TEST_F(MiniGame19DialogTest, ClosingInTheEnemysHalfTurnStrikesNothing) {
  auto game = Open(0);
  ASSERT_TRUE(game);
  const auto panel = KeepPanel(*game);
  Play(*game, game->Cards()[0]);
  game->Close();
  Advance(bed_, 3);
  EXPECT_EQ(game->Self().HP, 20);
  EXPECT_EQ(game->OpNum(), 0);
  EXPECT_FALSE(panel->Visible());
}

TEST_F(MiniGame19DialogTest, AMissingLevelRowStartsNothing) {
  core::LogCapture log;
  auto game = Open(9);
  ASSERT_TRUE(game);
  EXPECT_TRUE(game->LevelMissing());
  EXPECT_TRUE(game->Cards().empty());
  EXPECT_TRUE(log.Contains("no MiniGame19Level row for level 10"));
}

}  // namespace test_mg19_dialog
}  // namespace minigame::mg19
