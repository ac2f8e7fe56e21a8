// Mini-game 75's frame and chain played headless on the manual clock against the local game
// server: the level setup, the speed schedule, the weights, the chain's growth, labels, poison,
// the win (reported once) and the loss.
#include "minigame/mg75/MiniGame75Dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>

#include "minigame/mg75/MiniGame75Cards.h"
#include "minigame/testing/ArcadeTestKit.h"
#include "minigame/testing/MiniGame75TestKit.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"

namespace minigame {
namespace test_mg75 {

using namespace mg75test;

class MiniGame75DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AddPackage(bed_);
    LevelRow second;
    second.id = 2;
    second.map = 2;
    second.type = 3;
    second.treasures = "2,2";
    second.speedChanges = "3,5,8,4";
    LevelRow fast;  // the chain runs to its end within a few seconds
    fast.id = 3;
    fast.speed = 0.5f;
    LevelRow odd;
    odd.id = 4;
    odd.speedChanges = "3,5,8";
    LoadLevels({LevelRow{}, second, fast, odd});
    LoadCards("", "");
    bed_.LogIn();
  }
  void TearDown() override {
    MiniGameHelper::MixedGameId = 0;
    MiniGame75Helper::Get().Close();
  }
  MiniGame75Helper& H() { return MiniGame75Helper::Get(); }
  // Frames until the chain is complete.
  void GrowChain() {
    ASSERT_TRUE(FramesUntil(bed_, 20, [&] { return H().Panel() && H().Panel()->_group > H().MonsterLength; }));
  }

  MiniGameTestBed bed_;
};

TEST_F(MiniGame75DialogTest, TheLevelRowSetsUpTheStateThePageAndTheChainSkin) {
  auto game = Start(bed_, 1);
  ASSERT_TRUE(game);
  EXPECT_EQ(H().curLevel, 2);
  EXPECT_EQ(H().miniGameAward, 575);
  EXPECT_EQ(H().GameState, MiniGame75State::Gaming);
  EXPECT_EQ(H().buffRefreshGroup, std::vector<std::int32_t>{2});
  EXPECT_EQ(H().buffRefreshType, std::vector<std::int32_t>{2});
  EXPECT_EQ(H().MonstetGroupMaxCount, 6);
  ASSERT_TRUE(game->_page);
  EXPECT_EQ(game->_page->SelectedIndex(), 1);  // MonsterMap 2
  ASSERT_EQ(H().Heroes.size(), 1u);
  ASSERT_TRUE(FramesUntil(bed_, 1, [&] { return !H().monsterList.empty(); }));
  const auto& head = *std::static_pointer_cast<Snake75Part>(H().Panel()->Parts().front());
  EXPECT_TRUE(head.isHead);
  EXPECT_EQ(head.SkinRes(), "SP:minigame_snowyroundbosshead");
  EXPECT_EQ(std::static_pointer_cast<Snake75Part>(H().Panel()->Parts()[1])->SkinRes(), "SP:minigame_snowygroundbossbody");
}

TEST_F(MiniGame75DialogTest, TheWeightListsArePairsOfQualityAndWeight) {
  struct Case {
    std::vector<std::int32_t> list;
    std::int32_t quality, weight;
  };
  const Case cases[] = {{{1, 10, 2, 30}, 2, 30}, {{1, 10, 2, 30}, 3, 0}, {{1, 10, 2, 30}, 1, 10}, {{}, 1, 0}, {{5}, 5, 0}};
  for (const Case& c : cases) EXPECT_EQ(MiniGame75Helper::WeightOf(c.list, c.quality), c.weight) << c.quality;
}

