#include "activity/adventure/nodepath/SaveAQiuHarvestScreens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activity/adventure/nodepath/SaveAQiuChestModule.h"
#include "activity/adventure/nodepath/SaveAQiuChestScreens.h"
#include "activity/adventure/nodepath/SaveAQiuHelper.h"
#include "activity/adventure/nodepath/SaveAQiuMonsterScreens.h"
#include "activity/adventure/nodepath/testing/NodePathTestBed.h"
#include "config/ActivityAQiuBoxTable.h"
#include "config/ActivityAQiuBuffTable.h"
#include "config/DropTable.h"
#include "config/HeroTable.h"
#include "devserver/GameScript.h"
#include "hero/ui/UnitRole.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GSlider.h"
#include "platform/uitk/UIPackage.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "social/profile/UnitHead.h"
#include "widget/ButtonWithRedDot.h"

namespace activity {
namespace saveaqiu_harvest_screens_test {

using Bed = NodePathTestBed;

int PageOf(platform::Controller* c) { return c ? c->SelectedIndex() : -1; }

std::string TextOf(platform::GObject* o) {
  auto* t = dynamic_cast<platform::GTextField*>(o);
  return t ? t->Text() : "<none>";
}

// The harvest screen on the node-path test bed, logged in at the local server with the
// elite-monster answers of testdata/server/saveaqiu-nq4b.json. Chest kinds in table order: 1
// costs 2 keys (item 601), 2 is free, 3 costs 30 keys.
class SaveAQiuHarvestScreensTest : public ::testing::Test {
 protected:
  SaveAQiuHarvestScreensTest() : bed_({}, SaveAQiuChestPageTypes()) {
    std::string error;
    auto script = devserver::GameScript::LoadFile("testdata/server/saveaqiu-nq4b.json", &error);
    EXPECT_TRUE(script) << error;
    if (script) bed_.Loop().Server().AddScript(*script);
    social::UnitHead::Register();
    hero::UnitRole::RegisterAll();
    RegisterSaveAQiuChestScreens();
    for (const ui::DialogType& t : SaveAQiuChestPageTypes()) {
      ui::UITemplateRow& row = bed_.Bed().Home().Row(t.name);
      row.Package = {"Activity1023_SaveAQiu", "IconHead", "Common"};
      row.Component = t.name;
    }
    platform::UIPackage::AddPackageFromFile("testdata/ui/IconHead.json");
    platform::UIPackage::AddPackageFromFile("testdata/ui/Common.json");
    bed_.Bed().Nested(Bed::kSeason, &config::ActivitySeason::ActivityAQiuBoxTable,
                      "ID,Cost,Award,Style,Icon,Name\nint32,List<int32>,List<int32>,int32,string,string\na,b,c,d,e,f\n,,,,,\n"
                      "1,\"601,2\",\"2519,1\",0,b.png,Small\n2,,\"2519,1\",1,f.png,Free\n"
                      "3,\"601,30\",\"2519,2,601,1\",2,g.png,Golden\n");
    bed_.Bed().Nested(Bed::kSeason, &config::ActivitySeason::ActivityAQiuBuffTable,
                      "ID,Type,Value,Desc\nint32,AQiuBuffType,double,string\na,b,c,d\n,,,\n"
                      "11,1,0.2,Up\n12,2,0.1,Down\n14,2,0.125,Dim\n");
    player::LoadCsvText(config::DropTable::Instance(),
                        "ID,Group,ItemID,MinNum,MaxNum\nint32,int32,int32,int32,int32\na,b,c,d,e\n,,,,\n"
                        "900,1,601,2,2\n");
    player::LoadCsvText(config::HeroTable::Instance(),
                        "ID,Race,Name\nint32,HeroRaceType,string\ni,r,n\n,,\n"
                        "101,1,Ash\n102,2,Birch\n103,1,Cedar\n");
    bed_.SetNow(Bed::kNoon);
  }
  ~SaveAQiuHarvestScreensTest() override {
    ui::UIHelper::CloseDialog("SaveAQiuHarvestAtStrongholdDialog", true);
    ui::UIHelper::CloseDialog("SaveAQiuTreasureChestUseDialog", true);
    bed_.Loop().StepFrames(2);
    config::DropTable::Instance().Unload();
    config::HeroTable::Instance().Unload();
    platform::UIPackage::RemovePackage("IconHead");
    platform::UIPackage::RemovePackage("Common");
  }

