/*
 * Sets up the companion nodes, config tables and screens that tests run against, on top of the
 * item test bed. The constructor creates the nodes, loads a small item table and registers
 * recording classes under the result screens' names. The Add functions then register real dialogs
 * or further recorders; a later registration under the same name takes over, so their order
 * matters. What the recorders note lives in static lists shared by all screens and beds, and is
 * cleared at set-up. The destructor restores the changed parameters and unloads the companion
 * tables.
 */
#include "companion/testing/CompanionTestBed.h"

#include <cstdlib>
#include <string>

#include "companion/beauty/BeautyCultivateDialog.h"
#include "companion/beauty/BeautyData.h"
#include "companion/beauty/BeautyElevateDialog.h"
#include "companion/beauty/BeautyEncounterDialogs.h"
#include "companion/beauty/BeautyGoodNameDialog.h"
#include "companion/beauty/BeautyMainDialog.h"
#include "companion/beauty/BeautyResultDialogs.h"
#include "companion/beauty/BeautyResultPresenter.h"
#include "companion/beauty/BeautySkillDialog.h"
#include "companion/beauty/BeautyWidgets.h"
#include "companion/student/MarriageDialogs.h"
#include "companion/student/StudentAnnounceDialogs.h"
#include "companion/student/StudentCards.h"
#include "companion/student/StudentData.h"
#include "companion/student/StudentDialog.h"
#include "companion/student/StudentListDialog.h"
#include "companion/student/StudentTipPresenter.h"
#include "companion/travel/TravelData.h"
#include "config/BeautyAptitudeQualityTable.h"
#include "config/BeautyGoodAdditionTable.h"
#include "config/BeautyGoodLevelTable.h"
#include "config/BeautySkillTable.h"
#include "config/BeautyTable.h"
#include "config/ItemTable.h"
#include "config/StudentTable.h"
#include "config/rules/Companion.h"
#include "core/GameAgent.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "social/profile/UnitHead.h"
#include "ui/UITemplate.h"

