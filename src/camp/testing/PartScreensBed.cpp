/*
 * Prepares a logged-in camp bed for part screen tests and turns short helper calls into JSON
 * pushes. SetUp logs in, loads the tables, pushes the camps and then registers packages, cells and
 * dialogs; TearDown closes and disposes what a test opened or made. Parts, Change, Season and
 * Power alter the client's state through the server, and Requests and LastTip read back what the
 * screens did. bed_ outlives TearDown, so its destructor removes the packages and the camp tables
 * last.
 */
#include "camp/testing/PartScreensBed.h"

#include "camp/parts/PartCells.h"
#include "camp/parts/PartScreens.h"
#include "config/Accessory.h"
#include "config/AccessoryTable.h"
#include "config/CampTable.h"
#include "config/ItemTable.h"
#include "item/UnitItem.h"
#include "net/messages/AccessoryInfoExt.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/testing/TapControl.h"

namespace camp {

void PartScreensBed::SetUp() {
  bed_.LogIn("t-ann");
  using player::LoadCsvText;
  LoadCsvText(config::AccessoryTable::Instance(),
              "ID,Type,Quality,NextID,Score,BaseShowDesc,AdvanceShowDesc\n"
              "int32,AccessoryType,int32,int32,int32,list<double>,list<float>\na,b,c,d,e,f,g\n,,,,,,\n"
              "1101,1,1,1102,10,\"1,10,0,5\",\n1102,1,2,1103,20,\"1,20,0,8\",\"6,0.5\"\n1103,1,3,0,30,\"1,30\",\"6,1.5\"\n"
              "2101,2,1,2102,15,\"0,7\",\n2102,2,2,2103,25,\"0,9\",\n3101,3,1,0,5,\"2,1\",\n4101,4,3,4102,40,\"1,40\",\n");
  LoadCsvText(config::ItemTable::Instance(),
              "ID,Name,Desc,Type,Quality,SysJump\nint32,string,string,ItemType,int32,int32\na,b,c,d,e,f\n,,,,,\n"
              "1101,Cannon I,Fires,111,1,7\n1102,Cannon II,Fires more,111,2,7\n1103,Cannon III,Fires most,111,3,7\n"
              "2101,Bow I,Shoots,111,1,0\n2102,Bow II,Shoots more,111,2,0\n3101,Shield I,Holds,111,1,0\n");
  // Camps 502 and 503 are not in the rows of CampTestBed::LoadTables, so this table is loaded
  // before the push below names them.
  LoadCsvText(config::CampTable::Instance(),
              "ID,Type,Name,IconStatic\nint32,CampType,string,string\na,b,c,d\n,,,\n10101,1,City,\n"
              "501,9,Team 1,icon_501\n502,9,Team 2,icon_502\n503,9,Team 3,icon_503\n10801,8,Gate,icon_gate\n");
  bed_.Push("CampNotify", R"({"isInit": false, "infos": [
      {"CampId": 501, "Level": 1, "StartTime": 0, "EndTime": 0, "Skin": 0, "OpenCampAttr": 1},
      {"CampId": 502, "Level": 1, "StartTime": 0, "EndTime": 0, "Skin": 0, "OpenCampAttr": 1},
      {"CampId": 503, "Level": 1, "StartTime": 0, "EndTime": 0, "Skin": 0, "OpenCampAttr": 1},
      {"CampId": 10801, "Level": 1, "StartTime": 0, "EndTime": 0, "Skin": 0, "OpenCampAttr": 1}]})");
  pbproto::SetAccessoryLookup(
      [](std::int32_t id) -> const config::Accessory* { return config::AccessoryTable::Instance().Get(id); });
  // The part screens' cells are the shared package's part and item cells.
  CampTestBed::AddPackageFile("Common.json");
  CampTestBed::AddPackageFile("Slb_CommonParts.json");
  item::UnitItem::Register("ui://Common/Unit_Item");
  RegisterPartWidgets();
  for (const ui::DialogType& type : PartDialogTypes()) {
    // The dialog type's name serves as both row name and component name. AddDialogRow fills in
    // "CampTest" as the package, which is replaced here through the returned reference.
    bed_.AddDialogRow(type.name, type.name).Package = {"Slb_Common"};
  }
  ui::UIDialogManager::Instance().RegisterAllDialog(PartDialogTypes());
  // Drops tips recorded during login and set-up, so LastTip sees only those of the test itself.
  CampTestBed::Tips().clear();
}

