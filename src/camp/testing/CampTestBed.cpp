/*
 * Runs camp code against a scripted local server inside one test process. The constructor fills
 * the module with nodes, creates the agent from it, loads the CSV tables and gives the dialog
 * manager template rows kept in rows_; the destructor takes this down again. LogIn comes before
 * Push and Bag, which travel through the server's last session, while Deliver goes straight into
 * the agent's dispatcher. Agents, tables, UI packages and recorded tips are process-wide, so a
 * second bed made beside a live one would reset them under it.
 */
#include "camp/testing/CampTestBed.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "camp/CampModule.h"
#include "camp/base/SLBHUDItem.h"
#include "camp/buildings/CampServices.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/buildings/TownRatingTipPresenter.h"
#include "camp/buildings/UnitSlgLimitItem.h"
#include "config/CampBuilderTable.h"
#include "config/CampCityHouseLevelTable.h"
#include "config/CampCityLevelTable.h"
#include "config/CampLevelTable.h"
#include "config/CampTable.h"
#include "config/PayStoreTable.h"
#include "config/SystemTipTable.h"
#include "core/GameAgent.h"
#include "core/GameAgentBase.h"
#include "core/GameHomeContext.h"
#include "devserver/MessageJson.h"
#include "gridlib/Grid.h"
#include "gridlib/testing/GridFileWriter.h"
#include "hero/data/HeroData.h"
#include "item/ItemData.h"
#include "item/ItemShowData.h"
#include "item/RedDotHelper.h"
#include "item/testing/ItemTestBed.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/PacketHelper.h"
#include "net/ProtoDispatcherNode.h"
#include "net/ServerTime.h"
#include "net/SessionHooks.h"
#include "net/messages/MessageRegistry.h"
#include "net/messages/player.pb.h"
#include "net/testing/SentRequests.h"
#include "platform/assets/AssetPackageSystem.h"
#include "platform/assets/PackageManifest.h"
#include "platform/uitk/UIPackage.h"
#include "platform/uitk/UIPackageManager.h"
#include "player/AdditionData.h"
#include "player/MoneyData.h"
#include "player/PlayerData.h"
#include "player/PopulationPopups.h"
#include "player/SessionPlayer.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/TextDialog.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "unlock/UnlockServices.h"

