#include "camp/skins/CampSkinScreens.h"

#include <gtest/gtest.h>

#include <any>
#include <map>
#include <string>
#include <vector>

#include "camp/base/SLBDialog.h"
#include "camp/base/SLBHUDItem.h"
#include "camp/base/SLBHudPanel.h"
#include "camp/buildings/CampDialogs.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/scene/ModelHelper.h"
#include "camp/scene/SLBManager.h"
#include "camp/scene/SLBWorld.h"
#include "camp/skins/CampDecorateDialog.h"
#include "camp/skins/CampSkinHelper.h"
#include "camp/skins/CampSkinServices.h"
#include "camp/testing/CampTestBed.h"
#include "config/BuildingTable.h"
#include "config/CampSkinCollectTable.h"
#include "config/CampSkinTable.h"
#include "config/CampTable.h"
#include "config/ItemTable.h"
#include "config/SystemTipTable.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "net/messages/building.pb.h"
#include "net/messages/campskin.pb.h"
#include "platform/engine/SceneManager.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/UnitConsumeAsset.h"

namespace camp {
namespace skin_screens_test {

using player::LoadCsvText;

// The decorate screen as the select screen reopens it in the select screen's tests: it counts its
// openings.
class DecorateRecorder : public ui::UIDialog {
 public:
  void OnOpen() override { ++opened; }
  void ReOpen(const Args&) override { ++opened; }
  static inline int opened = 0;
};

std::string Camp(std::int32_t id, std::int32_t skin) {
  return "{\"CampId\": " + std::to_string(id) +
         ", \"Level\": 1, \"StartTime\": 0, \"EndTime\": 0, \"Skin\": " + std::to_string(skin) + ", \"OpenCampAttr\": 0}";
}

// Home buildings 1 (Hall) and 2 (Tower), camps 10101 (main city) and 10301 (a farm, skin group
// 10301). Skins: 301 hall (set 1, item 9001 held), 302 hall (set 2, active), 305 hall (set 2, no
// item), 303 farm (set 1, active), 304 tower (set 1, active). Set 1 "Spring" holds three skins.
class SkinScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.LogIn("t-ann");
    bed_.WriteBaseMap();
    platform::SceneManager::Register("Home");
    platform::SceneManager::LoadScene("Home", platform::LoadSceneMode::Additive);
    manager_ = SLBManager::CreateInScene();
    const char* hud = "ui://Slb_Entrance/Unit_Hud";
    LoadCsvText(config::BuildingTable::Instance(),
                std::string("ID,Name,Pos,Model,HUDVisit\nint32,string,list<float>,string,string\na,b,c,d,e\n,,,,\n"
                            "1,Hall,1;1;0,SP:hall,") +
                    hud + "\n2,Tower,2;2;0,SP:tower," + hud + "\n");
    LoadCsvText(config::CampTable::Instance(),
                std::string("ID,Type,Name,Pos,CampSkinGroup,Model,HUDVisit\n"
                            "int32,CampType,string,list<float>,int32,string,string\na,b,c,d,e,f,g\n,,,,,,\n"
                            "10101,1,City,3;4;0,0,SP:city,") +
                    hud + "\n10301,3,Farm,-1;-2;0,10301,SP:farm," + hud + "\n");
    LoadCsvText(config::CampSkinTable::Instance(),
                "ID,CollectID,CampSkinGroup,Name,Quality,IsDefault,AdditionList,Icon,Model,Request\n"
                "int32,int32,int32,string,int32,int32,list<double>,string,string,list<int32>\n"
                "a,b,c,d,e,f,g,h,i,j\n,,,,,,,,,\n"
                "301,1,1,Gold Hall,3,0,1;5,SP:i301,SP:s301,9001;2\n"
                "303,1,10301,Gold Farm,2,0,,SP:i303,SP:s303,9003;1\n"
                "304,1,2,Gold Tower,2,0,,SP:i304,SP:s304,9004;1\n"
                "302,2,1,Red Hall,1,0,,SP:i302,SP:s302,9002;1\n"
                "305,2,1,Blue Hall,1,0,,SP:i305,SP:s305,9005;1\n"
                "306,3,2,Ice Tower,1,0,,SP:i306,SP:s306,9006;1\n"
                "307,4,10301,Sun Farm,1,0,,SP:i307,SP:s307,9007;1\n");
    LoadCsvText(config::CampSkinCollectTable::Instance(),
                "ID,Name,ContainSkinNum\nint32,string,int32\na,b,c\n,,\n1,Spring,3\n2,Autumn,2\n3,Winter,1\n4,Summer,1\n");
    LoadCsvText(config::ItemTable::Instance(),
                "ID,Type,Icon\nint32,ItemType,string\na,b,c\n,,\n9001,1,\n301,1,ui://Icons/i301\n"
                "303,1,ui://Icons/i303\n304,1,ui://Icons/i304\n");
    LoadCsvText(config::SystemTipTable::Instance(),
                "Name,Content\nstring,string\nname,content\n,\nSkinNum,{0}/{1}\n"
                "BuildingLock,{0} is not built\n");
    home_[1].ID = 1;
    home_[1].Level = 1;
    home_[2].ID = 2;
    home_[2].Level = 1;
    CampSkinServices::Get().homeBuildings = [this] { return &home_; };
    CampSkinServices::Get().homeBuildingsChanged = [this] { return homeChanged_; };
    CampSkinServices::Get().homeBuildingUnlock = [this](std::int32_t id) { return home_.count(id) > 0; };
    bed_.Push("CampNotify", "{\"isInit\": true, \"infos\": [" + Camp(10101, 0) + "," + Camp(10301, 0) + "]}");
    bed_.Push("CampSkinNotify", R"({"isInit": true, "skins": [{"CampSkinId": 302, "IsActive": true},
        {"CampSkinId": 303, "IsActive": true}, {"CampSkinId": 304, "IsActive": true},
        {"CampSkinId": 306, "IsActive": true}]})");
    bed_.Push("ItemNotify", R"({"isInit": true, "infoList": [{"ItemUid": "i9001", "ItemID": 9001, "Num": 1,
        "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0}]})");
    CampTestBed::AddHudPackage();
    CampTestBed::AddPackageFile("SlbSkin.json");
    RegisterCampSkinScreens();
    RegisterCampDecorate();
    ui::UITemplateRow& select = bed_.AddDialogRow("CampSkinSelectDialog", "CampSkinSelectDialog", ui::DialogLayer::Root);
    select.Package = {"SlbSkin"};
    select.MaskType = 3;
    bed_.AddDialogRow("CampSkinDetailDialog", "CampSkinDetailDialog").Package = {"SlbSkin"};
    bed_.AddDialogRow("CampDecorateDialog", "Tip");
    ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<CampSkinSelectDialog>("CampSkinSelectDialog"),
                                                       ui::MakeDialogType<CampSkinDetailDialog>("CampSkinDetailDialog"),
                                                       ui::MakeDialogType<DecorateRecorder>("CampDecorateDialog")});
    DecorateRecorder::opened = 0;
  }
  void TearDown() override {
    for (const char* name : {"CampSkinDetailDialog", "CampSkinSelectDialog", "CampDecorateDialog"}) {
      ui::UIHelper::CloseDialog(name, true);
    }
    bed_.Loop().StepFrames(2);
    CampSkinServices::Reset();
    ModelHelper::UnsetFactory();
    config::BuildingTable::Instance().Unload();
    config::CampTable::Instance().Unload();
    config::CampSkinTable::Instance().Unload();
    config::CampSkinCollectTable::Instance().Unload();
    config::ItemTable::Instance().Unload();
    config::SystemTipTable::Instance().Unload();
  }

  std::shared_ptr<CampSkinSelectDialog> Open(CampSkinParam param) {
    auto task = CampSkinHelper::OpenCampSkinSelectDialog(param);
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
    bed_.Loop().StepFrames(2);
    return ui::UIHelper::GetDialog<CampSkinSelectDialog>();
  }
  void Choose(CampSkinSelectDialog& dialog, std::int32_t skin) {
    for (std::size_t i = 0; i < dialog._skins.size(); ++i) {
      if (dialog._skins[i] != skin) continue;
      platform::EventContext ctx;
      ctx.data = static_cast<int>(i);
      dialog.ClickItem(ctx);
      return;
    }
    ADD_FAILURE() << "skin " << skin << " is not listed";
  }
  static const std::string& Model(CampSkinSelectDialog& dialog, std::int32_t id) {
    return dialog._world->GetBuildingEntityByBuildID(id).actor.res;
  }
  CampSkinSelectItem* Cell(CampSkinSelectDialog& dialog, std::int32_t skin) {
    for (int i = 0; i < dialog._skinList->NumChildren(); ++i) {
      auto* cell = dynamic_cast<CampSkinSelectItem*>(dialog._skinList->GetChildAt(i));
      if (cell && cell->_skinId == skin) return cell;
    }
    return nullptr;
  }

  CampTestBed bed_;
  SLBManager* manager_ = nullptr;
  std::map<std::int32_t, pbproto::BuildingInfo> home_;
  bool homeChanged_ = false;
};

