// The multi-line pass page on the activity test bed: the buy buttons of the background item with
// their goods and prices, the confirmation before buying a single line while neither is bought,
// the purchase dialog each buy leads to, the bought-lines page and the segment look.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "activity/ActivityServices.h"
#include "activity/ActivityTemplateData.h"
#include "activity/pages/BattlePassMultiTemplate.h"
#include "activity/pages/SeasonPages.h"
#include "activity/testing/ActivityTestBed.h"
#include "commerce/BattlePassData.h"
#include "commerce/BattlePassItem.h"
#include "commerce/BuyBpTemplateDialog.h"
#include "config/ActivityBattlePassTable.h"
#include "config/ActivitySystemUnlockTable.h"
#include "config/ItemTable.h"
#include "config/PayStoreTable.h"
#include "item/UnitItem.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"
#include "ui/UIServiceDialogs.h"
#include "widget/UnitConsumeAsset.h"

namespace activity {
namespace battle_pass_multi_test {

// The confirmation box, keeping what it was given so that the test answers it.
class HeldMsgDialog : public ui::UIDialog, public ui::IMsgDialog {
 public:
  void Setup(const std::string& title, const std::string& content, std::function<void()> ok, std::function<void()>) override {
    Last() = {title, content, std::move(ok)};
  }
  void SetupWithHook(const std::string& title, const std::string& content, const std::string&, std::function<void()> ok,
                     std::function<void()>, std::function<void(bool)>) override {
    Last() = {title, content, std::move(ok)};
  }
  void SetSilenceCountDown(std::int64_t) override {}
  struct Box {
    std::string title, content;
    std::function<void()> ok;
  };
  static Box& Last() {
    static Box box;
    return box;
  }
};

// Season 11 of activity 100 with pass 8001 (levels 1 and 2; level 2 without a third-line
// reward), its entry row with the background MultiBg, the goods of the three lines.
class BattlePassMultiTemplateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.Agent().Get<commerce::BattlePassData>();
    ActivityServices::Get().pass.getInfo = [this](std::int32_t id) {
      return bed_.Agent().Get<commerce::BattlePassData>().GetInfo(id);
    };
    RegisterSeasonPageComponents();
    player::PlayerTestBed::LoadTexts("Price,${0}\nGlacierGroupConfirmTitle,Sure?\nBattlePassOnlyBuyOneTip,Both are cheaper\n");
    player::LoadCsvText(config::PayStoreTable::Instance(),
                        "GoodsID,StoreType,@Name,Price,Param1,Discount,PlatformTags\n"
                        "string,PayStoreType,string,int32,int32,float,List<PlatformFlag>\n"
                        "a,b,c,d,e,f,g\n,,,,,,\nbp2,12,Line 2,600,100,0,All\nbp3,20,Line 3,900,100,0,All\n"
                        "bpall,21,Both,1299,100,0.8,All\nother,20,Other,100,200,0,All\n");
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n11,100,1\n");
    bed_.Nested(11, &config::ActivitySeason::ActivityBattlePassTable,
                "ID,Type,Index,Value,Award1,Award2,Award3\nint32,BattlePassType,int32,int32,List<int32>,List<int32>,List<int32>\n"
                "a,b,c,d,e,f,g\n,,,,,,\n8001,6,1,10,\"501,1\",\"502,1\",\"503,1\"\n8001,6,2,20,\"501,2\",\"502,2\",\"503\"\n");
    Money("2");
    std::vector<ui::DialogType> types = SeasonPageTypes();
    types.push_back(ui::MakeDialogType<commerce::BuyBpTemplateDialog>("BuyBpTemplateDialog"));
    types.push_back(ui::MakeDialogType<HeldMsgDialog>("MsgDialog"));
    bed_.Home().UseDialogs(types);
    Row("BattlePassMultiTemplate", "BattlePassMultiTemplate");
    Row("BuyBpTemplateDialog", "BuyBpTemplateDialog");
    Row("MsgDialog", "BuyBpTemplateDialog");
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/SeasonPass.json"));
    HeldMsgDialog::Last() = {};
    ASSERT_TRUE(bed_.LogIn());
    bed_.SetNow(2000);
    ASSERT_TRUE(bed_.PushSeasons({{.ID = 11, .ActivityID = 100, .StartTime = 1000, .EndTime = 5000, .ClosedTime = 6000}}));
    ActivityTemplateData::ActivitySeasonId = 11;
  }
  void TearDown() override {
    ActivityTemplateData::ActivitySeasonId = -1;
    ActivityServices::Reset();
    config::PayStoreTable::Instance().Unload();
  }
  void Row(const char* name, const char* component) {
    ui::UITemplateRow& row = bed_.Home().Row(name);
    row.Package = {"SeasonPass"};
    row.Component = component;
  }
  // The page's entry row with its background and the look list `money`.
  void Money(const std::string& money) {
    bed_.Nested(
        11, &config::ActivitySeason::ActivitySystemUnlockTable,
        "Name,SubID,ExtraID,SysTag,Dialog,BgItem,Money\nstring,int32,int32,List<ActivitySysTag>,string,string,List<int32>\n"
        "a,b,c,d,e,f,g\n,,,,,,\nTemplateMultiPass,1,0,SubMain,BattlePassMultiTemplate,SeasonPass|MultiBg,\"" +
            money + "\"\n");
  }
  // Pass 8001 at level 2 with these lines bought.
  void Record(bool second, bool third, const std::string& drawn = "") {
    ASSERT_TRUE(bed_.Deliver("BattlePassNotify",
                             R"({"isInit": true, "info": [{"Id": 8001, "Index": 2, "Value": 0, "DrawLevel": [)" + drawn +
                                 R"(], "DrawLevel2": [], "DrawLevel3": [], "Level2Unlock": )" + (second ? "true" : "false") +
                                 R"(, "Level3Unlock": )" + (third ? "true" : "false") + R"(, "ExpireTime": 0}]})"));
  }
  std::shared_ptr<BattlePassMultiTemplate> Open() {
    auto task = ui::UIHelper::OpenDialog<BattlePassMultiTemplate>("BattlePassMultiTemplate", std::any(ActParam(11, 1)));
    bed_.Loop().StepUntil([&] { return task.IsCompleted(); });
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  static void Tap(const std::shared_ptr<widget::CommonCashBuyBtn>& button) { EXPECT_TRUE(button->Content()->FireClick()); }
  std::shared_ptr<commerce::BuyBpTemplateDialog> Purchase() {
    bed_.Loop().StepFrames(3);
    return ui::UIHelper::GetDialog<commerce::BuyBpTemplateDialog>();
  }
  TemplateBattlePassMultiItem* Cell(const BattlePassMultiTemplate& page, int i) {
    return dynamic_cast<TemplateBattlePassMultiItem*>(page._list->GetItemAt(i));
  }

  ActivityTestBed bed_;
};

TEST_F(BattlePassMultiTemplateTest, TheBackgroundButtonsCarryTheirLinesGoodsAndPrices) {
  Record(false, false);
  auto page = Open();
  ASSERT_TRUE(page);
  ASSERT_TRUE(page->_buyBtn1 && page->_buyBtn2 && page->_buyAllBtn);
  EXPECT_EQ(page->GoodsOf(page->_buyBtn1.get()), "bp2");
  EXPECT_EQ(page->GoodsOf(page->_buyBtn2.get()), "bp3");
  EXPECT_EQ(page->GoodsOf(page->_buyAllBtn.get()), "bpall");
  EXPECT_EQ(page->_buyBtn1->Content()->Title(), widget::CashPriceText(600));
  EXPECT_EQ(page->_buyBtn2->Content()->Title(), widget::CashPriceText(900));
  EXPECT_EQ(page->_price->Text(), "12");
  EXPECT_EQ(page->_discount->Text(), "0.8");
  EXPECT_EQ(page->_list->NumItems(), 2);
  EXPECT_EQ(page->_buyState->SelectedIndex(), 0);
}

// Opened with its season while no season or another is current, the page shows its own season's
// pass and goods.
TEST_F(BattlePassMultiTemplateTest, ThePageShowsTheSeasonItsArgumentNamesNotTheCurrentOne) {
  Record(false, false);
  for (const int current : {-1, 12}) {
    ActivityTemplateData::ActivitySeasonId = current;
    auto page = Open();
    ASSERT_TRUE(page) << current;
    EXPECT_EQ(page->_list->NumItems(), 2) << current;
    ASSERT_TRUE(Cell(*page, 1)) << current;
    EXPECT_EQ(page->GoodsOf(page->_buyAllBtn.get()), "bpall") << current;
    page->Close();
    bed_.Loop().StepFrames(2);
  }
}

TEST_F(BattlePassMultiTemplateTest, ASingleLineWhileNeitherIsBoughtAsksFirst) {
  Record(false, false);
  auto page = Open();
  ASSERT_TRUE(page);
  Tap(page->_buyBtn1);
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(HeldMsgDialog::Last().title, "Sure?");
  EXPECT_EQ(HeldMsgDialog::Last().content, "Both are cheaper");
  EXPECT_FALSE(ui::UIHelper::GetDialog<commerce::BuyBpTemplateDialog>());  // not before the answer
  ASSERT_TRUE(HeldMsgDialog::Last().ok);
  HeldMsgDialog::Last().ok();
  auto buy = Purchase();
  ASSERT_TRUE(buy);
  EXPECT_EQ(buy->_awardType, static_cast<int>(BattlePassRewardType::Unlock2));
  EXPECT_TRUE(buy->_multi);
}

TEST_F(BattlePassMultiTemplateTest, TheCombinedGoodsAndALaterLineOpenThePurchaseAtOnce) {
  struct Case {
    bool second;
    bool third;
    int button;  // 0 second line, 1 third line, 2 both
    BattlePassRewardType line;
  };
  const Case cases[] = {{false, false, 2, BattlePassRewardType::UnlockAll}, {true, false, 1, BattlePassRewardType::Unlock3}};
  for (const Case& c : cases) {
    Record(c.second, c.third);
    auto page = Open();
    ASSERT_TRUE(page);
    HeldMsgDialog::Last() = {};
    Tap(c.button == 2 ? page->_buyAllBtn : c.button == 1 ? page->_buyBtn2 : page->_buyBtn1);
    auto buy = Purchase();
    ASSERT_TRUE(buy) << c.button;
    EXPECT_EQ(buy->_awardType, static_cast<int>(c.line));
    EXPECT_TRUE(HeldMsgDialog::Last().content.empty());  // no confirmation
    buy->Close();
    page->Close();
    bed_.Loop().StepFrames(3);
  }
}

TEST_F(BattlePassMultiTemplateTest, TheBoughtLinesPickTheStatePage) {
  struct Case {
    bool second, third;
    int page;
  };
  const Case cases[] = {{false, false, 0}, {true, true, 1}, {true, false, 2}, {false, true, 3}};
  Record(false, false);
  auto page = Open();
  ASSERT_TRUE(page);
  for (const Case& c : cases) {
    Record(c.second, c.third);
    bed_.Loop().StepFrames(1);
    page->Refresh();
    EXPECT_EQ(page->_buyState->SelectedIndex(), c.page) << c.second << c.third;
  }
}

TEST_F(BattlePassMultiTemplateTest, CellsShowEachLineAndTheEntryRowsLook) {
  Record(true, false, "2");
  auto page = Open();
  ASSERT_TRUE(page);
  page->_list->ScrollToView(0, false, true);
  TemplateBattlePassMultiItem* first = Cell(*page, 0);
  TemplateBattlePassMultiItem* second = Cell(*page, 1);
  ASSERT_TRUE(first && second);
  // Level 1 reached: claimable on the free and the bought second line; the third line locked.
  EXPECT_EQ(first->_item1->_state->SelectedIndex(), 1);
  EXPECT_EQ(first->_item2->_state->SelectedIndex(), 1);
  EXPECT_EQ(first->_item2->_lock->SelectedIndex(), 0);
  EXPECT_EQ(first->_item3->_state->SelectedIndex(), 0);
  EXPECT_EQ(first->_item3->_lock->SelectedIndex(), 1);
  // The entry row's Money [2] is the look of the segments; the first row hides its first one.
  EXPECT_EQ(first->_colorState, 2);
  EXPECT_EQ(first->_pro2->_state->SelectedIndex(), 0);   // free reward not claimed: empty
  EXPECT_EQ(second->_pro2->_state->SelectedIndex(), 2);  // claimed: the row's look
  EXPECT_FALSE(first->_pro1->Content()->Visible());
  EXPECT_TRUE(second->_pro1->Content()->Visible());
  // A third-line reward of one number leaves the cell as it was (never set).
  EXPECT_EQ(second->_item3->_lock->SelectedIndex(), 0);
  // A claim tap on the second line sends that line's claim.
  EXPECT_TRUE(first->_item2->Content()->FireClick());
  bed_.Loop().Settle();
  const auto sent = bed_.Sent<pbproto::BattlePassRequest>("BattlePassRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].reqType, pbproto::BattlePassReqType::BattlePassLevel2);
  EXPECT_EQ(sent[0].Id, 8001);
}

// The season's pass and entry tables loaded again while the page shows: the next render draws each
// level from the new load's row with the new entry row's look, and a level the reload took away
// leaves its cell as it is.
TEST_F(BattlePassMultiTemplateTest, ALevelRenderAfterAReloadOfThePassAndEntryTablesDrawsTheNewRows) {
  // The cells' items show only items of the item table.
  player::LoadCsvText(config::ItemTable::Instance(), "ID,Type,Icon\nint32,int32,string\na,b,c\n,,\n501,1,i501\n504,1,i504\n");
  Record(true, false);
  auto page = Open();
  ASSERT_TRUE(page);
  page->_list->ScrollToView(0, false, true);
  ASSERT_TRUE(Cell(*page, 0) && Cell(*page, 1));
  ASSERT_EQ(Cell(*page, 0)->_item1->_item->itemId, 501);
  Money("3");
  bed_.Nested(11, &config::ActivitySeason::ActivityBattlePassTable,
              "ID,Type,Index,Value,Award1,Award2,Award3\nint32,BattlePassType,int32,int32,List<int32>,List<int32>,List<int32>\n"
              "a,b,c,d,e,f,g\n,,,,,,\n8001,6,1,10,\"504,1\",\"502,1\",\"503,1\"\n");
  page->_list->RefreshVirtualList();
  ASSERT_TRUE(Cell(*page, 0) && Cell(*page, 1));
  EXPECT_EQ(Cell(*page, 0)->_item1->_item->itemId, 504);
  EXPECT_EQ(Cell(*page, 0)->_colorState, 3);
  EXPECT_EQ(Cell(*page, 1)->_colorState, 2) << "level 2 is gone: its cell is left as drawn";
  config::ItemTable::Instance().Unload();
}

}  // namespace battle_pass_multi_test
}  // namespace activity
