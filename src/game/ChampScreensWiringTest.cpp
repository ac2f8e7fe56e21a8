#include "game/ChampScreensWiring.h"

#include <gtest/gtest.h>

#include <memory>

#include "contest/champ/ChampRankDialog.h"
#include "contest/champ/ChampViewHelper.h"
#include "contest/champ/ChampWorshipDialog.h"
#include "contest/champ/RankAwardItemTemplate.h"
#include "contest/testing/ChampTestBed.h"
#include "game/RankBuildingWiring.h"
#include "home/DialogByName.h"
#include "platform/uitk/UIPackage.h"
#include "social/profile/UnitHead.h"
#include "social/rank/ClanRankItem.h"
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
  for (const char* name : {"ChampGuessDialog", "GuessDialog", "ChampGuessResultDialog", "ChampBaseADDialog", "ChampRankDialog",
                           "ChampWorshipDialog"}) {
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

// With the classes the wiring registers and the local server's championship script: the
// podium's items are worship items that show the fetched members, and the ranking screen's rows
// are clan-style rows that show the score ranking.
TEST(ChampScreensWiringTest, ThePodiumAndTheRankingShowTheLocalServersLists) {
  contest::ChampTestBed bed;
  ChampScreensWiring::Install();
  RankBuildingWiring::Install();
  social::UnitHead::Register();
  for (const char* name : {"IconHead", "ClanRank", "ChampRank"}) {
    ASSERT_TRUE(platform::UIPackage::GetByName(name) ||
                platform::UIPackage::AddPackageFromFile(std::string("testdata/ui/") + name + ".json"));
  }
  for (const char* name : {"ChampWorshipDialog", "ChampRankDialog"}) {
    ui::UITemplateRow& row = bed.Items().Player().Rows()[name];
    row.Name = name;
    row.Package = {"ChampRank", "ClanRank", "IconHead"};
    row.Component = name;
    row.Layer = ui::DialogLayer::Popop;
  }
  bed.Items().AddDialogTypes(DialogRegistry::Types());
  bed.LogIn("t-ann");

  auto podium = home::DialogByName::Open("ChampWorshipDialog");
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return podium.IsCompleted(); }));
  auto worship = std::dynamic_pointer_cast<contest::ChampWorshipDialog>(podium.Result());
  ASSERT_TRUE(worship);
  ASSERT_EQ(worship->worshipList.size(), 8u);
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return worship->worshipList[1]->_name->Text() == "Dee"; }));

  auto open = contest::ChampViewHelper::OpenRankDialog();
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return open.IsCompleted(); }));
  auto rank = std::dynamic_pointer_cast<contest::ChampRankDialog>(ui::UIDialogManager::Instance().GetDialog("ChampRankDialog"));
  ASSERT_TRUE(rank);
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return rank->_rankList->NumItems() == 2; }));
  auto* row = dynamic_cast<social::ClanRankItem*>(rank->_rankList->GetItemAt(0));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->_name->Text(), "Fay");
  for (const char* name : {"ChampWorshipDialog", "ChampRankDialog"}) ui::UIDialogManager::Instance().Close(name);
  bed.Loop().StepFrames(2);
}

}  // namespace detail_ChampScreensWiringTest
}  // namespace game
