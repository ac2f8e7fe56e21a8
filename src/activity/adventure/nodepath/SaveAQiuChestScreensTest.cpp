/*
 * Drives both chest dialogs on a test bed with three chests in its season table, pushing chest
 * data and bag contents in and reading controls, log, message box and sent requests back. The
 * tests of the received chest push a box notice before opening, because the dialog reads LastBoxId
 * only then. The tests of the multiple opening call Assgin directly and need no push. Closing is
 * checked after a few stepped frames, not straight after the tap.
 */
#include "activity/adventure/nodepath/SaveAQiuChestScreens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activity/adventure/nodepath/SaveAQiuChestModule.h"
#include "activity/adventure/nodepath/SaveAQiuHelper.h"
#include "activity/adventure/nodepath/testing/NodePathTestBed.h"
#include "config/ActivityAQiuBoxTable.h"
#include "core/testing/LogCapture.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GSlider.h"
#include "widget/IdNumItemLists.h"

namespace activity {
namespace saveaqiu_chest_screens_test {

using Bed = NodePathTestBed;

// A missing controller gives -1, which matches no real page, so the comparison fails without a
// crash.
int PageOf(platform::Controller* c) { return c ? c->SelectedIndex() : -1; }

// The chest screens on the node-path test bed, logged in at the local server: box 1 costs 2 keys
// (item 601), box 2 is free, box 3 costs 30 keys and shows picture page 2.
class SaveAQiuChestScreensTest : public ::testing::Test {
 protected:
  // The component classes, template rows and chest table are all in place before a test opens a
  // dialog.
  SaveAQiuChestScreensTest() : bed_({}, SaveAQiuChestPageTypes()) {
    RegisterSaveAQiuChestScreens();
    for (const ui::DialogType& t : SaveAQiuChestPageTypes()) {
      // Each dialog gets a template row under its own name, which also serves as the name of its
      // component in the package.
      ui::UITemplateRow& row = bed_.Bed().Home().Row(t.name);
      row.Package = {"Activity1023_SaveAQiu"};
      row.Component = t.name;
    }
    // Chest rows follow four heading lines. List cells are quoted because their numbers are
    // separated by commas too, and the empty Cost of row 2 is what makes that chest free.
    bed_.Bed().Nested(Bed::kSeason, &config::ActivitySeason::ActivityAQiuBoxTable,
                      "ID,Cost,Award,Style,Icon,Name\nint32,List<int32>,List<int32>,int32,string,string\na,b,c,d,e,f\n,,,,,\n"
                      "1,\"601,2\",\"2519,1\",0,b.png,Small\n2,,\"2519,1\",0,f.png,Free\n"
                      "3,\"601,30\",\"2519,2,601,1\",2,g.png,Golden\n");
    bed_.SetNow(Bed::kNoon);
  }

  // Delivers the chest push as the server would; infos is the inside of the JSON array, and
  // lastBoxId is the chest the dialog will show.
  void Boxes(const std::string& infos, std::int32_t lastBoxId) {
    bed_.Deliver("ActivityAQiuBoxNotify", R"({"TplID": 23, "InfoList": [)" + infos + R"(], "LastBoxId": )" +
                                              std::to_string(lastBoxId) + R"(, "IsInit": true})");
  }

  // The requests the bed has recorded as sent; the list stays empty while SendOpenBox refuses.
  std::vector<pbproto::ActivityOpenAQiuBoxRequest> Opened() {
    return bed_.Sent<pbproto::ActivityOpenAQiuBoxRequest>("ActivityOpenAQiuBoxRequest");
  }

