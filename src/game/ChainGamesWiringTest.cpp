// The real start-up registers the chain games' dialogs by class name and builds their package
// items as the games' own classes.
#include <gtest/gtest.h>

#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "minigame/chain/MiniGame37Chain.h"
#include "minigame/chain/SnakeMovePanel.h"
#include "minigame/shooters/MiniGame44Dialog.h"
#include "minigame/shooters/MiniGame72Dialog.h"
#include "minigame/shooters/MiniGame77Units.h"
#include "minigame/shooters/MiniGame8Dialog.h"
#include "platform/uitk/UIObjectFactory.h"

namespace game {
namespace {

// Looks up the creator registered for the address, runs it and casts the new object to T. A class
// derived from T passes too, so this proves the object can be used as T, not that it is exactly T.
template <class T>
bool MakesClass(const std::string& url) {
  const auto make = platform::UIObjectFactory::GetPackageItemExtension(url);
  // The creator is tested before it is called, so an address with no registration gives false and
  // a failed expectation.
  return make && std::dynamic_pointer_cast<T>(make()) != nullptr;
}

TEST(ChainGamesWiringTest, TheStartUpRegistersTheChainGamesAndTheirItemClasses) {
  BootTestBed bed;
  // These strings must equal the names given to MakeDialogType; renaming a C++ class changes
  // neither.
  for (const char* name : {"MiniGame8Dialog", "MiniGame44Dialog", "MiniGame72Dialog"})
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  // The package is part of the address, so the three SnakeMovePanel components here can each have
  // their own class. From here on each class is tried with one address only.
  EXPECT_TRUE(MakesClass<minigame::SnakeMovePanel>("ui://MiniGame4/SnakeMovePanel"));
  EXPECT_TRUE(MakesClass<minigame::SnakeMovePanel8>("ui://MiniGame8/SnakeMovePanel"));
  EXPECT_TRUE(MakesClass<minigame::Snake44MovePanel>("ui://MiniGame44/SnakeMovePanel"));
  EXPECT_TRUE(MakesClass<minigame::SnakePart>("ui://MiniGame4/SnakePart_Two_2"));
  // A head is expected to be the part class, as for mini-game 37 below.
  EXPECT_TRUE(MakesClass<minigame::SnakePart8>("ui://MiniGame8/SnakeHead_Two"));
  EXPECT_TRUE(MakesClass<minigame::Snake44Part>("ui://MiniGame44/SnakePart1"));
  EXPECT_TRUE(MakesClass<minigame::SnakeHp>("ui://MiniGame8/SnakeHp"));
  EXPECT_TRUE(MakesClass<minigame::Snake37MovePanel>("ui://MiniGame37/SnakeMovePanel"));
  EXPECT_TRUE(MakesClass<minigame::Snake37Part>("ui://MiniGame37/SnakeHead"));
  EXPECT_TRUE(MakesClass<minigame::Snake37Treasure>("ui://MiniGame37/Unit_Treasure"));
  EXPECT_TRUE(MakesClass<minigame::BulletAddBuff>("ui://MiniGame37/Unit_kapai"));
  EXPECT_TRUE(MakesClass<minigame::BulletChangeBuff>("ui://MiniGame37/Unit_portal"));
  // An address taken from the class's own constant follows a change to it; the literal ones must
  // be edited by hand.
  EXPECT_TRUE(MakesClass<minigame::MiniGame8Hero>(minigame::MiniGame8Hero::kUrl));
  EXPECT_TRUE(MakesClass<minigame::MiniGame8Bullet>(minigame::MiniGame8Bullet::kUrl));
  EXPECT_TRUE(MakesClass<minigame::MiniGame72EnemyMovePanel>("ui://MiniGame72/EnemyMovePanel"));
  EXPECT_TRUE(MakesClass<minigame::MiniGame72Bullet>("ui://MiniGame72/Bullet2"));
  EXPECT_TRUE(MakesClass<minigame::MiniGame72Tower>(minigame::MiniGame72Tower::kUrl));
  // Mini-game 77 has no name in the dialog loop, so only these last three lines notice a lost
  // registration of its units.
  EXPECT_TRUE(MakesClass<minigame::Enemy77MovePanel>("ui://MiniGame77/EnemyMovePanel"));
  EXPECT_TRUE(MakesClass<minigame::Hero77Unit>(minigame::Hero77Unit::kUrl));
  EXPECT_TRUE(MakesClass<minigame::Tower77Bullet>(minigame::Tower77Bullet::kUrl));
}

}  // namespace
}  // namespace game
