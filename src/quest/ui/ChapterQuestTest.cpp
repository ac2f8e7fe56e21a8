/*
 * Runs the chapter dialog and the main task tip against the scripted server, with their UI
 * components described in code and their tables read from the guide fixtures. The fixture makes
 * the quest node, logs in, loads the tables, registers the quest cell class and connects the
 * chapter rules to the quest states. The tests then push quest and player value messages and check
 * what the widgets show, which requests arrived and which tutorial group is running. TearDown
 * takes back the shared hook and tables.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "config/QuestTable.h"
#include "config/SlgChapterTable.h"
#include "core/GameAgent.h"
#include "modes/ModeServices.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "player/PlayerValueData.h"
#include "player/testing/PlayerTestBed.h"
#include "quest/guide/GuideUIData.h"
#include "quest/guide/GuideUIHelper.h"
#include "quest/model/QuestData.h"
#include "quest/model/QuestHelper.h"
#include "quest/testing/GuideTestBed.h"
#include "quest/ui/ChapterQuestDialog.h"
#include "quest/ui/MainTaskTip.h"
#include "quest/ui/QuestItem.h"
#include "ui/UIHelper.h"

namespace quest {
namespace {

// The path is relative, so the tests have to run from the directory that holds testdata. A missing
// file fails the test but still returns an empty string, and the table then loads without rows.
std::string ChapterFixture(const std::string& name) {
  std::ifstream in("testdata/guide/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Names are given without the underscore of the bound field: the child "btnGet" is what the dialog
// sees as `_btnGet`. A url is needed just for lists, where it names the component of their cells.
platform::ObjectDesc Ctl(std::string name, std::string type, std::string url = {}) {
  platform::ObjectDesc d;
  d.name = std::move(name);
  d.type = std::move(type);
  d.url = std::move(url);
  return d;
}

class ChapterQuestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Makes the quest node before the login, so that it is there for the quest messages the server
    // pushes.
    bed_.Agent().Get<QuestData>();
    ASSERT_TRUE(bed_.LogInToHome());
    player::LoadCsvText(config::QuestTable::Instance(), ChapterFixture("ChapterQuest.csv"));
    player::LoadCsvText(config::SlgChapterTable::Instance(), ChapterFixture("SlgChapter.csv"));
    auto pkg = platform::UIPackage::AddPackage("ChapterTest");
    platform::ObjectDesc cell;
    cell.controllers = {{"state", {"go", "get", "got", "locked"}}};
    cell.children = {Ctl("title", "text"), Ctl("goBtn", "button"), Ctl("getBtn", "button")};
    pkg->AddComponentDesc("Cell", cell);
    pkg->AddComponentDesc("Reward", platform::ObjectDesc{});
    platform::ObjectDesc widget = Ctl("widget", "component");
    widget.children = {Ctl("btnGet", "button"),
                       Ctl("list", "list", "ui://ChapterTest/Cell"),
                       Ctl("awardList", "list", "ui://ChapterTest/Reward"),
                       Ctl("chapterName", "text"),
                       Ctl("name", "text"),
                       Ctl("count", "text"),
                       Ctl("chapterVfx", "loader3d")};
    platform::ObjectDesc dialog;
    dialog.controllers = {{"state", {"open", "done"}}};
    dialog.children = {Ctl("backBtn", "button"), widget};
    pkg->AddComponentDesc("ChapterQuestDialog", dialog);
    platform::ObjectDesc tip;
    tip.controllers = {{"state", {"going", "done"}}};
    tip.children = {Ctl("item", "component"), Ctl("text", "text"), Ctl("num", "text")};
    pkg->AddComponentDesc("Tip", tip);
    // Makes the list's cells CommonQuestItem objects. It has to come before a dialog is opened,
    // because the renderer skips a cell of another class and the cast in the first test would give
    // null.
    CommonQuestItem::Register("ui://ChapterTest/Cell");
    ui::UITemplateRow row;
    row.Name = "ChapterQuestDialog";
    row.Package = {"ChapterTest"};
    row.Component = "ChapterQuestDialog";
    row.Layer = ui::DialogLayer::Popop;
    login::LoginTestBed::AddRow(row);
    // What the start-up gives the chapter rules: the quest states of the quest model.
    modes::ModeServices::Get().questState = [](std::int32_t questId) {
      auto* agent = core::GameAgent::Default();
      return agent ? static_cast<std::int32_t>(QuestHelper::GetState(*agent, questId)) : 0;
    };
  }
  // Runs while `bed_` still exists. The hook and both tables are shared by the whole process, so
  // what SetUp put there would otherwise reach the next test.
  void TearDown() override {
    modes::ModeServices::Get().questState = nullptr;
    config::QuestTable::Instance().Unload();
    config::SlgChapterTable::Instance().Unload();
  }
  // Opening is asynchronous, so the loop steps until the dialog exists and has reached Visible.
  // After a timeout the failure is recorded and the result may be null, which the caller has to
  // check.
  std::shared_ptr<ChapterQuestDialog> Open() {
    ui::UIHelper::OpenDialog<ChapterQuestDialog>("ChapterQuestDialog").Forget();
    std::shared_ptr<ChapterQuestDialog> dialog;
    EXPECT_TRUE(bed_.StepUntil([&] {
      dialog = bed_.Home().Dialog<ChapterQuestDialog>("ChapterQuestDialog");
      return dialog && dialog->state == ui::State::Visible;
    }));
    return dialog;
  }
  // Pushes the number of chapters whose award has been taken; the dialog then shows the one after
  // them. Awarded(1) leads to "Chapter two", Awarded(2) to "Chapter three", and after Awarded(3)
  // no chapter is left.
  void Awarded(int chapters) {
    bed_.Push("PlayerValueNotify",
              R"({"isInit": false, "infoList": [{"Type": 150, "SubType": 0, "Value": )" + std::to_string(chapters) + "}]}");
  }

  GuideTestBed bed_;
};

// States 3 and 4 both count as done, so quests 1101 to 1104 give 4 of 5 while 1105 is in state 2.
// Moving 1105 to state 3 makes it 5 of 5 and turns the state page from 0 to 1.
TEST_F(ChapterQuestTest, TheChapterCountsItsDoneQuestsAndPlaysTheEffectOnlyWhenUncovered) {
  bed_.Push("QuestNotify", R"({"isInit": true, "infoList": [{"QuestID": 1101, "State": 3, "Progress": 1},
      {"QuestID": 1102, "State": 3, "Progress": 1}, {"QuestID": 1103, "State": 3, "Progress": 1},
      {"QuestID": 1104, "State": 4, "Progress": 1}, {"QuestID": 1105, "State": 2, "Progress": 0}]})");
  auto dialog = Open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->_name->Text(), "Chapter one");
  EXPECT_EQ(dialog->_chapterName->Text(), "The woods");
  EXPECT_EQ(dialog->_count->Text(), "4/5");
  EXPECT_EQ(dialog->_state->SelectedIndex(), 0);
  EXPECT_EQ(dialog->_list->NumItems(), 5);
  EXPECT_EQ(dynamic_cast<CommonQuestItem*>(dialog->_list->GetItemAt(4))->_id, 1104);  // claimed last
  EXPECT_EQ(dialog->_awardList->NumItems(), 2);
  EXPECT_FALSE(dialog->_chapterVfx->Visible());
  bed_.Push("QuestNotify", R"({"isInit": false, "infoList": [{"QuestID": 1105, "State": 3, "Progress": 1}]})");
  // Read straight after the push, without a wait: by the time Push returns, the dialog has already
  // refreshed.
  EXPECT_EQ(dialog->_count->Text(), "5/5");
  EXPECT_EQ(dialog->_state->SelectedIndex(), 1);

  dialog->_btnGet->FireClick();
  ASSERT_TRUE(bed_.StepUntil([&] { return bed_.Home().Received("ChapterAwardRequest") == 1; }));

  // The award lands while another dialog covers this one: the effect waits for the uncovering.
  bed_.OpenTarget();
  Awarded(1);
  // The text changes although the dialog is covered; just the effect is held back.
  EXPECT_EQ(dialog->_name->Text(), "Chapter two");
  EXPECT_FALSE(dialog->_chapterVfx->Visible());
  ui::UIHelper::CloseDialog("GuideTestDialog");
  ASSERT_TRUE(bed_.StepUntil([&] { return dialog->_chapterVfx->Visible(); }));

  // On top, a change refreshes without the effect; after the last chapter the dialog closes.
  dialog->_chapterVfx->SetVisible(false);
  Awarded(2);
  EXPECT_EQ(dialog->_name->Text(), "Chapter three");
  // A few more frames give an unwanted effect the chance to appear before its absence is checked.
  bed_.StepFrames(3);
  EXPECT_FALSE(dialog->_chapterVfx->Visible());
  // Lets go of the test's own reference first, so that the test does not keep the closing dialog
  // alive.
  dialog.reset();
  Awarded(3);
  ASSERT_TRUE(bed_.StepUntil([&] { return bed_.Home().Dialog<ChapterQuestDialog>("ChapterQuestDialog") == nullptr; }));
}

TEST_F(ChapterQuestTest, TheMainTaskTipClaimsHidesOnceClaimedAndStartsItsTutorial) {
  auto com = platform::UIPackage::CreateObject("ChapterTest", "Tip");
  // The tip works on `com` through a plain pointer. Being declared later, it is destroyed first,
  // so the component outlives it.
  auto tip = ui::UIObjectWrap<platform::GComponent>::Create<MainTaskTip>(com.get());
  auto& guide = *GuideUIHelper::Data();

  // The first main quest, in progress: its automatic tutorial group starts on show.
  bed_.Push("QuestNotify", R"({"isInit": true, "infoList": [{"QuestID": 1, "State": 2, "Progress": 2}]})");
  tip->Show();
  EXPECT_EQ(tip->_id, 1);
  EXPECT_TRUE(com->Visible());
  EXPECT_EQ(tip->_text->Text(), "Main one");
  EXPECT_EQ(tip->_num->Text(), "2/5");
  EXPECT_EQ(bed_.Home().CellOf(tip->_item)->shownId, 2001);
  EXPECT_EQ(guide.curGuideGroup, 2);
  // Ends the running group, so that the next steps start without a tutorial.
  GuideUIHelper::ResetGuide();

  // Complete: a tap claims only this quest.
  bed_.Push("QuestNotify", R"({"isInit": false, "infoList": [{"QuestID": 1, "State": 3, "Progress": 5}]})");
  tip->Show();
  // Server state 3 is state 1 for the tip, the value for which a tap claims instead of jumping.
  EXPECT_EQ(tip->_state->SelectedIndex(), 1);
  ASSERT_TRUE(com->FireClick());
  ASSERT_TRUE(bed_.StepUntil([&] { return bed_.Home().Received("QuestRequest") == 1; }));

  // Claimed: hidden, and a later push leaves it hidden until the main screen shows it again.
  bed_.Push("QuestNotify", R"({"isInit": false, "infoList": [{"QuestID": 1, "State": 4, "Progress": 5},
      {"QuestID": 2, "State": 2, "Progress": 0}]})");
  tip->Show();
  // With quest 1 claimed, the next main quest takes its place, so the tip stays in use with id 2.
  EXPECT_EQ(tip->_id, 2);
  bed_.Push("QuestNotify", R"({"isInit": false, "infoList": [{"QuestID": 2, "State": 4, "Progress": 5},
      {"QuestID": 3, "State": 4, "Progress": 5}]})");
  tip->Show();
  // When no main quest is left to do, the id stays on the last one, whose claimed state hides the
  // tip.
  EXPECT_EQ(tip->_id, 3);
  EXPECT_FALSE(com->Visible());
  // Update refreshes a visible tip and no other, so dirty data alone must not bring this one back.
  bed_.Agent().Get<QuestData>().SetDirty();
  tip->Update();
  EXPECT_FALSE(com->Visible());

  // A quest whose tutorial starts with a strong step: the tap does nothing.
  bed_.Push("QuestNotify", R"({"isInit": false, "infoList": [{"QuestID": 2, "State": 2, "Progress": 0}]})");
  tip->Show();
  ASSERT_EQ(tip->_id, 2);
  // Clears whatever the earlier Show calls started, so that a group of 0 after the tap proves the
  // tap started none.
  GuideUIHelper::ResetGuide();
  ASSERT_TRUE(com->FireClick());
  EXPECT_EQ(guide.curGuideGroup, 0);
  bed_.StepFrames(3);
  // Still the one request from the claim above; the frames before this line gave a second one time
  // to arrive.
  EXPECT_EQ(bed_.Home().Received("QuestRequest"), 1);
  // A weak one: the tap starts the manual group.
  bed_.Push("QuestNotify", R"({"isInit": false, "infoList": [{"QuestID": 2, "State": 4, "Progress": 5},
      {"QuestID": 3, "State": 2, "Progress": 0}]})");
  tip->Show();
  ASSERT_EQ(tip->_id, 3);
  // Show starts automatic groups and this quest's is manual, so nothing runs before the tap.
  EXPECT_EQ(guide.curGuideGroup, 0);
  ASSERT_TRUE(com->FireClick());
  EXPECT_EQ(guide.curGuideGroup, 2);
}

}  // namespace
}  // namespace quest
