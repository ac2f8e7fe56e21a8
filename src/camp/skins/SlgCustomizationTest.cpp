#include "camp/skins/SlgCustomization.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/flags/SlgFlagWidgets.h"
#include "camp/skins/SlgSkinChange.h"
#include "camp/skins/SlgSkinSkills.h"
#include "camp/skins/SlgSkinStarUp.h"
#include "camp/testing/CampTestBed.h"
#include "config/ItemTable.h"
#include "config/SlgBuffTable.h"
#include "config/SlgSkinStarTable.h"
#include "config/SlgSkinTable.h"
#include "config/SystemJumpTable.h"
#include "config/TableServices.h"
#include "config/rules/Camp.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "item/ItemHelper.h"
#include "item/ItemSourceDialog.h"
#include "net/messages/campcoach.pb.h"
#include "net/messages/item.pb.h"
#include "net/messages/slgskin.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapControl.h"
#include "ui/testing/TapListItem.h"
#include "worldmap/model/SlgData.h"

namespace camp {
namespace customization_test {

using player::LoadCsvText;
using Unit = pbproto::SlgSkinUnitID;

std::string Skin(std::int32_t unit, std::int32_t skin, bool wear, std::int32_t star, std::int32_t type) {
  return "{\"SlgSkinUnitID\": " + std::to_string(unit) + ", \"Skin\": " + std::to_string(skin) +
         ", \"IsWear\": " + (wear ? "true" : "false") + ", \"IsDefault\": false, \"Star\": " + std::to_string(star) +
         ", \"SlgSkinType\": " + std::to_string(type) + "}";
}

// The fixture's skin star rows, as SetUp loads them: `rows` replace them in a reload.
std::string SkinStarCsv(const std::string& rows) {
  return "ID,SlgSkinType,Star,NeedItems,SlgSkill,SlgActiveSkill,SkinId,ItemId,LimitMoney\n"
         "int32,SlgSkinType,int32,list<int32>,list<int32>,list<int32>,int32,int32,int64\n"
         "a,b,c,d,e,f,g,h,i\n,,,,,,,,\n" +
         rows;
}

// The screens a button leads to, as they will be built: each writes down its argument.
class OpenedRecorder : public ui::UIDialog {
 public:
  void OnCreate(const Args& args) override { arg_ = args; }
  void OnOpen() override { opened.push_back({dialogName, arg_}); }
  void ReOpen(const Args& args) override {
    OnCreate(args);
    OnOpen();
  }
  struct Opening {
    std::string name;
    std::any arg;
  };
  static inline std::vector<Opening> opened;

 private:
  std::any arg_;
};

// Town skins 701 (owned at star 0 and worn by the town, star 1 costs 2 of item 9701, 3 held) and
// 702 (locked, no cost), 703 (needs a recharge of 500: never listed); march-team skins 711 (owned,
// worn by the second team, active skill 811 and passive 812) and 712 (locked, 1 of item 9712 needed,
// none held). The first march team is unlocked, the second not.
class CustomizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.LogIn("t-ann");
    LoadCsvText(config::SlgSkinStarTable::Instance(),
                "ID,SlgSkinType,Star,NeedItems,SlgSkill,SlgActiveSkill,SkinId,ItemId,LimitMoney\n"
                "int32,SlgSkinType,int32,list<int32>,list<int32>,list<int32>,int32,int32,int64\n"
                "a,b,c,d,e,f,g,h,i\n,,,,,,,,\n"
                "701,1,0,9701;1,801,,7010,9701,0\n701,1,1,9701;2,801;802,,7011,9701,0\n"
                "702,1,0,,802,,7020,9702,0\n703,1,0,9703;1,801,,7030,9703,500\n"
                "711,2,0,9711;1,812,811,7110,9711,0\n711,2,1,9711;1,812,811,7111,9711,0\n"
                "712,2,0,9712;1,812,811,7120,9712,0\n712,2,1,9712;1,812,811,7121,9712,0\n");
    LoadCsvText(config::SlgSkinTable::Instance(),
                "ID,Name,Desc,Quality,UIModelRes,UIShowModelRes\nint32,string,string,int32,string,string\n"
                "a,b,c,d,e,f\n,,,,,\n7010,Stone Town,Grey,2,,\n7011,Stone Town+,Grey,2,,\n7020,Wood Town,Brown,1,,\n"
                "7030,Gold Town,Gold,4,,\n7110,Iron Cart,Fast,3,,\n7111,Iron Cart+,Fast,3,,\n"
                "7120,Bone Cart,Slow,1,,\n7121,Bone Cart+,Slow,1,,\n");
    LoadCsvText(config::SlgBuffTable::Instance(),
                "ID,Group,Name,Desc,Icon,Type,EffectiveTime,Morale,CD\n"
                "int32,int32,string,string,string,int32,int32,int32,int32\na,b,c,d,e,f,g,h,i\n,,,,,,,,\n"
                "801,1,Wall,Stronger walls,ui://Icons/b801,1,0,0,0\n802,2,Roof,Dry,ui://Icons/b802,1,0,0,0\n"
                "811,5,Charge,Run,ui://Icons/b811,0,600,30,100000\n812,6,Guard,Hold,ui://Icons/b812,1,0,0,0\n");
    LoadCsvText(config::ItemTable::Instance(),
                "ID,Name,Type,Quality,Icon\nint32,string,ItemType,int32,string\na,b,c,d,e\n,,,,\n"
                "9701,Town Stone,1,1,ui://Icons/i9701\n9712,Bone,1,1,ui://Icons/i9712\n711,Iron Cart Pass,1,3,ui://Icons/i711\n");
    auto& tables = config::TableServices::Get();
    tables.ownedCampSkin = [this](std::int32_t id) { return SlgBuildingHelper::GetSlgUnitSkinInfoBySkinId(bed_.Agent(), id); };
    tables.itemTotal = [this](std::int32_t id) { return item::ItemHelper::GetItemTotalNumByID(bed_.Agent(), id); };
    bed_.Push("SlgSkinNotify", "{\"isInit\": true, \"skins\": [" + Skin(1, 701, true, 0, 1) + "," + Skin(22, 711, true, 0, 2) +
                                   "], \"skills\": []}");
    bed_.Push("ItemNotify", R"({"isInit": true, "infoList": [{"ItemUid": "i9701", "ItemID": 9701, "Num": 3,
        "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0}]})");
    pbproto::CampCoachInfo team;
    team.CampId = 10901;
    team.Index = 1;
    bed_.Agent().Get<worldmap::SlgData>().CoachStore.GetElement(1)->SetData(team);
    CampTestBed::AddPackageFile("SlbSkin.json");
    RegisterSlgCustomization();
    bed_.AddDialogRow("SlgBuildingCustomizationDialog", "SlgBuildingCustomizationDialog").Package = {"SlbSkin"};
    for (const char* name : {"SlgBuildingSkinNewGetDialog", "SlgBuildingCustomizationStarUpDialog", "ItemSourceDialog"}) {
      bed_.AddDialogRow(name, "Tip");
    }
    ui::UIDialogManager::Instance().RegisterAllDialog(
        {ui::MakeDialogType<SlgBuildingCustomizationDialog>("SlgBuildingCustomizationDialog"),
         ui::MakeDialogType<OpenedRecorder>("SlgBuildingSkinNewGetDialog"),
         ui::MakeDialogType<OpenedRecorder>("SlgBuildingCustomizationStarUpDialog")});
    OpenedRecorder::opened.clear();
    CampTestBed::Tips().clear();
  }
  void TearDown() override {
    for (const char* name : {"SlgBuildingCustomizationDialog", "SlgBuildingSkinNewGetDialog",
                             "SlgBuildingCustomizationStarUpDialog", "ItemSourceDialog"}) {
      ui::UIHelper::CloseDialog(name, true);
    }
    bed_.Loop().StepFrames(2);
    config::TableServices::Get().ownedCampSkin = nullptr;
    config::TableServices::Get().itemTotal = nullptr;
    config::SlgSkinStarTable::Instance().Unload();
    config::SlgSkinTable::Instance().Unload();
    config::SlgBuffTable::Instance().Unload();
    config::ItemTable::Instance().Unload();
  }

