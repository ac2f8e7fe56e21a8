/*
 * Checks the draw page's registration twice: after the full start-up, and with the page opened
 * over a local game server. The second test builds its world in order: wiring and dialog row,
 * packages, config rows, draw slots, login and pushes; only then does it open the page and click.
 * Packages, activity services, the season id and the item table are shared by the whole process,
 * so the test puts them back at its end.
 */
#include "game/NewHeroDrawPageWiring.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "activity/ActParam.h"
#include "activity/ActivityServices.h"
#include "activity/ActivityTemplateData.h"
#include "activity/draws/ActivityNewHeroDrawDialog.h"
#include "activity/testing/ActivityTestBed.h"
#include "commerce/DrawCardData.h"
#include "config/ActivityDrawPoolTable.h"
#include "config/ActivityDrawSelectHeroTable.h"
#include "config/ItemTable.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "net/messages/activity.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace game {
namespace {

// After the real start-up the draw page's layouts and the hero choice open by their row names and
// the hero-information popup is made as its class.
TEST(NewHeroDrawPageWiringTest, TheStartUpRegistersTheDrawPage) {
  BootTestBed bed;  // GameStartup::Install
  for (const char* name :
       {"ActivityNewHeroDrawDialog", "ActivityNewHeroDrawDialog2", "ActivityNewHeroDrawDialog3", "HeroChooseNoticeDialog"}) {
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  }
  EXPECT_TRUE(platform::UIObjectFactory::GetPackageItemExtension(activity::ActDrawHeroInfoTips::kUrl));
}

// The registered page over the local game server: its record's count is shown and a single draw
// is sent; the answering push brings the page to its cap.
TEST(NewHeroDrawPageWiringTest, TheRegisteredPageSendsASingleDraw) {
  activity::ActivityTestBed bed({"testdata/server/activity.json", "testdata/server/newhero.json"});
  NewHeroDrawPageWiring::Install();
  // Comes after Install, so that the types handed to the bed include the draw page.
  bed.Home().UseDialogs(DialogRegistry::Types());
  ui::UITemplateRow& row = bed.Home().Row("ActivityNewHeroDrawDialog");
  row.Package = {"ActivityNewHeroDraw"};
  row.Component = "ActivityNewHeroDrawDialog";
  platform::UIPackage::AddPackageFromFile("testdata/ui/Common.json");
  platform::UIPackage::AddPackageFromFile("testdata/ui/ActivityNewHeroDraw.json");
  // Item 501 is what the Cost columns below ask for, 160 at a time; 9001 is the item named by the
  // hero choice row.
  player::LoadCsvText(config::ItemTable::Instance(), "ID,Type,Value1\nint32,int32,int32\na,b,c\n,,\n501,1,0\n9001,101,7\n");
  bed.Seasons("ID,ActivityID,Turn,Cost\nint32,int32,int32,List<int32>\na,b,c,d\n,,,\n81,810,1,\"501,160\"\n");
  // MaxNum and UpTimes are both 10, so the pushed drawNum of 9 leaves room for exactly one draw.
  bed.Nested(81, &config::ActivitySeason::ActivityDrawPoolTable,
             "ID,MaxNum,FreeTimes,Cost,UpTimes\nint32,int32,int32,List<int32>,int32\na,b,c,d,e\n,,,,\n81,10,0,\"501,160\",10\n");
  bed.Nested(81, &config::ActivitySeason::ActivityDrawSelectHeroTable,
             "Index,ItemID,SelectItemID,Desc,Model\nint32,int32,int32,string,string\na,b,c,d,e\n,,,,\n1,9001,9001,,hero_7\n");
  activity::ActivityServices::Draw& draw = activity::ActivityServices::Get().draw;
  // Both slots look the record up at each call, so the page reads what the latest push left; a
  // pool without a record counts as 0 draws.
  draw.getInfo = [&bed](std::int32_t pool) { return bed.Agent().Get<commerce::DrawCardData>().Find(pool); };
  draw.hadDrawNum = [&bed](std::int32_t pool) {
    const pbproto::DrawInfo* info = bed.Agent().Get<commerce::DrawCardData>().Find(pool);
    return info ? info->drawNum : 0;
  };
  ASSERT_TRUE(bed.LogIn());
  // The result is unused: the call is made for its effect, ahead of the DrawNotify push whose
  // record the slots read.
  bed.Agent().Get<commerce::DrawCardData>();
  // At 1000 the season pushed next is still running, as it ends at 5000 and closes at 9000.
  bed.SetNow(1000);
  ASSERT_TRUE(bed.PushSeasons({{.ID = 81, .ActivityID = 810, .EndTime = 5000, .ClosedTime = 9000}}, true));
  activity::ActivityTemplateData::ActivitySeasonId = 81;
  // 500 of item 501 covers the single draw's price of 160.
  ASSERT_TRUE(bed.Deliver(
      "ItemNotify",
      R"({"isInit": true, "infoList": [{"ItemUid": "t", "ItemID": 501, "Num": 500, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0}]})"));
  ASSERT_TRUE(bed.Deliver(
      "DrawNotify",
      R"({"infoList": [{"drawId": 810001081, "up1Num": 0, "drawNum": 9, "adFree": 0, "nextFreeTime": 0, "TotalNum": 9, "turn": 0, "SelectIndex": 1}]})"));

  ui::UIHelper::OpenDialog<activity::ActivityNewHeroDrawDialog>("ActivityNewHeroDrawDialog", std::any(activity::ActParam(81)))
      .Forget();
  std::shared_ptr<activity::ActivityNewHeroDrawDialog> d;
  // Opening was started without waiting, so the loop is stepped until the dialog can be found and
  // is Visible; the lookup is repeated at each check.
  bed.Loop().StepUntil([&] {
    d = std::dynamic_pointer_cast<activity::ActivityNewHeroDrawDialog>(
        ui::UIDialogManager::Instance().GetDialog("ActivityNewHeroDrawDialog"));
    return d && d->state == ui::State::Visible;
  });
  ASSERT_TRUE(d && d->state == ui::State::Visible);
  bed.Loop().StepFrames(2);
  EXPECT_EQ(d->_num->Text(), "9/10");
  d->ClickDrawOne();
  bed.Loop().Settle();
  bed.Loop().StepFrames(3);
  // One click must give exactly one request, and once the tenth draw is counted the label no
  // longer shows a pair of numbers.
  EXPECT_EQ(bed.Sent<pbproto::ActivityLoopDrawRequest>("ActivityLoopDrawRequest").size(), 1u);
  EXPECT_EQ(d->_num->Text(), "DrawDailyMax");
  ui::UIHelper::CloseDialog("ActivityNewHeroDrawDialog", true);
  // Lets the close run before the packages the page was built from are removed.
  bed.Loop().StepFrames(2);
  platform::UIPackage::RemovePackage("ActivityNewHeroDraw");
  platform::UIPackage::RemovePackage("Common");
  // The draw slots hold a reference to the local bed, so they are dropped before it is destroyed.
  activity::ActivityServices::Reset();
  activity::ActivityTemplateData::ActivitySeasonId = -1;
  config::ItemTable::Instance().Unload();
}

}  // namespace
}  // namespace game