  Bed bed_;
};

TEST_F(SaveAQiuChestScreensTest, WithoutAReceivedChestTheScreenLogsAndCloses) {
  // The capture starts before the dialog opens, since the warning is written during OnOpen.
  core::LogCapture log;
  auto d = bed_.Open<SaveAQiuTreasureChestDialog>("SaveAQiuTreasureChestDialog");
  bed_.Loop().StepFrames(2);
  EXPECT_TRUE(log.Contains(platform::LogType::Warning, "LastBoxId = 0"));
  EXPECT_FALSE(log.Contains(platform::LogType::Error, "LastBoxId"));
  EXPECT_FALSE(Bed::IsOpen("SaveAQiuTreasureChestDialog"));
}

// The received chest shows its picture page, rewards and price against the keys held, follows the
// bag, and opens one chest at the server, then closes.
TEST_F(SaveAQiuChestScreensTest, TheReceivedChestShowsItsPriceAndOpensOneAtTheServer) {
  // Ten keys against a price of 30 start the screen on the page for too little.
  bed_.SetBag(601, 10);
  Boxes(R"({"ID": 3, "Num": 2})", 3);
  auto d = bed_.Open<SaveAQiuTreasureChestDialog>("SaveAQiuTreasureChestDialog");
  ASSERT_TRUE(d && d->_widget);
  EXPECT_EQ(d->_boxId, 3);
  EXPECT_EQ(PageOf(d->_widget->_box), 2);
  EXPECT_EQ(d->_widget->_costNum->Text(), "10");
  EXPECT_TRUE(d->_widget->_costIcon->Visible());
  EXPECT_EQ(PageOf(d->_widget->_state), 1) << "10 keys held, 30 asked";
  ASSERT_TRUE(d->_widget->_list && d->_widget->_list->Content());
  EXPECT_EQ(d->_widget->_list->Content()->NumItems(), 2);

  // Too little: nothing is sent and the screen stays.
  EXPECT_FALSE(SaveAQiuHelper::SendOpenBox(3, Bed::kSeason, 1));
  bed_.SetBag(601, 45);
  // One frame lets OnUpdate notice the changed bag and redraw; the test does not call Refresh
  // itself.
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(d->_widget->_costNum->Text(), "45");
  EXPECT_EQ(PageOf(d->_widget->_state), 0);
  // Still empty, so the refused call above left no request behind, and the single one found later
  // comes from the button.
  EXPECT_TRUE(Opened().empty());
  Bed::Tap(d->_widget->btnOpen);
  const auto sent = Opened();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].TplID, Bed::kSeason);
  ASSERT_EQ(sent[0].InfoList.size(), 1u);
  EXPECT_EQ(sent[0].InfoList[0].ID, 3);
  // One chest is asked for although two are owned: this screen opens a single chest at a time.
  EXPECT_EQ(sent[0].InfoList[0].Num, 1);
  bed_.Loop().StepFrames(2);
  EXPECT_FALSE(Bed::IsOpen("SaveAQiuTreasureChestDialog"));
}

// Chest 2 has an empty Cost, so costId is 0 and icon, number and name are all hidden.
TEST_F(SaveAQiuChestScreensTest, AFreeChestHidesItsPrice) {
  Boxes(R"({"ID": 2, "Num": 1})", 2);
  auto d = bed_.Open<SaveAQiuTreasureChestDialog>("SaveAQiuTreasureChestDialog");
  ASSERT_TRUE(d && d->_widget);
  EXPECT_FALSE(d->_widget->_costIcon->Visible());
  EXPECT_FALSE(d->_widget->_costNum->Visible());
  EXPECT_FALSE(d->_widget->_costName->Visible());
}

// Keeping the chest asks until the player ticks "not again"; from then on the button closes at
// once, until the next login resets the node.
TEST_F(SaveAQiuChestScreensTest, KeepForLaterAsksUntilSilencedForTheLogin) {
  Boxes(R"({"ID": 1, "Num": 1})", 1);
  auto d = bed_.Open<SaveAQiuTreasureChestDialog>("SaveAQiuTreasureChestDialog");
  ASSERT_TRUE(d && d->_widget);
  Bed::Tap(d->_widget->btnGo);
  bed_.Loop().StepFrames(3);
  ASSERT_EQ(NodePathMsgBox::titles.size(), 1u);
  ASSERT_TRUE(NodePathMsgBox::cancel && NodePathMsgBox::hook && NodePathMsgBox::ok);
  // The bed's message box keeps the callbacks for the test to run by hand: first cancel, then the
  // tick, then OK.
  NodePathMsgBox::cancel();
  bed_.Loop().StepFrames(2);
  EXPECT_TRUE(Bed::IsOpen("SaveAQiuTreasureChestDialog")) << "cancel keeps the chest screen";
  NodePathMsgBox::hook(true);
  // The tick alone changes the flag; the dialog closes only with the OK that follows.
  EXPECT_FALSE(bed_.Data().ShowTreasureChestTipsGoTips);
  NodePathMsgBox::ok();
  bed_.Loop().StepFrames(2);
  EXPECT_FALSE(Bed::IsOpen("SaveAQiuTreasureChestDialog"));

  // A second opening shows that the choice is kept in the node and not in the dialog, which is a
  // new opening here.
  d = bed_.Open<SaveAQiuTreasureChestDialog>("SaveAQiuTreasureChestDialog");
  ASSERT_TRUE(d && d->_widget);
  Bed::Tap(d->_widget->btnGo);
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(NodePathMsgBox::titles.size(), 1u) << "silenced: no second question";
  EXPECT_FALSE(Bed::IsOpen("SaveAQiuTreasureChestDialog"));

  // Stands in for the next login by resetting the node directly.
  bed_.Data().OnReset();
  EXPECT_TRUE(bed_.Data().ShowTreasureChestTipsGoTips) << "asked again after the next login";
}

