// The hunting pages on the activity test bed against the local game server: the drop rows with
// what the server says was collected against each daily limit, the page of a season id without
// a row, and the mask tap and go button closing every page of the season.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "activity/ActivityTemplateData.h"
#include "activity/pages/HuntingTemplate.h"
#include "activity/pages/SeasonPages.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ActivityDropsTable.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySystemUnlockTable.h"
#include "config/ItemTable.h"
#include "config/PayStoreTable.h"
#include "net/messages/drops.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"
#include "ui/UIServiceDialogs.h"
#include "ui/testing/TapMask.h"

namespace activity {
namespace hunting_test {

// The help box, recording the help text it was given.
class RecordingTextDialog : public ui::UIDialog, public ui::ITextDialog {
 public:
  void Assign(const std::string&, const std::string& content, const std::string&) override { Contents().push_back(content); }
  static std::vector<std::string>& Contents() {
    static std::vector<std::string> contents;
    return contents;
  }
};

// Season 31 of activity 7, turn 3: drops of items 501 (20 a day) and 502 (5 a day); its three
// hunting pages are its entry rows.
class HuntingTemplateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterSeasonPageComponents();
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Type,GroupType,@Name,Icon\nint32,int32,int32,string,string\na,b,c,d,e\n,,,,\n"
                        "501,1,0,Horn,icon/horn\n502,1,0,Fang,icon/fang\n");
    player::LoadCsvText(config::PayStoreTable::Instance(),
                        "GoodsID,StoreType,@Name,Price,AdCount,LimitTimes,WxAdUid,PlatformTags\n"
                        "string,PayStoreType,string,int32,int32,int32,string,List<PlatformFlag>\n"
                        "a,b,c,d,e,f,g,h\n,,,,,,,\n");
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n31,7,3\n");
    bed_.Nested(31, &config::ActivitySeason::ActivitySystemUnlockTable,
                "Name,SubID,ExtraID,SysTag,Dialog,BgItem\nstring,int32,int32,List<ActivitySysTag>,string,string\n"
                "a,b,c,d,e,f\n,,,,,\nTemplateHunting,1,0,SubMain,HuntingTemplate,SeasonPages|Bg_CollGift\n"
                "TemplateShop,2,0,SubMain,HuntingShopTemplate,SeasonPages|Bg_CollGift\n"
                "TemplateGift,3,0,SubMain,HuntingGiftTemplate,SeasonPages|Bg_CollGift\n");
    bed_.Nested(31, &config::ActivitySeason::ActivityDropsTable,
                "ID,Drops,DropLimitPerDay\nint32,List<int32>,int32\na,b,c\n,,\n1,501,20\n2,502,5\n");
    bed_.Nested(31, &config::ActivitySeason::ActivityParameterTable, "sName,sValue\nstring,string\na,b\n,\nJumpId,0\n");
    std::vector<ui::DialogType> types = SeasonPageTypes();
    types.push_back(ui::MakeDialogType<RecordingTextDialog>("TextDialog"));
    bed_.Home().UseDialogs(types);
    RecordingTextDialog::Contents().clear();
    for (const char* name : {"HuntingTemplate", "HuntingShopTemplate", "HuntingGiftTemplate"}) {
      ui::UITemplateRow& row = bed_.Home().Row(name);
      row.Package = {kSeasonPagesPackage};
      row.Component = name;
      row.MaskType = 1;  // as the game's rows: a mask under each page takes the taps beside it
    }
    bed_.Home().Row("HuntingTemplate").HelpKey = "Hunt";
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/SeasonPages.json"));
    ASSERT_TRUE(bed_.LogIn());
    ASSERT_TRUE(
        bed_.PushSeasons({{.ID = 31, .ActivityID = 7, .Turn = 3, .StartTime = 1000, .EndTime = 5000, .ClosedTime = 9000}}, true));
    bed_.SetNow(2000);
    ActivityTemplateData::ActivitySeasonId = 31;
  }
  void TearDown() override {
    config::ItemTable::Instance().Unload();
    config::PayStoreTable::Instance().Unload();
    ActivityTemplateData::ActivitySeasonId = -1;
  }
  template <class T>
  std::shared_ptr<T> Open(const char* name, ActParam param) {
    auto task = ui::UIHelper::OpenDialog<T>(name, std::any(param));
    bed_.Loop().StepUntil([&] { return task.IsCompleted(); });
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  static std::string Child(platform::GList* list, int row, const char* name) {
    auto* field = dynamic_cast<platform::GTextField*>(list->GetChildAt(row)->AsCom()->GetChild(name));
    return field ? field->Text() : "?";
  }
  bool AllClosed() {
    bed_.Loop().StepFrames(3);
    return !ui::UIHelper::IsDialogVisible<HuntingTemplate>() && !ui::UIHelper::IsDialogVisible<HuntingShopTemplate>() &&
           !ui::UIHelper::IsDialogVisible<HuntingGiftTemplate>();
  }

  ActivityTestBed bed_{{"testdata/server/season-hunting.json", "testdata/server/activity.json"}};
};

