#include "camp/base/SLBDialog.h"

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "camp/base/SLBDialogOpArea.h"
#include "camp/base/SLBHUDItem.h"
#include "camp/base/SLBHudPanel.h"
#include "camp/buildings/CampServices.h"
#include "camp/buildings/SlgPlayerWidget.h"
#include "camp/buildings/SlgUpgradeTipDialog.h"
#include "camp/scene/ModelHelper.h"
#include "camp/scene/SLBHelper.h"
#include "camp/scene/SLBInputSystem.h"
#include "camp/scene/SLBManager.h"
#include "camp/skins/CampSkinHelper.h"
#include "camp/skins/CampSkinParam.h"
#include "camp/skins/CampSkinServices.h"
#include "camp/testing/CampTestBed.h"
#include "config/BuildingTable.h"
#include "config/CampCityHouseLevelTable.h"
#include "config/CampTable.h"
#include "config/SlgChapterTable.h"
#include "config/SystemUnlockTable.h"
#include "config/rules/Camp.h"
#include "core/testing/LogCapture.h"
#include "data/params/ActivityEvents.h"
#include "data/params/CampBase.h"
#include "gridlib/Grid.h"
#include "gridlib/testing/GridFileWriter.h"
#include "net/messages/building.pb.h"
#include "platform/assets/AssetManager.h"
#include "platform/assets/AssetPackageSystem.h"
#include "platform/assets/PackageManifest.h"
#include "platform/engine/SceneManager.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "platform/uitk/UIPackage.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "unlock/SysFuncHelper.h"
#include "widget/SysFuncButton.h"
#include "widget/SystemFuncList.h"
#include "widget/UnitLoader.h"

namespace camp {
namespace {

namespace ClientParameterFields = data::ClientParameterFields;
using platform::Vector2;
using player::LoadCsvText;

// The screens a building tap leads to, as they will be built: each writes down how it was
// opened and what it was handed.
struct Opened {
  std::string dialog;
  std::int32_t arg = 0;
  std::string assigned;
};
std::vector<Opened>& Routes() {
  static std::vector<Opened> routes;
  return routes;
}

class RouteDialog : public ui::UIDialog, public IBuildConfirmDialog, public IBuildingDetailDialog, public ICampSkinSelectDialog {
 public:
  void OnCreate(const Args& args) override {
    const auto* id = std::any_cast<std::int32_t>(&args);
    arg_ = id ? *id : 0;
  }
  void OnOpen() override { Routes().push_back({dialogName, arg_, {}}); }
  void ReOpen(const Args& args) override {
    OnCreate(args);
    OnOpen();
  }
  void Assign(std::int32_t id, bool isBuilding) override {
    Routes().back().assigned = "build " + std::to_string(id) + (isBuilding ? " home" : " camp");
  }
  void Assign(std::int32_t id, const std::vector<std::int32_t>& ids) override {
    Routes().back().assigned = "detail " + std::to_string(id) + " of " + std::to_string(ids.size());
  }
  void Assign(CampSkinParam param) override {
    Routes().back().assigned = "skin " + std::to_string(param.campId) + "/" + std::to_string(param.suit);
  }

 private:
  std::int32_t arg_ = 0;
};

std::string CampInfo(std::int32_t id, std::int32_t level) {
  return "{\"CampId\": " + std::to_string(id) + ", \"Level\": " + std::to_string(level) +
         ", \"StartTime\": 0, \"EndTime\": 0, \"Skin\": 0, \"OpenCampAttr\": 0}";
}

const char* kRouteDialogs[] = {"BuildConfirmDialog",
                               "BuildingDetailDialog",
                               "CampSkinSelectDialog",
                               "SlgUpgradeDialog",
                               "SlgBuildingCivilianResidenceTipsDialog",
                               "SlgFarmDialog",
                               "SlgHeroDialog"};

// The base screen over the home scene of the local server's camp test bed: the map "data_SlbMap"
// in the default asset package, the scene's SLBManager, home buildings 1 (built) and 2 (a show
// building with a feature) and camps 10101 (main city), 10201 (a house), 10301 (a farm).
class SLBDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Routes().clear();
    SLBInputSystem::Enable = true;
    bed_.LogIn("t-ann");
    WritePackage(gridlib::testing::WriteGridFile(*gridlib::testing::MakeSampleGrid()));
    platform::SceneManager::Register("Home");
    platform::SceneManager::LoadScene("Home", platform::LoadSceneMode::Additive);
    manager_ = SLBManager::CreateInScene();

