/*
 * Sets up the equipment screens on top of the hero collection bed and turns short C++ calls into
 * JSON server pushes. The constructor fills shared managers with widgets, a UI package and dialog
 * types, and the destructor clears the money lookup, closes the dialogs and removes the Equip
 * package. Piece and Stack only build text; Pieces, Update and Owned push it, and Record reads the
 * equipment node.
 */
#include "gear/testing/EquipScreenBed.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "core/GameAgent.h"
#include "devserver/GameScript.h"
#include "gear/GearCells.h"
#include "gear/equipment/EquipData.h"
#include "gear/equipment/ui/EquipScreens.h"
#include "hero/data/HeroServices.h"
#include "item/ItemHelper.h"
#include "item/ItemSourceDialog.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"

namespace gear {

namespace detail_EquipScreenBed {
std::string SourceDir() {
  // Without the variable, paths start at the working directory, which must then hold testdata.
  const char* src = std::getenv("CLIENT_SOURCE_DIR");
  return src ? src : ".";
}
}  // namespace detail_EquipScreenBed

EquipScreenBed::EquipScreenBed() {
  using namespace detail_EquipScreenBed;
  screens_.AddGrowthScreens();
  RegisterGearCells();
  RegisterEquipScreenWidgets();
  std::string error;
  auto script = devserver::GameScript::LoadFile(SourceDir() + "/testdata/server/equip-screens.json", &error);
  EXPECT_TRUE(script.has_value()) << error;
  // EXPECT_TRUE records a failed load but lets the constructor go on, so the empty optional must
  // not be dereferenced.
  if (script) screens_.Hero().Player().Loop().Server().AddScript(*script);
  platform::UIPackage::AddPackageFromFile(SourceDir() + "/testdata/ui/Equip.json");
  for (const ui::DialogType& type : EquipDialogTypes()) AddRow(type.name, type.name);
  AddRow("ItemSourceDialog", "Empty");
  std::vector<ui::DialogType> types = EquipDialogTypes();
  types.push_back(ui::MakeDialogType<item::ItemSourceDialog>("ItemSourceDialog"));
  ui::UIDialogManager::Instance().RegisterAllDialog(types);
  screens_.Agent().Get<EquipData>();
  // Owned counts as the start-up reads them: currencies and bag items of the agent.
  hero::HeroServices::Get().moneyNum = [](std::int32_t id) -> std::int64_t {
    // The agent is looked up on each call, so no pointer to it is kept; without one the count is
    // 0.
    core::GameAgent* agent = core::GameAgent::Default();
    return agent ? item::ItemHelper::GetMoneyNum(*agent, id) : 0;
  };
}

// The body runs while screens_ still exists, so closed dialogs get two frames before their package
// is removed.
EquipScreenBed::~EquipScreenBed() {
  hero::HeroServices::Get().moneyNum = nullptr;
  ui::UIDialogManager::Instance().CloseAll(ui::UILayer::None);
  screens_.StepFrames(2);
  platform::UIPackage::RemovePackage("Equip");
}

void EquipScreenBed::AddRow(const std::string& name, const std::string& component) {
  ui::UITemplateRow& row = screens_.Hero().Player().Rows()[name];
  row.Name = name;
  row.Package = {"Equip", "Common"};
  row.Component = component;
  row.Layer = ui::DialogLayer::Popop;
}

void EquipScreenBed::AddPackageScreens(const std::string& package, const std::vector<ui::DialogType>& types) {
  platform::UIPackage::AddPackageFromFile(detail_EquipScreenBed::SourceDir() + "/testdata/ui/" + package + ".json");
  for (const ui::DialogType& type : types) {
    AddRow(type.name, type.name);
    // Must follow AddRow, which has just written the Equip package into the row.
    screens_.Hero().Player().Rows()[type.name].Package = {package, "Common"};
  }
  ui::UIDialogManager::Instance().RegisterAllDialog(types);
}

void EquipScreenBed::Pieces(const std::string& list) { Push("EquipNotify", "{\"isInit\": true, \"infoList\": [" + list + "]}"); }

// list gets its brackets here but del brings its own: an empty list with del ["a"] only removes
// piece a.
void EquipScreenBed::Update(const std::string& list, const std::string& del) {
  Push("EquipNotify", "{\"isInit\": false, \"infoList\": [" + list + "], \"delList\": " + del + "}");
}

std::string EquipScreenBed::Piece(std::string_view uid, std::int32_t id, std::string_view owner, std::string_view extra) {
  return Stack(uid, id, 1, owner, extra);
}

// The uid and owner go in unescaped, so they must hold no quotes or backslashes. extra comes after
// the fixed fields and needs no leading comma.
std::string EquipScreenBed::Stack(std::string_view uid, std::int32_t id, std::int32_t num, std::string_view owner,
                                  std::string_view extra) {
  std::string s = "{\"EquipUid\": \"" + std::string(uid) + "\", \"EquipID\": " + std::to_string(id) +
                  ", \"Num\": " + std::to_string(num) + ", \"Owner\": \"" + std::string(owner) +
                  "\", \"Exp\": 0, \"Word\": 0, \"IsNew\": false";
  if (!extra.empty()) s += ", " + std::string(extra);
  return s + "}";
}

void EquipScreenBed::Owned(std::int32_t itemId, std::int64_t count) {
  // The uid follows from the item id (502 gives o502), so a second call for an item names the same
  // stack.
  const std::string uid = "o" + std::to_string(itemId);
  Push("ItemNotify", "{\"isInit\": false, \"infoList\": [{\"ItemUid\": \"" + uid + "\", \"ItemID\": " + std::to_string(itemId) +
                         ", \"Num\": " + std::to_string(count) + ", \"IsNew\": false, \"ExtarParam\": 0, \"ExtraParam2\": 0}]}");
  StepFrames(1);
}

// The pointer refers to the node's own element, so read it before the next push; an unknown uid
// gives nullptr.
const pbproto::EquipInfo* EquipScreenBed::Record(const std::string& uid) {
  for (const auto& piece : Agent().Get<EquipData>().infolist) {
    if (piece.EquipUid == uid) return &piece;
  }
  return nullptr;
}

}  // namespace gear
