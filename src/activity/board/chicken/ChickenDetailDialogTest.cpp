// The chicken detail screen on the activity test bed against the local game server: the choice
// of speed-up items and when it asks before sending, the automatic choice, the bars, breeding
// and selling of a grown chicken, and closing.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActivityTemplateData.h"
#include "activity/board/chicken/ChickenDetailDialog.h"
#include "activity/board/chicken/ChickenPlayData.h"
#include "activity/testing/ActivityTestBed.h"
#include "activity/testing/RecordingMsgBox.h"
#include "config/ActivityChickenTable.h"
#include "config/ActivityParameterTable.h"
#include "config/ItemTable.h"
#include "home/DialogByName.h"
#include "item/testing/ItemTestBed.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapListItem.h"

namespace activity {
namespace chicken_detail_dialog_test {

// SetUp sets the server clock to this second and the cases count start times back from it, so
// minutes left follow from the start alone: kNow - 5 * 60 is a hen with 25 of her 30 minutes to
// go.
constexpr std::int64_t kNow = 1750003200;

// The confirmation box: its texts and last OK action.
using ConfirmBox = RecordingMsgBox;

// The breeding animation's screen: the argument it was opened with.
class BreedProbe : public ui::UIDialog {
 public:
  // The pointer form of any_cast gives null for another argument type, so an opening without a
  // string leaves the list as it was instead of throwing.
  void OnCreate(const Args& args) override {
    if (const auto* icon = std::any_cast<std::string>(&args)) icons.push_back(*icon);
  }
  // Static, so a test can read it after the dialog is gone; it must be cleared before each
  // expectation.
  static inline std::vector<std::string> icons;
};

// Fixture with one season, two chicken kinds and two speed-up items. Tips, questions and the
// breeding screen are replaced by dialogs that record what they were opened with.
class ChickenDetailDialogTest : public ::testing::Test {
 protected:
  ChickenDetailDialogTest() : bed_({"testdata/server/activity.json", "testdata/server/chicken.json"}) {}
  void SetUp() override {
    RegisterChickenDetailComponents();
    std::vector<ui::DialogType> types = ChickenDetailTypes();
    // Registered under the names the real dialogs have, so the screen under test opens the
    // recorders without knowing it.
    types.push_back(ui::MakeDialogType<item::RecordingTipDialog>("SystemTipDialog"));
    types.push_back(ui::MakeDialogType<ConfirmBox>("MsgDialog"));
    types.push_back(ui::MakeDialogType<BreedProbe>("ChickenBreedDialog"));
    bed_.Home().UseDialogs(types);
    for (const char* name : {"ChickenDetailDialog", "ChickenBreedDialog"}) {
      ui::UITemplateRow& row = bed_.Home().Row(name);
      row.Package = {"Activity1006_ChickenDetail"};
      // The probe just records its argument and needs no layout of its own, so it takes a
      // component of the same package.
      row.Component = std::string(name) == "ChickenDetailDialog" ? "ChickenDetailDialog" : "Unit_Item";
    }
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/Activity1006_ChickenDetail.json"));
    // The recorders keep their content in statics, which would otherwise carry over from the test
    // before.
    item::RecordingTipDialog::Texts().clear();
    ConfirmBox::contents.clear();
    ConfirmBox::onOk = nullptr;
    BreedProbe::icons.clear();
    // The numbers in the braces pick the argument: ChickenSoldTip puts {2}, the amount, before
    // {1}, the money's name, which gives "Sell Hen for 40 Egg coin".
    const std::string texts =
        "CommonTip,Note\nItemSpeedTip,Wastes {0} min\n"
        "ChickenSoldNoEnough,Last pair of {0}\nChickenSoldTip,Sell {0} for {2} {1}\nChickenOverviewDoc,{0}:{1}\n";
    player::PlayerTestBed::LoadTexts(texts);
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n61,1006,1\n");
    // Room for three chickens, and the speed-up items in the order of the rows: 801 is row 0, 802
    // is row 1.
    bed_.NestedShared(
        61, &config::ActivitySeason::ActivityParameterTable,
        "sName,sValue\nstring,string\na,b\n,\nMaxChickenCount,3\nChickenSpeedUpId,\"801,802\"\nMoneyList,\"900\"\n");
    // The hen grows 30 minutes and has no description, the rooster 60 minutes and has one; this
    // decides between pages 1 and 2 of a grown chicken. SoldPrice is a pair of money item and
    // amount, so "900,40" is 40 of item 900.
    bed_.NestedShared(
        61, &config::ActivitySeason::ActivityChickenTable,
        "ID,Name,GrowTime,SoldPrice,Scale,Desc,Icon,ShowModel\nint32,string,int32,List<int32>,List<float>,string,string,string\n"
        "a,b,c,d,e,f,g,h\n,,,,,,,\n1,Hen,30,\"900,40\",\"0.5,1.5\",,ui://icons/hen,Spine/Hen\n"
        "2,Rooster,60,\"900,70\",\"0.8\",Proud,ui://icons/rooster,Spine/Rooster\n");
    // Value1 of a speed-up item is the minutes it takes off: 10 for the Clock, 60 for the
    // Hourglass.
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Type,Value1,Name\nint32,int32,int32,string\na,b,c,d\n,,,\n"
                        "801,1,10,Clock\n802,1,60,Hourglass\n900,1,0,Egg coin\n");
    bed_.Agent().Get<ChickenPlayData>();
    ASSERT_TRUE(bed_.LogIn());
    // The helpers find their parameter and chicken tables through this global, so it must name the
    // season loaded above before a screen opens.
    ActivityTemplateData::ActivitySeasonId = 61;
    bed_.SetNow(kNow);
    // The choice of items is static in ChickenViewHelper and would outlast both the dialog and the
    // test.
    ChickenViewHelper::ClearSpeedUpList();
  }
  // Tips shown by key read the start-up's text lookup; without it the tip is its key.
  void TearDown() override {
    ui::UIHelper::CloseDialog("ChickenDetailDialog", true);
    ui::UIHelper::CloseDialog("MsgDialog", true);
    ui::UIHelper::CloseDialog("ChickenBreedDialog", true);
    // Frames run after the closings and before the season, texts and item rows are taken away, so
    // a closing screen still finds them.
    bed_.Loop().StepFrames(2);
    ActivityTemplateData::ActivitySeasonId = -1;
    ChickenViewHelper::ClearSpeedUpList();
    player::PlayerTestBed::LoadTexts();
    config::ItemTable::Instance().Unload();
  }
  // Delivers the bag as an initial item push, with one entry for each pair of item ID and count.
  // Called while a screen is open, it needs a Show() before the rows are checked.
  void Hold(const std::vector<std::pair<int, int>>& items) {
    std::string list;
    for (const auto& [id, num] : items) {
      list += (list.empty() ? "" : ", ") + std::string(R"({"ItemUid": "u)") + std::to_string(id) + R"(", "ItemID": )" +
              std::to_string(id) + R"(, "Num": )" + std::to_string(num) +
              R"(, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0})";
    }
    ASSERT_TRUE(bed_.Deliver("ItemNotify", R"({"isInit": true, "infoList": [)" + list + "]}"));
  }
  // The state is used as a flag: 0 writes a growing chicken, another value a grown one. The start
  // is in Unix seconds.
  static std::string Chicken(int index, int id, int state, long long start) {
    return R"({"Index": )" + std::to_string(index) + R"(, "ID": )" + std::to_string(id) + R"(, "StartTime": )" +
           std::to_string(start) + R"(, "state": )" + (state ? "\"ChickenStateMature\"" : "\"ChickenStateGrow\"") + "}";
  }
  // Sent with IsInit, as the whole farm, so a test can call it again to set up its next case.
  void Farm(const std::string& list) {
    ASSERT_TRUE(bed_.Deliver("ChickenNotify", R"({"IsInit": true, "infoList": [)" + list + "]}"));
  }
  // Opens the screen as the farm's cell does: by row name with the slot.
  std::shared_ptr<ChickenDetailDialog> Open(std::int32_t slot) {
    // Returns null when the opening does not finish or gives another dialog, so callers assert the
    // result before using it.
    auto task = home::DialogByName::Open("ChickenDetailDialog", std::any(slot));
    if (!bed_.Loop().StepUntil([&] { return task.IsCompleted(); })) return nullptr;
    return std::dynamic_pointer_cast<ChickenDetailDialog>(task.Result());
  }
  ChickenSpeedItem* Row(const std::shared_ptr<ChickenDetailDialog>& d, int i) {
    return dynamic_cast<ChickenSpeedItem*>(d->_list->GetItemAt(i));
  }
  // Overloads the opening by slot. Open(0) still means slot 0, because int is an exact match while
  // a null pointer needs a conversion.
  bool Open(const char* name) { return ui::UIHelper::IsDialogVisible(name); }
  // Both lists hold what was sent since the test began, so a test with several cases has to tell
  // its new request from the earlier ones.
  std::vector<pbproto::ChickenGrowRequest> Grows() { return bed_.Sent<pbproto::ChickenGrowRequest>("ChickenGrowRequest"); }
  std::vector<pbproto::ChickenRequest> Requests() { return bed_.Sent<pbproto::ChickenRequest>("ChickenRequest"); }

  ActivityTestBed bed_;
};

TEST_F(ChickenDetailDialogTest, AGrowingChickenShowsItsRowsBarsAndCountdown) {
  Hold({{801, 4}});
  Farm(Chicken(0, 1, 0, kNow - 5 * 60));  // 25 of 30 minutes left
  auto d = Open(0);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->_type->SelectedIndex(), 0);
  EXPECT_EQ(d->_title->Text(), "Hen");
  ASSERT_EQ(d->_speedUpItem, (std::vector<std::int32_t>{801, 802}));
  ASSERT_TRUE(Row(d, 0) && Row(d, 1));
  EXPECT_EQ(Row(d, 0)->_num->Text(), "0/4");
  EXPECT_EQ(Row(d, 1)->_none->SelectedIndex(), 1) << "none owned";
  EXPECT_FALSE(d->_raiseBtn->Grayed());
  EXPECT_DOUBLE_EQ(d->_bar->Max(), 1800);
  // The front bar gets 1% of the maximum on top of the elapsed time: 18 + 300 = 318 of 1800
  // seconds. It is compared as float because 0.01f is not exact.
  EXPECT_FLOAT_EQ(static_cast<float>(d->_bar->Value()), 0.01f * 1800 + 300);
  // The back bar has no such extra: 5 minutes grown are 300, and chosen items are added to it.
  EXPECT_DOUBLE_EQ(d->_barBack->Value(), 300);
  // Two items chosen: the back bar runs ahead by 20 minutes.
  Row(d, 0)->ClickItem();
  Row(d, 0)->ClickItem();
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(ChickenViewHelper::GetSpeedUpNum(801), 2);
  EXPECT_EQ(Row(d, 0)->_minus->SelectedIndex(), 1);
  // Two Clocks of 600 seconds each on top of the 300 grown: 1500 of 1800.
  EXPECT_DOUBLE_EQ(d->_barBack->Value(), 300 + 1200);
  // A row tap highlights that row.
  ASSERT_TRUE(ui::testkit::TapListItem(d->_list, 1));
  EXPECT_EQ(d->_indexList, 1);
  EXPECT_EQ(Row(d, 1)->_select->SelectedIndex(), 1);
  EXPECT_EQ(Row(d, 0)->_select->SelectedIndex(), 0);
}

TEST_F(ChickenDetailDialogTest, ThreeTenMinuteItemsFor25MinutesAreSentAtOnceAndClose) {
  Hold({{801, 5}});
  Farm(Chicken(0, 1, 0, kNow - 5 * 60));
  auto d = Open(0);
  ASSERT_TRUE(d);
  for (int k = 0; k < 3; ++k) Row(d, 0)->ClickItem();
  // In minutes: three Clocks make 30, 25 are left, so 5 would be wasted.
  EXPECT_EQ(ChickenViewHelper::OutSpeedTime(kNow - 5 * 60, 1), 5);
  d->ClickSold();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !Grows().empty(); }));
  EXPECT_TRUE(ConfirmBox::contents.empty()) << "no question under 10 minutes over";
  const auto sent = Grows();
  ASSERT_EQ(sent[0].itemList.size(), 1u);
  EXPECT_EQ(sent[0].itemList[0].ItemID, 801);
  EXPECT_EQ(sent[0].itemList[0].ItemNum, 3);
  // The choice covers the whole growth, so the screen closes; a choice that falls short leaves it
  // open.
  EXPECT_TRUE(bed_.Loop().StepUntil([&] { return !Open("ChickenDetailDialog"); }));
}

