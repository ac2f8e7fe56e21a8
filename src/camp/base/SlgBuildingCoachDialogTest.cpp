/*
 * Checks the barracks screen, its coach tips and the civilian residence tips by feeding them
 * pushed server records and reading back ids, texts and controller pages. The fixture logs a
 * player in, loads small config tables and describes the UI components in code before a test opens
 * anything. Some tests open a dialog through the dialog manager and step the frame loop until the
 * open task completes; others build the screen on the stack and call its methods directly. Tables,
 * dialog registry, UI package and client parameters are global state, so each test sets up what it
 * needs and TearDown closes both dialogs.
 */
#include "camp/base/SlgBuildingCoachDialog.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "camp/testing/CampTestBed.h"
#include "config/CampCityHouseLevelTable.h"
#include "config/CampTable.h"
#include "core/testing/LogCapture.h"
#include "data/params/CampBuildings.h"
#include "net/messages/camp.pb.h"
#include "net/messages/campcoach.pb.h"
#include "net/messages/hero.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapMask.h"
#include "widget/MoneyResWidget.h"

namespace camp {
namespace coach_view_test {

// Fills in just the name and type; a caller adds text, url, controllers or children to the
// returned copy before it is used.
platform::ObjectDesc CvNode(std::string name, std::string type = "component") {
  platform::ObjectDesc d;
  d.name = std::move(name);
  d.type = std::move(type);
  return d;
}

// The slots text goes between the array brackets as it stands, so it must be empty or a
// comma-separated run of JSON objects. The fixed numbers matter to the tips test, which expects
// Destruction 300, Power 7000 and SoldierLimit 5000 to come back on screen.
std::string CvTeam(std::int32_t campId, std::int32_t index, const std::string& slots) {
  return "{\"CampId\": " + std::to_string(campId) + ", \"Index\": " + std::to_string(index) +
         ", \"Power\": 7000, \"Stamina\": 5, \"Destruction\": 300, \"Burden\": 1, \"Speed\": 1, \"SoldierLimit\": 5000, "
         "\"StaminaLimit\": 10, \"LastStaminaRecoverTime\": 0, \"CollectEfficient\": 1, \"CampCoachSlots\": [" +
         slots + "]}";
}

// Barracks 501, 502 and 503 (type 9) built; the player is in season 4.
class CoachViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.LogIn("t-ann");
    // Four header lines come before the first data row. Rows 501 to 503 share type 9, which puts
    // them in one ring for the arrows, while 10201 is the house used by the residence tests.
    player::LoadCsvText(config::CampTable::Instance(),
                        "ID,Type,Name\nint32,CampType,string\na,b,c\n,,\n10101,1,City\n10201,2,House A\n"
                        "501,9,Team 1\n502,9,Team 2\n503,9,Team 3\n");
    // Only the three barracks get a record here. A test that needs house 10201 pushes its record
    // itself before opening the tips.
    bed_.Push("CampNotify", R"({"isInit": false, "infos": [
        {"CampId": 501, "Level": 1, "StartTime": 0, "EndTime": 0, "Skin": 0, "OpenCampAttr": 1},
        {"CampId": 502, "Level": 1, "StartTime": 0, "EndTime": 0, "Skin": 0, "OpenCampAttr": 1},
        {"CampId": 503, "Level": 1, "StartTime": 0, "EndTime": 0, "Skin": 0, "OpenCampAttr": 1}]})");
    player::PlayerTestBed::LoadTexts("SlgCivilianResidenceTips,{0} of {1} people\n");
    auto pkg = platform::UIPackage::GetByName("CampTest");
    platform::ObjectDesc tips;
    platform::ObjectDesc list = CvNode("heroLst", "list");
    // The list builds its cells from this url, which is why a HeroCell component is described
    // below. An empty one will do, as the tests look at nothing but the visibility of the cells.
    list.url = "ui://CampTest/HeroCell";
    tips.children = {CvNode("num", "text"), CvNode("destruction", "text"), CvNode("power", "text"),
                     CvNode("showdetail", "button"), list};
    pkg->AddComponentDesc("HeroCell", {});
    pkg->AddComponentDesc("CoachTips", tips);
    // Ties the class to the url, so that CreateObject gives a SlgBuildingCoachTips and the cast in
    // the tips test succeeds.
    SlgBuildingCoachTips::Register("ui://CampTest/CoachTips");
    platform::ObjectDesc residence;
    platform::ObjectDesc widget = CvNode("widget");
    // Two pages are needed: the residence test expects index 0 below the top level and index 1 at
    // it.
    widget.controllers = {{"state", {"0", "1"}}};
    platform::ObjectDesc levelUp = CvNode("levelUpTex", "text");
    // The placeholder stays in the text until a value is set for count, and the top-level case
    // relies on seeing it unchanged.
    levelUp.text = "{count=0} more people";
    widget.children = {CvNode("name", "text"), CvNode("level", "text"), CvNode("people", "text"), levelUp};
    residence.children = {widget};
    pkg->AddComponentDesc("ResidenceTips", residence);
    bed_.AddDialogRow("SlgBuildingCivilianResidenceTipsDialog", "ResidenceTips").MaskType = 1;  // the sample row's mask
    ui::UIDialogManager::Instance().RegisterAllDialog(
        {ui::MakeDialogType<SlgBuildingCivilianResidenceTipsDialog>("SlgBuildingCivilianResidenceTipsDialog")});
  }
  // Closes both dialogs whether or not the test opened them, so a test that stopped at a failed
  // ASSERT leaves none open for the next one. The two frames let the closing run while bed_ still
  // exists.
  void TearDown() override {
    ui::UIHelper::CloseDialog("SlgBuildingCivilianResidenceTipsDialog", true);
    ui::UIHelper::CloseDialog("SlgBuildingCoachDialog", true);
    bed_.Loop().StepFrames(2);
  }

  // The barracks screen of camp 501 opened through the dialog manager over a component of
  // `widget` children and the screen's own `extra` children.
  std::shared_ptr<SlgBuildingCoachDialog> OpenCoach(const std::string& component,
                                                    std::vector<platform::ObjectDesc> widgetChildren,
                                                    std::vector<platform::ObjectDesc> extra) {
    platform::ObjectDesc screen;
    platform::ObjectDesc widget = CvNode("widget");
    widget.children = std::move(widgetChildren);
    screen.children = {widget};
    for (auto& e : extra) screen.children.push_back(std::move(e));
    // The package outlives a single test, so each caller passes a component name of its own and
    // gets its own set of children.
    platform::UIPackage::GetByName("CampTest")->AddComponentDesc(component, screen);
    bed_.AddDialogRow("SlgBuildingCoachDialog", component).MaskType = 1;  // the sample row's mask
    ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<SlgBuildingCoachDialog>("SlgBuildingCoachDialog")});
    // The camp id is wrapped as exactly std::int32_t, because std::any_cast matches the stored
    // type and does no integer conversion.
    auto task = ui::UIHelper::OpenDialog<SlgBuildingCoachDialog>("SlgBuildingCoachDialog", std::any(std::int32_t{501}));
    // An open that does not complete gives nullptr, which the callers catch with ASSERT before
    // they touch any field.
    if (!bed_.Loop().StepUntil([&] { return task.IsCompleted(); })) return nullptr;
    return task.Result();
  }

  // GoogleTest builds a new fixture for each test, so each one starts from a bed of its own.
  CampTestBed bed_;
};

