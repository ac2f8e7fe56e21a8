#include "camp/base/SLBVisitorDialog.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "camp/base/SLBDialog.h"
#include "camp/base/SLBHUDItem.h"
#include "camp/base/SLBHudPanel.h"
#include "camp/buildings/CampServices.h"
#include "camp/buildings/SlgBMsgBoardData.h"
#include "camp/buildings/SlgBMsgBoardDialog.h"
#include "camp/scene/ModelHelper.h"
#include "camp/scene/SLBHelper.h"
#include "camp/scene/SLBManager.h"
#include "camp/scene/SLBWorld.h"
#include "camp/skins/CampSkinServices.h"
#include "camp/testing/CampTestBed.h"
#include "config/Building.h"
#include "config/BuildingTable.h"
#include "config/Camp.h"
#include "config/CampTable.h"
#include "config/ISLBConfig.h"
#include "config/rules/Camp.h"
#include "core/GameAgent.h"
#include "data/params/CampBase.h"
#include "net/messages/msgboard.pb.h"
#include "platform/engine/SceneManager.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/RichText.h"
#include "platform/uitk/UIPackage.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace camp {
namespace visitor_dialog_test {

namespace ClientParameterFields = data::ClientParameterFields;
using platform::Vector2;
using player::LoadCsvText;

// Ann (uid 1001) visits Bob (uid 1002, clan "c9") over the home scene of the camp test bed: home
// buildings 1 (a hall, named in the table) and 8 (the message board), camps 10101 (main city) and
// 10301 (a farm); every row's visitor item is the plain HUD item.
class VisitorDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.LogIn("t-ann");
    bed_.WriteBaseMap();
    platform::SceneManager::Register("Home");
    platform::SceneManager::LoadScene("Home", platform::LoadSceneMode::Additive);
    manager_ = SLBManager::CreateInScene();
    LoadCsvText(config::BuildingTable::Instance(),
                "ID,Type,Name,Pos,Model,HUDVisit,NameOption\n"
                "int32,BuildingType,string,list<float>,string,string,SlbNameOption\na,b,c,d,e,f,g\n,,,,,,\n"
                "1,1,Hall,1;1;0,SP:b1,ui://Slb_Entrance/Unit_Hud,1\n"
                "8,1,Board,2;2;0,SP:b8,ui://Slb_Entrance/Unit_Hud,0\n");
    LoadCsvText(config::CampTable::Instance(),
                "ID,Type,Name,Pos,BoundSize,Model,HUDVisit,NameOption\n"
                "int32,CampType,string,list<float>,float,string,string,SlbNameOption\na,b,c,d,e,f,g,h\n,,,,,,,\n"
                "10101,1,City,3;4;0,2,SP:city,ui://Slb_Entrance/Unit_Hud,2\n"
                "10301,3,Farm,-1;-2;0,2.5,SP:farm,ui://Slb_Entrance/Unit_Hud,1\n");
    CampTestBed::AddHudPackage();
    CampTestBed::AddPackageFile("Slb_Visit.json");
    CampTestBed::AddPackageFile("Slb_MsgBoard.json");
    // A full screen: it covers the base screen below it.
    ui::UITemplateRow& visit = bed_.AddDialogRow("SLBVisitorDialog", "SLBVisitorDialog", ui::DialogLayer::Root);
    visit.Package = {"Slb_Visit"};
    visit.MaskType = 3;
    bed_.AddDialogRow("SlgBMsgBoardDialog", "SlgBMsgBoardDialog").Package = {"Slb_MsgBoard"};
    platform::UIPackage::GetByName("CampTest")->AddComponentDesc("Base", {});
    bed_.AddDialogRow("SLBDialog", "Base", ui::DialogLayer::Root);
    ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<SLBVisitorDialog>("SLBVisitorDialog"),
                                                       ui::MakeDialogType<SlgBMsgBoardDialog>("SlgBMsgBoardDialog"),
                                                       ui::MakeDialogType<SLBDialog>("SLBDialog")});
    CampTestBed::Tips().clear();
    bob_.PlayerUid = "1002";
    bob_.PlayerName = "Bob <b>[color=#ff0000]x[/color]";
    bob_.ClanUid = "c9";
    bob_.Force = 1234;
    bob_.SeasonLiveness = 40;
    bob_.popularity = 5;
    bob_.decoration = "frame-7";
    // The board's cache of profiles, as the player-detail node merges them.
    bed_.Agent().Get<SlgBMsgBoardData>().CachePlayerInfos["1002"] = bob_;
  }
  void TearDown() override {
    for (const char* name : {"SlgBMsgBoardDialog", "SLBVisitorDialog", "SLBDialog"}) ui::UIHelper::CloseDialog(name, true);
    bed_.Loop().StepFrames(2);
    CampServices::Reset();
    CampVisitServices::Reset();
    CampSkinServices::Reset();
    ModelHelper::UnsetFactory();
    config::BuildingTable::Instance().Unload();
    config::CampTable::Instance().Unload();
    config::ParameterTable::SlgSystemOpenSeason = savedOpenSeason_;
  }

  void OpenStrategyLayer() {
    config::ParameterTable::SlgSystemOpenSeason = 0;
    bed_.Push("SlgOpenInfoNotify", R"({"OpenTimestamp": 1000})");
  }

  void Skin(std::int32_t id, std::int32_t skin) {
    pbproto::CampSkinSimpleInfo entry;
    entry.CampId = id;
    entry.CampSkinId = skin;
    bob_.campSkins.push_back(entry);
  }

  // The profile's visit, as the profile panel starts it.
  std::shared_ptr<SLBVisitorDialog> Visit() {
    auto task = SLBVisitorDialog::Visit(bob_);
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
    bed_.Loop().StepFrames(2);
    return ui::UIHelper::GetDialog<SLBVisitorDialog>();
  }

  // A tap on a building's visitor item, once its model is no longer waited for.
  void Tap(SLBVisitorDialog& dialog, std::int32_t id) {
    dialog._world->GetBuildingEntityByBuildID(id).actor.res.clear();
    bed_.Loop().StepFrames(2);
    SLBHUDItem* item = dialog._panel->GetOrCreate(id, false);
    ASSERT_NE(item, nullptr) << id;
    EXPECT_TRUE(item->FireClick());
    bed_.Loop().StepFrames(4);
  }

  std::vector<pbproto::MsgBoardRequest> Requests(pbproto::MsgBoardRequestType type) {
    std::vector<pbproto::MsgBoardRequest> out;
    for (auto& req : bed_.Sent<pbproto::MsgBoardRequest>("MsgBoardRequest")) {
      if (req.reqType == type) out.push_back(req);
    }
    return out;
  }

  CampTestBed bed_;
  SLBManager* manager_ = nullptr;
  pbproto::PlayerDetailInfo bob_;
  std::int32_t savedOpenSeason_ = config::ParameterTable::SlgSystemOpenSeason;
};