TEST_F(MiniGame75DialogTest, SpeedBurstsFollowTheGroupsAndNeverOverlap) {
  auto game = Start(bed_, 1);
  ASSERT_TRUE(game);
  H().GameState = MiniGame75State::Stop;  // the schedule is driven by hand below
  game->DoChangeSpeed(2);
  EXPECT_FLOAT_EQ(H().snakeMoveSpeed, 0.06f);
  game->DoChangeSpeed(3);
  EXPECT_FLOAT_EQ(H().snakeMoveSpeed, 0.2f);
  gamekit::StepFor(bed_, 3, 0.05);
  game->DoChangeSpeed(8);  // the first burst still runs: the second entry waits
  EXPECT_EQ(game->_changeList, std::vector<std::int32_t>{0});
  gamekit::StepFor(bed_, 2.2, 0.05);
  EXPECT_FLOAT_EQ(H().snakeMoveSpeed, 0.06f);
  EXPECT_FALSE(H().InSnakeChangeMode);
  game->DoChangeSpeed(9);
  EXPECT_FLOAT_EQ(H().snakeMoveSpeed, 0.2f);
  gamekit::StepFor(bed_, 4.2, 0.05);
  EXPECT_FLOAT_EQ(H().snakeMoveSpeed, 0.06f);
  EXPECT_TRUE(H().InSnakeChangeMode);  // after the last burst none starts again
  game->DoChangeSpeed(12);
  EXPECT_FLOAT_EQ(H().snakeMoveSpeed, 0.06f);
  EXPECT_EQ(game->_changeList, (std::vector<std::int32_t>{0, 1}));
}

TEST_F(MiniGame75DialogTest, AnOddScheduleIgnoresItsLastElementAndAnEmptyOneNeverChanges) {
  auto game = Start(bed_, 3);
  ASSERT_TRUE(game);
  H().GameState = MiniGame75State::Stop;
  game->DoChangeSpeed(3);
  EXPECT_FLOAT_EQ(H().snakeMoveSpeed, 0.2f);  // the one pair (3, 5) is the last entry
  gamekit::StepFor(bed_, 5.2, 0.05);
  game->DoChangeSpeed(8);
  EXPECT_FLOAT_EQ(H().snakeMoveSpeed, 0.06f);
  auto plain = Start(bed_, 0);
  ASSERT_TRUE(plain);
  H().GameState = MiniGame75State::Stop;
  for (int g = 0; g < 10; ++g) plain->DoChangeSpeed(g);
  EXPECT_FLOAT_EQ(H().snakeMoveSpeed, 0.06f);
}

// As the first chain game: a group's blood and a segment's damage at the int's end are held there.
TEST_F(MiniGame75DialogTest, AGroupsBloodAndDamageAtTheIntsEndAreHeldThere) {
  auto game = Start(bed_, 0);
  ASSERT_TRUE(game);
  GrowChain();
  H().GameState = MiniGame75State::Stop;
  const auto parts = GroupParts(1);
  ASSERT_FALSE(parts.empty());
  for (Snake75Part* p : parts) p->_curHp = 2000000000;
  constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();
  EXPECT_EQ(H().GetGroupBlood(1), parts.size() > 1 ? kTop : 2000000000);
  parts[0]->Hurt(2000000000, 0);
  parts[0]->Hurt(2000000000, 0);
  EXPECT_EQ(parts[0]->hurtDamage, kTop);
}

TEST_F(MiniGame75DialogTest, ThreeGroupsOfSixMakeAHeadAndEighteenSegmentsWithLabelsOnTheMiddleOne) {
  auto game = Start(bed_, 0);
  ASSERT_TRUE(game);
  GrowChain();
  gamekit::StepFrames(bed_, 5, 0.02);
  Snake75MovePanel& panel = *H().Panel();
  EXPECT_EQ(panel.Parts().size(), 19u);
  EXPECT_EQ(panel.Booms().size(), 19u);
  EXPECT_EQ(H().monsterList.size(), 18u);
  EXPECT_EQ(H().CurGroup, 4);
  EXPECT_EQ(panel.DisplayHpPartIndex, 3);
  for (std::int32_t g = 1; g <= 3; ++g) {
    const auto parts = GroupParts(g);
    ASSERT_EQ(parts.size(), 6u);
    EXPECT_EQ(parts[0]->_curHp, 100);
    EXPECT_EQ(parts[1]->_curHp, 0);
    SnakeHp* label = panel.Label(g);
    ASSERT_TRUE(label);
    EXPECT_FLOAT_EQ(label->X(), parts[3]->X());
    EXPECT_EQ(label->_blood->Text(), "100");
  }
  // Complete: the tail runs on without the cap of the growing chain.
  const float tail = H().PartAt(17)->value;
  Frame(bed_, 0.1);
  EXPECT_NEAR(H().PartAt(17)->value, tail + 0.006f, 1e-4f);
}