// The smallest waste that brings the question: 60 chosen minutes against 50 left is exactly 10
// over, where 5 over in the test above passes without one.
TEST_F(ChickenDetailDialogTest, TenMinutesOverAsksFirstAndSendsOnlyOnOk) {
  Hold({{802, 2}});
  Farm(Chicken(0, 2, 0, kNow - 10 * 60));  // 50 minutes left, an hour chosen
  auto d = Open(0);
  ASSERT_TRUE(d);
  Row(d, 1)->ClickItem();
  d->ClickSold();
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return static_cast<bool>(ConfirmBox::onOk); }));
  EXPECT_EQ(ConfirmBox::contents.back(), "Wastes 10 min");
  // Gives a request sent too early the frames to show up before the list is checked as empty.
  bed_.Loop().StepFrames(2);
  EXPECT_TRUE(Grows().empty());
  ConfirmBox::onOk();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !Grows().empty(); }));
  EXPECT_TRUE(bed_.Loop().StepUntil([&] { return !Open("ChickenDetailDialog"); }));
}

TEST_F(ChickenDetailDialogTest, ItemAndMinusTapsAtTheirLimits) {
  Hold({{801, 5}});
  Farm(Chicken(0, 1, 0, kNow - 15 * 60));  // 15 minutes left
  auto d = Open(0);
  ASSERT_TRUE(d);
  ChickenSpeedItem* row = Row(d, 0);
  row->ClickItem();
  row->ClickItem();  // 20 minutes cover the growth
  // The third tap is refused: 20 chosen minutes already cover the 15 left, so the count stays 2
  // and the tip appears.
  row->ClickItem();
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(ChickenViewHelper::GetSpeedUpNum(801), 2);
  EXPECT_EQ(item::RecordingTipDialog::Texts(), (std::vector<std::string>{"ChickenMaxSpeed"}));
  // A short choice is sent and the screen stays for the server's push.
  row->ClickMinus();
  // Three minus taps against two chosen items: the last finds 0 and must not go below it.
  row->ClickMinus();
  row->ClickMinus();
  EXPECT_EQ(row->_num->Text(), "0/5");
  ASSERT_EQ(ChickenViewHelper::_speedUpList.size(), 1u);
  EXPECT_EQ(ChickenViewHelper::_speedUpList[0].ItemNum, 0) << "an entry of count 0 stays";
  // One Clock is 10 of the 15 minutes left, so sending it does not finish the growth by itself.
  row->ClickItem();
  d->ClickSold();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !Grows().empty(); }));
  bed_.Loop().StepFrames(1);
  EXPECT_TRUE(Open("ChickenDetailDialog"));
  // The server's answer (maturity) redraws the screen and empties the choice.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return d->_type->SelectedIndex() == 1; }));
  EXPECT_TRUE(ChickenViewHelper::_speedUpList.empty());
}