// Starting at 501, one step left wraps to 503; two steps right then go over the end to 501 and on
// to 502.
TEST_F(CoachViewTest, ArrowsWrapOverThreeBarracksAndOneBarracksStaysPut) {
  auto coach = OpenCoach("CoachArrows", {CvNode("name", "text")}, {CvNode("leftBtn", "button"), CvNode("rightBtn", "button")});
  ASSERT_TRUE(coach && coach->_leftBtn && coach->_rightBtn);
  // The order of the array is checked first, because the ids expected after each click follow from
  // it.
  ASSERT_EQ(coach->_campArray, (std::vector<std::int32_t>{501, 502, 503}));
  EXPECT_TRUE(coach->_leftBtn->FireClick());
  EXPECT_EQ(coach->_campID, 503);
  EXPECT_TRUE(coach->_rightBtn->FireClick());
  EXPECT_TRUE(coach->_rightBtn->FireClick());
  EXPECT_EQ(coach->_campID, 502);

  // One barracks: the arrows stay on it.
  coach->_campArray = {501};
  // Array and current id are set together so that the id is still found in the array; a step right
  // from the sole entry has to come back to it.
  coach->_campID = 501;
  coach->_rightBtn->FireClick();
  EXPECT_EQ(coach->_campID, 501);
}

