// The totem draw page driven as a player would, against the local game server on a fake clock: the
// buttons' cost, short marks and dots, the daily cap, the advert's title, a multi draw through the
// input lock to the reveal and its draw again (reusing the open reveal), the advert draw the
// server grants once and refuses after, and the season's end.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "activity/ads/AdComponent.h"
#include "activity/draws/ActivityCollectionDialog.h"
#include "activity/draws/CollectionData.h"
#include "activity/draws/DrawScreens.h"
#include "activity/draws/GachaAwardDialog.h"
#include "activity/draws/testing/DreamTreeTestBed.h"
#include "activity/draws/testing/TotemTestBed.h"
#include "activity/testing/ActivityTestBed.h"
#include "commerce/GachaScreens.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivityTotemDrawTable.h"
#include "config/ActivityTotemTable.h"
#include "config/ItemTable.h"
#include "config/SystemTipTable.h"
#include "net/messages/totem.pb.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace activity {
namespace activity_collection_dialog_test {

constexpr std::int64_t kStart = TotemTestBed::kStart;

class ActivityCollectionDialogTest : public ::testing::Test {
 protected:
  ActivityCollectionDialogTest()
      : totems_({ui::MakeDialogType<GachaAwardDialog>("GachaAwardDialog")}, {"GachaAwardDialog"}), bed_(totems_.Bed()) {}
  void SetUp() override {
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Type,Icon\nint32,int32,string\na,b,c\n,,\n501,1,ui://Icons/ticket\n777,1,ui://Icons/score\n");
    player::LoadCsvText(config::SystemTipTable::Instance(),
                        "Name,Content\nstring,string\nn,c\n,\nTotemDrawAdTip,{0}/{1} adverts\n");
    // A draw's effect and input lock last half a second.
    ASSERT_TRUE(totems_.Start(
        "sName,sValue\nstring,string\na,b\n,\nCollectionAniTime,0.5\nCollectionDrawTitle,Draw \nCollectionDrawlineGap,36\n"));
  }
  void TearDown() override {
    ui::UIHelper::SetDisableInput(false);
    config::ItemTable::Instance().Unload();
    config::SystemTipTable::Instance().Unload();
  }
  void Hold(int n) {
    ASSERT_TRUE(bed_.Deliver("ItemNotify", R"({"isInit": true, "infoList": [{"ItemUid": "t", "ItemID": 501, "Num": )" +
                                               std::to_string(n) + R"(, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0}]})"));
  }
  void Counters(int total, int ad) {
    ASSERT_TRUE(bed_.Deliver("TotemDrawNotify", R"({"infoList": [{"id": 1, "adFree": )" + std::to_string(ad) +
                                                    R"(, "totalNum": )" + std::to_string(total) + "}]}"));
  }
  std::shared_ptr<ActivityCollectionDialog> OpenPage() {
    return totems_.Open<ActivityCollectionDialog>("ActivityCollectionDialog");
  }
  std::shared_ptr<GachaAwardDialog> Reveal() {
    return std::dynamic_pointer_cast<GachaAwardDialog>(ui::UIDialogManager::Instance().GetDialog("GachaAwardDialog"));
  }
  std::vector<pbproto::TotemRequest> Sent() { return bed_.Sent<pbproto::TotemRequest>("TotemRequest"); }
  static int Page(platform::Controller* c) { return c ? c->SelectedIndex() : -1; }