    LoadCsvText(config::BuildingTable::Instance(),
                "ID,Type,SystemID,Pos,Model\nint32,BuildingType,SystemUnlockID,list<float>,string\na,b,c,d,e\n,,,,\n"
                "1,1,0,1;1;0,SP:b1\n2,4,Hero,2;2;0,SP:b2\n");
    LoadCsvText(config::CampTable::Instance(),
                "ID,Type,Name,Dialog,Pos,BoundSize,Model\nint32,CampType,string,string,list<float>,float,string\n"
                "a,b,c,d,e,f,g\n,,,,,,\n"
                "10101,1,City,SlgMainCityDialog,3;4;0,2,SP:city\n10201,2,House,,5;6;0,1.5,SP:house\n"
                "10301,3,Farm,SlgFarmDialog,-1;-2;0,2.5,SP:farm\n");
    LoadCsvText(config::CampCityHouseLevelTable::Instance(),
                "ID,Level,UpgradeNeedPeople\nint32,int32,int64\na,b,c\n,,\n10201,1,0\n10201,2,50\n10201,3,500\n");
    home_[1].ID = 1;
    home_[1].Level = 2;
    CampSkinServices::Get().homeBuildings = [this] { return &home_; };

    auto pkg = platform::UIPackage::GetByName("CampTest");
    platform::ObjectDesc base;
    base.controllers = {{"showBag", {"0", "1"}}, {"disableSlg", {"0", "1"}}};
    platform::ObjectDesc widget;
    widget.name = "widget";
    platform::ObjectDesc vfx;
    vfx.name = "vfxUnlock";
    vfx.type = "loader3d";
    widget.children.push_back(vfx);
    platform::ObjectDesc player;
    player.name = "player";
    platform::ObjectDesc level;
    level.name = "cityLevel";
    level.type = "text";
    player.children.push_back(level);
    widget.children.push_back(player);
    widget.transitions = {{"bag", 0.1}};
    platform::ObjectDesc money;
    money.name = "money";
    widget.children.push_back(money);
    for (const char* name : {"btnList1", "btnList2"}) {
      platform::ObjectDesc list;
      list.name = name;
      list.type = "list";
      list.url = "ui://CampTest/FuncBtn";
      widget.children.push_back(list);
    }
    platform::ObjectDesc chapter;
    chapter.name = "slgChapter";
    chapter.src = "ui://CampTest/BaseChapter";
    widget.children.push_back(chapter);
    for (const char* name : {"btnListBg1", "btnListBg2", "chatItem"}) {
      platform::ObjectDesc plain;
      plain.name = name;
      widget.children.push_back(plain);
    }
    base.children.push_back(widget);
    platform::ObjectDesc funcBtn;
    funcBtn.type = "button";
    funcBtn.width = 100;
    funcBtn.height = 100;
    pkg->AddComponentDesc("FuncBtn", funcBtn);
    platform::ObjectDesc chapterPanel;
    platform::ObjectDesc chapterName;
    chapterName.name = "text";
    chapterName.type = "text";
    chapterPanel.children.push_back(chapterName);
    pkg->AddComponentDesc("BaseChapter", chapterPanel);
    SlgChapterPanel::Register("ui://CampTest/BaseChapter");
    widget::SysFuncButton::Register("ui://CampTest/FuncBtn");
    const char* dir = std::getenv("CLIENT_SOURCE_DIR");
    platform::UIPackage::AddPackageFromFile(std::string(dir ? dir : ".") + "/testdata/ui/WidgetsCommon.json");
    widget::UnitLoader::Register();
    pkg->AddComponentDesc("Base", base);
    bed_.AddDialogRow("SLBDialog", "Base", ui::DialogLayer::Root);
    std::vector<ui::DialogType> types{ui::MakeDialogType<SLBDialog>("SLBDialog")};
    for (const char* name : kRouteDialogs) {
      bed_.AddDialogRow(name, "Tip");
      types.push_back(ui::MakeDialogType<RouteDialog>(name));
    }
    ui::UIDialogManager::Instance().RegisterAllDialog(types);
    CampTestBed::AddHudPackage();
  }
  // What the services the screen calls record: members, not a test's locals, since TearDown's close
  // steps the screen once more after the test body has returned.
  std::vector<std::string> tickers_;
  int giftChecks_ = 0;
  bool questsChanged_ = false;
  void TearDown() override {
    // The screen's world points into the tables: it goes first.
    ui::UIHelper::CloseDialog("SLBDialog", true);
    bed_.Loop().StepFrames(2);
    CampSkinServices::Reset();
    CampServices::Reset();
    platform::UIPackage::RemovePackage("Common");
    unlock::SysFuncHelper::ClearALL();
    config::SystemUnlockTable::Instance().Unload();
    SLBInputSystem::Enable = true;
    ModelHelper::UnsetFactory();
    config::BuildingTable::Instance().Unload();
    config::SlgChapterTable::Instance().Unload();
  }