// The action buttons follow the chosen skin and the mode.
TEST_F(SkinScreensTest, TheButtonsFollowTheChosenSkin) {
  struct Case {
    CampSkinParam param;
    std::int32_t skin;  // 0: none chosen
    int page;
  };
  const Case cases[] = {{{1, 0}, 0, 7}, {{1, 0}, 302, 5}, {{1, 0}, 301, 4}, {{1, 0}, 305, 6},
                        {{0, 2}, 0, 0}, {{0, 2}, 302, 2}, {{0, 1}, 301, 1}, {{0, 2}, 305, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.param.campId) + "/" + std::to_string(c.param.suit) + " skin " + std::to_string(c.skin));
    auto dialog = Open(c.param);
    ASSERT_TRUE(dialog && dialog->_conSt);
    if (c.skin != 0) Choose(*dialog, c.skin);
    EXPECT_EQ(dialog->_conSt->SelectedIndex(), c.page);
    ui::UIHelper::CloseDialog("CampSkinSelectDialog", true);
    bed_.Loop().StepFrames(2);
  }
}

// Opening a set with (0, set): the building of the set's first skin, nothing chosen, and the
// page of the set choice.
TEST_F(SkinScreensTest, OpeningASetFindsItsFirstBuilding) {
  auto dialog = Open({0, 1});
  ASSERT_TRUE(dialog && dialog->_world);
  EXPECT_EQ(dialog->_skinParam, (CampSkinParam{1, 1}));
  EXPECT_EQ(dialog->_skins, (std::vector<std::int32_t>{301, 303, 304}));
  EXPECT_EQ(dialog->_selectSkin, 0);
  EXPECT_EQ(dialog->_c1->SelectedIndex(), 0);  // set 1 of two sets
  EXPECT_EQ(dialog->_pointToCampID, -1);       // pointed at once
  EXPECT_EQ(dialog->_world->worldID, 1);
  EXPECT_EQ(dialog->_desc->Text(), "Spring");
  EXPECT_EQ(dialog->_skinNum->Text(), "2/3");
  EXPECT_EQ(dialog->_skinList->NumItems(), 3);
  ui::UIHelper::CloseDialog("CampSkinSelectDialog", true);
  bed_.Loop().StepFrames(2);
  dialog = Open({0, 2});
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->_c1->SelectedIndex(), 1);
  // Building mode names the building and takes the worn skin.
  home_[1].SetSkin(302);
  ui::UIHelper::CloseDialog("CampSkinSelectDialog", true);
  bed_.Loop().StepFrames(2);
  dialog = Open({1, 0});
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->_desc->Text(), "Hall");
  EXPECT_EQ(dialog->_selectSkin, 302);
  EXPECT_EQ(dialog->_skinNum->Text(), "1/3");
}