TEST_F(ChickenDetailDialogTest, TheRaiseButtonChoosesAutomaticallyOrTells) {
  Farm(Chicken(0, 1, 0, kNow - 21 * 60));  // nine minutes left
  auto d = Open(0);
  ASSERT_TRUE(d);
  // Grayed because no speed-up item is owned, yet the button still takes the tap and answers with
  // a tip.
  EXPECT_TRUE(d->_raiseBtn->Grayed());
  d->ClickRaise();
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(item::RecordingTipDialog::Texts(), (std::vector<std::string>{"ChickenSpeedNoEnough"}));
  Hold({{801, 3}, {802, 1}});
  // The new item counts reach the rows and the button when the screen is drawn again.
  d->Show();
  d->ClickRaise();
  // AutoSpeedUp passes over the Hourglass, an item of 60 minutes with 540 seconds left, and takes
  // one Clock for the 9 minutes.
  EXPECT_EQ(ChickenViewHelper::GetSpeedUpNum(801), 1);
  EXPECT_EQ(Row(d, 0)->_num->Text(), "1/3");
  // 1260 seconds grown plus 600 chosen is 1860, above the maximum of 1800: the bar's value is not
  // cut at the end of the growth.
  EXPECT_DOUBLE_EQ(d->_barBack->Value(), 21 * 60 + 600);
}