  void WritePackage(const std::vector<std::uint8_t>& grid) { bed_.WriteBaseMap(grid); }

  std::shared_ptr<SLBDialog> Open() {
    auto task = ui::UIHelper::OpenDialog<SLBDialog>("SLBDialog");
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
    auto dialog = task.IsCompleted() ? task.Result() : nullptr;
    bed_.Loop().StepFrames(2);
    return dialog;
  }
  void Camps(bool init, const std::string& list) {
    bed_.Push("CampNotify", std::string("{\"isInit\": ") + (init ? "true" : "false") + ", \"infos\": [" + list + "]}");
  }
  std::vector<std::string> RouteTexts() const {
    std::vector<std::string> out;
    for (const Opened& o : Routes()) out.push_back(o.dialog + " " + std::to_string(o.arg) + " " + o.assigned);
    return out;
  }

  CampTestBed bed_;
  SLBManager* manager_ = nullptr;
  std::map<std::int32_t, pbproto::BuildingInfo> home_;
};

TEST_F(SLBDialogTest, OpensOverTheSceneWithEveryBuildingAndTheClosedLayer) {
  const std::int32_t saved = config::ParameterTable::SlgSystemOpenSeason;
  config::ParameterTable::SlgSystemOpenSeason = 1000;
  Camps(true, CampInfo(10101, 1));
  core::LogCapture log;
  auto dialog = Open();
  ASSERT_TRUE(dialog);
  ASSERT_TRUE(dialog->_world);
  SLBWorld& world = *dialog->_world;
  EXPECT_EQ(manager_->world(), dialog->_world);
  EXPECT_TRUE(manager_->show());
  EXPECT_EQ(world.buildings.Count(), 5);
  EXPECT_EQ(world.sceneObjs.Count(), 2);  // from the map
  EXPECT_TRUE(log.Contains("[SLBDialog] placed 5 buildings and 2 scene objects"));
  // The strategy layer is closed: the cloud, the small bounds, no camp models, page 1.
  EXPECT_EQ(world.cloudActor.res, ClientParameterFields::SLBCloudRes);
  EXPECT_EQ(world.cameraEntity.boundMax, Vector2(5.0f, 1.2f));
  EXPECT_TRUE(world.GetBuildingEntityByBuildID(10101).actor.closeLoad);
  EXPECT_FALSE(world.GetBuildingEntityByBuildID(1).actor.closeLoad);
  EXPECT_EQ(dialog->_disableSlg->SelectedIndex(), 1);
  ASSERT_NE(world.GetBuildingEntityByBuildID(1).BuildingInfo(), nullptr);  // a copy of the record
  EXPECT_EQ(world.GetBuildingEntityByBuildID(1).BuildingInfo()->Level, 2);
  EXPECT_EQ(world.GetBuildingEntityByBuildID(2).Info, nullptr);
  EXPECT_EQ(dialog->_mainCity.BuildID(), 10101);
  ASSERT_TRUE(dialog->_player);                                 // the camp summary, refreshed by the show
  EXPECT_EQ(dialog->_player->_cityLevel->Text(), "CityLabel");  // level 1, below the limit

  // The HUD panel sits on the scene's UI panel and labels the buildings as they appear.
  ASSERT_TRUE(dialog->_panel);
  EXPECT_EQ(dialog->_panel->Parent(), manager_->panel.get());

  dialog->OnHide();
  EXPECT_FALSE(manager_->show());
  EXPECT_TRUE(dialog->_panel->_dict.empty());
  config::ParameterTable::SlgSystemOpenSeason = saved;
}

// A scene unload destroys the base scene's manager under the open base screen (a login reset
// going back to the boot scene): the screen's hide and disposal afterwards reach no freed manager.
TEST_F(SLBDialogTest, TheScreenHiddenAfterASceneUnloadDestroyedItsManagerTouchesNothing) {
  Camps(true, CampInfo(10101, 1));
  auto dialog = Open();
  ASSERT_TRUE(dialog);
  ASSERT_TRUE(manager_->show());
  platform::Object::DestroyImmediate(&manager_->GetGameObject());
  manager_ = nullptr;
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(dialog->_mgr, nullptr);
  ui::UIHelper::CloseDialog("SLBDialog", true);
  bed_.Loop().StepFrames(2);
}