// The visited base is built from the profile's skins only; whether the camp area shows follows the
// player's strategy layer and the visited main city entry.
TEST_F(VisitorDialogTest, TheVisitedBaseIsBuiltFromTheProfilesSkins) {
  struct Case {
    const char* name;
    bool layerOpen;
    bool mainCityEntry;
    bool campsShown;
  };
  const Case cases[] = {{"open, with main city", true, true, true},
                        {"open, no main city entry", true, false, false},
                        {"closed, with main city", false, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    config::ParameterTable::SlgSystemOpenSeason = 1000;
    if (c.layerOpen) OpenStrategyLayer();
    bob_.campSkins.clear();
    Skin(8, 801);
    Skin(10301, 0);
    if (c.mainCityEntry) Skin(10101, 0);
    auto dialog = Visit();
    ASSERT_TRUE(dialog && dialog->_world);
    SLBWorld& world = *dialog->_world;
    EXPECT_EQ(world.worldID, 1);
    EXPECT_EQ(manager_->world(), dialog->_world);
    EXPECT_TRUE(manager_->show());
    // Records only for the entries, holding the id and the skin.
    EXPECT_EQ(world.GetBuildingEntityByBuildID(1).Info, nullptr);
    ASSERT_NE(world.GetBuildingEntityByBuildID(8).BuildingInfo(), nullptr);
    EXPECT_EQ(world.GetBuildingEntityByBuildID(8).BuildingInfo()->Skin(), 801);
    EXPECT_EQ(world.GetBuildingEntityByBuildID(8).BuildingInfo()->Level, 0);
    ASSERT_NE(world.GetBuildingEntityByBuildID(10301).CampInfo(), nullptr);
    EXPECT_EQ(world.GetBuildingEntityByBuildID(10301).CampInfo()->Level, 0);
    // Only the message board names itself; the tables keep their own options.
    EXPECT_EQ(world.GetBuildingEntityByBuildID(8).Config->GetNameOption(), config::SlbNameOption::Name);
    EXPECT_EQ(world.GetBuildingEntityByBuildID(1).Config->GetNameOption(), config::SlbNameOption::None);
    EXPECT_EQ(world.GetBuildingEntityByBuildID(10101).Config->GetNameOption(), config::SlbNameOption::None);
    EXPECT_EQ(config::BuildingTable::Instance().Get(1)->NameOption, config::SlbNameOption::Name);
    EXPECT_EQ(config::CampTable::Instance().Get(10101)->NameOption, config::SlbNameOption::NameWithLevel);
    // The camp area: cloud, loading and bounds.
    EXPECT_EQ(world.cloudActor.res.empty(), c.campsShown);
    EXPECT_EQ(world.GetBuildingEntityByBuildID(10301).actor.closeLoad, !c.campsShown);
    EXPECT_FALSE(world.GetBuildingEntityByBuildID(8).actor.closeLoad);
    const Vector2 bound = c.campsShown ? SLBHelper::Param2(ClientParameterFields::SLBMapBoundSlgMax, {5.0f, 1.2f})
                                       : SLBHelper::Param2(ClientParameterFields::SLBMapBoundMax, {5.0f, 1.2f});
    EXPECT_EQ(world.cameraEntity.boundMax, bound);
    // No camp building of a hidden area gets its visitor item.
    for (int id : {10101, 10301, 8}) world.GetBuildingEntityByBuildID(id).actor.res.clear();
    bed_.Loop().StepFrames(2);
    EXPECT_EQ(dialog->_panel->GetOrCreate(10301, false) != nullptr, c.campsShown);
    EXPECT_NE(dialog->_panel->GetOrCreate(8, false), nullptr);
    EXPECT_TRUE(dialog->_panel->IsVisitor);
    ui::UIHelper::CloseDialog("SLBVisitorDialog", true);
    bed_.Loop().StepFrames(2);
  }
}

// A visited building whose entry names no skin shows its row's bare model, never the skin the
// visiting player wears on his own building of that id.
TEST_F(VisitorDialogTest, AVisitedBuildingWithoutSkinShowsItsRowsModelNotTheVisitorsSkin) {
  config::CampSkinModels::SetSource([](std::int32_t id) { return id == 1 ? std::string("SP:my_hall_skin") : std::string(); });
  Skin(1, 0);
  auto dialog = Visit();
  ASSERT_TRUE(dialog && dialog->_world);
  EXPECT_FALSE(dialog->_world->ownBase);
  EXPECT_EQ(dialog->_world->GetBuildingEntityByBuildID(1).actor.res, "SP:b1");
  config::CampSkinModels::SetSource(nullptr);
}

// The head bar: the name as plain text, the power, the cached popularity and the medal of the
// visited player's season liveness.
TEST_F(VisitorDialogTest, TheHeadBarShowsTheVisitedPlayer) {
  std::vector<std::string> heads;
  CampServices::Get().assignDecorationHead = [&](platform::GObject*, const std::string& decoration) {
    heads.push_back(decoration);
  };
  std::vector<std::int32_t> asked;
  CampVisitServices::Get().seasonLivenessIcon = [&](std::int32_t liveness) {
    asked.push_back(liveness);
    return std::string("ui://Icons/medal_2");
  };
  auto dialog = Visit();
  ASSERT_TRUE(dialog);
  ASSERT_TRUE(dialog->_playerName && dialog->_force && dialog->_popularity && dialog->_medal && dialog->_liked);
  EXPECT_EQ(dialog->_playerName->Text(), platform::EscapeRichText(bob_.PlayerName));
  EXPECT_NE(dialog->_playerName->Text(), bob_.PlayerName);
  EXPECT_EQ(dialog->_force->Text(), player::UITextHelper::GetFight(std::int64_t{1234}));
  EXPECT_EQ(dialog->_popularity->Text(), "5");
  EXPECT_EQ(dialog->_liked->SelectedIndex(), 0);
  EXPECT_EQ(dialog->_medal->Url(), "ui://Icons/medal_2");
  EXPECT_TRUE(dialog->_medal->Visible());
  EXPECT_EQ(asked.front(), 40);
  ASSERT_FALSE(heads.empty());
  EXPECT_EQ(heads.back(), "frame-7");
  // Without a medal for the value the loader hides.
  CampVisitServices::Get().seasonLivenessIcon = nullptr;
  dialog->RefreshHead();
  EXPECT_FALSE(dialog->_medal->Visible());
  CampServices::Reset();  // the recorders go out of scope before the screen closes
}

// Only the message board building answers a tap: it opens the visited player's board.
TEST_F(VisitorDialogTest, OnlyTheMessageBoardBuildingOpensTheBoard) {
  Skin(8, 0);
  auto dialog = Visit();
  ASSERT_TRUE(dialog && dialog->_panel);
  Tap(*dialog, 1);
  EXPECT_EQ(ui::UIHelper::GetDialog<SlgBMsgBoardDialog>(), nullptr);
  Tap(*dialog, 8);
  auto board = ui::UIHelper::GetDialog<SlgBMsgBoardDialog>();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->_uid, "1002");
  EXPECT_EQ(board->_otherClanUid, "c9");
}

