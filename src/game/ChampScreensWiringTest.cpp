#include "game/ChampScreensWiring.h"

#include <gtest/gtest.h>

#include "core/testing/LogCapture.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "social/chat/ChatData.h"
#include "ui/UITemplate.h"

namespace game {
namespace detail_ChampScreensWiringTest {

// After the real start-up the betting screens open by their row names on their package, and the
// chat's bet-amount opener is filled.
TEST(ChampScreensWiringTest, TheStartUpRegistersTheBettingScreensAndTheChatOpener) {
  core::LogCapture log;
  BootTestBed bed;  // GameStartup::Install
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  for (const char* name : {"ChampGuessDialog", "GuessDialog", "ChampGuessResultDialog"}) {
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
    const ui::UITemplateRow* row = ui::UITemplateSource::Find(name);
    ASSERT_NE(row, nullptr) << name;
    ASSERT_FALSE(row->Package.empty()) << name;
    EXPECT_EQ(row->Package[0], "ChampGuess") << name;
  }
  EXPECT_TRUE(static_cast<bool>(social::ChatViewHelper::guessDialog));
}

}  // namespace detail_ChampScreensWiringTest
}  // namespace game
