// The pass panel and the pass purchase against the local server: the levels a purchase adds, the
// previews, the buy tap reaching the pay facade's desktop stand-in, and the bought state that
// only the pass push brings.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "commerce/BPCommonComp.h"
#include "commerce/BattlePassComponent.h"
#include "commerce/BattlePassData.h"
#include "commerce/BattlePassHelper.h"
#include "commerce/BattlePassItem.h"
#include "commerce/BuyBPDialog.h"
#include "commerce/BuyBpTemplateDialog.h"
#include "commerce/MonthCardData.h"
#include "commerce/PayInfoData.h"
#include "commerce/SeasonData.h"
#include "commerce/testing/CommerceTestBed.h"
#include "config/ActivityBattlePassTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "config/ActivitySystemUnlock.h"
#include "config/BattlePassTable.h"
#include "config/PayStoreTable.h"
#include "config/SystemTipTable.h"
#include "core/GameAgent.h"
#include "data/params/Commerce2.h"
#include "item/UnitItem.h"
#include "item/testing/ItemTestBed.h"
#include "net/ServerTime.h"
#include "platform/analytics/RecordingAttribution.h"
#include "platform/analytics/RecordingEventTracking.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "player/PlayerData.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"
#include "widget/TimeFields.h"
#include "widget/UnitConsumeAsset.h"

namespace commerce {
namespace pass_purchase_test {

// The pass level item and the purchase dialog's component in the test package.
void AddPassComponents() {
  // The package has to be registered before this runs, as the pointer is used without a check.
  auto pkg = platform::UIPackage::GetByName("ItemTest");
  platform::ObjectDesc passCell;
  passCell.children = {UiChild("icon", "loader"), UiChild("num", "text")};
  pkg->AddComponentDesc("PassCell", passCell);
  item::UnitItem::Register("ui://ItemTest/PassCell");
  platform::ObjectDesc level;
  level.controllers = {{"state", {"reached", "ahead"}}};
  // Each slot wraps an inner component named "item" that is drawn with PassCell, while the slot
  // itself carries the state and lock pages.
  for (const char* name : {"item1", "item2", "item3"}) {
    platform::ObjectDesc cell = UiChild(name, "component");
    cell.controllers = {{"state", {"0", "1", "2", "3"}}, {"lock", {"0", "1"}}};
    platform::ObjectDesc unit = UiChild("item", "component");
    unit.src = "ui://ItemTest/PassCell";
    cell.children = {unit};
    level.children.push_back(cell);
  }
  for (const char* name : {"pro1", "pro2", "pro3"}) {
    platform::ObjectDesc pro = UiChild(name, "component");
    pro.controllers = {{"state", {"0", "1"}}};
    pro.children = {UiChild("text", "text")};
    level.children.push_back(pro);
  }
  pkg->AddComponentDesc("PassLevel", level);
  // Makes the factory build a BattlePassItem for each PassLevel. The reload test depends on it
  // when it casts a list child to that class to read its level row.
  platform::UIObjectFactory::SetPackageItemExtension("ui://ItemTest/PassLevel",
                                                     [] { return std::make_shared<BattlePassItem>(); });

  // Serves both BuyBPDialog and BuyBpTemplateDialog, which are registered on it under their own
  // names. The child names are the bound field names without the leading underscore, so a renamed
  // child would leave its field unbound.
  platform::ObjectDesc buy;
  buy.controllers = {{"state", {"0", "1"}}, {"hasTime", {"0", "1"}}};
  for (const char* text : {"title", "maxtitle", "maxdesc", "num", "time"}) buy.children.push_back(UiChild(text, "text"));
  for (const char* button : {"buyBtn", "backBtn"}) buy.children.push_back(UiChild(button, "button"));
  for (const char* list : {"list1", "list2"}) buy.children.push_back(UiChild(list, "list", "ui://ItemTest/PassCell"));
  pkg->AddComponentDesc("BuyBP", buy);
}

// Gives each test a logged-in agent, a pass 10 of thirty equal levels, the purchase dialog and a
// recorder for tracked events. Tables, the tracking service and the client parameters are global,
// so whatever a test changes there has to be put back in TearDown.
class PassPurchaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Agent().Get<BattlePassData>();
    Agent().Get<PayInfoData>();
    Agent().Get<MonthCardData>();
    bed_.LogIn();
    item::LoadFixtureTables();
    item::LoadFixtureTable(config::PayStoreTable::Instance(), "commerce/pass/PayStore.csv");
    item::LoadFixtureTable(config::SystemTipTable::Instance(), "commerce/pass/SystemTip.csv");
    std::string rows =
        "ID,Type,Index,Value,Award1,Award2\nint32,BattlePassType,int32,int32,list<int32>,list<int32>\n"
        "id,type,index,value,award1,award2\n,,,,,\n";
    // Each level costs 100 points, so points turn into levels by whole hundreds. It gives one of
    // item 2001 on the free side and two of item 2002 on the paid side, which makes the preview
    // totals easy to tell apart: all thirty levels hold 30 and 60. The awards are quoted because
    // they contain the column separator.
    for (int i = 1; i <= 30; ++i) rows += "10,2," + std::to_string(i) + ",100,\"2001,1\",\"2002,2\"\n";
    player::LoadCsvText(config::BattlePassTable::Instance(), rows);
    AddPassComponents();
    bed_.Items().AddRow("BuyBPDialog", "BuyBP");
    bed_.Items().AddDialogTypes({ui::MakeDialogType<BuyBPDialog>("BuyBPDialog")});
    tracking_ = std::make_shared<platform::RecordingEventTracking>();
    platform::EventTrackingService::Install(tracking_);
    // Kept because a test overwrites this static parameter; without the restore its value would
    // leak into later tests.
    savedLevels_ = config::ClientParameterTable::BpBuyLevelUp;
  }
  void TearDown() override {
    // Takes the recorder out of the global service, so events of later tests don't land in it.
    platform::EventTrackingService::Install(nullptr);
    config::ClientParameterTable::BpBuyLevelUp = savedLevels_;
    config::BattlePassTable::Instance().Unload();
    config::SystemTipTable::Instance().Unload();
    item::UnloadFixtureTables();
  }
  core::GameAgent& Agent() { return bed_.Agent(); }
  // Pushes one record of pass 10 through the same notify the server sends. `drawn` is pasted
  // between the brackets of DrawLevel, so it must be empty or a comma-separated list of levels
  // such as "1". `bought` becomes Level2Unlock, and Value 40 is the progress within the current
  // level.
  void Record(int index, const std::string& drawn, bool bought) {
    bed_.Push("BattlePassNotify", R"({"isInit": true, "info": [{"Id": 10, "Index": )" + std::to_string(index) +
                                      R"(, "Value": 40, "DrawLevel": [)" + drawn + R"(], "DrawLevel2": [], "Level2Unlock": )" +
                                      (bought ? "true" : "false") + R"(, "ExpireTime": 4000000000}]})");
  }
  // The panel as a host screen's component holds it.
  std::shared_ptr<BPCommonComp> Panel() {
    // The fixture owns the root component: the wrap is created from a raw pointer, and Text()
    // looks its children up through this member. A second call replaces the root that Text()
    // reads.
    panel_ = std::make_shared<platform::GComponent>("panel");
    panel_->AddController("isMax", {"0", "1"});
    panel_->AddController("state", {"0", "1"});
    for (const char* text : {"curLevel", "nextLevel", "levelNum", "progressNum"})
      panel_->AddChild(std::make_shared<platform::GTextField>(text));
    panel_->AddChild(std::make_shared<platform::GProgressBar>("proBar"));
    auto list = std::make_shared<platform::GList>("list");
    list->SetDefaultItem("ui://ItemTest/PassLevel");
    panel_->AddChild(list);
    panel_->AddChild(std::make_shared<platform::GButton>("buyBtn"));
    return ui::UIObjectWrap<platform::GComponent>::Create<BPCommonComp>(panel_.get());
  }
  // The server time is held in nanoseconds, so 5000 seconds become 5000000000000; the LL suffix
  // keeps the product in 64 bits.
  void SetNow(std::int64_t seconds) { Agent().Get<net::ServerTime>().SetServerTime(seconds * 1000000000LL); }
  // The name must be that of a text child added by Panel(), as the cast result isn't checked.
  std::string Text(const char* name) { return dynamic_cast<platform::GTextField*>(panel_->GetChild(name))->Text(); }

