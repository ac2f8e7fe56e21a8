/*
 * Lays the entries' tables, server script and recording screens over the shared dialogs' bed and
 * logs in, so that a test begins on the main screen. Tests fetch a handler from the unlock
 * registry, tap it or push data at it, and then read what was opened from the static lists of
 * EntryTestScreen. Those lists, the config tables and the red dot sources are process-wide, so two
 * beds alive at once would disturb each other. The constructor's order matters: tables, script and
 * dialog rows have to be in place before LogInToHome runs.
 */
#include "home/testing/EntryTestBed.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "config/ActivityTable.h"
#include "config/SystemUnlock.h"
#include "config/SystemUnlockTable.h"
#include "devserver/GameScript.h"
#include "item/RedDotHelper.h"
#include "net/messages/playervalue.pb.h"
#include "player/PlayerValueData.h"
#include "player/UserLocalStorageHelper.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "unlock/DefaultSysFunc.h"
#include "unlock/SysFuncHelper.h"

namespace home {

namespace detail_EntryTestBed {

// The path is relative to the working directory, so the tests must run where testdata lies. A file
// that cannot be opened throws here, while an empty file gives an empty string. Binary mode keeps
// line endings as they are in the file.
std::string ReadFixture(const std::string& name) {
  std::ifstream in("testdata/entries/" + name, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read testdata/entries/" + name);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

}  // namespace detail_EntryTestBed

// A null config is still recorded, as an empty name, so advertRows grows by one for each call of
// this overload. Its indexes do not match those of assigned, which the other overloads fill too:
// after Assign(3) and then this call, assigned holds two entries and advertRows one.
void EntryTestScreen::Assign(std::int64_t endTime, const config::SystemUnlock* config) {
  assigned.push_back({dialogName, endTime});
  advertRows.push_back(config ? config->Name : std::string());
}

// Counts openings since the last Clear. Closing a screen does not lower the number, and opening it
// again raises it.
int EntryTestScreen::Opened(const std::string& name) {
  int n = 0;
  for (const Opening& o : openings) n += o.name == name ? 1 : 0;
  return n;
}

// Searches from the newest opening backwards. The pointer leads into the openings vector, so use
// it before another screen opens or Clear runs, either of which can invalidate it.
const EntryTestScreen::Opening* EntryTestScreen::Last(const std::string& name) {
  for (auto it = openings.rbegin(); it != openings.rend(); ++it) {
    if (it->name == name) return &*it;
  }
  return nullptr;
}

void EntryTestScreen::Clear() {
  openings.clear();
  assigned.clear();
  advertRows.clear();
  boxes.clear();
  boxOk = nullptr;
}

const std::vector<std::string>& EntryTestBed::ScreenNames() {
  // Built on the first call and kept for the process, so the returned reference stays valid. The
  // constructor makes a dialog type and a template row from each name; a new entry that opens
  // another screen needs its name added here.
  static const std::vector<std::string> names = {"PopGiftDialog",
                                                 "KiloRakedDialog",
                                                 "BuildingRewardDialog",
                                                 "TrainingDialog",
                                                 "BattlePassComponent",
                                                 "SevenRankDialog",
                                                 "SeasonRankDialog",
                                                 "CityRankDialog",
                                                 "HalidomDialog",
                                                 "RelicDialog",
                                                 "ChampSignUpDialog",
                                                 "ChampBattleDialog",
                                                 "ChampScheduleDialog",
                                                 "ChampGuessDialog",
                                                 "DirectAdvDialog",
                                                 "SevenRankAdDialog",
                                                 "ChampGuessADDialog",
                                                 "ChampInviteDialog",
                                                 "SlgBuildingCoachDialog",
                                                 "SlgGatePresetDialog",
                                                 "HouseKeeperPayDialog",
                                                 "ServiceTestDialog",
                                                 "MessageSubDialog",
                                                 "TradeDialog",
                                                 "SevenSignInDialog",
                                                 "ChampAwardPreviewDialog",
                                                 "ChampGuessRecordDialog",
                                                 "ChampRankDialog",
                                                 "ChampADDialog",
                                                 "SlgNewFlagDialog",
                                                 "SlgCommendationAdvertisementDialog",
                                                 "TikTokDialog",
                                                 "GameClubDialog",
                                                 "SevenQuestDialog",
                                                 "DailyOfferDialog",
                                                 "FirstBonusDialog",
                                                 "ShopDialog",
                                                 "MsgDialog",
                                                 "GlacierDialog",
                                                 "LodeDialog",
                                                 "ArenaDialog",
                                                 "HardPreviewDialog",
                                                 "GroupDialog",
                                                 "RankEntryDialog",
                                                 "MiniGameDialog",
                                                 "BagDialog",
                                                 "TrainingDialog2",
                                                 "SkinQuestDialog",
                                                 "SeasonStageDialog",
                                                 "ClanMainV2Dialog",
                                                 "QuestDialog",
                                                 "BabelTowerDialog",
                                                 "SlbMasterDialog"};
  return names;
}

EntryTestBed::EntryTestBed() {
  item::RedDotSources::Reset();
  EntryTestScreen::Clear();
  // Has to come first, since Home() and Agent() go through shared_. The home bed also loads its
  // own SystemUnlock.csv into the same table, so the entries' rows are loaded after it.
  shared_ = std::make_unique<SharedDialogsTestBed>();
  player::LoadCsvText(config::SystemUnlockTable::Instance(), detail_EntryTestBed::ReadFixture("SystemUnlock.csv"));
  player::LoadCsvText(config::ActivityTable::Instance(), detail_EntryTestBed::ReadFixture("Activity.csv"));
  std::string error;
  auto script = devserver::GameScript::LoadFile("testdata/entries/server.json", &error);
  if (!script) throw std::runtime_error("testdata/entries/server.json: " + error);
  // Added before the login, so that the entries' answers are ready for requests sent while the
  // main screen comes up.
  Home().Game().AddScript(*script);

  std::vector<ui::DialogType> types;
  for (const std::string& name : ScreenNames()) {
    // One class stands behind all the names, and its records are told apart by dialogName. The
    // type names the class to build, the row says where and from which component, and both are
    // registered under the same name.
    types.push_back(ui::MakeDialogType<EntryTestScreen>(name));
    ui::UITemplateRow row;
    row.Name = name;
    row.Package = {"Common"};
    row.Component = "Cell";
    row.Layer = ui::DialogLayer::Popop;
    login::LoginTestBed::AddRow(row);
  }
  ui::UIDialogManager::Instance().RegisterAllDialog(types);
  // A throw from the constructor skips ~EntryTestBed, but shared_ is still destroyed as a finished
  // member. The static lists then stay filled until the next bed's constructor clears them.
  if (!Home().LogInToHome()) throw std::runtime_error("the main screen never showed");
  for (const char* key : {"HalidomSpecialRedDot", "ChampInvite_popped", "MessageSub"}) {
    player::UserLocalStorageHelper::DeleteKey(key);
  }
}

EntryTestBed::~EntryTestBed() {
  // The tests' slots read their own locals, gone before the frames the other beds step.
  item::RedDotSources::Reset();
  // Reset by hand because member destruction would run after this body. Screens can still record
  // during the frames stepped in the teardown, so the lists are cleared last.
  shared_.reset();
  EntryTestScreen::Clear();
}

std::shared_ptr<unlock::DefaultSysFunc> EntryTestBed::Handler(config::SystemUnlockID id) {
  return unlock::SysFuncHelper::GetFuncImplt(id, 0);
}

// Waits for the configuration but does not start the load itself. Null means that the registry has
// no handler or that the wait ended without a load; the template overload also gives null when the
// handler is of another class.
std::shared_ptr<unlock::DefaultSysFunc> EntryTestBed::Loaded(config::SystemUnlockID id) {
  auto handler = Handler(id);
  if (!handler) return nullptr;
  if (!StepUntil([&] { return handler->IsConfigLoaded(); })) return nullptr;
  StepFrames(1);  // the forced refresh after the load
  return handler;
}

bool EntryTestBed::Tap(const std::shared_ptr<unlock::DefaultSysFunc>& handler) { return HomeTestBed::TapFeature(handler); }

// For type 5, sub-type 2 and value 30 the pushed fields read {"isInit": false, "infoList":
// [{"Type": 5, "SubType": 2, "Value": 30}]}. A push that cannot be sent throws from
// HomeTestBed::Push.
void EntryTestBed::SetCounter(std::int32_t type, std::int32_t subType, std::uint64_t value) {
  Push("PlayerValueNotify", R"({"isInit": false, "infoList": [{"Type": )" + std::to_string(type) + R"(, "SubType": )" +
                                std::to_string(subType) + R"(, "Value": )" + std::to_string(value) + "}]}");
  StepUntil([&] {
    return Agent().Get<player::PlayerValueData>().GetValue(static_cast<pbproto::PlayerValueType>(type), subType) == value;
  });
}

void EntryTestBed::Restart() {
  // Cleared first, because the lookups below would otherwise find the handlers of the old period.
  // Pointers taken before Restart still refer to those, so fetch them again, through Loaded when
  // the configuration is needed: the loads begun here are not waited for.
  unlock::SysFuncHelper::ClearALL();
  for (const config::SystemUnlock& row : config::SystemUnlockTable::Instance().RawData()) {
    unlock::SysFuncHelper::GetFuncImplt(&row)->LoadConfig(true);
  }
}

bool EntryTestBed::UnlockedAfterFrame(unlock::DefaultSysFunc& handler) {
  // The frame gives a change made just before the call the chance to reach the handler before its
  // state is read.
  StepFrames(1);
  return handler.IsUnlock();
}

}  // namespace home
