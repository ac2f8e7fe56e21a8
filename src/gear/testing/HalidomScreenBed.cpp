/*
 * Puts the process-wide state the halidom screens read in place, then turns test data into the
 * JSON pushes that fill them. The constructor registers widgets and dialogs, loads four config
 * tables and overwrites the star level parameter; since these outlive the bed, the destructor
 * unloads the tables and puts the parameter back. Attr builds entries for the two stamp lists of
 * Halidom, whose objects are joined by commas and sent by Halidoms.
 */
#include "gear/testing/HalidomScreenBed.h"

#include "config/HalidomLevelTable.h"
#include "config/HalidomStarTable.h"
#include "config/HalidomUnlockTable.h"
#include "config/ItemTable.h"
#include "config/rules/Gear.h"
#include "core/GameAgent.h"
#include "gear/halidoms/HalidomData.h"
#include "gear/halidoms/ui/HalidomScreens.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"

namespace gear {

HalidomScreenBed::HalidomScreenBed(const std::string& levelRows, const std::string& starRows, std::int32_t starLevel)
    : GearPackageBed("Halidom") {
  RegisterHalidomScreenWidgets();
  AddScreens(HalidomDialogTypes());
  // The notice box is added apart from the halidom dialogs, with a row and a dialog type under the
  // same name that NoticeBox looks up.
  equip_.AddRow("NoticeDialog", "Empty");
  ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<JewelryTestNoticeBox>("NoticeDialog")});
  Agent().Get<HalidomData>();
  // The old value has to be read before the next line replaces it, or the destructor would have
  // nothing to restore.
  savedStarLevel_ = config::ParameterTable::HalidomStarLevel;
  config::ParameterTable::HalidomStarLevel = starLevel;
  player::LoadCsvText(config::ItemTable::Instance(),
                      "ID,Type,Icon\nint32,int32,string\na,b,c\n,,\n"
                      "900,1,key\n901,1,gold\n902,1,chisel\n903,1,hammer\n");
  // List cells are quoted so that the comma in "900,3" stays inside one column.
  player::LoadCsvText(config::HalidomUnlockTable::Instance(),
                      "ID,Name,ImgPath,NeedItems\nint32,string,string,list<int32>\na,b,c,d\n,,,\n"
                      "1,H1,img1,\"900,3\"\n2,H2,img2,\"900,3\"\n3,H3,img3,\"900,3\"\n4,H4,img4,\"900,3\"\n");
  player::LoadCsvText(config::HalidomLevelTable::Instance(),
                      "ID,Level,AttrList,NeedItems,IsKeyPoint\nint32,int32,list<double>,list<int32>,int32\n"
                      "a,b,c,d,e\n,,,,\n" +
                          levelRows);
  player::LoadCsvText(config::HalidomStarTable::Instance(),
                      "ID,Star,NormalDrawCost,AdvanceDrawCost,AttrLimit\n"
                      "int32,int32,list<int32>,list<int32>,list<double>\na,b,c,d,e\n,,,,\n" +
                          starRows);
}

HalidomScreenBed::~HalidomScreenBed() {
  // Screens close first, while the tables and star level they were opened with are still in place.
  CloseScreens();
  config::ParameterTable::HalidomStarLevel = savedStarLevel_;
  for (auto* t :
       std::initializer_list<data::Table<>*>{&config::ItemTable::Instance(), &config::HalidomUnlockTable::Instance(),
                                             &config::HalidomLevelTable::Instance(), &config::HalidomStarTable::Instance()}) {
    t->Unload();
  }
}

// A dialog of another type, or one in any state but Visible, gives null.
std::shared_ptr<JewelryTestNoticeBox> HalidomScreenBed::NoticeBox() const {
  auto box = std::dynamic_pointer_cast<JewelryTestNoticeBox>(ui::UIDialogManager::Instance().GetDialog("NoticeDialog"));
  return box && box->state == ui::State::Visible ? box : nullptr;
}

// The separator before `extra` is written only when there is something to follow it, as a trailing
// comma would make the JSON invalid.
void HalidomScreenBed::Halidoms(const std::string& list, bool init, std::string_view extra) {
  Push("HalidomNotify", std::string("{\"isInit\": ") + (init ? "true" : "false") + ", \"infoList\": [" + list + "]" +
                            (extra.empty() ? "" : ", ") + std::string(extra) + "}");
}

std::string HalidomScreenBed::Halidom(std::int32_t id, std::int32_t level, std::string_view stamp, std::string_view unsaved) {
  return "{\"ID\": " + std::to_string(id) + ", \"Level\": " + std::to_string(level) + ", \"StampAttributes\": [" +
         std::string(stamp) + "], \"UnSaveStamp\": [" + std::string(unsaved) + "]}";
}

// std::to_string prints a double with six decimals: 0.5 goes out as 0.500000, and finer digits are
// rounded away.
std::string HalidomScreenBed::Attr(std::int32_t type, double value) {
  return "{\"Type\": " + std::to_string(type) + ", \"Value\": " + std::to_string(value) + "}";
}

}  // namespace gear
