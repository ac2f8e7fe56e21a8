// The kitchen game played through the toolkit stand-in against the local game server, on the
// sample tables and the package description in testdata: the clock and the order arrivals,
// tickets sliding to their places, timing out and moving up, a stew prepared (washed, cut, in
// order, with oil), cooked and served to a win that reports level 1, a pot reserved while it is
// served, the pot's fire, gas, cooking range, burning and dumping, and the blocks and tools.
#include "minigame/arcade/kitchen/MiniGame38Dialog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "config/MiniGame38LevelTable.h"
#include "config/MiniGame38_FoodTable.h"
#include "config/MiniGame38_OrderTable.h"
#include "core/testing/LogCapture.h"
#include "minigame/arcade/kitchen/MiniGame38Pot.h"
#include "minigame/testing/ArcadeTestKit.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "view/audio/AudioHelper.h"

namespace minigame::mg38 {
namespace test_mg38_dialog {

using namespace minigame::arcadetest;

constexpr std::int32_t kGameId = 38;
constexpr std::int32_t kAward = 380;

// The finger goes down on `obj`, carries it to (x, y) and lifts there.
void DropAt(platform::GObject* obj, float x, float y) {
  ASSERT_TRUE(obj);
  platform::Stage::Inst().SetTouchPosition(0, x, y);
  obj->StartDrag(0);
  obj->DragTo(x, y);
  obj->EndDrag();
}

// A point inside the object's rectangle.
void DropOn(platform::GObject* obj, const platform::GObject* target) {
  ASSERT_TRUE(target);
  DropAt(obj, target->X() + 10, target->Y() + 10);
}

class MiniGame38DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterMiniGame38Items();
    AddPackageDialog<MiniGame38Dialog>(bed_, "MiniGame38", "MiniGame38Dialog");
    LoadSampleRows(config::MiniGame38LevelTable::Instance(), "MiniGame38Level");
    LoadSampleRows(config::MiniGame38_FoodTable::Instance(), "MiniGame38_Food");
    LoadSampleRows(config::MiniGame38_OrderTable::Instance(), "MiniGame38_Order");
    bed_.Games("38,380,MiniGame38Dialog,0,\n");
    bed_.LogIn();
  }
  void TearDown() override {
    config::MiniGame38LevelTable::Instance().Unload();
    config::MiniGame38_FoodTable::Instance().Unload();
    config::MiniGame38_OrderTable::Instance().Unload();
  }
  std::shared_ptr<MiniGame38Dialog> Open(std::int32_t level) {
    return Start<MiniGame38Dialog>(bed_, "MiniGame38Dialog", kGameId, level);
  }
  template <class T>
  T* Child(MiniGame38Dialog& game, const char* name) {
    return game._widget ? dynamic_cast<T*>(game._widget->GetChild(name)) : nullptr;
  }
  // Steps 50 ms frames until `done` holds, at most `seconds`; false when it never does.
  template <class F>
  bool AdvanceUntil(double seconds, F done) {
    for (double t = 0; t < seconds; t += 0.05) {
      if (done()) return true;
      Advance(bed_, 0.05);
    }
    return done();
  }
  void TapMenu(MiniGame38Dialog& game, const char* name) { Tap(Child<platform::GObject>(game, name)); }
  // The ingredient in block `i`, washed in the bucket when it needs it and cut when it needs it.
  void Prepare(MiniGame38Dialog& game, int i) {
    MiniGame38DishesMaterial* block = game.Blocks()[static_cast<std::size_t>(i)];
    if (block->_dishesMaterial.CanWash) {
      DropOn(block, Child<platform::GObject>(game, "bucket"));
      Advance(bed_, 0.8);
    }
    if (block->_dishesMaterial.CanCut) {
      DropOn(game._knife, block);
      Advance(bed_, 0.7);
    }
  }
  // A stew in pot 0 from fresh blocks: tomato then meat (or the other way round), both
  // prepared, with oil or without; then cooked.
  void CookStew(MiniGame38Dialog& game, bool withOil = true, bool reversed = false) {
    TapMenu(game, reversed ? "meat" : "tomato");
    TapMenu(game, reversed ? "tomato" : "meat");
    Prepare(game, 0);
    Prepare(game, 1);
    MiniGame38Pot* pot = game.Pots()[0];
    DropOn(game.Blocks()[0], pot);
    DropOn(game.Blocks()[1], pot);
    if (withOil) {
      DropOn(Child<platform::GObject>(game, "oil"), pot);
      Advance(bed_, 0.7);
    }
    Tap(pot->_fireButton);
    ASSERT_TRUE(AdvanceUntil(5, [pot] { return pot->Cooking()._curTemperature >= 60; }));
    Tap(pot->_fireButton);  // it cools back through the range while the dish cooks
    ASSERT_TRUE(AdvanceUntil(4, [pot] { return pot->Cooking()._isDishesFinish; }));
  }
  MiniGameTestBed bed_;
};