// Owned 5 at 30 keys each with 100 held: at most 3, the slider at 3, 90 keys; the slider dragged
// to 0 comes back to 1; the buttons stay inside 1..3; OK hands over the chosen number once.
TEST_F(SaveAQiuChestScreensTest, SeveralChestsAreBoundByWhatIsOwnedAndPayable) {
  bed_.SetBag(601, 100);
  auto d = bed_.Open<SaveAQiuTreasureChestUseDialog>("SaveAQiuTreasureChestUseDialog");
  ASSERT_TRUE(d && d->_bar);
  std::vector<std::pair<std::int32_t, std::int32_t>> chosen;
  // Two id and amount pairs make the two reward cells checked below; 601 is both the price and one
  // of the rewards.
  d->Assgin(3, "g.png", "Golden", 5, {2519, 2, 601, 1}, 601, 30,
            [&](std::int32_t k, std::int32_t n) { chosen.emplace_back(k, n); });
  EXPECT_EQ(PageOf(d->_key), 1);
  EXPECT_EQ(d->_count, 3);
  EXPECT_EQ(d->_selectCount, 3);
  EXPECT_EQ(d->_bar->Value(), 3);
  EXPECT_EQ(d->_bar->Max(), 3);
  EXPECT_EQ(d->_txtCostNum->Text(), "90");
  EXPECT_EQ(d->_barText->Text(), "3/3");
  EXPECT_EQ(d->_name->Text(), "Golden");
  EXPECT_EQ(d->_num->Text(), "5");
  EXPECT_EQ(d->_list1->NumItems(), 2);

  // Goes through the slider's change handler as a player's drag would, which raises 0 to 1.
  EXPECT_TRUE(d->_bar->Drag(0));
  EXPECT_EQ(d->_bar->Value(), 1);
  EXPECT_EQ(d->_selectCount, 1);
  EXPECT_EQ(d->_txtCostNum->Text(), "30");
  Bed::Tap(d->_minusBtn);
  EXPECT_EQ(d->_selectCount, 1);
  // From 1, two taps reach the limit of 3 and the other two are ignored.
  for (int i = 0; i < 4; ++i) Bed::Tap(d->_addBtn);
  EXPECT_EQ(d->_selectCount, 3);
  Bed::Tap(d->_minusBtn);
  EXPECT_EQ(d->_selectCount, 2);
  EXPECT_EQ(d->_barText->Text(), "2/3");
  Bed::Tap(d->_okBtn);
  ASSERT_EQ(chosen.size(), 1u);
  // Chest kind first, then the count left by the last minus tap, 3 - 1 = 2.
  EXPECT_EQ(chosen[0], std::make_pair(3, 2));
  bed_.Loop().StepFrames(2);
  EXPECT_FALSE(Bed::IsOpen("SaveAQiuTreasureChestUseDialog"));
  EXPECT_FALSE(d->_onClickOk) << "closing drops the callback";
}

// Without a price the bag plays no part, so all 4 owned chests can be chosen with no keys set.
TEST_F(SaveAQiuChestScreensTest, AFreeKindOpensAsManyAsOwnedAndBackDropsTheCallback) {
  auto d = bed_.Open<SaveAQiuTreasureChestUseDialog>("SaveAQiuTreasureChestUseDialog");
  ASSERT_TRUE(d);
  int calls = 0;
  d->Assgin(2, "f.png", "Free", 4, {2519, 1}, 0, 0, [&](std::int32_t, std::int32_t) { ++calls; });
  EXPECT_EQ(d->_count, 4);
  EXPECT_EQ(d->_bar->Value(), 4);
  EXPECT_FALSE(d->_graphCostBg->Visible());
  EXPECT_FALSE(d->_txtCostNum->Visible());
  // Back closes without running the callback, so calls stays at 0.
  Bed::Tap(d->_backBtn);
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(Bed::IsOpen("SaveAQiuTreasureChestUseDialog"));
}

}  // namespace saveaqiu_chest_screens_test
}  // namespace activity
