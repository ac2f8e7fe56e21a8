// The card offers of mini-game 75 on a running level: the weighted draw, the empty offer, the
// times a card may be taken, a treasure group's offer taken by a tap, a level won under an open
// offer, and the pooled damage numbers and hit effects.
#include "minigame/mg75/MiniGame75Cards.h"

#include <gtest/gtest.h>

#include <set>

#include "minigame/testing/MiniGame75TestKit.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"

namespace minigame {
namespace test_mg75cards {

using namespace mg75test;

class MiniGame75CardsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AddPackage(bed_);
    LevelRow treasure;
    treasure.treasures = "1,1,2,2";  // group 1 offers weapons, group 2 upgrades
    LoadLevels({treasure});
    // The default gun (1), two weapons (11, 12) and three gun upgrades of quality 1, 2 and 3
    // (weights 10, 0 and 30 by the level's CardWeight).
    LoadCards(
        "1,Gun,,1,,0,1,1,0\n11,Bow,,1,ui://MiniGame75/bow,0,1,0,0\n12,Fist,,2,../x,0,1,0,0\n"
        "101,More,,1,,0,1,0,0\n102,Zero,,2,,0,1,0,0\n103,Rare,,3,,0,2,0,0\n",
        "1,0,1,1,1,5,100,10,1,50,0,0,0,0,0,3,1\n11,0,2,1,1,5,100,10,1,50,0,0,0,0,0,3,1\n"
        "12,0,7,1,1,5,100,10,1,50,0,0,0,0,0,3,1\n101,1,1,1,0,0,0,0,0,0,0,2,50,3,1,0,0\n"
        "102,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0\n103,1,1,0,0,0,0,5,0,0,0,0,0,0,0,0,0\n");
    bed_.LogIn();
    game_ = Start(bed_, 0);
    ASSERT_TRUE(game_);
    GiveSkeleton(H().Hero()->_role);  // the hero steps the effects once its model is there
    panel_ = game_->_towerSkillBuildPanel.get();
    ASSERT_TRUE(panel_ && panel_->Content());
  }
  void TearDown() override {
    MiniGame75TowerSkillBuildDialog::SeedSource() = seeds_;
    H().Close();
  }
  MiniGame75Helper& H() { return MiniGame75Helper::Get(); }

  MiniGameTestBed bed_;
  std::shared_ptr<MiniGame75Dialog> game_;
  MiniGame75TowerSkillBuildDialog* panel_ = nullptr;
  std::function<std::uint32_t()> seeds_ = MiniGame75TowerSkillBuildDialog::SeedSource();
};

TEST_F(MiniGame75CardsTest, ADrawNeverOffersAWeightOfZeroAndStopsWhenOnlyZeroIsLeft) {
  EXPECT_EQ(H().CardRougeRate.at(101), 10);
  EXPECT_EQ(H().CardRougeRate.at(102), 0);
  EXPECT_EQ(H().CardRougeRate.at(103), 30);
  std::set<std::vector<std::int32_t>> seen;
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    MiniGame75TowerSkillBuildDialog::SeedSource() = [seed] { return seed; };
    auto ids = MiniGame75TowerSkillBuildDialog::GetRandomRougeCardIds(false);
    ASSERT_EQ(ids.size(), 2u);
    std::sort(ids.begin(), ids.end());
    seen.insert(ids);
  }
  EXPECT_EQ(seen, (std::set<std::vector<std::int32_t>>{{101, 103}}));
  const auto weapons = MiniGame75TowerSkillBuildDialog::GetRandomRougeCardIds(true);
  EXPECT_EQ(weapons.size(), 2u);  // 11 and 12: their skills are not carried
}

TEST_F(MiniGame75CardsTest, AWeaponOfferWithEveryWeaponCarriedShowsNoPanelAndResumes) {
  H().Hero()->SkillMgr->skillIds = {1, 2, 7};
  panel_->ShowSkillSelection(1);
  EXPECT_FALSE(panel_->visible());
  EXPECT_EQ(H().GameState, MiniGame75State::Gaming);
}

