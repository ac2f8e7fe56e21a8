// The new-hero draw page as a player uses it, on the activity test bed against the local game
// server: the cap one draw away (the single draw is sent, the batch is refused by the cap with
// the wish effect played and nothing sent, no dot), a due free draw with nothing owned, the
// featured-hero choice, and the feed's profile links that only a well-formed "uid_region" opens.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "activity/ActivityServices.h"
#include "activity/ActivityTemplateData.h"
#include "activity/draws/ActivityNewHeroDrawDialog.h"
#include "activity/draws/testing/DreamTreeTestBed.h"
#include "activity/testing/ActivityTestBed.h"
#include "commerce/DrawCardData.h"
#include "commerce/DrawCardHelper.h"
#include "commerce/GachaScreens.h"
#include "config/ActivityDrawPoolTable.h"
#include "config/ActivityDrawSelectHeroTable.h"
#include "config/CombatSkillTable.h"
#include "config/ItemTable.h"
#include "config/SkillTable.h"
#include "hero/ui/UnitSkill.h"
#include "item/ItemShowData.h"
#include "net/messages/activity.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapControl.h"

namespace activity {
namespace new_hero_draw_dialog_test {

constexpr const char* kPackage = "ActivityNewHeroDraw";
// The pool row 81 of activity 810, turn 1, under its table key.
constexpr std::int32_t kPool = 810001081;
const char* const kRows[] = {"ActivityNewHeroDrawDialog", "ActivityNewHeroDrawDialog2", "ActivityNewHeroDrawDialog3",
                             "HeroChooseNoticeDialog"};

class ActivityNewHeroDrawDialogTest : public ::testing::Test {
 protected:
  ActivityNewHeroDrawDialogTest() : bed_({"testdata/server/activity.json", "testdata/server/newhero.json"}) {}
  void SetUp() override {
    std::vector<ui::DialogType> types = NewHeroDrawPageTypes();
    types.push_back(ui::MakeDialogType<DreamTreeTipBox>("SystemTipDialog"));
    bed_.Home().UseDialogs(std::move(types));
    for (const char* name : kRows) {
      ui::UITemplateRow& row = bed_.Home().Row(name);
      row.Package = {kPackage};
      row.Component = name;
    }
    DreamTreeTipBox::texts.clear();
    RegisterNewHeroDrawPageComponents();
    platform::UIPackage::AddPackageFromFile("testdata/ui/Common.json");
    platform::UIPackage::AddPackageFromFile(std::string("testdata/ui/") + kPackage + ".json");
    // Cost item 501 (a plain item), hero cards 9001 and 9002 (heroes 7 and 8).
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Type,Value1\nint32,int32,int32\na,b,c\n,,\n501,1,0\n9001,101,7\n9002,101,8\n");
    // The season's cost pairs match one draw (160) and a batch (1600).
    bed_.Seasons("ID,ActivityID,Turn,Cost\nint32,int32,int32,List<int32>\na,b,c,d\n,,,\n81,810,1,\"501,160,501,1600\"\n");
    bed_.Nested(81, &config::ActivitySeason::ActivityDrawPoolTable,
                "ID,MaxNum,FreeTimes,Cost,UpTimes,LoopUp,Desc,Desc2\nint32,int32,int32,List<int32>,int32,List<int32>,List<string>"
                ",List<string>\n"
                "a,b,c,d,e,f,g,h\n,,,,,,,\n81,10,1,\"501,160\",10,\"30,0,40,0\",\"9001,501\",\"12.5,3\"\n");
    bed_.Nested(81, &config::ActivitySeason::ActivityDrawSelectHeroTable,
                "Index,ItemID,SelectItemID,Desc,Model\nint32,int32,int32,string,string\na,b,c,d,e\n,,,,\n"
                "1,9001,9001,,hero_7\n2,9001,9002,,hero_8\n3,9001,9002,,\n");
    ActivityServices::Draw& draw = ActivityServices::Get().draw;
    draw.getInfo = [this](std::int32_t pool) { return bed_.Agent().Get<commerce::DrawCardData>().Find(pool); };
    draw.hadDrawNum = [this](std::int32_t pool) {
      const pbproto::DrawInfo* info = bed_.Agent().Get<commerce::DrawCardData>().Find(pool);
      return info ? info->drawNum : 0;
    };
    draw.consumeRowOf = [](std::int32_t) { return 0; };
    ASSERT_TRUE(bed_.LogIn());
    bed_.Agent().Get<commerce::DrawCardData>();  // the node listens from its creation
    bed_.SetNow(1000);
    ASSERT_TRUE(bed_.PushSeasons({{.ID = 81, .ActivityID = 810, .EndTime = 5000, .ClosedTime = 9000}}, true));
    ActivityTemplateData::ActivitySeasonId = 81;
  }
  void TearDown() override {
    for (const char* name : kRows) ui::UIHelper::CloseDialog(name, true);
    bed_.Loop().StepFrames(2);
    platform::UIPackage::RemovePackage(kPackage);
    ActivityServices::Reset();
    config::ItemTable::Instance().Unload();
    commerce::DrawCardHelper::CurrentPool = 0;
  }
  void Hold(std::int64_t n) {
    ASSERT_TRUE(bed_.Deliver("ItemNotify", R"({"isInit": true, "infoList": [{"ItemUid": "t", "ItemID": 501, "Num": )" +
                                               std::to_string(n) + R"(, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0}]})"));
  }
  void Record(std::int32_t drawNum, std::uint32_t nextFree, std::int32_t select) {
    ASSERT_TRUE(
        bed_.Deliver("DrawNotify", R"({"infoList": [{"drawId": )" + std::to_string(kPool) + R"(, "up1Num": 3, "drawNum": )" +
                                       std::to_string(drawNum) + R"(, "adFree": 0, "nextFreeTime": )" + std::to_string(nextFree) +
                                       R"(, "TotalNum": 0, "turn": 1, "SelectIndex": )" + std::to_string(select) + "}]}"));
  }
  template <typename T = ActivityNewHeroDrawDialog>
  std::shared_ptr<T> Open(const char* name) {
    ui::UIHelper::OpenDialog<T>(name, std::any(ActParam(81))).Forget();
    std::shared_ptr<T> d;
    bed_.Loop().StepUntil([&] {
      d = std::dynamic_pointer_cast<T>(ui::UIDialogManager::Instance().GetDialog(name));
      return d && d->state == ui::State::Visible;
    });
    bed_.Loop().StepFrames(2);
    return d && d->state == ui::State::Visible ? d : nullptr;
  }
  static void Tap(platform::GObject* o) { ui::testkit::Tap(o); }
  static int Page(commerce::DrawBtn& b, platform::Controller* commerce::DrawBtn::*c) {
    return (b.*c) ? (b.*c)->SelectedIndex() : -1;
  }
  std::vector<pbproto::ActivityLoopDrawRequest> Draws() {
    return bed_.Sent<pbproto::ActivityLoopDrawRequest>("ActivityLoopDrawRequest");
  }