// Dialogs close first and get two frames, then the loose objects are disposed while their package
// is still loaded. The accessory lookup is cleared before the table it reads is unloaded.
void PartScreensBed::TearDown() {
  for (const char* name : {"PartDetailDialog", "PartItemChooseDialog", "PartInheritResultDialog", "PartWorkShopDialog",
                           "PartOneStepSynthesisDialog"}) {
    ui::UIHelper::CloseDialog(name, true);
  }
  bed_.Loop().StepFrames(2);
  for (auto& object : made_) object->Dispose();
  made_.clear();
  pbproto::SetAccessoryLookup(nullptr);
  config::AccessoryTable::Instance().Unload();
  config::ItemTable::Instance().Unload();
}

std::string PartScreensBed::Part(const std::string& uid, std::int32_t id, std::int32_t owner) {
  return "{\"AccessoryUid\": \"" + uid + "\", \"AccessoryID\": " + std::to_string(id) + ", \"Owner\": " + std::to_string(owner) +
         "}";
}

namespace detail_PartScreensBed {
// Part objects are joined as they are, uids with quotes: a and b become "a","b" when quote is
// true. An empty vector gives an empty string, which leaves a valid empty JSON array.
std::string Join(const std::vector<std::string>& items, bool quote) {
  std::string out;
  for (const std::string& s : items) {
    if (!out.empty()) out += ",";
    out += quote ? "\"" + s + "\"" : s;
  }
  return out;
}
}  // namespace detail_PartScreensBed

void PartScreensBed::Parts(const std::vector<std::string>& parts) {
  bed_.Push("AccessoryNotify", "{\"isInit\": true, \"infoList\": [" + detail_PartScreensBed::Join(parts, false) + "]}");
}

void PartScreensBed::Change(const std::vector<std::string>& parts, const std::vector<std::string>& del) {
  bed_.Push("AccessoryNotify", "{\"isInit\": false, \"infoList\": [" + detail_PartScreensBed::Join(parts, false) +
                                   "], \"delList\": [" + detail_PartScreensBed::Join(del, true) + "]}");
}

void PartScreensBed::Season(std::int32_t season) {
  bed_.Push("PlayerInfoNotify", "{\"playerInfo\": {\"playerUid\": \"1001\", \"seasonID\": " + std::to_string(season) + "}}");
}

// Sends both records on each call, so Power(500) also sets the gate's power to 1, its default. The
// remaining figures are fixed fillers.
void PartScreensBed::Power(std::int64_t power501, std::int64_t powerGate) {
  auto team = [](std::int32_t camp, std::int32_t index, std::int64_t power) {
    return "{\"CampId\": " + std::to_string(camp) + ", \"Index\": " + std::to_string(index) +
           ", \"Power\": " + std::to_string(power) +
           ", \"Stamina\": 1, \"Destruction\": 1, \"Burden\": 1, \"Speed\": 1, \"SoldierLimit\": 1, "
           "\"StaminaLimit\": 1, \"LastStaminaRecoverTime\": 0, \"CollectEfficient\": 1}";
  };
  bed_.Push("CampCoachListNotify",
            "{\"isInit\": true, \"info\": [" + team(501, 1, power501) + "," + team(10801, 0, powerGate) + "]}");
}

// made_ shares ownership, so the object lives until TearDown disposes it even if the test drops
// its pointer. A failed creation returns null and is not stored.
std::shared_ptr<platform::GObject> PartScreensBed::MakeObject(const std::string& component) {
  auto object = platform::UIPackage::CreateObject("Slb_Common", component);
  if (object) made_.push_back(object);
  return object;
}

void PartScreensBed::Tap(platform::GObject* o) { ui::testkit::Tap(o); }

// Returns the requests from the start of the session, not just new ones. With count 0 it does not
// wait beyond the two frames, which suits a check that nothing was sent.
std::vector<pbproto::AccessoryRequest> PartScreensBed::Requests(std::size_t count) {
  if (count > 0) {
    EXPECT_TRUE(bed_.WaitFor("AccessoryRequest", count));
  }
  Step(2);
  return bed_.Sent<pbproto::AccessoryRequest>("AccessoryRequest");
}

std::string PartScreensBed::LastTip() {
  Step(2);
  return CampTestBed::Tips().empty() ? std::string() : CampTestBed::Tips().back();
}

// Flattens in order, each target ahead of its own list: target a with b and c, then target d with
// none, gives a, b, c, d.
std::vector<std::string> PartScreensBed::Uids(const std::vector<pbproto::AccessoryCompoundParam>& params) {
  std::vector<std::string> out;
  for (const auto& p : params) {
    out.push_back(p.targetUid);
    out.insert(out.end(), p.uidList.begin(), p.uidList.end());
  }
  return out;
}

}  // namespace camp