// Previews change only the screen's own world: a choice clears the earlier ones, a set preview
// shows every skin of the set, and neither the records nor the base screen's world change.
TEST_F(SkinScreensTest, PreviewsStayInTheScreensWorld) {
  auto dialog = Open({0, 1});
  ASSERT_TRUE(dialog && dialog->_world);
  Choose(*dialog, 303);
  EXPECT_EQ(Model(*dialog, 10301), "SP:s303");
  EXPECT_EQ(dialog->_skinParam, (CampSkinParam{10301, 1}));
  const auto& farm = dialog->_world->GetBuildingEntityByBuildID(10301).actor.position;
  EXPECT_EQ(dialog->_world->cameraEntity.position.x, farm.x);
  Choose(*dialog, 301);
  EXPECT_EQ(Model(*dialog, 1), "SP:s301");
  EXPECT_EQ(Model(*dialog, 10301), "SP:farm");
  dialog->ClickPreview();
  EXPECT_EQ(Model(*dialog, 1), "SP:s301");
  EXPECT_EQ(Model(*dialog, 10301), "SP:s303");
  EXPECT_EQ(Model(*dialog, 2), "SP:s304");
  Choose(*dialog, 304);
  EXPECT_EQ(Model(*dialog, 1), "SP:hall");
  EXPECT_EQ(Model(*dialog, 10301), "SP:farm");
  EXPECT_EQ(Model(*dialog, 2), "SP:s304");
  // One copy per record for the screen's life, however many previews: the player's two
  // buildings and two camps.
  EXPECT_LE(dialog->CopyCount(), 4u);
  EXPECT_EQ(dialog->GetCampInfo(10301), dialog->GetCampInfo(10301));
  EXPECT_LE(dialog->CopyCount(), 4u);
  // The player's records never saw a preview.
  EXPECT_FALSE(home_[1].ShouldSerializeSkin());
  EXPECT_EQ(SlgBuildingHelper::GetCampInfo(bed_.Agent(), 10301)->Skin, 0);
  EXPECT_TRUE(bed_.Sent<pbproto::CampSkinRequest>("CampSkinRequest").empty());
}