// The fixture's player is in season 4, so Refresh is expected to take the part button out and
// leave info as the single child. The screen is used without the dialog manager, with a tab list
// made by hand.
TEST_F(CoachViewTest, ThePartsTabWaitsForSeasonFive) {
  SlgBuildingCoachDialog screen;
  screen._campID = 501;
  auto tabs = std::make_shared<platform::GList>();
  for (const char* name : {"info", "part"}) {
    auto button = std::make_shared<platform::GButton>();
    button->SetName(name);
    tabs->AddChild(button);
  }
  // The screen holds a plain pointer here; the list itself is owned by the local shared_ptr.
  screen._tabLst = tabs.get();
  screen.Refresh();
  EXPECT_EQ(tabs->NumChildren(), 1);
  EXPECT_EQ(tabs->GetChild("part"), nullptr);
  // tabs is declared after screen and so is destroyed before it. Clearing the pointer keeps the
  // screen's destructor from seeing a list that is already gone.
  screen._tabLst = nullptr;
}

TEST_F(CoachViewTest, TheFormationButtonReadsTheRecordsOfTheLastPushes) {
  // The screen is drawn, then camp and coach pushes replace the nodes' lists before the tap: the
  // tap reads the new records (AddressSanitizer shows a read of the old ones).
  bed_.Push("CampCoachListNotify", "{\"isInit\": true, \"info\": [" + CvTeam(501, 1, "") + "]}");
  SlgBuildingCoachDialog screen;
  screen._campID = 501;
  screen.Refresh();
  // Camp 501 moves from level 1 to level 2, so the level read afterwards tells the new record from
  // the old one.
  bed_.Push("CampNotify", R"({"isInit": true, "infos": [
      {"CampId": 501, "Level": 2, "StartTime": 0, "EndTime": 0, "Skin": 0, "OpenCampAttr": 1},
      {"CampId": 502, "Level": 1, "StartTime": 0, "EndTime": 0, "Skin": 0, "OpenCampAttr": 1}]})");
  // Camp 501's team now stands second, behind that of 502, and its index has changed from 1 to the
  // lowest int32. A lookup by former position or through a kept pointer would give the wrong team.
  bed_.Push("CampCoachListNotify", "{\"isInit\": true, \"info\": [" + CvTeam(502, 1, "") + "," +
                                       CvTeam(501, std::numeric_limits<std::int32_t>::min(), "") + "]}");
  ASSERT_NE(screen.CoachInfo(), nullptr);
  EXPECT_EQ(screen.CoachInfo()->Index, std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(screen.Info()->Level, 2);
  screen.Formation();  // the lowest index has no team before it: held, not an overflow
  bed_.Loop().StepFrames(2);
}

TEST_F(CoachViewTest, CoachTipsShowSoldiersAgainstTheLimitAndAsManyHeroCellsAsHeroes) {
  bed_.Push("CampCoachListNotify", "{\"isInit\": true, \"info\": [" +
                                       CvTeam(501, 1, R"({"Idx": 1, "HeroUid": "h1", "Soldiers": [{"Lv": 2, "Count": 1200}]})") +
                                       "," + CvTeam(502, 9, "") + "]}");
  auto tips = std::dynamic_pointer_cast<SlgBuildingCoachTips>(platform::UIPackage::CreateObject("CampTest", "CoachTips"));
  ASSERT_TRUE(tips);
  tips->Assign(501);
  // The 1200 is the count of the single soldier group and the 5000 is the team's SoldierLimit; the
  // blank after the slash belongs to the expected format.
  EXPECT_EQ(tips->_num->Text(), "1200/ 5000");
  EXPECT_EQ(tips->_destruction->Text(), "300");
  EXPECT_EQ(tips->_power->Text(), "7000");
  // Three heroes of the plan: three of the five cells show.
  tips->heroInfos = {std::make_shared<pbproto::HeroInfo>(), std::make_shared<pbproto::HeroInfo>(),
                     std::make_shared<pbproto::HeroInfo>()};
  // Emptying the list before asking for five cells has them drawn against the replaced heroInfos,
  // where indexes 3 and 4 have no hero.
  tips->heroLst->SetNumItems(0);
  tips->heroLst->SetNumItems(5);
  int shown = 0;
  for (int i = 0; i < 5; ++i) shown += tips->heroLst->GetItemAt(i)->Visible() ? 1 : 0;
  EXPECT_EQ(shown, 3);

  // Counts past the short number form stay whole numbers.
  bed_.Push("CampCoachListNotify", "{\"isInit\": true, \"info\": [" +
                                       CvTeam(501, 1, R"({"Idx": 1, "HeroUid": "h1", "Soldiers": [{"Lv": 2, "Count": 12000}]})") +
                                       "," + CvTeam(502, 9, "") + "]}");
  tips->Assign(501);
  EXPECT_EQ(tips->_num->Text(), "12000/ 5000");

  // Team 9 lies beyond SlgGroupMenu: no heroes, and the fault is logged.
  core::LogCapture log;
  // The same tips object moves on from camp 501, so anything kept from that team has to be
  // dropped. The log capture is already in place because the message is written during this call.
  tips->Assign(502);
  EXPECT_TRUE(tips->heroInfos.empty());
  EXPECT_TRUE(log.Contains("[SlgBuildingCoachTips] march team 9 of camp 502 has no plan in SlgGroupMenu"));
}