  void Boxes(const std::string& infos) {
    bed_.Deliver("ActivityAQiuBoxNotify", R"({"TplID": 23, "InfoList": [)" + infos + R"(], "LastBoxId": 0, "IsInit": true})");
  }
  std::vector<pbproto::ActivityOpenAQiuBoxRequest> Opened() {
    return bed_.Sent<pbproto::ActivityOpenAQiuBoxRequest>("ActivityOpenAQiuBoxRequest");
  }
  std::shared_ptr<SaveAQiuHarvestAtStrongholdDialog> OpenHarvest() {
    auto d = bed_.Open<SaveAQiuHarvestAtStrongholdDialog>("SaveAQiuHarvestAtStrongholdDialog");
    EXPECT_TRUE(d && d->_boxPage && d->_heroPage && d->_monsterPage);
    return d;
  }
  SaveAQiuHarvestAtStrongholdBoxItem* Row(const std::shared_ptr<SaveAQiuHarvestAtStrongholdDialog>& d, int i) {
    return dynamic_cast<SaveAQiuHarvestAtStrongholdBoxItem*>(d->_boxPage->list->GetItemAt(i));
  }

  Bed bed_;
};

// Without elite entries the monster tab is hidden; the list the screen asks for on opening shows
// it, and the claimable step lights its red dot.
TEST_F(SaveAQiuHarvestScreensTest, TheMonsterTabFollowsTheServersEliteList) {
  auto d = OpenHarvest();
  ASSERT_TRUE(d && d->_btnTab2);
  EXPECT_FALSE(d->_btnTab2->Content()->Visible());
  const auto asked = bed_.Sent<pbproto::ActivityAQiuEliteMonsterRequest>("ActivityAQiuEliteMonsterRequest");
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked[0].Action, pbproto::AQiuEliteMonsterActionType::AQiuEliteMonsterActionPullList);
  EXPECT_EQ(asked[0].TplID, Bed::kSeason);
  bed_.Loop().StepFrames(3);
  ASSERT_EQ(bed_.Data().MonsterStepList.size(), 3u);
  EXPECT_TRUE(d->_btnTab2->Content()->Visible());
  EXPECT_EQ(PageOf(d->_btnTab2->redDot), 1) << "step 7 waits to be claimed";

  // The monster tab opens the third page, which asks for the farthest monster and shows it when it comes.
  ASSERT_TRUE(d->_btnTab2->Content()->FireClick());
  EXPECT_EQ(d->_page->SelectedIndex(), 2);
  bed_.Loop().Settle();
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(bed_.Data().MonsterId, 8);
  EXPECT_EQ(TextOf(d->_monsterPage->txtName), "Dragon");
}

// The store lists every kind in table order with the number owned, the price against the keys
// held and the picture page; the rows follow the server's box push.
TEST_F(SaveAQiuHarvestScreensTest, TheStoreShowsEveryKindWithWhatIsOwnedAndItsPrice) {
  bed_.SetBag(601, 20);
  Boxes(R"({"ID": 3, "Num": 5})");
  auto d = OpenHarvest();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->_boxPage->_boxIds, (std::vector<std::int32_t>{1, 2, 3}));
  ASSERT_EQ(d->_boxPage->list->NumItems(), 3);
  auto* small = Row(d, 0);
  auto* golden = Row(d, 2);
  ASSERT_TRUE(small && golden);
  EXPECT_EQ(TextOf(small->txtBoxNum), "0");
  EXPECT_EQ(TextOf(small->txtCostNum), "20/2");
  EXPECT_EQ(PageOf(small->state), 0);
  EXPECT_EQ(TextOf(golden->txtBoxName), "Golden");
  EXPECT_EQ(TextOf(golden->txtBoxNum), "5");
  EXPECT_EQ(TextOf(golden->txtCostNum), "20/30");
  EXPECT_EQ(PageOf(golden->state), 1);
  EXPECT_EQ(PageOf(golden->box), 2);
  EXPECT_EQ(PageOf(Row(d, 1)->box), 1);

