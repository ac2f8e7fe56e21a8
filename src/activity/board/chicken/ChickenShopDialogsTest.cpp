// The chicken farm's small screens on the activity test bed against the local game server: the
// shop's prices, affordability and currency bar, its taps (confirmation and buy, or the item's
// sources), the overview's texts, and the breeding animation that closes itself.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/board/chicken/ChickenFarmModule.h"
#include "activity/board/chicken/ChickenPlayData.h"
#include "activity/board/chicken/ChickenPlayDialog.h"
#include "activity/board/chicken/ChickenShopDialogs.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ActivityChickenTable.h"
#include "config/ActivityParameterTable.h"
#include "config/ItemTable.h"
#include "data/TableManager.h"
#include "home/DialogByName.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapControl.h"
#include "widget/MoneyResWidget.h"

namespace activity {
namespace chicken_shop_dialogs_test {

// Server time in seconds. The season pushed in SetUp starts 60 seconds before it and ends a day,
// 86400 seconds, after it.
constexpr std::int64_t kNow = 1750003200;
// These screens are closed around each test and given a layout row in SetUp, so a further screen
// opened by a test has to be added here.
constexpr const char* kRows[] = {"ChickenPlayDialog",  "ChickenShopDialog", "ChickenOverviewDialog", "ChickenBuyCommonDialog",
                                 "ChickenBreedDialog", "ChickenAdDialog",   "ItemSourceDialog"};

// Runs each test in season 61 with four chicken kinds, of which MainChickenId puts 1, 2 and 3 on
// sale. The shop therefore has three rows and the overview four.
class ChickenShopDialogsTest : public ::testing::Test {
 protected:
  ChickenShopDialogsTest() : bed_({"testdata/server/activity.json", "testdata/server/chicken2.json"}) {}
  void SetUp() override {
    for (const char* name : kRows) ui::UIHelper::CloseDialog(name, true);  // left open by an earlier test
    // The row classes are registered before any screen is created; otherwise the casts in Row
    // would give null.
    RegisterChickenShopComponents();
    RegisterChickenComponents();
    std::vector<ui::DialogType> types = ChickenShopTypes();
    for (const ui::DialogType& t : ChickenFarmTypes()) types.push_back(t);
    bed_.Home().UseDialogs(std::move(types));
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/Activity1006_Chicken.json"));
    for (const char* name : kRows) {
      ui::UITemplateRow& row = bed_.Home().Row(name);
      const std::string n = name;
      row.Package = {n == "ChickenPlayDialog" ? "Activity1006_Chicken" : "Activity1006_ChickenShop"};
      // The item sources need no controls of their own here.
      row.Component = n == "ItemSourceDialog" ? "ChickenBreedDialog" : n;
    }
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/Activity1006_ChickenShop.json"));
    // In the first text, argument 0 is the rate and argument 1 the name, so 60 and Duck give "Duck
    // 60%". The second gives the farm's count, such as 0/3.
    player::PlayerTestBed::LoadTexts("ChickenOverviewDoc,{1} {0}%\nChickenNumTip,{0}/{1}\n");
    // The table texts in this fixture open with four heading lines, names and types first, and
    // their data starts on the fifth.
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Type,Icon\nint32,int32,string\na,b,c\n,,\n1001,1,ui://Icons/corn\n1002,1,ui://Icons/egg\n");
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n61,1006,1\n");
    Parameters("MoneyList,1002\n");
    // Kind 1 costs 1001 twice (50 and 30), kind 2 40 of 1001, kind 3 10 of 1002.
    Nest(&config::ActivitySeason::ActivityChickenTable,
         "ID,Name,Cost,GrowTime,SoldPrice,Showrate,Desc,Icon\n"
         "int32,string,List<int32>,int32,List<int32>,List<int32>,string,string\na,b,c,d,e,f,g,h\n,,,,,,,\n"
         "1,Hen,\"1001,50,1001,30\",30,\"1002,7\",,A plain hen,ui://Icons/{{hen}}\n"
         "2,Rooster,\"1001,40\",30,,\"3,60,4,40\",,ui://Icons/rooster\n"
         "3,Duck,\"1002,10\",30,,,,ui://Icons/duck\n"
         "4,Goose,\"1002,10\",30,,,,ui://Icons/goose\n");
    bed_.Agent().Get<ChickenPlayData>();
    ASSERT_TRUE(bed_.LogIn());
    // A static that the screens read at each table lookup. It has to name the season whose nested
    // tables were loaded above.
    ActivityTemplateData::ActivitySeasonId = 61;
    bed_.SetNow(kNow);
    ASSERT_TRUE(bed_.PushSeasons({{.ID = 61,
                                   .ActivityID = 1006,
                                   .StartTime = static_cast<std::uint32_t>(kNow - 60),
                                   .EndTime = static_cast<std::uint32_t>(kNow + 86400),
                                   .ClosedTime = static_cast<std::uint32_t>(kNow + 2 * 86400)}},
                                 true));
  }
  // Dialogs, season id, texts and the item table are shared by the whole process, so they are
  // reset here to keep one test's state out of the next.
  void TearDown() override {
    for (const char* name : kRows) ui::UIHelper::CloseDialog(name, true);
    ActivityTemplateData::ActivitySeasonId = -1;
    player::PlayerTestBed::LoadTexts();
    config::ItemTable::Instance().Unload();
  }
  // Loads the parameter table afresh with two fixed rows and the given ones. Calling it again
  // without a MoneyList row therefore takes that parameter away.
  void Parameters(const std::string& rows) {
    Nest(&config::ActivitySeason::ActivityParameterTable,
         "sName,sValue\nstring,string\na,b\n,\nMaxChickenCount,3\nMainChickenId,\"1,2,3\"\n" + rows);
  }
  // Takes the getter of the nested table as a member pointer, so one helper loads both the chicken
  // and the parameter table of season 61. A second call replaces the table, which the reload test
  // relies on.
  template <class Table>
  void Nest(Table* (config::ActivitySeasonGen::*table)() const, const std::string& csv) {
    bed_.NestedShared(61, table, csv);
  }
  // The counts are absolute, not added: after Hold(80, 10), Hold(39, 10) leaves 39 corn, too few
  // for the rooster's 40.
  void Hold(long long corn, long long eggs) {
    ASSERT_TRUE(bed_.Deliver("ItemNotify", R"({"isInit": true, "infoList": [{"ItemUid": "c", "ItemID": 1001, "Num": )" +
                                               std::to_string(corn) + R"(, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0},
                                              {"ItemUid": "e", "ItemID": 1002, "Num": )" +
                                               std::to_string(eggs) +
                                               R"(, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0}]})"));
  }
  template <class T>
  std::shared_ptr<T> Open(const char* name) {
    // Opening is asynchronous, so the loop is stepped until the task ends. A task that has not
    // completed by then gives null, which the callers assert against.
    auto task = ui::UIHelper::OpenDialog<T>(name);
    bed_.Loop().StepUntil([&] { return task.IsCompleted(); });
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  // Null when the cell was not built as a ChickenBuyItem, that is, when its class was not
  // registered in time.
  static ChickenBuyItem* Row(const ChickenShopDialog& shop, int i) {
    return dynamic_cast<ChickenBuyItem*>(shop._list->GetChildAt(i));
  }
  static ChickOverviewItem* Row(const ChickenOverviewDialog& view, int i) {
    return dynamic_cast<ChickOverviewItem*>(view._list->GetChildAt(i));
  }
  static void Tap(platform::GObject* o) { ui::testkit::Tap(o); }

  ActivityTestBed bed_;
};

// Kind 1 needs 50 + 30 of 1001 although its row shows 50; the others need their one price.
TEST_F(ChickenShopDialogsTest, TheShopSumsACurrencyListedTwiceAndShowsTheFirstPrice) {
  struct Case {
    long long corn, eggs;
    std::vector<bool> affordable;
  };
  // The cases sit on the limits. With 79 corn and 9 eggs only the rooster, at 40 corn, can be
  // paid; 80 and 10 meet every price exactly; 39 corn is one short of the rooster while 10 eggs
  // still pay for the duck.
  for (const Case& c :
       {Case{79, 9, {false, true, false}}, Case{80, 10, {true, true, true}}, Case{39, 10, {false, false, true}}}) {
    Hold(c.corn, c.eggs);
    auto shop = Open<ChickenShopDialog>("ChickenShopDialog");
    ASSERT_TRUE(shop);
    ASSERT_EQ(shop->_list->NumItems(), 3);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(Row(*shop, i)->CanPay(), c.affordable[i]) << c.corn << " corn, row " << i;
      EXPECT_EQ(Row(*shop, i)->_num->SelectedIndex(), c.affordable[i] ? 0 : 1);
    }
    EXPECT_EQ(Row(*shop, 0)->_title->Text(), "50");
    EXPECT_EQ(Row(*shop, 0)->_name->Text(), "Hen");
    EXPECT_EQ(Row(*shop, 0)->_icon->Url(), "ui://Icons/corn");
    EXPECT_EQ(Row(*shop, 2)->_chicken->Url(), "ui://Icons/duck");
    // Closed and stepped one frame, so the next case opens a new shop whose rows are worked out
    // from the new counts.
    ui::UIHelper::CloseDialog("ChickenShopDialog", true);
    bed_.Loop().StepFrames(1);
  }
}

// Two kinds priced in 1001 list it twice in the currency bar, filled once per screen.
TEST_F(ChickenShopDialogsTest, TheCurrencyBarKeepsDuplicatesAndIsFilledOnce) {
  auto shop = Open<ChickenShopDialog>("ChickenShopDialog");
  ASSERT_TRUE(shop);
  // Hen and Rooster give 1001 and Duck gives 1002. The Hen's second 1001 pair adds nothing, as
  // only the first item of each Cost is taken, and the Goose is not on sale.
  EXPECT_EQ(shop->cost, (std::vector<std::int32_t>{1001, 1001, 1002}));
  // The push marks the farm's data dirty, so the next frame runs Show a second time on the same
  // dialog.
  ASSERT_TRUE(bed_.Deliver("ChickenNotify", R"({"IsInit": true, "infoList": []})"));
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(shop->cost.size(), 3u) << "a redraw adds nothing";
}

TEST_F(ChickenShopDialogsTest, AnUnaffordableRowOpensTheFirstShortItemsSourcesAndNoConfirmation) {
  // 79 corn covers the Hen's first pair of 50 but not the sum of 80, so the row must count as
  // short even though its label reads 50.
  Hold(79, 50);
  auto shop = Open<ChickenShopDialog>("ChickenShopDialog");
  ASSERT_TRUE(shop);
  Tap(Row(*shop, 0));
  // The tap only starts the opening, which needs some frames to finish.
  bed_.Loop().StepFrames(3);
  EXPECT_TRUE(ui::UIHelper::ContainsDialog("ItemSourceDialog"));
  EXPECT_FALSE(ui::UIHelper::ContainsDialog("ChickenBuyCommonDialog"));
  EXPECT_TRUE(bed_.Sent<pbproto::ChickenRequest>("ChickenRequest").empty());
}

// Confirmed: the buy goes out, both screens close, and the chick arrives with the server's push.
TEST_F(ChickenShopDialogsTest, AConfirmedPurchaseBuysClosesTheShopAndTheChickArrives) {
  // Exactly the Rooster's price, so the row is affordable with nothing to spare.
  Hold(40, 0);
  auto shop = Open<ChickenShopDialog>("ChickenShopDialog");
  ASSERT_TRUE(shop);
  Tap(Row(*shop, 1));
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return ui::UIHelper::ContainsDialog("ChickenBuyCommonDialog"); }));
  // The dialog can be listed before the tap's coroutine resumes and calls Assign, so a few more
  // frames pass before its fields are read.
  bed_.Loop().StepFrames(2);
  auto confirm =
      std::dynamic_pointer_cast<ChickenBuyCommonDialog>(ui::UIDialogManager::Instance().GetDialog("ChickenBuyCommonDialog"));
  ASSERT_TRUE(confirm);
  EXPECT_EQ(confirm->_itemicon->Url(), "ui://Icons/rooster");
  EXPECT_EQ(confirm->_costId, 1001);
  EXPECT_EQ(confirm->_costNum, 40);
  confirm->ClickOK();
  // The chick is looked up by 1, while its ID field, checked below, holds the kind bought, 2.
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return ChickenPlayHelper::GetChickenInfo(1) != nullptr; }));
  const auto sent = bed_.Sent<pbproto::ChickenRequest>("ChickenRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].reqType, pbproto::ChickenReqType::ChickenReqBuy);
  // The first parameter is the kind's id, not the row index, which is 1 here.
  EXPECT_EQ(sent[0].prama1(), 2);
  EXPECT_EQ(ChickenPlayHelper::GetChickenInfo(1)->ID, 2);
  bed_.Loop().StepFrames(2);
  EXPECT_FALSE(ui::UIHelper::ContainsDialog("ChickenShopDialog"));
  EXPECT_FALSE(ui::UIHelper::ContainsDialog("ChickenBuyCommonDialog"));
}