  std::shared_ptr<SlgBuildingCustomizationDialog> Open() {
    auto task = ui::UIHelper::OpenDialog<SlgBuildingCustomizationDialog>("SlgBuildingCustomizationDialog");
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
    bed_.Loop().StepFrames(1);
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  void Tap(platform::GObject* object) { ui::testkit::Tap(object); }
  // A tap on a tab bar's button, as the finger reaches it.
  static void TapChild(platform::GList* bar, int index) {
    ASSERT_NE(bar, nullptr);
    platform::GObject* button = bar->GetChildAt(index);
    ASSERT_NE(button, nullptr) << index;
    EXPECT_TRUE(button->FireClick()) << index;
  }
  std::vector<pbproto::SlgSkinRequest> Wears() {
    std::vector<pbproto::SlgSkinRequest> out;
    for (auto& req : bed_.Sent<pbproto::SlgSkinRequest>("SlgSkinRequest")) {
      if (req.reqType == pbproto::SlgSkinRequestType::SelectSkin) out.push_back(req);
    }
    return out;
  }
  SlgCustomSkinItem* Cell(platform::GList* list, int i) { return dynamic_cast<SlgCustomSkinItem*>(list->GetChildAt(i)); }

  CampTestBed bed_;
};

// The screen opens on the town with the first town skin: its view, skill, state, red dot and cell.
TEST_F(CustomizationTest, OpensOnTheTownWithItsFirstSkin) {
  auto dialog = Open();
  ASSERT_TRUE(dialog && dialog->_wallList && dialog->_mainBuilding && dialog->_skill && dialog->_state);
  // 703 needs a recharge the player has not made: not listed, the handbook included.
  ASSERT_EQ(dialog->_cityTypeSkinLst.size(), 2u);
  EXPECT_EQ(dialog->_wallList->NumItems(), 2);
  EXPECT_EQ(dialog->_wallList2->NumItems(), 2);
  EXPECT_EQ(dialog->_coachTypeSkinLst.size(), 2u);
  ASSERT_NE(dialog->CurSlgSkinStar(), nullptr);
  EXPECT_EQ(dialog->CurSlgSkinStar()->ID, 701);
  EXPECT_EQ(dialog->_curSlgSkinUnitID, Unit::SlgSkinUnitIDCity);
  EXPECT_EQ(dialog->_state->SelectedIndex(), 2);  // worn by the town
  EXPECT_EQ(dialog->_mainBuilding->_name->Text(), "Stone Town");
  EXPECT_EQ(dialog->_skill->_name->Text(), "Wall");
  EXPECT_EQ(dialog->_upgrade->GetController("redDot")->SelectedIndex(), 1);  // 3 held, star 1 needs 2
  SlgCustomSkinItem* first = Cell(dialog->_wallList, 0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->_state->SelectedIndex(), 0);
  EXPECT_EQ(first->_wear->SelectedIndex(), 1);
  EXPECT_EQ(first->_selectCoach->Text(), "城镇");
  EXPECT_EQ(first->_redDot->SelectedIndex(), 1);
  EXPECT_EQ(dialog->_tabCity->GetController("redDot")->SelectedIndex(), 1);
  // A locked skin without a cost: state 0, nothing sent, nothing opened.
  dialog->SelectCitySkin(1);
  EXPECT_EQ(dialog->_state->SelectedIndex(), 0);
  EXPECT_EQ(Cell(dialog->_wallList, 1)->_selectCoach->Text(), "");
  dialog->Wear();
  bed_.Loop().StepFrames(2);
  EXPECT_TRUE(OpenedRecorder::opened.empty());
  EXPECT_TRUE(Wears().empty());
}

// The skin stars loaded again between the drawing and the taps: the wear tap reads the new load's
// row of the selected skin (it now costs an item held, so the unlock uses it), a cell drawn again
// shows the new load's look, and a skin the new load no longer has is worn no more.
TEST_F(CustomizationTest, TapsAndCellsAfterAReloadReadTheNewRows) {
  auto dialog = Open();
  ASSERT_TRUE(dialog && dialog->_wallList && dialog->_wear);
  ASSERT_TRUE(ui::testkit::TapListItem(dialog->_wallList, 1));  // 702: locked, no cost
  ASSERT_EQ(dialog->CurSlgSkinStar()->ID, 702);
  LoadCsvText(config::SlgSkinStarTable::Instance(),
              SkinStarCsv("701,1,0,9701;1,801,,7010,9701,0\n701,1,1,9701;2,801;802,,7011,9701,0\n"
                          "702,1,0,9701;1,802,,7030,9702,0\n711,2,0,9711;1,812,811,7110,9711,0\n"
                          "712,2,0,9712;1,812,811,7120,9712,0\n"));
  Tap(dialog->_wear);
  ASSERT_TRUE(bed_.WaitFor("ItemUseRequest", 1));
  EXPECT_EQ(bed_.Sent<pbproto::ItemUseRequest>("ItemUseRequest")[0].infoList[0].ItemUid, "i9701");
  dialog->_wallList->RefreshVirtualList();
  EXPECT_EQ(Cell(dialog->_wallList, 1)->_name->Text(), "Gold Town");

  LoadCsvText(config::SlgSkinStarTable::Instance(),
              SkinStarCsv("701,1,0,9701;1,801,,7010,9701,0\n711,2,0,9711;1,812,811,7110,9711,0\n"));
  Tap(dialog->_wear);
  dialog->_wallList->RefreshVirtualList();
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(bed_.Sent<pbproto::ItemUseRequest>("ItemUseRequest").size(), 1u);
  EXPECT_EQ(Cell(dialog->_wallList, 1)->_name->Text(), "Gold Town") << "gone from the new load: left as it was";
}

// Wearing sends the unit of the list: the town, then 21 right after entering the march teams; a
// skin held by another team shows state 1 with that team's name.
TEST_F(CustomizationTest, WearingSendsTheUnitOfTheList) {
  auto dialog = Open();
  ASSERT_TRUE(dialog);
  dialog->Wear();
  TapChild(dialog->_tab, 1);
  EXPECT_EQ(dialog->_curSlgSkinType, pbproto::SlgSkinType::SlgSkinCoach);
  EXPECT_EQ(dialog->_curSlgSkinUnitID, Unit::SlgSkinUnitIDCoach1);
  EXPECT_EQ(dialog->_page->SelectedIndex(), 1);
  EXPECT_EQ(dialog->CurSlgSkinStar()->ID, 711);
  EXPECT_EQ(dialog->_state->SelectedIndex(), 1);  // worn, but by the second team
  EXPECT_EQ(Cell(dialog->_wallList1, 0)->_selectCoach->Text(), "兽车二");
  // The march-team skills: the active one first, then the passive one.
  auto* skills = dynamic_cast<platform::GList*>(dialog->_coachSkillInfo->GetChild("skillLst"));
  ASSERT_TRUE(skills && skills->NumChildren() == 2);
  auto name = [&](int i) {
    return dynamic_cast<platform::GTextField*>(dynamic_cast<platform::GComponent*>(skills->GetChildAt(i))->GetChild("name"))
        ->Text();
  };
  EXPECT_EQ(name(0), "Charge");
  EXPECT_EQ(name(1), "Guard");
  // A tap on a skill icon shows its tip with the skin it comes from.
  Tap(dynamic_cast<platform::GComponent*>(skills->GetChildAt(0))->GetChild("skillItem"));
  ASSERT_NE(dialog->_skillTips, nullptr);
  EXPECT_TRUE(dialog->_skillTips->Visible());
  EXPECT_EQ(dialog->_skillTips->_name->Text(), "Charge");
  EXPECT_EQ(dialog->_skillTips->_from->Text(), "from Iron Cart");
  dialog->Wear();
  ASSERT_TRUE(bed_.WaitFor("SlgSkinRequest", 2));
  const auto wears = Wears();
  ASSERT_EQ(wears.size(), 2u);
  EXPECT_EQ(wears[0].SlgSkinUnitID, Unit::SlgSkinUnitIDCity);
  EXPECT_EQ(wears[0].Skin, 701);
  EXPECT_EQ(wears[1].SlgSkinUnitID, Unit::SlgSkinUnitIDCoach1);
  EXPECT_EQ(wears[1].Skin, 711);
}

// A locked march team restores the tab with "SlgCoachUnlock"; an unlock short of items opens the
// item's source instead of sending anything.
TEST_F(CustomizationTest, LockedTeamsAndShortUnlocks) {
  auto dialog = Open();
  ASSERT_TRUE(dialog);
  TapChild(dialog->_tab, 1);
  TapChild(dialog->_coachTabLst, 1);  // the second team is locked
  EXPECT_EQ(dialog->_curSlgSkinUnitID, Unit::SlgSkinUnitIDCoach1);
  EXPECT_EQ(dialog->_selectCoachTabBtnIdx, 0);
  bed_.Loop().StepFrames(2);
  ASSERT_FALSE(CampTestBed::Tips().empty());
  EXPECT_EQ(CampTestBed::Tips().back(), "SlgCoachUnlock");
  dialog->SelectCoachSkin(1);  // 712: locked, 0 of 1 held
  auto* title = dynamic_cast<platform::GTextField*>(dialog->_asset1->GetChild("title"));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->Text(), "0/1");
  EXPECT_EQ(dialog->_asset1->GetController("state")->SelectedIndex(), 1);
  dialog->Wear();
  bed_.Loop().StepFrames(4);
  EXPECT_NE(ui::UIHelper::GetDialog<item::ItemSourceDialog>(), nullptr);
  EXPECT_TRUE(bed_.Sent<pbproto::ItemUseRequest>("ItemUseRequest").empty());
  // Without the first team unlocked the march-team tab itself is refused and the page restored.
  TapChild(dialog->_tab, 0);
  bed_.Agent().Get<worldmap::SlgData>().CoachStore.ClearElements();
  CampTestBed::Tips().clear();
  dialog->_page->SetSelectedIndexSilently(1);
  TapChild(dialog->_tab, 1);
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(dialog->_page->SelectedIndex(), 0);
  EXPECT_EQ(dialog->_curSlgSkinType, pbproto::SlgSkinType::SlgSkinCity);
  ASSERT_FALSE(CampTestBed::Tips().empty());
  EXPECT_EQ(CampTestBed::Tips().back(), "SlgCoachUnlock");
}