// The season's drop table loaded again while the page shows: the next render draws each line from
// the new load's row, and a line whose drop the reload took away is left as it is.
TEST_F(HuntingTemplateTest, ADropRenderAfterAReloadOfTheDropTableDrawsTheNewRows) {
  auto page = Open<HuntingTemplate>("HuntingTemplate", ActParam(31, 1));
  ASSERT_TRUE(page);
  ASSERT_EQ(page->drops, (std::vector<std::int32_t>{1, 2}));
  ASSERT_EQ(Child(page->_list, 0, "text"), "/20");
  bed_.Nested(31, &config::ActivitySeason::ActivityDropsTable,
              "ID,Drops,DropLimitPerDay\nint32,List<int32>,int32\na,b,c\n,,\n1,501,30\n");
  page->_list->RefreshVirtualList();
  EXPECT_EQ(Child(page->_list, 0, "text"), "/30");
  EXPECT_EQ(Child(page->_list, 1, "text"), "/5") << "drop 2 is gone: its line is left as drawn";
}

TEST_F(HuntingTemplateTest, EachDropRowShowsWhatWasCollectedAgainstItsDailyLimit) {
  auto page = Open<HuntingTemplate>("HuntingTemplate", ActParam(31, 1));
  ASSERT_TRUE(page);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !page->Infos.empty(); }));
  EXPECT_EQ(bed_.Sent<pbproto::ActivityDropsRequest>("ActivityDropsRequest").size(), 1u);
  ASSERT_EQ(page->_list->NumItems(), 2);
  struct Case {
    int row;
    const char* title;
    const char* count;
    const char* text;
  };
  for (const Case& c : {Case{0, "Horn", "0", "/20"}, Case{1, "Fang", "3", "/5"}}) {
    EXPECT_EQ(Child(page->_list, c.row, "title"), c.title) << c.row;
    EXPECT_EQ(Child(page->_list, c.row, "count"), c.count) << c.row;
    EXPECT_EQ(Child(page->_list, c.row, "text"), c.text) << c.row;
  }
  EXPECT_EQ(page->jumpId, 0);
}

TEST_F(HuntingTemplateTest, ASeasonIdWithoutARowAsksNothingAndShowsNoRows) {
  auto page = Open<HuntingTemplate>("HuntingTemplate", ActParam(0));
  ASSERT_TRUE(page);
  bed_.Loop().StepFrames(3);
  EXPECT_TRUE(bed_.Sent<pbproto::ActivityDropsRequest>("ActivityDropsRequest").empty());
  EXPECT_EQ(page->_list->NumItems(), 0);
}

TEST_F(HuntingTemplateTest, AMaskTapOrTheGoButtonClosesEveryPageOfTheSeason) {
  ASSERT_TRUE(Open<HuntingTemplate>("HuntingTemplate", ActParam(31, 1)));
  ASSERT_TRUE(Open<HuntingGiftTemplate>("HuntingGiftTemplate", ActParam(31, 3)));
  auto shop = Open<HuntingShopTemplate>("HuntingShopTemplate", ActParam(31, 2));
  ASSERT_TRUE(shop);
  EXPECT_EQ(shop->_actParam.subID, 2);
  ASSERT_TRUE(ui::testkit::TapMask());
  EXPECT_TRUE(AllClosed());

  // The go button with jump id 0 still closes the season's pages first.
  auto main = Open<HuntingTemplate>("HuntingTemplate", ActParam(31, 1));
  ASSERT_TRUE(main && Open<HuntingGiftTemplate>("HuntingGiftTemplate", ActParam(31, 3)));
  main->_goBtn->FireClick();
  EXPECT_TRUE(AllClosed());
}

TEST_F(HuntingTemplateTest, TheShopAndGiftPagesRuleButtonShowsOnlyTheHuntingHelp) {
  auto gift = Open<HuntingGiftTemplate>("HuntingGiftTemplate", ActParam(31, 3));
  ASSERT_TRUE(gift && gift->BgItem() && gift->BgItem()->_rule);
  gift->BgItem()->_rule->FireClick();
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return !RecordingTextDialog::Contents().empty(); }));
  bed_.Loop().StepFrames(3);
  // One help, of the "HuntingTemplate" row's key (the text is the key while no text row has it).
  EXPECT_EQ(RecordingTextDialog::Contents(), std::vector<std::string>{"Hunt_Help"});
}

}  // namespace hunting_test
}  // namespace activity