// A plain kind shows its Desc and sell price; a breeding kind its pairs after a space.
TEST_F(ChickenShopDialogsTest, TheOverviewShowsDescOrTheBreedingPairs) {
  auto view = Open<ChickenOverviewDialog>("ChickenOverviewDialog");
  ASSERT_TRUE(view);
  // The overview lists the whole chicken table, so the Goose appears although the shop does not
  // sell it.
  ASSERT_EQ(view->_list->NumItems(), 4);
  ChickOverviewItem* hen = Row(*view, 0);
  EXPECT_EQ(hen->_text->Text(), "A plain hen");
  EXPECT_EQ(hen->_icon->Url(), "ui://Icons/{hen}") << "a doubled brace becomes one";
  EXPECT_EQ(hen->_price->Text(), "7");
  EXPECT_EQ(hen->_soldIcon->Url(), "ui://Icons/egg");
  ChickOverviewItem* rooster = Row(*view, 1);
  // Showrate 3,60,4,40 is read as pairs of kind and rate, with the ids turned into the names Duck
  // and Goose.
  EXPECT_EQ(rooster->_text->Text(), " Duck 60%,Goose 40%");
  EXPECT_EQ(rooster->_price->Text(), "") << "no sell price";
  EXPECT_EQ(view->_moneyId, 1002);
  EXPECT_EQ(view->_moneyRes->ItemId(), 1002);
}

