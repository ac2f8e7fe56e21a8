// The real start-up registers the auto-shooter games' dialogs by class name and builds their
// package items as each game's own classes.
#include "game/ShooterGamesWiring.h"

#include <gtest/gtest.h>

#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "minigame/arcade/coincart/MiniGame6Dialog.h"
#include "minigame/arcade/holdout/MiniGame5Dialog.h"
#include "minigame/arcade/numberblocks/MiniGame52Dialog.h"
#include "minigame/shooters/MiniGame37Dialog.h"
#include "minigame/shooters/MiniGame4Dialog.h"
#include "minigame/shooters/autoshooter/AutoShooterGames.h"
#include "platform/uitk/UIObjectFactory.h"

namespace game {
namespace detail_ShooterGamesWiringTest {

// Asks the factory for the creator registered under the URL, builds one object and checks its type
// by dynamic cast. A class derived from T passes as well, so a true result proves "is a T", not
// the exact class.
template <class T>
bool MakesClass(const std::string& url) {
  const auto make = platform::UIObjectFactory::GetPackageItemExtension(url);
  // An URL with no registered creator gives false here, because the creator is tested before it is
  // called.
  return make && std::dynamic_pointer_cast<T>(make()) != nullptr;
}

}  // namespace detail_ShooterGamesWiringTest

// Never calls InstallShooterGames itself: the names and classes can be found only if the booted
// start-up has registered them.
TEST(ShooterGamesWiringTest, TheStartUpRegistersTheAutoShootersAndTheirItemClasses) {
  BootTestBed bed;
  using namespace minigame;
  using detail_ShooterGamesWiringTest::MakesClass;
  for (const char* name : {"MiniGame3Dialog", "MiniGame12Dialog", "MiniGame20Dialog"})
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  EXPECT_TRUE(MakesClass<Mini3Hero>("ui://MiniGame3/td_role"));
  EXPECT_TRUE(MakesClass<Mini3Monster>("ui://MiniGame3/Monster_piggy"));
  EXPECT_TRUE(MakesClass<Mini3Bullet>("ui://MiniGame3/Unit_Bullet"));
  EXPECT_TRUE(MakesClass<AutoShooterUpComp>("ui://MiniGame3/Component"));
  EXPECT_TRUE(MakesClass<MiniGame12Hero>("ui://MiniGame12/td_role"));
  // Both packages have an item called td_role, so the package part of the URL must pick the class.
  // This would fail if game 12's item were built as game 3's hero, or as a class derived from it.
  EXPECT_FALSE(MakesClass<Mini3Hero>("ui://MiniGame12/td_role"));
  EXPECT_TRUE(MakesClass<MiniGame12Bullet>("ui://MiniGame12/Unit_Bullet"));
  EXPECT_TRUE(MakesClass<MiniGame20Monster>("ui://MiniGame20/Monster_piggy"));
}

TEST(ShooterGamesWiringTest, TheStartUpRegistersTheChainShooterWithHeroesAndTowers) {
  BootTestBed bed;
  using namespace minigame;
  using detail_ShooterGamesWiringTest::MakesClass;
  EXPECT_TRUE(DialogRegistry::Has("MiniGame37Dialog"));
  // The URL comes from the class's own constant, so the check follows the constant if it changes.
  EXPECT_TRUE(MakesClass<MiniGame37Hero>(MiniGame37Hero::kUrl));
  EXPECT_TRUE(MakesClass<MiniGame37Tower>(MiniGame37Tower::kUrl));
  EXPECT_TRUE(MakesClass<MiniGame37Bullet>(MiniGame37Bullet::kUrl));
  // Game 4 has an item of the same name, bound to SnakeMovePanel instead; the last test checks
  // that one.
  EXPECT_TRUE(MakesClass<Snake37MovePanel>("ui://MiniGame37/SnakeMovePanel"));
}

// Also covers games 77, 52, 6 and 5, which the same install adds. Game 77 is checked by its dialog
// name only.
TEST(ShooterGamesWiringTest, TheStartUpRegistersTheSnowballChainShooter) {
  BootTestBed bed;
  using namespace minigame;
  using detail_ShooterGamesWiringTest::MakesClass;
  EXPECT_TRUE(DialogRegistry::Has("MiniGame4Dialog"));
  EXPECT_TRUE(DialogRegistry::Has("MiniGame77Dialog"));
  EXPECT_TRUE(DialogRegistry::Has("MiniGame52Dialog"));
  EXPECT_TRUE(DialogRegistry::Has("MiniGame6Dialog"));
  EXPECT_TRUE(MakesClass<MiniGame6Car>(MiniGame6Car::kUrl));
  EXPECT_TRUE(DialogRegistry::Has("MiniGame5Dialog"));
  EXPECT_TRUE(MakesClass<MiniGame5Choose>(MiniGame5Choose::kUrl));
  EXPECT_TRUE(MakesClass<MiniGame52Item>(MiniGame52Item::kUrl));
  EXPECT_TRUE(MakesClass<MiniGame52DropItem>(MiniGame52DropItem::kUrl));
  EXPECT_TRUE(MakesClass<MiniGame4Hero>(MiniGame4Hero::kUrl));
  EXPECT_TRUE(MakesClass<MiniGame4Bullet>(MiniGame4Bullet::kUrl));
  EXPECT_TRUE(MakesClass<SnakeMovePanel>("ui://MiniGame4/SnakeMovePanel"));
}

}  // namespace game