TEST_F(MiniGame75DialogTest, ATreasureGroupShowsItsBoxAndAPlainGroupPageZero) {
  auto game = Start(bed_, 1);
  ASSERT_TRUE(game);
  GrowChain();
  Snake75MovePanel& panel = *H().Panel();
  auto* treasure = static_cast<Snake75Hp*>(panel.Label(2));
  auto* plain = static_cast<Snake75Hp*>(panel.Label(1));
  ASSERT_TRUE(treasure && plain);
  EXPECT_EQ(treasure->_showBox->SelectedIndex(), 2);
  EXPECT_EQ(plain->_showBox->SelectedIndex(), 0);
  EXPECT_EQ(GroupParts(2)[0]->buffType, 2);
  EXPECT_EQ(GroupParts(1)[0]->buffType, 0);
}

TEST_F(MiniGame75DialogTest, PoisonTicksTwentyASecondOfRealTimeForThreeSecondsAndItsMarkerFollowsTheGroup) {
  auto game = Start(bed_, 0);
  ASSERT_TRUE(game);
  GrowChain();
  Snake75Part* part = GroupParts(1)[0];
  part->ApplyPoison(20, 3);
  ASSERT_EQ(H().groupDebuffDict.count(1), 1u);
  std::vector<std::int32_t> damage;
  for (int i = 0; i < 200; ++i) {
    Frame(bed_, 0.05);
    if (damage.empty() || damage.back() != part->hurtDamage) damage.push_back(part->hurtDamage);
  }
  EXPECT_EQ(damage, (std::vector<std::int32_t>{0, 20, 40, 60}));
  EXPECT_FALSE(part->isPoisoned);
  EXPECT_EQ(H().groupDebuffDict.count(1), 0u);  // the marker's poison ran out
  EXPECT_EQ(std::stoi(H().Panel()->Label(1)->_blood->Text()), 40);
  // A poisoned group that dies takes its marker with it.
  GroupParts(2)[0]->ApplyPoison(20, 3);
  ASSERT_EQ(H().groupDebuffDict.count(2), 1u);
  Kill(2);
  Frame(bed_);
  EXPECT_EQ(H().groupDebuffDict.count(2), 0u);
}

TEST_F(MiniGame75DialogTest, DestroyingEveryGroupWinsOnceAndReportsTheLevelOnce) {
  auto game = Start(bed_, 0);
  ASSERT_TRUE(game);
  GrowChain();
  Kill(1);
  Kill(2);
  Frame(bed_);
  EXPECT_TRUE(GroupParts(1)[0]->isDead);
  gamekit::StepFor(bed_, 0.3, 0.02);
  EXPECT_EQ(H().KillGroups, (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(H().GameState, MiniGame75State::Gaming);
  Kill(3);
  Frame(bed_);
  gamekit::StepFor(bed_, 0.22, 0.02);  // the last group leaves while its markers still explode
  EXPECT_EQ(H().GameState, MiniGame75State::Over);
  EXPECT_TRUE(H().IsOverInit);
  EXPECT_TRUE(game->_resultPanel->_iconWin->Visible());
  EXPECT_EQ(game->_resRoot->NumChildren(), 0);
  gamekit::StepFor(bed_, 1, 0.05);
  const auto sent = gamekit::SentRequests(bed_);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ID, 575);
  EXPECT_EQ(sent[0].Level, 1);
}

TEST_F(MiniGame75DialogTest, AWinInsideAMixedRowHandsOverOnce) {
  auto game = Start(bed_, 0);
  ASSERT_TRUE(game);
  MiniGameHelper::MixedGameId = 30;
  GrowChain();
  for (std::int32_t g = 1; g <= 3; ++g) Kill(g);
  gamekit::StepFor(bed_, 0.3, 0.02);
  EXPECT_EQ(H().GameState, MiniGame75State::Over);
  EXPECT_FALSE(game->_resultPanel->visible());
  std::shared_ptr<TwoTapsGame> next;
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return (next = bed_.Game("GameA")) && next->miniGameId == 21; }));
  EXPECT_TRUE(gamekit::SentRequests(bed_).empty());
}