TEST_F(SLBDialogTest, TheStrategyLayerOpenLiftsTheCloudAndWidensTheBounds) {
  const std::int32_t saved = config::ParameterTable::SlgSystemOpenSeason;
  config::ParameterTable::SlgSystemOpenSeason = 0;
  bed_.Push("SlgOpenInfoNotify", R"({"OpenTimestamp": 1000})");
  ClientParameterFields::SLBMapBoundSlgMax = {8.0f, 4.0f};
  auto dialog = Open();
  ASSERT_TRUE(dialog && dialog->_world);
  EXPECT_TRUE(dialog->_world->cloudActor.res.empty());
  EXPECT_EQ(dialog->_world->cameraEntity.boundMax, Vector2(8.0f, 4.0f));
  EXPECT_FALSE(dialog->_world->GetBuildingEntityByBuildID(10301).actor.closeLoad);
  EXPECT_EQ(dialog->_disableSlg->SelectedIndex(), 0);
  ClientParameterFields::SLBMapBoundSlgMax = {};
  config::ParameterTable::SlgSystemOpenSeason = saved;
}

TEST_F(SLBDialogTest, HomeBuildingTapsGoToBuildDetailFeatureOrSkin) {
  auto dialog = Open();
  ASSERT_TRUE(dialog);
  home_[2].ID = 2;
  home_[2].Level = 1;
  dialog->JumpToDialog(3, true);  // no row: nothing
  home_.erase(2);
  dialog->JumpToDialog(2, true);  // not built
  home_[2].ID = 2;
  home_[2].Level = 1;
  dialog->Refresh();
  dialog->JumpToDialog(1, true);  // built: its details, stepping between the two built ones
  bed_.Loop().StepFrames(4);
  EXPECT_EQ(RouteTexts(),
            (std::vector<std::string>{"BuildConfirmDialog 0 build 2 home", "BuildingDetailDialog 0 detail 1 of 2"}));
  // In the skin editor a built building opens the skin selection for itself.
  Routes().clear();
  CampSkinHelper::OpenCampSkinSelectDialog({5, 0}).Forget();
  bed_.Loop().StepFrames(4);
  ASSERT_TRUE(CampSkinHelper::InSkinEditor());
  dialog->JumpToDialog(1, true);
  bed_.Loop().StepFrames(4);
  EXPECT_EQ(RouteTexts(), (std::vector<std::string>{"CampSkinSelectDialog 0 skin 5/0", "CampSkinSelectDialog 0 skin 1/0"}));
}

TEST_F(SLBDialogTest, TheDetailScreensBrowseNoticeBringsAHomeBuildingIntoViewAndOpensNothing) {
  auto dialog = Open();
  ASSERT_TRUE(dialog && dialog->_world);
  CameraEntity& camera = dialog->_world->cameraEntity;
  const platform::Vector3 at = dialog->_world->GetBuildingEntityByBuildID(1).actor.position;
  platform::Vector3 expected;
  SLBHelper::ClampPositionToBounds(camera, at, camera.GetExt(), expected);
  camera.position = {-1000.5f, -1};
  Routes().clear();
  dialog->JumpToDialog(3, false);  // neither a camp nor a home building: nothing moves
  EXPECT_EQ(camera.position, Vector2(-1000.5f, -1));
  dialog->JumpToDialog(1, false);  // home building 1, as the detail screen's browse names it
  bed_.Loop().StepFrames(4);
  EXPECT_EQ(camera.position, Vector2(expected.x, expected.y));
  EXPECT_TRUE(Routes().empty());
}

TEST_F(SLBDialogTest, ATapOnABuildingsHudItemOpensWhatTheBuildingNeeds) {
  LoadCsvText(config::CampTable::Instance(),
              "ID,Type,Name,Dialog,Pos,HUD\nint32,CampType,string,string,list<float>,string\na,b,c,d,e,f\n,,,,,\n"
              "10301,3,Farm,SlgFarmDialog,-1;-2;0,ui://Slb_Entrance/Unit_Hud\n");
  Camps(true, CampInfo(10301, 2));
  auto dialog = Open();
  ASSERT_TRUE(dialog && dialog->_panel);
  dialog->_world->GetBuildingEntityByBuildID(10301).actor.res.clear();  // no model to wait for here
  bed_.Loop().StepFrames(2);
  SLBHUDItem* item = dialog->GetOrCreateHudItem(10301, false);
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->FireClick());
  bed_.Loop().StepFrames(4);
  EXPECT_EQ(RouteTexts(), std::vector<std::string>{"SlgFarmDialog 10301 "});
}