  CommerceTestBed bed_;
  std::shared_ptr<platform::RecordingEventTracking> tracking_;
  std::shared_ptr<platform::GComponent> panel_;
  std::int32_t savedLevels_ = 0;
};

TEST_F(PassPurchaseTest, ThePanelShowsTheLevelsAPurchaseWouldAdd) {
  // Five levels per purchase against a pass of thirty: level 12 can gain all five, while level 28
  // has only levels 29 and 30 left and gains two. Without a record the panel offers 0, whatever
  // the parameter says.
  config::ClientParameterTable::BpBuyLevelUp = 5;
  auto panel = Panel();
  panel->Assign(2);  // no record
  EXPECT_EQ(Text("curLevel"), "0");
  EXPECT_EQ(Text("nextLevel"), "1");
  EXPECT_EQ(Text("levelNum"), "Add 0 levels");
  EXPECT_EQ(panel->_isMax->SelectedIndex(), 0);
  EXPECT_EQ(panel->_list->NumItems(), 30);
  struct Case {
    int level;
    const char* left;
  };
  for (const Case& c : {Case{12, "Add 5 levels"}, Case{28, "Add 2 levels"}}) {
    // The record is changed first and the panel drawn again by an explicit Show, which reads the
    // new level.
    Record(c.level, "", false);
    panel->Show();
    EXPECT_EQ(Text("levelNum"), c.left) << c.level;
    EXPECT_EQ(Text("curLevel"), std::to_string(c.level));
  }
  // 40 is the Value of the pushed record and 100 the cost of the next level, here level 29.
  EXPECT_EQ(Text("progressNum"), "40/100");
  Record(30, "", false);
  panel->Show();
  // At level 30 there is no next level to take a cost from, so the panel switches to its max page
  // and the bar's maximum is 0.
  EXPECT_EQ(panel->_isMax->SelectedIndex(), 1);
  EXPECT_EQ(panel->_proBar->Max(), 0);                                         // the top level
  EXPECT_EQ(panel->_buyBtn->Content()->Title(), widget::CashPriceText(6000));  // the last goods of the pass
}

