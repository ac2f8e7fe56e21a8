/*
 * Checks the HUD wiring from both ends. Three tests boot the game through BootTestBed, wait for
 * the boot to finish, and then look at what was registered: objects created from package items
 * must have the camp classes, dialogs must be found by name, and the chapter slot must draw into
 * its panel. The last test calls the installers itself over a local server and follows one tap
 * through to the request it sends. Packages are described by hand, with only the children and
 * controllers a test needs.
 */
#include "game/BuildingHudWiring.h"

#include <gtest/gtest.h>

#include <memory>

#include "camp/base/SLBDialogOpArea.h"
#include "camp/base/SLBHudBuilding.h"
#include "camp/base/SlgBuildingCoachDialog.h"
#include "camp/base/SlgCampHuds.h"
#include "camp/base/SlgOpWorkItems.h"
#include "camp/buildings/CampServices.h"
#include "camp/buildings/SlgBuildingScoreDialog.h"
#include "camp/buildings/SlgBuildingTownGateDialog.h"
#include "config/Building.h"
#include "config/ParameterRows.h"
#include "config/SlgChapterTable.h"
#include "core/testing/LogCapture.h"
#include "game/CampScreensWiring.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "home/HomeServices.h"
#include "home/testing/HomeStateTestBed.h"
#include "net/messages/building.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"

