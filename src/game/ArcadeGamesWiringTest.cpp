// The real start-up registers the arcade games' dialogs by class name and builds their package
// items as the games' own classes.
#include "game/ArcadeGamesWiring.h"

#include <gtest/gtest.h>

#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "minigame/arcade/blockhop/MiniGame2Dialog.h"
#include "minigame/arcade/cardduel/MiniGame19Dialog.h"
#include "minigame/arcade/kitchen/MiniGame38Dialog.h"
#include "minigame/arcade/kitchen/MiniGame38Pot.h"
#include "minigame/arcade/snake/MiniGame68Renderers.h"
#include "minigame/arcade/stonebreaker/MiniGame79Dialog.h"
#include "platform/uitk/UIObjectFactory.h"

namespace game {
namespace {

template <class T>
bool MakesClass(const std::string& url) {
  const auto make = platform::UIObjectFactory::GetPackageItemExtension(url);
  return make && std::dynamic_pointer_cast<T>(make()) != nullptr;
}

TEST(ArcadeGamesWiringTest, TheStartUpRegistersTheArcadeGamesAndTheirItemClasses) {
  BootTestBed bed;
  EXPECT_TRUE(DialogRegistry::Has("MiniGame2Dialog"));
  EXPECT_TRUE(DialogRegistry::Has("MiniGame68Dialog"));
  EXPECT_TRUE(MakesClass<minigame::MiniGame2Block>(minigame::MiniGame2Block::kUrl));
  EXPECT_TRUE(MakesClass<minigame::MiniGame2Player>(minigame::MiniGame2Player::kUrl));
  using namespace minigame::mg68;
  EXPECT_TRUE(MakesClass<MiniGame68TerrainBlock>(MiniGame68TerrainBlock::kUrl));
  EXPECT_TRUE(MakesClass<MiniGame68Apple>(MiniGame68Apple::kUrl));
  EXPECT_TRUE(MakesClass<MiniGame68SnakeHead>(MiniGame68SnakeHead::kUrl));
  EXPECT_TRUE(MakesClass<MiniGame68SnakeBody>(MiniGame68SnakeBody::kUrl));
  EXPECT_TRUE(MakesClass<MiniGame68SnakeTail>(MiniGame68SnakeTail::kUrl));
}

TEST(ArcadeGamesWiringTest, TheStartUpRegistersTheKitchenGameAndItsItemClasses) {
  BootTestBed bed;
  EXPECT_TRUE(DialogRegistry::Has("MiniGame38Dialog"));
  using namespace minigame::mg38;
  EXPECT_TRUE(MakesClass<MiniGame38DishesTable>(MiniGame38DishesTable::kUrl));
  EXPECT_TRUE(MakesClass<MiniGame38Pot>(MiniGame38Pot::kUrl));
  EXPECT_TRUE(MakesClass<MiniGame38DishesMaterial>(MiniGame38DishesMaterial::kUrl));
  EXPECT_TRUE(MakesClass<MiniGame38Seasoning>(MiniGame38Seasoning::kUrl));
  EXPECT_TRUE(MakesClass<MiniGame38Knife>(MiniGame38Knife::kUrl));
  EXPECT_TRUE(MakesClass<MiniGame38Rag>(MiniGame38Rag::kUrl));
  EXPECT_TRUE(MakesClass<MiniGame38Shovel>(MiniGame38Shovel::kUrl));
}

TEST(ArcadeGamesWiringTest, TheStartUpRegistersTheCardDuelAndItsCards) {
  BootTestBed bed;
  EXPECT_TRUE(DialogRegistry::Has("MiniGame19Dialog"));
  using minigame::mg19::MiniGame19Dialog;
  EXPECT_TRUE(MakesClass<MiniGame19Dialog::CardItem>(MiniGame19Dialog::CardItem::kUrl));
}

TEST(ArcadeGamesWiringTest, TheStartUpRegistersTheStoneBreakerAndItsStones) {
  BootTestBed bed;
  EXPECT_TRUE(DialogRegistry::Has("MiniGame79Dialog"));
  using minigame::mg79::MiniGame79Stone;
  EXPECT_TRUE(MakesClass<MiniGame79Stone>(MiniGame79Stone::kUrl));
}

TEST(ArcadeGamesWiringTest, TheStartUpRegistersTheTypingRaceTheRingBounceAndTheBeeLine) {
  BootTestBed bed;
  EXPECT_TRUE(DialogRegistry::Has("MiniGame73Dialog"));
  EXPECT_TRUE(DialogRegistry::Has("MiniGame33Dialog"));
  EXPECT_TRUE(DialogRegistry::Has("MiniGame34Dialog"));
}

}  // namespace
}  // namespace game
