// The sample data bundle against the code that reads it: after the real start-up every
// registered screen class has its UITemplate row and every row answers a class, and every
// table the client registers has its file in the packed bundle. Each check is shown to catch
// a row or a table taken away.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "activity/ActBaseSysFunc.h"
#include "camp/base/SLBHudBuilding.h"
#include "camp/base/SlgServiceHuds.h"
#include "config/Activity2048Input.h"
#include "config/Activity2048InputTable.h"
#include "config/ActivityRankAward.h"
#include "config/ActivityRankAwardTable.h"
#include "config/ActivityRankRoute.h"
#include "config/ActivityRankRouteTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "config/ActivitySystemUnlock.h"
#include "config/ActivitySystemUnlockTable.h"
#include "config/ActivityTable.h"
#include "config/Building.h"
#include "config/BuildingTable.h"
#include "config/Camp.h"
#include "config/CampTable.h"
#include "config/CombatMapTable.h"
#include "config/HousekeeperTable.h"
#include "config/PayStore.h"
#include "config/PayStoreTable.h"
#include "config/PopupType.h"
#include "config/Rank.h"
#include "config/RankTable.h"
#include "config/SevenRankGiftTable.h"
#include "config/SlgMapParameterTable.h"
#include "config/SlgMarkTagTable.h"
#include "config/SlgSeasonStageTable.h"
#include "config/SlgVersion.h"
#include "config/SlgVersionTable.h"
#include "config/SlgZoneQuestTable.h"
#include "config/SystemPopup.h"
#include "config/SystemPopupTable.h"
#include "config/SystemTipTable.h"
#include "config/SystemUnlockTable.h"
#include "config/UITemplateTable.h"
#include "config/testing/PackedTables.h"
#include "data/BinaryBundle.h"
#include "data/ReadStream.h"
#include "data/Table.h"
#include "data/params/CampBase.h"
#include "data/params/WorldmapScreens.h"
#include "devserver/GameScript.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "game/testing/SourceTree.h"
#include "home/housekeeper/HouseKeeperHelper.h"
#include "net/messages/camp.pb.h"
#include "packing/TableCatalogue.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "unlock/SysFuncHelper.h"
#include "widget/SysFuncButton.h"

