// The season box on the activity test bed against the local game server: its currency bar by the
// shown row's money ids, and its closing at the season's EndTime rather than its close time.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "activity/ActParam.h"
#include "activity/ActivityTemplateData.h"
#include "activity/pages/SeasonBoxDialog.h"
#include "activity/testing/ActivityTestBed.h"
#include "activity/testing/SeasonEntryFixture.h"
#include "config/PayStoreTable.h"
#include "platform/uitk/UIPackage.h"
#include "platform/uitk/testing/PackageNodes.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"
#include "widget/MoneyResWidget.h"

namespace activity {
namespace detail_SeasonBoxDialogTest {

using platform::testkit::Node;

// Sets up the tables, the dialog's node tree and one running season, so a test only chooses the
// row's money cell and opens the box.
class SeasonBoxDialogTest : public SeasonEntryFixture {
 protected:
  // The text goes in unchanged as the last cell of the one row: "501" makes a list with one id, ""
  // an empty list.
  void Prepare(const char* money) {
    PrepareSeason(std::string("Name,SubID,SysTag,Dialog,Money\nstring,int32,List<ActivitySysTag>,string,List<int32>\n"
                              "a,b,c,d,e\n,,,,\nTemplateGift,1,Main,SeasonBoxDialog,") +
                  money + "\n");
    player::LoadCsvText(config::PayStoreTable::Instance(), "GoodsID,Price\nstring,int32\na,b\n,\n");
    bed_.Home().UseDialogs({ui::MakeDialogType<SeasonBoxDialog>("SeasonBoxDialog")});
    platform::ObjectDesc box;
    platform::ObjectDesc bar = Node("money", "component");
    bar.children = {Node("list", "list")};
    box.children = {Node("widget", "component"), bar, Node("close", "button")};
    platform::UIPackage::GetByName("HomeState")->AddComponentDesc("SeasonBoxDialog", box);
    StartHome();
    ActivityTemplateData::ActivitySeasonId = 11;
    bed_.SetNow(100);
    // The two times lie apart on purpose: a box that closes at 500 can only have followed EndTime,
    // as ClosedTime is still 400 away.
    ASSERT_TRUE(bed_.PushSeasons({{.ID = 11, .ActivityID = 100, .EndTime = 500, .ClosedTime = 900}}, true));
    bed_.Loop().StepFrames(2);
  }
  // The pay store table is one shared instance, so its rows are dropped here before they can reach
  // another test.
  void TearDown() override {
    config::PayStoreTable::Instance().Unload();
    SeasonEntryFixture::TearDown();
  }
  // Gives null when the loop stops stepping before the dialog has opened, so callers assert on the
  // result first.
  std::shared_ptr<SeasonBoxDialog> Open() {
    auto task = ui::UIHelper::OpenDialog<SeasonBoxDialog>("SeasonBoxDialog", std::any(ActParam(11, 1, 0)));
    bed_.Loop().StepUntil([&] { return task.IsCompleted(); });
    return task.IsCompleted() ? task.Result() : nullptr;
  }
};

// Checks both sides of the border: at 499 the box is still visible, at 500 it no longer is.
TEST_F(SeasonBoxDialogTest, ClosesAtTheSeasonsEndNotItsCloseTime) {
  Prepare("501");
  auto box = Open();
  ASSERT_NE(box, nullptr);
  ASSERT_NE(box->_money, nullptr);
  ASSERT_NE(box->_money->Content(), nullptr);
  EXPECT_TRUE(box->_money->Content()->Visible()) << "the row lists a money id";
  At(499);
  EXPECT_EQ(box->state, ui::State::Visible);
  At(500);
  EXPECT_NE(box->state, ui::State::Visible);
}

// The close button is tried here too, with three frames stepped after the click before the state
// is read.
TEST_F(SeasonBoxDialogTest, TheBarIsHiddenWhenTheRowListsNoMoney) {
  Prepare("");
  auto box = Open();
  ASSERT_NE(box, nullptr);
  ASSERT_NE(box->_money->Content(), nullptr);
  EXPECT_FALSE(box->_money->Content()->Visible());
  ASSERT_NE(box->_close, nullptr);
  box->_close->FireClick();
  bed_.Loop().StepFrames(3);
  EXPECT_NE(box->state, ui::State::Visible);
}

}  // namespace detail_SeasonBoxDialogTest
}  // namespace activity
