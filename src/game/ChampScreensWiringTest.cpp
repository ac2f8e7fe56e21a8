#include "game/ChampScreensWiring.h"

#include <gtest/gtest.h>

#include <memory>

#include "contest/champ/RankAwardItemTemplate.h"
#include "core/testing/LogCapture.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "platform/uitk/UIObjectFactory.h"
#include "social/chat/ChatData.h"
#include "ui/UITemplate.h"
#include "worldmap/screens/WorldScreenServices.h"

namespace game {
namespace detail_ChampScreensWiringTest {

// After the real start-up the betting screens open by their row names on their package, and the
// chat's bet-amount opener is filled.
TEST(ChampScreensWiringTest, TheStartUpRegistersTheBettingScreensAndTheChatOpener) {
  core::LogCapture log;
  BootTestBed bed;  // GameStartup::Install
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  for (const char* name : {"ChampGuessDialog", "GuessDialog", "ChampGuessResultDialog", "ChampBaseADDialog", "ChampRankDialog"}) {
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
    const ui::UITemplateRow* row = ui::UITemplateSource::Find(name);
    ASSERT_NE(row, nullptr) << name;
    ASSERT_FALSE(row->Package.empty()) << name;
    EXPECT_EQ(row->Package[0].rfind("Champ", 0), 0u) << name;
  }
  EXPECT_TRUE(static_cast<bool>(social::ChatViewHelper::guessDialog));

  // The world-map season rewards' rows are drawn as championship reward rows.
  const auto& assign = mapscreens::WorldScreenServices::Get().assignRankAward;
  ASSERT_TRUE(static_cast<bool>(assign));
  const auto& make = platform::UIObjectFactory::GetPackageItemExtension(ChampScreensWiring::kRankAwardRowUrl);
  ASSERT_TRUE(static_cast<bool>(make));
  auto row = std::dynamic_pointer_cast<contest::RankAwardItemTemplate>(make());
  ASSERT_NE(row, nullptr);
  auto text = std::make_shared<platform::GTextField>();
  text->SetName("rankNum");
  row->AddChild(text);
  row->_rankNum = text.get();
  assign(row.get(), 4, 10, {});
  EXPECT_EQ(text->Text(), "4-10");
}

}  // namespace detail_ChampScreensWiringTest
}  // namespace game