// The pass table loaded again after the panel counted its levels: a line drawn again reads the new
// load's level row, and a level the new load no longer has leaves its line as it is.
TEST_F(PassPurchaseTest, ALineDrawnAfterAReloadOfThePassTableReadsTheNewRow) {
  auto panel = Panel();
  panel->Assign(2);
  ASSERT_EQ(panel->_list->NumItems(), 30);
  // Reads through the list's first child each time instead of keeping the row, so it sees whatever
  // row the line was last drawn with. It gives -1 when the child or its row is absent.
  const auto firstValue = [&] {
    auto* first = dynamic_cast<BattlePassItem*>(panel->_list->GetChildAt(0));
    return first && first->_pass ? first->_pass->Value : -1;
  };
  ASSERT_EQ(firstValue(), 100);
  const std::string head =
      "ID,Type,Index,Value,Award1,Award2\nint32,BattlePassType,int32,int32,list<int32>,list<int32>\n"
      "id,type,index,value,award1,award2\n,,,,,\n";
  std::string dearer = head;
  for (int i = 1; i <= 30; ++i) dearer += "10,2," + std::to_string(i) + ",500,\"2001,1\",\"2002,2\"\n";
  player::LoadCsvText(config::BattlePassTable::Instance(), dearer);
  // Draws the lines again without a new Assign or Show, so the levels counted earlier stay and
  // only the row lookup of each line is repeated.
  panel->_list->RefreshVirtualList();
  EXPECT_EQ(firstValue(), 500);

  // Loaded again without the pass: the counted lines are left as they are.
  player::LoadCsvText(config::BattlePassTable::Instance(), head + "11,2,1,700,\"2001,1\",\"2002,2\"\n");
  panel->_list->RefreshVirtualList();
  EXPECT_EQ(firstValue(), 500);
}

TEST_F(PassPurchaseTest, TheGoodsPassPointsAddLevelsToTheImmediatePreview) {
  // Level 5 is reached, the free reward of level 1 is drawn and the paid side isn't bought.
  Record(5, "1", false);
  auto dialog = bed_.Items().Open<BuyBPDialog>();
  ASSERT_TRUE(dialog);
  dialog->Assign(2);
  EXPECT_EQ(dialog->_goodID, "bp_liveness");
  // 250 points pay levels 6 and 7 at 100 each; the remaining 50 don't cover level 8.
  EXPECT_EQ(dialog->GetCanLevelUp(250, 5), 2);
  EXPECT_EQ(dialog->GetCanLevelUp(-1, 5), -1);
  // From level 28 the points pay levels 29 and 30. Level 31 doesn't exist, so the 800 points left
  // over add nothing.
  EXPECT_EQ(dialog->GetCanLevelUp(1000, 28), 2);  // counting stops at the last level
  EXPECT_EQ(dialog->_state->SelectedIndex(), 1);
  EXPECT_EQ(dialog->_num->Text(), "Add 2 levels");
  EXPECT_EQ(dialog->_hasTime->SelectedIndex(), 1);
  // Levels 1 to 7: the free reward of level 1 is claimed (so the paid item is seen first); every
  // paid reward waits for the purchase.
  ASSERT_EQ(dialog->_items1.size(), 2u);
  // The paid item comes to 7 levels times 2, which is 14; the free item to levels 2 to 7, which is
  // 6.
  EXPECT_EQ(dialog->_items1[0].ID(), 2002);
  EXPECT_EQ(dialog->_items1[0].Num(), 14);
  EXPECT_EQ(dialog->_items1[1].ID(), 2001);
  EXPECT_EQ(dialog->_items1[1].Num(), 6);
  // The second list covers all thirty levels: 30 times 2 is 60 of the paid item, and 29 of the
  // free one because level 1 is already drawn.
  EXPECT_EQ(dialog->_items2[0].Num(), 60);
  EXPECT_EQ(dialog->_items2[1].Num(), 29);
  EXPECT_EQ(dialog->_list1->NumItems(), 2);
}