// A like goes out once: it counts as given until the board's push, raises the cached count once,
// and a refusal in the push takes it back.
TEST_F(VisitorDialogTest, ALikeIsSentOnceAndCountedUntilThePush) {
  auto dialog = Visit();
  ASSERT_TRUE(dialog && dialog->_btnLike);
  EXPECT_TRUE(dialog->_btnLike->FireClick());
  ASSERT_TRUE(bed_.WaitFor("MsgBoardRequest", 2));  // the board asked on the visit, then the like
  auto likes = Requests(pbproto::MsgBoardRequestType::MsgBoardLike);
  ASSERT_EQ(likes.size(), 1u);
  EXPECT_EQ(likes[0].TargetPlayerUid(), "1002");
  EXPECT_EQ(dialog->_popularity->Text(), "6");
  EXPECT_EQ(dialog->_liked->SelectedIndex(), 1);
  // A second tap before the push: refused here, nothing more sent, nothing more counted.
  EXPECT_TRUE(dialog->_btnLike->FireClick());
  bed_.Loop().StepFrames(4);
  EXPECT_EQ(Requests(pbproto::MsgBoardRequestType::MsgBoardLike).size(), 1u);
  EXPECT_EQ(dialog->_popularity->Text(), "6");
  ASSERT_FALSE(CampTestBed::Tips().empty());
  EXPECT_EQ(CampTestBed::Tips().back(), "MsgBoardLikeAlready");
  // The server did not take the like: the push has no like record, the count goes back.
  bed_.Push("PlayerMyMsgBoardNotify", R"({"isInit": true, "records": [], "popularity": 0,
      "info": {"PlayerUid": "1001", "Announcement": "", "MsgList": [], "onlyFriend": false}})");
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(dialog->_popularity->Text(), "5");
  EXPECT_EQ(dialog->_liked->SelectedIndex(), 0);
  // Liked again, and this time the push holds the like.
  EXPECT_TRUE(dialog->_btnLike->FireClick());
  bed_.Push("PlayerMyMsgBoardNotify", R"({"isInit": true, "records": [{"TargetPlayerUid": "1002", "IsLike": true,
      "IsSent": false}], "popularity": 0, "info": {"PlayerUid": "1001", "Announcement": "", "MsgList": [],
      "onlyFriend": false}})");
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(dialog->_popularity->Text(), "6");
  EXPECT_EQ(dialog->_liked->SelectedIndex(), 1);
  // The head bar lets taps beside its controls through to the scene, not its own buttons.
  ASSERT_TRUE(dialog->_backBtn);
  EXPECT_TRUE(dialog->_backBtn->TakesTap());
}