TEST_F(ChickenDetailDialogTest, BreedingSendsAndOpensTheAnimationUnlessTheFarmIsFull) {
  struct Case {
    std::string farm;
    bool animation;
  };
  // MaxChickenCount is 3. Two hens leave a place and the animation opens; with the third chicken
  // the farm is full, and the request still goes out but no animation follows.
  const std::vector<Case> cases = {
      {Chicken(0, 1, 1, kNow - 3600) + ", " + Chicken(1, 1, 1, kNow - 3600), true},
      {Chicken(0, 1, 1, kNow - 3600) + ", " + Chicken(1, 1, 1, kNow - 3600) + ", " + Chicken(2, 2, 0, kNow), false},
  };
  // Requests add up over the cases, so each one waits for the count to pass the number seen before
  // it.
  std::size_t sent = 0;
  for (const Case& c : cases) {
    BreedProbe::icons.clear();
    Farm(c.farm);
    auto d = Open(0);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->_type->SelectedIndex(), 1) << "grown, no description of its own";
    EXPECT_FALSE(d->_raiseBtn->Grayed());
    d->ClickRaise();
    ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Requests().size() > sent; }));
    sent = Requests().size();
    EXPECT_EQ(Requests().back().reqType, pbproto::ChickenReqType::ChickenReqBreed);
    bed_.Loop().StepFrames(3);
    EXPECT_FALSE(Open("ChickenDetailDialog"));
    EXPECT_EQ(BreedProbe::icons, c.animation ? std::vector<std::string>{"ui://icons/hen"} : std::vector<std::string>{});
    ui::UIHelper::CloseDialog("ChickenBreedDialog", true);
    bed_.Loop().StepFrames(2);
  }
  // Without a pair: only the tip.
  Farm(Chicken(0, 1, 1, kNow - 3600));
  // One grown hen counts just herself in GrownPartners, and CanRaise needs two.
  auto d = Open(0);
  ASSERT_TRUE(d);
  EXPECT_TRUE(d->_raiseBtn->Grayed());
  d->ClickRaise();
  bed_.Loop().StepFrames(2);
  // The count is the one after the last case, so the tap on the grayed button sent nothing.
  EXPECT_EQ(Requests().size(), sent);
  EXPECT_EQ(item::RecordingTipDialog::Texts().back(), "ChickenNoFeed");
}