TEST_F(SLBDialogTest, CampTapsFollowTheirTable) {
  Camps(true, CampInfo(10101, 3) + "," + CampInfo(10201, 1) + "," + CampInfo(10301, 2));
  auto dialog = Open();
  ASSERT_TRUE(dialog);
  struct Case {
    std::string camps;  // the records pushed before the tap
    std::int32_t tap;
    std::string opened;
  };
  const std::string city = CampInfo(10101, 3);
  const Case cases[] = {
      // a house whose next level needs 50 people while the houses hold none: the tips
      {city + "," + CampInfo(10201, 1), 10201, "SlgBuildingCivilianResidenceTipsDialog 10201 "},
      // the last level of the house table: the tips as well
      {city + "," + CampInfo(10201, 3), 10201, "SlgBuildingCivilianResidenceTipsDialog 10201 "},
      {city + "," + CampInfo(10301, 2), 10301, "SlgFarmDialog 10301 "},
      {city + "," + CampInfo(10301, 0), 10301, "BuildConfirmDialog 0 build 10301 camp"},
  };
  for (const Case& c : cases) {
    Routes().clear();
    Camps(true, c.camps);
    dialog->JumpToDialog(c.tap, false);
    bed_.Loop().StepFrames(4);
    EXPECT_EQ(RouteTexts(), std::vector<std::string>{c.opened}) << c.tap;
  }
  // With enough people in the houses the house opens its upgrade screen.
  Routes().clear();
  Camps(true, city + "," + CampInfo(10201, 1));
  bed_.Push("CampCityHouseNotify", R"({"isInit": true, "HouseList": [{"CampId": 10201, "People": 60}]})");
  dialog->JumpToDialog(10201, false);
  bed_.Loop().StepFrames(4);
  EXPECT_EQ(RouteTexts(), std::vector<std::string>{"SlgUpgradeDialog 10201 "});
}

TEST_F(SLBDialogTest, JumpIndexWaitsForTheNextShowOnceAndIgnoresText) {
  auto dialog = Open();
  ASSERT_TRUE(dialog && dialog->_world);
  CameraEntity& camera = dialog->_world->cameraEntity;
  dialog->OnHide();
  dialog->state = ui::State::Hide;
  dialog->JumpIndex("10301");
  EXPECT_EQ(dialog->_pointToCampID, 10301);
  dialog->OnShow();
  const platform::Vector3 farm = dialog->_world->GetBuildingEntityByBuildID(10301).actor.position;
  platform::Vector3 expected;
  SLBHelper::ClampPositionToBounds(camera, farm, camera.GetExt(), expected);
  EXPECT_EQ(camera.position, Vector2(expected.x, expected.y));
  EXPECT_EQ(dialog->_pointToCampID, -1);
  camera.position = {-1000.5f, -1};
  dialog->OnHide();
  dialog->OnShow();
  EXPECT_EQ(camera.position, Vector2(-1000.5f, -1));  // the later show leaves the camera alone

  core::LogCapture log;
  dialog->JumpIndex("10301x");
  dialog->JumpIndex("");
  EXPECT_EQ(dialog->_pointToCampID, -1);
  EXPECT_TRUE(log.Contains("[SLBDialog] JumpIndex takes a building id, not \"10301x\""));
  // An id without an entity centres on the origin, clamped.
  dialog->PointToID(999);
  SLBHelper::ClampPositionToBounds(camera, {0, 0, 0}, camera.GetExt(), expected);
  EXPECT_EQ(camera.position, Vector2(expected.x, expected.y));
}

TEST_F(SLBDialogTest, ABuildingGoingFromLevel0To1PlaysItsEffectOnce) {
  Camps(true, CampInfo(10101, 0));
  auto dialog = Open();
  ASSERT_TRUE(dialog);
  Camps(false, CampInfo(10301, 1));
  bed_.Loop().StepFrames(2);
  Camps(false, CampInfo(10101, 1));
  bed_.Loop().StepFrames(2);
  Camps(false, CampInfo(10101, 2));
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(dialog->PlayedEffects(),
            (std::vector<std::string>{"M:vfx_ui_camp_construction*2.5", "M:vfx_ui_camp_main_city_upgrade"}));
  EXPECT_EQ(dialog->_vfxUnlock->RawResource(), "M:vfx_ui_camp_main_city_upgrade");
  EXPECT_TRUE(dialog->_vfxUnlock->Visible());
}

// The base screen closed while its level-up effect still follows the building: the dialog object,
// still held, keeps its tween, which must not touch the view that has gone.
TEST_F(SLBDialogTest, AScreenClosedWhileItsLevelUpEffectFollowsTheBuildingLeavesTheGoneViewAlone) {
  Camps(true, CampInfo(10101, 0));
  auto dialog = Open();
  ASSERT_TRUE(dialog);
  Camps(false, CampInfo(10101, 1));
  bed_.Loop().StepFrames(2);
  ASSERT_FALSE(dialog->PlayedEffects().empty());
  ui::UIHelper::CloseDialog("SLBDialog", true);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return dialog->Content && dialog->Content->IsDisposed(); }));
  bed_.Loop().StepFrames(30);
}