// A save is sent and shows at once; the list shows it worn once the push has changed the record.
TEST_F(SkinScreensTest, ASaveShowsAtOnceAndIsWornAfterThePush) {
  auto dialog = Open({1, 0});
  ASSERT_TRUE(dialog);
  Choose(*dialog, 302);
  dialog->ClickSave();
  ASSERT_TRUE(bed_.WaitFor("CampSkinRequest", 1));
  const auto sent = bed_.Sent<pbproto::CampSkinRequest>("CampSkinRequest");
  EXPECT_EQ(sent[0].reqType, pbproto::CampSkinRequestType::SelectCampSkin);
  EXPECT_EQ(sent[0].CampId(), 1);
  EXPECT_EQ(sent[0].CampSkinId(), 302);
  EXPECT_EQ(Model(*dialog, 1), "SP:s302");
  ASSERT_NE(Cell(*dialog, 302), nullptr);
  EXPECT_EQ(Cell(*dialog, 302)->_wear->SelectedIndex(), 0);
  home_[1].SetSkin(302);
  homeChanged_ = true;
  bed_.Loop().StepFrames(1);
  homeChanged_ = false;
  EXPECT_EQ(Cell(*dialog, 302)->_wear->SelectedIndex(), 1);
  EXPECT_EQ(Model(*dialog, 1), "SP:s302");
  // Activation asks for the chosen skin.
  Choose(*dialog, 301);
  dialog->ClickActive();
  ASSERT_TRUE(bed_.WaitFor("CampSkinRequest", 2));
  EXPECT_EQ(bed_.Sent<pbproto::CampSkinRequest>("CampSkinRequest")[1].reqType, pbproto::CampSkinRequestType::ActiveCampSkin);
  // The cost cell shows the unlock item, held 1 of 2, and is not darkened: short of it.
  ASSERT_TRUE(dialog->_request && dialog->_request->Content());
  auto* cost = dynamic_cast<platform::GTextField*>(dialog->_request->Content()->GetChild("title"));
  ASSERT_NE(cost, nullptr);
  EXPECT_EQ(cost->Text(), "1/2");
  EXPECT_EQ(dialog->_request->Content()->GetController("state")->SelectedIndex(), 1);
}