TEST_F(ChickenDetailDialogTest, SellingWarnsForTheLastPairAndSendsOnOk) {
  struct Case {
    std::string farm;
    std::int32_t slot;
    std::string text;
  };
  // Two hens are the last pair and bring the warning; a third hen brings the price question. Two
  // roosters get the price question as well, so the warning does not follow from the count alone.
  const std::vector<Case> cases = {
      {Chicken(0, 1, 1, kNow - 3600) + ", " + Chicken(1, 1, 1, kNow - 3600), 0, "Last pair of Hen"},
      {Chicken(0, 1, 1, kNow - 3600) + ", " + Chicken(1, 1, 1, kNow - 3600) + ", " + Chicken(2, 1, 1, kNow - 3600), 2,
       "Sell Hen for 40 Egg coin"},
      {Chicken(0, 2, 1, kNow - 7200) + ", " + Chicken(1, 2, 1, kNow - 7200), 1, "Sell Rooster for 70 Egg coin"},
  };
  for (const Case& c : cases) {
    ConfirmBox::contents.clear();
    // Emptied for each case, or the wait below would end at once on the action of the case before.
    ConfirmBox::onOk = nullptr;
    Farm(c.farm);
    auto d = Open(c.slot);
    ASSERT_TRUE(d);
    d->ClickSold();
    ASSERT_TRUE(bed_.Loop().StepUntil([] { return static_cast<bool>(ConfirmBox::onOk); }));
    EXPECT_EQ(ConfirmBox::contents.back(), c.text);
    EXPECT_FALSE(Open("ChickenDetailDialog")) << "closed at once";
    ConfirmBox::onOk();
    // prama1 carries the sold slot. The cases use slots 0, 2 and 1, so a request left from an
    // earlier case cannot end this wait.
    ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !Requests().empty() && Requests().back().prama1() == c.slot; }));
    EXPECT_EQ(Requests().back().reqType, pbproto::ChickenReqType::ChickenReqSold);
    ui::UIHelper::CloseDialog("MsgDialog", true);
    bed_.Loop().StepFrames(2);
  }
  // The kind's own description shows on page 2.
  Farm(Chicken(0, 2, 1, kNow - 7200));
  auto d = Open(0);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->_type->SelectedIndex(), 2);
  EXPECT_EQ(d->_desc->Text(), "Proud");
}

