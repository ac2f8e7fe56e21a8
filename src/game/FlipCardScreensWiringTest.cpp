#include "game/FlipCardScreensWiring.h"

#include <gtest/gtest.h>

#include "activity/draws/FlipCardChooseDialog.h"
#include "activity/draws/FlipCardDialog.h"
#include "core/testing/LogCapture.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "platform/uitk/UIObjectFactory.h"
#include "ui/UITemplate.h"

namespace game {
namespace flip_card_screens_wiring_test {

// After the real start-up the card-flip screens open by their row names on their package and the
// cards, line rewards and prize cells are made as their classes.
TEST(FlipCardScreensWiringTest, TheStartUpRegistersTheBoardItsDialogsAndTheirCells) {
  core::LogCapture log;
  BootTestBed bed;  // GameStartup::Install
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  for (const char* name : {"FlipCardDialog", "FlipCardChooseDialog", "FlipCardProbabilityDialog"}) {
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
    const ui::UITemplateRow* row = ui::UITemplateSource::Find(name);
    ASSERT_NE(row, nullptr) << name;
    ASSERT_FALSE(row->Package.empty()) << name;
    EXPECT_EQ(row->Package[0], "ActivityFlipCard") << name;
  }
  const auto made = [](const char* url) {
    const auto& make = platform::UIObjectFactory::GetPackageItemExtension(url);
    return make ? make() : nullptr;
  };
  EXPECT_NE(dynamic_cast<activity::FlipCardItem*>(made(activity::FlipCardItem::kUrl).get()), nullptr);
  EXPECT_NE(dynamic_cast<activity::FlipCardRewardItem*>(made(activity::FlipCardRewardItem::kUrl).get()), nullptr);
  EXPECT_NE(dynamic_cast<activity::FlipCardChooseItem*>(made(activity::FlipCardChooseItem::kUrl).get()), nullptr);
}

}  // namespace flip_card_screens_wiring_test
}  // namespace game