TEST_F(MiniGame75DialogTest, TheChainAtItsEndKillsTheHeroOnceAndLosesAboutASecondLater) {
  auto game = Start(bed_, 2);
  ASSERT_TRUE(game);
  GiveSkeleton(H().Hero()->_role);
  ASSERT_TRUE(FramesUntil(bed_, 10, [&] { return H().Panel()->_deathAnimPlayed; }));
  EXPECT_TRUE(H().Hero()->IsDead());
  EXPECT_EQ(H().Hero()->CurrentAnimation(), "dead");
  EXPECT_EQ(H().GameState, MiniGame75State::Gaming);
  gamekit::StepFor(bed_, 0.9, 0.02);
  EXPECT_EQ(H().GameState, MiniGame75State::Gaming);
  gamekit::StepFor(bed_, 0.2, 0.02);
  EXPECT_EQ(H().GameState, MiniGame75State::Over);
  EXPECT_TRUE(game->_resultPanel->_iconLose->Visible());
  gamekit::StepFor(bed_, 1, 0.05);
  EXPECT_TRUE(gamekit::SentRequests(bed_).empty());
}

TEST_F(MiniGame75DialogTest, TheMiddleSegmentOfAGroupAndTheCleanUpOnce) {
  auto game = Start(bed_, 0);
  ASSERT_TRUE(game);
  GrowChain();
  auto parts = GroupParts(1);
  parts[5]->isDead = true;  // five living: the third
  EXPECT_EQ(H().GetCenterPartOfGroup(1).get(), parts[2]);
  parts[4]->isDead = true;  // four living: index 2, the third
  EXPECT_EQ(H().GetCenterPartOfGroup(1).get(), parts[2]);
  EXPECT_EQ(H().GetCenterPartOfGroup(0), nullptr);
  H().GameoverHandle();
  EXPECT_EQ(game->_resRoot->NumChildren(), 0);
  game->_resRoot->AddChild(std::make_shared<platform::GComponent>());
  H().GameoverHandle();
  EXPECT_EQ(game->_resRoot->NumChildren(), 1);  // the second run does nothing
}

TEST_F(MiniGame75DialogTest, ALevelWithoutARowIsRefused) {
  auto game = Start(bed_, 8);
  ASSERT_TRUE(game);
  EXPECT_EQ(H().GameState, MiniGame75State::Over);
  EXPECT_FALSE(H().snakeMovePanel);
  gamekit::StepFrames(bed_, 5, 0.05);
  EXPECT_TRUE(H().monsterList.empty());
}

// The game as the client plays it, from the sample package and tables: the level's default card
// gives the hero the gun, the sample level's first group is a weapon box, and the card table deals
// a weapon of every other kind.
class MiniGame75SampleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterMiniGame75Items();
    arcadetest::AddPackageDialog<MiniGame75Dialog>(bed_, "MiniGame75", "MiniGame75Dialog");
    arcadetest::LoadSampleRows(config::MiniGame75LevelTable::Instance(), "MiniGame75Level");
    arcadetest::LoadSampleRows(config::MiniGame75CardTable::Instance(), "MiniGame75Card");
    arcadetest::LoadSampleRows(config::MiniGame75CardPropTable::Instance(), "MiniGame75CardProp");
    bed_.Games("75,75,MiniGame75Dialog,0,\n");
    bed_.LogIn();
  }
  void TearDown() override {
    MiniGame75Helper::Get().Close();
    config::MiniGame75LevelTable::Instance().Unload();
    config::MiniGame75CardTable::Instance().Unload();
    config::MiniGame75CardPropTable::Instance().Unload();
  }
  MiniGame75Helper& H() { return MiniGame75Helper::Get(); }

  MiniGameTestBed bed_;
};

