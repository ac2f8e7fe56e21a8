/*
 * Builds the world the war-college tests run in: a logged-in player, the screens' package and
 * dialog classes, and small tables loaded from CSV text. Tests then feed state in as JSON pushes
 * and read the requests that come out. Tables, the dialog manager and several statics are shared
 * by the whole process, so the constructor clears leftovers and the destructor closes and unloads
 * what a test used.
 */
#include "camp/college/testing/CollegeBed.h"

#include <gtest/gtest.h>

#include "camp/college/CampCollege.h"
#include "camp/college/WarCollegeResearchDialogs.h"
#include "camp/college/WarCollegeServices.h"
#include "config/CampAcademyLevelTable.h"
#include "config/CampAcademySkillTable.h"
#include "config/ItemTable.h"
#include "config/TalentTable.h"
#include "core/GameTime.h"
#include "item/ItemSourceDialog.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/testing/TapControl.h"

namespace camp {

CollegeBed::CollegeBed() {
  camp_.LogIn("t-ann");
  CampTestBed::AddPackageFile("Slb_MilitaryInstitute.json");
  RegisterWarCollegeCells();
  // A dialog needs both a row, added here, and a class, registered below under the same name.
  for (const char* name : DialogNames()) camp_.AddDialogRow(name, name).Package = {"Slb_MilitaryInstitute"};
  camp_.AddDialogRow("MsgDialog", "Tip");
  camp_.AddDialogRow("ItemSourceDialog", "Tip");
  std::vector<ui::DialogType> types = WarCollegeDialogTypes();
  // Message boxes opened as "MsgDialog" become the test box, whose static contents and onOk are
  // reset below so nothing carries over from an earlier test.
  types.push_back(ui::MakeDialogType<CampTestMsgBox>("MsgDialog"));
  types.push_back(ui::MakeDialogType<item::ItemSourceDialog>("ItemSourceDialog"));
  ui::UIDialogManager::Instance().RegisterAllDialog(types);
  CampTestMsgBox::contents.clear();
  CampTestMsgBox::onOk = nullptr;
  WarCollegeResultWatch::Clear();
  CampTestBed::Tips().clear();
  using player::LoadCsvText;
  // Four heading lines (names, types, letters, blanks) come before the data. List cells are quoted
  // because their entries are split by commas: skill 104 level 1 needs "101,1,105,1", that is 101
  // at 1 and 105 at 1.
  LoadCsvText(config::CampAcademySkillTable::Instance(),
              "ID,Level,Name,Icon,Desc,PreCampLv,PreSkillLv,Group,Label,Line,Cost,CostTime,Score,OneQuickCost,"
              "OneQuickCostTime\n"
              "int32,int32,string,string,string,list<int32>,list<int32>,int32,AcademySkillLabelType,int32,list<int64>,"
              "int32,int64,list<int64>,int32\na,b,c,d,e,f,g,h,i,j,k,l,m,n,o\n,,,,,,,,,,,,,,\n"
              "101,1,Drill,ui://college/101,Drill 1,,,1,1,1,\"1,10\",100,10,\"1,10\",600\n"
              "101,2,Drill,ui://college/101,Drill 2,,,1,1,1,\"1,10\",200,20,\"1,20\",1200\n"
              "101,3,Drill,ui://college/101,Drill 3,,,1,1,1,\"1,10\",300,30,\"1,30\",1800\n"
              "102,1,March,ui://college/102,March 1,\"10101,3\",\"101,2\",1,1,2,\"1,5\",100,5,\"1,5\",600\n"
              "102,2,March,ui://college/102,March 2,,,1,1,2,\"1,5\",100,10,\"1,5\",600\n"
              "103,1,Guard,ui://college/103,Guard 1,,,1,1,2,,100,7,,0\n"
              "105,1,Scout,ui://college/105,Scout 1,,\"101,2\",1,2,1,,100,3,\"2,4\",600\n"
              "104,1,Siege,ui://college/104,Siege 1,,\"101,1,105,1\",1,2,2,,100,3,\"1,1\",600\n"
              "104,2,Siege,ui://college/104,Siege 2,\"10101,3\",,1,2,2,,100,3,\"1,2\",600\n");
  // The rate is 2 in both rows, so a study takes half its CostTime: level 2 of skill 101 costs 200
  // and runs 100 s.
  LoadCsvText(config::CampAcademyLevelTable::Instance(), "Level,Efficient\nint32,float\na,b\n,\n0,2\n1,2\n");
  LoadCsvText(config::ItemTable::Instance(),
              "ID,Type,SubType,Value1,Name,Icon\nint32,ItemType,ItemSubType,int32,string,string\na,b,c,d,e,f\n,,,,,\n"
              "1,1,0,0,Coin,ui://item/1\n2,1,0,0,Gem,ui://item/2\n601,1,3002,5,Quill,ui://item/601\n"
              "602,1,3002,30,Tome,ui://item/602\n");
  player::PlayerTestBed::LoadTexts(
      "WarCollegeNoLevelText,Not learned\nSlgWarCollegeUpgradeSkillLevelTip,Level\n"
      "SlgWarCollegeUpgradeStudyScoreTip,Score\nBuildingLevelNotEnough,{0} must reach {1}\n"
      "OneClickResearchTipFront,Spend \nOneClickResearchTipEnd, now?\nBuildBuffDesc,{0} at {1}\n");
  // Starts from the current game time and then pins the server clock to it, so Now() and the clock
  // agree from the start.
  now_ = core::GameTime::UnixTimeSeconds();
  camp_.SetNow(now_);
}

// The order matters: dialogs are closed first and two frames run before the tables are unloaded,
// since screens work with pointers to table rows. The camp_ member is still alive here, as members
// are destroyed after this body.
CollegeBed::~CollegeBed() {
  for (const char* name : DialogNames()) ui::UIHelper::CloseDialog(name, true);
  ui::UIHelper::CloseDialog("MsgDialog", true);
  ui::UIHelper::CloseDialog("ItemSourceDialog", true);
  WarCollegeResultWatch::Clear();
  WarCollegeServices::Reset();
  CampTestMsgBox::onOk = nullptr;
  camp_.Loop().StepFrames(2);
  config::CampAcademySkillTable::Instance().Unload();
  config::CampAcademyLevelTable::Instance().Unload();
  config::ItemTable::Instance().Unload();
  config::TalentTable::Instance().Unload();
}

// Used both to add the dialog rows and to close the dialogs at the end, so a new war-college
// dialog must be listed here to get either.
std::vector<const char*> CollegeBed::DialogNames() {
  return {"SlgBuildingWarCollegeUpgradeDialog", "SlgBuildingWarCollegeSuccessDialog",  "OneClickResearchDialog",
          "OneClickLearningSuccessDialog",      "SlgBuildingWarCollegeLearningDialog", "SlgBuildingWarCollegeResearchDialog",
          "SlgBuildingWarCollegeDialog"};
}

// Now() returns the second last set here, even after stepped frames have moved the server clock
// past it.
void CollegeBed::SetNow(std::int64_t unixSeconds) {
  now_ = unixSeconds;
  camp_.SetNow(unixSeconds);
}

// The list is pasted unchecked between the brackets, so it must be valid JSON objects; an empty
// string pushes an empty skill list.
void CollegeBed::Talents(const std::string& list) {
  camp_.Push("CampAcademySkillNotify", "{\"isInit\": true, \"infoList\": [" + list + "]}");
}

void CollegeBed::Research(std::int32_t skillId, std::int64_t end) {
  camp_.Push("CampAcademyNotify", "{\"isInit\": true, \"info\": {\"LearningSkillId\": " + std::to_string(skillId) +
                                      ", \"CompleteTime\": " + std::to_string(end) + "}}");
}

// Null when the package object is not a component; otherwise the caller shares ownership of it.
std::shared_ptr<platform::GComponent> CollegeBed::Create(const std::string& item) {
  return std::dynamic_pointer_cast<platform::GComponent>(platform::UIPackage::CreateObject("Slb_MilitaryInstitute", item));
}

// Frames are stepped and the loop settled first so that requests still under way are counted. A
// test that depends on an exact second should set the clock again afterwards.
std::vector<pbproto::CampAcademyRequest> CollegeBed::Sent() {
  camp_.Loop().StepFrames(3);
  camp_.Loop().Settle();
  return camp_.Sent<pbproto::CampAcademyRequest>("CampAcademyRequest");
}

void CollegeBed::Tap(platform::GObject* target) { ui::testkit::Tap(target); }

}  // namespace camp