TEST_F(PassPurchaseTest, TheBuyTapPaysTheShownGoodsAndOnlyThePassPushMarksTheLineBought) {
  // Starts from an unbought record, so a change of the panel's bought page can only come from a
  // later push.
  Record(5, "", false);
  auto panel = Panel();
  panel->Assign(2);
  auto dialog = bed_.Items().Open<BuyBPDialog>();
  ASSERT_TRUE(dialog);
  dialog->Assign(2);
  // One tap has to produce one click event and one order for the same goods, so the checks below
  // compare the good_id of both.
  EXPECT_TRUE(dialog->_buyBtn->Content()->FireClick());
  const auto clicks = tracking_->EventsNamed("click");
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].properties["change_reason"], "3");
  EXPECT_EQ(clicks[0].properties["ui_name"], "BattlePassLiveness");
  EXPECT_EQ(clicks[0].properties["good_id"], "bp_liveness");
  // Waits until the request has been sent before reading its content, so the index 0 below is
  // valid.
  ASSERT_TRUE(bed_.Items().WaitSent("PayStartRequest", 1));
  EXPECT_EQ(bed_.Items().Sent<pbproto::PayStartRequest>("PayStartRequest")[0].goodsID, "bp_liveness");
  // The dialog asks to close during the tap; a step lets that finish before the lookup expects no
  // open dialog.
  bed_.Step();
  EXPECT_FALSE(ui::UIHelper::GetDialog<BuyBPDialog>());                         // closed at the tap
  EXPECT_EQ(bed_.Desktop().CallsTo("QZAntiAddiction", "limitPay").size(), 1u);  // the order reached the pay facade
  bed_.Step();
  // Drawn again with the record untouched, so the page has to stay 0 although the order already
  // went out.
  panel->Show();
  EXPECT_EQ(panel->_state->SelectedIndex(), 0);  // the platform's payment alone buys nothing here
  // The same level and progress with only Level2Unlock turned on, which isolates the flag as the
  // cause of the page change.
  Record(5, "", true);
  panel->Show();
  EXPECT_EQ(panel->_state->SelectedIndex(), 1);
}

// The activity pass purchase: ten levels of pass 500 of an activity season, the season
// framework's level states given through the pass services (levels 1 to 5 reached, the free
// reward of level 1 taken).
class ActivityPassPurchaseTest : public PassPurchaseTest {
 protected:
  void SetUp() override {
    // The base goes first: it loads its own PayStore fixture, which the rows below replace, and it
    // adds the BuyBP component that the template dialog is registered on.
    PassPurchaseTest::SetUp();
    player::LoadCsvText(config::PayStoreTable::Instance(),
                        "GoodsID,StoreType,@Name,@Desc,Price,Param1,PayAward,PlatformTags\n"
                        "string,PayStoreType,string,string,int32,int32,List<int32>,List<PlatformFlag>\n"
                        "goodsid,storetype,name,desc,price,param1,payaward,platformtags\n,,,,,,,\n"
                        "bpa_one,12,Activity pass,Activity,1200,500,\"28,250\",All\n"
                        "bpa_one_b,12,Activity pass again,Activity again,9000,500,,All\n"
                        "bpa_mix,21,Activity pass all,All lines,5000,500,\"28,100\",All\n"
                        "bpa_mix_b,21,Activity pass all again,All lines again,7000,500,,All\n");
    // Built by hand with ID 500, the Param1 of the goods above. At 100 points a level, the 250
    // points of bpa_one add two levels after level 5, and the 100 points of bpa_mix add one.
    for (int i = 1; i <= 10; ++i) {
      auto row = std::make_unique<config::ActivityBattlePass>();
      row->ID = 500;
      row->Type = pbproto::BattlePassType::BattlePassActivity;
      row->Index = i;
      row->Value = 100;
      row->Award1 = {2001, 1};
      row->Award2 = {2002, 2};
      row->Award3 = {2003, 3};
      rows_.push_back(std::move(row));
    }
    unlock_.BtnName = "Spring pass";
    BattlePassServices& pass = BattlePassServices::Get();
    // The order of the tests matters: a level above 5 answers 3 on either side, then the paid side
    // answers 0, and only the free side tells level 1 (2) from levels 2 to 5 (1).
    pass.activityRewardState = [](std::int32_t, std::int32_t index, std::int32_t, bool isRight, std::int32_t) {
      if (index > 5) return 3;
      if (isRight) return 0;
      return index == 1 ? 2 : 1;
    };
    // With `previewUnlock` a level up to 5 answers 1, level 1 included, so that flag hides the
    // taken state. Without it level 1 answers 2 and levels 2 to 5 answer 0.
    pass.activityMultiRewardState = [](std::int32_t, std::int32_t index, std::int32_t, std::int32_t, std::int32_t,
                                       bool previewUnlock) {
      if (index > 5) return 3;
      if (previewUnlock) return 1;
      return index == 1 ? 2 : 0;
    };
    bed_.Items().AddRow("BuyBpTemplateDialog", "BuyBP");
    bed_.Items().AddDialogTypes({ui::MakeDialogType<BuyBpTemplateDialog>("BuyBpTemplateDialog")});
  }
  void TearDown() override {
    // The services are global, so the answers are cleared before the base takes its own setup
    // down; otherwise later tests would still get the states of pass 500.
    BattlePassServices::Get().activityRewardState = nullptr;
    BattlePassServices::Get().activityMultiRewardState = nullptr;
    PassPurchaseTest::TearDown();
  }
  // Returns borrowed pointers in level order. They stay valid while the fixture lives, because
  // each row has its own allocation in `rows_`.
  std::vector<const config::ActivityBattlePass*> Rows() const {
    std::vector<const config::ActivityBattlePass*> rows;
    for (const auto& row : rows_) rows.push_back(row.get());
    return rows;
  }
  // Reduces the items to ID and count but keeps their order, so comparing two results also checks
  // which item is shown first.
  static std::vector<std::pair<int, int>> Counts(const std::vector<item::ItemWrapInfo>& items) {
    std::vector<std::pair<int, int>> counts;
    for (const item::ItemWrapInfo& item : items) counts.emplace_back(item.ID(), static_cast<int>(item.Num()));
    return counts;
  }
  void Tap(BuyBpTemplateDialog& dialog) { EXPECT_TRUE(dialog._buyBtn->Content()->FireClick()); }