TEST_F(MiniGame75SampleTest, TheFirstGroupIsAWeaponBoxOfferingThreeNewWeapons) {
  auto game = Start(bed_, 0);
  ASSERT_TRUE(game);
  ASSERT_TRUE(FramesUntil(bed_, 5, [&] { return GroupParts(1).size() == 6; }));
  Kill(1);
  Frame(bed_);
  ASSERT_EQ(H().GameState, MiniGame75State::Stop);
  MiniGame75TowerSkillBuildDialog* panel = game->_towerSkillBuildPanel.get();
  ASSERT_TRUE(panel && panel->_list);
  ASSERT_EQ(panel->cardsList.size(), 3u);
  std::set<std::int32_t> kinds;
  for (std::int32_t id : panel->cardsList) {
    const config::MiniGame75CardProp* prop = config::MiniGame75CardPropTable::Instance().Get(id);
    ASSERT_NE(prop, nullptr) << id;
    EXPECT_EQ(prop->AddType, 0) << id;
    EXPECT_NE(prop->SkillId, 1) << id;  // the gun is carried already
    kinds.insert(prop->SkillId);
  }
  EXPECT_EQ(kinds.size(), 3u);
  const std::int32_t taken = config::MiniGame75CardPropTable::Instance().Get(panel->cardsList[0])->SkillId;
  gamekit::Tap(panel->_list->GetChildAt(0));
  EXPECT_EQ(H().GameState, MiniGame75State::Gaming);
  EXPECT_TRUE(H().Hero()->SkillMgr->GetSkill(taken));
}

// Weapon box after weapon box, the player taking the first card each time, ends with one weapon of
// each of the ten kinds, and each of them fires at the chain in range (the chain is kept whole so
// that the level runs on).
TEST_F(MiniGame75SampleTest, TheWeaponBoxesDealEveryKindAndEveryKindFires) {
  auto game = Start(bed_, 0);
  ASSERT_TRUE(game);
  // The gun's hits are undone while the chain grows: a broken treasure group would stop the growth
  // at its card offer.
  const auto whole = [&] {
    for (std::size_t i = 0; i < H().monsterList.size(); ++i) H().PartAt(i)->hurtDamage = 0;
  };
  ASSERT_TRUE(FramesUntil(bed_, 30, [&] {
    whole();
    return H().Panel() && H().Panel()->_group > H().MonsterLength;
  }));
  MiniGame75TowerSkillBuildDialog* panel = game->_towerSkillBuildPanel.get();
  ASSERT_TRUE(panel && panel->_list);
  for (int box = 0; box < 20; ++box) {
    panel->ShowSkillSelection(1);
    if (panel->cardsList.empty()) break;
    gamekit::Tap(panel->_list->GetChildAt(0));
    ASSERT_EQ(H().GameState, MiniGame75State::Gaming);
  }
  const std::vector<std::int32_t>& owned = H().Hero()->SkillMgr->GetSkillIds();
  EXPECT_EQ(owned.size(), 10u);
  EXPECT_EQ(std::set<std::int32_t>(owned.begin(), owned.end()), (std::set<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  std::set<std::int32_t> fired;
  FramesUntil(bed_, 12, [&] {
    whole();
    for (const auto& skill : H().Hero()->SkillMgr->GetAllSkills())
      if (!skill->BulletList.empty()) fired.insert(skill->SkillId);
    return fired.size() == 10;
  });
  EXPECT_EQ(fired, (std::set<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

}  // namespace test_mg75
}  // namespace minigame