// A push raising the selected skin's star taps its cell again; the upgrade button opens the star
// rise with the skin and the unit.
TEST_F(CustomizationTest, AStarPushRetapsTheSelectedCell) {
  auto dialog = Open();
  ASSERT_TRUE(dialog);
  Tap(dialog->_upgrade);
  bed_.Loop().StepFrames(4);
  ASSERT_EQ(OpenedRecorder::opened.size(), 1u);
  EXPECT_EQ(OpenedRecorder::opened[0].name, "SlgBuildingCustomizationStarUpDialog");
  const auto* args = std::any_cast<std::vector<std::any>>(&OpenedRecorder::opened[0].arg);
  ASSERT_TRUE(args && args->size() == 2);
  EXPECT_EQ(std::any_cast<std::int32_t>((*args)[0]), 701);
  EXPECT_EQ(std::any_cast<Unit>((*args)[1]), Unit::SlgSkinUnitIDCity);
  bed_.Push("SlgSkinNotify", "{\"isInit\": false, \"skins\": [" + Skin(1, 701, true, 1, 1) + "], \"skills\": []}");
  bed_.Loop().StepFrames(1);
  ASSERT_NE(dialog->CurSlgSkinStar(), nullptr);
  EXPECT_EQ(dialog->CurSlgSkinStar()->Star, 1);
  EXPECT_EQ(dialog->_mainBuilding->_name->Text(), "Stone Town+");
  EXPECT_EQ(Cell(dialog->_wallList, 0)->_slgSkinStar->Star, 1);
  EXPECT_EQ(dialog->_upgrade->GetController("redDot")->SelectedIndex(), 0);  // no star 2
}