  std::vector<std::unique_ptr<config::ActivityBattlePass>> rows_;
  config::ActivitySystemUnlock unlock_;
};

using Counted = std::vector<std::pair<int, int>>;

TEST_F(ActivityPassPurchaseTest, TheOnePaidLineShowsAndPaysTheFirstActivityGoods) {
  auto dialog = bed_.Items().Open<BuyBpTemplateDialog>();
  ASSERT_TRUE(dialog);
  // No goods are passed in, so the dialog has to pick them itself. Two rows share store type 12
  // and Param1 500; the price of 1200 shows that the first was taken and not the second at 9000.
  dialog->Assign(6, 500, &unlock_, Rows());
  EXPECT_EQ(dialog->_goodID, "bpa_one");
  EXPECT_EQ(dialog->_title->Text(), "Spring pass");
  EXPECT_EQ(dialog->_buyBtn->Content()->Title(), widget::CashPriceText(1200));
  // The goods carry 250 points, which is above zero, so page 1 is shown along with the number of
  // added levels.
  EXPECT_EQ(dialog->_state->SelectedIndex(), 1);
  EXPECT_EQ(dialog->_num->Text(), "Add 2 levels");
  EXPECT_EQ(dialog->_hasTime->SelectedIndex(), 0);  // no record of the pass
  // Levels 1 to 7 (5 reached, 250 points pay two more); the taken free reward of level 1 is left out.
  EXPECT_EQ(Counts(dialog->_items1), (Counted{{2002, 14}, {2001, 6}}));
  // All ten levels: 10 times 2 is 20 of the paid item, and 9 of the free one without level 1.
  EXPECT_EQ(Counts(dialog->_items2), (Counted{{2002, 20}, {2001, 9}}));
  EXPECT_EQ(dialog->_list1->NumItems(), 2);

  Tap(*dialog);
  const auto clicks = tracking_->EventsNamed("click");
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].properties["change_reason"], "3");
  // The name comes from the type given to Assign, turned into text through the message's enum.
  EXPECT_EQ(clicks[0].properties["ui_name"], "BattlePassActivity");
  EXPECT_EQ(clicks[0].properties["good_id"], "bpa_one");
  ASSERT_TRUE(bed_.Items().WaitSent("PayStartRequest", 1));
  EXPECT_EQ(bed_.Items().Sent<pbproto::PayStartRequest>("PayStartRequest")[0].goodsID, "bpa_one");
  bed_.Step();
  EXPECT_FALSE(ui::UIHelper::GetDialog<BuyBpTemplateDialog>());
}

TEST_F(ActivityPassPurchaseTest, OneLineOfAMultiLinePassPaysTheOpenersGoods) {
  // The record makes the countdown page appear, in contrast to the test above, which has none for
  // pass 500. Its expiry lies far ahead of the clock.
  bed_.Push("BattlePassNotify", R"({"isInit": true, "info": [{"Id": 500, "Index": 5, "Value": 0, "DrawLevel": [],)"
                                R"( "DrawLevel2": [], "Level2Unlock": false, "ExpireTime": 4000000000}]})");
  auto dialog = bed_.Items().Open<BuyBpTemplateDialog>();
  ASSERT_TRUE(dialog);
  // The goods come from the caller here, together with award type 3, which takes in all three
  // reward lines.
  dialog->AssignMulti(6, 500, &unlock_, Rows(), "bpa_mix", 3);
  EXPECT_EQ(dialog->_buyBtn->Content()->Title(), widget::CashPriceText(5000));
  // The 100 points match the cost of level 6 exactly. The remainder of 0 still counts as paid, and
  // level 7 would take it below zero.
  EXPECT_EQ(dialog->_num->Text(), "Add 1 levels");
  EXPECT_EQ(dialog->_hasTime->SelectedIndex(), 1);
  // Every line of the levels 2 to 6; level 1 is taken.
  EXPECT_EQ(Counts(dialog->_items1), (Counted{{2001, 5}, {2002, 10}, {2003, 15}}));
  // Nine untaken levels, 2 to 10, with one, two and three items each give 9, 18 and 27.
  EXPECT_EQ(Counts(dialog->_items2), (Counted{{2001, 9}, {2002, 18}, {2003, 27}}));

  Tap(*dialog);
  const auto clicks = tracking_->EventsNamed("click");
  ASSERT_EQ(clicks.size(), 1u);  // the tap reaches only the line's handler
  EXPECT_EQ(clicks[0].properties["good_id"], "bpa_mix");
  ASSERT_TRUE(bed_.Items().WaitSent("PayStartRequest", 1));
  EXPECT_EQ(bed_.Items().Sent<pbproto::PayStartRequest>("PayStartRequest")[0].goodsID, "bpa_mix");
  bed_.Step();
  EXPECT_FALSE(ui::UIHelper::GetDialog<BuyBpTemplateDialog>());
}