// A tap on a home building switches the screen to it; a camp's tap does nothing. Closing opens
// the decorate screen.
TEST_F(SkinScreensTest, SceneTapsAndClosing) {
  auto dialog = Open({0, 1});
  ASSERT_TRUE(dialog && dialog->_panel);
  for (std::int32_t id : {1, 2, 10301, 10101}) dialog->_world->GetBuildingEntityByBuildID(id).actor.res.clear();
  bed_.Loop().StepFrames(2);
  auto tap = [&](std::int32_t id) {
    SLBHUDItem* item = dialog->_panel->GetOrCreate(id, false);
    ASSERT_NE(item, nullptr) << id;
    EXPECT_TRUE(item->FireClick());
    bed_.Loop().StepFrames(2);
  };
  tap(10301);
  EXPECT_EQ(dialog->_skinParam, (CampSkinParam{1, 1}));
  tap(2);
  EXPECT_EQ(dialog->_skinParam, (CampSkinParam{2, 0}));
  EXPECT_EQ(dialog->_skins, (std::vector<std::int32_t>{304, 306}));
  EXPECT_EQ(dialog->_desc->Text(), "Tower");
  ASSERT_NE(dialog->_backBtn, nullptr);
  EXPECT_TRUE(dialog->_backBtn->FireClick());
  bed_.Loop().StepFrames(6);
  EXPECT_EQ(ui::UIHelper::GetDialog<CampSkinSelectDialog>(), nullptr);
  EXPECT_EQ(DecorateRecorder::opened, 1);
}

// Opened by name without its skin id, the detail shows nothing, logs one refusal and closes.
TEST_F(SkinScreensTest, TheDetailWithoutItsSkinIsRefused) {
  core::LogCapture log;
  auto task = ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig("CampSkinDetailDialog"), ui::UIDialog::Args{});
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
  bed_.Loop().StepFrames(4);
  EXPECT_EQ(log.ErrorCount(), 0u);
  EXPECT_EQ(log.Count(core::LogLevel::Warn, "CampSkinDetailDialog needs an open argument and got none"), 1u);
  EXPECT_EQ(ui::UIHelper::GetDialog<CampSkinDetailDialog>(), nullptr);
}

// The detail of a skin: its name, quality, bonus rows and its set with the active count.
TEST_F(SkinScreensTest, TheDetailShowsTheSetWithItsActiveSkins) {
  auto task = CampDialogs::Open("CampSkinDetailDialog", 303);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
  auto* dialog = dynamic_cast<CampSkinDetailDialog*>(task.Result().get());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->_skinName->Text(), "Gold Farm");
  EXPECT_EQ(dialog->_quality->GetController("quality")->SelectedIndex(), 2);
  EXPECT_TRUE(dialog->_attrs.empty());
  auto* setName = dynamic_cast<platform::GTextField*>(dialog->_sameSetList->GetChild("setName"));
  ASSERT_NE(setName, nullptr);
  EXPECT_EQ(setName->Text(), "Spring(2/3)");
  auto* list = dynamic_cast<platform::GComponent*>(dialog->_sameSetList->GetChild("list"));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->NumChildren(), 3);
  std::vector<int> states;
  for (int i = 0; i < 3; ++i) {
    auto* cell = dynamic_cast<platform::GComponent*>(list->GetChildAt(i));
    states.push_back(cell->GetController("state")->SelectedIndex());
  }
  EXPECT_EQ(states, (std::vector<int>{0, 1, 1}));  // 301 locked, 303 and 304 active
  auto* first = dynamic_cast<platform::GComponent*>(list->GetChildAt(1));
  auto* icon = dynamic_cast<platform::GLoader*>(dynamic_cast<platform::GComponent*>(first->GetChild("icon"))->GetChild("icon"));
  EXPECT_EQ(icon->Url(), "ui://Icons/i303");
  // The set list opens and closes with its button.
  ASSERT_NE(dialog->_listShowController, nullptr);
  EXPECT_TRUE(dialog->_sameSetListBnt->FireClick());
  EXPECT_EQ(dialog->_listShowController->SelectedIndex(), 1);
  ui::UIHelper::CloseDialog("CampSkinDetailDialog", true);
  bed_.Loop().StepFrames(2);
  // A skin with a bonus lists one row per attribute pair.
  auto second = CampDialogs::Open("CampSkinDetailDialog", 301);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return second.IsCompleted(); }));
  auto* withBonus = dynamic_cast<CampSkinDetailDialog*>(second.Result().get());
  ASSERT_NE(withBonus, nullptr);
  EXPECT_EQ(withBonus->_attrs.size(), 1u);
  EXPECT_EQ(withBonus->_additionList->NumItems(), 1);
}