TEST_F(CoachViewTest, TheBarracksScreenShowsItsCurrenciesAndBothScreensCloseOnTheMask) {
  // Client parameters are static fields shared by the whole test program, so the old list is
  // copied before the test puts in its own two ids.
  const auto saved = data::ClientParameterFields::SlgBuildingCoachMoneyList;
  data::ClientParameterFields::SlgBuildingCoachMoneyList = {7, 8};
  auto coach = OpenCoach("CoachScreen", {CvNode("money"), CvNode("name", "text")}, {});
  ASSERT_TRUE(coach && coach->_money);
  EXPECT_TRUE(coach->_money->HasMoneyID(7));
  EXPECT_TRUE(coach->_money->HasMoneyID(8));
  // The expected name is the Name column of row 501 in the fixture's table.
  EXPECT_EQ(coach->_name->Text(), "Team 1");
  EXPECT_TRUE(ui::testkit::TapMask());
  // The visibility check comes after two frames, which gives the close started by the tap time to
  // finish.
  bed_.Loop().StepFrames(2);
  EXPECT_FALSE(ui::UIHelper::IsDialogVisible("SlgBuildingCoachDialog"));
  data::ClientParameterFields::SlgBuildingCoachMoneyList = saved;

  // The fixture gives the house no record, so it is pushed before its tips are opened.
  bed_.Push("CampNotify", R"({"isInit": false, "infos": [{"CampId": 10201, "Level": 1, "StartTime": 0, "EndTime": 0,
      "Skin": 0, "OpenCampAttr": 1}]})");
  auto tipsTask = ui::UIHelper::OpenDialog<SlgBuildingCivilianResidenceTipsDialog>("SlgBuildingCivilianResidenceTipsDialog",
                                                                                   std::any(std::int32_t{10201}));
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return tipsTask.IsCompleted(); }));
  ASSERT_TRUE(tipsTask.Result());
  EXPECT_TRUE(ui::testkit::TapMask());
  bed_.Loop().StepFrames(2);
  EXPECT_FALSE(ui::UIHelper::IsDialogVisible("SlgBuildingCivilianResidenceTipsDialog"));
}

TEST_F(CoachViewTest, ResidenceTipsAtTheTopLevelShowTheLastPage) {
  // House 10201 holds 25 people; the house level table has three rows, so level 3 is the top.
  struct Case {
    std::int32_t level;
    int state;
    const char* count;
  };
  // At level 1 the expected 40 equals UpgradeNeedPeople in the level 2 row. At level 3 there is no
  // row 4, so the page turns to 1 and the text keeps its placeholder.
  for (const Case& c : {Case{1, 0, "40 more people"}, Case{3, 1, "{count=0} more people"}}) {
    bed_.Push("CampNotify", "{\"isInit\": false, \"infos\": [{\"CampId\": 10201, \"Level\": " + std::to_string(c.level) +
                                ", \"StartTime\": 0, \"EndTime\": 0, \"Skin\": 0, \"OpenCampAttr\": 1}]}");
    player::LoadCsvText(config::CampCityHouseLevelTable::Instance(),
                        "ID,Level,TempMaxPeople,UpgradeNeedPeople\nint32,int32,int32,int32\na,b,c,d\n,,,\n"
                        "10201,1,50,0\n10201,2,80,40\n10201,3,90,60\n");
    auto task = ui::UIHelper::OpenDialog<SlgBuildingCivilianResidenceTipsDialog>("SlgBuildingCivilianResidenceTipsDialog",
                                                                                 std::any(std::int32_t{10201}));
    ASSERT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
    auto d = task.Result();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->_state->SelectedIndex(), c.state) << c.level;
    EXPECT_EQ(d->_levelUpTex->Text(), c.count) << c.level << ": the template variable, left as it is at the top";
    EXPECT_EQ(d->_name->Text(), "House A");
    // Closing here makes the next round open the dialog anew for the other level.
    ui::UIHelper::CloseDialog("SlgBuildingCivilianResidenceTipsDialog", true);
    bed_.Loop().StepFrames(2);
  }
}

}  // namespace coach_view_test
}  // namespace camp