namespace game {
namespace {

struct TemplateRowName {
  std::string name;
  std::string codeName;
};

// What is wrong between the registered screen classes and the UITemplate rows: a class without
// a row, a row whose name and code name are both no class.
std::vector<std::string> TemplateMismatches(const std::set<std::string>& classes, const std::vector<TemplateRowName>& rows) {
  std::vector<std::string> problems;
  std::set<std::string> named;
  for (const TemplateRowName& row : rows) named.insert(row.name);
  for (const std::string& c : classes)
    if (!named.count(c)) problems.push_back("the screen class " + c + " has no UITemplate row");
  for (const TemplateRowName& row : rows)
    if (!classes.count(row.name) && !classes.count(row.codeName))
      problems.push_back("the UITemplate row " + row.name + " names no registered class");
  return problems;
}

// The registered tables without a file of their own in the bundle.
std::vector<std::string> TablesWithoutFile(const std::vector<std::string>& registered, const std::set<std::string>& bundleFiles) {
  std::vector<std::string> missing;
  for (const std::string& record : registered)
    if (!bundleFiles.count(data::BinaryBundle::FileKey(record + ".csv"))) missing.push_back(record + ".csv");
  return missing;
}

constexpr std::string_view kFlagSlotHud = "ui://Slb_Entrance/Unit_Hud_Flag";

// The camp buildings whose tap on the base map opens the screen their row names (a house opens
// its own pair of screens, a building with a feature id the feature's, a flag slot the flag
// screens), named when that screen is no registered class; and the trainer's camp id without a
// row of its own.

std::vector<std::string> CampScreenGaps(const std::set<std::string>& classes, const std::vector<config::Camp>& rows) {
  std::vector<std::string> problems;
  bool trainer = false;
  for (const config::Camp& row : rows) {
    trainer |= row.ID == data::ClientParameterFields::SlgBeastTrainerId;
    if (row.Type == pbproto::CampType::CampHouse || row.SystemID != config::SystemUnlockID{}) continue;
    if (row.HUD == kFlagSlotHud) continue;
    if (!classes.count(row.Dialog))
      problems.push_back("the camp " + std::to_string(row.ID) + " opens \"" + row.Dialog + "\", no registered screen");
  }
  if (!trainer)
    problems.push_back("the trainer camp " + std::to_string(data::ClientParameterFields::SlgBeastTrainerId) + " has no row");
  return problems;
}

// The fields of every push of one message in the demo login's accepted answer, in push order.
std::vector<nlohmann::json> LoginPushFields(const std::string& message) {
  std::string error;
  auto script = devserver::GameScript::LoadFile(game::testing::SourceDir() + "/testdata/server/session.json", &error);
  EXPECT_TRUE(script) << error;
  std::vector<nlohmann::json> out;
  if (!script) return out;
  for (const devserver::ScriptAnswer& answer : script->answers) {
    if (!answer.request || std::string(answer.request->name) != "GameLoginRequest" || !answer.when.is_null()) continue;
    for (const devserver::ScriptPush& push : answer.pushes)
      if (push.message && push.message->name == message) out.push_back(push.fields);
    break;
  }
  return out;
}

// The tags of the demo login's personal marks (its SlgMarkNotify), in push order.
std::vector<std::int32_t> LoginMarkTags() {
  std::vector<std::int32_t> tags;
  for (const nlohmann::json& fields : LoginPushFields("SlgMarkNotify"))
    for (const auto& mark : fields.value("infoList", nlohmann::json::array())) tags.push_back(mark.value("Tag", 0));
  return tags;
}

// Why the world screen of the demo login would keep its warning button hidden: no warning id
// pushed, or the camp building that opens the warnings below its level.
std::vector<std::string> WarningButtonGaps(const std::vector<nlohmann::json>& warnings,
                                           const std::vector<nlohmann::json>& camps) {
  std::vector<std::string> problems;
  bool any = false;
  for (const nlohmann::json& w : warnings) any |= !w.value("List", nlohmann::json::array()).empty();
  if (!any) problems.push_back("the login pushes no warning");
  const std::int32_t campId = data::ClientParameterFields::SlgWarningUnlockCampId;
  std::int32_t level = 0;
  for (const nlohmann::json& c : camps)
    for (const auto& info : c.value("infos", nlohmann::json::array()))
      if (info.value("CampId", 0) == campId) level = info.value("Level", 0);
  if (level < data::ClientParameterFields::SlgWarningUnlockLevel)
    problems.push_back("the camp " + std::to_string(campId) + " is at level " + std::to_string(level) + ", below " +
                       std::to_string(data::ClientParameterFields::SlgWarningUnlockLevel));
  return problems;
}

// What the mark screens miss in the tag table: a tag group (1 personal, 2 shared) without
// entries, a mark's tag that is no entry of the personal group.
std::vector<std::string> MarkTagGaps(const config::SlgMarkTagTable& tags, const std::vector<std::int32_t>& markTags) {
  std::vector<std::string> problems;
  for (std::int32_t group : {1, 2})
    if (tags.Get(group).empty()) problems.push_back("the mark tag group " + std::to_string(group) + " has no entries");
  for (std::int32_t tag : markTags)
    if (!tags.Get(1, tag)) problems.push_back("the login's mark tag " + std::to_string(tag) + " is no personal tag");
  return problems;
}

std::set<std::string> RegisteredScreens() {
  BootTestBed bed;
  std::set<std::string> names;
  for (const ui::DialogType& t : DialogRegistry::Types()) names.insert(t.name);
  return names;
}

// The rows of the sample UITemplate file, each also found by its name in the packed bundle (the
// look-up the running client makes).
std::vector<TemplateRowName> SampleTemplateRows() {
  const char* src = std::getenv("CLIENT_SOURCE_DIR");
  std::ifstream in(std::filesystem::path(src ? src : ".") / "testdata" / "tables" / "UITemplate.csv", std::ios::binary);
  const std::vector<std::uint8_t> csv{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  config::UITemplateTable source;
  source.LoadCsv(data::ReadStream::FromBytes(csv));
  config::PackedTables packed;
  packed.Load(typeid(config::UITemplateTable));
  std::vector<TemplateRowName> rows;
  for (std::int32_t i = 0; i < source.Count(); ++i) {
    const auto& row = static_cast<const config::UITemplate&>(source.GetRecordAt(i));
    EXPECT_NE(config::UITemplateTable::Instance().Get(row.Name), nullptr) << row.Name << " is not in the packed bundle";
    rows.push_back({row.Name, row.CodeName});
  }
  return rows;
}

std::string Join(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

// The tile indexes (fields named ...TileIndex holding a number; a tile's index is its x shifted 16
// bits left, or its y) of a script document that lie outside the map's bounds (xMin, xMax, yMin,
// yMax), each named with its place.
std::vector<std::string> TilesOutsideTheMap(const nlohmann::json& doc, const std::vector<std::int32_t>& bounds,
                                            const std::string& where) {
  std::vector<std::string> out;
  if (doc.is_array()) {
    for (const nlohmann::json& item : doc) {
      for (std::string& line : TilesOutsideTheMap(item, bounds, where)) out.push_back(std::move(line));
    }
    return out;
  }
  if (!doc.is_object()) return out;
  for (const auto& [key, value] : doc.items()) {
    const bool tile = key.size() >= 9 && key.compare(key.size() - 9, 9, "TileIndex") == 0;
    if (tile && value.is_number_integer()) {
      const std::int64_t index = value.get<std::int64_t>();
      const std::int64_t x = index >> 16, y = index & 0xFFFF;
      if (x < bounds[0] || x > bounds[1] || y < bounds[2] || y > bounds[3]) {
        out.push_back(where + ": " + key + " " + std::to_string(index) + " is (" + std::to_string(x) + ", " + std::to_string(y) +
                      "), outside the map");
      }
      continue;
    }
    for (std::string& line : TilesOutsideTheMap(value, bounds, where)) out.push_back(std::move(line));
  }
  return out;
}

TEST(SampleDataTest, EveryScreenClassHasItsTemplateRowAndEveryRowAClass) {
  const std::set<std::string> classes = RegisteredScreens();
  ASSERT_FALSE(classes.empty());
  std::vector<TemplateRowName> rows = SampleTemplateRows();
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(Join(TemplateMismatches(classes, rows)), "");

  // A row taken away, and a row left behind by a class that is gone, are both named.
  const std::string removed = *classes.begin();
  std::vector<TemplateRowName> fewer;
  for (const TemplateRowName& r : rows)
    if (r.name != removed) fewer.push_back(r);
  EXPECT_EQ(Join(TemplateMismatches(classes, fewer)), "the screen class " + removed + " has no UITemplate row\n");
  std::set<std::string> fewerClasses = classes;
  fewerClasses.erase(removed);
  const std::vector<std::string> orphan = TemplateMismatches(fewerClasses, rows);
  bool named = false;
  for (const std::string& p : orphan) named |= p == "the UITemplate row " + removed + " names no registered class";
  EXPECT_TRUE(named) << Join(orphan);
}

TEST(SampleDataTest, EveryCampBuildingsTapOpensARegisteredScreen) {
  const std::set<std::string> classes = RegisteredScreens();
  ASSERT_FALSE(classes.empty());
  config::PackedTables packed;
  packed.Load(typeid(config::CampTable));
  const std::vector<config::Camp> rows = config::CampTable::Instance().RawData();
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(Join(CampScreenGaps(classes, rows)), "");

  // The city's screen taken away from its row, and the trainer's row taken away, are named.
  std::vector<config::Camp> fewer;
  for (config::Camp row : rows) {
    if (row.ID == data::ClientParameterFields::SlgBeastTrainerId) continue;
    if (row.ID == data::ClientParameterFields::SlgMainCityId) row.Dialog.clear();
    fewer.push_back(row);
  }
  EXPECT_EQ(Join(CampScreenGaps(classes, fewer)),
            "the camp " + std::to_string(data::ClientParameterFields::SlgMainCityId) + " opens \"\", no registered screen\n" +
                "the trainer camp " + std::to_string(data::ClientParameterFields::SlgBeastTrainerId) + " has no row\n");
}

TEST(SampleDataTest, TheMarkScreensTagGroupsHoldTheLoginsMarkTags) {
  config::PackedTables packed;
  packed.Load(typeid(config::SlgMarkTagTable));
  const std::vector<std::int32_t> tags = LoginMarkTags();
  ASSERT_FALSE(tags.empty());
  EXPECT_EQ(Join(MarkTagGaps(config::SlgMarkTagTable::Instance(), tags)), "");

  // A tag past the personal group, and an empty table, are named.
  EXPECT_EQ(Join(MarkTagGaps(config::SlgMarkTagTable::Instance(), {99})), "the login's mark tag 99 is no personal tag\n");
  config::SlgMarkTagTable::Instance().Unload();
  EXPECT_EQ(Join(MarkTagGaps(config::SlgMarkTagTable::Instance(), {})),
            "the mark tag group 1 has no entries\nthe mark tag group 2 has no entries\n");
}

TEST(SampleDataTest, TheDemoLoginShowsTheWorldScreensWarningButton) {
  const std::vector<nlohmann::json> warnings = LoginPushFields("SlgWarningNotify");
  const std::vector<nlohmann::json> camps = LoginPushFields("CampNotify");
  ASSERT_FALSE(camps.empty());
  EXPECT_EQ(Join(WarningButtonGaps(warnings, camps)), "");

  // Without the warning push, and without the camp record, both reasons are named.
  const std::string campId = std::to_string(data::ClientParameterFields::SlgWarningUnlockCampId);
  EXPECT_EQ(Join(WarningButtonGaps({}, {})), "the login pushes no warning\nthe camp " + campId + " is at level 0, below " +
                                                 std::to_string(data::ClientParameterFields::SlgWarningUnlockLevel) + "\n");
}

TEST(SampleDataTest, EveryRegisteredTableHasItsFileInTheBundle) {
  std::vector<std::string> registered;
  for (const config::TableInfo& t : config::TableCatalogue::All())
    if (t.place == config::TablePlace::Registered) registered.emplace_back(t.record);
  ASSERT_FALSE(registered.empty());
  data::BinaryBundle bundle("Default", true);
  bundle.LoadBin("data_data", config::PackedBundleBytes(), true);
  std::set<std::string> files;
  for (const auto& [key, entry] : bundle.Files()) files.insert(std::string(key));
  EXPECT_EQ(Join(TablesWithoutFile(registered, files)), "");

  files.erase(data::BinaryBundle::FileKey("Pet.csv"));
  EXPECT_EQ(Join(TablesWithoutFile(registered, files)), "Pet.csv\n");
}

// A sample home building's HUD item, built as the base screen builds it (the row's HUD URL in the
// sample package "Slb_Entrance"), follows the home building rules: a plain item would show every
// built building as locked and never tick.
TEST(SampleDataTest, EverySampleHomeBuildingsHudFollowsTheHomeBuildingRules) {
  BootTestBed bed;
  const char* src = std::getenv("CLIENT_SOURCE_DIR");
  platform::UIPackage::AddPackageFromFile(
      (std::filesystem::path(src ? src : ".") / "testdata" / "ui" / "Slb_Entrance.json").string());
  config::PackedTables packed;
  packed.Load(typeid(config::BuildingTable));
  const auto& buildings = config::BuildingTable::Instance();
  ASSERT_GT(buildings.Count(), 0);
  for (const config::Building& row : buildings.RawData()) {
    // A building seen only by visitors (the message board) has no item in the own base.
    if (row.HUD.empty()) {
      EXPECT_FALSE(row.HUDVisit.empty()) << row.ID << " " << row.Name << " has no item in any base";
      continue;
    }
    const std::shared_ptr<platform::GObject> item = platform::UIPackage::CreateObjectFromURL(row.HUD);
    EXPECT_NE(dynamic_cast<camp::SLBHudBuilding*>(item.get()), nullptr) << row.ID << " " << row.Name << ": " << row.HUD;
  }
  platform::UIPackage::RemovePackage("Slb_Entrance");
}

// The hospital and the beast trainer show their service items on the base screen: their camp rows
// name the items of the sample package "Slb_Entrance", which the start-up builds as the service
// classes with every part they bind (without a row's address neither item ever appeared).
TEST(SampleDataTest, TheHospitalAndBeastTrainerCampsShowTheirServiceHuds) {
  BootTestBed bed;
  const char* src = std::getenv("CLIENT_SOURCE_DIR");
  platform::UIPackage::AddPackageFromFile(
      (std::filesystem::path(src ? src : ".") / "testdata" / "ui" / "Slb_Entrance.json").string());
  config::PackedTables packed;
  packed.Load(typeid(config::CampTable));
  struct Case {
    std::int32_t camp;
    bool hospital;
  };
  for (const Case& c : {Case{10601, true}, Case{10501, false}}) {
    const config::Camp* row = config::CampTable::Instance().Get(c.camp);
    ASSERT_NE(row, nullptr) << c.camp;
    const std::shared_ptr<platform::GObject> item = platform::UIPackage::CreateObjectFromURL(row->HUD);
    auto* hud = dynamic_cast<camp::SlgServiceHudBase*>(item.get());
    ASSERT_NE(hud, nullptr) << c.camp << ": " << row->HUD;
    EXPECT_EQ(dynamic_cast<camp::SlgHospitalHud*>(hud) != nullptr, c.hospital) << c.camp;
    EXPECT_EQ(dynamic_cast<camp::SlgBeastTrainerHud*>(hud) != nullptr, !c.hospital) << c.camp;
    EXPECT_NE(hud->_fin, nullptr) << c.camp;
    EXPECT_NE(hud->_type, nullptr) << c.camp;
    EXPECT_NE(hud->_work, nullptr) << c.camp;
    EXPECT_NE(hud->_promptBubble, nullptr) << c.camp;
    EXPECT_NE(hud->_working, nullptr) << c.camp;
    EXPECT_NE(hud->_rewardTip, nullptr) << c.camp;
    EXPECT_NE(hud->_showTip, nullptr) << c.camp;
  }
  const std::shared_ptr<platform::GObject> item =
      platform::UIPackage::CreateObjectFromURL(config::CampTable::Instance().Get(10601)->HUD);
  auto* hospital = dynamic_cast<camp::SlgHospitalHud*>(item.get());
  ASSERT_NE(hospital, nullptr);
  EXPECT_NE(hospital->_injuredBtn, nullptr);
  EXPECT_NE(hospital->_hasInjured, nullptr);
  platform::UIPackage::RemovePackage("Slb_Entrance");
}

// The base screen's bag button: the screen's feature lists and fixed buttons are in the sample
// package (as the start-up's feature buttons), and the first list's layout group 11 holds the bag,
// whose screen has its UITemplate row; products of the base fly to that button (without it
// nothing flew and the bag page never showed).
TEST(SampleDataTest, TheBaseScreenHasItsBagButton) {
  const std::vector<TemplateRowName> rows = SampleTemplateRows();  // first: its load unloads the others
  BootTestBed bed;
  const char* src = std::getenv("CLIENT_SOURCE_DIR");
  const std::filesystem::path ui = std::filesystem::path(src ? src : ".") / "testdata" / "ui";
  platform::UIPackage::AddPackageFromFile((ui / "Common.json").string());
  platform::UIPackage::AddPackageFromFile((ui / "Slb_Entrance.json").string());
  const std::shared_ptr<platform::GObject> screen = platform::UIPackage::CreateObjectFromURL("ui://Slb_Entrance/SLBDialog");
  auto* root = dynamic_cast<platform::GComponent*>(screen.get());
  ASSERT_NE(root, nullptr);
  auto* widget = dynamic_cast<platform::GComponent*>(root->GetChild("widget"));
  ASSERT_NE(widget, nullptr);
  EXPECT_NE(widget->GetTransition("bag"), nullptr);
  for (const char* list : {"btnList1", "btnList2"})
    EXPECT_NE(dynamic_cast<platform::GList*>(widget->GetChild(list)), nullptr) << list;
  for (const char* button : {"fixBtn1", "fixBtn2"})
    EXPECT_NE(dynamic_cast<widget::SysFuncButton*>(widget->GetChild(button)), nullptr) << button;
  config::PackedTables packed;
  packed.Load(typeid(config::SystemUnlockTable));
  const config::SystemUnlock* bag = nullptr;
  for (const config::SystemUnlock* entry : config::SystemUnlockTable::Instance().GetGroupsSorted(11))
    if (entry->ID() == config::SystemUnlockID::Bag) bag = entry;
  ASSERT_NE(bag, nullptr) << "layout group 11 holds no bag";
  EXPECT_EQ(bag->Tag(), config::PlatformFlag::All);
  bool hasRow = false;
  for (const TemplateRowName& row : rows) hasRow |= !bag->Dialog.empty() && row.name == bag->Dialog;
  EXPECT_TRUE(hasRow) << bag->Dialog;
  platform::UIPackage::RemovePackage("Slb_Entrance");
  platform::UIPackage::RemovePackage("Common");
}

// The new-flag announcement reaches the player through the pop-up queue: the sample needs the
// entry's pop-up row (without it the queue never offers the screen) and the entry's row must name
// the screen it opens (without it the queue "opens" nothing and, the flag never taken, offers the
// entry again at every pause).
TEST(SampleDataTest, TheNewFlagEntryHasItsPopUpRowAndNamesItsScreen) {
  const std::vector<TemplateRowName> rows = SampleTemplateRows();  // first: its load unloads the others
  config::PackedTables packed;
  packed.Load(typeid(config::SystemPopupTable));
  packed.Load(typeid(config::SystemUnlockTable));
  const config::SystemPopup* popup = config::SystemPopupTable::Instance().Get("CampNewFlag");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->PopupType, config::PopupType::None);  // once per new flag, not once per login
  const config::SystemUnlock* entry = config::SystemUnlockTable::Instance().Get(config::SystemUnlockID::CampNewFlag);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->Dialog, "SlgNewFlagDialog");
  bool hasRow = false;
  for (const TemplateRowName& row : rows) hasRow |= row.name == entry->Dialog;
  EXPECT_TRUE(hasRow);
}

struct SampleEntryScreen {
  config::SystemUnlockID id;
  const char* dialog;
};
// Each entry's sample row names its screen, which has its row in the sample UI table.
void ExpectSampleEntriesNameTheirScreens(const std::vector<SampleEntryScreen>& cases) {
  const std::vector<TemplateRowName> rows = SampleTemplateRows();  // first: its load unloads the others
  config::PackedTables packed;
  packed.Load(typeid(config::SystemUnlockTable));
  for (const SampleEntryScreen& c : cases) {
    const config::SystemUnlock* entry = config::SystemUnlockTable::Instance().Get(c.id);
    ASSERT_NE(entry, nullptr) << c.dialog;
    EXPECT_EQ(entry->Dialog, c.dialog);
    bool hasRow = false;
    for (const TemplateRowName& row : rows) hasRow |= row.name == entry->Dialog;
    EXPECT_TRUE(hasRow) << c.dialog;
  }
}

// Screens opened through their feature entries without an argument: each entry's row names its
// screen, which has its UITemplate row (an entry without a screen opens nothing; the wall level
// entry named the skin item tip, blank without its skin id).
TEST(SampleDataTest, TheEntriesOfTheIdleWallHousekeeperStarRiseAndStudentScreensNameThem) {
  ExpectSampleEntriesNameTheirScreens({
      {config::SystemUnlockID::WallLevelUp, "WallSkinUpgradeDialog"},
      {config::SystemUnlockID::TrainingQuick, "TrainingQuickDialog"},
      {config::SystemUnlockID::HouseKeeperSkin, "HouseKeeperSkinDialog"},
      {config::SystemUnlockID::SkinQuest, "SkinQuestDialog"},
      {config::SystemUnlockID::BuildingVIPCard, "BuildingVIPBuyDialog"},
      // The hero bag's star-rise button, and the second buttons of the new-student and graduation
      // announcements, open their screens through these entries.
      {config::SystemUnlockID::StarHRiseFast, "StarHBatchRiseDialog"},
      {config::SystemUnlockID::Student, "StudentDialog"},
      {config::SystemUnlockID::Marry, "StudentListDialog"},
  });
}

// The world screen's contest entries: the glacier board and the mining screen open through their
// rows (a row without a screen left both entries opening nothing).
TEST(SampleDataTest, TheWorldScreensGlacierAndMiningEntriesNameTheirScreens) {
  ExpectSampleEntriesNameTheirScreens({
      {config::SystemUnlockID::Glacier, "GlacierDialog"},
      {config::SystemUnlockID::Lode, "LodeDialog"},
  });
}

// Entries closed to the demo account, or shown only as pop-ups no sample pop-up row schedules, whose
// tap opens their row's screen: each row names a screen of the sample UI table (the open ones are
// tapped in MainScreenEntriesTest).
TEST(SampleDataTest, TheEntriesThatOpenTheirRowsScreenNameARegisteredOne) {
  using Id = config::SystemUnlockID;
  ExpectSampleEntriesNameTheirScreens({
      {Id::BattleVipCard, "BattleVIPBuyDialog"},
      {Id::PopGift, "PopGiftDialog"},
      {Id::FirstBonus30, "FirstBonusDialog"},
      {Id::FirstBonus68, "FirstBonusDialog"},
      {Id::FirstBonus198, "FirstBonusDialog"},
      {Id::ShopFirstBonus, "FirstBonusDialog"},
      {Id::ShopFirstBonus30, "FirstBonusDialog"},
      {Id::ShopFirstBonus68, "FirstBonusDialog"},
      {Id::ShopFirstBonus198, "FirstBonusDialog"},
      {Id::SevenRank, "Day7RankDialog"},
      {Id::CityRank, "CitRankDialog"},
      {Id::ChampGuessAd, "ChampGuessADDialog"},
      {Id::ChampInvite, "ChampInviteDialog"},
      {Id::ChampAD, "ChampBaseADDialog"},
      {Id::DirectAdv, "DirectAdvDialog"},
      {Id::DirectAdv2, "DirectAdvDialog"},
      {Id::DirectAdv3, "DirectAdvDialog"},
      {Id::SlgCommendationAdvertisementDialog, "SlgCommendationAdvertisementDialog"},
  });
}

// The seven-day ranking (event 701) sells gift packs of its rank type in the demo's season 4: its
// page menu offers the target pass and gift pages, a draw limit holds the collected and the paid
// reward (two rows, each with its pay-store row), and the gift page has a pack to buy with
// diamonds and one sold through its goods (the sample's packs were placeholders of no rank type,
// so both pages stayed empty).
TEST(SampleDataTest, TheSevenDayRankingSellsTargetPassesAndGiftsInTheDemosSeason) {
  config::PackedTables packed;
  packed.Load(typeid(config::ActivityTable));
  packed.Load(typeid(config::SevenRankGiftTable));
  packed.Load(typeid(config::PayStoreTable));
  constexpr std::int32_t kSeason = 4;
  const config::Activity* event = config::ActivityTable::Instance().Get(701);
  ASSERT_NE(event, nullptr);
  for (std::int32_t page : {3, 4})
    EXPECT_NE(std::find(event->ShowStateMenu.begin(), event->ShowStateMenu.end(), page), event->ShowStateMenu.end()) << page;
  const auto gifts = config::SevenRankGiftTable::Instance().GetRankTypeData(event->Param1);
  ASSERT_TRUE(gifts.has_value());
  std::map<std::int32_t, std::vector<const config::SevenRankGift*>> targets;
  std::vector<const config::SevenRankGift*> packs;
  for (const config::SevenRankGift* gift : *gifts) {
    ASSERT_EQ(gift->Season.size(), 2u) << gift->ID;
    if (gift->Season[0] > kSeason || kSeason > gift->Season[1]) continue;
    EXPECT_FALSE(gift->Award.empty()) << gift->ID;
    EXPECT_EQ(gift->Award.size() % 2, 0u) << gift->ID;
    if (gift->GiftType == pbproto::SevenRankGiftType::SevenRankGiftTarget) {
      targets[gift->DrawLimit].push_back(gift);
      EXPECT_NE(config::PayStoreTable::Instance().Get(std::to_string(gift->ID)), nullptr) << gift->ID;
    } else {
      packs.push_back(gift);
    }
  }
  ASSERT_FALSE(targets.empty());
  for (const auto& [limit, rows] : targets) EXPECT_EQ(rows.size(), 2u) << "draw limit " << limit;
  ASSERT_FALSE(packs.empty());
  // A pack is bought with diamonds at its cost, or through the goods row of its id.
  bool throughGoods = false;
  for (const config::SevenRankGift* pack : packs) {
    if (pack->BuyType == pbproto::SevenGiftBuyType::SevenGiftBuyPayStore) {
      throughGoods = true;
      EXPECT_NE(config::PayStoreTable::Instance().Get(std::to_string(pack->ID)), nullptr) << pack->ID;
    } else {
      EXPECT_EQ(pack->BuyType, pbproto::SevenGiftBuyType::SevenGiftBuyDiamond) << pack->ID;
      EXPECT_EQ(pack->Cost.size(), 2u) << pack->ID;
    }
  }
  EXPECT_TRUE(throughGoods);
}

// The sample season of the activity and turn with its folder's tables loaded; none without a row.
const config::ActivitySeason* LoadedSeason(BootTestBed& bed, config::PackedTables& packed, std::int32_t activity,
                                           std::int32_t turn) {
  config::ActivitySeason* season = nullptr;
  for (const config::ActivitySeason& row : config::ActivitySeasonTable::Instance().RawData())
    if (!season && row.ActivityID == activity && row.Turn == turn) season = const_cast<config::ActivitySeason*>(&row);
  if (!season) return nullptr;
  platform::Task<> load = packed.Manager().LoadNests(season, false);
  bed.Player().Step(1.0 / 30);
  EXPECT_TRUE(load.IsCompleted());
  if (!load.IsCompleted()) return nullptr;
  load.Result();
  return season;
}

// The dialogs the entry rows of a sample season's folder name, the main row's first; none when the
// season (activity and turn) has no row or no entry table.
std::vector<std::string> SeasonEntryDialogs(BootTestBed& bed, config::PackedTables& packed, std::int32_t activity,
                                            std::int32_t turn) {
  const config::ActivitySeason* season = LoadedSeason(bed, packed, activity, turn);
  if (!season) return {};
  const config::ActivitySystemUnlockTable* entries = season->ActivitySystemUnlockTable();
  if (!entries || !entries->IsLoaded()) return {};
  std::vector<std::string> dialogs;
  if (const config::ActivitySystemUnlock* main = entries->GetBySysTag(config::ActivitySysTag::Main))
    dialogs.push_back(main->Dialog);
  for (const config::ActivitySystemUnlock& row : entries->RawData())
    if (dialogs.empty() || row.Dialog != dialogs.front()) dialogs.push_back(row.Dialog);
  return dialogs;
}

// Seasons whose screens only the sweeps opened: the dream-tree season (activity 1015), reached from
// the main screen's season column by an entry of layout group 3 that names the activity, opens the
// butterfly skin as its main page and the galaxy, archer, fish and space travel skins beside it (its
// folder had no entry table);
// the harvest (1204) holds the celebration box, the card flip, the new hero's hall and the season's
// hall among its pages. Every screen named has its UITemplate row.
TEST(SampleDataTest, TheSeasonEntriesOpenTheDreamTreeSkinsTheCelebrationBoxAndTheCardFlip) {
  const std::vector<TemplateRowName> rows = SampleTemplateRows();  // first: its load unloads the others
  BootTestBed bed;
  config::PackedTables packed;
  packed.Load(typeid(config::SystemUnlockTable));
  packed.Load(typeid(config::ActivitySeasonTable));
  constexpr std::int32_t kDreamTree = 1015;
  bool entered = false;
  for (const config::SystemUnlock* entry : config::SystemUnlockTable::Instance().GetGroupsSorted(3))
    entered |= entry->Param.size() == 1 && entry->Param[0] == kDreamTree && entry->Tag() == config::PlatformFlag::All;
  EXPECT_TRUE(entered) << "no open entry of the main screen's season column names activity " << kDreamTree;
  EXPECT_EQ(SeasonEntryDialogs(bed, packed, kDreamTree, 1),
            (std::vector<std::string>{"ActivityButterflyDreamTreeDialog", "ActivityGalaxyButterflyDreamTreeDialog",
                                      "ActivityArcherDreamTreeDialog", "ActivityFishDreamTreeDialog",
                                      "ActivitySpaceTravelDreamTreeDialog"}));
  const std::vector<std::string> harvest = SeasonEntryDialogs(bed, packed, 1204, 1);
  for (const char* page : {"CelebrationDialog", "FlipCardDialog", "ActivityNewHeroDialog", "ActivityEntranceDialog"})
    EXPECT_NE(std::find(harvest.begin(), harvest.end(), page), harvest.end()) << page;
  for (const std::vector<std::string>& dialogs : {SeasonEntryDialogs(bed, packed, kDreamTree, 1), harvest}) {
    for (const std::string& dialog : dialogs) {
      if (dialog.empty()) continue;  // a page the season's host draws itself
      bool hasRow = false;
      for (const TemplateRowName& row : rows) hasRow |= row.name == dialog;
      EXPECT_TRUE(hasRow) << dialog;
    }
  }
}

// The harvest's carrot 2048 board switch reads the unlock of its four-stamina board from the
// season's input table (row 4), which the sample folder lacked: the boards of cost 1 and 4.
TEST(SampleDataTest, TheCarrot2048SeasonHasTheInputRowsOfItsTwoBoards) {
  BootTestBed bed;
  config::PackedTables packed;
  packed.Load(typeid(config::ActivitySeasonTable));
  const config::ActivitySeason* season = LoadedSeason(bed, packed, 1204, 1);
  ASSERT_NE(season, nullptr);
  ASSERT_NE(season->Activity2048Table(), nullptr);
  const config::Activity2048InputTable* inputs = season->Acivity2048InputTable();
  ASSERT_TRUE(inputs && inputs->IsLoaded());
  for (std::int32_t cost : {1, 4}) {
    const config::Activity2048Input* row = inputs->Get(cost);
    ASSERT_NE(row, nullptr) << cost;
    EXPECT_EQ(row->Cost, cost);
  }
}

// A handler of the class the registry makes for a row of that name (an activity row without a
// class of its own gets the activity default), made apart from the registry: it holds no row.
std::shared_ptr<unlock::DefaultSysFunc> HandlerOfName(const std::string& name) {
  const unlock::SysFuncImplAttribute::Factory* type = unlock::SysFuncImplAttribute::GetType(name);
  if (!type) type = unlock::SysFuncImplAttribute::GetType(unlock::SysFuncImplAttribute::kActivityDefault);
  return type ? (*type)() : nullptr;
}

// Every season of the sample with a main page is entered from the main screen's season column (the
// draw seasons, the trade voyage and the other seasons the demo login runs; their folders once had
// no entry table or no entry named them, so only the sweeps opened their pages): an open entry of
// layout group 3 names its activity, and the entry's handler is a season entry,
// whose tap makes the season current and opens the season's main page. The main page's own row
// is a page handler: a row named after a season entry class reads the activity from a Param that
// season rows do not have, so the tap on the main-screen entry opened nothing.
TEST(SampleDataTest, EverySeasonWithAMainPageIsEnteredFromTheMainScreensSeasonColumn) {
  const std::vector<TemplateRowName> rows = SampleTemplateRows();  // first: its load unloads the others
  BootTestBed bed;
  config::PackedTables packed;
  packed.Load(typeid(config::SystemUnlockTable));
  packed.Load(typeid(config::ActivitySeasonTable));
  struct Case {
    std::int32_t activity;
    std::int32_t turn;
    const char* page;
  };
  const Case cases[] = {{300, 1, "ActivityCollectionDialog"},
                        {301, 1, "DrawWheelDialog"},
                        {302, 1, "FlipDigitLotteryDialog"},
                        {303, 1, "TreasureBowlDialog"},
                        {1006, 1, "ChickenPlayDialog"},
                        {1007, 1, "AliceCongratulatoryGiftDialog"},
                        {1008, 1, "SeasonPreviewDialog"},
                        {1017, 3, "ActChoiSanDauDialog"},
                        {1021, 8, "CuisineMainDialog"},
                        {1023, 1, "SaveAQiuDialog"},
                        {1123, 1, "GoldenCarrotTrackingDialog"},
                        {1204, 1, "QuestTemplate"},
                        {304, 1, "NianShouDialog"},
                        {351, 1, "DiamondReturnDialog"},
                        {352, 1, "DigTreasureTemplate"},
                        {353, 1, "QuestTipTemplate"},
                        {401, 1, "PawnShopMainDialog"},
                        {402, 1, "TradeMainDialog"},
                        {1205, 1, "QuestTipTemplate"}};
  const auto& column = config::SystemUnlockTable::Instance().GetGroupsSorted(3);
  for (const Case& c : cases) {
    const config::SystemUnlock* entry = nullptr;
    for (const config::SystemUnlock* row : column)
      if (!entry && row->Param.size() == 1 && row->Param[0] == c.activity && row->Tag() == config::PlatformFlag::All) entry = row;
    ASSERT_NE(entry, nullptr) << "no open entry of the season column names activity " << c.activity;
    EXPECT_NE(dynamic_cast<activity::ActEnterSysFunc*>(HandlerOfName(entry->Name).get()), nullptr)
        << entry->Name << " is no season entry";
    const config::ActivitySeason* season = LoadedSeason(bed, packed, c.activity, c.turn);
    ASSERT_NE(season, nullptr) << c.activity;
    ASSERT_NE(season->ActivitySystemUnlockTable(), nullptr) << c.activity;
    const config::ActivitySystemUnlock* main = season->ActivitySystemUnlockTable()->GetBySysTag(config::ActivitySysTag::Main);
    ASSERT_NE(main, nullptr) << c.activity;
    EXPECT_EQ(main->Dialog, c.page) << c.activity;
    const std::shared_ptr<unlock::DefaultSysFunc> page = HandlerOfName(main->Name);
    EXPECT_NE(dynamic_cast<activity::ActBaseSysFunc*>(page.get()), nullptr) << main->Name;
    EXPECT_EQ(dynamic_cast<activity::ActEnterSysFunc*>(page.get()), nullptr)
        << c.activity << "'s main page row " << main->Name << " is named after a season entry";
    bool hasRow = false;
    for (const TemplateRowName& row : rows) hasRow |= row.name == c.page;
    EXPECT_TRUE(hasRow) << c.page;
  }
}

// The combined entries of the main screen's season column (their red dots look into the main
// season's linked activities) name the festival, whose entry rows link its rescue, pawn shop and
// team adventure by activity id: each linked activity has a season of the sample, and the link rows
// stay out of the festival's tab bar (no layout group). Before, the entries' rows named no season
// and no layout group, so no main-screen button held them.
TEST(SampleDataTest, TheCombinedEntriesNameTheFestivalWhoseRowsLinkItsActivities) {
  BootTestBed bed;
  config::PackedTables packed;
  packed.Load(typeid(config::SystemUnlockTable));
  packed.Load(typeid(config::ActivitySeasonTable));
  constexpr std::int32_t kFestival = 1205;
  const auto& column = config::SystemUnlockTable::Instance().GetGroupsSorted(3);
  for (const char* name : {"ActivityABO2", "ActivityABO3", "ActivityDouble11", "ActivityActive"}) {
    const config::SystemUnlock* entry = nullptr;
    for (const config::SystemUnlock* row : column)
      if (row->Name == name) entry = row;
    ASSERT_NE(entry, nullptr) << name << " is not in the season column";
    EXPECT_EQ(entry->Param, std::vector<std::int32_t>{kFestival}) << name;
    EXPECT_EQ(entry->Tag(), config::PlatformFlag::All) << name;
    EXPECT_NE(dynamic_cast<activity::ActEnterSysFunc*>(HandlerOfName(entry->Name).get()), nullptr) << name;
  }
  const config::ActivitySeason* festival = LoadedSeason(bed, packed, kFestival, 1);
  ASSERT_NE(festival, nullptr);
  ASSERT_NE(festival->ActivitySystemUnlockTable(), nullptr);
  const std::map<std::string, std::int32_t> links = {
      {"ActivitySaveAQiu", 1023}, {"ActivityPawnShop", 401}, {"ActivityBambooSwordEnter", 1020}};
  for (const auto& [name, activityId] : links) {
    const config::ActivitySystemUnlock* row = festival->ActivitySystemUnlockTable()->Get(name);
    ASSERT_NE(row, nullptr) << name;
    EXPECT_EQ(row->LinkActivityId, activityId) << name;
    EXPECT_TRUE(row->LayoutGroup.empty()) << name << " would show as a tab of the festival";
    bool hasSeason = false;
    for (const config::ActivitySeason& season : config::ActivitySeasonTable::Instance().RawData())
      hasSeason |= season.ActivityID == activityId;
    EXPECT_TRUE(hasSeason) << "no season of activity " << activityId;
  }
}

// The celebration box's model and opening time have no built-in value: the sample gives both.
TEST(SampleDataTest, TheCelebrationBoxHasItsModelAndOpeningTime) {
  std::ifstream in("testdata/tables/ClientParameter.csv");
  ASSERT_TRUE(in);
  std::map<std::string, std::string> values;
  std::string line;
  while (std::getline(in, line)) {
    const auto comma = line.find(',');
    if (comma == std::string::npos) continue;
    std::string value = line.substr(comma + 1);
    values[line.substr(0, comma)] = value.substr(0, value.find_last_not_of(',') + 1);
  }
  EXPECT_EQ(values["CelebrationSpine"].rfind("SP:", 0), 0u) << values["CelebrationSpine"];
  EXPECT_GT(std::atof(values["CelebrationOpenTime"].c_str()), 0.0) << values["CelebrationOpenTime"];
}

// The season tab host lists layout group 37 (clan mode) or 41 (alliance mode): each holds the stage
// screen and then the settlement screen of its mode, open on every platform, each with its
// UITemplate row (with the stage screen alone, the settlement screens had no tab).
TEST(SampleDataTest, TheSeasonTabGroupsHoldTheStageAndTheSettlementScreens) {
  const std::vector<TemplateRowName> rows = SampleTemplateRows();  // first: its load unloads the others
  config::PackedTables packed;
  packed.Load(typeid(config::SystemUnlockTable));
  struct Case {
    std::int32_t group;
    std::vector<std::string> dialogs;
  };
  const Case cases[] = {
      {37, {"SlgSeasonStageDialog", "SlgSeasonStageRewardDialog"}},
      {41, {"SlgSeasonStageDialog", "SlgSeasonStageRewardDialogUnion"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> dialogs;
    for (const config::SystemUnlock* entry : config::SystemUnlockTable::Instance().GetGroupsSorted(c.group)) {
      dialogs.push_back(entry->Dialog);
      EXPECT_EQ(entry->Tag(), config::PlatformFlag::All) << entry->Name;
      bool hasRow = false;
      for (const TemplateRowName& row : rows) hasRow |= row.name == entry->Dialog;
      EXPECT_TRUE(hasRow) << entry->Dialog;
    }
    EXPECT_EQ(dialogs, c.dialogs) << "group " << c.group;
  }
}

// The housekeeper's mission rows: each mission is shown by its own card (a march-team mission
// on the plain tick card sent no team and its run nothing), names a registered mission data
// class and has its result text, which the demo server's run output fills.
TEST(SampleDataTest, TheHousekeeperMissionRowsUseTheirCardsAndResultTexts) {
  config::PackedTables packed;
  packed.Load(typeid(config::HousekeeperTable));
  using Type = pbproto::HousekeeperMissionType;
  struct Case {
    Type type;
    const char* item;
    const char* className;
  };
  const Case cases[] = {
      {Type::HousekeeperMissionRelation, "ui://HouseKeeper/Unit_Mission", "intParamsHKData"},
      {Type::HousekeeperMissionShop, "ui://HouseKeeper/Unit_Shop", "ShopHKData"},
      {Type::HousekeeperMissionClanSignIn, "ui://HouseKeeper/Unit_ClanSignIn", "ClanParamsHKData"},
      {Type::HousekeeperMissionBabelTower, "ui://HouseKeeper/Unit_BabelTower", "intParamsHKData"},
      {Type::HousekeeperMissionMonthSignIn, "ui://HouseKeeper/Unit_MonthCard", "MonthSignInHKData"},
      {Type::HousekeeperMissionSweepRhinoceros, "ui://HouseKeeper/Unit_Rhino", "SlgHKData"},
      {Type::HousekeeperMissionAttackSnake, "ui://HouseKeeper/Unit_Snake", "SlgHKData"},
      {Type::HousekeeperMissionMobilizeSnowMonster, "ui://HouseKeeper/Unit_SnowMonster", "SlgHKData"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    const config::Housekeeper* found = nullptr;
    for (const config::Housekeeper& row : config::HousekeeperTable::Instance().RawData()) {
      if (row.Type == c.type) found = &row;
    }
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Item, c.item);
    EXPECT_EQ(found->ClassName, c.className);
    EXPECT_NE(home::HouseKeeperHelper::FindClass(std::string(home::HouseKeeperHelper::ClassPrefix) + found->ClassName), nullptr);
    EXPECT_FALSE(found->ResultSuccess.empty());
    EXPECT_FALSE(found->ResultFault.empty());
    if (c.type != Type::HousekeeperMissionRelation) continue;
    std::shared_ptr<home::IHousekeeperData> data;
    home::HouseKeeperHelper::GetIHousekeeperData(data, *found);
    pbproto::HousekeeperOutput output;  // the demo server's answer to a run
    output.missionType = c.type;
    output.SetisSuccess(true);
    output.intParams = {3};
    EXPECT_EQ(data->GeResultDesc(output), "Sent 3 friend gifts");
  }
}

// The world-map versions of the sample: every version folder the bundle holds has a file for
// each table nested in a version row, and its map is wider and taller than one tile (bounds
// are smallest x, largest x, smallest y, largest y), and every quest its stages list has its row.
TEST(SampleDataTest, EachWorldMapVersionFolderHoldsItsTablesAPlayableMapAndItsStageQuests) {
  config::PackedTables packed;
  packed.Load(typeid(config::SlgVersionTable));
  data::BinaryBundle bundle("Default", true);
  bundle.LoadBin("data_data", config::PackedBundleBytes(), true);
  std::set<std::string> files;
  for (const auto& [key, entry] : bundle.Files()) files.insert(std::string(key));
  std::vector<std::string> nested;
  for (const config::TableInfo& t : config::TableCatalogue::All())
    if (t.place == config::TablePlace::Nested && t.owner == "SlgVersion") nested.emplace_back(t.record);
  ASSERT_FALSE(nested.empty());
  std::set<std::string> folders;
  for (const config::SlgVersion& version : config::SlgVersionTable::Instance().RawData()) {
    const std::string folder = version.GetNestPath();
    bool held = false;
    for (const std::string& f : files) held |= f.rfind(folder, 0) == 0;
    if (!held || !folders.insert(folder).second) continue;
    std::vector<std::string> inFolder;
    for (const std::string& record : nested) inFolder.push_back(folder + record);
    EXPECT_EQ(Join(TablesWithoutFile(inFolder, files)), "") << folder;
    config::SlgMapParameterTable parameters;
    (void)packed.Manager().TryLoadTable(folder + "SlgMapParameter.csv", parameters, true);
    const std::vector<std::int32_t>& b = parameters.MapBounds;
    ASSERT_EQ(b.size(), 4u) << folder;
    EXPECT_LT(b[0], b[1]) << folder;
    EXPECT_LT(b[2], b[3]) << folder;
    // Each stage's quests have their rows (names, targets and awards of the stage screen).
    config::SlgSeasonStageTable stages;
    config::SlgZoneQuestTable quests;
    (void)packed.Manager().TryLoadTable(folder + "SlgSeasonStage.csv", stages, true);
    (void)packed.Manager().TryLoadTable(folder + "SlgZoneQuest.csv", quests, true);
    for (const config::SlgSeasonStage& stage : stages.RawData())
      for (const std::int32_t quest : stage.QuestIdList) EXPECT_NE(quests.Get(quest), nullptr) << folder << " quest " << quest;
  }
  EXPECT_TRUE(folders.count("Slg/S1/")) << "the demo login's version 1";
}

// Every tile the sample server's scripts name (marks, warnings, marches, units) lies inside the
// demo version's map, where the world's jumps and taps reach it.
TEST(SampleDataTest, EveryTileTheServerScriptsNameLiesInsideTheMap) {
  config::PackedTables packed;
  packed.Load(typeid(config::SlgVersionTable));
  config::SlgMapParameterTable parameters;
  (void)packed.Manager().TryLoadTable("Slg/S1/SlgMapParameter.csv", parameters, true);
  const std::vector<std::int32_t> bounds = parameters.MapBounds;
  ASSERT_EQ(bounds.size(), 4u);
  std::vector<std::string> outside;
  int scripts = 0;
  for (const auto& entry : std::filesystem::directory_iterator(game::testing::SourceDir() + "/testdata/server")) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(doc.is_discarded()) << entry.path();
    ++scripts;
    for (std::string& line : TilesOutsideTheMap(doc, bounds, entry.path().filename().string())) outside.push_back(line);
  }
  EXPECT_GT(scripts, 10);
  EXPECT_EQ(Join(outside), "");

  // The login's marks once lay at 4242 and 5150, (0, 4242) and (0, 5150): named; a text field
  // (a script's template) and a tile inside pass.
  const nlohmann::json marks = nlohmann::json::parse(
      R"({"infoList": [{"TileIndex": 4242}, {"TileIndex": "$request.TileIndex|0"}, {"TileIndex": 917534}],
          "List": [{"TargetTileIndex": 5150}]})");
  EXPECT_EQ(Join(TilesOutsideTheMap(marks, bounds, "marks")),
            "marks: TargetTileIndex 5150 is (0, 5150), outside the map\nmarks: TileIndex 4242 is (0, 4242), outside the map\n");
}

// The fields of every object of a script document that names `message`, in document order.
void MessageFields(const nlohmann::json& doc, const std::string& message, std::vector<nlohmann::json>& out) {
  if (doc.is_array()) {
    for (const nlohmann::json& item : doc) MessageFields(item, message, out);
    return;
  }
  if (!doc.is_object()) return;
  const auto name = doc.find("message");
  if (name != doc.end() && name->is_string() && name->get<std::string>() == message && doc.contains("fields")) {
    out.push_back(doc.at("fields"));
    return;
  }
  for (const auto& [key, value] : doc.items()) MessageFields(value, message, out);
}

std::vector<nlohmann::json> ScriptMessages(const std::string& file, const std::string& message) {
  std::ifstream in(game::testing::SourceDir() + "/testdata/server/" + file);
  const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  EXPECT_FALSE(doc.is_discarded()) << file;
  std::vector<nlohmann::json> out;
  if (!doc.is_discarded()) MessageFields(doc, message, out);
  return out;
}

// The world's entry and the area feed tell of the same camp: the player's camp stands where the
// feed draws it (a migration's placement starts there and is measured from it).
TEST(SampleDataTest, TheWorldsEntryPutsThePlayersCampWhereTheAreaFeedShowsIt) {
  const std::string player = "1001";  // the demo login's character (account ann)
  const std::vector<nlohmann::json> self = ScriptMessages("worldmap-self.json", "SlgSelfCampInfoNotify");
  ASSERT_EQ(self.size(), 1u);
  std::vector<std::int64_t> ownCamps;
  for (const nlohmann::json& camp : ScriptMessages("worldmap-area.json", "SlgAoiCampUnitInfoNotify")) {
    if (camp.value("PlayerUid", std::string()) == player) ownCamps.push_back(camp.value("TileIndex", std::int64_t{-1}));
  }
  ASSERT_FALSE(ownCamps.empty()) << "the area feed draws the player's camp";
  for (const std::int64_t tile : ownCamps) EXPECT_EQ(self[0].value("TileIndex", std::int64_t{-1}), tile);
}

// Every fight map the sample server's replays name has its layout row: the map picture, the
// camera and a position for each of the five seats of both sides.
TEST(SampleDataTest, EveryMapTheSampleReplaysPlayHasItsLayout) {
  std::set<int> maps;
  const std::regex mapId("\"MapId\"\\s*:\\s*(\\d+)");
  for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(testing::SourceDir()) / "testdata/server")) {
    const std::string text = testing::ReadFile(file.path());
    for (std::sregex_iterator it(text.begin(), text.end(), mapId), end; it != end; ++it) maps.insert(std::stoi((*it)[1]));
  }
  ASSERT_FALSE(maps.empty());
  config::PackedTables packed;
  packed.Load(typeid(config::CombatMapTable));
  for (const int id : maps) {
    const config::CombatMap* row = config::CombatMapTable::Instance().Get(id);
    ASSERT_NE(row, nullptr) << "map " << id;
    EXPECT_FALSE(row->Res.empty()) << "map " << id;
    EXPECT_GT(row->CameraSize, 0) << "map " << id;
    EXPECT_GE(row->HeroesPosA.size(), 10u) << "map " << id;
    EXPECT_GE(row->HeroesPosB.size(), 10u) << "map " << id;
  }
}