// The season's chicken table loaded again while the overview shows: the next render draws each row
// from the new load, and a row whose kind the reload took away is left as it is.
TEST_F(ChickenShopDialogsTest, AnOverviewRenderAfterAReloadOfTheChickenTableDrawsTheNewRows) {
  auto view = Open<ChickenOverviewDialog>("ChickenOverviewDialog");
  ASSERT_TRUE(view);
  ASSERT_EQ(view->_list->NumItems(), 4);
  // The new table lacks kind 2, but the open overview keeps its ids 1, 2, 3 and 4, so index 1 now
  // finds no record while index 0 finds the changed Hen.
  Nest(&config::ActivitySeason::ActivityChickenTable,
       "ID,Name,Cost,GrowTime,SoldPrice,Showrate,Desc,Icon\n"
       "int32,string,List<int32>,int32,List<int32>,List<int32>,string,string\na,b,c,d,e,f,g,h\n,,,,,,,\n"
       "1,Hen,\"1001,50\",30,\"1002,9\",,A fine hen,ui://Icons/hen\n"
       "3,Duck,\"1002,10\",30,,,,ui://Icons/duck\n4,Goose,\"1002,10\",30,,,,ui://Icons/goose\n");
  // Draws the rows again without running InitComponent, so the ids collected at opening stay in
  // use.
  view->_list->RefreshVirtualList();
  EXPECT_EQ(Row(*view, 0)->_text->Text(), "A fine hen");
  EXPECT_EQ(Row(*view, 0)->_price->Text(), "9");
  EXPECT_EQ(Row(*view, 1)->_text->Text(), " Duck 60%,Goose 40%") << "the rooster's row is gone: left as drawn";
}

