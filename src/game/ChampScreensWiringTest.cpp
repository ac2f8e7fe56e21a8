#include "game/ChampScreensWiring.h"

#include <gtest/gtest.h>

#include <memory>

#include "contest/champ/ChampScheduleDialog.h"
#include "contest/champ/RankAwardItemTemplate.h"
#include "devserver/GameScript.h"
#include "home/DialogByName.h"
#include "home/testing/EntryTestBed.h"
#include "home/testing/HomeTestBed.h"
#include "login/testing/LoginTestBed.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialogManager.h"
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
  for (const char* name :
       {"ChampGuessDialog", "GuessDialog", "ChampGuessResultDialog", "ChampBaseADDialog", "ChampScheduleDialog"}) {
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

// On the home screen with the local server: the schedule registered at start-up asks for the
// bracket when it shows, and the server's pairing of the player in group 3 puts the dot on that
// group's tab only.
TEST(ChampScreensWiringTest, TheScheduleShowsTheLocalServersPairingOfThePlayer) {
  home::EntryTestBed bed;
  ChampScreensWiring::Install();
  ui::UIDialogManager::Instance().RegisterAllDialog(
      {ui::MakeDialogType<contest::ChampScheduleDialog>("ChampScheduleDialog")});
  ui::UITemplateRow row;
  row.Name = "ChampScheduleDialog";
  row.Package = {"ChampSchedule", "Champ", "Common"};
  row.Component = "ChampScheduleDialog";
  row.Layer = ui::DialogLayer::Popop;
  login::LoginTestBed::AddRow(row);
  std::string error;
  auto script = devserver::GameScript::LoadFile("testdata/server/champ.json", &error);
  ASSERT_TRUE(script) << error;
  bed.Home().Game().AddScript(*script);

  const int fetched = bed.Home().Received("ChampFetchScheduleInfoRequest");
  home::DialogByName::Open("ChampScheduleDialog").Forget();
  ASSERT_TRUE(bed.StepUntil([&] { return bed.Home().Received("ChampFetchScheduleInfoRequest") == fetched + 1; }));
  auto dialog = std::dynamic_pointer_cast<contest::ChampScheduleDialog>(
      ui::UIDialogManager::Instance().GetDialog("ChampScheduleDialog"));
  ASSERT_TRUE(dialog && dialog->tabList2);
  const auto dot = [&](int index) {
    auto* tab = dynamic_cast<platform::GComponent*>(dialog->tabList2->GetItemAt(index));
    platform::Controller* c = tab ? tab->GetController("redDot") : nullptr;
    return c ? c->SelectedIndex() : -1;
  };
  ASSERT_TRUE(bed.StepUntil([&] { return dot(2) == 1; }));
  EXPECT_EQ(dot(0), 0);
  EXPECT_EQ(dot(3), 0);
  ui::UIDialogManager::Instance().Close("ChampScheduleDialog");
}

}  // namespace detail_ChampScreensWiringTest
}  // namespace game
