/*
 * Drives the bonus dialog against a test bed with a settable clock, fixture tables and a
 * hand-built UI package. Bought and Days push server messages, At moves the server time, and the
 * tests then read the dialog's fields or the requests it sent. A pushed counter reaches an open
 * dialog only when a frame is stepped, so pushes are followed by StepFrames. The goods lists, the
 * tip hook and the recorded tips are static, so SetUp replaces or clears them and TearDown puts
 * back the lists and unsets the hook.
 */
#include <gtest/gtest.h>

#include "commerce/FirstBonusDialog.h"
#include "commerce/testing/CommerceTestBed.h"
#include "config/PayStoreTable.h"
#include "config/SystemUnlockTable.h"
#include "config/TimeGiftTable.h"
#include "core/GameAgent.h"
#include "data/params/Commerce.h"
#include "item/testing/ItemTestBed.h"
#include "net/ServerTime.h"
#include "net/messages/pay.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"

namespace commerce {
namespace bonus_dialog_test {

// Server time in seconds at which the tests start; day openings are written as offsets from it.
constexpr std::int64_t kBase = 1'800'000'000;

// The bonus screen's component: tabs, day buttons, reward cells, buy and claim buttons.
void AddBonusComponents() {
  // The package must already be registered when this runs, so SetUp logs in first. Child names go
  // without the leading underscore of the bound fields.
  auto pkg = platform::UIPackage::GetByName("ItemTest");
  platform::ObjectDesc tab;
  tab.controllers = {{"select", {"0", "1"}}, {"redDot", {"0", "1"}}};
  pkg->AddComponentDesc("BonusTab", tab);
  platform::ObjectDesc day;
  // Has to be a button, because SelectDayButton skips items that do not cast to GButton.
  day.type = "button";
  pkg->AddComponentDesc("BonusDay", day);
  platform::ObjectDesc cell;
  cell.controllers = {{"state", {"0", "1"}}};
  cell.children = {UiChild("item", "loader")};
  pkg->AddComponentDesc("BonusCell", cell);
  platform::ObjectDesc dialog;
  // One page for each of the two bonuses, and for the state one page for buying and one for
  // claiming. Hero, star and effect parts are left out, so opening the dialog also covers its null
  // checks.
  dialog.controllers = {{"page", {"0", "1"}}, {"state", {"0", "1"}}};
  dialog.children = {UiChild("goodlist", "list", "ui://ItemTest/BonusTab"),
                     UiChild("btnList", "list", "ui://ItemTest/BonusDay"),
                     UiChild("awardList", "list", "ui://ItemTest/BonusCell"),
                     UiChild("close", "button"),
                     UiChild("get", "button"),
                     UiChild("geted", "button"),
                     UiChild("tips", "object"),
                     UiChild("red", "object"),
                     UiChild("discount", "text")};
  pkg->AddComponentDesc("Bonus", dialog);
}

// Bonus "801" pays over three days (two TimeGift rows), "802" over two; both open at once.
class FirstBonusDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.LogIn();
    item::LoadFixtureTable(config::PayStoreTable::Instance(), "commerce/cashstore/PayStore.csv");
    item::LoadFixtureTable(config::TimeGiftTable::Instance(), "commerce/cashstore/TimeGift.csv");
    // The unlock table is emptied so that rows loaded elsewhere play no part in which bonuses are
    // open.
    config::SystemUnlockTable::Instance().Unload();
    // Saved before they are overwritten below, since these parameters outlive the test.
    savedIds_ = config::ClientParameterTable::FirstBonusGoodsId;
    savedNames_ = config::ClientParameterTable::FirstBonusGoodsSystemUnlockNames;
    config::ClientParameterTable::FirstBonusGoodsId = {"801", "802"};
    config::ClientParameterTable::FirstBonusGoodsSystemUnlockNames = {"FirstBonus", "FirstBonus30"};
    bed_.Agent().Get<player::PlayerData>().serverOpenTime = static_cast<std::uint32_t>(kBase - 86400);
    AddBonusComponents();
    bed_.Items().AddRow("FirstBonusDialog", "Bonus");
    bed_.Items().AddDialogTypes({ui::MakeDialogType<FirstBonusDialog>("FirstBonusDialog")});
    item::RecordingTipDialog::Texts().clear();
    // Sends system tips through the dialog route, where RecordingTipDialog collects their texts.
    player::SystemTipHelper::ShowTip = [](const std::string& text) { ui::UIHelper::ShowTip(text).Forget(); };
    At(kBase);
  }
  void TearDown() override {
    player::SystemTipHelper::ShowTip = nullptr;
    config::ClientParameterTable::FirstBonusGoodsId = savedIds_;
    config::ClientParameterTable::FirstBonusGoodsSystemUnlockNames = savedNames_;
  }
  // The clock takes nanoseconds; kBase becomes 1.8e18, which still fits in 64 signed bits.
  void At(std::int64_t seconds) { bed_.Agent().Get<net::ServerTime>().SetServerTime(seconds * 1'000'000'000LL); }
  // A count above 0 is what CheckBtn takes as bought.
  void Bought(const std::string& goodsId) {
    bed_.Push("PayNotify", R"({"isInit": false, "infoList": [{"GoodsID": ")" + goodsId + R"(", "Count": 1, "ADCount": 0}]})");
  }
  // Takes the entries as ready JSON, so several Day results would have to be joined with commas.
  void Days(const std::string& values) { bed_.Push("PlayerValueNotify", R"({"isInit": false, "infoList": [)" + values + "]}"); }
  // The counter key is goods * 10000 + day: bonus 801, day 2 is 8010002. For day 1 the value is
  // the time the later days count from; for later days any value above 0 means claimed.
  static std::string Day(int goods, int day, std::int64_t value) {
    return R"({"Type": 123, "SubType": )" + std::to_string(goods * 10000 + day) + R"(, "Value": )" + std::to_string(value) + "}";
  }
  std::shared_ptr<FirstBonusDialog> Open() { return bed_.Items().Open<FirstBonusDialog>(); }
  // The index counts from 0, so 2 taps day 3.
  void TapDay(FirstBonusDialog& dialog, int index) { EXPECT_TRUE(dialog._btnList->GetItemAt(index)->FireClick()); }

  CommerceTestBed bed_;
  std::vector<std::string> savedIds_, savedNames_;
};

// Nothing is bought, so the state page is 0 and the red dot is hidden, yet the later days can
// still be looked at. Bonus 801 has two TimeGift rows, which with the goods' own reward make three
// buttons.
TEST_F(FirstBonusDialogTest, ANotBoughtBonusShowsItsPriceDayOneRewardsAndBuys) {
  auto dialog = Open();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->_GoodIds, (std::vector<std::int32_t>{801, 802}));
  EXPECT_EQ(dialog->_CurGoodId, "801");
  EXPECT_EQ(dialog->_btnCount, 3);
  EXPECT_EQ(dialog->_btnList->NumItems(), 3);
  EXPECT_EQ(dialog->_goodlist->NumItems(), 2);
  EXPECT_EQ(dialog->_state->SelectedIndex(), 0);
  EXPECT_FALSE(dialog->_red->Visible());
  ASSERT_EQ(dialog->_itemWrapInfos.size(), 1u);  // the goods' own reward
  EXPECT_EQ(dialog->_itemWrapInfos[0].ID(), 22);
  TapDay(*dialog, 2);
  EXPECT_EQ(dialog->_curDay, 3);
  ASSERT_EQ(dialog->_itemWrapInfos.size(), 1u);
  EXPECT_EQ(dialog->_itemWrapInfos[0].ID(), 2002);  // the second TimeGift row
  dialog->ClickBonus();
  // The purchase carries the goods id and not the day, so looking at day 3 beforehand makes no
  // difference.
  ASSERT_TRUE(bed_.Items().WaitSent("PayStartRequest", 1));
  EXPECT_EQ(bed_.Items().Sent<pbproto::PayStartRequest>("PayStartRequest")[0].goodsID, "801");
}

// Days open a day apart from day 1's time; a day not yet due is greyed and tells so; the
// day-3 claim closes the screen, and its counter push ends the bonus and hides its tab.
TEST_F(FirstBonusDialogTest, DaysOpenADayApartAndTheLastClaimClosesTheScreen) {
  Bought("801");
  Days(Day(801, 1, kBase));
  // One second short of day 2, which opens at kBase + 2 * 86400 - 86400 = kBase + 86400.
  At(kBase + 86399);
  auto dialog = Open();
  ASSERT_TRUE(dialog);
  // Day 1 has a value and day 2 has none, so day 2 is selected although it is not due yet.
  EXPECT_EQ(dialog->_state->SelectedIndex(), 1);
  EXPECT_EQ(dialog->_curDay, 2);
  EXPECT_EQ(dialog->_canAward, 0);
  EXPECT_TRUE(dialog->_geted->Grayed());
  EXPECT_EQ(dialog->_geted->Title(), "AwardState_2");
  EXPECT_FALSE(dialog->_tips->Visible());  // the first bonus is bought
  dialog->ClickGetAward();
  bed_.Step();
  EXPECT_EQ(item::RecordingTipDialog::Texts(), std::vector<std::string>{"NotCurrently"});
  // The refused claim must end in the tip alone, with nothing sent to the server.
  EXPECT_TRUE(bed_.Game().ReceivedOf("PayFirstSpecRequest").empty());

  // Moving the clock does not redraw the dialog; the same counter is pushed again to mark the
  // player values dirty.
  At(kBase + 86400);
  Days(Day(801, 1, kBase));  // a counter push refreshes the screen
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(dialog->_canAward, 1);
  EXPECT_TRUE(dialog->_red->Visible());
  EXPECT_FALSE(dialog->_geted->Grayed());
  dialog->ClickGetAward();
  ASSERT_TRUE(bed_.Items().WaitSent("PayFirstSpecRequest", 1));
  EXPECT_EQ(bed_.Items().Sent<pbproto::PayFirstSpecRequest>("PayFirstSpecRequest")[0].Day, 2);
  EXPECT_TRUE(ui::UIHelper::IsDialogVisible("FirstBonusDialog"));  // day 2 leaves it open

  // The value 1 marks day 2 as claimed and is not a time: day 3 is still counted from day 1 and
  // opens at kBase + 172800.
  Days(Day(801, 2, 1));
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(dialog->_curDay, 3);
  EXPECT_EQ(dialog->_canAward, 0);
  At(kBase + 2 * 86400);
  Days(Day(801, 2, 1));
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(dialog->_canAward, 1);
  dialog->ClickGetAward();
  ASSERT_TRUE(bed_.Items().WaitSent("PayFirstSpecRequest", 2));
  EXPECT_EQ(bed_.Items().Sent<pbproto::PayFirstSpecRequest>("PayFirstSpecRequest")[1].Day, 3);
  // Closing is not immediate, so some frames pass before visibility is checked.
  bed_.Loop().StepFrames(3);
  EXPECT_FALSE(ui::UIHelper::IsDialogVisible("FirstBonusDialog"));

  // With its third day claimed bonus 801 is finished. Its tab stays in the list but hidden, so 802
  // keeps index 1.
  Days(Day(801, 3, 1));
  auto again = Open();
  ASSERT_TRUE(again);
  EXPECT_EQ(again->_CurGoodId, "802");                      // the next bonus is current
  EXPECT_FALSE(again->_goodlist->GetItemAt(0)->Visible());  // the finished bonus's tab
  EXPECT_TRUE(again->_goodlist->GetItemAt(1)->Visible());
}

// No bonus open by server days: the screen shows no goods instead of reading past the list.
TEST_F(FirstBonusDialogTest, NoOpenBonusShowsNoGoods) {
  // Emptied before opening, because the dialog reads the goods list in OnOpen; TearDown restores
  // it.
  config::ClientParameterTable::FirstBonusGoodsId = {};
  auto dialog = Open();
  ASSERT_TRUE(dialog);
  EXPECT_TRUE(dialog->_CurGoodId.empty());
  EXPECT_EQ(dialog->_awardList->NumItems(), 0);
  // Both handlers stop at the empty goods id; the step afterwards gives a wrongly sent request
  // time to arrive.
  dialog->ClickGetAward();
  dialog->ClickBonus();
  bed_.Step();
  EXPECT_TRUE(bed_.Game().ReceivedOf("PayFirstSpecRequest").empty());
  EXPECT_TRUE(bed_.Game().ReceivedOf("PayStartRequest").empty());
}

TEST_F(FirstBonusDialogTest, BonusItemShowsTheItemAndItsState) {
  auto root = std::make_shared<platform::GComponent>("cell");
  // The controller and the loader must be in place before Create, which binds the fields by name.
  auto& state = root->AddController("state", {"0", "1"});
  auto loader = std::make_shared<platform::GLoader>("item");
  root->AddChild(loader);
  auto cell = ui::UIObjectWrap<platform::GComponent>::Create<BonusItem>(root.get());
  // Compares addresses, so the cell must hold this very loader and not a copy.
  ASSERT_EQ(cell->_item, loader.get());
  cell->ShowState(1);
  EXPECT_EQ(state.SelectedIndex(), 1);
  cell->ShowState(7);  // no such page
  EXPECT_EQ(state.SelectedIndex(), 1);
}

}  // namespace bonus_dialog_test
}  // namespace commerce