TEST_F(ChickenShopDialogsTest, TheOverviewsCurrencyIsZeroWithoutANumberInMoneyList) {
  auto view = Open<ChickenOverviewDialog>("ChickenOverviewDialog");
  ASSERT_TRUE(view);
  // The first case has no MoneyList row at all; the second has one whose value is not a number.
  for (const std::string& rows : {std::string(), std::string("MoneyList,corn\n")}) {
    Parameters(rows);
    // Called directly on the open dialog because this is where _moneyId is read from the table.
    view->InitComponent();
    EXPECT_EQ(view->_moneyId, 0) << rows;
  }
}

// The animation shows the kind twice, plays, and three seconds later closes and lets the farm
// page, which waits while the animation is up, redraw.
// Opened after a breed request with the kind's icon, the animation waits for the farm's answering
// push: it plays on the push, and with no answer (a refusal) it closes without playing.
TEST_F(ChickenShopDialogsTest, AfterABreedRequestTheAnimationPlaysOnlyOnTheAnswer) {
  for (const bool answered : {true, false}) {
    SCOPED_TRACE(answered);
    // The icon is wrapped as a std::string on purpose: OnCreate matches that exact type, and a
    // bare literal would be stored as a const char pointer and leave the dialog not waiting.
    auto opening = home::DialogByName::Open("ChickenBreedDialog", std::any(std::string("ui://Icons/hen")));
    ASSERT_TRUE(bed_.Loop().StepUntil([&] { return opening.IsCompleted(); }));
    auto breed = std::dynamic_pointer_cast<ChickenBreedDialog>(opening.Result());
    ASSERT_TRUE(breed);
    EXPECT_EQ(breed->_icon1->Url(), "ui://Icons/hen");
    bed_.Loop().StepFrames(5);
    EXPECT_EQ(breed->_plays, 0) << "nothing before the answer";
    if (answered) {
      // The list is empty, yet the push still marks the data dirty, and that alone starts the
      // animation.
      ASSERT_TRUE(bed_.Deliver("ChickenNotify", R"({"IsInit": false, "infoList": []})"));
      bed_.Loop().StepFrames(2);
      EXPECT_EQ(breed->_plays, 1);
    }
    // The limit of 15 seconds leaves room for both paths: 3 seconds of animation after an answer,
    // or a little over 5 seconds of waiting without one.
    ASSERT_TRUE(bed_.Loop().StepUntil([] { return !ui::UIHelper::ContainsDialog("ChickenBreedDialog"); },
                                      std::chrono::milliseconds(15000)));
    EXPECT_EQ(breed->_plays, answered ? 1 : 0);
    bed_.Loop().StepFrames(2);
  }
}