TEST_F(MiniGame38DialogTest, TheClockBringsTicketsAfterEachWaitSkipsAFullRowAndLosesBelowZero) {
  auto game = Open(0);
  ASSERT_TRUE(game);
  // The opener's Assign, again: the clock starts at the level's time.
  game->Assign(kGameId, 0);
  EXPECT_EQ(game->_timer->Text(), "1:5");
  EXPECT_EQ(game->_levelLabel->Text(), "Level 1");
  EXPECT_EQ(game->_scoreLabel->Text(), "分数 0/100");
  ASSERT_EQ(game->Pots().size(), 2u);
  EXPECT_EQ(game->_widget->GetController("pot")->SelectedIndex(), 1);

  Advance(bed_, 2.9);
  EXPECT_TRUE(game->Tickets().empty());
  Advance(bed_, 0.3);  // 3.2 s
  ASSERT_EQ(game->Tickets().size(), 1u);
  const auto first = game->Tickets()[0];
  EXPECT_FALSE(first->Started());
  EXPECT_GT(first->X(), 900);  // slid in from (1000, 218)
  EXPECT_EQ(first->_dishesname->Text(), "stew");
  EXPECT_EQ(first->_time->Text(), "30");
  // Two rows (tomato x1, meat x1) and the oil icon, since oil counts for this dish.
  ASSERT_EQ(first->_materialsList->NumChildren(), 2);
  auto* row = first->_materialsList->GetChildAt(0)->AsCom();
  EXPECT_EQ(dynamic_cast<platform::GLoader*>(row->GetChild("icon"))->Url(), "ui://MiniGame38/tomato");
  EXPECT_EQ(dynamic_cast<platform::GTextField*>(row->GetChild("requestNumber"))->Text(), "x1");
  EXPECT_EQ(first->_spices->NumChildren(), 1);
  // 814.5 px at 1.3 s per 886 px: at its place about 1.2 s after it came, counting from then.
  Advance(bed_, 0.8);  // 4.0 s
  EXPECT_FALSE(first->Started());
  EXPECT_EQ(first->_time->Text(), "30");
  Advance(bed_, 0.4);  // 4.4 s
  EXPECT_TRUE(first->Started());
  EXPECT_FLOAT_EQ(first->X(), 185.5f);
  EXPECT_FLOAT_EQ(first->Y(), 218);

  Advance(bed_, 3.5);  // 7.9 s
  EXPECT_EQ(game->Tickets().size(), 1u);
  Advance(bed_, 0.4);  // 8.3 s
  EXPECT_EQ(game->Tickets().size(), 2u);
  Advance(bed_, 5.0);  // 13.3 s
  ASSERT_EQ(game->Tickets().size(), 3u);
  const auto second = game->Tickets()[1];
  Advance(bed_, 5.0);  // 18.3 s: three on screen, this arrival is skipped
  EXPECT_EQ(game->Tickets().size(), 3u);
  EXPECT_EQ(game->Tickets()[0], first);

  // The first ticket runs out 30 s after it reached its place (about 34.3 s), leaves with 0 and
  // the others move up one place.
  Advance(bed_, 15.7);  // 34.0 s
  EXPECT_EQ(game->Tickets()[0], first);
  Advance(bed_, 1.0);
  ASSERT_FALSE(game->Tickets().empty());
  EXPECT_EQ(game->Tickets()[0], second);
  EXPECT_TRUE(first->Finished());
  EXPECT_FLOAT_EQ(first->FinalScore(), 0);
  EXPECT_FLOAT_EQ(game->CurrentScore(), 0);
  Advance(bed_, 1.5);
  EXPECT_FLOAT_EQ(second->X(), 185.5f);

  ASSERT_TRUE(AdvanceUntil(40, [&] { return game->TimeLeft() < 0.2f; }));
  EXPECT_FALSE(game->IsFinished());
  ASSERT_TRUE(AdvanceUntil(1, [&] { return game->IsFinished(); }));
  EXPECT_LT(game->TimeLeft(), 0);
  EXPECT_FALSE(game->IsWon());
  Advance(bed_, 1.1);
  EXPECT_TRUE(game->_resultPanel->_iconLose->Visible());
  EXPECT_TRUE(game->_resultPanel->visible());
  EXPECT_TRUE(gamekit::SentRequests(bed_).empty());
}