namespace camp {

void CampTestUpgradeTip::OnCreate(const Args& args) {
  // The pointer form of any_cast gives null on a type mismatch instead of throwing, so an id is
  // recorded only when the argument holds exactly std::int32_t. ReOpen comes through here too and
  // adds a further entry.
  if (const auto* id = std::any_cast<std::int32_t>(&args)) opened.push_back(*id);
}

CampTestBed::CampTestBed(std::vector<std::string> scripts) : loop_(std::move(scripts)) {
  net::RegisterNetModule();
  module_.AddNode<player::PlayerData>()
      .AddNode<player::AdditionData>()
      .AddNode<player::MoneyData>()
      .AddNode<item::ItemData>()
      .AddNode<item::ItemShowData>()
      .AddNode<hero::HeroData>();
  RegisterCampModule(module_);
  module_.AddNode<TownRatingTipPresenter>();
  core::GameAgentBase::DestroyAll();
  agent_ = &core::GameAgent::Create<core::Game::Home::Context>("GameAgent", true, &module_);
  agent_->SetDefault();
  CampServices::Reset();
  unlock::UnlockServices::Reset();
  item::RedDotSources::Reset();
  // The session reads the season and the player's facts from the player node.
  player::SessionPlayer::Install();
  // These lists are static and outlive a bed; without clearing them, entries of an earlier test
  // would show up in this one.
  CampTestUpgradeTip::opened.clear();
  item::RecordingTipDialog::Texts().clear();
  player::PlayerTestBed::LoadTexts(
      "SlgMainCitySeasonUnlock,Opens in season {0}\nSlgMainCityPayUnlock,Buy for {0}\n"
      "SlgMainCityStudyUnlock,Needs research\n");
  LoadTables();

  // The camp's tip dialogs: one package item with the labels the number pop-ups bind.
  platform::UIPackage::RemoveAllPackages();
  platform::UIPackageManager::Inst().Reset();
  auto pkg = platform::UIPackage::AddPackage("CampTest");
  auto text = [](std::string name) {
    platform::ObjectDesc d;
    d.name = std::move(name);
    d.type = "text";
    return d;
  };
  platform::ObjectDesc tip;
  tip.controllers.push_back({"state", {"a", "b", "c"}});
  tip.transitions = {{"in", 0.1}};
  tip.children = {text("beforeRating"), text("afterRatingUp"), text("afterRatingDown"),
                  text("finish"),       text("beforeLabel"),   text("afterLabel")};
  pkg->AddComponentDesc("Tip", tip);
  for (const char* name : {"SlgUpgradeTipDialog", "TownRatingTipDialog", "PopulationGrowthTipDialog", "SystemTipDialog"}) {
    ui::UITemplateRow& row = rows_[name];
    row.Name = name;
    row.Package = {"CampTest"};
    row.Component = "Tip";
    row.Layer = ui::DialogLayer::Popop;
  }
  // The lookup hands out pointers into rows_. A std::map keeps its nodes in place when others are
  // added, so AddDialogRow can add rows later without spoiling a pointer given out earlier.
  ui::UITemplateSource::SetLookup([this](std::string_view n) -> const ui::UITemplateRow* {
    auto it = rows_.find(n);
    return it == rows_.end() ? nullptr : &it->second;
  });
  ui::UIHelper::InstallHooks();
  ui::UIDialogManager::Instance().Init(
      {ui::MakeDialogType<CampTestUpgradeTip>("SlgUpgradeTipDialog"),
       ui::MakeDialogType<player::TownRatingTipDialog>("TownRatingTipDialog"),
       ui::MakeDialogType<player::PopulationGrowthTipDialog>("PopulationGrowthTipDialog"),
       ui::MakeDialogType<item::RecordingTipDialog>("SystemTipDialog"), ui::MakeDialogType<ui::TextDialog>("TextDialog")},
      {});
}

// The row lookup captures this, so it is cleared before the members go. The agent is destroyed
// while module_ and loop_ still exist, and one more frame runs before the packages and tables are
// removed.
CampTestBed::~CampTestBed() {
  ui::UITemplateSource::SetLookup(nullptr);
  net::SessionHooks::SetPlayer(nullptr);
  core::GameAgentBase::DestroyAll();
  loop_.StepFrames(1);
  platform::UIPackage::RemoveAllPackages();
  platform::UIPackageManager::Inst().Reset();
  config::SystemTipTable::Instance().Unload();
  UnloadTables();
  CampServices::Reset();
  unlock::UnlockServices::Reset();
  item::RedDotSources::Reset();
}

std::vector<std::uint8_t> CampTestBed::BaseMapFile() {
  auto grid = gridlib::testing::MakeSampleGrid();
  grid->centerType = gridlib::MapCenterType::CenterCell;
  return gridlib::testing::WriteGridFile(*grid);
}

void CampTestBed::WriteBaseMap() { WriteBaseMap(BaseMapFile()); }

// Rebuilds the StreamingAssets folder from nothing, then replaces the package "main" and waits for
// its offline initialisation. A second call swaps the map, because the old files and the old
// package are removed first.
void CampTestBed::WriteBaseMap(const std::vector<std::uint8_t>& grid) {
  namespace fs = std::filesystem;
  // The ofstream is a temporary, so it is flushed and closed at the end of the statement, before
  // the package reads the file.
  auto write = [](const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  };
  const fs::path root = fs::path(loop_.Player().DataPath()) / "StreamingAssets";
  fs::remove_all(root);
  platform::PackageManifest manifest;
  manifest.packageName = "main";
  manifest.packageVersion = "1";
  // With no bytes the file is neither written nor listed in the manifest. With bytes, the manifest
  // entry is described from the same buffer that goes to disk, which keeps the two in step.
  if (!grid.empty()) {
    write(root / "main" / "data_SlbMap", grid);
    manifest.files.push_back(platform::PackageManifest::Describe("data_SlbMap", "data_SlbMap", grid));
  }
  const std::string json = manifest.ToJson();
  write(root / "main" / platform::PackageManifest::ManifestFileName("main", "1"),
        std::vector<std::uint8_t>(json.begin(), json.end()));
  // The version file, manifest.packageVersion and the version in the manifest's file name all
  // carry the same "1"; change them together.
  write(root / "main" / "main.version", {'1'});
  auto& system = platform::AssetPackageSystem::Current();
  system.Initialize();
  system.DestroyPackage("main");
  auto package = system.CreatePackage("main");
  ASSERT_NE(package, nullptr);
  system.SetDefaultPackage(package);
  auto init = package->InitializeAsync(platform::OfflinePlayModeParameters{root.string()});
  ASSERT_TRUE(loop_.StepUntil([&] { return init->IsFinished(); }));
  ASSERT_EQ(init->Status(), platform::EOperationStatus::Succeed) << init->Error();
}

// Descriptions nest by value: label is copied into name, and name into item. Each must be complete
// before it is pushed into its parent, or the later additions would be missing from Unit_Hud.
void CampTestBed::AddHudPackage() {
  auto pkg = platform::UIPackage::AddPackage("Slb_Entrance");
  platform::ObjectDesc item;
  item.controllers = {{"state", {"0", "1", "2"}}, {"point", {"0", "1"}}, {"canLvUp", {"0", "1"}}};
  platform::ObjectDesc name;
  name.name = "name";
  name.controllers = {{"redDot", {"0", "1"}}};
  platform::ObjectDesc label;
  label.name = "buildName";
  label.type = "text";
  name.children.push_back(label);
  item.children.push_back(name);
  pkg->AddComponentDesc("Unit_Hud", item);
  pkg->AddComponentDesc("SLBHudPanel", {});
  platform::ObjectDesc plain;  // a component that is no HUD item
  pkg->AddComponentDesc("NotAnItem", plain);
  RegisterSLBHud();
}

// The package CampTest is added by the bed's constructor and removed by its destructor, so this
// static method needs a live bed.
void CampTestBed::AddUpgradeScreenPackage() {
  auto pkg = platform::UIPackage::GetByName("CampTest");
  auto node = [](std::string name, std::string type) {
    platform::ObjectDesc d;
    d.name = std::move(name);
    d.type = std::move(type);
    return d;
  };
  auto sub = [&](std::string name, std::string src) {
    platform::ObjectDesc d = node(std::move(name), "component");
    d.src = "ui://CampTest/" + src;
    return d;
  };
  auto list = [&](std::string name) {
    platform::ObjectDesc d = node(std::move(name), "list");
    d.url = "ui://CampTest/UpAttrCell";
    return d;
  };
  platform::ObjectDesc head;
  head.controllers = {{"type", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}}};
  head.children = {node("mainName", "text"), node("levelCur", "text"), node("levelNext", "text"), node("produceNum4", "text")};
  pkg->AddComponentDesc("UpHead", head);
  platform::ObjectDesc cell;
  cell.children = {node("title", "text"), node("cur", "text"), node("next", "text")};
  pkg->AddComponentDesc("UpAttrCell", cell);
  platform::ObjectDesc limit;
  limit.controllers = {{"state", {"0", "1", "2", "3", "4", "5", "6", "7"}}};
  pkg->AddComponentDesc("UpLimit", limit);
  UnitSlgLimitItem::Register("ui://CampTest/UpLimit");