TEST_F(ChickenShopDialogsTest, TheBreedingAnimationClosesItselfAfterThreeSecondsAndTheFarmRedraws) {
  auto farm = Open<ChickenPlayDialog>("ChickenPlayDialog");
  ASSERT_TRUE(farm);
  // Opened without an icon, so it does not wait for a push, and the test starts it through SetIcon
  // and Show.
  auto breed = Open<ChickenBreedDialog>("ChickenBreedDialog");
  ASSERT_TRUE(breed);
  // A marker that a redraw of the farm page would overwrite, which makes the moment of the redraw
  // visible.
  farm->_leaveNum->SetText("stale");
  breed->SetIcon("ui://Icons/hen");
  breed->Show();
  EXPECT_EQ(breed->_icon1->Url(), "ui://Icons/hen");
  EXPECT_EQ(breed->_icon2->Url(), "ui://Icons/hen");
  EXPECT_EQ(breed->_plays, 1);
  // Arrives while the animation is up, so the farm has new data but must not draw it yet.
  ASSERT_TRUE(bed_.Deliver("ChickenNotify", R"({"IsInit": true, "infoList": []})"));
  // 150 frames at 60 a second stay half a second short of the 3 seconds after which the screen
  // closes.
  bed_.Loop().StepFrames(150);  // 2.5 s of frames
  EXPECT_TRUE(ui::UIHelper::ContainsDialog("ChickenBreedDialog"));
  EXPECT_EQ(farm->_leaveNum->Text(), "stale") << "no redraw under the animation";
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return !ui::UIHelper::ContainsDialog("ChickenBreedDialog"); }));
  bed_.Loop().StepFrames(2);
  // No chicks out of a MaxChickenCount of 3, put through the {0}/{1} text.
  EXPECT_EQ(farm->_leaveNum->Text(), "0/3");
}

}  // namespace chicken_shop_dialogs_test
}  // namespace activity