// The main city's level-up result, closed over the open base screen, closes every popup and plays
// the city's effect on the base screen; a house's result plays nothing there.
TEST_F(SLBDialogTest, TheMainCitysLevelUpResultPlaysTheCityEffectOnTheOpenBaseScreen) {
  CampTestBed::AddUpgradeScreenPackage();
  bed_.AddDialogRow("SlgUpgradeTipDialog", "UpTip");
  ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<SlgUpgradeTipDialog>("SlgUpgradeTipDialog")});
  // Other tests see the level-up tip's stand-in again.
  struct RestoreTip {
    ~RestoreTip() {
      ui::UIHelper::CloseDialog("SlgUpgradeTipDialog", true);
      ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<CampTestUpgradeTip>("SlgUpgradeTipDialog")});
    }
  } restoreTip;
  Camps(true, CampInfo(10101, 1) + ", " + CampInfo(10201, 1));
  auto dialog = Open();
  ASSERT_TRUE(dialog);
  auto tip = [&] {
    return std::dynamic_pointer_cast<SlgUpgradeTipDialog>(ui::UIDialogManager::Instance().GetDialog("SlgUpgradeTipDialog"));
  };

  Camps(false, CampInfo(10201, 2));
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return tip() != nullptr; }));
  bed_.Loop().StepFrames(1);
  tip()->Close();
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(tip(), nullptr);
  EXPECT_TRUE(dialog->PlayedEffects().empty());

  Camps(false, CampInfo(10101, 2));
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return tip() != nullptr; }));
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(tip()->_slgBuildingId, 10101);
  EXPECT_TRUE(dialog->PlayedEffects().empty());  // a level above 1 plays nothing by itself
  tip()->Close();
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(tip(), nullptr);
  EXPECT_EQ(dialog->PlayedEffects(), (std::vector<std::string>{"M:vfx_ui_camp_main_city_upgrade"}));
  EXPECT_EQ(dialog->_vfxUnlock->RawResource(), "M:vfx_ui_camp_main_city_upgrade");
  EXPECT_NE(ui::UIDialogManager::Instance().GetDialog("SLBDialog"), nullptr);
}

TEST_F(SLBDialogTest, TheGuideFreezesTheMapMovesTheCameraAndEndsAfterTheCloudOpens) {
  auto dialog = Open();
  ASSERT_TRUE(dialog && dialog->_world);
  dialog->ToSlgGuideStart();
  EXPECT_FALSE(SLBInputSystem::Enable);
  EXPECT_EQ(dialog->_world->cloudActor.res, ClientParameterFields::SLBCloudGuideRes);
  bed_.Loop().StepUntil([&] {
    return dialog->_world->cameraEntity.position ==
           Vector2(ClientParameterFields::SLBGuideCameraPosX, ClientParameterFields::SLBGuideCameraPosY);
  });
  EXPECT_EQ(dialog->_world->cameraEntity.position, Vector2(-1000, -10));
  dialog->GuideCloudOpen();
  EXPECT_TRUE(bed_.Loop().StepUntil([&] { return SLBInputSystem::Enable; }));
  EXPECT_TRUE(dialog->_world->cloudActor.res.empty());
  EXPECT_EQ(dialog->_disableSlg->SelectedIndex(), 0);
}

// A built show building with a feature opens that feature; a camp building with a feature opens
// it with the camp id when it is unlocked and only shows the lock message when it is not.
TEST_F(SLBDialogTest, FeatureRoutesOfShowBuildingsAndCamps) {
  LoadCsvText(config::SystemUnlockTable::Instance(),
              "Name,Section,LockWay,LayoutGroup,PlatformTags,Dialog,Desc\n"
              "string,int32,LockWay,List<int32>,List<PlatformFlag>,string,string\n"
              "name,section,lockway,layoutgroup,platformtags,dialog,desc\n"
              ",,,,,,\n"
              "Hero,0,Lock,0,All,SlgHeroDialog,HeroLocked\nBag,99,Lock,0,All,SlgFarmDialog,BagLocked\n");
  LoadCsvText(config::CampTable::Instance(),
              "ID,Type,Name,Dialog,SystemID,Pos\nint32,CampType,string,string,SystemUnlockID,list<float>\n"
              "a,b,c,d,e,f\n,,,,,\n"
              "10301,3,Farm,SlgFarmDialog,Hero,-1;-2;0\n10302,3,Mill,SlgFarmDialog,Bag,-1;-3;0\n");
  std::vector<std::string> tips;
  const auto savedTip = player::SystemTipHelper::ShowTip;
  player::SystemTipHelper::ShowTip = [&](const std::string& text) { tips.push_back(text); };
  Camps(true, CampInfo(10301, 2) + "," + CampInfo(10302, 2));
  home_[2].ID = 2;
  home_[2].Level = 1;
  auto dialog = Open();
  ASSERT_TRUE(dialog);
  dialog->JumpToDialog(2, true);
  dialog->JumpToDialog(10301, false);
  dialog->JumpToDialog(10302, false);
  bed_.Loop().StepFrames(4);
  EXPECT_EQ(RouteTexts(), (std::vector<std::string>{"SlgHeroDialog 0 ", "SlgHeroDialog 10301 "}));
  EXPECT_EQ(tips, std::vector<std::string>{"BagLocked"});
  player::SystemTipHelper::ShowTip = savedTip;
}

