// The collection season's page on the activity test bed against the local game server: the
// season and sub id found from the entry row, the exchange order, the pack tab and its refusal
// after the play end, the self-close at the closing time, and the pop-up form's mask tap.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "activity/ActivityTemplateData.h"
#include "activity/events/WelfareModule.h"
#include "activity/pages/CollectionGiftTemplate.h"
#include "activity/pages/SeasonPages.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ActivityCollectCharTable.h"
#include "config/ActivityGiftTable.h"
#include "config/ActivitySystemUnlockTable.h"
#include "config/PayStoreTable.h"
#include "item/testing/ItemTestBed.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapMask.h"
#include "widget/ButtonWithRedDot.h"

namespace activity {
namespace collection_gift_test {

// The heads of the season's exchange and pack tables.
constexpr const char* kExchangeHead = "ID,Rewards,Combination,Count\nint32,List<int32>,List<int32>,int32\na,b,c,d\n,,,\n";
constexpr const char* kPackHead =
    "ID,Name,Type,Cost,Award,Count,SubId,DayRefresh\nint32,string,int32,List<int32>,List<int32>,int32,List<int32>,int32\n"
    "a,b,c,d,e,f,g,h\n,,,,,,,\n";

// Season 42 of activity 1017 is the current one; its collection entry row names sub id 3.
// Exchanges: 1 used up (2 of 2), 2 without limit (4 made), 3 open. Packs 91 (sub 3), 92 (sub 4).
class CollectionGiftTemplateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterSeasonPageComponents();
    RegisterWelfareComponents();
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n42,1017,1\n");
    bed_.Nested(42, &config::ActivitySeason::ActivitySystemUnlockTable,
                "Name,SubID,ExtraID,SysTag,Dialog,BgItem\nstring,int32,int32,List<ActivitySysTag>,string,string\n"
                "a,b,c,d,e,f\n,,,,,\nTemplateQuest,1,0,SubMain,QuestTemplate,SeasonPages|Bg_CollGift\n"
                "TemplateCollChar,3,0,SubMain,CollectionGiftTemplate,SeasonPages|Bg_CollGift\n");
    bed_.Nested(42, &config::ActivitySeason::ActivityCollectCharTable,
                std::string(kExchangeHead) + "1,\"900,1\",\"501,1\",2\n2,\"900,1\",\"501,1\",0\n3,\"900,1\",\"501,1\",5\n");
    bed_.Nested(42, &config::ActivitySeason::ActivityGiftTable,
                std::string(kPackHead) + "91,,2,,\"900,1\",0,3,0\n92,,2,,\"900,2\",0,4,0\n");
    player::LoadCsvText(config::PayStoreTable::Instance(),
                        "GoodsID,StoreType,@Name,Price,AdCount,LimitTimes,WxAdUid,PlatformTags\n"
                        "string,PayStoreType,string,int32,int32,int32,string,List<PlatformFlag>\n"
                        "a,b,c,d,e,f,g,h\n,,,,,,,\n91,1,Collector pack,600,0,1,,All\n92,1,Other pack,300,0,1,,All\n");
    std::vector<ui::DialogType> types = SeasonPageTypes();
    types.push_back(ui::MakeDialogType<item::RecordingTipDialog>("SystemTipDialog"));
    bed_.Home().UseDialogs(types);
    for (const char* name : {"CollectionGiftTemplate", "TemplateCollectionGiftDialog"}) {
      ui::UITemplateRow& row = bed_.Home().Row(name);
      row.Package = {kSeasonPagesPackage};
      row.Component = name;
      row.MaskType = 1;  // as the game's rows: a mask under each page takes the taps beside it
    }
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/Bonus.json"));
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/SeasonPages.json"));
    item::RecordingTipDialog::Texts().clear();
    ASSERT_TRUE(bed_.LogIn());
    ASSERT_TRUE(bed_.PushSeasons(
        {{.ID = 42, .ActivityID = 1017, .Turn = 1, .StartTime = 1000, .EndTime = 5000, .ClosedTime = 9000}}, true));
    ASSERT_TRUE(
        bed_.Deliver("ActivityCollectCharInfoNotify",
                     R"({"ActivityID": 1017, "Turn": 1, "isInit": true, "InfoList": [{"ID": 1, "Num": 2, "UseRedPoint": true},
                                 {"ID": 2, "Num": 4, "UseRedPoint": true}]})"));
    bed_.SetNow(2000);
    ActivityTemplateData::ActivitySeasonId = 42;
  }
  void TearDown() override {
    config::PayStoreTable::Instance().Unload();
    ActivityTemplateData::ActivitySeasonId = -1;
  }
  template <class T>
  std::shared_ptr<T> Open(const char* name, ActParam param) {
    auto task = ui::UIHelper::OpenDialog<T>(name, std::any(param));
    bed_.Loop().StepUntil([&] { return task.IsCompleted(); });
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  static std::vector<int> Exchanges(const CollectionGiftTemplate& page) {
    return std::vector<int>(page._collIds.begin(), page._collIds.end());
  }
  std::vector<std::string>& Tips() {
    bed_.Loop().StepFrames(3);
    return item::RecordingTipDialog::Texts();
  }

  ActivityTestBed bed_{{"testdata/server/activity.json", "testdata/server/welfare.json"}};
};

