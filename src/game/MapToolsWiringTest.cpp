// The world map's tool screens through the real start-up: they open by their row names, the
// migration cells are built as their classes and the warnings screen reaches the event feed.
#include "game/MapToolsWiring.h"

#include <gtest/gtest.h>

#include "core/testing/LogCapture.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "game/testing/BootedGameTest.h"
#include "mapscreens/MapToolsServices.h"
#include "mapscreens/SlgMarkDialog.h"
#include "mapscreens/SlgMigrateDialogs.h"
#include "platform/uitk/UIObjectFactory.h"

namespace game {
namespace {

class MapToolsWiringTest : public BootedGameTest {};

TEST_F(MapToolsWiringTest, TheToolScreensOpenByTheirRowsAndTheWarningsReachTheFeed) {
  for (const char* name : {"SlgRepairDialog", "SlgWarningDialog", "SlgSearchDialog", "SlgMarkDialog", "SlgMarkListDialog",
                           "SlgMigrateListDialog", "SlgMigrateConfirmDialog"}) {
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  }
  EXPECT_TRUE(mapscreens::MapToolsServices::Get().viewWarning);
  const auto make = platform::UIObjectFactory::GetPackageItemExtension(mapscreens::MigrateItemRandom::Url);
  ASSERT_TRUE(make);
  EXPECT_NE(dynamic_cast<mapscreens::MigrateItemRandom*>(make().get()), nullptr);
  // Without a pending notice nothing is marked read, and nothing fails.
  mapscreens::MapToolsServices::Get().viewWarning();
  // The shared marks ask the clan helpers: a player in no clan or alliance has no right.
  EXPECT_FALSE(mapscreens::SlgMarkRules::HavePermission());
}

}  // namespace
}  // namespace game