namespace companion {

namespace detail_CompanionTestBed {

// A comma goes in front of each value except the first, recognised by the still empty text: {12,
// 0, 5} gives "12,0,5" and an empty list gives "".
std::string Join(const std::vector<std::int32_t>& values) {
  std::string out;
  for (std::int32_t v : values) out += (out.empty() ? "" : ",") + std::to_string(v);
  return out;
}

}  // namespace detail_CompanionTestBed

// One recording class serves many dialog names, so the row name in front is what tells a test
// which screen was assigned.
void RecordingBeautyScreen::Note(const std::string& what) { Assigned().push_back(dialogName + "|" + what); }

void RecordingBeautyScreen::Assign(const std::vector<pbproto::BeautyConspireResult>& list) {
  // Only the IDs are kept, in list order; other fields of the results don't show up in the note.
  std::vector<std::int32_t> ids;
  for (const auto& r : list) ids.push_back(r.ID);
  Note(detail_CompanionTestBed::Join(ids));
}

void RecordingBeautyScreen::Assign(std::int32_t beautyID, const pbproto::BeautySkill& skill) {
  // The skill is reduced to its ID, so a test can't see a wrong level or other field here.
  Note(std::to_string(beautyID) + "," + std::to_string(skill.ID));
}

void RecordingBeautyScreen::Assign(std::int32_t beautyID) { Note(std::to_string(beautyID)); }

void RecordingBeautyScreen::Assign(const std::vector<pbproto::BeautyGivingGiftResult>& results) {
  std::vector<std::int32_t> values;
  // Notes the values alone, so two gifts worth 5 and 10 read "5,10".
  for (const auto& r : results) values.push_back(r.Value);
  Note(detail_CompanionTestBed::Join(values));
}

void RecordingBeautyScreen::Assign(std::int32_t beautyId, std::int32_t lastValue, std::int32_t currentValue) {
  Note(detail_CompanionTestBed::Join({beautyId, lastValue, currentValue}));
}

void RecordingBeautyScreen::Assign(std::int32_t curSkillLevel, std::int32_t curSelectedIndex) {
  Note(detail_CompanionTestBed::Join({curSkillLevel, curSelectedIndex}));
}

void RecordingBeautyScreen::Assign(std::int32_t totalHighItemUsed, std::int64_t totalKnowledgeUsed) {
  // Written out by hand because Join takes 32-bit values and the second total is 64-bit. That type
  // is also what separates this overload from the one with two 32-bit arguments.
  Note(std::to_string(totalHighItemUsed) + "," + std::to_string(totalKnowledgeUsed));
}

std::vector<std::string>& RecordingBeautyScreen::Assigned() {
  // A static inside the function is made on first use and outlives the screens, so notes can still
  // be read after a dialog has closed. It also outlives the bed, hence the clearing in the
  // constructor.
  static std::vector<std::string> assigned;
  return assigned;
}

std::vector<std::string>& RecordingOpenedScreen::Opened() {
  // Shared by every screen registered with this class; entries are row names in the order of
  // opening, and a reopening adds another one.
  static std::vector<std::string> opened;
  return opened;
}

void RecordingNoticeDialog::Setup(const std::string&, const std::string& content, bool, std::function<void()> onOkAction,
                                  std::function<void()>, std::function<void(bool)> selectAction) {
  // Contents grow with each notice, while the two callbacks keep just the latest one. The title,
  // the tick-box flag and the cancel action are dropped.
  Contents().push_back(content);
  LastOk() = std::move(onOkAction);
  LastSelect() = std::move(selectAction);
}

std::vector<std::string>& RecordingNoticeDialog::Contents() {
  static std::vector<std::string> contents;
  return contents;
}

std::function<void()>& RecordingNoticeDialog::LastOk() {
  // Empty until a notice is set up. Calling an empty std::function throws, so a test should first
  // make sure that a notice was shown.
  static std::function<void()> ok;
  return ok;
}

std::function<void(bool)>& RecordingNoticeDialog::LastSelect() {
  static std::function<void(bool)> select;
  return select;
}

// Hands out the item bed's own list, not a copy, so clearing it here clears it there.
std::vector<std::string>& CompanionTestBed::Tips() { return item::RecordingTipDialog::Texts(); }

// The two parameters are copied here, before the body overwrites them, so the destructor can put
// the old values back.
CompanionTestBed::CompanionTestBed()
    : energyRecover_(config::ParameterTable::BeautyEnergyRecover), staminaRecover_(config::ParameterTable::TravelStaminaRecover) {
  // Made before the login so that their handlers see the first pushes.
  Agent().Get<BeautyData>();
  Agent().Get<BeautyResultPresenter>();
  Agent().Get<StudentData>();
  // Get creates the presenter, which has no other trigger in this bed. Without it a marked
  // marriage answer would show no tip.
  Agent().Get<StudentTipPresenter>();
  Agent().Get<TravelData>();
  RecordingBeautyScreen::Assigned().clear();
  // The bag's items with the two companion currencies.
  player::LoadCsvText(config::ItemTable::Instance(),
                      "ID,@Name,Type,Quality\nint32,string,ItemType,int32\nid,name,type,quality\n,,,\n"
                      "1,Diamond,100,5\n8714,Stamina,100,1\n8715,Energy,100,1\n");
  // Collected first and registered in one call after both loops; each name needs a template row as
  // well as a type.
  std::vector<ui::DialogType> types;
  for (const char* name : {"BeautyConfideDialog", "BeautyRevealDialog", "BeautySkillUnlockingDialog", "BeautyGetDialog",
                           "BeautyPromoteDialog", "BeautyQualityImprovementDialog"}) {
    items_.AddRow(name);
    types.push_back(ui::MakeDialogType<RecordingBeautyScreen>(name));
  }
  // These two note just their opening, because they aren't among the screens with an Assign.
  for (const char* name : {"NewStudentDialog", "ConnectedSuccessDialog"}) {
    items_.AddRow(name);
    types.push_back(ui::MakeDialogType<RecordingOpenedScreen>(name));
  }
  items_.AddDialogTypes(types);
  // The list is static, so openings from an earlier bed would otherwise count in this one.
  RecordingOpenedScreen::Opened().clear();
  // Fixed recovery values keep time-based tests independent of whatever the parameters held
  // before.
  config::ParameterTable::BeautyEnergyRecover = {1, 60, 5};
  config::ParameterTable::TravelStaminaRecover = {1, 60, 10};
}

CompanionTestBed::~CompanionTestBed() {
  // This body runs before the members are destroyed, so the parameters and tables are reset while
  // the item bed still exists.
  config::ParameterTable::BeautyEnergyRecover = energyRecover_;
  config::ParameterTable::TravelStaminaRecover = staminaRecover_;
  UnloadTables();
}

// Runs a fixed number of frames and doesn't wait for a condition. For anything that depends on the
// server, wait with WaitSent first.
void CompanionTestBed::Settle() { items_.Loop().StepFrames(30); }

void CompanionTestBed::LoadBeauties(std::string_view rows) {
  // The text in front holds the column names, their types and two more header lines. The caller's
  // rows are appended as they are, so each needs seven cells in this order.
  player::LoadCsvText(config::BeautyTable::Instance(),
                      "ID,SeasonLimit,Quality,Aptitude,GoodLevel,UnlockType,UnlockValue\n"
                      "int32,int32,int32,int32,int32,BeautyUnlockType,int32\na,b,c,d,e,f,g\n,,,,,,\n" +
                          std::string(rows));
}

void CompanionTestBed::LoadAptitudeQualities(std::string_view rows) {
  player::LoadCsvText(config::BeautyAptitudeQualityTable::Instance(),
                      "Aptitude,Quality\nint32,int32\na,b\n,\n" + std::string(rows));
}

void CompanionTestBed::LoadGoodLevels(std::string_view rows) {
  player::LoadCsvText(config::BeautyGoodLevelTable::Instance(),
                      "ID,Knowledge,Intimacy,NeedUnlockBeauty,ProgressNum\nint32,int32,int32,int32,int32\n"
                      "a,b,c,d,e\n,,,,\n" +
                          std::string(rows));
}

void CompanionTestBed::LoadGoodAdditions(std::string_view rows) {
  // AdditionValue is read as a double, so fractions are allowed, unlike in the integer columns
  // beside it.
  player::LoadCsvText(config::BeautyGoodAdditionTable::Instance(),
                      "ID,Level,AdditionValue\nint32,int32,double\na,b,c\n,,\n" + std::string(rows));
}

void CompanionTestBed::LoadNamedBeauties(std::string_view rows) {
  // Fills the same table as LoadBeauties, but with other columns: Season, Name and Icon are here,
  // Quality and GoodLevel are not. In "1,1,0,0,1,10,Ann," the last comma leaves Icon empty, and
  // the cell still has to be there.
  player::LoadCsvText(config::BeautyTable::Instance(),
                      "ID,SeasonLimit,Season,Aptitude,UnlockType,UnlockValue,@Name,Icon\n"
                      "int32,int32,int32,int32,BeautyUnlockType,int32,string,string\na,b,c,d,e,f,g,h\n,,,,,,,\n" +
                          std::string(rows));
}

void CompanionTestBed::AddBeautyScreens() {
  // The test data is found from this environment variable, or from the working directory when it
  // isn't set.
  const char* dir = std::getenv("CLIENT_SOURCE_DIR");
  platform::UIPackage::AddPackageFromFile(std::string(dir ? dir : ".") + "/testdata/ui/Beauty.json");
  // Comes before any screen of the package is opened, so that its components are built with the
  // widget classes the dialogs expect.
  RegisterBeautyWidgets();
  ui::UITemplateRow& row = items_.Player().Rows()["BeautyMainDialog"];
  row.Name = "BeautyMainDialog";
  row.Package = {"Beauty"};
  row.Component = "BeautyMainDialog";
  items_.AddRow("BeautyCultivateDialog");
  // The notice gets a recorder that keeps its callbacks, so a test can confirm or tick without a
  // real box.
  items_.AddRow("NoticeDialog");
  for (const char* name : {"BeautyHandbookDialog", "TravelDialog"}) items_.AddRow(name);
  items_.AddDialogTypes({ui::MakeDialogType<BeautyMainDialog>("BeautyMainDialog"),
                         ui::MakeDialogType<RecordingBeautyScreen>("BeautyCultivateDialog"),
                         ui::MakeDialogType<RecordingNoticeDialog>("NoticeDialog"),
                         ui::MakeDialogType<RecordingOpenedScreen>("BeautyHandbookDialog"),
                         ui::MakeDialogType<RecordingOpenedScreen>("TravelDialog")});
  RecordingNoticeDialog::Contents().clear();
  // Besides resetting the state, this releases whatever the callbacks of an earlier test had
  // captured.
  RecordingNoticeDialog::LastOk() = nullptr;
  RecordingNoticeDialog::LastSelect() = nullptr;
}

void CompanionTestBed::AddCultivateScreen() {
  // The row was already added by AddBeautyScreens, so just its package and component are filled
  // in. The type registered below then replaces the recorder.
  ui::UITemplateRow& row = items_.Player().Rows()["BeautyCultivateDialog"];
  row.Package = {"Beauty"};
  row.Component = "BeautyCultivateDialog";
  std::vector<ui::DialogType> types{ui::MakeDialogType<BeautyCultivateDialog>("BeautyCultivateDialog")};
  // Recorders for the screens that cultivation opens. Calling this after AddSkillScreens,
  // AddTitleScreens or AddEncounterScreens would put recorders back over their real dialogs, so it
  // belongs before them.
  for (const char* name : {"BeautyGoodNameDialog", "BeautySkillDialog", "BeautyAmuseOneselfDialog"}) {
    items_.AddRow(name);
    types.push_back(ui::MakeDialogType<RecordingBeautyScreen>(name));
  }
  items_.AddDialogTypes(types);
}

void CompanionTestBed::AddSkillScreens() {
  std::vector<ui::DialogType> types;
  // Both names may already belong to recorders, from AddCultivateScreen and the constructor.
  // Setting the whole row makes this work whether or not a row exists.
  for (const char* name : {"BeautySkillDialog", "BeautySkillUnlockingDialog"}) {
    ui::UITemplateRow& row = items_.Player().Rows()[name];
    row.Name = name;
    row.Package = {"Beauty"};
    row.Component = name;
  }
  types.push_back(ui::MakeDialogType<BeautySkillDialog>("BeautySkillDialog"));
  types.push_back(ui::MakeDialogType<BeautySkillUnlockingDialog>("BeautySkillUnlockingDialog"));
  // Opened from the skill screen but only recorded at this stage; AddElevateScreens swaps in the
  // real ones.
  for (const char* name : {"BeautyElevateDialog", "BeautyElevateOverviewDialog"}) {
    items_.AddRow(name);
    types.push_back(ui::MakeDialogType<RecordingBeautyScreen>(name));
  }
  items_.AddDialogTypes(types);
}

void CompanionTestBed::AddEncounterScreens() {
  // The constructor has recorders for the get and confide screens. Once this has run, their
  // assignments no longer reach RecordingBeautyScreen::Assigned().
  for (const char* name : {"BeautyGetDialog", "BeautyAmuseOneselfDialog", "BeautyConfideDialog"}) {
    ui::UITemplateRow& row = items_.Player().Rows()[name];
    row.Name = name;
    row.Package = {"Beauty"};
    row.Component = name;
  }
  items_.AddDialogTypes({ui::MakeDialogType<BeautyGetDialog>("BeautyGetDialog"),
                         ui::MakeDialogType<BeautyAmuseOneselfDialog>("BeautyAmuseOneselfDialog"),
                         ui::MakeDialogType<BeautyConfideDialog>("BeautyConfideDialog")});
}

void CompanionTestBed::AddStudentCards() {
  const char* dir = std::getenv("CLIENT_SOURCE_DIR");
  platform::UIPackage::AddPackageFromFile(std::string(dir ? dir : ".") + "/testdata/ui/Student.json");
  RegisterStudentCards();
  ui::UITemplateRow& row = items_.Player().Rows()["StudentInfoDialog"];
  row.Name = "StudentInfoDialog";
  row.Package = {"Student"};
  // The component's name differs from the dialog's here, so the row can't be filled by a loop that
  // uses one name for both.
  row.Component = "StudentInfoTips";
  ui::UITemplateRow& learning = items_.Player().Rows()["StudentDialog"];
  learning.Name = "StudentDialog";
  learning.Package = {"Student"};
  learning.Component = "StudentDialog";
  ui::UITemplateRow& list = items_.Player().Rows()["StudentListDialog"];
  list.Name = "StudentListDialog";
  list.Package = {"Student"};
  list.Component = "StudentListDialog";
  // Graduation and the two marriage screens are recorded for now, so a test can check that they
  // open without needing their content.
  items_.AddRow("GraduationDialog");
  for (const char* name : {"ConnectedDialog", "AskMarrigeDialog"}) items_.AddRow(name);
  items_.AddDialogTypes(
      {ui::MakeDialogType<StudentInfoDialog>("StudentInfoDialog"), ui::MakeDialogType<StudentListDialog>("StudentListDialog"),
       ui::MakeDialogType<RecordingOpenedScreen>("ConnectedDialog"),
       ui::MakeDialogType<RecordingOpenedScreen>("AskMarrigeDialog"), ui::MakeDialogType<StudentDialog>("StudentDialog"),
       ui::MakeDialogType<RecordingOpenedScreen>("GraduationDialog")});
}

void CompanionTestBed::AddAnnouncementScreens() {
  // Replaces the constructor's recorder for new students and the one AddStudentCards set for
  // graduation. Run before AddStudentCards, the graduation screen would end up as a recorder
  // again.
  for (const char* name : {"NewStudentDialog", "GraduationDialog"}) {
    ui::UITemplateRow& row = items_.Player().Rows()[name];
    row.Name = name;
    row.Package = {"Student"};
    row.Component = name;
  }
  items_.AddDialogTypes(
      {ui::MakeDialogType<NewStudentDialog>("NewStudentDialog"), ui::MakeDialogType<GraduationDialog>("GraduationDialog")});
}

void CompanionTestBed::AddResultScreens() {
  // Nothing is loaded here: the rows point at the Beauty package, which AddBeautyScreens brings
  // in, so that must have run before one of these opens.
  for (const char* name : {"BeautyPromoteDialog", "BeautyQualityImprovementDialog", "BeautyRevealDialog"}) {
    ui::UITemplateRow& row = items_.Player().Rows()[name];
    row.Name = name;
    row.Package = {"Beauty"};
    row.Component = name;
  }
  items_.AddDialogTypes({ui::MakeDialogType<BeautyPromoteDialog>("BeautyPromoteDialog"),
                         ui::MakeDialogType<BeautyQualityImprovementDialog>("BeautyQualityImprovementDialog"),
                         ui::MakeDialogType<BeautyRevealDialog>("BeautyRevealDialog")});
}

void CompanionTestBed::AddTitleScreens() {
  // The handbook was a recorder since AddBeautyScreens, and the title screen since
  // AddCultivateScreen if that was called. Both names now open real dialogs.
  for (const char* name : {"BeautyGoodNameDialog", "BeautyHandbookDialog"}) {
    ui::UITemplateRow& row = items_.Player().Rows()[name];
    row.Name = name;
    row.Package = {"Beauty"};
    row.Component = name;
  }
  items_.AddDialogTypes({ui::MakeDialogType<BeautyGoodNameDialog>("BeautyGoodNameDialog"),
                         ui::MakeDialogType<BeautyHandbookDialog>("BeautyHandbookDialog")});
}

void CompanionTestBed::LoadNamedGoodLevels(std::string_view rows) {
  // Writes to the same table as LoadGoodLevels with another set of columns: the names and Quality
  // are added, ProgressNum is left out. Choose the loader by the columns the tested screen reads.
  player::LoadCsvText(config::BeautyGoodLevelTable::Instance(),
                      "ID,@Name,StudentName,Knowledge,Intimacy,Quality,NeedUnlockBeauty\n"
                      "int32,string,string,int32,int32,int32,int32\na,b,c,d,e,f,g\n,,,,,,\n" +
                          std::string(rows));
}

void CompanionTestBed::AddElevateScreens() {
  for (const char* name : {"BeautyElevateDialog", "BeautyElevateOverviewDialog"}) {
    // Name isn't set, because AddSkillScreens has already added these rows. That is why it must be
    // called first.
    ui::UITemplateRow& row = items_.Player().Rows()[name];
    row.Package = {"Beauty"};
    row.Component = name;
  }
  items_.AddDialogTypes({ui::MakeDialogType<BeautyElevateDialog>("BeautyElevateDialog"),
                         ui::MakeDialogType<BeautyElevateOverviewDialog>("BeautyElevateOverviewDialog")});
}

void CompanionTestBed::AddMarriageScreens() {
  const char* dir = std::getenv("CLIENT_SOURCE_DIR");
  platform::UIPackage::AddPackageFromFile(std::string(dir ? dir : ".") + "/testdata/ui/IconHead.json");
  // The head and the marriage rows are registered before any of the screens can be opened, since
  // their lists are built from these classes.
  social::UnitHead::Register();
  RegisterMarriageRows();
  // The spelling of each name has to stay the same in the row, the package component and the
  // dialog type, because all three are matched by it.
  for (const char* name :
       {"ConnectedDialog", "RuleDialog", "AskMarrigeDialog", "ChooseMarrigeDialog", "ConnectedSuccessDialog"}) {
    ui::UITemplateRow& row = items_.Player().Rows()[name];
    row.Name = name;
    row.Package = {"Student"};
    row.Component = name;
    // Pop-ups over the stack's modal mask, as the sample rows have them.
    row.Layer = ui::DialogLayer::Popop;
    row.MaskType = 1;
  }
  // The profile belongs to another part of the game, so it is a recorder: a test sees its opening
  // in RecordingOpenedScreen::Opened().
  items_.AddRow("PlayerInfoDialog");
  items_.AddDialogTypes({ui::MakeDialogType<ConnectedDialog>("ConnectedDialog"), ui::MakeDialogType<RuleDialog>("RuleDialog"),
                         ui::MakeDialogType<AskMarrigeDialog>("AskMarrigeDialog"),
                         ui::MakeDialogType<ChooseMarrigeDialog>("ChooseMarrigeDialog"),
                         ui::MakeDialogType<ConnectedSuccessDialog>("ConnectedSuccessDialog"),
                         ui::MakeDialogType<RecordingOpenedScreen>("PlayerInfoDialog")});
}

void CompanionTestBed::LoadStudents(std::string_view rows) {
  // Three cells per row, for example "1,Tom,1"; Sex is a plain number here and not an enum name.
  player::LoadCsvText(config::StudentTable::Instance(), "ID,@Name,Sex\nint32,string,int32\na,b,c\n,,\n" + std::string(rows));
}

void CompanionTestBed::LoadSkills(std::string_view rows) {
  // NeedIntimacy is an integer and Icon a text; an empty icon still needs its comma.
  player::LoadCsvText(config::BeautySkillTable::Instance(),
                      "ID,NeedIntimacy,Icon\nint32,int32,string\na,b,c\n,,\n" + std::string(rows));
}

void CompanionTestBed::UnloadTables() {
  // The tables are singletons that outlive the bed. These six are the ones the Load functions
  // fill, so a table added to a new loader has to be unloaded here too, or its rows stay for the
  // next test.
  config::StudentTable::Instance().Unload();
  config::BeautySkillTable::Instance().Unload();
  config::BeautyTable::Instance().Unload();
  config::BeautyAptitudeQualityTable::Instance().Unload();
  config::BeautyGoodLevelTable::Instance().Unload();
  config::BeautyGoodAdditionTable::Instance().Unload();
}

}  // namespace companion
