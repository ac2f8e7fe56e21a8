/*
 * Runs the championship nodes against a scripted local server. Construction adds the script and
 * creates the nodes, so a login comes after it; pushed messages then travel through the server to
 * those nodes. Clock, screens and degree rows are set up on demand. The parameter table and degree
 * table are global to the process, so the destructor puts them back for the next test.
 */
#include "contest/testing/ChampTestBed.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

#include "config/ChampDegreeRewardTable.h"
#include "config/rules/Contest.h"
#include "contest/champ/ChampMatchDialog.h"
#include "contest/champ/ChampRoundsGameOverDialog.h"
#include "core/GameAgent.h"
#include "devserver/GameScript.h"
#include "hero/ui/UnitRole.h"
#include "net/ServerTime.h"
#include "platform/uitk/UIPackage.h"
#include "social/profile/UnitHead.h"
#include "social/rank/RankData.h"

namespace contest {

// The combat duration is copied before anything can throw, and the body leaves the parameter
// alone, so a failed script load has nothing to restore.
ChampTestBed::ChampTestBed() : combatDuration_(config::ParameterTable::ChampCombatDuration) {
  std::string error;
  auto script = devserver::GameScript::LoadFile("testdata/server/champ.json", &error);
  if (!script) throw std::runtime_error("champ script: " + error);
  items_.Game().AddScript(*script);
  // Made before the login so that their handlers see the first pushes.
  Champ();
  Bracket();
  Hot();
  Bet();
  Agent().Get<social::RankData>();
}

ChampTestBed::~ChampTestBed() {
  config::ParameterTable::ChampCombatDuration = combatDuration_;
  config::ChampDegreeRewardTable::Instance().Unload();
}

ChampData& ChampTestBed::Champ() { return Agent().Get<ChampData>(); }
ChampPlayerData& ChampTestBed::Bracket() { return Agent().Get<ChampPlayerData>(); }
ChampHotData& ChampTestBed::Hot() { return Agent().Get<ChampHotData>(); }
ChampBetData& ChampTestBed::Bet() { return Agent().Get<ChampBetData>(); }

void ChampTestBed::PushInfo(std::string_view fields) {
  // Defaults go in first and the caller's fields overwrite them by key: {"StartTime": 900} sends
  // 900 with the other thirteen fields at their defaults. Text that is not valid JSON throws in
  // parse.
  nlohmann::json msg = {
      {"StartTime", 0},         {"QualifyStartTime", 0}, {"PrepareStartTime", 0}, {"RoundStartTime", 0}, {"Score", 0},
      {"MaxScore", 0},          {"IsSignUp", false},     {"RoundCombatTime", 0},  {"FinishedTime", 0},   {"TodayWorshipNum", 0},
      {"TodayChallengeNum", 0}, {"RoundBetNum", 0},      {"RoundBetPid", ""},     {"Season", 0}};
  msg.update(nlohmann::json::parse(fields));
  Push("ChampInfoNotify", msg.dump());
}

void ChampTestBed::SetNow(std::int64_t seconds) {
  // 1000 seconds become 1000000000000 ns. The lambda holds that value by copy, so the server's
  // clock stands still until the next call.
  const std::int64_t ns = seconds * 1000000000LL;
  // The game server's clock too: its heartbeat answers set the client's server time back to it.
  items_.Game().SetClock([ns] { return ns; });
  Agent().Get<net::ServerTime>().SetServerTime(ns);
}

void ChampTestBed::Step() { Loop().StepFrames(1); }

void ChampTestBed::UseScreens(const std::vector<std::string>& rows, const std::vector<ui::DialogType>& types) {
  const std::vector<std::string> packages = {"Champ", "Common", "IconHead"};
  for (const std::string& name : packages) {
    // A package already registered by name is kept, so repeated calls load it once.
    if (!platform::UIPackage::GetByName(name) && !platform::UIPackage::AddPackageFromFile("testdata/ui/" + name + ".json")) {
      throw std::runtime_error("package " + name);
    }
  }
  hero::UnitRole::RegisterAll();
  social::UnitHead::Register();
  RegisterChampGameOverComponents();
  ChampMatchDialog::RegisterComponents();
  for (const std::string& name : rows) {
    ui::UITemplateRow& row = items_.Player().Rows()[name];
    // The name serves as row key, row name and component alike, so it must match a component in
    // the packages.
    row.Name = name;
    row.Package = packages;
    row.Component = name;
    row.Layer = ui::DialogLayer::Popop;
  }
  items_.AddDialogTypes(types);
}

void ChampTestBed::LoadDegrees(std::string_view rows) {
  // One newline ends the header and three leave blank lines, so data starts on the fifth line.
  player::LoadCsvText(config::ChampDegreeRewardTable::Instance(),
                      "ID,Season,Title,Icon,Score,Awards\n\n\n\n" + std::string(rows));
}

}  // namespace contest