// Unlocking a skin uses one item; the new-skin screen opens with the push bringing its record.
TEST_F(CustomizationTest, AnUnlockUsesTheItemAndOpensTheNewSkin) {
  bed_.Push("ItemNotify", R"({"isInit": false, "infoList": [{"ItemUid": "i9712", "ItemID": 9712, "Num": 1,
      "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0}]})");
  auto dialog = Open();
  ASSERT_TRUE(dialog);
  TapChild(dialog->_tab, 1);
  dialog->SelectCoachSkin(1);
  dialog->Wear();
  ASSERT_TRUE(bed_.WaitFor("ItemUseRequest", 1));
  const auto used = bed_.Sent<pbproto::ItemUseRequest>("ItemUseRequest");
  ASSERT_EQ(used[0].infoList.size(), 1u);
  EXPECT_EQ(used[0].infoList[0].ItemUid, "i9712");
  EXPECT_EQ(used[0].infoList[0].Num, 1);
  bed_.Loop().StepFrames(3);
  EXPECT_TRUE(OpenedRecorder::opened.empty());  // not before the server has given the skin
  bed_.Push("SlgSkinNotify", "{\"isInit\": false, \"skins\": [" + Skin(21, 712, false, 0, 2) + "], \"skills\": []}");
  bed_.Loop().StepFrames(3);
  ASSERT_FALSE(OpenedRecorder::opened.empty());
  EXPECT_EQ(OpenedRecorder::opened[0].name, "SlgBuildingSkinNewGetDialog");
  EXPECT_EQ(std::any_cast<std::int32_t>(OpenedRecorder::opened[0].arg), 712);
}

// The star rise over the same fixture, with its result screen.
class StarUpTest : public CustomizationTest {
 protected:
  void SetUp() override {
    CustomizationTest::SetUp();
    RegisterSlgSkinStarUp();
    bed_.AddDialogRow("SlgBuildingCustomizationStarUpDialog", "SlgBuildingCustomizationStarUpDialog").Package = {"SlbSkin"};
    bed_.AddDialogRow("SlgSkinUpgradeDialog", "SlgSkinUpgradeDialog").Package = {"SlbSkin"};
    ui::UIDialogManager::Instance().RegisterAllDialog(
        {ui::MakeDialogType<SlgBuildingCustomizationStarUpDialog>("SlgBuildingCustomizationStarUpDialog"),
         ui::MakeDialogType<SlgSkinUpgradeDialog>("SlgSkinUpgradeDialog")});
  }
  void TearDown() override {
    ui::UIHelper::CloseDialog("SlgSkinUpgradeDialog", true);
    CustomizationTest::TearDown();
  }
  std::shared_ptr<SlgBuildingCustomizationStarUpDialog> OpenStarUp(std::int32_t skin, Unit unit) {
    auto task = ui::UIHelper::OpenDialog<SlgBuildingCustomizationStarUpDialog>(
        "SlgBuildingCustomizationStarUpDialog", std::any(std::vector<std::any>{std::any(skin), std::any(unit)}));
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
    bed_.Loop().StepFrames(1);
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  std::vector<std::string> SkillNames(platform::GList* list) {
    std::vector<std::string> out;
    for (int i = 0; i < list->NumChildren(); ++i) {
      if (auto* cell = dynamic_cast<SlgCustomSkillItem*>(list->GetChildAt(i))) out.push_back(cell->_name->Text());
    }
    return out;
  }
};

// The tab of the next star, its cost and the star rise: the result screen opens with the push
// that raises the star, not before; then the last tab shows state 1 and the button sends nothing.
TEST_F(StarUpTest, TheResultOpensWithThePushThatRaisesTheStar) {
  auto dialog = OpenStarUp(701, Unit::SlgSkinUnitIDCity);
  ASSERT_TRUE(dialog && dialog->_starLst && dialog->_state);
  EXPECT_EQ(dialog->_starLst->NumItems(), 1);
  EXPECT_EQ(dialog->_curSelectIdx, 0);
  EXPECT_EQ(dialog->_stateIdx, 0);
  EXPECT_EQ(dialog->_state->SelectedIndex(), 0);
  auto* cost = dynamic_cast<platform::GTextField*>(dialog->_consume->GetChild("title"));
  EXPECT_EQ(cost->Text(), "3/2");
  auto* tabTitle = dynamic_cast<platform::GTextField*>(
      dynamic_cast<platform::GComponent*>(dialog->_starLst->GetChildAt(0))->GetChild("title"));
  EXPECT_EQ(tabTitle->Text(), "Star 1");
  EXPECT_EQ(SkillNames(dialog->_skillLst), (std::vector<std::string>{"Wall", "Roof"}));
  Tap(dialog->_upgrade);
  ASSERT_TRUE(bed_.WaitFor("SlgSkinRequest", 1));
  const auto sent = bed_.Sent<pbproto::SlgSkinRequest>("SlgSkinRequest");
  EXPECT_EQ(sent[0].reqType, pbproto::SlgSkinRequestType::UpgradeSkin);
  EXPECT_EQ(sent[0].SlgSkinUnitID, Unit::SlgSkinUnitIDCity);
  EXPECT_EQ(sent[0].Skin, 701);
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(ui::UIHelper::GetDialog<SlgSkinUpgradeDialog>(), nullptr);  // no answer yet
  bed_.Push("SlgSkinNotify", "{\"isInit\": false, \"skins\": [" + Skin(1, 701, true, 1, 1) + "], \"skills\": []}");
  bed_.Loop().StepFrames(4);
  auto result = ui::UIHelper::GetDialog<SlgSkinUpgradeDialog>();
  ASSERT_NE(result, nullptr);
  ASSERT_TRUE(result->_topInfo && result->_topInfo->_starComp && result->_topInfo->_nextStarComp);
  EXPECT_EQ(result->_topInfo->_nameLabel->Text(), "Stone Town+");
  EXPECT_EQ(result->_topInfo->_starComp->_star, 0);
  EXPECT_EQ(result->_topInfo->_nextStarComp->_star, 1);
  // The old star had one skill fewer: that row's old cell stays empty.
  ASSERT_EQ(result->_skillLst->NumChildren(), 2);
  auto* row = dynamic_cast<platform::GComponent*>(result->_skillLst->GetChildAt(1));
  EXPECT_FALSE(row->GetChild("skillItemOld")->Visible());
  EXPECT_TRUE(row->GetChild("skillItemNew")->Visible());
  // The highest star: the last tab, state 1; the button sends nothing more.
  EXPECT_EQ(dialog->_curStar, 1);
  EXPECT_EQ(dialog->_stateIdx, 1);
  Tap(dialog->_upgrade);
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(bed_.Sent<pbproto::SlgSkinRequest>("SlgSkinRequest").size(), 1u);
}

// The skin stars loaded again while the star rise shows: the rise's tap reads the new load's cost
// of the next star (now more than held: the item's source, nothing sent), and a next star the
// reload took away does nothing.
TEST_F(StarUpTest, TheRiseTapAfterAReloadReadsTheNextStarsNewRow) {
  auto dialog = OpenStarUp(701, Unit::SlgSkinUnitIDCity);
  ASSERT_TRUE(dialog && dialog->_upgrade);
  ASSERT_EQ(dialog->_stateIdx, 0);  // 3 held of the first load's 2
  LoadCsvText(config::SlgSkinStarTable::Instance(),
              SkinStarCsv("701,1,0,9701;1,801,,7010,9701,0\n701,1,1,9701;5,801;802,,7011,9701,0\n"));
  Tap(dialog->_upgrade);
  bed_.Loop().StepFrames(3);
  EXPECT_NE(ui::UIHelper::GetDialog<item::ItemSourceDialog>(), nullptr);
  ui::UIHelper::CloseDialog("ItemSourceDialog", true);
  bed_.Loop().StepFrames(3);
  LoadCsvText(config::SlgSkinStarTable::Instance(), SkinStarCsv("701,1,0,9701;1,801,,7010,9701,0\n"));
  Tap(dialog->_upgrade);
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(ui::UIHelper::GetDialog<item::ItemSourceDialog>(), nullptr);
  EXPECT_TRUE(bed_.Sent<pbproto::SlgSkinRequest>("SlgSkinRequest").empty());
}

// Passives first in the star rise, actives first in the result; a skin not owned is state 3 on
// tab 0 and a skin of one row has no tabs; neither sends anything.
TEST_F(StarUpTest, SkillOrdersAndScreensThatSendNothing) {
  auto dialog = OpenStarUp(711, Unit::SlgSkinUnitIDCoach2);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(SkillNames(dialog->_skillLst), (std::vector<std::string>{"Guard", "Charge"}));
  auto task = ui::UIHelper::OpenDialog<SlgSkinUpgradeDialog>("SlgSkinUpgradeDialog");
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
  task.Result()->Assign(711, 1);
  EXPECT_EQ(task.Result()->_newSkills, (std::vector<std::int32_t>{811, 812}));
  ui::UIHelper::CloseDialog("SlgSkinUpgradeDialog", true);
  ui::UIHelper::CloseDialog("SlgBuildingCustomizationStarUpDialog", true);
  bed_.Loop().StepFrames(2);
  dialog = OpenStarUp(712, Unit::SlgSkinUnitIDCoach1);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->_curSelectIdx, 0);
  EXPECT_EQ(dialog->_stateIdx, 3);
  Tap(dialog->_upgrade);
  ui::UIHelper::CloseDialog("SlgBuildingCustomizationStarUpDialog", true);
  bed_.Loop().StepFrames(2);
  dialog = OpenStarUp(702, Unit::SlgSkinUnitIDCity);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->_starLst->NumItems(), 0);
  Tap(dialog->_upgrade);
  bed_.Loop().StepFrames(3);
  EXPECT_TRUE(bed_.Sent<pbproto::SlgSkinRequest>("SlgSkinRequest").empty());
}