// The decorate screen, opened by its row name over the same fixture.
class DecorateTest : public SkinScreensTest {
 protected:
  void SetUp() override {
    SkinScreensTest::SetUp();
    CampSkinHelper::LastSelectPage = 0;
    ui::UITemplateRow& row = bed_.AddDialogRow("CampDecorateDialog", "CampDecorateDialog");
    row.Package = {"SlbSkin"};
    ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<CampDecorateDialog>("CampDecorateDialog")});
  }
  void TearDown() override {
    SkinScreensTest::TearDown();
    CampSkinHelper::LastSelectPage = 0;
  }
  std::shared_ptr<CampDecorateDialog> OpenDecorate() {
    auto task = ui::UIHelper::OpenDialog<CampDecorateDialog>("CampDecorateDialog");
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
    bed_.Loop().StepFrames(1);
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  void CloseDecorate() {
    ui::UIHelper::CloseDialog("CampDecorateDialog", true);
    bed_.Loop().StepFrames(2);
  }
  static std::vector<CampSkinSetItem*> Cells(CampDecorateDialog& dialog) {
    std::vector<CampSkinSetItem*> out;
    for (int i = 0; i < dialog._campDecorateOnShowList->NumChildren(); ++i) {
      if (auto* cell = dynamic_cast<CampSkinSetItem*>(dialog._campDecorateOnShowList->GetChildAt(i))) out.push_back(cell);
    }
    return out;
  }
  static platform::Controller* TabDot(CampDecorateDialog& dialog) {
    return dynamic_cast<platform::GComponent*>(dialog._tab->GetChild("normal"))->GetController("redDot");
  }
};

// The owned-only toggle narrows the sets to those with an active skin and the buildings to the
// built ones; a complete set shows its mark; a building not built is locked and ignores taps.
TEST_F(DecorateTest, TheListsFollowTheToggleAndTheRecords) {
  home_.erase(2);
  auto dialog = OpenDecorate();
  ASSERT_TRUE(dialog && dialog->_onlyBtn && dialog->_pageController);
  EXPECT_EQ(dialog->_skinCollects, (std::vector<std::int32_t>{1, 2, 3, 4}));
  dialog->_onlyBtn->SetSelected(true);
  dialog->ClickOnly();
  EXPECT_EQ(dialog->_skinCollects, (std::vector<std::int32_t>{1, 2, 3}));
  auto cells = Cells(*dialog);
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_EQ(cells[0]->_have->Text(), "2/3");
  EXPECT_EQ(cells[0]->_activeController->SelectedIndex(), 0);
  EXPECT_EQ(cells[2]->_have->Text(), "1/1");  // Winter, complete
  EXPECT_EQ(cells[2]->_activeController->SelectedIndex(), 1);
  // The home buildings: only the built hall, then both with the tower locked.
  dialog->_pageController->SetSelectedIndex(1);
  EXPECT_EQ(dialog->_skins, (std::vector<std::int32_t>{1}));
  dialog->_onlyBtn->SetSelected(false);
  dialog->ClickOnly();
  EXPECT_EQ(dialog->_skins, (std::vector<std::int32_t>{1, 2}));
  cells = Cells(*dialog);
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[0]->_lockType->SelectedIndex(), 0);
  EXPECT_EQ(cells[0]->_redDot->SelectedIndex(), 1);  // 301 can be activated
  EXPECT_EQ(cells[0]->_have->Text(), "1/3");
  EXPECT_TRUE(cells[1]->_isLock);
  EXPECT_EQ(cells[1]->_lockType->SelectedIndex(), 1);
  EXPECT_EQ(cells[1]->_lockText->Text(), "Tower is not built");
  EXPECT_TRUE(cells[1]->FireClick());
  bed_.Loop().StepFrames(4);
  EXPECT_EQ(ui::UIHelper::GetDialog<CampSkinSelectDialog>(), nullptr);
  EXPECT_NE(ui::UIHelper::GetDialog<CampDecorateDialog>(), nullptr);
  // The camps page.
  dialog->_pageController->SetSelectedIndex(2);
  EXPECT_EQ(dialog->_skins, (std::vector<std::int32_t>{10301}));
}

