/*
 * Prepares a logged-in camp with the flag package, dialogs and small config tables, so flag
 * screens can run in a test. The constructor fills shared singletons and static values; the
 * destructor closes the dialogs, unloads the tables and puts the universal item id back, so two
 * beds must not overlap. Tests push state with Flags, act through Tap, and read the outgoing
 * requests with Sent or SentNow. The flag_fixture helpers build the JSON fragments that Flags
 * joins into a push.
 */
#include "camp/flags/testing/FlagScreenBed.h"

#include <gtest/gtest.h>

#include "camp/flags/CampFlags.h"
#include "camp/flags/SlgFlagWidgets.h"
#include "config/AdditionAttrTypeTable.h"
#include "config/CampFlagSlotTable.h"
#include "config/CampFlagStarTable.h"
#include "config/ItemTable.h"
#include "config/SlgBuffTable.h"
#include "config/rules/Camp.h"
#include "item/ItemSourceDialog.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/testing/TapControl.h"

namespace camp {

FlagScreenBed::FlagScreenBed() {
  camp_.LogIn("t-ann");
  CampTestBed::AddPackageFile("Slb_TownGate.json");
  RegisterFlagCells();
  for (const char* name :
       {"SlgFlagInfoDialog", "SlgFlagUpgradeDialog", "SlgPlantFlagDialog", "SlgFlagPreviewDialog", "SlgNewFlagDialog"}) {
    camp_.AddDialogRow(name, name).Package = {"Slb_TownGate"};
  }
  camp_.AddDialogRow("MsgDialog", "Tip");
  camp_.AddDialogRow("ItemSourceDialog", "Tip");
  std::vector<ui::DialogType> types = FlagDialogTypes();
  types.push_back(ui::MakeDialogType<CampTestMsgBox>("MsgDialog"));
  types.push_back(ui::MakeDialogType<item::ItemSourceDialog>("ItemSourceDialog"));
  ui::UIDialogManager::Instance().RegisterAllDialog(types);
  // These records and callbacks are static and outlive a bed, so leftovers from an earlier test
  // would otherwise show up in this one.
  CampTestMsgBox::contents.clear();
  FlagStarUpWatch::Clear();
  CampTestMsgBox::onOk = nullptr;
  CampTestBed::Tips().clear();
  player::PlayerTestBed::LoadTexts(
      "TownGateFlagUnlockTip,Opens at city level {0}\nPlantFlagNoSelectTip,Choose a flag\n"
      "PlantFlagExistTip,That flag stands elsewhere\nPlant,Plant\nRePlant,Replant\nUpgradeStar,Raise\n"
      "Active,Activate\nCommonTip,Note\nSlgFlagStarTipsTitle,Universal banners\n"
      "SlgFlagStarTipsMsg,Use {0} {1} ({2})?\n");
  using player::LoadCsvText;
  // The first four lines are column names, types and two filler rows; data starts at the fifth.
  // Quality is the page a cell's _rank shows, 5 for 302.
  LoadCsvText(config::ItemTable::Instance(),
              "ID,Type,SubType,Quality,Value1,Value2,Name,Icon\n"
              "int32,ItemType,ItemSubType,int32,int32,int32,string,string\na,b,c,d,e,f,g,h\n,,,,,,,\n"
              "301,1,0,3,0,2,Eagle,ui://flag/301\n302,1,0,5,0,2,Lion,ui://flag/302\n303,1,0,4,0,2,Bear,ui://flag/303\n"
              "304,1,0,5,0,2,Wolf,ui://flag/304\n305,1,0,3,0,2,Owl,ui://flag/305\n900,1,0,1,0,0,Banner,ui://flag/900\n");
  // One flag has a row per star. Quotes keep a list's commas inside one field: "301,5" is item
  // 301, count 5. Flags 303 and 304 have a star-0 row only, so there is no next star to look up,
  // and 305's star-1 cost is a lone 7 that forms no pair.
  LoadCsvText(config::CampFlagStarTable::Instance(),
              "ID,Star,AttrList,NeedItems,SlgSkill,Spine,Tip\n"
              "int32,int32,list<double>,list<int32>,int32,string,string\na,b,c,d,e,f,g\n,,,,,,\n"
              "301,0,\"7,1,3,2\",\"301,1\",11,spine|flag301_0,Eagle stands\n"
              "301,1,\"7,2,3,4\",\"301,5\",12,spine|flag301_1,Eagle flies\n"
              "301,2,\"7,3,3,6\",\"301,5\",13,spine|flag301_2,Eagle soars\n"
              "302,0,\"7,1\",\"302,1\",21,spine|flag302_0,Lion rests\n"
              "302,1,\"7,5\",\"302,3\",22,spine|flag302_1,Lion roars\n"
              "303,0,\"3,1\",\"303,2\",31,spine|flag303_0,Bear sleeps\n"
              "304,0,\"3,2\",\"304,1\",41,spine|flag304_0,Wolf howls\n"
              "305,0,,,51,spine|flag305_0,Owl watches\n305,1,\"3,1\",7,52,spine|flag305_1,Owl hunts\n");
  // Level equals slot number, so the expected lock text can be read off the slot. Slot 8 has no
  // row and would get level 0 from LvUnlock.
  LoadCsvText(config::CampFlagSlotTable::Instance(), "Slot,LvUnlock\nint32,int32\na,b\n,\n1,1\n2,2\n3,3\n4,4\n5,5\n6,6\n7,7\n");
  LoadCsvText(config::SlgBuffTable::Instance(),
              "ID,Name,Desc,Icon\nint32,string,string,string\na,b,c,d\n,,,\n"
              "11,Swift,Marches 1% faster,ui://buff/11\n12,Swifter,Marches 2% faster,ui://buff/12\n"
              "13,Swiftest,Marches 3% faster,ui://buff/13\n21,Roar,Attack +1%,ui://buff/21\n"
              "22,Great roar,Attack +2%,ui://buff/22\n31,Hide,Defence +1%,ui://buff/31\n"
              "41,Howl,Scout +1%,ui://buff/41\n51,Watch,Sight +1,ui://buff/51\n52,Hunt,Sight +2,ui://buff/52\n");
  LoadCsvText(config::AdditionAttrTypeTable::Instance(),
              "AdditionAttrUID,Name,Icon,ValueStyle,IsBaseAttr,Desc\nint32,string,string,string,int32,string\n"
              "a,b,c,d,e,f\n,,,,,\n7,Siege,,,0,\n");
  // Saved before the override, because the value is static and the destructor has to restore it
  // for later tests.
  savedUniversal_ = config::ParameterTable::CampFlagUniversalItem;
  config::ParameterTable::CampFlagUniversalItem = 900;
}

FlagScreenBed::~FlagScreenBed() {
  for (const char* name : {"SlgFlagInfoDialog", "SlgFlagUpgradeDialog", "SlgPlantFlagDialog", "SlgFlagPreviewDialog",
                           "SlgNewFlagDialog", "MsgDialog", "ItemSourceDialog"}) {
    ui::UIHelper::CloseDialog(name, true);
  }
  // Work left over from closing the dialogs gets these frames while the tables are still loaded.
  camp_.Loop().StepFrames(2);
  config::ItemTable::Instance().Unload();
  config::CampFlagStarTable::Instance().Unload();
  config::CampFlagSlotTable::Instance().Unload();
  config::SlgBuffTable::Instance().Unload();
  config::AdditionAttrTypeTable::Instance().Unload();
  config::ParameterTable::CampFlagUniversalItem = savedUniversal_;
  CampTestMsgBox::onOk = nullptr;
}

void FlagScreenBed::Flags(const std::string& flags, const std::string& slots) {
  // The brackets are added here, so an empty string gives an empty list and several objects need
  // only commas between them.
  camp_.Push("CampFlagNotify", "{\"isInit\": true, \"flagList\": [" + flags + "], \"slotList\": [" + slots + "]}");
}

std::vector<pbproto::CampFlagRequest> FlagScreenBed::Sent(std::size_t count) {
  // A timeout records a failure but does not stop the test, so the result can be shorter than
  // count; check its size before indexing.
  EXPECT_TRUE(camp_.WaitFor("CampFlagRequest", count)) << "waiting for " << count << " flag requests";
  return camp_.Sent<pbproto::CampFlagRequest>("CampFlagRequest");
}

std::vector<pbproto::CampFlagRequest> FlagScreenBed::SentNow() {
  // Waits for no particular number, which suits a check that nothing was sent.
  camp_.Loop().StepFrames(3);
  return camp_.Sent<pbproto::CampFlagRequest>("CampFlagRequest");
}

void FlagScreenBed::Tap(platform::GObject* target) { ui::testkit::Tap(target); }

namespace flag_fixture {

std::string Flag(std::int32_t id, std::int32_t star, bool active) {
  return "{\"Id\": " + std::to_string(id) + ", \"Star\": " + std::to_string(star) +
         ", \"Active\": " + (active ? "true" : "false") + "}";
}

// A flagId of 0 makes an empty slot: Slot(4, 0, false) is locked and holds no flag.
std::string Slot(std::int32_t id, std::int32_t flagId, bool unlock) {
  return "{\"Id\": " + std::to_string(id) + ", \"FlagId\": " + std::to_string(flagId) +
         ", \"Unlock\": " + (unlock ? "true" : "false") + "}";
}

pbproto::CampFlagSlotInfo SlotInfo(std::int32_t id, std::int32_t flagId) {
  pbproto::CampFlagSlotInfo s;
  s.Id = id;
  s.FlagId = flagId;
  s.Unlock = true;
  return s;
}

}  // namespace flag_fixture

}  // namespace camp