TEST_F(MiniGame38DialogTest, AStewPreparedInOrderWithOilIsServedForAWinThatReportsLevelOne) {
  auto game = Open(0);
  ASSERT_TRUE(game);
  CookStew(*game);
  MiniGame38Pot* pot = game->Pots()[0];
  EXPECT_EQ(pot->InferenceDishesName(), "stew");
  EXPECT_TRUE(pot->_dishes->GetChild("stew")->Visible());  // the bar's label
  EXPECT_FALSE(pot->_dishes->GetChild("salad")->Visible());
  EXPECT_GE(pot->_dishes->Value(), 100);
  Advance(bed_, 0.9);  // the flash, then the dish and its rating
  EXPECT_EQ(pot->_materialInPot->GetController("stateController")->SelectedIndex(), 1);
  EXPECT_TRUE(pot->_materialInPot->GetChild("stew")->Visible());
  EXPECT_EQ(pot->_evaluate->Url(), "ui://MiniGame38/perfect");

  ASSERT_TRUE(AdvanceUntil(5, [&] { return !game->Tickets().empty() && game->Tickets()[0]->ServingButtonAppear(); }));
  const auto ticket = game->Tickets()[0];
  EXPECT_EQ(ticket->DishesInWhichPots(), 0);
  Tap(ticket->_servingButton);
  EXPECT_TRUE(ticket->WaitResult());
  EXPECT_FLOAT_EQ(ticket->FinalScore(), 100);
  for (platform::Controller* c : ticket->MaterialsTypeControllers()) EXPECT_EQ(c->SelectedIndex(), 1);
  ASSERT_TRUE(AdvanceUntil(3, [&] { return game->IsFinished(); }));
  EXPECT_TRUE(game->IsWon());
  EXPECT_FLOAT_EQ(game->CurrentScore(), 100);
  EXPECT_EQ(game->_scoreLabel->Text(), "分数 100/100");
  Advance(bed_, 0.9);
  EXPECT_TRUE(pot->MaterialsInPots().empty());  // cleared after the rows played
  EXPECT_FALSE(game->_resultPanel->visible());
  Advance(bed_, 0.2);
  EXPECT_TRUE(game->_resultPanel->_iconWin->Visible());
  ASSERT_TRUE(
      bed_.Loop().StepUntil([] { return MiniGameHelper::GetInt(pbproto::MiniGameReqType::MiniGameReqPass, kAward) == 1; }));
  const auto sent = gamekit::SentRequests(bed_);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(static_cast<int>(sent[0].reqType), 1);
  EXPECT_EQ(sent[0].ID, kAward);
  EXPECT_EQ(sent[0].Level, 1);
}

TEST_F(MiniGame38DialogTest, TheTargetReachedInTheFrameTheClockRunsOutShowsTheWin) {
  auto game = Open(0);
  ASSERT_TRUE(game);
  CookStew(*game);
  ASSERT_TRUE(AdvanceUntil(5, [&] { return !game->Tickets().empty() && game->Tickets()[0]->ServingButtonAppear(); }));
  const auto ticket = game->Tickets()[0];
  Tap(ticket->_servingButton);
  ASSERT_TRUE(AdvanceUntil(3, [&] { return ticket->_out->Playing(); }));
  // One long frame: the ticket leaves, its score reaches the target, and the clock runs out.
  bed_.Loop().Player().Step(100);
  EXPECT_LT(game->TimeLeft(), 0);
  EXPECT_TRUE(game->IsFinished());
  EXPECT_TRUE(game->IsWon());
  Advance(bed_, 1.1);
  EXPECT_TRUE(game->_resultPanel->_iconWin->Visible());
  EXPECT_FALSE(game->_resultPanel->_iconLose->Visible());
}

