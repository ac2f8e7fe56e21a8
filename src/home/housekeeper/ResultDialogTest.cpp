/*
 * Tests the result screen from the outside: each test opens it with hand-made mission cards, steps
 * the loop and inspects the run requests sent, the state page and the list rows. The Shop helper
 * fixes how many passes a card asks for, and Open fixes the time between them. A short interval
 * lets a whole series finish, while a one-minute interval freezes the dialog after its first pass
 * so that OK clicks and pushed outputs can be examined in between.
 */
#include "home/housekeeper/ResultDialog.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "config/SystemTipTable.h"
#include "data/params/HomeHousekeeper.h"
#include "home/housekeeper/HouseKeeperData.h"
#include "home/testing/HomeStateTestBed.h"
#include "login/testing/LoginTestBed.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"

namespace home {
namespace housekeeper_result_test {

using pbproto::HousekeeperMissionType;

// Builds a card's configuration row in memory, so the expected texts are set here and do not
// depend on a loaded table.
config::Housekeeper ResultRow(HousekeeperMissionType type, std::string success) {
  config::Housekeeper row;
  row.ID = static_cast<std::int32_t>(type);
  row.Type = type;
  row.ResultSuccess = std::move(success);
  row.ResultFault = "failed";
  return row;
}

// The result screen on a session whose server does not answer runs: the outputs come as
// pushes of the test.
class ResultDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tip list is static and outlives a test; one test waits for exactly one tip, so leftovers
    // would spoil its count.
    login::LoginTestTipList::texts.clear();
    // The first text is the one expected later for a successful shop pass that bought nothing.
    player::LoadCsvText(config::SystemTipTable::Instance(),
                        "Name,Content\nstring,string\nn,c\n,\nMissionShopNoItem,nothing today\n"
                        "HouseKeeperShopFailReason,pass {0}: {1}\n");
    bed_.UseDialogs(
        {ui::MakeDialogType<ResultDialog>("ResultDialog"), ui::MakeDialogType<login::LoginTestTipList>("SystemTipDialog")});
    ui::UITemplateRow& row = bed_.Row("ResultDialog");
    row.Package = {"HouseKeeper"};
    row.Component = "ResultDialog";
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/HouseKeeper.json"));
    ASSERT_TRUE(bed_.LogIn("t-ann"));
  }
  void TearDown() override { config::SystemTipTable::Instance().Unload(); }

  // Makes a shop card whose passes become the dialog's ShopCount. The input carries a shopInput
  // from the start, because the tests read needRefresh back from the requests sent.
  std::shared_ptr<ShopHKData> Shop(std::int32_t passes, bool canBuy = true, bool needRefresh = true) {
    auto shop = std::make_shared<ShopHKData>(ResultRow(HousekeeperMissionType::HousekeeperMissionShop, "shop"));
    pbproto::HousekeeperInput input;
    input.missionType = HousekeeperMissionType::HousekeeperMissionShop;
    input.shopInput.emplace().needRefresh = needRefresh;
    shop->SetSendReqData(input);
    shop->SetRefreshTimes(passes);
    shop->SetCanBuy(canBuy);
    return shop;
  }
  // The dialog copies the interval, in milliseconds, in its constructor, so the global parameter
  // can be restored as soon as opening has completed. If opening does not complete, the result is
  // null and the caller's assertion fails.
  std::shared_ptr<ResultDialog> Open(ResultDialog::Datas datas, std::int32_t interval) {
    const std::int32_t saved = config::ClientParameterTable::HouseKeeperShopIntervalTime;
    config::ClientParameterTable::HouseKeeperShopIntervalTime = interval;
    auto task = ui::UIHelper::OpenDialog<ResultDialog>("ResultDialog", std::any(std::move(datas)));
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
    config::ClientParameterTable::HouseKeeperShopIntervalTime = saved;
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  // Covers the whole session, not just the current dialog: a count that stays the same means
  // nothing new was sent.
  std::vector<pbproto::HousekeeperRequest> Runs() { return bed_.Sent<pbproto::HousekeeperRequest>("HousekeeperRequest"); }
  std::string Stats(platform::GList* list, int index) {
    auto* row = list ? dynamic_cast<platform::GComponent*>(list->GetItemAt(index)) : nullptr;
    auto* stats = row ? dynamic_cast<platform::GTextField*>(row->GetChild("stats")) : nullptr;
    // The marker makes a missing row or text field show up as a readable mismatch rather than a
    // null access.
    return stats ? stats->Text() : "<none>";
  }

  HomeStateTestBed bed_{{"testdata/server/housekeeper-result.json"}};
};

TEST_F(ResultDialogTest, SixPassesTheLastWithoutRefreshing) {
  auto d = Open({Shop(6)}, 3);
  ASSERT_TRUE(d && d->_state);
  EXPECT_EQ(d->_state->SelectedIndex(), 0);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Runs().size() == 6; }));
  // The extra frames, with an interval of only 3 ms, give an unwanted seventh request the chance
  // to appear before the count is checked.
  bed_.Loop().StepFrames(3);
  const auto runs = Runs();
  ASSERT_EQ(runs.size(), 6u);
  for (std::size_t i = 0; i < runs.size(); ++i) {
    ASSERT_EQ(runs[i].missionInput.size(), 1u);
    ASSERT_TRUE(runs[i].missionInput[0].shopInput);
    // Indices 0 to 4 still ask for a refresh; index 5 is the pass on which curShopCount reaches 6
    // and the flag is cleared.
    EXPECT_EQ(runs[i].missionInput[0].shopInput->needRefresh, i < 5) << i;
  }
  EXPECT_EQ(d->_state->SelectedIndex(), 1);
  EXPECT_TRUE(d->_shop->Visible());
}