// The side lists show their backgrounds only with buttons; the bag and hero buttons are bound;
// the chat ticker and the timed gift go through the camp slots.
TEST_F(SLBDialogTest, FeatureListsChatTickerAndTimedGift) {
  LoadCsvText(config::SystemUnlockTable::Instance(),
              "Name,Section,LockWay,LayoutGroup,LayoutSort,HideWay,PlatformTags,BtnName\n"
              "string,int32,LockWay,List<int32>,int32,int32,List<PlatformFlag>,string\n"
              "name,section,lockway,layoutgroup,layoutsort,hideway,platformtags,btnname\n"
              ",,,,,,,\n"
              "Bag,0,Lock,11,0,0,All,Bag\nHero,0,Lock,1,0,0,All,Hero\n");
  for (const auto& handler : unlock::SysFuncHelper::List()) handler->LoadConfig(true);
  CampServices::Get().showLobbyChat = [this](platform::GObject& ticker) { tickers_.push_back(ticker.Name()); };
  CampServices::Get().checkPopGift = [this] { ++giftChecks_; };
  auto dialog = Open();
  ASSERT_TRUE(dialog && dialog->_btnList1 && dialog->_btnList2 && dialog->_btnListBg1 && dialog->_btnListBg2);
  EXPECT_EQ(tickers_, std::vector<std::string>{"chatItem"});
  EXPECT_EQ(dialog->_btnList1->Count(), 1);
  ASSERT_NE(dialog->_btnList1->GetButton(config::SystemUnlockID::Bag), nullptr);
  // Taps beside the overlay's controls reach the scene; the buttons on it still take theirs.
  EXPECT_TRUE(dialog->_btnList1->GetButton(config::SystemUnlockID::Bag)->TakesTap());
  EXPECT_TRUE(dialog->_btnListBg1->Visible());
  EXPECT_EQ(dialog->_btnList2->Count(), 0);
  EXPECT_FALSE(dialog->_btnListBg2->Visible());
  // The screen is the top dialog: every frame asks for a timed gift.
  const int before = giftChecks_;
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(giftChecks_ - before, 3);
}

TEST_F(SLBDialogTest, TheChapterPanelShowsTheCurrentChapterUntilEveryChapterIsPassed) {
  LoadCsvText(config::SlgChapterTable::Instance(),
              "ID,Name,QuestList\nint32,string,list<int32>\na,b,c\n,,\n1,Frontier,\n2,Uplands,\n");
  auto dialog = Open();
  ASSERT_TRUE(dialog && dialog->_slgChapter && dialog->_slgChapter->_text);
  EXPECT_TRUE(dialog->_slgChapter->Visible());
  EXPECT_EQ(dialog->_slgChapter->_text->Text(), "Frontier");
  // A chapter's award taken: the panel follows the player value in the same frame's update.
  bed_.Push("PlayerValueNotify", R"({"isInit": false, "infoList": [{"Type": 150, "SubType": 0, "Value": 1}]})");
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(dialog->_slgChapter->_text->Text(), "Uplands");
  bed_.Push("PlayerValueNotify", R"({"isInit": false, "infoList": [{"Type": 150, "SubType": 0, "Value": 2}]})");
  bed_.Loop().StepFrames(2);
  EXPECT_FALSE(dialog->_slgChapter->Visible());  // every chapter passed
  // A change of the quests alone refreshes it as well.
  dialog->_slgChapter->SetVisible(true);
  CampServices::Get().questsChanged = [this] { return questsChanged_; };
  bed_.Loop().StepFrames(1);
  EXPECT_TRUE(dialog->_slgChapter->Visible());  // nothing changed: left as it is
  questsChanged_ = true;
  bed_.Loop().StepFrames(1);
  EXPECT_FALSE(dialog->_slgChapter->Visible());
  CampServices::Get().questsChanged = {};
}

