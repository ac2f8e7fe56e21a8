/*
 * Builds a complete team adventure on a local server for one test: screens, config tables, a
 * logged-in player and a running season. The constructor does the set-up in a fixed order, and the
 * remaining methods feed it by delivering server messages as JSON text. The last message box and
 * the recorded tips are kept in statics shared by the whole process, so the constructor clears
 * them and the destructor takes down the tables, hook and package that would outlive the bed.
 */
#include "activity/adventure/team/testing/TeamAdventureTestBed.h"

#include <gtest/gtest.h>

#include "activity/adventure/team/BambooSwordHelper.h"
#include "activity/adventure/team/TeamAdventureModule.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivityTeamAdvBoxTable.h"
#include "config/ActivityTeamAdvBuffTable.h"
#include "config/ActivityTeamAdvEventTable.h"
#include "config/ActivityTeamAdvLayerTable.h"
#include "config/ItemTable.h"
#include "item/testing/ItemTestBed.h"
#include "platform/uitk/UIPackage.h"
#include "player/UITextHelper.h"
#include "player/UserLocalStorageHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/testing/TapControl.h"

namespace activity {

namespace detail_TeamAdventureTestBed {
constexpr const char* kPackage = "BambooSword";
}

TeamAdventureTestBed::TeamAdventureTestBed(std::vector<std::string> standIns, std::vector<ui::DialogType> screens)
    : bed_({"testdata/server/activity.json", "testdata/server/teamadv.json"}) {
  bed_.Agent().Get<BambooSwordData>();  // joins the agent before the login, so that the pushes reach it
  // These flags are statics that keep their value from one test to the next, so each bed starts
  // them at false.
  BambooSwordHelper::ClickCreateTeam = false;
  BambooSwordHelper::PopGotoNextAreaTips = false;
  std::vector<ui::DialogType> types = screens.empty() ? TeamAdventurePageTypes() : std::move(screens);
  types.push_back(ui::MakeDialogType<item::RecordingTipDialog>("SystemTipDialog"));
  types.push_back(ui::MakeDialogType<TeamAdventureMsgBox>("MsgDialog"));
  standIns.push_back("MsgDialog");
  TeamAdventureMsgBox::contents.clear();
  TeamAdventureMsgBox::ok = nullptr;
  TeamAdventureMsgBox::cancel = nullptr;
  for (const std::string& name : standIns) {
    if (name != "MsgDialog") types.push_back(ui::MakeDialogType<TeamAdventureStandIn>(name));
  }
  // The names come from the full page list and not from `types`, so the adventure's rows exist
  // even when a test passes its own `screens`.
  std::vector<std::string> names;
  for (const ui::DialogType& t : TeamAdventurePageTypes()) names.push_back(t.name);
  bed_.Home().UseDialogs(std::move(types));
  for (const std::string& name : names) {
    ui::UITemplateRow& row = bed_.Home().Row(name);
    row.Package = {detail_TeamAdventureTestBed::kPackage};
    row.Component = name;
  }
  for (const std::string& name : standIns) {
    ui::UITemplateRow& row = bed_.Home().Row(name);
    row.Package = {detail_TeamAdventureTestBed::kPackage};
    row.Component = "BambooSwordTeamSettingDialog";
  }
  RegisterTeamAdventureComponents();
  platform::UIPackage::AddPackageFromFile(std::string("testdata/ui/") + detail_TeamAdventureTestBed::kPackage + ".json");
  item::RecordingTipDialog::Texts().clear();
  // Tips go through the real dialog path and end in RecordingTipDialog. The open is not awaited,
  // which is why Tips() steps frames before it reads the texts.
  player::SystemTipHelper::ShowTip = [](const std::string& text) { ui::UIHelper::ShowTip(text).Forget(); };
  // Four head lines come before the data in these tables: column names, types and two filler
  // lines. The three items are the ones the season's parameters below refer to: 2519 for strength,
  // 2520 for the tribute and 601 for the cost of a team.
  player::LoadCsvText(config::ItemTable::Instance(),
                      "ID,Type,GroupType,@Name,Icon\nint32,int32,int32,string,string\na,b,c,d,e\n,,,,\n"
                      "2519,1,0,Bun,icon/bun\n2520,1,0,Tribute,icon/tribute\n601,1,0,Key,icon/key\n");
  bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n21,1020,1\n");
  bed_.Nested(kSeason, &config::ActivitySeason::ActivityParameterTable,
              "sName,sValue\nstring,string\na,b\n,\nTeamAdvPeriod,\"3600,90000,500000\"\nTeamAdvExploreDayPeriod,\"8,22\"\n"
              "TeamAdvStaminaInit,10\nTeamAdvStaminaRestoreCD,600\nTeamAdvTeamMemberLimit,3\nTeamAdvTeamCreateFreeTimes,1\n"
              "TeamAdvTeamCreateCost,\"601,2\"\nTeamAdvTributeId,2520\nTeamAdvStaminaItem,\"2519,2\"\n");
  // Five strength a step; three wolves (event 3) or one key (item 601) lead to the next layer.
  bed_.Nested(kSeason, &config::ActivitySeason::ActivityTeamAdvLayerTable,
              "Layer,Stamina,PromoteMonster,PromoteItem,Name,TaskName1,TaskDesc1,TaskName2,TaskDesc2,Desc\n"
              "int32,int32,List<int32>,List<int32>,string,string,string,string,string,string\na,b,c,d,e,f,g,h,i,j\n,,,,,,,,,\n"
              "1,5,\"3,3\",\"601,1\",Meadow,Hunt,Defeat {0} {1}/{2},Pay,Pay {0} {1},Grass\n"
              "2,5,\"3,3\",\"601,1\",Forest,Hunt,Defeat {0} {1}/{2},Pay,Pay {0} {1},Trees\n"
              "3,5,\"3,3\",\"601,1\",Peak,Hunt,Defeat {0} {1}/{2},Pay,Pay {0} {1},Rocks\n");
  bed_.Nested(
      kSeason, &config::ActivitySeason::ActivityTeamAdvEventTable,
      "ID,Type,AwardId,AwardDropId,Icon,ShowModel,Name,Desc,Layer,Show,Title\n"
      "int32,TeamAdvEventType,int32,int32,string,string,string,string,int32,int32,string\na,b,c,d,e,f,g,h,i,j,k\n,,,,,,,,,,\n"
      "3,2,0,0,m.png,,Wolf,A wolf,1,1,Beast\n4,4,7,0,b.png,,Chest,A chest,1,1,Box\n5,3,0,0,,,Rival,A rival,2,1,Image\n"
      "6,1,0,0,h.png,,Herbs,Herbs,1,0,Find\n");
  // Two chest kinds priced in the same key (item 601).
  bed_.Nested(kSeason, &config::ActivitySeason::ActivityTeamAdvBoxTable,
              "ID,Cost,Award,Icon,Name\nint32,List<int32>,List<int32>,string,string\na,b,c,d,e\n,,,,\n"
              "1,\"601,2\",\"2519,1\",box1.png,Small\n2,\"601,5\",\"2520,3\",box2.png,Big\n");
  // Buff 11 has a text with {0} for its power. Buff 12 has no power and a text with {1}, which
  // covers a placeholder that a single argument does not fill.
  bed_.Nested(kSeason, &config::ActivitySeason::ActivityTeamAdvBuffTable,
              "ID,Power,Icon,Name,Desc\nint32,float,string,string,string\na,b,c,d,e\n,,,,\n"
              "11,0.05,buff.png,Fury,Attack up by {0}\n12,0,buff2.png,Odd,Broken {1} text\n");
  // The tables are loaded before the login and the season push, so code that looks up season 21
  // while handling those messages finds its rows.
  bed_.LogIn();
  bed_.PushSeasons({{.ID = kSeason,
                     .ActivityID = 1020,
                     .StartTime = static_cast<std::uint32_t>(kStart),
                     .EndTime = static_cast<std::uint32_t>(kClose),
                     .ClosedTime = static_cast<std::uint32_t>(kClose)}});
  // Values saved locally by an earlier test would otherwise be read by this one.
  player::UserLocalStorageHelper::DeleteKey(BambooSwordHelper::kCreatedKey);
  player::UserLocalStorageHelper::DeleteKey(BambooSwordHelper::kExploreTimeKey);
}

// Runs while bed_ is still alive, since members are destroyed after the destructor's body. It
// undoes what the constructor put into process-wide places.
TeamAdventureTestBed::~TeamAdventureTestBed() {
  config::ItemTable::Instance().Unload();
  player::SystemTipHelper::ShowTip = nullptr;
  platform::UIPackage::RemovePackage(detail_TeamAdventureTestBed::kPackage);
}

// Returns the shared list itself, so a test can clear it between two steps.
std::vector<std::string>& TeamAdventureTestBed::Tips() {
  Loop().StepFrames(3);
  return item::RecordingTipDialog::Texts();
}

void TeamAdventureTestBed::Tap(platform::GObject* target) { ui::testkit::Tap(target); }

// Values without a parameter are fixed, for example a Tribute of 9 and a NextRestoreTime of 0.
// Each push carries the full set, so an argument left out sends its default and does not keep the
// previous value.
void TeamAdventureTestBed::PlayerPush(int stamina, int assist, int teamCreateTimes, int layer, int progress) {
  Deliver("TeamAdvPlayerInfoNotify", R"({"Stamina": )" + std::to_string(stamina) + R"(, "NextRestoreTime": 0, "AssistTimes": )" +
                                         std::to_string(assist) +
                                         R"(, "StaminaTotalCost": 0, "StaminaConvertedAssist": 0, "Layer": )" +
                                         std::to_string(layer) + R"(, "LayerPromoteProgress": )" + std::to_string(progress) +
                                         R"(, "TeamCreateTimes": )" + std::to_string(teamCreateTimes) + R"(, "Tribute": 9})");
}

// The uid is derived from the item id, so a second call for the same item names the same bag
// entry: SetBag(601, 2) sends "bag-601" with Num 2.
void TeamAdventureTestBed::SetBag(std::int32_t itemId, std::int64_t num) {
  Deliver("ItemNotify", R"({"isInit": false, "infoList": [{"ItemUid": "bag-)" + std::to_string(itemId) + R"(", "ItemID": )" +
                            std::to_string(itemId) + R"(, "Num": )" + std::to_string(num) +
                            R"(, "IsNew": false, "ExtarParam": 0, "ExtraParam2": 0}]})");
}

// The texts pile up in order, while the two answers are replaced by those of the newest box. A
// test answers the box by calling ok or cancel itself.
void TeamAdventureMsgBox::Setup(const std::string&, const std::string& content, std::function<void()> onOk,
                                std::function<void()> onCancel) {
  contents.push_back(content);
  ok = std::move(onOk);
  cancel = std::move(onCancel);
}

void TeamAdventureTestBed::Brief(int id, const std::vector<std::string>& members) {
  std::string uids;
  // Builds the quoted list by hand: u1 and u2 become "u1","u2", and no members give an empty
  // array. The uids are not escaped, so they must not contain quotes.
  for (const auto& uid : members) uids += (uids.empty() ? "\"" : ",\"") + uid + "\"";
  Deliver("TeamAdvTeamBriefNotify", R"({"ID": )" + std::to_string(id) + R"(, "Name": "Reeds", "MemberIds": [)" + uids + "]}");
}

// Sends the brief first and then the full team. The leader goes out as LeaderId alone, so its uid
// must also be in `members` for it to appear among the members. Player names are the uid with an
// "n" in front.
void TeamAdventureTestBed::Team(int id, const std::string& leader, const std::vector<std::string>& members) {
  Brief(id, members);
  std::string list;
  for (const auto& uid : members) {
    if (!list.empty()) list += ",";
    list +=
        R"({"PlayerInfo": {"PlayerUid": ")" + uid + R"(", "PlayerName": "n)" + uid + R"(", "RegionID": 3}, "Power": 5, "Score": 0,
              "Tribute": 4, "Layer": 1})";
  }
  Deliver("TeamAdvPlayerTeamNotify", R"({"ID": )" + std::to_string(id) + R"(, "Name": "Reeds", "LeaderId": ")" + leader +
                                         R"(", "Members": [)" + list + "]}");
}

}  // namespace activity