// The world map's tips, labels and titles name their texts by key: the sample has each one.
TEST(SampleDataTest, TheWorldMapsTipsAndLabelsHaveTheirTexts) {
  config::PackedTables packed;
  packed.Load(typeid(config::SystemTipTable));
  for (const char* key :
       {"SlgClickOutsideTheMapBounds", "SlgWorldLockTips", "SlgUnopenTips", "SlgMonsterSweepOverLevel",
        "SlgCoachReplenishNotIdle", "SlgNotSolider", "SlgCoachImmediatelyBackLock", "SlgCoachImmediatelyBackTitle",
        "SlgCoachImmediatelyBackContent", "SlgCollectSpeed", "CampUnitLabel", "SlgMigrateHasCoach", "SlgMigrateAnyCoachOutCamp",
        "SlgMigrateHasTempCamp", "SlgNpcUnitHudTitle", "SlgCastleLabel", "SlgCastleOverviewLabel", "SlgCastleDetailPanelTitle"}) {
    EXPECT_TRUE(config::SystemTipTable::Instance().Has(key)) << key;
  }
}

// The community dialog names its button by page and survey state: the sample has each text.
TEST(SampleDataTest, TheCommunityDialogsButtonTextsAreInTheSample) {
  config::PackedTables packed;
  packed.Load(typeid(config::SystemTipTable));
  for (const char* key : {"CommunityDialog_1", "CommunityDialog_2", "CommunityDialog_3"})
    EXPECT_TRUE(config::SystemTipTable::Instance().Has(key)) << key;
}

