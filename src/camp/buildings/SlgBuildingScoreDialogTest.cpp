/*
 * Checks the two score dialogs against a logged-in test player whose data arrives through pushed
 * server messages. Most checks skip the dialog manager: they call the renderers or ShowScore
 * directly on a dialog on the stack, with fields set by hand. The last test goes the whole way,
 * from a click on the detail button through the manager to the visible tips screen. Expected texts
 * are built with the same GetFight call as the code, so the tests check the values and not the
 * number format.
 */
#include "camp/buildings/SlgBuildingScoreDialog.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "camp/testing/CampTestBed.h"
#include "config/CampTable.h"
#include "core/testing/LogCapture.h"
#include "data/params/CampBuildings.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIPackage.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace camp {
namespace score_view_test {

namespace ClientParameterFields = data::ClientParameterFields;

// Child nodes are named without the leading underscore of the field they are bound to: "score" is
// bound to `_score`.
platform::ObjectDesc SvNode(std::string name, std::string type) {
  platform::ObjectDesc d;
  d.name = std::move(name);
  d.type = std::move(type);
  return d;
}

// CampId, Index and Power are the parts that vary; the other figures are fixed filler that the
// score dialogs do not show.
std::string SvTeam(std::int32_t campId, std::int32_t index, std::int64_t power) {
  return "{\"CampId\": " + std::to_string(campId) + ", \"Index\": " + std::to_string(index) +
         ", \"Power\": " + std::to_string(power) +
         ", \"Stamina\": 5, \"Destruction\": 300, \"Burden\": 1, \"Speed\": 1, \"SoldierLimit\": 5000, "
         "\"StaminaLimit\": 10, \"LastStaminaRecoverTime\": 0, \"CollectEfficient\": 1, \"CampCoachSlots\": []}";
}

// Four barracks (type 9) in the table; the first three have plans.
class ScoreViewTest : public ::testing::Test {
 protected:
  // Log in first, then load the table, then replace the parameters. The parameters are global, so
  // the old values are saved before they are overwritten.
  void SetUp() override {
    bed_.LogIn("t-ann");
    player::LoadCsvText(config::CampTable::Instance(),
                        "ID,Type,Name\nint32,CampType,string\na,b,c\n,,\n10101,1,City\n"
                        "501,9,Team 1\n502,9,Team 2\n503,9,Team 3\n504,9,Team 4\n");
    savedPlans_ = ClientParameterFields::CoachPlansByCampId;
    savedScores_ = ClientParameterFields::SlgScoreShowNames;
    savedQueues_ = ClientParameterFields::SlgQueuenShowNames;
    // Barracks 504 is left out on purpose, so that a test can tell the planned teams from all
    // teams.
    ClientParameterFields::CoachPlansByCampId = {{501, 1}, {502, 2}, {503, 3}};
    ClientParameterFields::SlgScoreShowNames = {"Building", "Learning", "Teams"};
    // Two names for three rows, which drives the last row into the missing-name path.
    ClientParameterFields::SlgQueuenShowNames = {"Queues", "March teams"};
    platform::ObjectDesc row;
    // Two pages are needed: with one, Assign would leave the page alone and the detail row could
    // not be told apart.
    row.controllers = {{"state", {"0", "1"}}};
    row.children = {SvNode("name", "text"), SvNode("score", "text"), SvNode("detailBtn", "button")};
    platform::UIPackage::GetByName("CampTest")->AddComponentDesc("ScoreRow", row);
    // Registering the url makes CreateObject build a UnitScoreListItem, which the cast in Row
    // depends on.
    UnitScoreListItem::Register("ui://CampTest/ScoreRow");
  }
  // Other tests in the same process read these globals, so the saved values go back even after a
  // failed check.
  void TearDown() override {
    ClientParameterFields::CoachPlansByCampId = savedPlans_;
    ClientParameterFields::SlgScoreShowNames = savedScores_;
    ClientParameterFields::SlgQueuenShowNames = savedQueues_;
  }

  // Gives null when the object is missing or of another type, so callers assert on it before use.
  std::shared_ptr<UnitScoreListItem> Row() {
    return std::dynamic_pointer_cast<UnitScoreListItem>(platform::UIPackage::CreateObject("CampTest", "ScoreRow"));
  }

  // The three power texts of the march-team tips after they are shown.
  std::array<std::shared_ptr<platform::GTextField>, 3> TipsTexts() {
    // The dialog holds plain pointers, and the array owns the fields. The array is declared first,
    // so it outlives the dialog, and the texts can still be read after the return.
    std::array<std::shared_ptr<platform::GTextField>, 3> texts;
    for (auto& t : texts) t = std::make_shared<platform::GTextField>();
    SlgBuildingScoreTipsDialog tips;
    tips._score1 = texts[0].get();
    tips._score2 = texts[1].get();
    tips._score3 = texts[2].get();
    tips.ShowScore();
    return texts;
  }