  ActivityTestBed bed_;
};

// drawNum = MaxNum - 1, batch of 10, enough owned: "9/10", no dot on either button; the single
// draw is sent and the page shows the cap only from the answering push; the batch plays the wish
// effect, then the cap check shows "DrawMaxDesc" and sends nothing.
TEST_F(ActivityNewHeroDrawDialogTest, OneDrawBeforeTheCapSendsTheSingleAndRefusesTheBatch) {
  Hold(5000);
  Record(9, 4000000000u, 1);
  auto page = Open("ActivityNewHeroDrawDialog");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->_num->Text(), "9/10");
  EXPECT_EQ(page->_limit->SelectedIndex(), 0);
  EXPECT_EQ(Page(*page->_oneBtn, &commerce::DrawBtn::_redDot), 0);
  EXPECT_EQ(Page(*page->_tenBtn, &commerce::DrawBtn::_redDot), 0);
  EXPECT_EQ(Page(*page->_oneBtn, &commerce::DrawBtn::_enough), 1);
  EXPECT_EQ(page->HeroId, 7);

  Tap(page->_tenBtn->Content());
  bed_.Loop().Settle();
  // The wish effect locks the input while it plays; the player taps again once it is back.
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return platform::Stage::Inst().Touchable(); }));
  EXPECT_EQ(page->wishPlays, 1);
  EXPECT_TRUE(Draws().empty());
  EXPECT_EQ(DreamTreeTipBox::texts, (std::vector<std::string>{"DrawMaxDesc"}));

  Tap(page->_oneBtn->Content());
  bed_.Loop().Settle();
  bed_.Loop().StepFrames(3);
  const auto sent = Draws();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ActivityID, 810);
  EXPECT_EQ(sent[0].poolId, kPool);
  EXPECT_EQ(sent[0].times, 1);
  EXPECT_EQ(sent[0].useType, pbproto::DrawUseType::DrawUseNormal);
  EXPECT_EQ(commerce::DrawCardHelper::CurrentPool, kPool);
  // The answering push reaches the cap.
  EXPECT_TRUE(page->isMax);
  EXPECT_EQ(page->_num->Text(), "DrawDailyMax");
  EXPECT_EQ(page->_limit->SelectedIndex(), 1);
}