TEST_F(MiniGame38DialogTest, APotBeingServedIsReservedSoASecondTicketCannotScoreTheSameDish) {
  auto game = Open(1);  // one pot, a stew ticket every second, a target out of reach
  ASSERT_TRUE(game);
  ASSERT_EQ(game->Pots().size(), 1u);
  CookStew(*game, /*withOil=*/false);
  ASSERT_TRUE(AdvanceUntil(3, [&] {
    return game->Tickets().size() == 3u && game->Tickets()[0]->ServingButtonAppear() && game->Tickets()[1]->ServingButtonAppear();
  }));
  const auto first = game->Tickets()[0];
  const auto second = game->Tickets()[1];
  Tap(first->_servingButton);
  // Without oil the stew counts half.
  EXPECT_FLOAT_EQ(first->FinalScore(), 50);
  Advance(bed_, 0.05);
  EXPECT_EQ(second->DishesInWhichPots(), -1);
  Tap(second->_servingButton);
  EXPECT_FALSE(second->WaitResult());
  // Nor can the reserved pot be dumped or take more.
  MiniGame38Pot* pot = game->Pots()[0];
  EXPECT_FALSE(pot->AddDishesMaterialToPot(game->NameToMaterials().at("rice")));
  ASSERT_TRUE(AdvanceUntil(3, [&] { return first->Finished(); }));
  Advance(bed_, 0.3);
  EXPECT_FLOAT_EQ(game->CurrentScore(), 50);
  EXPECT_TRUE(pot->MaterialsInPots().empty());
  EXPECT_FALSE(second->WaitResult());
  EXPECT_FLOAT_EQ(second->FinalScore(), 0);
}

TEST_F(MiniGame38DialogTest, ADumpedPotLosesItsTicketAndTheWrongOrderMatchesWithWrongRows) {
  auto game = Open(1);
  ASSERT_TRUE(game);
  MiniGame38Pot* pot = game->Pots()[0];
  platform::GObject* can = Child<platform::GObject>(*game, "garbageCan");
  CookStew(*game, /*withOil=*/false);
  ASSERT_TRUE(AdvanceUntil(3, [&] { return !game->Tickets().empty() && game->Tickets()[0]->ServingButtonAppear(); }));
  const auto ticket = game->Tickets()[0];
  // The cooked, unserved pot dumped: the ticket's match goes in the next frame, then its button.
  platform::Stage::Inst().SetTouchPosition(0, can->X() + 5, can->Y() + 5);
  pot->_materialInPot->TouchBegin(0);
  pot->_materialInPot->TouchEnd(0);
  EXPECT_TRUE(pot->MaterialsInPots().empty());
  EXPECT_FALSE(pot->Cooking()._isDishesFinish);
  Advance(bed_, 0.05);
  EXPECT_EQ(ticket->DishesInWhichPots(), -1);
  Advance(bed_, 0.3);
  EXPECT_FALSE(ticket->ServingButtonAppear());

  // Meat before tomato still matches, but both rows count their wrong share: 2 x 0.1 x 100,
  // halved without oil.
  CookStew(*game, /*withOil=*/false, /*reversed=*/true);
  ASSERT_TRUE(AdvanceUntil(3, [&] { return ticket->ServingButtonAppear(); }));
  Tap(ticket->_servingButton);
  EXPECT_FLOAT_EQ(ticket->FinalScore(), 10);
  for (platform::Controller* c : ticket->MaterialsTypeControllers()) EXPECT_EQ(c->SelectedIndex(), 2);
}

