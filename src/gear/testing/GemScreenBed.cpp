/*
 * Puts the gem screens on top of the equipment bed: the constructor adds widgets, package, rows
 * and dialog types, then asks for the gem node. Gem builds the JSON text of one gem, and Gems
 * pushes a list of such texts as an initial set. On destruction the dialogs are closed before the
 * package is removed.
 */
#include "gear/testing/GemScreenBed.h"

#include <cstdlib>

#include "core/GameAgent.h"
#include "gear/gems/GemData.h"
#include "gear/gems/ui/GemScreens.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"

namespace gear {

namespace detail_GemScreenBed {
std::string SourceDir() {
  const char* src = std::getenv("CLIENT_SOURCE_DIR");
  return src ? src : ".";
}
}  // namespace detail_GemScreenBed

GemScreenBed::GemScreenBed() {
  RegisterGemScreenWidgets();
  platform::UIPackage::AddPackageFromFile(detail_GemScreenBed::SourceDir() + "/testdata/ui/Gem.json");
  const std::vector<ui::DialogType> types = GemDialogTypes();
  for (const ui::DialogType& type : types) AddRow(type.name, type.name);
  // The pop-ups a tap on the mask closes or skips stand over the dark mask, as in their sample rows.
  for (const char* name : {"GemInheritResultDialog", "GemNoticeDialog", "GemReturnDialog"}) {
    // AddRow does not touch MaskType, so this changes only the mask of rows made by the loop
    // above.
    equip_.Hero().Player().Rows()[name].MaskType = 1;
  }
  ui::UIDialogManager::Instance().RegisterAllDialog(types);
  Agent().Get<GemData>();
}

GemScreenBed::~GemScreenBed() {
  ui::UIDialogManager::Instance().CloseAll(ui::UILayer::None);
  equip_.StepFrames(2);
  platform::UIPackage::RemovePackage("Gem");
}

void GemScreenBed::AddRow(const std::string& name, const std::string& component) {
  equip_.AddRow(name, component);
  // Must come second, since the equipment bed's AddRow writes its own package name into the row.
  equip_.Hero().Player().Rows()[name].Package = {"Gem", "Common"};
}

void GemScreenBed::Gems(const std::string& list) { Push("GemstoneNotify", "{\"isInit\": true, \"infoList\": [" + list + "]}"); }

// The fixed fields give a level 0 gem of grade quality 1; extra is put after them and needs no
// leading comma.
std::string GemScreenBed::Gem(std::string_view uid, std::int32_t id, std::string_view owner, std::int32_t slot,
                              std::string_view extra) {
  std::string s = "{\"StoneUid\": \"" + std::string(uid) + "\", \"GemstoneID\": " + std::to_string(id) + ", \"Owner\": \"" +
                  std::string(owner) + "\", \"Slot\": " + std::to_string(slot) +
                  ", \"Exp\": 0, \"GradeQuality\": 1, \"InitAttrIndex\": 1, \"Level\": 0, \"IsNew\": false";
  if (!extra.empty()) s += ", " + std::string(extra);
  return s + "}";
}

}  // namespace gear