  TotemTestBed totems_;
  ActivityTestBed& bed_;
};

TEST_F(ActivityCollectionDialogTest, TheButtonsShowCostShortMarksAndDots) {
  struct Case {
    int held;
    int total;
    int oneEnough, tenEnough;
    int oneDot, tenDot;
    const char* count;
  };
  for (const Case& c : std::vector<Case>{
           {15, 0, 1, 0, 1, 0, "0/12"},  // per 2, ten need 20: single affordable, multi short
           {30, 0, 1, 1, 1, 0, "0/12"},  // no season pair of 20: the multi button never has a dot
           {30, 3, 1, 1, 1, 0, "3/12"},  // 3 + 10 is past the cap of 12
           {1, 0, 0, 0, 0, 0, "0/12"},
       }) {
    Hold(c.held);
    Counters(c.total, 0);
    auto d = OpenPage();
    ASSERT_TRUE(d && d->_oneBtn && d->_tenBtn) << c.held;
    EXPECT_EQ(Page(d->_oneBtn->_enough), c.oneEnough) << c.held;
    EXPECT_EQ(Page(d->_tenBtn->_enough), c.tenEnough) << c.held;
    EXPECT_EQ(Page(d->_oneBtn->_redDot), c.oneDot) << c.held;
    EXPECT_EQ(Page(d->_tenBtn->_redDot), c.tenDot) << c.held;
    EXPECT_EQ(d->_num->Text(), c.count) << c.held;
    EXPECT_EQ(Page(d->_limit), 0) << c.held;
    EXPECT_EQ(d->upTimes, 10);
    d->Close();
    bed_.Loop().StepFrames(5);
  }
}

// The server's draw count at the int's end: the page is at its cap and no button has a dot,
// worked out without overflowing.
TEST_F(ActivityCollectionDialogTest, ADrawCountAtTheIntsEndIsAtTheCap) {
  Hold(15);
  Counters(2147483647, 0);
  auto d = OpenPage();
  ASSERT_TRUE(d && d->_oneBtn && d->_tenBtn);
  EXPECT_TRUE(d->isMax);
  EXPECT_EQ(Page(d->_limit), 1);
  EXPECT_EQ(Page(d->_oneBtn->_redDot), 0);
  EXPECT_EQ(Page(d->_tenBtn->_redDot), 0);
}

TEST_F(ActivityCollectionDialogTest, AtTheCapNothingIsDrawnAndTheAdvertTitleCountsTheAddition) {
  Hold(40);
  Counters(12, 1);
  ASSERT_TRUE(bed_.Deliver(
      "AdditionNotify", R"({"isInit": true, "infoList": [{"additionType": "AdditionADExtra", "additionID": 0, "value": 1}]})"));
  auto d = OpenPage();
  ASSERT_TRUE(d && d->_adComp);
  EXPECT_TRUE(d->isMax);
  EXPECT_EQ(d->_num->Text(), "DrawDailyMax");
  EXPECT_EQ(Page(d->_limit), 1);
  EXPECT_EQ(Page(d->_oneBtn->_redDot), 0);
  EXPECT_EQ(Page(d->_tenBtn->_redDot), 0);
  // AdTimes 3, one used, one more from the addition.
  EXPECT_EQ(d->_adComp->_title->Text(), "3/4 adverts");
  d->_oneBtn->Content()->FireClick();
  d->_tenBtn->Content()->FireClick();
  bed_.Loop().StepFrames(60);
  EXPECT_EQ(DreamTreeTipBox::texts, (std::vector<std::string>{"DrawMaxDesc", "DrawMaxDesc"}));
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ActivityCollectionDialogTest, AMultiDrawLocksInputThenRevealsAndItsDrawAgainReusesTheReveal) {
  Hold(40);
  auto d = OpenPage();
  ASSERT_TRUE(d);
  const float start = platform::Time::CurrentTime();
  d->_tenBtn->Content()->FireClick();
  EXPECT_TRUE(d->_vfxwish->Visible());
  EXPECT_FALSE(platform::Stage::Inst().Touchable());
  EXPECT_TRUE(Sent().empty());
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !Sent().empty(); }));
  EXPECT_GE(platform::Time::CurrentTime() - start, 0.45f);
  EXPECT_TRUE(platform::Stage::Inst().Touchable());
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0].reqType, pbproto::TotemReqType::TotemReqDraw);
  EXPECT_EQ(Sent()[0].parma1(), 1);
  EXPECT_EQ(Sent()[0].parma2(), 10);
  std::shared_ptr<GachaAwardDialog> reveal;
  ASSERT_TRUE(bed_.Loop().StepUntil([&] {
    reveal = Reveal();
    return reveal && reveal->state == ui::State::Visible && reveal->assigned;
  }));
  EXPECT_EQ(reveal->_ShowInfos.size(), 10u);
  reveal->ClickSkip();
  bed_.Loop().StepFrames(2);
  // The first cell: totem 1 (Owl, golden), its score 5; the summary sums 6 x 5 + 3 x 3 + 1 x 1.
  auto* cell = reveal->_list->GetItemAt(0) ? reveal->_list->GetItemAt(0)->AsCom() : nullptr;
  ASSERT_TRUE(cell);
  EXPECT_EQ(dynamic_cast<platform::GTextField*>(cell->GetChild("name"))->Text(), "5");
  EXPECT_EQ(Page(cell->GetController("type")), 1);
  EXPECT_EQ(dynamic_cast<platform::GLoader3D*>(cell->GetChild("vfx"))->RawResource(), "M:vfx_ui_balloon_golden_back");
  EXPECT_EQ(dynamic_cast<platform::GTextField*>(reveal->Content->GetChild("desc3"))->Text(), "40");
  EXPECT_EQ(Page(reveal->Content->GetController("descShow")), 2);
  auto* summary = dynamic_cast<platform::GList*>(reveal->Content->GetChild("list"));
  ASSERT_NE(summary, nullptr);
  EXPECT_EQ(summary->LineGap(), 36) << "the season's line gap";
  // The draw again repeats ten at once, with no lock; the new result goes to the same reveal.
  ASSERT_TRUE(reveal->_moreBtn && reveal->_moreBtn->Content());
  EXPECT_EQ(reveal->_moreBtn->_num->Text(), "10");
  reveal->_moreBtn->Content()->FireClick();
  EXPECT_TRUE(platform::Stage::Inst().Touchable());
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Sent().size() == 2u; }));
  EXPECT_EQ(Sent()[1].parma2(), 10);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return reveal->_showIndex == 1; }));
  EXPECT_EQ(Reveal(), reveal);
  EXPECT_EQ(reveal->state, ui::State::Visible);
  // The draw again makes no season-end test of its own: past the end it still asks, and the
  // server answers.
  bed_.SetNow(kStart + 86400 + 5);
  DreamTreeTipBox::texts.clear();
  reveal->_moreBtn->Content()->FireClick();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Sent().size() == 3u; }));
  EXPECT_EQ(Sent()[2].reqType, pbproto::TotemReqType::TotemReqDraw);
  EXPECT_EQ(Sent()[2].parma2(), 10);
  EXPECT_TRUE(DreamTreeTipBox::texts.empty());
}