// A free draw due with none of the cost item owned: the single button shows free and a tap sends
// use type 2 without a cost check; the batch stays short of its cost and sends nothing.
TEST_F(ActivityNewHeroDrawDialogTest, ADueFreeDrawWithNoneOwnedIsSentUnchecked) {
  Hold(0);
  Record(0, 1000u, 1);  // the free draw is due now
  auto page = Open("ActivityNewHeroDrawDialog2");
  ASSERT_TRUE(page);
  EXPECT_EQ(Page(*page->_oneBtn, &commerce::DrawBtn::_enough), 2);
  EXPECT_EQ(Page(*page->_tenBtn, &commerce::DrawBtn::_enough), 0);
  Tap(page->_tenBtn->Content());
  Tap(page->_oneBtn->Content());
  bed_.Loop().Settle();
  bed_.Loop().StepFrames(3);
  const auto sent = Draws();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].useType, pbproto::DrawUseType::DrawUseFree);
  EXPECT_EQ(sent[0].times, 1);
  EXPECT_EQ(page->_num->Text(), "1/10");
}

// The choice lists the rows with a model, marks the one in force, and OK sends the new one; the
// page follows the next record's SelectIndex (hero 8).
TEST_F(ActivityNewHeroDrawDialogTest, TheChoiceIsSentAndThePageFollowsTheNextRecord) {
  Hold(0);
  Record(0, 4000000000u, 1);
  auto page = Open<ActivityNewHeroDrawDialog3>("ActivityNewHeroDrawDialog3");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->curHeroModel, "hero_7");
  Tap(page->_chooseBtn);
  std::shared_ptr<HeroChooseNoticeDialog> choose;
  bed_.Loop().StepUntil([&] {
    choose =
        std::dynamic_pointer_cast<HeroChooseNoticeDialog>(ui::UIDialogManager::Instance().GetDialog("HeroChooseNoticeDialog"));
    return choose && choose->state == ui::State::Visible;
  });
  ASSERT_TRUE(choose && choose->state == ui::State::Visible);
  ASSERT_EQ(choose->_list->NumItems(), 2);
  auto* first = dynamic_cast<platform::GComponent*>(choose->_list->GetChildAt(0));
  auto* second = dynamic_cast<platform::GComponent*>(choose->_list->GetChildAt(1));
  ASSERT_TRUE(first && second && first->GetController("state") && second->GetController("state"));
  // The record's choice (the row of Index 1, in the first place) is the one marked.
  EXPECT_EQ(first->GetController("state")->SelectedIndex(), 1);
  EXPECT_EQ(second->GetController("state")->SelectedIndex(), 0);
  Tap(second);
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(first->GetController("state")->SelectedIndex(), 0);
  EXPECT_EQ(second->GetController("state")->SelectedIndex(), 1);
  Tap(choose->_okBtn);
  bed_.Loop().Settle();
  const auto set = bed_.Sent<pbproto::ActivityLoopDrawSetRequest>("ActivityLoopDrawSetRequest");
  ASSERT_EQ(set.size(), 1u);
  EXPECT_EQ(set[0].ActivityID, 810);
  EXPECT_EQ(set[0].poolId, kPool);
  EXPECT_EQ(set[0].setIndex, 2);
  EXPECT_EQ(page->HeroId, 7);  // nothing changes before the server's record
  Record(0, 4000000000u, 2);
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(page->HeroId, 8);
  EXPECT_EQ(page->curHeroModel, "hero_8");

  // A reward push with a hero card plays the hero wish effect once, not the plain one.
  bed_.Agent().Get<item::ItemShowData>();
  ASSERT_TRUE(bed_.Deliver("ItemShowNotify", R"({"showType": "ItemShowDraw", "infoList": [{"ItemID": 9002, "Num": 1}]})"));
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(page->resultPlays, 1);
  EXPECT_TRUE(page->_vfxwishHero->Visible());
  EXPECT_FALSE(page->_vfxwishNor->Visible());
}