  Boxes(R"({"ID": 3, "Num": 2})");
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(TextOf(Row(d, 2)->txtBoxNum), "2");
}

// The open button by what is owned and payable: payable once of three owned opens one at once;
// several payable opens the several-chests screen whose choice goes to the server; none owned
// but payable tells so; a free kind offers every owned chest.
TEST_F(SaveAQiuHarvestScreensTest, TheOpenButtonOpensOneAskHowManyOrTellsWhy) {
  bed_.SetBag(601, 100);
  Boxes(R"({"ID": 2, "Num": 4}, {"ID": 3, "Num": 5})");
  auto d = OpenHarvest();
  ASSERT_TRUE(d);

  // None of kind 1 owned, its price payable: the tip.
  Bed::Tap(Row(d, 0)->btnOpen);
  const auto& tips = bed_.Tips();
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_EQ(tips[0], "SaveAQiuBoxTips");
  EXPECT_TRUE(Opened().empty());

  // Five of kind 3 at 30 with 100 held: the several-chests screen at most 3.
  Bed::Tap(Row(d, 2)->btnOpen);
  bed_.Loop().StepFrames(3);
  auto use = std::dynamic_pointer_cast<SaveAQiuTreasureChestUseDialog>(
      ui::UIDialogManager::Instance().GetDialog("SaveAQiuTreasureChestUseDialog"));
  ASSERT_TRUE(use);
  EXPECT_EQ(use->_boxId, 3);
  EXPECT_EQ(use->_count, 3);
  EXPECT_EQ(use->_boxNum, 5);
  EXPECT_EQ(use->_name->Text(), "Golden");
  Bed::Tap(use->_minusBtn);
  Bed::Tap(use->_okBtn);
  auto sent = Opened();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].InfoList[0].ID, 3);
  EXPECT_EQ(sent[0].InfoList[0].Num, 2);
  bed_.Loop().StepFrames(2);

  // A free kind owned 4 times: the several-chests screen with all 4.
  Bed::Tap(Row(d, 1)->btnOpen);
  bed_.Loop().StepFrames(3);
  use = std::dynamic_pointer_cast<SaveAQiuTreasureChestUseDialog>(
      ui::UIDialogManager::Instance().GetDialog("SaveAQiuTreasureChestUseDialog"));
  ASSERT_TRUE(use);
  EXPECT_EQ(use->_count, 4);
  EXPECT_FALSE(use->_txtCostNum->Visible());
}

TEST_F(SaveAQiuHarvestScreensTest, AKindPayableOnceOfThreeOwnedOpensOneAtOnce) {
  bed_.SetBag(601, 3);
  Boxes(R"({"ID": 1, "Num": 3})");
  auto d = OpenHarvest();
  ASSERT_TRUE(d);
  Bed::Tap(Row(d, 0)->btnOpen);
  const auto sent = Opened();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].TplID, Bed::kSeason);
  EXPECT_EQ(sent[0].InfoList[0].ID, 1);
  EXPECT_EQ(sent[0].InfoList[0].Num, 1);
  bed_.Loop().StepFrames(2);
  EXPECT_FALSE(Bed::IsOpen("SaveAQiuTreasureChestUseDialog"));
}