// The profile's visit asks for the board first; in a battle scene it refuses with RejectVisit.
TEST_F(VisitorDialogTest, AVisitFromABattleSceneIsRefused) {
  platform::SceneManager::Register("Battle");
  platform::SceneManager::LoadScene("Battle", platform::LoadSceneMode::Additive);
  bed_.Loop().StepFrames(1);
  const platform::Scene home = platform::SceneManager::GetActiveScene();
  ASSERT_TRUE(platform::SceneManager::SetActiveScene(platform::SceneManager::GetSceneByName("Battle")));
  auto task = SLBVisitorDialog::Visit(bob_);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(ui::UIHelper::GetDialog<SLBVisitorDialog>(), nullptr);
  ASSERT_FALSE(CampTestBed::Tips().empty());
  EXPECT_EQ(CampTestBed::Tips().back(), "RejectVisit");
  ASSERT_TRUE(bed_.WaitFor("MsgBoardRequest", 1));
  EXPECT_EQ(Requests(pbproto::MsgBoardRequestType::MsgBoardEnterMsgBoard)[0].TargetPlayerUid(), "1002");
  platform::SceneManager::SetActiveScene(home);
  platform::SceneManager::UnloadSceneAsync("Battle");
  bed_.Loop().StepFrames(1);
}

// The visit takes the scene while it is shown; closing it gives the player's own base back.
TEST_F(VisitorDialogTest, ClosingTheVisitGivesTheOwnBaseBack) {
  auto own = ui::UIHelper::OpenDialog<SLBDialog>("SLBDialog");
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return own.IsCompleted(); }));
  ASSERT_TRUE(own.Result() && own.Result()->_world);
  bed_.Loop().StepFrames(2);
  auto dialog = Visit();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(manager_->world(), dialog->_world);
  ui::UIHelper::CloseDialog("SLBVisitorDialog");
  bed_.Loop().StepFrames(6);
  EXPECT_EQ(manager_->world(), own.Result()->_world);
  EXPECT_TRUE(manager_->show());
  EXPECT_EQ(dialog->_panel->Parent(), nullptr);
}

}  // namespace visitor_dialog_test
}  // namespace camp