// Type 1 pairs the free line with the second, type 2 pairs it with the third, and type 3 shows all
// three. Each level gives a different count per line, so a wrong line shows up in the total as
// well as in the item ID.
TEST_F(ActivityPassPurchaseTest, EachLineKindPreviewsItsOwnRewards) {
  struct Case {
    std::int32_t awardType;
    Counted all;
  };
  for (const Case& c :
       {Case{1, {{2001, 9}, {2002, 18}}}, Case{2, {{2001, 9}, {2003, 27}}}, Case{3, {{2001, 9}, {2002, 18}, {2003, 27}}}}) {
    auto dialog = bed_.Items().Open<BuyBpTemplateDialog>();
    ASSERT_TRUE(dialog);
    dialog->AssignMulti(6, 500, &unlock_, Rows(), "bpa_mix", c.awardType);
    EXPECT_EQ(Counts(dialog->_items2), c.all) << c.awardType;
    // Closed and stepped before the next case, so each case opens the dialog anew instead of
    // meeting the previous one.
    dialog->Close();
    bed_.Step();
  }
}

// Each case breaks one condition of FindShownGoods while the other holds: goods that aren't in the
// table with valid rows, then valid goods without rows. Either one alone must close the dialog.
TEST_F(ActivityPassPurchaseTest, UnknownGoodsOrNoRowsCloseTheDialog) {
  struct Case {
    const char* goods;
    bool rows;
  };
  for (const Case& c : {Case{"nope", true}, Case{"bpa_mix", false}}) {
    auto dialog = bed_.Items().Open<BuyBpTemplateDialog>();
    ASSERT_TRUE(dialog);
    dialog->AssignMulti(6, 500, &unlock_, c.rows ? Rows() : std::vector<const config::ActivityBattlePass*>{}, c.goods, 3);
    bed_.Step();
    EXPECT_FALSE(ui::UIHelper::GetDialog<BuyBpTemplateDialog>()) << c.goods;
  }
  // The dialogs close by themselves, without a buy tap, so no purchase click may be reported.
  EXPECT_TRUE(tracking_->EventsNamed("click").empty());
}

// The pass screen's component: tabs, pass list, level list, milestone item, bar, texts and buttons.
void AddScreenComponents() {
  // Needs AddPassComponents to have run, because the level list and the milestone item are drawn
  // with its PassLevel component.
  auto pkg = platform::UIPackage::GetByName("ItemTest");
  platform::ObjectDesc tab;
  tab.controllers = {{"redDot", {"0", "1"}}};
  tab.children = {UiChild("title", "text")};
  pkg->AddComponentDesc("PassTab", tab);
  platform::ObjectDesc screen;
  // The page controller has five pages because the season pass is shown on index 4; with fewer,
  // that check couldn't hold.
  screen.controllers = {{"page", {"0", "1", "2", "3", "4"}},
                        {"state", {"0", "1", "2"}},
                        {"disShow", {"0", "1"}},
                        {"isFinish1", {"0", "1"}},
                        {"isFinish2", {"0", "1"}}};
  screen.children = {UiChild("tabList", "list", "ui://ItemTest/PassTab"), UiChild("stateList", "list", "ui://ItemTest/PassTab"),
                     UiChild("list", "list", "ui://ItemTest/PassLevel"), UiChild("proBar", "progress")};
  platform::ObjectDesc milestone = UiChild("item", "component");
  milestone.src = "ui://ItemTest/PassLevel";
  screen.children.push_back(milestone);
  for (const char* text : {"barText", "curContent", "levelText", "discount2", "title", "sTitle", "sTitle2", "time", "time2"})
    screen.children.push_back(UiChild(text, "text"));
  // The two texts that carry the package's own wording around a variable.
  for (platform::ObjectDesc& child : screen.children) {
    // Changed through a reference, so the wording lands in the stored description. The braces mark
    // the variables the screen fills in, which lets the tests tell a filled variable from a
    // replaced text.
    if (child.name == "curContent") child.text = "Sections: {count}";
    if (child.name == "title") child.text = "Buy {name}";
  }
  for (const char* button : {"buyBtn", "btnGo"}) screen.children.push_back(UiChild(button, "button"));
  pkg->AddComponentDesc("PassScreen", screen);
}