// The pool table loaded again between the drawing of the page and a tap on the single draw: the
// tap reads the new load's pool (a cost above what is held, or no pool of that id any more) and
// sends nothing.
TEST_F(ActivityNewHeroDrawDialogTest, ADrawTapAfterAReloadOfThePoolTableReadsTheNewRow) {
  const std::string header =
      "ID,MaxNum,FreeTimes,Cost,UpTimes,LoopUp,Desc,Desc2\nint32,int32,int32,List<int32>,int32,List<int32>,List<string>,List<"
      "string>\n"
      "a,b,c,d,e,f,g,h\n,,,,,,,\n";
  for (const char* pool : {"81,10,1,\"501,6000\",10,\"30,0,40,0\",\"9001,501\",\"12.5,3\"\n",
                           "82,10,1,\"501,160\",10,\"30,0,40,0\",\"9001,501\",\"12.5,3\"\n"}) {
    Hold(5000);
    Record(0, 4000000000u, 1);
    auto page = Open("ActivityNewHeroDrawDialog");
    ASSERT_TRUE(page) << pool;
    bed_.Nested(81, &config::ActivitySeason::ActivityDrawPoolTable, header + pool);
    bed_.Season(81).ActivityDrawPoolTable()->ResetKey(810, 1);
    Tap(page->_oneBtn->Content());
    bed_.Loop().Settle();
    bed_.Loop().StepFrames(3);
    EXPECT_TRUE(Draws().empty()) << pool;
    ui::UIHelper::CloseDialog("ActivityNewHeroDrawDialog", true);
    bed_.Loop().StepFrames(2);
  }
}