TEST_F(MiniGame38DialogTest, ThePotsFireGasCookingRangeBurningAndDumping) {
  auto game = Open(1);
  ASSERT_TRUE(game);
  MiniGame38Pot* pot = game->Pots()[0];
  platform::Controller* fire = pot->GetController("fireController");
  // The range markers stand at 70 % and 40 % of the 200 px bar, from its bottom.
  EXPECT_FLOAT_EQ(pot->_temperature->GetChild("top")->Y(), 60);
  EXPECT_FLOAT_EQ(pot->_temperature->GetChild("button")->Y(), 120);
  EXPECT_EQ(pot->_gas->Max(), 10);

  TapMenu(*game, "rice");
  DropOn(game->Blocks()[0], pot);
  EXPECT_EQ(pot->_materialIconList->NumChildren(), 1);
  EXPECT_TRUE(pot->_materialInPot->GetChild("rice")->Visible());
  Tap(pot->_fireButton);
  EXPECT_EQ(fire->SelectedIndex(), 1);
  EXPECT_EQ(pot->_fireButton->GetController("type")->SelectedIndex(), 0);
  Advance(bed_, 1.5);  // 37.5 degrees (25 a second): nothing cooks yet
  EXPECT_FLOAT_EQ(pot->Cooking()._materialProgressList[0], 0);
  Advance(bed_, 0.5);  // 50 degrees
  EXPECT_GT(pot->Cooking()._materialProgressList[0], 0);
  // At 100 degrees (4 s) the pot burns, a stain shows; the fire burns on.
  Advance(bed_, 2.2);
  EXPECT_TRUE(pot->Cooking()._isDishesBurned);
  EXPECT_EQ(pot->GetController("stainController")->SelectedIndex(), 1);
  EXPECT_TRUE(pot->_materialInPot->GetChild("burnt")->Visible());
  EXPECT_FALSE(pot->_materialInPot->GetChild("rice")->Visible());
  EXPECT_EQ(fire->SelectedIndex(), 1);
  // Gas 10 at 2 a second: the fire goes out by itself after 5 s, and the button does nothing
  // while the gas refills.
  Advance(bed_, 1.0);  // 5.2 s
  EXPECT_EQ(fire->SelectedIndex(), 0);
  EXPECT_EQ(pot->_fireButton->GetController("type")->SelectedIndex(), 1);
  Tap(pot->_fireButton);
  EXPECT_EQ(fire->SelectedIndex(), 0);

  // The shovel cools the pot once, by 30.
  const float before = pot->Cooking()._curTemperature;
  DropOn(game->_shovel, pot);
  EXPECT_FALSE(game->_shovel->Visible());
  Advance(bed_, 0.55);
  EXPECT_TRUE(game->_shovel->Visible());
  EXPECT_NEAR(pot->Cooking()._curTemperature, before - 30 - 10 * 0.55, 0.6);

  // Dumping: the contents dragged over the garbage can empty the pot; the stain stays.
  platform::GObject* can = Child<platform::GObject>(*game, "garbageCan");
  platform::Stage::Inst().SetTouchPosition(0, pot->X() + 100, pot->Y() + 100);
  pot->_materialInPot->TouchBegin(0);
  platform::Stage::Inst().SetTouchPosition(0, can->X() + 20, can->Y() + 20);
  pot->_materialInPot->TouchMove(0);
  EXPECT_FLOAT_EQ(pot->_materialInPot->X(), can->X() + 20 - pot->X());
  pot->_materialInPot->TouchEnd(0);
  EXPECT_FLOAT_EQ(pot->_materialInPot->X(), 70);
  EXPECT_TRUE(pot->MaterialsInPots().empty());
  EXPECT_FALSE(pot->Cooking()._isDishesBurned);
  EXPECT_FALSE(pot->_materialInPot->GetChild("burnt")->Visible());
  EXPECT_EQ(pot->_materialIconList->NumChildren(), 0);
  EXPECT_EQ(pot->GetController("stainController")->SelectedIndex(), 1);
  // The rag cleans it; a rag dropped outside every pot returns and cleans nothing.
  DropAt(game->_rag, 20, 20);
  EXPECT_FLOAT_EQ(game->_rag->X(), 650);
  EXPECT_EQ(pot->GetController("stainController")->SelectedIndex(), 1);
  DropOn(game->_rag, pot);
  EXPECT_FLOAT_EQ(game->_rag->X(), 650);
  Advance(bed_, 0.55);
  EXPECT_EQ(pot->GetController("stainController")->SelectedIndex(), 0);
}

// A burnt pot that has cooled below its top keeps its burnt contents, and the rag cleans its
// stain for good; only a pot that reaches the top again is stained again.
TEST_F(MiniGame38DialogTest, TheRagCleansABurntPotThatHasCooled) {
  auto game = Open(1);
  ASSERT_TRUE(game);
  MiniGame38Pot* pot = game->Pots()[0];
  platform::Controller* stain = pot->GetController("stainController");
  TapMenu(*game, "rice");
  DropOn(game->Blocks()[0], pot);
  Tap(pot->_fireButton);
  Advance(bed_, 4.2);  // 100 degrees: burnt
  ASSERT_TRUE(pot->Cooking()._isDishesBurned);
  ASSERT_EQ(stain->SelectedIndex(), 1);
  Tap(pot->_fireButton);  // the fire off: the pot cools
  Advance(bed_, 0.5);
  DropOn(game->_rag, pot);
  Advance(bed_, 0.55);
  EXPECT_EQ(stain->SelectedIndex(), 0);
  Advance(bed_, 1.0);
  EXPECT_EQ(stain->SelectedIndex(), 0) << "the cleaned stain stays clean";
  EXPECT_TRUE(pot->Cooking()._isDishesBurned);
  EXPECT_TRUE(pot->_materialInPot->GetChild("burnt")->Visible());
  EXPECT_FALSE(pot->Cooking().Matchable());
}

