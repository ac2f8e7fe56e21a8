/*
 * Sets up the mode and clan data on top of the hero test bed and replaces the services that would
 * leave the data layer with recorders or empty functions. Tests load config rows through the Load
 * functions, push server messages and step the shared loop until the data has changed. The
 * services, the click flags and the config tables outlive a bed, so they are reset at construction
 * or cleared at destruction.
 */
#include "modes/testing/ModesTestBed.h"

#include <gtest/gtest.h>

#include "clan/ClanBossData.h"
#include "clan/ClanHelper.h"
#include "config/AttribTable.h"
#include "config/GroupAdditionTable.h"
#include "config/HardSectionTable.h"
#include "config/MapTable.h"
#include "config/SectionTable.h"
#include "config/TrialAwardTable.h"
#include "config/TrialTable.h"
#include "core/GameAgent.h"
#include "devserver/GameScript.h"
#include "modes/ModeServices.h"
#include "modes/ModesModule.h"
#include "modes/battle/BattleData.h"
#include "modes/battle/BattleEndAwardData.h"
#include "modes/chapter/ChapterData.h"
#include "modes/chapter/ChapterHelper.h"
#include "modes/dungeon/DailyDungeonData.h"
#include "modes/temple/TempleData.h"
#include "modes/tower/TowerData.h"
#include "modes/tower/TowerHelper.h"
#include "player/testing/PlayerTestBed.h"

namespace modes {

ModesTestBed::ModesTestBed() {
  ModeServices::Reset();
  RegisterModesModule(module_);
  clan::RegisterClanModule(module_);
  core::GameAgent& agent = hero_.Agent();
  // The results are dropped on purpose: asking for each node here has it in place before a test
  // logs in or pushes anything.
  agent.Get<BattleData>();
  agent.Get<BattleEndAwardData>();
  agent.Get<ChapterData>();
  agent.Get<HardChapterData>();
  agent.Get<TowerData>();
  agent.Get<DailyDungeonData>();
  agent.Get<TempleData>();
  agent.Get<clan::ClanBossData>();
  InstallModeSlots();
  // Static flags keep their value between tests, so a battle click in one would otherwise show in
  // the next.
  ChapterHelper::isClickBattle = false;
  TowerHelper::isClickBattle = false;
  // Records the tip's key and drops its parameters, so tests compare keys and not finished text.
  ModeServices::Get().showTip = [this](const std::string& key, const std::vector<std::string>&) { tips.push_back(key); };
  ModeServices::Get().enterBattleScene = [] {};
  ModeServices::Get().enterHomeScene = [this] { ++homeScenes; };
  std::string error;
  auto script = devserver::GameScript::LoadFile("testdata/server/battle.json", &error);
  EXPECT_TRUE(script) << error;
  if (script) hero_.Player().Loop().Server().AddScript(*script);
}

// The service hooks capture `this`, so they must go before the bed does.
ModesTestBed::~ModesTestBed() {
  ModeServices::Reset();
  UnloadTables();
}

bool ModesTestBed::StepUntil(const std::function<bool()>& done) { return hero_.Player().Loop().StepUntil(done); }

void ModesTestBed::Step(int frames) { hero_.Player().Loop().StepFrames(frames); }

// Puts the four header lines in front, so `rows` holds data only, in header order:
// "101,1,1,500,First\n" is ID 101, chapter 1, season 1, SkipForce 500.
void ModesTestBed::LoadSections(std::string_view rows) {
  std::string csv = "ID,Chapter,Season,SkipForce,Name\nint32,int32,int32,int64,string\ni,c,s,f,n\n,,,,\n";
  csv += rows;
  player::LoadCsvText(config::SectionTable::Instance(), csv);
}

// The fourth column here is PreSectionID, with SkipForce after it, so rows written for
// LoadSections don't fit.
void ModesTestBed::LoadHardSections(std::string_view rows) {
  std::string csv = "ID,Chapter,Season,PreSectionID,SkipForce\nint32,int32,int32,int32,int64\ni,c,s,p,f\n,,,,\n";
  csv += rows;
  player::LoadCsvText(config::HardSectionTable::Instance(), csv);
}

void ModesTestBed::LoadTrials(std::string_view rows) {
  std::string csv = "ID,MapId,SkipForce\nint32,int32,int64\ni,m,f\n,,\n";
  csv += rows;
  player::LoadCsvText(config::TrialTable::Instance(), csv);
}

void ModesTestBed::LoadTrialAwards(std::string_view rows) {
  std::string csv = "ID,Num,Group\nint32,int32,int32\ni,n,g\n,,\n";
  csv += rows;
  player::LoadCsvText(config::TrialAwardTable::Instance(), csv);
}

// Races and Attributes are lists; quote a value that contains commas, or it spills into the next
// columns.
void ModesTestBed::LoadGroupAdditions(std::string_view rows) {
  std::string csv = "ID,Races,RaceNum,Attributes,Desc\nint32,list<int32>,int32,list<int32>,string\ni,r,n,a,d\n,,,,\n";
  csv += rows;
  player::LoadCsvText(config::GroupAdditionTable::Instance(), csv);
}

void ModesTestBed::LoadAttribs(std::string_view rows) {
  std::string csv = "RefType,RefID,Type1,Value1\nBattleRefType,int32,AttributeType,double\na,b,c,d\n,,,\n";
  csv += rows;
  player::LoadCsvText(config::AttribTable::Instance(), csv);
}

// Unloads every table this bed can fill, whether or not the test did, plus the map table and the
// hero bed's own.
void ModesTestBed::UnloadTables() {
  config::SectionTable::Instance().Unload();
  config::HardSectionTable::Instance().Unload();
  config::TrialTable::Instance().Unload();
  config::TrialAwardTable::Instance().Unload();
  config::GroupAdditionTable::Instance().Unload();
  config::AttribTable::Instance().Unload();
  config::MapTable::Instance().Unload();
  hero::HeroTestBed::UnloadTables();
}

}  // namespace modes
