// The temple achievements over the local game server's login: the achievement quests as quest
// cells, claimable first, redrawn on a quest push, and each temple's passed level.
#include "quest/ui/TempleAchieveDialog.h"

#include <gtest/gtest.h>

#include "config/QuestTable.h"
#include "core/GameAgent.h"
#include "modes/temple/TempleData.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "quest/model/QuestData.h"
#include "quest/testing/GuideTestBed.h"
#include "quest/ui/QuestItem.h"
#include "ui/UIHelper.h"

namespace quest {
namespace {

// Builds one child description; a part given without a url gets an empty one, as the text and
// button parts do.
platform::ObjectDesc AchievePart(std::string name, std::string type, std::string url = {}) {
  platform::ObjectDesc d;
  d.name = std::move(name);
  d.type = std::move(type);
  d.url = std::move(url);
  return d;
}

class TempleAchieveDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.Agent().Get<QuestData>();
    bed_.Agent().Get<modes::TempleData>();
    ASSERT_TRUE(bed_.LogInToHome());
    // Three quests have type 108 and one, 401, has type 2, so a list that failed to filter by type
    // would show four rows.
    player::LoadCsvText(config::QuestTable::Instance(),
                        "ID,Type,Name,CheckType,CheckTarget,SysJump,Award\n"
                        "int32,QuestType,string,QuestCheckType,int64,int32,list<int32>\n"
                        "id,type,name,check,target,jump,award\n,,,,,,\n"
                        "801,108,Fire ten,0,10,0,\"2001,5\"\n802,108,Wood ten,0,10,0,\"2001,5\"\n"
                        "803,108,Dark ten,0,10,0,\"2001,5\"\n401,2,Daily one,0,5,0,\"2001,5\"\n");
    // The placeholder takes the temple's level, so level 12 must read "Level 12" in the checks.
    player::PlayerTestBed::LoadTexts("LevelOrder,Level {0}\n");
    auto pkg = platform::UIPackage::AddPackage("TempleAchieveTest");
    platform::ObjectDesc cell;
    cell.controllers = {{"state", {"go", "get", "got", "locked"}}};
    cell.children = {AchievePart("title", "text"), AchievePart("barNum", "text"), AchievePart("bar", "progress"),
                     AchievePart("goBtn", "button"), AchievePart("getBtn", "button")};
    pkg->AddComponentDesc("Cell", cell);
    platform::ObjectDesc level;
    // Child names are the bound field names without the leading underscore: level for _level here,
    // backBtn and templeList for the dialog below.
    level.children = {AchievePart("level", "text")};
    pkg->AddComponentDesc("Level", level);
    platform::ObjectDesc list = AchievePart("list", "list", "ui://TempleAchieveTest/Cell");
    list.height = 1000;  // room for every row of the virtual list
    platform::ObjectDesc dialog;
    dialog.children = {AchievePart("backBtn", "button"), list, AchievePart("templeList", "list", "ui://TempleAchieveTest/Level")};
    pkg->AddComponentDesc("TempleAchieveDialog", dialog);
    // Both cell classes are registered before a dialog is opened. The renderers cast each cell to
    // its class, and a cell of another class would stay unfilled.
    QuestItem::Register("ui://TempleAchieveTest/Cell");
    TempleAchieveItem::Register("ui://TempleAchieveTest/Level");
    ui::UITemplateRow row;
    row.Name = "TempleAchieveDialog";
    row.Package = {"TempleAchieveTest"};
    row.Component = "TempleAchieveDialog";
    row.Layer = ui::DialogLayer::Popop;
    login::LoginTestBed::AddRow(row);
  }
  // The table is reached through a shared instance that outlives the fixture, so its rows are
  // dropped here and do not carry over into the next test.
  void TearDown() override { config::QuestTable::Instance().Unload(); }
  // Starts the opening without waiting on its task, then steps the test bed until the dialog is
  // visible. The lambda looks the dialog up afresh at each step and leaves the last result in the
  // local. A failed wait is only recorded by EXPECT_TRUE and the function still returns, so the
  // caller checks for null itself.
  std::shared_ptr<TempleAchieveDialog> Open() {
    ui::UIHelper::OpenDialog<TempleAchieveDialog>("TempleAchieveDialog").Forget();
    std::shared_ptr<TempleAchieveDialog> dialog;
    EXPECT_TRUE(bed_.StepUntil([&] {
      dialog = bed_.Home().Dialog<TempleAchieveDialog>("TempleAchieveDialog");
      return dialog && dialog->state == ui::State::Visible;
    }));
    return dialog;
  }
  // A missing cell, a cell of another class or an unbound title gives "?", which turns up as a
  // readable mismatch in the comparison instead of a null access.
  static std::string Title(platform::GList* list, int i) {
    auto* cell = dynamic_cast<QuestItem*>(list->GetItemAt(i));
    return cell && cell->_title ? cell->_title->Text() : "?";
  }
  GuideTestBed bed_;
};

TEST_F(TempleAchieveDialogTest, ListsTheAchievementQuestsClaimableFirstAndEachTemplesPassedLevel) {
  // Fire is pushed before light, while the checks below expect the order of _raceTypes: light at 0
  // and fire at 2. Wood is not in the push and must read as level 0.
  bed_.Push("TempleRaceNotify", R"({"IsInit": true, "Race": [{"Race": "HeroRaceFire", "PassedLevel": 12},
                                                             {"Race": "HeroRaceLight", "PassedLevel": 3}]})");
  // The states are 2, 3 and 4 for quests 801, 802 and 803, and the expected rows put 802 first and
  // 803 last, so the list cannot simply follow the id order. Quest 401 is also in state 3, which
  // shows that its type alone keeps it out.
  bed_.Push("QuestNotify", R"({"isInit": true, "infoList": [{"QuestID": 801, "State": 2, "Progress": 4},
      {"QuestID": 802, "State": 3, "Progress": 10}, {"QuestID": 803, "State": 4, "Progress": 10},
      {"QuestID": 401, "State": 3, "Progress": 5}]})");
  auto dialog = Open();
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->_list->NumItems(), 3) << "the daily quest is no temple achievement";
  EXPECT_EQ(Title(dialog->_list, 0), "Wood ten");
  EXPECT_EQ(Title(dialog->_list, 2), "Dark ten");
  // Light, wood, fire, dark, water.
  ASSERT_EQ(dialog->_templeList->NumItems(), 5);
  auto level = [&](int i) {
    auto* item = dynamic_cast<TempleAchieveItem*>(dialog->_templeList->GetItemAt(i));
    return item && item->_level ? item->_level->Text() : "?";
  };
  EXPECT_EQ(level(0), "Level 3");
  EXPECT_EQ(level(1), "Level 0");
  EXPECT_EQ(level(2), "Level 12");

  // A push that completes the fire quest redraws the list: two claimable ahead of the claimed one.
  bed_.Push("QuestNotify", R"({"isInit": false, "infoList": [{"QuestID": 801, "State": 3, "Progress": 10}]})");
  ASSERT_TRUE(bed_.StepUntil([&] { return Title(dialog->_list, 0) == "Fire ten" || Title(dialog->_list, 1) == "Fire ten"; }));
  EXPECT_EQ(Title(dialog->_list, 2), "Dark ten");
  dialog->Close();
  // The local pointer still holds the dialog object after Close, so the check asks the home for it
  // by name and steps until it is no longer found there.
  ASSERT_TRUE(bed_.StepUntil([&] { return bed_.Home().Dialog<TempleAchieveDialog>("TempleAchieveDialog") == nullptr; }));
}

}  // namespace
}  // namespace quest