TEST_F(MiniGame38DialogTest, TheMenuBlocksKnifeAndBottles) {
  core::LogCapture log;
  auto game = Open(0);
  ASSERT_TRUE(game);
  const auto& blocks = game->Blocks();
  ASSERT_EQ(blocks.size(), 3u);
  // Tomato needs washing only: its marker shows, the cutting one does not.
  TapMenu(*game, "tomato");
  EXPECT_FALSE(blocks[0]->_empty);
  EXPECT_TRUE(blocks[0]->_needWash->Visible());
  EXPECT_FALSE(blocks[0]->_needCut->Visible());
  EXPECT_EQ(blocks[0]->_icon->Url(), "ui://MiniGame38/tomato");
  TapMenu(*game, "meat");
  TapMenu(*game, "rice");
  TapMenu(*game, "tomato");  // a fourth tap with every block taken changes nothing
  EXPECT_EQ(blocks[0]->_dishesMaterial._name, "tomato");
  EXPECT_EQ(blocks[1]->_dishesMaterial._name, "meat");
  EXPECT_EQ(blocks[2]->_dishesMaterial._name, "rice");
  game->DistributeMaterialBlock("caviar");
  EXPECT_TRUE(log.Contains("unknow name caviar"));
  // Picture names come from the tables: only plain item names of the package are shown.
  for (const char* name : {"../tomato", "ui://Other/x", "onion"}) {
    DishesMaterial odd;
    odd._name = name;
    auto probe = std::make_shared<MiniGame38DishesMaterial>();
    auto icon = std::make_shared<platform::GLoader>();
    icon->SetUrl("ui://MiniGame38/rice");
    probe->_icon = icon.get();
    probe->AssignMaterial(odd);
    EXPECT_EQ(icon->Url(), "") << name;
  }
  EXPECT_TRUE(log.Contains("refused picture name \"../tomato\""));
  EXPECT_TRUE(log.Contains("no item ui://MiniGame38/onion"));

  // The bucket washes once; a second drop only sends the block back.
  platform::GObject* bucket = Child<platform::GObject>(*game, "bucket");
  DropOn(blocks[0], bucket);
  EXPECT_FLOAT_EQ(blocks[0]->X(), bucket->X() + 10);  // stays while it shakes
  EXPECT_FALSE(blocks[0]->Draggable());
  Advance(bed_, 0.8);
  EXPECT_FLOAT_EQ(blocks[0]->X(), 100);
  EXPECT_FALSE(blocks[0]->_needWash->Visible());
  EXPECT_FLOAT_EQ(blocks[0]->_dishesMaterial.WashPoint, 1);
  DropOn(blocks[0], bucket);
  EXPECT_FLOAT_EQ(blocks[0]->X(), 100);

  // The knife on a block that needs no cutting does nothing but return; on meat it cuts.
  DropOn(game->_knife, blocks[2]);
  EXPECT_FLOAT_EQ(game->_knife->X(), 500);
  EXPECT_TRUE(game->_knife->Visible());
  EXPECT_TRUE(blocks[1]->_needCut->Visible());
  DropOn(game->_knife, blocks[1]);
  EXPECT_FALSE(game->_knife->Visible());
  Advance(bed_, 0.7);
  EXPECT_TRUE(game->_knife->Visible());
  EXPECT_FALSE(blocks[1]->_needCut->Visible());
  EXPECT_EQ(blocks[1]->_icon->Url(), "ui://MiniGame38/meat_cut");
  EXPECT_FLOAT_EQ(blocks[1]->_dishesMaterial.CutPoint, 1);

  // The garbage can empties a block; so does a pot, which keeps the block's washed copy.
  DropOn(blocks[2], Child<platform::GObject>(*game, "garbageCan"));
  EXPECT_TRUE(blocks[2]->_empty);
  EXPECT_FLOAT_EQ(blocks[2]->X(), 500);
  MiniGame38Pot* pot1 = game->Pots()[1];
  DropOn(blocks[0], pot1);
  EXPECT_TRUE(blocks[0]->_empty);
  ASSERT_EQ(pot1->MaterialsInPots().size(), 1u);
  EXPECT_FLOAT_EQ(pot1->MaterialsInPots()[0].WashPoint, 1);
  // The knife on an emptied block does nothing.
  DropOn(game->_knife, blocks[0]);
  EXPECT_TRUE(game->_knife->Visible());

  // Salt on pot 1 pours at (750, 1274); a second salt adds nothing.
  auto* salt = Child<MiniGame38Seasoning>(*game, "salt");
  EXPECT_EQ(salt->_icon->Url(), "ui://MiniGame38/salt");
  DropOn(salt, pot1);
  EXPECT_FLOAT_EQ(salt->X(), 750);
  EXPECT_FLOAT_EQ(salt->Y(), 1274);
  Advance(bed_, 0.7);
  EXPECT_FLOAT_EQ(salt->X(), 100);
  EXPECT_TRUE(pot1->Cooking()._addSalt);
  EXPECT_EQ(pot1->_materialIconList->NumChildren(), 2);
  DropOn(salt, pot1);
  Advance(bed_, 0.7);
  EXPECT_EQ(pot1->_materialIconList->NumChildren(), 2);
  DropAt(salt, 10, 10);  // outside every pot: straight back
  EXPECT_FLOAT_EQ(salt->X(), 100);

  // A full pot (six ingredients) takes no seventh; the block is emptied all the same.
  for (int i = 0; i < 5; ++i) {
    TapMenu(*game, "rice");
    DropOn(blocks[0], pot1);
  }
  ASSERT_EQ(pot1->MaterialsInPots().size(), 6u);
  TapMenu(*game, "rice");
  DropOn(blocks[0], pot1);
  EXPECT_TRUE(blocks[0]->_empty);
  EXPECT_EQ(pot1->MaterialsInPots().size(), 6u);
  EXPECT_EQ(pot1->_materialIconList->NumChildren(), 7);  // six ingredients and the salt
}