namespace game {
namespace {

// Builds a bare child description from a name and a type; the tests use it to give a component the
// named children its class looks for.
platform::ObjectDesc BhwNode(std::string name, std::string type) {
  platform::ObjectDesc d;
  d.name = std::move(name);
  d.type = std::move(type);
  return d;
}

// Through the real start-up: the home building items and the work rows are made for their URLs.
TEST(BuildingHudWiringTest, TheItemAndRowUrlsAreRegistered) {
  // The capture is created ahead of the bed so that it is already listening when the boot logs its
  // last line, which the wait below depends on.
  core::LogCapture log;
  BootTestBed bed;
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  auto pkg = platform::UIPackage::AddPackage("Slb_Entrance");
  // Empty descriptions are enough here, because the casts below check only which class is made for
  // each item, not what it contains.
  pkg->AddComponentDesc("Unit_Hud_Building", {});
  pkg->AddComponentDesc("Unit_Hud_Main2", {});
  pkg->AddComponentDesc("Unit_Hud_WarCollege", {});
  auto common = platform::UIPackage::AddPackage("Slb_Common");
  common->AddComponentDesc("bar_Slg_Work", {});
  EXPECT_TRUE(
      std::dynamic_pointer_cast<camp::SLBHudBuidlingRes>(platform::UIPackage::CreateObject("Slb_Entrance", "Unit_Hud_Building")));
  EXPECT_TRUE(std::dynamic_pointer_cast<camp::SLBHudVisit>(platform::UIPackage::CreateObject("Slb_Entrance", "Unit_Hud_Main2")));
  EXPECT_TRUE(std::dynamic_pointer_cast<camp::SlgWarCollegeHud>(
      platform::UIPackage::CreateObject("Slb_Entrance", "Unit_Hud_WarCollege")));
  EXPECT_TRUE(std::dynamic_pointer_cast<camp::SlgOpWorkItem>(platform::UIPackage::CreateObject("Slb_Common", "bar_Slg_Work")));
}

// Through the real start-up: the main screen's chapter panel slot shows the chapter in a chapter panel.
TEST(BuildingHudWiringTest, TheMainScreensChapterPanelIsFilled) {
  core::LogCapture log;
  BootTestBed bed;
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  const auto& assign = home::HomeServices::Get().panels.assignSlgChapter;
  ASSERT_TRUE(assign);
  // The four lines before the data are the table's header: names, types and two more rows. Chapter
  // 4 has the name Frontier and an empty QuestList, which is why the panel is expected to show 0%.
  player::LoadCsvText(config::SlgChapterTable::Instance(),
                      "ID,Name,QuestList\nint32,string,list<int32>\na,b,c\n,,\n4,Frontier,\n");
  auto common = platform::UIPackage::AddPackage("Slb_Common");
  platform::ObjectDesc panel;
  // The children must be described before CreateObject runs; their texts are read back below
  // through _text and _num.
  panel.children = {BhwNode("text", "text"), BhwNode("num", "text")};
  common->AddComponentDesc("SlgChapterPanel", panel);
  auto chapter =
      std::dynamic_pointer_cast<camp::SlgChapterPanel>(platform::UIPackage::CreateObject("Slb_Common", "SlgChapterPanel"));
  ASSERT_TRUE(chapter);
  assign(*chapter, 4);
  EXPECT_EQ(chapter->_text->Text(), "Frontier");
  EXPECT_EQ(chapter->_num->Text(), "0%");
  // There is nothing to expect from this call: the cast to SlgChapterPanel fails, and the test
  // passes if the slot returns quietly.
  platform::GObject plain;
  assign(plain, 4);  // another class: left alone
  // The table is a shared instance, so the row is dropped to keep later tests from finding chapter
  // 4.
  config::SlgChapterTable::Instance().Unload();
}

// Through the real start-up: the barracks and residence screens open by row name and the
// march-team tip slot fills a tip of its class.
TEST(BuildingHudWiringTest, TheBarracksScreensAndTheCoachTipAreWired) {
  core::LogCapture log;
  BootTestBed bed;
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  EXPECT_TRUE(DialogRegistry::Has("SlgBuildingCoachDialog"));
  EXPECT_TRUE(DialogRegistry::Has("SlgBuildingCivilianResidenceTipsDialog"));
  EXPECT_TRUE(DialogRegistry::Has("SlgBuildingScoreDialog"));
  EXPECT_TRUE(DialogRegistry::Has("SlgBuildingScoreTipsDialog"));
  EXPECT_TRUE(DialogRegistry::Has("SlgBuildingTownGateDialog"));
  // GateTip and UnitScoreListItem are components rather than dialogs, so they are checked by
  // creating them instead of by a DialogRegistry lookup.
  platform::UIPackage::AddPackage("Slb_TownGate")->AddComponentDesc("GateTip", {});
  EXPECT_TRUE(std::dynamic_pointer_cast<camp::GateTip>(platform::UIPackage::CreateObject("Slb_TownGate", "GateTip")));
  platform::UIPackage::AddPackage("Slb_Common")->AddComponentDesc("UnitScoreListItem", {});
  EXPECT_TRUE(
      std::dynamic_pointer_cast<camp::UnitScoreListItem>(platform::UIPackage::CreateObject("Slb_Common", "UnitScoreListItem")));
}

// A producing building's item on the real home rules collects from the local server's base.
TEST(BuildingHudWiringTest, AHomeItemCollectsThroughTheHomeRules) {
  home::HomeStateTestBed bed({"testdata/server/building.json"});
  ASSERT_TRUE(bed.LogIn("t-ann"));
  // This bed does not go through the boot, so both installers are called here, in the order the
  // start-up uses.
  CampScreensWiring::Install();
  BuildingHudWiring::Install();
  auto pkg = platform::UIPackage::AddPackage("Slb_Entrance");
  platform::ObjectDesc item;
  // The state controller needs three pages because index 2 is expected below; with fewer, that
  // page could not be selected.
  item.controllers = {{"state", {"0", "1", "2"}}, {"hasPrompt", {"0", "1"}}};
  item.children = {BhwNode("promptBubble", "button")};
  pkg->AddComponentDesc("Unit_Hud_Building", item);
  auto hud =
      std::dynamic_pointer_cast<camp::SLBHudBuidlingRes>(platform::UIPackage::CreateObject("Slb_Entrance", "Unit_Hud_Building"));
  ASSERT_TRUE(hud);
  // The config row is filled by hand: ID 2 ties it to the server's building record, and item 7
  // with a produce time of 60 makes it a producing building.
  config::Building row;
  row.ID = 2;
  row.ProduceItemID = 7;
  row.MaxProduceTime = 60;
  hud->Init(&row, nullptr);
  hud->Refresh();
  EXPECT_FALSE(hud->isLock);  // building 2 has a record
  EXPECT_EQ(hud->_state->SelectedIndex(), 2);
  hud->_promptBubble->FireClick();
  // The tap's request is waited for by stepping the loop until one is recorded. If none comes, the
  // ASSERT ends the test before sent[0] would read an empty list.
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return !bed.Sent<pbproto::BuildingRequest>("BuildingRequest").empty(); }));
  const auto sent = bed.Sent<pbproto::BuildingRequest>("BuildingRequest");
  EXPECT_EQ(sent[0].reqType, pbproto::BuildingRequestType::BuildingRequestDraw);
  EXPECT_EQ(sent[0].ID, 2);
  // Registrations in the factory outlast the test bed, so they are cleared to keep these classes
  // out of later tests.
  platform::UIObjectFactory::Clear();
}

}  // namespace
}  // namespace game