// Opens the whole pass screen instead of the panel alone. It replaces the base's pass and goods
// rows with small passes of several kinds and records attribution calls next to the tracked
// events.
class PassScreenTest : public PassPurchaseTest {
 protected:
  void SetUp() override {
    PassPurchaseTest::SetUp();
    AddScreenComponents();
    bed_.Items().AddRow("BattlePassComponent", "PassScreen");
    bed_.Items().AddDialogTypes({ui::MakeDialogType<BattlePassComponent>("BattlePassComponent")});
    // Remembered so that TearDown can put the same service back, while the event tracking of the
    // base is simply reset to null.
    savedAttribution_ = platform::AttributionService::Current();
    attribution_ = std::make_shared<platform::RecordingAttribution>();
    platform::AttributionService::Install(attribution_);
    // Main passes 1 and 2, liveness passes 40 to 42, a season pass row for season 31.
    player::LoadCsvText(config::BattlePassTable::Instance(),
                        "ID,Type,Index,Value,PhaseAward,Award1,Award2\n"
                        "int32,BattlePassType,int32,int32,int32,list<int32>,list<int32>\n"
                        "id,type,index,value,phaseaward,award1,award2\n,,,,,,\n"
                        "1,1,1,0,0,\"2001,1\",\"2002,1\"\n1,1,2,10,1,\"2001,1\",\"2002,1\"\n1,1,3,20,0,\"2001,1\",\"2002,1\"\n"
                        "40,2,1,100,0,\"2001,1\",\"2002,1\"\n41,2,1,100,0,\"2001,1\",\"2002,1\"\n"
                        "42,2,1,100,0,\"2001,1\",\"2002,1\"\n");
    // Each goods row is tied to its pass through Param1 and has its own price, so the price on the
    // buy button tells which pass was picked.
    player::LoadCsvText(config::PayStoreTable::Instance(),
                        "GoodsID,StoreType,@Name,@Desc,Price,Param1,PlatformTags\n"
                        "string,PayStoreType,string,string,int32,int32,List<PlatformFlag>\n"
                        "goodsid,storetype,name,desc,price,param1,platformtags\n,,,,,,\n"
                        "bp40,7,Pass 40,First pass,1000,40,All\nbp41,7,Pass 41,Second pass,2000,41,All\n"
                        "bp42,7,Pass 42,Third pass,3000,42,All\n");
  }
  void TearDown() override {
    platform::AttributionService::Install(savedAttribution_);
    PassPurchaseTest::TearDown();
  }
  std::shared_ptr<BattlePassComponent> OpenScreen() { return bed_.Items().Open<BattlePassComponent>(); }
  // Gives a visible marker for an unbound field, so a comparison fails with a readable message
  // instead of a crash.
  static std::string Text(platform::GTextField* field) { return field ? field->Text() : "<none>"; }
  // Sends all records in a single notify; `infos` is a comma-separated run of Info() objects.
  void Passes(const std::string& infos) { bed_.Push("BattlePassNotify", R"({"isInit": true, "info": [)" + infos + "]}"); }
  // `expire` is an absolute time in seconds on the same clock as SetNow, so the time left is
  // `expire` minus the set time.
  static std::string Info(int id, bool bought, long long expire) {
    return R"({"Id": )" + std::to_string(id) +
           R"(, "Index": 1, "Value": 0, "DrawLevel": [], "DrawLevel2": [], "Level2Unlock": )" + (bought ? "true" : "false") +
           R"(, "ExpireTime": )" + std::to_string(expire) + "}";
  }
  std::shared_ptr<platform::AttributionService> savedAttribution_;
  std::shared_ptr<platform::RecordingAttribution> attribution_;
};

// Opening reports the screen as an opened shop by its dialog name, then the main pass's click.
TEST_F(PassScreenTest, OpeningReportsTheShopOpeningByDialogName) {
  // Opening alone has to trigger the reports; the test makes no Assign, Show or tap.
  auto screen = OpenScreen();
  ASSERT_TRUE(screen);
  const auto tracks = attribution_->CallsOf("Track");
  ASSERT_EQ(tracks.size(), 1u);
  // Compares the entire serialized call, so an extra or a missing property fails too.
  EXPECT_EQ(tracks[0].args.dump(), R"({"event":"$OpenShop","properties":{"$shop_id":"BattlePassComponent"}})");
  EXPECT_EQ(attribution_->CallsOf("Flush").size(), 1u);
  const auto clicks = tracking_->EventsNamed("click");
  ASSERT_EQ(clicks.size(), 1u);
  // Opening the screen reports reason "1", where the buy tap of the purchase dialogs reports "3".
  EXPECT_EQ(clicks[0].properties["change_reason"], "1");
  EXPECT_EQ(clicks[0].properties["ui_name"], "BattlePassMain");
}

TEST_F(PassScreenTest, AKindWithoutAShownPassKeepsTheMainPass) {
  auto screen = OpenScreen();
  ASSERT_TRUE(screen);
  // The default state to fall back on: kind 1 with pass 1, whose three level rows fill the list.
  EXPECT_EQ(screen->_type, 1);
  EXPECT_EQ(screen->_id, 1);
  EXPECT_EQ(screen->_list->NumItems(), 3);
  EXPECT_EQ(screen->_page->SelectedIndex(), 0);
  EXPECT_EQ(screen->_tabList->SelectedIndex(), 0);
  // The main pass's progress number, the chapter sections, in the text's "count" variable.
  EXPECT_EQ(Text(screen->_curContent), "Sections: " + std::to_string(BattlePassHelper::Progress(1).value_or(-1)));
  // The table has no pass of this kind, so the kind changes and the list of IDs is empty, while
  // the shown pass and its three levels stay as they were.
  screen->Assign(pbproto::BattlePassType::BattlePassTemple);
  EXPECT_EQ(screen->_type, 11);
  EXPECT_TRUE(screen->_ids.empty());
  EXPECT_EQ(screen->_id, 1);
  EXPECT_EQ(screen->_list->NumItems(), 3);
  // A full redraw must keep the main pass as well, and not only the Assign just before it.
  screen->Show();
  EXPECT_EQ(screen->_stateList->NumItems(), 0);
  EXPECT_EQ(screen->_list->NumItems(), 3);
}