TEST_F(MiniGame38DialogTest, AnOrderDrawWithoutWeightsLogsAndSkipsTheArrival) {
  core::LogCapture log;
  auto game = Open(3);  // the only order weighs 0
  ASSERT_TRUE(game);
  Advance(bed_, 2.2);
  EXPECT_TRUE(game->Tickets().empty());
  EXPECT_GE(log.Count(core::LogLevel::Error, "Wrong index generated"), 2u);
  EXPECT_TRUE(game->Playing());
}

TEST_F(MiniGame38DialogTest, AMissingLevelRowStartsNothingAndBackStillLeaves) {
  core::LogCapture log;
  auto game = Open(9);
  ASSERT_TRUE(game);
  EXPECT_TRUE(game->LevelMissing());
  EXPECT_EQ(log.Count(core::LogLevel::Error, "no MiniGame38Level row for level 10"), 1u);
  Advance(bed_, 5);
  EXPECT_FALSE(game->Playing());
  EXPECT_FALSE(game->IsFinished());
  EXPECT_TRUE(game->Tickets().empty());
  ASSERT_TRUE(MiniGameTestBed::Click(*game, "btnBack"));
  EXPECT_TRUE(game->IsClosed());
  EXPECT_TRUE(gamekit::SentRequests(bed_).empty());
}

TEST_F(MiniGame38DialogTest, TheMusicSwitchesToOneOfTheKitchenTracksAndBackHome) {
  auto game = Open(0);
  ASSERT_TRUE(game);
  const std::string bgm = view::AudioHelper::BGM_CLIP();
  EXPECT_TRUE(bgm == "bgm_MiniGame38_0" || bgm == "bgm_MiniGame38_1" || bgm == "bgm_MiniGame38_2") << bgm;
  game->Close();
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return !ui::UIDialogManager::Instance().GetDialog("MiniGame38Dialog"); }));
  EXPECT_EQ(view::AudioHelper::BGM_CLIP(), "bgm_home");
}

}  // namespace test_mg38_dialog
}  // namespace minigame::mg38
