// The real start-up registers mini-game 75's dialog by class name and builds its package items as
// the game's own classes.
#include "game/MiniGame75Wiring.h"

#include <gtest/gtest.h>

#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "minigame/mg75/MiniGame75ChooseDialog.h"
#include "minigame/mg75/MiniGame75Dialog.h"
#include "minigame/mg75/MiniGame75Hero.h"
#include "minigame/mg75/Snake75Chain.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"

namespace game {
namespace detail_MiniGame75WiringTest {

template <class T>
bool MakesClass(const std::string& url) {
  const auto make = platform::UIObjectFactory::GetPackageItemExtension(url);
  return make && std::dynamic_pointer_cast<T>(make()) != nullptr;
}

}  // namespace detail_MiniGame75WiringTest

TEST(MiniGame75WiringTest, TheStartUpRegistersTheChainShooterAndItsItemClasses) {
  BootTestBed bed;
  EXPECT_TRUE(DialogRegistry::Has("MiniGame75Dialog"));
  EXPECT_TRUE(DialogRegistry::Has("MiniGame75ChooseDialog"));
  using namespace minigame;
  using detail_MiniGame75WiringTest::MakesClass;
  EXPECT_TRUE(MakesClass<Snake75MovePanel>("ui://MiniGame75/SnakeMovePanel"));
  EXPECT_TRUE(MakesClass<Snake75Part>("ui://MiniGame75/SnakeHead"));
  EXPECT_TRUE(MakesClass<Snake75Part>("ui://MiniGame75/SnakePart"));
  EXPECT_TRUE(MakesClass<Snake75Boom>("ui://MiniGame75/SnakeBoom"));
  EXPECT_TRUE(MakesClass<Snake75Hp>("ui://MiniGame75/SnakeHp"));
  EXPECT_TRUE(MakesClass<Snake75Debuff>("ui://MiniGame75/SnakeDebuff"));
  EXPECT_TRUE(MakesClass<MiniGame75Hero>(MiniGame75Hero::kUrl));
  EXPECT_TRUE(MakesClass<MiniGame75DamageText>("ui://MiniGame75/DamageText"));
  EXPECT_TRUE(MakesClass<MiniGame75HitVfx>("ui://MiniGame75/Unit_VFX"));
  EXPECT_TRUE(MakesClass<MiniGame75ChooseTemplateItem>(MiniGame75ChooseTemplateItem::kUrl));
  EXPECT_TRUE(MakesClass<MiniGame75ChooseTemplateLevelItem>(MiniGame75ChooseTemplateLevelItem::kUrl));
}

// The sample package places the hero's model in its "role" loader, as a designer does: the hero made
// by the start-up's registration takes it at its first step and plays the attack a level starts with,
// so its skills run (they step only once the model is there).
TEST(MiniGame75WiringTest, TheSampleHerosRoleHoldsItsModelWithEveryAnimationTheHeroPlays) {
  BootTestBed bed;
  ASSERT_NE(platform::UIPackage::AddPackageFromFile("testdata/ui/MiniGame75.json"), nullptr);
  auto hero = std::dynamic_pointer_cast<minigame::MiniGame75Hero>(
      platform::UIPackage::CreateObjectFromURL(minigame::MiniGame75Hero::kUrl));
  ASSERT_NE(hero, nullptr);
  ASSERT_NE(hero->_role, nullptr);
  platform::SkeletonAnimation* model = hero->Skeleton();
  ASSERT_NE(model, nullptr);
  using minigame::MiniGame75Hero;
  for (const char* name : {MiniGame75Hero::IDLE, MiniGame75Hero::ATTACK, MiniGame75Hero::MOVE_ATTACK, MiniGame75Hero::DEAD})
    EXPECT_NE(model->skeleton().Data()->FindAnimation(name), nullptr) << name;
  hero->Init();
  hero->Update();
  ASSERT_NE(model->state().GetCurrent(0), nullptr);
  EXPECT_EQ(model->state().GetCurrent(0)->Name(), MiniGame75Hero::ATTACK);
  platform::UIPackage::RemovePackage("MiniGame75");
}

}  // namespace game
