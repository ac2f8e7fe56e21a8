/*
 * Sets up a test player with the surroundings mini-games need, and takes them down again. The
 * constructor prepares analytics, the mini-game data, the test package and the server's clock; a
 * test then fills the tables, registers dialog rows on components of "MiniGameTest" and plays.
 * Tracked events are read back as short values that are easy to compare. The dialog manager, the
 * tables and MixedGameId are shared by the whole process, so the destructor closes, resets and
 * unloads them for the next bed.
 */
#include "minigame/testing/MiniGameTestBed.h"

#include <gtest/gtest.h>

#include "config/MiniGameAwardTable.h"
#include "config/MiniGameTable.h"
#include "core/GameAgent.h"
#include "minigame/framework/MiniGameChooseTemplateDialog.h"
#include "minigame/framework/MiniGameData.h"
#include "minigame/framework/MiniGameEntrance.h"
#include "minigame/framework/MiniGameHelper.h"
#include "platform/engine/DeviceClock.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/UIPackage.h"
#include "quest/guide/GuideUIHelper.h"
#include "sdk/AnalyticsSDK.h"
#include "ui/UIDialogManager.h"

namespace minigame {

MiniGameTestBed::MiniGameTestBed(std::vector<std::string> scripts) : player_(std::move(scripts)) {
  sdk::AnalyticsSDK::Instance().Init();
  player_.Agent().Get<MiniGameData>();  // attached before the login's pushes
  MiniGameHelper::MixedGameId = 0;
  player::PlayerTestBed::LoadTexts("BagLevelText,Level {0}\n");

  AddMiniGameTestPackage();
  // The local server's clock is the stepped one: its heartbeat answers then keep the games'
  // server time where the frames have stepped it, however fast the machine steps them.
  platform::ManualDeviceClock* clock = &player_.Loop().Player().Clock();
  // The lambda keeps a bare pointer to a clock inside player_, which also holds the server that
  // calls it.
  player_.Loop().Server().SetClock([clock] { return clock->UnixTimeNs(); });
}

// Takes a whole table including its heading lines, whereas Games adds those itself.
void MiniGameTestBed::GamesCsv(std::string_view csv) { player::LoadCsvText(config::MiniGameTable::Instance(), csv); }

void MiniGameTestBed::AddEntrance() {
  ui::UITemplateRow& row = player_.Rows()["MiniGameEntrance"];
  row.Name = "MiniGameEntrance";
  row.Package = {"MiniGameTest"};
  row.Component = "Entrance";
  ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<MiniGameEntrance>("MiniGameEntrance")});
}

void MiniGameTestBed::Awards(std::string_view rows) {
  std::string csv = "ID,Level,Award,Section\nint32,int32,list<int32>,int32\nid,level,award,section\n,,,\n";
  csv += rows;
  player::LoadCsvText(config::MiniGameAwardTable::Instance(), csv);
}

void MiniGameTestBed::AddChoose() {
  ui::UITemplateRow& row = player_.Rows()["MiniGameChooseTemplateDialog"];
  row.Name = "MiniGameChooseTemplateDialog";
  row.Package = {"MiniGameTest"};
  row.Component = "Choose";
  ui::UIDialogManager::Instance().RegisterAllDialog(
      {ui::MakeDialogType<MiniGameChooseTemplateDialog>("MiniGameChooseTemplateDialog")});
}

MiniGameTestBed::~MiniGameTestBed() {
  ui::UIDialogManager::Instance().CloseAll(ui::UILayer{});
  // Two frames let the closing dialogs finish while the tables are still loaded.
  Loop().StepFrames(2);
  MiniGameHelper::MixedGameId = 0;
  config::MiniGameTable::Instance().Unload();
  config::MiniGameAwardTable::Instance().Unload();
}

void MiniGameTestBed::Games(std::string_view rows) {
  // Rows follow these five columns and end with a newline; a list is quoted, as in
  // 30,900,Mixed,1,"75,21".
  std::string csv = "ID,AwardId,UIName,IsMixed,MixGameIds\nint32,int32,string,int32,list<int32>\nid,award,ui,mixed,mix\n,,,,\n";
  csv += rows;
  player::LoadCsvText(config::MiniGameTable::Instance(), csv);
}

// Games added here share one component and class and differ just in name, which must equal the
// UIName in the game's table row.
void MiniGameTestBed::AddGame(const std::string& name) {
  ui::UITemplateRow& row = player_.Rows()[name];
  row.Name = name;
  row.Package = {"MiniGameTest"};
  row.Component = "TwoTaps";
  ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<TwoTapsGame>(name)});
}

std::shared_ptr<TwoTapsGame> MiniGameTestBed::Game(std::string_view name) const {
  // Null when no dialog has that name or it is of another class.
  return std::dynamic_pointer_cast<TwoTapsGame>(ui::UIDialogManager::Instance().GetDialog(name));
}

bool MiniGameTestBed::Click(ui::UIDialog& dialog, std::string_view path) {
  if (!dialog.Content) return false;
  // The cast gives null both for a path that finds nothing and for an object that is no button, so
  // either one returns false.
  auto* button = dynamic_cast<platform::GButton*>(dialog.Content->GetChildByPath(path));
  return button && button->FireClick();
}

std::vector<std::string> MiniGameTestBed::MiniGameEvents() const {
  std::vector<std::string> out;
  for (const auto& e : sdk_.tracking->EventsNamed("mini_game")) {
    std::string line;
    for (const auto& [key, value] : e.properties.items()) {
      // Other properties are left out, so a line reads like game_id=75,level=1; text values keep
      // their JSON quotes.
      if (key != "game_id" && key != "level" && key != "state") continue;
      if (!line.empty()) line += ",";
      line += key + "=" + value.dump();
    }
    out.push_back(line);
  }
  return out;
}

std::vector<int> MiniGameTestBed::EvilStates() const {
  std::vector<int> out;
  for (const auto& e : sdk_.tracking->EventsNamed("mini_game_evil")) {
    const auto it = e.properties.find("operate_state");
    // An event without a numeric state still adds an entry, -1, so the count matches the events
    // sent.
    out.push_back(it != e.properties.end() && it->is_number() ? it->get<int>() : -1);
  }
  return out;
}

}  // namespace minigame