TEST_F(ActivityCollectionDialogTest, TheServerGrantsOneAdvertDrawAndRefusesTheNext) {
  Hold(40);
  auto d = OpenPage();
  ASSERT_TRUE(d && d->_adComp && d->_adComp->_awardAction);
  // The video ended: the page asks the server, which grants it on its own check.
  d->_adComp->_awardAction();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !Sent().empty(); }));
  EXPECT_EQ(Sent()[0].reqType, pbproto::TotemReqType::TotemReqDrawAD);
  std::shared_ptr<GachaAwardDialog> reveal;
  ASSERT_TRUE(bed_.Loop().StepUntil([&] {
    reveal = Reveal();
    return reveal && reveal->assigned;
  }));
  EXPECT_EQ(reveal->_ShowInfos, (std::vector<std::int32_t>{2}));
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return CollectionHelper::Data()->DrawData.at(1).adFree == 1; }));
  // After an advert draw the draw again is one paid draw.
  EXPECT_EQ(reveal->_moreBtn->_num->Text(), "1");
  reveal->_moreBtn->Content()->FireClick();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Sent().size() == 2u; }));
  EXPECT_EQ(Sent()[1].reqType, pbproto::TotemReqType::TotemReqDraw);
  EXPECT_EQ(Sent()[1].parma2(), 1);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return reveal->_ShowInfos == std::vector<std::int32_t>{3}; }));
  reveal->Close();
  bed_.Loop().StepFrames(5);
  // A second advert reward is asked for; the server has no reward callback for it and refuses.
  CollectionHelper::Data()->ShowInfos.reset();
  d->_adComp->_awardAction();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Sent().size() == 3u; }));
  EXPECT_EQ(Sent()[2].reqType, pbproto::TotemReqType::TotemReqDrawAD);
  bed_.Loop().StepFrames(30);
  EXPECT_FALSE(CollectionHelper::Data()->ShowInfos.has_value());
  EXPECT_FALSE(DreamTreeTestBed::IsOpen("GachaAwardDialog"));
}

// The pool table loaded again between the drawing of the page and a tap: the tap reads the new
// load's pool (its single draw now costs more than is held), and a pool the reload took away
// draws nothing.
TEST_F(ActivityCollectionDialogTest, ADrawTapAfterAReloadOfThePoolTableReadsTheNewRow) {
  const std::string header =
      "ID,DrawList,ScoreItemID,Cost,UpTimes,MaxNum,AdTimes\nint32,List<int32>,int32,List<int32>,int32,int32,int32\n"
      "a,b,c,d,e,f,g\n,,,,,,\n";
  for (const char* rows : {"1,\"1,60,2,30,3,10\",777,\"501,50\",10,12,3\n", "2,\"1,60,2,30,3,10\",777,\"501,2\",10,12,3\n"}) {
    Hold(40);
    auto d = OpenPage();
    ASSERT_TRUE(d && d->_oneBtn) << rows;
    bed_.Nested(43, &config::ActivitySeason::ActivityTotemDrawTable, header + rows);
    d->_oneBtn->Content()->FireClick();
    bed_.Loop().StepFrames(60);
    EXPECT_TRUE(Sent().empty()) << rows;
    d->Close();
    bed_.Loop().StepFrames(5);
    bed_.Nested(43, &config::ActivitySeason::ActivityTotemDrawTable, header + "1,\"1,60,2,30,3,10\",777,\"501,2\",10,12,3\n");
  }
}

TEST_F(ActivityCollectionDialogTest, AfterTheSeasonsEndDrawsOnlyTip) {
  Hold(40);
  bed_.SetNow(kStart + 86400 + 5);
  auto d = OpenPage();
  ASSERT_TRUE(d);
  EXPECT_EQ(Page(d->_state), 1);
  d->_oneBtn->Content()->FireClick();
  d->_adComp->_awardAction();
  bed_.Loop().StepFrames(60);
  EXPECT_EQ(DreamTreeTipBox::texts, (std::vector<std::string>{"ActivityFinish", "ActivityFinish"}));
  EXPECT_TRUE(Sent().empty());
}

}  // namespace activity_collection_dialog_test
}  // namespace activity