// The skin change, new skin and preview dialogs over the same fixture.
class SkinChangeTest : public CustomizationTest {
 protected:
  void SetUp() override {
    CustomizationTest::SetUp();
    RegisterSlgSkinChange();
    for (const char* name : {"SlgBuildingSkinChangeDialog", "SlgBuildingSkinNewGetDialog", "SlgSkinPreviewDialog"}) {
      bed_.AddDialogRow(name, name).Package = {"SlbSkin"};
    }
    ui::UIDialogManager::Instance().RegisterAllDialog(
        {ui::MakeDialogType<SlgBuildingSkinChangeDialog>("SlgBuildingSkinChangeDialog"),
         ui::MakeDialogType<SlgBuildingSkinNewGetDialog>("SlgBuildingSkinNewGetDialog"),
         ui::MakeDialogType<SlgSkinPreviewDialog>("SlgSkinPreviewDialog")});
  }
  void TearDown() override {
    for (const char* name : {"SlgBuildingSkinChangeDialog", "SlgBuildingSkinNewGetDialog", "SlgSkinPreviewDialog"}) {
      ui::UIHelper::CloseDialog(name, true);
    }
    CustomizationTest::TearDown();
  }
  template <class T>
  std::shared_ptr<T> OpenNamed(const char* name, std::any arg = {}) {
    auto task = ui::UIHelper::OpenDialog<T>(name, std::move(arg));
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
    bed_.Loop().StepFrames(1);
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  static const config::SlgSkinStar* Row(std::int32_t id, std::int32_t star) {
    return config::SlgSkinStarTable::Instance().GetSkinCfgBySkinIDAndLv(id, star);
  }
  static std::vector<std::string> Lines(platform::GList* list) {
    std::vector<std::string> out;
    for (int i = 0; i < list->NumChildren(); ++i) {
      if (auto* line = dynamic_cast<SlgSkillLine*>(list->GetChildAt(i))) out.push_back(line->_title->Text());
    }
    return out;
  }
  worldmap::SlgData& Slg() { return bed_.Agent().Get<worldmap::SlgData>(); }
};

// A march team previews through the coach value, the town through the camp value; closing clears
// both and brings the customization screen back. A row not in the list selects the first cell.
TEST_F(SkinChangeTest, PreviewsFollowTheUnitAndEndWithTheDialog) {
  auto dialog = OpenNamed<SlgBuildingSkinChangeDialog>("SlgBuildingSkinChangeDialog");
  ASSERT_TRUE(dialog && dialog->_state);
  dialog->Assign(Unit::SlgSkinUnitIDCoach1, Row(712, 1));  // star 1 of a locked skin: not a listed row
  EXPECT_EQ(dialog->_curSelectBtnIdx, 0);
  ASSERT_NE(dialog->CurSlgSkinStar(), nullptr);
  EXPECT_EQ(dialog->CurSlgSkinStar()->ID, 711);
  EXPECT_EQ(Slg().PreviewCoachSkinId.Value(), 7110);
  EXPECT_EQ(Slg().PreviewCampSkinId.Value(), 0);
  EXPECT_EQ(dialog->_desc->Text(), "Fast");
  EXPECT_EQ(dialog->_state->SelectedIndex(), 1);  // held by the second team
  dialog->Migrate();
  ASSERT_TRUE(bed_.WaitFor("SlgSkinRequest", 1));
  EXPECT_EQ(bed_.Sent<pbproto::SlgSkinRequest>("SlgSkinRequest")[0].SlgSkinUnitID, Unit::SlgSkinUnitIDCoach1);
  dialog->SelectCell(1);  // 712, locked: its item's source
  EXPECT_EQ(dialog->_state->SelectedIndex(), 0);
  EXPECT_EQ(Slg().PreviewCoachSkinId.Value(), 7120);
  dialog->Migrate();
  bed_.Loop().StepFrames(3);
  EXPECT_NE(ui::UIHelper::GetDialog<item::ItemSourceDialog>(), nullptr);
  ui::UIHelper::CloseDialog("ItemSourceDialog", true);
  dialog->Assign(Unit::SlgSkinUnitIDCity, Row(701, 0));
  EXPECT_EQ(Slg().PreviewCampSkinId.Value(), 7010);
  ui::UIHelper::CloseDialog("SlgBuildingSkinChangeDialog");
  bed_.Loop().StepFrames(6);
  EXPECT_EQ(Slg().PreviewCampSkinId.Value(), 0);
  EXPECT_EQ(Slg().PreviewCoachSkinId.Value(), 0);
  EXPECT_NE(ui::UIHelper::GetDialog<SlgBuildingCustomizationDialog>(), nullptr);
}

// The skin stars loaded again between the drawing and the migrate tap: the tap reads the new load's
// row of the selected skin (its item now another), and a skin the new load no longer has does
// nothing.
TEST_F(SkinChangeTest, TheMigrateTapAfterAReloadReadsTheNewRow) {
  auto dialog = OpenNamed<SlgBuildingSkinChangeDialog>("SlgBuildingSkinChangeDialog");
  ASSERT_TRUE(dialog && dialog->_btnMigrate && dialog->_wallList);
  dialog->Assign(Unit::SlgSkinUnitIDCoach1, Row(712, 0));  // locked: the tap opens its item's source
  ASSERT_EQ(dialog->_curSelectBtnIdx, 1);
  LoadCsvText(config::SlgSkinStarTable::Instance(),
              SkinStarCsv("711,2,0,9711;1,812,811,7110,9711,0\n712,2,0,9712;1,812,811,7120,9701,0\n"));
  Tap(dialog->_btnMigrate);
  bed_.Loop().StepFrames(3);
  auto sources = ui::UIHelper::GetDialog<item::ItemSourceDialog>();
  ASSERT_NE(sources, nullptr);
  EXPECT_EQ(sources->_info.ID(), 9701);
  ui::UIHelper::CloseDialog("ItemSourceDialog", true);
  bed_.Loop().StepFrames(3);

  LoadCsvText(config::SlgSkinStarTable::Instance(), SkinStarCsv("711,2,0,9711;1,812,811,7110,9711,0\n"));
  Tap(dialog->_btnMigrate);
  dialog->_wallList->RefreshVirtualList();
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(ui::UIHelper::GetDialog<item::ItemSourceDialog>(), nullptr);
  EXPECT_TRUE(bed_.Sent<pbproto::SlgSkinRequest>("SlgSkinRequest").empty());
}

// The skin stars loaded again after the customization screen drew: the global view's tap hands the
// skin-change screen the new load's row (the town's skin now of the march type: the march skins
// listed), and a skin the reload took away opens nothing.
TEST_F(SkinChangeTest, TheGlobalViewTapAfterAReloadHandsOverTheNewRow) {
  LoadCsvText(config::SystemJumpTable::Instance(),
              "ID,Name,JumpDialog\nint32,string,List<string>\na,b,c\n,,\n94,Skins,SlgSkinPreviewDialog\n");
  auto dialog = Open();
  ASSERT_TRUE(dialog && dialog->_mainBuilding && dialog->_mainBuilding->_globalView);
  ASSERT_EQ(dialog->_mainBuilding->_name->Text(), "Stone Town");
  const std::string marches = "711,2,0,9711;1,812,811,7110,9711,0\n712,2,0,9712;1,812,811,7120,9712,0\n";
  LoadCsvText(config::SlgSkinStarTable::Instance(), SkinStarCsv("701,2,0,9701;1,801,,7010,9701,0\n" + marches));
  Tap(dialog->_mainBuilding->_globalView);
  std::shared_ptr<SlgBuildingSkinChangeDialog> change;
  ASSERT_TRUE(bed_.Loop().StepUntil([&] {
    change = ui::UIHelper::GetDialog<SlgBuildingSkinChangeDialog>();
    return change && !change->curTypeSkinLst.empty();
  }));
  const auto& keys = change->curTypeSkinLst;
  EXPECT_NE(std::find(keys.begin(), keys.end(), SkinStarKey{711, 0}), keys.end()) << "the march skins";
  ui::UIHelper::CloseDialog("SlgBuildingSkinChangeDialog", true);
  ui::UIHelper::CloseDialog("SlgSkinPreviewDialog", true);
  bed_.Loop().StepFrames(3);

  LoadCsvText(config::SlgSkinStarTable::Instance(), SkinStarCsv(marches));
  Tap(dialog->_mainBuilding->_globalView);
  bed_.Loop().StepFrames(6);
  EXPECT_EQ(ui::UIHelper::GetDialog<SlgBuildingSkinChangeDialog>(), nullptr);
  EXPECT_EQ(ui::UIHelper::GetDialog<SlgSkinPreviewDialog>(), nullptr);
  config::SystemJumpTable::Instance().Unload();
}

// A skin assigned to the unit but not worn is state 2 here.
TEST_F(SkinChangeTest, AnAssignedSkinNotWornIsState2) {
  bed_.Push("SlgSkinNotify", "{\"isInit\": false, \"skins\": [" + Skin(21, 712, false, 0, 2) + "], \"skills\": []}");
  auto dialog = OpenNamed<SlgBuildingSkinChangeDialog>("SlgBuildingSkinChangeDialog");
  ASSERT_TRUE(dialog);
  dialog->Assign(Unit::SlgSkinUnitIDCoach1, Row(712, 0));
  EXPECT_EQ(dialog->_curSelectBtnIdx, 1);
  EXPECT_EQ(dialog->_state->SelectedIndex(), 2);
  dialog->Migrate();
  bed_.Loop().StepFrames(3);
  EXPECT_TRUE(bed_.Sent<pbproto::SlgSkinRequest>("SlgSkinRequest").empty());
}

// The new skin shows its star-0 look with the active skills first; the preview shows the highest
// star of a skin item.
TEST_F(SkinChangeTest, TheNewSkinAndThePreview) {
  auto fresh = OpenNamed<SlgBuildingSkinNewGetDialog>("SlgBuildingSkinNewGetDialog", std::any(std::int32_t{711}));
  ASSERT_TRUE(fresh && fresh->_name && fresh->_skinLst);
  EXPECT_EQ(fresh->_name->Text(), "Iron Cart");
  EXPECT_EQ(Lines(fresh->_skinLst), (std::vector<std::string>{"Charge", "Guard"}));
  auto preview = OpenNamed<SlgSkinPreviewDialog>("SlgSkinPreviewDialog");
  ASSERT_TRUE(preview);
  preview->Assign(711);
  ASSERT_NE(preview->_slgSkinStarCfg, nullptr);
  EXPECT_EQ(preview->_slgSkinStarCfg->Star, 1);
  EXPECT_EQ(preview->_name->Text(), "Iron Cart Pass");
  EXPECT_EQ(Lines(preview->_skillLst), (std::vector<std::string>{"Charge", "Guard"}));
  // An id without star rows shows nothing.
  preview->Assign(9999);
  EXPECT_EQ(preview->_slgSkinStarCfg, nullptr);
}

// The skin-skill screen over the same fixture; the clock stands at 2,000,000,000.
class SkinSkillsTest : public CustomizationTest {
 protected:
  static constexpr std::int64_t kNow = 2'000'000'000;
  void SetUp() override {
    CustomizationTest::SetUp();
    bed_.SetNow(kNow);
    savedRecover_ = config::ParameterTable::MoraleRecover;
    config::ParameterTable::MoraleRecover = {60, 0, 50};
    RegisterSlgSkinSkills();
    bed_.AddDialogRow("SlgBuildingSkinSkillDialog", "SlgBuildingSkinSkillDialog").Package = {"SlbSkin"};
    ui::UIDialogManager::Instance().RegisterAllDialog(
        {ui::MakeDialogType<SlgBuildingSkinSkillDialog>("SlgBuildingSkinSkillDialog")});
  }
  void TearDown() override {
    ui::UIHelper::CloseDialog("SlgBuildingSkinSkillDialog", true);
    CustomizationTest::TearDown();
    config::ParameterTable::MoraleRecover = savedRecover_;
  }
  // The counters handed over at once, at the fixed clock, and the cells drawn again.
  void Values(std::int64_t morale, std::int64_t lastCast) {
    bed_.SetNow(kNow);
    bed_.Deliver("PlayerValueNotify",
                 "{\"isInit\": true, \"infoList\": [{\"Type\": 159, \"SubType\": 0, \"Value\": " + std::to_string(morale) +
                     "}, {\"Type\": 160, \"SubType\": 0, \"Value\": " + std::to_string(kNow - 10) +
                     "}, {\"Type\": 161, \"SubType\": 5, \"Value\": " + std::to_string(lastCast) + "}]}");
  }
  std::shared_ptr<SlgBuildingSkinSkillDialog> OpenSkills() {
    auto task = ui::UIHelper::OpenDialog<SlgBuildingSkinSkillDialog>("SlgBuildingSkinSkillDialog");
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
    bed_.Loop().StepFrames(1);
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  SlgChooseSkillItem* SkillCell(SlgBuildingSkinSkillDialog& dialog, int i) {
    return dynamic_cast<SlgChooseSkillItem*>(dialog._wallList->GetChildAt(i));
  }
  std::vector<std::int32_t> savedRecover_;
};

// The town passives: a skill of several skins listed once; owned, missing and selected states.
TEST_F(SkinSkillsTest, PassiveStatesFollowOwnershipAndSelection) {
  auto dialog = OpenSkills();
  ASSERT_TRUE(dialog && dialog->_wallList);
  EXPECT_EQ(dialog->_slgSkinUnitID, Unit::SlgSkinUnitIDCity);
  EXPECT_EQ(dialog->_cityPassiveSkinSkills, (std::vector<std::int32_t>{801, 802}));
  EXPECT_EQ(dialog->_coachPassiveSkinSkills, (std::vector<std::int32_t>{812}));
  EXPECT_EQ(dialog->_coachActiveSkinSkills, (std::vector<std::int32_t>{811}));
  ASSERT_EQ(dialog->_wallList->NumChildren(), 2);
  EXPECT_EQ(SkillCell(*dialog, 0)->_state->SelectedIndex(), 0);  // 701 owned, not selected
  EXPECT_EQ(SkillCell(*dialog, 1)->_state->SelectedIndex(), 2);  // 702 not owned
  // The skill of several skins comes with the last of them (703, never owned) for its text.
  EXPECT_EQ(SkillCell(*dialog, 0)->_from->Text(), "from Gold Town");
  bed_.Push("SlgSkinNotify", "{\"isInit\": true, \"skins\": [" + Skin(1, 701, true, 0, 1) + "," + Skin(22, 711, true, 0, 2) +
                                 "], \"skills\": [{\"SlgSkinUnitID\": 1, \"BuffId\": 801}]}");
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(SkillCell(*dialog, 0)->_state->SelectedIndex(), 1);
  EXPECT_EQ(SkillCell(*dialog, 0)->_isWear->SelectedIndex(), 1);
  EXPECT_EQ(SkillCell(*dialog, 0)->_wear->Text(), "城镇");
  SkillCell(*dialog, 0)->Activate();
  ASSERT_TRUE(bed_.WaitFor("SlgSkinRequest", 1));
  // A skin gained while the screen is open brings its skill at once.
  bed_.Push("SlgSkinNotify", "{\"isInit\": true, \"skins\": [" + Skin(1, 701, true, 0, 1) + "," + Skin(1, 702, false, 0, 1) +
                                 "], \"skills\": [{\"SlgSkinUnitID\": 1, \"BuffId\": 801}]}");
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(SkillCell(*dialog, 1)->_state->SelectedIndex(), 0);
  const auto sent = bed_.Sent<pbproto::SlgSkinRequest>("SlgSkinRequest");
  EXPECT_EQ(sent[0].reqType, pbproto::SlgSkinRequestType::SelectSkill);
  EXPECT_EQ(sent[0].Skin, 801);
}

// The march-team active skill: ready with its morale cost in red when short, cooling with a day
// countdown, cooling with no countdown when it ends this second, running without a holder.
TEST_F(SkinSkillsTest, ActiveStatesCostsAndCountdowns) {
  auto dialog = OpenSkills();
  ASSERT_TRUE(dialog);
  TapChild(dialog->_tab, 2);
  Values(20, 0);
  dialog->OnUpdate();
  EXPECT_EQ(dialog->_slgSkinUnitID, Unit::SlgSkinUnitIDCoach1);
  SlgChooseSkillItem* cell = SkillCell(*dialog, 0);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->_state->SelectedIndex(), 0);
  auto* cost = dynamic_cast<platform::GTextField*>(cell->_cost->GetChild("title"));
  EXPECT_EQ(cost->Text(), "[color=#FF0000]20[/color]/30");
  EXPECT_TRUE(cell->_cost->Visible());
  cell->Activate();
  ASSERT_TRUE(bed_.WaitFor("SlgSkinRequest", 1));
  EXPECT_EQ(bed_.Sent<pbproto::SlgSkinRequest>("SlgSkinRequest")[0].reqType, pbproto::SlgSkinRequestType::EnableSkill);
  // Cast 10 s ago: 99,990 s left, above a day.
  Values(40, kNow - 10);
  dialog->OnUpdate();
  cell = SkillCell(*dialog, 0);
  EXPECT_EQ(cell->_state->SelectedIndex(), 3);
  ASSERT_NE(cell->_gTweenerCd, nullptr);
  EXPECT_EQ(cell->_cdBar->Max(), 100000);
  EXPECT_EQ(cell->_cdBar->Value(), 10);
  EXPECT_FALSE(cell->_cost->Visible());
  // Ending exactly now: cooling, no countdown.
  Values(40, kNow - 100000);
  dialog->OnUpdate();
  EXPECT_EQ(SkillCell(*dialog, 0)->_state->SelectedIndex(), 3);
  EXPECT_EQ(SkillCell(*dialog, 0)->_gTweenerCd, nullptr);
  // Running, its record without a unit: no holder.
  bed_.SetNow(kNow);
  bed_.Deliver("SlgBuffNotify",
               "{\"isInit\": true, \"buffs\": [{\"BuffId\": 811, \"ExpireTime\": " + std::to_string(kNow + 50) + "}]}");
  dialog->OnUpdate();
  cell = SkillCell(*dialog, 0);
  EXPECT_EQ(cell->_state->SelectedIndex(), 1);
  EXPECT_EQ(cell->_isWear->SelectedIndex(), 0);
  EXPECT_EQ(cell->_wear->Text(), "");
  EXPECT_EQ(cell->_limittimeBar->Value(), 550);
}

// A cooldown's cell turns to page 0 by itself when its tween completes.
TEST_F(SkinSkillsTest, ACooldownEndsWithoutAPush) {
  auto dialog = OpenSkills();
  ASSERT_TRUE(dialog);
  TapChild(dialog->_tab, 2);
  Values(40, kNow - 100000 + 1);  // one second left
  dialog->OnUpdate();
  SlgChooseSkillItem* cell = SkillCell(*dialog, 0);
  ASSERT_TRUE(cell && cell->_gTweenerCd);
  EXPECT_EQ(cell->_state->SelectedIndex(), 3);
  EXPECT_TRUE(bed_.Loop().StepUntil([&] { return cell->_state->SelectedIndex() == 0; }));
  EXPECT_EQ(cell->_cdText->Text(), "");
}

// A missing skill's "no get" tap after a reload of the skin table under the open screen opens
// the sources of the skin's item, which the cell kept (the table's rows it came from are freed).
TEST_F(SkinSkillsTest, NoGetAfterASkinTableReloadOpensTheSkinsItemSources) {
  auto dialog = OpenSkills();
  ASSERT_TRUE(dialog && dialog->_wallList);
  ASSERT_EQ(dialog->_wallList->NumChildren(), 2);
  SlgChooseSkillItem* missing = SkillCell(*dialog, 1);  // 802, of 702 only
  ASSERT_EQ(missing->_state->SelectedIndex(), 2);
  config::SlgSkinStarTable::Instance().Unload();
  LoadCsvText(config::SlgSkinStarTable::Instance(),
              "ID,SlgSkinType,Star,NeedItems,SlgSkill,SlgActiveSkill,SkinId,ItemId,LimitMoney\n"
              "int32,SlgSkinType,int32,list<int32>,list<int32>,list<int32>,int32,int32,int64\n"
              "a,b,c,d,e,f,g,h,i\n,,,,,,,,\n702,1,0,,802,,7020,9799,0\n");
  missing->NoGet();
  bed_.Loop().StepFrames(4);
  auto sources = ui::UIHelper::GetDialog<item::ItemSourceDialog>();
  ASSERT_NE(sources, nullptr);
  EXPECT_EQ(sources->_info.ID(), 9702);
}

// The skin stars loaded again while the skill screen is open: a skill cell drawn again reads the
// new load's row of the skin it comes from.
TEST_F(SkinSkillsTest, ASkillCellDrawnAfterAReloadReadsTheNewRow) {
  auto dialog = OpenSkills();
  ASSERT_TRUE(dialog && dialog->_wallList);
  ASSERT_EQ(SkillCell(*dialog, 0)->_from->Text(), "from Gold Town");
  LoadCsvText(config::SlgSkinStarTable::Instance(),
              SkinStarCsv("701,1,0,9701;1,801,,7010,9701,0\n702,1,0,,802,,7020,9702,0\n"
                          "703,1,0,9703;1,801,,7020,9703,500\n711,2,0,9711;1,812,811,7110,9711,0\n"));
  dialog->_wallList->RefreshVirtualList();
  EXPECT_EQ(SkillCell(*dialog, 0)->_from->Text(), "from Wood Town");
}

// Morale: its cap, the recovery mark and a parameter list too short for a cap.
TEST_F(SkinSkillsTest, MoraleAtTheCapAndAShortParameterList) {
  auto dialog = OpenSkills();
  ASSERT_TRUE(dialog && dialog->_morale && dialog->_recover);
  Values(50, 0);
  dialog->OnUpdate();
  auto* num = dynamic_cast<platform::GTextField*>(dialog->_morale->GetChild("num"));
  EXPECT_EQ(num->Text(), "50/50");
  EXPECT_EQ(dialog->_recover->SelectedIndex(), 0);
  Values(45, 0);
  dialog->OnUpdate();
  EXPECT_EQ(num->Text(), "45/50");
  EXPECT_EQ(dialog->_recover->SelectedIndex(), 1);
  config::ParameterTable::MoraleRecover = {60};
  dialog->SetMorale();
  EXPECT_EQ(num->Text(), "45");
  EXPECT_EQ(dialog->_recover->SelectedIndex(), 0);
}

}  // namespace customization_test
}  // namespace camp