// The season's chicken table loaded again while the screen shows: the sell tap asks with the new
// load's price, and a tap on a kind the reload took away does nothing.
TEST_F(ChickenDetailDialogTest, ASellTapAfterAReloadOfTheChickenTableReadsTheNewRow) {
  const std::string cols =
      "ID,Name,GrowTime,SoldPrice,Scale,Desc,Icon,ShowModel\nint32,string,int32,List<int32>,List<float>,string,string,string\n"
      "a,b,c,d,e,f,g,h\n,,,,,,,\n";
  const std::string rooster = "2,Rooster,60,\"900,70\",\"0.8\",Proud,ui://icons/rooster,Spine/Rooster\n";
  // Three hens, so that selling one asks with the price and not with the last-pair warning, whose
  // text has no price.
  Farm(Chicken(0, 1, 1, kNow - 3600) + ", " + Chicken(1, 1, 1, kNow - 3600) + ", " + Chicken(2, 1, 1, kNow - 3600));
  ConfirmBox::contents.clear();
  ConfirmBox::onOk = nullptr;
  auto d = Open(2);
  ASSERT_TRUE(d && d->_soldBtn);
  // Loads the table without the hen while her screen is open: Data() then finds no row for the
  // shown chicken.
  bed_.NestedShared(61, &config::ActivitySeason::ActivityChickenTable, cols + rooster);
  ASSERT_TRUE(d->_soldBtn->FireClick());
  bed_.Loop().StepFrames(3);
  EXPECT_TRUE(ConfirmBox::contents.empty()) << "the hen's row is gone: nothing to sell";
  ASSERT_TRUE(Open("ChickenDetailDialog")) << "the screen stays for another tap";

  // The hen is back at 55 instead of 40; the same open screen must ask with the new amount.
  bed_.NestedShared(61, &config::ActivitySeason::ActivityChickenTable,
                    cols + "1,Hen,30,\"900,55\",\"0.5,1.5\",,ui://icons/hen,Spine/Hen\n" + rooster);
  ASSERT_TRUE(d->_soldBtn->FireClick());
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return static_cast<bool>(ConfirmBox::onOk); }));
  EXPECT_EQ(ConfirmBox::contents.back(), "Sell Hen for 55 Egg coin");
  ui::UIHelper::CloseDialog("MsgDialog", true);
  bed_.Loop().StepFrames(2);
}

TEST_F(ChickenDetailDialogTest, ClosingByBackMarksTheFarmAndThePastEndKeepsTheBars) {
  Hold({{801, 1}});
  Farm(Chicken(0, 1, 0, kNow - 29 * 60));
  auto d = Open(0);
  ASSERT_TRUE(d);
  const double back = d->_barBack->Value();
  // The hen had 1 of her 30 minutes left; two minutes later the clock is a minute past the end of
  // her growth.
  bed_.SetNow(kNow + 120);
  bed_.Loop().StepFrames(2);
  EXPECT_DOUBLE_EQ(d->_barBack->Value(), back) << "past the growth end the bars stay";
  // The mark that Farm's push set is gone by now, so the one checked after the tap comes from the
  // back button.
  EXPECT_FALSE(ChickenPlayHelper::Data()->IsDirty());
  d->_backBtn->FireClick();
  EXPECT_TRUE(ChickenPlayHelper::Data()->IsDirty());
  EXPECT_TRUE(bed_.Loop().StepUntil([&] { return !Open("ChickenDetailDialog"); }));
}

}  // namespace chicken_detail_dialog_test
}  // namespace activity
