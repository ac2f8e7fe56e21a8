#include "activity/adventure/team/testing/TeamAdventureTestBed.h"

#include "activity/adventure/team/BambooSwordHelper.h"
#include "activity/adventure/team/TeamAdventureModule.h"
#include "config/ActivityParameterTable.h"
#include "config/ItemTable.h"
#include "item/testing/ItemTestBed.h"
#include "platform/uitk/UIPackage.h"
#include "player/UITextHelper.h"
#include "player/UserLocalStorageHelper.h"
#include "player/testing/PlayerTestBed.h"

namespace activity {

namespace detail_TeamAdventureTestBed {
constexpr const char* kPackage = "BambooSword";
}

TeamAdventureTestBed::TeamAdventureTestBed(std::vector<std::string> standIns, std::vector<ui::DialogType> screens)
    : bed_({"testdata/server/activity.json", "testdata/server/teamadv.json"}) {
  bed_.Agent().Get<BambooSwordData>();  // joins the agent before the login, so that the pushes reach it
  BambooSwordHelper::ClickCreateTeam = false;
  BambooSwordHelper::PopGotoNextAreaTips = false;
  std::vector<ui::DialogType> types = screens.empty() ? TeamAdventurePageTypes() : std::move(screens);
  types.push_back(ui::MakeDialogType<item::RecordingTipDialog>("SystemTipDialog"));
  for (const std::string& name : standIns) types.push_back(ui::MakeDialogType<TeamAdventureStandIn>(name));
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
  player::SystemTipHelper::ShowTip = [](const std::string& text) { ui::UIHelper::ShowTip(text).Forget(); };
  player::LoadCsvText(config::ItemTable::Instance(), "ID,Type,GroupType,@Name,Icon\nint32,int32,int32,string,string\na,b,c,d,e\n,,,,\n"
                                                     "2519,1,0,Bun,icon/bun\n2520,1,0,Tribute,icon/tribute\n601,1,0,Key,icon/key\n");
  bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n21,1020,1\n");
  bed_.Nested(kSeason, &config::ActivitySeason::ActivityParameterTable,
              "sName,sValue\nstring,string\na,b\n,\nTeamAdvPeriod,\"3600,90000,500000\"\nTeamAdvExploreDayPeriod,\"8,22\"\n"
              "TeamAdvStaminaInit,10\nTeamAdvStaminaRestoreCD,600\nTeamAdvTeamMemberLimit,3\nTeamAdvTeamCreateFreeTimes,1\n"
              "TeamAdvTeamCreateCost,\"601,2\"\nTeamAdvTributeId,2520\n");
  bed_.LogIn();
  bed_.PushSeasons({{.ID = kSeason, .ActivityID = 1020, .StartTime = static_cast<std::uint32_t>(kStart),
                     .EndTime = static_cast<std::uint32_t>(kClose), .ClosedTime = static_cast<std::uint32_t>(kClose)}});
  player::UserLocalStorageHelper::DeleteKey(BambooSwordHelper::kCreatedKey);
  player::UserLocalStorageHelper::DeleteKey(BambooSwordHelper::kExploreTimeKey);
}

TeamAdventureTestBed::~TeamAdventureTestBed() {
  config::ItemTable::Instance().Unload();
  player::SystemTipHelper::ShowTip = nullptr;
  platform::UIPackage::RemovePackage(detail_TeamAdventureTestBed::kPackage);
}

std::vector<std::string>& TeamAdventureTestBed::Tips() {
  Loop().StepFrames(3);
  return item::RecordingTipDialog::Texts();
}

void TeamAdventureTestBed::Tap(platform::GObject* target) {
  platform::EventContext tap;
  target->OnClick().Call(tap);
}

void TeamAdventureTestBed::PlayerPush(int stamina, int assist, int teamCreateTimes) {
  Deliver("TeamAdvPlayerInfoNotify", R"({"Stamina": )" + std::to_string(stamina) + R"(, "NextRestoreTime": 0, "AssistTimes": )" +
                                         std::to_string(assist) + R"(, "StaminaTotalCost": 0, "StaminaConvertedAssist": 0, "Layer": 1,
                                         "LayerPromoteProgress": 0, "TeamCreateTimes": )" + std::to_string(teamCreateTimes) +
                                         R"(, "Tribute": 0})");
}

void TeamAdventureTestBed::Brief(int id, const std::vector<std::string>& members) {
  std::string uids;
  for (const auto& uid : members) uids += (uids.empty() ? "\"" : ",\"") + uid + "\"";
  Deliver("TeamAdvTeamBriefNotify", R"({"ID": )" + std::to_string(id) + R"(, "Name": "Reeds", "MemberIds": [)" + uids + "]}");
}

void TeamAdventureTestBed::Team(int id, const std::string& leader, const std::vector<std::string>& members) {
  Brief(id, members);
  std::string list;
  for (const auto& uid : members) {
    if (!list.empty()) list += ",";
    list += R"({"PlayerInfo": {"PlayerUid": ")" + uid + R"(", "PlayerName": "n)" + uid + R"(", "RegionID": 3}, "Power": 5, "Score": 0,
              "Tribute": 4, "Layer": 1})";
  }
  Deliver("TeamAdvPlayerTeamNotify", R"({"ID": )" + std::to_string(id) + R"(, "Name": "Reeds", "LeaderId": ")" + leader +
                                         R"(", "Members": [)" + list + "]}");
}

}  // namespace activity