TEST_F(MiniGame75CardsTest, AnUpgradeIsOfferedUntilItHasBeenTakenItsTimes) {
  H().CardRougeRate[101] = 0;  // only card 103 (2 times) is left
  panel_->ShowSkillSelection(2);
  ASSERT_EQ(panel_->cardsList, std::vector<std::int32_t>{103});
  EXPECT_TRUE(panel_->visible());
  EXPECT_EQ(H().GameState, MiniGame75State::Stop);
  panel_->ShowSkillSelection(2);  // offered again without a choice: nothing counted
  EXPECT_EQ(H().CardRougeTimes.at(103), 2);
  for (int taken = 0; taken < 2; ++taken) {
    panel_->ShowSkillSelection(2);
    ASSERT_EQ(panel_->cardsList.size(), 1u);
    panel_->OnSelect(0);
    EXPECT_EQ(H().GameState, MiniGame75State::Gaming);
    EXPECT_FALSE(panel_->visible());
  }
  EXPECT_FLOAT_EQ(H().Hero()->SkillMgr->GetSkill(1)->Damage, 20);
  panel_->ShowSkillSelection(2);
  EXPECT_TRUE(panel_->cardsList.empty());
}

TEST_F(MiniGame75CardsTest, ATreasureGroupPausesTheGameAndATapTakesTheWeaponAndResumes) {
  ASSERT_TRUE(FramesUntil(bed_, 5, [&] { return GroupParts(1).size() == 6; }));
  Kill(1);
  Frame(bed_);
  ASSERT_EQ(H().GameState, MiniGame75State::Stop);
  ASSERT_TRUE(panel_->visible());
  ASSERT_EQ(panel_->_list->NumItems(), 2);
  auto* first = dynamic_cast<MiniGame75SkillBuildItem*>(panel_->_list->GetChildAt(0));
  ASSERT_TRUE(first);
  const std::int32_t id = panel_->cardsList[0];
  EXPECT_EQ(first->_name->Text(), id == 11 ? "Bow" : "Fist");
  EXPECT_EQ(first->_icon->Url(), id == 11 ? "ui://MiniGame75/bow" : "");  // a path is not an icon name
  // In double: the float clock's step at this point of the run can round a second down.
  const double paused = platform::Time::RealtimeSinceStartupAsDouble();
  const float head = H().Panel()->Parts().front()->value;
  gamekit::StepFor(bed_, 1, 0.05);
  EXPECT_EQ(H().GameState, MiniGame75State::Stop);
  EXPECT_FLOAT_EQ(H().Panel()->Parts().front()->value, head);  // the chain stood still
  panel_->OnSelect(0);
  EXPECT_EQ(H().GameState, MiniGame75State::Gaming);
  EXPECT_EQ(H().Hero()->SkillMgr->GetSkillIds().size(), 2u);
  EXPECT_FLOAT_EQ(H().pauseStartTime, 0);
  EXPECT_GE(platform::Time::RealtimeSinceStartupAsDouble() - paused, 1.0 - 1e-9);
}

TEST_F(MiniGame75CardsTest, ALevelWonUnderAnOpenOfferIsNotRevivedByTheCard) {
  panel_->ShowSkillSelection(2);
  ASSERT_EQ(H().GameState, MiniGame75State::Stop);
  H().GameState = MiniGame75State::Over;
  panel_->OnSelect(0);
  EXPECT_EQ(H().GameState, MiniGame75State::Over);
}

TEST_F(MiniGame75CardsTest, DamageNumbersRiseAndFadeAndHitEffectsEndOnTimeDuringAnOffer) {
  H().ShowDamageText({400, 1000}, 1234, false);
  H().ShowDamageText({400, 1000}, 9, true);
  ASSERT_EQ(H().activeDamageText.size(), 2u);
  auto plain = H().activeDamageText[0], critical = H().activeDamageText[1];
  EXPECT_EQ(plain->Text(), "1234");
  EXPECT_FLOAT_EQ(critical->ScaleX(), 1.2f);
  gamekit::StepFor(bed_, 0.3, 0.02);
  EXPECT_LT(plain->Alpha(), 1);
  EXPECT_NEAR(plain->Y(), 1000 - 60 * 0.6f, 2);
  gamekit::StepFor(bed_, 0.19, 0.02);
  EXPECT_NEAR(critical->Y(), 1000 - 80 * 0.98f, 3);
  EXPECT_NEAR(critical->ScaleX(), 0.9f + 0.4f * 0.98f, 0.02f);
  gamekit::StepFor(bed_, 0.1, 0.02);
  EXPECT_TRUE(H().activeDamageText.empty());
  EXPECT_EQ(H().damageTextPool.size(), 2u);
  panel_->ShowSkillSelection(2);
  H().ShowHitVfx({400, 1000}, 5, 0.667f);
  gamekit::StepFor(bed_, 0.64, 0.02);
  EXPECT_EQ(H().activeHitVfx.size(), 1u);
  gamekit::StepFor(bed_, 0.06, 0.02);
  EXPECT_TRUE(H().activeHitVfx.empty());
}

}  // namespace test_mg75cards
}  // namespace minigame