TEST_F(PassScreenTest, TheBuyButtonPricesTheFirstUnboughtPassFromTheEnd) {
  SetNow(5000);
  Passes(Info(40, false, 300000) + "," + Info(41, true, 300000) + "," + Info(42, true, 300000));
  // Set again after the push, so the times below count from 5000 whatever the push did to the
  // clock.
  SetNow(5000);
  auto screen = OpenScreen();
  ASSERT_TRUE(screen);
  screen->Assign(pbproto::BattlePassType::BattlePassLiveness);
  EXPECT_EQ(screen->_ids, (std::vector<std::int32_t>{40, 41, 42}));
  // Searching from the end passes 42 and 41, which are bought, and stops at 40 with its price of
  // 1000.
  EXPECT_EQ(screen->_buyBtn->Content()->Title(), widget::CashPriceText(1000));
  EXPECT_EQ(Text(screen->_title), "Buy First pass");  // the goods' Desc in the "name" variable
  EXPECT_EQ(screen->_tabList->SelectedIndex(), 1);
  EXPECT_EQ(screen->_page->SelectedIndex(), 1);
  EXPECT_EQ(screen->_state->SelectedIndex(), 0);
  // More than a day left: days and hours; under a day: hours, minutes and seconds.
  EXPECT_EQ(Text(screen->_time->Content()).find(':'), std::string::npos) << Text(screen->_time->Content());
  // Pass 40 now has 3600 seconds left and the others 85000, so all three are below the one-day
  // limit of 86400.
  Passes(Info(40, true, 5000 + 3600) + "," + Info(41, true, 90000) + "," + Info(42, true, 90000));
  SetNow(5000);
  screen->Show();
  EXPECT_EQ(screen->_buyBtn->Content()->Title(), widget::CashPriceText(1000));  // all bought: the first of the list
  EXPECT_EQ(screen->_state->SelectedIndex(), 1);
  // Forces the countdown to write its text now, so the exact value can be read without waiting for
  // a tick.
  screen->_time->Refresh(true);
  EXPECT_EQ(Text(screen->_time->Content()), "01:00:00");
}

TEST_F(PassScreenTest, InARunningSeasonTheLivenessTabOpensTheSeasonPass) {
  auto screen = OpenScreen();
  ASSERT_TRUE(screen);
  player::LoadCsvText(config::ActivitySeasonTable::Instance(),
                      "ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n31,100,1\n");
  // Lookup returns a const row, but the season's own pass table has to be filled through it, so
  // the const is cast away for this setup.
  auto& season = const_cast<config::ActivitySeason&>(*config::ActivitySeasonTable::Instance().Get(31));
  player::LoadCsvText(*season.ActivityBattlePassTable(),
                      "ID,Type,Index\nint32,BattlePassType,int32\nid,type,index\n,,\n100001001,9,1\n100001001,9,2\n");
  player::LoadCsvText(config::SystemTipTable::Instance(),
                      "Name,@Content\nstring,string\nname,content\n,\nSeasonBPTap,Season pass\n");
  // The season number shown as "s3" comes from the player data, while 31 is the season's row in
  // the table.
  Agent().Get<player::PlayerData>().info.seasonID = 3;
  screen->_seasonId = 31;
  SetNow(5000);
  // A start of 4000 against a clock of 5000 makes the season count as running.
  SeasonServices::Get().startTime = [](std::int32_t) { return std::int64_t{4000}; };
  screen->Show();
  // Tab 1 is the one that showed the liveness passes; in a running season it carries the season
  // title and opens pass 100001001 with its two levels.
  auto* tab = dynamic_cast<platform::GComponent*>(screen->_tabList->GetItemAt(1));
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(dynamic_cast<platform::GTextField*>(tab->GetChild("title"))->Text(), "Season pass");
  EXPECT_TRUE(tab->FireClick());
  EXPECT_EQ(screen->_type, 9);
  EXPECT_EQ(screen->_id, 100001001);
  EXPECT_EQ(screen->_list->NumItems(), 2);
  EXPECT_EQ(screen->_page->SelectedIndex(), 4);
  EXPECT_EQ(Text(screen->_sTitle), "s3");
  // Before the season's start the same tab shows the liveness passes.
  SeasonServices::Get().startTime = [](std::int32_t) { return std::int64_t{6000}; };
  // The start is now 6000, later than the clock, and the redraw has to switch the tab's target
  // back.
  screen->Show();
  // Fetched again because the redraw may have put another cell in that place.
  tab = dynamic_cast<platform::GComponent*>(screen->_tabList->GetItemAt(1));
  EXPECT_TRUE(tab->FireClick());
  EXPECT_EQ(screen->_type, 2);
  // The first of the liveness passes 40 to 42.
  EXPECT_EQ(screen->_id, 40);
  // The season services and the season table are global and the fixture's TearDown doesn't touch
  // them, so this test puts them back itself.
  SeasonServices::Reset();
  config::ActivitySeasonTable::Instance().Unload();
}

}  // namespace pass_purchase_test
}  // namespace commerce