// The home tab's dot follows a change in the frame it arrives in; the items wait for a Refresh.
TEST_F(DecorateTest, TheHomeTabsDotFollowsAChangeAndTheItemsWaitForRefresh) {
  auto dialog = OpenDecorate();
  ASSERT_TRUE(dialog && dialog->_tab);
  dialog->_pageController->SetSelectedIndex(1);
  EXPECT_EQ(TabDot(*dialog)->SelectedIndex(), 1);
  ASSERT_FALSE(Cells(*dialog).empty());
  CampSkinSetItem* hall = Cells(*dialog)[0];
  EXPECT_EQ(hall->_redDot->SelectedIndex(), 1);
  bed_.Deliver("CampSkinNotify", R"({"isInit": false, "skins": [{"CampSkinId": 301, "IsActive": true}]})");
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(TabDot(*dialog)->SelectedIndex(), 0);
  EXPECT_EQ(hall->_redDot->SelectedIndex(), 1);
  dialog->Refresh();
  EXPECT_EQ(Cells(*dialog)[0]->_redDot->SelectedIndex(), 0);
}

// The page is kept between showings; the tips are empty on page 1 without bonuses and list the
// bonuses of the active skins after the next showing.
TEST_F(DecorateTest, ThePageIsKeptAndTheTipsFollowTheBonuses) {
  auto dialog = OpenDecorate();
  ASSERT_TRUE(dialog && dialog->_tips);
  EXPECT_EQ(dialog->_tips->_tipsType->SelectedIndex(), 1);
  EXPECT_EQ(dialog->_tips->_additionTips->Text(), "");
  dialog->_pageController->SetSelectedIndex(2);
  CloseDecorate();
  EXPECT_EQ(CampSkinHelper::LastSelectPage, 2);
  bed_.Push("CampSkinNotify", R"({"isInit": false, "skins": [{"CampSkinId": 301, "IsActive": true}]})");
  dialog = OpenDecorate();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->_pageController->SelectedIndex(), 2);
  EXPECT_EQ(dialog->_campDecoratePageType, CampDecoratePageType::CampBuilding);
  EXPECT_EQ(dialog->_skins, (std::vector<std::int32_t>{10301}));
  EXPECT_EQ(dialog->_tips->_tipsType->SelectedIndex(), 0);
  EXPECT_FALSE(dialog->_tips->_additionTips->Text().empty());
  dialog->ClickTips();
  EXPECT_TRUE(dialog->_tips->Visible());
}

// A set item opens the select screen for its set and closes the decorate screen.
TEST_F(DecorateTest, AnItemOpensTheSelectScreenAndClosesTheDecorateScreen) {
  auto dialog = OpenDecorate();
  ASSERT_TRUE(dialog);
  auto cells = Cells(*dialog);
  ASSERT_GE(cells.size(), 2u);
  EXPECT_TRUE(cells[1]->FireClick());  // Autumn
  bed_.Loop().StepFrames(6);
  auto select = ui::UIHelper::GetDialog<CampSkinSelectDialog>();
  ASSERT_NE(select, nullptr);
  EXPECT_EQ(select->_skinParam, (CampSkinParam{1, 2}));
  EXPECT_EQ(ui::UIHelper::GetDialog<CampDecorateDialog>(), nullptr);
  // Closing the select screen brings the decorate screen back.
  ui::UIHelper::CloseDialog("CampSkinSelectDialog");
  bed_.Loop().StepFrames(6);
  EXPECT_NE(ui::UIHelper::GetDialog<CampDecorateDialog>(), nullptr);
}

}  // namespace skin_screens_test
}  // namespace camp