  platform::ObjectDesc screen;
  screen.children = {node("name", "text"),      node("helpBtn", "button"), node("backBtn", "button"),
                     sub("mainItem", "UpHead"), list("attrList"),          sub("limit", "UpLimit")};
  pkg->AddComponentDesc("UpScreen", screen);
  // Removes the last child, so limit has to stay last in screen.children: UpScreen gets six
  // children, UpScreenBare the first five.
  screen.children.pop_back();
  pkg->AddComponentDesc("UpScreenBare", screen);

  platform::ObjectDesc confirm;
  confirm.controllers = {{"state", {"0", "1"}}};
  platform::ObjectDesc widget = node("widget", "component");
  widget.children = {node("helpBtn", "button"), node("backBtn", "button"), node("upGradeBtn", "button"),
                     sub("mainItem", "UpHead"), list("attrList"),          list("costList")};
  confirm.children = {widget};
  pkg->AddComponentDesc("UpConfirm", confirm);

  platform::ObjectDesc panel;
  panel.controllers = {{"state", {"0", "1"}}};
  platform::ObjectDesc top = node("widget", "component");
  top.children = {sub("mainItem", "UpHead"), list("attrList")};
  platform::ObjectDesc bottom = node("widget2", "component");
  bottom.children = {sub("limit", "UpLimit")};
  panel.children = {top, bottom};
  pkg->AddComponentDesc("UpPanel", panel);

  platform::ObjectDesc tip;
  tip.controllers = {{"wait", {"0", "1"}}};
  platform::ObjectDesc tipWidget = node("widget", "component");
  tipWidget.children = {sub("mainItem", "UpHead"), list("attrList")};
  tip.children = {tipWidget};
  pkg->AddComponentDesc("UpTip", tip);
}