// Products of a money the currency bar shows fly there; others fly to the bag button, whose page
// stays 1 until the last copy of every flight started has arrived.
TEST_F(SLBDialogTest, CollectedProductsFlyToTheCurrencyBarOrTheBag) {
  const auto savedList = ClientParameterFields::BuildingMoneyList;
  const auto savedSlgList = ClientParameterFields::SlgWorldMoneyList;
  ClientParameterFields::BuildingMoneyList = ClientParameterFields::SlgWorldMoneyList = {1};
  LoadCsvText(config::SystemUnlockTable::Instance(),
              "Name,Section,LockWay,LayoutGroup,LayoutSort,HideWay,PlatformTags,BtnName\n"
              "string,int32,LockWay,List<int32>,int32,int32,List<PlatformFlag>,string\n"
              "name,section,lockway,layoutgroup,layoutsort,hideway,platformtags,btnname\n"
              ",,,,,,,\n"
              "Bag,0,Lock,11,0,0,All,Bag\n");
  for (const auto& handler : unlock::SysFuncHelper::List()) handler->LoadConfig(true);
  LoadCsvText(config::BuildingTable::Instance(),
              "ID,Type,SystemID,Pos,HUD,ProduceItemID\nint32,BuildingType,SystemUnlockID,list<float>,string,int32\n"
              "a,b,c,d,e,f\n,,,,,\n1,1,0,1;1;0,ui://Slb_Entrance/Unit_Hud,7\n");
  auto dialog = Open();
  ASSERT_TRUE(dialog && dialog->_widget && dialog->showBag);
  const int children = dialog->_widget->NumChildren();

  dialog->FlyProducts(1, {100, 100});
  EXPECT_EQ(dialog->showBag->SelectedIndex(), 0);
  bed_.Loop().StepUntil([&] { return dialog->_widget->NumChildren() > children; });
  EXPECT_GT(dialog->_widget->NumChildren(), children);
  EXPECT_TRUE(bed_.Loop().StepUntil([&] { return dialog->_widget->NumChildren() == children; }));
  EXPECT_EQ(dialog->AllFlyCount, 0);

  dialog->FlyProducts(7, {100, 100});
  EXPECT_EQ(dialog->showBag->SelectedIndex(), 1);
  EXPECT_EQ(dialog->AllFlyCount, ClientParameterFields::BuildingFlyCount);
  bed_.Loop().StepUntil([&] { return dialog->FlyEndCount > 0; });
  dialog->FlyProducts(7, {200, 100});
  EXPECT_EQ(dialog->AllFlyCount, 2 * ClientParameterFields::BuildingFlyCount);
  EXPECT_EQ(dialog->showBag->SelectedIndex(), 1);
  EXPECT_TRUE(bed_.Loop().StepUntil([&] { return dialog->showBag->SelectedIndex() == 0; }));
  EXPECT_EQ(dialog->AllFlyCount, 0);
  EXPECT_EQ(dialog->FlyEndCount, 0);
  EXPECT_EQ(dialog->_widget->NumChildren(), children);

  // A collection on the HUD item: the home building's row names its product, 7, not shown above.
  bed_.Loop().StepFrames(2);
  SLBHUDItem* item = dialog->GetOrCreateHudItem(1, false);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->ProduceItemID(), 7);
  dialog->OnGetProducts(item);
  EXPECT_EQ(dialog->showBag->SelectedIndex(), 1);
  EXPECT_TRUE(bed_.Loop().StepUntil([&] { return dialog->showBag->SelectedIndex() == 0; }));

  // Without a bag button nothing flies and the bag page stays.
  config::SystemUnlockTable::Instance().Unload();
  dialog->_btnList1->Refresh(false);
  ASSERT_EQ(dialog->_btnList1->GetButton(config::SystemUnlockID::Bag), nullptr);
  bed_.Loop().StepFrames(2);
  const int before = dialog->_widget->NumChildren();
  dialog->FlyProducts(7, {100, 100});
  EXPECT_EQ(dialog->_widget->NumChildren(), before);
  EXPECT_EQ(dialog->showBag->SelectedIndex(), 0);
  EXPECT_EQ(dialog->AllFlyCount, 0);
  ClientParameterFields::BuildingMoneyList = savedList;
  ClientParameterFields::SlgWorldMoneyList = savedSlgList;
}

// A map that never comes, or that is no grid, fails the opening with an error instead of hanging.
TEST_F(SLBDialogTest, AMissingOrBrokenMapFailsTheOpeningWithAnError) {
  SLBDialog::GridRetryDelay = 0.05f;
  {
    WritePackage({});
    core::LogCapture log;
    EXPECT_FALSE(Open());
    EXPECT_TRUE(log.Contains("[SLBDialog] data_SlbMap could not be loaded after 3 attempts"));
    EXPECT_EQ(ui::UIDialogManager::Instance().GetDialog("SLBDialog"), nullptr);
  }
  {
    WritePackage({'n', 'o', ' ', 'g', 'r', 'i', 'd'});
    core::LogCapture log;
    EXPECT_FALSE(Open());
    EXPECT_TRUE(log.Contains("[SLBDialog] data_SlbMap is no grid"));
  }
  SLBDialog::GridRetryDelay = 0.5f;
}

}  // namespace
}  // namespace camp