// The auto-battle dialog offers the waiting times of its client parameter: the sample names three,
// the first of them no wait, so its list is not empty and a pick is not always at once.
TEST(SampleDataTest, TheAutoBattleWaitingTimesAreInTheSample) {
  std::ifstream in("testdata/tables/ClientParameter.csv");
  ASSERT_TRUE(in);
  std::string line, value;
  while (std::getline(in, line))
    if (line.rfind("AutoBattleSeconds,", 0) == 0) value = line.substr(std::string("AutoBattleSeconds,").size());
  EXPECT_EQ(value.substr(0, value.find_last_not_of(',') + 1), "\"0,3,5\"");
}

// The demo road's ranking entry (extra id 5) routes to a ranking whose Rank row limits the first
// five places and whose season tiers cover every place from the first to the tenth, the player's
// place 4 of the local server among them. Before, the season had no route, so its page asked for a
// ranking of no type, and no tier.
TEST(SampleDataTest, TheDemoRoadsRankingRoutesToARankingWithPlaceLimitsAndTiers) {
  BootTestBed bed;
  config::PackedTables packed;
  packed.Load(typeid(config::ActivitySeasonTable));
  packed.Load(typeid(config::RankTable));
  const config::ActivitySeason* road = LoadedSeason(bed, packed, 1300, 1);
  ASSERT_NE(road, nullptr);
  const config::ActivityRankRouteTable* routes = road->ActivityRankRoute();
  const config::ActivityRankRoute* route = routes ? routes->Get(5) : nullptr;
  ASSERT_NE(route, nullptr);
  EXPECT_NE(route->RankType, pbproto::RankType::RankNone);
  const config::Rank* rank = config::RankTable::Instance().Get(route->RankType);
  ASSERT_NE(rank, nullptr);
  EXPECT_EQ(rank->Top3Limit.size(), 5u);
  ASSERT_NE(road->ActivityRankAwardTable(), nullptr);
  std::vector<int> tiersOfPlace(11, 0);
  for (const config::ActivityRankAward& tier : road->ActivityRankAwardTable()->RawData()) {
    if (tier.Type != route->RankType) continue;
    EXPECT_GE(tier.Award.size(), 2u) << "tier " << tier.ID;
    for (int place = std::max(1, tier.RankMin); place <= std::min(10, tier.RankMax); ++place) ++tiersOfPlace[place];
  }
  for (int place = 1; place <= 10; ++place) EXPECT_EQ(tiersOfPlace[place], 1) << "place " << place;
}

// The harvest's two-line pass sells each line and both together through goods of the harvest
// (its store types 12, 20 and 21), each with a price, one goods for each.
TEST(SampleDataTest, TheHarvestSellsEachLineOfItsPassThroughItsGoods) {
  config::PackedTables packed;
  packed.Load(typeid(config::PayStoreTable));
  for (const pbproto::PayStoreType type :
       {pbproto::PayStoreType::PayStoreBattlePassActivity, pbproto::PayStoreType::PayStoreBattlePassActivity2,
        pbproto::PayStoreType::PayStoreBattlePassActivityMix}) {
    int goods = 0;
    for (const config::PayStore& row : config::PayStoreTable::Instance().RawData()) {
      if (row.Param1 != 1204 || row.StoreType != type) continue;
      ++goods;
      EXPECT_GT(row.Price, 0) << row.GoodsID;
    }
    EXPECT_EQ(goods, 1) << "store type " << static_cast<int>(type);
  }
}

}  // namespace
}  // namespace game