// The path starts at CLIENT_SOURCE_DIR, or at the working directory when that variable is unset:
// "Common.json" then becomes ./testdata/ui/Common.json.
void CampTestBed::AddPackageFile(const std::string& file) {
  const char* dir = std::getenv("CLIENT_SOURCE_DIR");
  const auto pkg = platform::UIPackage::AddPackageFromFile(std::string(dir ? dir : ".") + "/testdata/ui/" + file);
  ASSERT_NE(pkg, nullptr) << file;
}

// A known name is overwritten in place, an unknown one gets a new row. The returned reference
// points into rows_, so a caller can still change a field afterwards, as PartScreensBed does with
// Package.
ui::UITemplateRow& CampTestBed::AddDialogRow(const std::string& name, const std::string& component, ui::DialogLayer layer) {
  ui::UITemplateRow& row = rows_[name];
  row.Name = name;
  row.Package = {"CampTest"};
  row.Component = component;
  row.Layer = layer;
  return row;
}

std::vector<std::string>& CampTestBed::Tips() { return item::RecordingTipDialog::Texts(); }

// Each text opens with four lines (column names, types and two filler lines) ahead of its data. A
// list cell with several values is quoted so that its commas do not split the row: "10101,2" is
// one cell with two numbers.
void CampTestBed::LoadTables() {
  using player::LoadCsvText;
  // 10101 main city, 10201/10202 houses, 10301 factory, 10501 beast trainer, 10801 town gate;
  // 10601 needs feature 0 (none) and the city at level 2 to be built.
  LoadCsvText(config::CampTable::Instance(),
              "ID,Type,Name\nint32,CampType,string\na,b,c\n,,\n"
              "10101,1,City\n10201,2,House A\n10202,2,House B\n10301,3,Farm\n10501,5,Trainer\n"
              "10601,6,Hospital\n10801,8,Gate\n501,9,Team 1\n");
  LoadCsvText(config::CampLevelTable::Instance(),
              "ID,Level,UpgradeCondition,UpgradeCostSec,UpgradeCost,Score,Season\n"
              "int32,int32,list<int32>,int32,list<int64>,int64,int32\na,b,c,d,e,f,g\n,,,,,,\n"
              "10101,1,,10,,1,1\n10101,2,,10,\"1,100\",1,1\n10101,3,,10,\"1,100\",1,1\n10101,4,,10,,1,1\n"
              "10201,1,\"10101,1\",10,,1,1\n10201,2,\"10101,2\",10,,1,1\n10201,3,\"10101,3\",10,,1,1\n"
              "10202,1,\"10101,1\",10,,1,1\n10202,2,,10,,1,1\n"
              "10301,1,\"10101,0\",10,,1,1\n10301,2,\"10101,0\",10,,1,1\n10301,3,7,10,,1,1\n"
              "10601,1,\"10101,2\",10,,1,1\n10801,1,,10,,1,1\n10801,2,,10,,1,1\n");
  // The city and house rows stop earlier than those of CampLevelTable: city level 4, 10201 level 3
  // and 10202 level 2 have a row there but none in these two tables.
  LoadCsvText(config::CampCityLevelTable::Instance(),
              "Level,Season,TempMaxPeople,PeopleOutput,OutputMinute,EachReceive,UpgradeNeedPeople,AttrAddition\n"
              "int32,int32,int32,int32,int32,int32,int32,list<double>\na,b,c,d,e,f,g,h\n,,,,,,,\n"
              "1,1,10,1,1,1,0,\n2,1,20,1,1,1,10,\n3,2,30,1,1,1,30,\n");
  LoadCsvText(config::CampCityHouseLevelTable::Instance(),
              "ID,Level,TempMaxPeople,UpgradeNeedPeople\nint32,int32,int32,int32\na,b,c,d\n,,,\n"
              "10201,1,50,0\n10201,2,80,40\n10202,1,60,0\n");
  // Rows 3 and 4 both name PayStoreID 88, the one GoodsID loaded below with price 30, so a new id
  // has to go into both tables.
  LoadCsvText(config::CampBuilderTable::Instance(),
              "ID,Season,PayStoreID,AcademyId\nint32,int32,int32,list<int32>\na,b,c,d\n,,,\n"
              "1,0,0,\n2,0,0,\n3,3,88,\n4,0,88,\"7,5\"\n");
  LoadCsvText(config::PayStoreTable::Instance(), "GoodsID,Price\nstring,int32\na,b\n,\n88,30\n");
}