  CampTestBed bed_;
  data::CpIntIntDict savedPlans_;
  data::CpStringArray savedScores_;
  data::CpStringArray savedQueues_;
};

// With no team pushed, the two team rows and all three tips must show 0 and not stay empty.
TEST_F(ScoreViewTest, WithoutMarchTeamsThePowerAndTeamRowsShowZero) {
  bed_.Push("CampScoreUpdateNotify", R"({"totalScore": 9000, "totalLearnScore": 300, "totalBuildScore": 8700, "isInit": true})");
  SlgBuildingScoreDialog dialog;
  auto score = std::make_shared<platform::GTextField>();
  dialog._score = score.get();
  dialog.ShowScore();
  EXPECT_EQ(score->Text(), player::UITextHelper::GetFight(std::int64_t{9000}));

  struct Case {
    int list;
    int index;
    std::string name;
    std::int64_t value;
    int page;
  };
  // Each case gives list, row, name, value and page. The teams row alone expects page 1, and the
  // last case expects an empty name. The queue count, row 0 of list 2, is not among them.
  const Case cases[] = {{1, 0, "Building", 8700, 0},
                        {1, 1, "Learning", 300, 0},
                        {1, 2, "Teams", 0, 1},
                        {2, 1, "March teams", 0, 0},
                        {2, 2, "", 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("list " + std::to_string(c.list) + " row " + std::to_string(c.index));
    auto row = Row();
    ASSERT_TRUE(row && row->_name && row->_score && row->_state);
    // A new capture for each case keeps a message logged by one row from counting for the next.
    core::LogCapture log;
    if (c.list == 1) {
      dialog.OnUnitScoreList1ItemRenderer(c.index, row.get());
    } else {
      dialog.OnUnitScoreList2ItemRenderer(c.index, row.get());
    }
    EXPECT_EQ(row->_name->Text(), c.name);
    EXPECT_EQ(row->_score->Text(), player::UITextHelper::GetFight(c.value));
    EXPECT_EQ(row->_state->SelectedIndex(), c.page);
    // The queue names hold two: the third row is logged and left unnamed.
    EXPECT_EQ(log.Contains("SlgQueuenShowNames has no name 2"), c.list == 2 && c.index == 2);
  }
  // The text field is declared after the dialog and so is destroyed before it; clearing the
  // pointer keeps the dialog from holding a dead field.
  dialog._score = nullptr;

  auto [s1, s2, s3] = TipsTexts();
  for (auto* field : {s1.get(), s2.get(), s3.get()}) EXPECT_EQ(field->Text(), player::UITextHelper::GetFight(std::int64_t{0}));
}

// Three records are pushed and 502 gets none. The sum is 100 + 30 = 130, the count is 3, and the
// tips show 100, 0 and 30.
TEST_F(ScoreViewTest, TeamPowerSumsThePlannedTeamsAndTheTipsShowTheFirstThreeBarracks) {
  bed_.Push("CampCoachListNotify", "{\"isInit\": true, \"info\": [" + SvTeam(501, 1, 100) + "," + SvTeam(503, 3, 30) + "," +
                                       SvTeam(504, 4, 7777) + "]}");
  SlgBuildingScoreDialog dialog;
  auto power = Row();
  auto teams = Row();
  ASSERT_TRUE(power && teams);
  dialog.OnUnitScoreList1ItemRenderer(2, power.get());
  dialog.OnUnitScoreList2ItemRenderer(1, teams.get());
  // 504 has no plan: its power is not part of the sum; every record counts as a march team.
  EXPECT_EQ(power->_score->Text(), player::UITextHelper::GetFight(std::int64_t{130}));
  EXPECT_EQ(teams->_score->Text(), player::UITextHelper::GetFight(std::int64_t{3}));

  auto [s1, s2, s3] = TipsTexts();
  EXPECT_EQ(s1->Text(), player::UITextHelper::GetFight(std::int64_t{100}));
  EXPECT_EQ(s2->Text(), player::UITextHelper::GetFight(std::int64_t{0}));
  EXPECT_EQ(s3->Text(), player::UITextHelper::GetFight(std::int64_t{30}));
}

// The march-team row's detail button opens the tips as their own screen, which shows each
// barracks' power (a bare dialog of the name would show none).
TEST_F(ScoreViewTest, TheDetailButtonOpensTheTipsScreenWithTheTeamsPowers) {
  // Pushed before the click, because the tips read the data once when they are shown.
  bed_.Push("CampCoachListNotify", "{\"isInit\": true, \"info\": [" + SvTeam(501, 1, 4321) + "]}");
  auto pkg = platform::UIPackage::GetByName("CampTest");
  platform::ObjectDesc tips;
  platform::ObjectDesc widget = SvNode("widget", "component");
  widget.children = {SvNode("score1", "text"), SvNode("score2", "text"), SvNode("score3", "text")};
  // The score fields sit one level down, inside "widget", so they are found by the binding pass
  // over `_widget`.
  tips.children = {widget};
  pkg->AddComponentDesc("ScoreTips", tips);
  // Ties the dialog name that the button opens to the component described above.
  bed_.AddDialogRow("SlgBuildingScoreTipsDialog", "ScoreTips");
  auto row = Row();
  ASSERT_TRUE(row && row->_detailBtn);
  EXPECT_TRUE(row->_detailBtn->FireClick());
  std::shared_ptr<SlgBuildingScoreTipsDialog> shown;
  // Opening is asynchronous, so the loop is stepped until the manager holds a dialog of this type
  // that is visible; by then its text is written.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] {
    shown = std::dynamic_pointer_cast<SlgBuildingScoreTipsDialog>(
        ui::UIDialogManager::Instance().GetDialog("SlgBuildingScoreTipsDialog"));
    return shown && shown->state == ui::State::Visible;
  }));
  ASSERT_NE(shown->_score1, nullptr);
  EXPECT_EQ(shown->_score1->Text(), player::UITextHelper::GetFight(std::int64_t{4321}));
  ui::UIHelper::CloseDialog("SlgBuildingScoreTipsDialog", true);
  // Gives the close a few frames to finish before the fixture is torn down.
  bed_.Loop().StepFrames(2);
}

}  // namespace score_view_test
}  // namespace camp