// Heroes by power, highest first, each with its buff percentage: none "+0%" on page 0, a sum of
// −0.125 "-12.5%" on page 1; a race tab keeps that race only.
TEST_F(SaveAQiuHarvestScreensTest, TheHeroPageSortsByPowerAndShowsBuffsAndFiltersByRace) {
  bed_.Deliver("ActivitySaveAQiuHeroNotify",
               R"({"TplID": 23, "SetHeroID": 0, "infoList": [{"HeroID": 101, "Force": 500, "BattleTimes": 0, "HeroUid": "a"},
                  {"HeroID": 102, "Force": 800, "BattleTimes": 0, "HeroUid": "b"},
                  {"HeroID": 103, "Force": 600, "BattleTimes": 0, "HeroUid": "c"}],
                  "buffList": [{"ID": 14, "HeroID": 102}, {"ID": 11, "HeroID": 103}], "IsInit": true})");
  auto d = OpenHarvest();
  ASSERT_TRUE(d);
  SaveAQiuHarvestAtStrongholdHeroPage* page = d->_heroPage;
  page->tabList->SetNumItems(6);
  ASSERT_TRUE(d->_btnTab1 && d->_btnTab1->Content() && d->_btnTab1->Content()->FireClick()) << "the hero tab";
  EXPECT_EQ(d->_page->SelectedIndex(), 1);
  ASSERT_EQ(page->_infos.size(), 3u);
  EXPECT_EQ(page->_infos[0].HeroID, 103) << "600 and 20%: 720";
  EXPECT_EQ(page->_infos[1].HeroID, 102) << "800 less 12.5%: 700";
  EXPECT_EQ(page->_infos[2].HeroID, 101);
  struct Shown {
    const char* force;
    std::int64_t power;
    const char* value;
    int buffPage;
  };
  const Shown shown[] = {{"103", 720, "+20%", 0}, {"102", 700, "-12.5%", 1}, {"101", 500, "+0%", 0}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(shown[i].force);
    auto* cell = page->heroList->GetItemAt(i)->AsCom();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(TextOf(cell->GetChild("force")), player::UITextHelper::GetFight(shown[i].power));
    EXPECT_EQ(TextOf(cell->GetChild("txtValue")), shown[i].value);
    EXPECT_EQ(PageOf(cell->GetController("buff")), shown[i].buffPage);
    EXPECT_NE(dynamic_cast<hero::UnitRole*>(cell->GetChild("grid")), nullptr);
  }
  EXPECT_EQ(SaveAQiuHarvestAtStrongholdHeroPage::BuffText(0.12345), "+12.35%") << "two decimals, halves away from zero";

  // The water tab (race 1) keeps Ash and Cedar.
  Bed::Tap(page->tabList->GetItemAt(1));
  EXPECT_EQ(page->_selectType, 1);
  ASSERT_EQ(page->_infos.size(), 2u);
  EXPECT_EQ(page->_infos[0].HeroID, 103);
  EXPECT_EQ(page->_infos[1].HeroID, 101);
  Bed::Tap(page->tabList->GetItemAt(0));
  EXPECT_EQ(page->_infos.size(), 3u);
}

// The season table loaded again while the hero page shows, with a buff table of the new load: the
// next render of the list shows the new load's buff and the power it gives.
TEST_F(SaveAQiuHarvestScreensTest, AHeroPageRenderAfterAReloadOfTheSeasonTableShowsTheNewLoadsBuff) {
  bed_.Deliver("ActivitySaveAQiuHeroNotify",
               R"({"TplID": 23, "SetHeroID": 0, "infoList": [{"HeroID": 103, "Force": 600, "BattleTimes": 0, "HeroUid": "c"}],
                  "buffList": [{"ID": 11, "HeroID": 103}], "IsInit": true})");
  auto d = OpenHarvest();
  ASSERT_TRUE(d);
  SaveAQiuHarvestAtStrongholdHeroPage* page = d->_heroPage;
  ASSERT_TRUE(d->_btnTab1 && d->_btnTab1->Content() && d->_btnTab1->Content()->FireClick()) << "the hero tab";
  ASSERT_EQ(page->_infos.size(), 1u);
  ASSERT_EQ(TextOf(page->heroList->GetItemAt(0)->AsCom()->GetChild("txtValue")), "+20%");
  bed_.ReloadSeasons();
  bed_.Bed().Nested(Bed::kSeason, &config::ActivitySeason::ActivityAQiuBuffTable,
                    "ID,Type,Value,Desc\nint32,AQiuBuffType,double,string\na,b,c,d\n,,,\n11,1,0.5,Up\n");
  page->heroList->RefreshVirtualList();
  auto* cell = page->heroList->GetItemAt(0)->AsCom();
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(TextOf(cell->GetChild("txtValue")), "+50%");
  EXPECT_EQ(TextOf(cell->GetChild("force")), player::UITextHelper::GetFight(std::int64_t{900}));
}

}  // namespace saveaqiu_harvest_screens_test
}  // namespace activity