// Besides undoing LoadTables, this resets the building helper's beast caches, which unloading the
// tables alone would not touch.
void CampTestBed::UnloadTables() {
  SlgBuildingHelper::ResetBeastCaches();
  config::CampTable::Instance().Unload();
  config::CampLevelTable::Instance().Unload();
  config::CampCityLevelTable::Instance().Unload();
  config::CampCityHouseLevelTable::Instance().Unload();
  config::CampBuilderTable::Instance().Unload();
  config::PayStoreTable::Instance().Unload();
}

// Waits at each stage: the connection result is read only once its task has completed, and the
// arrival of the profile shows that the login was answered. Settle then lets the messages that
// follow land. A failed ASSERT_ returns from this method only, so the calling test runs on.
void CampTestBed::LogIn(const std::string& token) {
  auto& net = agent_->Get<net::NetClientNode>();
  loop_.StepFrames(1);
  auto task = net::NetProtoBridge::ConnectAsync(net.mainConn, loop_.Server().Address(token));
  ASSERT_TRUE(loop_.StepUntil([&] { return task.IsCompleted(); }));
  ASSERT_TRUE(task.Result());
  net::NetProtoBridge::Send(net.mainConn, pbproto::GameLoginRequest());
  ASSERT_TRUE(loop_.StepUntil([&] { return agent_->Get<player::PlayerData>().HasProfile(); }));
  loop_.Settle();
}

void CampTestBed::Push(std::string_view message, std::string_view fieldsJson) {
  ASSERT_TRUE(loop_.Server().PushJson(loop_.LastSession(), message, fieldsJson)) << message;
  loop_.Settle();
}

// Encodes the JSON into the message's bytes and dispatches them under the id the registry holds
// for that name, with no server session involved. Malformed JSON throws from parse, while a failed
// encoding or an unknown name ends in a failed assertion.
void CampTestBed::Deliver(std::string_view message, std::string_view fieldsJson) {
  std::string error;
  const auto bytes = devserver::MessageJson::Encode(
      message, nlohmann::json::parse(fieldsJson), [](std::string_view) { return std::optional<nlohmann::json>(); }, &error);
  ASSERT_TRUE(bytes) << error;
  const pbproto::MessageDescriptor* descriptor = pbproto::MessageRegistry::Schema().FindByName(message);
  ASSERT_NE(descriptor, nullptr) << message;
  agent_->Get<net::ProtoDispatcherNode>().dispatcher->Dispatch(descriptor->id, *bytes);
}

// Converts seconds to nanoseconds: SetNow(100) passes 100000000000. The 64-bit product has room
// for about 9.2 billion seconds.
void CampTestBed::SetNow(std::int64_t unixSeconds) { agent_->Get<net::ServerTime>().SetServerTime(unixSeconds * 1000000000LL); }

// Example: the pair {1001, 5} becomes an entry with ItemUid "i1001", ItemID 1001 and Num 5. The
// uid comes from the id alone, so two pairs with the same id share one uid. An empty vector sends
// an empty infoList.
void CampTestBed::Bag(const std::vector<std::pair<std::int32_t, std::int64_t>>& items) {
  std::string list;
  for (const auto& [id, num] : items) {
    if (!list.empty()) list += ",";
    list += "{\"ItemUid\": \"i" + std::to_string(id) + "\", \"ItemID\": " + std::to_string(id) +
            ", \"Num\": " + std::to_string(num) + ", \"IsNew\": false, \"ExtarParam\": 0, \"ExtraParam2\": 0}";
  }
  Push("ItemNotify", "{\"isInit\": true, \"infoList\": [" + list + "]}");
}

// Compares count with the whole list of received requests, not with those since the call: once one
// has arrived, waiting for the next takes count 2. Gives false when the wait runs out.
bool CampTestBed::WaitFor(std::string_view requestName, std::size_t count) {
  return loop_.StepUntil([&] { return loop_.Server().ReceivedOf(requestName).size() >= count; });
}

std::vector<std::vector<std::uint8_t>> CampTestBed::SentBodies(std::string_view requestName) {
  return net::SentBodiesOf(loop_.Server(), requestName);
}

}  // namespace camp
