// The real start-up registers the board games' dialogs by class name and builds their package
// items as the games' own classes.
#include <gtest/gtest.h>

#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "minigame/boards/BagLikeDialog.h"
#include "minigame/boards/MiniGame54Dialog.h"
#include "minigame/boards/MiniGame55Dialog.h"
#include "minigame/boards/MiniGame63Dialog.h"
#include "minigame/boards/MiniGame78Dialog.h"
#include "minigame/boards/TubeDialogs.h"
#include "platform/uitk/UIObjectFactory.h"

namespace game {
namespace {

// Looks up the creator registered for the URL and runs it, so the check is made on a real instance
// and not just on the presence of an entry. An unregistered URL gives false before the empty
// creator could be called. A creator that builds an unrelated class gives false through the failed
// cast, while a class derived from T passes.
template <class T>
bool MakesClass(const std::string& url) {
  const auto make = platform::UIObjectFactory::GetPackageItemExtension(url);
  return make && std::dynamic_pointer_cast<T>(make()) != nullptr;
}

TEST(MiniGameBoardsWiringTest, TheStartUpRegistersTheBoardGamesAndTheirItemClasses) {
  // Constructing the bed is enough to run the start-up's registrations, so this test neither
  // enters the boot scene nor steps the loop.
  BootTestBed bed;
  for (const char* name :
       {"MiniGame7Dialog", "MiniGame78Dialog", "BagLikeDialog", "MiniGame54Dialog", "MiniGame55Dialog", "MiniGame57Dialog",
        "MiniGame59Dialog", "MiniGame60Dialog", "MiniGame61Dialog", "MiniGame62Dialog", "MiniGame63Dialog"})
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  EXPECT_TRUE(MakesClass<minigame::EliminateElement>(minigame::EliminateElement::kUrl));
  EXPECT_TRUE(MakesClass<minigame::Dragable>(minigame::Dragable::kUrl));
  EXPECT_TRUE(MakesClass<minigame::BagItem>(minigame::BagItem::kUrl));
  EXPECT_TRUE(MakesClass<minigame::MiniGame54Grid>(minigame::MiniGame54Grid::kUrl));
  EXPECT_TRUE(MakesClass<minigame::MiniGame55Grid>(minigame::MiniGame55Grid::kUrl));
  // One class serves several package items here, so each URL is checked separately and printed on
  // failure.
  for (const char* url : minigame::MiniGame59Bottom::kTubeUrls) EXPECT_TRUE(MakesClass<minigame::MiniGame59Bottom>(url)) << url;
  for (const char* url : minigame::MiniGame59Bottom::kBallUrls) EXPECT_TRUE(MakesClass<minigame::MiniGame59Ball>(url)) << url;
  EXPECT_TRUE(MakesClass<minigame::MiniGame63AhButton>(minigame::MiniGame63AhButton::kUrl));
  EXPECT_TRUE(MakesClass<minigame::MiniGame63LineButton>(minigame::MiniGame63LineButton::kUrl));
}

}  // namespace
}  // namespace game
