/*
 * Puts the wall screens on the home state bed and fills the bag through a server push. The
 * recording dialogs keep their results in static members, so the constructor empties those before
 * it registers anything.
 */
#include "home/testing/WallScreenBed.h"

#include "data/Record.h"
#include "home/wall/WallScreens.h"
#include "item/ItemSourceDialog.h"
#include "platform/uitk/UIPackage.h"

namespace home {

WallScreenBed::WallScreenBed() {
  WallTestTip::texts.clear();
  WallTestMsg::shown.clear();
  WallTestMsg::onOk = nullptr;
  WallTestMsg::onCancel = nullptr;
  std::vector<ui::DialogType> types = WallDialogTypes();
  std::vector<ui::DialogType> all = types;
  all.push_back(ui::MakeDialogType<WallTestTip>("SystemTipDialog"));
  all.push_back(ui::MakeDialogType<WallTestMsg>("MsgDialog"));
  all.push_back(ui::MakeDialogType<item::ItemSourceDialog>("ItemSourceDialog"));
  // UseDialogs drops the packages already loaded, so Wall.json has to be added after it.
  bed_.UseDialogs(all);
  for (const ui::DialogType& type : types) {
    bed_.Row(type.name).Package = {"Wall"};
    bed_.Row(type.name).Component = type.name;
  }
  platform::UIPackage::AddPackageFromFile("testdata/ui/Wall.json");
  RegisterWallCells();
}

// The pair {501, 3} becomes an entry with uid "bag501" and Num 3; an empty vector pushes an empty
// list.
bool WallScreenBed::Bag(const std::vector<std::pair<int, int>>& items) {
  std::string list;
  for (const auto& [id, num] : items) {
    if (!list.empty()) list += ", ";
    list += "{\"ItemUid\": \"bag" + std::to_string(id) + "\", \"ItemID\": " + std::to_string(id) +
            ", \"Num\": " + std::to_string(num) + ", \"IsNew\": false, \"ExtarParam\": 0, \"ExtraParam2\": 0}";
  }
  return bed_.Push("ItemNotify", "{\"isInit\": true, \"infoList\": [" + list + "]}");
}

}  // namespace home