// With a single pass the first call already reaches the limit, so its request is both first and
// last.
TEST_F(ResultDialogTest, RefreshOffSendsOnePassAndNoShopMissionSendsNothing) {
  auto d = Open({Shop(1, true, false)}, 3);
  ASSERT_TRUE(d);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Runs().size() == 1; }));
  bed_.Loop().StepFrames(3);
  ASSERT_EQ(Runs().size(), 1u);
  EXPECT_FALSE(Runs()[0].missionInput[0].shopInput->needRefresh);
  d->Close();
  bed_.Loop().Settle();

  auto plain =
      Open({std::make_shared<intParamsHKData>(ResultRow(HousekeeperMissionType::HousekeeperMissionRelation, "{0} gifts"))}, 3);
  ASSERT_TRUE(plain);
  // No shop card means no timer: the dialog opens on the finished page, and the one request
  // counted below is still that of the first dialog.
  EXPECT_EQ(plain->_state->SelectedIndex(), 1);
  EXPECT_FALSE(plain->_shop->Visible());
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(Runs().size(), 1u);
}

TEST_F(ResultDialogTest, OkWhilePendingStopsThePassesAndASecondOkCloses) {
  auto d = Open({Shop(6)}, 60000);  // one pass a minute: only the first goes out
  ASSERT_TRUE(d);
  // The first pass does not wait for the interval. After it one of six passes is counted, so the
  // page is still pending when OK is clicked.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Runs().size() == 1; }));
  ASSERT_TRUE(d->_okBtn->FireClick());
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return login::LoginTestTipList::texts.size() == 1; }));
  // The tip table loaded in SetUp has no row for this key, and the key itself arrives as the text.
  EXPECT_EQ(login::LoginTestTipList::texts[0], "HouseKeeperStopShop");
  EXPECT_EQ(d->_state->SelectedIndex(), 1);
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(Runs().size(), 1u);
  ASSERT_TRUE(d->_okBtn->FireClick());
  bed_.Loop().Settle();
  EXPECT_FALSE(ui::UIHelper::IsDialogVisible("ResultDialog"));
}

// The controller is removed only after opening, when the timer already runs. OK then has to judge
// by the timer alone: present at the first click, gone at the second.
TEST_F(ResultDialogTest, WithoutTheStateControllerOkStopsThePassesAndThenCloses) {
  auto d = Open({Shop(6)}, 60000);
  ASSERT_TRUE(d);
  d->_state = nullptr;  // a package whose widget has no "state" controller
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Runs().size() == 1; }));
  ASSERT_TRUE(d->_okBtn->FireClick());
  bed_.Loop().Settle();
  EXPECT_TRUE(ui::UIHelper::IsDialogVisible("ResultDialog")) << "the first OK stops the passes";
  ASSERT_TRUE(d->_okBtn->FireClick());
  bed_.Loop().Settle();
  EXPECT_FALSE(ui::UIHelper::IsDialogVisible("ResultDialog"));
}

// Three pushes take Refresh through both of its branches: two outputs rebuild the lists, then two
// single shop outputs each append a row.
TEST_F(ResultDialogTest, OneShopOutputAppendsARowSeveralRebuildAndAFailureStopsThePasses) {
  auto relation = std::make_shared<intParamsHKData>(ResultRow(HousekeeperMissionType::HousekeeperMissionRelation, "{0} gifts"));
  auto shop = Shop(6);
  auto d = Open({relation, shop}, 60000);
  ASSERT_TRUE(d);
  // Waiting for the first request makes sure pass 1 is counted before any output is rendered.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Runs().size() == 1; }));
  // The run has no card for the sign-in mission, so its output is still listed as failed but has
  // no description.
  ASSERT_TRUE(bed_.Push("HousekeeperOutputNotify", R"({"infoList": [
      {"missionType": "HousekeeperMissionRelation", "isSuccess": true, "intParams": [3]},
      {"missionType": "HousekeeperMissionClanSignIn", "isSuccess": false}]})"));
  // One frame is enough for OnUpdate to notice the changed data and refresh the lists.
  bed_.Loop().StepFrames(1);
  ASSERT_EQ(d->_SucData.size(), 1u);
  EXPECT_EQ(Stats(d->_sucList, 0), "3 gifts");
  EXPECT_EQ(d->_FaultData.size(), 1u);
  EXPECT_TRUE(d->_fail->Visible());

  ASSERT_TRUE(
      bed_.Push("HousekeeperOutputNotify", R"({"infoList": [{"missionType": "HousekeeperMissionShop", "isSuccess": true}]})"));
  bed_.Loop().StepFrames(1);
  ASSERT_EQ(d->_ShopData.size(), 1u);
  EXPECT_EQ(Stats(d->_shopList, 0), "nothing today");  // pass 1 bought nothing
  EXPECT_EQ(d->_SucData.size(), 1u);                   // the other lists stay

  ASSERT_TRUE(
      bed_.Push("HousekeeperOutputNotify", R"({"infoList": [{"missionType": "HousekeeperMissionShop", "isSuccess": false}]})"));
  bed_.Loop().StepFrames(1);
  ASSERT_EQ(d->_ShopData.size(), 2u);
  EXPECT_EQ(Stats(d->_shopList, 0), "nothing today");  // the first row keeps its pass
  EXPECT_EQ(Stats(d->_shopList, 1), "failed");
  EXPECT_EQ(d->_state->SelectedIndex(), 1);  // the failure stops the passes not sent
  // Rendering the failed row moved the count from 1 to 6, which is why the later frames send
  // nothing more.
  EXPECT_EQ(d->curShopCount, d->ShopCount);
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(Runs().size(), 1u);
}

}  // namespace housekeeper_result_test
}  // namespace home