TEST_F(CollectionGiftTemplateTest, WithoutASeasonItShowsTheCurrentOneWithItsEntryRowsPacks) {
  auto page = Open<CollectionGiftTemplate>("CollectionGiftTemplate", ActParam());
  ASSERT_TRUE(page);
  EXPECT_EQ(page->_seasonID, 42);
  EXPECT_EQ(page->_subID, 3);
  EXPECT_EQ(page->_closeTime, 9000);
  // Rows with exchanges left first by ID; a row without limit is never used up.
  EXPECT_EQ(Exchanges(*page), (std::vector<int>{2, 3, 1}));
  ASSERT_EQ(page->_list->NumItems(), 3);
  EXPECT_EQ(page->_giftIds, (std::vector<std::int32_t>{91}));
  ASSERT_TRUE(page->_tab4 && page->_btnState);

  // The pack tab: the tab highlight and the pay-gift boxes.
  page->_tab4->Content()->FireClick();
  EXPECT_EQ(page->_page->SelectedIndex(), 1);
  EXPECT_EQ(page->_btnState->SelectedIndex(), 1);
  ASSERT_EQ(page->_list2->NumItems(), 1);
  auto* title = dynamic_cast<platform::GTextField*>(page->_list2->GetChildAt(0)->AsCom()->GetChild("title"));
  ASSERT_TRUE(title);
  EXPECT_EQ(title->Text(), "Collector pack");

  // The exchange of row 1 made open again by the server: the list re-sorts in that frame.
  page->_tab3->Content()->FireClick();
  ASSERT_TRUE(
      bed_.Push("ActivityCollectCharInfoNotify",
                R"({"ActivityID": 1017, "Turn": 1, "isInit": true, "InfoList": [{"ID": 2, "Num": 4, "UseRedPoint": true}]})"));
  EXPECT_EQ(Exchanges(*page), (std::vector<int>{1, 2, 3}));
}

// The season's exchange and pack tables loaded again while the page is open (exchange 3 and the
// sub's pack 91 gone): the next refresh lists and draws the new load's rows only.
TEST_F(CollectionGiftTemplateTest, AReloadOfTheExchangeAndPackTablesIsReadAfresh) {
  auto page = Open<CollectionGiftTemplate>("CollectionGiftTemplate", ActParam(42, 3));
  ASSERT_TRUE(page && page->_tab4);
  ASSERT_EQ(page->_list->NumItems(), 3);
  bed_.Nested(42, &config::ActivitySeason::ActivityCollectCharTable,
              std::string(kExchangeHead) + "1,\"900,1\",\"501,1\",2\n2,\"900,1\",\"501,1\",0\n");
  bed_.Nested(42, &config::ActivitySeason::ActivityGiftTable, std::string(kPackHead) + "92,,2,,\"900,2\",0,4,0\n");
  ASSERT_TRUE(
      bed_.Push("ActivityCollectCharInfoNotify",
                R"({"ActivityID": 1017, "Turn": 1, "isInit": true, "InfoList": [{"ID": 1, "Num": 2, "UseRedPoint": true}]})"));
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(Exchanges(*page), (std::vector<int>{2, 1}));
  EXPECT_EQ(page->_list->NumItems(), 2);
  page->_tab4->Content()->FireClick();
  ASSERT_EQ(page->_page->SelectedIndex(), 1);
  EXPECT_EQ(page->_list2->NumItems(), 0) << "the sub's pack is gone from the new load";
}

TEST_F(CollectionGiftTemplateTest, AfterThePlayEndThePackTabIsRefusedAndAtTheCloseThePageGoes) {
  auto page = Open<CollectionGiftTemplate>("CollectionGiftTemplate", ActParam(42, 3));
  ASSERT_TRUE(page && page->_tab4);
  bed_.SetNow(5001);
  page->_tab4->Content()->FireClick();
  EXPECT_EQ(page->_page->SelectedIndex(), 0);
  EXPECT_EQ(Tips(), std::vector<std::string>{"ActivityTimeOut"});
  EXPECT_TRUE(ui::UIHelper::IsDialogVisible<CollectionGiftTemplate>());
  bed_.SetNow(9001);
  bed_.Loop().StepFrames(3);
  EXPECT_FALSE(ui::UIHelper::IsDialogVisible<CollectionGiftTemplate>());
}

TEST_F(CollectionGiftTemplateTest, ThePopUpFormClosesOnAMaskTap) {
  auto page = Open<TemplateCollectionGiftDialog>("TemplateCollectionGiftDialog", ActParam(42, 3, 7));
  ASSERT_TRUE(page);
  EXPECT_EQ(page->_ownParam.extraID, 7);
  EXPECT_EQ(page->_subID, 3);
  ASSERT_TRUE(ui::testkit::TapMask());
  bed_.Loop().StepFrames(3);
  EXPECT_FALSE(ui::UIHelper::IsDialogVisible<TemplateCollectionGiftDialog>());
}

}  // namespace collection_gift_test
}  // namespace activity