// The combat skill table loaded again while the page shows its PvP skills: the list drawn again
// shows the new load's icon.
TEST_F(ActivityNewHeroDrawDialogTest, TheSkillListReadsTheNewRowsAfterAReload) {
  player::LoadCsvText(config::SkillTable::Instance(),
                      "ID,HeroID,ShowGroup,Icon\nint32,int32,int32,string\na,b,c,d\n,,,\n701,7,701,ui://s/a\n");
  const std::string combat = "ID,HeroID,BaseID,Icon\nint32,int32,int32,string\na,b,c,d\n,,,\n";
  player::LoadCsvText(config::CombatSkillTable::Instance(), combat + "7001,7,7001,ui://s/old\n");
  Hold(0);
  Record(0, 4000000000u, 1);
  auto page = Open("ActivityNewHeroDrawDialog");
  ASSERT_TRUE(page && page->_skills && page->_skillTabList && page->_skillTabList->NumChildren() == 2);
  Tap(page->_skillTabList->GetChildAt(1));
  ASSERT_EQ(page->_skills->NumItems(), 1);
  auto icon = [&] {
    auto* cell = dynamic_cast<hero::UnitSkill*>(page->_skills->GetChildAt(0));
    return cell && cell->icon ? cell->icon->Url() : std::string("<none>");
  };
  EXPECT_EQ(icon(), "ui://s/old");
  player::LoadCsvText(config::CombatSkillTable::Instance(), combat + "7001,7,7001,ui://s/new\n");
  page->_skills->RefreshVirtualList();
  EXPECT_EQ(icon(), "ui://s/new");
  config::SkillTable::Instance().Unload();
  config::CombatSkillTable::Instance().Unload();
}

// The choice rows loaded again while the choice shows (the second place now the row of Index 5):
// a tap on the second place and OK send the new load's Index.
TEST_F(ActivityNewHeroDrawDialogTest, AChoiceTapAfterAReloadSendsTheNewRowsIndex) {
  Hold(0);
  Record(0, 4000000000u, 1);
  auto page = Open<ActivityNewHeroDrawDialog3>("ActivityNewHeroDrawDialog3");
  ASSERT_TRUE(page);
  Tap(page->_chooseBtn);
  std::shared_ptr<HeroChooseNoticeDialog> choose;
  bed_.Loop().StepUntil([&] {
    choose =
        std::dynamic_pointer_cast<HeroChooseNoticeDialog>(ui::UIDialogManager::Instance().GetDialog("HeroChooseNoticeDialog"));
    return choose && choose->state == ui::State::Visible;
  });
  ASSERT_TRUE(choose && choose->state == ui::State::Visible && choose->_list->NumItems() == 2);
  bed_.Nested(81, &config::ActivitySeason::ActivityDrawSelectHeroTable,
              "Index,ItemID,SelectItemID,Desc,Model\nint32,int32,int32,string,string\na,b,c,d,e\n,,,,\n"
              "1,9001,9001,,hero_7\n5,9001,9002,,hero_8\n");
  Tap(choose->_list->GetChildAt(1));
  Tap(choose->_okBtn);
  bed_.Loop().Settle();
  const auto set = bed_.Sent<pbproto::ActivityLoopDrawSetRequest>("ActivityLoopDrawSetRequest");
  ASSERT_EQ(set.size(), 1u);
  EXPECT_EQ(set[0].setIndex, 5);
}

// Only a uid of letters, digits and '-' joined by the first "_" to a decimal region opens a profile.
TEST_F(ActivityNewHeroDrawDialogTest, AFeedLinkOpensAProfileOnlyWhenWellFormed) {
  struct Case {
    const char* data;
    bool ok;
    const char* uid;
    std::int32_t region;
  };
  const Case cases[] = {
      {"u-1001_7", true, "u-1001", 7}, {"abc_0", true, "abc", 0}, {"abc_7_8", false, "", 0},
      {"abc_", false, "", 0},          {"_7", false, "", 0},      {"abc", false, "", 0},
      {"a b_7", false, "", 0},         {"abc_7x", false, "", 0},  {"abc_99999999999", false, "", 0},
      {"../x_1", false, "", 0},        {"abc_-", false, "", 0},
  };
  for (const Case& c : cases) {
    const auto link = ActivityNewHeroDrawDialog::ParseLink(c.data);
    EXPECT_EQ(link.has_value(), c.ok) << c.data;
    if (link && c.ok) {
      EXPECT_EQ(link->first, c.uid) << c.data;
      EXPECT_EQ(link->second, c.region) << c.data;
    }
  }
}

}  // namespace new_hero_draw_dialog_test
}  // namespace activity
